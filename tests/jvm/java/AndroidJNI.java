package com.plumbrix.zentrel.jni;

import host.Journal;

class AndroidJNI {
  static void taskbarRemoveCallback() { Journal.note(); }
  static void rateThisApp() { Journal.note(); }

  static native void getMorePath(String path);
  static native void isMoreAppShowFromService(boolean allowed);
  static native void isshowFullAdAtLevelScreenFromService(boolean wanted);
  static native void PauseView();
  static native void ResumeView();
  static native void ScaleMyView(String value);
  static native void FullAdClosedCallback(boolean closed);
  static native void getMoreAppImgPath(String[] paths, String[] urls);
  static native void getMoreAppBtnImgPath(String[] paths, String[] urls);
  static native void getMoreAppExtras(int[] extras);
  static native void InternetTrueCallback();
  static native void InternetFalseCallback();
  static native void SignInSuccessfully();
  static native void SignOutSuccessfully();

  // For the tests.

  static void load(String library) { System.load(library); }

  static void sendLists() {
    getMoreAppImgPath(new String[] {"a%s", null}, new String[] {"b{}"});
    getMoreAppBtnImgPath(new String[] {"c"}, new String[] {"d%n"});
    getMoreAppExtras(new int[] {7, -1});
  }

  static void sendLongList(int length) {
    String[] paths = new String[length];
    java.util.Arrays.fill(paths, "path");
    getMoreAppImgPath(paths, paths);
  }
}
