#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace rt {

class Task;

// A wait that a timed task can co_await: anything with a Condition() that
// gives the test checked once a frame until it holds.
template <class T>
concept WaitCondition = requires(T wait) {
    { std::move(wait).Condition() } -> std::convertible_to<std::function<bool()>>;
};

// Anything that finishes by itself (a web request) and says so.
template <class T>
concept Completable = requires(const T& value) {
    { value.IsDone() } -> std::convertible_to<bool>;
};

// The coroutine type of timed tasks. A task does nothing until it is begun
// (Component::StartCoroutine begins it at once, up to its first wait); after
// that the world resumes it once a frame when its wait is over, in the order
// tasks were started. An exception that leaves the task ends it and is kept
// in Error().
//
// Write tasks as member functions of the component that starts them, with
// parameters taken by value: a lambda's captures do not live in the frame.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        std::function<bool()> condition;
        std::shared_ptr<Task> child;
        // The running time at which a timed wait ends; negative otherwise.
        double until = -1.0;
        bool await_ready() const noexcept;
        void await_suspend(Handle waiting) noexcept;
        void await_resume() const;
    };

    struct promise_type {
        std::function<bool()> ready;
        std::exception_ptr error;
        double readyAt = -1.0;
        std::shared_ptr<Task> child;
        uint64_t resumes = 0;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <WaitCondition W>
        WaitAwaiter await_transform(W wait) {
            double until = -1.0;
            if constexpr (requires { wait.EndTime(); })
                until = wait.EndTime();
            return WaitAwaiter{std::move(wait).Condition(), nullptr, until};
        }
        template <Completable C>
        WaitAwaiter await_transform(C& value) {
            C* target = &value;
            return WaitAwaiter{[target] { return target->IsDone(); }, nullptr};
        }
        template <Completable C>
        WaitAwaiter await_transform(const std::shared_ptr<C>& value) {
            return WaitAwaiter{[value] { return value->IsDone(); }, nullptr};
        }
        // Awaiting a task runs it as part of this one, up to its end.
        WaitAwaiter await_transform(Task child);
    };

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }
    // Runs the task up to its first wait.
    void Begin();
    // Resumes the task if its wait is over; returns whether it is finished.
    bool Step();
    std::exception_ptr Error() const { return m_handle ? m_handle.promise().error : nullptr; }
    // The running time at which the task's wait ends, when it waits for a
    // time (also through an awaited task); negative when its wait is a
    // condition checked every frame.
    double WaitsUntil() const;
    // How often Step resumed the task.
    uint64_t Resumes() const { return m_handle ? m_handle.promise().resumes : 0; }

private:
    explicit Task(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

// Waits the given seconds of running time from the moment it is awaited.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : m_seconds(seconds) {}
    std::function<bool()> Condition() &&;
    // The running time the wait ends at, when awaited now.
    double EndTime() const;

private:
    float m_seconds;
};

// Waits until the predicate holds; it is checked once a frame.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : m_predicate(std::move(predicate)) {}
    std::function<bool()> Condition() && { return std::move(m_predicate); }

private:
    std::function<bool()> m_predicate;
};

// Waits for the next frame.
class NextFrame {
public:
    std::function<bool()> Condition() && {
        return [] { return true; };
    }
};

}  // namespace rt
