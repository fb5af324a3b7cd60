/*
 * Turns tracking requests into calls of static methods on one Java class. Each function pairs a
 * method name with its JNI signature and a list of arguments, which must agree in order and type,
 * and hands them to `callTracker`.
 */
#include "app/analytics.h"

#include <algorithm>
#include <climits>

#include "engine/engine.h"
#include "engine/log.h"

namespace tortelane {
namespace {

constexpr char kTracker[] = "org/zentrel/lib/ZentrelGoogleAnalytics";
constexpr char kTag[] = "GoogleAnalyticsJni";

void callTracker(const std::string& method, const char* signature,
                 std::vector<JavaValue> arguments) {
  // An empty answer is only logged, so a host without the method loses the tracking and the game
  // carries on.
  if (!engine().callJava({kTracker, method, signature, std::move(arguments)})) {
    log::debug(kTag, "Failed to find static method of " + method);
  }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
  callTracker("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {trackingId});
}

void GoogleAnalytics::sendScreen(const std::string& name) {
  log::debug(kTag, "called");
  callTracker("sendScreen", "(Ljava/lang/String;)V", {name});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) {
  callTracker("setTrackUncaughtExceptions", "(Z)V", {track});
}

void GoogleAnalytics::setDispatchInterval(int seconds) {
  callTracker("setDispatchInterval", "(I)V", {seconds});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
  callTracker("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                const std::string& label, long value) {
  // The signature ends in `I`, so the value must go over as an int. Where long has 64 bits,
  // 3000000000 is sent as 2147483647; a bare cast would wrap it to a negative number.
  callTracker(
      "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
      {category, action, label, static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX))});
}

}  // namespace tortelane
