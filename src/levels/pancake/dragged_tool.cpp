/*
 * Moves a tool with the finger until its probe meets the target, then uses it up and asks the
 * kitchen for the next step; a miss restores the position and z noted at construction.
 */
#include "levels/pancake/dragged_tool.h"

namespace tortelane::pancake {

DraggedTool::DraggedTool(Kitchen& kitchen, const Handling& handling, Node& tool)
    : DragStep(kitchen, handling.arrowAtHome),
      tool(tool),
      handling(handling),
      home(tool.position()),
      homeZ(tool.z()) {}

void DraggedTool::pick() {
  scene.after(handling.heldArrowAfter, [this] {
    // The arrow may be due after the tool has been let go or used, and must not appear then.
    if (held) pointAtTarget();
  });
  if (handling.prompt) kitchen.prompts.maybeSay(*handling.prompt);
}

void DraggedTool::follow() {
  tool.setPosition(scene.touchPoint + handling.followOffset);
  tool.setZ(handling.heldZ);
  if (!probe().meets(handling.target)) return;
  // The hold ends before use, so that further movement of the finger does not disturb the
  // animation that use starts.
  letGo();
  use();
  kitchen.nextStep(handling.nextAfter);
}

void DraggedTool::release() {
  tool.setPosition(home);
  tool.setZ(homeZ);
  pointHome(handling.homeArrowAfter);
}

}  // namespace tortelane::pancake
