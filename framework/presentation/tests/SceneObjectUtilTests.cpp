// Objects made, copied and found under the current scene's root, with and without a controller.
#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "TestScenes.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace VumoNavigation;

namespace {

// Checks that new, copied and looked-up objects are tied to the current scene's root when a
// controller exists, and that the calls still work, with a warning, when none does. SetUp only
// registers a scene whose builder makes one object carrying this empty controller. The first test
// never loads it and so has no root; the second loads it and works under "Root".
class UtilSceneController : public SceneController {};

const pipkin_test::TestScene kRoot{"Root", "11111111111111111111111111111111"};

class SceneObjectUtilTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pipkin_test::InstallSceneMap(home(), {kRoot});
        SceneManager::RegisterScene(kRoot.assetPath(),
                                    [](Scene) { GameObject::Create("Root")->AddComponent<UtilSceneController>(); });
    }
};

TEST_F(SceneObjectUtilTest, WithoutAControllerObjectsStayRootsWithAWarning) {
    auto go = SceneObjectUtil::CreateGameObject("Loose");
    EXPECT_FALSE(go->transform()->parent());
    EXPECT_EQ(CountLogs(LogType::Warning, "[SceneObjectUtil.Create] No SceneController found"), 1);
    EXPECT_FALSE(SceneObjectUtil::RootTransform());
    // Without a root the lookup still succeeds by plain name, at the cost of one warning.
    EXPECT_EQ(SceneObjectUtil::Find("Loose"), go);
    EXPECT_EQ(CountLogs(LogType::Warning, "[SceneObjectUtil.Find] Finding "), 1);
    auto copy = SceneObjectUtil::Instantiate(go);
    EXPECT_FALSE(copy->transform()->parent());
    EXPECT_EQ(CountLogs(LogType::Warning, "[SceneObjectUtil.Instantiate] No SceneController found"), 1);
}

TEST_F(SceneObjectUtilTest, ObjectsGoUnderTheCurrentRootAndAreFoundByPath) {
    SceneManager::LoadScene(kRoot.assetPath());
    auto root = SceneObjectUtil::RootTransform();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->gameObject()->name(), "Root");

    auto a = SceneObjectUtil::CreateGameObject("a");
    EXPECT_EQ(a->transform()->parent(), root);
    auto b = GameObject::Create("b");
    b->transform()->SetParent(a->transform(), false);
    EXPECT_EQ(SceneObjectUtil::Find("a/b"), b) << "looked for as Root/a/b";
    // A path is resolved from the root and not searched for in depth: b lies under a, so "b" alone
    // finds nothing and warns.
    EXPECT_FALSE(SceneObjectUtil::Find("b"));
    EXPECT_EQ(CountLogs(LogType::Warning, "[SceneObjectUtil.Find] Could not find "), 1);

    auto original = GameObject::Create("Original");
    original->transform()->SetLocalPosition({1, 2, 3});
    // Moving the root makes local and world positions differ. The plain copy keeps local (1, 2,
    // 3), which is now world (11, 2, 3), while the copy given a position lands at world (5, 5, 5).
    root->SetPosition({10, 0, 0});
    auto copy = SceneObjectUtil::Instantiate(original);
    EXPECT_EQ(copy->transform()->parent(), root);
    EXPECT_TRUE(ApproximatelyEqual(copy->transform()->localPosition(), Vector3{1, 2, 3}));
    auto placed = SceneObjectUtil::Instantiate(original, Vector3{5, 5, 5}, Quat::identity);
    EXPECT_TRUE(ApproximatelyEqual(placed->transform()->position(), Vector3{5, 5, 5}));

    // The root is found from inside an inactive hierarchy too.
    root->gameObject()->SetActive(false);
    EXPECT_EQ(SceneObjectUtil::GetRootTransform(b), root);
    EXPECT_FALSE(SceneObjectUtil::GetRootTransform(Ref<GameObject>()));
    // Made with GameObject::Create and never parented, so no controller lies above it.
    EXPECT_FALSE(SceneObjectUtil::GetRootTransform(original));
}

} // namespace
