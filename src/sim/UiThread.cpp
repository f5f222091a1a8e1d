/*
 * Runs posted work on one dedicated thread: Post appends under the mutex, Run takes items from the
 * front and runs them unlocked, and WaitIdle sleeps on the same condition variable until nothing
 * is queued or running.
 */
#include "sim/UiThread.h"

#include <exception>

#include "runtime/core/Debug.h"

namespace sim {

// m_thread is the last member, so the mutex, queue and flags are already built when Run starts
// using them.
UiThread::UiThread() : m_thread([this] { Run(); }) {}

UiThread::~UiThread() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void UiThread::Post(std::function<void()> work) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
    }
    m_changed.notify_all();
}

// Must not be called from a posted item: m_busy stays true until that item returns, so the wait
// would never end.
void UiThread::WaitIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void UiThread::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // An empty queue gets past the wait only when stopping, so queued items run before the
        // thread ends.
        if (m_queue.empty())
            return;
        std::function<void()> work = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // Unlocked while the item runs, so that the item can itself Post without deadlocking on
        // m_mutex.
        lock.unlock();
        try {
            if (work)
                work();
        } catch (const std::exception& e) {
            rt::Debug::LogError(std::string("UI thread: ") + e.what());
        }
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace sim
