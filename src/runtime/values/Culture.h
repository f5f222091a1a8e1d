#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rt {

// The text conventions of a language and region: number separators and signs,
// date and time patterns, month and day names. Cultures are immutable.
//
// The invariant culture is current unless the app sets another; persisted
// text is written and read with it so that it reads the same on any device.
// Nothing here consults the C library's locale.
class Culture {
public:
    struct Data {
        std::string name;
        std::string decimalSeparator = ".";
        std::string groupSeparator = ",";
        std::string negativeSign = "-";
        std::string positiveSign = "+";
        std::string dateSeparator = "/";
        std::string timeSeparator = ":";
        std::string shortDatePattern = "MM/dd/yyyy";
        std::string longDatePattern = "dddd, dd MMMM yyyy";
        std::string shortTimePattern = "HH:mm";
        std::string longTimePattern = "HH:mm:ss";
        std::string amDesignator = "AM";
        std::string pmDesignator = "PM";
        std::string positiveInfinity = "Infinity";
        std::string negativeInfinity = "-Infinity";
        std::string nan = "NaN";
        std::array<std::string, 12> monthNames{};
        std::array<std::string, 12> abbreviatedMonthNames{};
        std::array<std::string, 7> dayNames{};  // Sunday first
        std::array<std::string, 7> abbreviatedDayNames{};
    };

    explicit Culture(Data data) : m_data(std::move(data)) {}

    // Dot decimals, comma groups, "MM/dd/yyyy HH:mm:ss", English names.
    static const Culture& Invariant();
    // "de-DE": comma decimals, dot groups, "dd.MM.yyyy HH:mm:ss".
    static const Culture& German();
    // A culture by name ("" is the invariant one), or null when unknown.
    static const Culture* Find(std::string_view name);

    // The culture formatting and parsing use when none is given. Safe from
    // any thread; the reference stays valid for the life of the process.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    const std::string& Name() const { return m_data.name; }
    const std::string& DecimalSeparator() const { return m_data.decimalSeparator; }
    const std::string& GroupSeparator() const { return m_data.groupSeparator; }
    const std::string& NegativeSign() const { return m_data.negativeSign; }
    const std::string& PositiveSign() const { return m_data.positiveSign; }
    const std::string& DateSeparator() const { return m_data.dateSeparator; }
    const std::string& TimeSeparator() const { return m_data.timeSeparator; }
    const std::string& ShortDatePattern() const { return m_data.shortDatePattern; }
    const std::string& LongDatePattern() const { return m_data.longDatePattern; }
    const std::string& ShortTimePattern() const { return m_data.shortTimePattern; }
    const std::string& LongTimePattern() const { return m_data.longTimePattern; }
    const std::string& AmDesignator() const { return m_data.amDesignator; }
    const std::string& PmDesignator() const { return m_data.pmDesignator; }
    const std::string& PositiveInfinity() const { return m_data.positiveInfinity; }
    const std::string& NegativeInfinity() const { return m_data.negativeInfinity; }
    const std::string& NaN() const { return m_data.nan; }
    // month is 1..12, dayOfWeek 0 (Sunday) .. 6.
    const std::string& MonthName(int month) const { return m_data.monthNames[month - 1]; }
    const std::string& AbbreviatedMonthName(int month) const {
        return m_data.abbreviatedMonthNames[month - 1];
    }
    const std::string& DayName(int dayOfWeek) const { return m_data.dayNames[dayOfWeek]; }
    const std::string& AbbreviatedDayName(int dayOfWeek) const {
        return m_data.abbreviatedDayNames[dayOfWeek];
    }

private:
    Data m_data;
};

}  // namespace rt
