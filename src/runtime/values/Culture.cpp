/*
 * Builds the two built-in cultures and keeps track of the one in force for the whole process.
 * Readers load a single atomic pointer and take no lock; null there stands for the invariant
 * culture. Setting a culture publishes either a built-in's own address or that of a copy kept in a
 * static deque.
 */
#include "runtime/values/Culture.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace rt {

namespace {

// Fills the name arrays only. Separators, signs and patterns keep the defaults of Culture::Data,
// and the name stays empty.
Culture::Data InvariantData() {
    Culture::Data d;
    d.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                    "July",    "August",   "September", "October", "November", "December"};
    d.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    d.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    d.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return d;
}

Culture::Data GermanData() {
    Culture::Data d;
    d.name = "de-DE";
    d.decimalSeparator = ",";
    d.groupSeparator = ".";
    d.dateSeparator = ".";
    d.shortDatePattern = "dd.MM.yyyy";
    d.longDatePattern = "dddd, d. MMMM yyyy";
    d.amDesignator = "";
    d.pmDesignator = "";
    d.positiveInfinity = "∞";
    d.negativeInfinity = "-∞";
    d.monthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    d.abbreviatedMonthNames = {"Jan.", "Feb.", "März",  "Apr.", "Mai",  "Juni",
                               "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."};
    d.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    d.abbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    return d;
}

// Cultures handed to SetCurrent are copied here and never freed, so that a
// reference returned by Current() stays valid while another thread sets a
// new one.
std::mutex g_internLock;
// A deque, since emplace_back leaves references to its existing elements valid. Hold g_internLock
// while touching it.
std::deque<Culture>& Interned() {
    static std::deque<Culture> cultures;
    return cultures;
}

std::atomic<const Culture*> g_current{nullptr};

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant(InvariantData());
    return invariant;
}

const Culture& Culture::German() {
    static const Culture german(GermanData());
    return german;
}

const Culture* Culture::Find(std::string_view name) {
    if (name.empty()) {
        return &Invariant();
    }
    // The match is exact and case-sensitive: "de-de" or "de" gives null.
    if (name == German().Name()) {
        return &German();
    }
    return nullptr;
}

const Culture& Culture::Current() {
    const Culture* current = g_current.load(std::memory_order_acquire);
    return current ? *current : Invariant();
}

void Culture::SetCurrent(const Culture& culture) {
    // Built-ins are recognised by address and need no copy. Any other culture adds a copy on each
    // call, even when it equals an earlier one.
    if (&culture == &Invariant() || &culture == &German()) {
        g_current.store(&culture, std::memory_order_release);
        return;
    }
    std::lock_guard lock(g_internLock);
    const Culture& kept = Interned().emplace_back(culture);
    // The release store pairs with the acquire load in Current, so a reader that sees the pointer
    // also sees the finished copy.
    g_current.store(&kept, std::memory_order_release);
}

}  // namespace rt
