// WebRequest: one HTTP(S) request (GET or POST, request headers, a time-out), sent with
// SendWebRequest and driven once per frame on the main thread through libcurl's multi interface
// (a frame-phase hook before the updates). The answer (status code, headers, body in memory or
// streamed into a file) and the outcome are read on the main thread; nothing here blocks.
//
// The time-out is measured on the engine's real-time clock (Clock::Realtime), so tests that run
// a manual clock control it. Besides it, every transfer has a connect time-out and a low-speed
// limit (TransferLimits): a host that stalls or trickles ends the request with "Request timeout"
// instead of holding it open for ever. Failures never throw: `result()` names the kind and
// `error()` holds a sentence ("Request timeout", "HTTP/1.1 404 Not Found", libcurl's text for
// network errors).
//
// The operation SendWebRequest returns holds its request; the request holds the operation only
// weakly, so dropping both frees them (a running request is kept by the running list meanwhile).
#pragma once

#include "engine/net/Export.h"

#include "engine/core/AsyncOperation.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebRequest;

// The waitable operation SendWebRequest returns; done when the request has finished.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : m_Request(std::move(request)) {}
    const std::shared_ptr<WebRequest>& webRequest() const { return m_Request; }

private:
    std::shared_ptr<WebRequest> m_Request;
};

class ENGINE_NET_API WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    // What ends a transfer that does not get on: no connection within connectTimeoutSeconds, or
    // fewer than lowSpeedBytesPerSecond on average over lowSpeedSeconds. Real time, whole seconds.
    struct TransferLimits {
        int connectTimeoutSeconds = 15;
        int lowSpeedBytesPerSecond = 512;
        int lowSpeedSeconds = 30;
    };
    // The limits every request takes when it is sent (tests shorten them).
    static TransferLimits& DefaultTransferLimits();

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/json");

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return m_Url; }
    const std::string& method() const { return m_Method; }

    // Before sending only.
    void SetRequestHeader(std::string name, std::string value);
    // Seconds; 0 (the default) waits as long as it takes.
    void SetTimeout(int seconds) { m_TimeoutSeconds = seconds < 0 ? 0 : seconds; }
    int timeout() const { return m_TimeoutSeconds; }
    // Streams the body into this file instead of memory (created or replaced; removed again when
    // the request fails).
    void SetDownloadFile(std::filesystem::path path) { m_DownloadFile = std::move(path); }
    const std::filesystem::path& downloadFile() const { return m_DownloadFile; }

    // Starts the request; a second call returns the same operation.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();

    bool isDone() const { return m_Done; }
    Result result() const { return m_Result; }
    // 0 until a status line has arrived.
    long responseCode() const { return m_ResponseCode; }
    // Empty unless the request failed.
    const std::string& error() const { return m_Error; }
    std::string GetResponseHeader(std::string_view name) const;
    // The body received so far (empty when it goes to a file).
    const std::string& downloadedText() const { return m_Body; }
    std::uint64_t downloadedBytes() const { return m_ReceivedBytes; }
    // Share of the body received, 0..1; 0 while the length is unknown, 1 once done.
    float downloadProgress() const;

    // Ends a running request as a connection error "Request aborted".
    void Abort();
    // Aborts when running and lets go of the transfer's resources; the request keeps its outcome.
    void Dispose();

    // Percent-encodes UTF-8 text for a URL's query value: every byte but the unreserved
    // A-Z a-z 0-9 - _ . ~ becomes %XX.
    static std::string EscapeURL(std::string_view text);

    // Steps every running request (the frame hook calls this; tests may call it directly).
    static void PollAll();
    // Number of requests sent and not yet finished.
    static int RunningCount();

private:
    struct Transfer;
    friend struct WebRequestCallbacks;
    WebRequest(std::string method, std::string url);
    void Finish(Result result, std::string error);
    void OnTransferDone(int curlCode);

    std::string m_Method;
    std::string m_Url;
    std::string m_RequestBody;
    std::vector<std::pair<std::string, std::string>> m_RequestHeaders;
    int m_TimeoutSeconds = 0;
    std::filesystem::path m_DownloadFile;

    std::unique_ptr<Transfer> m_Transfer;
    // Weak: the operation owns this request, not the other way round.
    std::weak_ptr<WebRequestAsyncOperation> m_Operation;
    bool m_Sent = false;
    double m_StartedAt = 0;
    bool m_Done = false;
    Result m_Result = Result::InProgress;
    long m_ResponseCode = 0;
    std::string m_StatusLine;
    std::string m_Error;
    std::vector<std::pair<std::string, std::string>> m_ResponseHeaders;
    std::string m_Body;
    std::uint64_t m_ReceivedBytes = 0;
    std::uint64_t m_ExpectedBytes = 0;
};

} // namespace engine
