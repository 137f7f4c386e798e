// The stand-in menu buttons in the editor's test scene: a sticker icon pulled out hands the drag
// to the current stamp under its sticker's name, a face-part icon takes a part out only below the
// face's limit, and a message button calls the controller's operation by name.
#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/editor/RotationManager3D.h"

#include "games/character_maker/editor/tests/EditorScene.h"

#include "engine/input/SystemInfo.h"

#include <gtest/gtest.h>

namespace Dolbo::testing {
namespace {

// Adds nothing to EditorScene; the name only gives these tests a suite of their own.
class DolboMenuIcons : public EditorScene {};

TEST_F(DolboMenuIcons, AStickerIconHandsItsDragToTheCurrentStamp) {
    Build();
    auto stamp = engine::GameObject::Create("Stamp2");
    ui->currentStamp = stamp;
    std::string started;
    // Records both arguments in one string: the stamp that takes over the drag and the sticker's
    // name, which turns StampButton_17 into Stamp17.
    ui->hooks.startStampDrag = [&](engine::GameObject& s, const std::string& name, engine::Vector2) {
        started = s.name() + " " + name;
    };
    auto button = engine::GameObject::Create("StampButton_17");
    auto drag = button->AddComponent<StampDrag>();
    Frames(1);
    engine::SendMessage(*button, "DragStarted", TFDragEvent({}, button));
    EXPECT_EQ(started, "Stamp2 Stamp17");
    EXPECT_TRUE(drag->iconIsHidden);
    // The log is added after DragStarted, so it holds only what the button passes on afterwards.
    stamp->AddComponent<MessageLog>();
    engine::SendMessage(*button, "Drag", TFDragEvent({}, button));
    engine::SendMessage(*button, "GestureEnded");
    EXPECT_EQ(Got(stamp), (std::vector<std::string>{"Drag", "GestureEnded"}));
    EXPECT_FALSE(drag->iconIsHidden);
}

TEST_F(DolboMenuIcons, AFaceIconTakesAPartOutOnlyBelowTheLimit) {
    struct Case {
        int mouthsOnFace;
        bool takenOut;
    };
    // 512 + 187 MB: one mouth at most.
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.mouthsOnFace);
        // The limit depends on the device's memory, so both sizes are fixed before the scene is
        // built.
        engine::SystemInfo::SetSystemMemorySize(512);
        engine::SystemInfo::SetGraphicsMemorySize(187);
        Build();
        for (int i = 0; i < c.mouthsOnFace; ++i) {
            auto mouth = engine::GameObject::Create("Mouth_1");
            // A part already on the face is set up by tag and layer, not by its name alone.
            mouth->SetTag("Mouth");
            mouth->SetLayer(15);
        }
        int made = 0;
        ui->hooks.startFacePartDrag = [&](const std::string& name, engine::Vector2) {
            ++made;
            return engine::GameObject::Create(name);
        };
        auto button = engine::GameObject::Create("Mouth_4");
        auto drag = button->AddComponent<FaceStampDrag>();
        Frames(1);
        engine::SendMessage(*button, "DragStarted", TFDragEvent({}, button));
        EXPECT_EQ(made, c.takenOut ? 1 : 0);
        // The icon keeps the object the hook returned; when the limit refuses the part, the hook
        // is not called and this stays empty.
        EXPECT_EQ(static_cast<bool>(drag->faceStamp), c.takenOut);
        // The scene is rebuilt by hand for the next case. Ending on SetUp leaves a scene for the
        // TearDown that gtest runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(DolboMenuIcons, AMessageButtonCallsTheControllersOperation) {
    Build();
    Frames(30);
    // Zooming onto the head opens the paint menu first, so the later change to Stamps can only
    // come from the button.
    TapAt(PixelOf("HeadCollider"));
    Settle();
    ASSERT_EQ(Game::menuState, MenuState::Paint);
    auto button = engine::GameObject::Create("Button_Stamps");
    auto message = button->AddComponent<TFButtonMessage>();
    // The operation is found by this string, so renaming it in the controller breaks the button
    // without a compile error.
    message->functionName = "TappedOnStampMenu";
    engine::SendMessage(*button, "Tap", TFTapEvent({}, button));
    EXPECT_EQ(Game::menuState, MenuState::Stamps);
}

TEST_F(DolboMenuIcons, ASidewaysDragOnNothingTurnsTheCharacterThroughTheDragRotation) {
    Build();
    auto rotation = mainCameraObject->AddComponent<RotationManager3D>();
    ui->hooks.rotateCharacter = [rotation](const TFDragEvent& e) { rotation->Drag(e); };
    Frames(30);
    auto character = engine::GameObject::Find("Character");
    DragBy(emptyPixel, {40, 0});
    Frames(3);
    EXPECT_NE(character->transform()->eulerAngles().y, 0.0f);
    ui->hooks.rotateCharacter = nullptr;
    character->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
    // Zero speed keeps the rotation component from turning the character during the second drag,
    // after its angles were set back.
    rotation->rotateSpeed = 0.0f;
    DragBy(emptyPixel, {40, 0});
    Frames(3);
    EXPECT_EQ(character->transform()->eulerAngles().y, 0.0f) << "without the drag rotation nothing turns it";
}

} // namespace
} // namespace Dolbo::testing
