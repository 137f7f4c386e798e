// The services that wait for a grown-up start once per run, at the first pass of the gate: the
// event SDK (which keeps its events queued without its ids), the crash-report client, and the
// attribution request, which without keys is not made at all.
#include "app/bindings/tests/BindingsTestSupport.h"

#include "app/bindings/AppsFlyer/AppsFlyerWrapper.h"
#include "app/bindings/Backtrace/BacktraceClientFactory.h"
#include "app/bindings/Firebase/FirebaseWrapper.h"
#include "app/startup/BindingsStartup.h"

#include <gtest/gtest.h>

namespace {

using BindingsStartupTest = pipkin::testing::BindingsFixture;

TEST_F(BindingsStartupTest, TheGrownUpGateStartsItsServicesOncePerRun) {
    EXPECT_EQ(VumoBacktrace::BacktraceClientFactory::Instance().Client(), nullptr);
    PipkinApp::BindingsStartup::StartAfterGrownUpGate();
    PipkinApp::BindingsStartup::StartAfterGrownUpGate();
    EXPECT_TRUE(PipkinApp::BindingsStartup::StartedAfterGrownUpGate());
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[Firebase] Initializing Firebase SDK"), 1);
    EXPECT_FALSE(VumoFirebaseBinding::FirebaseWrapper::IsFirebaseReady());
    EXPECT_NE(VumoBacktrace::BacktraceClientFactory::Instance().Client(), nullptr);
    EXPECT_FALSE(VumoAppsFlyerBinding::AppsFlyerWrapper::RequestInProgress());
    Frames(120);
    EXPECT_EQ(tracker->Count("AppsFlyer Raw Data"), 0);
    EXPECT_TRUE(tracker->properties.empty());
}

} // namespace
