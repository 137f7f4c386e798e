// The developer GUI: absent unless developer mode is on, drawn over the canvases when on, and
// taking the pointer from the canvases while it is over an ImGui window.
#include "UIRenderFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <imgui.h>

using namespace engine;

namespace {

class DeveloperGuiTest : public engine::testing::UIRenderFixture {
protected:
    Ref<Button> button;
    int clicks = 0;
    int submits = 0;
    void SetUp() override {
        UIRenderFixture::SetUp();
        OpenWindow(320, 240);
        EventSystem::current();
        auto canvas = MakeCanvas();
        auto go = MakeRect("button", canvas, Vector2(0), Vector2(320, 240));
        go->AddComponent<Image>()->SetColor(Color(1, 1, 1, 1));
        button = go->AddComponent<Button>();
        button->SetTransition(Selectable::Transition::None);
        button->onClick().AddListener([this] { ++clicks; });
        DeveloperGui::AddWindow("Probe", [this] {
            ++submits;
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(150, 100));
            ImGui::Begin("Probe", nullptr,
                         ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
            ImGui::Text("dev");
            ImGui::End();
        });
    }
};

TEST_F(DeveloperGuiTest, OffByDefaultAndThenNothingIsSubmittedOrDrawn) {
    EXPECT_FALSE(DeveloperGui::enabled());
    long long drawn = DeveloperGui::framesDrawn();
    auto img = CaptureFrame();
    EXPECT_EQ(submits, 0);
    EXPECT_EQ(DeveloperGui::framesDrawn(), drawn);
    EXPECT_EQ(PixelAt(img, 20, 220), Color32(255, 255, 255, 255));
    // The pointer reaches the canvas everywhere.
    Tap(Vector2(20, 220));
    EXPECT_EQ(clicks, 1);
}

TEST_F(DeveloperGuiTest, WindowsDrawOnTopAndTakeThePointerOverThem) {
    long long before = DeveloperGui::framesDrawn();
    DeveloperGui::SetEnabled(true);
    Frames(2);
    auto img = CaptureFrame();
    EXPECT_GT(submits, 0);
    EXPECT_GT(DeveloperGui::framesDrawn(), before);
    // ImGui's dark window over the white canvas, at the top left (ImGui counts from the top).
    Color32 inside = PixelAt(img, 100, 200);
    EXPECT_LT(inside.r, 100) << int(inside.r);
    EXPECT_EQ(PixelAt(img, 300, 20), Color32(255, 255, 255, 255));

    MouseMove(Vector2(60, 200));
    Frames(2);
    EXPECT_TRUE(DeveloperGui::WantsPointer());
    MouseButton(true, Vector2(60, 200));
    Frames(1);
    MouseButton(false, Vector2(60, 200));
    Frames(2);
    EXPECT_EQ(clicks, 0);

    MouseMove(Vector2(250, 50));
    Frames(2);
    EXPECT_FALSE(DeveloperGui::WantsPointer());
    MouseButton(true, Vector2(250, 50));
    Frames(1);
    MouseButton(false, Vector2(250, 50));
    Frames(2);
    EXPECT_EQ(clicks, 1);

    DeveloperGui::SetEnabled(false);
    long long drawn = DeveloperGui::framesDrawn();
    CaptureFrame();
    EXPECT_EQ(DeveloperGui::framesDrawn(), drawn);
}

// A new window brings a new GL context, which may even sit at the old one's address: the
// windows still draw in it, and the old context's objects are not looked for there.
TEST_F(DeveloperGuiTest, WindowsStillDrawAfterTheWindowIsMadeAgain) {
    DeveloperGui::SetEnabled(true);
    for (int round = 0; round < 8; ++round) {
        Window::Destroy();
        OpenWindow(320, 240);
        Frames(2);
        auto img = CaptureFrame();
        Color32 inside = PixelAt(img, 100, 200);
        ASSERT_LT(inside.r, 100) << "round " << round << ": " << int(inside.r);
        EXPECT_EQ(PixelAt(img, 300, 20), Color32(255, 255, 255, 255)) << "round " << round;
    }
}

} // namespace
