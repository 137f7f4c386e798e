// The crash reporter: a real crash of a forked child (a bad memory access, an abort, an exception
// nothing catches) leaves one crash record, which the next start sends as "App Crashed" and
// deletes; records that cannot be trusted are deleted unsent; nothing private leaves the device;
// without analytics no record is kept.
#include "app/bindings/tests/BindingsTestSupport.h"

#include "app/bindings/Mixpanel/MixpanelCrashReporter.h"
#include "app/bindings/Mixpanel/MixpanelUtil.h"

#include "platform/CrashHandler.h"

#include "engine/io/Paths.h"
#include "engine/testing/Sanitizers.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace {

using namespace pipkin::testing;
using VumoMixpanelBinding::MixpanelCrashReporter;
using VumoMixpanelBinding::MixpanelUtil;

class CrashReporterTest : public BindingsFixture {
protected:
    std::filesystem::path Record() const { return engine::Paths::persistentDataPath() / "exception.txt"; }

    // Runs `crash` in a child process that has started analytics (and so the crash reporter);
    // returns the child's wait status.
    template <class F>
    int CrashChild(F crash) {
        pid_t pid = ::fork();
        if (pid == 0) {
            MixpanelUtil::Initialize();
            crash();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
};

[[noreturn]] void ThrowFromThread() {
    std::thread([] { throw std::runtime_error("lost a@b.example, password=hunter2 and token=abc123"); }).join();
    std::abort();
}

TEST_F(CrashReporterTest, AForcedCrashIsRecordedThenSentAndDeletedAtTheNextStart) {
#if PIPKIN_TEST_UNDER_ASAN
    // The child allocates while it starts analytics; the sanitizer's allocator can be left locked
    // by another thread at the fork and the child then waits for ever. The plain build runs it.
    GTEST_SKIP() << "a forked child cannot use the sanitizer's allocator safely";
#endif
    engine::testing::HttpTestServer server;
    server.Route("/track/", {200, {}, "1"});
    AnalyticsTo(server);
    struct Case {
        const char* name;
        void (*crash)();
        int signal;
        const char* type;
    } cases[] = {
        {"bad memory access", [] { std::raise(SIGSEGV); }, SIGSEGV, "SIGSEGV"},
        {"abort", [] { std::abort(); }, SIGABRT, "SIGABRT"},
        {"unhandled exception", [] { ThrowFromThread(); }, SIGABRT, "std::runtime_error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        int status = CrashChild(c.crash);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), c.signal);
        ASSERT_TRUE(std::filesystem::exists(Record()));
        auto record = nlohmann::json::parse(engine::testing::ReadFile(Record()));
        EXPECT_EQ(record["type"], c.type);
        const std::string recordText = record.dump();
        for (const char* secret : {"a@b.example", "hunter2", "abc123", "prod000000000000000000000000000p"})
            EXPECT_EQ(recordText.find(secret), std::string::npos) << secret;

        Restart();
        MixpanelUtil::Initialize(); // the next start
        EXPECT_FALSE(std::filesystem::exists(Record()));
        ASSERT_TRUE(FramesUntil([&] { return server.RequestCount("/track/") >= 1; }));
        auto sent = SentEvents(server);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["event"], "App Crashed");
        EXPECT_EQ(sent[0]["properties"]["Exception Type"], c.type);
        Restart();
    }
}

TEST_F(CrashReporterTest, ARecordThatCannotBeTrustedIsDeletedAndNotSent) {
    engine::testing::HttpTestServer server;
    server.Route("/track/", {200, {}, "1"});
    AnalyticsTo(server);
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"not JSON", [](auto& p) { engine::testing::WriteFile(p, "{\"type\": \"cut sho"); }},
        {"no message", [](auto& p) { engine::testing::WriteFile(p, R"({"type":"X","stackTrace":""})"); }},
        {"huge", [](auto& p) { engine::testing::WriteFile(p, std::string(300 * 1024, 'x')); }},
        {"a folder", [](auto& p) { std::filesystem::create_directories(p / "inside"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(Record());
        MixpanelUtil::Initialize();
        EXPECT_FALSE(std::filesystem::exists(Record()));
        Frames(5);
        Restart();
    }
    Frames(5);
    for (const auto& e : SentEvents(server)) EXPECT_NE(e["event"], "App Crashed");
}

TEST_F(CrashReporterTest, WithoutAnalyticsNoRecordIsKept) {
    engine::testing::WriteFile(Record(), R"({"type":"X","message":"m","stackTrace":""})");
    MixpanelUtil::Initialize();
    EXPECT_FALSE(MixpanelCrashReporter::IsInitialized());
    EXPECT_FALSE(platform::CrashHandler::IsInstalled());
    MixpanelCrashReporter::DiscardRecordWhenDisabled();
    EXPECT_FALSE(std::filesystem::exists(Record()));
}

TEST_F(CrashReporterTest, ALoggedExceptionIsSentAtOnce) {
    engine::testing::HttpTestServer server;
    server.Route("/track/", {200, {}, "1"});
    AnalyticsTo(server);
    MixpanelUtil::Initialize();
    engine::Debug::LogException(std::runtime_error("sign-in failed for a@b.example"));
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount("/track/") >= 1; }));
    auto sent = SentEvents(server);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["event"], "App Unhandled Exception");
    EXPECT_EQ(sent[0].dump().find("a@b.example"), std::string::npos);
}

} // namespace
