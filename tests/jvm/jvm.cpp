/*
 * Starts the process's JVM with JNI checking on, has it load the game library, and collects what
 * both sides leave behind. The JVM's own output is diverted into a buffer under a lock, while the
 * calls Java received are fetched from its journal class. Both are emptied by being read.
 */
#include "jvm/jvm.h"

#include <cstdio>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "app/java_bridge.h"

namespace tortelane {
namespace {

// The JVM may print from threads of its own, so the buffer is touched only under this lock.
std::mutex printing;
std::string printed;

jint JNICALL print(FILE*, const char* format, va_list arguments) {
  char text[1000];
  // Text beyond 999 characters is cut off, but the full length is returned, as vfprintf itself
  // would do.
  const int length = std::vsnprintf(text, sizeof text, format, arguments);
  const std::lock_guard lock(printing);
  printed += text;
  // A fatal complaint ends the process before any test can show it.
  std::fputs(text, stderr);
  return length;
}

}  // namespace

Jvm& Jvm::instance() {
  static Jvm jvm;
  return jvm;
}

Jvm::Jvm() {
  char hook[] = "vfprintf";
  char checks[] = "-Xcheck:jni";
  char classes[] = "-Djava.class.path=" HOST_CLASSES;
  char noStatistics[] = "-XX:-UsePerfData";
  JavaVMOption options[] = {
      {hook, reinterpret_cast<void*>(print)}, {checks}, {classes}, {noStatistics}};
  JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
  // The order matters: java() needs the vm_ that JNI_CreateJavaVM fills in, and || skips the load
  // when creation fails.
  if (JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env_), &arguments) != JNI_OK ||
      !java().call({kNativeCallbacks, "load", "(Ljava/lang/String;)V", {GAME_LIBRARY}})) {
    throw std::runtime_error("cannot start a JVM with the game in it");
  }
}

std::vector<std::string> Jvm::takeJournal() const {
  // This thread does not return to Java, which would release its local references, so the frame
  // frees the class and the text. The text is converted to a C++ string before the frame is
  // popped.
  env_->PushLocalFrame(2);
  jclass journal = env_->FindClass("host/Journal");
  jobject text = env_->CallStaticObjectMethod(
      journal, env_->GetStaticMethodID(journal, "take", "()Ljava/lang/String;"));
  if (env_->ExceptionCheck()) throw std::runtime_error("cannot read the journal");
  std::istringstream lines(fromJava(*env_, static_cast<jstring>(text)));
  env_->PopLocalFrame(nullptr);

  std::vector<std::string> calls;
  for (std::string line; std::getline(lines, line);) calls.push_back(line);
  return calls;
}

std::string Jvm::takeWarnings() {
  const std::lock_guard lock(printing);
  return std::exchange(printed, {});
}

}  // namespace tortelane
