#include "runtime/core/SharedLibrary.h"

#include <dlfcn.h>

namespace rt {

std::optional<SharedLibrary> SharedLibrary::Open(const std::string& file, std::string& error) {
    dlerror();
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : file;
        return std::nullopt;
    }
    return SharedLibrary(handle);
}

void* SharedLibrary::Symbol(const char* name) const {
    return dlsym(m_handle, name);
}

void SharedLibrary::Close() {
    dlclose(m_handle);
    m_handle = nullptr;
}

}  // namespace rt
