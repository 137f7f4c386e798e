// The local account service on its own, through plain HTTP on 127.0.0.1: every text a client
// sends is refused with 422 when it holds a control character (the notes of a contact request
// may break lines), and a connection that does not bring its request's head in time is dropped,
// so that clients holding half a request keep no one else waiting.
#include "AccountServer.h"

#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

class AccountServerTest : public ::testing::Test {
protected:
    void Start(int headTimeoutMs = 3000) {
        account_server::Options options;
        options.databasePath = (home / "accounts.sqlite").string();
        options.scryptN = 1024;
        options.headTimeoutMs = headTimeoutMs;
        options.log = [](const std::string&) {};
        server = std::make_unique<account_server::AccountServer>(options);
        ASSERT_TRUE(server->StartInBackground());
    }
    void TearDown() override {
        for (int fd : held) ::close(fd); // before the stop, which waits for their connections
        if (server) server->Stop();
    }
    std::unique_ptr<httplib::Client> Client() {
        auto client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
        client->set_read_timeout(20, 0);
        client->set_default_headers({{"Authorization", "Basic OmRldmljZQ=="}}); // ":device"
        return client;
    }
    int PostJson(const std::string& path, const nlohmann::json& body) {
        auto res = Client()->Post(path.c_str(), body.dump(), "application/json");
        return res ? res->status : -1;
    }
    // A raw connection to the service; -1 when it cannot be made.
    int Connect() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(server->Port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        timeval patience{30, 0}; // a bound for the test itself, far beyond the deadlines used
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        return fd;
    }
    static void Send(int fd, const std::string& text) { ::send(fd, text.data(), text.size(), MSG_NOSIGNAL); }
    // True when the service closed the connection without answering; false on an answer or when
    // the test's own patience ran out.
    static bool DroppedUnanswered(int fd) {
        char byte;
        const ssize_t n = ::recv(fd, &byte, 1, 0);
        return n == 0 || (n < 0 && errno == ECONNRESET);
    }

    engine::testing::TempDir home{"account-server"};
    std::unique_ptr<account_server::AccountServer> server;
    std::vector<int> held;
};

TEST_F(AccountServerTest, EveryTextWithAControlCharacterIsRefused) {
    Start();
    using nlohmann::json;
    const std::string nul("\0", 1);
    struct Case {
        const char* what;
        std::string path;
        json body;
        int status;
    };
    const std::vector<Case> cases = {
        {"a NUL in the address",
         "/account",
         {{"email", "grown" + nul + "up@example.org"}, {"password", "eight888"}},
         422},
        {"a NUL at the address's end", "/account", {{"email", "nul@example.org" + nul}, {"password", "eight888"}}, 422},
        {"a line break in the address",
         "/account",
         {{"email", "line\nbreak@example.org"}, {"password", "eight888"}},
         422},
        {"an escape in the password",
         "/account",
         {{"email", "esc@example.org"},
          {"password", "eight\x1b"
                       "888"}},
         422},
        {"DEL in the password", "/account", {{"email", "del@example.org"}, {"password", "eight888\x7f"}}, 422},
        {"a C1 control (NEL) in the address",
         "/account",
         {{"email", "next\xc2\x85line@example.org"}, {"password", "eight888"}},
         422},
        {"a NUL in a sign-in's address",
         "/auth/login",
         {{"email", "a" + nul + "@example.org"}, {"password", "x"}},
         422},
        {"a bell in a passcode", "/auth/otp", {{"email", "otp@example.org"}, {"password", "12\a456"}}, 422},
        {"a NUL in a forgotten password's address",
         "/account/forgotpassword",
         {{"email", "f" + nul + "@example.org"}},
         422},
        {"a tab in a refresh token", "/auth/sso", {{"refresh_token", "abc\tdef"}}, 422},
        {"letters beyond ASCII are text", "/account", {{"email", "zoë@example.org"}, {"password", "ça-va-très"}}, 201},
    };
    for (const auto& c : cases) EXPECT_EQ(PostJson(c.path, c.body), c.status) << c.what;

    // The address as a query: "%00" arrives as a NUL.
    auto res = Client()->Get("/auth/otp?email=q%00@example.org");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 422) << "a NUL in the passcode request's address";

    // The client's own credential is text too.
    httplib::Client bare("127.0.0.1", server->Port());
    auto refused =
        bare.Post("/account", {{"Authorization", "Basic OgBkZXZpY2U="}}, // ":\0device"
                  json({{"email", "basic@example.org"}, {"password", "eight888"}}).dump(), "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401) << "a NUL in the client credential";

    // A contact request: one-line fields refuse line breaks, the notes may have them.
    auto contact = [&](const std::string& name, const std::string& notes) {
        httplib::MultipartFormDataItems items = {{"devicelog.json", "{}", "devicelog.json", "application/json"},
                                                 {"notes", notes, "", ""},
                                                 {"issueType", "Question", "", ""},
                                                 {"senderEmail", "asker@example.org", "", ""},
                                                 {"name", name, "", ""},
                                                 {"productLine", "pipkin", "", ""}};
        auto answer = Client()->Post("/account/support/contactus", items);
        return answer ? answer->status : -1;
    };
    EXPECT_EQ(contact("Ann" + nul, "fine"), 422) << "a NUL in the name";
    EXPECT_EQ(contact("Ann\nLee", "fine"), 422) << "a line break in the name";
    EXPECT_EQ(contact("Ann", "two" + nul + "parts"), 422) << "a NUL in the notes";
    EXPECT_EQ(contact("Ann", "first line\r\nsecond\tline"), 200) << "notes break lines";
}

TEST_F(AccountServerTest, AConnectionWithoutItsHeadInTimeIsDropped) {
    Start(300);
    struct Case {
        const char* what;
        std::string first;
        bool drip;
    };
    const Case cases[] = {
        {"nothing sent", "", false},
        {"half a head", "POST /account HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: app", false},
        // Each byte alone comes well within any per-read wait: only a deadline for the whole head ends it.
        {"a head a byte at a time", "GET /config/flow HTTP/1.1\r\n", true},
    };
    for (const auto& c : cases) {
        const int fd = Connect();
        ASSERT_GE(fd, 0) << c.what;
        Send(fd, c.first);
        std::atomic<bool> stop{false};
        std::thread dripper;
        if (c.drip)
            dripper = std::thread([&] {
                for (int i = 0; i < 1500 && !stop; ++i) { // at most 30 s: the test's own bound
                    Send(fd, "X");
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            });
        EXPECT_TRUE(DroppedUnanswered(fd)) << c.what;
        stop = true;
        if (dripper.joinable()) dripper.join();
        ::close(fd);
    }
    auto res = Client()->Get("/config/flow");
    ASSERT_TRUE(res) << "a whole request is still served";
    EXPECT_EQ(res->status, 200);
}

TEST_F(AccountServerTest, FiftyClientsHoldingHalfARequestKeepNoOneWaiting) {
    // Their deadline is far off: the whole request must be served meanwhile, not after it.
    Start(60000);
    for (int i = 0; i < 50; ++i) {
        const int fd = Connect();
        ASSERT_GE(fd, 0);
        Send(fd, "POST /account HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        held.push_back(fd);
    }
    auto client = Client();
    client->set_read_timeout(10, 0);
    const auto res =
        client->Post("/account", nlohmann::json({{"email", "patient@example.org"}, {"password", "eight888"}}).dump(),
                     "application/json");
    ASSERT_TRUE(res) << "no answer while the half requests were held";
    EXPECT_EQ(res->status, 201);
}

} // namespace
