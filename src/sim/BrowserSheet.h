#pragma once

#include <optional>
#include <string>

#include "sim/PhoneDialog.h"

namespace sim {

// A browser page over the app, as a phone opens for a link: an address bar
// with the address, the page's title and a Close button, as a dialog that
// holds the input while it shows (Escape closes it). Main thread only.
class BrowserSheet {
public:
    void Open(const std::string& url, const std::string& title);
    void Close();
    // The address shown, none while closed.
    const std::optional<std::string>& Url() const { return m_url; }
    void OnGUI();
    PhoneDialog& Dialog() { return m_dialog; }

private:
    std::optional<std::string> m_url;
    std::string m_title;
    PhoneDialog m_dialog;
};

}  // namespace sim
