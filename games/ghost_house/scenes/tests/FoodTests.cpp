// Food and bowls: the mouth opening and closing with the drags, feeding the ghost or the dog,
// forced releases that never feed, falling out of the view, and the bowls' locks and hand-over.
#include "games/ghost_house/scenes/tests/GhostFixture.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace Wispen {
namespace {

// Puts food items and a bowl into a living room and moves them with touches sent straight to their
// input parsers. Two records tell the outcome: the log of named events, whose order the tests
// compare exactly, and the list of foods the ghost has eaten, which arrive with their type. A
// release either drops the item, which then falls out of view, or sends it to an eater. Items are
// looked up by name to see that they are gone, so one test step has to lose its item before the
// next creates another.
class Food : public testing::GhostHouseFixture {
protected:
    void SetUp() override {
        GhostHouseFixture::SetUp();
        House(RoomsHandler::LIVINGROOM, 0, -2);
        Log({"OpenMouth", "CloseMouth", "StartEatingProcess", "DogTreat"});
        eats = Messenger::AddListener<FoodType>(GhostEvents::EatIt, [this](FoodType t) { eaten.push_back(t); });
    }
    void TearDown() override {
        eats.Reset();
        GhostHouseFixture::TearDown();
    }
    // A food item at (x, y) with its feeding area around it, drawn as a small quad.
    FoodContainer* Item(float x, float y, FoodType type = FoodType::PLUM) {
        // The object is called "Plum" whatever its food type, since the tests search for that
        // name.
        auto go = engine::GameObject::Create("Plum");
        go->transform()->SetPosition({x, y, -2.2f});
        go->transform()->SetLocalScale({0.4f, 0.4f, 1});
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
        go->AddComponent<engine::MeshRenderer>();
        auto touch = go->AddComponent<CBArea>();
        touch->areaName = "TouchArea";
        touch->SetCircle(0, 0, 0.4f);
        auto feed = go->AddComponent<CBArea>();
        feed->areaName = "FeedArea";
        feed->SetCircle(0, 0, 1.5f);
        go->AddComponent<TouchInputParser>();
        auto f = go->AddComponent<FoodContainer>();
        f->foodType = type;
        // One frame lets the new components start before a touch reaches them.
        Frames(1);
        return f.get();
    }
    // Tests think in world positions but touches carry screen points, so the camera converts them.
    VirtualTouch::VTouchPtr At(float x, float y) {
        auto t = std::make_shared<VirtualTouch::VTouch>();
        const engine::Vector3 p = camera->WorldToScreenPoint({x, y, 0});
        t->position = {p.x, p.y, 0};
        return t;
    }
    // No pick comes before it: the first move alone counts as the start of a drag and opens the
    // mouth.
    void Drag(FoodContainer* f, float x, float y) { f->GetComponent<TouchInputParser>()->OnMove(At(x, y), true); }
    void Release(FoodContainer* f) { f->GetComponent<TouchInputParser>()->OnRelease(nullptr, true); }
    std::vector<FoodType> eaten;
    Subscription eats;
};

// The mouth follows the set of held items and not the single drags. Moving the first item again
// adds no event, and letting it go leaves the mouth open because the second is still held.
TEST_F(Food, TwoItemsOpenTheMouthOnceAndCloseItWhenTheLastIsLetGo) {
    FoodContainer* a = Item(-5, 0);
    FoodContainer* b = Item(5, 0);
    Drag(a, -5, 1);
    Drag(b, 5, 1);
    Drag(a, -5, 2);
    EXPECT_EQ(events, std::vector<std::string>{"OpenMouth"});
    EXPECT_FALSE(a->falling()) << "a dragged item has no body";
    Release(a);
    EXPECT_EQ(events, std::vector<std::string>{"OpenMouth"});
    EXPECT_TRUE(a->falling());
    Release(b);
    EXPECT_EQ(events, (std::vector<std::string>{"OpenMouth", "CloseMouth"}));
    EXPECT_TRUE(eaten.empty());
}

TEST_F(Food, LetGoNearAReadyGhostItFliesIntoTheMouthAndGivesThePowerUp) {
    FoodContainer* f = Item(1, -1, FoodType::CHILI);
    Drag(f, 0.8f, -1.2f);
    Seconds(0.2);
    Release(f);
    EXPECT_EQ(events, (std::vector<std::string>{"OpenMouth", "CloseMouth", "StartEatingProcess"}));
    // The ghost is claimed at the release, before the food arrives: it stops being ready to listen
    // and its touch is locked. The food counts as eaten only after the flight.
    EXPECT_FALSE(GhostContainer::listenReady);
    EXPECT_TRUE(ghost->TouchLocked());
    Seconds(1.0);
    EXPECT_EQ(eaten, std::vector<FoodType>{FoodType::CHILI});
    EXPECT_TRUE(FoodContainer::touchingFoods.empty());
    EXPECT_FALSE(engine::GameObject::Find("Plum")) << "the item is gone";
    EXPECT_EQ(ghost->foodState(), FoodType::CHILI);
}

// The first two cases let go by finger while the ghost cannot eat. The other three never touch the
// item: the broadcast itself has to force it out of the finger, which is why their functions
// ignore the argument.
TEST_F(Food, ItFallsWhenTheGhostCannotEatOrTheReleaseIsForced) {
    struct Case {
        const char* name;
        std::function<void(FoodContainer*)> release;
    } cases[] = {
        {"the ghost hidden in a hot spot",
         [this](FoodContainer* f) {
             auto spot = engine::GameObject::Create("GhostSpot");
             spot->transform()->SetPosition(ghost->transform()->position());
             Messenger::Broadcast<engine::Transform*, bool>(Events::GoToHotSpot, spot->transformPtr(), false);
             Release(f);
         }},
        {"the ghost listening",
         [this](FoodContainer* f) {
             ghost->listening = true;
             Release(f);
             // Put back at once, because the later cases use the same ghost.
             ghost->listening = false;
         }},
        {"a boo", [](FoodContainer*) { Messenger::Broadcast(GhostEvents::VisibleBigBoo); }},
        {"a greeting",
         [](FoodContainer*) {
             Messenger::Broadcast<engine::Transform*, float>(GhostEvents::SpotPosition, nullptr, 0);
         }},
        {"the ghost eating", [](FoodContainer*) { Messenger::Broadcast(GhostEvents::OmNomNom); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event log is cleared for each case, but the eaten list is not, so food swallowed in
        // an earlier case would show in the later ones too.
        events.clear();
        FoodContainer* f = Item(1, -1);
        Drag(f, 0.8f, -1.2f);
        c.release(f);
        EXPECT_TRUE(f->falling());
        EXPECT_EQ(events, (std::vector<std::string>{"OpenMouth", "CloseMouth"}));
        Seconds(3.0); // falls out of the view and is gone
        EXPECT_FALSE(engine::GameObject::Find("Plum"));
        EXPECT_TRUE(eaten.empty());
        Seconds(0.5);
    }
}

TEST_F(Food, OnTheWesternStairsTheDogTakesWhatIsLetGoNearIt) {
    auto dog = engine::GameObject::Create("Dog");
    dog->SetTag("Dog");
    dog->transform()->SetPosition({6, -3, 0});
    // Elsewhere the dog is not asked.
    FoodContainer* f = Item(6, -2.5f);
    Drag(f, 6, -2.6f);
    Release(f);
    EXPECT_TRUE(f->falling());
    // The first plum must be gone before the second is made, or the search by name at the end
    // could find it.
    Seconds(3.0);

    // The room is told by the name of its object, so renaming it is enough. The dog, the position
    // and the drag stay the same, which leaves the room as the only difference.
    room->gameObject()->SetName(RoomsHandler::STAIRS_WEST);
    events.clear();
    f = Item(6, -2.5f);
    Drag(f, 6, -2.6f);
    Release(f);
    Seconds(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"OpenMouth", "CloseMouth", "DogTreat"}));
    EXPECT_FALSE(engine::GameObject::Find("Plum"));
    EXPECT_TRUE(eaten.empty());
}

TEST_F(Food, AnItemFallingOutOfViewWhileDraggedClosesTheMouth) {
    FoodContainer* f = Item(0, 3);
    Drag(f, 0, 3);
    // Carried off the top of the screen (the food follows without bounds).
    Drag(f, 0, 9);
    // No release is sent, so the closing of the mouth and the emptied set have to come from the
    // item's own removal. The set is static and would otherwise carry the item into the next test.
    Seconds(1.0);
    EXPECT_FALSE(engine::GameObject::Find("Plum"));
    EXPECT_EQ(events, (std::vector<std::string>{"OpenMouth", "CloseMouth"}));
    EXPECT_TRUE(FoodContainer::touchingFoods.empty());
}

TEST_F(Food, ABowlHandsOutItsFoodUnderTheFingerAndIsLockedDuringALargeBoo) {
    auto templ = engine::GameObject::Create("Plum");
    // The template stays inactive, so it takes no part in the scene itself; the food handed out
    // has to be switched on, as checked below.
    templ->SetActive(false);
    {
        auto touch = templ->AddComponent<CBArea>();
        touch->areaName = "TouchArea";
        touch->SetCircle(0, 0, 0.4f);
        auto feed = templ->AddComponent<CBArea>();
        feed->areaName = "FeedArea";
        feed->SetCircle(0, 0, 1.5f);
        templ->AddComponent<TouchInputParser>();
        templ->AddComponent<FoodContainer>();
    }
    auto bowlObject = engine::GameObject::Create("PlumBowl");
    bowlObject->transform()->SetPosition({-4, -3, -1});
    auto area = bowlObject->AddComponent<CBArea>();
    area->areaName = "TouchArea";
    area->SetCircle(0, 0, 1);
    auto parser = bowlObject->AddComponent<TouchInputParser>();
    auto bowl = bowlObject->AddComponent<BowlContainer>();
    bowl->foodTemplate = templ;
    bowl->onAnimations = std::make_shared<AnimList>(AnimList{MeshAssetLoader::LoadAnimationAsset("Ghost_Giggle_1")});
    Frames(1);
    parser->OnPick(At(-4, -3), true);
    EXPECT_EQ(bowl->handedOut(), 1);
    auto food = bowl->lastFood();
    ASSERT_TRUE(food);
    EXPECT_NEAR(food->transform()->position().x, -4, 1e-3f);
    // The food takes the bowl's x but not its depth: the bowl is at -1, the food at -2.2, like the
    // items made by Item.
    EXPECT_NEAR(food->transform()->position().z, -2.2f, 1e-4f);
    const float turn = engine::Quat::ToEuler(food->transform()->rotation()).z;
    // Brings a turn above 180 degrees to its negative equal before the range check: 300 becomes
    // -60 and passes, while 280 becomes -80 and fails.
    const float signedTurn = turn > 180 ? turn - 360 : turn;
    EXPECT_GE(signedTurn, -70.5f);
    EXPECT_LE(signedTurn, 69.5f);
    EXPECT_TRUE(food->activeSelf());

    // The steps run in order on one bowl, so the last one shows that the end of a small boo does
    // not undo the lock set by "EndAllThings".
    struct Step {
        const char* event;
        bool locked;
    } steps[] = {
        {"HiddenBigBoo", true}, {"StartRunningOut", false}, {"EndAllThings", true}, {"SmallBooFinished", true}};
    for (const Step& s : steps) {
        Messenger::Broadcast(s.event);
        EXPECT_EQ(parser->touchBusy, s.locked) << s.event;
    }
}

} // namespace
} // namespace Wispen
