// The service locator (keyed by the registration type, first registration kept, lookups that
// never throw) and the log contexts that group the screen layer's lines in the developer console.
#include "screens/core/ConsoleGroupSlot.h"
#include "screens/core/StoreContext.h"
#include "screens/core/StoreServices.h"

#include "engine/io/ProcessState.h"

#include "ScreensTestSupport.h"

using namespace VumoStore;

namespace {

// Checks a locator that keeps one service for each registration type, and the console groups that
// collect the screen layer's log lines. An interface and its implementation let a test register
// under one type and look up under the other. Registration and lookup are static calls, so the
// services are state shared beyond a single test, and the tests count on starting with none
// registered.
class IGreeter {
public:
    virtual ~IGreeter() = default;
};
class Greeter : public IGreeter {};

class StoreServicesTest : public screens_test::ScreensFixture {};

TEST_F(StoreServicesTest, TheFirstRegistrationOfATypeStays) {
    // Two separate objects, so that the address shows which registration was kept.
    auto a = engine::MakeRef<Greeter>(), b = engine::MakeRef<Greeter>();
    StoreServices::Register<IGreeter>(a);
    StoreServices::Register<IGreeter>(b);
    EXPECT_EQ(StoreServices::Get<IGreeter>().get(), a.get());
    EXPECT_EQ(
        CountLogs(engine::LogType::Warning, "StoreService : a service was already registed for this type. (IGreeter)"),
        1);
}

TEST_F(StoreServicesTest, LookupsThatFindNothingWarnAndAnswerNull) {
    EXPECT_FALSE(StoreServices::Get<IGreeter>()) << "before any registration";
    StoreServices::Register<IGreeter>(engine::MakeRef<Greeter>());
    EXPECT_FALSE(StoreServices::Get<Greeter>()) << "the key is the registration type, not the object's";
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "StoreService IGreeter not available. (ex = "), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "StoreService Greeter not available. (ex = "), 1);
}

TEST_F(StoreServicesTest, ANullServiceIsKeptAndAnswersNullQuietly) {
    // A null service is an entry like any other. The lookup finds it and answers null without the
    // warning that a missing type gets.
    StoreServices::Register<IGreeter>(nullptr);
    EXPECT_FALSE(StoreServices::Get<IGreeter>());
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "StoreService"), 0);
    // The warning count above has to come before this line, because a second registration for a
    // type logs a warning of its own.
    StoreServices::Register<IGreeter>(engine::MakeRef<Greeter>());
    EXPECT_FALSE(StoreServices::Get<IGreeter>()) << "the null registration was the first";
}

TEST_F(StoreServicesTest, TheLayersLinesAreGroupedUnderItsConsoleContexts) {
    StoreContext::Init();
    auto devUI = VumoDebug::ConsoleGroupSlot::Instance();
    ASSERT_EQ(devUI->ConsoleMessageGroups().size(), 2u);
    EXPECT_EQ(devUI->ConsoleMessageGroups()[0].name, "VumoStoreAnalytics");
    EXPECT_EQ(devUI->ConsoleMessageGroups()[1].name, "VumoStore");
    EXPECT_EQ(StoreContext::Store()->name(), "AutoGroupContext-VumoStore");
    EXPECT_EQ(StoreContext::Store()->transform()->parent()->gameObject()->name(), "DevUI");

    // Called only for the warning it logs, which is a line of this layer. The next line comes from
    // outside it, so the group must hold one line and not two.
    StoreServices::Get<IGreeter>();
    engine::Debug::LogWarning("a line of someone else");
    const auto* group = devUI->FindGroup("VumoStore");
    ASSERT_TRUE(group);
    ASSERT_EQ(group->lines.size(), 1u);
    EXPECT_NE(group->lines[0].find("StoreService IGreeter not available."), std::string::npos);

    Frames(1);
    EXPECT_TRUE(StoreContext::Store()) << "the contexts survive frames and scene loads";
}

TEST_F(StoreServicesTest, ALineLoggedAfterTheSlotWasDroppedByAResetReachesNoSlot) {
    // Creates the contexts first, so that the reset has a slot to drop.
    StoreContext::Init();
    // The reset drops the slot and its object without destroying them.
    engine::ProcessState::ResetAll();
    engine::Debug::LogWarning("a line after both resets");
    // The line still has to reach the ordinary log, although the slot that would have grouped it
    // is gone.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "a line after both resets"), 1);
}

} // namespace
