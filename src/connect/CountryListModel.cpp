#include "connect/CountryListModel.h"

#include "runtime/core/Debug.h"
#include "runtime/values/Parse.h"
#include "util/TextFold.h"

namespace velmora {

void CountryListModel::Load(const std::vector<std::shared_ptr<CountryItem>>& countries) {
    m_records.clear();
    m_folded.clear();
    for (size_t i = 0; i < countries.size(); ++i) {
        if (!countries[i]) {
            rt::Debug::LogError("SelectCountryPanel: country " + std::to_string(i) +
                                " is empty; no row for it");
            continue;
        }
        m_records.push_back(countries[i]);
        m_folded.push_back(TextFold::Fold(countries[i]->Name));
    }
    m_marked = npos;
    Search("");
}

size_t CountryListModel::IndexOf(const CountryItem* record) const {
    for (size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i].get() == record)
            return i;
    return npos;
}

size_t CountryListModel::IndexOfName(const std::string& name) const {
    for (size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i]->Name == name)
            return i;
    return npos;
}

bool CountryListModel::Search(const std::string& text) {
    const std::string query = TextFold::Fold(rt::Parse::Trim(text));
    m_matches.clear();
    m_positions.assign(m_records.size(), npos);
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (m_folded[i].find(query) == std::string::npos)
            continue;
        m_positions[i] = m_matches.size();
        m_matches.push_back(i);
    }
    return !query.empty();
}

size_t CountryListModel::PositionOf(size_t index) const {
    return index < m_positions.size() ? m_positions[index] : npos;
}

void CountryListModel::Mark(const std::string* name, const std::string* icon) {
    m_marked = npos;
    if (!name || !icon)
        return;
    for (size_t i = 0; i < m_records.size() && m_marked == npos; ++i)
        if (m_records[i]->Name == *name && m_records[i]->Icon == *icon)
            m_marked = i;
}

}  // namespace velmora
