#pragma once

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
// read shows as a note instead. While it shows it is a dialog that holds the
// input (Escape cancels). Main thread only.
class ShareSheet {
public:
    // Opens at `at` (seconds of running time) with the picture at `imagePath`.
    void Open(const std::string& imagePath, double at);
    void Close();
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
