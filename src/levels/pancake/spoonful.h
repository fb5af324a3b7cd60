#pragma once

#include "levels/pancake/dragged_tool.h"

namespace tortelane::pancake {

/// A small bowl with a loaded spoon in it, to be emptied into the main bowl.
class Spoonful : public DraggedTool {
 public:
  struct Setting {
    SpriteLayout back;
    SpriteLayout front;
    SpriteLayout filling;
    SpriteLayout spoon;
    /// Buries the spoon's head in the filling.
    SpriteLayout cover;
    /// A child of the spoon, moved on by `loadShare` of the spoon's size.
    SpriteLayout load;
    Vec2 loadShare;
    Vec2 pourAt;
    int pourZ;
    Vec2 burstAt;
    Handling handling;
  };

  Spoonful(Kitchen& kitchen, const Setting& setting, FillBowl fillBowl);

 private:
  void use() override;

  const Setting setting;
  const FillBowl fillBowl;
  Sprite& load;
};

}  // namespace tortelane::pancake
