// The zoom tool with the plain lens: a grab held 0.25 s or less does not zoom, a longer one with the
// lens out over ground zooms to the map point under its centre and tells the ambience, and a lens
// let go over its button or over no ground goes back without zooming.
#include "games/nature/tools/ZoomTool.h"
#include "games/nature/tools/tests/PlainLens.h"
#include "games/nature/tools/tests/ToolsTestIsland.h"

namespace Feldra::Runtime::Nature::ToolsTesting {
namespace {

using External::Zuduze::STTouchState;

constexpr double kGlassDt = 1.0 / 64.0; // 0.25 s is 16 frames, exactly

class ZoomGlass : public ToolsScene {
protected:
    void SetUp() override {
        ToolsScene::SetUp();
        auto lensObject = engine::GameObject::Create("Lens");
        lens = lensObject->AddComponent<PlainLens>();
        lens->guiCamera = camera;
        lens->buttonRect = engine::Rect(0, 0, 40, 40); // the zoom button, lower left
        zoom = AddTool<ZoomTool>("ZoomTool");
        zoom->mag = lens.get();
        zoom->guiCam = camera;
        zoom->SwitchToZoomView = [this](engine::Vector3 p) { zoomedTo.push_back(p); };
        zoom->ViewChanged = [this](bool toOverview) { viewChanges.push_back(toOverview); };
        Frames(1, kGlassDt);
    }
    // A finger grabbing the lens on the button, dragged to `to`, held there for `frames` frames in
    // all, then lifted.
    void Drag(engine::Vector2 to, int frames) {
        auto finger = Finger(0, {20, 20}, STTouchState::Press);
        Frame({finger}, kGlassDt);
        finger->State = STTouchState::Hold;
        finger->Position = to;
        for (int i = 1; i < frames; ++i) Frame({finger}, kGlassDt);
        finger->State = STTouchState::Release;
        Frame({finger}, kGlassDt);
    }

    engine::Ref<PlainLens> lens;
    engine::Ref<ZoomTool> zoom;
    std::vector<engine::Vector3> zoomedTo;
    std::vector<bool> viewChanges;
};

TEST_F(ZoomGlass, OnlyAGrabHeldLongerThanAQuarterSecondZooms) {
    const struct {
        int frames;
        bool zooms;
    } cases[] = {{4, false}, {15, false}, {16, false}, {17, true}, {64, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        zoomedTo.clear();
        viewChanges.clear();
        sounds.clear();
        tools->SelectTool(zoom, true);
        Drag(Px(70, 30), c.frames);
        ASSERT_EQ(zoomedTo.size(), c.zooms ? 1u : 0u);
        if (c.zooms) {
            EXPECT_NEAR(zoomedTo[0].x, 70, 1e-3);
            EXPECT_NEAR(zoomedTo[0].z, 30, 1e-3);
            EXPECT_EQ(viewChanges, std::vector<bool>{false});
            EXPECT_EQ(sounds, (std::vector<std::string>{"SelectMagnifier", "ZoomIn", "PutBackMagnifier"}));
            EXPECT_FALSE(lens->Shown()) << "put back";
        } else {
            EXPECT_TRUE(viewChanges.empty());
            EXPECT_EQ(sounds, std::vector<std::string>{"SelectMagnifier"});
            EXPECT_TRUE(lens->Shown()) << "a short grab leaves the lens where it is";
        }
        tools->Disable();
    }
}

TEST_F(ZoomGlass, ALensLetGoOverItsButtonOrOverNoGroundGoesBackWithoutZooming) {
    const struct {
        const char* name;
        engine::Vector2 to;
        bool noGround;
    } cases[] = {
        {"back over the button", {30, 30}, false},
        {"over no ground", Px(70, 30), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        island.noGround = c.noGround;
        sounds.clear();
        tools->SelectTool(zoom, true);
        Drag(c.to, 40);
        EXPECT_TRUE(zoomedTo.empty());
        EXPECT_TRUE(viewChanges.empty());
        EXPECT_FALSE(lens->Shown());
        EXPECT_EQ(sounds, (std::vector<std::string>{"SelectMagnifier", "PutBackMagnifier"}));
        tools->Disable();
    }
}

TEST_F(ZoomGlass, TheLensShowsOnlyForTheUsersChoiceAndHidesWhenTheToolIsLeft) {
    tools->SelectTool(zoom, false);
    EXPECT_FALSE(lens->Shown());
    tools->SelectTool(zoom, true);
    EXPECT_TRUE(lens->Shown());
    EXPECT_FALSE(lens->MagnifierOut()) << "it comes out on its button";
    // Half the width, 0.3 of the height.
    EXPECT_NEAR(lens->ScreenCoordCenterMagnifier().x, 100, 1e-3);
    EXPECT_NEAR(lens->ScreenCoordCenterMagnifier().y, 60, 1e-3);
    tools->SelectTool(nullptr, true);
    EXPECT_FALSE(lens->Shown());
}

} // namespace
} // namespace Feldra::Runtime::Nature::ToolsTesting
