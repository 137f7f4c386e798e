// The drag rotation on a small rig with the director beside it: the speed a drag event sets and
// when a flick starts the spin clip, the per-frame turn and its signed slowing, the zoomed arms'
// arcs, the creak's budget, pitch and silence while zoomed, and the one dizzy reaction at the end.
#include "games/character_maker/editor/RotationManager3D.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/character/tests/SmallRig.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Dolbo {
namespace {

using engine::GameObject;
using engine::Ref;

// Builds the character with its animation components, a separate sound source and the rotation on
// a camera object. Tests feed drag events straight to the rotation, then either read the speed at
// once or run frames to see the turn, the creaks and the end of the spin.
class DolboDragRotation : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        anim_testing::EnterEditorScene();
        Game::gameState = GameState::EditCharacter;
        Game::menuState = MenuState::None;
        std::vector<std::string> names(Animation3D::CatalogueClipNames().begin(),
                                       Animation3D::CatalogueClipNames().end());
        auto rig = anim_testing::BuildSmallRig(names, 1.0f);
        // Each of the three spins has a short start clip and a loop. They are added by hand beside
        // the catalogue's clips, so that whichever spin a flick starts has something to play.
        for (int i = 1; i <= 3; ++i) {
            rig.AddClip("Rotate" + std::to_string(i) + "Start", 0.2f);
            rig.AddClip("Rotate" + std::to_string(i) + "Loop", 1.0f, engine::WrapMode::Loop);
        }
        character = rig.character;
        clips = rig.clips;
        character->AddComponent<Animation3D>();
        character->AddComponent<AnimControl>();
        director = character->AddComponent<CharacterAnimation>();
        // The source is not handed to the rotation, yet the creak test reads the pitch and volume
        // from it. Keep its name and create it before the first frame.
        auto creaks = GameObject::Create("PitchEffectAudioSource");
        source = creaks->AddComponent<engine::AudioSource>();
        rotation = GameObject::Create("Main Camera")->AddComponent<RotationManager3D>();
        // 2205 samples at 22050 a second make a tenth of a second of sound. With a single clip in
        // the list, every creak carries the same name and can be counted by it.
        std::vector<float> tone(2205, 0.2f);
        rotation->rotateClips = {engine::AudioClip::Create("creak", 1, 22050, tone)};
        Frames(1);
        // Set after the first frame, so that the components' start-up has already run and the
        // tests begin outside the tutorial.
        director->isTutorial = false;
    }

    // Calls the handler directly and runs no frame, so the speed read after a drag has not been
    // slowed yet. The height stays fixed, which leaves x as the only thing that moves.
    void Event(engine::GesturePhase phase, float x) {
        engine::Gesture g;
        g.kind = engine::GestureKind::Drag;
        g.phase = phase;
        g.position = {x, 500.0f};
        rotation->Drag(TFDragEvent(g, nullptr));
    }
    // A drag from x through the given positions, one event each, the finger then lifted.
    void DragThrough(float from, const std::vector<float>& xs) {
        Event(engine::GesturePhase::Started, from);
        for (float x : xs) Event(engine::GesturePhase::Updated, x);
        Event(engine::GesturePhase::Ended, xs.empty() ? from : xs.back());
    }
    // The angle reads from 0 to 360, so a small turn to the right from 0 shows as a value just
    // under 360.
    float Angle() const { return character->transform()->localEulerAngles().y; }

    Ref<GameObject> character;
    Ref<engine::Animation> clips;
    Ref<CharacterAnimation> director;
    Ref<engine::AudioSource> source;
    Ref<RotationManager3D> rotation;
};

TEST_F(DolboDragRotation, ADragEventSetsTheSpeedAndOnlyAFlickOnTheWholeCharacterStartsTheSpinClip) {
    struct Case {
        const char* what;
        GameState state;
        std::vector<float> xs; // from 500
        float speed;
        bool spins;
    };
    // The speed is -0.2 times the pixels moved since the event before, and a move of three pixels
    // or fewer leaves it alone. For 520, 560, 558 the 40 pixels give -8 and the last two pixels
    // change nothing. A spin needs more than 100 pixels in one event: 400 is exactly 100 away, 601
    // is 101.
    const std::vector<Case> cases = {
        {"three pixels leave it", GameState::EditCharacter, {497}, 0.0f, false},
        {"four to the left", GameState::EditCharacter, {496}, 0.8f, false},
        {"fifty to the right", GameState::EditCharacter, {550}, -10.0f, false},
        {"the last moving event counts", GameState::EditCharacter, {520, 560, 558}, -8.0f, false},
        {"exactly a hundred", GameState::EditCharacter, {400}, 20.0f, false},
        {"a flick", GameState::EditCharacter, {601}, -20.2f, true},
        {"a flick while zoomed", GameState::ZoomedInBody, {601}, -20.2f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game::gameState = c.state;
        // The cases share one rig, so speed, spin flag and clips are put back each time; the
        // three-pixel case would otherwise show an older speed.
        rotation->rotateSpeed = 0.0f;
        director->isRotating = false;
        clips->Stop();
        DragThrough(500, c.xs);
        EXPECT_NEAR(rotation->rotateSpeed, c.speed, 1e-4f);
        EXPECT_EQ(director->isRotating, c.spins);
    }
}

TEST_F(DolboDragRotation, AFlickDuringTheFirstSpinsLoopStartsNoNewSpinButDuringTheOthersItDoes) {
    for (const char* loop : {"Rotate1Loop", "Rotate2Loop", "Rotate3Loop"}) {
        SCOPED_TRACE(loop);
        clips->Play(loop);
        // Cleared by hand, so that a true value after the drag can only come from this flick. The
        // 200 pixels are well past the limit, which leaves the playing loop as the only thing that
        // differs.
        director->isRotating = false;
        DragThrough(500, {300});
        EXPECT_EQ(director->isRotating, std::string(loop) != "Rotate1Loop");
    }
}

TEST_F(DolboDragRotation, TheSpeedSlowsByTheSignedRule) {
    struct Case {
        float speed, after;
    };
    // The factor depends on the signed speed, not its size: from 1 upward it is 0.95, below that
    // 0.9. Every negative speed is below 1, so -10 falls to -9 while 10 falls to 9.5.
    for (const Case& c :
         std::vector<Case>{{10.0f, 9.5f}, {1.0f, 0.95f}, {0.9f, 0.81f}, {-10.0f, -9.0f}, {-0.6f, -0.54f}}) {
        SCOPED_TRACE(c.speed);
        EXPECT_NEAR(rotation->Slowed(c.speed), c.after, 1e-5f);
    }
    // A spin turns 0.7 degrees a frame per unit of speed, whatever the frame's length.
    character->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    rotation->rotateSpeed = 10.0f;
    // The frame lasts half a second to show that time does not enter. The turn uses the speed
    // before it slows: 10 x 0.7 = 7 degrees, and only then 9.5.
    Frames(1, 0.5);
    EXPECT_NEAR(Angle(), 7.0f, 1e-3f);
    EXPECT_NEAR(rotation->rotateSpeed, 9.5f, 1e-5f);
    // A leftward spin turns further than a rightward one of the same start.
    rotation->rotateSpeed = 10.0f;
    character->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // The speed has to reach exactly zero, not just come near it; the limit of 200 keeps a spin
    // that never ends from hanging the test. The sums come to about 133 degrees to the left and 70
    // to the right, less a small tail, so neither passes a full circle.
    for (int i = 0; i < 200 && rotation->rotateSpeed != 0.0f; ++i) Frames(1);
    const float left = Angle();
    rotation->rotateSpeed = -10.0f;
    character->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 200 && rotation->rotateSpeed != 0.0f; ++i) Frames(1);
    const float right = 360.0f - Angle();
    EXPECT_GT(left, right + 40.0f) << left << " against " << right;
}

TEST_F(DolboDragRotation, AZoomedArmsTurnStopsAtTheEdgesOfItsArc) {
    struct Case {
        const char* what;
        GameState state;
        float angle, speed;
        bool allowed;
        float after;
    };
    // A frame turns 0.7 times the speed. The left arm's arc runs from 140 to 290: 135 + 7 = 142
    // would enter it and stops at 140, while 133 + 7 lands on the edge and is allowed. The right
    // arm's runs from 60 to 240: 245 - 7 = 238 stops at 240.
    const std::vector<Case> cases = {
        {"left arm into the arc from below", GameState::ZoomedInLeftArm, 135.0f, 10.0f, false, 140.0f},
        {"left arm into the arc from above", GameState::ZoomedInLeftArm, 300.0f, -20.0f, false, 290.0f},
        {"left arm onto its edge", GameState::ZoomedInLeftArm, 133.0f, 10.0f, true, 140.0f},
        {"left arm clear of it", GameState::ZoomedInLeftArm, 100.0f, 10.0f, true, 107.0f},
        {"right arm into the arc from below", GameState::ZoomedInRightArm, 55.0f, 10.0f, false, 60.0f},
        {"right arm into the arc from above", GameState::ZoomedInRightArm, 245.0f, -10.0f, false, 240.0f},
        {"the whole character has no arc", GameState::EditCharacter, 135.0f, 10.0f, true, 142.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game::gameState = c.state;
        character->transform()->SetLocalEulerAngles({0.0f, c.angle, 0.0f});
        rotation->rotateSpeed = c.speed;
        EXPECT_EQ(rotation->CheckArmRotationLimits(), c.allowed);
        // The check may itself have moved the character to the edge, so the angle is put back. The
        // speed is not, so the frame relies on the check leaving it alone.
        character->transform()->SetLocalEulerAngles({0.0f, c.angle, 0.0f});
        Frames(1);
        EXPECT_NEAR(Angle(), c.after, 1e-3f);
        EXPECT_EQ(rotation->rotateSpeed == 0.0f, !c.allowed) << "a stop at the edge ends the spin";
    }
}

TEST_F(DolboDragRotation, TheCreakSoundsOnTheFirstFrameThenOncePerFortyUnitsAndNeverWhileZoomed) {
    for (const auto& [speed, pitch] :
         std::vector<std::pair<float, float>>{{10, 0.9f}, {2, 0.8f}, {-5, 0.8f}, {20, 0.95f}})
        EXPECT_NEAR(RotationManager3D::CreakPitch(speed), pitch, 1e-5f) << speed;

    // Recording starts before the first turning frame, whose creak is one of those counted.
    engine::AudioTrace::Start();
    auto creaks = [] {
        int n = 0;
        for (const auto& r : engine::AudioTrace::Records()) n += r.clip == "creak";
        return n;
    };
    rotation->rotateSpeed = 10.0f;
    Frames(1);
    EXPECT_EQ(creaks(), 1);
    // The first creak fills the budget to 40 and that frame's own 10 is not taken off it. Later
    // frames each spend their speed.
    EXPECT_EQ(rotation->soundTime, 40.0f);
    EXPECT_NEAR(source->pitch(), 0.9f, 1e-5f);
    EXPECT_EQ(source->volume(), 0.5f);
    // 9.5 + 9.025 + 8.57 + 8.15 = 35.2, then 7.74 crosses the budget.
    Frames(4);
    EXPECT_EQ(creaks(), 1);
    Frames(1);
    EXPECT_EQ(creaks(), 2);

    Game::gameState = GameState::ZoomedInBody;
    rotation->rotateSpeed = 10.0f;
    // While zoomed the budget must be neither spent nor refilled. Thirty frames from a speed of 10
    // would add up to about 157, enough for several creaks otherwise.
    const float budget = rotation->soundTime;
    Frames(30);
    EXPECT_EQ(creaks(), 2);
    EXPECT_EQ(rotation->soundTime, budget);
    engine::AudioTrace::Stop();
}

TEST_F(DolboDragRotation, ASpinAfterAFlickEndsInExactlyOneDizzyReactionOnTheWholeCharacter) {
    DragThrough(500, {300});
    ASSERT_TRUE(director->isRotating);
    auto control = character->GetComponent<AnimControl>();
    int reactions = 0;
    Animations3DRow dizzy;
    // The flick sets a speed of 40, which takes some 70 frames to fall below 1. Three hundred
    // frames cover the whole spin and leave time for a second reaction to show.
    for (int i = 0; i < 300; ++i) {
        const bool before = director->isRotating;
        Frames(1);
        if (before && !director->isRotating) {
            ++reactions;
            // Read in the very frame the spin ends, before another animation can take its place.
            dizzy = control->currAnim3D;
        }
    }
    EXPECT_EQ(rotation->rotateSpeed, 0.0f);
    EXPECT_EQ(reactions, 1);
    const auto& rows = director->rotationReactionAnimations;
    // Which reaction is played is left open; it only has to be one of the director's rows.
    EXPECT_NE(std::find(rows.begin(), rows.end(), dizzy), rows.end());

    // A spin that dies out while a part is zoomed leaves the director spinning until a later one.
    DragThrough(500, {300});
    Game::gameState = GameState::ZoomedInBody;
    // Fifty pixels to the left replace the flick's 40 with a speed of 10, which then dies out
    // within the 300 frames while still zoomed.
    DragThrough(500, {450});
    Frames(300);
    EXPECT_TRUE(director->isRotating);
}

TEST_F(DolboDragRotation, TheResetForgetsTheInstance) {
    ASSERT_EQ(RotationManager3D::instance, rotation);
    // The component is still alive here, so the empty instance comes from the reset and not from
    // its destruction.
    ResetStatics();
    EXPECT_FALSE(RotationManager3D::instance);
}

} // namespace
} // namespace Dolbo
