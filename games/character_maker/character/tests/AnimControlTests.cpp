// The face's animator on a small rig built here: a clip player with a few clips and face parts
// whose sprites have a one-frame clip per expression and reverse, so every play is seen. Time is
// the fixture's manual clock in steps of 1/8 s (exact in binary, so "strictly after" is testable).
#include "games/character_maker/character/AnimControl.h"

#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/character/tests/SmallRig.h"

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Dolbo;
using engine::GameObject;
using engine::Ref;
using engine::SpriteAnimator;

namespace {

// Plays rows and single expressions through AnimControl and compares what each face part was shown
// with the expected clip names. SetUp builds the rig, a test adds face parts, and Control puts the
// component on the character; one Step then lets it find the parts before anything is played. Each
// part reports its frames through a callback into the shared record that the checks read. Sounds
// are judged by the audio sources that are playing a given clip.
constexpr double kStep = 0.125;

// One key of a face track, its time in seconds from the Play3D call. Row splits it into the two
// parallel lists that a catalogue row holds.
struct TestKey {
    Expressions e;
    float t;
};

// The recording maps live as long as the fixture and are not emptied by BuildCharacter, so a test
// that plays several rounds clears the record itself.
class AnimControlTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        anim_testing::EnterEditorScene();
        BuildCharacter();
    }

    // "Character" with its rig "friends_rig" and the rig's clips; a second call replaces the first.
    void BuildCharacter() {
        // The old character goes at once, not at the end of a frame, so its face parts are gone
        // before the new rig is built.
        if (character) engine::Object::DestroyImmediate(character);
        // The component went with the old character. The time scale test also reads an empty
        // reference here as the sign that its face parts are still to be made.
        control = nullptr;
        // Play3D refuses a row whose clip the rig lacks, so each clip that a test plays
        // successfully has to be in this list, the two catalogue clips included.
        rig = anim_testing::BuildSmallRig({"Hop", "Long", "CharacterIdle14Tiger", "CharacterIdle1Looking"}, 2.0f);
        character = rig.character;
        clips = rig.clips;
    }

    // A face part under the character with a clip "<name>_<expression>" for every expression name
    // and its reverse; each play is recorded in `shown[name]`.
    Ref<SpriteAnimator> AddFacePart(const std::string& name, const std::string& tag, Ref<GameObject> parent = {}) {
        auto go = GameObject::Create(name);
        go->SetTag(tag);
        go->transform()->SetParent((parent ? parent : character)->transform());
        // This component is what makes a tagged sprite count as a face part; a test below removes
        // it to show that the tag alone is not enough.
        go->AddComponent<FaceStampPaint>();
        auto sprite = go->AddComponent<SpriteAnimator>();
        for (const char* e : {"Happy_1", "Disappointed_1", "Blink_1", "Surprised_1", "Proud_1", "Pleased_1"}) {
            // Happy_1 brings HappyReverse_1 with it. Names reversed twice get no clip, so playing
            // HappyReverseReverse_1 leaves no trace in the record.
            for (const std::string& expr : {std::string(e), AnimControl::ReverseName(e)}) {
                auto frame = engine::MakeRef<engine::Sprite>();
                const std::string clip = name + "_" + expr;
                // The callback receives just the sprite, so its address is the way back to the
                // clip name. That works because each clip has a frame of its own.
                frameNames[frame.get()] = clip;
                sprite->AddClip({clip, {frame}});
            }
        }
        // The name is captured by value because the callback outlives this call. The fixture is
        // captured by pointer and must outlive the sprite.
        sprite->SetShowFrame(
            [this, name](const Ref<engine::Sprite>& s) { shown[name].push_back(frameNames[s.get()]); });
        return sprite;
    }

    AnimControl& Control() {
        control = character->AddComponent<AnimControl>();
        return *control;
    }

    // Builds a row outside the catalogue. Fields not set here keep the defaults of a new row,
    // which means no sound and the voice flag on; tests that need a sound set it on the returned
    // row.
    static Animations3DRow Row(std::string clip, std::vector<TestKey> eyes, std::vector<TestKey> mouth = {}) {
        auto row = std::make_shared<Animations3DClass>();
        row->anim3D = std::move(clip);
        for (auto& k : eyes) {
            row->faceExprEyes.push_back(k.e);
            row->exprTimeEyes.push_back(k.t);
        }
        for (auto& k : mouth) {
            row->faceExprMouth.push_back(k.e);
            row->exprTimeMouth.push_back(k.t);
        }
        return row;
    }

    // The samples don't matter, since Plays recognises a sound by the clip object and not by its
    // content.
    static Ref<engine::AudioClip> Sound(const char* name) {
        return engine::AudioClip::Create(name, 1, engine::kAudioMixerRate, std::vector<float>(4800, 0.1f));
    }

    // How many times the clip was started (the mixer is never rendered, so none ends).
    static int Plays(const Ref<engine::AudioClip>& clip) {
        int n = 0;
        for (auto& s : engine::Object::FindObjectsOfType<engine::AudioSource>(true))
            n += s->clip() == clip && s->isPlaying();
        return n;
    }

    // Four steps make exactly half a second, which is how the tests land precisely on a key's
    // time.
    void Step(int frames = 1) { Frames(frames, kStep); }

    anim_testing::SmallRig rig;
    Ref<GameObject> character;
    Ref<engine::Animation> clips;
    Ref<AnimControl> control;
    // Keyed by address and not pruned. If a rebuilt character's sprite reuses an old address,
    // AddFacePart overwrites the entry before the sprite can be shown.
    std::map<const engine::Sprite*, std::string> frameNames;
    // The clips shown so far by the name of the face part, oldest first. Reading an unknown name
    // adds an empty list, which the checks accept as nothing shown.
    std::map<std::string, std::vector<std::string>> shown;
};

using Names = std::vector<std::string>;

TEST_F(AnimControlTest, ExpressionNamesAndTheirReverses) {
    // NEUTRAL is absent because it has no clip name of its own: in a track it stands for the
    // reverse of the name stored before it.
    const std::vector<std::pair<Expressions, std::string>> names = {
        {Expressions::HAPPY, "Happy_1"}, {Expressions::DISAPPOINTED, "Disappointed_1"},
        {Expressions::BLINK, "Blink_1"}, {Expressions::SURPRISED, "Surprised_1"},
        {Expressions::PROUD, "Proud_1"}, {Expressions::PLEASED, "Pleased_1"},
    };
    for (auto& [e, name] : names) EXPECT_EQ(AnimControl::ExpressionName(e), name) << ToString(e);
    // The result is the text up to the first underscore, then Reverse_, then the piece up to the
    // next underscore. Eye_7_Blink thus gives EyeReverse_7 and loses Blink, so the part's own name
    // must be added after reversing and not before.
    const std::vector<std::pair<std::string, std::string>> reverses = {
        {"Happy_1", "HappyReverse_1"}, {"HappyReverse_1", "HappyReverseReverse_1"},
        {"Blink_1", "BlinkReverse_1"}, {"Eye_7_Blink", "EyeReverse_7"},
        {"Plain", "PlainReverse_"},
    };
    for (auto& [name, reverse] : reverses) EXPECT_EQ(AnimControl::ReverseName(name), reverse) << name;
}

TEST_F(AnimControlTest, KeysFireOnTheRealClockStrictlyAfterTheirTimesWhateverTheTimeScale) {
    // On scaled time a scale of 0 would hold back all keys and a scale of 3 would fire them early;
    // the same table has to fit all three rounds.
    for (float scale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        shown.clear();
        // The later rounds reuse the character and the component, so they also show that a new
        // Play3D makes the keys ready to fire again.
        if (!control) {
            AddFacePart("Eye_7", "Eye");
            AddFacePart("Mouth_2", "Mouth");
            Control();
            Step();
        }
        engine::Time::SetTimeScale(scale);
        control->Play3D(Row("Hop", {{Expressions::BLINK, 0.25f}, {Expressions::NEUTRAL, 0.5f}},
                            {{Expressions::HAPPY, 0.125f}, {Expressions::NEUTRAL, 0.75f}}),
                        false);
        // Frame by frame: what the eye and the mouth have been shown by then.
        const std::vector<std::pair<Names, Names>> after = {
            {{}, {}},                                                         // 0.125: not strictly after
            {{}, {"Mouth_2_Happy_1"}},                                        // 0.25
            {{"Eye_7_Blink_1"}, {"Mouth_2_Happy_1"}},                         // 0.375
            {{"Eye_7_Blink_1"}, {"Mouth_2_Happy_1"}},                         // 0.5
            {{"Eye_7_Blink_1", "Eye_7_BlinkReverse_1"}, {"Mouth_2_Happy_1"}}, // 0.625
            {{"Eye_7_Blink_1", "Eye_7_BlinkReverse_1"}, {"Mouth_2_Happy_1"}}, // 0.75
            {{"Eye_7_Blink_1", "Eye_7_BlinkReverse_1"}, {"Mouth_2_Happy_1", "Mouth_2_HappyReverse_1"}},
        };
        // Round f ends at (f + 1) * 0.125 s. The blink at 0.25 is therefore still missing after
        // round 1, at exactly 0.25, and appears after round 2, at 0.375.
        for (size_t f = 0; f < after.size(); ++f) {
            Step();
            EXPECT_EQ(shown["Eye_7"], after[f].first) << "frame " << f;
            EXPECT_EQ(shown["Mouth_2"], after[f].second) << "frame " << f;
        }
        Step(20);
        EXPECT_EQ(shown["Eye_7"].size(), 2u) << "each key fires once per Play3D";
    }
}

TEST_F(AnimControlTest, OutOfOrderKeysFireInTimeOrderAndKeysDueTogetherInStoredOrder) {
    // The rows are static and filled by adding the component, so they are cleared and built afresh
    // before one is played.
    Animation3D::CleanStaticVariables();
    character->AddComponent<Animation3D>();
    AddFacePart("Eye_7", "Eye");
    AddFacePart("Eyebrow_3", "Eyebrow");
    Control();
    Step();
    // HAPPY 0.7, NEUTRAL 1.9, BLINK 0.2, NEUTRAL 0.6.
    control->Play3D(Animation3D::CharacterIdle14Tiger, false);
    // Three seconds, well past the last eye key at 1.9.
    Step(24);
    EXPECT_EQ(shown["Eye_7"],
              (Names{"Eye_7_Blink_1", "Eye_7_BlinkReverse_1", "Eye_7_Happy_1", "Eye_7_HappyReverse_1"}));
    // The eyebrow was given a Blink_1 clip like the other parts, so its absence here comes from
    // AnimControl and not from a missing clip.
    EXPECT_EQ(shown["Eyebrow_3"], (Names{"Eyebrow_3_Happy_1", "Eyebrow_3_HappyReverse_1"})) << "eyebrows do not blink";

    shown.clear();
    control->Play3D(Row("Hop", {{Expressions::PROUD, 0.5f},
                                {Expressions::NEUTRAL, 0.1f},
                                {Expressions::SURPRISED, 0.3f},
                                {Expressions::NEUTRAL, 0.2f}}),
                    false);
    // One frame of a whole second passes all four times at once. Sorting by time would begin with
    // the neutral at 0.1; the expected order is the stored one, beginning with the key at 0.5.
    Frames(1, 1.0);
    EXPECT_EQ(shown["Eye_7"],
              (Names{"Eye_7_Proud_1", "Eye_7_ProudReverse_1", "Eye_7_Surprised_1", "Eye_7_SurprisedReverse_1"}));
    EXPECT_EQ(control->lastEyeAnim, "SurprisedReverse_1") << "the last key due is the one left playing";
}

TEST_F(AnimControlTest, ANeutralAfterANeutralReversesTwiceAndChangesNothingOnTheFace) {
    Animation3D::CleanStaticVariables();
    character->AddComponent<Animation3D>();
    AddFacePart("Eye_1", "Eye");
    Control();
    Step();
    control->Play3D(Animation3D::CharacterIdle1Looking.at(0), false);
    // The names are worked out at the call, in stored order. The row ends in three neutrals in a
    // row, so each reverses the name before it: BlinkReverse_1, BlinkReverseReverse_1,
    // BlinkReverseReverseReverse_1.
    EXPECT_EQ(control->anim2DEyes, (Names{"Blink_1", "BlinkReverse_1", "Blink_1", "BlinkReverse_1", "Blink_1",
                                          "BlinkReverse_1", "BlinkReverseReverse_1", "BlinkReverseReverseReverse_1"}));
    EXPECT_EQ(control->anim2DMouth, (Names{"Pleased_1", "PleasedReverse_1", "Proud_1", "ProudReverse_1"}));
    // Sixty steps are 7.5 s, past the last key at 6.6.
    Step(60);
    // Eight keys fire, but the last two name clips that the sprite lacks, so six frames are shown
    // while lastEyeAnim still moves on to the eighth name.
    EXPECT_EQ(shown["Eye_1"].size(), 6u);
    EXPECT_EQ(shown["Eye_1"].back(), "Eye_1_BlinkReverse_1");
    EXPECT_EQ(control->lastEyeAnim, "BlinkReverseReverseReverse_1");
}

TEST_F(AnimControlTest, ARowWhoseClipTheRigLacksIsRefusedAndTheCurrentRowNeitherReplaysKeysNorSound) {
    AddFacePart("Eye_7", "Eye");
    Control();
    Step();
    auto scratch = Sound("scratch");
    auto row = Row("Hop", {{Expressions::BLINK, 0.125f}, {Expressions::NEUTRAL, 0.25f}});
    row->sound = std::make_shared<AudioClipList>(AudioClipList{scratch});
    row->soundDelay = 0.25f;
    // As a voice the sound would wait for a mouth, and this character has none.
    row->isVoiceSound = false;
    control->Play3D(row, false);
    Step(4);
    ASSERT_EQ(shown["Eye_7"], (Names{"Eye_7_Blink_1", "Eye_7_BlinkReverse_1"}));
    ASSERT_EQ(Plays(scratch), 1);

    // The key at 0.0 would show on the next frame if the refused row had taken over any part of
    // the state.
    control->Play3D(Row("NoSuchClip", {{Expressions::HAPPY, 0.0f}, {Expressions::NEUTRAL, 0.1f}}), false);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Error! NoSuchClip doesn't exist"), 1);
    EXPECT_EQ(control->currAnim3D, row);
    EXPECT_EQ(control->GetCurrent3DAnimation(), "Hop");
    Step(8);
    EXPECT_EQ(shown["Eye_7"], (Names{"Eye_7_Blink_1", "Eye_7_BlinkReverse_1"})) << "no key fires twice";
    EXPECT_EQ(Plays(scratch), 1) << "the sound is not played again";
}

TEST_F(AnimControlTest, TracksLongerThanTenKeysFireEveryKey) {
    AddFacePart("Mouth_4", "Mouth");
    Control();
    Step();
    std::vector<TestKey> keys;
    for (int i = 0; i < 7; ++i) {
        // The last pair, i = 6, falls at 1.5 and 1.625 s. The keys are one step apart, so each
        // fires on a frame of its own.
        keys.push_back({Expressions::PLEASED, 0.125f * static_cast<float>(2 * i)});
        keys.push_back({Expressions::NEUTRAL, 0.125f * static_cast<float>(2 * i + 1)});
    }
    control->Play3D(Row("Hop", {}, keys), false);
    // There is one fired flag per key, sized from the track and not from a fixed limit.
    EXPECT_EQ(control->hasPlayedMouth.size(), 14u);
    Step(20);
    EXPECT_EQ(shown["Mouth_4"].size(), 14u);
    EXPECT_EQ(shown["Mouth_4"].back(), "Mouth_4_PleasedReverse_1");
}

TEST_F(AnimControlTest, VoicesWaitForAMouthOtherSoundsPlayWithoutOne) {
    struct Case {
        const char* name;
        bool voice;
        bool mouthAtStart;
        // How often the clip has started one second after the call, before the late mouth is
        // added.
        int playsBeforeAMouth;
    };
    const std::vector<Case> cases = {
        {"a voice without a mouth", true, false, 0},
        {"a scratch without a mouth", false, false, 1},
        {"a voice with a mouth", true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh character for each case, so that a mouth from the case before cannot let the
        // voice out.
        BuildCharacter();
        auto clip = Sound("voice");
        auto row = Row("Hop", {});
        row->sound = std::make_shared<AudioClipList>(AudioClipList{clip});
        row->soundDelay = 0.5f;
        row->isVoiceSound = c.voice;
        if (c.mouthAtStart) AddFacePart("Mouth_1", "Mouth");
        Control();
        Step();
        control->Play3D(row, false);
        Step(4);
        EXPECT_EQ(Plays(clip), 0) << "not strictly after its delay";
        Step(4);
        EXPECT_EQ(Plays(clip), c.playsBeforeAMouth);
        // A mouth placed while the row is still current lets a held voice out, once.
        AddFacePart("Mouth_9", "Mouth");
        // The new mouth is picked up without a call from the test. The two cases that have already
        // played must stay at one.
        Step(4);
        EXPECT_EQ(Plays(clip), 1);
    }
}

TEST_F(AnimControlTest, AClipHeldAtSpeedZeroHoldsTheSoundAndAnEmptyListCountsAsPlayed) {
    // The rows below keep the voice flag of a new row, so without this mouth the sound would be
    // held for that reason and not by the clip's speed.
    AddFacePart("Mouth_1", "Mouth");
    Control();
    Step();
    auto clip = Sound("giggle");
    auto row = Row("Long", {});
    auto list = std::make_shared<AudioClipList>();
    row->sound = list;
    control->Play3D(row, false);
    Step();
    EXPECT_TRUE(control->hasPlayedSound) << "an empty list plays nothing but counts as played";

    row->sound = std::make_shared<AudioClipList>(AudioClipList{clip});
    // Playing the same row again clears hasPlayedSound, which the empty list had set; otherwise
    // the new list would stay silent.
    control->Play3D(row, false);
    clips->GetState("Long")->SetSpeed(0);
    // A full second passes with no delay set on the row, so it is the stopped clip that holds the
    // sound.
    Step(8);
    EXPECT_EQ(Plays(clip), 0);
    clips->GetState("Long")->SetSpeed(1);
    Step();
    EXPECT_EQ(Plays(clip), 1);
}

TEST_F(AnimControlTest, ExpressionsReachEyesEyebrowsAndMouthsByTheirOwnClipNames) {
    AddFacePart("Eye_7", "Eye");
    AddFacePart("Eyebrow_2", "Eyebrow");
    AddFacePart("Mouth_5", "Mouth");
    AddFacePart("Nose_3", "Nose");
    // A face part on another object is not the character's, nor a tagged sprite that is no face part.
    auto stranger = GameObject::Create("Elsewhere");
    AddFacePart("Eye_9", "Eye", stranger);
    auto plain = AddFacePart("Eye_4", "Eye");
    // Done before the component exists, so this sprite is not a face part at any time when the
    // parts are gathered.
    engine::Object::DestroyImmediate(plain->gameObject()->GetComponent<FaceStampPaint>());
    Control();
    EXPECT_EQ(control->GetCurrent3DAnimation(), "none");
    EXPECT_FALSE(control->isPlaying2D());
    Step();
    ASSERT_EQ(control->eyes.size(), 1u);
    ASSERT_EQ(control->eyebrows.size(), 1u);
    ASSERT_EQ(control->mouths.size(), 1u);

    control->AnimateEyes("Blink_1");
    EXPECT_EQ(shown["Eye_7"], Names{"Eye_7_Blink_1"});
    EXPECT_TRUE(shown["Eyebrow_2"].empty());
    EXPECT_TRUE(control->playingEyeAnim);
    // The reset plays the reverse of the last expression on the eyes and leaves the mouth alone,
    // as it has nothing to bring back.
    control->Reset2DAnim();
    EXPECT_EQ(shown["Eye_7"], (Names{"Eye_7_Blink_1", "Eye_7_BlinkReverse_1"}));
    EXPECT_TRUE(shown["Mouth_5"].empty()) << "nothing played on the mouth yet";
    control->Reset2DAnim();
    EXPECT_EQ(shown["Eye_7"].size(), 2u) << "a second reset does nothing";

    // AnimateEyes drives the eyebrows too, for expressions other than the blink.
    control->AnimateEyes("Surprised_1");
    control->AnimateMouth("Proud_1");
    control->AnimateEyes("Wink_1"); // no sprite has it: every part keeps its frame, no message
    EXPECT_EQ(shown["Eye_7"].back(), "Eye_7_Surprised_1");
    EXPECT_EQ(shown["Eyebrow_2"], Names{"Eyebrow_2_Surprised_1"});
    EXPECT_EQ(shown["Mouth_5"], Names{"Mouth_5_Proud_1"});
    EXPECT_TRUE(shown["Nose_3"].empty());
    EXPECT_TRUE(shown["Eye_9"].empty());
    EXPECT_TRUE(shown["Eye_4"].empty());
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Wink"), 0);
    // The completion handlers are not set on the sprites: the flags stay set.
    Step(30);
    EXPECT_TRUE(control->isPlaying2D());
}

TEST_F(AnimControlTest, DelayedExpressionsWaitScaledTimeAndQueuedRowsAreTimedFromTheirCall) {
    AddFacePart("Eye_7", "Eye");
    Control();
    Step();
    engine::Time::SetTimeScale(0.5f);
    // At scale 0.5 a step adds 0.0625 s of scaled time: seven steps stay below the delay of 0.5,
    // and nine reach 0.5625.
    character->GetComponent<AnimControl>()->StartCoroutine(control->AnimateEyesWithDelay("Happy_1", 0.5f));
    Step(7); // 0.4375 s of scaled time
    EXPECT_TRUE(shown["Eye_7"].empty());
    Step(2);
    EXPECT_EQ(shown["Eye_7"], Names{"Eye_7_Happy_1"});

    shown.clear();
    engine::Time::SetTimeScale(1.0f);
    control->Play3D(Row("Long", {}), false);
    control->Play3D(Row("Hop", {{Expressions::PLEASED, 0.25f}, {Expressions::NEUTRAL, 0.5f}}), true);
    // At 0.375 s the key at 0.25 has fired and the one at 0.5 has not. Had the times counted from
    // the start of the queued clip, nothing would be shown yet.
    Step(3);
    EXPECT_FALSE(clips->IsPlaying("Hop")) << "still queued behind the long clip";
    EXPECT_EQ(shown["Eye_7"], Names{"Eye_7_Pleased_1"});
}

} // namespace
