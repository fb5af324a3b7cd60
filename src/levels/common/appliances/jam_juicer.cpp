/*
 * Adds to the large juicer what a spread needs: a back and a shadow for the jar, a milk top, and
 * the timed actions for pouring milk and sugar. The new sprites go through addPart(), so the
 * inherited clearAway() parks them too. The tipping, the stream and the filling are started
 * separately, and it is up to the caller to line up their times.
 */
#include "levels/common/appliances/jam_juicer.h"

namespace tortelane {
namespace {

constexpr Vec2 kUnderSpout{461, 390};
constexpr SpriteLayout kShadow{
    .picture = "Ph2_p2_Juicer-Closed-Shadow.png", .at = {568, 453}, .visible = false};
constexpr std::string_view kOpenShadow = "Ph2_p2_Juicer-Open-Shadow.png";
constexpr SpriteLayout kJarBack{.picture = "Ph2_p2_Jucer-Jar-Back.png",
                                .at = {495, 432},
                                .z = 2,
                                .anchor = {0.5f, 0},
                                .scale = LargeJuicer::kScale,
                                .visible = false};
constexpr SpriteLayout kMilkTop{.picture = "Ph2_p2_Fruit_0-Top1.png",
                                .at = {467, 507},
                                .z = 2,
                                .anchor = {0.5f, 0},
                                .visible = false};

constexpr int kMilkFrames[] = {1, 2, 3, 4, 3, 2, 1};

// At z 2 the carton passes behind the jar's front, which is at z 6, and it returns to z 10 before
// straightening to -40 degrees. The whole takes `seconds` + 0.4: 2.4 s for milk and 2.9 s for
// sugar.
Action tip(float degrees, float seconds) {
  return sequence(FxZorderLocal::create(2), rotateTo(0.2f, degrees), delay(seconds),
                  FxZorderLocal::create(10), rotateTo(0.2f, -40));
}

}  // namespace

JamJuicer::JamJuicer(LevelSceneFrame& scene)
    : LargeJuicer(scene, kUnderSpout),
      jarShadow(addPart(kShadow)),
      jarBack(addPart(kJarBack)),
      jarTop2(addPart(kMilkTop)) {
  // Replaces the list of the base class: the jar's back now rattles with its front, and the pieces
  // no longer do.
  shaken = {&jarFront, &jarBack, &capClosed};
}

Action JamJuicer::tipMilk() { return tip(0, 2); }

Action JamJuicer::tipSugar() { return tip(20, 2.5f); }

std::string JamJuicer::piecePicture(int fruit, int piece) {
  return fmt::format("Ph2_p2_Fruits_{}_Part{}.png", fruit, piece);
}

// Reached through openLid() and closeLid() of the base. It swaps the shadow's picture but not its
// visibility, and the shadow starts hidden.
void JamJuicer::showLid(bool open) {
  LargeJuicer::showLid(open);
  jarShadow.setPicture(open ? kOpenShadow : kShadow.picture);
}

void JamJuicer::closeLidAfter(float wait) {
  // The wait runs on the closed cap, so whatever stops that sprite's actions, such as switchOff()
  // or clearAway(), also drops the closing.
  capClosed.run(sequence(delay(wait), call([this] { closeLid(); }),
                         FxSoundAction::create("Ph2_lead close.mp3", 1)));
}

void JamJuicer::streamMilk(Sprite& stream, float soundSeconds) {
  std::vector<std::string> frames;
  for (const int frame : kMilkFrames) frames.push_back(numbered("Ph6_2_Milk_Ani_{}.png", frame));
  stream.run(sequence(delay(0.2f), showSelf(), animate(frames, 0.2f), hideSelf()));
  // A separate action, so that the length of the sound does not hold up the hiding of the stream.
  stream.run(
      sequence(delay(0.2f), FxSoundAction::create("ph6_milk pour in jar.mp3", soundSeconds)));
}

void JamJuicer::fillWithMilk() const {
  // Scaled to nothing before it is shown, so that a full jar does not flash up. It is full at 0.5
  // + 1 = 1.5 s, just when `jarTop2` appears.
  jarFill.run(sequence(delay(0.5f), scaleTo(0, 0), showSelf(), scaleTo(1, {1, kScale})));
  jarTop2.run(sequence(delay(1.5f), showSelf()));
}

}  // namespace tortelane
