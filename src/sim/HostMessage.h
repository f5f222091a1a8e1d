#pragma once

#include <string>

namespace sim {

// Sends a message from the simulated host to a scene object, as
// rt::SendMessage does, and notes it in the trace ("host-message") with any
// "token" member masked. Safe from any thread.
void PostHostMessage(const std::string& objectName, const std::string& method,
                     const std::string& text);

}  // namespace sim
