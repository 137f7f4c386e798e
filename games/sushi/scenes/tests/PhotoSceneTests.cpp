// The photo in the real restaurant: at the serving counter the photo button's tap takes one photo
// (the flash, the picture saved, the polaroid shown while the game comes to a standstill and the
// mixer's photo volume reads -80), a tap puts it away and time runs again; the back key during the
// capture does nothing and puts a shown photo away as a tap does; at the plating table ten photos
// keep one drop-shadow picture and each advances the backdrop by one. The developer floor is there
// only in a developer run.
#include "games/sushi/developer/DeveloperOverlay.h"
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/photo/PhotoCapture.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/FadeQuad.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/DeveloperGui.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class PhotoSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 40;
        ASSERT_NO_FATAL_FAILURE(OpenContent());
    }
    void Open(StationType start) {
        ASSERT_NO_FATAL_FAILURE(OpenAt(start));
        photo = game->photoCaptureController.Lock();
        gui = sushi_testing::FindMaster<GUIManager>();
        ASSERT_TRUE(photo && gui);
        photo->savePicture = [this](const engine::Ref<engine::Texture2D>& p) { saved.push_back(p.get()); };
    }
    // A photo taken from the button's place on screen, then shown.
    void TapPhotoButton() {
        ASSERT_TRUE(FramesUntil([&] { return gui->photoButton && gui->photoButton->IsEnabled(); }, 5.0))
            << "the photo button shows here";
        Tap(ScreenOf(*gui->guiCamera, gui->photoButton->transform()->position()));
    }
    void WaitShown() {
        ASSERT_TRUE(FramesUntil([&] { return photo->CanPutPhotoAway(); }, 5.0));
    }
    void WaitPutAway() {
        ASSERT_TRUE(FramesUntil([&] { return !photo->IsTakingPhoto(); }, 5.0));
    }

    engine::Ref<PhotoCaptureController> photo;
    GUIManager* gui = nullptr;
    std::vector<engine::Texture2D*> saved;
};

TEST_F(PhotoSceneTest, AtTheCounterATapTakesOnePhotoThatStillsTheGameAndATapPutsItAway) {
    ASSERT_NO_FATAL_FAILURE(Open(StationType::Serving));
    ASSERT_NO_FATAL_FAILURE(TapPhotoButton());
    EXPECT_TRUE(photo->IsTakingPhoto());
    EXPECT_EQ(photo->CurrentCaptureCamera(), photo->_servingCaptureCamera->GetCamera());
    ASSERT_NO_FATAL_FAILURE(WaitShown());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], photo->Screenshot().get()) << "one picture texture, reused";
    EXPECT_EQ(photo->Screenshot()->width(), 1024);
    // The polaroid hangs in front of the interface camera.
    auto polaroid = gui->guiCamera->transform()->Find("Polaroid");
    ASSERT_TRUE(polaroid);
    EXPECT_TRUE(polaroid->gameObject()->activeInHierarchy());
    Tap({500.0f, 320.0f});
    WaitPutAway();
    EXPECT_FALSE(photo->IsPresentingPhoto());
    EXPECT_EQ(saved.size(), 1u);

    // Again, now to standstill: two seconds after the overlay the game stands and the mixer's photo
    // volume reads -80; a tap anywhere sends time back to 1 within a second.
    ASSERT_NO_FATAL_FAILURE(TapPhotoButton());
    ASSERT_NO_FATAL_FAILURE(WaitShown());
    ASSERT_TRUE(FramesUntil([&] { return engine::Time::timeScale() == 0.0f; }, 4.0));
    if (photo->_audioMixer) {
        float volume = 0.0f;
        ASSERT_TRUE(photo->_audioMixer->GetFloat("PhotoAffectedVolume", volume));
        EXPECT_FLOAT_EQ(volume, -80.0f);
    }
    Tap({500.0f, 320.0f});
    EXPECT_FALSE(photo->CanPutPhotoAway());
    ASSERT_TRUE(FramesUntil([&] { return engine::Time::timeScale() == 1.0f; }, 3.0));
    WaitPutAway();
    EXPECT_EQ(photo->PhotosTaken(), 2);
}

TEST_F(PhotoSceneTest, TheBackKeyDoesNothingDuringTheCaptureAndPutsAShownPhotoAway) {
    ASSERT_NO_FATAL_FAILURE(Open(StationType::Serving));
    photo->TakePhotoFromButton();
    BackKey(1);
    EXPECT_TRUE(photo->IsTakingPhoto());
    EXPECT_EQ(manager->type(), StationType::Serving) << "the back key moved nothing";
    ASSERT_NO_FATAL_FAILURE(WaitShown());
    BackKey(1);
    EXPECT_FALSE(photo->CanPutPhotoAway());
    WaitPutAway();
    EXPECT_EQ(manager->type(), StationType::Serving);
}

TEST_F(PhotoSceneTest, TenPlatingPhotosKeepOneShadowPictureAndStepTheBackdropsOneByOne) {
    ASSERT_NO_FATAL_FAILURE(Open(StationType::PlatePresentation));
    ASSERT_TRUE(photo->_backdropImage);
    const auto order = photo->_backdropImage->Order();
    ASSERT_FALSE(order.empty());
    const engine::Texture2D* shadow = nullptr;
    for (int k = 0; k < 10; ++k) {
        const int before = photo->_backdropImage->CurrentIndex();
        photo->TakePhotoFromButton();
        EXPECT_EQ(photo->CurrentCaptureCamera(), photo->_platingCaptureCamera->GetCamera());
        ASSERT_NO_FATAL_FAILURE(WaitShown());
        EXPECT_TRUE(photo->DidCaptureDropShadow());
        ASSERT_TRUE(photo->ShadowTexture());
        if (!shadow) shadow = photo->ShadowTexture().get();
        EXPECT_EQ(photo->ShadowTexture().get(), shadow) << "photo " << k << " made a new shadow picture";
        EXPECT_EQ(photo->_backdropImage->CurrentIndex(), (before + 1) % static_cast<int>(order.size()));
        photo->DismissPhoto();
        WaitPutAway();
    }
    EXPECT_EQ(saved.size(), 10u);
}

TEST_F(PhotoSceneTest, TheDeveloperFloorIsThereOnlyInADeveloperRun) {
    ASSERT_NO_FATAL_FAILURE(Open(StationType::Serving));
    EXPECT_FALSE(engine::Object::FindObjectOfType<DebugManager>()) << "a child's run has no developer overlay";
    // Five fingers held in a child's run open nothing.
    for (int f = 0; f < 5; ++f) engine::Input::InjectTouch(f, engine::TouchPhase::Began, {100.0f + 60.0f * f, 300.0f});
    Frames(20);
    for (int f = 0; f < 5; ++f) engine::Input::InjectTouch(f, engine::TouchPhase::Ended, {100.0f + 60.0f * f, 300.0f});
    Frames(2);
    EXPECT_FALSE(DebugManager::isHudActive());

    engine::DeveloperGui::SetEnabled(true);
    engine::SceneManager::LoadScene(ScenePath(Scenes::kRestaurant));
    Frames(5);
    EXPECT_TRUE(engine::Object::FindObjectOfType<DebugManager>());
    ASSERT_TRUE(DebugGUI::Instance());
    for (const char* control : {"Toggle FPS Counter", "Toggle Logger", "GC Collect", "Disable Debug GUI", "Reload",
                                "Scene", "Shadows", "Toggle Chroma", "Food reaction", "Plate React"})
        EXPECT_TRUE(DebugGUI::Instance()->Find(control)) << control;
    engine::DeveloperGui::ResetForTesting();
    DebugManager::ResetStatics();
}

} // namespace
} // namespace Maroki
