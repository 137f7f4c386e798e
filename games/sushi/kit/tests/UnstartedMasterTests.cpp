// A master that goes before it ever ran: its own Unsetup still comes (once), none of its
// sub-components' (it has none yet), and nothing of it stays registered with the root.
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Maroki::unstarted_master_tests {

// One log shared by the master and its sub-component. It outlives a single test, so it has to be
// cleared before the calls of interest are counted.
std::vector<std::string> g_Calls;

class CountedSub : public SubComponent {
public:
    void Unsetup() override { g_Calls.push_back("Unsetup:sub"); }
};

class EarlyGoneMaster : public MasterBehaviour {
public:
    // Empty until Init hands it to InitSubComponent, so a master that never ran has no
    // sub-component to unset.
    std::shared_ptr<CountedSub> sub;

protected:
    void Init() override {
        g_Calls.push_back("Init");
        InitSubComponent(sub);
    }
    void Unsetup() override { g_Calls.push_back("Unsetup"); }
};

class EarlyGoneRoot : public RootBehaviour<EarlyGoneRoot> {};

class UnstartedMasterTest : public engine::testing::EngineFixture {};

TEST_F(UnstartedMasterTest, AMasterDestroyedBeforeItRanIsUnsetOnceWithoutSubComponents) {
    engine::GameObject::Create("root")->AddComponent<EarlyGoneRoot>();
    // The root gets a frame to start up before the master exists; the log is cleared after that,
    // so the counts belong to the master alone.
    Frames(1);
    g_Calls.clear();
    auto go = engine::GameObject::Create("early");
    // A weak reference, so that the test itself does not keep the master alive and the Expired
    // check at the end means something.
    engine::WeakRef<EarlyGoneMaster> master(go->AddComponent<EarlyGoneMaster>());
    // No frame has passed since the master was added, so its Init has not had its turn.
    engine::Object::DestroyImmediate(go);
    // Frames after the destruction give a late Init or a second Unsetup the chance to show up in
    // the log.
    Frames(2);
    const auto count = [&](const char* line) { return std::count(g_Calls.begin(), g_Calls.end(), line); };
    EXPECT_EQ(count("Init"), 0) << "it never ran";
    EXPECT_EQ(count("Unsetup"), 1);
    EXPECT_EQ(count("Unsetup:sub"), 0) << "a sub-component that was never made is not unset";
    EXPECT_TRUE(Root::MasterBehaviours().empty()) << "nothing of it is registered with the root";
    EXPECT_TRUE(master.Expired()) << "and nothing keeps it alive";
}

} // namespace Maroki::unstarted_master_tests
