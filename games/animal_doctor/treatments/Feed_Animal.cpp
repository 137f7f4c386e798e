// The feeding scene's fixed part and the fed animal (Feed_Animal.h).
#include "games/animal_doctor/treatments/Feed_Animal.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/tools/ToolSupport.h"
#include "games/animal_doctor/treatments/Food.h"
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

using engine::Ref;
using engine::Vector3;

namespace {

constexpr const char* kWaitingRoom = "_CharacterSelect";

// Both ways out of the scene end here: LeaveWithoutMeal when there is nothing to feed, and
// GoToCharSel after the last food.
void ToWaitingRoom() {
    GUI_Controller::SwitchScene(kWaitingRoom, GUI_Controller::TransitionType::Clouds, false, false);
}

// The first active transform named `name` on `t` or below it, depth first.
Ref<engine::Transform> FindNamed(const Ref<engine::Transform>& t, const std::string& name) {
    // An inactive object ends the search for its whole branch, so a name that sits below a
    // switched-off parent is not found.
    if (!t || !t->gameObject()->activeInHierarchy()) return nullptr;
    if (t->gameObject()->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (auto found = FindNamed(t->GetChild(i), name)) return found;
    return nullptr;
}

} // namespace

// [SECTION] Feed_Scene ---------------------------------------------------------------------------

float Feed_Scene::LeftWallX(float halfWidth) {
    // The wall's centre goes half its width beyond the screen edge, which puts its inner face on
    // the edge: with the edge at x = -8 and a half width of 0.5 the centre stands at -8.5. Without
    // a camera the edge counts as x = 0.
    auto cam = engine::Camera::main();
    if (!cam) return -halfWidth;
    return cam->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x - halfWidth;
}

float Feed_Scene::RightWallX(float halfWidth) {
    auto cam = engine::Camera::main();
    const float w = static_cast<float>(engine::Screen::width());
    if (!cam) return halfWidth;
    // Just the x of the converted point is used, and the half width is added here because this
    // wall lies to the right of its edge.
    return cam->ScreenToWorldPoint({w, w, w}).x + halfWidth;
}

void Feed_Scene::Start() {
    auto& healed = Game_Controller::HealedAnimal;
    const std::string animal = Game_Controller::SelectedCharacter;
    // The entry is looked up rather than indexed, so a name that is not in the table does not
    // create a new entry.
    if (auto it = healed.find(animal); it != healed.end()) it->second = true;
    if (setLoader) set = setLoader(animal);
    for (const auto& [wall, left] : {std::pair{LeftWall, true}, std::pair{RightWall, false}}) {
        if (!wall) continue;
        // The scale can be negative on a mirrored wall. The absolute value keeps the half width
        // positive, so the wall still moves outwards.
        const float half = 0.5f * std::abs(wall->size().x * wall->transform()->lossyScale().x);
        const Vector3 p = wall->transform()->position();
        wall->transform()->SetPosition({left ? LeftWallX(half) : RightWallX(half), p.y, p.z});
    }
    // This comes last, so the healed mark and the walls are already done when the scene has to
    // leave without a meal.
    if (!set) NoMeal("No feeding set for " + animal + "!");
    else if (!set->GetComponentInChildren<Feed_Animal>(true)) NoMeal("No animal!");
}

bool Feed_Scene::NoMeal(const std::string& reason) {
    // The flag lets one caller through. Without it, a set that fails for two reasons would start
    // two leaving routines and switch the scene twice. Feed_Animal::Start uses the false result to
    // log its own reason instead.
    if (m_NoMeal) return false;
    m_NoMeal = true;
    engine::Debug::LogError(reason);
    StartCoroutine(LeaveWithoutMeal());
    return true;
}

engine::Routine Feed_Scene::LeaveWithoutMeal() {
    // (the switch that brought the scene up frees touch as it ends: hold it from then on)
    while (GUI_Controller::GUIController && GUI_Controller::GUIController->switching()) co_await engine::NextFrame();
    VirtualTouch::inputBusy = true;
    co_await engine::WaitForSeconds(kNoMealSeconds);
    ToWaitingRoom();
}

// [SECTION] Feed_Animal: start and each frame ----------------------------------------------------

void Feed_Animal::Start() {
    // Written as a negated comparison so that NaN fails it too, while infinity needs the second
    // test. The header's default of 0 therefore becomes 0.1. The value serves both as the wait
    // before a bite and as the flight time of a finished food.
    if (!(eatDelay >= kLeastEatDelay) || !std::isfinite(eatDelay)) eatDelay = kLeastEatDelay;
    // Zero means no chewing clock of its own, and BrokenOfferFood then bites once per "Eat" cycle.
    if (!std::isfinite(customChewTime)) customChewTime = 0.0f;
    // (a bite that takes nothing would never finish a food, and the meal would never end)
    if (eatPieces < 1) {
        engine::Debug::LogError("Feed_Animal: a bite of " + std::to_string(eatPieces) + " pieces counts as one");
        eatPieces = 1;
    }
    MyFoods = engine::Object::FindObjectsOfType<Food>();
    amountOfFoodsLeft = static_cast<int>(MyFoods.size());
    auto root = VumoNavigation::SceneObjectUtil::RootTransform();
    // MouthScript::FoodOf climbs from a touched collider to the object directly under the root and
    // compares that with the foods. A food left deeper in the set would not be recognised there.
    for (const auto& food : MyFoods) food->transform()->SetParent(root, true);
    auto scene = engine::Object::FindObjectOfType<Feed_Scene>();
    FeedTransform = FindNamed(transform(), kFeedPosition);
    if (!FeedTransform) FeedTransform = FindNamed(transform(), kMouth);
    if (!FeedTransform) {
        if (!scene || !scene->NoMeal("No mouth!")) engine::Debug::LogError("No mouth!");
        // Leaving here keeps ready false, so Update does nothing while the scene waits to leave.
        return;
    }
    if (!FeedTransform->gameObject()->GetComponent<MouthScript>())
        FeedTransform->gameObject()->AddComponent<MouthScript>();
    int index = 0;
    for (const auto& food : MyFoods) {
        if (!food) continue;
        food->FeedTransform = FeedTransform;
        const Vector3 p = food->transform()->position();
        // Foods get separate depths so that they do not share one z: the first moves by 0.1, the
        // second by 0.2 and so on. Empty entries do not use up a step.
        food->transform()->SetPosition({p.x, p.y, p.z + 0.1f * static_cast<float>(++index)});
    }
    // The rest position is recorded before any leaning. Lean works out its targets from savePos,
    // so offsets do not add up from frame to frame.
    for (auto& object : ParallaxObjects)
        if (object.ObjectTransform) object.savePos = object.targPos = object.ObjectTransform->position();
    AnimalSpriteAnimHelpers = GetComponentsInChildren<SpriteAnimsHelper>();
    for (const auto& part : AnimalSpriteAnimHelpers) part->Play(kHappy);
    EatAudio = GetComponentInChildren<engine::AudioSource>();
    if (!EatAudio) engine::Debug::LogError("No eat audio!");
    // One part with "StartEat" is enough to choose the three-phase routine for the whole animal.
    hasBrokenEat = std::any_of(AnimalSpriteAnimHelpers.begin(), AnimalSpriteAnimHelpers.end(),
                               [](const auto& part) { return part && part->FindAnimation(kStartEat); });
    ready = true;
    // (a set without food never ends by itself: it leaves as a set without a mouth does)
    if (MyFoods.empty() && scene) scene->NoMeal("No food!");
}

void Feed_Animal::Update() {
    if (!ready) return;
    if (testEatFood()) {
        // Refreshed while a food is at the mouth and kept after it leaves, so a cycle already
        // under way still has a food to bite if the child pulls it away.
        saveFood = saveEatFood();
        if (!hasBrokenEat) {
            const bool pieces = testHasPieces();
            // A food with more than one piece waits for the running cycle to end, because a
            // restart in each frame would reset the wait before the bite.
            if ((pieces && !busyEating) || !pieces) {
                // Stopping by name before starting leaves one routine of that name running.
                StopCoroutine(kOfferFood);
                StartCoroutine(kOfferFood, OfferFood());
            }
        } else if (!busyEating) {
            StopCoroutine(kBrokenOfferFood);
            StartCoroutine(kBrokenOfferFood, BrokenOfferFood());
        }
    }
    Lean();
}

void Feed_Animal::Lean() {
    if (ParallaxObjects.empty()) return;
    Ref<Food> held;
    for (const auto& food : MyFoods) {
        if (!food) continue;
        const auto body = food->myRB2D;
        const bool moving = body && glm::length(body->velocity()) > kMovingSpeed;
        // A thrown food counts as well as a held one, and the first match in list order wins when
        // several qualify.
        if (food->foodGrabbed || moving) {
            held = food;
            break;
        }
    }
    const Vector3 mouth = FeedTransform ? FeedTransform->position() : Vector3{0.0f};
    // The share of the remaining way covered this frame. At speed 7 and a frame of 0.02 s it is
    // 0.14. A frame of 0.2 s would give 1.4, and the clamp stops that from overshooting the
    // target.
    const float k = std::clamp(ParallaxSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    for (auto& object : ParallaxObjects) {
        if (!object.ObjectTransform) continue;
        if (held) {
            const Vector3 d = held->transform()->position() - mouth;
            // The offset is the food's distance from the mouth times the multiplier: a food 4
            // units to the right with a multiplier of 0.1 shifts the target by 0.4. The z stays at
            // rest, so the drawing order by depth is kept.
            object.targPos = {object.savePos.x + d.x * object.ParallaxMultiplier.x,
                              object.savePos.y + d.y * object.ParallaxMultiplier.y, object.savePos.z};
        } else {
            object.targPos = object.savePos;
        }
        const Vector3 p = object.ObjectTransform->position();
        object.ObjectTransform->SetPosition(p + (object.targPos - p) * k);
    }
}

// [SECTION] Feed_Animal: the foods at the mouth --------------------------------------------------

bool Feed_Animal::testEatFood() const { return static_cast<bool>(saveEatFood()); }

// A busy food is already flying into the mouth and is passed over, so it neither starts a new
// cycle nor keeps one going.
Ref<Food> Feed_Animal::saveEatFood() const {
    for (const auto& food : MyFoods)
        if (food && food->eating && !food->busy) return food;
    return nullptr;
}

bool Feed_Animal::testHasPieces() const {
    auto food = saveEatFood();
    return food && food->MaxPieces > 1;
}

void Feed_Animal::SendToMouth(const Ref<Food>& food) {
    if (!food || food->busy) return;
    // The count falls when the flight starts, not when the food disappears, and the busy test
    // above keeps a food from being counted twice. With the last food, touch is blocked at once.
    if (--amountOfFoodsLeft <= 0) VirtualTouch::inputBusy = true;
    // The flight lasts eatDelay, the same time OfferFood waits before its bite, so the food
    // reaches the mouth about when the bite falls.
    food->MoveToMouth(eatDelay, FeedTransform ? FeedTransform->position() : food->transform()->position());
}

bool Feed_Animal::tryFinishFood(const Ref<Food>& overrideEatThis) {
    if (overrideEatThis) {
        // When the given food would survive the bite, the method goes on to test the foods at the
        // mouth instead of returning.
        if (overrideEatThis->testFinishFood(eatPieces)) {
            SendToMouth(overrideEatThis);
            return true;
        }
    }
    bool any = false;
    // (a copy: a food's flight may end, and the food go, while this runs)
    const auto foods = MyFoods;
    for (const auto& food : foods)
        if (food && food->eating && !food->busy && food->testFinishFood(eatPieces)) {
            SendToMouth(food);
            any = true;
        }
    return any;
}

void Feed_Animal::BiteSound(const Ref<Food>& biteThis) {
    if (!biteThis || !EatAudio) return;
    ToolSupport::PlayClip(EatAudio, biteThis->FetchBiteSound());
}

// A given food is bitten whatever its eating and busy flags say. Without one, ignoreBusy decides
// whether foods already flying to the mouth are bitten too.
bool Feed_Animal::EatSomeFood(const Ref<Food>& overrideEatThis, bool ignoreBusy) {
    if (overrideEatThis) {
        BiteSound(overrideEatThis);
        overrideEatThis->EatFood(eatPieces);
        ++m_Bites;
        return true;
    }
    bool any = false;
    const auto foods = MyFoods;
    for (const auto& food : foods)
        if (food && food->eating && (ignoreBusy || !food->busy)) {
            BiteSound(food);
            food->EatFood(eatPieces);
            ++m_Bites;
            any = true;
        }
    return any;
}

// [SECTION] Feed_Animal: the eating routines -----------------------------------------------------

void Feed_Animal::PlayAll(const std::string& name) {
    for (const auto& part : AnimalSpriteAnimHelpers)
        if (part) part->Play(name);
}

float Feed_Animal::LengthOf(const std::string& name) const {
    for (const auto& part : AnimalSpriteAnimHelpers) {
        const float s = Treatments::LengthOf(part, name);
        if (s > 0.0f) return s;
    }
    return 0.0f;
}

engine::Routine Feed_Animal::OfferFood() {
    // Set before the first wait, so that Update sees the cycle as running in the following frames.
    busyEating = true;
    while (busyEating) {
        PlayAll(kEat);
        const float cycle = std::max(LengthOf(kEat), kShortestCycle);
        // Comes before the wait so that a food about to be finished flies during it. Such a food
        // is busy by the time of the bite, which is why EatSomeFood is called with ignoreBusy
        // true.
        tryFinishFood(nullptr);
        co_await engine::WaitForSeconds(eatDelay);
        if (!EatSomeFood(nullptr, true)) {
            // (a started cycle always ends in a bite: of the food last seen at the mouth)
            auto saved = saveFood;
            if (saved && saved->gameObject()) {
                tryFinishFood(saved);
                EatSomeFood(saved, false);
            }
        }
        // Waits out the rest of the animation: with an "Eat" of 0.6 s and a delay of 0.1 s, 0.5 s
        // remain.
        co_await Treatments::Wait(cycle - eatDelay);
        // A bite clears the eating flag of a food that is not in flight. The loop therefore goes
        // on only if the mouth has reported a food again in the meantime.
        if (!testEatFood()) busyEating = false;
    }
    EndingReaction();
}

engine::Routine Feed_Animal::BrokenOfferFood() {
    busyEating = true;
    PlayAll(kStartEat);
    co_await Treatments::Wait(LengthOf(kStartEat));
    if (testEatFood()) {
        PlayAll(kEat);
        const float cycle = std::max(LengthOf(kEat), kShortestCycle);
        do {
            // Without a chewing clock, bites follow the animation cycle. With one, EatFoodCustom
            // does the biting and this loop just watches whether food is still there.
            if (!(customChewTime > 0.0f)) {
                tryFinishFood(nullptr);
                EatSomeFood(nullptr, false);
            } else if (!chewing) {
                StartCoroutine(EatFoodCustom());
            }
            co_await engine::WaitForSeconds(cycle);
        } while (testEatFood());
    } else {
        // The food was taken away during "StartEat". The food last seen still gets its one bite
        // before the mouth closes.
        auto saved = saveFood;
        if (saved && saved->gameObject()) {
            tryFinishFood(saved);
            EatSomeFood(saved, false);
        }
    }
    PlayAll(kEndEat);
    // Waits at least eatDelay, the flight time of a food sent off by the last bite, before the
    // ending reaction.
    co_await engine::WaitForSeconds(std::max(LengthOf(kEndEat), eatDelay));
    busyEating = false;
    EndingReaction();
}

engine::Routine Feed_Animal::EatFoodCustom() {
    chewing = true;
    const float chew = std::max(customChewTime, kShortestCycle);
    // Runs until BrokenOfferFood clears busyEating, which is noticed after the current chewing
    // wait.
    while (busyEating) {
        tryFinishFood(nullptr);
        EatSomeFood(nullptr, false);
        co_await engine::WaitForSeconds(chew);
    }
    chewing = false;
}

float Feed_Animal::SleepyWait(const std::vector<float>& sleepyLengths) {
    float wait = 0.0f;
    for (float s : sleepyLengths)
        if (std::isfinite(s) && s - kLeastSleep > 0.0f) {
            wait = s - kLeastSleep;
            break;
        }
    return std::max(wait, kLeastSleep);
}

void Feed_Animal::EndingReaction() {
    if (amountOfFoodsLeft < 1) {
        // Eating routines can end more than once after the last food was sent, and the flag keeps
        // the scene switch to a single start.
        if (m_Leaving) return;
        m_Leaving = true;
        PlayAll(kSleepy);
        std::vector<float> lengths;
        for (const auto& part : AnimalSpriteAnimHelpers) lengths.push_back(Treatments::LengthOf(part, kSleepy));
        StartCoroutine(GoToCharSel(SleepyWait(lengths)));
        return;
    }
    for (const auto& part : AnimalSpriteAnimHelpers)
        if (part && !part->Play(kVeryHappy) && !part->gameObject()->activeSelf()) part->Play(kHappy);
}

engine::Routine Feed_Animal::GoToCharSel(float waitTime) {
    VirtualTouch::inputBusy = true;
    co_await engine::WaitForSeconds(waitTime);
    ToWaitingRoom();
}

} // namespace Pawlo
