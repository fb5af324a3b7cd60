/*
 * Draws small scenes on a headless host, saves the window as a picture and compares single pixels
 * with the colours they should have. Tests mostly call quarters(), which shoots and then spells
 * four points around the centre as a word. The others call shoot() themselves before at(), because
 * at() reads the last picture taken.
 */
#include <SDL_image.h>

#include <filesystem>

#include "engine/stage.h"
#include "platform/sdl/handles.h"

namespace tortelane {

// GoogleTest finds this through the namespace of Colour, so it must stay outside the unnamed
// namespace below. A failed check then shows kGreen as #00ff00.
void PrintTo(Colour colour, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}", colour.red, colour.green, colour.blue);
}

namespace {

// Each channel may be off by 3, which leaves room for rounding: half of 255 may come out as 127 or
// as 128.
MATCHER_P(Looks, colour, "") {
  return std::abs(arg.red - colour.red) <= 3 && std::abs(arg.green - colour.green) <= 3 &&
         std::abs(arg.blue - colour.blue) <= 3;
}

class Drawing : public Stage {
 protected:
  Drawing() { files.writePicture("flag.png", 200, 200, {kRed, kGreen, kBlue, kWhite}); }

  // ASSERT_TRUE returns from the function it stands in and needs that function to return void, so
  // the picture is handed on through shot_.
  void shoot() {
    ASSERT_TRUE(host.shot(files.pathOf("shot.png")));
    shot_.reset(IMG_Load(files.pathOf("shot.png").c_str()));
  }

  // Stage points count upwards from the bottom in a window of 1024 by 768, while the picture has
  // 1280 columns and its rows count downwards. The point (512, 384) is therefore read at column
  // 640, row 383. There is no range check, so the point must lie in the window.
  Colour at(Vec2 point) const {
    const auto* pixel = static_cast<const Uint8*>(shot_->pixels) +
                        static_cast<int>(767 - point.y) * shot_->pitch +
                        static_cast<int>(point.x * 1.25f) * shot_->format->BytesPerPixel;
    return {pixel[0], pixel[1], pixel[2]};
  }

  /// Shoots, and spells the colours top-left, top-right, bottom-left and bottom-right of the
  /// centre.
  std::string quarters(Vec2 reach = {50, 50}) {
    shoot();
    const std::pair<Colour, char> letters[] = {
        {kRed, 'R'}, {kGreen, 'G'}, {kBlue, 'B'}, {kWhite, 'W'}, {kBlack, '.'}};
    std::string word;
    for (const Vec2 side : {Vec2{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}) {
      // The question mark stays when no colour matches, so an unexpected colour shows up in the
      // word instead of shortening it.
      word += '?';
      for (const auto& [colour, letter] : letters) {
        const Vec2 point = kCentre + Vec2{side.x * reach.x, side.y * reach.y};
        if (testing::Value(at(point), Looks(colour))) word.back() = letter;
      }
    }
    return word;
  }

 private:
  sdl::Surface shot_;
};

TEST_F(Drawing, ASpriteIsPlacedTurnedAndMirroredAboutItsAnchor) {
  // Anchor (0, 0) puts the lower left corner of the flag on the centre, so just the top right
  // point meets it, in its blue quarter: ".B..". A quarter turn is clockwise and brings blue to
  // the top left. Mirroring leaves the picture in its place and swaps its sides, whereas a
  // negative scale flips it about the anchor. At scale 0.4 it reaches 40 from the centre and
  // misses the points at 50.
  const std::pair<SpriteLayout, const char*> cases[] = {
      {{}, "RGBW"},
      {{.anchor = {0, 0}}, ".B.."},
      {{.anchor = {1, 0.5f}}, "G.W."},
      {{.rotation = 90}, "BRWG"},
      {{.rotation = 80}, "BRWG"},
      {{.rotation = 180}, "WBGR"},
      {{.scale = 5, .rotation = -90}, "GWRB"},
      {{.anchor = {0, 0}, .rotation = 90}, "...B"},
      {{.anchor = {0, 0.5f}, .mirrored = true}, ".G.W"},
      {{.scale = {1, -1}}, "BWRG"},
      {{.scale = 0.4f}, "...."},
      {{.visible = false}, "...."},
  };
  for (auto [layout, expected] : cases) {
    clearStage();
    layout.picture = "flag.png";
    layout.at = kCentre;
    layer().addSprite(layout);
    EXPECT_EQ(quarters(), expected);
  }
}

TEST_F(Drawing, ABackdropOnANarrowedLayerFillsTheWindowToItsCorners) {
  files.writePicture("backdrop.png", 1280, 768, {kRed, kGreen, kBlue, kWhite});
  // Narrowed to 0.8, the 1280 units of the backdrop become the 1024 of the window.
  layer().setScale({0.8f, 1});
  layer().addSprite({"backdrop.png", kCentre});
  EXPECT_EQ(quarters({511.5f, 383.5f}), "RGBW");
  EXPECT_EQ(quarters({2, 2}), "RGBW");
}

TEST_F(Drawing, HigherZCoversLowerAndNegativeZGoesBehindItsParent) {
  Sprite& red = layer().addSprite({"red.png", kCentre, 2});
  Sprite& green = layer().addSprite({"green.png", kCentre, 1});
  EXPECT_EQ(quarters({10, 10}), "RRRR");
  // Both now have z 2, and the one that got it later is drawn on top.
  green.setZ(2);
  EXPECT_EQ(quarters({10, 10}), "GGGG");
  green.reparent(red, -1);
  // Positions in a parent count from its lower left corner, so the middle of red is (50, 20) and
  // not (0, 0).
  green.setPosition(red.size().centre());
  EXPECT_EQ(quarters({10, 10}), "RRRR");
  // Green reaches 30 up from the centre and red just 20, so green shows at 25 although it lies
  // behind.
  EXPECT_EQ(quarters({10, 25}), "GGGG");
}

TEST_F(Drawing, OpacityAndTintStayWithTheirOwnNode) {
  files.writePicture("white.png", 100, 100, kWhite);
  layer().addSprite({.picture = "red.png", .at = kCentre, .scale = 4});
  // An opacity of 64 out of 255 leaves 191 of the red below and adds 64 of the blue tint.
  Sprite& veil = layer().addSprite({.picture = "white.png", .at = kCentre, .opacity = 64});
  veil.setTint(kBlue);
  // Counted from the corner of the veil, (350, 50) is 300 to the right of the centre, beyond the
  // red. Over black, an inherited opacity would darken this green and an inherited tint would take
  // it away.
  veil.addSprite({"green.png", {350, 50}});
  shoot();
  EXPECT_THAT(at(kCentre), Looks(Colour{191, 0, 64}));
  EXPECT_THAT(at(kCentre + Vec2{300, 0}), Looks(kGreen));
}

TEST_F(Drawing, ABarUncoversItsPictureFromOneEdge) {
  const std::pair<Fill, const char*> cases[] = {{Fill::Upward, "..BW"},
                                                {Fill::Downward, "RG.."},
                                                {Fill::Rightward, "R.B."},
                                                {Fill::Leftward, ".G.W"}};
  for (const auto& [fill, expected] : cases) {
    clearStage();
    // Thirty percent of 200 is 60, so the uncovered strip runs from 100 to 40 away from the
    // centre: it holds the points at 45 and misses those at 35.
    ProgressBar::addTo(layer(), {"flag.png", kCentre}, fill).setPercent(30);
    EXPECT_EQ(quarters({45, 45}), expected);
    EXPECT_EQ(quarters({35, 35}), "....");
  }
}

TEST_F(Drawing, AFadeGoesThroughBlack) {
  addRed(kCentre);
  // The change of scene happens in the next frame, so layer() means the old layer until then and
  // the new one after it.
  engine().replaceScene(makeScene<Kitchen>(), Transition::fade(2));
  host.frame();
  layer().addSprite({"green.png", kCentre});
  for (const Colour expected : {kRed, Colour{128, 0, 0}, kBlack, Colour{0, 128, 0}, kGreen}) {
    shoot();
    EXPECT_THAT(at(kCentre), Looks(expected)) << "at " << host.now();
    host.wait(0.5);
  }
}

TEST_F(Drawing, ARoundFadeShrinksItsPictureFromSeventeenTimesAndGrowsItAgain) {
  files.writePicture("FxTransitionRoundFade.png", 20, 20, kBlue);
  layer().addSprite({.picture = "red.png", .at = kCentre, .scale = 20});
  engine().replaceScene(makeScene<Kitchen>(), Transition::roundFade(2));
  host.frame();
  layer().addSprite({.picture = "green.png", .at = kCentre, .scale = 20});
  // The edge is half the width of the blue picture: 20 wide at 17 times gives 170. It loses 64 in
  // each 0.4 seconds, 106 and then 42, and grows back at the same pace after the scenes change at
  // one second.
  for (const auto& [edge, beyond] : {std::pair{170.f, "RRRR"},
                                     {106.f, "RRRR"},
                                     {42.f, "RRRR"},
                                     {42.f, "GGGG"},
                                     {106.f, "GGGG"}}) {
    EXPECT_EQ(quarters({edge - 3, edge - 3}), "BBBB");
    EXPECT_EQ(quarters({edge + 3, edge + 3}), beyond);
    host.wait(0.4);
  }
  EXPECT_EQ(quarters(), "GGGG");
}

TEST_F(Drawing, ParticlesFlyStayBehindTheirEmitterAndEnd) {
  const Plist::Dictionary recipe{{"picture", Plist(std::string("green.png"))},
                                 {"burst", Plist(3LL)},
                                 {"direction", Plist(90LL)},
                                 {"speed", Plist(100LL)},
                                 {"opacity", Plist(Plist::Array{Plist(1LL)})}};
  files.write("puff.plist", Plist(recipe).toXml());
  auto& puff = layer().add<ParticleSystem>(0, "puff.plist", kCentre + Vec2{-50, 0});
  puff.setRemovedWhenDone(true);
  host.wait(0.6);
  EXPECT_EQ(puff.particleCount(), 3);
  puff.setX(kCentre.x + 50);
  // The particles have flown up from the left and stay there when their emitter moves to the
  // right. Once grouped, they are drawn relative to the emitter and follow it.
  EXPECT_EQ(quarters(), "G...");
  puff.setGrouped(true);
  EXPECT_EQ(quarters(), ".G..");
  host.wait(0.6);
  EXPECT_TRUE(layer().children().empty());
}

TEST_F(Drawing, ALabelWrapsAndAlignsInItsBox) {
  std::filesystem::copy(HeadlessHost::builtPack() + "/fallback.ttf", files.pathOf("round.ttf"));
  // Looks for pure red, so the blended rim of a letter does not count. It reads the last shot and
  // needs shoot() first.
  const auto inked = [&](Rect area) {
    for (float x = area.x; x < area.right(); ++x) {
      for (float y = area.y; y < area.top(); ++y) {
        if (at(kCentre + Vec2{x, y}) == kRed) return true;
      }
    }
    return false;
  };
  for (const Align align : {Align::Left, Align::Right}) {
    clearStage();
    const LabelStyle style{"round", 40, kRed, false, align, {400, 100}};
    layer().add<Label>(0, "Mmmmmmmmm! Yummy", style, kCentre);
    shoot();
    // The box spans 400 by 100 around the centre, and both areas lie in its lower half. Ink there
    // shows that the text has wrapped, and the side shows its alignment.
    EXPECT_EQ(inked({-200, -50, 150, 45}), align == Align::Left);
    EXPECT_EQ(inked({50, -50, 150, 45}), align == Align::Right);
  }
}

TEST_F(Drawing, ACaptureThatCannotBeWrittenSaysSo) {
  EXPECT_FALSE(host.shot(files.pathOf("no such folder/shot.png")));
  // On Linux this device opens normally and then refuses each write as if the disk were full, so
  // the failure comes later than with the missing folder above.
  EXPECT_FALSE(host.shot("/dev/full"));
}

}  // namespace
}  // namespace tortelane
