/*
 * Carries requests from the game to static methods of the host's Java classes. Calls that need no
 * answer go through `tell`, and those that do go through `ask`, which turns the answer into a
 * plain value. Both hand a `JavaCall` to the engine, so an engine must exist first.
 */
#include "app/java_bridge.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/log.h"

namespace tortelane {
namespace {

constexpr char kActivity[] = "org/zentrel/cpp/AppActivity";
constexpr char kAdActivity[] = "org/zentrel/lib/VSKActivity";
constexpr char kMediaManager[] = "org/zentrel/cpp/MediaManager";
constexpr char kSurfaceView[] = "org/zentrel/lib/ZentrelGLSurfaceView";

// The answer is dropped, so the caller never learns whether the method was there.
void tell(const JavaCall& call) { engine().callJava(call); }

// `Result` must be the type that the signature returns. An answer of another type is treated like
// none: `ask<bool>` gives false if an int comes back.
template <typename Result>
Result ask(const JavaCall& call) {
  const std::optional<JavaValue> answer = engine().callJava(call);
  return answer && std::holds_alternative<Result>(*answer) ? std::get<Result>(*answer) : Result{};
}

}  // namespace

void demoClass::VSKPromotion_HideMoreButton() { tell({kActivity, "hideMore"}); }
void demoClass::VSKPromotion_ShowMoreButton() { tell({kActivity, "showMore"}); }
// The flag picks one of two Java methods and is not itself passed on.
void demoClass::VSKPromotion_ShowHomeScreenPopup(bool show) {
  tell({kActivity, show ? "mainScreenTrue" : "mainScreenFalse"});
}
void demoClass::MoreAppBTNOnClickListener(bool) { tell({kActivity, "MoreAppBTNOnClickListenerF"}); }
void demoClass::getInstance() { tell({kActivity, "getInstance"}); }
void demoClass::ShowFullScreenAd() { tell({kAdActivity, "showInterstitialAd"}); }

bool demoClass::isNewVersionOfAppInstalled() {
  // `Z` is JNI's letter for a boolean, which is why the answer is asked for as a bool.
  const bool installed = ask<bool>({kActivity, "CheckInstalledAppVersion", "()Z"});
  log::debug("bridge", fmt::format("CheckInstalledAppVersion=========={:d}", installed));
  return installed;
}

float demoClass::GetSoundDuration(const char* file) {
  const auto seconds =
      ask<float>({kMediaManager, "getTotalDuration", "(Ljava/lang/String;)F", {std::string(file)}});
  log::debug("bridge", fmt::format("abc======={:f}", seconds));
  return seconds;
}

void demoClass::setMultiTouchOn(bool on) {
  tell({kSurfaceView, on ? "multitouchon" : "multitouchoff"});
}
void demoClass::Show_Banner() { tell({kActivity, "adshow"}); }
void demoClass::Hide_Banner() { tell({kActivity, "adhide"}); }
void demoClass::signIn() { tell({kActivity, "signin"}); }
void demoClass::signOut() { tell({kActivity, "signout"}); }
// The Java method takes the board first and the score second, the reverse of this function's
// order.
void demoClass::submitScore(int score, const char* board) {
  tell({kActivity, "submitScore", "(Ljava/lang/String;I)V", {std::string(board), score}});
}
void demoClass::showLeaderboard(const char* board) {
  tell({kActivity, "showLeaderboard", "(Ljava/lang/String;)V", {std::string(board)}});
}
void demoClass::CheckInternetConnection() { tell({kAdActivity, "isInternetAvailable"}); }
// This one goes to the class that declares the native methods, not to the activity.
void demoClass::rateThisApp() { tell({kNativeCallbacks, "rateThisApp"}); }
void demoClass::Show_Small_Ad() { tell({kAdActivity, "showRectAd"}); }
void demoClass::Hide_Small_Ad() { tell({kAdActivity, "hideRectAd"}); }

}  // namespace tortelane
