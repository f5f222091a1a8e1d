/*
 * Checks the choice between GPU and software rendering, with the reason given for it, and the
 * parsing of the option's value. The presence of a GPU is passed in, so the result does not depend
 * on the machine.
 */
#include "runtime/frontend/RendererChoice.h"

#include <gtest/gtest.h>

namespace {

using rt::RendererChoice;
using Preference = RendererChoice::Preference;

TEST(RendererChoiceTest, AutoFollowsTheGpuAndAnExplicitChoiceWins) {
    struct Case {
        Preference preference;
        bool gpu;
        bool software;
        const char* reasonPart;
    };
    // The last two rows set the GPU flag against the explicit choice, so they would fail if the
    // flag still had a say.
    for (const Case& c : {Case{Preference::Auto, false, true, "no GPU"},
                          Case{Preference::Auto, true, false, "GPU render node is present"},
                          Case{Preference::Gpu, false, false, "--renderer gpu"},
                          Case{Preference::Software, true, true, "--renderer software"}}) {
        RendererChoice::Decision d = RendererChoice::Decide(c.preference, c.gpu);
        EXPECT_EQ(d.software, c.software) << c.reasonPart;
        EXPECT_NE(d.reason.find(c.reasonPart), std::string::npos) << d.reason;
    }
}

TEST(RendererChoiceTest, ParsesOnlyTheThreeNames) {
    Preference p = Preference::Gpu;
    EXPECT_TRUE(RendererChoice::Parse("software", &p));
    EXPECT_EQ(p, Preference::Software);
    EXPECT_TRUE(RendererChoice::Parse("auto", &p));
    EXPECT_EQ(p, Preference::Auto);
    for (const char* bad : {"", "GPU", "opengl", "soft"})
        EXPECT_FALSE(RendererChoice::Parse(bad, &p)) << bad;
    // The refused words leave the last good value in place; case matters, and a shortened name is
    // not accepted.
    EXPECT_EQ(p, Preference::Auto);
}

}  // namespace
