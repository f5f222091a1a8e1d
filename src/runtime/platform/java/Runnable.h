#pragma once

#include <functional>
#include <memory>

namespace rt::java {

// C++ code handed to Java as a java.lang.Runnable. Copies share the same
// code; Run may be called from whichever thread Java runs it on, so the code
// must touch only what it owns.
class Runnable {
public:
    Runnable() = default;
    explicit Runnable(std::function<void()> run)
        : m_run(std::make_shared<const std::function<void()>>(std::move(run))) {}

    void Run() const {
        if (m_run && *m_run)
            (*m_run)();
    }
    explicit operator bool() const { return m_run && *m_run; }

private:
    std::shared_ptr<const std::function<void()>> m_run;
};

}  // namespace rt::java
