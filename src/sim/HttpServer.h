#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace sim {

// A plain HTTP server for the loopback, served by a module that is loaded
// when the first server is made: its HTTP library brings TLS libraries and
// their set-up, which a run without a backend never needs.
class HttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
    };
    // Runs on the server's threads with the request's body.
    using Route = std::function<Answer(const std::string& body)>;
    struct Limits {
        size_t maxBodyBytes = 0;  // larger bodies get 413 before they are read
        int timeoutSeconds = 5;   // for a request to arrive, and for each write of its answer
        int threads = 4;
    };

    virtual ~HttpServer() = default;

    virtual void Get(const std::string& path, Route route) = 0;
    virtual void Post(const std::string& path, Route route) = 0;
    // Binds `host` on a free port; 0 when none could be bound.
    virtual int Bind(const std::string& host) = 0;
    // Serves until Stop, on the calling thread.
    virtual void Serve() = 0;
    virtual bool Serving() const = 0;
    virtual void Stop() = 0;

    // Null with the reason when the module cannot be loaded.
    static std::unique_ptr<HttpServer> Make(const Limits& limits, std::string* error);
};

// The module's one entry point.
using MakeHttpServerFunction = HttpServer* (*)(const HttpServer::Limits& limits);
inline constexpr const char* kMakeHttpServerSymbol = "velmora_make_http_server";

}  // namespace sim
