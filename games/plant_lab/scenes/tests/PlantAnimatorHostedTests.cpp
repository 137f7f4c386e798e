// The lily's animation, reactions and voice in the lab entered from its tile, on its real animator
// and clips and its real voices:
//   - the animator fades in over 0.3 s, loops its idle, poses only the animated bones, takes its
//     jump and idle variants in turn, and every seventh idle breaker (with a count of 7) greets;
//   - a request behind an interruptible state fires "interrupt" once and the later request wins;
//     a group already playing is not restarted; a fade-out leaves the idle loop running unweighted;
//   - a one-shot ends by itself, its reaction with it; the idle loop runs until it is stopped, and
//     lies over the body's own breathing, which a reaction holds still;
//   - the reactor greets after its delay with the call and no look, keeps a repeated reaction and
//     lets another wait until the first has stopped; an idle call loops the idle and the next one
//     breaks it, the breaker's markers calling the voice, and a breaker leaves a resting reactor at
//     rest; left alone after its greeting, the lily idles, breaks its idle and calls;
//   - the voice's priorities, its queue, its delays, the personality's surprise and the clips'
//     numbers outside the voices, and the mouth it moves (a mapped clip's state, the call's say-name);
//   - every marker of the clips has its receiver, every face event its state in the eye and mouth
//     animators (with the chewing's parameters and the say-name states), and the alga swapped in
//     has an animator of its own.
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterAudioHub.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterEventReceiver.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

int Hash(const char* name) { return engine::Animator::StringToHash(name); }

class PlantAnimatorHosted : public PlantHostedFixture {
protected:
    void SetUp() override {
        PlantHostedFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterUntilPlantIsSetUp());
        plant = CurrentPlant();
        anim = plant->characterAnimator;
        ASSERT_TRUE(anim);
        ASSERT_FALSE(anim->animators().empty()) << "the lily's model carries its animator";
        lead = anim->animators().front();
    }
    int State() const { return lead->GetCurrentAnimatorStateInfo(0).shortNameHash; }
    // Frames until the lead animator is in the state (at most `frames`).
    bool FramesUntilState(int state, int frames = 240) {
        for (int i = 0; i < frames && State() != state; ++i) Frames(1);
        return State() == state;
    }
    // The animator at rest, nothing queued, nothing the reactor asked for.
    void Quiet() {
        plant->characterReactor->StopReaction();
        Frames(30);
        anim->StopAnimation();
        Frames(1);
    }

    engine::Ref<CharacterPlant> plant;
    engine::Ref<CharacterAnimator> anim;
    engine::Ref<engine::Animator> lead;
};

TEST_F(PlantAnimatorHosted, TheAnimatorFadesLoopsTakesItsVariantsAndGreetsEverySeventhIdleBreaker) {
    // Only what the clips animate: the root and below; the body bone and the legs stay procedural.
    ASSERT_TRUE(lead->runtimeAnimatorController());
    const auto& layer = lead->runtimeAnimatorController()->layers().front();
    ASSERT_EQ(layer.mask, std::vector<std::string>{"body_jnt/root_jnt_anim"});
    EXPECT_TRUE(lead->transform()->Find("body_jnt/root_jnt_anim")) << "the mask names a real bone";
    for (const char* state : {"IdleNeutralLoop",
                              "TransitionToIdleLoop",
                              "Idle",
                              "IdleB",
                              "IdleC",
                              "Hello",
                              "Jump",
                              "JumpB",
                              "JumpC",
                              "ReactionSurprised",
                              "StationLikeStart",
                              "StationLikeLoop",
                              "StationLikeEnd",
                              "StationDislikeStart",
                              "StationDislikeLoop",
                              "StationDislikeEnd",
                              "EvolutionBuildupStart",
                              "EvolutionSpit",
                              "EvolutionFart",
                              "EatLoop",
                              "TasteLoop"})
        EXPECT_TRUE(lead->HasState(0, Hash(state))) << state;
    for (const char* parameter : {"personality", "FullBodyBlend", "interrupt"})
        EXPECT_TRUE(std::any_of(lead->runtimeAnimatorController()->parameters().begin(),
                                lead->runtimeAnimatorController()->parameters().end(),
                                [&](const auto& p) { return p.name == parameter; }))
            << parameter;
    EXPECT_FLOAT_EQ(lead->GetFloat("personality"), 1.0f) << "the lily is Happy: 4 / 4";

    // The idle loop starts at once, its weight rising over 0.3 s (18 frames of 1/60 s).
    Quiet();
    anim->AnimateIdleLoop();
    EXPECT_TRUE(anim->IsPlaying());
    for (int frame : {6, 12, 18}) {
        Frames(6);
        EXPECT_NEAR(anim->animationWeight(), std::min(1.0f, frame / 18.0f), 1e-3f) << frame;
    }
    EXPECT_TRUE(anim->IsLoopingIdle());
    EXPECT_TRUE(anim->IsIdling());
    Frames(200);
    EXPECT_TRUE(anim->IsPlaying()) << "the loop goes on";

    // Variants in turn, class-wide, a cycle of three.
    CharacterAnimator::_jumpID = 0;
    CharacterAnimator::_idleID = 0;
    const char* jumps[] = {"Jump", "JumpB", "JumpC", "Jump"};
    const char* idles[] = {"Idle", "IdleB", "IdleC", "Idle"};
    for (int i = 0; i < 4; ++i) {
        anim->Setup();
        EXPECT_EQ(anim->jumpAnimID(), Hash(jumps[i])) << i;
        EXPECT_EQ(anim->idleAnimID(), Hash(idles[i])) << i;
    }

    // With a drawn count of 7, six idle breakers and then the greeting, which draws anew.
    uint32_t seed = 0;
    for (;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(4, 8) == 7) break;
    }
    engine::Random::InitState(seed);
    anim->AnimateHello();
    ASSERT_EQ(anim->idleBreakersUntilHello(), 7);
    std::vector<int> started;
    for (int i = 0; i < 7; ++i) {
        anim->StopAnimation();
        anim->AnimateIdleBreaker();
        started.push_back(anim->crossFadeID());
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(started[size_t(i)], anim->idleAnimID()) << i;
    EXPECT_EQ(started[6], CharacterAnimator::_helloAnimID) << "the seventh is the greeting";
    EXPECT_GE(anim->idleBreakersUntilHello(), 4);
    EXPECT_LE(anim->idleBreakersUntilHello(), 7);
}

TEST_F(PlantAnimatorHosted, TheIdleLoopLiesOverTheBreathingBodyAndAReactionHoldsIt) {
    // Standing (mask None), no idle calls of the plant's own in between.
    Quiet();
    plant->AllowEnteringIdle(1e9f);
    ASSERT_TRUE(plant->body);
    const auto body = plant->body->transform();
    auto bodyRange = [&](int frames, int state) {
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < frames && State() == state; ++i) {
            Frames(1);
            lowest = std::min(lowest, body->localPosition().y);
            highest = std::max(highest, body->localPosition().y);
        }
        return highest - lowest;
    };
    // The idle loop at full weight: the body still breathes its 12 mm over a 2.4 s breath.
    anim->AnimateIdleLoop();
    Frames(30);
    ASSERT_EQ(anim->animationWeight(), 1.0f);
    ASSERT_EQ(anim->GetMaskType(), CharacterMaskType::None);
    EXPECT_EQ(anim->bodyHoldWeight(), 0.0f);
    EXPECT_GT(bodyRange(150, Hash("IdleNeutralLoop")), 0.008f) << "the procedural breath shows over the loop";
    // A full-body reaction takes the body over: held at rest once its weight is up.
    anim->AnimateSurprised();
    ASSERT_TRUE(FramesUntilState(CharacterAnimator::_surprisedAnimID));
    Frames(20);
    EXPECT_EQ(anim->bodyHoldWeight(), 1.0f);
    EXPECT_LT(bodyRange(20, CharacterAnimator::_surprisedAnimID), 1e-4f) << "the reaction holds the body";
}

TEST_F(PlantAnimatorHosted, RequestsQueueBehindInterruptibleStatesAndAGroupIsNotRestarted) {
    const int interrupt = Hash("interrupt");
    Quiet();
    // Two requests while the greeting plays: the trigger fires once, the later one is queued.
    anim->AnimateHello();
    ASSERT_TRUE(FramesUntilState(CharacterAnimator::_helloAnimID));
    Frames(3);
    anim->AnimateSurprised();
    EXPECT_TRUE(anim->waitingForEndAnimation());
    EXPECT_EQ(anim->nextAnimID(), CharacterAnimator::_surprisedAnimID);
    EXPECT_TRUE(lead->GetBool(interrupt));
    lead->ResetTrigger(interrupt);
    anim->AnimateYummyReaction();
    EXPECT_EQ(anim->nextAnimID(), CharacterAnimator::_yummyAnimID) << "the later request replaces the first";
    EXPECT_FALSE(lead->GetBool(interrupt)) << "the trigger fires once";
    lead->SetTrigger(interrupt);
    ASSERT_TRUE(FramesUntilState(CharacterAnimator::_yummyAnimID)) << "the queued one plays once the greeting is left";
    EXPECT_EQ(anim->nextAnimID(), 0);
    // A one-shot ends by itself (its clip is 1.2 s): the animation stops, at rest, its animators off.
    for (int i = 0; i < 120 && anim->IsPlaying(); ++i) Frames(1);
    EXPECT_FALSE(anim->IsPlaying()) << "the yummy reaction ended by itself";
    EXPECT_EQ(anim->animationWeight(), 0.0f);
    EXPECT_FALSE(lead->enabled()) << "an ended animation disables its animators";
    // Stopped from the idle loop, which never ends, the animation is at rest too.
    anim->AnimateIdleLoop();
    Frames(30);
    ASSERT_TRUE(anim->IsPlaying() && anim->IsLoopingIdle());
    anim->StopAnimation();
    Frames(1);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(anim->animationWeight(), 0.0f);
    EXPECT_FALSE(lead->enabled()) << "a stopped animation disables its animators";

    // A station group playing (its loop now) is not restarted by its start.
    anim->AnimateStationLike();
    ASSERT_TRUE(FramesUntilState(Hash("StationLikeLoop")));
    anim->AnimateStationLike();
    EXPECT_EQ(anim->nextAnimID(), 0);
    EXPECT_FALSE(anim->waitingForEndAnimation());
    Frames(10);
    EXPECT_EQ(State(), Hash("StationLikeLoop"));

    // A fade-out leaves through the idle loop, whose weight falls to 0 while it keeps running.
    anim->FadeOut();
    EXPECT_TRUE(anim->waitingForEndAnimation());
    ASSERT_TRUE(FramesUntilState(Hash("IdleNeutralLoop")));
    for (int i = 0; i < 60 && anim->animationWeight() > 0; ++i) Frames(1);
    EXPECT_EQ(anim->animationWeight(), 0.0f);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_TRUE(anim->IsLoopingIdle());
}

TEST_F(PlantAnimatorHosted, TheReactorGreetsAfterItsDelayKeepsARepeatAndQueuesAnother) {
    Quiet();
    auto reactor = plant->characterReactor;
    ASSERT_TRUE(reactor && plant->characterVoice);
    using S = CharacterReactor::State;
    reactor->React(ReactionEnum::Hello, 1.0f, -1.0f, false);
    EXPECT_EQ(reactor->state(), S::GoingToLookAt);
    Frames(54); // 0.9 s
    EXPECT_EQ(reactor->state(), S::GoingToLookAt) << "still waiting out its delay";
    EXPECT_FALSE(anim->IsPlaying());
    Frames(12);
    EXPECT_EQ(reactor->state(), S::Reacting) << "through LookAtToIdle at once: no look time, no look weight";
    EXPECT_EQ(reactor->lookAtWeight(), 0.0f);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_EQ(anim->crossFadeID() == 0 ? State() : anim->crossFadeID(), CharacterAnimator::_helloAnimID);
    auto call = plant->characterVoice->currentlyPlaying();
    ASSERT_TRUE(call && call->Source && call->Source->clip()) << "the greeting's call";
    EXPECT_EQ(call->Source->clip()->name(), "FlowerLily");

    // The same reaction again refreshes the request without restarting the animation.
    const float before = reactor->currentReaction.callTime;
    Frames(5);
    reactor->React(ReactionEnum::Hello, 0.0f, -1.0f, false);
    EXPECT_EQ(reactor->state(), S::Reacting);
    EXPECT_GT(reactor->currentReaction.callTime, before);
    EXPECT_EQ(anim->nextAnimID(), 0);
    // A pure look is ignored while a reaction plays.
    reactor->LookAt(plant->transform()->position() + engine::Vector3(2, 1, 0), 0, 1, -1, false);
    EXPECT_EQ(reactor->currentReaction.reaction, ReactionEnum::Hello);
    // Another reaction stops the greeting and waits as the pending one, then plays.
    reactor->React(ReactionEnum::Surprised, 0.0f, -1.0f, false);
    EXPECT_EQ(reactor->state(), S::StoppingReaction);
    EXPECT_TRUE(reactor->pendingReaction.active);
    std::set<S> seen;
    for (int i = 0;
         i < 240 && !(reactor->state() == S::Reacting && reactor->currentReaction.reaction == ReactionEnum::Surprised);
         ++i) {
        Frames(1);
        seen.insert(reactor->state());
    }
    EXPECT_EQ(reactor->currentReaction.reaction, ReactionEnum::Surprised);
    EXPECT_TRUE(seen.count(S::FinishedStopping) && seen.count(S::GoingToLookAt));
    EXPECT_FALSE(reactor->pendingReaction.active);
    ASSERT_TRUE(FramesUntilState(CharacterAnimator::_surprisedAnimID));
    EXPECT_FALSE(reactor->CanIdle()) << "no idle while a reaction plays";
    // The surprise (1 s) ends by itself, and its reaction with it: the reactor is free to idle.
    for (int i = 0; i < 120 && reactor->state() != S::None; ++i) Frames(1);
    EXPECT_EQ(reactor->state(), S::None);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(reactor->currentReaction.reaction, ReactionEnum::None);
    EXPECT_TRUE(reactor->CanIdle());

    // A reaction that never ends by itself, the idle loop, is stopped: the stop fades it out.
    reactor->React(ReactionEnum::IdleLoop, 0.0f, -1.0f, false);
    for (int i = 0; i < 60 && !(reactor->state() == S::Reacting && anim->animationWeight() == 1.0f); ++i) Frames(1);
    ASSERT_EQ(reactor->state(), S::Reacting);
    reactor->StopReaction();
    for (int i = 0; i < 240 && reactor->state() != S::None; ++i) Frames(1);
    EXPECT_EQ(reactor->state(), S::None);
    EXPECT_EQ(reactor->currentReaction.reaction, ReactionEnum::None);
    EXPECT_TRUE(reactor->CanIdle());
    for (int i = 0; i < 60 && anim->animationWeight() > 0; ++i) Frames(1);
    EXPECT_EQ(anim->animationWeight(), 0.0f) << "the reaction's stop faded the animation out";
    EXPECT_TRUE(anim->IsLoopingIdle()) << "the loop runs on unweighted";
}

TEST_F(PlantAnimatorHosted, AnIdleCallLoopsTheIdleAndTheNextBreaksItWithItsOwnMarkersAndVoice) {
    // The plant's idle calls, as its idle state makes them: the first starts the idle loop, a later
    // one, with the loop running, breaks it; the dance's markers sing with the lily's voice.
    Quiet();
    plant->AllowEnteringIdle(1e9f); // only this case's calls
    CharacterAnimator::_idleID = 2;
    anim->Setup();
    ASSERT_EQ(anim->idleAnimID(), Hash("IdleC"));
    ASSERT_GT(anim->idleBreakersUntilHello(), 1);
    engine::AudioTrace::Start();
    auto reactor = plant->characterReactor;
    reactor->React(ReactionEnum::IdleLoop, 0.0f, -1.0f, false);
    for (int i = 0; i < 120 && !anim->IsPlaying(); ++i) Frames(1);
    ASSERT_TRUE(anim->IsPlaying());
    EXPECT_TRUE(anim->IsLoopingIdle());
    EXPECT_EQ(reactor->state(), CharacterReactor::State::Reacting);
    reactor->React(ReactionEnum::Idle, 0.0f, -1.0f, false);
    EXPECT_EQ(reactor->currentReaction.reaction, ReactionEnum::IdleLoop) << "the breaker queues no reaction";
    ASSERT_TRUE(FramesUntilState(Hash("IdleC")));
    Frames(30);
    EXPECT_TRUE(pipkin_test::Heard("FlowerLily_singing")) << "heard: " << pipkin_test::HeardClips();
    // The breaker (2 s) ends by itself, and with it the loop's reaction: the next call may come.
    for (int i = 0; i < 240 && reactor->state() != CharacterReactor::State::None; ++i) Frames(1);
    EXPECT_FALSE(anim->IsPlaying()) << "the breaker ended by itself";
    EXPECT_EQ(reactor->state(), CharacterReactor::State::None);
    EXPECT_TRUE(reactor->CanIdle());

    // A breaker asked for while the reactor rests over a loop left running unweighted (as a walk's
    // stop leaves it) is the animator's alone: the reactor stays at rest instead of going to look
    // with no reaction, a look that would never end.
    reactor->React(ReactionEnum::IdleLoop, 0.0f, -1.0f, false);
    for (int i = 0; i < 60 && !anim->IsPlaying(); ++i) Frames(1);
    reactor->StopReaction();
    for (int i = 0; i < 120 && reactor->state() != CharacterReactor::State::None; ++i) Frames(1);
    ASSERT_TRUE(anim->IsPlaying() && anim->IsLoopingIdle());
    ASSERT_EQ(reactor->state(), CharacterReactor::State::None);
    reactor->LookAtThenReact(reactor->LastLookAtPosition(), nullptr, ReactionEnum::Idle, 0.0f, 0.0f, 0.0f, -1.0f,
                             false);
    EXPECT_EQ(reactor->state(), CharacterReactor::State::None);
    EXPECT_TRUE(reactor->CanIdle());
    ASSERT_TRUE(FramesUntilState(Hash("IdleC")));
}

TEST_F(PlantAnimatorHosted, LeftAloneAfterItsGreetingTheLilyIdlesAndCallsWithItsBreakersVoice) {
    // The lab as a child leaves it: the greeting ends by itself, the plant's idle calls loop its idle
    // and then break it, every 10 to 20 s, and a breaker's marker calls a voice of the lily's.
    // The sound runs with the frames, as the app's frame loop renders it, so that the greeting's
    // call ends and leaves the voice free.
    engine::AudioEngine::SetManualRender(true);
    engine::AudioTrace::Start();
    // The window's storm startles an idle plant every 10 to 30 s, which would cut its idle short:
    // this lab has fair weather.
    auto storm = engine::GameObject::Find("Storm");
    ASSERT_TRUE(storm);
    storm->SetActive(false);
    auto reactor = plant->characterReactor;
    bool looped = false, broke = false;
    for (int i = 0; i < 60 * 45 && !(broke && pipkin_test::Heard("FlowerLily_(feelNice|singing)")); ++i) {
        Frames(1);
        (void)engine::AudioEngine::Render(engine::Mixer::kSampleRate / 60);
        looped = looped || (anim->IsPlaying() && anim->IsLoopingIdle() && anim->animationWeight() == 1.0f);
        const int state = State();
        broke =
            broke || (anim->IsPlaying() && (state == Hash("Idle") || state == Hash("IdleB") || state == Hash("IdleC")));
    }
    EXPECT_TRUE(looped) << "an idle call looped the idle";
    EXPECT_TRUE(broke) << "a later one broke it";
    EXPECT_TRUE(pipkin_test::Heard("FlowerLily_(feelNice|singing)")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_NE(reactor->state(), CharacterReactor::State::GoingToLookAt);
}

TEST_F(PlantAnimatorHosted, TheVoiceKeepsItsPrioritiesQueueAndDelays) {
    auto hub = CharacterAudioHub::ForPlant(PlantTypeID::FlowerLily);
    ASSERT_TRUE(hub);
    int voices = 0;
    hub->VisitVoices([&](const char*, engine::Ref<SAEffect>& set) { voices += set ? 1 : 0; });
    EXPECT_EQ(voices, CharacterAudioHub::kVoiceCount);
    using V = CharacterVoice::VoiceEffect;
    auto voiceOf = [&](PersonalityType personality) {
        return std::make_shared<CharacterVoice>(personality, 1.1f, hub, nullptr, plant->transform(),
                                                PlantTypeID::FlowerLily, nullptr);
    };
    auto clipOf = [](const engine::Ref<SASource>& s) {
        return s && s->Source && s->Source->clip() ? s->Source->clip()->name() : std::string();
    };
    auto tick = [&](CharacterVoice& voice, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            voice.Tick();
        }
    };
    // Priorities: what plays first, what is asked for next, and whether it plays.
    const struct {
        V playing, asked;
        bool interrupt; // InterruptPlay rather than PlayVoice
        bool plays;
        const char* clip; // of the sound that plays next (after the queue, for an interrupt)
    } rows[] = {
        {V::happyEvolution, V::surprised, false, false, "FlowerLily_happyEvolution"},
        {V::happyEvolution, V::eating, false, false, "FlowerLily_happyEvolution"},
        {V::happyEvolution, V::powerup, false, true, "FlowerLily_powerup"},
        {V::eating, V::eating, false, false, "FlowerLily_eating"},
        {V::eating, V::eating, true, true, "FlowerLily_eating"},
        {V::eating, V::feelReallyNice, true, true, "FlowerLily_feelReallyNice"},
        {V::powerup, V::happyEvolution, true, false, "FlowerLily_powerup"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(int(r.playing)) + " then " + std::to_string(int(r.asked)));
        auto voice = voiceOf(PersonalityType::Happy);
        auto first = voice->PlayVoice(r.playing, false);
        ASSERT_TRUE(first);
        tick(*voice, 2);
        if (r.interrupt) {
            voice->InterruptPlay(r.asked);
            EXPECT_EQ(voice->queuedEffect(), r.plays ? r.asked : V::none);
            tick(*voice, 30); // the first fades out over 0.1 s, then the queued one plays
            EXPECT_EQ(first->IsDone(), r.plays);
            EXPECT_EQ(clipOf(voice->currentlyPlaying()), r.clip);
        } else {
            auto next = voice->PlayVoice(r.asked, false);
            EXPECT_EQ(bool(next), r.plays);
            EXPECT_EQ(clipOf(voice->currentlyPlaying()), r.clip);
            if (r.plays) {
                tick(*voice, 10); // 0.17 s: the first has faded out over 0.1 s
                EXPECT_TRUE(first->IsDone());
            }
        }
        voice->FadeOut(0.01f);
        tick(*voice, 90);
    }

    // The personality's surprise, and a seedling's lowered pitch.
    EXPECT_EQ(clipOf(voiceOf(PersonalityType::Mischievous)->PlayVoice(V::surprised, false)),
              "FlowerLily_surprisedScared");
    EXPECT_EQ(clipOf(voiceOf(PersonalityType::Happy)->PlayVoice(V::surprised, false)), "FlowerLily_surprisedHappy");
    for (int i = 0; i < 5; ++i) {
        auto seedling = voiceOf(PersonalityType::Happy);
        seedling->IsSeedling = true;
        seedling->Volume = 0.15f;
        auto s = seedling->PlayVoice(V::yummy, false);
        ASSERT_TRUE(s && s->Source);
        EXPECT_LE(s->Source->pitch(), 1.1f + 1e-5f);
        EXPECT_GE(s->Source->pitch(), 0.8f - 1e-5f);
        seedling->FadeOut(0.01f);
        tick(*seedling, 30);
    }

    // Delays: 0 never plays, 0.2 s plays after it; a later delay replaces a waiting one.
    {
        auto voice = voiceOf(PersonalityType::Happy);
        voice->PlayVoice(V::yummy, 0.0f);
        tick(*voice, 60);
        EXPECT_FALSE(voice->currentlyPlaying()) << "a voice delayed by 0 never plays";
        voice->PlayVoice(V::yummy, 0.5f);
        voice->PlayVoice(V::singing, 0.2f);
        tick(*voice, 6);
        EXPECT_FALSE(voice->currentlyPlaying());
        tick(*voice, 12);
        EXPECT_EQ(clipOf(voice->currentlyPlaying()), "FlowerLily_singing");
    }

    // The mouth moves with the voice: a voice clip the voice-to-mouth table knows opens its mouth
    // state (then the voice animates the mouth); the call plays the kind's say-name state at once.
    {
        auto mouthObject = engine::GameObject::Create("Mouth01");
        auto mouth = mouthObject->AddComponent<engine::Animator>();
        mouth->SetRuntimeAnimatorController(
            ScopedAssets::Load<engine::AnimatorController>("Animators/MouthController.asset"));
        ASSERT_TRUE(mouth->runtimeAnimatorController());
        auto voice = std::make_shared<CharacterVoice>(PersonalityType::Happy, 1.1f, hub, plant->voiceHolder.uniqueCall,
                                                      plant->transform(), PlantTypeID::FlowerLily, mouth);
        ASSERT_TRUE(voice->PlayVoice(V::surprised, false));
        EXPECT_TRUE(voice->IsAnimatingMouth());
        EXPECT_TRUE(mouth->IsInTransition(0));
        EXPECT_EQ(mouth->GetNextAnimatorStateInfo(0).shortNameHash, Hash("MouthReactSurprised"));
        voice->FadeOut(0.01f);
        tick(*voice, 30);
        ASSERT_TRUE(voice->PlayVoice(V::uniqueCall, false));
        EXPECT_EQ(mouth->GetCurrentAnimatorStateInfo(0).shortNameHash, Hash("MouthSayName02"));
        EXPECT_FALSE(voice->IsAnimatingMouth()) << "the call is not in the table: the say-name state is its mouth";
        voice->FadeOut(0.01f);
        tick(*voice, 30);
    }

    // The clips' numbers: outside 0-16 logged and ignored; inside, the voice of that number.
    {
        auto voice = voiceOf(PersonalityType::Happy);
        for (int bad : {-1, 17, 99}) EXPECT_FALSE(voice->PlayVoice(bad)) << bad;
        EXPECT_FALSE(voice->currentlyPlaying());
        EXPECT_EQ(clipOf(voice->PlayVoice(13)), "FlowerLily_surprisedHappy");
    }
}

TEST_F(PlantAnimatorHosted, EveryMarkerReachesTheReceiverEveryFaceStateIsInTheFaceAnimatorsAndTheAlgaHasItsOwn) {
    std::set<std::string> markers;
    for (const auto& clip : lead->runtimeAnimatorController()->animationClips())
        for (const auto& e : clip->events()) markers.insert(e.functionName);
    EXPECT_GT(markers.size(), 15u);
    for (const auto& m : markers) EXPECT_TRUE(engine::AnimationEventHandlers::HasHandler(m)) << m;
    for (const char* needed : {"EyeBlink", "MouthReactHappy", "OnVoice", "SeedSpit", "SeedFart"})
        EXPECT_TRUE(markers.count(needed)) << needed;
    // The face events that share a state.
    const struct {
        const char* event;
        const char* state;
    } shared[] = {{"EyeEnergeticLoop", "Idle"},
                  {"EyeHappyLoop", "Idle"},
                  {"EyeNeutralLoop", "Idle"},
                  {"EyeNeutralPose", "Idle"},
                  {"MouthReactYummy", "MouthReactTasty"},
                  {"MouthReactSmallSmile", "MouthReactHappy"},
                  {"MouthReactBigSmile", "MouthReactHappy"},
                  {"MouthReactHappy", "MouthReactHappy"},
                  {"EyeReactionSad", "EyeReactSad"},
                  {"EyeReactHappy", "EyeReactionHappy"}};
    for (const auto& s : shared) {
        const auto& events = CharacterEventReceiver::FaceEvents();
        auto it =
            std::find_if(events.begin(), events.end(), [&](const auto& e) { return std::string(e.name) == s.event; });
        ASSERT_NE(it, events.end()) << s.event;
        EXPECT_EQ(it->stateID, Hash(s.state)) << s.event;
    }
    // Every face event's state is in the face animators, with the chewing's parameters; every
    // say-name state too.
    auto eyes = ScopedAssets::Load<engine::AnimatorController>("Animators/EyeController.asset");
    auto mouths = ScopedAssets::Load<engine::AnimatorController>("Animators/MouthController.asset");
    ASSERT_TRUE(eyes && mouths);
    auto hasState = [](const engine::AnimatorController& c, int id) {
        for (const auto& st : c.layers().front().states)
            if (Hash(st.name.c_str()) == id) return true;
        return false;
    };
    for (const auto& e : CharacterEventReceiver::FaceEvents())
        EXPECT_TRUE(hasState(e.eye ? *eyes : *mouths, e.stateID)) << e.name;
    for (const char* state : {"MouthChewOpen", "MouthChewClosed", "MouthSayName01", "MouthSayName02", "MouthSayName03",
                              "MouthSayName04", "MouthSayName05", "MouthSayName06"})
        EXPECT_TRUE(hasState(*mouths, Hash(state))) << state;
    std::set<std::string> parameters;
    for (const auto& p : mouths->parameters()) parameters.insert(p.name);
    EXPECT_EQ(parameters, (std::set<std::string>{"fed", "chewing", "chewingFinished", "triggerHappy"}));
    const struct {
        PlantTypeID type;
        const char* state;
    } sayName[] = {{PlantTypeID::FlowerLily, "MouthSayName02"},
                   {PlantTypeID::AlgaeWaterMelonSnow, "MouthSayName02"},
                   {PlantTypeID::AlgaeMarimo, "MouthSayName04"},
                   {PlantTypeID::FernOstrich, "MouthSayName06"},
                   {PlantTypeID::TreeBirch, nullptr},
                   {PlantTypeID::FlowerVenusFlytrap, nullptr}};
    for (const auto& n : sayName) {
        const char* state = CharacterVoice::SayNameStateFor(n.type);
        EXPECT_EQ(state ? std::string(state) : std::string(), n.state ? std::string(n.state) : std::string());
    }

    // A clip's voice number outside the voices is logged and ignored, never thrown.
    auto receiver = lead->gameObject()->GetComponent<CharacterEventReceiver>();
    ASSERT_TRUE(receiver) << "the receiver sits beside the animator";
    engine::AnimationEvent bad;
    bad.functionName = "OnVoice";
    bad.intParameter = 42;
    EXPECT_NO_THROW(engine::AnimationEventHandlers::Send(*lead->gameObject(), bad));

    // The alga, shown in the lily's place, carries its own animator over its own clips.
    ShowPlant(PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_TRUE(FramesUntil(
        [] {
            auto p = LabController::Current()->currentPlant;
            return p && p->isSetupExecuted && p->blueprint->type == PlantTypeID::AlgaeWaterMelonSnow;
        },
        30.0));
    auto alga = LabController::Current()->currentPlant;
    ASSERT_TRUE(alga->characterAnimator && !alga->characterAnimator->animators().empty());
    auto algaLead = alga->characterAnimator->animators().front();
    EXPECT_EQ(algaLead->runtimeAnimatorController()->name(), "AlgaeWaterMelonSnowController");
    EXPECT_TRUE(algaLead->HasState(0, CharacterAnimator::_helloAnimID));
    EXPECT_EQ(alga->characterAnimator->animatedTransformWeights().size(), 6u) << "its six animated bones";
}

} // namespace
} // namespace Gruvio
