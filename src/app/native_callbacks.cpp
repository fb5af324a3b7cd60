// The native methods of com.plumbrix.zentrel.jni.AndroidJNI. The Java side calls them on the
// engine's thread, and may do so before there is an engine.

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "app/globals.h"
#include "app/java_bridge.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/jni/jni_java.h"

using namespace tortelane;

namespace {

void note(std::string_view line) { log::debug("bridge", line); }

// Takes strings and integers alike; an empty list logs nothing.
void noteEach(std::string_view label, const auto& values) {
  for (const auto& value : values) note(fmt::format("{} : {}", label, value));
}

// Reads the number at the front of the text: "12px" gives 12, and text without one gives 0. A
// value too large for an int is held to its limit, so "3000000000" gives 2147483647.
int decimalFrom(const std::string& text) {
  const long long number = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

}  // namespace

// JNI finds a native method by this exported name, made of the package, class and method. Renaming
// a function here breaks its link to the Java method.
#define NATIVE(name) \
  extern "C" JNIEXPORT void JNICALL Java_com_plumbrix_zentrel_jni_AndroidJNI_##name

NATIVE(getMorePath)(JNIEnv* env, jobject, jstring path) {
  globals.MoreAppPath = fromJava(*env, path);
  note("MoreAppBTNImgPath : " + globals.MoreAppPath);
  note("img Path 1");
}

NATIVE(isMoreAppShowFromService)(JNIEnv*, jobject, jboolean allowed) {
  globals.isMoreAppShowFromService = allowed;
}

NATIVE(isshowFullAdAtLevelScreenFromService)(JNIEnv*, jobject, jboolean wanted) {
  globals.isshowFullAdAtLevelScreenFromService = wanted;
}

NATIVE(PauseView)(JNIEnv*, jobject) {
  // Without an engine the request is dropped, not kept for later.
  if (Engine::running()) engine().pause();
}

NATIVE(ResumeView)(JNIEnv*, jobject) {
  if (Engine::running()) engine().resume();
}

NATIVE(ScaleMyView)(JNIEnv* env, jobject, jstring value) {
  const int scale = decimalFrom(fromJava(*env, value));
  // The sum is made in long long, as adding 1 to the largest int would overflow. The text "99"
  // stores 100.
  globals.ScalePixels = static_cast<float>(scale + 1LL);
  // `running` is asked first, so `engine()` is not touched before there is one.
  const bool sceneRunning = Engine::running() && engine().scene();
  if (JavaVM* vm = nullptr; !sceneRunning && env->GetJavaVM(&vm) == JNI_OK) {
    // This call goes straight through the Java VM because there may be no engine to carry it.
    JniJava(*vm).call({kNativeCallbacks, "taskbarRemoveCallback"});
  }
  note(fmt::format("{} View Scale", scale));
}

NATIVE(getMoreAppImgPath)(JNIEnv* env, jobject, jobjectArray paths, jobjectArray urls) {
  note("img Path");
  noteEach("MoreAppImgPath", fromJava(*env, paths));
  note("img Path 1");
  // The second list is logged under the same label as the first; only the line between tells them
  // apart.
  noteEach("MoreAppImgPath", fromJava(*env, urls));
  note("img Path over");
}

NATIVE(getMoreAppBtnImgPath)(JNIEnv* env, jobject, jobjectArray paths, jobjectArray urls) {
  note("img Path");
  noteEach("MoreAppBTNImgPath", fromJava(*env, paths));
  note("img Path 1");
  noteEach("MoreAppBTNImgUrl", fromJava(*env, urls));
  note("img Path 2");
  note("img Path over");
}

NATIVE(getMoreAppExtras)(JNIEnv* env, jobject, jintArray extras) {
  note("img Path");
  noteEach("MoreAppExtras", fromJava(*env, extras));
  note("img Path 2");
  note("img Path over");
}

NATIVE(InternetTrueCallback)(JNIEnv*, jobject) { note("Internet True Callback"); }
NATIVE(InternetFalseCallback)(JNIEnv*, jobject) { note("Internet False Callback"); }
// The empty bodies have to stay: Java throws an `UnsatisfiedLinkError` when it calls a native
// method that has no function behind it.
NATIVE(FullAdClosedCallback)(JNIEnv*, jobject, jboolean) {}
NATIVE(SignInSuccessfully)(JNIEnv*, jobject) {}
NATIVE(SignOutSuccessfully)(JNIEnv*, jobject) {}
