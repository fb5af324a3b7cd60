#pragma once

#include <string>

namespace tortelane {

class Player;

/// Carries out one line of the driver's protocol and returns its answer, one line of JSON.
/// tools/drive/README.md has the protocol.
std::string answer(Player& player, const std::string& command);

}  // namespace tortelane
