// WebRequest against a real HTTP server on 127.0.0.1: answers, request headers and bodies, the
// kinds of failure with their texts, the time-out on the engine's clock, the transfer limits against
// hosts that stall or trickle, downloads to a file, and requests freed once nobody holds them.
#include "engine/net/WebRequest.h"

#include "engine/testing/EngineFixture.h"
#include "engine/testing/HttpTestServer.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace engine;
using engine::testing::HttpTestServer;

namespace {

// Tests set up routes on a local server, send requests, run frames until they finish, then compare
// the result, the error text and what the server recorded. Two kinds of time are involved:
// SetTimeout counts on the engine's manual clock, which moves with the frames, while the transfer
// limits work in real time. WebRequestLimitsTest shortens those shared limits for its own tests
// and restores them afterwards. Delayed answers are released only after the request has ended, as
// an early release could let it succeed.
class WebRequestTest : public engine::testing::EngineFixture {
protected:
    // Gives false when the frames run out instead of failing by itself, so callers wrap it in
    // ASSERT_TRUE and stop before they read an unfinished request.
    bool Finish(const std::shared_ptr<WebRequest>& r) {
        return FramesUntil([&] { return r->isDone(); });
    }
    HttpTestServer server;
};

TEST_F(WebRequestTest, GetReturnsBodyStatusAndHeadersAndSendsRequestHeaders) {
    server.Route("/hello", {200, {{"X-Answer", "42"}}, "hi there"});
    auto request = WebRequest::Get(server.url() + "/hello?a=1%202");
    request->SetRequestHeader("Content-Type", "application/json");
    auto op = request->SendWebRequest();
    // No frame has run since the send, and the request must not count as finished before one does,
    // however fast the local server is.
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(request->SendWebRequest(), op) << "sending twice gives the same operation";
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->downloadedText(), "hi there");
    // Sent as X-Answer and asked for in lower case: the lookup must ignore case.
    EXPECT_EQ(request->GetResponseHeader("x-answer"), "42");
    EXPECT_EQ(request->error(), "");
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    // The query must arrive still escaped, neither decoded nor escaped a second time.
    EXPECT_EQ(seen[0].query, "a=1%202");
    EXPECT_EQ(seen[0].Header("content-type"), "application/json");
}

TEST_F(WebRequestTest, PostSendsItsBody) {
    server.RouteJson("/echo", "{}");
    auto request = WebRequest::Post(server.url() + "/echo", R"({"k":1})");
    request->SendWebRequest();
    ASSERT_TRUE(Finish(request));
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, R"({"k":1})");
    // The test sets no header, so the JSON type has to come from Post itself.
    EXPECT_EQ(seen[0].Header("content-type"), "application/json");
}

TEST_F(WebRequestTest, FailuresEndWithTheirKindAndText) {
    // A port that nobody listens on: bind one, then close it.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind picks a free one; getsockname then reads back which.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // The port is stored in network byte order and must be swapped before it goes into a URL as
    // text.
    int closedPort = ntohs(addr.sin_port);
    ::close(fd);

    HttpTestServer::Response cut{200, {}, std::string(1000, 'x')};
    // 10 of 1000 bytes go out after the status line, which is why this case expects a
    // ConnectionError together with code 200.
    cut.cutAfter = 10;
    server.Route("/cut", cut);
    server.Route("/boom", {503, {}, "down"});
    struct Case {
        std::string url;
        WebRequest::Result result;
        std::string error;
        // 0 where the request ends before any HTTP status has come in.
        long code;
    } cases[] = {
        {server.url() + "/missing", WebRequest::Result::ProtocolError, "HTTP/1.1 404 Not Found", 404},
        {server.url() + "/boom", WebRequest::Result::ProtocolError, "HTTP/1.1 503 Service Unavailable", 503},
        {server.url() + "/cut", WebRequest::Result::ConnectionError, "Transferred a partial file", 200},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", WebRequest::Result::ConnectionError,
         "Couldn't connect to server", 0},
        {"file:///etc/passwd", WebRequest::Result::ConnectionError, "Unsupported protocol", 0},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::Get(c.url);
        request->SendWebRequest();
        ASSERT_TRUE(Finish(request)) << c.url;
        EXPECT_EQ(request->result(), c.result) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
        EXPECT_EQ(request->responseCode(), c.code) << c.url;
    }
}

TEST_F(WebRequestTest, TimeoutFollowsTheEngineClock) {
    HttpTestServer::Response slow{200, {}, "late"};
    slow.delaySeconds = 30;
    server.Route("/slow", slow);
    auto request = WebRequest::Get(server.url() + "/slow");
    request->SetTimeout(10);
    request->SendWebRequest();
    // 540 frames at 60 a second make 9 s, still inside the 10 s limit. The 61 frames after them
    // bring the total to 601, just past it, while the server would hold its answer for 30 s.
    Frames(9 * 60);
    EXPECT_FALSE(request->isDone()) << "9 s on the manual clock";
    Frames(61);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    server.ReleaseDelays();
}

TEST_F(WebRequestTest, DownloadToFileAndAbort) {
    std::string payload(300000, 'p');
    server.Route("/big", {200, {}, payload});
    auto file = home() / "dl" / "big.bin";
    auto request = WebRequest::Get(server.url() + "/big");
    request->SetDownloadFile(file);
    request->SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    // With a download file set the body is not kept in memory, yet the byte count still covers all
    // of it.
    EXPECT_EQ(request->downloadedText(), "");
    EXPECT_EQ(request->downloadedBytes(), payload.size());
    EXPECT_EQ(engine::testing::ReadFile(file), payload);

    HttpTestServer::Response slow{200, {}, "late"};
    slow.delaySeconds = 30;
    server.Route("/slow", slow);
    auto aborted = WebRequest::Get(server.url() + "/slow");
    aborted->SetDownloadFile(home() / "dl" / "slow.bin");
    aborted->SendWebRequest();
    // Lets the transfer get under way, so that Abort meets a running request. No frame runs after
    // the abort: the request must be done, its file gone and the running count at 0 right away.
    Frames(2);
    aborted->Abort();
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->error(), "Request aborted");
    EXPECT_FALSE(std::filesystem::exists(home() / "dl" / "slow.bin")) << "a failed download leaves no file";
    EXPECT_EQ(WebRequest::RunningCount(), 0);
    server.ReleaseDelays();
}

// Short transfer limits, so a stalled host is given up on within a second or two of real time.
class WebRequestLimitsTest : public WebRequestTest {
protected:
    void SetUp() override {
        WebRequestTest::SetUp();
        saved = WebRequest::DefaultTransferLimits();
        // Writes through the returned reference into the shared defaults, so it has to happen
        // before a test sends its requests.
        WebRequest::DefaultTransferLimits() = {1, 512, 1};
    }
    // Runs even after a failed ASSERT in the test body, so the short limits cannot leak into other
    // tests.
    void TearDown() override {
        WebRequest::DefaultTransferLimits() = saved;
        server.ReleaseDelays();
        WebRequestTest::TearDown();
    }
    WebRequest::TransferLimits saved;
};

TEST_F(WebRequestLimitsTest, AStalledOrTricklingHostEndsTheRequestAsATimeout) {
    const std::string body(4000, 'b');
    HttpTestServer::Response silent{200, {}, body};
    silent.delaySeconds = 600; // never answers
    HttpTestServer::Response stalls{200, {}, body};
    stalls.stallAfter = 100; // headers and a little of the body, then nothing
    HttpTestServer::Response trickles{200, {}, body};
    // At that rate the 4000 bytes would take 200 seconds, so within the wait below only the limits
    // can end this request.
    trickles.trickleSeconds = 0.05; // about 20 bytes a second
    server.Route("/silent", silent);
    server.Route("/stalls", stalls);
    server.Route("/trickles", trickles);
    // All at once, each in memory and into a file.
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const char* path : {"/silent", "/stalls", "/trickles"}) {
        for (bool toFile : {false, true}) {
            auto request = WebRequest::Get(server.url() + path);
            // path + 1 skips the leading slash. With it the name would be an absolute path, and
            // joining that to home() / "dl" would throw the folder away.
            if (toFile) request->SetDownloadFile(home() / "dl" / (std::string(path + 1) + ".part"));
            request->SendWebRequest();
            requests.push_back(request);
        }
    }
    // Waits for all six requests together; the vector holds them so that they can still be
    // examined after leaving the running list.
    ASSERT_TRUE(FramesUntil([&] { return WebRequest::RunningCount() == 0; }, 20.0)) << "a request never ended";
    for (const auto& request : requests) {
        SCOPED_TRACE(request->url() + (request->downloadFile().empty() ? " in memory" : " to a file"));
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
        EXPECT_EQ(request->error(), "Request timeout");
        EXPECT_LT(request->downloadedBytes(), body.size());
        if (!request->downloadFile().empty()) {
            EXPECT_FALSE(std::filesystem::exists(request->downloadFile())) << "a failed download leaves no file";
        }
    }
}

// The counterpart of the stalled hosts: under the same short limits, a body that keeps flowing
// must arrive whole.
TEST_F(WebRequestLimitsTest, AHostThatKeepsUpIsNotCutOff) {
    const std::string payload(2'000'000, 'q');
    server.Route("/big", {200, {}, payload});
    auto request = WebRequest::Get(server.url() + "/big");
    request->SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->result(), WebRequest::Result::Success) << request->error();
    EXPECT_EQ(request->downloadedText().size(), payload.size());
}

TEST_F(WebRequestTest, ARequestAndItsOperationAreFreedOnceNobodyHoldsThem) {
    server.Route("/hello", {200, {}, std::string(100000, 'h')});
    // Weak pointers watch the objects without keeping them alive.
    std::weak_ptr<WebRequest> finished, dropped;
    std::weak_ptr<WebRequestAsyncOperation> finishedOperation;
    {
        auto request = WebRequest::Get(server.url() + "/hello");
        auto operation = request->SendWebRequest();
        ASSERT_TRUE(Finish(request));
        finished = request;
        finishedOperation = operation;
    }
    {
        // Both handles dropped while the transfer runs: the running list keeps it to the end.
        auto request = WebRequest::Get(server.url() + "/hello");
        request->SendWebRequest();
        dropped = request;
    }
    EXPECT_FALSE(dropped.expired()) << "a running request lives on";
    // The running list owns its requests, so the expiry checks make sense only once it is empty.
    // They would also fail if a request and its operation held each other by strong pointers.
    ASSERT_TRUE(FramesUntil([] { return WebRequest::RunningCount() == 0; }));
    EXPECT_TRUE(finished.expired());
    EXPECT_TRUE(finishedOperation.expired());
    EXPECT_TRUE(dropped.expired());
}

TEST_F(WebRequestTest, AnOperationAskedForAgainReportsTheSameFinishedRequest) {
    server.Route("/hello", {200, {}, "hi"});
    auto request = WebRequest::Get(server.url() + "/hello");
    request->SendWebRequest(); // the first operation is dropped at once
    ASSERT_TRUE(Finish(request));
    // The first handle is gone, so the answer must come from the request's own state, and at once,
    // with no further frame.
    auto again = request->SendWebRequest();
    EXPECT_TRUE(again->isDone());
    EXPECT_EQ(again->webRequest(), request);
    EXPECT_EQ(server.RequestCount("/hello"), 1) << "asking again sends nothing";
}

} // namespace
