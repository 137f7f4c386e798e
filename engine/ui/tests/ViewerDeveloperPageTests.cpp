// The "3-D Viewer" developer page on the sample rig (built by the content build): listed once,
// the rig's bones and clips told, its walk moving the picture over frames while it plays and
// nothing drawn while it is paused, a drag's orbit and the bones drawn over it changing the
// picture, and models that do not open saying why.
#include "UIRenderFixture.h"

#include "engine/testing/TempDir.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"
#include "engine/ui/ViewerDeveloperPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>

using namespace engine;
using ShotImage = engine::testing::Image;

namespace {

// Drives the developer page through its static functions, the way a user's clicks would, and
// checks it by the summary text, the count of pictures rendered and the pixels read back. The
// fixture opens a window and installs the page, and Frames() then advances the program so that a
// change can reach the picture. The page's state is static, so steps within a test build on each
// other: a model is opened before a clip plays, and each view change is compared with the picture
// left by the one before.
class ViewerDeveloperPageTest : public engine::testing::UIRenderFixture {
protected:
    void SetUp() override {
        UIRenderFixture::SetUp();
        OpenWindow(480, 640);
        DeveloperGui::SetEnabled(true);
        ViewerDeveloperPage::SetModelFolders({PIPKIN_ENGINE_ART_DIR});
        ViewerDeveloperPage::Install();
    }

    // The page's picture as it is now, top row first.
    static ShotImage Picture() {
        const Ref<RenderTexture> picture = ViewerDeveloperPage::picture();
        const Ref<RenderTexture> previous = RenderTexture::active();
        // ReadPixels copies from the active render texture, so the page's picture is made active
        // for the read and the former one put back afterwards, leaving later drawing aimed where
        // it was.
        RenderTexture::SetActive(picture);
        auto texture = MakeRef<Texture2D>(picture->width(), picture->height(), TextureFormat::RGBA32, false);
        texture->ReadPixels(Rect(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())), 0,
                            0);
        RenderTexture::SetActive(previous);
        const std::vector<Color32> pixels = texture->GetPixels32();
        return ShotImage::FromBottomUp(picture->width(), picture->height(),
                                       reinterpret_cast<const uint8_t*>(pixels.data()));
    }

    // Pixels that are not the stage's backdrop (the first pixel, a corner the rig never covers).
    static int Covered(const ShotImage& picture) {
        // Only the three colour bytes are compared, so a difference in alpha alone does not count
        // as covered.
        int covered = 0;
        const uint8_t* backdrop = picture.At(0, 0);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) covered += std::memcmp(picture.At(x, y), backdrop, 3) != 0;
        return covered;
    }

    static bool Says(const std::string& line) { return ViewerDeveloperPage::Summary().find(line) != std::string::npos; }
};

TEST_F(ViewerDeveloperPageTest, TheSampleRigWalksInThePictureWhilePlayingAndNothingIsDrawnWhilePaused) {
    // SetUp has already installed the page; this second call checks that installing again adds no
    // duplicate entry.
    ViewerDeveloperPage::Install();
    int listed = 0;
    for (const auto& page : DeveloperPages::pages()) listed += page.name == ViewerDeveloperPage::kPageName;
    EXPECT_EQ(listed, 1);
    const std::vector<std::string> models = ViewerDeveloperPage::ModelNames();
    EXPECT_NE(std::find(models.begin(), models.end(), "sample_rig"), models.end());

    std::string error;
    ASSERT_TRUE(ViewerDeveloperPage::OpenModel("sample_rig", error)) << error;
    // The text stops at the opening bracket, so the test fixes the bone and clip counts but not
    // the details that follow.
    EXPECT_TRUE(Says("model sample_rig: 30 bones, 3 clips (")) << ViewerDeveloperPage::Summary();
    for (const char* clip : {"Idle", "Walk", "Wave"}) EXPECT_TRUE(Says(clip)) << clip;
    EXPECT_TRUE(Says("no clip playing"));
    EXPECT_FALSE(ViewerDeveloperPage::PlayClip("Dance"));

    ASSERT_TRUE(ViewerDeveloperPage::PlayClip("Walk"));
    Frames(2);
    EXPECT_EQ(ViewerDeveloperPage::playingClip(), "Walk");
    const float early = ViewerDeveloperPage::normalizedTime();
    const ShotImage first = Picture();
    const int covered = Covered(first);
    // The lower limit is 2% of the picture: at 300 x 200 pixels, more than 1200 must differ from
    // the backdrop.
    EXPECT_GT(covered, first.width * first.height / 50) << "the rig fills part of the picture";
    EXPECT_LT(covered, first.width * first.height) << "and the backdrop the rest";
    Frames(12);
    EXPECT_GT(ViewerDeveloperPage::normalizedTime(), early + 0.05f);
    EXPECT_TRUE(Says("clip Walk at "));
    const ShotImage later = Picture();
    EXPECT_GT(engine::testing::Compare(later, first).meanDifference, 0.05) << "the walk moved the picture";

    // Paused: one picture for the change, then none while nothing moves.
    ViewerDeveloperPage::SetPaused(true);
    // This frame lets the picture for the pause itself be drawn before the count is taken;
    // otherwise that draw would be mistaken for an idle one.
    Frames(1);
    const uint64_t renders = ViewerDeveloperPage::pictureRenders();
    const float held = ViewerDeveloperPage::normalizedTime();
    const ShotImage still = Picture();
    Frames(8);
    EXPECT_EQ(ViewerDeveloperPage::pictureRenders(), renders) << "idle means idle";
    EXPECT_FLOAT_EQ(ViewerDeveloperPage::normalizedTime(), held);
    EXPECT_TRUE(Says(", paused"));

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes add up in this order: the bounds are drawn over a view already orbited, zoomed
    // and showing bones.
    const Change changes[] = {
        {"an orbit", [] { ViewerDeveloperPage::Orbit(60, 10); }},
        {"a zoom", [] { ViewerDeveloperPage::Zoom(0.7f); }},
        {"the bones", [] { ViewerDeveloperPage::SetShowBones(true); }},
        {"the bounds", [] { ViewerDeveloperPage::SetShowBounds(true); }},
    };
    ShotImage before = still;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const uint64_t was = ViewerDeveloperPage::pictureRenders();
        c.apply();
        // Two frames with exactly one render catch both a change that is not drawn and one that
        // keeps being redrawn.
        Frames(2);
        EXPECT_EQ(ViewerDeveloperPage::pictureRenders(), was + 1) << "drawn once for the change";
        const ShotImage after = Picture();
        EXPECT_GT(engine::testing::Compare(after, before).meanDifference, 0.02);
        // Moving the baseline on makes each change prove its own effect; against the first
        // picture, the orbit alone could satisfy the later checks.
        before = after;
    }
    EXPECT_TRUE(Says("bones shown, bounds shown"));

    ViewerDeveloperPage::SetPaused(false);
    Frames(3);
    EXPECT_GT(ViewerDeveloperPage::normalizedTime(), held) << "the walk goes on where it was held";
}

TEST_F(ViewerDeveloperPageTest, AModelThatDoesNotOpenSaysWhyAndLeavesTheStageEmpty) {
    engine::testing::TempDir folder;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the page looks for it.
    std::ofstream(folder.path() / "broken.mesh", std::ios::binary) << "not a mesh";
    ViewerDeveloperPage::SetModelFolders({folder.path(), PIPKIN_ENGINE_ART_DIR});
    std::string error;
    // A good model is opened first so that the failure has something to clear; from an empty
    // stage, "no model open" would prove nothing.
    ASSERT_TRUE(ViewerDeveloperPage::OpenModel("sample_rig", error)) << error;
    struct Case {
        const char* name;
        const char* says;
    };
    const Case cases[] = {{"broken", "broken: "}, {"missing", "no model named 'missing' in the content"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the second case cannot pass on the message left by the first.
        error.clear();
        EXPECT_FALSE(ViewerDeveloperPage::OpenModel(c.name, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(Says("no model open")) << ViewerDeveloperPage::Summary();
        EXPECT_TRUE(Says(c.says)) << ViewerDeveloperPage::Summary();
        EXPECT_EQ(ViewerDeveloperPage::playingClip(), "");
        // The page must also get through frames with no model on its stage.
        Frames(2);
    }
}

} // namespace
