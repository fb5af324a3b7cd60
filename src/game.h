#pragma once

#include <jni.h>

#include "engine/application.h"

/// The library's start-up hook, which its host calls once before the first frame. It makes the
/// application, in place of any earlier one, and the library keeps it until the process ends.
/// `env` may be null.
extern "C" JNIEXPORT tortelane::Application* tortelane_start(JNIEnv* env);
