package org.zentrel.lib;

import host.Journal;

class ZentrelGLSurfaceView {
  static void multitouchon() { Journal.note(); }
  static void multitouchoff() { Journal.note(); }
}
