// The editor's photo as a child takes it, in the game hosted by the app: the camera button in the
// bottom bar flashes the screen to full white before the picture is taken, holds the character,
// slides the bar away, slides the picture in with the logotype in its corner and puts it in the
// album; "done" and the back key do nothing until then; the back key dismisses it, the editor comes
// back, and a second photo replaces the first picture, which is destroyed, and goes to the album
// without asking for the storage permission again. Without a picture the
// photo logs its error and saves nothing. With no photo shown the back key leaves the editor, and
// leaving puts the interface toolkits' statics back.
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/CharacterAnimation.h"
#include "games/character_maker/editor/InputManager.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/scenes/GameScenes.h"
#include "games/character_maker/scenes/ShellBridge.h"
#include "games/character_maker/show/PhotoButton.h"
#include "games/character_maker/show/PhotoFrame.h"

#include "games/kit/sprite_ui/InterfaceStatics.h"
#include "games/kit/sprite_ui/TweenPosition.h"
#include "games/kit/tween/Tween.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Dolbo {
namespace {

namespace fs = std::filesystem;

class PhotoHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterCharacterMakerScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }
    static bool InEditor() {
        return engine::SceneManager::GetActiveScene().name() == SceneNames::EditCharacter &&
               engine::GameObject::Find("Character");
    }
    void Tap(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(3);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(2);
    }
    void BackKey() {
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
        Frames(1);
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
        Frames(1);
    }
    static engine::Vector2 OnUi(const engine::Ref<engine::GameObject>& go) {
        auto camera = engine::GameObject::Find("Camera")->GetComponent<engine::Camera>();
        auto p = camera->WorldToScreenPoint(go->transform()->position());
        return {p.x, p.y};
    }
    static std::vector<fs::path> AlbumPhotos() {
        std::vector<fs::path> photos;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(engine::Paths::picturesPath() / "Pipkin", ec))
            if (entry.path().extension() == ".png") photos.push_back(entry.path());
        return photos;
    }
};

TEST_F(PhotoHosted, ThePhotoFlashesWhiteIsTakenWithTheLogoSavedShownAndDismissedByTheBackKey) {
    // A child who has opened the editor before: the box's intro shows the buttons.
    engine::PlayerPrefs::SetInt("dolbo_launchCount", 5);
    EnterGame("Dolbo");
    ASSERT_TRUE(FramesUntil(&InEditor, 60.0));
    auto controller = engine::GameObject::Find("UI")->GetComponent<UserInteraction>();
    auto buttonObject = engine::GameObject::Find("Button_Photo");
    ASSERT_TRUE(buttonObject);
    // Until the editor's start (or the box's intro) has brought the bar in and let input in.
    ASSERT_TRUE(FramesUntil(
        [&] {
            return buttonObject->GetComponent<engine::BoxCollider>()->enabled() && controller->inputManager &&
                   controller->inputManager->inputEnabled &&
                   controller->panelEditCharBottom->transform()->localPosition().y > -31.0f;
        },
        30.0));
    Frames(10);
    EXPECT_EQ(buttonObject->transform()->parent()->gameObject()->name(), "Panel_Bottom") << "in the bottom bar";
    auto button = buttonObject->GetComponent<PhotoButton>();
    ASSERT_TRUE(button);
    EXPECT_GT(button->logoWidth, 0) << "the logotype loaded";
    auto photo = button->photoFrame;
    ASSERT_TRUE(photo);
    EXPECT_FALSE(photo->activeSelf()) << "hidden until a photo";
    EXPECT_EQ(controller->photoObj, photo);
    auto frame = photo->GetComponent<PhotoFrame>();
    ASSERT_TRUE(frame);
    auto director = engine::GameObject::Find("Character")->GetComponent<CharacterAnimation>();
    auto animControl = engine::GameObject::Find("Character")->GetComponent<AnimControl>();
    auto collider = buttonObject->GetComponent<engine::BoxCollider>();

    // How white the screen was when the picture was taken.
    float alphaAtShot = -1.0f;
    const auto render = button->returnScreenshot;
    button->returnScreenshot = [&] {
        alphaAtShot = frame->FadeColor().a;
        return render();
    };
    Tap(OnUi(buttonObject));
    ASSERT_TRUE(button->isTakingScreenshot) << "the tap reached the button";
    EXPECT_TRUE(photo->activeSelf());
    EXPECT_FALSE(collider->enabled()) << "no second photo meanwhile";
    EXPECT_TRUE(director->isFrozen) << "the character holds still";
    if (auto* state = animControl->anim->GetState(animControl->GetCurrent3DAnimation())) {
        EXPECT_EQ(state->speed(), 0.0f) << "its clip stopped where it was";
    }
    controller->ButtonPhotoDone();
    Frames(1);
    EXPECT_TRUE(photo->activeSelf()) << "\"done\" during the flash does nothing";

    ASSERT_TRUE(FramesUntil([&] { return frame->moveIn->enabled(); }, 10.0)) << "the picture slides in";
    EXPECT_GE(alphaAtShot, 0.99f) << "the flash reached white before the picture";
    BackKey();
    EXPECT_TRUE(photo->activeSelf()) << "the back key while it slides in does nothing";
    EXPECT_TRUE(frame->moveIn->enabled());

    ASSERT_TRUE(FramesUntil([&] { return !frame->disablePress; }, 10.0)) << "saved, so it may be dismissed";
    EXPECT_NEAR(frame->FadeColor().a, frame->targetFadeAlpha, 0.02f) << "the screen dimmed";
    ASSERT_TRUE(button->texture2);
    EXPECT_EQ(button->texture2->width(), 1024);
    EXPECT_EQ(button->texture2->height(), 1024);
    EXPECT_EQ(button->texture2->format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(frame->photo(), button->texture2) << "the frame shows the picture";
    EXPECT_TRUE(VumoUtils::AndroidPermissionUtil::HasAskedForPermission(PhotoButton::kStoragePermission));
    const std::string asking = std::string("Is [") + PhotoButton::kStoragePermission + "] granted?";
    EXPECT_EQ(CountLogs(engine::LogType::Log, asking), 1) << "the storage permission asked for before the first save";

    // The album's picture, with the logotype's opaque pixels where they belong.
    PhotoButton::FinishAlbumWrites();
    const auto photos = AlbumPhotos();
    ASSERT_EQ(photos.size(), 1u);
    std::string bytes;
    ASSERT_TRUE(engine::AtomicFile::Read(photos[0], bytes).ok());
    engine::Texture2D saved(2, 2);
    ASSERT_TRUE(saved.LoadImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_EQ(saved.width(), 1024);
    const engine::Color corner = saved.GetPixel(5, 1018);
    EXPECT_LT(corner.r + corner.g + corner.b, 2.9f) << "the flash's white (the interface) is not in the picture";
    int opaque = 0;
    for (int j = 0; j < button->logoHeight; j += 7)
        for (int i = 0; i < button->logoWidth; i += 7) {
            const engine::Color logo = button->logoColors[j * button->logoWidth + i];
            if (logo.a < 1.0f) continue;
            ++opaque;
            const engine::Color got = saved.GetPixel(1024 - button->logoWidth - 28 + i, 20 + j);
            EXPECT_NEAR(got.r, logo.r, 0.01f) << i << ", " << j;
            EXPECT_NEAR(got.b, logo.b, 0.01f) << i << ", " << j;
        }
    EXPECT_GT(opaque, 10);

    // The back key dismisses it; the editor comes back.
    auto first = button->texture2;
    BackKey();
    ASSERT_TRUE(FramesUntil([&] { return !photo->activeSelf(); }, 5.0)) << "the frame slid out and hid";
    EXPECT_TRUE(PhotoFrame::isDone);
    EXPECT_FALSE(director->isFrozen);
    ASSERT_TRUE(FramesUntil([&] { return !button->isTakingScreenshot; }, 5.0));
    EXPECT_TRUE(collider->enabled());
    Frames(40);
    EXPECT_NEAR(controller->panelEditCharBottom->transform()->localPosition().y, -30.0f, 1.0f) << "the bar is back";

    // A second photo, dismissed by a tap on it, replaces the first picture, which is destroyed.
    Tap(OnUi(buttonObject));
    ASSERT_TRUE(FramesUntil([&] { return button->isTakingScreenshot && !frame->disablePress; }, 10.0));
    EXPECT_NE(button->texture2, first);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(CountLogs(engine::LogType::Log, asking), 1) << "asked once: the second photo went straight to the album";
    Tap(OnUi(photo));
    ASSERT_TRUE(FramesUntil([&] { return !button->isTakingScreenshot; }, 5.0)) << "a tap on the photo dismisses it";
    PhotoButton::FinishAlbumWrites();
    const std::size_t albumBefore = AlbumPhotos().size();
    Frames(40); // the bar back in place

    // No picture: the error, and nothing saved.
    button->returnScreenshot = {};
    Tap(OnUi(buttonObject));
    ASSERT_TRUE(FramesUntil([&] { return button->isTakingScreenshot && !frame->disablePress; }, 10.0));
    PhotoButton::FinishAlbumWrites();
    EXPECT_GE(CountLogs(engine::LogType::Error, "ERROR! Screenshot texture is null!"), 1);
    BackKey();
    ASSERT_TRUE(FramesUntil([&] { return !button->isTakingScreenshot; }, 5.0));
    EXPECT_EQ(AlbumPhotos().size(), albumBefore);

    // With no photo shown the back key leaves, and the interface toolkits start again as new.
    Frames(30);
    GamesKit::Tweens::defaultEase = GamesKit::Ease::Linear;
    const int left = ShellBridge::timesLeft;
    BackKey();
    ASSERT_TRUE(WaitFor(State::Project)) << "the back key in the editor leaves";
    Frames(30);
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
    EXPECT_EQ(GamesKit::Tweens::defaultEase, GamesKit::Ease::OutQuad);
    EXPECT_FALSE(PhotoFrame::isDone);
    EXPECT_EQ(engine::ProcessState::Names(GamesKit::kInterfaceStaticsScope).size(), 3u);
}

} // namespace
} // namespace Dolbo
