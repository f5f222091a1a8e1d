// The HTTP server module: the one place that links the HTTP library.
#include <httplib.h>

#include <chrono>
#include <utility>

#include "sim/HttpServer.h"
#include "sim/modules/RequestDeadlineServer.h"

namespace sim {

namespace {

// Adapts the HTTP library to HttpServer. Bind must succeed before Serve, which then blocks its
// caller until Stop is called from another thread.
class HttplibServer : public HttpServer {
public:
    // The one timeout limit is used twice: as the time for a request to arrive and as the time for
    // a write.
    explicit HttplibServer(const Limits& limits)
        : m_server(std::chrono::seconds(limits.timeoutSeconds),
                   std::chrono::seconds(limits.timeoutSeconds)) {
        // Zero or a negative count still gives one worker, as a pool without workers would never
        // serve a connection.
        const int threads = limits.threads > 0 ? limits.threads : 1;
        // The library calls this when it starts listening and deletes the pool afterwards. The
        // count is captured by value because `limits` may be gone by then.
        m_server.new_task_queue = [threads] {
            return new httplib::ThreadPool(static_cast<size_t>(threads));
        };
        if (limits.maxBodyBytes > 0)
            m_server.set_payload_max_length(limits.maxBodyBytes);
    }

    void Get(const std::string& path, Route route) override {
        m_server.Get(path, Handler(std::move(route)));
    }
    void Post(const std::string& path, Route route) override {
        m_server.Post(path, Handler(std::move(route)));
    }
    int Bind(const std::string& host) override {
        int port = m_server.bind_to_any_port(host);
        // The library reports a failed bind as a negative port; callers see 0 instead.
        return port > 0 ? port : 0;
    }
    void Serve() override { m_server.listen_after_bind(); }
    bool Serving() const override { return m_server.is_running(); }
    void Stop() override { m_server.stop(); }

private:
    // The route moves into the closure, which lives as long as the library's routing table. It
    // sees only the request body; an empty answer body sets no content type either.
    static httplib::Server::Handler Handler(Route route) {
        return [route = std::move(route)](const httplib::Request& req, httplib::Response& res) {
            Answer answer = route(req.body);
            res.status = answer.status;
            if (!answer.body.empty())
                res.set_content(answer.body, answer.contentType);
        };
    }

    RequestDeadlineServer m_server;
};

}  // namespace

}  // namespace sim

// C linkage keeps the name unmangled and default visibility exports it, so it can be looked up by
// name. Nothing here keeps the server, so the caller owns it.
extern "C" __attribute__((visibility("default"))) sim::HttpServer* velmora_make_http_server(
    const sim::HttpServer::Limits& limits) {
    return new sim::HttplibServer(limits);
}
