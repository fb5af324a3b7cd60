#pragma once

#include <array>
#include <functional>

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane::donut {

/// Part 3: a tap lowers the net into the oil, the donuts brown, and a second tap lifts them out.
class Frying : public KitchenStep {
 public:
  /// `lifted` is told how many frying steps there were.
  Frying(LevelSceneFrame& scene, std::function<void(int fryCount)> lifted);

  void onTouchesBegan() override;
  void Close_Part() override;

 private:
  enum class State { Waiting, Frying, Ready, Lifted };

  void lowerNet();
  void liftNet();
  void answerTap();
  void Moving_Oil_Net_Part3(unsigned z, float rise);
  void Oil_Animation_Part3();
  void Oil_Bubble_Animation_Part3();
  void Donut_Fry_part3();
  void stopFrying();
  std::array<Sprite*, 6> vibrating() const;
  void start_Vibrate();
  void stop_Vibrate();

  const std::function<void(int)> lifted;

  Sprite& panBack;
  Sprite& panFront;
  Sprite& oilSurface;
  Sprite& oilBubbles;
  Sprite& fryNet;
  Sprite& netHandle;
  const std::array<Sprite*, 2> fryingDonuts;

  State fryState = State::Waiting;
  int fryCount = 0;
  EffectId oilSound = 0;
};

}  // namespace tortelane::donut
