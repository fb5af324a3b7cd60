#pragma once

#include <string>
#include <vector>

#include "platform/jni/jni_java.h"

namespace tortelane {

/// The process's one JVM, which checks every use of the native interface. It has the classes under
/// java/, and has loaded the game's library as a host app would.
class Jvm {
 public:
  static Jvm& instance();

  JNIEnv& env() const { return *env_; }
  JniJava java() const { return JniJava(*vm_); }

  /// The calls that the Java side has had since the last time of asking.
  std::vector<std::string> takeJournal() const;
  /// Likewise, what the JVM has printed.
  static std::string takeWarnings();

 private:
  Jvm();

  JavaVM* vm_ = nullptr;
  JNIEnv* env_ = nullptr;
};

}  // namespace tortelane
