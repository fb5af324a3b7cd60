/*
 * Calls static Java methods by class, name and signature, and copies Java strings and arrays into
 * C++ values. `call` looks up the class and the method, converts the arguments and then invokes;
 * the first step that throws ends it with an empty result and the exception cleared. Local
 * references made on the way belong to a LocalFrame, which lets them go on every return.
 */
#include "platform/jni/jni_java.h"

namespace tortelane {
namespace {

/// Releases every local reference made during its life.
class LocalFrame {
 public:
  LocalFrame(JNIEnv& env, int capacity)
      : env_(env), open_(env.PushLocalFrame(capacity) == JNI_OK) {}
  LocalFrame(const LocalFrame&) = delete;
  ~LocalFrame() {
    // After a failed push there is no frame of ours, and a pop would take the caller's.
    if (open_) env_.PopLocalFrame(nullptr);
  }

 private:
  JNIEnv& env_;
  bool open_;
};

struct ToJava {
  JNIEnv& env;

  jvalue operator()(std::monostate) const { return {.l = nullptr}; }
  jvalue operator()(bool flag) const { return {.z = flag}; }
  jvalue operator()(int number) const { return {.i = number}; }
  jvalue operator()(float number) const { return {.f = number}; }
  jvalue operator()(const std::string& text) const { return {.l = env.NewStringUTF(text.c_str())}; }
};

// Clears as well as tests, because few JNI functions may be called while an exception is pending.
bool threw(JNIEnv& env) {
  if (!env.ExceptionCheck()) return false;
  env.ExceptionClear();
  return true;
}

JavaValue invoke(JNIEnv& env, jclass owner, jmethodID method, char returns, const jvalue* values) {
  // `returns` is the last character of the signature: "(I)Z" picks the boolean call, and "()V"
  // falls to the default.
  switch (returns) {
    case 'Z': return env.CallStaticBooleanMethodA(owner, method, values) != JNI_FALSE;
    case 'I': return int{env.CallStaticIntMethodA(owner, method, values)};
    case 'F': return env.CallStaticFloatMethodA(owner, method, values);
    default: env.CallStaticVoidMethodA(owner, method, values); return {};
  }
}

}  // namespace

std::optional<JavaValue> JniJava::call(const JavaCall& call) {
  void* attached = nullptr;
  // Fails on a thread that is not attached to the JVM.
  if (vm_.GetEnv(&attached, JNI_VERSION_1_6) != JNI_OK) return std::nullopt;
  JNIEnv& env = *static_cast<JNIEnv*>(attached);

  // Room for the class and for one string from each argument, so two arguments ask for 3.
  const LocalFrame frame(env, static_cast<int>(call.arguments.size()) + 1);
  if (threw(env)) return std::nullopt;
  jclass owner = env.FindClass(call.className.c_str());
  if (threw(env)) return std::nullopt;
  jmethodID method = env.GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
  if (threw(env)) return std::nullopt;

  std::vector<jvalue> values;
  for (const JavaValue& argument : call.arguments) {
    values.push_back(std::visit(ToJava{env}, argument));
    if (threw(env)) return std::nullopt;
  }
  JavaValue result = invoke(env, owner, method, call.signature.back(), values.data());
  if (threw(env)) return std::nullopt;
  return result;
}

std::string fromJava(JNIEnv& env, jstring text) {
  const char* characters = text ? env.GetStringUTFChars(text, nullptr) : nullptr;
  if (!characters) return {};
  // Copied before the release, after which the characters may no longer be read.
  std::string copy = characters;
  env.ReleaseStringUTFChars(text, characters);
  return copy;
}

std::vector<std::string> fromJava(JNIEnv& env, jobjectArray texts) {
  std::vector<std::string> copies(texts ? env.GetArrayLength(texts) : 0);
  for (jsize i = 0; std::string & copy : copies) {
    // A frame for each element, so that a long array does not pile up local references.
    const LocalFrame frame(env, 1);
    copy = fromJava(env, static_cast<jstring>(env.GetObjectArrayElement(texts, i++)));
  }
  return copies;
}

std::vector<jint> fromJava(JNIEnv& env, jintArray numbers) {
  std::vector<jint> copies(numbers ? env.GetArrayLength(numbers) : 0);
  if (!copies.empty()) {
    env.GetIntArrayRegion(numbers, 0, static_cast<jsize>(copies.size()), copies.data());
  }
  return copies;
}

}  // namespace tortelane
