// The editor controller in a small scene: zooming onto tapped parts with the camera and panels,
// menus and the face parts' fall-back off the head, saving the part whose view is left (and on
// pause and quit), the colour wheel's first visits, the back key and the exits.
#include "games/character_maker/editor/tests/EditorScene.h"

#include "games/kit/sprite_ui/UISprite.h"

#include "engine/input/SystemInfo.h"
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace Dolbo::testing {
namespace {

class DolboUserInteraction : public EditorScene {};

TEST_F(DolboUserInteraction, StartsOnTheFullBodyWithTheButtonsShownAndInputOn) {
    Build();
    Frames(30);
    EXPECT_EQ(Game::gameState, GameState::EditCharacter);
    EXPECT_EQ(Game::menuState, MenuState::None);
    EXPECT_EQ(ui->previousMenu, MenuState::None);
    EXPECT_EQ(Game::editedBodyPart, "None");
    EXPECT_TRUE(router->inputEnabled);
    EXPECT_FALSE(ui->panelColorPicker->activeSelf());
    EXPECT_FLOAT_EQ(LocalY(ui->panelStamps), -1650.0f);
    EXPECT_FLOAT_EQ(LocalY(ui->panelZoomedInHead), -1020.0f);
    EXPECT_FLOAT_EQ(LocalY(ui->panelBackDrop), -1830.0f);
}

TEST_F(DolboUserInteraction, FullBodyCameraStandsBackOnTallScreens) {
    struct Case {
        int width, height;
        float z;
    };
    for (const Case& c : {Case{1080, 2400, -0.9f}, Case{1536, 2048, -0.76f}}) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        Build(c.width, c.height);
        EXPECT_FLOAT_EQ(ui->cameraZoomPosDictionary[GameState::EditCharacter].z, c.z);
        TapAt(PixelOf("HeadCollider"));
        Settle();
        ui->BackToEditCharacter();
        Settle();
        EXPECT_NEAR(mainCameraObject->transform()->position().z, c.z, 1e-4f);
        TearDown();
        SetUp();
    }
}

TEST_F(DolboUserInteraction, TappingAPartZoomsTheCameraAndSlidesItsPanelsIn) {
    Build();
    Frames(30);
    TapAt(PixelOf("HeadCollider"));
    EXPECT_EQ(Game::gameState, GameState::ZoomedInHead);
    EXPECT_EQ(Game::menuState, MenuState::Paint);
    EXPECT_TRUE(calls.zooming);
    Frames(30); // half a second in: input held while the panels slide
    EXPECT_FALSE(router->inputEnabled);
    auto z = mainCameraObject->transform()->position().z;
    EXPECT_LT(z, -0.55f); // still flying
    EXPECT_GT(z, -2.0f);
    Settle();
    EXPECT_FALSE(calls.zooming);
    EXPECT_TRUE(router->inputEnabled);
    auto p = mainCameraObject->transform()->position();
    EXPECT_NEAR(p.y, 0.33f, 1e-4f);
    EXPECT_NEAR(p.z, -0.55f, 1e-4f);
    EXPECT_FLOAT_EQ(LocalY(ui->panelZoomedInHead), -790.0f);
    EXPECT_FLOAT_EQ(LocalY(ui->panelColorPicker), -790.0f);
    EXPECT_FLOAT_EQ(LocalY(ui->panelBackDrop), -1034.0f);
    EXPECT_TRUE(calls.saved.empty());
}

TEST_F(DolboUserInteraction, LeavingAZoomedViewSavesThatPart) {
    Build();
    Frames(30);
    // Head with face parts, then the chest: the menu gives way to Paint and the head is saved.
    TapAt(PixelOf("HeadCollider"));
    Settle();
    ui->TappedOnFaceStampMenu(nullptr);
    Settle();
    EXPECT_EQ(Game::menuState, MenuState::Faceparts);
    TapAt(PixelOf("BodyCollider"));
    Settle();
    EXPECT_EQ(Game::gameState, GameState::ZoomedInBody);
    EXPECT_EQ(Game::menuState, MenuState::Paint);
    EXPECT_EQ(calls.saved, std::vector<std::string>{"Head"});
    EXPECT_FLOAT_EQ(LocalY(ui->panelColorPicker), -790.0f);
    EXPECT_FLOAT_EQ(LocalY(ui->panelZoomedInChest), -790.0f);
    EXPECT_FLOAT_EQ(LocalY(ui->panelZoomedInHead), -1020.0f);
    EXPECT_FLOAT_EQ(LocalY(ui->panelFaceStamps), -1650.0f);
    // The legs, then the other leg: only the selection changes.
    TapAt(PixelOf("LegLCollider"));
    Settle();
    EXPECT_EQ(calls.saved, (std::vector<std::string>{"Head", "Body"}));
    TapAt(PixelOf("LegRCollider"));
    Settle();
    EXPECT_EQ(calls.saved.size(), 2u);
    EXPECT_EQ(ui->selectedBodyPart->name(), "LegRCollider");
    // Empty space: back to the full body, the legs saved.
    TapAt(emptyPixel);
    Settle();
    EXPECT_EQ(Game::gameState, GameState::EditCharacter);
    EXPECT_EQ(calls.saved, (std::vector<std::string>{"Head", "Body", "Legs"}));
    EXPECT_EQ(calls.stoppedPoses, std::vector<GameState>{GameState::ZoomedInLegs});
}

TEST_F(DolboUserInteraction, PauseOrQuitWhileZoomedSavesThePartFirst) {
    Build();
    Frames(30);
    ui->OnApplicationPause(true); // on the full body: nothing to save
    EXPECT_TRUE(calls.saved.empty());
    TapAt(PixelOf("BodyCollider"));
    Settle();
    ui->OnApplicationPause(false);
    EXPECT_TRUE(calls.saved.empty());
    ui->OnApplicationPause(true);
    ui->OnApplicationQuit();
    EXPECT_EQ(calls.saved, (std::vector<std::string>{"Body", "Body"}));
}

TEST_F(DolboUserInteraction, ColourWheelOpensByItselfOnTheFirstThreeStampMenuVisits) {
    Build();
    Frames(30);
    TapAt(PixelOf("HeadCollider"));
    Settle();
    const int opened[] = {1, 2, 3, 3, 3};
    for (int visit = 0; visit < 5; ++visit) {
        SCOPED_TRACE(visit + 1);
        ui->TappedOnStampMenu(nullptr);
        Settle();
        EXPECT_EQ(calls.wheelOpened, opened[visit]);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("dolbo_stampMenuVisitCount"), opened[visit]);
        ui->TappedOnPaintMenu(nullptr);
        Settle();
    }
}

TEST_F(DolboUserInteraction, BackKey) {
    enum class Before { FullBody, Zoomed, Zooming, Photo, ExitPendingNoMenu };
    struct Case {
        Before before;
        GameState after;
        int navigations, photoDone;
    };
    const Case cases[] = {
        {Before::FullBody, GameState::EditCharacter, 1, 0},
        {Before::Zoomed, GameState::EditCharacter, 0, 0},
        {Before::Zooming, GameState::ZoomedInHead, 0, 0},
        {Before::Photo, GameState::EditCharacter, 0, 1},
        // The return choreography has no paper for a menu never opened; the exit still ends.
        {Before::ExitPendingNoMenu, GameState::EditCharacter, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        Build();
        Frames(30);
        float stampsY = LocalY(ui->panelStamps), pickerY = LocalY(ui->panelColorPicker),
              editY = LocalY(ui->panelEditCharacter);
        switch (c.before) {
        case Before::FullBody: break;
        case Before::Zoomed:
            TapAt(PixelOf("HeadCollider"));
            Settle();
            break;
        case Before::Zooming:
            TapAt(PixelOf("HeadCollider"));
            Frames(10);
            break;
        case Before::Photo: photo->SetActive(true); break;
        case Before::ExitPendingNoMenu: ui->BackToStartMenu(); break;
        }
        PressBack();
        if (c.before == Before::ExitPendingNoMenu) {
            EXPECT_EQ(calls.navigations, 0); // not yet: the exit waits a second
            EXPECT_FLOAT_EQ(LocalY(ui->panelStamps), stampsY);
            EXPECT_FLOAT_EQ(LocalY(ui->panelColorPicker), pickerY);
            EXPECT_FLOAT_EQ(LocalY(ui->panelEditCharacter), editY);
        }
        Settle();
        EXPECT_EQ(Game::gameState, c.after);
        EXPECT_EQ(calls.navigations, c.navigations);
        EXPECT_EQ(calls.photoDone, c.photoDone);
        TearDown();
        SetUp();
    }
}

TEST_F(DolboUserInteraction, TheFacePartLimitFollowsMemoryAndDimsTheKindsIcons) {
    struct Case {
        int graphicsMB; // with 512 MB of system memory
        const char* asked;
        bool refused;
        float eyeIconAlpha;
    };
    const Case cases[] = {
        {187, "Eye_3", true, 0.2f},      // 699 MB: two eyes are the most
        {188, "Eye_3", false, 1.0f},     // 700 MB: four
        {187, "Eyebrow_2", false, 1.0f}, // brows are counted apart from eyes
        {187, "Sticker_1", false, 1.0f}, // no kind: nothing checked, no icon changed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        engine::SystemInfo::SetSystemMemorySize(512);
        engine::SystemInfo::SetGraphicsMemorySize(c.graphicsMB);
        Build();
        for (int i = 0; i < 2; ++i) {
            auto eye = engine::GameObject::Create("Eye_" + std::to_string(i + 1));
            eye->SetTag("Eye");
            eye->SetLayer(15);
        }
        auto loose = engine::GameObject::Create("Eye_9"); // hanging under the finger: not on the face
        loose->SetTag("Eye");
        loose->SetLayer(18);
        auto icon = engine::GameObject::Create("Eye_3");
        icon->SetTag("MenuEye");
        auto background = engine::GameObject::Create("Background");
        background->transform()->SetParent(icon->transform(), false);
        auto sprite = background->AddComponent<GamesKit::UISprite>();
        EXPECT_EQ(ui->CheckMaxFaceparts(c.asked), c.refused);
        Frames(20); // the icons' fade
        EXPECT_FLOAT_EQ(sprite->alpha(), c.eyeIconAlpha);
        EXPECT_EQ(UserInteraction::GetDeviceSpecificMaxEyes(), c.graphicsMB == 187 ? 2 : 4);
        TearDown();
        SetUp();
    }
}

TEST_F(DolboUserInteraction, AnExitRunsOnce) {
    Build();
    Frames(30);
    ui->NavigateToProject();
    ui->NavigateToProject();
    ui->BackToStartMenu();
    Settle();
    EXPECT_EQ(calls.navigations, 1);
}

} // namespace
} // namespace Dolbo::testing
