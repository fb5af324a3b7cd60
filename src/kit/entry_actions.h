#pragma once

namespace tortelane {

class Node;

enum ActionEffects : unsigned {
  EnterFromTop,
  EnterFromBottom,
  EnterFromLeft,
  EnterFromRight,
  ExitToTop,
  ExitToBottom,
  ExitToLeft,
  ExitToRight,
  ShrinkPulse,
  GrowPulse,
  Shake,
  Wobble,
};

/// Twelve canned animations. The wobble, at 0.2 s a step, is how every button answers a press.
class FxActionEffects {
 public:
  FxActionEffects() = delete;

  static void FxEntryAction(Node& node, float duration, float wait, ActionEffects effect);
  static void FxEntryAction(Node& node, float duration, ActionEffects effect) {
    FxEntryAction(node, duration, 0, effect);
  }
  static void FxEntryAction(Node& node, ActionEffects effect) { FxEntryAction(node, 0, 0, effect); }
};

/// A button's answer to a press.
inline void wobble(Node& button) { FxActionEffects::FxEntryAction(button, 0.2f, 0, Wobble); }

}  // namespace tortelane
