#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt::java {

// Which of the JDK's virtual machines the embedded VM loads.
//
// Server compiles hot Java code. Zero only interprets it, with a library
// less than half the size and no compiler to start: the process keeps some
// 10 MB less resident, a crossing between C++ and Java costs about the same,
// and a Java method body runs several times slower. The host's Java code is
// glue, so Zero is the app's default where the JDK has it (Debian's
// openjdk-17-jre-zero); where it has not, Zero falls back to Server.
enum class JvmFlavour { Server, Zero };

// "server" or "zero", as the settings name them.
std::string_view NameOf(JvmFlavour flavour);
std::optional<JvmFlavour> JvmFlavourNamed(std::string_view name);

// The flavour a start asking for this one gets: itself where its library is
// installed, else Server.
JvmFlavour Installed(JvmFlavour wanted);
// The library of the JDK the app was built against for this flavour.
const char* LibraryOf(JvmFlavour flavour);

}  // namespace rt::java
