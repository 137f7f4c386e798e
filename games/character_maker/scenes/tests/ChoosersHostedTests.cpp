// The colour choosers and the menus' strips in the real editor, entered from the home menu's tile
// and played with a finger: the paint menu's picker centred on its chosen arm with the black
// check on it, a tap on a deep colour giving every brush that colour; the stickers' menu opening
// the wheel by itself on a first visit with the chosen arm at 270, a wheel colour tapped for the
// stickers, a drag spinning the wheel with its ticks heard, the centre button folding and opening
// it, the folded wheel sliding out of view on the face parts; a mirrorable sticker flipped by a tap
// while a plain one only jumps, and taken out facing the way its button showed; and the two
// stickers that take turn: one only taken out and let go off the part leaves the other's bake
// where it is, one on the part puts it away.
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/editor/ColorPickerMain.h"
#include "games/character_maker/editor/ColorSelectWheelMain.h"
#include "games/character_maker/editor/InputManager.h"
#include "games/character_maker/editor/LinePaint.h"
#include "games/character_maker/editor/StampPaint.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/scenes/GameScenes.h"

#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "app/startup/tests/HeardSounds.h"
#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Dolbo {
namespace {

using Wheel = ColorSelectWheelMain;

class ChoosersHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterCharacterMakerScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }
    static bool InEditor() {
        return engine::SceneManager::GetActiveScene().name() == SceneNames::EditCharacter &&
               engine::GameObject::Find("Character");
    }

    // Into the editor and onto the head.
    void EnterOnTheHead() {
        EnterGame("Dolbo");
        ASSERT_TRUE(FramesUntil(&InEditor, 60.0));
        Frames(60);
        // Input comes in once the character has climbed out of its box.
        auto router = engine::GameObject::Find("Main Camera")->GetComponent<InputManager>();
        ASSERT_TRUE(FramesUntil([&] { return router->inputEnabled; }, 20.0));
        Frames(10);
        uiCamera = engine::GameObject::Find("Camera")->GetComponent<engine::Camera>();
        ui = engine::GameObject::Find("UI")->GetComponent<UserInteraction>();
        const auto head = engine::Camera::main()->WorldToScreenPoint(
            engine::GameObject::Find("HeadCollider")->transform()->position());
        Tap({head.x, head.y});
        ASSERT_EQ(Game::gameState, GameState::ZoomedInHead);
        Frames(60); // the head's panels have slid in
        headPanel = engine::GameObject::Find("Panel_ZoomedInHead");
        ASSERT_TRUE(headPanel);
    }
    engine::Vector2 OnUi(const engine::Ref<engine::Transform>& t) const {
        auto p = uiCamera->WorldToScreenPoint(t->position());
        return {p.x, p.y};
    }
    void Tap(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(3);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(60);
    }
    // A finger moved from `from` by `by` over `steps` frames, then lifted.
    void Drag(engine::Vector2 from, engine::Vector2 by, int steps) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Frames(2);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + by * (float(i) / float(steps)));
            Frames(1);
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, from + by);
        Frames(2);
    }
    void TapTab(const char* name) { Tap(OnUi(headPanel->transform()->Find(name))); }
    static engine::Color TintOf(const engine::Ref<engine::Transform>& button) {
        return button->Find("Background")->GetComponent<GamesKit::UISprite>()->color();
    }

    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<UserInteraction> ui;
    engine::Ref<engine::GameObject> headPanel;
};

TEST_F(ChoosersHosted, ThePickerCentresItsArmAndColoursTheBrushesAndTheWheelOpensByItselfAndSpins) {
    engine::PlayerPrefs::DeleteKey("dolbo_stampMenuVisitCount");
    engine::AudioTrace::Start();
    EnterOnTheHead();

    // Paint: the strip's window on arm 6, the black check on its second button.
    TapTab("Button_Paint");
    ASSERT_EQ(Game::menuState, MenuState::Paint);
    auto strip = engine::GameObject::Find("Panel_DraggableColorPicker");
    ASSERT_TRUE(strip);
    const float centre = ColorPickerMain::CentredClipX(6, engine::Screen::width(), engine::Screen::height(),
                                                       ColorPickerMain::orgClippingCenterX);
    EXPECT_FLOAT_EQ(strip->GetComponent<GamesKit::UIPanel>()->clipRange().x, centre);
    auto arm6 = strip->transform()->Find("ColorArm_6");
    ASSERT_TRUE(arm6);
    EXPECT_TRUE(arm6->Find("ColorPickerButton_2/Check_Black")) << "the first choice is marked";
    const float armOnScreen = OnUi(arm6).x;
    EXPECT_GT(armOnScreen, 0.0f);
    EXPECT_LT(armOnScreen, float(engine::Screen::width())) << "the chosen arm is in view";

    // A tap on its deep colour: every brush takes it, less the colour modifier.
    auto deep = arm6->Find("ColorPickerButton_3");
    const engine::Color tint = TintOf(deep);
    Tap(OnUi(deep));
    EXPECT_EQ(ColorPickerMain::selectedColorObj, deep->gameObject());
    const engine::Color32 expected(engine::Color(tint.r + 0.03f, tint.g + 0.03f, tint.b + 0.03f, tint.a));
    for (auto& collider : engine::GameObject::FindGameObjectsWithTag("BodyColliders")) {
        SCOPED_TRACE(collider->name());
        auto brush = collider->GetComponent<LinePaint>();
        ASSERT_TRUE(brush);
        EXPECT_EQ(brush->color, expected);
    }
    EXPECT_TRUE(deep->Find("Check_Black") || deep->Find("Check_White")) << "the mark moved to it";

    // Stickers: on the first visit the wheel opens by itself, arm 15 at 270.
    TapTab("Button_Stamps");
    ASSERT_EQ(Game::menuState, MenuState::Stamps);
    Frames(60);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("dolbo_stampMenuVisitCount", 0), 1);
    EXPECT_TRUE(Wheel::isOpen);
    EXPECT_FALSE(Wheel::isOpening) << "the fan has come to rest";
    EXPECT_EQ(Wheel::selectedArm, 15);
    auto arm15 = engine::GameObject::Find("Button_WheelArm_15");
    ASSERT_TRUE(arm15);
    EXPECT_NEAR(arm15->GetComponent<ColorSelectWheelArm>()->PivotAngle(), 270.0f, 0.01f);
    EXPECT_TRUE(pipkin_test::Heard("palettebOpenClip")) << "heard: " << pipkin_test::HeardClips();

    // A wheel colour tapped colours the stickers.
    auto arm17 = engine::GameObject::Find("Button_WheelArm_17");
    auto button17 = arm17->transform()->Find("WheelButton_18");
    ASSERT_TRUE(button17);
    const engine::Vector2 at = OnUi(button17);
    EXPECT_GT(at.x, 0.0f) << "in view, right of the wheel's centre";
    const engine::Color wheelTint = TintOf(button17);
    Tap(at);
    EXPECT_EQ(Wheel::selectedArm, 17);
    EXPECT_NEAR(ui->currentPaletteBColor.r, wheelTint.r + 0.03f, 1e-4f);
    EXPECT_NEAR(ui->currentPaletteBColor.b, wheelTint.b + 0.03f, 1e-4f);

    // A drag upward on a button spins the wheel, with its ticks, and it comes to rest on its circle.
    const float before = Wheel::rotation;
    Drag(OnUi(button17), {0.0f, 120.0f}, 6);
    EXPECT_NE(Wheel::rotation, before);
    Frames(180);
    EXPECT_EQ(Wheel::rotateSpeed, 0.0f);
    EXPECT_GE(Wheel::rotation, 0.0f);
    EXPECT_LT(Wheel::rotation, 600.0f);
    EXPECT_TRUE(pipkin_test::Heard("palettebRotate_.*")) << "heard: " << pipkin_test::HeardClips();
    auto wheel = engine::GameObject::Find("ColorWheel");
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->transform()->parent()->gameObject()->name(), "Panel_ColorWheel") << "the ticks leave it in place";
    EXPECT_FLOAT_EQ(wheel->transform()->localScale().z, 0.01f);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "descendant"), 0);

    // The centre button folds the wheel and fans it out again.
    auto centreButton = engine::GameObject::Find("WheelPivotButton");
    ASSERT_TRUE(centreButton);
    Tap(OnUi(centreButton->transform()));
    EXPECT_FALSE(Wheel::isOpen);
    EXPECT_FALSE(Wheel::isClosing) << "folded by now";
    Tap(OnUi(centreButton->transform()));
    EXPECT_TRUE(Wheel::isOpen);

    // A drag along the sticker strip closes the wheel as it starts, with a swipe.
    auto strip2 = engine::GameObject::Find("StampButton_2");
    Drag(OnUi(strip2->transform()), {-200.0f, 0.0f}, 8);
    Frames(60);
    EXPECT_FALSE(Wheel::isOpen);

    // Off to the face parts: the folded wheel slides out of view.
    TapTab("Button_Faceparts");
    ASSERT_EQ(Game::menuState, MenuState::Faceparts);
    Frames(60);
    auto pivot = engine::GameObject::Find("WheelPivotButton");
    if (pivot && pivot->activeInHierarchy()) {
        const float radius = 0.5f * 170.0f * float(engine::Screen::height()) / 2048.0f;
        EXPECT_LT(OnUi(pivot->transform()).x + radius, 0.0f) << "the wheel's centre is off the screen";
    }
    EXPECT_TRUE(pipkin_test::Heard("swipe_.*")) << "heard: " << pipkin_test::HeardClips();
    LeaveEditor();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(ChoosersHosted, AMirrorableStickerFlipsWithATapAndIsTakenFacingTheWayItsButtonShows) {
    EnterOnTheHead();
    TapTab("Button_Stamps");
    ASSERT_EQ(Game::menuState, MenuState::Stamps);
    Frames(60);
    if (Wheel::isOpen) {
        Wheel::Close();
        Frames(60);
    }
    struct Case {
        const char* button;
        float afterOneTap, afterTwo;
    };
    // Sticker 3 may face either way, sticker 2 may not.
    for (const Case& c : {Case{"StampButton_3", -1.0f, 1.0f}, Case{"StampButton_2", 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.button);
        auto button = engine::GameObject::Find(c.button);
        ASSERT_TRUE(button);
        Tap(OnUi(button->transform()));
        EXPECT_FLOAT_EQ(button->transform()->localScale().x, c.afterOneTap);
        EXPECT_FLOAT_EQ(button->transform()->localScale().y, 1.0f) << "back from its jump";
        Tap(OnUi(button->transform()));
        EXPECT_FLOAT_EQ(button->transform()->localScale().x, c.afterTwo);
    }
    // Facing left, the sticker is taken out mirrored and the button turns round for the next one.
    auto button = engine::GameObject::Find("StampButton_3");
    Tap(OnUi(button->transform()));
    ASSERT_FLOAT_EQ(button->transform()->localScale().x, -1.0f);
    const engine::Vector2 from = OnUi(button->transform());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
    Frames(2);
    for (int i = 1; i <= 8; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + engine::Vector2(0.0f, 15.0f * i));
        Frames(1);
    }
    auto stamp = ui->currentStamp;
    ASSERT_TRUE(stamp);
    EXPECT_TRUE(stamp->GetComponent<StampPaint>()->flipX);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    auto icon = button->transform()->Find("StampImage_3")->GetComponent<GamesKit::UISprite>();
    EXPECT_EQ(icon->alpha(), 0.0f) << "the icon hides while its sticker is held";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, from + engine::Vector2(0.0f, 120.0f));
    Frames(60);
    EXPECT_EQ(icon->alpha(), 1.0f) << "and comes back once it is let go";
    LeaveEditor();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(ChoosersHosted, AStickerLetGoOffThePartLeavesTheOtherStickersBakeAndOneOnThePartPutsItAway) {
    EnterOnTheHead();
    auto stamp1 = engine::GameObject::Find("Stamp1")->GetComponent<StampPaint>();
    auto stamp2 = engine::GameObject::Find("Stamp2")->GetComponent<StampPaint>();
    auto head = engine::GameObject::Find("Head")->GetComponent<engine::Collider>();
    ASSERT_TRUE(stamp1 && stamp2 && head);
    struct Case {
        const char* what;
        bool onThePart;
        bool secondKept;
    };
    for (const Case& c : {Case{"a third sticker taken by a long press and let go", false, true},
                          Case{"a third sticker on the head", true, false}}) {
        SCOPED_TRACE(c.what);
        // The first sticker's bake on Stamp1, the second's on Stamp2; Stamp1 takes the third.
        stamp1->previousCollider = head;
        stamp1->previousBodyPart = "Head";
        stamp2->previousCollider = head;
        stamp2->previousBodyPart = "Head";
        stamp1->currentCollider = c.onThePart ? head : nullptr;
        ui->currentStamp = stamp1->gameObject();
        ui->DisablePreviousStamp();
        EXPECT_EQ(stamp2->previousBodyPart.empty(), !c.secondKept);
    }
    stamp1->currentCollider = nullptr;
    LeaveEditor();
    ASSERT_TRUE(WaitFor(State::Project));
}

} // namespace
} // namespace Dolbo
