// The sleeping letters and the flying star, which no scene uses.

#include "kit/prelude.h"

namespace tortelane {
namespace {

/// The fourth letter rises with the third.
constexpr float kLetterStarts[] = {0, 1.2f, 2.4f, 2.4f};

}  // namespace

// Builds the letters anew at each call, so calling it again replaces the old set. A letter's round
// lasts 3.6 s, and starts 1.2 s apart spread the first three evenly over it. At scale 1 a letter
// drifts (90, 190) in all.
void ParticleSetup::Zparticle_common(Vec2 at, float scale) {
  // The list holds bare pointers, so the sprites must leave the scene before it is cleared.
  for (Sprite* letter : sleepingLetters) letter->remove();
  sleepingLetters.clear();
  const Vec2 drift = Vec2{45, 95} * scale;
  for (const float start : kLetterStarts) {
    Sprite& letter = addSprite({.picture = "Z.png", .at = at, .scale = scale, .opacity = 0});
    // Both moves are relative, so each round has to begin by placing the letter at `at` again, or
    // it would wander further off.
    Action rise = sequence(place(at), together(moveBy(1.8f, drift), fadeIn(1.8f)),
                           together(moveBy(1.8f, drift), fadeOut(1.8f)));
    letter.run(sequence(delay(start), forever(std::move(rise))));
    sleepingLetters.push_back(&letter);
  }
}

void ParticleSetup::Zparticle_commonInner(Vec2 at, float scale) { Zparticle_common(at, scale); }

// Undoes Hide_Zparticle(); the loops themselves were started by Zparticle_common().
void ParticleSetup::Show_Zparticle(float wait) {
  for (Sprite* letter : sleepingLetters) letter->run(sequence(delay(wait), showSelf()));
}

void ParticleSetup::Hide_Zparticle() {
  for (Sprite* letter : sleepingLetters) letter->hide();
}

void ParticleSetup::Star_Particle(Node& parent, float wait, Vec2 from, Vec2 to, Node& target,
                                  int z) {
  Sprite& star = parent.addSprite({.picture = "ViewCmplt_StarParticle.png",
                                   .at = from,
                                   .z = z,
                                   .scale = 0.1f,
                                   .visible = false});
  // The spin never ends, so it runs beside the flight instead of in its sequence, and goes when
  // the star removes itself.
  star.run(forever(rotateBy(0.5f, 360)));
  star.run(sequence(delay(wait), call([&parent, from] { PlayParticleToolComplete(parent, from); }),
                    showSelf(), scaleTo(0.5f, 2), moveTo(0.7f, to), hideSelf(), removeSelf()));
  // On the target, so that the burst is dropped if the target leaves first.
  target.after(wait + 0.5f + 0.7f, [&target, z] {
    AddParticle(target, "ToolApplyParticle.plist", target.size().centre(), false, true, z);
  });
}

void ParticleSetup::PlayParticleToolComplete(Node& node, Vec2 at) {
  AddParticle(node, "ToolCompletionPar.plist", at, false, true, 100);
}

}  // namespace tortelane
