// The house's small objects, its creatures and its figures: the roof hatch's start count, the
// tutorial lamp, lightning and its pulse, the hint's timing, the snake's cycle, the spider's odds,
// rooms and thread on real 2D physics, and the climbing and running-out figures leaving the view.
#include "games/ghost_house/house/tests/HouseTestSupport.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/house/Creatures.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/Figures.h"
#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/house/SmallHouseObjects.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/core/AwakeBatch.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "games/ghost_house/house/HouseRandom.h"

#include <gtest/gtest.h>

#include <functional>

namespace Wispen {
namespace {

using engine::GameObject;
using engine::Ref;

// The fixture has a single room; tests turn it into a bedroom, the attic or a hallway by renaming
// its object.
class HouseObjects : public testing::HouseFixture {
protected:
    // Both flags are static and outlive a test, so a value left here would change how the next one
    // starts.
    void TearDown() override {
        RoomsHandler::finishedTutorial = false;
        RoomsHandler::veteranPlayer = false;
        HouseFixture::TearDown();
    }
    // A touchable object 2 units wide around (x, y) with an animated body of one quad.
    Ref<GameObject> Touchable(const char* name, float x, float y) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition({x, y, -0.5f});
        AddAnimator(go);
        go->transform()
            ->Find("Animator")
            ->gameObject()
            ->GetComponent<engine::MeshFilter>()
            ->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
        auto area = go->AddComponent<CBArea>();
        area->areaName = "TouchArea";
        // The box is relative to the object: one placed at x = 2 is touchable from 1 to 3, so a
        // tap on its position lands in the middle.
        area->SetBox(-1, -1, 2, 2);
        go->AddComponent<TouchInputParser>();
        return go;
    }

public:
    // Public because the lambdas in the hint's table call it through a HouseObjects reference, by
    // which a derived test class can't reach a protected member.
    void SetRoomName(const std::string& name) { room->gameObject()->SetName(name); }
};

// [SECTION] Small objects -------------------------------------------------------------------------

TEST_F(HouseObjects, TheRoofHatchCountsTheStartOnceAndThenShowsItselfClosed) {
    log.Watch<>(Events::StartGame);
    // Starting from 2 tells an increment, giving 3, from a plain store of 1.
    engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 2);
    RoomsHandler::finishedTutorial = false;
    RoofHatchContainer* hatch = nullptr;
    {
        // The animation lists are assigned before the batch's block ends; keep new field
        // assignments inside it as well.
        engine::AwakeBatch batch;
        auto go = GameObject::Create("RoofHatch");
        AddAnimator(go);
        hatch = go->AddComponent<RoofHatchContainer>().get();
        hatch->closeAnimations = Anims("Ghost_Giggle_1");
        hatch->closedAnimations = Anims("Ghost_Idle_1");
    }
    Frames(1);
    // The second fade must change nothing: were it counted too, the stored number would be 4 and
    // StartGame would be logged twice.
    for (int fade = 0; fade < 2; ++fade) Messenger::Broadcast<float>(Events::FadeToClear, 1.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 0), 3);
    EXPECT_EQ(log.Count(Events::StartGame), 1);
    EXPECT_TRUE(RoomsHandler::finishedTutorial);
    EXPECT_EQ(hatch->closedAnimator()->AnimationToPlayName(), "Ghost_Idle_1");
}

TEST_F(HouseObjects, TheTutorialLampLightsTheAtticOnce) {
    log.Watch<>(Events::AtticLampTurnedOn);
    auto lamp = Touchable("TutorialLamp", 2, 0);
    lamp->AddComponent<TutorialLampContainer>();
    room->baseLightLevel = 0.2f;
    room->SetToBaseLightLevel();
    Frames(2);
    Tap(2, 0);
    EXPECT_EQ(log.Count(Events::AtticLampTurnedOn), 1);
    EXPECT_FLOAT_EQ(room->GetLightLevel(), TutorialLampContainer::kLitBaseLight);
    // Moves the level by hand, so that a second tap that lit the room again would show by
    // overwriting 0.5.
    room->SetLightLevel(0.5f);
    Tap(2, 0);
    EXPECT_EQ(log.Count(Events::AtticLampTurnedOn), 1);
    EXPECT_FLOAT_EQ(room->GetLightLevel(), 0.5f);
}

TEST_F(HouseObjects, AFlashPlaysOneToAllOfTheLightningAnimatorsTheFirstAlways) {
    // A fixed seed makes the 200 random flashes the same in each run.
    HouseRandom::Seed(7);
    struct Case {
        int animators;
        // The bounds must be met exactly, not just respected: with four animators, some flash has
        // to play one and some flash all four.
        int fewest, most;
    } cases[] = {{1, 1, 1}, {4, 1, 4}};
    for (const Case& c : cases) {
        auto go = GameObject::Create("Lightning");
        for (int i = 0; i < c.animators; ++i) AddAnimator(go);
        auto lightning = go->AddComponent<LightningContainer>();
        Frames(1);
        ASSERT_EQ(lightning->animatorCount(), c.animators);
        // 99 lies above any count possible here, so the first flash replaces it.
        int fewest = 99, most = 0;
        for (int flash = 0; flash < 200; ++flash) {
            const int played = lightning->Flash();
            fewest = std::min(fewest, played);
            most = std::max(most, played);
        }
        EXPECT_EQ(fewest, c.fewest) << c.animators;
        EXPECT_EQ(most, c.most) << c.animators;
        // Leaves only the next case's lightning active.
        go->SetActive(false);
    }
}

TEST_F(HouseObjects, LightningPulsesTheRoomAndOneLoopRunsHoweverOftenTheRoomSwitches) {
    auto go = GameObject::Create("Lightning");
    AddAnimator(go);
    auto lightning = go->AddComponent<LightningContainer>();
    // Equal bounds take the chance out of the wait, so the pulses can be counted.
    lightning->minInterval = lightning->maxInterval = 2.0f;
    Frames(1);
    // If each switch started a loop of its own, their pulses would add up and spoil the count
    // below.
    for (int i = 0; i < 5; ++i) Messenger::Broadcast(Events::SwitchedRoom);
    int pulses = 0;
    bool bright = false;
    float lastPulse = 0;
    // Nine seconds at 60 frames a second. With waits of 2 s and pulses of 0.45 s, the pulses start
    // near 2, 4.45 and 6.9 s; the next, near 9.35 s, falls outside.
    for (int frame = 0; frame < 60 * 9; ++frame) {
        Frames(1);
        const bool nowBright = room->currentEffectLevel > 3.0f;
        // Counts only the step from dark to bright, so a pulse that stays above 3 for several
        // frames counts once.
        if (nowBright && !bright) {
            ++pulses;
            lastPulse = engine::Time::time();
        }
        bright = nowBright;
    }
    EXPECT_EQ(pulses, 3) << "a flash 2 s after the last pulse of 0.45 s";
    // The last pulse is over by now, so the level must be back at its neutral 1.
    EXPECT_FLOAT_EQ(room->currentEffectLevel, 1.0f);
    EXPECT_LT(engine::Time::time() - lastPulse, 2.0f);
}

// Each case acts on a fresh hint and looks at it 9 s and 11 s after the start. The hot spot's hint
// has to appear between the two looks, while a requested one is there at the first.
TEST_F(HouseObjects, TheHintShowsAfterItsTimeOrAtOnceUnlessABooOrTheRoomForbidIt) {
    struct Case {
        const char* name;
        std::function<void(HouseObjects&)> act;
        bool shownAfter9s, shownAfter11s;
    } cases[] = {
        {"the tutorial's hot spot", [](HouseObjects&) { Messenger::Broadcast(Events::GhostInTutorialHotspot); }, false,
         true},
        {"a big boo while waiting",
         [](HouseObjects& t) {
             Messenger::Broadcast(Events::GhostInTutorialHotspot);
             // Lets part of the wait pass, so the boo has to cancel a hint that is already
             // counting down.
             t.Seconds(5);
             Messenger::Broadcast(Events::HiddenBigBoo);
         },
         false, false},
        {"asked for in a room", [](HouseObjects&) { Messenger::Broadcast(Events::DisplayHint); }, true, true},
        {"asked for and hidden",
         [](HouseObjects&) {
             Messenger::Broadcast(Events::DisplayHint);
             Messenger::Broadcast(Events::HideHint);
         },
         false, false},
        {"asked for in a hallway",
         [](HouseObjects& t) {
             t.SetRoomName(RoomsHandler::HALLWAY_SOUTH);
             Messenger::Broadcast(Events::DisplayHint);
         },
         false, false},
        {"asked for by a veteran",
         [](HouseObjects&) {
             // Set before the request, since the hint is expected to refuse it rather than to
             // vanish later.
             RoomsHandler::veteranPlayer = true;
             Messenger::Broadcast(Events::DisplayHint);
         },
         false, false},
    };
    for (const Case& c : cases) {
        // Undoes the room name and the veteran flag that an earlier case may have left.
        SetRoomName(RoomsHandler::ATTIC);
        RoomsHandler::veteranPlayer = false;
        auto go = GameObject::Create("Hint");
        AddAnimator(go);
        InstructionAnimatorContainer* hint = nullptr;
        {
            engine::AwakeBatch batch;
            hint = go->AddComponent<InstructionAnimatorContainer>().get();
            hint->animations = Anims("Ghost_Idle_1");
        }
        Frames(1);
        const float started = engine::Time::time();
        c.act(*this);
        // Subtracts the time the action itself took: after the boo case's 5 s, only 4 s remain to
        // the 9 s mark.
        Seconds(9 - (engine::Time::time() - started));
        EXPECT_EQ(hint->shown(), c.shownAfter9s) << c.name;
        Seconds(2);
        EXPECT_EQ(hint->shown(), c.shownAfter11s) << c.name;
        // The hint's own state is not enough: when it says it is shown, the body's renderer must
        // be on as well.
        auto body = go->transform()->Find("Animator")->gameObject()->GetComponent<engine::Renderer>();
        if (c.shownAfter11s) {
            EXPECT_TRUE(body->enabled()) << c.name;
        }
        go->SetActive(false);
    }
}

// [SECTION] Snake ---------------------------------------------------------------------------------

TEST_F(HouseObjects, TheSnakeFrightensTheGhostOnceInEveryThreeReactions) {
    log.Watch<bool>(Events::BooButtonPressed);
    log.Watch<engine::Vector3, float>(Events::SnakeScare);
    log.Watch<>(Events::NormalSnakeReaction);
    struct Case {
        // With a second reaction, the scare comes first and returns on the fourth tap, after two
        // normal reactions. Without one, no tap gives a scare.
        bool secondReaction;
        const char* expected[4];
    } cases[] = {
        {true, {Events::SnakeScare, Events::NormalSnakeReaction, Events::NormalSnakeReaction, Events::SnakeScare}},
        {false,
         {Events::NormalSnakeReaction, Events::NormalSnakeReaction, Events::NormalSnakeReaction,
          Events::NormalSnakeReaction}},
    };
    for (const Case& c : cases) {
        SnakeContainer* snake = nullptr;
        {
            engine::AwakeBatch batch;
            auto go = Touchable("Snake", 2, 0);
            snake = go->AddComponent<SnakeContainer>().get();
            snake->idleAnimations = Anims("Ghost_Idle_1");
            snake->reactionAnimations = Anims("Ghost_Giggle_1");
            // A snake without a second reaction gets an empty list, not a null pointer.
            snake->reactionAnimations2 = c.secondReaction ? Anims("Ghost_Boo_Medium_1") : std::make_shared<AnimList>();
            snake->scareGhostAnimations = Anims("Ghost_Boo_Medium_1");
            snake->postScareTransform = Spot("Closet", 8, 0);
        }
        Frames(2);
        for (const char* expected : c.expected) {
            // Cleared for each tap, so the counts below belong to this round alone.
            log.Clear();
            Tap(2, 0);
            ASSERT_EQ(log.Count(Events::BooButtonPressed), 1) << expected;
            Tap(2, 0); // the snake waits for the ghost's boo
            EXPECT_EQ(log.Count(Events::BooButtonPressed), 1) << expected;
            // Plays the ghost's part: the snake's reaction is due only after this message. It is
            // not watched and so adds no entry to the log.
            Messenger::Broadcast(Events::SmallBooFinished);
            // Exactly two entries, the button press and one reaction, which also proves that the
            // other kind of reaction was not sent.
            ASSERT_EQ(log.entries.size(), 2u) << expected;
            EXPECT_EQ(log.entries.back().name, expected);
            // Lets the reaction finish; the next round's tap needs a snake at rest.
            Seconds(1.2);
            EXPECT_EQ(snake->playing(), snake->idleAnimator()) << "back at rest";
        }
        snake->gameObject()->SetActive(false);
    }
}

TEST_F(HouseObjects, TheSnakeEatsTheDogTreatWithItsParticles) {
    SnakeContainer* snake = nullptr;
    engine::ParticleSystem* particles = nullptr;
    {
        engine::AwakeBatch batch;
        auto go = Touchable("Snake", 2, 0);
        auto sparks = GameObject::Create("Sparks");
        sparks->transform()->SetParent(go->transform(), false);
        particles = sparks->AddComponent<engine::ParticleSystem>().get();
        snake = go->AddComponent<SnakeContainer>().get();
        snake->idleAnimations = Anims("Ghost_Idle_1");
        snake->intAnimations = Anims("Ghost_Giggle_1");
        snake->intPart = particles;
    }
    Frames(2);
    // The test never switches the particles off itself, so this shows that the snake hides them
    // until they are needed.
    EXPECT_FALSE(particles->gameObject()->activeSelf());
    Messenger::Broadcast(Events::DogTreat);
    EXPECT_EQ(snake->playing(), snake->eatingAnimator());
    EXPECT_TRUE(particles->isPlaying());
    // Long enough for the eating animation to end, after which the snake must rest and hide the
    // particles again.
    Seconds(1.2);
    EXPECT_EQ(snake->playing(), snake->idleAnimator());
    EXPECT_FALSE(particles->gameObject()->activeSelf());
}

// [SECTION] Spider --------------------------------------------------------------------------------

class HouseSpider : public HouseObjects {
protected:
    // Builds a spider at y = 3 below a fixed web base at y = 5. Its body is kinematic, so neither
    // gravity nor the spring moves it at first. The spring's length of 2.5 exceeds the starting
    // distance of 2, so once released the spider settles lower, near y = 2.5.
    SpiderContainer* MakeSpider(float entryChance) {
        engine::AwakeBatch batch;
        auto web = GameObject::Create("WebBase");
        web->transform()->SetPosition({1, 5, 0});
        web->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        auto go = Touchable("Spider", 1, 3);
        auto body = go->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto spring = go->AddComponent<engine::SpringJoint2D>();
        spring->SetConnectedBody(web->GetComponent<engine::Rigidbody2D>());
        spring->SetDistance(2.5f);
        spring->SetFrequency(2.0f);
        spring->SetDampingRatio(0.3f);
        auto line = go->AddComponent<engine::LineRenderer>();
        // Two points make the thread; the tests expect the one with index 1 at the web base.
        line->SetPositionCount(2);
        auto spider = go->AddComponent<SpiderContainer>();
        spider->entryChance = entryChance;
        // Equal bounds fix the wait before the descent at half a second.
        spider->entryTimeMin = spider->entryTimeMax = 0.5f;
        spider->webBase = web->transform().get();
        spider->idleAnimation = MeshAssetLoader::LoadAnimationAsset("Ghost_Idle_1");
        spider->pressAnimation = MeshAssetLoader::LoadAnimationAsset("Ghost_Giggle_1");
        return spider.get();
    }
};

TEST_F(HouseSpider, ComesDownAboutOnceInTenRoomSwitchesButNeverInTheAtticOrOnTheEasternStairs) {
    HouseRandom::Seed(11);
    SpiderContainer* spider = MakeSpider(0.1f);
    Frames(2);
    // At a chance of 0.1, 2000 switches give about 200 entries. The standard deviation is about
    // 13, so 160 to 240 allows three of them to either side; the forbidden cases must give exactly
    // none.
    struct Case {
        const std::string& room;
        bool afterTheEnd;
        int fewest, most;
    } cases[] = {{RoomsHandler::BEDROOM, false, 160, 240},
                 {RoomsHandler::ATTIC, false, 0, 0},
                 {RoomsHandler::STAIRS_EAST, false, 0, 0},
                 {RoomsHandler::KITCHEN, true, 0, 0}};
    for (const Case& c : cases) {
        SetRoomName(c.room);
        // Nothing in the loop takes this message back and the cases share one spider, so this case
        // belongs at the end of the table.
        if (c.afterTheEnd) Messenger::Broadcast(Events::EndAllThings);
        int entries = 0;
        for (int i = 0; i < 2000; ++i) {
            // No frame passes between the broadcasts, so the spider has to decide on its entry
            // while handling the message.
            Messenger::Broadcast(Events::SwitchedRoom);
            entries += spider->shown() ? 1 : 0;
            // Hides the spider again, so that shown() in the next round tells of that round's draw
            // only.
            Messenger::Broadcast<CRoom*>(Events::PreSwitchRoom, room);
        }
        EXPECT_GE(entries, c.fewest) << c.room;
        EXPECT_LE(entries, c.most) << c.room;
    }
}

TEST_F(HouseSpider, HangsOnItsSpringDropsWhenLetGoAndIsHiddenAgainByTheNextRoom) {
    // A chance of 1 makes the spider enter at the first switch.
    SpiderContainer* spider = MakeSpider(1.0f);
    auto* t = spider->transform().get();
    Frames(2);
    Messenger::Broadcast(Events::SwitchedRoom);
    EXPECT_TRUE(spider->shown());
    EXPECT_FALSE(spider->hanging()) << "it waits before coming down";
    // Covers the half second of waiting and leaves two seconds for the swing to calm down.
    Seconds(2.5);
    ASSERT_TRUE(spider->hanging());
    EXPECT_TRUE(spider->threadShown());
    const float hangingY = t->position().y;
    // Below its start at 3 shows that it came down; above 0.5 shows that the spring holds it.
    EXPECT_LT(hangingY, 3.0f);
    EXPECT_GT(hangingY, 5.0f - 4.5f) << "held by the thread";
    auto line = spider->GetComponent<engine::LineRenderer>();
    EXPECT_NEAR(line->GetPosition(1).y, 5.0f, 1e-4f);
    // Taps where the spider is now, since it has left the place where it was built.
    Tap(t->position().x, t->position().y);
    EXPECT_FALSE(spider->threadShown());
    Seconds(1.5);
    // hangingY is under 3, so this puts the spider below y = 0, past the lowest point accepted
    // while it hung.
    EXPECT_LT(t->position().y, hangingY - 3.0f) << "falling freely";
    Messenger::Broadcast<CRoom*>(Events::PreSwitchRoom, room);
    EXPECT_FALSE(spider->shown());
    EXPECT_FALSE(spider->hanging());
    // Leaving the room also undoes the fall: the spider is back at its starting height for the
    // next entry.
    EXPECT_NEAR(t->position().y, 3.0f, 1e-4f);
}

TEST_F(HouseSpider, AHiddenBooBeforeItComesDownKeepsItAtItsStartPoint) {
    SpiderContainer* spider = MakeSpider(1.0f);
    auto* t = spider->transform().get();
    Frames(2);
    Messenger::Broadcast(Events::SwitchedRoom);
    // Sent at once, while the half second of waiting still runs.
    Messenger::Broadcast(Events::HiddenBigBoo);
    // Four times the wait, so a descent that was merely delayed a little would be noticed.
    Seconds(2);
    EXPECT_TRUE(spider->shown());
    EXPECT_FALSE(spider->hanging());
    EXPECT_NEAR(t->position().y, 3.0f, 1e-4f);
}

// [SECTION] Figures -------------------------------------------------------------------------------

TEST_F(HouseObjects, TheRunOutFigureStartsInsideTheRoomAndRunsOutThroughTheDoorsSide) {
    // The figure starts 3 units from the door on the inner side and runs towards it: a door at 2.5
    // gives -0.5 and direction 1, one at -2.5 gives 0.5 and -1. A door at exactly 0 counts as a
    // left one, giving 3 and -1.
    struct Case {
        float doorX, startX, directionX;
    } cases[] = {{2.5f, -0.5f, 1}, {-2.5f, 0.5f, -1}, {0.0f, 3.0f, -1}};
    for (const Case& c : cases) {
        auto doorObject = GameObject::Create("KitchenDoor");
        doorObject->transform()->SetPosition({c.doorX, -1, 0});
        for (const char* name : {"AreaForSwitchRoom", "AreaForLerpColor"}) {
            auto area = doorObject->AddComponent<CBArea>();
            area->areaName = name;
            area->SetBox(-1, -2, 2, 4);
        }
        auto door = doorObject->AddComponent<DoorContainer>();
        // The door only supplies data to the figure here; its own component stays switched off.
        door->SetEnabled(false);
        auto figure = Touchable("RunOut", 0, 0);
        auto run = figure->AddComponent<RunOutOfDoorAnimatorContainer>();
        run->Initialize(*door, 4.0f, "RunningRight", "woman");
        const engine::Vector3 p = figure->transform()->position();
        EXPECT_FLOAT_EQ(p.x, c.startX) << c.doorX;
        EXPECT_FLOAT_EQ(p.y, RunOutOfDoorAnimatorContainer::kDefaultY);
        EXPECT_FLOAT_EQ(p.z, RunOutOfDoorAnimatorContainer::kDefaultZ);
        EXPECT_FLOAT_EQ(run->direction().x, c.directionX);
        EXPECT_FLOAT_EQ(figure->transform()->localScale().x, 1.7f);
        Seconds(1);
        // No fade has been sent yet, so a whole second must not move the figure.
        EXPECT_FLOAT_EQ(figure->transform()->position().x, c.startX) << "waits for the fade-in";
        engine::WeakRef<GameObject> weak(figure);
        Messenger::Broadcast<float>(Events::FadeToClear, 1.0f);
        // The test still holds a strong reference in figure, so the weak one need not expire; a
        // destroyed object counts as gone too.
        EXPECT_TRUE(FramesUntil([&] { return weak.Expired() || weak.Lock()->IsDestroyed(); }, 10.0));
        figure = nullptr;
        Frames(1);
        // Removes this door at once, so the next case starts without a second KitchenDoor.
        engine::Object::DestroyImmediate(doorObject);
    }
}

TEST_F(HouseObjects, TheClimbingVictimIsAnnouncedOnceAfterItWasSeenAndLeftTheView) {
    log.Watch<>(Events::ClimbingVictimLeftScreen);
    struct Case {
        // At x = 0 the climber is seen before it leaves the view. At 30 it is outside from the
        // start, so its leaving must not be announced.
        float x;
        int announcements;
    } cases[] = {{0, 1}, {30, 0}};
    for (const Case& c : cases) {
        log.Clear();
        // Set to true so that the check below can show the climber itself clearing it.
        RoomsHandler::finishedTutorial = true;
        auto go = Touchable("ClimbingVictim", c.x, -3.0f);
        go->transform()->SetLocalScale(engine::Vector3(0.01f)); // the animation's meshes are drawn large
        auto climber = go->AddComponent<ClimbingVictimContainer>();
        climber->moveSpeed = 2.0f;
        climber->SetClimbingAnim(MeshAssetLoader::LoadAnimationAsset("Ghost_Idle_1"));
        Frames(1);
        EXPECT_FALSE(RoomsHandler::finishedTutorial) << "the attic's tutorial starts over";
        // Sent before the three seconds in which the climber's movement is checked.
        Messenger::Broadcast<std::string>(Events::VictimLeftScreen, "oldman");
        Seconds(3);
        EXPECT_EQ(log.Count(Events::ClimbingVictimLeftScreen), c.announcements) << c.x;
        if (c.announcements == 0) {
            // From -3 at speed 2, three seconds lead to about -9, so the unseen climber did move
            // and was silent only because it had not been seen.
            EXPECT_LT(go->transform()->position().y, -8.0f) << "still sliding down";
            go->SetActive(false);
        }
    }
}

} // namespace
} // namespace Wispen
