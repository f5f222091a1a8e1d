#include "sim/BackendService.h"

#include <chrono>
#include <optional>

#include <nlohmann/json.hpp>

#include "runtime/core/Debug.h"
#include "runtime/platform/DevicePanel.h"
#include "sim/GuestTokens.h"

namespace sim {

namespace {

// A stalled request gives up after this long, so that a forgotten switch
// cannot hold the server's threads for ever.
constexpr auto kLongestStall = std::chrono::seconds(60);

constexpr const char* kJson = "application/json";

// The order here is the order of the panel's options. A new Mode can be picked there only once it
// is in this table and has its own name in ModeName.
const BackendService::Mode kModes[] = {BackendService::Mode::Verifies,
                                       BackendService::Mode::Refuses, BackendService::Mode::Fails,
                                       BackendService::Mode::Stalls};

}  // namespace

BackendService::BackendService() : m_verifier(&GuestTokens::Verify) {}

BackendService::~BackendService() {
    Stop();
}

const char* BackendService::ModeName(Mode mode) {
    switch (mode) {
        case Mode::Verifies:
            return "verifies";
        case Mode::Refuses:
            return "refuses";
        case Mode::Fails:
            return "fails";
        case Mode::Stalls:
            return "stalls";
    }
    return "verifies";
}

bool BackendService::Start() {
    if (Running())
        return true;
    // Stop leaves this flag true; without the reset, a restarted service would answer its stalled
    // requests with 503 at once.
    m_stopping = false;
    std::string why;
    m_server = HttpServer::Make({kMaxBodyBytes, 5, 4}, &why);
    if (!m_server) {
        rt::Debug::LogError("backend: " + why);
        return false;
    }
    RegisterRoutes();
    int port = m_server->Bind("127.0.0.1");
    if (port <= 0) {
        rt::Debug::LogError("backend: no loopback port could be bound");
        m_server.reset();
        return false;
    }
    m_port = port;
    // The thread holds a plain pointer to the server, so m_server may be freed only after the join
    // in Stop.
    m_thread = std::thread([server = m_server.get()] { server->Serve(); });
    // stop() before the loop runs would be lost, and Stop() would then wait
    // for ever; so Start returns only once the server is serving.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_server->Serving() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!m_server->Serving()) {
        rt::Debug::LogError("backend: the server did not start");
        Stop();
        return false;
    }
    return true;
}

void BackendService::Stop() {
    if (!m_server)
        return;
    {
        // The flag is set under the mutex so that a request between its check of the flag and its
        // wait cannot miss the notification below.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_modeChanged.notify_all();
    m_server->Stop();
    if (m_thread.joinable())
        m_thread.join();
    m_server.reset();
    m_port = 0;
}

std::string BackendService::BaseUrl() const {
    int port = m_port;
    return port > 0 ? "http://127.0.0.1:" + std::to_string(port) : std::string();
}

void BackendService::SetVerifier(Verifier verifier) {
    std::lock_guard lock(m_mutex);
    m_verifier = std::move(verifier);
}

void BackendService::SetMode(Mode mode) {
    {
        std::lock_guard lock(m_mutex);
        m_mode = mode;
    }
    m_modeChanged.notify_all();
}

void BackendService::RegisterSwitches(rt::DevicePanel& panel) {
    panel.AddSwitch("force-login", {"false", "true"}, m_forceLogin ? "true" : "false",
                    [this](const std::string& value) { SetForceLogin(value == "true"); });
    std::vector<std::string> names;
    for (Mode mode : kModes)
        names.emplace_back(ModeName(mode));
    panel.AddSwitch("backend", names, ModeName(m_mode), [this](const std::string& value) {
        for (Mode mode : kModes)
            if (value == ModeName(mode))
                SetMode(mode);
    });
}

std::vector<BackendService::Record> BackendService::Records() const {
    std::lock_guard lock(m_mutex);
    return m_records;
}

void BackendService::Note(Record record) {
    std::lock_guard lock(m_mutex);
    m_records.push_back(std::move(record));
}

int BackendService::HeldRequests() const {
    std::lock_guard lock(m_mutex);
    return m_mode == Mode::Stalls ? m_held : 0;
}

bool BackendService::WaitWhileStalled() {
    std::unique_lock lock(m_mutex);
    ++m_held;
    // The wait releases the mutex, so SetMode and Note can go on meanwhile. A timeout also returns
    // true: the request then continues though the mode is still Stalls, and a login check ends as
    // refused.
    m_modeChanged.wait_for(lock, kLongestStall,
                           [this] { return m_stopping || m_mode != Mode::Stalls; });
    --m_held;
    return !m_stopping;
}

void BackendService::RegisterRoutes() {
    using Answer = HttpServer::Answer;
    // The error answer when the mode calls for one.
    auto troubled = [this](const char* path, const std::string& userId) -> std::optional<Answer> {
        // The mode is read again after the stall, so a request released by a switch to Fails gets
        // the 500, and one released by a switch to Verifies is checked as usual.
        if (m_mode == Mode::Stalls && !WaitWhileStalled()) {
            Note({path, userId, 503, "stalled"});
            return Answer{503, {}, {}};
        }
        if (m_mode == Mode::Fails) {
            Note({path, userId, 500, "failed"});
            return Answer{500, "internal error", "text/plain"};
        }
        return std::nullopt;
    };

    m_server->Get(kForceLoginPath, [this, troubled](const std::string&) {
        if (auto trouble = troubled(kForceLoginPath, ""))
            return *trouble;
        bool data = m_forceLogin;
        Note({kForceLoginPath, "", 200, data ? "true" : "false"});
        return Answer{200, nlohmann::json{{"data", data}}.dump(), kJson};
    });

    m_server->Post(kVerifyLoginPath, [this, troubled](const std::string& request) {
        // With exceptions off, unparsable text gives a discarded value, which is no object and
        // ends in the 400 below. That check precedes the mode, so a malformed body is not held.
        auto body = nlohmann::json::parse(request, nullptr, false);
        const bool wellFormed = body.is_object() && body.contains("userId") &&
                                body["userId"].is_string() && body.contains("token") &&
                                body["token"].is_string();
        if (!wellFormed) {
            Note({kVerifyLoginPath, "", 400, "malformed"});
            return Answer{400, "bad request", "text/plain"};
        }
        const std::string userId = body["userId"].get<std::string>();
        if (auto trouble = troubled(kVerifyLoginPath, userId))
            return *trouble;
        bool verified = false;
        if (m_mode == Mode::Verifies) {
            // The verifier is copied under the mutex and called outside it, so a slow one does not
            // block other requests and one that calls back into the service cannot deadlock.
            Verifier verifier;
            {
                std::lock_guard lock(m_mutex);
                verifier = m_verifier;
            }
            verified = verifier && verifier(userId, body["token"].get_ref<const std::string&>());
        }
        Note({kVerifyLoginPath, userId, 200, verified ? "verified" : "refused"});
        // dump() without an indent writes no spaces, which keeps the digit where the app looks; a
        // further key sorting before "status" would shift it.
        return Answer{200, nlohmann::json{{"status", verified ? 1 : 0}}.dump(), kJson};
    });
}

}  // namespace sim
