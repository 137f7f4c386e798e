// The animation director on a small rig built here with every clip the catalogue and the director
// play: its tables, the reaction's draws and their odds, the idle timing and the idle sets, the
// pose rows by zoomed view, the held pose and its release, the still rows, the spin and the dizzy
// reaction, the face reaction, the box's draw bags and the turn back to the camera.
#include "games/character_maker/character/CharacterAnimation.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/character/tests/SmallRig.h"

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace Dolbo;
using engine::GameObject;
using engine::Ref;

namespace {

// Every test gets a fresh character with the face control and the director on it, and a rig that
// has a clip for each catalogue name. There is no eye or mouth at first; tests that need one call
// AddFacePart, because the director picks other tables when a face part is missing.
class DirectorTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        anim_testing::EnterEditorScene();
        // Both are globals that the director reads, so they are set before it exists and its first
        // frame already sees the whole character with no menu open.
        Game::gameState = GameState::EditCharacter;
        Game::menuState = MenuState::None;
        std::vector<std::string> names(Animation3D::CatalogueClipNames().begin(),
                                       Animation3D::CatalogueClipNames().end());
        // Each catalogue clip lasts one second. The idle timing test adds that second to the gap
        // it expects.
        auto rig = anim_testing::BuildSmallRig(names, 1.0f);
        // Held poses and spin loops stay on until something else plays.
        for (const char* word : {"Head", "Chest", "LeftArm", "RightArm", "Legs"})
            rig.AddClip(std::string("Pose") + word + "Freeze", 1.0f, engine::WrapMode::ClampForever);
        // The start clip ends after half a second while the loop goes on for good, so a test can
        // wait past the start and still find the loop playing.
        for (int i = 1; i <= 3; ++i) {
            rig.AddClip("Rotate" + std::to_string(i) + "Start", 0.5f);
            rig.AddClip("Rotate" + std::to_string(i) + "Loop", 1.0f, engine::WrapMode::Loop);
        }
        character = rig.character;
        clips = rig.clips;
        character->AddComponent<Animation3D>();
        control = character->AddComponent<AnimControl>();
        director = character->AddComponent<CharacterAnimation>();
        // The director has had its first frame when a test body begins, so it may already be
        // playing a row. Tests that need silence stop the clips first.
        Frames(1);
    }

    // A face part of that kind on the character, with the face clips of the reactions.
    Ref<engine::SpriteAnimator> AddFacePart(const char* name, const char* tag) {
        // Clip names are the part's name, an underscore and the expression: Eye_1 gets
        // Eye_1_Blink_1 and its reverse Eye_1_BlinkReverse_1. The reverse is needed because a face
        // is let go by playing it backwards.
        auto part = GameObject::Create(name);
        part->SetTag(tag);
        part->transform()->SetParent(character->transform());
        part->AddComponent<FaceStampPaint>();
        auto sprite = part->AddComponent<engine::SpriteAnimator>();
        for (const char* e : {"Happy_1", "Surprised_1", "Pleased_1", "Blink_1"})
            for (const std::string& n : {std::string(e), AnimControl::ReverseName(e)})
                sprite->AddClip({std::string(name) + "_" + n, {engine::MakeRef<engine::Sprite>()}});
        return sprite;
    }

    // Rows are compared as handles, so a row is found when it is the very same catalogue row, not
    // one with equal contents. A null row is in none of the director's tables, as the table test
    // checks.
    static bool In(const Animations3DSet& set, const Animations3DRow& row) {
        return std::find(set.begin(), set.end(), row) != set.end();
    }

    Ref<GameObject> character;
    Ref<engine::Animation> clips;
    Ref<AnimControl> control;
    Ref<CharacterAnimation> director;
};

// A row's weight is the number of times it is listed, so the sizes count entries and not distinct
// rows. The 12 dizzy entries hold at most 10 different rows, since one of them is there three
// times.
TEST_F(DirectorTest, TheTablesHoldTheirRowsInTheirWeights) {
    using A = Animation3D;
    struct Case {
        const char* name;
        const Animations3DSet& set;
        size_t rows;
        Animations3DRow weighted; // a row of it that is there three times
    };
    // The sets are held by reference, so the checks read the director's own tables. A null in the
    // last column means that no row is checked for a weight.
    const std::vector<Case> cases = {
        {"whole-body idles", director->idleAnimations, 39, A::CharacterIdle15Boxing},
        {"idles without a mouth", director->idleAnimationsNoMouth, 27, A::CharacterIdle4LegScratch},
        {"tutorial idles", director->idleAnimationsTutorial, 8, nullptr},
        {"standby", director->idleAnimationsPaintMenu, 1, nullptr},
        {"dizzy reactions", director->rotationReactionAnimations, 12, A::RotateReactionSmall3[0]},
        {"climb-outs", director->boxCharInAnimations, 8, nullptr},
        {"goodbyes", director->boxCharOutAnimations, 6, nullptr},
        {"still rows", director->stillAnimations.at(GameState::EditCharacter), 7, A::CharacterIdle3Breathing1[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.set.size(), c.rows);
        // A null entry would still count towards the size, so the size check alone would not
        // notice it.
        EXPECT_EQ(std::count(c.set.begin(), c.set.end(), nullptr), 0);
        if (c.weighted) {
            EXPECT_EQ(std::count(c.set.begin(), c.set.end(), c.weighted), 3);
        }
    }
    EXPECT_FALSE(In(director->idleAnimationsNoMouth, A::CharacterIdle5Giggle)) << "a giggle needs a mouth";

    struct Reaction {
        const char* key;
        size_t full, noEyes;
    };
    // Both tables need all seven keys, as at() throws on a missing one. Fewer rows without eyes
    // means some rows are left out there: the left leg keeps one of its three.
    for (const Reaction& r : std::vector<Reaction>{{"Full", 4, 4},
                                                   {"Head", 2, 2},
                                                   {"Body", 2, 1},
                                                   {"ArmL", 5, 4},
                                                   {"ArmR", 5, 4},
                                                   {"LegL", 3, 1},
                                                   {"LegR", 2, 1}}) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(director->reactionAnimations.at(r.key).size(), r.full);
        EXPECT_EQ(director->reactionAnimationsNoEyes.at(r.key).size(), r.noEyes);
    }
    // The missing key is what keeps a zoom-out without an edit from reacting; the next test passes
    // "None" with draws that would otherwise choose a row.
    EXPECT_EQ(director->reactionAnimations.count("None"), 0u);
}

// The first draw decides whether there is a reaction at all, the second whether it is the part's
// own or the whole body's. Head with 85 and 16 passes both borders and stays Head; with 86 the
// second draw no longer matters. "None" gives nothing even with 10 and 5, though 5 would choose
// Full for a real part.
TEST_F(DirectorTest, TheReactionsDrawsChooseNoneAbove85AndTheWholeBodyAtOrBelow15) {
    struct Case {
        const char* part;
        int first, second;
        const char* key; // nullptr: no reaction
    };
    const std::vector<Case> cases = {
        {"Head", 0, 50, "Head"},  {"Head", 85, 16, "Head"}, {"Head", 86, 0, nullptr},  {"Body", 99, 99, nullptr},
        {"ArmL", 40, 15, "Full"}, {"LegR", 85, 0, "Full"},  {"None", 10, 50, nullptr}, {"None", 10, 5, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + std::to_string(c.first) + " " + std::to_string(c.second));
        // The draws are arguments here, so the borders can be tried exactly, without the random
        // generator.
        const auto key = CharacterAnimation::ReactionKey(director->reactionAnimations, c.part, c.first, c.second);
        if (c.key) {
            ASSERT_TRUE(key);
            EXPECT_EQ(*key, c.key);
        } else {
            EXPECT_FALSE(key);
        }
    }
}

// The shares follow from draws of 0 to 99: 86 to 99 are 14 values in 100 that play nothing, and 0
// to 15 are 16 in 100 that take the whole body.
TEST_F(DirectorTest, OfManyZoomOutsAboutOneInSevenPlaysNothingAndOneInSixOfTheRestTheWholeBody) {
    // A fixed seed gives the same draws on each run, so the shares can't drift out of their
    // tolerance by chance.
    engine::Random::InitState(64);
    // With an eye in the scene the reactions come from the table that full and head refer to, not
    // from the one without eyes.
    AddFacePart("Eye_1", "Eye");
    const auto& full = director->reactionAnimations.at("Full");
    const auto& head = director->reactionAnimations.at("Head");
    constexpr int kZoomOuts = 2000;
    int none = 0, whole = 0, part = 0;
    for (int i = 0; i < kZoomOuts; ++i) {
        // Cleared on each pass, or the row of the pass before would be counted again when nothing
        // plays.
        control->currAnim3D = nullptr;
        // The log count only grows, so a pass without a reaction is told by comparing the count
        // before and after the call.
        const int logged = CountLogs(engine::LogType::Log, "No reaction");
        director->PlayReaction("Head");
        if (CountLogs(engine::LogType::Log, "No reaction") > logged) {
            ++none;
            // One second past the gap makes the idle due at once: with a gap of 4 the timer is set
            // to 5. No frame runs in this loop, so the values can be compared exactly.
            EXPECT_EQ(director->timeSinceLastIdle, static_cast<float>(director->timeUntilNextIdle) + 1.0f)
                << "the next idle is hastened";
            EXPECT_FALSE(control->currAnim3D);
        } else if (In(full, control->currAnim3D)) {
            ++whole;
        } else {
            ASSERT_TRUE(In(head, control->currAnim3D));
            ++part;
        }
    }
    EXPECT_NEAR(none / double(kZoomOuts), 0.14, 0.03);
    // Measured against the reactions that did play, not all 2000 zoom-outs, because the second
    // draw matters only once the first has let a reaction through.
    EXPECT_NEAR(whole / double(whole + part), 0.16, 0.03);

    // A zoom-out without an edit never reacts, though its first draw may hasten an idle.
    for (int i = 0; i < 200; ++i) {
        // The loop above leaves a row and the reaction flag behind; both are cleared so that a
        // change made by this call would show.
        control->currAnim3D = nullptr;
        director->playingReaction = false;
        director->PlayReaction("None");
        EXPECT_FALSE(control->currAnim3D);
        EXPECT_FALSE(director->playingReaction);
    }
}

// No face part is added here, and that absence is what sends the director to the table without
// eyes.
TEST_F(DirectorTest, AReactionQueuesBehindTheClipPlayingAndWithoutEyesTakesTheNoEyesTable) {
    engine::Random::InitState(7);
    const auto& noEyes = director->reactionAnimationsNoEyes.at("Body");
    int played = 0;
    for (int i = 0; i < 100; ++i) {
        // Started again on each pass so that the reaction always finds a clip to wait behind.
        clips->Play("CharacterIdle14Tiger");
        control->currAnim3D = nullptr;
        director->PlayReaction("Body");
        // Passes with no reaction or with a whole-body row say nothing about the Body table and
        // are left out.
        if (!control->currAnim3D || In(director->reactionAnimations.at("Full"), control->currAnim3D)) continue;
        ++played;
        EXPECT_TRUE(In(noEyes, control->currAnim3D)) << control->currAnim3D->anim3D;
        EXPECT_TRUE(clips->IsPlaying("CharacterIdle14Tiger")) << "queued, not cross-faded";
        EXPECT_TRUE(director->playingReaction);
    }
    // About 0.86 times 0.84 of the passes, some 72 in 100, should get this far. The check makes
    // sure the loop didn't skip nearly everything and pass without testing.
    EXPECT_GT(played, 50);
}

// The test steps in tenths of a second and counts frames until a row of the expected set starts,
// with 200 frames as a stop if none ever does.
TEST_F(DirectorTest, TheFirstIdleWaitsMoreThanFiveStillSecondsAndLaterOnesThreeToFive) {
    Game::menuState = MenuState::Stamps;
    constexpr double kStep = 0.1;
    // Still rows play meanwhile; only a row of the tutorial set is an idle.
    auto idleStarted = [&] { return In(director->idleAnimationsTutorial, control->currAnim3D); };
    int frames = 0;
    while (!idleStarted() && frames < 200) {
        Frames(1, kStep);
        ++frames;
    }
    EXPECT_GT(frames * kStep, 5.0);
    // A few steps of slack above five seconds, as the idle can start only on a frame and needs the
    // timer to be past the gap.
    EXPECT_LT(frames * kStep, 5.35);
    EXPECT_TRUE(director->playingIdleAnim);
    // Read once the first idle has started, because this is the gap that the next one waits for.
    const int gap = director->timeUntilNextIdle;
    EXPECT_GE(gap, 3);
    EXPECT_LE(gap, 5);

    // The idle (1 s) ends; the still time counts again only from then on.
    director->isTutorial = false;
    const Animations3DRow idle = control->currAnim3D;
    frames = 0;
    auto nextIdle = [&] { return In(director->idleAnimationsNoMouth, control->currAnim3D); };
    while (!nextIdle() && frames < 200) {
        Frames(1, kStep);
        ++frames;
    }
    EXPECT_GT(frames * kStep, 1.0 + gap) << "the idle's second, then more than the gap";
    // With a gap of 4 the next idle must start between 5.0 and 5.45 s after the first: one second
    // of clip, four of stillness and a few steps of slack.
    EXPECT_LT(frames * kStep, 1.0 + gap + 0.45);
    EXPECT_NE(control->currAnim3D, idle);
}

// The two painting rows show that the menu alone doesn't decide: with the body zoomed the time
// stands still, with the head zoomed it runs on.
TEST_F(DirectorTest, FrozenZoomingOrPaintingTheStillTimeStandsStill) {
    struct Case {
        const char* what;
        bool frozen, zooming;
        GameState state;
        MenuState menu;
        bool counts;
    };
    const std::vector<Case> cases = {
        {"free", false, false, GameState::EditCharacter, MenuState::None, true},
        {"frozen", true, false, GameState::EditCharacter, MenuState::None, false},
        {"zooming", false, true, GameState::EditCharacter, MenuState::None, false},
        {"painting the body", false, false, GameState::ZoomedInBody, MenuState::Paint, false},
        {"painting the head", false, false, GameState::ZoomedInHead, MenuState::Paint, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game::gameState = c.state;
        Game::menuState = c.menu;
        director->isFrozen = c.frozen;
        director->isZooming = c.zooming;
        director->timeSinceLastIdle = 0.0f;
        // Ten frames of 0.1 s add one second at most. A gap of 5 therefore keeps an idle from
        // starting and setting the timer back during the count.
        director->timeUntilNextIdle = 5;
        clips->Stop();
        Frames(10, 0.1);
        EXPECT_EQ(director->timeSinceLastIdle > 0.5f, c.counts);
    }
    director->isFrozen = director->isZooming = false;
    // With the head zoomed under the paint menu, the only idle is the standby row.
    director->isTutorial = false;
    // This relies on the last case, which left the head zoomed with the paint menu open and the
    // gap at 5. Six seconds are past that gap, so the idle is due on the next frame.
    director->timeSinceLastIdle = 6.0f;
    Frames(1, 0.1);
    ASSERT_TRUE(control->currAnim3D);
    EXPECT_EQ(control->currAnim3D, Animation3D::Standby[0]);
}

TEST_F(DirectorTest, TheIdleSetFollowsTheViewAndWhetherTheFaceHasAMouth) {
    director->isTutorial = false;
    Game::menuState = MenuState::Stamps;
    struct Case {
        GameState state;
        bool mouth;
        const Animations3DSet* set;
    };
    // The case with a mouth has to stay last. The part it adds remains in the scene, and a
    // whole-body case after it would no longer get the set without a mouth.
    const std::vector<Case> cases = {
        {GameState::EditCharacter, false, &director->idleAnimationsNoMouth},
        {GameState::ZoomedInHead, false, &director->idleAnimationsPaintMenu},
        {GameState::ZoomedInLeftArm, false, &director->poseIdleAnimations[GameState::ZoomedInLeftArm]},
        {GameState::ZoomedInLegs, false, &director->poseIdleAnimations[GameState::ZoomedInLegs]},
        {GameState::EditCharacter, true, &director->idleAnimations},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.state)) + (c.mouth ? " with a mouth" : ""));
        if (c.mouth && !GameObject::FindWithTag("Mouth")) AddFacePart("Mouth_1", "Mouth");
        Game::gameState = c.state;
        // The row is drawn at random, so one hit could be luck; twenty draws in a row must all
        // fall in the expected set.
        for (int i = 0; i < 20; ++i) {
            director->playingReaction = false;
            // Ten seconds are longer than the longest gap of five, so an idle starts on the very
            // next frame.
            director->timeSinceLastIdle = 10.0f;
            Frames(1);
            ASSERT_TRUE(In(*c.set, control->currAnim3D)) << control->GetCurrent3DAnimation();
        }
    }
}

// The director starts in the tutorial with the whole character in view, so these are the two lists
// it would draw from here.
TEST_F(DirectorTest, AnEmptyIdleSetStillListOrBoxBagPlaysNothing) {
    director->idleAnimationsTutorial.clear();
    director->stillAnimations[GameState::EditCharacter].clear();
    control->currAnim3D = nullptr;
    clips->Stop();
    // An idle is overdue for all thirty frames, so the silence comes from the empty lists and not
    // from the timer.
    director->timeSinceLastIdle = 10.0f;
    Frames(30);
    EXPECT_FALSE(control->currAnim3D);
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_FALSE(director->playingIdleAnim);

    // Nor does an empty box bag, dizzy list or voice list.
    director->boxCharInAnimations.clear();
    // Table and bag are emptied together: a bag with rows left would still hand them out, and a
    // table with rows left would fill the bag again.
    director->randomBoxCharInAnimations.clear();
    director->boxCharOutAnimations.clear();
    director->randomBoxCharOutAnimations.clear();
    director->rotationReactionAnimations.clear();
    // The return value names the clip for the box, so an empty string tells the caller that the
    // box has nothing to play.
    EXPECT_EQ(director->PlayIntroAnimation(), "");
    EXPECT_EQ(director->PlayOutroAnimation(), "");
    director->PlayRotationReaction();
    director->happyClips.clear();
    director->PlayVoice("Happy_1");
    EXPECT_FALSE(control->currAnim3D);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "doesn't exist"), 0);
}

TEST_F(DirectorTest, AZoomHoldsThePartsPoseAndTheZoomOutPlaysItsStop) {
    struct Case {
        GameState state;
        const char* start;
        const char* stop;
    };
    // The legs differ from the other parts: their pose opens with the loop clip, not with a start
    // clip.
    const std::vector<Case> cases = {
        {GameState::ZoomedInHead, "PoseHeadStart", "PoseHeadStop"},
        {GameState::ZoomedInBody, "PoseChestStart", "PoseChestStop"},
        {GameState::ZoomedInLegs, "PoseLegsLoop", "PoseLegsStop"},
        {GameState::ZoomedInLeftArm, "PoseLeftArmStart", "PoseLeftArmStop"},
        {GameState::ZoomedInRightArm, "PoseRightArmStart", "PoseRightArmStop"},
    };
    // The player is a static that the director fills in when it starts, so it must be this rig's
    // own.
    EXPECT_EQ(CharacterAnimation::anim, clips);
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.state));
        Game::gameState = c.state;
        // Any value but zero would do; it lets the reset by the pose be seen.
        director->timeSinceLastIdle = 2.0f;
        director->PlayCharacterPose();
        EXPECT_EQ(control->GetCurrent3DAnimation(), c.start);
        EXPECT_EQ(director->timeSinceLastIdle, 0.0f) << "the idle timer starts again";
        // The game is already back on the whole character when the pose is released, so the view
        // that was left has to be passed in as an argument.
        Game::gameState = GameState::EditCharacter;
        director->StopCharacterPose(c.state);
        EXPECT_EQ(control->GetCurrent3DAnimation(), c.stop);
    }
    // The whole character has no pose: the call logs a line and leaves the current row alone. The
    // row seen below is still the right arm's stop from the last case.
    director->PlayCharacterPose();
    EXPECT_EQ(CountLogs(engine::LogType::Log, "No pose start animation found for EditCharacter"), 1);
    director->StopCharacterPose(GameState::EditCharacter);
    EXPECT_EQ(control->GetCurrent3DAnimation(), "PoseRightArmStop") << "nothing to stop on the whole character";
}

TEST_F(DirectorTest, AHeldPoseKeepsStillRowsAwayUntilTheFingerLifts) {
    Game::gameState = GameState::EditCharacter;
    Game::menuState = MenuState::Stamps;
    Frames(2);
    const std::string still = control->GetCurrent3DAnimation();
    EXPECT_EQ(still, "CharacterIdle3Breathing1") << "with nothing playing the whole character breathes";

    clips->Stop();
    // The part's name picks the clip: "Head" holds PoseHeadFreeze. That clip clamps at its end, so
    // it still counts as playing long after its one second.
    director->FreezeAnimationInPose("Head");
    EXPECT_TRUE(clips->IsPlaying("PoseHeadFreeze"));
    // A freeze during a freeze is ignored, so the first pose stays until ResumeAnimation.
    director->FreezeAnimationInPose("Chest");
    Frames(120);
    EXPECT_TRUE(clips->IsPlaying("PoseHeadFreeze")) << "a second freeze and the still rows change nothing";
    director->ResumeAnimation();
    EXPECT_FALSE(director->isFrozen);
    // Resuming stops the held clip but starts nothing itself; the still row comes from the
    // director's next frame.
    EXPECT_FALSE(clips->isPlaying());
    Frames(1);
    EXPECT_TRUE(clips->IsPlaying("CharacterIdle3Breathing1"));
    director->ResumeAnimation();
    EXPECT_TRUE(clips->isPlaying()) << "a resume while not frozen stops nothing";

    // The message painting and stickers send without their hook reaches it too.
    engine::SendMessage(*character, "FreezeAnimationInPose", std::string("Legs"));
    // The string sent with the message arrives as the part's name, just as in a direct call.
    EXPECT_TRUE(director->isFrozen);
    EXPECT_TRUE(clips->IsPlaying("PoseLegsFreeze"));
    director->ResumeAnimation();

    // While painting the whole character nothing new starts.
    Game::menuState = MenuState::Paint;
    clips->Stop();
    Frames(3);
    EXPECT_FALSE(clips->isPlaying());
}

TEST_F(DirectorTest, AFlickSpinsWithAFaceAndTheSpinsEndTurnsDizzy) {
    struct Case {
        int index;
        const char* start;
        const char* loop;
        const char* face;
    };
    for (const Case& c : std::vector<Case>{{1, "Rotate1Start", "Rotate1Loop", "Disappointed_1"},
                                           {2, "Rotate2Start", "Rotate2Loop", "Proud_1"},
                                           {3, "Rotate3Start", "Rotate3Loop", "Pleased_1"}}) {
        // The lookup is static and needs only the index, so the tests below can work out the
        // expected clips from the director's rotationAnimIndex.
        const auto spin = CharacterAnimation::SpinFor(c.index);
        EXPECT_EQ(spin.start, c.start);
        EXPECT_EQ(spin.loop, c.loop);
        EXPECT_EQ(spin.expression, c.face);
    }
    std::set<int> seen;
    // The index is drawn anew on each start. If the draws are even, thirty of them miss one of the
    // three spins about once in sixty thousand runs.
    for (int i = 0; i < 30; ++i) {
        director->PlayStartRotation();
        EXPECT_TRUE(director->isRotating);
        // Read after the call, as PlayStartRotation has just drawn the index.
        const auto spin = CharacterAnimation::SpinFor(director->rotationAnimIndex);
        seen.insert(director->rotationAnimIndex);
        EXPECT_TRUE(clips->IsPlaying(spin.start));
        EXPECT_EQ(control->lastEyeAnim, spin.expression);
        EXPECT_EQ(control->lastMouthAnim, spin.expression);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // Clips left from the thirty starts are stopped, so the wait below sees one start and the loop
    // queued behind it.
    clips->Stop();
    director->PlayStartRotation();
    Frames(40);
    EXPECT_TRUE(clips->IsPlaying(CharacterAnimation::SpinFor(director->rotationAnimIndex).loop))
        << "the loop follows the start";
    const float still = director->timeSinceLastIdle;
    Frames(10);
    EXPECT_EQ(director->timeSinceLastIdle, still) << "no still time counts while spinning";

    // The dizzy reaction also ends the spin. If isRotating stayed set, the still time would go on
    // standing still and no idle would follow.
    director->PlayRotationReaction();
    EXPECT_FALSE(director->isRotating);
    EXPECT_TRUE(director->playingReaction);
    EXPECT_TRUE(In(director->rotationReactionAnimations, control->currAnim3D));
}

TEST_F(DirectorTest, AFaceReactionPullsAFaceAndLetsItGo) {
    // Held still with no row playing: a row's face keys fire by the real clock, so on a slow build
    // the row the director started with (or a still row or idle after it) would set a face of its
    // own over the second watched. A face reaction plays whether held or not.
    director->isFrozen = true;
    control->currAnim3D = {};
    auto sprite = AddFacePart("Mouth_1", "Mouth");
    director->PlayFaceReaction("Mouth");
    const std::string face = control->lastMouthAnim;
    // The face is one of three drawn at random, so the rest of the test works from the name that
    // was drawn.
    EXPECT_TRUE(face == "Happy_1" || face == "Surprised_1" || face == "Pleased_1") << face;
    EXPECT_EQ(sprite->currentClipName(), "Mouth_1_" + face);
    Frames(60);
    EXPECT_EQ(control->lastMouthAnim, AnimControl::ReverseName(face));
    // A mouth reaction moves the eyes too: they blink and open again. The control records this
    // even though the scene has no eye yet.
    EXPECT_EQ(control->lastEyeAnim, "BlinkReverse_1");

    auto eye = AddFacePart("Eye_1", "Eye");
    director->PlayFaceReaction("Eye");
    const std::string look = control->lastEyeAnim;
    EXPECT_EQ(eye->currentClipName(), "Eye_1_" + look);
    Frames(60);
    EXPECT_EQ(control->lastEyeAnim, AnimControl::ReverseName(look)) << "0.85 s later it looks back";

    // A part that is neither eye nor mouth changes nothing, so both records still hold the faces
    // from before.
    director->PlayFaceReaction("Nose");
    EXPECT_EQ(control->lastMouthAnim, AnimControl::ReverseName(face));
    EXPECT_EQ(control->lastEyeAnim, AnimControl::ReverseName(look));
}

// Each draw takes a row out of a bag that is filled again once it is empty. As many different
// names as rows means that none repeated within a round, and the second round shows the refill. No
// frame runs inside the loops, so the turn that the outros ask for hasn't begun and the angle
// checked afterwards is still the one the intros set.
TEST_F(DirectorTest, TheBoxBagsPlayEveryRowOnceBeforeAnyRepeats) {
    struct Case {
        const char* what;
        std::function<std::string()> draw;
        const Animations3DSet& rows;
        bool turnsBack;
    };
    const std::vector<Case> cases = {
        {"intro", [&] { return director->PlayIntroAnimation(); }, director->boxCharInAnimations, false},
        {"outro", [&] { return director->PlayOutroAnimation(); }, director->boxCharOutAnimations, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int round = 0; round < 2; ++round) {
            std::set<std::string> drawn;
            for (size_t i = 0; i < c.rows.size(); ++i) {
                // Both flags start as the opposite of what is expected, so a draw that left them
                // alone would fail.
                director->isFrozen = false;
                director->resetRotation = !c.turnsBack;
                const std::string box = c.draw();
                // The box's clip has the character's clip name behind "Box_", which keeps the two
                // animations paired.
                EXPECT_EQ(box, "Box_" + control->GetCurrent3DAnimation());
                drawn.insert(box);
                EXPECT_TRUE(director->isFrozen);
                EXPECT_EQ(director->resetRotation, c.turnsBack);
            }
            EXPECT_EQ(drawn.size(), c.rows.size()) << "each row once per round";
        }
    }
    // An intro stands the character square to the camera; nothing unfreezes it but the box.
    EXPECT_NEAR(character->transform()->eulerAngles().y, 180.1f, 1e-3f);
    director->PlayIntroAnimation();
    Frames(200);
    EXPECT_TRUE(director->isFrozen);
}

TEST_F(DirectorTest, AResetTurnsTheCharacterBackAtFiveRadiansASecondAndSquaresItToTheCamera) {
    // While the whole character is being painted no new row starts, so nothing but the reset moves
    // the character.
    Game::menuState = MenuState::Paint;
    character->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f}); // facing away from the camera
    director->ResetRotation();
    Frames(1, 0.1);
    const engine::Vector3 f = character->transform()->forward();
    // At zero angles forward is the z axis, so the arc cosine of f.z is the angle turned so far: 5
    // radians a second for 0.1 s is 0.5. The clamp guards against a z rounded slightly past 1, for
    // which acos gives NaN.
    EXPECT_NEAR(std::acos(std::clamp(f.z, -1.0f, 1.0f)), 0.5f, 1e-3f) << "half a radian in a tenth of a second";
    // Half a turn at 5 radians a second takes about 0.63 s, so ten more steps are enough to finish
    // and clear the flag.
    Frames(10, 0.1);
    EXPECT_FALSE(director->resetRotation);
    const engine::Vector3 e = character->transform()->eulerAngles();
    EXPECT_NEAR(e.y, 180.1f, 1e-3f);

    // After an outro it comes back the same way.
    character->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    director->PlayOutroAnimation();
    // From 90 degrees the way back is about 1.57 radians, done in a little over 0.3 s.
    Frames(10, 0.1);
    EXPECT_FALSE(director->resetRotation);
    EXPECT_NEAR(character->transform()->eulerAngles().y, 180.1f, 1e-3f);
}

TEST_F(DirectorTest, TheCharacterIsHiddenForItsFirstHundredthOfASecond) {
    auto head = GameObject::Create("Head");
    auto renderer = head->AddComponent<engine::MeshRenderer>();
    // The fixture's director had its first frame in SetUp. A second one begins its own hundredth
    // of a second here.
    auto second = character->AddComponent<CharacterAnimation>();
    (void)second;
    Frames(1, 0.005);
    EXPECT_FALSE(renderer->enabled());
    // The first step of 0.005 s is still inside the hundredth; two more make 0.015 s, past it.
    Frames(2, 0.005);
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(DirectorTest, TheResetForgetsTheRigsClipPlayer) {
    // Checked first, as the test would prove nothing if the player had never been set. Without the
    // reset the static would go on pointing at a rig from an earlier game or test.
    ASSERT_TRUE(CharacterAnimation::anim);
    ResetStatics();
    EXPECT_FALSE(CharacterAnimation::anim);
}

} // namespace
