#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "sim/HttpServer.h"

namespace rt {
class DevicePanel;
}

namespace sim {

// The app's backend, served over plain HTTP on a free loopback port:
//
//   GET  /api/open/force_login  -> {"data":true} or {"data":false}
//   POST /api/open/verify_login  body {"userId":"...","token":"..."}
//                                -> {"status":1} verified, {"status":0} not
//
// The status digit is the eleventh character of the verification answer,
// which is all the app looks at. No answer ever carries the token.
//
// Requests are served on the server's own threads; the switches may be
// changed from any thread and count from the next request.
class BackendService {
public:
    static constexpr const char* kForceLoginPath = "/api/open/force_login";
    static constexpr const char* kVerifyLoginPath = "/api/open/verify_login";
    // Larger request bodies are refused with 413 before they are read.
    static constexpr size_t kMaxBodyBytes = 16 * 1024;

    enum class Mode {
        Verifies,  // checks the token with the verifier
        Refuses,   // answers "not verified" for every token
        Fails,     // answers 500 on both paths
        Stalls,    // holds every request until the mode changes or Stop
    };

    // Tells whether the host SDK issued this token to this user.
    using Verifier = std::function<bool(std::string_view userId, std::string_view token)>;

    // What a request asked and how it was answered, for tests. Never holds
    // the token.
    struct Record {
        std::string path;
        std::string userId;
        int status = 0;
        std::string outcome;
    };

    BackendService();
    BackendService(const BackendService&) = delete;
    BackendService& operator=(const BackendService&) = delete;
    ~BackendService();

    // Binds 127.0.0.1 on a free port and serves in a background thread.
    // Returns false (with one log line) when no port could be bound.
    bool Start();
    // Releases stalled requests and waits for the server thread.
    void Stop();
    bool Running() const { return m_port > 0; }
    int Port() const { return m_port; }
    // "http://127.0.0.1:<port>", or empty before Start.
    std::string BaseUrl() const;

    // The host SDK's guest tokens verify unless another verifier is set;
    // with an empty one every token is refused.
    void SetVerifier(Verifier verifier);
    void SetForceLogin(bool data) { m_forceLogin = data; }
    void SetMode(Mode mode);

    // Registers the switches "force-login" (true, false) and "backend"
    // (verifies, refuses, fails, stalls). The panel must not outlive this.
    void RegisterSwitches(rt::DevicePanel& panel);

    std::vector<Record> Records() const;
    // Requests held while the switch is at "stalls". None as soon as the
    // switch changes, before the held requests are answered: a waiting
    // client then knows that an answer is coming.
    int HeldRequests() const;

    static const char* ModeName(Mode mode);

private:
    void RegisterRoutes();
    // Returns false when the stall ended because the service stops.
    bool WaitWhileStalled();
    void Note(Record record);

    std::unique_ptr<HttpServer> m_server;
    std::thread m_thread;
    std::atomic<int> m_port{0};
    std::atomic<bool> m_forceLogin{false};
    std::atomic<Mode> m_mode{Mode::Verifies};
    std::atomic<bool> m_stopping{false};

    mutable std::mutex m_mutex;
    std::condition_variable m_modeChanged;
    Verifier m_verifier;
    std::vector<Record> m_records;
    int m_held = 0;
};

}  // namespace sim
