// The photo's rules on their own: where the watermark goes and that it lands there, the time-scale
// ramp and its mixer values, how far the plating camera moves back, the backdrop order, the
// sequence's refusals (taps while a photo is taken, a put-away before it is ready), and that a save
// cut short leaves no damaged picture in the album.
#include "games/sushi/photo/PhotoCapture.h"

#include "framework/presentation/Photo/CameraRoll.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Maroki {
namespace {

// Drives the photo classes directly, with no rendered scene: each test builds its objects, calls
// the static rules or the sequence's methods by hand and checks the state left behind. Time moves
// only through explicit StepTimeScale and Step calls, so durations do not depend on how fast the
// test runs. Only the last test goes through the real album, from a child process.
class PhotoCaptureTest : public pipkin_test::RenderTest {
protected:
    // The replaced savePicture keeps test pictures out of the album. It captures the fixture, so a
    // controller must not save after its test has ended. Callers use Screenshot() straight away,
    // so that texture has to exist once this returns.
    engine::Ref<PhotoCaptureController> MakeController() {
        auto go = engine::GameObject::Create("Photo");
        auto c = go->AddComponent<PhotoCaptureController>();
        c->savePicture = [this](const engine::Ref<engine::Texture2D>&) { ++saves; };
        return c;
    }
    int saves = 0;
};

TEST_F(PhotoCaptureTest, TheWatermarkSitsInTheLowerRightCornerAndIsStampedThere) {
    struct Case {
        int picture, mark, borderX, borderY, x, y;
    };
    // x is picture width minus mark width minus border, 1024 - 100 - 42 = 882, and y is the lower
    // border unchanged. With no borders the mark touches the edge: 512 - 64 = 448.
    for (const Case c : {Case{1024, 100, 42, 6, 882, 6}, Case{1024, 1, 42, 6, 981, 6}, Case{512, 64, 0, 0, 448, 0}}) {
        const auto at = PhotoCaptureController::WatermarkPlace(c.picture, c.mark, c.borderX, c.borderY);
        EXPECT_EQ(at.x, c.x) << c.picture << " " << c.mark;
        EXPECT_EQ(at.y, c.y);
    }
    // A red 8 x 8 mark over a black picture: red exactly at 1024 - 8 - 42 .. from row 6 up.
    auto c = MakeController();
    auto mark = engine::MakeRef<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
    mark->SetPixels32(std::vector<engine::Color32>(64, engine::Color32{255, 0, 0, 255}));
    mark->Apply(false);
    c->_watermarkTexture = mark;
    c->Screenshot()->SetPixels32(std::vector<engine::Color32>(1024 * 1024, engine::Color32{0, 0, 0, 255}));
    c->StampWatermark();
    const auto pixels = c->Screenshot()->GetPixels32();
    // Pixels are stored row by row with row 0 at the bottom, matching WatermarkPlace's y.
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * 1024 + x)]; };
    // The mark covers columns 974 to 981 and rows 6 to 13. These two probes are its opposite
    // corners; the four after them each lie one pixel outside a different edge.
    EXPECT_EQ(at(974, 6).r, 255);
    EXPECT_EQ(at(981, 13).r, 255);
    EXPECT_EQ(at(973, 6).r, 0) << "left of the mark";
    EXPECT_EQ(at(982, 6).r, 0) << "the 42 pixels right of it";
    EXPECT_EQ(at(974, 5).r, 0) << "the 6 rows below it";
    EXPECT_EQ(at(974, 14).r, 0);
}

TEST_F(PhotoCaptureTest, TheGameStandsStillTwoSecondsAfterTheOverlayAndRunsOneSecondAfterThePutAway) {
    struct Case {
        float scale, volume;
    };
    // Half speed gives 0.5 x 80 - 80 = -40 dB. A scale above 1 is clamped for the volume, so 1.5
    // stays at 0 dB.
    for (const Case c : {Case{1.0f, 0.0f}, Case{0.0f, -80.0f}, Case{0.5f, -40.0f}, Case{1.5f, 0.0f}})
        EXPECT_FLOAT_EQ(PhotoCaptureController::MixerVolumeAt(c.scale), c.volume) << c.scale;

    auto c = MakeController();
    c->DarkOverlayStart();
    float real = 0.0f;
    const float dt = 1.0f / 30.0f;
    // The five-second cap turns a ramp that never arrives into a failed expectation instead of an
    // endless loop.
    while (c->CurrentTimeScale() > 0.0f && real < 5.0f) {
        c->StepTimeScale(dt);
        real += dt;
    }
    // Two seconds are 60 steps of 1/30; rounding in the sums may cost one step more, hence a
    // tolerance of one step.
    EXPECT_NEAR(real, 2.0f, dt + 1e-4f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(c->StepTimeScale(dt)) << "at its target nothing is written";
    // The put-away before the photo was ready does nothing; once ready it sends time back up.
    c->DismissPhoto();
    EXPECT_FLOAT_EQ(c->TimeScaleTarget(), 0.0f);
    c->SetReadyForPutAwayPhoto();
    c->DismissPhoto();
    real = 0.0f;
    while (c->CurrentTimeScale() < 1.0f && real < 5.0f) {
        c->StepTimeScale(dt);
        real += dt;
    }
    EXPECT_NEAR(real, 1.0f, dt + 1e-4f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(c->StepTimeScale(std::numeric_limits<float>::quiet_NaN()));
}

TEST_F(PhotoCaptureTest, ThePlatingCameraMovesBackOnlyForFoodThatDoesNotFit) {
    struct Case {
        float dx, dy, max, back;
    };
    // A side counts with its whole span once it is too large, and the sum is capped: 0.6 + 0.9 =
    // 1.5, or 1.0 under a cap of 1. A width of 0.5 and a height of 0.8 still fit and add nothing,
    // so 0.4 by 0.9 gives 0.9.
    for (const Case c : {Case{0.5f, 0.8f, 2.0f, 0.0f}, Case{0.6f, 0.9f, 2.0f, 1.5f}, Case{0.6f, 0.9f, 1.0f, 1.0f},
                         Case{0.4f, 0.9f, 2.0f, 0.9f}, Case{0.6f, 0.7f, 2.0f, 0.6f}})
        EXPECT_FLOAT_EQ(DynamicPhotoCamera::MoveBackFor(c.dx, c.dy, c.max), c.back) << c.dx << " x " << c.dy;
}

TEST_F(PhotoCaptureTest, BackdropsCycleThroughOneOrderFixedAtTheStart) {
    for (int count : {0, 1, 3}) {
        auto go = engine::GameObject::Create("Backdrop");
        auto b = go->AddComponent<BackdropImage>();
        for (int i = 0; i < count; ++i)
            b->backdropTextures.push_back(
                engine::MakeRef<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false));
        b->Init();
        if (count == 0) {
            EXPECT_FALSE(b->GetCurrentBackdrop()) << "none authored: no backdrop, no fault";
            b->NextBackdrop();
            continue;
        }
        // A copy, not a reference, so the last check would notice a reshuffle during the loop.
        const auto order = b->Order();
        ASSERT_EQ(static_cast<int>(order.size()), count);
        // Two full rounds cover the wrap: with three textures, photo 3 must show order[0] again.
        for (int photo = 0; photo < 2 * count; ++photo) {
            EXPECT_EQ(b->GetCurrentBackdrop(), b->backdropTextures[static_cast<size_t>(order[photo % count])]);
            b->NextBackdrop();
        }
        EXPECT_EQ(b->Order(), order) << "the order stays for the scene's life";
    }
}

TEST_F(PhotoCaptureTest, TapsWhileAPhotoIsTakenAreIgnoredAndThePutAwayEndsTheSequence) {
    auto c = MakeController();
    auto animator = c->gameObject()->AddComponent<PolaroidAnimator>();
    animator->clips = PolaroidAnimator::DefaultClips();
    c->_animator = animator;
    // CaptureDropShadow is not forwarded, so no shadow pass runs in this sequence.
    animator->onEvent = [c](const std::string& e) {
        if (e == "DarkOverlayStart") c->DarkOverlayStart();
        else if (e == "SetReadyForPutAwayPhoto") c->SetReadyForPutAwayPhoto();
        else if (e == "CapturePhoto") c->CapturePhoto();
        else if (e == "AllowTouchesAgain") c->AllowTouchesAgain();
    };
    c->TakePhotoFromButton();
    EXPECT_TRUE(c->IsTakingPhoto() && c->IsPresentingPhoto());
    EXPECT_EQ(animator->Playing(), "Capture");
    c->TakePhotoFromButton(); // a second tap on the button: ignored
    c->DismissPhoto();        // a put-away before the photo is ready: nothing
    EXPECT_EQ(animator->Playing(), "Capture");
    // At 0.15 seconds the ready event is still ahead; the next step of a full second carries the
    // play head past it.
    animator->Step(0.15f);
    EXPECT_EQ(c->State(), PhotoCaptureController::PhotoState::TakePhoto);
    EXPECT_FALSE(c->CanPutPhotoAway());
    animator->Step(1.0f);
    EXPECT_TRUE(c->CanPutPhotoAway());
    c->DismissPhoto();
    EXPECT_EQ(animator->Playing(), "PutAway");
    EXPECT_TRUE(c->IsTakingPhoto()) << "until the put-away ends";
    animator->Step(0.6f);
    EXPECT_FALSE(c->IsTakingPhoto() || c->IsPresentingPhoto());
    // A clip of no length fires its events at once (logged), never leaving the game frozen.
    animator->clips[1].length = 0.0f;
    animator->clips[1].events[0].time = 0.0f;
    c->TakePhotoFromButton();
    animator->Step(1.0f);
    // The shortened put-away clip fires AllowTouchesAgain without any Step, so the sequence is
    // already over when this returns.
    c->DismissPhoto();
    EXPECT_FALSE(c->IsTakingPhoto());
    EXPECT_FALSE(animator->Play("Wobble"));
}

// A save killed while it writes leaves either the earlier whole picture or none in the album,
// never a part of one.
TEST_F(PhotoCaptureTest, ASaveKilledMidWriteLeavesNoDamagedPicture) {
    auto picture = engine::MakeRef<engine::Texture2D>(1024, 1024, engine::TextureFormat::RGB24, false);
    std::vector<engine::Color32> noise(1024 * 1024);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = {static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13), static_cast<uint8_t>(i >> 9), 255};
    picture->SetPixels32(noise);
    // Must name the folder CameraRoll saves into, because a missing picture is accepted below as a
    // valid result.
    const std::filesystem::path album = engine::Paths::picturesPath() / "Pipkin";
    for (int round = 0; round < 3; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run on into the test framework.
            // Rewriting one name lets the kill land at any stage of a save, with or without an
            // earlier picture in place.
            for (;;) VumoPhoto::CameraRoll::SaveScreenshot(picture, "photo.png");
        }
        // Waits 30, 50 and 70 milliseconds, so the rounds interrupt the child at different points.
        usleep(static_cast<useconds_t>(30000 + round * 20000));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up its file.
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the child and makes sure it has ended before the album is read.
        waitpid(child, &status, 0);
        const std::filesystem::path saved = album / "photo.png";
        if (!std::filesystem::exists(saved)) continue;
        std::ifstream in(saved, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Starts at 2 by 2, so a size of 1024 can only come from the decoded file.
        engine::Texture2D back(2, 2);
        ASSERT_TRUE(back.LoadImage(bytes)) << "the album's picture decodes whole";
        EXPECT_EQ(back.width(), 1024);
        EXPECT_EQ(back.height(), 1024);
    }
}

} // namespace
} // namespace Maroki
