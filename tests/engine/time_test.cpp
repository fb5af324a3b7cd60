/*
 * Steps the engine frame by frame and checks what happens when, from the order within a frame to
 * the end of a scene. Callbacks add words to the story kept by Stage, which makes order and number
 * visible in one string. Frames last 0.1 seconds except where a test advances the engine itself.
 * Several tests stop, remove or replace things from inside their own callbacks.
 */
#include "engine/stage.h"

namespace tortelane {
namespace {

using Time = Stage;
using testing::ElementsAre;

TEST_F(Time, AFrameIsInputActionsUpdatesTimersAndThenTheSceneChange) {
  // The parts are registered in a different order from the one expected, so the story shows the
  // engine's order and not theirs.
  layer().timers().once("timer", 0.1f, [&] { story += "timer in " + host.scene(); });
  layer().add<Ticker>(0, note("update "));
  layer().add<Node>(1).after(0.1f, note("action "));
  layer().listen(KeyListener{[&] {
    story += "input ";
    engine().replaceScene(makeScene<Kitchen>());
  }});
  // The key is handled in a frame of 0.1 seconds, in which the timer and the action fall due too.
  // The scene is replaced at the end of it, so the timer still finds the old one.
  host.back();
  EXPECT_EQ(story, "input action update timer in Layer");
  EXPECT_EQ(host.scene(), "Kitchen");
}

TEST_F(Time, PausedTimeNeverReachesAFrame) {
  Sprite& sprite = addRed();
  sprite.run(moveTo(1, {100, 0}));
  host.wait(0.2);
  engine().pause();
  host.wait(5);
  engine().resume();
  host.frame();
  // The move covers 10 in each frame. Two frames before the pause and one after it make 30, and
  // the five seconds between add nothing.
  EXPECT_THAT(sprite.position(), IsAt({30, 0}));
}

TEST_F(Time, OnlyTopLevelActionsCountAndOnlyUntilTheyEnd) {
  // This counts as one action however many it holds, and lasts 0.1 + 0.2 = 0.3 seconds. The other
  // ends after 0.1, which gives 2, 1, 1, 0.
  layer().run(sequence(delay(0.1f), together(delay(0.1f), delay(0.2f))));
  layer().run(delay(0.1f));
  for (const int expected : {2, 1, 1, 0}) {
    EXPECT_EQ(layer().actionCount(), expected) << "at " << host.now();
    host.frame();
  }
}

TEST_F(Time, NoStepIsSkippedOrDelayedHoweverLongTheFrame) {
  const auto say = [&](const char* word) { return call(note(word)); };
  const struct {
    std::function<Action()> action;
    double frame;
    const char* story;
  } cases[] = {
      {[&] { return sequence(say("a"), delay(0), say("b"), delay(1), say("c")); }, 0.01, "ab"},
      {[&] { return sequence(delay(1), say("a"), delay(1), say("b"), delay(1), say("c")); }, 2,
       "ab"},
      {[&] { return sequence(repeat(3, sequence(say("a"), delay(1))), say("b")); }, 9, "aaab"},
      {[&] { return sequence(repeat(0, say("a")), repeat(2, say("b"))); }, 0.01, "bb"},
      {[&] { return sequence(together(say("a"), delay(1)), say("b")); }, 1, "ab"},
      {[&] { return forever(sequence(delay(1), say("a"))); }, 3.5, "aaa"},
      {[&] { return ease(backOut, sequence(delay(1), say("a"), delay(1), say("b"))); }, 2, "ab"},
      {[&] { return forever(say("a")); }, 100, "a"},
      {[&] { return repeat(4294967295, say("a")); }, 100, "a"},
  };
  for (int row = 0; const auto& [action, frame, expected] : cases) {
    clearStage();
    layer().run(action());
    // One single frame of the given length, past the host's fixed rate. In the second row, 2
    // seconds reach the end of the second delay exactly, and "b" still belongs to that frame.
    engine().advance(frame);
    EXPECT_EQ(story, expected) << "row " << row++;
  }
}

TEST_F(Time, LongChainsDoNotDrift) {
  // One round takes 0.07 seconds, so a thousand take 70. The delays end between frames, and the
  // time left over must pass to the next step, or the error would grow with each round.
  layer().run(sequence(repeat(1000, sequence(delay(0.03f), delay(0.04f))), call(note("done"))));
  host.wait(69.9);
  EXPECT_EQ(story, "");
  host.frame();
  EXPECT_EQ(story, "done");
}

TEST_F(Time, EveryToEndsExactlyOnItsTargetUnderEveryEasing) {
  const Easing easings[] = {std::identity{}, backIn,           backOut,         backInOut,
                            bounceOut,       bounceInOut,      exponentialIn,   exponentialOut,
                            elasticOut(),    elasticOut(0.6f), exponentialInOut};
  for (int row = 0; const Easing& easing : easings) {
    SCOPED_TRACE(row++);
    EXPECT_NEAR(easing(0), 0, 1e-3);
    // An easing may miss 1 slightly at its end, so the exact values below cannot come from the
    // eased curve alone.
    EXPECT_NEAR(easing(0.9999f), 1, 3e-3);

    auto& bar = ProgressBar::addTo(
        layer(), {.picture = "red.png", .at = {0.1f, 7.7f}, .rotation = 33.3f}, Fill::Upward);
    // 0.37 seconds end between the third and the fourth frame, and the scale ends earlier than the
    // rest. The targets must still be met exactly.
    bar.run(ease(easing, together(jumpTo(0.37f, kParked, 50, 3), rotateTo(0.37f, -60),
                                  scaleTo(0.21f, 0.3f), fadeTo(0.37f, 7), progressTo(0.37f, 33))));
    host.wait(0.4);
    EXPECT_EQ(bar.position(), kParked);
    EXPECT_EQ(bar.rotation(), -60);
    EXPECT_EQ(bar.scale(), Scale(0.3f));
    EXPECT_EQ(bar.opacity(), 7);
    EXPECT_EQ(bar.percent(), 33);
  }
}

TEST_F(Time, TweensStartFromWhatTheyFind) {
  Sprite& sprite = layer().addSprite({.picture = "red.png", .rotation = 340, .opacity = 100});
  sprite.run(together(rotateTo(1, 0), fadeOut(1)));
  host.wait(0.5);
  // From 340 to 0 the shorter way is 20 forwards, so halfway is 350, which is -10. The fade starts
  // from the sprite's own 100 and is at 50.
  EXPECT_NEAR(std::remainder(sprite.rotation(), 360), -10, 0.01) << "the shorter way";
  EXPECT_EQ(sprite.opacity(), 50);
}

TEST_F(Time, AToolCanBounceWhileItFollowsTheFinger) {
  Sprite& tool = addRed();
  tool.run(jumpBy(1, {0, 0}, 80));
  tool.run(moveBy(1, {10, 0}));
  host.wait(0.2);
  // Both actions must add their share to the current position instead of setting it, or this shift
  // would be lost. Half a second in, the jump adds its full 80 and the move adds 5, which gives
  // (305, 280).
  tool.setPosition(tool.position() + Vec2{300, 200});
  host.wait(0.3);
  EXPECT_THAT(tool.position(), IsAt({305, 280}));
  host.wait(0.5);
  EXPECT_THAT(tool.position(), IsAt({310, 200}));
}

TEST_F(Time, AnEasingOvershootsAWholeSequenceAndComesBack) {
  Sprite& sprite = addRed();
  sprite.run(ease(backOut, sequence(moveTo(0.5f, {50, 0}), moveTo(0.5f, {100, 0}))));
  // At 0.6 the easing stands at about 1.1. The last move is carried past its end: 0.6 of its 0.5
  // seconds, or 50 + 1.2 * 50 = 110.
  host.wait(0.6);
  EXPECT_NEAR(sprite.x(), 110, 0.5);
  host.wait(0.4);
  EXPECT_EQ(sprite.x(), 100);
}

TEST_F(Time, AnAnimationShowsEachFrameInTurnAndKeepsTheLast) {
  Sprite& sprite = addRed();
  sprite.run(animate({"green.png", "red.png", "green.png"}, 0.2f));
  for (int frame = 0; frame < 8; ++frame) {
    host.frame();
    story += sprite.pictureName().front();
  }
  // Each picture lasts two frames. The end of a picture already belongs to the next one, so the
  // first shows for just one frame here and the second for two.
  EXPECT_EQ(story, "grrggggg");
}

TEST_F(Time, StoppingActionsDropsTheirEndsAndLeavesTimersAlone) {
  Sprite& sprite = addRed();
  sprite.run(sequence(moveTo(1, {100, 0}), call(note("action"))));
  sprite.timers().once("timer", 1, note("timer"));
  host.wait(0.5);
  sprite.stopActions();
  EXPECT_FALSE(sprite.busy());
  host.wait(1);
  // The move stays halfway and its final call is dropped, but the timer still fires at one second.
  EXPECT_THAT(sprite.position(), IsAt({50, 0}));
  EXPECT_EQ(story, "timer");
}

TEST_F(Time, TimersRestartRepeatAndCancel) {
  Timers& timers = layer().timers();
  timers.once("once", 0.3f, note("x"));
  // The number counts the repeats after the first call, so "r" comes three times: at 0.2, 0.4 and
  // 0.6 seconds.
  timers.every("twice more", 0.2f, 2, note("r"));
  timers.every("cancelled", 0.1f, note("c"));
  host.frame();
  // The same name replaces the old timer, so "x" is never heard. The new one starts at 0.1 and is
  // due at 0.5 seconds.
  timers.once("once", 0.4f, note("o"));
  timers.cancel("cancelled");
  for (int frame = 0; frame < 8; ++frame) {
    story += '.';
    host.frame();
  }
  EXPECT_EQ(story, "c.r..r.o.r...");
}

TEST_F(Time, AnyCallBackMayPullTheRugFromUnderItself) {
  using Host = std::function<void(Node&, Callback)>;
  const std::pair<const char*, Host> callers[] = {
      {"action",
       [](Node& node, Callback act) { node.run(forever(sequence(delay(0.1f), call(act)))); }},
      {"timer", [](Node& node, Callback act) { node.timers().every("act", 0.1f, act); }},
      {"update", [](Node& node, Callback act) { node.add<Ticker>(0, act); }},
      {"key", [](Node& node, Callback act) { node.listen(KeyListener{act}); }},
      {"touch",
       [](Node& node, Callback act) {
         node.listen({.began = [act](const Touch&) { return act(), true; }});
       }},
      {"menu",
       [](Node& node, Callback act) {
         node.add<Menu>(0).addItem("red.png", [act](MenuItem&) { act(); });
       }},
  };
  // The survivors are what is still heard later from the action and the timer set on the same
  // node.
  const struct {
    const char* what;
    std::function<void(Node&)> deed;
    const char* survivors;
  } deeds[] = {
      {"stops actions", &Node::stopActions, "timer"},
      {"cancels timers", [](Node& node) { node.timers().cancelAll(); }, "action"},
      {"removes its node", &Node::remove, ""},
      {"removes its parent", [](Node& node) { node.parent()->remove(); }, ""},
      {"moves a removed node", [](Node& node) { node.remove(), node.reparent(layer(), 0); }, ""},
      {"replaces the scene", [](Node&) { engine().replaceScene(makeScene<Kitchen>()); }, ""},
  };
  for (const auto& [caller, arm] : callers) {
    for (const auto& [what, deed, survivors] : deeds) {
      SCOPED_TRACE(fmt::format("{} {}", caller, what));
      clearStage();
      // A node inside a node, so that removing the parent differs from removing the layer.
      Node& node = layer().add<Node>(0).add<Node>(0);
      // Each copy of the callback holds a share of this number, so its use count tells whether the
      // callbacks are gone.
      const auto diesWithNode = std::make_shared<int>();
      node.after(0.5f, note("action"));
      node.timers().once("later", 0.5f, note("timer"));
      // The node and the captures are used after the deed, for the sanitizers to see.
      arm(node, [&, diesWithNode] {
        deed(node);
        node.setTag(++*diesWithNode);
      });
      // The key, touch and menu callers need this input; the others act during the wait.
      engine().input().backKey();
      host.down(kCentre);
      host.up();
      host.wait(1);
      // Shows that the callback ran, since a caller that stays silent could pass the checks below.
      EXPECT_GT(*diesWithNode, 0);
      EXPECT_EQ(story, survivors);
      if (story.empty()) {
        // Just the local pointer is left, so no callback has outlived its node.
        EXPECT_EQ(diesWithNode.use_count(), 1);
      }
    }
  }
}

TEST_F(Time, NothingFollowsAStepThatStopsOrRemovesItsNode) {
  for (const auto deed : {&Node::stopActions, &Node::remove}) {
    Sprite& sprite = addRed();
    // The deed must stop the rest of its sequence, its neighbour in together(), the second round
    // and the separate action that follows.
    sprite.run(repeat(2, together(sequence(instantly(deed), call(note("a"))), call(note("b")))));
    sprite.run(call(note("c")));
    host.wait(0.2);
  }
  EXPECT_EQ(story, "");
}

TEST_F(Time, OfTwoReplacementsInAFrameTheLaterWins) {
  layer().after(0.1f, [] { engine().replaceScene(makeScene<Kitchen>(), Transition::fade(1)); });
  layer().after(0.1f, [] { engine().replaceScene(makeScene<Garden>()); });
  host.frame();
  // The first request is dropped whole: its scene never appears, and its fade does not pass to the
  // later one.
  EXPECT_THAT(namesOf(Event::Type::Scene), ElementsAre("Layer", "Garden"));
  EXPECT_FALSE(engine().inTransition());
}

TEST_F(Time, ATransitionGivesTheNewSceneItsClockAndEveryTouchBegunAfterTheChange) {
  const auto listen = [&](Layer& scene, std::string name) {
    scene.listen({.began = [=, this](const Touch&) { return story += name + "( ", true; },
                  .moved = [=, this](const Touch&) { story += name + "- "; },
                  .ended = [=, this](const Touch&) { story += name + ") "; }});
    scene.listen(KeyListener{note(name + " key ")});
  };
  // After the change layer() means the new one, so the old layer is kept here for use during the
  // fade.
  Layer& old = layer();
  listen(old, "old");
  host.down(kCentre);
  engine().replaceScene(makeScene<Kitchen>(), Transition::fade(1));
  host.frame();
  // The old layer is still there while it fades but gets no more time, so none of these three is
  // heard.
  old.after(0.1f, note("old action "));
  old.timers().once("old", 0.1f, note("old timer "));
  old.add<Ticker>(0, note("old update "));
  layer().after(0.5f, note("clock "));
  listen(layer(), "new");

  // This touch began before the change, so neither scene hears its move or its end.
  host.move(kCentre + Vec2{10, 0});
  host.up();
  host.back();
  host.down(kCentre);
  host.move(kCentre + Vec2{10, 0});
  host.up();
  EXPECT_TRUE(engine().inTransition());
  // Each host call is one frame, so half a second is over in the fifth, with the second move.
  // Input comes before actions, which puts "clock" between "new-" and "new)".
  EXPECT_EQ(story, "old( new key new( new- clock new) ");
}

}  // namespace
}  // namespace tortelane
