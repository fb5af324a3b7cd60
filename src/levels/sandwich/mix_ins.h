#pragma once

#include <vector>

#include "levels/common/appliances/jam_juicer.h"

namespace tortelane::sandwich {

/// The second page of the mixer's panel: milk, sugar, chocolate, ice and cookies, the one in the
/// child's hand, and what each does in the jar.
class MixIns {
 public:
  enum class Kind { Milk, Sugar, Pieces };

  MixIns(LevelSceneFrame& scene, JamJuicer& juicer);

  void growIn(float wait) const { scaleAll(wait, 1); }
  void shrinkAway(float wait) const { scaleAll(wait, 0); }

  // Each answers the touch event of the moment. True if one was picked up.
  bool pick();
  /// True when it has reached the jar, and goes in.
  bool follow();
  /// Sends the one in the hand back to the panel. True if there was one.
  bool putBack();

  /// The pieces in the jar are ground away.
  void blend() const;

 private:
  struct MixIn {
    Kind kind;
    std::string_view prompt;
    Sprite& icon;
    Sprite& inHand;
    bool mixInPromptSaid = false;
  };

  void scaleAll(float wait, float scale) const;
  bool atJar(const MixIn& mixIn) const;
  void ActionOnOtherPanel(const MixIn& mixIn);
  void pourMilk(const MixIn& milk) const;
  void pourSugar(const MixIn& sugar) const;
  void dropPiece(const MixIn& pieces);

  LevelSceneFrame& scene;
  JamJuicer& juicer;
  Sprite& mixInPlate;
  Sprite& milkStream;
  std::vector<MixIn> mixIns;
  const MixIn* held = nullptr;
  std::vector<Sprite*> bits;
};

}  // namespace tortelane::sandwich
