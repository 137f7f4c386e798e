// The feeding scene, entered from the tile: Play, the waiting room, the selected animal on to
// "_Feeding" with the stars, its set made from the real content. A table of sets, each meal played
// with a scripted finger: a food of N + 1 drawings takes N + 1 bites, showing the next drawing after
// each, the last while it flies into the mouth; the single-bite food goes in one; a food that must
// be held is not eaten lying at the mouth; the three-step eaters, the chewing clock and the mouth
// that looks for the food's point all finish; the animal sleeps at least a quarter second and the
// clouds take the child back with the animal healed. Then the flight's shrinking (a table of flight
// times), two foods at the mouth bitten in one cycle, the walls outside the screen's edges, and the
// sets that cannot be fed (none, no food, no mouth, an empty collider list): logged, healed, and the
// clouds after two seconds.
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/scenes/FeedingSetData.h"
#include "games/animal_doctor/scenes/tests/FeedingPlay.h"
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/treatments/Feed_Animal.h"
#include "games/animal_doctor/treatments/Food.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Pawlo::testing {
namespace {

class FeedingScene : public HealSceneHosting {
protected:
    void TearDown() override {
        FeedingSetSource() = nullptr;
        if (m_Hook) engine::Debug::RemoveHook(m_Hook);
        HealSceneHosting::TearDown();
    }
    // In from the tile, Play, and on to the feeding for `animal` as a treatment's end goes there.
    void IntoFeeding(const std::string& animal) {
        EnterGame("Pawlo");
        ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::Menu); }, 60.0));
        Frames(10);
        auto play = engine::Object::FindObjectOfType<GUI_Button_Play>();
        ASSERT_TRUE(play);
        play->NotifyTouchFinish();
        RunSwitch();
        ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
        Game_Controller::SelectedCharacter = animal;
        GUI_Controller::SwitchScene(SceneNames::Feeding, TransitionType::Stars, false, false);
        RunSwitch();
        ASSERT_TRUE(SettledOn(SceneNames::Feeding));
    }
    std::function<void(int)> Step() {
        return [this](int n) { Frames(n); };
    }
    // Records the errors logged from now on.
    void WatchErrors() {
        m_Hook = engine::Debug::AddHook([this](engine::LogType type, const std::string& message, const std::string&) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
    }
    bool Logged(const std::string& text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }
    // The feeding reads the real set's text with `edit` applied.
    static void FeedEditedSets(std::function<void(nlohmann::json&)> edit) {
        FeedingSetSource() = [edit = std::move(edit)](const std::string& key) {
            auto json = nlohmann::json::parse(DefaultFeedingSetText(key), nullptr, false);
            if (json.is_object()) edit(json);
            return json.dump();
        };
    }

    std::vector<std::string> errors;
    int m_Hook = 0;
};

struct MealCase {
    const char* animal;
    bool threeSteps; // "StartEat" on a part
    bool polls;      // the mouth has no trigger of its own
    float chew;      // its chewing clock
    int singleBite;  // the food eaten whole (-1: none)
    int holdOnly;    // the food the mouth takes only while held (-1: none)
};

TEST_F(FeedingScene, EverySetsMealIsEatenBiteByBiteAndTheAnimalSleepsBackToTheWaitingRoom) {
    const MealCase cases[] = {
        {"Cat", false, false, 0.0f, -1, -1},        {"Dog", true, false, 0.0f, -1, -1},
        {"Marsvin", true, false, 0.35f, -1, -1},    {"Undulat", false, true, 0.0f, -1, -1},
        {"Grodilainen", false, false, 0.0f, 0, -1}, {"Snigel", false, false, 0.0f, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animal);
        IntoFeeding(c.animal);
        EXPECT_TRUE(Game_Controller::HealedAnimal.count(c.animal) == 0 || Game_Controller::HealedAnimal.at(c.animal));
        auto animal = engine::Object::FindObjectOfType<Feed_Animal>();
        ASSERT_TRUE(animal);
        ASSERT_TRUE(animal->FeedTransform);
        EXPECT_EQ(animal->FeedTransform->gameObject()->name(), Feed_Animal::kFeedPosition);
        auto mouth = animal->FeedTransform->gameObject()->GetComponent<MouthScript>();
        ASSERT_TRUE(mouth);
        EXPECT_EQ(!animal->FeedTransform->gameObject()->GetComponent<engine::Collider2D>(), c.polls);
        EXPECT_EQ(animal->hasBrokenEat, c.threeSteps);
        EXPECT_FLOAT_EQ(animal->customChewTime, c.chew);
        EXPECT_GE(animal->eatDelay, Feed_Animal::kLeastEatDelay);
        EXPECT_TRUE(animal->EatAudio);
        ASSERT_EQ(animal->MyFoods.size(), 2u);
        for (const auto& part : animal->AnimalSpriteAnimHelpers)
            EXPECT_EQ(part->gameObject()->activeSelf(), part->FindAnimation(Feed_Animal::kHappy))
                << part->gameObject()->name();

        const auto foods = animal->MyFoods;
        for (size_t i = 0; i < foods.size(); ++i) {
            SCOPED_TRACE(i);
            auto food = foods[i];
            ASSERT_TRUE(food);
            EXPECT_EQ(food->transform()->parent(), VumoNavigation::SceneObjectUtil::RootTransform());
            EXPECT_EQ(food->FeedTransform, animal->FeedTransform);
            const int drawings = static_cast<int>(food->MyColliderCache.size());
            EXPECT_EQ(food->MaxPieces, static_cast<int>(i) == c.singleBite ? 0 : drawings - 1);
            EXPECT_TRUE(food->curCollider && food->MyColliderCache.front()->activeSelf());
            if (static_cast<int>(i) == c.holdOnly) {
                // Lying at the mouth (put there, not held), the held-only food is not eaten; back on
                // the table it waits to be carried.
                const engine::Vector3 rest = food->transform()->position();
                for (engine::Vector3 to : {animal->FeedTransform->position(), rest}) {
                    food->myRB2D->SetPosition({to.x, to.y});
                    food->myRB2D->SetVelocity({0.0f, 0.0f});
                    Frames(20);
                    EXPECT_FALSE(food->eating);
                    EXPECT_EQ(food->Pieces, food->MaxPieces);
                }
            }
            const int before = animal->bitesTaken();
            const int firstFrame = food->MySpriteAnim ? food->MySpriteAnim->GetCurrentFrame() : 0;
            std::vector<int> shown;
            bool lastBiteInFlight = false;
            auto watch = [&](int n) {
                for (int k = 0; k < n; ++k) {
                    Frames(1);
                    if (!food) continue;
                    if (food->MySpriteAnim && (shown.empty() || shown.back() != food->MySpriteAnim->GetCurrentFrame()))
                        shown.push_back(food->MySpriteAnim->GetCurrentFrame());
                    // (the bite that finishes it comes as its flight ends: flying, all but that bite taken)
                    if (food->busy && food->Pieces == 0) lastBiteInFlight = true;
                }
            };
            ASSERT_TRUE(CarryFoodToTheMouth(watch, food, animal)) << "the food eaten";
            const int bites = animal->bitesTaken() - before;
            // One step: N + 1 drawings, N + 1 bites, the last as it flies in. Three steps: the bite
            // that would finish it sends it flying, and what is left goes in whole.
            const int expected = static_cast<int>(i) == c.singleBite ? 1 : c.threeSteps ? drawings - 1 : drawings;
            EXPECT_EQ(bites, expected) << "bites of a food of " << drawings << " drawings";
            EXPECT_TRUE(lastBiteInFlight) << "in flight with its last piece";
            if (static_cast<int>(i) != c.singleBite) {
                // drawing k + 1 after k bites: every drawing shown in turn
                std::vector<int> expected;
                for (int k = 0; k < drawings; ++k) expected.push_back(firstFrame + k);
                EXPECT_EQ(shown, expected);
            }
        }
        // The last food sent in: touch held, the animal asleep, the clouds after the sleepy wait.
        EXPECT_TRUE(VirtualTouch::inputBusy);
        EXPECT_EQ(animal->amountOfFoodsLeft, 0);
        ASSERT_TRUE(FramesUntil(
            [&] { return animal->AnimalSpriteAnimHelpers.front()->currentAnimName == Feed_Animal::kSleepy; }, 10.0));
        const double asleep = engine::Time::timeAsDouble();
        ASSERT_TRUE(FramesUntil([] { return GUI_Controller::GUIController->switching(); }, 5.0));
        EXPECT_GE(engine::Time::timeAsDouble() - asleep, Feed_Animal::kLeastSleep - 0.02);
        EXPECT_EQ(GUI_Controller::GUIController->UseTransitionType, TransitionType::Clouds);
        RunSwitch();
        ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
        Home();
    }
}

TEST_F(FeedingScene, FoodBroughtToTheMouthAndLetGoThereAgainAndAgainIsEatenAllTheSame) {
    IntoFeeding("Cat");
    auto animal = engine::Object::FindObjectOfType<Feed_Animal>();
    ASSERT_TRUE(animal && animal->FeedTransform);
    // (as the day's session plays it: each drag ends at the mouth and lets go there)
    for (int drag = 0; drag < 24 && animal->amountOfFoodsLeft > 0; ++drag) {
        engine::Ref<Food> food;
        for (const auto& f : animal->MyFoods)
            if (f && !f->busy) food = f;
        if (!food) break;
        const engine::Vector3 from = food->transform()->position(), to = animal->FeedTransform->position();
        FeedingFinger(engine::TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= 50; ++i) {
            FeedingFinger(engine::TouchPhase::Moved, from + (to - from) * (i / 50.0f));
            Frames(1);
        }
        FeedingFinger(engine::TouchPhase::Ended, to);
        Frames(22);
    }
    EXPECT_EQ(animal->amountOfFoodsLeft, 0);
    IntoWaitingRoom(5.0);
    Home();
}

TEST_F(FeedingScene, TheSleepyWaitIsTheSleepyLengthLessAQuarterSecondAndNeverBelowAQuarter) {
    const struct {
        std::vector<float> lengths;
        float wait;
    } cases[] = {{{}, 0.25f},     {{0.0f}, 0.25f},       {{0.3f}, 0.25f},
                 {{1.5f}, 1.25f}, {{0.1f, 1.0f}, 0.75f}, {{0.25f, 0.6f, 2.0f}, 0.35f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Feed_Animal::SleepyWait(c.lengths), c.wait);
}

TEST_F(FeedingScene, AFlightKeepsItsSizeUntilItsLastQuarterSecondAndTwoFoodsAtTheMouthAreBittenInOneCycle) {
    IntoFeeding("Cat");
    auto animal = engine::Object::FindObjectOfType<Feed_Animal>();
    ASSERT_TRUE(animal && animal->MyFoods.size() == 2u);
    // The walls stand just outside the screen's edges.
    auto scene = engine::Object::FindObjectOfType<Feed_Scene>();
    ASSERT_TRUE(scene && scene->LeftWall && scene->RightWall);
    const auto cam = engine::Camera::main();
    const float left = cam->ScreenToWorldPoint({0, 0, 0}).x, right = -left;
    EXPECT_NEAR(scene->LeftWall->transform()->position().x + 0.5f * scene->LeftWall->size().x, left, 1e-3f);
    EXPECT_NEAR(scene->RightWall->transform()->position().x - 0.5f * scene->RightWall->size().x, right, 1e-3f);

    // Two foods carried to the mouth by two fingers and held there: both bitten in the same cycle.
    const engine::Vector3 at = animal->FeedTransform->position();
    const auto a = animal->MyFoods[0], b = animal->MyFoods[1];
    const engine::Vector3 fromA = a->transform()->position(), fromB = b->transform()->position();
    auto fingers = [&](engine::TouchPhase phase, float k) {
        for (auto [finger, from] : {std::pair{5, fromA}, std::pair{6, fromB}}) {
            const engine::Vector3 w = from + (at - from) * k;
            const engine::Vector3 px = engine::Camera::main()->WorldToScreenPoint({w.x, w.y, 0.0f});
            engine::Input::InjectTouch(finger, phase, {px.x, px.y});
        }
        Frames(1);
    };
    fingers(engine::TouchPhase::Began, 0.0f);
    for (int i = 1; i <= 20; ++i) fingers(engine::TouchPhase::Moved, i / 20.0f);
    const int pa = a->Pieces, pb = b->Pieces;
    bool bitten = false;
    for (int i = 0; i < 180 && !bitten; ++i) {
        fingers(engine::TouchPhase::Stationary, 1.0f);
        bitten = a->Pieces < pa || b->Pieces < pb;
    }
    ASSERT_TRUE(bitten) << "a bite";
    EXPECT_EQ(a->Pieces, pa - 1);
    EXPECT_EQ(b->Pieces, pb - 1) << "in the same frame";
    fingers(engine::TouchPhase::Ended, 1.0f);
    Frames(30);

    // The flight's scale, a table of flight times: a 1 s flight keeps its size for 0.75 s, a 0.1 s one
    // shrinks from the start; both end at a quarter.
    const struct {
        float flight, elapsed, scale;
    } table[] = {{1.0f, 0.0f, 1.0f},  {1.0f, 0.5f, 1.0f}, {1.0f, 0.75f, 1.0f},   {1.0f, 0.875f, 0.625f},
                 {1.0f, 1.0f, 0.25f}, {0.1f, 0.0f, 1.0f}, {0.1f, 0.05f, 0.625f}, {0.1f, 0.1f, 0.25f}};
    for (const auto& row : table)
        EXPECT_NEAR(Food::FlightScale(row.flight, row.elapsed), row.scale, 1e-4f) << row.flight << " " << row.elapsed;
    // And in the scene: a real flight of 1 s.
    const double start = engine::Time::timeAsDouble();
    a->MoveToMouth(1.0f, at);
    EXPECT_TRUE(a->busy && !a->curCollider);
    for (const auto& go : a->MyColliderCache) EXPECT_FALSE(go->activeSelf());
    float firstShrink = -1.0f;
    FramesUntil(
        [&] {
            if (!a) return true;
            if (firstShrink < 0.0f && a->transform()->localScale().x < 0.999f)
                firstShrink = static_cast<float>(engine::Time::timeAsDouble() - start);
            return false;
        },
        3.0);
    EXPECT_FALSE(a) << "gone at the end of its flight";
    EXPECT_NEAR(firstShrink, 0.75f, 0.05f);
    Home();
}

struct NoMealCase {
    const char* name;
    const char* animal;
    std::function<void(nlohmann::json&)> edit; // none: the real set
    const char* logged;
};

TEST_F(FeedingScene, ASetThatCannotBeFedIsLoggedTheAnimalHealedAndTheCloudsComeAfterTwoSeconds) {
    const NoMealCase cases[] = {
        {"no set", "Zebra", nullptr, "No feeding set for Zebra"},
        {"no food", "Cat", [](nlohmann::json& j) { j["foods"] = nlohmann::json::array(); }, "No food!"},
        {"no mouth", "Cat", [](nlohmann::json& j) { j.erase("mouth"); }, "No mouth!"},
        {"refused", "Cat", [](nlohmann::json& j) { j["eatDelay"] = -1; }, "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.edit) FeedEditedSets(c.edit);
        errors.clear();
        WatchErrors();
        IntoFeeding(c.animal);
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
        if (Game_Controller::HealedAnimal.count(c.animal)) {
            EXPECT_TRUE(Game_Controller::HealedAnimal.at(c.animal));
        }
        const double settled = engine::Time::timeAsDouble();
        ASSERT_TRUE(FramesUntil([] { return GUI_Controller::GUIController->switching(); }, 5.0));
        EXPECT_NEAR(engine::Time::timeAsDouble() - settled, Feed_Scene::kNoMealSeconds, 0.1);
        EXPECT_EQ(GUI_Controller::GUIController->UseTransitionType, TransitionType::Clouds);
        RunSwitch();
        ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
        Home();
        FeedingSetSource() = nullptr;
        engine::Debug::RemoveHook(m_Hook);
        m_Hook = 0;
    }
}

TEST_F(FeedingScene, AFoodWithoutCollidersSwitchesNoneOnAndReadsNoIndexBeforeTheList) {
    FeedEditedSets([](nlohmann::json& j) { j["foods"][0]["colliders"] = nlohmann::json::array(); });
    IntoFeeding("Cat");
    auto animal = engine::Object::FindObjectOfType<Feed_Animal>();
    ASSERT_TRUE(animal && animal->MyFoods.size() == 2u);
    auto food = animal->MyFoods[0];
    EXPECT_TRUE(food->MyColliderCache.empty());
    EXPECT_FALSE(food->curCollider);
    // Bites still count and still switch nothing on.
    const int pieces = food->Pieces;
    food->EatFood(1);
    EXPECT_EQ(food->Pieces, pieces - 1);
    EXPECT_FALSE(food->curCollider);
    EXPECT_TRUE(CarryFoodToTheMouth(Step(), animal->MyFoods[1], animal)) << "the other food is eaten";
    Home();
}

TEST_F(FeedingScene, TheOlderFoodOnAStandInFollowsTheFingerShrinksNearTheMouthAndEatsDownToNothing) {
    IntoFeeding("Cat");
    auto animal = engine::Object::FindObjectOfType<Feed_Animal>();
    ASSERT_TRUE(animal);
    // The stand-in: a copy of the cat's first food's drawings on an older piece, fed by hand.
    auto go = engine::GameObject::Create("OldFood");
    go->SetActive(false);
    go->transform()->SetPosition({0.0f, -2.0f, -1.0f});
    auto drawing = animal->MyFoods[0]->MySpriteAnim;
    ASSERT_TRUE(drawing);
    engine::Object::Instantiate(drawing->gameObject())->transform()->SetParent(go->transform(), false);
    auto old = go->AddComponent<Food_oldstyle>();
    old->FeedTransform = animal->FeedTransform;
    go->SetActive(true);
    Frames(2);
    const int drawings = old->MaxPieces;
    EXPECT_EQ(drawings, drawing->GetLengthFrames(""));
    // Scales as it nears the mouth: a table of distances.
    const struct {
        float distance, scale;
    } table[] = {{10.0f, 1.0f}, {2.0f, 0.75f + 0.25f * 0.7f}, {0.5f, 0.75f + 0.25f * 0.25f}, {0.0f, 0.8125f}};
    for (const auto& row : table)
        EXPECT_NEAR(Food_oldstyle::HeldScale({1, 1, 1}, row.distance).x, row.scale, 1e-4f) << row.distance;
    for (int k = 0; k < drawings - 1; ++k) EXPECT_FALSE(old->EatFood(1));
    EXPECT_TRUE(old->EatFood(1)) << "the last piece eaten, the food goes";
    Home();
}

} // namespace
} // namespace Pawlo::testing
