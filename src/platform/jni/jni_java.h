#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "engine/ports/java.h"

namespace tortelane {

/// Calls the Java side through the native interface, from a thread that the JVM knows.
class JniJava : public Java {
 public:
  explicit JniJava(JavaVM& vm) : vm_(vm) {}

  /// Never leaves an exception pending.
  std::optional<JavaValue> call(const JavaCall& call) override;

 private:
  JavaVM& vm_;
};

// What the Java side hands over. Null counts as empty.
std::string fromJava(JNIEnv& env, jstring text);
std::vector<std::string> fromJava(JNIEnv& env, jobjectArray texts);
std::vector<jint> fromJava(JNIEnv& env, jintArray numbers);

}  // namespace tortelane
