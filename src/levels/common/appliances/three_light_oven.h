#pragma once

#include <array>
#include <vector>

#include "levels/common/frame/level_scene_frame.h"

namespace tortelane {

/// The oven with one button. A tap opens it, an upward swipe pushes the tray in, a second tap bakes
/// while three lights come on, and a third switches it off and brings the tray out. A recipe's step
/// derives from it, loads it, and adds its own hints and what becomes of the food.
class ThreeLightOven : public KitchenStep {
 public:
  struct Values {
    Vec2 button;
    float buttonScale = 1;
    Vec2 lights;
    Vec2 heat;
    Scale heatScale;
    Vec2 body;
    Vec2 doorClosed;
    Vec2 doorOpen;
    /// The open door is drawn over the closed one, not in its place.
    bool closedDoorStays = false;

    float slideInSeconds;
    /// Of the tray and the food once they are out again.
    int bakedZ;
    /// Where the burst greets them.
    Vec2 burst;
    /// Said when the tray has risen, and as it comes out.
    std::string_view trayPrompt;
    std::string_view praise;
  };

  void onTouchesBegan() override;
  void onTouchesMoved() override;

 protected:
  enum class State { Closed, TrayWaiting, Loaded, Baking, SwitchedOff };

  ThreeLightOven(LevelSceneFrame& scene, const Values& values);

  /// Gives it the tray, and after that each piece of food, with their places in front of the oven
  /// and inside it. They wait below the screen, and are parked with the oven.
  void load(Sprite& sprite, Vec2 inFront, Vec2 inside);
  State state() const { return ovenState; }

  // Each is called at the child's touch, after the hints have been hidden.
  virtual void opened() = 0;
  virtual void trayPushedIn() = 0;
  virtual void switchedOn() = 0;
  virtual void switchedOff() = 0;
  /// The heat comes on, half a second after switchedOn(), for 7.5 s.
  virtual void bakeFood() = 0;

 private:
  struct Load {
    Sprite& sprite;
    Vec2 inFront;
    Vec2 inside;
  };

  Sprite& tray() const { return loads.front().sprite; }
  void enter(State next);
  void open();
  void pushTrayIn();
  void switchOn();
  void switchOff();
  void pressSwitch();

  void Cake_Door_Open_part3();
  void Cake_Door_Close_part3();
  void Cake_Move_inside(float wait);
  void Cake_Move_Outside(float wait);
  void Cake_Baking_Ani_part3();

  const Values values;
  Sprite& ovenButton;
  /// Yellow, green and red.
  const std::array<Sprite*, 3> lights;
  Sprite& ovenHeat;
  Sprite& ovenBody;
  Sprite& doorClosed;
  Sprite& doorOpen;
  std::vector<Load> loads;
  State ovenState = State::Closed;
};

}  // namespace tortelane
