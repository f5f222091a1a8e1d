#pragma once

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace rt {

// One HTTP(S) request, run on libcurl in a worker thread of its own from the
// moment it is made. A timed task waits for it with `co_await request;`
// (it is Completable); results are read once IsDone() is true.
//
// Plain http:// is refused except to a loopback host (rt::Loopback);
// anything else must be https, with the peer's certificate and
// host name verified. Redirects are not followed. A refused request is done
// at once, without a thread.
//
// A failure is logged once, as a warning, by the thread that first sees the
// request done (the main thread, for a timed task); the URL in it carries no
// user, query or fragment. Destroying a request that has not finished stops
// its transfer and joins its thread at once.
class WebRequest {
public:
    enum class ErrorKind {
        None,
        // No answer: the host could not be resolved or reached, TLS failed, the transfer broke.
        Connection,
        // No complete answer within the time-out.
        Timeout,
        // An answer with a status of 400 or more; Status() and Text() hold it.
        HttpStatus,
        // Not sent: the URL, its scheme or host, or a header is not allowed.
        Refused,
        // The answer outgrew Options::maxBodyBytes: the transfer was stopped
        // there and Text() is empty.
        TooLarge,
    };

    static constexpr double kDefaultTimeoutSeconds = 10.0;
    struct Options {
        std::vector<std::pair<std::string, std::string>> headers{};
        // For the whole exchange, connecting included.
        double timeoutSeconds = kDefaultTimeoutSeconds;
        // The most body bytes taken in; 0 for no limit. Checked while
        // receiving, so a larger answer is never held whole.
        size_t maxBodyBytes = 0;
    };

    static WebRequest Get(std::string url);
    static WebRequest Get(std::string url, const Options& options);
    static WebRequest Post(std::string url, std::string body, std::string contentType);
    static WebRequest Post(std::string url, std::string body, std::string contentType,
                           const Options& options);

    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool IsDone() const;
    // The following are meaningful once IsDone() is true.
    // The HTTP status of the answer; 0 when none arrived.
    int Status() const;
    // The body of the answer, as received.
    const std::string& Text() const;
    ErrorKind Error() const;
    // Why it failed, in words; empty on success.
    const std::string& ErrorMessage() const;

    // The URL as it may be logged: no user, password, query or fragment.
    static std::string RedactUrl(const std::string& url);
    // Requests whose transfer has not finished yet, in this process. A run
    // in virtual time uses it to let loopback answers arrive before its
    // clock moves on.
    static int InFlight();

private:
    struct State;
    WebRequest(std::string method, std::string url, std::string body, std::string contentType,
               const Options& options);
    void Stop();
    static void Run(State& state);

    std::unique_ptr<State> m_state;
    std::thread m_worker;
};

}  // namespace rt
