#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "sim/Phone.h"

namespace testing_support {

// Runs a suite of phone tests on both Java machines: the host's C++
// stand-ins, and its Java classes on the embedded VM.
inline sim::PhoneJava PhoneOn(sim::PhoneJava::Kind kind) {
    return {kind, kind == sim::PhoneJava::Kind::Jvm ? VELMORA_JAR : ""};
}

inline std::string MachineName(const testing::TestParamInfo<sim::PhoneJava::Kind>& info) {
    return info.param == sim::PhoneJava::Kind::Jvm ? "Jvm" : "InProcess";
}

}  // namespace testing_support

namespace sim {
inline void PrintTo(PhoneJava::Kind kind, std::ostream* out) {
    *out << (kind == PhoneJava::Kind::Jvm ? "jvm" : "inprocess");
}
}  // namespace sim

#define VELMORA_ON_BOTH_MACHINES(suite)                                              \
    INSTANTIATE_TEST_SUITE_P(                                                        \
        Machines, suite,                                                             \
        testing::Values(sim::PhoneJava::Kind::InProcess, sim::PhoneJava::Kind::Jvm), \
        testing_support::MachineName)
