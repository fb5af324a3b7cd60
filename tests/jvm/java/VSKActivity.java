package org.zentrel.lib;

import host.Journal;

class VSKActivity {
  static void showInterstitialAd() { Journal.note(); }
  static void isInternetAvailable() { Journal.note(); }
  static void showRectAd() { Journal.note(); }
  static void hideRectAd() { Journal.note(); }
}
