#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace testing_support {

// Runs body in a child process forked from this one, as a new run of the app
// would, and returns the text it produced. The child starts with whatever
// process-wide state this process has, so the calling test must not create
// the singletons it wants the child to create. A child that throws or dies
// yields a text saying so, which no test expects.
inline std::string RunInFreshProcess(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0)
        return "pipe failed";
    const pid_t child = ::fork();
    if (child < 0)
        return "fork failed";
    if (child == 0) {
        ::close(fds[0]);
        std::string out;
        int code = 0;
        try {
            out = body();
        } catch (const std::exception& e) {
            out = std::string("child threw: ") + e.what();
            code = 1;
        }
        for (size_t at = 0; at < out.size();) {
            const ssize_t n = ::write(fds[1], out.data() + at, out.size() - at);
            if (n <= 0)
                ::_exit(2);
            at += static_cast<size_t>(n);
        }
        ::_exit(code);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return "child died: " + out;
    if (WEXITSTATUS(status) != 0)
        return "child exited with " + std::to_string(WEXITSTATUS(status)) + ": " + out;
    return out;
}

}  // namespace testing_support
