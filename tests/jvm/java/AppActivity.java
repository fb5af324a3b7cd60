package org.zentrel.cpp;

import host.Journal;

class AppActivity {
  static void hideMore() { Journal.note(); }
  static void showMore() { Journal.note(); }
  static void mainScreenTrue() { Journal.note(); }
  static void mainScreenFalse() { Journal.note(); }
  static void MoreAppBTNOnClickListenerF() { Journal.note(); }
  static void getInstance() { Journal.note(); }
  static void adshow() { Journal.note(); }
  static void adhide() { Journal.note(); }
  static void signin() { Journal.note(); }
  static void signout() { Journal.note(); }
  static void submitScore(String board, int score) { Journal.note(board, score); }
  static void showLeaderboard(String board) { Journal.note(board); }

  static boolean CheckInstalledAppVersion() {
    Journal.note();
    return true;
  }
}
