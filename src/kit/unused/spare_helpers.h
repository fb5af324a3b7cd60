#pragma once

#include <string_view>

#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "kit/timed_actions.h"

/// Steps and helpers of the kit that no scene uses.
namespace tortelane {

void applyGlobalZ(Node& node, unsigned z);
void applyTag(Node& node, unsigned tag);

using FxZorderGlobal = FxNumberStep<applyGlobalZ>;
using FxTagChange = FxNumberStep<applyTag>;

void TapButtonSound();
/// Whether the node's box holds a point given in the space of `space`.
bool isObjectIntersect(const Node& node, Vec2 point, const Node& space);
Sprite& createBackground(Node& parent, std::string_view picture, Vec2 at);
MenuItem& createButton(Node& parent, std::string_view normal, std::string_view selected, Vec2 at,
                       int z, MenuItem::Handler onPress);
Label& createLabel(Node& parent, std::string_view text, const LabelStyle& style, Vec2 at,
                   Vec2 anchor, int tag, int z);

}  // namespace tortelane
