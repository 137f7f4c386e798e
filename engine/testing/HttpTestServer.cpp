// HttpTestServer over plain POSIX sockets: poll() on the listening socket so that the destructor
// can stop the acceptor, and interruptible waits for scripted delays.
#include "engine/testing/HttpTestServer.h"

#include "engine/io/AsciiText.h"
#include "engine/testing/TempDir.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace engine::testing {

namespace {

// Answers real HTTP requests from scripted routes, so that a test can drive its client over
// loopback. The constructor binds, listens and starts AcceptLoop, which gives each accepted socket
// its own Serve thread. Serve parses the request, logs it, copies the matching route and plays out
// its delay, cut, stall or pace before closing the socket. Routes, the request log and the worker
// list are shared under m_Mutex, while m_Stop and m_Released are atomics that the loops and waits
// check.
const char* Reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// send() may take only part of the data, so this loops until the rest is out. MSG_NOSIGNAL turns a
// client that has hung up into a false return; otherwise SIGPIPE could end the whole test process.
bool SendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

HttpTestServer::HttpTestServer() {
    m_Listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_Listen < 0) throw std::runtime_error("HttpTestServer: socket failed");
    int one = 1;
    ::setsockopt(m_Listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one it chose.
    addr.sin_port = 0;
    if (::bind(m_Listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_Listen, 64) != 0) {
        ::close(m_Listen);
        throw std::runtime_error("HttpTestServer: bind/listen failed");
    }
    socklen_t len = sizeof addr;
    ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_Port = ntohs(addr.sin_port);
    // Started last, once the socket listens and m_Port is set. Clients may connect as soon as the
    // constructor returns, because the backlog holds them until the acceptor gets there.
    m_Acceptor = std::thread([this] { AcceptLoop(); });
}

HttpTestServer::~HttpTestServer() {
    m_Stop = true;
    m_Wake.notify_all();
    // The acceptor goes first: it is the one that adds workers, so after this join the list can't
    // grow.
    if (m_Acceptor.joinable()) m_Acceptor.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(m_Mutex);
        // Moved out so that the joins run without the lock. Serve and Wait take m_Mutex
        // themselves, and joining them while holding it would deadlock.
        workers.swap(m_Workers);
    }
    for (auto& w : workers)
        if (w.joinable()) w.join();
    if (m_Listen >= 0) ::close(m_Listen);
}

std::string HttpTestServer::url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

void HttpTestServer::Route(const std::string& path, Response response) {
    std::lock_guard lock(m_Mutex);
    m_Routes[path] = std::move(response);
}

void HttpTestServer::RouteJson(const std::string& path, std::string json, int status) {
    Response r;
    r.status = status;
    r.headers.emplace_back("Content-Type", "application/json");
    r.body = std::move(json);
    Route(path, std::move(r));
}

void HttpTestServer::RouteFile(const std::string& path, const std::filesystem::path& file) {
    Response r;
    r.headers.emplace_back("Content-Type", "application/octet-stream");
    r.bodyFile = file;
    Route(path, std::move(r));
}

void HttpTestServer::RemoveRoute(const std::string& path) {
    std::lock_guard lock(m_Mutex);
    m_Routes.erase(path);
}

std::vector<HttpTestServer::Request> HttpTestServer::Requests() const {
    std::lock_guard lock(m_Mutex);
    // A copy made under the lock, so the caller can walk it while workers go on appending.
    return m_Requests;
}

// Counts by path without the query, so a request for "/a?x=1" counts under "/a".
int HttpTestServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(m_Mutex);
    int n = 0;
    for (auto& r : m_Requests)
        if (r.path == path) ++n;
    return n;
}

void HttpTestServer::ClearRequests() {
    std::lock_guard lock(m_Mutex);
    m_Requests.clear();
}

void HttpTestServer::ReleaseDelays() {
    // Nothing sets this back, so delays, stalls and trickle pauses stay off for the rest of the
    // server's life. The pace of bytesPerSecond does not look at it.
    m_Released = true;
    m_Wake.notify_all();
}

// True means carry on, whether the time ran out or the delays were released; false means the
// server is stopping. The mutex is given up during the wait, so other connections are still
// served.
bool HttpTestServer::Wait(double seconds) {
    std::unique_lock lock(m_Mutex);
    m_Wake.wait_for(lock, std::chrono::duration<double>(seconds),
                    [this] { return m_Stop.load() || m_Released.load(); });
    return !m_Stop;
}

void HttpTestServer::AcceptLoop() {
    while (!m_Stop) {
        pollfd p{m_Listen, POLLIN, 0};
        // The 20 ms timeout bounds how long a stop goes unnoticed when no client connects.
        int ready = ::poll(&p, 1, 20);
        if (ready <= 0) continue;
        int fd = ::accept4(m_Listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(m_Mutex);
        // Finished threads stay in the list until the destructor joins them.
        m_Workers.emplace_back([this, fd] { Serve(fd); });
    }
}

void HttpTestServer::Serve(int fd) {
    // Read the head, then a body of Content-Length bytes.
    std::string data;
    char buffer[8192];
    size_t headEnd = std::string::npos;
    while (headEnd == std::string::npos && !m_Stop) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            ::close(fd);
            return;
        }
        data.append(buffer, static_cast<size_t>(n));
        // Searches all data so far, since the blank line may be split between two reads. The last
        // read may also bring the start of the body, which is split off below.
        headEnd = data.find("\r\n\r\n");
    }
    if (headEnd == std::string::npos) {
        ::close(fd);
        return;
    }
    Request request;
    std::string head = data.substr(0, headEnd);
    std::string body = data.substr(headEnd + 4);
    size_t lineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, lineEnd);
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, the target is "/a?x=1", and '?' at 2
    // splits it into path "/a" and query "x=1".
    size_t s1 = requestLine.find(' ');
    size_t s2 = requestLine.find(' ', s1 + 1);
    request.method = requestLine.substr(0, s1);
    std::string target = requestLine.substr(s1 + 1, s2 - s1 - 1);
    size_t q = target.find('?');
    request.path = target.substr(0, q);
    if (q != std::string::npos) request.query = target.substr(q + 1);
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        if (end == std::string::npos) end = head.size();
        std::string line = head.substr(pos, end - pos);
        size_t colon = line.find(':');
        // Lines without a colon are skipped, and a repeated name keeps its last value.
        if (colon != std::string::npos)
            request.headers[AsciiLower(TrimSpace(line.substr(0, colon)))] = TrimSpace(line.substr(colon + 1));
        pos = end + 2;
    }
    size_t contentLength = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end())
        contentLength = std::strtoull(it->second.c_str(), nullptr, 10);
    while (body.size() < contentLength && !m_Stop) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // A client that stops sending early is still logged and answered, with the body as far as
        // it came.
        if (n <= 0) break;
        body.append(buffer, static_cast<size_t>(n));
    }
    request.body = body;

    Response response;
    bool found = false;
    {
        std::lock_guard lock(m_Mutex);
        // Logged before any delay and whether or not a route matches, so a test can see a request
        // whose answer is still held back. The route is copied, so a later Route or RemoveRoute
        // does not touch this answer.
        m_Requests.push_back(request);
        auto it = m_Routes.find(request.path);
        if (it != m_Routes.end()) {
            response = it->second;
            found = true;
        }
    }
    if (!found) {
        response.status = 404;
        response.body = "not found";
    }
    if (response.delaySeconds > 0 && !m_Released && !Wait(response.delaySeconds)) {
        ::close(fd);
        return;
    }
    // The file is read after the delay, so changes made during the delay are served.
    std::string payload = response.bodyFile.empty() ? response.body : ReadFile(response.bodyFile);
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    for (auto& [name, value] : response.headers) out += name + ": " + value + "\r\n";
    // The length is that of the whole payload, taken before the cut. With 100 bytes and cutAfter
    // 30 the client is promised 100 and gets 30; a HEAD request gets the length and no body.
    out += "Content-Length: " + std::to_string(payload.size()) + "\r\nConnection: close\r\n\r\n";
    size_t bodyBytes = response.cutAfter ? std::min(*response.cutAfter, payload.size()) : payload.size();
    if (request.method == "HEAD") bodyBytes = 0;
    // Whatever goes out at once travels with the head; a stall, a trickle or a pace sends the rest later.
    const bool paced = response.bytesPerSecond > 0;
    // With a 100-byte body, stallAfter 40 gives a burst of 40, a trickle or pace alone gives 0,
    // and a plain response gives 100.
    const size_t burst = response.stallAfter                    ? std::min(*response.stallAfter, bodyBytes)
                         : response.trickleSeconds > 0 || paced ? 0
                                                                : bodyBytes;
    size_t sent = 0;
    // Sends from `sent` up to `end`, so a second call continues where the first stopped. Returns
    // false when the client is gone or, if paced, when the server stops.
    auto sendUpTo = [&](size_t end) {
        end = std::min(end, bodyBytes);
        if (!paced) {
            if (end > sent && !SendAll(fd, payload.data() + sent, end - sent)) return false;
            sent = std::max(sent, end);
            return true;
        }
        // Paced in slices of 20 ms.
        size_t slice = std::max<size_t>(1, static_cast<size_t>(response.bytesPerSecond / 50.0));
        // At 1000 bytes per second a slice is 20 bytes. Rates under 50 round down to 0 and are
        // raised to one byte, or the loop would never advance.
        while (sent < end && !m_Stop) {
            size_t n = std::min(slice, end - sent);
            if (!SendAll(fd, payload.data() + sent, n)) return false;
            sent += n;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return !m_Stop.load();
    };
    if (!paced) {
        out.append(payload, 0, burst);
        sent = burst;
    }
    bool open = SendAll(fd, out.data(), out.size());
    // A paced response has no burst in the head, so the bytes before its stall are sent here at
    // the set rate.
    if (open && paced && response.stallAfter) open = sendUpTo(*response.stallAfter);
    // An hour stands for "until released or stopped". A stop makes this false, which skips the
    // rest of the body.
    if (open && response.stallAfter && !m_Released) open = Wait(3600.0);
    // Starts after the burst and pauses before each byte; once released, the remaining bytes go
    // out without pauses.
    for (size_t i = sent; open && i < bodyBytes && response.trickleSeconds > 0 && !m_Stop; ++i) {
        if (!m_Released && !Wait(response.trickleSeconds)) break;
        open = SendAll(fd, payload.data() + i, 1);
        sent = i + 1;
    }
    // Sends what follows a stall, or a whole paced body; does nothing when the burst already held
    // everything.
    if (open && !m_Stop && response.trickleSeconds <= 0) sendUpTo(bodyBytes);
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

} // namespace engine::testing
