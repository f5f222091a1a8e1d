#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/ui/GUI.h"

namespace testing_support {

// A GUI backend that keeps what one pass drew and clicks the buttons whose
// label is in `click`.
class RecordingGUI : public rt::GUIBackend {
public:
    RecordingGUI() { rt::GUI::SetBackend(this); }
    ~RecordingGUI() override { rt::GUI::SetBackend(nullptr); }

    std::vector<std::string> labels;  // labels and button labels, in order
    std::vector<std::string> click;

    bool Button(const rt::GUIRect&, const std::string& label, const rt::GUIStyle&) override {
        labels.push_back(label);
        return std::find(click.begin(), click.end(), label) != click.end();
    }
    void Label(const rt::GUIRect&, const std::string& text, const rt::GUIStyle&) override {
        labels.push_back(text);
    }
    void Box(const rt::GUIRect&, const rt::Color&, float) override {}

    bool Drew(const std::string& text) const {
        return std::find(labels.begin(), labels.end(), text) != labels.end();
    }
};

}  // namespace testing_support
