// The depth-layer switch around navigations: a scene that loads during a navigation keeps its
// layers out of the trees until it transitions in, and its root layers are then rebuilt once.
#include "framework/presentation/Depth/Layer.h"
#include "framework/presentation/Navigation/LayerRootHelper.h"
#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "TestScenes.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace VumoNavigation;
using VumoCore::Depth::Layer;
using VumoCore::Scenes::SceneReference;

namespace {

// Navigates between two scenes built in code and follows the static registration switch of `Layer`
// as they come and go. `SetUp` installs the scene map and registers a builder for each scene,
// which has to happen before a test loads or navigates. The second scene holds a root layer with
// two children and a helper that knows only that root layer. Each depth change of the two children
// adds to a shared counter, so a test can tell a single rebuild from a repeated one. A separate
// test copies a helper without any navigation.
class LayerRootController : public SceneController {};

const pipkin_test::TestScene kFirst{"First", "22222222222222222222222222222222"};
const pipkin_test::TestScene kLayered{"Layered", "33333333333333333333333333333333"};

// Kept at file level so that the scene builders, which capture nothing, can reach it. `SetUp` sets
// it back to 0 because the tests share it.
int g_Rebuilds = 0;

class LayerRootHelperTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The switch is static and outlives a test, so it is put back both here and after the base
        // teardown, whatever state the navigations left it in.
        Layer::SetIsLayerRegistrationDisabled(false);
        g_Rebuilds = 0;
        pipkin_test::InstallSceneMap(home(), {kFirst, kLayered});
        SceneManager::RegisterScene(kFirst.assetPath(),
                                    [](Scene) { GameObject::Create("First")->AddComponent<LayerRootController>(); });
        SceneManager::RegisterScene(kLayered.assetPath(), [](Scene) {
            auto root = GameObject::Create("Layered");
            root->AddComponent<LayerRootController>();
            auto layers = GameObject::Create("Layers");
            layers->transform()->SetParent(root->transform(), false);
            auto rootLayer = layers->AddComponent<Layer>();
            for (const char* name : {"Back", "Front"}) {
                auto go = GameObject::Create(name);
                go->transform()->SetParent(layers->transform(), false);
                // The handler is added after `AddComponent` returns, so a placement made while the
                // component is being added is not counted. Only later moves are.
                go->AddComponent<Layer>()->OnDepthDidChange.Add([](Ref<Layer>) { ++g_Rebuilds; });
            }
            // Only the top layer is handed over; the rebuild reaches Back and Front through it.
            root->AddComponent<Depth::LayerRootHelper>()->SetRootLayers({rootLayer});
        });
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Layer::SetIsLayerRegistrationDisabled(false);
    }
};

TEST_F(LayerRootHelperTest, ASceneLoadedDuringANavigationIsRebuiltWhenItComesIn) {
    SceneManager::LoadScene(kFirst.assetPath());
    auto n = SceneNavigator::Instance();
    // Heard before the helper's own handler, which subscribed later.
    bool offWhileHidden = false;
    n->OnSceneWillTransitionIn.Add(
        [&](Ref<SceneController>, Ref<SceneTransition>) { offWhileHidden = Layer::IsLayerRegistrationDisabled(); });
    n->NavigateToScene(SceneReference(kLayered.guid), nullptr, nullptr, nullptr, true, false);
    // The limit of 30 frames turns a navigation that never finishes into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 30 && n->IsBusy(); ++i) Frames(1);
    ASSERT_TRUE(n->IsReady());
    EXPECT_TRUE(offWhileHidden) << "created during a navigation, the helper switched registration off";
    EXPECT_FALSE(Layer::IsLayerRegistrationDisabled());

    auto front = GameObject::Find("Layered/Layers/Front");
    auto back = GameObject::Find("Layered/Layers/Back");
    ASSERT_TRUE(front && back);
    // Back, the first child, lies one step of 0.125 towards negative z. Front follows after Back's
    // own 0.125, at 0.25, which makes its rank 0.25 / 0.125 = 2.
    EXPECT_FLOAT_EQ(back->transform()->localPosition().z, -0.125f);
    EXPECT_FLOAT_EQ(front->transform()->localPosition().z, -0.25f);
    EXPECT_EQ(front->GetComponent<Layer>()->Rank(), 2);
    int rebuilds = g_Rebuilds;
    EXPECT_EQ(rebuilds, 2) << "each layer placed once by the rebuild";

    // Its own out-transition switches registration off again.
    n->NavigateToScene(SceneReference(kFirst.guid), nullptr, nullptr, nullptr, true, false);
    // Checked before any frame runs: the switch must already be off when `NavigateToScene`
    // returns, ahead of the unload. With registration on, removing Back could pull Front from 0.25
    // to 0.125 and raise the counter.
    EXPECT_TRUE(Layer::IsLayerRegistrationDisabled());
    for (int i = 0; i < 30 && n->IsBusy(); ++i) Frames(1);
    EXPECT_EQ(g_Rebuilds, rebuilds) << "the unload moved nothing";
}

TEST_F(LayerRootHelperTest, ACopyRebuildsItsOwnRootLayers) {
    auto root = GameObject::Create("Root");
    auto layers = GameObject::Create("Layers");
    layers->transform()->SetParent(root->transform(), false);
    auto rootLayer = layers->AddComponent<Layer>();
    root->AddComponent<Depth::LayerRootHelper>()->SetRootLayers({rootLayer});

    auto copy = Object::Instantiate(root)->GetComponent<Depth::LayerRootHelper>();
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->RootLayers().size(), 1u);
    // The original's root layer hangs under the original object, so this parent check proves that
    // the reference was redirected into the copied tree. Otherwise the copy would rebuild the
    // layers of the object it was copied from.
    EXPECT_EQ(copy->RootLayers()[0]->gameObject()->transform()->parent(), copy->transform());
}

} // namespace
