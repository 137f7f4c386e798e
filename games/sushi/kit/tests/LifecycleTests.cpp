// The lifecycle framework on a real scene: the order of the hooks, who is stepped, late set-up,
// the root's Instance once it is destroyed, the published frame times and the exit handlers.
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Maroki::lifecycle_tests {

// The hooks below append "Hook:name" here in the order the engine calls them, so a test can
// compare a whole frame as one list. The engine makes the objects that write to it, so it is a
// global. That means it outlives a test: the fixture clears it in SetUp() and Take() empties it
// between steps.
std::vector<std::string> g_Trace;

class Sub : public SubComponent {
public:
    // Init() still sees this default, because Master changes the name only after InitSubComponent
    // has returned. That is why the traces hold "Init:sub" but then "Setup:a.sub" and
    // "Tick:a.sub".
    std::string name = "sub";
    void Init() override { g_Trace.push_back("Init:" + name); }
    void Setup() override { g_Trace.push_back("Setup:" + name); }
    void LateSetup() override { g_Trace.push_back("LateSetup:" + name); }
    void Tick() override { g_Trace.push_back("Tick:" + name); }
    void Unsetup() override { g_Trace.push_back("Unsetup:" + name); }
};

// A master that traces its hooks and is steered by flags. The flags are set after AddComponent
// returns: withSub is read in Init(), so it has to be set before the frame in which the master
// starts, while throwOnTick is read on each Tick() and can change at any point.
class Master : public MasterBehaviour {
public:
    std::shared_ptr<Sub> sub;
    bool withSub = false;
    bool throwOnTick = false;

protected:
    std::string Name() const { return gameObject() ? gameObject()->name() : "?"; }
    void Init() override {
        g_Trace.push_back("Init:" + Name());
        if (withSub) {
            // The call both creates the sub-component and runs its Init(): the pointer is empty
            // before it and is dereferenced right after it.
            InitSubComponent(sub);
            sub->name = Name() + ".sub";
        }
    }
    void Setup() override { g_Trace.push_back("Setup:" + Name()); }
    void LateSetup() override { g_Trace.push_back("LateSetup:" + Name()); }
    void Tick() override {
        g_Trace.push_back("Tick:" + Name());
        // Thrown after the trace entry is written, so a failing tick still shows up in the counts.
        if (throwOnTick) throw std::runtime_error("broken");
    }
    void Unsetup() override { g_Trace.push_back("Unsetup:" + Name()); }
};

class TestRoot : public RootBehaviour<TestRoot> {
protected:
    void Init() override { g_Trace.push_back("Init:root"); }
    void Setup() override { g_Trace.push_back("Setup:root"); }
    void LateSetup() override { g_Trace.push_back("LateSetup:root"); }
    void Tick() override { g_Trace.push_back("Tick:root"); }
};

class LifecycleTest : public engine::testing::EngineFixture {
protected:
    // The base set-up comes first, so whatever it causes to be traced is dropped too and each test
    // begins with an empty trace.
    void SetUp() override {
        EngineFixture::SetUp();
        g_Trace.clear();
    }
    // Puts the master on a new object of its own, at the top of the scene when no parent is given.
    // The master's Init() has not run when this returns, which leaves the caller time to set its
    // flags before the next Frames().
    engine::Ref<Master> AddMaster(const std::string& name, engine::Ref<engine::GameObject> parent = nullptr) {
        auto go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform());
        return go->AddComponent<Master>();
    }
    // Hands over the trace and leaves an empty one behind, so the next Take() holds only what
    // happened since this one.
    std::vector<std::string> Take() { return std::exchange(g_Trace, {}); }
};

TEST_F(LifecycleTest, TheRootStepsItsMastersInTheOrderTheyFirstRan) {
    auto rootGo = engine::GameObject::Create("root");
    auto root = rootGo->AddComponent<TestRoot>();
    auto a = AddMaster("a");
    a->withSub = true;
    auto b = AddMaster("b");
    Frames(1);
    // The root wakes first; masters start in the first frame and are stepped from then on, before
    // their late set-up, which comes in the frame after the root first ran.
    auto first = Take();
    const std::vector<std::string> startUp{"Init:root", "Setup:root",  "Init:a",     "Init:sub",
                                           "Setup:a",   "Setup:a.sub", "Init:b",     "Setup:b",
                                           "Tick:root", "Tick:a",      "Tick:a.sub", "Tick:b"};
    EXPECT_EQ(first, startUp);
    Frames(1);
    auto second = Take();
    // The second frame is cut after its fourth entry: the four ticks come first, root before
    // masters and a master before its sub-component, and the late set-ups follow in that same
    // order.
    EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + 4),
              (std::vector<std::string>{"Tick:root", "Tick:a", "Tick:a.sub", "Tick:b"}));
    EXPECT_EQ(std::vector<std::string>(second.begin() + 4, second.end()),
              (std::vector<std::string>{"LateSetup:root", "LateSetup:a", "LateSetup:a.sub", "LateSetup:b"}));

    // A master that comes later is stepped but never late set up.
    auto late = AddMaster("late");
    // The new master starts in the first of these frames and is ticked in it as well, so two
    // frames give two ticks.
    Frames(2);
    auto after = Take();
    EXPECT_EQ(std::count(after.begin(), after.end(), "Tick:late"), 2);
    EXPECT_EQ(std::count(after.begin(), after.end(), "LateSetup:late"), 0);
    // The masters a, b and late. Neither the root nor the sub-component a.sub is in this list.
    EXPECT_EQ(Root::MasterBehaviours().size(), 3u);
}

TEST_F(LifecycleTest, OnlyMastersEnabledOnTheirOwnObjectAreStepped) {
    auto rootGo = engine::GameObject::Create("root");
    rootGo->AddComponent<TestRoot>();
    auto parent = engine::GameObject::Create("parent");
    auto disabled = AddMaster("disabled");
    auto off = AddMaster("off");
    auto child = AddMaster("child", parent);
    // All the masters must start while still enabled, because it is their first run that registers
    // them. Only then does switching them off test the stepping and not the registration.
    Frames(1);
    disabled->SetEnabled(false);
    off->gameObject()->SetActive(false);
    parent->SetActive(false); // a parent switched off does not stop its child master
    Take();
    // This is the frame after the root first ran, so the late set-up falls in it and one trace
    // shows both passes: the ticks that skip a master and the late set-up that does not.
    Frames(1);
    const auto t = Take();
    struct Case {
        const char* line;
        int count;
    } cases[] = {{"Tick:disabled", 0},
                 {"Tick:off", 0},
                 {"Tick:child", 1},
                 {"Tick:root", 1},
                 // the late set-up pass makes no enabled test
                 {"LateSetup:disabled", 1},
                 {"LateSetup:off", 1}};
    for (const auto& c : cases) EXPECT_EQ(std::count(t.begin(), t.end(), c.line), c.count) << c.line;
}

TEST_F(LifecycleTest, AThrowingHookEndsTheFramesStepWithoutACrash) {
    auto rootGo = engine::GameObject::Create("root");
    rootGo->AddComponent<TestRoot>();
    auto a = AddMaster("a");
    auto b = AddMaster("b");
    Frames(1);
    a->throwOnTick = true;
    Take();
    // In each frame a is stepped before b, as it ran first, and its exception ends the pass before
    // b is reached. Two frames give two ticks of a and none of b, which also shows that a throwing
    // master stays registered and is tried again.
    Frames(2);
    const auto t = Take();
    EXPECT_EQ(std::count(t.begin(), t.end(), "Tick:a"), 2);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Tick:b"), 0);
    // Only a lower bound, so the test does not fix how often the same failure is logged.
    EXPECT_GE(CountLogs(engine::LogType::Error, "hook failed"), 1);
}

TEST_F(LifecycleTest, TheRootsInstanceIsNoneOnceItIsDestroyedAndTheNextRootReplacesIt) {
    // Checked before this test makes a root, so it also shows that none is left over from an
    // earlier test.
    EXPECT_FALSE(TestRoot::Instance());
    auto first = engine::GameObject::Create("root")->AddComponent<TestRoot>();
    auto m = AddMaster("m");
    Frames(1);
    EXPECT_EQ(TestRoot::Instance().get(), first.get());
    // The destruction is complete only after a frame has run, so Instance() is read after the next
    // Frames(1).
    engine::Object::Destroy(first->gameObject());
    Frames(1);
    EXPECT_FALSE(TestRoot::Instance());
    // No root alive: a master that starts now is not registered and never stepped.
    auto orphan = AddMaster("orphan");
    Frames(1);
    EXPECT_EQ(std::count(g_Trace.begin(), g_Trace.end(), "Tick:orphan"), 0);
    // No frame runs between here and the checks: adding the root to an active object is enough to
    // make it the Instance and to empty the list of masters.
    auto second = engine::GameObject::Create("root2")->AddComponent<TestRoot>();
    EXPECT_EQ(TestRoot::Instance().get(), second.get());
    EXPECT_TRUE(Root::MasterBehaviours().empty()); // the next root drops the old registrations
}

TEST_F(LifecycleTest, DestroyingAMasterUnsetsItsSubComponentsFirstAndUnregistersIt) {
    engine::GameObject::Create("root")->AddComponent<TestRoot>();
    auto a = AddMaster("a");
    a->withSub = true;
    Frames(1);
    Take();
    engine::Object::Destroy(a->gameObject());
    Frames(1);
    const auto t = Take();
    // The two positions are compared as iterators, which means something only when both entries
    // were found. Hence the two ASSERTs before the comparison.
    auto sub = std::find(t.begin(), t.end(), "Unsetup:a.sub");
    auto own = std::find(t.begin(), t.end(), "Unsetup:a");
    ASSERT_NE(sub, t.end());
    ASSERT_NE(own, t.end());
    EXPECT_LT(sub, own);
    EXPECT_TRUE(Root::MasterBehaviours().empty());
}

TEST_F(LifecycleTest, AddingTheSameSubComponentTwiceInitsTwiceAndListsItOnce) {
    engine::GameObject::Create("root")->AddComponent<TestRoot>();
    auto a = AddMaster("a");
    Frames(1);
    // This one is made by hand and not through Master::Init(), so it keeps the name "sub" and both
    // calls trace the same "Init:sub".
    auto sub = std::make_shared<Sub>();
    a->AddSubComponent(sub);
    a->AddSubComponent(sub);
    EXPECT_EQ(std::count(g_Trace.begin(), g_Trace.end(), "Init:sub"), 2);
    EXPECT_EQ(a->components().size(), 1u);
    EXPECT_EQ(sub->master, a.get());
}

TEST_F(LifecycleTest, LongFramesAreClampedForTheGamesAnimations) {
    // The limits are 1/15 s for the frame time and 1/30 s for the smoothed one. In the first row
    // 0.2 becomes about 0.067 and 0.05 becomes about 0.033; the second row is below both limits
    // and passes unchanged; the third lies exactly on them and stays as it is.
    struct Case {
        float delta, smooth, clamped, clampedSmooth;
    } cases[] = {{0.2f, 0.05f, 1.0f / 15.0f, 1.0f / 30.0f},
                 {1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 60.0f},
                 {1.0f / 15.0f, 1.0f / 30.0f, 1.0f / 15.0f, 1.0f / 30.0f}};
    for (const auto& c : cases) {
        const auto t = FrameTimes::Of(1.0f, c.delta, c.smooth, 1.0f, c.delta);
        EXPECT_FLOAT_EQ(t.deltaTime, c.delta);
        EXPECT_FLOAT_EQ(t.clampedDeltaTime, c.clamped) << c.delta;
        EXPECT_FLOAT_EQ(t.clampedSmoothDeltaTime, c.clampedSmooth) << c.smooth;
    }
    // The root publishes the engine's frame before it steps.
    engine::GameObject::Create("root")->AddComponent<TestRoot>();
    Frames(1, 0.2);
    // Compared with the engine's own value and not with the 0.2 asked for, so the check holds
    // whatever frame time the engine reports.
    EXPECT_FLOAT_EQ(FrameTimes::Current().deltaTime, engine::Time::deltaTime());
    EXPECT_LE(FrameTimes::Current().clampedDeltaTime, 1.0f / 15.0f);
}

TEST_F(LifecycleTest, ExitHandlersRegisterOncePerOwnerAndNeverReachADeadOne) {
    ExitHandlers exits;
    int gameCalls = 0, doorCalls = 0, deadCalls = 0;
    auto game = engine::GameObject::Create("game");
    // The game object lives through all three visits, while the door and the plates are new each
    // time. The same key "clean" is therefore refused for the game but accepted for each new
    // owner.
    for (int visit = 0; visit < 3; ++visit) {
        auto door = engine::GameObject::Create("door");
        auto dead = engine::GameObject::Create("plates");
        // Set-up runs again on each visit and registers again: only the first counts.
        EXPECT_EQ(exits.Add(game, "clean", [&] { ++gameCalls; }), visit == 0);
        EXPECT_FALSE(exits.Add(game, "clean", [&] { ++gameCalls; }));
        EXPECT_TRUE(exits.Add(door, "clean", [&] { ++doorCalls; }));
        EXPECT_TRUE(exits.Add(dead, "clean", [&] { ++deadCalls; }));
        engine::Object::Destroy(dead);
        Frames(1);
        // The game and the door: the registration of the destroyed plates no longer counts, and
        // Raise() then calls just these two and empties the list.
        EXPECT_EQ(exits.Count(), 2);
        EXPECT_EQ(exits.Raise(), 2);
        EXPECT_EQ(exits.Count(), 0);
        // Raise() has just dropped the game's handler, so it is added again here. This is what
        // makes the first Add of the next visit return false.
        exits.Add(game, "clean", [&] { ++gameCalls; }); // the game stays for the next visit
        engine::Object::Destroy(door);
        Frames(1);
    }
    // One call per visit. The handler added at the end of the third visit is never raised, so it
    // does not make a fourth.
    EXPECT_EQ(gameCalls, 3);
    EXPECT_EQ(doorCalls, 3);
    EXPECT_EQ(deadCalls, 0);
}

} // namespace Maroki::lifecycle_tests
