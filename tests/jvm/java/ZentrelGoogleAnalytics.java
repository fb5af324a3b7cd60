package org.zentrel.lib;

import host.Journal;

class ZentrelGoogleAnalytics {
  static void setTrackerWithTrackingId(String id) { Journal.note(id); }
  static void sendScreen(String name) { Journal.note(name); }
  static void setTrackUncaughtExceptions(boolean on) { Journal.note(on); }
  static void setDispatchInterval(int seconds) { Journal.note(seconds); }
  static void setCustomDimension(int index, String value) { Journal.note(index, value); }
  static void sendEvent(String category, String action, String label, int value) {
    Journal.note(category, action, label, value);
  }
}
