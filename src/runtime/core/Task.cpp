/*
 * Drives coroutines by polling: a co_await stores its test in the promise, and each Step runs that
 * test and resumes the body once it holds. An awaited task is stepped from inside its parent's
 * test, so only the outermost task needs stepping.
 */
#include "runtime/core/Task.h"

#include "runtime/core/Time.h"

namespace rt {

bool Task::WaitAwaiter::await_ready() const noexcept {
    // A child that already finished in Begin does not suspend its parent; other waits suspend
    // until at least the next Step.
    return child && child->Done();
}

void Task::WaitAwaiter::await_suspend(Handle waiting) noexcept {
    waiting.promise().ready = condition;
    waiting.promise().readyAt = until;
    waiting.promise().child = child;
}

void Task::WaitAwaiter::await_resume() const {
    // The child's exception surfaces at the parent's co_await, where the parent can catch it.
    if (child && child->Error())
        std::rethrow_exception(child->Error());
}

Task::WaitAwaiter Task::promise_type::await_transform(Task child) {
    // Shared because std::function needs a copyable capture and Task can only be moved.
    auto shared = std::make_shared<Task>(std::move(child));
    shared->Begin();
    return WaitAwaiter{[shared] { return shared->Step(); }, shared};
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (m_handle)
            m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Task::~Task() {
    if (m_handle)
        m_handle.destroy();
}

void Task::Begin() {
    if (m_handle && !m_handle.done())
        m_handle.resume();
}

bool Task::Step() {
    if (Done())
        return true;
    auto& ready = m_handle.promise().ready;
    if (!ready || ready()) {
        // The old wait is cleared before resuming, because the body may store its next one during
        // resume; clearing afterwards would erase it.
        ready = nullptr;
        m_handle.promise().readyAt = -1.0;
        m_handle.promise().child = nullptr;
        ++m_handle.promise().resumes;
        m_handle.resume();
    }
    return Done();
}

double Task::WaitsUntil() const {
    if (Done())
        return -1.0;
    const promise_type& promise = m_handle.promise();
    // Follows nested tasks down to the innermost wait.
    if (promise.child)
        return promise.child->WaitsUntil();
    return promise.readyAt;
}

double WaitForSeconds::EndTime() const {
    // Sums of frame times drift by a few ulps; a microsecond of slack keeps
    // a 0.5 s wait from slipping one frame at 60 frames a second.
    return Time::RunningTimeExact() + m_seconds - 1e-6;
}

std::function<bool()> WaitForSeconds::Condition() && {
    // The end is fixed here, not at each test: 0.5 s awaited at 2.0 ends at 2.499999.
    double end = EndTime();
    return [end] { return Time::RunningTimeExact() >= end; };
}

}  // namespace rt
