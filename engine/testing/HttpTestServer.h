// HttpTestServer: a small real HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for tests. It
// listens on its own thread and serves each connection on a thread of its own, one request per
// connection ("Connection: close"). Routes are scripted by path: status, headers, a body (or a
// file read when asked), a delay before answering, a body cut short after some bytes while the
// Content-Length promises all of it, a body that stalls part-way, one that trickles a byte at a time
// and one paced at a given rate. Unknown paths answer 404. Every request is recorded (method, path,
// query, headers, body) so tests can check what the client sent.
#pragma once

#include "engine/testing/Export.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

class PIPKIN_TESTING_API HttpTestServer {
public:
    struct Response {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers{};
        std::string body{};
        // When set, the body is this file's bytes at the time of the request.
        std::filesystem::path bodyFile{};
        // Real seconds to wait before answering (ReleaseDelays ends the wait early).
        double delaySeconds = 0;
        // Send only this many body bytes, then close the connection.
        std::optional<std::size_t> cutAfter{};
        // Send this many body bytes, then hold the connection open without a word (until the
        // client gives up, ReleaseDelays or the server ends); after a release the rest follows.
        std::optional<std::size_t> stallAfter{};
        // Real seconds between body bytes: the body trickles out one byte at a time.
        double trickleSeconds = 0;
        // Send the body at about this many bytes per second (0: as fast as the socket takes it).
        double bytesPerSecond = 0;
    };

    struct Request {
        std::string method;
        std::string path;                           // without the query
        std::string query;                          // after '?', as sent (still encoded)
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;
        std::string Header(const std::string& lowerName) const {
            auto it = headers.find(lowerName);
            return it == headers.end() ? std::string() : it->second;
        }
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return m_Port; }
    // "http://127.0.0.1:<port>"
    std::string url() const;

    // Replaces the route of an exact path ("/config/hab").
    void Route(const std::string& path, Response response);
    void RouteJson(const std::string& path, std::string json, int status = 200);
    void RouteFile(const std::string& path, const std::filesystem::path& file);
    void RemoveRoute(const std::string& path);

    std::vector<Request> Requests() const;
    int RequestCount(const std::string& path) const;
    void ClearRequests();
    // Ends every running and later delay at once.
    void ReleaseDelays();

private:
    void AcceptLoop();
    void Serve(int fd);
    bool Wait(double seconds);

    int m_Listen = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::atomic<bool> m_Released{false};
    std::thread m_Acceptor;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::map<std::string, Response> m_Routes;
    std::vector<Request> m_Requests;
    std::vector<std::thread> m_Workers;
};

} // namespace engine::testing
