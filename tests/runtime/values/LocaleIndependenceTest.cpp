// Formatting and parsing read the culture, never the C library's locale:
// with a comma locale installed process-wide the invariant answers stay.
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/values/DateTime.h"
#include "runtime/values/Format.h"
#include "runtime/values/Parse.h"

namespace {

// Sets a C locale whose decimal point is a comma: an installed one, or one
// compiled into a temporary folder (`made`, removed by the caller) when the
// system has the sources.
bool SetCommaLocale(std::string& made) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            return true;
        }
    }
    std::string dir = (std::filesystem::temp_directory_path() / "locale-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        return false;
    }
    made = dir;
    std::string command = "localedef -i de_DE -f UTF-8 '" + dir + "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        return false;
    }
    setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TEST(LocaleIndependence, InvariantAnswersDoNotFollowTheCLocale) {
    std::string made;
    const bool set = SetCommaLocale(made);
    struct Cleanup {
        std::string& dir;
        ~Cleanup() {
            std::setlocale(LC_ALL, "C");
            if (!dir.empty()) {
                std::filesystem::remove_all(dir);
            }
        }
    } cleanup{made};
    if (!set) {
        GTEST_SKIP() << "no comma locale available";
    }
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    const rt::Culture& inv = rt::Culture::Invariant();
    EXPECT_EQ(rt::Parse::Double("1.5", inv), 1.5);
    EXPECT_EQ(rt::Parse::Float("2.25", inv), 2.25f);
    EXPECT_EQ(rt::Parse::Decimal("1,234.50", inv).ToString(inv), "1234.50");
    EXPECT_EQ(rt::Format::General(1.5f, inv), "1.5");
    EXPECT_EQ(rt::Format::General(0.1 + 0.2, inv), "0.30000000000000004");
    EXPECT_EQ(rt::Format::Number(1234.5, "#,##0.00", inv), "1,234.50");
    EXPECT_EQ(rt::Format::Composite("{0:0.0}", 2.25), "2.3");
    EXPECT_EQ(rt::Decimal::FromDouble(0.1).ToString(inv), "0.1");
    EXPECT_EQ(rt::Decimal::Parse("2.5", inv).ToDouble(), 2.5);
    rt::DateTime d(2026, 12, 25, 21, 38, 36);
    EXPECT_EQ(d.ToString(inv), "12/25/2026 21:38:36");
    EXPECT_EQ(rt::DateTime::Parse("12/25/2026 21:38:36", inv), d);
}

}  // namespace
