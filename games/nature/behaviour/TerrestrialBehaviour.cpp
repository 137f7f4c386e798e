// The ground animals' behaviour: the inner machine, meals, swimming, the state changer, sleep, the
// hunger of the young and the locomotion blend.
//
// [SECTION] set-up and settings
// [SECTION] the inner machine
// [SECTION] each frame
// [SECTION] meals
// [SECTION] the state changer
// [SECTION] the clip blend
#include "games/nature/behaviour/TerrestrialBehaviour.h"

#include "games/nature/behaviour/AnimalDieBehaviour.h"
#include "games/nature/behaviour/AnimalEmigrateBehaviour.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/SleepingBehaviour.h"
#include "games/nature/behaviour/TerrestrialBehaviours.h"
#include "games/nature/behaviour/internal/FxCalls.h"
#include "games/nature/behaviour/internal/GroundHelpers.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/AnimalPopulationInstance.h"
#include "games/nature/ecosystem/AnimalSettings.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SubFoilageController.h"
#include "games/nature/world/effects/Popup.h"

#include "games/nature/base/Zuduze.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Nature {

// Drives a ground animal with an inner state machine that works beneath the base class's outer
// states: entering IDLE or EAT sets the outer state to NONE, entering WALK or RUN sets it to MOVE.
// BehaviourChangerUpdate decides what to do next, with food first, then fleeing, chasing, sleeping
// and joining a flock. Food passes from a periodic scan (candidateFood) to a claimed foodTarget,
// which the eating state then works on. LateUpdate takes the swimming values from Movement and
// caps the speed in water, and AnimationUpdate turns the measured speed into clip weights and
// playback speeds. SetBehaviours has to run before a state can be entered with effect, since the
// state objects are made there.
const char* ToString(TerrestrialState s) {
    switch (s) {
    case TerrestrialState::NONE: return "NONE";
    case TerrestrialState::IDLE: return "IDLE";
    case TerrestrialState::WALK: return "WALK";
    case TerrestrialState::RUN: return "RUN";
    case TerrestrialState::EAT: return "EAT";
    }
    return "?";
}

// [SECTION] set-up and settings

TerrestrialBehaviour::TerrestrialBehaviour() = default;

// Copies the base, the clips with their names and the tuned ranges, and nothing else. The state
// objects are built around their owner's pointer, so each copy needs its own from SetBehaviours().
// A new setting must be added to this list, or animals made from a template fall back to its
// default.
TerrestrialBehaviour::TerrestrialBehaviour(const TerrestrialBehaviour& o)
    : AnimalBehaviour(o), IdleSwimingAnimation(o.IdleSwimingAnimation),
      idleSwimingAnimationName(o.idleSwimingAnimationName), SwimAnimation(o.SwimAnimation),
      swimAnimationName(o.swimAnimationName), EatHappyAnimation(o.EatHappyAnimation),
      eatHappyAnimationName(o.eatHappyAnimationName), EatHappyChewRange(o.EatHappyChewRange),
      EatVeryHappyAnimation(o.EatVeryHappyAnimation), eatVeryHappyAnimationName(o.eatVeryHappyAnimationName),
      EatVeryHappyChewRange(o.EatVeryHappyChewRange), EatSadAnimation(o.EatSadAnimation),
      eatSadAnimationName(o.eatSadAnimationName), EatSadReactionTime(o.EatSadReactionTime),
      RunAnimationSpeed(o.RunAnimationSpeed), PlayPeriodRange(o.PlayPeriodRange),
      PlayDurationRange(o.PlayDurationRange), PlayProbability(o.PlayProbability),
      ChaseDurationRange(o.ChaseDurationRange), ChasePeriodRange(o.ChasePeriodRange), EatPeriodRange(o.EatPeriodRange),
      checkForFoodPeriod(o.checkForFoodPeriod), MovementDurationRange(o.MovementDurationRange),
      MovementPeriodRange(o.MovementPeriodRange) {}

// Defined here, where the state classes held by unique_ptr are complete types and can be deleted.
TerrestrialBehaviour::~TerrestrialBehaviour() = default;

void TerrestrialBehaviour::ReadTerrestrialSettings(const nlohmann::json& section, std::vector<std::string>& problems) {
    using namespace AnimalSettings;
    if (!section.is_object()) {
        // An absent section is no error: it keeps the defaults without a message.
        if (!section.is_null()) problems.push_back("terrestrial: the section is not an object");
        return;
    }
    ReadString(section, "IdleSwimingAnimation", idleSwimingAnimationName, problems);
    ReadString(section, "SwimAnimation", swimAnimationName, problems);
    ReadString(section, "EatHappyAnimation", eatHappyAnimationName, problems);
    ReadString(section, "EatVeryHappyAnimation", eatVeryHappyAnimationName, problems);
    ReadString(section, "EatSadAnimation", eatSadAnimationName, problems);
    // Windows and times in a clip, in seconds.
    constexpr float kClipSeconds = 600;
    // Reads into a copy, so a refused window leaves the old value whole: 2 to 0.5 is reported as
    // ending before it starts and changes nothing.
    const auto window = [&](const char* key, engine::Vector2& out) {
        engine::Vector2 v = out;
        if (!ReadRange(section, key, v, problems, 0, kClipSeconds)) return;
        if (v.x > v.y) {
            problems.push_back(std::string("terrestrial: ") + key + " ends before it starts");
            return;
        }
        out = v;
    };
    window("EatHappyChewRange", EatHappyChewRange);
    window("EatVeryHappyChewRange", EatVeryHappyChewRange);
    ReadFloat(section, "EatSadReactionTime", EatSadReactionTime, problems, 0, kClipSeconds);
    ReadFloat(section, "RunAnimationSpeed", RunAnimationSpeed, problems, 0, 10);
    // Timings in seconds: none negative (a range may be drawn either way).
    constexpr float kSeconds = 3600;
    ReadRange(section, "PlayPeriodRange", PlayPeriodRange, problems, 0, kSeconds);
    ReadRange(section, "PlayDurationRange", PlayDurationRange, problems, 0, kSeconds);
    ReadFloat(section, "PlayProbability", PlayProbability, problems, 0, 1);
    ReadRange(section, "ChaseDurationRange", ChaseDurationRange, problems, 0, kSeconds);
    ReadRange(section, "ChasePeriodRange", ChasePeriodRange, problems, 0, kSeconds);
    ReadRange(section, "EatPeriodRange", EatPeriodRange, problems, 0, kSeconds);
    ReadFloat(section, "checkForFoodPeriod", checkForFoodPeriod, problems, 0, kSeconds);
    ReadRange(section, "MovementDurationRange", MovementDurationRange, problems, 0, kSeconds);
    ReadRange(section, "MovementPeriodRange", MovementPeriodRange, problems, 0, kSeconds);
}

void TerrestrialBehaviour::Start() {
    // The base goes first, because the loop below works on its animation components and run clip
    // name.
    AnimalBehaviour::Start();
    // The clips of this class by their names (the base resolves its own).
    const auto resolve = [&](engine::Ref<engine::AnimationClip>& clip, std::string& name) {
        // A clip that is already set wins over the name, and the name is then taken from the clip
        // so that both agree.
        if (!clip && !name.empty()) clip = ClipNamed(name);
        if (clip) name = NameOf(clip);
    };
    resolve(IdleSwimingAnimation, idleSwimingAnimationName);
    resolve(SwimAnimation, swimAnimationName);
    resolve(EatHappyAnimation, eatHappyAnimationName);
    resolve(EatVeryHappyAnimation, eatVeryHappyAnimationName);
    resolve(EatSadAnimation, eatSadAnimationName);
    for (const auto& component : {AnimationComponent, LODAnimationComponent}) {
        if (!component || runAnimationName.empty()) continue;
        if (engine::AnimationState* run = component->GetState(runAnimationName)) run->SetSpeed(RunAnimationSpeed);
    }
    // AnimationUpdate() takes an empty name as having no such clip, so a name that found no clip
    // must not stay.
    if (!IdleSwimingAnimation) idleSwimingAnimationName.clear();
    if (!SwimAnimation) swimAnimationName.clear();
    SetTerrestrialState(TerrestrialState::IDLE);
    eatTime = 0;
    eatPeriod = Ground::Draw(EatPeriodRange);
    // The young eat twice as often: a draw of 30 seconds becomes 15.
    if (IsYoung()) eatPeriod *= 0.5f;
}

void TerrestrialBehaviour::SetBehaviours() {
    AnimalBehaviour::SetBehaviours();
    // The base call may have made its own look-around and move behaviours; they are told to end
    // their work before the assignments below delete them.
    if (lookAroundBehaviour) lookAroundBehaviour->Destroy();
    if (moveBehaviour) moveBehaviour->Destroy();
    lookAroundBehaviour = std::make_unique<TerrestrialLookAroundBehaviour>(this);
    auto move = std::make_unique<TerrestrialMoveBehaviour>(this);
    // A typed view of the object that moveBehaviour owns, used by OnQuarry() for the chase times.
    // It must be set again whenever moveBehaviour is replaced.
    terrestrialMoveBehaviour = move.get();
    moveBehaviour = std::move(move);
    runBehaviour = std::make_unique<TerrestrialRunBehaviour>(this);
    walkBehaviour = std::make_unique<TerrestrialWalkBehaviour>(this);
    terrestrialIdleBehaviour = std::make_unique<TerrestrialIdleBehaviour>(this);
    eatingBehaviour = std::make_unique<TerrestrialEatingBehaviour>(this);
    terrestrialNoneBehaviour = std::make_unique<TerrestrialNoneBehaviour>(this);
}

void TerrestrialBehaviour::DestroyBehaviours() {
    AnimalBehaviour::DestroyBehaviours();
    // Destroy() is called on the states, but the objects stay owned by their unique_ptrs. Clearing
    // terrestrialBehaviour keeps Update() from running one of them afterwards.
    for (TerrestrialBaseBehaviour* b : {static_cast<TerrestrialBaseBehaviour*>(runBehaviour.get()),
                                        static_cast<TerrestrialBaseBehaviour*>(walkBehaviour.get()),
                                        static_cast<TerrestrialBaseBehaviour*>(terrestrialIdleBehaviour.get()),
                                        static_cast<TerrestrialBaseBehaviour*>(eatingBehaviour.get()),
                                        static_cast<TerrestrialBaseBehaviour*>(terrestrialNoneBehaviour.get())})
        if (b) b->Destroy();
    terrestrialBehaviour = nullptr;
}

// An animal without its game object counts as grown: full eating period, no hunger and no
// thoughts.
bool TerrestrialBehaviour::IsYoung() const {
    return animalGameObject && animalGameObject->Growth != GrowthState::Adult;
}

// Lower is better. A loved food wins over a neutral one that is nearer by less than
// kFoodPreference, a disliked one loses by the same amount, and a food that is both is judged by
// distance alone.
float TerrestrialBehaviour::FoodScore(float distance, bool loved, bool disliked) {
    return distance - (loved ? kFoodPreference : 0.0f) + (disliked ? kFoodPreference : 0.0f);
}

// [SECTION] the inner machine

void TerrestrialBehaviour::SetTerrestrialState(TerrestrialState value) {
    // The switch compares the new value with the old one, so the field is written afterwards.
    // While the next state's Start() runs, _terrestrialState still holds the state being left.
    SwitchTerrestrialState(value);
    _terrestrialState = value;
}

// Asking for the current state again does nothing, with two exceptions: WALK or RUN under an outer
// IDLE or LOOK, and anything but NONE under SLEEP. There the inner value is left over from before
// and must be entered afresh to bring the outer state along.
void TerrestrialBehaviour::SwitchTerrestrialState(TerrestrialState newState) {
    const AnimationState s = state();
    const bool toMove = newState == TerrestrialState::WALK || newState == TerrestrialState::RUN;
    const bool change = newState != _terrestrialState ||
                        ((s == AnimationState::IDLE || s == AnimationState::LOOK) && toMove) ||
                        (s == AnimationState::SLEEP && newState != TerrestrialState::NONE);
    if (!change) return;
    // End() returning false means the state needs more time, so it joins the ending list, at most
    // once.
    if (terrestrialBehaviour && !terrestrialBehaviour->End() &&
        std::find(endingBehaviours.begin(), endingBehaviours.end(), terrestrialBehaviour) == endingBehaviours.end())
        endingBehaviours.push_back(terrestrialBehaviour);
    TerrestrialBaseBehaviour* next = nullptr;
    switch (newState) {
    case TerrestrialState::NONE: next = terrestrialNoneBehaviour.get(); break;
    case TerrestrialState::IDLE:
        // NONE is the outer state in which Update() runs the inner behaviour itself.
        SwitchState(AnimationState::NONE);
        next = terrestrialIdleBehaviour.get();
        break;
    case TerrestrialState::WALK:
        SwitchState(AnimationState::MOVE);
        next = walkBehaviour.get();
        break;
    case TerrestrialState::RUN:
        SwitchState(AnimationState::MOVE);
        next = runBehaviour.get();
        break;
    case TerrestrialState::EAT:
        // Asked before SwitchState(), while the outer state is still the one being left.
        if (waitForWakeUp() && eatingBehaviour) eatingBehaviour->WaitForWakeUp();
        SwitchState(AnimationState::NONE);
        next = eatingBehaviour.get();
        break;
    }
    terrestrialBehaviour = next;
    // No state object exists before SetBehaviours() has run; the machine then simply has no
    // current behaviour.
    if (!next) return;
    // Entered again while it was still ending: it is the current one now, not an ending one.
    std::erase(endingBehaviours, static_cast<BehaviourBase*>(next));
    next->Start();
}

// Being in EAT is not enough: the eating behaviour must be the current one and also report that it
// is eating.
bool TerrestrialBehaviour::eating() const {
    return eatingBehaviour && terrestrialBehaviour == eatingBehaviour.get() && eatingBehaviour->IsEating();
}

void TerrestrialBehaviour::SetSwiming(bool value) {
    // LateUpdate() calls this every frame; the test makes the splash and the speed change happen
    // once per crossing.
    if (value == _swiming) return;
    _swiming = value;
    if (value) OnStartSwiming();
    else OnStopSwiming();
}

void TerrestrialBehaviour::OnStopSwiming() {
    // The saved speed replaces whatever MaxSpeed was set to in the water.
    if (movement) movement->MaxSpeed = previousSpeed;
    timeSwiming = 0;
}

// [SECTION] each frame

void TerrestrialBehaviour::Update() {
    AnimalBehaviour::Update();
    // The base update may have changed the outer state, so it is read only now.
    if (state() == AnimationState::NONE && terrestrialBehaviour) terrestrialBehaviour->Update();
    ThoughtUpdate();
    // Moving without an inner state has nothing to steer it; going to IDLE also sets the outer
    // state back to NONE.
    if (state() == AnimationState::MOVE && _terrestrialState == TerrestrialState::NONE)
        SetTerrestrialState(TerrestrialState::IDLE);
    // Water drops from a drip bone, every frame between 1 and 5 seconds after leaving the water.
    const float sinceWater = engine::Time::time() - LastSwimTime;
    if (Fx::Shows(*this) && sinceWater > 1 && sinceWater < 5)
        if (const auto& bones = Fx::ActiveBones(*this))
            if (auto bone = Fx::DripBone(*bones))
                if (auto drops = WaterDripleBubbles::Instance()) drops->Fire(bone->position());
}

void TerrestrialBehaviour::LateUpdate() {
    AnimalBehaviour::LateUpdate();
    if (!movement) return;
    swimingBlend = movement->swimingBlend;
    depth = movement->depth;
    // Both values are compared as heights: at or below the water level counts as swimming,
    // equality included.
    SetSwiming(movement->depth <= movement->waterLevel);
    if (_swiming) {
        // Renewed on each swimming frame, so the times since the last swim in Update() and
        // ThoughtUpdate() run from the moment the animal leaves the water.
        LastSwimTime = engine::Time::time();
        timeSwiming += engine::Time::deltaTime();
        SwimUpdate();
    }
}

void TerrestrialBehaviour::OnStartSwiming() {
    timeSwiming = 0;
    if (!movement) return;
    Ground::PlayHubEffect(&AudioHub::AnimalSplash, movement->position);
    // With a MaxSpeed of 3.5 and a SwimSpeed of 2, 3.5 is saved and comes back on land. An animal
    // already at swimming speed keeps the earlier saved value.
    if (movement->MaxSpeed != movement->SwimSpeed) {
        previousSpeed = movement->MaxSpeed;
        movement->MaxSpeed = movement->SwimSpeed;
    }
}

void TerrestrialBehaviour::SwimUpdate() {
    if (!movement) return;
    const AnimationState s = state();
    // An animal does not rest in water. Once it walks, the test fails, so a new target is not
    // drawn every frame; with a food target held, the point is the food itself.
    if (s == AnimationState::IDLE || s == AnimationState::LOOK || _terrestrialState == TerrestrialState::IDLE) {
        movement->WalkTo(GetPositionInRange(5, 2, true));
        SetTerrestrialState(TerrestrialState::WALK);
    }
    Fx::WakeTrail(*this);
}

void TerrestrialBehaviour::ThoughtUpdate() {
    // Adults never think (and are never hungry).
    if (!IsYoung()) return;
    const float now = engine::Time::time();
    // Hunger: the population's favourite food uneaten for longer than the registry's HungerTime.
    Hungry = false;
    if (auto registry = AnimalController::Instance())
        if (AnimalObjectInstance* record = animalInstance(); record && record->PopulationInstance)
            Hungry = registry->HungerTime < now - record->PopulationInstance->LastFavTime;
    if (!natureController || natureController->ViewMode == NatureViewMode::OverView) {
        thoughtShown = false;
        // Held at the present during the overview, so the ten second wait starts only when that
        // view is left.
        lastThinkTime = now;
    } else {
        const bool canThink = terrestrialBehaviour && terrestrialBehaviour->CanThink;
        // A state that allows thinking again starts the wait over.
        if (canThink && !lastBehaviourCanThink) lastThinkTime = now;
        bool near = false;
        if (auto* cameras = Camera::CameraController::Instance())
            if (auto camera = cameras->MainCamera(); camera && movement) {
                const engine::Vector3 from = camera->transform()->position();
                const engine::Vector3 to = movement->position - from;
                // Within 15 of the camera and in front of it: a positive dot product with the view
                // direction rules out animals behind it.
                near = glm::length(to) < 15 && glm::dot(camera->transform()->forward(), to) > 0;
            }
        const bool show = Hungry && canThink && !_swiming && now - lastThinkTime > 10 && now - LastSwimTime > 5 &&
                          near && LovedFood != 0;
        // The bubble: the loved food's picture above the think-bubble bone.
        if (show) {
            // Tried once per showing. thoughtShown becomes true even when ShowThought() put up no
            // bubble, and CheckForFood() goes by that flag.
            if (!thoughtShown) ShowThought();
            thoughtShown = true;
        } else if (thoughtShown) {
            thoughtShown = false;
            // Hiding starts the ten seconds again, so the bubble does not flicker when a condition
            // comes and goes.
            lastThinkTime = now;
            if (thought) thought->Hide();
            thought = nullptr;
        }
    }
    // Kept for the next frame, where a change from false to true is looked for.
    lastBehaviourCanThink = terrestrialBehaviour && terrestrialBehaviour->CanThink;
}

void TerrestrialBehaviour::ShowThought() {
    auto pool = PopupPool::Instance();
    auto* bones = animalGameObject ? animalGameObject->ActiveBones.get() : nullptr;
    if (!pool || !bones || !bones->ThinkBubbleBone) return;
    static const char* const kPictures[] = {"Mushroom", "Acorn", "BlueBerry", "RedBerry", "Fish"};
    const char* picture = nullptr;
    // The lowest set bit decides: a LovedFood of 6 has bits 1 and 2 set and shows the acorn. With
    // none of the first five bits set there is no picture and no bubble.
    for (int i = 0; i < 5 && !picture; ++i)
        if (LovedFood & (1 << i)) picture = kPictures[i];
    if (!picture) return;
    // Clears the bone first; when a bubble was there, 0.2 is passed on below in place of 0.
    const bool removed = pool->RemoveAll(bones->ThinkBubbleBone);
    const auto tex = pool->Picture(picture);
    // A picture already up somewhere in the pool is not shown a second time.
    if (pool->AnyShowsTexture(tex)) return;
    auto animals = AnimalController::Instance();
    thought = pool->Show(bones->ThinkBubbleBone, {0, 0.25f, 0}, tex, removed ? 0.2f : 0.0f, 1.0f, 1.0f,
                         animals ? animals->ThoughtModel : nullptr);
}

void TerrestrialBehaviour::OnDestroy() {
    if (thought) thought->Hide();
    thought = nullptr;
    if (auto* bones = animalGameObject ? animalGameObject->ActiveBones.get() : nullptr)
        if (auto pool = PopupPool::Instance(); pool && bones->ThinkBubbleBone) pool->RemoveAll(bones->ThinkBubbleBone);
    thoughtShown = false;
    // The claim is given up only if it is still this animal's; another may have taken the food
    // over since, and its claim must stand.
    if (foodTarget && foodTarget->Eater.get() == static_cast<AnimalMind*>(this)) foodTarget->Eater = nullptr;
    foodTarget = nullptr;
    // The base goes last, as the steps above still need animalGameObject and its bones.
    AnimalBehaviour::OnDestroy();
}

// [SECTION] meals

bool TerrestrialBehaviour::UpdateFoodTarget() {
    const float dt = engine::Time::deltaTime();
    // Adds up only when the state changer runs. Returning true means a meal was started or
    // resumed, and the changer then does nothing more in that call.
    checkForFoodTime += dt;
    if (checkForFoodTime > checkForFoodPeriod) {
        CheckForFood();
        checkForFoodTime = 0;
    }
    eatTime += dt;
    // eatTime is not reset here, so once the period is over each further call tries GoEat() again.
    if (eatTime > eatPeriod) return GoEat();
    return false;
}

bool TerrestrialBehaviour::lookingForFood() const {
    // An animal busy with its own claimed food, or on its way to a dropped one it has claimed,
    // looks for no other.
    const bool ownMeal = foodTarget && eatingBehaviour && terrestrialBehaviour == eatingBehaviour.get() &&
                         (eatingBehaviour->IsEating() || foodTarget->IsDroped()) &&
                         foodTarget->Eater.get() == static_cast<const AnimalMind*>(this);
    if (ownMeal) return false;
    // Being stuck stops the search, except while the sleeping or eating behaviour is the outer
    // one.
    return (animalBehaviour && (animalBehaviour == sleepingBehaviour.get() ||
                                animalBehaviour == static_cast<BehaviourBase*>(eatingBehaviour.get()))) ||
           !stuck;
}

void TerrestrialBehaviour::CheckForFood() {
    if (!lookingForFood() || !movement) return;
    auto* registry = SubFoilageController::Instance();
    if (!registry) return;
    // A hungry animal with its bubble up takes only food the child dropped.
    const bool a = Hungry && thoughtShown;
    const engine::Vector3 here = movement->position;
    // The best score holds for this scan only: anything found now replaces the candidate of an
    // earlier scan, while a scan that finds nothing leaves it in place.
    float best = 9999;
    for (const engine::Ref<FoodGameObject>& food : registry->GetFoodInRadius(Ground::XZ(here), kFoodScanRadius)) {
        if (!food) continue;
        const bool dropped = food->IsDroped();
        if (a && !dropped) continue;
        if (!food->Feedable()) continue;
        if (food == lastEatenFood) continue;
        // Only dropped food can draw an animal out of its sleep.
        if (state() == AnimationState::SLEEP && !dropped) continue;
        const engine::Vector3 at = food->transform()->position();
        const float distance = Ground::HorizontalDistance(here, at);
        // A claimed food goes to the nearer animal: with its eater 3 away and this one 2 away it
        // may be taken, and a tie leaves it with the eater.
        if (food->Eater && Ground::HorizontalDistance(food->Eater->MovementPosition(), at) <= distance) continue;
        const int category = static_cast<int>(food->FoodCategory);
        const float score =
            FoodScore(distance, Ground::InMask(LovedFood, category), Ground::InMask(DislikedFood, category));
        // An animal that already has a target lets only dropped food compete with it.
        if (score < best && (!foodTarget || dropped)) {
            candidateFood = food;
            WasHungry = a;
            best = score;
        }
    }
}

bool TerrestrialBehaviour::GoEat() {
    // Tested again here, because the food may have changed since the scan that chose it.
    const bool valid = candidateFood && candidateFood->Feedable() && candidateFood != lastEatenFood;
    // Without a usable candidate there is nothing to do if no target is held or the meal is
    // already under way. A target held outside EAT goes on, which resumes a meal that was broken
    // off.
    if (!valid && (!foodTarget || _terrestrialState == TerrestrialState::EAT)) return false;
    // Only a usable candidate takes the target's place (a food that became unfeedable or is the
    // one eaten last is dropped); without one the meal goes on with the target it has. The old
    // target is given up only where this animal holds it.
    if (valid) {
        if (foodTarget && foodTarget->Eater.get() == static_cast<AnimalMind*>(this)) foodTarget->Eater = nullptr;
        foodTarget = candidateFood;
        // The food's claim now names this animal, even where another held it. This comes before
        // the state change, so the eating state starts with its target in place.
        foodTarget->Eater = engine::Ref<AnimalMind>(SelfRef<TerrestrialBehaviour>());
    }
    candidateFood = nullptr;
    // Already eating, this changes nothing in the machine and only the target is new; from sleep
    // it enters EAT again.
    SetTerrestrialState(TerrestrialState::EAT);
    return true;
}

// [SECTION] the state changer

void TerrestrialBehaviour::BehaviourChangerUpdate() {
    AnimalBehaviour::BehaviourChangerUpdate();
    if (!movement) return;
    // Food comes before everything else, fleeing included.
    if (UpdateFoodTarget()) return;
    const AnimationState s = state();
    const bool pending =
        (emigrateBehaviour && emigrateBehaviour->Pending()) || (dieBehaviour && dieBehaviour->Pending());
    // In these outer states, or with a departure or death waiting, only PendingMovement() has a
    // say; fleeing, chasing and sleep are not looked at.
    if (s == AnimationState::IDLE || s == AnimationState::DIE || s == AnimationState::EMIGRATE || pending) {
        PendingMovement();
        return;
    }
    if (Ground::AnyAlive(movement->fleeNeighbours)) {
        // An animal already running is left alone, so its run is not started anew each frame.
        if (!(s == AnimationState::MOVE && _terrestrialState == TerrestrialState::RUN))
            SetTerrestrialState(TerrestrialState::RUN);
        return;
    }
    if (Ground::AnyAlive(movement->chaseNeighbours)) {
        OnQuarry();
        // Returns even when no quarry was chosen yet, so the sleep timer below stands still while
        // there is something to chase.
        return;
    }
    sleepCheckTimer -= engine::Time::deltaTime();
    // A timer that runs out in the water stays below zero, so the check follows as soon as the
    // animal is fully on land.
    if (sleepCheckTimer < 0 && swimingBlend <= 0) {
        CheckSleep();
        return;
    }
    // Only an animal that neither follows nor leads is set walking by its flock.
    if (Ground::AnyAlive(movement->flockNeighbours) && !movement->leader && !movement->isLeader &&
        s != AnimationState::MOVE)
        SetTerrestrialState(TerrestrialState::WALK);
}

void TerrestrialBehaviour::OnQuarry() {
    if (!movement || !terrestrialMoveBehaviour) return;
    terrestrialMoveBehaviour->chaseTime += engine::Time::deltaTime();
    // Past the period the quarry is chosen again on each call, so one that is gone gives way to
    // the next living neighbour. In water no new quarry is taken.
    if (terrestrialMoveBehaviour->chaseTime > terrestrialMoveBehaviour->chasePeriod && !_swiming)
        movement->quarry = Ground::FirstAlive(movement->chaseNeighbours);
    if (movement->quarry && state() != AnimationState::MOVE) SetTerrestrialState(TerrestrialState::RUN);
}

void TerrestrialBehaviour::CheckSleep() {
    sleepCheckTimer = sleepCheckPeriod;
    // An animal without a sleep clip does not fall asleep here, and one already in SLEEP is not
    // started again.
    if (IsSleepingTime() && state() != AnimationState::SLEEP && sleepAnimation) {
        SwitchState(AnimationState::SLEEP);
        // NONE is the one inner state that leaves the outer state alone; the others would call
        // SwitchState() and end the sleep just begun.
        SetTerrestrialState(TerrestrialState::NONE);
    }
}

void TerrestrialBehaviour::OnProsecutor() {
    if (!(state() == AnimationState::MOVE && _terrestrialState == TerrestrialState::RUN))
        SetTerrestrialState(TerrestrialState::RUN);
}

void TerrestrialBehaviour::OnLeader() {
    // Any movement will do, so an animal that is running is not slowed to a walk.
    if (state() != AnimationState::MOVE) SetTerrestrialState(TerrestrialState::WALK);
}

void TerrestrialBehaviour::CheckStuck() {
    // With a food target the flag stays set and the meal keeps its course.
    if (foodTarget || !stuck || !movement) return;
    if (movement->inFrontOfWall) {
        engine::Vector3 away = movement->position - movement->target;
        away.y = 0;
        const float length = glm::length(away);
        // Steps straight back from the target: at x 4 with the target at x 7 the direction is -1
        // and the run goes to x 2. On top of the target the length is close to 0, and the zero
        // vector avoids the division.
        away = length > 1e-5f ? away / length : engine::Vector3(0);
        SetTerrestrialState(TerrestrialState::RUN);
        // Set after the state change, so it replaces any target the state chose in its start.
        movement->RunTo(movement->position + away * 2.0f);
    } else if (engine::Random::value() < 0.3f) {
        SetTerrestrialState(TerrestrialState::RUN);
        movement->RunTo(GetPositionInRange(5, 10, true));
    } else {
        SetTerrestrialState(TerrestrialState::WALK);
        movement->WalkTo(GetPositionInRange(2, 3, true));
    }
    stuck = false;
}

void TerrestrialBehaviour::EmigrateTo(engine::Vector2 pos, float emigrationRadius) {
    // The inner state is let go before the base sets up the journey, so it does not steer against
    // it.
    SetTerrestrialState(TerrestrialState::NONE);
    AnimalBehaviour::EmigrateTo(pos, emigrationRadius);
    // Taken after the base has set up the journey, so an animal that crosses water on the way
    // comes out with the travelling speed, not the one from before.
    if (movement) previousSpeed = movement->MaxSpeed;
}

void TerrestrialBehaviour::OnFleeFrom(engine::Vector3 position, float radius) {
    if (!movement) return;
    movement->DoFleeFrom(position);
    // GoTo() keeps the running speed. The offset from the danger is multiplied by the radius: 2
    // away with a radius of 4, the target lies 8 further on in the same direction.
    if (state() == AnimationState::MOVE && _terrestrialState == TerrestrialState::RUN)
        movement->GoTo(movement->position + (movement->position - position) * radius);
    else SetTerrestrialState(TerrestrialState::RUN);
}

engine::Vector3 TerrestrialBehaviour::GetPositionInRange(float range, float minDist, bool fromBiosphere) {
    // While a food target is held, each request for a random point leads to the food, and the
    // range and distance are ignored.
    if (foodTarget) return foodTarget->transform()->position();
    return AnimalBehaviour::GetPositionInRange(range, minDist, fromBiosphere);
}

// [SECTION] the clip blend

float TerrestrialBehaviour::OneShotWeight(float t, float fade, float duration) {
    // A rise, a plateau and a fall: with a fade of 0.2 and a duration of 1 the weight is 0.5 at
    // 0.1, 1 at 0.5 and 0.5 again at 0.9. Without a fade it is simply on until the duration is
    // over.
    if (!(fade > 0)) return t < duration ? 1.0f : 0.0f;
    if (t < fade) return engine::Mathf::Clamp01(t / fade);
    if (t <= duration - fade) return 1;
    return 1 - engine::Mathf::Clamp01((t - (duration - fade)) / fade);
}

TerrestrialBehaviour::Blend TerrestrialBehaviour::BlendFor(float speed, float oneShot, float swimingBlend,
                                                           bool hasIdleSwim, float walkSpeed, float runSpeed,
                                                           float runAnimationSpeed) {
    Blend b{};
    // The weights always share out 1: the one-shot takes its part first, swimming its share of
    // what is left, and idle, walk and run divide the rest.
    const float w = (1 - oneShot) * engine::Mathf::Clamp01(swimingBlend);
    const float rest = 1 - oneShot - w;
    // Idle fades out between standing still and a speed of 0.5; at 0.25 it is half.
    const float i = engine::Mathf::Clamp01(1 - 2 * speed);
    b.idle = rest * i;
    const float W = 1.2f * walkSpeed;
    // The run takes over within 30% of the way from 1.2 x the walking speed to the running speed;
    // with no way between them it is all walk up to W and all run above it.
    const float span = (runSpeed - W) * 0.3f;
    // With a walking speed of 1 and a running speed of 3, W is 1.2 and the span 0.54: half run at
    // 1.47, all run from 1.74.
    const float r = span != 0 ? engine::Mathf::Clamp01(1 - (speed - W) / span) : (speed > W ? 0.0f : 1.0f);
    b.walk = (rest - b.idle) * r;
    b.run = rest - b.idle - b.walk;
    // Without an idle-swim clip the swim clip takes the whole share, so the weights still add up.
    if (w > 0 && hasIdleSwim) {
        b.idleSwim = w * i;
        b.swim = w - b.idleSwim;
    } else {
        b.idleSwim = 0;
        b.swim = w;
    }
    b.walkSpeed = 0.7f + 0.3f * Ground::Ratio01(speed, W);
    // Runs from 0.7 up to the tuned speed: with a setting of 1.5 and a ratio of 0.5 it is 1.1.
    b.runSpeed = 0.7f + (runAnimationSpeed - 0.7f) * Ground::Ratio01(speed, runSpeed);
    return b;
}

void TerrestrialBehaviour::AnimationUpdate() {
    if (!movement) return;
    const float dt = engine::Time::deltaTime();
    // The one-shot's weight follows its clip's fades; its wait ends when it stops or has lasted
    // its duration (the idle clip takes over).
    engine::AnimationState* active = waitForAnimation && activeAnimation && !activeAnimationName.empty()
                                         ? activeAnimation->GetState(activeAnimationName)
                                         : nullptr;
    if (active) {
        const float t = active->time();
        currentAnimationBlend = OneShotWeight(t, fadeAnimationTime, animationDuration);
        if (!activeAnimation->IsPlaying(activeAnimationName)) {
            waitForAnimation = false;
        } else if (t >= animationDuration) {
            // The idle fades in over 0.1 second, the same time the one-shot's weight needs below
            // to fall from 1 to 0 at 10 per second.
            if (!idleAnimationName.empty()) activeAnimation->CrossFade(idleAnimationName, 0.1f);
            waitForAnimation = false;
        }
    } else {
        currentAnimationBlend = engine::Mathf::MoveTowards(currentAnimationBlend, 0, 10 * dt);
    }
    const float v = movement->RealVelocityMagnitude;
    if (v != 0) {
        speed = v;
    } else {
        // Turning on the spot walks.
        const float turn = std::fabs(movement->RotationVelocity);
        // A turn rate of 3 aims at a speed of 0.3, and 5 or more at 0.5, where the idle weight
        // reaches 0 and the walk clip has it all.
        speed = engine::Mathf::MoveTowards(speed, turn > 1 ? 0.5f * std::min(turn / 5, 1.0f) : 0.0f, 10 * dt);
    }
    const Blend b = BlendFor(speed, currentAnimationBlend, movement->swimingBlend, IdleSwimingAnimation != nullptr,
                             movement->walkSpeed, movement->runSpeed, RunAnimationSpeed);
    idleBlend = b.idle;
    walkBlend = b.walk;
    runBlend = b.run;
    if (!swimAnimationName.empty()) SetAnimationBlend(swimAnimationName, b.swim);
    if (!idleSwimingAnimationName.empty()) SetAnimationBlend(idleSwimingAnimationName, b.idleSwim);
    if (!idleAnimationName.empty()) SetAnimationBlend(idleAnimationName, b.idle);
    if (!walkAnimationName.empty()) SetAnimationBlend(walkAnimationName, b.walk);
    // Where walking and running share one clip, a second write would replace the walk weight just
    // set.
    if (!runAnimationName.empty() && runAnimationName != walkAnimationName) SetAnimationBlend(runAnimationName, b.run);
    // With the sleep clip standing in as the idle, the animal's own idle is no longer driven above
    // and must be held at 0.
    if (idleAnimationName != originalIdleAnimationName && !originalIdleAnimationName.empty())
        SetAnimationBlend(originalIdleAnimationName, 0);
    // The playback speeds go to both the close-up and the LOD component.
    for (const auto& component : {AnimationComponent, LODAnimationComponent}) {
        if (!component) continue;
        if (engine::AnimationState* walk = walkAnimationName.empty() ? nullptr : component->GetState(walkAnimationName))
            walk->SetSpeed(b.walkSpeed);
        if (engine::AnimationState* run = runAnimationName.empty() ? nullptr : component->GetState(runAnimationName))
            if (runAnimationName != walkAnimationName) run->SetSpeed(b.runSpeed);
    }
    // The name outlives the wait, so the cross-fade above can finish; only when the clip has
    // really stopped are the mixing transforms removed and the name cleared.
    if (!activeAnimationName.empty() && activeAnimation && !activeAnimation->IsPlaying(activeAnimationName)) {
        UnsetMixingTransforms();
        activeAnimationName.clear();
    }
}

} // namespace Feldra::Runtime::Nature
