#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace rt {

// One handler of a Delegate. Handlers made from the same object and member
// function, or the same free function, compare equal; a handler made from a
// lambda equals only its own copies.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, Handler>>>
    Handler(F&& callable) : m_call(std::forward<F>(callable)), m_lambdaId(NextLambdaId()) {}

    Handler(void (*function)(Args...)) : m_call(function), m_target(nullptr) {
        std::memcpy(m_method.data(), &function, sizeof function);
    }

    template <class T>
    Handler(T* object, void (T::*method)(Args...)) : m_target(object) {
        static_assert(sizeof method <= sizeof(m_method));
        std::memcpy(m_method.data(), &method, sizeof method);
        m_call = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
    }

    void operator()(Args... args) const { m_call(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(m_call); }

    // The object a member handler is bound to, null otherwise.
    const void* Target() const { return m_target; }

    friend bool operator==(const Handler& a, const Handler& b) {
        if (a.m_lambdaId != 0 || b.m_lambdaId != 0)
            return a.m_lambdaId == b.m_lambdaId;
        return a.m_target == b.m_target && a.m_method == b.m_method;
    }

private:
    static uint64_t NextLambdaId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }

    std::function<void(Args...)> m_call;
    const void* m_target = nullptr;
    std::array<unsigned char, 16> m_method{};
    uint64_t m_lambdaId = 0;
};

// Binds a member function to an object as a comparable handler.
template <class T, class... Args>
Handler<Args...> Bind(T* object, void (T::*method)(Args...)) {
    return Handler<Args...>(object, method);
}

// A multicast delegate: an ordered list of handlers. Invoking calls a copy of
// the list, so handlers added or removed during an invocation take effect
// from the next one. Removing takes out the last handler equal to the one
// given, and only it.
template <class... Args>
class Delegate {
public:
    using HandlerType = Handler<Args...>;

    Delegate() = default;
    Delegate(HandlerType handler) { Add(std::move(handler)); }

    void Add(HandlerType handler) {
        if (handler)
            m_handlers.push_back(std::move(handler));
    }

    // Returns whether a handler was removed.
    bool Remove(const HandlerType& handler) {
        for (auto it = m_handlers.rbegin(); it != m_handlers.rend(); ++it) {
            if (*it == handler) {
                m_handlers.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    Delegate& operator+=(HandlerType handler) {
        Add(std::move(handler));
        return *this;
    }
    Delegate& operator-=(const HandlerType& handler) {
        Remove(handler);
        return *this;
    }

    void Invoke(Args... args) const {
        auto handlers = m_handlers;
        for (const auto& handler : handlers)
            handler(args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    bool Empty() const { return m_handlers.empty(); }
    explicit operator bool() const { return !Empty(); }
    size_t Count() const { return m_handlers.size(); }
    bool Contains(const HandlerType& handler) const {
        for (const auto& h : m_handlers)
            if (h == handler)
                return true;
        return false;
    }
    void Clear() { m_handlers.clear(); }
    const std::vector<HandlerType>& Handlers() const { return m_handlers; }

private:
    std::vector<HandlerType> m_handlers;
};

// The public event of a component: subscribers add and remove handlers; the
// owner invokes it.
template <class... Args>
class Event : public Delegate<Args...> {};

}  // namespace rt
