/*
 * Finds and loads the HTTP server module on first use and makes servers through the one function
 * looked up in it. The outcome of the load, a function pointer or an error text, is kept for the
 * rest of the process and shared by all callers of Make.
 */
#include "sim/HttpServer.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <type_traits>

#include "runtime/core/Application.h"
#include "runtime/core/SharedLibrary.h"

namespace sim {

namespace {
namespace fs = std::filesystem;

constexpr const char* kModuleName = "velmora-http.so";

// Beside the program, else where the build put it.
std::string ModulePath() {
    std::error_code ec;
    fs::path dir = rt::Application::ProgramDirectory();
    // With the error_code form, a file system error counts as "not there" and leads to the
    // built-in path; it does not throw.
    if (!dir.empty() && fs::exists(dir / kModuleName, ec))
        return (dir / kModuleName).string();
    return VELMORA_HTTP_MODULE;
}

struct Module {
    MakeHttpServerFunction make = nullptr;
    std::string error;
};

// Threads that arrive together wait for a single load. A failure is kept too: later calls report
// the same error and do not try again.
const Module& LoadedModule() {
    static std::once_flag once;
    static Module module;
    std::call_once(once, [] {
        std::string path = ModulePath();
        std::string why;
        // Kept loaded: the server's threads run its code until they end.
        std::optional<rt::SharedLibrary> library = rt::SharedLibrary::Open(path, why);
        if (!library) {
            module.error = "the HTTP server module could not be loaded: " + why;
            return;
        }
        module.make =
            library->Find<std::remove_pointer_t<MakeHttpServerFunction>>(kMakeHttpServerSymbol);
        if (!module.make)
            module.error = "the HTTP server module " + path + " has no " + kMakeHttpServerSymbol;
    });
    return module;
}
}  // namespace

// The caller owns the server. The error may be null when the reason is not wanted, and it is left
// untouched on success.
std::unique_ptr<HttpServer> HttpServer::Make(const Limits& limits, std::string* error) {
    const Module& module = LoadedModule();
    if (!module.make) {
        if (error)
            *error = module.error;
        return nullptr;
    }
    return std::unique_ptr<HttpServer>(module.make(limits));
}

}  // namespace sim
