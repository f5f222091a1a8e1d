#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sim {

// The phone's UI thread: runs posted work one item at a time, in order, on
// a thread of its own. An exception that leaves an item is logged and the
// thread goes on. Stopping (or destroying) runs what is already queued.
class UiThread {
public:
    UiThread();
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;
    ~UiThread();

    void Post(std::function<void()> work);
    // Blocks until everything posted so far has run.
    void WaitIdle();
    bool IsCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace sim
