// The update manager on a real scene: set-up levels and passes, late set-up and registration, the
// buckets of the type list, deferred joins and removals, refused types, the managed behaviour bases
// and the manager's place before the scene's other components.
#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/SingleUpdateManagedBehaviour.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/base/UpdateManager.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A named namespace, so that the probes' full names are plain ("Gruvio.frame_tests.Probe").
namespace Gruvio::frame_tests {

std::vector<std::string>* g_FrameTrace = nullptr;

void Note(const std::string& line) {
    if (g_FrameTrace) g_FrameTrace->push_back(line);
}

// A plain managed object with every interface, noting each call as "<call>:<name>".
class Probe : public ITickable,
              public ILateTickable,
              public IFixedTickable,
              public ISetuppable,
              public ILateSetuppable {
public:
    explicit Probe(std::string n, int lvl = 0) : name(std::move(n)), level(lvl) {}
    std::string name;
    int level;
    std::function<void()> onSetup, onLateSetup, onTick;

    void Setup() override {
        Note("Setup:" + name);
        if (onSetup) onSetup();
    }
    int GetPriortyLevel() override { return level; }
    void LateSetup() override {
        Note("LateSetup:" + name);
        if (onLateSetup) onLateSetup();
    }
    void Tick() override {
        Note("Tick:" + name);
        if (onTick) onTick();
    }
    void LateTick() override { Note("LateTick:" + name); }
    void FixedTick() override { Note("FixedTick:" + name); }
};
// Types of their own for buckets: the test list puts Second after Probe and First before it.
class First : public Probe {
    using Probe::Probe;
};
class Second : public Probe {
    using Probe::Probe;
};
class Unlisted : public Probe {
    using Probe::Probe;
};

// A managed component that is also a touch receiver.
class Managed : public UpdateManagedBehaviour, public ITickable, public ITouchReceiver {
public:
    void Tick() override { Note("Tick:" + gameObject()->name()); }
    bool ShouldReceiveTouch(const STTouchRef&) override { return false; }
    void ReceiveTouch(const STTouchRef&) override {}
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Game); }

protected:
    void Destroy() override { Note("Destroy"); }
};
class UnlistedManaged : public Managed {};

class Toys : public SingleUpdateManagedBehaviour<Toys>, public ITickable {
public:
    void Tick() override { Note("Tick:" + gameObject()->name()); }
};

// An engine-driven component, to see where the manager stands in the frame.
class Plain : public engine::Component {
public:
    void Update() override { Note("Update:plain"); }
};

class UpdateManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_FrameTrace = &trace;
        hub = engine::MakeRef<UpdatePriorityHub>();
        hub->Types = {"Gruvio.frame_tests.First", "Gruvio.frame_tests.Probe", "Gruvio.frame_tests.Second",
                      "Gruvio.frame_tests.Managed", "Gruvio.frame_tests.Toys"};
        manager = engine::GameObject::Create("Frame")->AddComponent<UpdateManager>();
        manager->PriorityHub = hub;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        g_FrameTrace = nullptr;
    }
    // One frame of 0.02 s: exactly one fixed step, before the update.
    void Frame() { Frames(1, 0.02); }
    template <class T = Probe>
    std::shared_ptr<T> Join(const std::string& name, int level = 0) {
        auto p = std::make_shared<T>(name, level);
        EXPECT_TRUE(UpdateManager::Add(p));
        return p;
    }
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

    engine::Ref<UpdatePriorityHub> hub;
    engine::Ref<UpdateManager> manager;
    std::vector<std::string> trace;
};

using Lines = std::vector<std::string>;

TEST_F(UpdateManagerTest, SetsUpByLevelThenBucketThenQueueingAndTicksFromTheNextFrame) {
    Join<Second>("s0", 0);
    Join("p1", 1);
    Join("p-1", -1);
    Join<First>("f0", 0);
    Join("p0", 0);
    Join("p2", 2); // no such level: late set up and ticked, never set up
    Join<First>("f-1", -1);
    Frame();
    EXPECT_EQ(TakeTrace(),
              (Lines{"Setup:f-1", "Setup:p-1", "Setup:f0", "Setup:p0", "Setup:s0", "Setup:p1", "LateSetup:f0",
                     "LateSetup:f-1", "LateSetup:p1", "LateSetup:p-1", "LateSetup:p0", "LateSetup:p2", "LateSetup:s0"}))
        << "levels first, then buckets (First, Probe, Second), then the order of queueing";
    Frame();
    EXPECT_EQ(TakeTrace(),
              (Lines{"FixedTick:f0", "FixedTick:f-1", "FixedTick:p1", "FixedTick:p-1", "FixedTick:p0", "FixedTick:p2",
                     "FixedTick:s0", "Tick:f0",       "Tick:f-1",     "Tick:p1",       "Tick:p-1",     "Tick:p0",
                     "Tick:p2",      "Tick:s0",       "LateTick:f0",  "LateTick:f-1",  "LateTick:p1",  "LateTick:p-1",
                     "LateTick:p0",  "LateTick:p2",   "LateTick:s0"}));
}

TEST_F(UpdateManagerTest, ChainsThatQueueFromTheirSetUpRunTenBatchesAPass) {
    struct Case {
        const char* name;
        int length;             // each link's Setup queues the next
        bool lastQueuesOneMore; // ... and the last link's LateSetup queues one more
        Lines firstFrame;
        Lines secondFrame; // set-ups only
    };
    auto links = [](const char* call, int from, int to) {
        Lines out;
        for (int i = from; i <= to; ++i) out.push_back(std::string(call) + ":" + std::to_string(i));
        return out;
    };
    auto join = [](Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"twelve: ten in a first pass, two in a second, one frame",
         12,
         false,
         join(join(links("Setup", 1, 10), links("LateSetup", 1, 10)),
              join(links("Setup", 11, 12), links("LateSetup", 11, 12))),
         {}},
        {"ten exactly and nothing left: what a late set-up queues waits a frame",
         10,
         true,
         join(links("Setup", 1, 10), links("LateSetup", 1, 10)),
         {"Setup:extra", "LateSetup:extra"}},
        {"three: a second pass in the same frame for a late set-up's object",
         3,
         true,
         join(join(links("Setup", 1, 3), links("LateSetup", 1, 3)), Lines{"Setup:extra", "LateSetup:extra"}),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Probe>> chain;
        for (int i = 1; i <= c.length; ++i) chain.push_back(std::make_shared<Probe>(std::to_string(i)));
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            auto next = chain[i + 1];
            chain[i]->onSetup = [next] { UpdateManager::Add(next); };
        }
        auto extra = std::make_shared<Probe>("extra");
        if (c.lastQueuesOneMore) chain.back()->onLateSetup = [extra] { UpdateManager::Add(extra); };
        UpdateManager::Add(chain.front());
        Frame();
        EXPECT_EQ(TakeTrace(), c.firstFrame);
        for (auto& p : chain) UpdateManager::Remove(p);
        Frame();
        Lines setUps;
        for (auto& line : TakeTrace())
            if (line.find("Setup:") != std::string::npos) setUps.push_back(line);
        EXPECT_EQ(setUps, c.secondFrame);
        UpdateManager::Remove(extra);
        Frame();
        trace.clear();
    }
}

TEST_F(UpdateManagerTest, JoinsAndRemovalsWaitForTheirPlaceInTheFrame) {
    // Queued and removed in one frame: never set up or ticked, and the removal does nothing more.
    auto fleeting = Join("fleeting");
    UpdateManager::Remove(fleeting);
    // Removed during its own Tick: its late tick of that frame and the next fixed step still come.
    auto leaving = Join("leaving");
    auto stays = Join("stays");
    Frame();
    EXPECT_EQ(TakeTrace(), (Lines{"Setup:leaving", "Setup:stays", "LateSetup:leaving", "LateSetup:stays"}));
    leaving->onTick = [weak = std::weak_ptr<Probe>(leaving)] {
        if (auto self = weak.lock()) UpdateManager::Remove(self);
    };
    Frame();
    EXPECT_EQ(TakeTrace(), (Lines{"FixedTick:leaving", "FixedTick:stays", "Tick:leaving", "Tick:stays",
                                  "LateTick:leaving", "LateTick:stays"}));
    Frame();
    EXPECT_EQ(TakeTrace(), (Lines{"FixedTick:leaving", "FixedTick:stays", "Tick:stays", "LateTick:stays"}));
    // Added twice: set up twice, ticked twice; one removal takes out one of each.
    auto twice = Join("twice");
    UpdateManager::Add(twice);
    Frame();
    TakeTrace();
    UpdateManager::Remove(twice);
    Frame();
    EXPECT_EQ(TakeTrace(), (Lines{"FixedTick:stays", "FixedTick:twice", "FixedTick:twice", "Tick:stays", "Tick:twice",
                                  "LateTick:stays", "LateTick:twice"}));
}

TEST_F(UpdateManagerTest, AnUnlistedTypeIsRefusedAndWithoutAManagerNothingHappens) {
    auto stranger = std::make_shared<Unlisted>("stranger");
    EXPECT_FALSE(UpdateManager::Add(stranger));
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Gruvio.frame_tests.Unlisted"), 1);
    // A managed component of an unlisted type stops at the refusal: no touches either.
    int touchAdds = 0, touchRemoves = 0;
    auto gameHooks = TouchReceivers::SetHooks([&](const auto&) { ++touchAdds; }, [&](const auto&) { ++touchRemoves; });
    auto listed = engine::GameObject::Create("listed")->AddComponent<Managed>();
    auto unlisted = engine::GameObject::Create("unlisted")->AddComponent<UnlistedManaged>();
    Frames(2, 0.02);
    EXPECT_EQ(touchAdds, 1) << "only the listed one";
    Lines ticks;
    for (auto& line : TakeTrace())
        if (line.rfind("Tick:", 0) == 0) ticks.push_back(line);
    EXPECT_EQ(ticks, (Lines{"Tick:listed"}));
    engine::Object::Destroy(listed->gameObject());
    Frame();
    EXPECT_EQ(touchRemoves, 1);
    EXPECT_EQ(TakeTrace(), (Lines{"Tick:listed", "Destroy"})) << "destroyed at the frame's end, its hook last";
    TouchReceivers::SetHooks(std::move(gameHooks.first), std::move(gameHooks.second));
    // Without a manager, joining does nothing (and is not a refusal).
    engine::Object::DestroyImmediate(manager->gameObject());
    auto alone = std::make_shared<Probe>("alone");
    EXPECT_TRUE(UpdateManager::Add(alone));
    Frames(2, 0.02);
    EXPECT_TRUE(trace.empty());
}

TEST_F(UpdateManagerTest, DebugTextListsTheBucketsThatHoldSomething) {
    EXPECT_EQ(manager->DebugText(), "add pending \nremove pending \ntick list \nlate tick list ");
    Join<First>("f");
    Join<Second>("s");
    Join<Second>("s2");
    EXPECT_EQ(manager->DebugText(), "add pending \n0:Gruvio.frame_tests.First, \n2:Gruvio.frame_tests.Second, "
                                    "Gruvio.frame_tests.Second, \nremove pending \ntick list \nlate tick list ");
    Frame();
    EXPECT_NE(manager->DebugText().find("tick list \n0:Gruvio.frame_tests.First, \n2:"), std::string::npos);
}

TEST_F(UpdateManagerTest, TheManagerRunsBeforeTheScenesOtherComponents) {
    // Made before the manager's scene object, so without an order it would update first.
    engine::Object::DestroyImmediate(manager->gameObject());
    engine::GameObject::Create("plain")->AddComponent<Plain>();
    manager = engine::GameObject::Create("Frame")->AddComponent<UpdateManager>();
    manager->PriorityHub = hub;
    Join("p");
    Frames(2, 0.02);
    Lines updates;
    for (auto& line : TakeTrace())
        if (line.rfind("Tick:", 0) == 0 || line.rfind("Update:", 0) == 0) updates.push_back(line);
    EXPECT_EQ(updates, (Lines{"Update:plain", "Tick:p", "Update:plain"}));
}

TEST_F(UpdateManagerTest, ASecondManagerDestroysTheFirstAndSingleManagedOnesJoinAndLeave) {
    auto second = engine::GameObject::Create("Frame 2")->AddComponent<UpdateManager>();
    second->PriorityHub = hub;
    EXPECT_EQ(UpdateManager::Instance().get(), second.get());
    Frame();
    EXPECT_FALSE(manager) << "the first manager was destroyed";
    EXPECT_EQ(UpdateManager::Instance().get(), second.get()) << "its disable left the second published";
    // A single managed behaviour: the last enabled is the instance, nothing is destroyed, and each
    // ticks through the manager until it is destroyed.
    auto a = engine::GameObject::Create("toys a")->AddComponent<Toys>();
    auto b = engine::GameObject::Create("toys b")->AddComponent<Toys>();
    EXPECT_EQ(Toys::Instance().get(), b.get());
    Frames(2, 0.02);
    EXPECT_TRUE(a) << "a second one destroys nothing";
    EXPECT_EQ(TakeTrace(), (Lines{"Tick:toys a", "Tick:toys b"}));
    a->SetEnabled(false);
    EXPECT_FALSE(Toys::Instance()) << "any disable clears the slot";
    engine::Object::DestroyImmediate(b->gameObject());
    Frame();
    EXPECT_EQ(TakeTrace(), (Lines{"Tick:toys a"})) << "b left the manager; a, only disabled, still ticks";
}

} // namespace Gruvio::frame_tests
