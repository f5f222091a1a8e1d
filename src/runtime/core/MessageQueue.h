#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace rt {

struct HostMessage {
    std::string objectName;
    std::string method;
    std::string text;
};

// Messages from the host, posted from any thread and taken by the main
// thread once a frame.
class MessageQueue {
public:
    static MessageQueue& Instance();

    void Post(HostMessage message);
    std::vector<HostMessage> TakeAll();
    void Clear();
    size_t Size() const;

private:
    mutable std::mutex m_mutex;
    std::vector<HostMessage> m_messages;
};

// Queues a message for the method registered under `method` by the active
// object named `objectName`; it is delivered on the main thread in the next
// frame. Safe from any thread.
void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);

}  // namespace rt
