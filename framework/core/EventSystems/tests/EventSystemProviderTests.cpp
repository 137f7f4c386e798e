// EventSystemProvider: the standard event-system object, made once and kept across scene loads.
#include "framework/core/EventSystems/EventSystemProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"

#include <gtest/gtest.h>

using namespace engine;
using VumoCore::EventSystems::EventSystemProvider;

namespace {

// These stand in for the engine's own components, so what the test finds on the object can only
// have come from the fake binding.
class FakeEventSystem : public Component {};
class FakeInputModule : public Component {};

class EventSystemProviderTest : public engine::testing::EngineFixture {
protected:
    // The binding is shared by the whole process, so it is copied before either function is
    // replaced. Only AddStandard raises the counter, which makes it the number of standard objects
    // built.
    void SetUp() override {
        EngineFixture::SetUp();
        saved = EventSystemProvider::Binding();
        EventSystemProvider::Binding().AddStandard = [this](const Ref<GameObject>& go) -> Ref<Component> {
            ++added;
            go->AddComponent<FakeInputModule>();
            return go->AddComponent<FakeEventSystem>();
        };
        EventSystemProvider::Binding().Find = [](const Ref<GameObject>& go) -> Ref<Component> {
            return go->GetComponent<FakeEventSystem>();
        };
    }
    // The AddStandard lambda holds this fixture's address, so the saved binding must be back
    // before the fixture goes away. Otherwise a later test would call into a destroyed object.
    void TearDown() override {
        EventSystemProvider::Binding() = saved;
        EngineFixture::TearDown();
    }
    int added = 0;
    EventSystemProvider::EngineBinding saved;
};

// InitializeOnLoad() builds the object and the two EventSystem() calls after it find it held, so
// three calls leave the counter at 1.
TEST_F(EventSystemProviderTest, WithoutATemplateTheStandardObjectIsMadeOnceAndKept) {
    EventSystemProvider::InitializeOnLoad();
    Ref<Component> first = EventSystemProvider::EventSystem();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "EventSystem");
    EXPECT_TRUE(first->gameObject()->GetComponent<FakeInputModule>());
    EXPECT_EQ(EventSystemProvider::EventSystem(), first);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(first->gameObject()->scene(), SceneManager::DontDestroyOnLoadScene());
}

// No binding is replaced here, so the default one, with the engine's real components, is what gets
// tested.
class EngineEventSystemTest : public engine::testing::EngineFixture {
protected:
};

TEST_F(EngineEventSystemTest, TheHeldEventSystemIsTheEnginesWithItsStandardInputModule) {
    EventSystemProvider::InitializeOnLoad();
    Ref<Component> held = EventSystemProvider::EventSystem();
    ASSERT_TRUE(held);
    Ref<GameObject> go = held->gameObject();
    EXPECT_EQ(go->name(), "EventSystem");
    EXPECT_EQ(go->GetComponent<engine::EventSystem>(), held);
    EXPECT_TRUE(go->GetComponent<engine::StandaloneInputModule>());
    // The held value is a reference handle, so its raw pointer is compared with the engine's
    // current event system.
    EXPECT_EQ(engine::EventSystem::current(), held.get()) << "the engine routes input through the same one";
}

} // namespace
