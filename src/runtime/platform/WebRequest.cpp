/*
 * Runs one HTTP exchange per object on libcurl. The constructor checks the options, the URL and
 * the headers, then either finishes the request on the spot or starts a thread in Run, which
 * drives a multi handle until the transfer ends or Stop asks it to give up. Both sides share a
 * heap-held State: the worker fills in the results and Finish publishes them by setting `done`.
 * The readers go through IsDone, which looks at that flag first and logs a failure once. Stop sets
 * a flag, wakes the worker and joins it, so State outlives the thread that uses it.
 */
#include "runtime/platform/WebRequest.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <mutex>

#include <sys/socket.h>

#include "runtime/core/Debug.h"
#include "runtime/platform/CurlLibrary.h"
#include "runtime/platform/Loopback.h"

namespace rt {

namespace {

// The loaded library; only once CurlLibrary::Get has given it.
const CurlLibrary& Curl() {
    return *CurlLibrary::Get(nullptr);
}

struct EasyDeleter {
    void operator()(CURL* handle) const { Curl().easy_cleanup(handle); }
};
struct MultiDeleter {
    void operator()(CURLM* handle) const { Curl().multi_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { Curl().slist_free_all(list); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { Curl().url_cleanup(url); }
};
// Strings handed out by libcurl must go back to its own free function.
struct CurlText {
    void operator()(char* text) const { Curl().free(text); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Multi = std::unique_ptr<CURLM, MultiDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;
using Url = std::unique_ptr<CURLU, UrlDeleter>;

// Gives an empty string both for a part the URL lacks and for a failed read; callers don't tell
// the two apart.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    if (Curl().url_get(url, part, &raw, 0) != CURLUE_OK || !raw)
        return {};
    std::unique_ptr<char, CurlText> text(raw);
    return text.get();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

constexpr const char* kPlainHttpRule = "plain http is allowed only to a loopback host; use https";

struct Target {
    // Why the URL may not be fetched, or empty when it may.
    std::string refusal;
    bool plainHttp = false;
    bool loopback = false;
};

// Parses with libcurl's own URL parser, so the check and the later transfer read the URL alike.
// With no flags set the parser guesses no scheme: "host/path" is refused as not absolute.
Target TargetOf(const std::string& url) {
    Url parsed(Curl().url());
    if (!parsed || Curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return {"not a valid absolute URL"};
    Target target;
    std::string scheme = Lower(UrlPart(parsed.get(), CURLUPART_SCHEME));
    target.plainHttp = scheme == "http";
    target.loopback = Loopback::IsHost(UrlPart(parsed.get(), CURLUPART_HOST));
    if (!target.plainHttp && scheme != "https")
        target.refusal = "only http and https are allowed";
    else if (target.plainHttp && !target.loopback)
        target.refusal = kPlainHttpRule;
    return target;
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

const char* KindName(WebRequest::ErrorKind kind) {
    switch (kind) {
        case WebRequest::ErrorKind::None:
            return "none";
        case WebRequest::ErrorKind::Connection:
            return "connection";
        case WebRequest::ErrorKind::Timeout:
            return "timeout";
        case WebRequest::ErrorKind::HttpStatus:
            return "http status";
        case WebRequest::ErrorKind::Refused:
            return "refused";
        case WebRequest::ErrorKind::TooLarge:
            return "too large";
    }
    return "none";
}

}  // namespace

namespace {
// Counts started workers that have not finished. The constructor raises it and Finish lowers it.
std::atomic<int> g_inFlight{0};
}  // namespace

// Held by pointer so that its address stays the same when a WebRequest is moved: the running
// worker keeps a reference to it.
struct WebRequest::State {
    std::string method;
    std::string url;
    std::string body;
    std::string contentType;
    Options options;
    bool plainHttp = false;
    bool loopback = false;
    // Set by the worker when a plain-http connection would leave the loopback.
    bool leftLoopback = false;

    // Written by the worker before `done` is set, read after.
    int status = 0;
    std::string text;
    ErrorKind error = ErrorKind::None;
    std::string message;

    std::atomic<bool> done{false};
    // Set by Stop and looked at by the worker before each round of its loop.
    std::atomic<bool> stop{false};
    mutable std::atomic<bool> reported{false};
    // The worker's multi handle while it runs, so that Stop() can wake it.
    std::mutex wakeMutex;
    // Guarded by wakeMutex; null before the worker has published its handle and after it has
    // withdrawn it.
    CURLM* multi = nullptr;

    // Whether the request counts in InFlight until it finishes.
    bool counted = false;
    // Set by the worker when the body outgrew the limit.
    bool tooLarge = false;

    // libcurl's body callback: a short count stops the transfer.
    static size_t AppendBody(char* data, size_t size, size_t count, void* target) {
        auto& state = *static_cast<State*>(target);
        const size_t bytes = size * count;
        const size_t limit = state.options.maxBodyBytes;
        // Compares with the room left rather than adding sizes, which could overflow. With a limit
        // of 100 and 80 bytes held, the room is 20: a chunk of 20 is taken, one of 21 stops the
        // transfer. A limit of 0 skips the check.
        if (limit > 0 && bytes > limit - std::min(limit, state.text.size())) {
            state.tooLarge = true;
            return 0;
        }
        state.text.append(data, bytes);
        return bytes;
    }

    // libcurl's socket maker, which sees every address it connects to,
    // a proxy's included.
    static curl_socket_t OpenSocket(void* target, curlsocktype, curl_sockaddr* address) {
        auto& state = *static_cast<State*>(target);
        // The constructor judged only the host in the URL; here the resolved address is judged,
        // just before a socket is made for it. Returning CURL_SOCKET_BAD makes that connection
        // attempt fail.
        if (state.plainHttp && !Loopback::IsAddress(&address->addr, address->addrlen)) {
            state.leftLoopback = true;
            return CURL_SOCKET_BAD;
        }
        // SOCK_CLOEXEC keeps the socket from being inherited by a program this process starts.
        return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    void Finish(ErrorKind kind, std::string why) {
        error = kind;
        message = std::move(why);
        // The release store comes after the results are written and pairs with the acquire load in
        // IsDone: a thread that sees `done` also sees them. Nothing may write the results after
        // this.
        done.store(true, std::memory_order_release);
        // Requests refused before a thread was started were never counted, so they must not lower
        // the count. Lowering it after `done` means that a request gone from InFlight can already
        // be read.
        if (counted)
            g_inFlight.fetch_sub(1, std::memory_order_acq_rel);
    }

    // The one log line of a failure, written by whoever first sees it done.
    void Report() const {
        // The exchange lets a single caller through even if several threads ask at the same time.
        // Successes leave before it and log nothing.
        if (error == ErrorKind::None || reported.exchange(true))
            return;
        Debug::LogWarning("Web request " + method + " " + RedactUrl(url) + " failed (" +
                          KindName(error) + "): " + message);
    }
};

WebRequest WebRequest::Get(std::string url) {
    return Get(std::move(url), Options{});
}

WebRequest WebRequest::Get(std::string url, const Options& options) {
    return WebRequest("GET", std::move(url), {}, {}, options);
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
    return Post(std::move(url), std::move(body), std::move(contentType), Options{});
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType,
                            const Options& options) {
    return WebRequest("POST", std::move(url), std::move(body), std::move(contentType), options);
}

WebRequest::WebRequest(std::string method, std::string url, std::string body,
                       std::string contentType, const Options& options)
    : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    state.method = std::move(method);
    state.url = std::move(url);
    state.body = std::move(body);
    state.contentType = std::move(contentType);
    state.options = options;
    // The negated comparison also catches NaN, for which `<= 0` would be false; infinity needs the
    // second test.
    if (!(state.options.timeoutSeconds > 0.0) || !std::isfinite(state.options.timeoutSeconds)) {
        Debug::LogWarning("Web request " + RedactUrl(state.url) +
                          ": the time-out must be a positive number of seconds; " +
                          "the default is used");
        state.options.timeoutSeconds = kDefaultTimeoutSeconds;
    }

    std::string missing;
    // Must come before TargetOf, which uses the library through Curl().
    if (!CurlLibrary::Get(&missing)) {
        state.Finish(ErrorKind::Connection, missing);
        state.Report();
        return;
    }
    Target target = TargetOf(state.url);
    state.plainHttp = target.plainHttp;
    state.loopback = target.loopback;
    std::string refusal = target.refusal;
    if (refusal.empty() && HasLineBreak(state.contentType))
        refusal = "a header has a line break";
    // Headers are joined later as "name: value". A line break would start another header line, and
    // a colon would end the name early.
    for (const auto& [name, value] : state.options.headers)
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) ||
            name.find(':') != std::string::npos)
            refusal = "a header has an empty name, a colon in its name or a line break";
    if (!refusal.empty()) {
        state.Finish(ErrorKind::Refused, refusal);
        state.Report();
        return;
    }
    // Both steps come before the thread starts, since a quick worker could otherwise reach Finish
    // before it was counted.
    state.counted = true;
    g_inFlight.fetch_add(1, std::memory_order_acq_rel);
    m_worker = std::thread([&state] { Run(state); });
}

int WebRequest::InFlight() {
    return g_inFlight.load(std::memory_order_acquire);
}

WebRequest::WebRequest(WebRequest&& other) noexcept
    : m_state(std::move(other.m_state)), m_worker(std::move(other.m_worker)) {}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // The old worker must be joined before its State is replaced, and assigning to a thread
        // that is still joinable would end the process.
        Stop();
        m_state = std::move(other.m_state);
        m_worker = std::move(other.m_worker);
    }
    return *this;
}

WebRequest::~WebRequest() {
    Stop();
}

// Does nothing for a request refused at once or moved from, as neither has a thread. Otherwise it
// blocks until Run returns.
void WebRequest::Stop() {
    if (!m_worker.joinable())
        return;
    // Set before the wake-up. If the worker has not published its handle yet, it sees the flag at
    // its loop's first test; if it has, the wake-up cuts its poll short.
    m_state->stop = true;
    {
        std::lock_guard lock(m_state->wakeMutex);
        if (m_state->multi)
            Curl().multi_wakeup(m_state->multi);
    }
    m_worker.join();
}

// The worker's body: sets up the transfer, drives it, then turns libcurl's result into an
// ErrorKind. Its exits go through Finish, without which the request would never be done.
void WebRequest::Run(State& state) {
    Easy easy(Curl().easy_init());
    Multi multi(Curl().multi_init());
    if (!easy || !multi)
        return state.Finish(ErrorKind::Connection, "libcurl could not start");

    char errorText[CURL_ERROR_SIZE] = {};
    HeaderList headers;
    auto addHeader = [&headers](const std::string& line) {
        // Appending to a non-empty list returns the same head. The pointer is therefore released
        // before it is reset, or the deleter would free the list just grown. On failure the old
        // list stays owned.
        curl_slist* grown = Curl().slist_append(headers.get(), line.c_str());
        if (grown) {
            headers.release();
            headers.reset(grown);
        }
    };
    for (const auto& [name, value] : state.options.headers)
        addHeader(name + ": " + value);

    CURL* h = easy.get();
    // At least 1 ms: 0.0004 s gives 0.4, which would be cut to 0, and libcurl takes a time-out of
    // 0 as none.
    auto timeoutMs = static_cast<long>(std::max(1.0, state.options.timeoutSeconds * 1000.0));
    Curl().easy_setopt(h, CURLOPT_URL, state.url.c_str());
    Curl().easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // The URL check covered only the address given, not where a redirect would lead. A 302
    // therefore ends as a success with that status.
    Curl().easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    Curl().easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for time-outs, which does not work well with several
    // threads.
    Curl().easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    Curl().easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    Curl().easy_setopt(h, CURLOPT_USERAGENT, "Velmora");
    Curl().easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    Curl().easy_setopt(h, CURLOPT_WRITEFUNCTION, &State::AppendBody);
    Curl().easy_setopt(h, CURLOPT_WRITEDATA, &state);
    Curl().easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &State::OpenSocket);
    Curl().easy_setopt(h, CURLOPT_OPENSOCKETDATA, &state);
    // A proxy from the environment would carry a loopback request off the
    // machine; the empty proxy overrides every proxy variable.
    if (state.loopback)
        Curl().easy_setopt(h, CURLOPT_PROXY, "");
    if (state.options.maxBodyBytes > 0)
        // An announced length past the limit stops the transfer before the body.
        Curl().easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE,
                           static_cast<curl_off_t>(state.options.maxBodyBytes));
    if (state.method == "POST") {
        Curl().easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                           static_cast<curl_off_t>(state.body.size()));
        // The size has to be set before this call, which copies that many bytes; otherwise the
        // body would be measured up to its first zero byte.
        Curl().easy_setopt(h, CURLOPT_COPYPOSTFIELDS, state.body.c_str());
        addHeader("Content-Type: " + state.contentType);
        // No waiting for "100 Continue" before larger bodies.
        addHeader("Expect:");
    }
    // Set only after the last addHeader, because the first append to an empty list changes its
    // head.
    Curl().easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    Curl().multi_add_handle(multi.get(), h);
    {
        std::lock_guard lock(state.wakeMutex);
        state.multi = multi.get();
    }

    CURLcode result = CURLE_OK;
    bool finished = false;
    while (!state.stop) {
        int running = 0;
        if (Curl().multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            finished = true;
            break;
        }
        int queued = 0;
        // The result is copied out here since the message does not outlast multi_remove_handle.
        while (CURLMsg* message = Curl().multi_info_read(multi.get(), &queued)) {
            if (message->msg == CURLMSG_DONE) {
                result = message->data.result;
                finished = true;
            }
        }
        if (finished || running == 0)
            break;
        // Waits for socket activity, a wake-up from Stop or one second at most, instead of
        // spinning.
        Curl().multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    {
        std::lock_guard lock(state.wakeMutex);
        // Withdrawn under the lock before the handle is cleaned up, so that Stop cannot wake a
        // handle that is gone.
        state.multi = nullptr;
    }
    Curl().multi_remove_handle(multi.get(), h);

    // Reached through Stop, or when nothing is running and no result was reported.
    if (!finished)
        return state.Finish(ErrorKind::Connection, "stopped before it finished");
    long status = 0;
    Curl().easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    state.status = static_cast<int>(status);
    // Tested ahead of the result code, which would show only a failed connection and hide the
    // reason.
    if (state.leftLoopback)
        return state.Finish(ErrorKind::Refused, kPlainHttpRule);
    std::string why = errorText[0] ? errorText : Curl().easy_strerror(result);
    // Two ways lead here: AppendBody cut the body off, which libcurl reports as a write error, or
    // the announced length was over the limit.
    if (state.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        state.text.clear();
        return state.Finish(
            ErrorKind::TooLarge,
            "the answer is larger than " + std::to_string(state.options.maxBodyBytes) + " bytes");
    }
    switch (result) {
        case CURLE_OK:
            // For libcurl a 404 is a completed transfer, so the status is judged here and the body
            // is kept for the caller.
            if (status >= 400)
                return state.Finish(ErrorKind::HttpStatus, "HTTP status " + std::to_string(status));
            return state.Finish(ErrorKind::None, {});
        case CURLE_OPERATION_TIMEDOUT:
            return state.Finish(ErrorKind::Timeout, why);
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return state.Finish(ErrorKind::Refused, why);
        default:
            return state.Finish(ErrorKind::Connection, why);
    }
}

bool WebRequest::IsDone() const {
    // A moved-from request has no State and counts as done, so that waiting on it ends.
    if (!m_state)
        return true;
    if (!m_state->done.load(std::memory_order_acquire))
        return false;
    m_state->Report();
    return true;
}

int WebRequest::Status() const {
    return IsDone() && m_state ? m_state->status : 0;
}

const std::string& WebRequest::Text() const {
    static const std::string empty;
    // The reference points into State and is valid only until the request is destroyed or assigned
    // to.
    return IsDone() && m_state ? m_state->text : empty;
}

WebRequest::ErrorKind WebRequest::Error() const {
    if (!m_state)
        return ErrorKind::None;
    // None is also the answer while the request runs, so it means success only once IsDone() is
    // true.
    return IsDone() ? m_state->error : ErrorKind::None;
}

const std::string& WebRequest::ErrorMessage() const {
    static const std::string empty;
    return IsDone() && m_state ? m_state->message : empty;
}

std::string WebRequest::RedactUrl(const std::string& url) {
    if (!CurlLibrary::Get(nullptr))
        return "(a URL not shown: libcurl is missing)";
    Url parsed(Curl().url());
    if (!parsed || Curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return "(an invalid URL)";
    // Setting a part to null removes it; the URL is then put together again from what is left,
    // such as scheme, host and path.
    for (CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS, CURLUPART_QUERY,
                           CURLUPART_FRAGMENT})
        Curl().url_set(parsed.get(), part, nullptr, 0);
    std::string redacted = UrlPart(parsed.get(), CURLUPART_URL);
    return redacted.empty() ? "(an invalid URL)" : redacted;
}

}  // namespace rt
