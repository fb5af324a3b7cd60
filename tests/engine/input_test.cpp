/*
 * Plays touches through the headless host and checks which listeners get them, and when. Listeners
 * and menu items add marks to the story kept by Stage, so one string shows both the receivers and
 * their order. The fixture also keeps the touch last seen, for tests that need its place or
 * stride.
 */
#include "engine/stage.h"

namespace tortelane {
namespace {

class Touches : public Stage {
 protected:
  /// Notes "a(" when a touch begins, "a-" when it moves and "a)" when it ends.
  TouchListener& listen(Node& node, std::string name, bool claims = true, bool swallows = false) {
    // The captures are copies, because the listener is called long after the parameters are gone.
    // The comma first writes the mark and then returns the claim, so a refused touch leaves its
    // "a(" too.
    return node.listen({.began = [=, this](const Touch&) { return story += name + '(', claims; },
                        .moved = [=, this](const Touch& now) { story += name + '-', touch = now; },
                        .ended = [=, this](const Touch& now) { story += name + ')', touch = now; },
                        .swallows = swallows});
  }

  void drag(Vec2 from, Vec2 to) {
    host.down(from);
    host.move(to);
    host.up();
  }

  // Set by a move or an end, but not by a begin.
  Touch touch;
  Input& input = engine().input();
};

TEST_F(Touches, GoFromTheTopmostDownToWhoeverClaimsThem) {
  const struct {
    bool claims, swallows;
    const char* story;
  } cases[] = {
      {true, false, "a(b(a-b-a)b)"},
      {true, true, "a(a-a)"},
      {false, true, "a(b(b-b)"},
  };
  for (const auto& [claims, swallows, expected] : cases) {
    clearStage();
    // The higher z puts "a" on top, so it is asked first. Swallowing keeps the touch from "b" just
    // when "a" also claims it: the third row swallows without a claim, and "b" still gets
    // everything.
    listen(layer().add<Node>(2), "a", claims, swallows);
    listen(layer().add<Node>(1), "b");
    drag({1, 1}, {2, 2});
    EXPECT_EQ(story, expected);
  }
}

TEST_F(Touches, AFastMouseGivesOneMoveAFrameAndAStillOneNone) {
  listen(layer(), "a");
  // No finger is down yet, so this move leaves no mark.
  host.move({5, 5});
  host.down({10, 0});
  // A second press while the first is held must not begin another touch or shift the first one.
  input.touchDown({500, 500});
  // Sixteen moves before a single frame arrive as one, with a stride from 10 to 26.
  for (float x = 11; x <= 26; ++x) input.touchMove({x, 0});
  host.frame();
  host.move({26, 0});
  host.wait(1);
  EXPECT_EQ(story, "a(a-");
  EXPECT_EQ(touch.stride(), 16);
}

TEST_F(Touches, ADisabledListenerGetsTheRestOfItsTouchWhenEnabledAgain) {
  TouchListener& listener = listen(layer(), "a");
  host.down({1, 1});
  // Disabling holds back the marks but keeps the claim, so the later move and end still arrive. In
  // the second half the listener is disabled at the begin, makes no claim, and gets nothing after
  // it is enabled.
  listener.enabled = false;
  host.move({2, 2});
  EXPECT_EQ(story, "a(");
  listener.enabled = true;
  host.move({3, 3});
  host.up();
  EXPECT_EQ(story, "a(a-a)");

  listener.enabled = false;
  host.down({1, 1});
  listener.enabled = true;
  host.up();
  EXPECT_EQ(story, "a(a-a)") << "that touch was never its own";
}

TEST_F(Touches, ATouchTakenAwayEndsWhereItWas) {
  listen(layer(), "a");
  host.down({10, 20});
  // Pausing ends the touch at its last place. The drag during the pause is ignored, and the move
  // after it has no touch to belong to.
  engine().pause();
  drag({300, 300}, {400, 400});
  engine().resume();
  host.move({500, 500});
  EXPECT_EQ(story, "a(a)");
  EXPECT_EQ(touch.location, (Vec2{10, 20}));
}

TEST_F(Touches, AClaimantMayGoWhileTheFingerIsDown) {
  Node& node = layer().add<Node>(0);
  listen(node, "a");
  listen(layer(), "b");
  host.down({1, 1});
  node.remove();
  host.move({2, 2});
  // The new scene takes "b" away as well, so the release adds no "b)".
  engine().replaceScene(makeScene<Kitchen>());
  host.frame();
  host.up();
  EXPECT_EQ(story, "a(b(b-");
}

TEST_F(Touches, AMenuFiresOnReleaseInsideAVisibleEnabledItem) {
  // The item is 100 by 40 around (512, 384) and so ends at x 562: 560 is inside and 570 is
  // outside.
  constexpr Vec2 kInside{560, 400};
  constexpr Vec2 kOutside{570, 400};
  // The layer below hears the whole touch when the item does not take it. An empty story means
  // that the item took the touch and then did not fire.
  constexpr auto kFallsThrough = "a(a-a)";
  const auto leave = [](MenuItem&) {};
  const struct {
    const char* what;
    std::function<void(MenuItem&)> change;
    Vec2 from, to;
    const char* story;
  } cases[] = {
      {"inside", leave, kCentre, kInside, "fired"},
      {"slid off", leave, kInside, kOutside, ""},
      {"slid on", leave, kOutside, kInside, kFallsThrough},
      {"hidden", &Node::hide, kCentre, kInside, kFallsThrough},
      {"menu hidden", [](Node& item) { item.parent()->hide(); }, kCentre, kInside, kFallsThrough},
      {"disabled", [](MenuItem& item) { item.setEnabled(false); }, kCentre, kInside, kFallsThrough},
      {"no size", [](Node& item) { item.setScale(0); }, kCentre, kInside, kFallsThrough},
      {"removed meanwhile", [](Node& item) { item.run(removeSelf()); }, kCentre, kInside, ""},
  };
  for (const auto& [what, change, from, to, expected] : cases) {
    clearStage();
    listen(layer(), "a");
    change(layer().add<Menu>(0).addItem("red.png", [&](MenuItem&) { story += "fired"; }));
    drag(from, to);
    EXPECT_EQ(story, expected) << what;
  }
}

TEST_F(Touches, NothingUnderAZeroScaleTakesOne) {
  // The child itself is not scaled, but its parent has no width left, so a touch has no place in
  // it.
  layer().setScale({0, 1});
  listen(layer().add<Layer>(0), "a");
  drag(kCentre, {1, 1});
  EXPECT_EQ(story, "");
}

TEST_F(Touches, ItemsInARowShowTheirSelectedPictureOnlyUnderTheFinger) {
  Menu& menu = layer().add<Menu>(0);
  MenuItem& left = menu.addItem("red.png", nullptr);
  MenuItem& right = menu.addItem("green.png", nullptr);
  right.setScale(2);
  // The widths are 100 and 60 times 2, with a gap of 20: 240 in all, from -120 to 120, which puts
  // the centres at -70 and 60.
  menu.alignInRow(20);
  EXPECT_THAT(left.position(), IsAt({-70, 0}));
  EXPECT_THAT(right.position(), IsAt({60, 0}));

  left.setSelectedPicture("green.png");
  host.down(kCentre + left.position());
  EXPECT_EQ(left.pictureName(), "green.png");
  host.move({0, 0});
  EXPECT_EQ(left.pictureName(), "red.png");

  host.move(kCentre + left.position());
  // The menu is disabled while the left item is pressed. The release must not leave that item
  // selected for the next touch.
  menu.setEnabled(false);
  host.up();
  menu.setEnabled(true);
  host.down(kCentre + right.position());
  EXPECT_EQ(left.pictureName(), "red.png");
}

}  // namespace
}  // namespace tortelane
