#include "runtime/platform/CurlLibrary.h"

#include <mutex>
#include <optional>

#include "runtime/core/HostPlatform.h"
#include "runtime/core/SharedLibrary.h"

namespace rt {

namespace {

// Notes the first function the library lacks in `missing`.
template <class Function>
void Find(const SharedLibrary& library, const char* name, Function*& function,
          std::string* missing) {
    function = library.Find<Function>(name);
    if (!function && missing->empty())
        *missing = name;
}
}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::Open(const std::string& file, std::string* error) {
    std::string why;
    std::optional<SharedLibrary> handle = SharedLibrary::Open(file, why);
    if (!handle) {
        if (error)
            *error = "libcurl could not be loaded: " + why;
        return nullptr;
    }
    std::unique_ptr<CurlLibrary> curl(new CurlLibrary());
    std::string missing;
    Find(*handle, "curl_easy_init", curl->easy_init, &missing);
    Find(*handle, "curl_easy_cleanup", curl->easy_cleanup, &missing);
    Find(*handle, "curl_easy_setopt", curl->easy_setopt, &missing);
    Find(*handle, "curl_easy_getinfo", curl->easy_getinfo, &missing);
    Find(*handle, "curl_easy_strerror", curl->easy_strerror, &missing);
    Find(*handle, "curl_multi_init", curl->multi_init, &missing);
    Find(*handle, "curl_multi_cleanup", curl->multi_cleanup, &missing);
    Find(*handle, "curl_multi_add_handle", curl->multi_add_handle, &missing);
    Find(*handle, "curl_multi_remove_handle", curl->multi_remove_handle, &missing);
    Find(*handle, "curl_multi_perform", curl->multi_perform, &missing);
    Find(*handle, "curl_multi_info_read", curl->multi_info_read, &missing);
    Find(*handle, "curl_multi_poll", curl->multi_poll, &missing);
    Find(*handle, "curl_multi_wakeup", curl->multi_wakeup, &missing);
    Find(*handle, "curl_slist_append", curl->slist_append, &missing);
    Find(*handle, "curl_slist_free_all", curl->slist_free_all, &missing);
    Find(*handle, "curl_url", curl->url, &missing);
    Find(*handle, "curl_url_cleanup", curl->url_cleanup, &missing);
    Find(*handle, "curl_url_get", curl->url_get, &missing);
    Find(*handle, "curl_url_set", curl->url_set, &missing);
    Find(*handle, "curl_free", curl->free, &missing);
    CURLcode (*globalInit)(long) = nullptr;
    Find(*handle, "curl_global_init", globalInit, &missing);
    if (!missing.empty()) {
        handle->Close();
        if (error)
            *error = "libcurl could not be loaded: " + file + " has no " + missing;
        return nullptr;
    }
    if (CURLcode result = globalInit(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
        if (error)
            *error = "libcurl could not be set up: " + std::string(curl->easy_strerror(result));
        return nullptr;
    }
    return curl;
}

const CurlLibrary* CurlLibrary::Get(std::string* error) {
    static std::once_flag once;
    static std::unique_ptr<CurlLibrary> library;
    static std::string failure;
    std::call_once(once, [] { library = Open(HostPlatform::Current().HttpLibrary(), &failure); });
    if (!library && error)
        *error = failure;
    return library.get();
}

}  // namespace rt
