#pragma once

#include <string>

namespace tortelane {

/// The bridge to the Java side's analytics tracker.
class GoogleAnalytics {
 public:
  GoogleAnalytics() = delete;

  static void setTrackerWithTrackingId(const std::string& trackingId);
  static void sendScreen(const std::string& name);

  // The game calls none of these.
  static void setTrackUncaughtExceptions(bool track);
  static void setDispatchInterval(int seconds);
  static void setCustomDimension(int index, const std::string& value);
  /// The Java side takes an int: a value beyond its range is held to it.
  static void sendEvent(const std::string& category, const std::string& action,
                        const std::string& label, long value);
};

}  // namespace tortelane
