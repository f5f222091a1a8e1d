#pragma once

namespace velmora {

// The common base of the dispatcher's message arguments. The dispatcher never
// looks inside; receivers cast to the type their message carries.
class DispatchArgs {
public:
    virtual ~DispatchArgs() = default;
};

}  // namespace velmora
