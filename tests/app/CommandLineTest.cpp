/*
 * Checks how CommandLine::Parse turns arguments into AppOptions. A good command line yields
 * options; a bad one yields none, and an error that points at the problem. The first tests cover
 * defaults, both ways of writing a value, and options that affect each other. The tables of bad
 * cases further down share one test body, so a new rejection needs only another row.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using velmora::AppOptions;
using velmora::CommandLine;

TEST(CommandLineTest, NoArgumentsIsThePhoneInAWindow) {
    auto result = CommandLine::Parse({});
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->mode, AppOptions::Mode::Phone);
    EXPECT_EQ(result.options->display, AppOptions::Display::Window);
    // Left without a value, which keeps "not given" distinct from any value that a user could
    // give.
    EXPECT_FALSE(result.options->runForSeconds);
    EXPECT_FALSE(result.options->dataDir);
    EXPECT_FALSE(result.options->help);
    EXPECT_EQ(result.options->renderer, rt::RendererChoice::Preference::Auto);
}

TEST(CommandLineTest, ReadsEachRenderer) {
    using Preference = rt::RendererChoice::Preference;
    for (auto [text, expected] :
         {std::pair{"auto", Preference::Auto}, std::pair{"gpu", Preference::Gpu},
          std::pair{"software", Preference::Software}}) {
        auto result = CommandLine::Parse({"--renderer", text});
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->renderer, expected) << text;
    }
}

TEST(CommandLineTest, ReadsEveryOptionInBothValueForms) {
    // Mixes "--name value" with "--name=value" to show that both forms work side by side in one
    // command line.
    auto result = CommandLine::Parse({"--desktop", "--headless", "--run-for", "2.5", "--data-dir=d",
                                      "--config", "c.json", "--screenshot=s.png", "--trace",
                                      "t.jsonl", "--record=r.scn"});
    ASSERT_TRUE(result.options) << result.error;
    const AppOptions& o = *result.options;
    EXPECT_EQ(o.mode, AppOptions::Mode::Desktop);
    EXPECT_EQ(o.display, AppOptions::Display::Headless);
    EXPECT_DOUBLE_EQ(*o.runForSeconds, 2.5);
    EXPECT_EQ(*o.dataDir, "d");
    EXPECT_EQ(*o.configFile, "c.json");
    EXPECT_EQ(*o.screenshotFile, "s.png");
    EXPECT_EQ(*o.traceFile, "t.jsonl");
    EXPECT_EQ(*o.recordFile, "r.scn");
    // Two flags, three options with separate values and three joined ones make 2 + 6 + 3 = 11.
    EXPECT_EQ(o.arguments.size(), 11u) << "the arguments as given, for the recording to name";
}

TEST(CommandLineTest, AStartedAgainAppIsGivenEverythingButTheRecording) {
    using Args = std::vector<std::string>;
    // The second --record is the value of --trace. Dropping arguments by their text alone would
    // remove it as well, and would leave --trace to take --sim=a=b as its file.
    auto result = CommandLine::Parse(
        {"--record", "r.scn", "--desktop", "--trace", "--record", "--sim=a=b", "--run-for", "3"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(*result.options->traceFile, "--record");
    EXPECT_EQ(result.options->relaunchArguments,
              (Args{"--desktop", "--trace", "--record", "--sim=a=b", "--run-for", "3"}));
    // In the joined form the option and its file are a single argument, so only that one goes.
    result = CommandLine::Parse({"--headless", "--record=r.scn"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->relaunchArguments, Args{"--headless"});
}

TEST(CommandLineTest, TheJavaMachineIsInProcessUnlessJvmIsAskedFor) {
    EXPECT_EQ(CommandLine::Parse({}).options->java, AppOptions::Java::InProcess);
    // Covers the separate and the joined form, which must give the same choice.
    for (auto args : {std::vector<std::string>{"--java", "jvm"}, {"--java=jvm"}}) {
        auto result = CommandLine::Parse(args);
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->java, AppOptions::Java::Jvm);
    }
    EXPECT_EQ(CommandLine::Parse({"--java", "inprocess"}).options->java,
              AppOptions::Java::InProcess);
    // The message lists the accepted words and repeats the wrong one, so that a typing error is
    // easy to spot.
    auto wrong = CommandLine::Parse({"--java", "jni"});
    EXPECT_FALSE(wrong.options);
    EXPECT_NE(wrong.error.find("'inprocess' or 'jvm', not 'jni'"), std::string::npos)
        << wrong.error;
    EXPECT_NE(CommandLine::Usage("velmora").find("--java"), std::string::npos);
}

TEST(CommandLineTest, ScenarioRunsHeadless) {
    // There is no --headless here: the scenario alone changes the display, while --desktop still
    // decides the mode.
    auto result = CommandLine::Parse({"--scenario", "a.scn", "--desktop"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(*result.options->scenarioFile, "a.scn");
    EXPECT_EQ(result.options->display, AppOptions::Display::Headless);
    EXPECT_EQ(result.options->mode, AppOptions::Mode::Desktop);
}

TEST(CommandLineTest, SimSwitchesRepeatInOrderAndSplitAtTheFirstEquals) {
    // In --sim=backend=fails the first equals sign belongs to the option and the second parts name
    // from value. In note=a=b the value keeps its own sign and becomes "a=b".
    auto result =
        CommandLine::Parse({"--sim", "signed-in=yes", "--sim=backend=fails", "--sim", "note=a=b"});
    ASSERT_TRUE(result.options) << result.error;
    using Pair = std::pair<std::string, std::string>;
    EXPECT_EQ(result.options->simSwitches,
              (std::vector<Pair>{{"signed-in", "yes"}, {"backend", "fails"}, {"note", "a=b"}}));
}

TEST(CommandLineTest, HelpIsRecognisedInBothSpellings) {
    for (const char* spelling : {"-h", "--help"}) {
        auto result = CommandLine::Parse({spelling});
        ASSERT_TRUE(result.options) << spelling;
        EXPECT_TRUE(result.options->help) << spelling;
    }
}

// A command line that must be refused, with a piece of the message to expect. Matching only a
// piece leaves the rest of the wording free to change.
struct BadCase {
    std::vector<std::string> args;
    std::string errorPart;

    // The quotes make an empty argument visible in the test's output.
    friend void PrintTo(const BadCase& c, std::ostream* out) {
        for (const auto& arg : c.args)
            *out << "'" << arg << "' ";
    }
};

class CommandLineRejects : public testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRejects, WithAReasonNamingTheProblem) {
    auto result = CommandLine::Parse(GetParam().args);
    // No options at all may come back, so a caller cannot go on with half-read arguments.
    EXPECT_FALSE(result.options);
    EXPECT_NE(result.error.find(GetParam().errorPart), std::string::npos) << result.error;
}

// "2s" starts with a number but has text after it, and "nan" and "inf" are readable as
// floating-point values, yet none is a usable duration. Zero, negative and very large times are
// refused by range. Empty values fail in both forms, and so does repeating an option, even a plain
// flag. The last rows pair --scenario with options that it excludes.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, CommandLineRejects,
    testing::Values(BadCase{{"--fast"}, "unknown option '--fast'"},
                    BadCase{{"extra"}, "unexpected argument 'extra'"},
                    BadCase{{"--run-for"}, "--run-for needs a value"},
                    BadCase{{"--run-for", "abc"}, "'abc'"}, BadCase{{"--run-for", "2s"}, "'2s'"},
                    BadCase{{"--run-for", "0"}, "above 0"}, BadCase{{"--run-for", "-1"}, "above 0"},
                    BadCase{{"--run-for", "nan"}, "'nan'"}, BadCase{{"--run-for", "inf"}, "'inf'"},
                    BadCase{{"--run-for", "1e9"}, "at most"},
                    BadCase{{"--data-dir="}, "must not be empty"},
                    BadCase{{"--renderer", "opengl"}, "auto, gpu or software, not 'opengl'"},
                    BadCase{{"--scenario", ""}, "must not be empty"},
                    BadCase{{"--record="}, "--record's file must not be empty"},
                    BadCase{{"--record", "a", "--record", "b"}, "given twice"},
                    BadCase{{"--headless", "--headless"}, "given twice"},
                    BadCase{{"--desktop=yes"}, "takes no value"},
                    BadCase{{"--scenario", "a.scn", "--run-for", "1"}, "--run-for cannot"},
                    BadCase{{"--scenario", "a.scn", "--screenshot", "x.png"},
                            "--screenshot cannot"}));

// A switch needs an equals sign, a name before it and a value after it; the first three rows each
// lack one of these. In the last row the switch is well formed, and only its pairing with
// --scenario is refused.
INSTANTIATE_TEST_SUITE_P(BadSimArguments, CommandLineRejects,
                         testing::Values(BadCase{{"--sim", "signed-in"}, "NAME=VALUE"},
                                         BadCase{{"--sim", "=yes"}, "NAME=VALUE"},
                                         BadCase{{"--sim", "signed-in="}, "NAME=VALUE"},
                                         BadCase{{"--scenario", "a.scn", "--sim", "a=b"},
                                                 "--sim cannot"}));

TEST(CommandLineTest, UsageNamesEveryOption) {
    std::string usage = CommandLine::Usage("velmora");
    // A new option belongs in this list as well, or its absence from the usage text goes
    // unnoticed. The test of --java checks that option's entry itself.
    for (const char* option :
         {"--desktop", "--headless", "--run-for", "--scenario", "--data-dir", "--config",
          "--screenshot", "--trace", "--record", "--sim", "--renderer", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
