#pragma once

#include <vector>

#include "levels/common/frame/choice_popup.h"
#include "levels/common/physics/ingredient_panel.h"
#include "levels/common/physics/knife.h"
#include "levels/common/physics/physics_scaffold.h"
#include "levels/common/scenery/kitchen_backdrop.h"

namespace tortelane {

/// The child lifts an ingredient from the panel, it drops onto the board, and each stroke of the
/// knife cuts one piece in two. In between she may push the pieces about. A recipe derives from it
/// to say what a cut makes, and to add its own hints and voices.
class CuttingBoard : public KitchenStep {
 public:
  struct Values {
    KitchenBackdrop::Props props;
    IngredientPanel::Layout panel;
    Knife::Values knife;
    float floorTop;
    /// How many strokes finish an ingredient.
    int cuts;
    /// Shown while an icon is held.
    Arrow arrowOverBoard;
  };

  /// Puts up the sign that asks her to choose. Her first pick sends it away.
  void askToChoose(const ChoicePopup::Layout& layout, Callback cue);

  void onTouchesBegan() final;
  void onTouchesMoved() final;
  void onTouchesEnded() final;
  void update(float seconds) final { physics.update(seconds); }

 protected:
  /// The knife is idle while there is nothing on the board, and done after the last cut.
  enum class KnifeState { KnifeIdle, KnifeWaiting, KnifeHeld, KnifeDone };
  using enum KnifeState;
  enum class Cuttable { No, Yes };

  struct Piece {
    Sprite* sprite;
    /// The recipe's own number for this kind of piece.
    int kind;
    Cuttable cuttable;
  };

  /// Builds the whole kitchen, backdrop included.
  CuttingBoard(LevelSceneFrame& scene, const Values& values);

  // What has just happened. In each case the hint has been hidden and the home button seen to.
  /// `arrowOverBoard` is on its way.
  virtual void iconPicked() {}
  virtual void iconLetGo() {}
  /// Must add the whole ingredient. The sound of the drop follows.
  virtual void iconDropped() = 0;
  virtual void knifeTaken() {}
  virtual void knifePutBack() {}
  /// The knife has begun its chop.
  virtual void knifeStruck(bool /*lastCut*/) {}
  /// The knife has moved over nothing but pieces that cannot be cut. The hint is as it was.
  virtual void knifeGrazed() {}
  /// 0.8 s after a stroke. The cut piece is gone: must add its two parts.
  virtual void split(int kind, Vec2 cutPoint) = 0;
  /// Right after the last split.
  virtual void allCut() = 0;

  /// Where `sceneArrow` stands to point at a piece, and where the knife comes down on it.
  virtual Vec2 arrowPoint(const Node& piece) const { return piece.position() + Vec2{0, 50}; }
  virtual float chopX(const Node& piece) const { return piece.x() + 100; }
  /// Half an arrow in from the piece's right edge.
  float nearRightEdge(const Node& piece) const;

  /// `name` is the shape's, and with ".png" the picture's. `velocity` is in metres a second.
  void addPiece(const std::string& name, Vec2 at, int kind, Cuttable cuttable, Vec2 velocity = {});
  /// Takes every piece out of the physics, and returns their sprites, newest first.
  std::vector<Sprite*> liftPieces();
  /// Opens the panel for another ingredient.
  void chooseAgain() { knifeState = KnifeIdle; }

  bool selectAllowed() const { return knifeState == KnifeIdle; }
  const IngredientPanel& ingredients() const { return panel; }

  /// Pulses over the piece to cut while the knife is held.
  Sprite& sceneArrow;

 private:
  void pickIcon();
  void dropIcon();
  void takeKnife();
  void stroke();
  void strike(const Piece& piece);
  void putKnifeBack();
  void Add_Cutting_Part(Piece cut, Vec2 cutPoint);
  Sprite& Create_Hint();
  void Show_Hint();
  void Hide_Hint() { stopAndPark(sceneArrow); }

  const int cuts;
  const Arrow arrowOverBoard;
  ChoicePopup* sign = nullptr;
  const KitchenBackdrop backdrop;
  const Knife knife;
  IngredientPanel panel;
  PhysicsScaffold physics;

  /// Oldest first.
  std::vector<Piece> pieces;
  KnifeState knifeState = KnifeIdle;
};

}  // namespace tortelane
