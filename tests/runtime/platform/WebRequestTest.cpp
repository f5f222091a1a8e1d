#include "runtime/platform/WebRequest.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "support/LogCapture.h"

namespace {

using namespace std::chrono_literals;
using testing_support::LogCapture;
using Kind = rt::WebRequest::ErrorKind;

// A loopback HTTP server with a few routes; "/slow" answers only once the
// test releases it (or after five seconds).
class TestServer {
public:
    TestServer() {
        m_server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        m_server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            m_seenType = req.get_header_value("Content-Type");
            m_seenToken = req.get_header_value("X-Token");
            res.set_content(req.body, "text/plain");
        });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            m_released.wait_for(lock, 5s, [this] { return m_release; });
            res.set_content("late", "text/plain");
        });
        m_server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1 << 20, 'b'), "text/plain");
        });
        // Chunked, with no length announced, until the client goes.
        m_server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                static const std::string chunk(16 * 1024, 'e');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        for (int i = 0; i < 5000 && !m_server.is_running(); ++i)
            std::this_thread::sleep_for(1ms);
    }
    ~TestServer() {
        Release();
        m_server.stop();
        m_thread.join();
    }
    void Release() {
        std::lock_guard lock(m_mutex);
        m_release = true;
        m_released.notify_all();
    }
    std::pair<std::string, std::string> SeenTypeAndToken() {
        std::lock_guard lock(m_mutex);
        return {m_seenType, m_seenToken};
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
    std::string m_seenType;
    std::string m_seenToken;
};

// A loopback port that nothing listens on.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Waits on the worker thread, bounded.
bool WaitDone(const rt::WebRequest& request, std::chrono::seconds limit = 8s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    return request.IsDone();
}

TEST(WebRequest, GetsAnAnswer) {
    TestServer server;
    auto request = rt::WebRequest::Get(server.Url("/hello"));
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request.Error(), Kind::None);
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.Text(), "hello");
    EXPECT_EQ(request.ErrorMessage(), "");
}

TEST(WebRequest, PostsTheBodyWithItsTypeAndHeaders) {
    TestServer server;
    std::string body(5000, 'b');
    auto request = rt::WebRequest::Post(server.Url("/echo"), body, "application/json",
                                        {.headers = {{"X-Token", "t1"}}});
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request.Error(), Kind::None);
    EXPECT_EQ(request.Text(), body);
    auto [type, token] = server.SeenTypeAndToken();
    EXPECT_EQ(type, "application/json");
    EXPECT_EQ(token, "t1");
}

TEST(WebRequest, AnErrorStatusKeepsItsStatusAndText) {
    TestServer server;
    LogCapture log;
    auto request = rt::WebRequest::Get(server.Url("/missing"));
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request.Error(), Kind::HttpStatus);
    EXPECT_EQ(request.Status(), 404);
    EXPECT_EQ(request.Text(), "nope");
    EXPECT_TRUE(log.Contains("404"));
}

TEST(WebRequest, AnAnswerPastTheBodyLimitIsStoppedWhileItArrives) {
    TestServer server;
    struct Case {
        const char* path;
        size_t limit;
        Kind expected;
        const char* text;
    };
    const Case cases[] = {
        {"/hello", 5, Kind::None, "hello"},
        {"/hello", 4, Kind::TooLarge, ""},
        {"/big", 64 * 1024, Kind::TooLarge, ""},
        {"/endless", 64 * 1024, Kind::TooLarge, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit));
        LogCapture log;
        auto request = rt::WebRequest::Get(server.Url(c.path), {.maxBodyBytes = c.limit});
        // Well before the time-out: the transfer is cut, not waited out.
        ASSERT_TRUE(WaitDone(request, 5s));
        EXPECT_EQ(request.Error(), c.expected);
        EXPECT_EQ(request.Text(), c.text);
        if (c.expected == Kind::TooLarge) {
            EXPECT_TRUE(log.Contains("too large")) << request.ErrorMessage();
        }
    }
}

TEST(WebRequest, AClosedPortFailsAsAConnectionErrorWithinTheTimeOut) {
    LogCapture log;
    auto url = "http://user:pw9@127.0.0.1:" + std::to_string(ClosedPort()) +
               "/api/open/force_login?token=abc123#frag";
    auto start = std::chrono::steady_clock::now();
    auto request = rt::WebRequest::Get(url, {.timeoutSeconds = 3.0});
    ASSERT_TRUE(WaitDone(request));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(request.Error(), Kind::Connection);
    EXPECT_EQ(request.Status(), 0);

    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("/api/open/force_login"), std::string::npos) << lines[0].text;
    for (const char* hidden : {"abc123", "token", "frag", "pw9", "user"})
        EXPECT_EQ(lines[0].text.find(hidden), std::string::npos) << lines[0].text;
}

TEST(WebRequest, ASlowAnswerTimesOut) {
    TestServer server;
    auto request = rt::WebRequest::Get(server.Url("/slow"), {.timeoutSeconds = 0.3});
    ASSERT_TRUE(WaitDone(request, 4s));
    EXPECT_EQ(request.Error(), Kind::Timeout);
}

TEST(WebRequest, RefusesPlainHttpBeyondLoopbackAndOtherSchemes) {
    const std::vector<std::string> refused{
        "http://example.com/x",
        "http://127.0.0.1.example.org/x",
        "http://10.0.0.1/",
        "ftp://127.0.0.1/x",
        "file:///etc/passwd",
        "not a url",
        "",
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        LogCapture log;
        auto request = rt::WebRequest::Get(url);
        EXPECT_TRUE(request.IsDone());
        EXPECT_EQ(request.Error(), Kind::Refused);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    auto injected =
        rt::WebRequest::Get("http://127.0.0.1:1/", {.headers = {{"X-A", "1\r\nX-B: 2"}}});
    EXPECT_EQ(injected.Error(), Kind::Refused);
}

TEST(WebRequest, LoopbackNamesAndHttpsAreNotRefused) {
    TestServer server;
    auto byName = rt::WebRequest::Get(server.Url("/hello").replace(7, 9, "localhost"));
    ASSERT_TRUE(WaitDone(byName));
    EXPECT_EQ(byName.Text(), "hello");

    // All of 127.0.0.0/8 is loopback: the closed port refuses, not we.
    for (const char* host : {"127.0.0.2", "127.255.0.9"}) {
        auto other = rt::WebRequest::Get("http://" + std::string(host) + ":" +
                                         std::to_string(ClosedPort()) + "/");
        ASSERT_TRUE(WaitDone(other));
        EXPECT_EQ(other.Error(), Kind::Connection) << host;
    }

    // Nothing speaks TLS on the closed port: refused by the peer, not by us.
    auto secure = rt::WebRequest::Get("https://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    ASSERT_TRUE(WaitDone(secure));
    EXPECT_EQ(secure.Error(), Kind::Connection);
}

// A stand-in proxy on another loopback address that counts the
// connections made to it and closes each at once.
class CountingListener {
public:
    CountingListener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.0.3", &address.sin_addr);
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_fd, 16) != 0)
            throw std::runtime_error("the stand-in proxy cannot listen");
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            for (int client; (client = ::accept(m_fd, nullptr, nullptr)) >= 0;) {
                if (m_stopping)
                    break;
                ++m_accepted;
                ::close(client);
            }
        });
    }
    ~CountingListener() {
        m_stopping = true;
        ::shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_fd);
    }
    std::string Address() const { return "127.0.0.3:" + std::to_string(m_port); }
    int Accepted() const { return m_accepted; }

private:
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_accepted{0};
    std::thread m_thread;
};

// Every proxy variable libcurl reads is set to a proxy that counts what
// reaches it: a request to a loopback host goes straight to it, and none
// ever touches the proxy.
TEST(WebRequest, LoopbackRequestsNeverGoThroughAProxy) {
    TestServer server;
    CountingListener proxy;
    const std::vector<std::pair<const char*, std::string>> variables{
        {"http_proxy", "http://" + proxy.Address()},  {"https_proxy", "http://" + proxy.Address()},
        {"HTTPS_PROXY", "http://" + proxy.Address()}, {"ALL_PROXY", "socks5://" + proxy.Address()},
        {"all_proxy", "http://" + proxy.Address()},
    };
    for (const auto& [name, value] : variables)
        ::setenv(name, value.c_str(), 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");

    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        auto request = rt::WebRequest::Post(server.Url("/echo").replace(7, 9, host), "token=t0k",
                                            "text/plain");
        ASSERT_TRUE(WaitDone(request));
        EXPECT_EQ(request.Error(), Kind::None) << request.ErrorMessage();
        EXPECT_EQ(request.Text(), "token=t0k");
    }
    auto secure = rt::WebRequest::Get("https://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    ASSERT_TRUE(WaitDone(secure));
    EXPECT_EQ(secure.Error(), Kind::Connection);
    EXPECT_EQ(proxy.Accepted(), 0);

    // The proxy does count: a host that is not on the loopback goes to it.
    auto away = rt::WebRequest::Get("https://velmora.invalid/", {.timeoutSeconds = 2.0});
    ASSERT_TRUE(WaitDone(away));
    EXPECT_NE(away.Error(), Kind::None);
    EXPECT_EQ(proxy.Accepted(), 1);
    for (const auto& [name, value] : variables)
        ::unsetenv(name);
}

TEST(WebRequest, DestroyingAnUnfinishedRequestStopsItAtOnce) {
    TestServer server;
    auto start = std::chrono::steady_clock::now();
    {
        auto request = rt::WebRequest::Get(server.Url("/slow"));
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(request.IsDone());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST(WebRequest, CountsInFlightUntilTheTransferEndsAndNotWhenRefused) {
    TestServer server;
    const int before = rt::WebRequest::InFlight();
    auto refused = rt::WebRequest::Get("http://example.com/x");
    EXPECT_EQ(rt::WebRequest::InFlight(), before);
    {
        auto slow = rt::WebRequest::Get(server.Url("/slow"));
        EXPECT_EQ(rt::WebRequest::InFlight(), before + 1);
        server.Release();
        ASSERT_TRUE(WaitDone(slow));
        EXPECT_EQ(rt::WebRequest::InFlight(), before);
        auto stopped = rt::WebRequest::Get(server.Url("/hello"));
    }
    EXPECT_EQ(rt::WebRequest::InFlight(), before);
}

class Fetcher : public rt::Component {
public:
    bool finished = false;
    Kind error = Kind::None;
    std::string text;

    rt::Task Fetch(std::string url) {
        auto request = std::make_shared<rt::WebRequest>(rt::WebRequest::Get(url));
        co_await request;
        error = request->Error();
        text = request->Text();
        finished = true;
    }
};

TEST(WebRequest, ATimedTaskWaitsForItWhileFramesGoOn) {
    TestServer server;
    rt::World world;
    auto& fetcher = rt::GameObject::Create("Fetcher").AddComponent<Fetcher>();
    fetcher.StartCoroutine(fetcher.Fetch(server.Url("/slow")));

    world.RunFrames(30);
    EXPECT_EQ(world.FrameCount(), 30);
    EXPECT_FALSE(fetcher.finished);

    server.Release();
    auto deadline = std::chrono::steady_clock::now() + 8s;
    while (!fetcher.finished && std::chrono::steady_clock::now() < deadline) {
        world.RunFrames(1);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(fetcher.finished);
    EXPECT_EQ(fetcher.error, Kind::None);
    EXPECT_EQ(fetcher.text, "late");
}

}  // namespace
