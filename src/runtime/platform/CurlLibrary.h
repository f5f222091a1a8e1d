#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace rt {

// libcurl, loaded when a request first needs it instead of at start: it
// brings some thirty libraries of its own, which a run that makes no
// request never touches. Calls go through the functions below.
class CurlLibrary {
public:
    // The process's library, loaded and set up once, from any thread; null
    // with the reason when it cannot be loaded.
    static const CurlLibrary* Get(std::string* error);
    // Loads the library from `file` (a name the dynamic loader finds);
    // null with the reason when it is missing or lacks a function.
    static std::unique_ptr<CurlLibrary> Open(const std::string& file, std::string* error);

    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
    CURLU* (*url)();
    void (*url_cleanup)(CURLU*);
    CURLUcode (*url_get)(const CURLU*, CURLUPart, char**, unsigned int);
    CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int);
    void (*free)(void*);

    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

private:
    // Once loaded the library stays: its global state outlives every handle.
    CurlLibrary() = default;
};

}  // namespace rt
