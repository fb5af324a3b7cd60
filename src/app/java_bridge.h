#pragma once

#include <string>

namespace tortelane {

/// The Java class that declares our native methods.
constexpr char kNativeCallbacks[] = "com/plumbrix/zentrel/jni/AndroidJNI";

/// The bridge to the host app's Java side. A method that the host lacks is skipped, and gives
/// false or 0.
class demoClass {
 public:
  demoClass() = delete;

  static void VSKPromotion_HideMoreButton();
  static void VSKPromotion_ShowMoreButton();
  static void VSKPromotion_ShowHomeScreenPopup(bool show);
  static void MoreAppBTNOnClickListener(bool);
  /// Hands over the title screen's back key.
  static void getInstance();
  static void ShowFullScreenAd();

  // The game calls these, but this platform has nothing to do for them.
  static void LoadVSKPromotion() {}
  static void Initialize_AdmobBanner() {}
  static void My_LanguageCodeIs(int) {}
  static void Open_Share_Sheet() {}

  // The game calls none of the rest.
  static bool isNewVersionOfAppInstalled();
  static float GetSoundDuration(const char* file);
  static void setMultiTouchOn(bool on);
  static void Show_Banner();
  static void Hide_Banner();
  static void signIn();
  static void signOut();
  static void submitScore(int score, const char* board);
  static void showLeaderboard(const char* board);
  static void CheckInternetConnection();
  static void rateThisApp();
  static void Show_Small_Ad();
  static void Hide_Small_Ad();
  static bool isSignInLeaderboard() { return true; }
  static bool isAdVisible() { return true; }
  static bool isGameAvailable(const char*) { return true; }
  static void ScaleMyView_Global() {}
  static void saveToGallry(const std::string&) {}
  static void StartAnimation() {}
  static void StopAnimation() {}
  static void OpenCamera() {}
  static void CloseCamera() {}
  static std::string addPath() { return {}; }
};

}  // namespace tortelane
