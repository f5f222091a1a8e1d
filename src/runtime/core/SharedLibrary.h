#pragma once

#include <functional>
#include <optional>
#include <string>

namespace rt {

// A library loaded at run time by the dynamic loader, with its own symbols
// (RTLD_LOCAL) all bound at once (RTLD_NOW).
class SharedLibrary {
public:
    // Loads `file` (a path or a name the loader finds); nothing, with the
    // loader's reason (or the file's name when it gives none) in `error`.
    static std::optional<SharedLibrary> Open(const std::string& file, std::string& error);
    // Loads `file` and has `bind` set each function it needs with the
    // three-argument Find; nothing, the library unloaded again, when the
    // file or a function is missing, with "<what> could not be loaded: ..."
    // in `error` (where given).
    static std::optional<SharedLibrary> Bind(
        const std::string& file, const std::string& what, std::string* error,
        const std::function<void(const SharedLibrary& library, std::string& missing)>& bind);

    // The function `name`, or null when the library has none.
    template <class F>
    F* Find(const char* name) const {
        return reinterpret_cast<F*>(Symbol(name));
    }
    // Sets `function` to the function `name`; when there is none, names it
    // in `missing`, unless an earlier one is named there already.
    template <class F>
    void Find(const char* name, F*& function, std::string& missing) const {
        function = Find<F>(name);
        if (!function && missing.empty())
            missing = name;
    }

    // Unloads a library found unfit for use. One in use is never unloaded:
    // code and state in it may be reached until the process ends.
    void Close();

private:
    explicit SharedLibrary(void* handle) : m_handle(handle) {}
    void* Symbol(const char* name) const;

    void* m_handle;
};

}  // namespace rt
