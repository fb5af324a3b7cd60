package org.zentrel.cpp;

import host.Journal;

class MediaManager {
  static float getTotalDuration(String file) {
    Journal.note(file);
    return 2.5f;
  }
}
