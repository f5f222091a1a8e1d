/*
 * Writes a masked copy of a host message to the trace, then delivers the original to its scene
 * object.
 */
#include "sim/HostMessage.h"

#include "runtime/core/MessageQueue.h"
#include "runtime/core/Redact.h"
#include "sim/CallLog.h"

namespace sim {

void PostHostMessage(const std::string& objectName, const std::string& method,
                     const std::string& text) {
    // Bare answers such as "0" skip the JSON masking. An empty text is tested first because
    // front() needs a character.
    bool carriesJson = !text.empty() && (text.front() == '{' || text.front() == '[');
    std::string shown = carriesJson ? rt::Redact::JsonMember(text, "token") : text;
    CallLog::Instance().Trace("host-message",
                              {{"object", objectName}, {"method", method}, {"text", shown}});
    rt::SendMessage(objectName, method, text);
}

}  // namespace sim
