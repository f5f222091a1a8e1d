#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "connect/CountryItem.h"

namespace velmora {

// What the country list shows, apart from its rows: the records in order,
// their names folded for the search, the records the search leaves and the
// one marked as on display. Records are addressed by their index here; the
// records that match keep their order and are also addressed by their
// position among the matches, which is where a list draws them.
class CountryListModel {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    // Takes the records in order, every one matching; an empty one is left
    // out with a log line. Clears the mark.
    void Load(const std::vector<std::shared_ptr<CountryItem>>& countries);

    size_t Size() const { return m_records.size(); }
    const std::shared_ptr<CountryItem>& Record(size_t index) const { return m_records.at(index); }
    // The index of the record (the same object), or npos.
    size_t IndexOf(const CountryItem* record) const;
    // The first record of that name, or npos.
    size_t IndexOfName(const std::string& name) const;

    // Keeps the records whose name contains the text, trimmed, case and
    // accents aside; an empty text keeps them all. Returns whether the text
    // asks for anything (is not empty once trimmed).
    bool Search(const std::string& text);
    // The indices of the matching records, in order.
    const std::vector<size_t>& Matches() const { return m_matches; }
    // The record's position among the matches, or npos when it does not match.
    size_t PositionOf(size_t index) const;

    // Marks the first record with this name and icon; none when either is
    // absent or no record has both.
    void Mark(const std::string* name, const std::string* icon);
    // The marked record's index, or npos.
    size_t Marked() const { return m_marked; }

private:
    std::vector<std::shared_ptr<CountryItem>> m_records;
    std::vector<std::string> m_folded;
    std::vector<size_t> m_matches;
    // By record: its position among the matches, or npos.
    std::vector<size_t> m_positions;
    size_t m_marked = npos;
};

}  // namespace velmora
