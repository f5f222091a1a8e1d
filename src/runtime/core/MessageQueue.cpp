/*
 * Posting threads append under the mutex, and the taker swaps out the whole batch in posting
 * order. A message posted while a batch is being handled waits for the next take.
 */
#include "runtime/core/MessageQueue.h"

#include <utility>

#include "runtime/core/LoopWake.h"

namespace rt {

MessageQueue& MessageQueue::Instance() {
    static MessageQueue queue;
    return queue;
}

void MessageQueue::Post(HostMessage message) {
    {
        std::lock_guard lock(m_mutex);
        m_messages.push_back(std::move(message));
    }
    // The wake comes after the push, so the woken loop finds the message, and outside the lock, so
    // the hook can use the queue without deadlock.
    LoopWake::Now();
}

std::vector<HostMessage> MessageQueue::TakeAll() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_messages, {});
}

void MessageQueue::Clear() {
    std::lock_guard lock(m_mutex);
    m_messages.clear();
}

size_t MessageQueue::Size() const {
    std::lock_guard lock(m_mutex);
    return m_messages.size();
}

void SendMessage(const std::string& objectName, const std::string& method,
                 const std::string& text) {
    MessageQueue::Instance().Post({objectName, method, text});
}

}  // namespace rt
