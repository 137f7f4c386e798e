// The kitchen's developer tool switch: its page is up while it is enabled and gone after, and
// without a tool loader its buttons load nothing.
#include "games/cooking/scenes/TestGui.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/DeveloperPages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brasko {
namespace {

class KitchenTestGui : public engine::testing::EngineFixture {};

bool PageUp() {
    const auto pages = engine::DeveloperPages::pages();
    return std::any_of(pages.begin(), pages.end(), [](const auto& p) { return p.name == TestGui::PageName; });
}

TEST_F(KitchenTestGui, ThePageIsUpWhileEnabledAndItsButtonsNeedTheToolLoader) {
    auto go = engine::GameObject::Create("TestGui");
    auto gui = go->AddComponent<TestGui>();
    EXPECT_TRUE(PageUp());
    EXPECT_FALSE(TestGui::LoadCharacterView()) << "no kitchen, no tool loader";
    EXPECT_FALSE(TestGui::LoadCuttingBoard());
    go->SetActive(false);
    EXPECT_FALSE(PageUp());
    go->SetActive(true);
    EXPECT_TRUE(PageUp());
    engine::Object::DestroyImmediate(go);
    EXPECT_FALSE(PageUp());
}

} // namespace
} // namespace Brasko
