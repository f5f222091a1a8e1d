#pragma once

#include <string>
#include <utility>

#include "framework/DispatchArgs.h"

namespace velmora {

// The argument of "UI_NetError": the text to show.
class MessageArgs : public DispatchArgs {
public:
    MessageArgs() = default;
    explicit MessageArgs(std::string text) : message(std::move(text)) {}

    std::string message;
};

}  // namespace velmora
