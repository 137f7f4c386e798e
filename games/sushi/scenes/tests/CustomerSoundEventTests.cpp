// The customers' own sounds in the real restaurant scene: every sound event of their clips plays its
// pack sound (a voice, an effect, or both), the kind-specific ones only for the reaction shown and the
// once-only ones once; the events reach the customer from its rig's real clips through the relay; the
// phone sounds only above the level 0.4; and a damaged pack is refused with its reason, never played.
#include "games/sushi/customers/Character.h"
#include "games/sushi/customers/CharacterAudioPack.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"

#include "games/kit/scene/ScopedAsset.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TextAsset.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Maroki {
namespace {

// Drives the scene's active customer and judges what sounds by the records its CharacterAudio
// keeps: the lists voices, effects and phoneSounds, and the handles lastSound and lastSFX. Events
// arrive by direct calls to SoundEvent, through a relay on a bare object, and from an animator
// playing a rig's clips. The reaction held by the customer's CharacterAnimator decides whether a
// kind-specific event is heard, so it is set before the event is sent. The lists outlive a single
// event, so they are cleared or measured beforehand. The last two tests turn to the pack itself:
// which groups are loaded at each step of a visit, and what its reader accepts.
constexpr const char* kResources = "Assets/Games/Maroki/Content/_Resources_/";

// Gives null both when the path has no reference in the asset map and when no load request comes
// back. It is handed to ReadCharacterAudioPack as its clip source, so a null from here is how the
// reader learns that a clip named in the pack cannot be had.
engine::Ref<engine::AudioClip> BuiltClip(std::string_view path) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(std::string(path));
    if (!reference) return nullptr;
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::AudioClip>(reference);
    return request ? request->template assetAs<engine::AudioClip>() : nullptr;
}

class CustomerSoundEventTest : public sushi_testing::RestaurantSceneTest {
protected:
    // A fatal assertion inside a helper leaves only that helper, so each call that can fail this
    // way is wrapped to stop the set-up as well. The order matters: the customer exists only once
    // the scene is open, and it may take some frames to become active, hence the wait before it is
    // read.
    void SetUp() override {
        PrepareRestaurant();
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        ASSERT_NE(game->characterManager, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return game->characterManager->GetActiveCharacter() != nullptr; }, 2.0));
        customer = game->characterManager->GetActiveCharacter();
        ASSERT_NO_FATAL_FAILURE(RestAt(StationType::Serving));
        audio = customer->characterAudio.get();
        ASSERT_TRUE(audio && audio->audioPack) << "the scene gives the customer its built pack";
        // Close enough to be heard in full.
        audio->toolAudioVolumeTarget = 1.0f;
    }
    // The name is set between "Data/" and "AudioPack.json", so "Character_A" reads
    // Data/Character_AAudioPack.json. A text that cannot be loaded comes back empty, which the
    // pack reader refuses as "not a JSON object", so a lost asset shows up as a failed read with a
    // reason.
    std::string PackText(const std::string& name) const {
        auto text =
            GamesKit::LoadScopedOrBundledAsset<engine::TextAsset>("Data/" + name + "AudioPack.json", kResources);
        return text ? text->text() : std::string();
    }
    engine::Ref<Character> customer;
    // Borrowed from customer, which is held beside it; it must not be used once that customer is
    // gone.
    CharacterAudio* audio = nullptr;
};

TEST_F(CustomerSoundEventTest, EachSoundEventPlaysItsPackSoundsForTheReactionShown) {
    CharacterAnimator& anim = *customer->characterAnimator;
    using P = CharacterPlateReaction;
    using F = CharacterFoodNormalReaction;
    using S = CharacterFoodPhysicallReaction;
    // One row is one event sent under one set of reactions. The 30 rows hold 26 different names:
    // CharacterLeaving, PlateHappy, FoodLove and FoodSpicy come twice, once where they must sound
    // and once where the state or reaction does not fit and both expected sounds are empty.
    const struct Case {
        const char* event;
        P plate;
        F bite;
        S physical;
        const char* voice;  // the voice it plays ("" none)
        const char* effect; // the effect it plays ("" none)
    } cases[] = {
        {"IdleBreaker", P::None, F::None, S::None, "idleBreakEffect", ""},
        {"IdleBreakerSecondary", P::None, F::None, S::None, "idleBreakSecondaryEffect", ""},
        {"CharacterEnter", P::None, F::None, S::None, "greeting", ""},
        {"CharacterExit", P::None, F::None, S::None, "godbye", ""},
        {"CharacterSitDown", P::None, F::None, S::None, "sitDown", ""},
        {"CharacterSitDownFX", P::None, F::None, S::None, "", "sitDownFX"},
        {"CharacterLeaving", P::None, F::None, S::None, "leaving", "leavingFX"}, // (getting up to go)
        {"CharacterLeaving", P::None, F::None, S::None, "", ""},                 // walking, not leaving: silent
        {"PlateEnter", P::Happy, F::None, S::None, "plateEnter", "plateEnterFX"},
        {"PlateEmpty", P::Empty, F::None, S::None, "plateEnterEmpty", "plateEnterEmptyFX"},
        {"PlateHappy", P::Happy, F::None, S::None, "plateEnterHappy", "plateEnterHappyFX"},
        {"PlateUnsure", P::Unsure, F::None, S::None, "plateEnterUnsure", "plateEnterUnsureFX"},
        {"PlateIndiffrent", P::Indiffrent, F::None, S::None, "plateEnterIndifirent", "plateEnterIndifirenFX"},
        {"PlateHappy", P::Unsure, F::None, S::None, "", ""}, // another plate's kind: silent
        {"FoodLove", P::None, F::Love, S::None, "loveReaction", "loveReactionFX"},
        {"FoodLike", P::None, F::Like, S::None, "likeReaction", "likeReactionFX"},
        {"FoodLikeSecondary", P::None, F::Like, S::None, "likeReactionSecondary", "likeReactionSecondaryFX"},
        {"FoodDislike", P::None, F::Dislike, S::None, "dislikeReaction", "dislikeReactionFX"},
        {"FoodDislikeSecondary", P::None, F::Dislike, S::None, "dislikeReactionSecondary",
         "dislikeReactionSecondaryFX"},
        {"FoodHate", P::None, F::Hate, S::None, "hateReaction", "hateReactionFX"},
        {"FoodSpicy", P::None, F::Like, S::Spicy, "spicyReaction", "spicyReactionFX"},
        {"FoodLove", P::None, F::Like, S::None, "", ""},  // another bite's kind: silent
        {"FoodSpicy", P::None, F::Like, S::None, "", ""}, // not spicy: silent
        {"PickUpFoodStarted", P::None, F::None, S::None, "pickUpFood", "pickUpFoodFX"},
        {"PutChopsticksDown", P::None, F::None, S::None, "putChopstickDown", "putChopstickDownFX"},
        {"Swollow", P::None, F::None, S::None, "swallow", ""},
        {"HandOnTable", P::None, F::None, S::None, "handOnTable", ""},
        {"FingerOnTable", P::None, F::None, S::None, "fingerOnTable", ""},
        {"MuffledHandClap", P::None, F::None, S::None, "handClapMuffled", ""},
        {"HandClapSmall", P::None, F::None, S::None, "handClapSmall", ""},
    };
    // Gathers the event names, a repeated one counting once, so that the total below shows whether
    // a sound event has been left out of the table.
    std::set<std::string> covered;
    int bites = customer->characterBehavior->BitesTaken();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        anim.SetPlateReaction(c.plate);
        // Set anew for every row, which also lets a reaction event sound again. The pick-up and
        // the swallow are not renewed by it: further rows set reactions after theirs, and both are
        // still expected to be silent after the table.
        anim.SetFoodReaction(c.bite, c.physical, CharacterFoodSuperReaction::None);
        audio->voices.clear();
        audio->effects.clear();
        // The leaving sounds only while the customer gets up to go (the first row of it).
        const bool leaving = std::string_view(c.event) == "CharacterLeaving" && *c.voice;
        // No frame runs between the two switches, so the customer is Exiting just for the one call
        // and its behaviour never steps in that state. Without the switch back, the second
        // CharacterLeaving row would still find it leaving and would sound.
        const CharacterSate was = customer->characterBehavior->State();
        if (leaving) customer->characterBehavior->SwitchToState(CharacterSate::Exiting);
        // True means the name is a known sound event, not that something was heard: the silent
        // rows must return true as well.
        ASSERT_TRUE(audio->SoundEvent(c.event));
        if (leaving) customer->characterBehavior->SwitchToState(was);
        covered.insert(c.event);
        // Both lists were emptied for this row, so an empty list means silence and is compared as
        // "". Only the last entry is looked at here; the bound on the two sizes below catches an
        // event that adds a third.
        const std::string voice = audio->voices.empty() ? "" : audio->voices.back().sound;
        const std::string effect = audio->effects.empty() ? "" : audio->effects.back();
        EXPECT_EQ(voice, c.voice);
        EXPECT_EQ(effect, c.effect);
        EXPECT_LE(audio->voices.size() + audio->effects.size(), 2u);
        // What plays is the customer's own built sound, on a live source of its channel.
        if (*c.voice) {
            EXPECT_TRUE(CharacterAudio::IsLive(audio->lastSound));
        }
        if (*c.effect) {
            EXPECT_TRUE(CharacterAudio::IsLive(audio->lastSFX));
        }
        EXPECT_EQ(customer->characterBehavior->BitesTaken(), bites) << "a sound event takes no bite";
        bites = customer->characterBehavior->BitesTaken();
        Frames(1);
    }
    // The walk's events switch the steps on and off.
    ASSERT_TRUE(audio->SoundEvent("WalkStart"));
    EXPECT_TRUE(audio->walkLoop);
    ASSERT_TRUE(audio->SoundEvent("WalkStop"));
    EXPECT_FALSE(audio->walkLoop);
    // Adds the three events without a row: 26 names from the table and these make 29, the size of
    // SoundEventNames. CameraSound is only counted here; it is sent in the phone test, where the
    // volume level is under control. A new sound event needs a row above and both totals raised.
    covered.insert({"WalkStart", "WalkStop", "CameraSound"});
    EXPECT_EQ(covered.size(), 29u);
    EXPECT_EQ(CharacterAudio::SoundEventNames().size(), 29u);
    EXPECT_FALSE(audio->SoundEvent("ExitDone")) << "a code event is not a sound event";

    // The once-only events: a bite's pick-up and swallow, and a bite's reaction, sound once each
    // however often their looping clip passes them.
    audio->voices.clear();
    // The pick-up and the swallow each sounded in their own row of the table and no bite has been
    // taken since, so three more passes must add nothing.
    for (int pass = 0; pass < 3; ++pass) {
        audio->SoundEvent("PickUpFoodStarted");
        audio->SoundEvent("Swollow");
        audio->SoundEvent("FoodLike");
    }
    EXPECT_EQ(audio->voices.size(), 0u) << "all three already voiced for this bite and this reaction";
    // Setting the same Like reaction again counts as a new one. The list is still empty at this
    // point, so the first FoodLike makes it one long and the second must leave it so.
    anim.SetFoodReaction(F::Like, S::None, CharacterFoodSuperReaction::None);
    audio->SoundEvent("FoodLike");
    audio->SoundEvent("FoodLike");
    EXPECT_EQ(audio->voices.size(), 1u) << "the next reaction is voiced once";
}

TEST_F(CustomerSoundEventTest, TheRigsRealClipsCarryEverySoundEventAndTheRelayPlaysThem) {
    // The rigs may not play in the restaurant yet: their clips' event lists are sent here to a relay
    // that hangs on the customer, as the animator sends them.
    std::set<std::string> sent;
    auto rigObject = engine::GameObject::Create("TestRigRelay");
    auto relay = rigObject->AddComponent<CharacterAudioAnimationEvents>();
    relay->character = customer;
    for (const char* name : {"Character_A", "Character_B", "Character_C"}) {
        SCOPED_TRACE(name);
        auto model = GamesKit::LoadScopedOrBundledAsset<engine::SkinnedModel>(std::string("Models/") + name + ".mesh",
                                                                              kResources);
        ASSERT_TRUE(model) << "the built rig";
        std::set<std::string> events;
        for (const auto& clip : model->clips())
            for (const auto& e : clip->events()) {
                const auto& names = CharacterAudio::SoundEventNames();
                // The clips carry other events too, such as code events, which are passed over so
                // that they neither count towards the 29 nor need a handler here.
                if (std::find(names.begin(), names.end(), e.functionName) == names.end()) continue;
                events.insert(e.functionName);
                EXPECT_GE(e.time, 0.0f);
                // The time must lie inside the clip: zero is allowed, the clip's exact length is
                // not.
                EXPECT_LT(e.time, clip->length()) << e.functionName << " in " << clip->name();
                // Sent through the engine's handler table to the relay, it reaches the customer's audio.
                const size_t before = audio->voices.size() + audio->effects.size() + audio->phoneSounds.size();
                // Set before each event, so that Happy, Like and Spicy are the kinds shown when it
                // arrives and a reaction already voiced by an earlier clip may sound again.
                customer->characterAnimator->SetPlateReaction(CharacterPlateReaction::Happy);
                customer->characterAnimator->SetFoodReaction(CharacterFoodNormalReaction::Like,
                                                             CharacterFoodPhysicallReaction::Spicy,
                                                             CharacterFoodSuperReaction::None);
                // The result must be at least one, so an event name that nothing on the relay's
                // object answers to fails here, even for an event that would have been silent
                // anyway.
                EXPECT_GE(engine::AnimationEventHandlers::Send(*rigObject, e), 1) << e.functionName;
                const size_t after = audio->voices.size() + audio->effects.size() + audio->phoneSounds.size();
                // Growth is asked only of events that must sound under the reactions just set.
                // Others may rightly stay silent: FoodLove does not fit a Like bite, and
                // CharacterLeaving needs a customer that is exiting. No frame runs in this test,
                // so no voice can fade out of the list between the two counts.
                if (e.functionName == "PlateHappy" || e.functionName == "FoodLike" ||
                    e.functionName == "FoodLikeSecondary" || e.functionName == "CharacterExit" ||
                    e.functionName == "HandOnTable") {
                    EXPECT_GT(after, before) << e.functionName << " plays";
                }
                sent.insert(e.functionName);
            }
        // The set drops repeats within a rig, so 29 means each name occurs at least once on this
        // rig's clips. It is made anew for each rig, so one cannot cover for another.
        EXPECT_EQ(events.size(), 29u) << "every sound event is on the rig's clips";
    }
    EXPECT_EQ(sent.size(), 29u);
    engine::Object::Destroy(rigObject);
}

TEST_F(CustomerSoundEventTest, PlayedByItsRigsAnimatorTheClipsVoiceThePlateAsItComesIn) {
    // The rig as the scene hangs it on a customer: its animator over the built controller and clips,
    // the relays beside it. The animator's own step sends the clip's events.
    auto model = GamesKit::LoadScopedOrBundledAsset<engine::SkinnedModel>("Models/Character_A.mesh", kResources);
    ASSERT_TRUE(model);
    auto text = GamesKit::LoadScopedOrBundledAsset<engine::TextAsset>("Data/Character_AController.json", kResources);
    ASSERT_TRUE(text);
    std::string error;
    auto controller = CharacterAnimator::ReadController(text->text(), error);
    ASSERT_TRUE(controller) << error;
    // The controller read from the text gets its clips from the model here, before the animator is
    // given the controller and starts to play it.
    for (const auto& clip : model->clips()) controller->AddClip(clip);
    auto rig = model->Instantiate(nullptr);
    ASSERT_TRUE(rig);
    auto animator = rig->GetComponentInChildren<engine::Animator>();
    if (!animator) animator = rig->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // The animator may sit on a child of the rig, and its events go to its own game object, so the
    // relay is added there and not on the rig's root.
    auto relay = animator->gameObject()->AddComponent<CharacterAudioAnimationEvents>();
    relay->character = customer;
    CharacterAnimator& anim = *customer->characterAnimator;
    anim.AttachAnimator(animator);
    Frames(2);
    ASSERT_EQ(anim.CurrentState(), "Idle_default_loop");

    anim.SetPlateReaction(CharacterPlateReaction::Happy);
    audio->voices.clear();
    audio->effects.clear();
    anim.SetTrigger("plateEnterTrigger");
    // Idle is both the state before the trigger and the state waited for, so looking for idle
    // alone would succeed at once, before the clip had begun. This flag stays true once the
    // reaction has been seen, and only then does a return to idle end the wait.
    bool reacted = false;
    std::set<std::string> heard; // a faded voice leaves the list: what sounded is kept here
    ASSERT_TRUE(FramesUntil(
        [&] {
            reacted = reacted || anim.IsReactingToPlateEnter();
            for (const auto& v : audio->voices) heard.insert(v.sound);
            heard.insert(audio->effects.begin(), audio->effects.end());
            return reacted && anim.CurrentState() == "Idle_default_loop";
        },
        3.0))
        << "the plate-enter clip plays through";
    // The plate's coming in, then the happy kind only; the other kinds on the clip stay silent.
    for (const char* played : {"plateEnter", "plateEnterFX", "plateEnterHappy", "plateEnterHappyFX"}) {
        EXPECT_TRUE(heard.count(played)) << played;
    }
    for (const char* other : {"plateEnterUnsure", "plateEnterEmpty", "plateEnterIndifirent", "leaving"}) {
        EXPECT_FALSE(heard.count(other)) << other;
    }
    // The customer outlives this rig, so the animator is taken off it before the rig is destroyed;
    // otherwise the customer would go on driving an animator that is gone.
    anim.RemoveAnimator(animator.get());
    engine::Object::Destroy(rig);
}

TEST_F(CustomerSoundEventTest, ThePhoneSoundsOnlyAboveLevelPointFourAndInNeitherChannel) {
    // The limit itself is silent: 0.4 gives nothing and 0.45 is heard.
    const struct {
        float level;
        bool heard;
    } cases[] = {{0.0f, false}, {0.4f, false}, {0.45f, true}, {1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(RestAt(StationType::Cutting)); // a sub-station: the level is the tool level
        audio->toolAudioVolumeTarget = c.level;
        Frames(15); // a full level jump takes 0.2 s, a frame to spare
        // Must hold before anything is played: the level glides to its target, so a sound sent too
        // early would be judged by a level still on its way, and the 0.4 row would prove nothing.
        ASSERT_NEAR(audio->GetAudioVolume(), c.level, 1e-4f);
        audio->phoneSounds.clear();
        const auto voice = audio->lastSound;
        const auto effect = audio->lastSFX;
        audio->PlayPhoneFX();
        ASSERT_TRUE(audio->SoundEvent("CameraSound"));
        // PlayPhoneFX and the CameraSound event add one entry each, so an audible level gives two
        // and a low one none. The event is still recognised when it is not heard.
        EXPECT_EQ(audio->phoneSounds.size(), c.heard ? 2u : 0u);
        EXPECT_EQ(audio->lastSound.source, voice.source) << "the phone is in neither channel";
        EXPECT_EQ(audio->lastSFX.source, effect.source);
    }
}

TEST_F(CustomerSoundEventTest, APacksGroupsAreLoadedOnlyForTheStretchOfTheVisitTheyAreHeardIn) {
    // A customer not in the restaurant (not stepped), so only the visit's steps below load its sounds.
    engine::Ref<Character> other;
    for (const auto& c : game->characterManager->characters)
        if (c && c != customer && !c->IsActive()) other = c;
    ASSERT_TRUE(other);
    CharacterAudio& a = *other->characterAudio;
    ASSERT_TRUE(a.audioPack);
    const auto& pack = *a.audioPack;
    // Starts from nothing loaded, so that the greeting below is certain to be played unloaded. The
    // pack is emptied again after it, so the visit starts from the same state.
    pack.UnLoad();
    ASSERT_FALSE(pack.IsLoaded(CharacterAudioPack::Group::Entrance));
    // Played all the same, an unloaded voice is logged by its clip's name.
    a.PlayVoice("greeting");
    EXPECT_TRUE(CharacterAudio::IsLive(a.lastSound));
    EXPECT_EQ(CountLogs(engine::LogType::Log, "playing unloaded sound! "), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "greeting"), 1) << "named by its clip";
    pack.UnLoad();

    using G = CharacterAudioPack::Group;
    // The steps are run in the order of a visit and each builds on what the earlier ones left
    // loaded, so a row cannot be moved or run alone. Exiting, for example, is loaded at "stood up"
    // and dropped at "out of the door", while Idle comes on the way to the counter and is kept to
    // the end. A group in neither list is not checked at that step.
    const struct Step {
        const char* what;
        void (CharacterAudio::*step)();
        std::vector<G> loaded, unloaded;
    } visit[] = {
        {"activated", &CharacterAudio::Activte, {G::Locomotion, G::Entrance}, {G::PlateServing, G::Exiting}},
        {"on its way to the counter",
         &CharacterAudio::MovingToServing,
         {G::Locomotion, G::Entrance, G::PlateServing, G::Tasting, G::Idle, G::HandImpacts},
         {G::Exiting}},
        {"seated", &CharacterAudio::SitDownCompleted, {G::PlateServing, G::Tasting, G::Idle}, {G::Entrance}},
        {"standing up", &CharacterAudio::StandUp, {G::PlateServing, G::HandImpacts}, {G::Tasting}},
        {"stood up", &CharacterAudio::StandUpCompleted, {G::Exiting, G::Idle}, {G::PlateServing, G::HandImpacts}},
        {"out of the door", &CharacterAudio::ExetingComplete, {G::Locomotion, G::Idle}, {G::Exiting}},
        {"deactivated", &CharacterAudio::OnCharacterDeactivate, {G::Idle}, {G::Locomotion}},
    };
    for (const auto& s : visit) {
        SCOPED_TRACE(s.what);
        (a.*s.step)();
        // Loading may take some frames, so the wanted groups are waited for; the dropped ones are
        // checked only afterwards, when a late load would show too.
        ASSERT_TRUE(FramesUntil(
            [&] { return std::all_of(s.loaded.begin(), s.loaded.end(), [&](G g) { return pack.IsLoaded(g); }); }));
        for (G g : s.unloaded) {
            EXPECT_FALSE(pack.IsLoaded(g)) << CharacterAudioPack::GroupName(g);
        }
    }
    EXPECT_FALSE(a.IsAllAudioLoaded());
    pack.Load();
    EXPECT_TRUE(FramesUntil([&] { return a.IsAllAudioLoaded(); }));
}

TEST_F(CustomerSoundEventTest, TheBuiltPacksAreWholeAndADamagedPackIsRefusedWithItsReason) {
    for (const char* name : {"Character_A", "Character_B", "Character_C"}) {
        std::string error;
        auto pack = ReadCharacterAudioPack(PackText(name), BuiltClip, error);
        ASSERT_TRUE(pack) << name << ": " << error;
        EXPECT_EQ(pack->sounds.size(), 48u);
        // The sounds and Members() run side by side: the same index gives a sound and its name.
        for (size_t i = 0; i < pack->sounds.size(); ++i) {
            EXPECT_TRUE(pack->sounds[i]) << name << " " << CharacterAudioPack::Members()[i].name;
        }
    }
    const auto good = nlohmann::json::parse(PackText("Character_A"));
    // Works on a copy of the good pack, so each row carries one change alone and its refusal can
    // have no other cause.
    const auto with = [&](auto change) {
        auto j = good;
        change(j);
        return j.dump();
    };
    // The reason is a piece of the expected message, searched for within the error. The two
    // "unknown member" rows differ: phoneRing is no member at all, while greeting is a real one
    // placed in the wrong group.
    const struct {
        std::string text;
        const char* reason;
    } damaged[] = {
        {"", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {with([](auto& j) { j["kitchen"] = nlohmann::json::object(); }), "unknown group"},
        {with([](auto& j) { j["idle"] = 3; }), "not an object"},
        {with([](auto& j) { j["idle"]["phoneRing"] = j["idle"]["phoneFX"]; }), "unknown member"},
        {with([](auto& j) { j["tasting"]["greeting"] = j["entrance"]["greeting"]; }), "unknown member"},
        {with([](auto& j) { j["tasting"]["chewingLoop"] = j["tasting"]["swallow"]; }), "where a loop belongs"},
        {with([](auto& j) { j["idle"]["phoneFX"]["clips"] = {"Audio/Customers/nothing.wav"}; }), "damaged"},
        {with([](auto& j) { j["entrance"]["greeting"] = "loud"; }), "damaged"},
    };
    for (const auto& d : damaged) {
        std::string error;
        EXPECT_FALSE(ReadCharacterAudioPack(d.text, BuiltClip, error)) << d.text.substr(0, 60);
        EXPECT_NE(error.find(d.reason), std::string::npos) << error;
    }
    // An empty member is kept empty: playing it sounds nothing, and the rest sound on.
    std::string error;
    // Null is the one way to leave a member out: the same greeting given as the text "loud" is
    // refused above.
    auto pack = ReadCharacterAudioPack(with([](auto& j) { j["entrance"]["greeting"] = nullptr; }), BuiltClip, error);
    ASSERT_TRUE(pack) << error;
    audio->audioPack = pack;
    audio->voices.clear();
    // Playing nothing must leave the last voice's handle as it was, so its source is compared
    // before and after.
    const auto before = audio->lastSound;
    audio->PlayVoice("greeting");
    EXPECT_EQ(audio->lastSound.source, before.source) << "the empty greeting plays nothing";
    audio->PlayVoice("sitDown");
    EXPECT_TRUE(CharacterAudio::IsLive(audio->lastSound));
}

} // namespace
} // namespace Maroki
