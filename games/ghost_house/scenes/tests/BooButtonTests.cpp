// The boo button: its press and re-enabling, its scare levels by the ghost's nearness and the
// victim's nervousness, and its heartbeat; with a stand-in victim whose nervousness the test sets.
#include "games/ghost_house/ghost/BooButton.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/scenes/tests/GhostFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"

namespace Wispen {
namespace {

using ButtonState = BooButtonContainer::ButtonState;

// Drives one boo button through its input parser, its state calls and messenger broadcasts, then
// reads back its state and the player it last used. SetUp routes the questions the button asks
// about a victim into fields of the fixture, so a test sets the nerves directly and calls the
// nervous and calm callbacks itself. Each press is recorded with its flag, true when aimed at a
// victim and false when not. The hooks are static and capture the fixture, so they have to be
// cleared before it goes away.
class BooButton : public testing::GhostHouseFixture {
protected:
    void SetUp() override {
        GhostHouseFixture::SetUp();
        BooButtonContainer::victimIsNervous = [this](engine::GameObject&) { return nervous; };
        BooButtonContainer::bindVictim = [this](engine::GameObject&, BooButtonContainer::BooButtonDelegate n,
                                                BooButtonContainer::BooButtonDelegate c) {
            onNervous = std::move(n);
            onCalm = std::move(c);
        };
        // The subscription is held in a member, so TearDown can end it before the vector it fills
        // is destroyed.
        presses = Messenger::AddListener<bool>(Events::BooButtonPressed, [this](bool v) { pressed.push_back(v); });
        House(RoomsHandler::LIVINGROOM);
        auto go = engine::GameObject::Create("BooButton");
        go->AddComponent<TouchInputParser>();
        button = go->AddComponent<BooButtonContainer>().get();
        // One distinct animation per player, so the one played shows which it was.
        const char* names[] = {"Ghost_Idle_1",    "Ghost_Idle_2",       "Ghost_Giggle_1",
                               "Ghost_Spotted_1", "Ghost_Success_1",    "Ghost_Boo_Small_1",
                               "Ghost_Boo_Big_1", "Ghost_Boo_Medium_1", "Ghost_Listen"};
        // Same order as the names: three lists per level, for start, loop and press, which are the
        // kinds 0, 1 and 2 that Played takes. Index 5, for example, is level 1 and kind 2, so the
        // medium press plays "Ghost_Boo_Small_1". Moving an entry in one array but not in the
        // other changes which animation a list gets.
        AnimListPtr* lists[] = {&button->defaultStateStartAnimations,    &button->defaultStateLoopAnimations,
                                &button->defaultStatePressAnimations,    &button->mediumScareStateStartAnimations,
                                &button->mediumScareStateLoopAnimations, &button->mediumScareStatePressAnimations,
                                &button->largeScareStateStartAnimations, &button->largeScareStateLoopAnimations,
                                &button->largeScareStatePressAnimations};
        for (int i = 0; i < 9; ++i)
            *lists[i] = std::make_shared<AnimList>(AnimList{MeshAssetLoader::LoadAnimationAsset(names[i])});
        // Without the clip the button keeps no heartbeat source, and the heartbeat test stops at
        // its first assertion while the others still run.
        if (auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/HeartBeat")) {
            auto heart = go->AddComponent<engine::AudioSource>();
            heart->SetClip(clip);
            heart->SetLoop(true);
            button->heartBeat = heart.get();
        }
        Seconds(0.2);
    }
    // The listener and the hooks go first, while the fixture they capture is still whole; the base
    // class then takes the house down.
    void TearDown() override {
        presses.Reset();
        BooButtonContainer::victimIsNervous = nullptr;
        BooButtonContainer::bindVictim = nullptr;
        onNervous = onCalm = nullptr;
        GhostHouseFixture::TearDown();
    }
    void Press() { button->GetComponent<TouchInputParser>()->OnPick(nullptr, true); }
    // Compares the player objects themselves, so it tells start, loop and press apart even within
    // one level.
    bool Played(ButtonState s, int kind) const { return button->lastPlayed() == button->Player(s, kind); }

    BooButtonContainer* button = nullptr;
    bool nervous = false;
    BooButtonContainer::BooButtonDelegate onNervous, onCalm;
    std::vector<bool> pressed;
    Subscription presses;
};

// The press count shows whether the button took a touch, and the player shows what it did about
// it. The waits let a press animation run out into the loop.
TEST_F(BooButton, APressBoosAtTheVictimOnceUntilAnEventEnablesItAgain) {
    ASSERT_TRUE(button->hasGhost());
    button->OnCloseVisibleState(); // the ghost tells it a victim is within reach
    Press();
    EXPECT_EQ(pressed, std::vector<bool>{true}) << "aimed at the victim";
    EXPECT_TRUE(Played(ButtonState::DEFAULT, 2));
    EXPECT_FALSE(button->touchEnabled());
    Press();
    EXPECT_EQ(pressed.size(), 1u) << "a second press before re-enabling does nothing";
    Seconds(1.5);
    EXPECT_TRUE(Played(ButtonState::DEFAULT, 1)) << "the loop follows the press";

    // Each round finds the button disabled just before the event, so being enabled right after it
    // can only come from that event.
    for (const char* e : {"SmallBooFinished", "AfterScare", "AfterSpotted", "Switched Room", "GhostRevealed"}) {
        SCOPED_TRACE(e);
        Press();
        Messenger::Broadcast(Events::BooButtonPressed, true); // (the ghost's other boos do not enable it)
        EXPECT_FALSE(button->touchEnabled());
        Messenger::Broadcast(e);
        EXPECT_TRUE(button->touchEnabled());
        EXPECT_TRUE(Played(ButtonState::DEFAULT, 1)) << "enabling replays the loop";
    }
    for (const char* e : {"Ghost Spotted", "GhostLockedIn"}) {
        SCOPED_TRACE(e);
        Messenger::Broadcast(e);
        EXPECT_FALSE(button->touchEnabled());
        // Switching rooms enables the button again, so the second event also has something to
        // disable.
        Messenger::Broadcast(Events::SwitchedRoom);
    }
}

// Far from every victim a press is the ghost's distant boo, whose end wakes the button again: a
// press aimed at a victim out of reach did nothing, and nothing woke the button before the next
// room.
TEST_F(BooButton, APressFarFromAnyVictimIsTheDistantBooAndTheButtonWakesAfterIt) {
    ASSERT_TRUE(button->hasGhost());
    std::vector<bool> booed;
    int smallBoos = 0;
    auto small =
        Messenger::AddListener<engine::Transform*>(GhostEvents::SmallBoo, [&](engine::Transform*) { ++smallBoos; });
    // Nothing is broadcast between the rounds, so the button has to wake by the end of its own
    // boo, three times in a row.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(button->touchEnabled());
        Press();
        EXPECT_FALSE(button->touchEnabled());
        EXPECT_EQ(smallBoos, round + 1) << "the ghost boos into the room";
        EXPECT_TRUE(FramesUntil([&] { return button->touchEnabled(); })) << "and the button wakes after it";
    }
    EXPECT_EQ(pressed, (std::vector<bool>{false, false, false}));
    // Within reach again, the press is aimed at the victim.
    auto victim = Victim(2.0f);
    button->OnCloseVisibleState();
    Press();
    EXPECT_EQ(pressed.back(), true);
    // Going far takes the aim away, and the room switch wakes the button that the aimed press had
    // disabled. Without that switch the last press would be ignored and the last entry would still
    // be true.
    button->OnFarState();
    Messenger::Broadcast(Events::SwitchedRoom);
    Press();
    EXPECT_EQ(pressed.back(), false);
}

// The steps add up: hidden raises the level by one and so does nervous. Calm and visible gives
// DEFAULT, either one alone gives MEDIUM_SCARY, both give LARGE_SCARY. Far is DEFAULT even with a
// nervous victim. The steps run on one button, so each starts from the level the previous one
// left, and that decides whether a start animation is due.
TEST_F(BooButton, TheLevelFollowsTheGhostsNearnessAndTheVictimsNerves) {
    struct Step {
        const char* what;
        std::function<void()> notify;
        bool nervous;
        ButtonState expected;
        bool startPlays; // a change plays the new level's start
    } steps[] = {
        {"close, visible, calm", [this] { button->OnCloseVisibleState(); }, false, ButtonState::DEFAULT, false},
        {"close, hidden, calm", [this] { button->OnCloseHiddenState(); }, false, ButtonState::MEDIUM_SCARY, true},
        {"close, hidden, nervous", [this] { button->OnCloseHiddenState(); }, true, ButtonState::LARGE_SCARY, true},
        {"the same again", [this] { button->OnCloseHiddenState(); }, true, ButtonState::LARGE_SCARY, false},
        {"close, visible, nervous", [this] { button->OnCloseVisibleState(); }, true, ButtonState::MEDIUM_SCARY, true},
        {"far", [this] { button->OnFarState(); }, true, ButtonState::DEFAULT, true},
    };
    auto victim = Victim(2.0f);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Seconds(2.0); // the last start has turned into its loop
        // Set before the notification, because the level is expected to be right as soon as that
        // call returns.
        nervous = s.nervous;
        s.notify();
        EXPECT_EQ(button->state(), s.expected);
        if (s.startPlays) {
            EXPECT_TRUE(Played(s.expected, 0));
            Seconds(2.0);
            EXPECT_TRUE(Played(s.expected, 1));
        } else {
            EXPECT_TRUE(Played(s.expected, 1)) << "an unchanged level plays nothing new";
        }
    }
    // The ghost tells the button as a victim comes within reach of its boo.
    Seconds(0.5);
    nervous = false;
    ghost->PlaceAt({1.5f, -2, -1.5f});
    Frames(2);
    EXPECT_EQ(button->state(), ButtonState::DEFAULT) << "in plain sight, calm";
    // First moved well away, from x 1.5 to x -8, so that the ghost comes back within reach by
    // going to the hot spot, and arrives there hidden.
    ghost->PlaceAt({-8, -2, -1.5f});
    auto spot = engine::GameObject::Create("GhostSpot");
    spot->transform()->SetPosition({1.5f, -2, 0});
    Messenger::Broadcast<engine::Transform*, bool>(Events::GoToHotSpot, spot->transformPtr(), false);
    Seconds(1.5);
    EXPECT_EQ(button->state(), ButtonState::MEDIUM_SCARY) << "hidden near a calm victim";
}

TEST_F(BooButton, TheHeartbeatFollowsTheVictimAndStopsAtAFade) {
    ASSERT_TRUE(button->heartBeat);
    auto victim = Victim(2.0f);
    ASSERT_TRUE(onNervous && onCalm) << "the spawned victim was handed the callbacks";
    onNervous();
    EXPECT_TRUE(button->heartBeat->isPlaying());
    onCalm();
    EXPECT_FALSE(button->heartBeat->isPlaying());
    // Started again, because the calm callback has just stopped it and the fade needs a beating
    // heart to stop.
    onNervous();
    Messenger::Broadcast<float>(Events::FadeToBlack, 1.0f);
    EXPECT_FALSE(button->heartBeat->isPlaying());
    // A victim outliving the button calls into nothing.
    engine::Object::DestroyImmediate(button->gameObject());
    // The fixture still holds both callbacks although the button is destroyed. Nothing is expected
    // of them but to return.
    onNervous();
    onCalm();
}

} // namespace
} // namespace Wispen
