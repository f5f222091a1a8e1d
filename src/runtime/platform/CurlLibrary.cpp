/*
 * Loads libcurl at run time and fills a table of function pointers that callers use in place of
 * linked functions. Get is the shared entry: its first call runs Open with the platform's library
 * name, and later calls return the same table or the same failure. Open hands out a table only
 * after the functions are bound and curl's global set-up has succeeded.
 */
#include "runtime/platform/CurlLibrary.h"

#include <mutex>

#include "runtime/core/HostPlatform.h"
#include "runtime/core/SharedLibrary.h"

namespace rt {

std::unique_ptr<CurlLibrary> CurlLibrary::Open(const std::string& file, std::string* error) {
    std::unique_ptr<CurlLibrary> curl(new CurlLibrary());
    // Kept out of the class because only this set-up calls it.
    CURLcode (*globalInit)(long) = nullptr;
    if (!SharedLibrary::Bind(
            file, "libcurl", error, [&](const SharedLibrary& library, std::string& missing) {
                library.Find("curl_easy_init", curl->easy_init, missing);
                library.Find("curl_easy_cleanup", curl->easy_cleanup, missing);
                library.Find("curl_easy_setopt", curl->easy_setopt, missing);
                library.Find("curl_easy_getinfo", curl->easy_getinfo, missing);
                library.Find("curl_easy_strerror", curl->easy_strerror, missing);
                library.Find("curl_multi_init", curl->multi_init, missing);
                library.Find("curl_multi_cleanup", curl->multi_cleanup, missing);
                library.Find("curl_multi_add_handle", curl->multi_add_handle, missing);
                library.Find("curl_multi_remove_handle", curl->multi_remove_handle, missing);
                library.Find("curl_multi_perform", curl->multi_perform, missing);
                library.Find("curl_multi_info_read", curl->multi_info_read, missing);
                library.Find("curl_multi_poll", curl->multi_poll, missing);
                library.Find("curl_multi_wakeup", curl->multi_wakeup, missing);
                library.Find("curl_slist_append", curl->slist_append, missing);
                library.Find("curl_slist_free_all", curl->slist_free_all, missing);
                library.Find("curl_url", curl->url, missing);
                library.Find("curl_url_cleanup", curl->url_cleanup, missing);
                library.Find("curl_url_get", curl->url_get, missing);
                library.Find("curl_url_set", curl->url_set, missing);
                library.Find("curl_free", curl->free, missing);
                library.Find("curl_global_init", globalInit, missing);
            }))
        return nullptr;
    // Global set-up has to precede any other use of curl's handles. The functions are bound by
    // now, so easy_strerror can already word the failure.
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
    // Threads arriving during the first load wait for it to end. A failed load is not tried again:
    // `failure` keeps its reason for later callers, and `error` is left untouched on success.
    std::call_once(once, [] { library = Open(HostPlatform::Current().HttpLibrary(), &failure); });
    if (!library && error)
        *error = failure;
    return library.get();
}

}  // namespace rt
