#include "app/routes.h"

namespace tortelane {

Routes routes;

}  // namespace tortelane
