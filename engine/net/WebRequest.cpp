// WebRequest on libcurl's multi interface: one multi handle for the process, stepped without
// blocking from a frame hook; every running request is kept alive by the running list until it
// finishes, so a caller may drop its handle while the transfer runs.
#include "engine/net/WebRequest.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/io/AsciiText.h"

#include <curl/curl.h>
#include <limits>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

// What one transfer holds outside the request. The easy handle refers to the header list without
// copying it, so the list is freed after the handle.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::FILE* file = nullptr;
    bool fileFailed = false;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
        if (file) std::fclose(file);
    }
};

namespace {

struct MultiState {
    CURLM* multi = nullptr;
    bool hookInstalled = false;
    std::vector<std::shared_ptr<WebRequest>> running;
};

// Created on first use and never destroyed, so requests that outlive static destruction still find
// it. The global initialisation has to come before the multi handle.
MultiState& State() {
    static auto* s = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        auto* state = new MultiState();
        state->multi = curl_multi_init();
        return state;
    }();
    return *s;
}

void InstallHook() {
    MultiState& s = State();
    if (s.hookInstalled) return;
    s.hookInstalled = true;
    // Before the updates, so routines waiting on a request see its answer in the same frame.
    Engine::AddPhaseHook(
        FramePhase::BeforeUpdate, [] { WebRequest::PollAll(); }, -100);
    // A request under way is polled every frame.
    Engine::AddWakeCheck([] { return State().running.empty() ? std::numeric_limits<double>::infinity() : 0.0; });
}

// Folds ASCII letters only, whatever the locale: header names match in either case, as when a
// server sends "content-length".
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace

// libcurl's callbacks, run inside curl_multi_perform on the main thread.
struct WebRequestCallbacks {
    // libcurl takes any return value other than n as a failure and ends the transfer with
    // CURLE_WRITE_ERROR; fileFailed lets OnTransferDone tell a failed file write from other
    // causes.
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<WebRequest*>(user);
        const size_t n = size * count;
        WebRequest::Transfer* t = request->m_Transfer.get();
        if (t && t->file) {
            if (std::fwrite(data, 1, n, t->file) != n) {
                t->fileFailed = true;
                return 0;
            }
        } else {
            request->m_Body.append(data, n);
        }
        request->m_ReceivedBytes += n;
        return n;
    }

    // Called once per header line. For "HTTP/1.1 404 Not Found" the first space is at index 8, so
    // the number is read from index 9 and stops at the next space: 404.
    static size_t Header(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<WebRequest*>(user);
        const size_t n = size * count;
        std::string_view line(data, n);
        if (line.rfind("HTTP/", 0) == 0) {
            // A new status line (after a redirect or an interim answer) starts the headers anew.
            request->m_StatusLine = TrimSpace(line);
            request->m_ResponseHeaders.clear();
            request->m_ExpectedBytes = 0;
            auto space = line.find(' ');
            if (space != std::string_view::npos) request->m_ResponseCode = std::strtol(data + space + 1, nullptr, 10);
            return n;
        }
        auto colon = line.find(':');
        if (colon != std::string_view::npos) {
            std::string name(TrimSpace(line.substr(0, colon)));
            std::string value(TrimSpace(line.substr(colon + 1)));
            // Feeds downloadProgress; an answer without this header leaves the expected size at 0,
            // meaning unknown.
            if (EqualsNoCase(name, "Content-Length"))
                request->m_ExpectedBytes = std::strtoull(value.c_str(), nullptr, 10);
            request->m_ResponseHeaders.emplace_back(std::move(name), std::move(value));
        }
        return n;
    }
};

WebRequest::WebRequest(std::string method, std::string url) : m_Method(std::move(method)), m_Url(std::move(url)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
    request->m_RequestBody = std::move(body);
    // With an empty type no header is set here, and libcurl then sends its own default for a POST,
    // the form-urlencoded type.
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

// Setting a name again, in any letter case, replaces the value and keeps the first spelling, so
// "content-type" after Post overrides the type given there.
void WebRequest::SetRequestHeader(std::string name, std::string value) {
    for (auto& [n, v] : m_RequestHeaders) {
        if (EqualsNoCase(n, name)) {
            v = std::move(value);
            return;
        }
    }
    m_RequestHeaders.emplace_back(std::move(name), std::move(value));
}

// Returns the first match in order of arrival; repeated headers are stored separately, but only
// the first is reachable here. An absent header and an empty one both give an empty string.
std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (auto& [n, v] : m_ResponseHeaders)
        if (EqualsNoCase(n, name)) return v;
    return {};
}

// Done means 1 even after a failure. Otherwise 512 bytes of an expected 2048 give 0.25, and the
// clamp covers a body longer than announced.
float WebRequest::downloadProgress() const {
    if (m_Done) return 1.0f;
    if (m_ExpectedBytes == 0) return 0.0f;
    double share = static_cast<double>(m_ReceivedBytes) / static_cast<double>(m_ExpectedBytes);
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

// Returns the shared object itself, so a change affects requests sent later; those under way keep
// the values already handed to libcurl.
WebRequest::TransferLimits& WebRequest::DefaultTransferLimits() {
    static auto* limits = new TransferLimits();
    return *limits;
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    // Also reached after Abort on an unsent request: that sets both m_Sent and m_Done, so the
    // caller gets an operation that is already complete.
    if (m_Sent) {
        if (auto existing = m_Operation.lock()) return existing;
        // The caller let go of the first operation; a new one reports the same request.
        auto again = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
        if (m_Done) again->Complete();
        m_Operation = again;
        return again;
    }
    m_Sent = true;
    auto operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    // Stored before anything below can fail, because Finish completes the operation through this
    // weak pointer.
    m_Operation = operation;
    MultiState& s = State();
    InstallHook();
    m_StartedAt = Clock::Realtime();

    m_Transfer = std::make_unique<Transfer>();
    Transfer& t = *m_Transfer;
    t.easy = curl_easy_init();
    // The handles are null when libcurl could not be opened. This failure, like the others below,
    // returns an operation that is already complete.
    if (!t.easy || !s.multi) {
        Finish(Result::ConnectionError, "Could not create the request");
        return operation;
    }
    if (!m_DownloadFile.empty()) {
        // The directory error is not looked at: if the folder is missing, the fopen below fails
        // and reports it.
        std::error_code ec;
        if (m_DownloadFile.has_parent_path()) std::filesystem::create_directories(m_DownloadFile.parent_path(), ec);
        t.file = std::fopen(m_DownloadFile.c_str(), "wb");
        if (!t.file) {
            Finish(Result::DataProcessingError,
                   "Could not create " + m_DownloadFile.string() + ": " + std::strerror(errno));
            return operation;
        }
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, m_Url.c_str());
    // The raw pointers given to libcurl here and for the callbacks stay valid because the running
    // list holds the request until Finish has removed the handle.
    curl_easy_setopt(e, CURLOPT_PRIVATE, this);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequestCallbacks::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WebRequestCallbacks::Header);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    // A host that stalls or trickles must not hold a transfer open for ever.
    const TransferLimits& limits = DefaultTransferLimits();
    // The floor of 1 matters because libcurl reads 0 differently: its own default connect time-out
    // here, and no low-speed check for the two options below.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, static_cast<long>(std::max(1, limits.connectTimeoutSeconds)));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(std::max(1, limits.lowSpeedBytesPerSecond)));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max(1, limits.lowSpeedSeconds)));
    if (m_Method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes; otherwise
        // libcurl would measure the body with strlen and cut it at the first zero byte.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_RequestBody.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, m_RequestBody.c_str());
    } else if (m_Method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, m_Method.c_str());
    }
    for (auto& [name, value] : m_RequestHeaders)
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    // No "Expect: 100-continue" round trip for bodies.
    t.headers = curl_slist_append(t.headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

    if (curl_multi_add_handle(s.multi, e) != CURLM_OK) {
        Finish(Result::ConnectionError, "Could not start the request");
        return operation;
    }
    // Only requests the multi handle accepted enter the list. From here on PollAll drives the
    // request, even if the caller drops its handle.
    s.running.push_back(shared_from_this());
    return operation;
}

// Turns libcurl's outcome into a Result, most specific cause first, and ends in Finish on each
// path.
void WebRequest::OnTransferDone(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    Transfer* t = m_Transfer.get();
    if (code == CURLE_WRITE_ERROR && t && t->fileFailed) {
        Finish(Result::DataProcessingError, "Could not write the download to " + m_DownloadFile.string());
        return;
    }
    if (code == CURLE_OPERATION_TIMEDOUT) {
        // The connect time-out or the low-speed limit: the same failure as the request's own time-out.
        Finish(Result::ConnectionError, "Request timeout");
        return;
    }
    if (code != CURLE_OK) {
        Finish(Result::ConnectionError, curl_easy_strerror(code));
        return;
    }
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    m_ResponseCode = status;
    // libcurl counts an HTTP error answer as a completed transfer, so the status is tested here. A
    // 404 becomes a ProtocolError whose text is the status line; anything below 400 goes on as
    // success.
    if (status >= 400) {
        Finish(Result::ProtocolError, m_StatusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : m_StatusLine);
        return;
    }
    // fwrite may have left bytes in the stdio buffer, so a full disk can show up only at this
    // flush, before success is reported.
    if (t->file && std::fflush(t->file) != 0) {
        Finish(Result::DataProcessingError, "Could not write the download to " + m_DownloadFile.string());
        return;
    }
    Finish(Result::Success, {});
}

// The single exit for success, failure, time-out and abort; the first outcome stays and later
// calls return at once.
void WebRequest::Finish(Result result, std::string error) {
    if (m_Done) return;
    // The running list may hold the last reference; keep this object for the rest of the call.
    std::shared_ptr<WebRequest> self = shared_from_this();
    m_Done = true;
    m_Result = result;
    m_Error = std::move(error);
    MultiState& s = State();
    if (m_Transfer) {
        // The multi handle must let go of the easy handle before the reset below cleans it up. The
        // reset also closes the file before a failed download is deleted.
        if (m_Transfer->easy && s.multi) curl_multi_remove_handle(s.multi, m_Transfer->easy);
        m_Transfer.reset();
    }
    if (result != Result::Success && !m_DownloadFile.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_DownloadFile, ec);
    }
    s.running.erase(std::remove(s.running.begin(), s.running.end(), self), s.running.end());
    // Comes last, so whoever the completion wakes finds the result set, the transfer released and
    // the request out of the running list.
    if (auto operation = m_Operation.lock()) operation->Complete();
}

void WebRequest::Abort() {
    if (m_Done) return;
    m_Sent = true; // an aborted request is never sent afterwards
    Finish(Result::ConnectionError, "Request aborted");
}

// An unsent request is not aborted and can still be sent, unlike after Abort.
void WebRequest::Dispose() {
    if (!m_Done && m_Sent) Abort();
    m_Transfer.reset();
}

// Lets libcurl move data, then collects finished transfers, then checks time-outs. In that order,
// a transfer that completes in this poll keeps its real outcome even if its time has just run out.
void WebRequest::PollAll() {
    MultiState& s = State();
    if (s.running.empty()) return;
    int still = 0;
    curl_multi_perform(s.multi, &still);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
        // Copied now because removing the handle in Finish invalidates msg.
        CURLcode result = msg->data.result;
        for (auto& r : s.running) {
            if (r.get() == request) {
                // Finish erases the entry r refers to, so a copy is used for the call and the loop
                // must stop right after it.
                auto keep = r;
                keep->OnTransferDone(result);
                break;
            }
        }
    }
    // Time-outs on the engine's real-time clock.
    const double now = Clock::Realtime();
    // Finish changes the running list, so the loop walks a copy. A request with a time-out of 10
    // started at 100.0 ends at the first poll at or after 110.0.
    auto snapshot = s.running;
    for (auto& r : snapshot) {
        if (!r->m_Done && r->m_TimeoutSeconds > 0 && now - r->m_StartedAt >= r->m_TimeoutSeconds)
            r->Finish(Result::ConnectionError, "Request timeout");
    }
}

std::string WebRequest::EscapeURL(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // unsigned char keeps bytes from 0x80 up positive, as the table index needs. The byte 0xC3
    // gives index 12 and 3, hence "%C3"; a space becomes "%20" and "/" becomes "%2F", so pass
    // single values, not whole URLs.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Asking before any request was sent already sets up the shared state, and with it libcurl.
int WebRequest::RunningCount() { return static_cast<int>(State().running.size()); }

} // namespace engine
