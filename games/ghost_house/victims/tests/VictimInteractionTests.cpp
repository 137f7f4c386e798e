// The victim's side of the house's objects, against a victim double that records what it is asked
// to do: light switches, the rocking horse (never on a device low on memory), washing hands in a
// loop, dancing, sitting without restarting, and going to bed, sleeping, sitting up and rising.
#include "games/ghost_house/house/tests/HouseTestSupport.h"

#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/house/Lure.h"
#include "games/ghost_house/house/VictimInteractions.h"
#include "games/ghost_house/victims/Victim.h"
#include "games/ghost_house/victims/VictimHookup.h"

#include "engine/core/AwakeBatch.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace Wispen {
namespace {

using Slot = InteractingVictim::Slot;
using State = InteractingVictim::State;
using Area = InteractingVictim::Area;

// Loads at once, plays by recording, and finishes an animation when the test says so.
class VictimDouble : public InteractingVictim {
public:
    // The slots a test has filled. A slot left out stands for an animation the victim does not
    // have, which is how the fallbacks are brought about.
    std::map<Slot, std::unique_ptr<AnimateQueued>> animators;
    std::set<std::string> assets;
    std::vector<std::string> played; // "<slot>@<seconds>" with "!" when the light is off
    std::vector<std::string> requests;
    // What runs at the end of the current animation, and the last action handed to RestartDelay.
    // Neither runs by itself; the test calls them when it wants time to pass.
    std::function<void()> post, delay;
    State state = State::DEFAULT;
    Area area = Area::STAND;
    bool walking = false, lowMemory = false, lightBehind = false;
    float lift = 0, depth = 0;
    int resumes = 0, lures = 0, sitSounds = 0;
    std::string room = "LivingRoom";

    // The same animation serves for any slot, because Play tells animators apart by their address
    // and not by what they show.
    void Hold(Slot slot, engine::Transform* t, const char* animation = "Ghost_Idle_1") {
        animators[slot] = std::make_unique<AnimateQueued>(
            std::make_shared<AnimList>(AnimList{MeshAssetLoader::LoadAnimationAsset(animation)}), t, false);
    }
    // The runner reaching the end of the animation.
    void Finish() {
        // Called through a copy, since the action usually sets the next one and would otherwise
        // replace the function while it runs. The action is not cleared: a second call without a
        // new one repeats it.
        if (auto p = post) p();
    }

    AnimateQueued* Animator(Slot slot) override {
        // Looked up with find, as indexing would add an empty entry for a slot that was not held.
        auto it = animators.find(slot);
        return it == animators.end() ? nullptr : it->second.get();
    }
    void Request(const std::vector<std::string>& names, std::function<void()> then, bool) override {
        // Recorded before the action runs, because that action may ask for more; so the front of
        // the list is the first thing asked for. Running it here at once lets a single broadcast
        // carry through to the next animation.
        requests.insert(requests.end(), names.begin(), names.end());
        then();
    }
    bool HasAsset(const std::string& name) const override { return assets.count(name) > 0; }
    void QueueLoad(const std::vector<std::string>&) override {}
    void SetPostAnimation(std::function<void()> p) override { post = std::move(p); }
    bool HasPostAnimation() const override { return static_cast<bool>(post); }
    void Play(AnimateQueued* animator, float seconds, bool lightOff) override {
        // Stays "none" for an animator that is not in the map, a null one included. Seconds are
        // cut to whole numbers, so a play for 4.0 ends in "@4", with "!" after it when the light
        // is off.
        std::string name = "none";
        for (auto& [slot, a] : animators)
            if (a.get() == animator) name = std::to_string(static_cast<int>(slot));
        played.push_back(name + "@" + std::to_string(static_cast<int>(seconds)) + (lightOff ? "!" : ""));
    }
    void ResumeLuring() override { ++resumes; }
    void TreatAsLure(InteractiveObjectContainer*) override { ++lures; }
    State GetState() const override { return state; }
    void SetState(State s) override { state = s; }
    bool IsWalking() const override { return walking; }
    void StopWalking() override { walking = false; }
    bool IsNervous() const override { return false; }
    void StopSweat() override {}
    void SetTouchArea(Area a) override { area = a; }
    void LightLayerBehind(bool behind) override { lightBehind = behind; }
    void SetLightTriggerActive(bool) override {}
    // Adds up instead of overwriting, so a lift of 0.4 shows as undone when the sum is back at 0.
    void Lift(float dy) override { lift += dy; }
    void ForceDepth(float z) override { depth = z; }
    void RestartDelay(float, std::function<void()> action) override {
        // An empty action restarts the delay with what it already held, so the stored one is kept.
        // The length is ignored.
        if (action) delay = std::move(action);
    }
    void PlaySitSound(bool, float) override { ++sitSounds; }
    std::string Room() const override { return room; }
    bool LowMemory() const override { return lowMemory; }
    float RockingHorseOffset() const override { return 0.4f; }
    float BeforeRiseDelay() const override { return 1.0f; }
};

// Spells a play the way the double records it; a time of -1 stands for a play given no length of
// its own. The two formats must change together.
std::string P(Slot slot, int seconds = -1, bool lightOff = false) {
    return std::to_string(static_cast<int>(slot)) + "@" + std::to_string(seconds) + (lightOff ? "!" : "");
}

class HouseVictimInteractions : public testing::HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        figure = engine::GameObject::Create("Victim");
        AddAnimator(figure);
        // The batch spans both adding the component and giving it its double, so the victim is in
        // place by the time the batch closes.
        engine::AwakeBatch batch;
        interactions = figure->AddComponent<VictimInteractionsContainer>().get();
        interactions->victim = &victim;
        log.Watch<float>(Events::StartInteractLoop);
        log.Watch<>(Events::AdvancedInteractStart);
        log.Watch<>(Events::AdvancedInteractFinished);
        log.Watch<float>(Events::VictimSwitchingState);
    }
    void TearDown() override {
        // The component holds a plain pointer to the double and outlives this line, so it is cut
        // loose first. The animators were made on the figure's transform and go before the scene
        // does.
        interactions->victim = nullptr;
        victim.animators.clear();
        HouseFixture::TearDown();
    }
    void Hold(std::initializer_list<Slot> slots) {
        for (Slot s : slots) victim.Hold(s, figure->transform().get());
    }
    engine::Ref<engine::GameObject> figure;
    VictimInteractionsContainer* interactions = nullptr;
    VictimDouble victim;
};

TEST_F(HouseVictimInteractions, ALightSwitchPlaysAtItsHeightAndThenTheVictimLooksForLuresAgain) {
    Hold({Slot::LightSwitch, Slot::LightSwitchLow});
    struct Case {
        bool low, lightOff;
        Slot slot;
    } cases[] = {{false, false, Slot::LightSwitch}, {true, true, Slot::LightSwitchLow}};
    for (const Case& c : cases) {
        victim.played.clear();
        victim.walking = true;
        // The light-off flag is sent first and the low one second, the reverse of their order in
        // Case.
        Messenger::Broadcast<bool, bool>(Events::StartSimpleInteract, c.lightOff, c.low);
        ASSERT_EQ(victim.played, std::vector<std::string>{P(c.slot, -1, c.lightOff)}) << c.low;
        EXPECT_FALSE(victim.walking);
        EXPECT_TRUE(victim.lightBehind);
        // The count runs on across both rounds, so each is measured against its own start.
        const int before = victim.resumes;
        victim.Finish();
        EXPECT_EQ(victim.resumes, before + 1);
    }
}

TEST_F(HouseVictimInteractions, TheRockingHorseLiftsTheVictimExceptOnADeviceLowOnMemory) {
    Hold({Slot::RockingHorse, Slot::LightSwitchLow});
    for (bool lowMemory : {false, true}) {
        log.Clear();
        victim.played.clear();
        victim.lowMemory = lowMemory;
        Messenger::Broadcast<bool, std::string>(Events::StartAdvancedAnimation, false, "RockingHorse");
        if (!lowMemory) {
            EXPECT_EQ(victim.played, std::vector<std::string>{P(Slot::RockingHorse)});
            EXPECT_EQ(log.Count(Events::AdvancedInteractStart), 1);
            EXPECT_FLOAT_EQ(victim.lift, 0.4f);
            EXPECT_EQ(victim.area, Area::SIT_NORMAL);
            // The end of the ride takes back what its start added, 0.4 and then -0.4, and restores
            // the standing touch area. The low-memory round then starts from a lift of 0.
            victim.Finish();
            EXPECT_FLOAT_EQ(victim.lift, 0.0f);
            EXPECT_EQ(log.Count(Events::AdvancedInteractFinished), 1);
            EXPECT_EQ(victim.area, Area::STAND);
        } else {
            // The horse's slot is still filled in this round, so it is the memory flag that turns
            // the victim to the light.
            EXPECT_EQ(victim.played, std::vector<std::string>{P(Slot::LightSwitchLow)}) << "the low light instead";
            EXPECT_EQ(log.Count(Events::AdvancedInteractStart), 0);
            EXPECT_FLOAT_EQ(victim.lift, 0.0f);
        }
    }
}

TEST_F(HouseVictimInteractions, WashingHandsLoopsForTheLuresTimeThenEndsAndResumes) {
    Hold({Slot::WashingHandsStart, Slot::WashingHandsLoop, Slot::WashingHandsEnd});
    // The 4 seconds belong to the loop; the start and end animations play at their own length. The
    // light-off flag shows up on the start alone.
    Messenger::Broadcast<bool, float>(Events::StartLoopingInteract, true, 4.0f);
    EXPECT_EQ(victim.state, State::WASHING_HANDS);
    // Each call ends one stage: the start leads to the loop, the loop to the end animation, and
    // the end to luring again.
    victim.Finish();
    EXPECT_EQ(log.Count(Events::StartInteractLoop), 1);
    victim.Finish();
    EXPECT_EQ(victim.state, State::DEFAULT) << "from the end animation on";
    victim.Finish();
    EXPECT_EQ(victim.played, (std::vector<std::string>{P(Slot::WashingHandsStart, -1, true),
                                                       P(Slot::WashingHandsLoop, 4), P(Slot::WashingHandsEnd)}));
    EXPECT_EQ(victim.resumes, 1);
}

TEST_F(HouseVictimInteractions, ADanceNeedsAFreeVictimAndItsAnimationsAndStopsOnlyWhenStanding) {
    engine::Ref<LureContainer> radio;
    {
        engine::AwakeBatch batch;
        auto go = engine::GameObject::Create("Radio");
        AddAnimator(go);
        radio = go->AddComponent<LureContainer>();
        // Becomes the length of the dance, read back below as Dance played for 5 seconds.
        radio->interactTime = 5;
        radio->SetEnabled(false);
    }
    struct Case {
        // The two refusals differ: a sleeper is left alone, while a victim without the dance
        // treats the radio as an ordinary lure. Being seated does not prevent a dance.
        const char* name;
        bool holdsDance;
        State state;
        bool dances;
        int lures;
    } cases[] = {{"standing", true, State::DEFAULT, true, 0},
                 {"seated", true, State::SITTING, true, 0},
                 {"asleep", true, State::SLEEPING, false, 0},
                 {"without the dance", false, State::DEFAULT, false, 1}};
    for (const Case& c : cases) {
        // Emptied in each round, since a case without the dance must not find the one held before.
        victim.animators.clear();
        victim.played.clear();
        victim.lures = 0;
        if (c.holdsDance) Hold({Slot::Dance});
        victim.state = c.state;
        EXPECT_EQ(interactions->TryDance(radio.get()), c.dances) << c.name;
        EXPECT_EQ(victim.played.size(), c.dances ? 1u : 0u) << c.name;
        if (c.dances) {
            EXPECT_EQ(victim.played[0], P(Slot::Dance, 5)) << c.name;
        }
        EXPECT_EQ(victim.lures, c.lures) << c.name;
    }
    // Held again because the last case left the slots empty.
    Hold({Slot::Dance});
    victim.resumes = 0;
    victim.state = State::SITTING;
    Messenger::Broadcast(Events::StopDance);
    EXPECT_EQ(victim.resumes, 0);
    victim.state = State::DEFAULT;
    Messenger::Broadcast(Events::StopDance);
    EXPECT_EQ(victim.resumes, 1);
}

TEST_F(HouseVictimInteractions, SittingDownTwiceDoesNotRestartAndSidewaysAnnouncesThePose) {
    Hold({Slot::Sit, Slot::SittingIdle});
    Messenger::Broadcast<bool>(Events::StartSitInteract, false);
    EXPECT_EQ(victim.state, State::SITTING);
    EXPECT_EQ(victim.played, std::vector<std::string>{P(Slot::Sit)});
    EXPECT_EQ(victim.sitSounds, 1) << "the sofa in the living room";
    // The state is already SITTING, and that alone makes the same broadcast do nothing.
    Messenger::Broadcast<bool>(Events::StartSitInteract, false);
    EXPECT_EQ(victim.played.size(), 1u) << "no second sit";
    // The first call ends the sitting down and starts the idle; the second ends the idle and
    // starts it over, so the plays go from 1 to 3.
    victim.Finish();
    victim.Finish();
    EXPECT_EQ(victim.played, (std::vector<std::string>{P(Slot::Sit), P(Slot::SittingIdle), P(Slot::SittingIdle)}));
    EXPECT_EQ(victim.area, Area::SIT_NORMAL);

    // Back to standing, or the next sit would be ignored like the repeated one above.
    victim.state = State::DEFAULT;
    victim.played.clear();
    Messenger::Broadcast<bool>(Events::StartSitInteract, true);
    // One in total: the ordinary sit before it announced nothing, the sideways one did, even
    // though no sideways animation is held here.
    ASSERT_EQ(log.Count(Events::VictimSwitchingState), 1);
    EXPECT_EQ(log.entries.back().name, Events::VictimSwitchingState);
    EXPECT_EQ(victim.area, Area::SIT_SIDE);
}

// No slot is filled, so the lying down cannot play. The victim ends up SITTING and not SLEEPING,
// and the side sit is the first thing it asks for.
TEST_F(HouseVictimInteractions, ABedWithoutItsAnimationsIsSatOnFromTheSide) {
    Messenger::Broadcast(Events::StartSleepInteract);
    EXPECT_EQ(victim.state, State::SITTING);
    EXPECT_EQ(victim.area, Area::SIT_SIDE);
    EXPECT_EQ(victim.requests.front(), "SitProfileLeft");
}

// Walks the whole chain with all six animations held. The state changes as each stage begins, not
// when its animation ends, so it is checked before the next Finish.
TEST_F(HouseVictimInteractions, GoingToBedSleepingSittingUpAndGettingUp) {
    Hold({Slot::SitSide, Slot::SittingIdleSide, Slot::Sleep, Slot::SleepIdle, Slot::StopSleep, Slot::RiseSide});
    victim.room = "BedRoom";
    Messenger::Broadcast(Events::StartSleepInteract);
    EXPECT_EQ(victim.state, State::SITTING) << "first on the bed's side";
    victim.Finish(); // sat down: now lies down
    EXPECT_EQ(victim.state, State::SLEEPING);
    EXPECT_EQ(victim.area, Area::SLEEP);
    victim.Finish(); // lay down: sleeps
    EXPECT_FLOAT_EQ(victim.depth, VictimInteractionsContainer::kSleepingDepth);
    EXPECT_EQ(victim.played.back(), P(Slot::SleepIdle, -1, true)) << "a sleeper cannot spot the ghost";

    Messenger::Broadcast(Events::SitUp);
    EXPECT_EQ(victim.state, State::SLEEPING) << "sits up after the delay";
    // Stops here if nothing was stored, since calling an empty function would throw.
    ASSERT_TRUE(victim.delay);
    victim.delay();
    EXPECT_EQ(victim.state, State::SITTING);
    victim.Finish();
    EXPECT_EQ(victim.played.back(), P(Slot::SittingIdleSide));

    // The action from sitting up is still stored after its call; clearing it makes the check below
    // prove that Rise brought its own.
    victim.delay = nullptr;
    Messenger::Broadcast<bool>(Events::Rise, true);
    ASSERT_TRUE(victim.delay);
    victim.delay();
    EXPECT_EQ(victim.state, State::DEFAULT);
    EXPECT_EQ(victim.played.back(), P(Slot::RiseSide));
    victim.Finish();
    // One over the whole night: lying down, sleeping and sitting up did not send the victim back
    // to its lures.
    EXPECT_EQ(victim.resumes, 1);

    // Standing, a rise only restarts the delay with what it held.
    victim.delay = nullptr;
    const size_t playedBefore = victim.played.size();
    Messenger::Broadcast<bool>(Events::Rise, true);
    EXPECT_FALSE(victim.delay);
    EXPECT_EQ(victim.played.size(), playedBefore);
}

} // namespace
} // namespace Wispen

namespace Wispen {
namespace {

// Covers the link from a spawned object to its interaction parts, with a real VictimContainer in
// place of the double.
class HouseVictimHookupTest : public testing::HouseFixture {};

TEST_F(HouseVictimHookupTest, ASpawnedVictimGetsItsSideOfTheObjectsOnceAndOtherObjectsNothing) {
    engine::Ref<engine::GameObject> victimObject, lamp;
    {
        engine::AwakeBatch batch;
        engine::GameObject::Create("Base")->AddComponent<HouseVictimHookup>();
        victimObject = engine::GameObject::Create("oldman");
        // Disabled, as its presence on the object is what marks a victim here; its own behaviour
        // is not wanted.
        victimObject->AddComponent<VictimContainer>()->SetEnabled(false);
        lamp = engine::GameObject::Create("Lamp");
    }
    Frames(1);
    // Both objects are announced twice. The second round must find the parts from the first and
    // add no more, and the lamp, having no VictimContainer, must stay bare.
    for (int spawn = 0; spawn < 2; ++spawn)
        for (auto* o : {victimObject.get(), lamp.get()}) Messenger::Broadcast<engine::GameObject*>(Events::Spawn, o);
    EXPECT_EQ(victimObject->GetComponents<VictimInteractionsContainer>().size(), 1u);
    auto adapter = victimObject->GetComponent<VictimInteractionAdapter>();
    ASSERT_TRUE(adapter);
    // The parts form a chain: the interactions speak to the adapter, and the adapter to the
    // container on the same object.
    EXPECT_EQ(adapter->victim, victimObject->GetComponent<VictimContainer>().get());
    EXPECT_EQ(victimObject->GetComponent<VictimInteractionsContainer>()->victim, adapter.get());
    EXPECT_FALSE(lamp->GetComponent<VictimInteractionsContainer>());
    EXPECT_TRUE(VictimContainer::startRunOut) << "the run-out figure's slot is filled while the base lives";
}

} // namespace
} // namespace Wispen
