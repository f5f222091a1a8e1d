#include "sim/BackendService.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "runtime/platform/DevicePanel.h"
#include "sim/GuestTokens.h"

namespace {

using sim::BackendService;

constexpr const char* kGoodToken = "tok-4f1e-good";

class BackendServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.SetVerifier([](std::string_view userId, std::string_view token) {
            return userId == "guest-7" && token == kGoodToken;
        });
        ASSERT_TRUE(backend.Start());
    }

    httplib::Client Client(time_t timeoutSeconds = 5) {
        httplib::Client client("127.0.0.1", backend.Port());
        client.set_read_timeout(timeoutSeconds, 0);
        return client;
    }

    httplib::Result Verify(const std::string& userId, const std::string& token,
                           time_t timeoutSeconds = 5) {
        auto body = nlohmann::json{{"userId", userId}, {"token", token}}.dump();
        return Client(timeoutSeconds)
            .Post(BackendService::kVerifyLoginPath, body, "application/json");
    }

    BackendService backend;
};

TEST_F(BackendServiceTest, ServesOnLoopbackOnly) {
    EXPECT_EQ(backend.BaseUrl(), "http://127.0.0.1:" + std::to_string(backend.Port()));
    EXPECT_GT(backend.Port(), 0);
}

TEST_F(BackendServiceTest, ForceLoginAnswersTheSwitchedData) {
    rt::DevicePanel panel;
    backend.RegisterSwitches(panel);
    for (std::string value : {"true", "false", "true"}) {
        ASSERT_TRUE(panel.Set("force-login", value));
        auto res = Client().Get(BackendService::kForceLoginPath);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(nlohmann::json::parse(res->body), (nlohmann::json{{"data", value == "true"}}));
    }
}

TEST_F(BackendServiceTest, EleventhCharacterIsOneOnlyForAnIssuedToken) {
    struct Case {
        std::string userId, token;
        char expected;
    } cases[] = {
        {"guest-7", kGoodToken, '1'},
        {"guest-7", "tok-4f1e-forged", '0'},
        {"guest-8", kGoodToken, '0'},
        {"guest-7", "", '0'},
    };
    for (const auto& c : cases) {
        auto res = Verify(c.userId, c.token);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        ASSERT_GT(res->body.size(), 10u);
        EXPECT_EQ(res->body[10], c.expected) << c.userId << " " << c.token;
        if (!c.token.empty()) {
            EXPECT_EQ(res->body.find(c.token), std::string::npos);
        }
    }
}

TEST_F(BackendServiceTest, RecordsCarryNoToken) {
    Verify("guest-7", kGoodToken);
    auto records = backend.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].userId, "guest-7");
    EXPECT_EQ(records[0].outcome, "verified");
    EXPECT_EQ(records[0].path.find(kGoodToken), std::string::npos);
    EXPECT_EQ(records[0].outcome.find(kGoodToken), std::string::npos);
}

TEST(BackendServiceDefaults, VerifiesTheHostSdksGuestTokens) {
    BackendService backend;
    ASSERT_TRUE(backend.Start());
    const std::string token = sim::GuestTokens::Issue("guest-1");
    httplib::Client client("127.0.0.1", backend.Port());
    for (auto [userId, expected] : {std::pair{"guest-1", '1'}, std::pair{"guest-2", '0'}}) {
        auto body = nlohmann::json{{"userId", userId}, {"token", token}}.dump();
        auto res = client.Post(BackendService::kVerifyLoginPath, body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->body[10], expected) << userId;
    }
}

TEST_F(BackendServiceTest, WithoutVerifierEveryTokenIsRefused) {
    backend.SetVerifier(nullptr);
    auto res = Verify("guest-7", kGoodToken);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body[10], '0');
}

TEST_F(BackendServiceTest, RefusingModeRefusesAnIssuedToken) {
    rt::DevicePanel panel;
    backend.RegisterSwitches(panel);
    ASSERT_TRUE(panel.Set("backend", "refuses"));
    auto res = Verify("guest-7", kGoodToken);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body[10], '0');
}

TEST_F(BackendServiceTest, FailingModeAnswersServerErrorOnBothPaths) {
    backend.SetMode(BackendService::Mode::Fails);
    auto verify = Verify("guest-7", kGoodToken);
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->status, 500);
    auto force = Client().Get(BackendService::kForceLoginPath);
    ASSERT_TRUE(force);
    EXPECT_EQ(force->status, 500);
}

TEST_F(BackendServiceTest, MalformedAndOversizedBodiesAreRefused) {
    struct Case {
        std::string body;
        int status;
    } cases[] = {
        {"", 400},
        {"not json", 400},
        {"[1,2]", 400},
        {R"({"userId":"guest-7"})", 400},
        {R"({"userId":7,"token":"x"})", 400},
        {std::string(BackendService::kMaxBodyBytes + 1, 'a'), 413},
    };
    for (const auto& c : cases) {
        auto res = Client().Post(BackendService::kVerifyLoginPath, c.body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status) << c.body.substr(0, 40);
    }
}

TEST_F(BackendServiceTest, StalledRequestTimesOutAndLaterOneIsHeldUntilModeChanges) {
    backend.SetMode(BackendService::Mode::Stalls);
    auto timedOut = Verify("guest-7", kGoodToken, 1);
    EXPECT_FALSE(timedOut);

    auto held = std::async(std::launch::async, [&] { return Verify("guest-7", kGoodToken); });
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    backend.SetMode(BackendService::Mode::Verifies);
    auto res = held.get();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body[10], '1');
}

TEST_F(BackendServiceTest, StopReleasesStalledRequests) {
    backend.SetMode(BackendService::Mode::Stalls);
    auto held = std::async(std::launch::async,
                           [&] { return Client().Get(BackendService::kForceLoginPath); });
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    auto start = std::chrono::steady_clock::now();
    backend.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_FALSE(backend.Running());
    held.get();
}

// Sends a request head one line a second, as long as `lines` allows;
// answers whether the server closed the connection before the end.
bool TrickleUntilClosed(int port, int lines) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A server that answers but keeps the connection open is not waited for.
    const timeval patience{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    bool closed = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        std::string line = "GET /force-login HTTP/1.1\r\n";
        for (int i = 0; i < lines && !closed; ++i) {
            if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) < 0) {
                closed = true;
                break;
            }
            line = "X-Slow-" + std::to_string(i) + ": still coming\r\n";
            pollfd poll{fd, POLLIN, 0};
            if (::poll(&poll, 1, 1000) > 0) {
                // Whatever the server says before it closes, it must close.
                char buffer[512];
                ssize_t n;
                while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
                }
                closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                break;
            }
        }
    }
    ::close(fd);
    return closed;
}

// Clients that send a request a line at a time, as many as the server has
// threads, are let go, and a normal request is answered.
TEST_F(BackendServiceTest, ClientsThatTrickleTheirRequestAreLetGo) {
    std::vector<std::future<bool>> slow;
    for (int i = 0; i < 4; ++i)
        slow.push_back(std::async(
            std::launch::async, [port = backend.Port()] { return TrickleUntilClosed(port, 40); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    auto res = Verify("guest-7", kGoodToken, 30);
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(res->status, 200);
    for (auto& client : slow)
        EXPECT_TRUE(client.get()) << "a client that never finished its request was kept";
}

}  // namespace
