// The photo preview built as the scene builds it, over the interface's real camera and touch
// dispatcher: a hide before any show still fades out and re-arms the current camera tool once
// PreviewDuration and half a second have passed (not before), a show while that hide finishes is
// refused, and without the indicator the print never moves. A zero duration is taken at its end.
#include "games/nature/base/SimplyTween.h"
#include "games/nature/gui/Button.h"
#include "games/nature/gui/PhotoPreview.h"
#include "games/nature/gui/PhotoTemplates.h"
#include "games/nature/gui/tests/GuiTestScene.h"
#include "games/nature/tools/CameraTool.h"
#include "games/nature/tools/ToolController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace Feldra::Runtime::Gui {
namespace {

class PhotoPreviewScene : public Testing::GuiScene {
protected:
    void SetUp() override {
        GuiScene::SetUp();
        MakeGui();
        engine::GameObject::Create("Tween")->AddComponent<SimplyTween>();
        auto toolsObject = engine::GameObject::Create("ToolController");
        tools = toolsObject->AddComponent<Nature::ToolController>();
        camera = engine::GameObject::Create("ZoomInToolBar")->AddComponent<Nature::CameraTool>();
        tools->currentTool = camera;
        preview = BuildPhotoPreview(gui->gameObject());
        preview->guiCam = gui->GuiCamera;
        Frames(1);
    }
    engine::Ref<Nature::ToolController> tools;
    engine::Ref<Nature::CameraTool> camera;
    engine::Ref<PhotoPreview> preview;
};

TEST_F(PhotoPreviewScene, AHideBeforeAnyShowReArmsTheCameraToolAfterTheHideAndRefusesShowsMeanwhile) {
    struct Case {
        float duration;
    } cases[] = {{1.5f}, {0.0f}};
    for (const Case& c : cases) {
        preview->PreviewDuration = c.duration;
        preview->direction = 0;
        preview->finishedAnimation = true;
        camera->lockFlag = true;
        preview->Hide();
        EXPECT_EQ(preview->direction, -1);
        EXPECT_FALSE(preview->finishedAnimation);
        const int frames = static_cast<int>((c.duration + 0.5f) * 60.0f);
        // (one frame's step either side of the finish)
        Frames(frames - 2);
        EXPECT_TRUE(camera->lockFlag) << c.duration << ": not before the hide has finished";
        preview->Show();
        EXPECT_EQ(preview->direction, -1) << c.duration << ": a show while the hide finishes is refused";
        Frames(4);
        EXPECT_FALSE(camera->lockFlag) << c.duration << ": re-armed";
        EXPECT_TRUE(preview->finishedAnimation);
        EXPECT_FALSE(preview->Background->TouchEnabled()) << "the backdrop's button is off";
        EXPECT_TRUE(std::isfinite(preview->previewTime));
        if (c.duration == 0.0f) {
            preview->direction = 1;
            preview->Hide();
            Frames(40);
        }
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "no preview duration"), 1) << "said once";
    // Without the indicator the print stays put.
    preview->photoIndicator = {};
    preview->Show();
    const engine::Vector3 at = preview->Preview->position();
    Frames(30);
    EXPECT_EQ(preview->Preview->position(), at);
}

} // namespace
} // namespace Feldra::Runtime::Gui
