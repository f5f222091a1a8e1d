#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sim/PhoneDialog.h"

namespace rt {
class Sprite;
}

namespace sim {

// The phone's share sheet: the picture being shared, the places it could go
// and a Cancel button. The picture is read from its file once the sheet
// opens (the screenshot is written in the meantime); one that cannot be
// read shows as a note instead. A press on a place sends the picture there:
// the sheet closes and says where it went. While it shows it is a dialog
// that holds the input (Escape cancels). Main thread only.
class ShareSheet {
public:
    struct Target {
        const char* name;
        const char* said;  // what the phone says once the picture went there
    };
    static constexpr std::array<Target, 3> kTargets{{{"Facebook", "Shared to Facebook"},
                                                     {"Messages", "Sent with Messages"},
                                                     {"Copy", "Copied to the clipboard"}}};

    // Hears what the phone says when a picture was sent (a toast's text).
    std::function<void(const std::string& said)> onSent;

    // Opens at `at` (seconds of running time) with the picture at `imagePath`.
    void Open(const std::string& imagePath, double at);
    void Close();
    // Sends the picture to the target named `name` (one of kTargets) and
    // closes; returns false, leaving the sheet, for any other name or when
    // no picture is shown.
    bool Send(const std::string& name);
    void Tick(double now);
    // The picture's path while the sheet shows, none otherwise.
    std::optional<std::string> Shown() const;
    // The picture read from the file; null before it opened or when unreadable.
    const std::shared_ptr<rt::Sprite>& Picture() const { return m_picture; }
    void OnGUI();
    PhoneDialog& Dialog() { return m_dialog; }

private:
    std::optional<std::string> m_path;
    double m_opensAt = 0.0;
    bool m_open = false;
    std::shared_ptr<rt::Sprite> m_picture;
    PhoneDialog m_dialog;
};

}  // namespace sim
