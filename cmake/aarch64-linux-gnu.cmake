# Cross-builds for AArch64 against an arm64 sysroot of Debian's packages
# (scripts/arm64_sysroot lays it out), and runs the tests under qemu-aarch64.
# VELMORA_ARM64_SYSROOT names the sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT VELMORA_ARM64_SYSROOT)
  set(VELMORA_ARM64_SYSROOT $ENV{VELMORA_ARM64_SYSROOT})
endif()
if(NOT IS_DIRECTORY "${VELMORA_ARM64_SYSROOT}")
  message(FATAL_ERROR "VELMORA_ARM64_SYSROOT must name an arm64 sysroot (scripts/arm64_sysroot)")
endif()
set(VELMORA_ARM64_SYSROOT ${VELMORA_ARM64_SYSROOT} CACHE PATH "the arm64 sysroot")
set(CMAKE_SYSROOT ${VELMORA_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${VELMORA_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${VELMORA_ARM64_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
  "${VELMORA_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${VELMORA_ARM64_SYSROOT}/usr/share/pkgconfig")

# The arm64 VM to run in, the host's JDK to compile the classes with.
set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-arm64)
set(arm64_jdk ${VELMORA_ARM64_SYSROOT}/usr/lib/jvm/java-17-openjdk-arm64)
set(JAVA_INCLUDE_PATH ${arm64_jdk}/include CACHE PATH "")
set(JAVA_INCLUDE_PATH2 ${arm64_jdk}/include/linux CACHE PATH "")
set(JAVA_JVM_LIBRARY ${arm64_jdk}/lib/server/libjvm.so CACHE FILEPATH "")
set(Java_JAVAC_EXECUTABLE /usr/lib/jvm/java-17-openjdk-amd64/bin/javac)
set(Java_JAVA_EXECUTABLE /usr/lib/jvm/java-17-openjdk-amd64/bin/java)
set(Java_JAR_EXECUTABLE /usr/lib/jvm/java-17-openjdk-amd64/bin/jar)

# The sysroot has no loader cache: its library folders are named for the loader.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${VELMORA_ARM64_SYSROOT}
  -E LD_LIBRARY_PATH=/lib/aarch64-linux-gnu:/usr/lib/aarch64-linux-gnu)
