// The tools over the real world root and terrain library: the screen point finds the library's
// ground, a raise stroke lifts the ground ahead of the finger and not under it, and the tool
// controller listens to the real touch dispatcher once, at the lowest priority, and no longer once
// it is gone (a second visit finds no handler of the first).
#include "games/nature/kit/NatureLib.h"
#include "games/nature/tools/RaiseTool.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/world/NatureController.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/base/Zuduze.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Feldra::Runtime::Nature {
namespace {

using External::Zuduze::DedozaZazad;
using External::Zuduze::STTouchState;

class ToolsOnTheRealIsland : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(200, 200);
        root = engine::GameObject::Create("NatureController")->AddComponent<NatureController>();
        auto cameraObject = engine::GameObject::Create("Overview Camera");
        cameraObject->transform()->SetPosition({50, 200, 50});
        cameraObject->transform()->SetEulerAngles({90, 0, 0});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(50);
        tools = engine::GameObject::Create("ToolController")->AddComponent<ToolController>();
        tools->mainCamera = camera; // the island through the game's own binding
        Frames(2);
    }
    void TearDown() override {
        NatureLib::DestroyCurrentMap();
        EngineFixture::TearDown();
    }
    engine::Ref<NatureController> root;
    engine::Ref<engine::Camera> camera;
    engine::Ref<ToolController> tools;
};

TEST_F(ToolsOnTheRealIsland, AScreenPointFindsTheLibrarysGroundAndARaiseLiftsItAheadOfTheFinger) {
    ASSERT_TRUE(root->HasMap());
    for (engine::Vector2 at : {engine::Vector2(30, 30), engine::Vector2(62, 47), engine::Vector2(80, 15)}) {
        const engine::Vector3 p = tools->ScreenToMapPos(at * 2.0f);
        EXPECT_NEAR(p.x, at.x, 0.05f);
        EXPECT_NEAR(p.z, at.y, 0.05f);
        EXPECT_NEAR(p.y, NatureLib::GetDepth(p.x, p.z), 0.05f);
    }
    auto raise = engine::GameObject::Create("Raise")->AddComponent<RaiseTool>();
    Frames(1);
    tools->SelectTool(raise, true);
    // A finger at (40, 50) moving 4 units a frame along x: each step lands 8 ahead of it.
    const float under = NatureLib::GetDepth(44, 50), ahead = NatureLib::GetDepth(52, 50);
    auto finger = std::make_shared<External::Zuduze::STTouch>();
    finger->State = STTouchState::Press;
    finger->Position = {80, 100};
    tools->onTouch({finger});
    Frames(1);
    finger->State = STTouchState::Hold;
    finger->Position = {88, 100};
    tools->onTouch({finger});
    Frames(1);
    EXPECT_GT(NatureLib::GetDepth(52, 50), ahead + 0.1f);
    EXPECT_NEAR(NatureLib::GetDepth(44, 50), under, 1e-4f) << "the ground under the finger stays";
}

TEST_F(ToolsOnTheRealIsland, TheControllerListensOnceAtTheLowestPriorityAndNotAfterItIsGone) {
    auto dispatcher = engine::GameObject::Create("DedozaZazad")->AddComponent<DedozaZazad>();
    dispatcher->proxyKind = DedozaZazad::ProxyKind::None;
    Frames(2);
    const DedozaZazad::OnTouchDelegate handler(tools.get(), &ToolController::onTouch);
    ASSERT_GE(dispatcher->GetIndexOfTouchDelegate(handler), 0);
    EXPECT_EQ(dispatcher->TouchDelegates()[dispatcher->GetIndexOfTouchDelegate(handler)].Priority, TouchPriority::TOOL);
    size_t count = dispatcher->TouchDelegates().size();
    tools->gameObject()->SetActive(false);
    tools->gameObject()->SetActive(true);
    EXPECT_EQ(dispatcher->TouchDelegates().size(), count) << "enabled again: still one handler";
    engine::GameObject::Destroy(tools->gameObject());
    Frames(1);
    EXPECT_LT(dispatcher->GetIndexOfTouchDelegate(handler), 0);
}

} // namespace
} // namespace Feldra::Runtime::Nature
