// AccountServer: a small local stand-in for the family-account web service, for development and
// tests. It answers the account endpoints and "/config/flow" on 127.0.0.1 with cpp-httplib, keeps
// accounts and sessions in SQLite, hashes passwords with scrypt (OpenSSL), signs access tokens as
// HS256 JSON Web Tokens with an expiry, rotates refresh tokens on every refresh (only their SHA-256
// is stored), writes one-time passcodes to its log instead of mailing them, and answers 429 when
// a rate limit is exceeded. It is not a product: one mutex guards all state. It refuses control
// characters in every text a client sends (422), and drops a connection whose request head has not
// arrived within a few seconds.
//
// With test controls switched on, "/_test/..." endpoints let a test script answers (status,
// delay, malformed body) for the next requests to a path, read the last passcode and see which
// requests arrived with which headers.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace account_server {

struct Options {
    std::string host = "127.0.0.1";
    int port = 0; // 0 picks a free port
    std::string databasePath = "account_server.sqlite";
    std::string flowConfigPath; // JSON answered by /config/flow; empty answers {}
    int accessTokenSeconds = 3600;
    int passcodeMinutes = 5;
    int scryptN = 16384;
    bool testControls = false;
    int loginAttemptsPerWindow = 5;    // failed sign-ins per address
    int passcodeRequestsPerWindow = 5; // passcode mails per address
    int rateWindowSeconds = 600;
    int headTimeoutMs = 3000;   // a request's line and headers must arrive within this, or it is dropped
    int connectionThreads = 64; // connections served at once
    std::function<void(const std::string&)> log; // defaults to stderr
};

class AccountServer {
public:
    explicit AccountServer(Options options);
    ~AccountServer();
    AccountServer(const AccountServer&) = delete;
    AccountServer& operator=(const AccountServer&) = delete;

    // Opens the database and binds the port; false with a log line when either fails.
    bool Start();
    // Serves on a thread of its own until Stop().
    bool StartInBackground();
    // Serves on the calling thread until Stop().
    void Run();
    void Stop();
    int Port() const { return m_Port; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    int m_Port = 0;
};

} // namespace account_server
