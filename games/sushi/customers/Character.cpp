// The customers: the character and its sub-components, the visit's state machine and the manager.
#include "games/sushi/customers/Character.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

namespace Maroki {

// Plays a customer's visit frame by frame. The manager starts a customer, CharacterBehavior::Step
// moves the visit from state to state, and the animator, locomotion, audio and renderer parts
// carry out what it asks, finding each other through their Character. The rest of the game is
// reached through optional hooks in one shared CustomerWorld. With a working animator, clip events
// call the "Done" methods that end a phase; without one CurrentState() is empty and the behaviour
// calls those methods itself. A customer who stands up to leave has the manager start the next, so
// two can be in view together.
const char* ToString(CharacterSate s) {
    switch (s) {
    case CharacterSate::Entering: return "Entering";
    case CharacterSate::WaitingAtFridge: return "WaitingAtFridge";
    case CharacterSate::MovingToServing: return "MovingToServing";
    case CharacterSate::WaitingForFood: return "WaitingForFood";
    case CharacterSate::Eating: return "Eating";
    case CharacterSate::Exiting: return "Exiting";
    case CharacterSate::Exited: return "Exited";
    default: return "None";
    }
}

// Built on first use and shared by all customers. CharacterManager::OnDestroy assigns a fresh
// value over it, so references to the object stay valid but the hooks behind them become empty;
// test a hook right before calling it.
CustomerWorld& GetCustomerWorld() {
    static CustomerWorld world;
    return world;
}

namespace {
// A NaN, infinite, negative or zero frame time becomes 0. Timers and walks add this value up, so a
// single NaN let through would stay in them for good.
float FrameDelta() {
    const float dt = engine::Time::deltaTime();
    return std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
}
} // namespace

// The cast gives null when the master is not a Character, which is why the parts test character
// before using it.
void CharacterSubComponent::Init() { character = dynamic_cast<Character*>(master); }

// [SECTION] Animator ------------------------------------------------------------------------------

const std::vector<CharacterAnimator::ParameterName>& CharacterAnimator::ParameterNames() {
    // The letter is the parameter's type: b bool, t trigger, i integer, f float. ReadController
    // demands each entry by name and type, so a name that a setter uses must stand here too, or a
    // controller without it would be accepted.
    static const std::vector<ParameterName> names = {
        {"isWalking", 'b'},
        {"isFoodOnPlate", 'b'},
        {"isPlateAtStation", 'b'},
        {"isSkippingPuttingAwayPlate", 'b'},
        {"isLeaving", 'b'},
        {"isSkippingReaction", 'b'},
        {"forceWalkTrigger", 't'},
        {"greetStopTrigger", 't'},
        {"enterGreetStopTrigger", 't'},
        {"sitDownTrigger", 't'},
        {"idleToWalkTrigger", 't'},
        {"standUpTrigger", 't'},
        {"exitTrigger", 't'},
        {"resetToIdleTrigger", 't'},
        {"reactToEmptyPlate", 't'},
        {"chewingFinnishedTrigger", 't'},
        {"plateEnterTrigger", 't'},
        {"plateEnterCancelTrigger", 't'},
        {"idleBreakTrigger", 't'},
        {"idlePokeTrigger", 't'},
        {"pickUpFoodPieceSkippTrigger", 't'},
        {"pokeWhileChewingTrigger", 't'},
        {"plateReactionTrigger", 't'},
        {"foodReactionTrigger", 't'},
        {"marketingFoodAnimation", 't'},
        {"marketingPlateAnimation", 't'},
        {"plateReaction", 'i'},
        {"foodNormalReaction", 'i'},
        {"foodPhysicalReaction", 'i'},
        {"foodSuperReaction", 'i'},
        {"idleBreakSelection", 'i'},
        {"foodNormalReactionVariation", 'i'},
        {"plateHeightBlend", 'f'},
        {"chewingSpeedMultiplier", 'f'},
        {"walkSpeedMultiplier", 'f'},
    };
    return names;
}

const std::vector<const char*>& CharacterAnimator::StateNames() {
    // The list has two uses: ReadController refuses a controller that lacks one of these states,
    // and CurrentState can name no other. A state that code compares by name must therefore be
    // listed here.
    static const std::vector<const char*> names = {
        "Idle_default_loop", "Idle_poke_a", "idle_break", "walk_loop", "react_plate_enter", "chewing_loop",
        "idle_to_walk", "enter_greet_stop_to_idle", "exit_restaurant_a", "walk_sit_down", "put_plate_pile",
        // The faces after a bite and as a plate arrives.
        "react_food_spicy", "react_food_hate", "react_food_dislike", "react_food_like", "react_food_love",
        "react_plate_empty", "react_plate_unsure", "react_plate_indiffrent", "react_plate_happy",
        // Each bite kind's second face, and the special one.
        "react_food_hate_b", "react_food_dislike_b", "react_food_like_b", "react_food_love_b", "react_food_sunset"};
    return names;
}

// Returns a controller that has everything the customer code asks for, or null with the reason in
// error. The checks go from the outside in: valid JSON object, readable controller, at least one
// layer, all parameters, all states. The first failure ends the reading, so error names one
// missing item even if there are more. After a success error is empty.
engine::Ref<engine::AnimatorController> CharacterAnimator::ReadController(std::string_view text, std::string& error) {
    error.clear();
    // The last argument turns exceptions off: damaged text gives a discarded value, tested on the
    // next line. Deserialize can still throw, hence the try block further down.
    const nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "a customer's controller must be a JSON object";
        return nullptr;
    }
    auto controller = engine::MakeRef<engine::AnimatorController>();
    try {
        controller->Deserialize(j);
    } catch (const std::exception& e) {
        error = std::string("a customer's controller is damaged: ") + e.what();
        return nullptr;
    }
    if (controller->layers().empty()) {
        error = "a customer's controller has no layer";
        return nullptr;
    }
    for (const auto& p : ParameterNames()) {
        const auto want = p.type == 'b'   ? engine::AnimatorControllerParameterType::Bool
                          : p.type == 't' ? engine::AnimatorControllerParameterType::Trigger
                          : p.type == 'i' ? engine::AnimatorControllerParameterType::Int
                                          : engine::AnimatorControllerParameterType::Float;
        // The type must match along with the name: a bool called "sitDownTrigger" does not count
        // as the trigger of that name.
        const bool found = std::any_of(controller->parameters().begin(), controller->parameters().end(),
                                       [&](const auto& q) { return q.name == p.name && q.type == want; });
        if (!found) {
            error = std::string("a customer's controller lacks the parameter ") + p.name;
            return nullptr;
        }
    }
    // Required states are looked for in the first layer alone, the same layer 0 that CurrentState
    // reads.
    const auto& states = controller->layers().front().states;
    for (const char* name : StateNames()) {
        if (std::none_of(states.begin(), states.end(), [&](const auto& s) { return s.name == name; })) {
            error = std::string("a customer's controller lacks the state ") + name;
            return nullptr;
        }
    }
    return controller;
}

// Null and repeated animators are dropped, so a trigger is not raised twice on the same one.
void CharacterAnimator::AddAnimator(const engine::Ref<engine::Animator>& a) {
    if (a && std::find(_animators.begin(), _animators.end(), a) == _animators.end()) _animators.push_back(a);
}

void CharacterAnimator::RemoveAnimator(const engine::Animator* a) {
    std::erase_if(_animators, [&](const engine::Ref<engine::Animator>& x) { return x.get() == a; });
}

namespace {
// Calls fn once per animator that has a controller, the customer's own first. With own = A and a
// list of A and B, A is called from the first line and skipped in the loop, then B follows. A null
// own animator is allowed, and the list still gets the call.
template <class Fn>
void EachAnimator(const engine::Ref<engine::Animator>& own, const std::vector<engine::Ref<engine::Animator>>& all,
                  Fn fn) {
    if (own && own->runtimeAnimatorController()) fn(*own);
    for (const auto& a : all)
        if (a && a != own && a->runtimeAnimatorController()) fn(*a);
}
} // namespace

void CharacterAnimator::SetTrigger(const char* name) {
    EachAnimator(animator, _animators, [&](engine::Animator& a) { a.SetTrigger(name); });
}
void CharacterAnimator::ResetTrigger(const char* name) {
    EachAnimator(animator, _animators, [&](engine::Animator& a) { a.ResetTrigger(name); });
}
void CharacterAnimator::SetBool(const char* name, bool value) {
    EachAnimator(animator, _animators, [&](engine::Animator& a) { a.SetBool(name, value); });
}
void CharacterAnimator::SetInteger(const char* name, int value) {
    EachAnimator(animator, _animators, [&](engine::Animator& a) { a.SetInteger(name, value); });
}
void CharacterAnimator::SetFloat(const char* name, float value) {
    // A non-finite value is turned into 0 before it can reach the blend and speed parameters.
    if (!std::isfinite(value)) value = 0.0f;
    EachAnimator(animator, _animators, [&](engine::Animator& a) { a.SetFloat(name, value); });
}

// Three kinds of answer matter to callers. Empty text means there is no working animator, a listed
// name is the state on layer 0, and "?" means that the animator plays something not listed. The
// last must not become empty: callers take empty as a sign to finish phases themselves, while a
// clip is in fact still running.
std::string CharacterAnimator::CurrentState() const {
    if (!animator || !animator->runtimeAnimatorController() || animator->layerCount() == 0) return {};
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    for (const char* name : StateNames())
        if (info.IsName(name)) return name;
    return "?";
}

bool CharacterAnimator::IsIdeling() const {
    const std::string s = CurrentState();
    // Without a working animator the customer stands in its idle and the visit goes on.
    return s.empty() || s == "Idle_default_loop" || s == "Idle_poke_a" || s == "idle_break";
}

// Stricter than IsIdeling: breaks and pokes do not count, nor does the default loop once a
// transition into one of them has begun. During such a transition the current state still reads
// "Idle_default_loop", so the next state has to be asked as well. animator cannot be null past the
// first test, because CurrentState gives empty text without one.
bool CharacterAnimator::IsNormalIdeling() const {
    const std::string s = CurrentState();
    if (s.empty()) return true;
    if (s != "Idle_default_loop") return false;
    if (!animator->IsInTransition(0)) return true;
    const auto next = animator->GetNextAnimatorStateInfo(0);
    return !next.IsName("idle_break") && !next.IsName("Idle_poke_a");
}

bool CharacterAnimator::IsUsingDoor() const {
    const std::string s = CurrentState();
    return s == "enter_greet_stop_to_idle" || s == "exit_restaurant_a";
}

// Customers are used again for later visits, so a trigger or flag left from the last one must not
// steer the new one. The reaction numbers go to -1, the chewing speed to 1, and the return to idle
// is triggered after the clearing. The turn of the idle breaks is left alone and carries on from
// visit to visit.
void CharacterAnimator::ResetAnimator() {
    ResetTrigger("reactToEmptyPlate");
    SetBool("isSkippingReaction", false);
    for (const char* t : {"chewingFinnishedTrigger", "plateEnterTrigger", "plateEnterCancelTrigger"}) ResetTrigger(t);
    for (const char* i : {"plateReaction", "foodNormalReaction", "foodPhysicalReaction", "foodSuperReaction"})
        SetInteger(i, -1);
    SetBool("isFoodOnPlate", false);
    SetBool("isPlateAtStation", false);
    ResetTrigger("idleBreakTrigger");
    ResetTrigger("idlePokeTrigger");
    SetBool("isWalking", false);
    for (const char* t : {"greetStopTrigger", "enterGreetStopTrigger", "sitDownTrigger", "idleToWalkTrigger",
                          "standUpTrigger", "exitTrigger"})
        ResetTrigger(t);
    SetBool("isLeaving", false);
    SetBool("isSkippingPuttingAwayPlate", false);
    SetFloat("plateHeightBlend", 0.0f);
    SetFloat("chewingSpeedMultiplier", 1.0f);
    ResetTrigger("pickUpFoodPieceSkippTrigger");
    ResetTrigger("pokeWhileChewingTrigger");
    SetTrigger("resetToIdleTrigger");
    _isDoorOpen = false;
}

void CharacterAnimator::IdleBreaker() {
    // The two idle breaks are used in turn.
    SetInteger("idleBreakSelection", _nextIdleBreakSelection);
    _nextIdleBreakSelection = (_nextIdleBreakSelection + 1) % 2;
    SetTrigger("idleBreakTrigger");
}

// The number is set before the trigger, so that the transition the trigger starts already finds
// the new reaction. SetFoodReaction keeps the same order.
void CharacterAnimator::SetPlateReaction(CharacterPlateReaction r) {
    _plateReaction = r;
    SetInteger("plateReaction", static_cast<int>(r));
    SetTrigger("plateReactionTrigger");
}

void CharacterAnimator::SetFoodReaction(CharacterFoodNormalReaction n, CharacterFoodPhysicallReaction p,
                                        CharacterFoodSuperReaction s) {
    _foodNormalReaction = n;
    _foodPhysicalReaction = p;
    // Goes up on each call, so two equal reactions in a row can still be told apart.
    ++_foodReactionNumber;
    SetInteger("foodNormalReaction", static_cast<int>(n));
    SetInteger("foodPhysicalReaction", static_cast<int>(p));
    SetInteger("foodSuperReaction", static_cast<int>(s));
    _foodSuperReaction = s;
    // The upper bound is left out, as in StartRotation, where the same call picks an index: the
    // result runs from 0 to the number of variations less one.
    _foodReactionVariation = engine::Random::Range(0, NUMBER_OF_NORMAL_REACTIONS_VARIATIONS);
    SetInteger("foodNormalReactionVariation", _foodReactionVariation);
    SetTrigger("foodReactionTrigger");
}

void CharacterAnimator::TriggerAnimation(CharacterFoodNormalReaction n, CharacterFoodPhysicallReaction p) {
    SetFoodReaction(n, p, CharacterFoodSuperReaction::None);
    SetTrigger("marketingFoodAnimation");
}

void CharacterAnimator::TriggerPlateAnimation(CharacterPlateReaction r) {
    SetPlateReaction(r);
    SetTrigger("marketingPlateAnimation");
}

// Hooks two moments of the visit to animator states: the plate's way to the pile and the bite. The
// behaviours are handed character as it is now, so Init must have run first; with a null character
// they do nothing. Passing null takes the animator away, and the visit then runs without clips.
void CharacterAnimator::AttachAnimator(const engine::Ref<engine::Animator>& a) {
    animator = a;
    if (a) a->AddStateBehaviour("put_plate_pile", std::make_shared<CharacterPutPlateOnPile>(character));
    if (a) a->AddStateBehaviour("chewing_loop", std::make_shared<CharacterTakeBite>(character));
}

// [SECTION] Reactions' effects and the chopsticks ---------------------------------------------------

namespace {
// Hangs a system on a pivot, placed on it.
void ParentAndReset(const engine::Ref<engine::ParticleSystem>& system, const engine::Ref<engine::Transform>& pivot) {
    // The parent is set first, because the local position and rotation that follow are relative to
    // it. The quaternion is written w first, so 1, 0, 0, 0 means no turn.
    auto t = system ? system->transform() : nullptr;
    if (!t || !pivot) return;
    t->SetParent(pivot, false);
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}
} // namespace

// The flash system is taken once and kept for all later photos. Without the pivot or the hook none
// is taken, and CameraFlash then returns at once.
void CharacterAnimator::LateSetup() {
    if (!phoneFlashPivot || !GetCustomerWorld().particleSystem) return;
    _phoneFlashSystem = GetCustomerWorld().particleSystem(EffectType::PhoneFlash);
    ParentAndReset(_phoneFlashSystem, phoneFlashPivot);
}

// Asks for a separate system for each pivot, so two ears can smoke together. If none is to be had
// for one pivot, the others still get theirs.
void CharacterAnimator::PlayOnPivots(EffectType type, const std::vector<engine::Ref<engine::Transform>>& pivots) {
    const auto& take = GetCustomerWorld().particleSystem;
    for (const auto& pivot : pivots) {
        auto system = take ? take(type) : nullptr;
        if (!system || !pivot) continue;
        ParentAndReset(system, pivot);
        system->Play();
    }
}

void CharacterAnimator::StartEarSmoke() {
    if (earSmokePivots.empty()) {
        engine::Debug::Log("Should start ear smoke but no earsmoke pivots pressent.");
        return;
    }
    PlayOnPivots(EffectType::CharacterEarSmoke, earSmokePivots);
}

void CharacterAnimator::StartSweating() {
    if (sweatPivots.empty()) {
        engine::Debug::Log("Should start ear smoke but no sweat pivots pressent.");
        return;
    }
    PlayOnPivots(EffectType::CharacterSweat, sweatPivots);
}

// Remembers where the plate lies as seen from the hand, so that CarryPlate can put it back there
// as the hand moves. The turn is inverse(hand) * plate; CarryPlate multiplies by the hand's
// rotation again, which at the moment of the grab gives back the plate's own rotation, so it does
// not jump.
void CharacterAnimator::GrabPlate(const engine::Ref<engine::Transform>& plate) {
    if (!plate || !platePivot) return;
    _pickedUpPlate = plate;
    _pickedUpPlateLocalToHand = platePivot->InverseTransformPoint(plate->position());
    _pickedUpPlateLocalToHandRotation = glm::inverse(platePivot->rotation()) * plate->rotation();
    _pickedUpPlateTime = 0.0f;
    PlayServingSound(CustomerServingSound::PlateGrab);
}

// The impact sounds only when a plate is held. A time of -1 means that none is.
void CharacterAnimator::DropPlate() {
    if (_pickedUpPlate) PlayServingSound(CustomerServingSound::PlateImpact);
    _pickedUpPlate = nullptr;
    _pickedUpPlateTime = -1.0f;
}

// Plays at the customer's place in the stereo picture and at 0.8 of its volume: 0.5 gives 0.4.
// Without an audio part the pan is 0 and the volume 1, so 0.8 is sent. A non-finite pan falls back
// to the centre, a non-finite volume to silence.
void CharacterAnimator::PlayServingSound(CustomerServingSound sound) const {
    const auto& play = GetCustomerWorld().playServingSound;
    if (!play) return;
    const auto* audio = character ? character->characterAudio.get() : nullptr;
    const float pan = audio ? audio->GetAudioPan() : 0.0f;
    const float volume = audio ? audio->GetAudioVolume() : 1.0f;
    play(sound, std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f,
         std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) * 0.8f : 0.0f);
}

void CharacterAnimator::CarryPlate(float deltaTime) {
    if (!_pickedUpPlate || !platePivot) return;
    _pickedUpPlateTime += std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime : 0.0f;
    _pickedUpPlate->SetPosition(platePivot->TransformPoint(_pickedUpPlateLocalToHand));
    _pickedUpPlate->SetRotation(platePivot->rotation() * _pickedUpPlateLocalToHandRotation);
}

void CharacterAnimator::CameraFlash(CharacterCFlashDirection direction) {
    if (!_phoneFlashSystem || !phoneFlashPivot) return;
    // Put back on the pivot each time, so that the offset and half turn of an earlier forward
    // flash do not remain for a backward one.
    ParentAndReset(_phoneFlashSystem, phoneFlashPivot);
    if (direction == CharacterCFlashDirection::forward) {
        _phoneFlashSystem->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.065f));
        _phoneFlashSystem->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    }
    _phoneFlashSystem->Play();
}

void CharacterAnimator::RattleChopstickHolder() {
    if (GetCustomerWorld().rattleChopSticks) GetCustomerWorld().rattleChopSticks();
    PlayServingSound(CustomerServingSound::ChopsticksGrab);
    if (character && character->characterRenderer) character->characterRenderer->SetChopSticksRenderer(true);
}

// Shows the pair in the hand and hides the one in the pocket; PutingDownChopstickInPocket is the
// reverse. Calling either twice changes nothing, as the renderer acts on a change alone.
void CharacterAnimator::PickingUpChopsticksFromPocket() {
    if (!character || !character->characterRenderer) return;
    character->characterRenderer->SetBreastpocketChopSticksRenderer(false);
    character->characterRenderer->SetChopSticksRenderer(true);
}

void CharacterAnimator::PutingDownChopstickInPocket() {
    if (!character || !character->characterRenderer) return;
    character->characterRenderer->SetChopSticksRenderer(false);
    character->characterRenderer->SetBreastpocketChopSticksRenderer(true);
}

// [SECTION] Renderer ------------------------------------------------------------------------------

namespace {
// Switches the renderer and its game object together.
void ShowRenderers(const std::vector<engine::Ref<engine::Renderer>>& renderers, bool enabled) {
    for (const auto& r : renderers) {
        if (!r) continue;
        r->SetEnabled(enabled);
        if (auto go = r->gameObject()) go->SetActive(enabled);
    }
}
} // namespace

// Returns at once when nothing changes, which lets the waiting state call this in every step
// without touching the renderers.
void CharacterRenderer::SetChopSticksRenderer(bool enabled) {
    if (enabled == _chopstickActive) return;
    ShowRenderers(chopsticksRenderer, enabled);
    _chopstickActive = enabled;
}

void CharacterRenderer::SetBreastpocketChopSticksRenderer(bool enabled) {
    if (enabled == _breastpocketChopstickActive) return;
    ShowRenderers(breastpocketChopsticksRenderers, enabled);
    _breastpocketChopstickActive = enabled;
}

// The watch is copied from its template once; the test of _watch keeps a second Setup from adding
// another. It is hung on the pivot before its local offset, turn and scale are set, and then
// switched on, whatever the template's own state.
void CharacterRenderer::Setup() {
    SetChopSticksRenderer(false);
    if (watchPivot && watchTemplate && !_watch) {
        _watch = engine::Object::Instantiate(watchTemplate);
        if (auto t = _watch ? _watch->transform() : nullptr) {
            t->SetParent(watchPivot, false);
            t->SetLocalPosition(watchOffset);
            t->SetLocalRotation(engine::Quat::Euler(watchRotation.x, watchRotation.y, watchRotation.z));
            t->SetLocalScale(watchScale);
            _watch->SetActive(true);
        }
    }
}

// The locator's x scale serves as the phone's brightness, so a clip can light the halo by scaling
// it. The sound is tied to the moment the light comes on: with scales 0, 0.0005, 0.4, 0.6 and 0 it
// plays at 0.4, stays quiet at 0.6, and is armed again by the last 0.
void CharacterRenderer::LateTick() {
    if (!phoneHalo || !phoneHaloLocator) return;
    float lit = phoneHaloLocator->localScale().x;
    // A locator keyed at 0 reads a hair above it once its clip is sampled: that is dark too.
    if (!std::isfinite(lit) || lit < 1e-3f) lit = 0.0f;
    _phoneHaloTint = lit;
    engine::MaterialPropertyBlock block;
    // The block is read before it is written back, so values other than the tint are kept.
    phoneHalo->GetPropertyBlock(block);
    block.SetFloat("_Tint", lit);
    phoneHalo->SetPropertyBlock(block);
    // The halo shows only while lit.
    phoneHalo->SetEnabled(lit > 0.0f);
    if (lit > 0.0f && !_didPlayPhoneSound) {
        if (character && character->characterAudio) character->characterAudio->PlayPhoneFX();
        _didPlayPhoneSound = true;
    } else if (lit <= 0.0f) {
        _didPlayPhoneSound = false;
    }
}

// For a customer with clips, entering the chewing state is what takes the bite.
// StepEatingWithoutAnimator calls TakeBite itself instead.
void CharacterTakeBite::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (!_character || !_character->characterBehavior) return;
    auto& behavior = *_character->characterBehavior;
    // Only a customer eating from a plate with food left bites; a skipped or cut-short chew does not.
    if (behavior.State() != CharacterSate::Eating || !behavior.IsFoodOnPlate() || behavior.ShouldLeave()) return;
    behavior.TakeBite();
}

// The event times are read again at each entry and the clock starts over, so the state can be
// played once for every plate.
void CharacterPutPlateOnPile::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_character && _character->characterAnimator) {
        _grabEventTime = _character->characterAnimator->puttingPlateOnPileGrabTime;
        _dropEventTime = _character->characterAnimator->puttingPlateOnPileDropTime;
    }
    _time = 0.0f;
}

void CharacterPutPlateOnPile::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int, float deltaTime) {
    if (!_character || !_character->characterBehavior) return;
    const float t0 = _time;
    _time += std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime : 0.0f;
    if (t0 < _grabEventTime && _grabEventTime <= _time) _character->characterBehavior->PlatePickUpGrab();
    if (_character->characterAnimator) _character->characterAnimator->CarryPlate(_time - t0);
    if (t0 < _dropEventTime && _dropEventTime <= _time) _character->characterBehavior->PlatePickUpDrop();
}

// [SECTION] Locomotion ----------------------------------------------------------------------------

void CharacterLocoMotion::StartWalking(CustomerWalk walk, float startTime) {
    // Forgets the spot the customer was held at. Step would otherwise pull it back there as soon
    // as the walk is over.
    _currentPosition = nullptr;
    _currentPath = walk;
    _hasPath = true;
    _walkTime = startTime;
    _isWalking = true;
    if (character && character->characterAnimator) character->characterAnimator->SetBool("isWalking", true);
    // Placed at once, not at the next step, so it is not seen for a frame at its old place.
    PlaceOnWalk();
}

// The spot is remembered as well as applied: while no walk runs, Step places the customer on it
// again each time, so it follows a spot that moves.
void CharacterLocoMotion::SetPosition(const engine::Ref<engine::Transform>& spot) {
    _currentPosition = spot;
    if (spot && trans) trans->SetPositionAndRotation(spot->position(), spot->rotation());
}

// Ends the walk without reporting it as completed, so a caller must move the visit on by itself,
// as SitDownAtStation does.
void CharacterLocoMotion::StopWalking() {
    _hasPath = false;
    _isWalking = false;
}

void CharacterLocoMotion::PlaceOnWalk() {
    auto routes = GetCustomerWorld().routes;
    if (!routes || !character || !trans) return;
    trans->SetPositionAndRotation(routes->Position(_currentPath, character->characterID, _walkTime),
                                  routes->Rotation(_currentPath, character->characterID, _walkTime));
}

void CharacterLocoMotion::Tick() { Step(FrameDelta()); }

// Completion is reported for a single step, as the flag is cleared here at the start. The
// behaviour has to look between two steps, or it misses the end of the walk and the visit stands
// still.
void CharacterLocoMotion::Step(float dt) {
    _isWalkingComplete = false;
    if (_isWalking) {
        auto routes = GetCustomerWorld().routes;
        if (!_hasPath || !routes || !character || !routes->HasWalk(_currentPath, character->characterID)) {
            // A walk with no route ends where it is, so the visit is never stuck on it.
            _isWalking = false;
            _hasPath = false;
            _isWalkingComplete = true;
            return;
        }
        // The position on the route is a fraction that ends at 1, while the advance is a distance,
        // walkingSpeed * dt, which the route turns into the next fraction. If that is not a finite
        // number, the walk is taken as finished.
        const float t = routes->NextT(_currentPath, character->characterID, _walkTime, walkingSpeed * dt, 0.0005f);
        _walkTime = std::isfinite(t) ? t : 1.0f;
        PlaceOnWalk();
        if (_walkTime >= 1.0f) {
            _isWalking = false;
            _hasPath = false;
            _isWalkingComplete = true;
        }
    } else if (_currentPosition && trans) {
        trans->SetPositionAndRotation(_currentPosition->position(), _currentPosition->rotation());
    }
}

// [SECTION] Audio ---------------------------------------------------------------------------------

float CharacterAudio::SubStationPan(float worldX) {
    // Distance from the middle decides, not the side: x = 0 gives -0.5, x = 9 and x = -9 give 0, x
    // = 18 gives 0.5. Values beyond 1 are cut off later in AudioLevelTick.
    return std::isfinite(worldX) ? std::abs(worldX) / 18.0f - 0.5f : 0.0f;
}

// A source can go on to play something else after this sound. Comparing the stored play number
// keeps a fade or a level change from reaching that other sound.
bool CharacterAudio::IsLive(const Sounding& record) {
    return record.source && record.source->PlayID == record.playID && !record.source->IsDone();
}

void CharacterAudio::FadeOutLastSound(const Sounding& record) {
    if (IsLive(record)) record.source->FadeOut(kVoiceFadeSeconds);
}

// The sound's own loudness is kept apart from the customer's level: 0.5 of its own at a level of
// 0.8 plays at 0.4, and returns to 0.5 when the level is 1.
void CharacterAudio::SetAudioLevel(const Sounding& record, float volume, float pan) {
    if (!IsLive(record) || !record.source->Source) return;
    record.source->Source->SetVolume(std::clamp(record.ownVolume * volume, 0.0f, 1.0f));
    record.source->Source->SetPanStereo(std::clamp(pan, -1.0f, 1.0f));
}

// Starts a sound and returns what is needed to steer it later. The record comes back without a
// source if the pack has no such sound, if just the plain play hook is set, or if playSound gives
// none. Callers replace their last record only when there is a source, so an unsuccessful start
// does not lose hold of the sound before it.
CharacterAudio::Sounding CharacterAudio::Sound(const std::string& sound, bool voice) {
    Sounding record;
    if (audioPack) {
        const auto effect = audioPack->Effect(sound);
        if (!effect) return record; // an empty sound is skipped
        if (voice && !CharacterAudioPack::IsSoundLoaded(effect) && !effect->Clips.empty() && effect->Clips[0])
            engine::Debug::Log("playing unloaded sound! " + effect->Clips[0]->name());
    }
    if (!playSound) {
        if (play) play(sound);
        return record;
    }
    auto source = playSound(sound, _currentAudioPan, _currentAudioVolume);
    if (!source) return record; // no source (a scene loading): the channel keeps what it had
    record.source = source;
    record.playID = source->PlayID;
    // Takes the customer's level out again to find the sound's own loudness: a source at 0.4 under
    // a level of 0.8 has 0.5. At level 0 there is nothing to divide by, and the record keeps its
    // starting value.
    if (source->Source && _currentAudioVolume > 0.0f)
        record.ownVolume = std::clamp(source->Source->volume() / _currentAudioVolume, 0.0f, 1.0f);
    return record;
}

void CharacterAudio::PlayVoice(const std::string& sound) {
    if (sound.empty()) return;
    // Voices not yet fading begin to; those already fading keep their speed. At 0.2 s the speed is
    // 5 per second, and Step removes a voice once it reaches 0.
    for (auto& v : voices)
        if (v.fadeSpeed <= 0.0f) v.fadeSpeed = 1.0f / kVoiceFadeSeconds;
    voices.push_back({sound, 1.0f, 0.0f});
    // The voice still speaking fades out over 0.2 s as the new one starts.
    FadeOutLastSound(lastSound);
    if (auto record = Sound(PackMember(sound), true); record.source) lastSound = record;
}

void CharacterAudio::PlayEffect(const std::string& sound) {
    if (sound.empty()) return;
    effects.push_back(sound);
    FadeOutLastSound(lastSFX);
    if (auto record = Sound(PackMember(sound), false); record.source) lastSFX = record;
}

// Forgets the lists at once but fades the last voice and effect instead of cutting them.
void CharacterAudio::StopAllAudio() {
    voices.clear();
    effects.clear();
    loop.clear();
    _loopThisFrame.clear();
    walkLoop = false;
    FadeOutLastSound(lastSound);
    FadeOutLastSound(lastSFX);
}

// The volume for the sub-station is worked out once, here; AudioLevelTick uses the stored value
// for as long as that setup is shown. The place is the pivot if there is one, else the customer's
// own, else the origin.
void CharacterAudio::Setup() {
    const engine::Vector3 at = pivot ? pivot->position() : trans ? trans->position() : engine::Vector3{0.0f};
    if (toolVolumeAt) {
        const float v = toolVolumeAt(at);
        toolAudioVolumeTarget = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    }
}

void CharacterAudio::Tick() { Step(FrameDelta()); }

// Moves volume and pan a little toward their targets, then passes them to the last voice and the
// last effect. While there is no setup, both stay as they are.
void CharacterAudio::AudioLevelTick(float dt) {
    const StationSetupType setup = currentSetup ? currentSetup() : StationSetupType::None;
    if (setup == StationSetupType::None) return;
    const engine::Vector3 at = pivot ? pivot->position() : trans ? trans->position() : engine::Vector3{0.0f};
    if (setup == StationSetupType::SubStation) {
        _targetAudioVolume = toolAudioVolumeTarget;
        _targetAudioPan = SubStationPan(at.x);
    } else {
        _targetAudioVolume = volumeAt ? volumeAt(at) : 1.0f;
        _targetAudioPan = panAt ? panAt(at) : 0.0f;
    }
    _targetAudioVolume = std::isfinite(_targetAudioVolume) ? std::clamp(_targetAudioVolume, 0.0f, 1.0f) : 0.0f;
    _targetAudioPan = std::isfinite(_targetAudioPan) ? std::clamp(_targetAudioPan, -1.0f, 1.0f) : 0.0f;
    // Moves by at most step and lands exactly on the target: from 0.2 toward 0.5 by 0.1 gives 0.3,
    // and from 0.45 it gives 0.5, not 0.55. Without that it would swing around the target.
    const auto toward = [](float current, float target, float step) {
        return std::abs(target - current) <= step ? target : current + (target > current ? step : -step);
    };
    _currentAudioVolume = toward(_currentAudioVolume, _targetAudioVolume, AUDIO_LEVEL_SPEED * dt);
    _currentAudioPan = toward(_currentAudioPan, _targetAudioPan, AUDIO_PAN_SPEED * dt);
    SetAudioLevel(lastSound, _currentAudioVolume, _currentAudioPan);
    SetAudioLevel(lastSFX, _currentAudioVolume, _currentAudioPan);
}

// Hands the source from the last request back to the hook and stores what it returns. A new name
// starts with an empty entry in the map. With a pack, loops it does not hold are not asked for.
void CharacterAudio::RequestLoop(const std::string& name) {
    if (!playLoop || (audioPack && !audioPack->Loop(name))) return;
    auto& source = loopSources[name];
    source = playLoop(name, source, _currentAudioPan, _currentAudioVolume);
}

// The levels move first, so loops requested below use this step's volume and pan.
void CharacterAudio::Step(float dt) {
    dt = std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
    AudioLevelTick(dt);
    for (auto& v : voices)
        if (v.fadeSpeed > 0.0f) v.volume = std::max(0.0f, v.volume - v.fadeSpeed * dt);
    std::erase_if(voices, [](const Voice& v) { return v.fadeSpeed > 0.0f && v.volume <= 0.0f; });
    // The animated customer chews, or idles plainly at the counter, in its animator's states.
    if (_loopThisFrame.empty() && character && character->characterAnimator && character->characterBehavior) {
        // Reached only when nobody asked for a loop this step. CurrentState must not be empty for
        // the idle loop, as IsNormalIdeling also says yes for a customer without an animator.
        const auto& anim = *character->characterAnimator;
        const auto state = character->characterBehavior->State();
        if (anim.IsChewing()) _loopThisFrame = "chewing_loop";
        else if (state == CharacterSate::WaitingForFood && !anim.CurrentState().empty() && anim.IsNormalIdeling())
            _loopThisFrame = "idle_loop";
    }
    // A loop sounds only while it is asked for every frame.
    if (_loopThisFrame != loop && !_loopThisFrame.empty() && play && !playLoop) play(_loopThisFrame);
    // Takes the request and empties it in one go. Whoever wants the loop to go on must ask again
    // before the next step.
    loop = std::exchange(_loopThisFrame, {});
    if (loop == "chewing_loop") RequestLoop("chewingLoop");
    if (loop == "idle_loop") RequestLoop("idleLoop");
    if (walkLoop) RequestLoop("walkingLoop");
    if (walkLoop && loop.empty()) loop = "walk_loop";
}

// [SECTION] Behaviour -----------------------------------------------------------------------------

CharacterAnimator* CharacterBehavior::Anim() const { return character ? character->characterAnimator.get() : nullptr; }
CharacterLocoMotion* CharacterBehavior::Loco() const {
    return character ? character->characterLocoMotion.get() : nullptr;
}
CharacterTasteReactions* CharacterBehavior::Taste() const {
    return character ? character->characterTasteReactions.get() : nullptr;
}
CharacterAudio* CharacterBehavior::Audio() const { return character ? character->characterAudio.get() : nullptr; }
// True also for an animator in a state that is not listed. The behaviour uses this to decide who
// makes the sounds: with a rig the clips do, without one the behaviour does.
bool CharacterBehavior::Rigged() const { return Anim() && !Anim()->CurrentState().empty(); }

StationType CharacterBehavior::Station() const {
    const auto& world = GetCustomerWorld();
    return world.currentStation ? world.currentStation() : StationType::None;
}

// The two ends may be given in either order.
float CharacterBehavior::RandomIdleBreak() const {
    const float lo = std::min(idleBreakRange.x, idleBreakRange.y), hi = std::max(idleBreakRange.x, idleBreakRange.y);
    return engine::Random::Range(lo, hi);
}

void CharacterBehavior::Setup() {}

void CharacterBehavior::Tick() { Step(FrameDelta()); }

void CharacterBehavior::EnterRestaurant() {
    _shouldLeaveResaurant = false;
    _characterSate = CharacterSate::Entering;
    if (auto* l = Loco()) l->StartWalking(CustomerWalk::Enter, 0.0f);
    if (auto* a = Audio()) a->walkLoop = true;
    _isExetingTroughDoor = false;
}

// A customer going through the door counts as gone, although its state stays Exiting until
// ExitDone.
bool CharacterBehavior::HaveExited() const {
    return _characterSate == CharacterSate::None || _characterSate == CharacterSate::Exited || _isExetingTroughDoor;
}

// Carries the visit forward by one step. The shortcut to the counter comes before the switch, so
// the switch already sees the state it chose. States that wait for a clip ask CurrentState() for
// empty text and then call the clip's ending method directly; without that a customer with no
// animator would wait for ever.
void CharacterBehavior::Step(float dt) {
    auto* anim = Anim();
    auto* loco = Loco();
    if (!anim || !loco || !character) return;
    auto& world = GetCustomerWorld();

    // Early move: the child already waits at the counter, so the customer skips the fridge, once
    // the leaver is out of the way.
    const bool early =
        _characterSate == CharacterSate::Entering || _characterSate == CharacterSate::WaitingAtFridge ||
        (_characterSate == CharacterSate::MovingToServing && loco->GetWalkTime() < SERVING_STATION_SKIPP_START_TIME);
    if (Station() == StationType::Serving && early) {
        engine::Ref<Character> leaver = character->manager ? character->manager->GetLeavingCharacter() : nullptr;
        bool outOfTheWay = !leaver || leaver.get() == character;
        if (!outOfTheWay) {
            const auto& lb = *leaver->characterBehavior;
            const auto& ll = *leaver->characterLocoMotion;
            // The leaver is out of the way once it has gone or is at the door, or when its exit
            // walk has passed a set fraction. A leaver still standing up blocks the shortcut,
            // which is tried again in the next step.
            outOfTheWay = lb.HaveExited() || (lb.State() == CharacterSate::Exiting && ll.IsWalkning() &&
                                              ll.GetWalkTime() >= LEAVING_CHARACHTER_LEAVING_WALKING_LENGHT);
        }
        if (outOfTheWay) {
            if (!anim->IsWalking()) {
                anim->SetTrigger("forceWalkTrigger");
                anim->SetBool("isWalking", true);
            }
            _characterSate = CharacterSate::MovingToServing;
            _waitingAtFrigeTime = -1.0f;
            // Starts part of the way along the route. As the walk time now equals the limit tested
            // with < above, a customer on this walk is not moved ahead a second time.
            loco->StartWalking(CustomerWalk::WalkingToServing, SERVING_STATION_SKIPP_START_TIME);
            anim->CloseDoorIfOpen();
            if (world.switchChair) world.switchChair(*character, true);
        }
    }

    switch (_characterSate) {
    case CharacterSate::Entering:
        // Runs in the one step that reports the end of the walk. From then on the greeting clip's
        // event has to end this state, except in the two cases below.
        if (loco->IsWalkCompleted()) {
            if (world.routes) loco->SetPosition(world.routes->Spot(CustomerSpot::Fridge, character->characterID));
            anim->SetTrigger("enterGreetStopTrigger");
            anim->SetBool("isWalking", false);
            if (auto* a = Audio()) a->walkLoop = false;
            // Without a working animator no greeting plays to end the wait, so it ends here.
            if (anim->CurrentState().empty()) EnterGreetingStopDone();
            // An animator left standing in its idle (the customer came in switched off) plays no
            // greeting either: the wait ends here too.
            else if (anim->IsNormalIdeling()) {
                // The greeting was asked for but will not be waited for, so its trigger is taken
                // back and cannot set it off later.
                anim->ResetTrigger("enterGreetStopTrigger");
                EnterGreetingStopDone();
            }
        }
        break;
    case CharacterSate::WaitingAtFridge:
        // The wait begins anew for as long as the fridge is the current station. It runs out only
        // after the player has been elsewhere for longer than WAIT_AT_FRIDGE_TIME without a break.
        if (Station() == StationType::Fridge) {
            _waitingAtFrigeTime = 0.0f;
        } else {
            _waitingAtFrigeTime += dt;
            if (_waitingAtFrigeTime > WAIT_AT_FRIDGE_TIME) {
                _waitingAtFrigeTime = -1.0f;
                // The state changes before the walk begins: IdleToWalkDone, called by the clip's
                // event or directly below, starts it and returns in any other state.
                _characterSate = CharacterSate::MovingToServing;
                if (auto* a = Audio()) a->MovingToServing();
                anim->SetTrigger("idleToWalkTrigger");
                anim->SetBool("isWalking", true);
                if (anim->CurrentState().empty()) IdleToWalkDone();
            }
        }
        break;
    case CharacterSate::MovingToServing:
        if (loco->IsWalkCompleted()) SitDownAtStation();
        break;
    case CharacterSate::WaitingForFood: {
        if (character->characterRenderer) character->characterRenderer->SetChopSticksRenderer(false);
        CustomerMeal* meal = world.servingMeal ? world.servingMeal() : nullptr;
        // Leaving comes first but waits for an idle, so no clip is cut. Until then a served meal
        // is ignored, because the next branch asks that the customer is not leaving. Idle breaks
        // come last.
        if (_shouldLeaveResaurant && anim->IsIdeling()) {
            _shouldLeaveResaurant = false;
            LeaveRestaurant_Internal();
        } else if (meal && !_shouldLeaveResaurant) {
            Eat(*meal);
        } else if (anim->IsIdeling()) {
            _idleBreakCountDown -= dt;
            if (_idleBreakCountDown < 0.0f) {
                anim->IdleBreaker();
                // Without its rig's clips the stand-in voices its break and its phone's photo itself.
                if (auto* a = Audio(); a && !Rigged()) {
                    a->SoundEvent("IdleBreaker");
                    a->PlayPhoneFX();
                    a->SoundEvent("CameraSound");
                }
                _idleBreakCountDown = RandomIdleBreak();
            }
            if (anim->IsNormalIdeling())
                if (auto* a = Audio()) a->PlayLoop("idle_loop");
        }
        break;
    }
    // With clips, _chewedTime is the bite's clock: 0 when armed, above 0 while chewing, -1 when no
    // bite is being timed. The clock runs only in the chewing state, so the way there does not
    // count.
    case CharacterSate::Eating: {
        if (anim->CurrentState().empty()) {
            StepEatingWithoutAnimator(dt);
            break;
        }
        const bool chewing = anim->IsChewing();
        if (_chewedTime >= 0.0f && chewing) {
            _chewedTime += dt;
            if (auto* a = Audio()) a->PlayLoop("chewing_loop");
            if (_shouldLeaveResaurant) SkippEatingFoodPieceWithoutPoke();
            if (_chewedTime > _foodReactions.chewingTime) {
                DoFoodReaction();
                // Stopped after the reaction, so the same bite cannot cause a second one while the
                // chewing state lasts.
                _chewedTime = -1.0f;
            }
        } else if (_chewedTime > 0.0f && anim->IsIdeling()) {
            StopEating();
            _chewedTime = -1.0f;
        } else if (anim->IsIdeling() && _shouldLeaveResaurant) {
            StopEating();
            LeaveRestaurant_Internal();
        }
        break;
    }
    case CharacterSate::Exiting:
        // A stand-up the animator let pass (raised while a clip was ending) is asked for again.
        if (!_hasStoodUp && anim->IsNormalIdeling() && !anim->CurrentState().empty())
            anim->SetTrigger("standUpTrigger");
        if (loco->IsWalkCompleted() && !_isExetingTroughDoor) ExitTroughDoor();
        break;
    case CharacterSate::Exited:
        // The second walk, outside the door, is over; switching the customer off also sets the
        // state back to None.
        if (loco->IsWalkCompleted()) character->DeactivateCharacter();
        break;
    case CharacterSate::None: break;
    }
}

// The state is set first, since CharacterSitDownStarted tests it. The customer takes its serving
// spot there, when the sitting clip reports its start, and not here.
void CharacterBehavior::SitDownAtStation() {
    _characterSate = CharacterSate::WaitingForFood;
    Loco()->StopWalking();
    Anim()->SetTrigger("sitDownTrigger");
    Anim()->SetBool("isWalking", false);
    if (auto* a = Audio()) a->walkLoop = false;
    _idleBreakCountDown = RandomIdleBreak();
    if (auto* a = Audio(); a && !Rigged()) {
        a->SoundEvent("CharacterSitDown");
        a->SoundEvent("CharacterSitDownFX");
    }
    if (Anim()->CurrentState().empty()) CharacterSitDownStarted();
}

// Answers only while entering. If the customer was already sent on to the counter, a late event
// from the greeting clip must not put it back to the fridge.
void CharacterBehavior::EnterGreetingStopDone() {
    if (_characterSate != CharacterSate::Entering) return;
    _characterSate = CharacterSate::WaitingAtFridge;
    _waitingAtFrigeTime = 0.0f;
    if (auto* a = Audio(); a && !Rigged()) a->SoundEvent("CharacterEnter");
}

void CharacterBehavior::IdleToWalkDone() {
    if (_characterSate != CharacterSate::MovingToServing || !character) return;
    Loco()->StartWalking(CustomerWalk::WalkingToServing, 0.0f);
    if (auto* a = Audio()) a->walkLoop = true;
    if (GetCustomerWorld().switchChair) GetCustomerWorld().switchChair(*character, true);
}

void CharacterBehavior::CharacterSitDownStarted() {
    if (auto* a = Audio(); a && _characterSate == CharacterSate::WaitingForFood) a->SitDownCompleted();
    auto& world = GetCustomerWorld();
    if (world.routes && character)
        Loco()->SetPosition(world.routes->Spot(CustomerSpot::Serving, character->characterID));
}

// The stand-up can be asked for more than once, so its event can come again. _hasStoodUp lets the
// first one through; a second would start the exit walk over from the beginning.
void CharacterBehavior::StandUpDone() {
    if (_characterSate != CharacterSate::Exiting || !character || _hasStoodUp) return;
    _hasStoodUp = true;
    Loco()->StartWalking(CustomerWalk::Exit, 0.0f);
    if (auto* a = Audio()) {
        a->walkLoop = true;
        a->StandUpCompleted();
    }
    if (GetCustomerWorld().removeFromChair) GetCustomerWorld().removeFromChair(*character);
}

// The customer stands at the exit spot while the door clip plays. The flag keeps Step from
// triggering it again, and ExitDone clears it when the outside walk starts.
void CharacterBehavior::ExitTroughDoor() {
    auto& world = GetCustomerWorld();
    if (world.routes) Loco()->SetPosition(world.routes->Spot(CustomerSpot::Exit, character->characterID));
    Anim()->SetTrigger("exitTrigger");
    _isExetingTroughDoor = true;
    if (Anim()->CurrentState().empty()) ExitDone();
}

void CharacterBehavior::ExitDone() {
    if (auto* a = Audio()) a->ExetingComplete();
    _characterSate = CharacterSate::Exited;
    Loco()->StartWalking(CustomerWalk::Exited, 0.0f);
    _isExetingTroughDoor = false;
}

// Called in each step while a meal is served and the customer waits. A plate with food changes the
// state to Eating, which ends those calls. An empty one leaves the state as it is, so _meal is
// used to recognise a plate already dealt with.
void CharacterBehavior::Eat(CustomerMeal& meal) {
    if (_shouldLeaveResaurant) return;
    auto* anim = Anim();
    anim->SetBool("isPlateAtStation", true);
    if (meal.GetFoodCount() < 1) {
        if (_meal == &meal) return; // already on its way to the pile
        engine::Debug::LogWarning("Reacting to eating an empty plate! This should not happen!");
        // An empty plate does not stay on the counter: the customer puts it on the pile as it does
        // an eaten one (the animator goes there with a plate at the station and no food on it).
        _meal = &meal;
        anim->SetBool("isFoodOnPlate", false);
        // _meal has to be set by now, because PlatePickUpGrab returns without one. PlatePickUpDrop
        // ends in StopEating, which clears it again.
        if (anim->CurrentState().empty()) {
            PlatePickUpGrab();
            PlatePickUpDrop();
        }
        return;
    }
    _meal = &meal;
    _characterSate = CharacterSate::Eating;
    _havePickedUpFood = false;
    _foodOnPlate = true;
    // Arms the bite's clock, so the first chewing state is timed from its start.
    _chewedTime = 0.0f;
    const CharacterPlateReaction reaction = Taste() ? Taste()->GetPlateReaction(meal) : CharacterPlateReaction::None;
    anim->SetPlateReaction(reaction);
    // The plate's verdict is known only now, after the rig's plate-enter clip has played: it is
    // voiced here, on a rig too.
    if (auto* a = Audio(); a && reaction != CharacterPlateReaction::None)
        a->SoundEvent(std::string("Plate") + ToString(reaction));
    if (GetCustomerWorld().registerReaction)
        GetCustomerWorld().registerReaction(CharacterFoodNormalReaction::None, CharacterFoodPhysicallReaction::None,
                                            reaction);
    anim->SetBool("isFoodOnPlate", true);
    anim->PickingUpChopsticksFromPocket();
    const float h = GetCustomerWorld().pileHeight ? GetCustomerWorld().pileHeight() : 0.0f;
    // A non-finite pile height counts as 0, and anything above 1 blends as 1.
    anim->SetFloat("plateHeightBlend", std::clamp(std::isfinite(h) ? h : 0.0f, 0.0f, 1.0f));
    anim->SetBool("isSkippingReaction", false);
}

// Takes a stack from the plate and adds it to the belly within the same call. The reaction comes
// later, when the chewing time is over, so the belly is already counted by then.
void CharacterBehavior::TakeBite() {
    ++_bitesTaken;
    // Without its rig the bite's chopsticks click, leaving the plate's voice to speak on.
    if (auto* a = Audio(); a && !Rigged()) a->PlayEffect("pickUpFoodFX");
    if (auto* a = Anim()) a->RattleChopstickHolder();
    PickUpFoodStarted();
    PickUpFoodFromPlate();
    HidePickedUpFood();
}

// Does in turn what the clips would drive: leave if asked, chew what is in hand, take the next
// bite, or carry the empty plate to the pile. One of these happens per step. With a chewing time
// of 2 and steps of 0.5 the reaction comes at 2.5, since the test is >. It empties the stack in
// hand, and the next step goes on to a bite or the pile.
void CharacterBehavior::StepEatingWithoutAnimator(float dt) {
    if (_shouldLeaveResaurant) {
        StopEating();
        LeaveRestaurant_Internal();
        return;
    }
    if (!_pickedUpFoodStack.empty()) {
        _chewedTime = std::max(_chewedTime, 0.0f) + (std::isfinite(dt) && dt > 0.0f ? dt : 0.0f);
        if (auto* a = Audio()) a->PlayLoop("chewing_loop");
        if (_chewedTime > _foodReactions.chewingTime) {
            DoFoodReaction();
            _chewedTime = -1.0f;
        }
        return;
    }
    if (IsFoodOnPlate()) {
        TakeBite();
        return;
    }
    if (_characterSate != CharacterSate::Eating) return; // the bite found nothing: it leaves
    PlatePickUpGrab();
    PlatePickUpDrop();
}

// Chooses the next stack, through the taste part if there is one, and works out its reactions at
// once. If the plate gives nothing, the meal is cleared and the customer sets out to leave. A
// stack still held from before is destroyed first, as the new one replaces the list.
void CharacterBehavior::PickUpFoodFromPlate() {
    if (!_pickedUpFoodStack.empty()) DestroyPickUpFood();
    _isPickingUpFood = true;
    if (!_meal) return;
    FoodStack stack = Taste() ? Taste()->GetFoodStack(*_meal) : _meal->GetPlatingFoodStack();
    _pickedUpFoodStack = stack;
    if (!stack.empty()) {
        _foodReactions = Taste() ? Taste()->GetFoodReactions(stack) : CharacterFoodReactions{};
        Anim()->SetFloat("chewingSpeedMultiplier", _foodReactions.chewingMultiplier);
        _chewedTime = 0.0f;
        // Asked after the stack has been taken: with the last one gone this is false, and the
        // animator can go on to the plate instead of another bite.
        _foodOnPlate = _meal->GetFoodCount() > 0;
        Anim()->SetBool("isFoodOnPlate", _foodOnPlate);
    } else {
        _foodOnPlate = false;
        _chewedTime = -1.0f;
        _isPickingUpFood = false;
        Anim()->SetBool("isFoodOnPlate", false);
        _meal->ClearMeal();
        LeaveRestaurant();
    }
}

void CharacterBehavior::HidePickedUpFood() {
    if (auto* t = Taste()) t->AddToBelly(_pickedUpFoodStack);
    _isPickingUpFood = false;
}

// The reactions were stored when the bite was taken, so the food itself can be destroyed before
// they are shown. Without a rig the voice, the smoke and the sweat are started here too.
void CharacterBehavior::DoFoodReaction() {
    Anim()->SetTrigger("chewingFinnishedTrigger");
    DestroyPickUpFood();
    Anim()->SetFoodReaction(_foodReactions.normalReaction, _foodReactions.physicalReaction,
                            _foodReactions.superReaction);
    if (auto* a = Audio(); a && !Rigged()) {
        if (_foodReactions.normalReaction != CharacterFoodNormalReaction::None)
            a->SoundEvent(std::string("Food") + ToString(_foodReactions.normalReaction));
        if (_foodReactions.physicalReaction == CharacterFoodPhysicallReaction::Spicy) a->PlayEffect("spicy");
    }
    // Too hot: the ears smoke and the sweat drops come (on a rig, from its spicy face's events).
    if (_foodReactions.physicalReaction == CharacterFoodPhysicallReaction::Spicy && !Rigged()) {
        Anim()->StartEarSmoke();
        Anim()->StartSweating();
    }
    if (GetCustomerWorld().registerReaction)
        GetCustomerWorld().registerReaction(_foodReactions.normalReaction, _foodReactions.physicalReaction,
                                            CharacterPlateReaction::None);
}

void CharacterBehavior::DestroyPickUpFood() {
    auto& world = GetCustomerWorld();
    for (const FoodInstance* f : _pickedUpFoodStack)
        if (world.destroyFood) world.destroyFood(f);
    _pickedUpFoodStack.clear();
}

// The flag lets a plate be taken up once and must be set before PlatePickUpDrop does anything.
// Without a meal there is nothing to take.
void CharacterBehavior::PlatePickUpGrab() {
    if (_pickedUpPlate || !_meal) return;
    _pickedUpPlate = true;
    if (auto* a = Anim(); a && GetCustomerWorld().servingPlate) a->GrabPlate(GetCustomerWorld().servingPlate());
    if (GetCustomerWorld().plateTakenUp) GetCustomerWorld().plateTakenUp();
}

// Ends a plate. Stacks still on it are collected first and handed to the pile, which has to happen
// before StopEating clears _meal and the state. Only then is it decided whether the customer stays
// for another plate or goes, because it is full or was asked to.
void CharacterBehavior::PlatePickUpDrop() {
    if (!_pickedUpPlate) return;
    if (auto* a = Anim()) a->DropPlate();
    std::vector<FoodStack> left;
    if (_characterSate == CharacterSate::Eating && _foodOnPlate && _meal) {
        while (_meal->GetFoodCount() >= 1) {
            FoodStack s = _meal->GetPlatingFoodStack();
            if (s.empty()) break; // a meal that counts stacks it cannot give: no endless loop
            left.push_back(std::move(s));
        }
    }
    if (GetCustomerWorld().putPlateOnPile) GetCustomerWorld().putPlateOnPile(left);
    _pickedUpPlate = false;
    _havePickedUpFood = false;
    StopEating();
    if ((Taste() && Taste()->IsBelyFull()) || _shouldLeaveResaurant) LeaveRestaurant_Internal();
}

void CharacterBehavior::StopEating() {
    if (!_pickedUpFoodStack.empty()) {
        HidePickedUpFood();
        DestroyPickUpFood();
    }
    _meal = nullptr;
    _chewedTime = -1.0f;
    // A customer asked to leave keeps its state here. Step relies on that: in Eating it still
    // reaches the branch that waits for an idle and then calls LeaveRestaurant_Internal.
    if (!_shouldLeaveResaurant) _characterSate = CharacterSate::WaitingForFood;
    _foodOnPlate = false;
    Anim()->SetBool("isFoodOnPlate", false);
    Anim()->SetBool("isPlateAtStation", false);
    Anim()->PutingDownChopstickInPocket();
}

// Only notes the wish to leave and shortens the current clip; Step makes the customer stand up
// once it is idle. Outside waiting and eating the call does nothing. An earlier customer still on
// its way out is switched off now.
void CharacterBehavior::LeaveRestaurant() {
    if (_characterSate != CharacterSate::WaitingForFood && _characterSate != CharacterSate::Eating) return;
    auto* anim = Anim();
    anim->SetBool("isSkippingReaction", true);
    anim->SetBool("isLeaving", true);
    if (!_havePickedUpFood) anim->SetBool("isSkippingPuttingAwayPlate", true);
    if (anim->IsChewing() || _isPickingUpFood) {
        anim->SetTrigger("chewingFinnishedTrigger");
        DestroyPickUpFood();
    }
    _shouldLeaveResaurant = true;
    if (character && character->manager) character->manager->DeactivatePreviusCharacter();
}

// Called in each step while leaving. Setting _isPickingUpFood holds it to one trigger, until
// HidePickedUpFood clears the flag.
void CharacterBehavior::SkippEatingFoodPieceWithoutPoke() {
    if (Anim()->IsChewing() && IsFoodOnPlate() && !_isPickingUpFood) {
        Anim()->SetTrigger("pickUpFoodPieceSkippTrigger");
        _isPickingUpFood = true;
    }
}

// The point of no return. The state and _hasStoodUp must be set before StandUpDone, which tests
// both. The next customer is started from here, while this one is still getting up.
void CharacterBehavior::LeaveRestaurant_Internal() {
    _characterSate = CharacterSate::Exiting;
    _hasStoodUp = false;
    if (auto* a = Audio()) {
        a->StandUp();
        a->PlayVoice("goodbye");
    }
    Anim()->SetTrigger("standUpTrigger");
    Anim()->SetBool("isWalking", true);
    if (GetCustomerWorld().clearPile) GetCustomerWorld().clearPile();
    if (character && character->manager) character->manager->ActivateNewCharacter(*character);
    if (Anim()->CurrentState().empty()) StandUpDone();
}

// What a poke does depends on the moment. With food left it hurries a chewing customer to the next
// piece, and the flag blocks further pokes until that is picked up. On the last piece it skips the
// reaction instead. An idle customer just reacts to the poke, and in other states nothing happens.
void CharacterBehavior::PokeAtServingStation() {
    auto* anim = Anim();
    if (!anim) return;
    const bool chewing = anim->IsChewing();
    if (chewing && _meal && _meal->GetFoodCount() > 0 && !_isPickingUpFood) {
        anim->SetTrigger("pokeWhileChewingTrigger");
        if (auto* a = Audio()) a->PlayVoice("pokeWhileEating");
        _isPickingUpFood = true;
    } else if (chewing && _meal && _meal->GetFoodCount() == 0 && !_isPickingUpFood) {
        anim->SetBool("isSkippingReaction", true);
        anim->SetTrigger("pokeWhileChewingTrigger");
        if (auto* a = Audio()) a->PlayVoice("pokeWhileEating");
    } else if (anim->IsIdeling()) {
        anim->SetTrigger("idlePokeTrigger");
        if (auto* a = Audio()) a->PlayVoice("poke");
    }
}

// An approaching plate is noticed only from an idle, so it does not interrupt another clip.
void CharacterBehavior::PlateEnterOnConveyorBelt(bool isEmpty) {
    auto* anim = Anim();
    if (!anim || !anim->IsIdeling()) return;
    anim->SetTrigger("plateEnterTrigger");
    if (isEmpty) anim->SetTrigger("reactToEmptyPlate");
}

void CharacterBehavior::CancelReactToPlateEneter() {
    auto* anim = Anim();
    if (anim && anim->IsReactingToPlateEnter()) anim->SetTrigger("plateEnterCancelTrigger");
}

engine::Vector3 CharacterBehavior::GetCounterPosition() const {
    return trans ? trans->position() : engine::Vector3{0.0f};
}

// Converted by number alone, so the two enums must keep the same values for the same customer.
CounterCharacterId CharacterBehavior::GetCounterCharacterId() const {
    return character ? static_cast<CounterCharacterId>(static_cast<int>(character->characterID))
                     : CounterCharacterId::None;
}

// Puts the visit's fields back for the next one. A value of -1 in the two timers means that they
// are not running.
void CharacterBehavior::ResetCharacter() {
    _characterSate = CharacterSate::None;
    _shouldLeaveResaurant = _isExetingTroughDoor = _isPickingUpFood = _havePickedUpFood = _foodOnPlate = false;
    _pickedUpPlate = false;
    _meal = nullptr;
    _pickedUpFoodStack.clear();
    _idleBreakCountDown = 0.0f;
    _waitingAtFrigeTime = -1.0f;
    _chewedTime = -1.0f;
}

// [SECTION] Character -----------------------------------------------------------------------------

Character::Character(const Character& o) : MasterBehaviour(o), characterID(o.characterID) {}

// Init, EnterRestaurant and DeactivateCharacter all come through here first, which is why the
// latter two can use the parts without testing them for null.
void Character::EnsureParts() {
    InitSubComponent(characterTasteReactions);
    InitSubComponent(characterAnimator);
    InitSubComponent(characterLocoMotion);
    InitSubComponent(characterBehavior);
    InitSubComponent(characterAudio);
    InitSubComponent(characterRenderer);
}

void Character::Init() { EnsureParts(); }

// Customers begin switched off; the manager brings them in one by one.
void Character::Setup() { DeactivateCharacter(); }

bool Character::IsActive() const {
    const engine::GameObject* go = gameObjectPtr();
    return go && go->activeSelf();
}

void Character::ActivateCharacter() {
    if (auto go = gameObject()) go->SetActive(true);
}

// The behaviour comes last on purpose. Its EnterRestaurant starts the walk and sets isWalking and
// walkLoop, both of which the lines before it clear.
void Character::EnterRestaurant() {
    EnsureParts();
    ActivateCharacter();
    characterAudio->walkLoop = false;
    characterAudio->Activte();
    characterAnimator->ResetAnimator();
    characterTasteReactions->ResetBelly();
    characterBehavior->EnterRestaurant();
}

// Sounds are stopped and an open door is closed while the object is still on; switching it off is
// the last step.
void Character::DeactivateCharacter() {
    EnsureParts();
    characterAudio->StopAllAudio();
    characterAudio->walkLoop = false;
    characterAudio->OnCharacterDeactivate();
    characterAnimator->CloseDoorIfOpen();
    characterBehavior->ResetCharacter();
    if (auto go = gameObject()) go->SetActive(false);
}

void Character::LeaveRestaurant() {
    if (characterBehavior) characterBehavior->LeaveRestaurant();
}
void Character::PokeAtServingStation() {
    if (characterBehavior) characterBehavior->PokeAtServingStation();
}
// A customer walking to the exit still counts as inside; it stops counting at Exited, while its
// object stays active for the walk outside.
bool Character::IsInRestaurant() const {
    const auto s = characterBehavior ? characterBehavior->State() : CharacterSate::None;
    return s != CharacterSate::None && s != CharacterSate::Exited;
}
bool Character::IsAtServing() const {
    const auto s = characterBehavior ? characterBehavior->State() : CharacterSate::None;
    return s == CharacterSate::WaitingForFood || s == CharacterSate::Eating;
}
bool Character::IsEating() const { return characterBehavior && characterBehavior->State() == CharacterSate::Eating; }
// True from the moment leaving is asked for, which can be well before the customer stands up.
bool Character::IsLeavingRestaurant() const {
    if (!characterBehavior) return false;
    const auto s = characterBehavior->State();
    return characterBehavior->ShouldLeave() || s == CharacterSate::Exiting || s == CharacterSate::Exited;
}

// [SECTION] Manager -------------------------------------------------------------------------------

CharacterManager::CharacterManager(const CharacterManager& o) : MasterBehaviour(o), characters(o.characters) {}

// The reference stays after the customer has been switched off, so the active test is what tells a
// leaver from one already gone.
engine::Ref<Character> CharacterManager::GetLeavingCharacter() const {
    if (_previousCharacter && _previousCharacter->IsActive() && _previousCharacter->enabled())
        return _previousCharacter;
    return nullptr;
}

void CharacterManager::DeactivatePreviusCharacter() {
    if (_previousCharacter && _previousCharacter->IsActive()) _previousCharacter->DeactivateCharacter();
}

// The order matters: the earlier leaver is switched off before the new one is recorded, otherwise
// the customer just standing up would vanish. With A still walking out and B getting up, A is
// switched off, B becomes the leaver and C comes in. The loop finds the shared reference that
// belongs to the plain one passed in.
void CharacterManager::ActivateNewCharacter(Character& previousCharacter) {
    DeactivatePreviusCharacter();
    _previousCharacter = nullptr;
    for (const auto& c : characters)
        if (c.get() == &previousCharacter) _previousCharacter = c;
    StartActiveCharacter(NextCharachter());
}

engine::Ref<Character> CharacterManager::NextCharachter() {
    if (characters.empty()) return nullptr;
    // Wraps around: with three customers, index 2 is followed by 0.
    _characterIndex = (_characterIndex + 1) % static_cast<int>(characters.size());
    return characters[_characterIndex];
}

void CharacterManager::StartActiveCharacter(const engine::Ref<Character>& character) {
    _activeCharacter = character;
    if (character) {
        // The manager is set before the customer enters, as the behaviour uses it to find the
        // leaver and to start the next one.
        character->manager = this;
        character->EnterRestaurant();
    }
}

int CharacterManager::GetNumberOfCharactersInside() const {
    int n = 0;
    for (const auto& c : characters) n += c && c->IsInRestaurant() ? 1 : 0;
    return n;
}

int CharacterManager::GetNumverOfActiveCharacters() const {
    int n = 0;
    for (const auto& c : characters) n += c && c->IsActive() ? 1 : 0;
    return n;
}

// Shuffles the customers, picks a starting place and brings the first one in. Empty entries are
// removed first, because the lines after that use each entry without a test. With no customers
// left it logs the fact and returns false.
bool CharacterManager::StartRotation() {
    std::erase_if(characters, [](const engine::Ref<Character>& c) { return !c; });
    if (characters.empty()) {
        engine::Debug::LogError("[CharacterManager] The restaurant has no customers: nobody comes in");
        return false;
    }
    for (auto& c : characters) c->manager = this;
    const int n = static_cast<int>(characters.size());
    // Each place swaps with one from itself to the end, which makes all orders equally likely. A
    // place may swap with itself.
    for (int i = 0; i < n; ++i) std::swap(characters[i], characters[engine::Random::Range(i, n)]);
    _characterIndex = engine::Random::Range(0, n);
    for (int i = 0; i < n; ++i) {
        // Keeps Character_A from coming directly after Character_B, also across the end of the
        // list. B, A, X becomes A, B, X; and A, X, B, where A follows by wrapping around, becomes
        // B, X, A. With just two customers they alternate whatever the order. The starting index
        // is a place, not a customer, so the swap can change who comes first.
        if (characters[i]->characterID != CharacterID::Character_B) continue;
        const int j = (i + 1) % n;
        if (characters[j]->characterID == CharacterID::Character_A) std::swap(characters[i], characters[j]);
        break;
    }
    StartActiveCharacter(characters[_characterIndex]);
    return true;
}

void CharacterManager::LateSetup() { StartRotation(); }

// Customers hold a plain pointer to the manager and may outlive it, so that is cleared before the
// list is let go. The base class is called last, after the manager's own ties are undone.
void CharacterManager::OnDestroy() {
    for (auto& c : characters)
        if (c) c->manager = nullptr;
    characters.clear();
    _activeCharacter = nullptr;
    _previousCharacter = nullptr;
    // The restaurant's ties to the customers go with them.
    GetCustomerWorld() = CustomerWorld{};
    GetCounterHooks().activeCustomer = nullptr;
    MasterBehaviour::OnDestroy();
}

// [SECTION] The rig's clip events ---------------------------------------------------------------

namespace {
// The comma expression registers the handlers while this constant is initialised, and its value is
// merely true. The texts are the names under which the clips call the methods, so renaming one
// here cuts off clips that use it.
const bool kCharacterClipEvents =
    (engine::AnimationEventHandlers::Register<CharacterAnimationEvents>("IdleToWalkDone",
                                                                        &CharacterAnimationEvents::IdleToWalkDone),
     engine::AnimationEventHandlers::Register<CharacterAnimationEvents>(
         "EnterGreetingStopDone", &CharacterAnimationEvents::EnterGreetingStopDone),
     engine::AnimationEventHandlers::Register<CharacterAnimationEvents>(
         "CharacterSitDownStarted", &CharacterAnimationEvents::CharacterSitDownStarted),
     engine::AnimationEventHandlers::Register<CharacterAnimationEvents>("SitDownDone",
                                                                        &CharacterAnimationEvents::SitDownDone),
     engine::AnimationEventHandlers::Register<CharacterAnimationEvents>("StandUpDone",
                                                                        &CharacterAnimationEvents::StandUpDone),
     engine::AnimationEventHandlers::Register<CharacterAnimationEvents>("ExitDone",
                                                                        &CharacterAnimationEvents::ExitDone),
     engine::AnimationEventHandlers::Register<CharacterAnimationEvents>(
         "PhysicalReactionSmokeStart", &CharacterAnimationEvents::PhysicalReactionSmokeStart),
     engine::AnimationEventHandlers::Register<CharacterAnimationEvents>(
         "PhysicalReactionSweatStart", &CharacterAnimationEvents::PhysicalReactionSweatStart),
     engine::AnimationEventHandlers::Register<CharacterAnimationEvents>("CameraFlash",
                                                                        &CharacterAnimationEvents::CameraFlash),
     engine::AnimationEventHandlers::Register<CharacterAnimationEvents>("Chewing",
                                                                        &CharacterAnimationEvents::SpawnFoodParticles),
     true);
} // namespace

// The event object does not own the customer. Lock gives null once that is gone, and a clip event
// arriving afterwards is dropped. The first line uses the constant in name only; the registration
// does not happen here.
CharacterBehavior* CharacterAnimationEvents::Behavior() const {
    (void)kCharacterClipEvents;
    auto c = character.Lock();
    return c ? c->characterBehavior.get() : nullptr;
}

void CharacterAnimationEvents::IdleToWalkDone() {
    if (auto* b = Behavior()) b->IdleToWalkDone();
}
void CharacterAnimationEvents::EnterGreetingStopDone() {
    if (auto* b = Behavior()) b->EnterGreetingStopDone();
}
void CharacterAnimationEvents::CharacterSitDownStarted() {
    if (auto* b = Behavior()) b->CharacterSitDownStarted();
}
void CharacterAnimationEvents::SitDownDone() {
    if (auto* b = Behavior()) b->SitDownDone();
}
void CharacterAnimationEvents::StandUpDone() {
    if (auto* b = Behavior()) b->StandUpDone();
}
void CharacterAnimationEvents::ExitDone() {
    if (auto* b = Behavior()) b->ExitDone();
}
CharacterAnimator* CharacterAnimationEvents::Animator() const {
    auto c = character.Lock();
    return c ? c->characterAnimator.get() : nullptr;
}
void CharacterAnimationEvents::PhysicalReactionSmokeStart() {
    if (auto* a = Animator()) a->StartEarSmoke();
}
void CharacterAnimationEvents::PhysicalReactionSweatStart() {
    if (auto* a = Animator()) a->StartSweating();
}
// Gives each piece of the current bite its own particles at the mouth. The bite's list is empty
// once the reaction has destroyed the food, so a chewing event after that spawns nothing.
void CharacterAnimationEvents::SpawnFoodParticles() {
    auto* b = Behavior();
    auto* a = Animator();
    const auto& spawn = GetCustomerWorld().spawnFoodParticles;
    if (!b || !a || !a->mouthPivot || !spawn) return;
    const engine::Vector3 at = a->mouthPivot->position();
    const engine::Quaternion turn = a->mouthPivot->rotation();
    for (const FoodInstance* food : b->ChewedBite())
        if (food) spawn(food, at, turn);
}
// The clip sends a number: 1 means forward, and any other value is taken as back.
void CharacterAnimationEvents::CameraFlash(int direction) {
    if (auto* a = Animator())
        a->CameraFlash(direction == 1 ? CharacterCFlashDirection::forward : CharacterCFlashDirection::back);
}

} // namespace Maroki
