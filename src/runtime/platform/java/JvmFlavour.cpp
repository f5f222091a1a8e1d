#include "runtime/platform/java/JvmFlavour.h"

#include <unistd.h>

#ifndef VELMORA_LIBJVM
#define VELMORA_LIBJVM "libjvm.so"
#endif
#ifndef VELMORA_LIBJVM_ZERO
#define VELMORA_LIBJVM_ZERO ""
#endif

namespace rt::java {

std::string_view NameOf(JvmFlavour flavour) {
    return flavour == JvmFlavour::Zero ? "zero" : "server";
}

std::optional<JvmFlavour> JvmFlavourNamed(std::string_view name) {
    for (JvmFlavour flavour : {JvmFlavour::Server, JvmFlavour::Zero})
        if (name == NameOf(flavour))
            return flavour;
    return std::nullopt;
}

JvmFlavour Installed(JvmFlavour wanted) {
    if (wanted == JvmFlavour::Zero && access(LibraryOf(JvmFlavour::Zero), R_OK) != 0)
        return JvmFlavour::Server;
    return wanted;
}

const char* LibraryOf(JvmFlavour flavour) {
    return flavour == JvmFlavour::Zero ? VELMORA_LIBJVM_ZERO : VELMORA_LIBJVM;
}

}  // namespace rt::java
