// The settings reader on arbitrary text: loading answers true or false and
// leaves the settings as they were on false; the getters, with paths taken
// from the keys read, give a value of the asked type or the default.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/Debug.h"
#include "runtime/platform/Settings.h"

namespace {

// Dotted paths to the members of the first levels, and a few malformed ones.
void CollectPaths(const nlohmann::json& value, const std::string& prefix, int depth,
                  std::vector<std::string>& paths) {
    if (!value.is_object() || depth > 3 || paths.size() > 64)
        return;
    for (const auto& [name, member] : value.items()) {
        std::string path = prefix.empty() ? name : prefix + "." + name;
        paths.push_back(path);
        CollectPaths(member, path, depth + 1, paths);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        rt::Debug::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rt::Settings settings;
    settings.LoadText(R"({"before":{"kept":7}})", "seed");
    if (!settings.LoadText(text, "fuzz")) {
        if (settings.Source() != "seed" || settings.GetInt("before.kept", 0) != 7)
            std::abort();
        return 0;
    }
    std::vector<std::string> paths{"", ".", "a..b", "a.", ".a", "missing.deeper"};
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    CollectPaths(parsed, "", 0, paths);
    for (const std::string& path : paths) {
        settings.GetString(path, "d");
        settings.GetInt(path, 1);
        float number = settings.GetFloat(path, 0.5f);
        if (std::isnan(number))
            std::abort();
        settings.GetBool(path, true);
        bool had = settings.Has(path);
        if (settings.SetString(path, "set")) {
            if (settings.GetString(path, "d") != "set")
                std::abort();
        } else if (had) {
            std::abort();
        }
    }
    return 0;
}
