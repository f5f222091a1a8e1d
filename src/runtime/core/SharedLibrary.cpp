/*
 * Bind opens the library through Open, lets the callback look up its functions, and hands the
 * library over only if none was missing. No destructor unloads it, so the handle stays open until
 * Close is called.
 */
#include "runtime/core/SharedLibrary.h"

#include <dlfcn.h>

namespace rt {

std::optional<SharedLibrary> SharedLibrary::Open(const std::string& file, std::string& error) {
    // Clears any older error, so that the dlerror below speaks of this dlopen.
    dlerror();
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : file;
        return std::nullopt;
    }
    return SharedLibrary(handle);
}

std::optional<SharedLibrary> SharedLibrary::Bind(
    const std::string& file, const std::string& what, std::string* error,
    const std::function<void(const SharedLibrary& library, std::string& missing)>& bind) {
    std::string why;
    std::optional<SharedLibrary> library = Open(file, why);
    if (!library) {
        if (error)
            *error = what + " could not be loaded: " + why;
        return std::nullopt;
    }
    std::string missing;
    bind(*library, missing);
    if (!missing.empty()) {
        // Functions that bind did find point into the unloaded library from here on and must not
        // be called.
        library->Close();
        if (error)
            *error = what + " could not be loaded: " + file + " has no " + missing;
        return std::nullopt;
    }
    return library;
}

void* SharedLibrary::Symbol(const char* name) const {
    return dlsym(m_handle, name);
}

void SharedLibrary::Close() {
    dlclose(m_handle);
    m_handle = nullptr;
}

}  // namespace rt
