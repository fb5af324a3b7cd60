#include "app/globals.h"

namespace tortelane {

Globals globals;

}  // namespace tortelane
