#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace testing_support {

// A loopback server that answers every GET and POST with one fixed status
// and body, or holds the request until it is destroyed; for the answers the
// real backend never gives.
class AnswerServer {
public:
    AnswerServer(int status, std::string body, bool stall = false)
        : m_status(status), m_body(std::move(body)), m_stall(stall) {
        auto handler = [this](const httplib::Request&, httplib::Response& res) {
            if (m_stall) {
                std::unique_lock lock(m_mutex);
                m_released.wait_for(lock, std::chrono::seconds(30), [this] { return m_stopping; });
                res.status = 503;
                return;
            }
            res.status = m_status;
            res.set_content(m_body, "application/json");
        };
        m_server.Get(".*", handler);
        m_server.Post(".*", handler);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~AnswerServer() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_released.notify_all();
        m_server.stop();
        m_thread.join();
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    httplib::Server m_server;
    int m_status;
    std::string m_body;
    bool m_stall;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_stopping = false;
};

}  // namespace testing_support
