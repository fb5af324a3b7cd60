# All from Debian; scripts/packages installs them.
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(plist REQUIRED IMPORTED_TARGET libplist-2.0)

# Only the headers: the library is loaded by a JVM, and never starts one.
set(TORTELANE_JDK "/usr/lib/jvm/default-java" CACHE PATH "The JDK whose jni.h is used")
add_library(jni INTERFACE)
target_include_directories(jni SYSTEM INTERFACE
                           "${TORTELANE_JDK}/include" "${TORTELANE_JDK}/include/linux")
