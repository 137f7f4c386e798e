// The photo tool on stand-ins for the indicator, the preview and the screenshot camera: one photo
// per release until re-armed, the capture's steps in their frames, the preview only in the zoom
// view, and the target of the sweep's hits.
#include "games/nature/tools/CameraTool.h"
#include "games/nature/tools/tests/ToolsTestIsland.h"

namespace Feldra::Runtime::Nature::ToolsTesting {
namespace {

// Checks which hooks the photo tool calls and in which frame, and which candidate becomes the
// photo's target. The fixture's hooks either write to a journal or answer from flags that the test
// sets. Run advances the frame number before each step, so a note made while selecting carries 0
// and one from the first step carries 1. The target test needs no frames and calls
// ChoosePhotoTarget directly.
class Photo : public ToolsScene {
protected:
    void SetUp() override {
        ToolsScene::SetUp();
        photo = AddTool<CameraTool>("CameraTool");
        auto& h = photo->hooks;
        h.ShowIndicator = [this](bool shown) { Note(shown ? "indicator on" : "indicator off"); };
        h.IndicatorReleased = [this] { return released; };
        h.EnablePhotoPreview = [this] { Note("enable preview"); };
        h.ShowPhotoPreview = [this] { Note("show preview"); };
        h.TakeScreenShot = [this](const engine::Ref<engine::Transform>& target) {
            Note(target ? "shot of " + target->gameObject()->name() : "shot of the view");
        };
        h.InZoomView = [this] { return zoomView; };
        Frames(1);
    }
    void Note(const std::string& what) { journal.push_back(std::to_string(frame) + " " + what); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            Frames(1, 0.05);
        }
    }
    engine::Ref<CameraTool> photo;
    std::vector<std::string> journal;
    bool released = false;
    bool zoomView = true;
    int frame = 0;
};

TEST_F(Photo, AReleaseTakesOnePhotoAndThePreviewShowsOnlyInTheZoomView) {
    // The shot in frame 3 and the preview in frame 17 are 14 steps of 0.05 apart, 0.7 in all; a
    // changed step length in Run can move these numbers.
    const struct {
        bool zoomView;
        std::vector<std::string> journal;
    } cases[] = {
        {true, {"0 indicator on", "3 enable preview", "3 shot of the view", "17 show preview"}},
        {false, {"0 indicator on", "3 enable preview", "3 shot of the view"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoomView);
        // Both cases run on one fixture, so the logs and the frame count start afresh for each.
        journal.clear();
        sounds.clear();
        frame = 0;
        zoomView = c.zoomView;
        tools->SelectTool(photo, true);
        released = true;
        Run(1); // the release seen: the capture starts
        released = false;
        Run(30);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(sounds, (std::vector<std::string>{"SelectCamera", "TakePhoto"}));
        EXPECT_FALSE(photo->Capturing());
        // The release is held for three steps, so a tool that had not locked itself would take
        // another photo here.
        released = true;
        Run(3);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "TakePhoto"), 1) << "locked until re-armed";
        photo->EnablePhotoCapture();
        Run(1);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "TakePhoto"), 2);
        released = false;
        // Gives the second capture as many steps as the first before the tool is deselected.
        Run(30);
        // Selecting none sends Unselected; selecting the same tool again in the next case would
        // otherwise skip it.
        tools->SelectTool(nullptr, true);
    }
}

TEST_F(Photo, TheNearestAnimalInTheViewConeIsFramed) {
    auto a = engine::GameObject::Create("near")->transform();
    auto b = engine::GameObject::Create("far")->transform();
    auto c = engine::GameObject::Create("aside")->transform();
    const engine::Vector3 camera(0, 0, 0), forward(0, 0, 1);
    // The far hit comes first in the opening case, so list order cannot pass for distance. The one
    // aside lies about 6.3 away but some 72 degrees off the view axis, so it loses to the one at
    // 12. The last two angles put the cone's limit between 38 and 40 degrees from the axis.
    const struct {
        const char* name;
        std::vector<PhotoCandidate> hits;
        engine::Ref<engine::Transform> target;
    } cases[] = {
        {"two in the cone", {{{0, 0, 12}, b}, {{1, 0, 6}, a}}, a},
        {"the nearer one outside it", {{{6, 0, 2}, c}, {{0, 0, 12}, b}}, b},
        {"at 38 degrees", {{{std::tan(glm::radians(38.0f)) * 10, 0, 10}, c}}, c},
        {"at 40 degrees", {{{std::tan(glm::radians(40.0f)) * 10, 0, 10}, c}}, nullptr},
        {"none", {}, nullptr},
    };
    for (const auto& k : cases) EXPECT_EQ(ChoosePhotoTarget(k.hits, camera, forward), k.target) << k.name;
}

} // namespace
} // namespace Feldra::Runtime::Nature::ToolsTesting
