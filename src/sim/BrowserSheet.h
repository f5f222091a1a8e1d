#pragma once

#include <optional>
#include <string>

namespace sim {

// A browser page over the app, as a phone opens for a link: an address bar
// with the address, the page's title and a Close button. Main thread only.
class BrowserSheet {
public:
    void Open(const std::string& url, const std::string& title);
    void Close();
    // The address shown, none while closed.
    const std::optional<std::string>& Url() const { return m_url; }
    void OnGUI();

private:
    std::optional<std::string> m_url;
    std::string m_title;
};

}  // namespace sim
