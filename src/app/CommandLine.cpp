/*
 * Turns the argument list into AppOptions, or into one line saying why it cannot. Parse looks each
 * name up in one of two tables, flags or options with a value, whose entries write straight into
 * the options being built. It stops at the first error and returns no options then. Rules that
 * involve several options are tested after the loop, so the order of the arguments does not matter
 * to them. Along the way it collects the arguments a relaunch is to get.
 */
#include "app/CommandLine.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace velmora {

namespace {

// A week: long enough for any unattended run, short enough to catch a typo
// in the unit.
constexpr double kMaxRunFor = 7 * 24 * 3600.0;

// The whole text must be a finite number. "1.5" gives 1.5 and "1e3" gives 1000, while "1.5s" is
// refused because reading stops before its end. from_chars also reads "inf" and "nan", hence the
// isfinite test. The range is left to the caller.
std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    AppOptions options;
    // Every failure leaves through here, so a result never holds both options and an error.
    auto fail = [](std::string why) { return Result{std::nullopt, std::move(why)}; };

    using Setter = std::function<std::optional<std::string>(const std::string&)>;
    // Makes the setter for an option that names a file or folder. The setter keeps a reference to
    // its slot in options, so it must not outlive this call of Parse.
    auto path = [](std::optional<std::string>& slot, const char* what) {
        return [&slot, what](const std::string& value) -> std::optional<std::string> {
            if (value.empty())
                return std::string(what) + " must not be empty";
            slot = value;
            return std::nullopt;
        };
    };
    // Each setter stores its value and returns nothing, or returns the error text and stores
    // nothing.
    const std::map<std::string, Setter> withValue = {
        {"--run-for",
         [&](const std::string& value) -> std::optional<std::string> {
             auto seconds = ParseSeconds(value);
             // The upper bound itself is allowed: 604800 passes, 604801 and 0 do not. The message
             // spells the number out, so it has to change together with kMaxRunFor.
             if (!seconds || *seconds <= 0.0 || *seconds > kMaxRunFor)
                 return "--run-for needs a number of seconds above 0 and at most 604800, not '" +
                        value + "'";
             options.runForSeconds = seconds;
             return std::nullopt;
         }},
        {"--scenario", path(options.scenarioFile, "--scenario's file")},
        {"--data-dir", path(options.dataDir, "--data-dir's folder")},
        {"--config", path(options.configFile, "--config's file")},
        {"--screenshot", path(options.screenshotFile, "--screenshot's file")},
        {"--trace", path(options.traceFile, "--trace's file")},
        {"--record", path(options.recordFile, "--record's file")},
        {"--sim",
         [&](const std::string& value) -> std::optional<std::string> {
             // Splits at the first '=', so "a=b=c" is the switch a with the value "b=c". "=b" and
             // "a=" are refused.
             const auto eq = value.find('=');
             if (eq == std::string::npos || eq == 0 || eq + 1 == value.size())
                 return "--sim needs NAME=VALUE (a device-panel switch and one of its choices), "
                        "not '" +
                        value + "'";
             options.simSwitches.emplace_back(value.substr(0, eq), value.substr(eq + 1));
             return std::nullopt;
         }},
        {"--java",
         [&](const std::string& value) -> std::optional<std::string> {
             if (value == "inprocess")
                 options.java = AppOptions::Java::InProcess;
             else if (value == "jvm")
                 options.java = AppOptions::Java::Jvm;
             else
                 return "--java is 'inprocess' or 'jvm', not '" + value + "'";
             return std::nullopt;
         }},
        {"--renderer",
         [&](const std::string& value) -> std::optional<std::string> {
             if (!rt::RendererChoice::Parse(value, &options.renderer))
                 return "--renderer needs auto, gpu or software, not '" + value + "'";
             return std::nullopt;
         }},
    };
    // Options that may be given more than once.
    const std::set<std::string> repeatable = {"--sim"};
    // A name listed here never takes a value; the loop below refuses "--headless=1". The two
    // spellings of help count as different names, so giving both is no repetition.
    const std::map<std::string, std::function<void()>> flags = {
        {"--desktop", [&] { options.mode = AppOptions::Mode::Desktop; }},
        {"--headless", [&] { options.display = AppOptions::Display::Headless; }},
        {"--append-trace", [&] { options.appendTrace = true; }},
        {"--help", [&] { options.help = true; }},
        {"-h", [&] { options.help = true; }},
    };

    std::map<std::string, bool> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names that start with "--" are split, and at their first '='. "--sim=signed-in=yes"
        // becomes "--sim" with the value "signed-in=yes", whereas "-h=1" stays whole and ends as
        // an unknown option.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        // Looking a name up in seen adds it as false, so the first use passes. The name is already
        // without its value here, so "--trace=a --trace b" counts as given twice.
        if (seen[name] && !repeatable.count(name))
            return fail(name + " is given twice");
        seen[name] = true;

        if (auto flag = flags.find(name); flag != flags.end()) {
            if (inlineValue)
                return fail(name + " takes no value");
            flag->second();
            options.relaunchArguments.push_back(args[i]);
            continue;
        }
        auto option = withValue.find(name);
        if (option == withValue.end()) {
            if (name.rfind("-", 0) == 0)
                return fail("unknown option '" + name + "'");
            return fail("unexpected argument '" + name + "'");
        }
        std::string value;
        // Remembers where the option itself stands, because i moves on when the value is the next
        // argument.
        const size_t first = i;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is taken as it is, even with a leading dash, so "--run-for -5"
            // gets the message about the range and not one about a missing value.
            value = args[++i];
        } else {
            return fail(name + " needs a value");
        }
        // Copies the arguments from first to i as they were typed: two for "--sim a=b", one for
        // "--sim=a=b". --record and its value are the only ones held back. Copying before the
        // value is checked does no harm, since a refused value discards the options.
        if (name != "--record")
            options.relaunchArguments.insert(options.relaunchArguments.end(),
                                             args.begin() + static_cast<long>(first),
                                             args.begin() + static_cast<long>(i) + 1);
        if (auto error = option->second(value))
            return fail(*error);
    }

    if (options.screenshotFile) {
        // The picture replaces the file through a rename, which would turn a
        // FIFO or a device into a PNG.
        struct stat info {};
        // lstat does not follow links, so a symbolic link is refused too, even one to a regular
        // file. A path that does not exist yet makes lstat fail and is accepted.
        if (::lstat(options.screenshotFile->c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return fail("--screenshot's file '" + *options.screenshotFile +
                        "' is not a regular file; give a regular file or a new path");
    }
    // The full list, --record included, unlike relaunchArguments.
    options.arguments = args;
    if (options.scenarioFile) {
        // A scenario runs headless in virtual time and decides itself when it ends.
        if (options.runForSeconds)
            return fail("--run-for cannot be combined with --scenario");
        if (options.screenshotFile)
            return fail(
                "--screenshot cannot be combined with --scenario (use its screenshot step)");
        if (!options.simSwitches.empty())
            return fail("--sim cannot be combined with --scenario (use its sim steps)");
        // Set after the loop, so a scenario is headless whether or not --headless was given.
        options.display = AppOptions::Display::Headless;
    }
    return Result{options, {}};
}

// Parses the name alone. "--trace" with nothing after it fails with exactly "--trace needs a
// value", so the answer is true; "--desktop" parses without an error and an unknown name gets
// another message, so both are false. The wording here must stay the same as in Parse.
bool CommandLine::TakesValue(const std::string& name) {
    // Asked of Parse itself, so that the two never disagree.
    return Parse({name}).error == name + " needs a value";
}

// Nothing ties this text to the tables in Parse: a new option, a changed default or another choice
// must be entered here by hand.
std::string CommandLine::Usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  (no options)        the app in a window on the simulated phone, with the device "
           "panel\n"
           "  --desktop           desktop mode: no host; sign-in answers false, ads complete at "
           "once\n"
           "  --headless          no window (no display needed)\n"
           "  --run-for SECONDS   stop by itself after this many seconds\n"
           "  --scenario FILE     run an automation script in virtual time, headless, and print "
           "its trace\n"
           "  --data-dir DIR      where persistent data lives (default $XDG_DATA_HOME/velmora)\n"
           "  --config FILE       deployment settings (default config/settings.json beside the "
           "program)\n"
           "  --screenshot FILE   save a picture of the screen when the run ends\n"
           "  --renderer WHICH    the window's renderer: auto (the default: GL with a GPU, else "
           "software),\n"
           "                      gpu or software\n"
           "  --trace FILE        write the trace of what the app did, one JSON line per event\n"
           "                      (a scenario writes it to standard output unless this is given)\n"
           "  --append-trace      add to the --trace file instead of starting it anew\n"
           "  --record FILE       write the session as a scenario that replays it (with "
           "--scenario:\n"
           "                      the scenario's own steps)\n"
           "  --sim NAME=VALUE    set a device-panel switch before the app starts, as the panel\n"
           "                      and a scenario's sim step do (repeatable; signed-in=yes,\n"
           "                      backend=fails, ...)\n"
           "  --java MACHINE      where the host's Java classes run: inprocess (default) or jvm\n"
           "                      (an embedded Java VM with velmora.jar beside the program)\n"
           "  -h, --help          this text\n";
}

}  // namespace velmora
