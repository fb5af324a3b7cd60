/*
 * Answers one command line with one JSON line. The words are parsed and checked, the command is
 * carried out on the player, and the report then gives the time, the scene and the events since
 * the last report. A command that is refused yields an error object instead, and its events, if
 * any, stay for the next report. Points go straight to the host's touches, so they are in window
 * space, unlike those of the player's own moves.
 */
#include "drive/protocol.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/player.h"

namespace tortelane {
namespace {

using Json = nlohmann::ordered_json;

// Not a std::exception, so other failures, such as Player::Stuck, pass through answer to its
// caller.
struct Refusal {
  std::string reason;
};

/// Short on the page, where a float's own digits are not.
double rounded(double number) { return std::round(number * 1e4) / 1e4; }

// An empty JavaValue becomes null; the other alternatives convert as they are.
struct JavaToJson {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const auto& value) const { return value; }
};

Json fieldsOf(const Event& event) {
  switch (event.type) {
    using enum Event::Type;
    case Scene: return {{"type", "scene"}, {"name", event.name}};
    case Sound:
      return {{"type", "sound"}, {"file", event.name}, {"id", event.id}, {"loop", event.loop}};
    case Stop: return {{"type", "stop"}, {"id", event.id}};
    case Pause: return {{"type", "pause"}, {"id", event.id}};
    case Resume: return {{"type", "resume"}, {"id", event.id}};
    case Music: return {{"type", "music"}, {"file", event.name}};
    case Volume: return {{"type", "volume"}, {"of", event.name}, {"value", rounded(event.value)}};
    case Particles: return {{"type", "particles"}, {"file", event.name}};
    case Url: return {{"type", "url"}, {"address", event.name}};
    case Missing: return {{"type", "missing"}, {"file", event.name}};
    case Java: break;
  }
  Json arguments = Json::array();
  for (const JavaValue& value : event.call.arguments) {
    arguments.push_back(std::visit(JavaToJson{}, value));
  }
  return {{"type", "java"},
          {"class", event.call.className},
          {"method", event.call.method},
          {"args", arguments}};
}

Json describe(const Sighting& node) {
  const auto [x, y, width, height] = node.box;
  Json json{{node.isLabel ? "text" : "picture", node.picture},
            {"box", {rounded(x), rounded(y), rounded(width), rounded(height)}},
            {"shown", node.shown},
            {"opacity", node.opacity},
            {"rotation", rounded(node.rotation)},
            {"actions", node.actions}};
  if (node.percent) json["percent"] = rounded(*node.percent);
  return json;
}

/// The words of a command. Each must be taken, and the end reached, before anything is done.
class Words {
 public:
  // The parameter hides the member, hence `this->`. An empty line leaves the verb empty, which
  // obey refuses as unknown.
  explicit Words(const std::string& line) : line(line) { this->line >> verb; }

  void end() {
    if (std::string extra; line >> extra) throw Refusal{verb + ": unexpected \"" + extra + '"'};
  }
  double seconds() {
    const double value = number();
    if (value < 0) throw Refusal{verb + ": time cannot run backwards"};
    end();
    return value;
  }
  Vec2 point() {
    // Braces evaluate from left to right, so x is read before y; a call's parentheses would not
    // promise that.
    const Vec2 value{static_cast<float>(number()), static_cast<float>(number())};
    end();
    return value;
  }
  std::string rest() {
    std::string text;
    if (!std::getline(line >> std::ws, text)) throw Refusal{verb + ": needs a file name"};
    // Spaces inside the name stay, while those at the end go, as does the carriage return of a
    // Windows line.
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
  }

  std::string verb;

 private:
  double number() {
    std::string word;
    line >> word;
    std::istringstream digits(word);
    double value = 0;
    // The whole word must be a number: "12px" stops before the end and is refused, and a missing
    // word reads nothing. The limit keeps the frame count of a wait in range, as 1e9 s at 10000
    // fps is 1e13 frames.
    if (!(digits >> value) || !digits.eof() || std::abs(value) > 1e9) {
      throw Refusal{verb + ": needs a number"};
    }
    return value;
  }

  std::istringstream line;
};

void obey(Player& player, Words& words) {
  const std::string& verb = words.verb;
  if (verb == "wait") return player.wait(words.seconds());
  if (verb == "down") return player.down(words.point());
  if (verb == "move") return player.move(words.point());
  if (verb == "shot") {
    if (const std::string file = words.rest(); !player.shot(file)) {
      throw Refusal{"cannot write " + file};
    }
    return;
  }
  // "nodes" has no action and runs no frame; answer sees the verb and asks report for the list.
  const std::pair<std::string_view, void (Player::*)()> plain[] = {
      {"up", &Player::up},
      {"back", &Player::back},
      {"background", &Player::background},
      {"foreground", &Player::foreground},
      {"nodes", nullptr}};
  for (const auto& [name, act] : plain) {
    if (verb != name) continue;
    // Before the action, so "up now" is refused with the finger still down.
    words.end();
    if (act) (player.*act)();
    return;
  }
  throw Refusal{"unknown command \"" + verb + '"'};
}

Json report(Player& player, bool withNodes) {
  Json json{{"t", rounded(player.now())}, {"scene", player.scene()}, {"events", Json::array()}};
  for (const Event& event : player.events()) {
    // The time goes in first and the other fields are merged after it; ordered_json keeps that
    // order.
    json["events"].emplace_back(Json{{"t", rounded(event.t)}}).update(fieldsOf(event));
  }
  // Cleared once copied, so each event is reported once.
  player.forgetEvents();
  if (withNodes) {
    json["nodes"] = Json::array();
    for (const Sighting& node : player.nodes()) json["nodes"].push_back(describe(node));
  }
  return json;
}

}  // namespace

std::string answer(Player& player, const std::string& command) {
  Json json;
  try {
    Words words(command);
    obey(player, words);
    json = report(player, words.verb == "nodes");
  } catch (const Refusal& refusal) {
    json = {{"error", refusal.reason}};
  }
  // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
  // where the default handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tortelane
