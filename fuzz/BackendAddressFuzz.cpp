// Joining the backend's base address with a path, on arbitrary text (base and
// path split at the first line break): a refusal gives a reason that never
// repeats the base; an accepted address starts with the base's text, joins
// with one slash and keeps an http or https scheme; the loopback check takes
// the same text without failing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/platform/Loopback.h"
#include "session/BackendAddress.h"

using velmora::BackendAddress;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\n');
    std::string_view base = input.substr(0, split);
    std::string_view path = split == std::string_view::npos ? "" : input.substr(split + 1);
    rt::Loopback::IsHost(base);

    std::string error;
    auto joined = BackendAddress::Join(base, path, &error);
    if (!joined) {
        // The reasons are fixed phrases, so an address in one was repeated from the base.
        bool repeatsBase =
            base.find("://") != std::string_view::npos && error.find(base) != std::string::npos;
        if (error.empty() || repeatsBase)
            std::abort();
        return 0;
    }
    std::string_view trimmed = base;
    while (!trimmed.empty() && trimmed.back() == '/')
        trimmed.remove_suffix(1);
    std::string_view result = *joined;
    if (result.substr(0, trimmed.size()) != trimmed)
        std::abort();
    std::string_view tail = result.substr(trimmed.size());
    if (tail.empty() || tail[0] != '/' || tail.substr(tail.size() - path.size()) != path)
        std::abort();
    std::string scheme(base.substr(0, base.find("://")));
    for (char& c : scheme)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (scheme != "https" && scheme != "http")
        std::abort();
    return 0;
}
