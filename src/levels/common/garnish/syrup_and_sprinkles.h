#pragma once

#include <vector>

#include "levels/common/garnish/paged_tool_panel.h"
#include "levels/common/garnish/pill_sprinkle.h"
#include "levels/common/garnish/syrup_coat.h"

namespace tortelane {

/// The last step of several recipes: syrup from the panel's first page and sprinkles from its
/// second, in either order, on one piece of food or more. Once both are on, the tools are put down
/// for good. A recipe derives from it to bring the food, and to add its own hints and voices.
class SyrupAndSprinkles : public KitchenStep {
 public:
  struct Values {
    /// The page buttons are at z 10 and `buttonGap` apart.
    float buttonGap;
    ToolPage::Layout syrupItems;
    ToolPage::Layout decorationItems;
    SyrupBottle::Values pour;
    /// The opacity that every coat must reach.
    int enoughSyrup = 51;
    /// Between the next button's pulses, once there is enough.
    float beckonPause = 0.3f;
    int firstSprinkleCount = 1;
    int enoughSprinkles;
    /// Sprinkles keep this far from a coat's left and bottom edges, and 50 from the other two.
    Vec2 sprinkleMargin;
    /// Shown when a tool is let go of and none of its kind has been used yet.
    Arrow takeSyrup;
    Arrow takeShaker;
  };

  void onTouchesBegan() override;
  void onTouchesMoved() override;
  void onTouchesEnded() override;
  void update(float seconds) override;

 protected:
  static constexpr auto kSyrupPage = PagedToolPanel::Page::First;
  static constexpr auto kShakerPage = PagedToolPanel::Page::Second;

  /// No page is on show yet. `garnished` is called once, when the tools have been put down.
  SyrupAndSprinkles(LevelSceneFrame& scene, const Values& values, Callback garnished);

  /// Pieces are served in the order in which they were added. `coatPictures` has "{}" for the
  /// syrup's number.
  void addFood(const Node& food, Sprite& coat, std::string coatPictures);
  /// Brings the board behind the tools up from below the screen.
  static void raiseBoard(Node& board, Vec2 to);

  /// A page button was pressed, and `panel` may or may not accept it.
  virtual void NavCall(MenuItem& button) = 0;
  /// Shows where to use the tool just picked. Not called for a shaker that has no sprinkles left.
  virtual void showTargets() = 0;
  virtual void hideHints() { scene.hideAllHints(); }

  // What has just happened.
  /// Before its tap sounds.
  virtual void toolPicked() {}
  virtual void dropFell() {}
  virtual void bottleAwayFromFood() {}
  virtual void coatFilled(const Node& /*food*/) {}
  virtual void sprinklesFell() {}
  /// After `garnished`, if that was all that was missing.
  virtual void sprinklesFinished() {}

  /// Moves the shaker with the finger. Returns the point that must be in the zone above a piece.
  virtual Vec2 carryShaker(Sprite& shaker) const;

  bool finished() const { return syrupDone && decorationDone; }

  PagedToolPanel panel;
  SyrupBottle heldSyrup;

 private:
  struct Piece {
    const Node& food;
    SyrupCoat syrup;
  };

  void pour();
  void shake();
  void soak();
  void checkLevelComplete();

  const Values values;
  const Callback garnished;
  PillSprinkle sprinkles;
  std::vector<Piece> pieces;
  bool syrupDone = false;
  bool decorationDone = false;
};

}  // namespace tortelane
