// The plant's animation driver.
//
// [SECTION] Static ids and small types
// [SECTION] Set-up
// [SECTION] Requests and queueing
// [SECTION] The after-update step
#include "games/plant_lab/character/CharacterAnimator.h"

#include "games/plant_lab/base/Direction.h"
#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/base/VectorExtensions.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterLegs.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/kit/ScopedAssets.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace Gruvio {

// [SECTION] Static ids and small types

namespace {

// Turns requests for reactions into states of the plant's animators and blends the animated pose
// with the pose that the procedural body, legs and look-at have made. Setup gathers the animators,
// the state metadata and the transforms to blend. Play and the Animate methods go through
// QueueNextID, which drops a request, starts it through AnimateID or leaves it waiting in
// _nextAnimID. AfterUpdate, run from LateUpdate, starts the waiting state, notices when an
// animation has ended and moves the weights; it needs Setup first and the frame's pose already
// written. Only the animator from Lead() is asked which state is playing.
int CharacterAnimatorHash(const char* name) { return engine::Animator::StringToHash(name); }

// Equal to _stopAnimatorOnReachAnimID, which is how QueueNextID knows a request from FadeOut as a
// fade and not as a state to play.
const int kCharacterAnimatorIdleNeutralLoop = CharacterAnimatorHash("IdleNeutralLoop");
// Equal to _idleLoopAnimID. AnimateID swaps it for the neutral loop, but QueueNextID looks this id
// up first, so the lead controller needs a state of this name as well.
const int kCharacterAnimatorTransitionToIdleLoop = CharacterAnimatorHash("TransitionToIdleLoop");

// Clamps t, so a weight outside 0 to 1 gives one of the two ends and not a point beyond them.
engine::Vector3 CharacterAnimatorLerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return a + (b - a) * engine::Mathf::Clamp01(t);
}

} // namespace

bool CharacterAnimator::alwaysFart = false;
bool CharacterAnimator::alwaysSpit = false;
// Both counters are static and so shared by all plants: SetAnimationVariations takes the current
// number and moves it on, so plants set up one after another can get different jumps and idles.
int CharacterAnimator::_jumpID = 0;
int CharacterAnimator::_idleID = 0;

const int CharacterAnimator::_stationDislikeAnimID = CharacterAnimatorHash("StationDislikeStart");
const int CharacterAnimator::_stationLikeAnimID = CharacterAnimatorHash("StationLikeStart");
const int CharacterAnimator::_stopAnimatorOnReachAnimID = CharacterAnimatorHash("IdleNeutralLoop");
const int CharacterAnimator::_idleLoopAnimID = CharacterAnimatorHash("TransitionToIdleLoop");
const int CharacterAnimator::_evolutionBuildupAnimID = CharacterAnimatorHash("EvolutionBuildupStart");
const int CharacterAnimator::_eatAnimID = CharacterAnimatorHash("EatLoop");
const int CharacterAnimator::_tasteAnimID = CharacterAnimatorHash("TasteLoop");
const int CharacterAnimator::_evolutionSpitID = CharacterAnimatorHash("EvolutionSpit");
const int CharacterAnimator::_evolutionFartID = CharacterAnimatorHash("EvolutionFart");
const int CharacterAnimator::_jumpBuildupAnimID = CharacterAnimatorHash("JumpBuildup");
const int CharacterAnimator::_tapAnimID = CharacterAnimatorHash("Tap");
const int CharacterAnimator::_helloAnimID = CharacterAnimatorHash("Hello");
const int CharacterAnimator::_lookLeftAnimID = CharacterAnimatorHash("ReactionLookLeft");
const int CharacterAnimator::_lookRightAnimID = CharacterAnimatorHash("ReactionLookRight");
const int CharacterAnimator::_surprisedAnimID = CharacterAnimatorHash("ReactionSurprised");
const int CharacterAnimator::_pukeAnimID = CharacterAnimatorHash("ReactionPuke");
const int CharacterAnimator::_hateAnimID = CharacterAnimatorHash("ReactionHate");
const int CharacterAnimator::_yummyAnimID = CharacterAnimatorHash("ReactionYummy");
const int CharacterAnimator::_interruptTriggerID = CharacterAnimatorHash("interrupt");
const int CharacterAnimator::_personalityID = CharacterAnimatorHash("personality");

MaskInfo MaskInfo::BodyMask() { return MaskInfo{{"root_jnt_anim"}, {"leg_l_jnt_phys", "leg_r_jnt_phys"}}; }

// An exclusive name matches just the transform that carries it; an inclusive name matches its
// transform and everything below it.
bool MaskInfo::TransformInMask(const MaskInfo& mask, const engine::Transform& transform) {
    const std::string& name = transform.gameObject()->name();
    for (const auto& n : mask.exclusiveMaskedTransforms)
        if (n == name) return true;
    return CheckTransformRecursively(mask, transform);
}

bool MaskInfo::CheckTransformRecursively(const MaskInfo& mask, const engine::Transform& transform) {
    for (const engine::Transform* t = &transform; t; t = t->parent().get()) {
        const std::string& name = t->gameObject()->name();
        for (const auto& n : mask.inclusiveMaskedTransforms)
            if (n == name) return true;
    }
    return false;
}

// The pose at construction becomes the base that Update blends from, so it matters when the object
// is made. A null transform gets a neutral pose, and Update and UpdateOriginals then return early.
TransformWeight::TransformWeight(engine::Ref<engine::Transform> t, std::vector<CharacterMaskType> maskTypes)
    : transform(std::move(t)), _maskTypes(std::move(maskTypes)) {
    _originalLocalRot = _prevLocalRot = transform ? transform->localRotation() : engine::Quat::identity;
    _originalLocalPos = _prevLocalPos = transform ? transform->localPosition() : engine::Vector3(0);
}

// Blends from the stored base to the pose the transform has now: weight 1 keeps the live pose, 0
// restores the base. With a base x of 0, a live x of 4 and weight 0.25 the result is 1. It
// overwrites the pose it reads, so a second call in the same frame would blend the blend.
void TransformWeight::Update(float weight, const std::vector<MaskWeightContainer>& masks) {
    if (!transform) return;
    // A mask can only raise the weight: with weight 0.2 and a matching mask at 0.7 the blend uses
    // 0.7, and a mask at 1 leaves the live pose as it is.
    for (CharacterMaskType type : _maskTypes)
        for (const auto& mask : masks)
            if (mask.type == type) weight = std::max(weight, mask.currentWeight);
    const engine::Vector3 pos = CharacterAnimatorLerp(_originalLocalPos, transform->localPosition(), weight);
    const engine::Quaternion rot = QuaternionExtensions::Lerp(_originalLocalRot, transform->localRotation(), weight);
    transform->SetLocalPositionAndRotation(pos, rot);
    // Kept for TurnPrevToOriginal, so that a later blend can start from the pose last shown.
    _prevLocalPos = pos;
    _prevLocalRot = rot;
}

// Makes the live pose the new base. AfterUpdate does this for the look-at transforms only; the
// other two lists keep the base from their construction.
void TransformWeight::UpdateOriginals() {
    if (!transform) return;
    _originalLocalPos = transform->localPosition();
    _originalLocalRot = transform->localRotation();
}

// Makes the last blended pose the new base without reading the transform, which may already hold a
// newer pose by then.
void TransformWeight::TurnPrevToOriginal() {
    _originalLocalPos = _prevLocalPos;
    _originalLocalRot = _prevLocalRot;
}

// The first match wins if a group is listed twice. An unlisted group gets the first entry's
// controller, and an empty list gives an empty string.
std::string AnimatorControllerHub::GetDefaultAnimatorForPlant(PlantGroupID group) const {
    for (const auto& e : controllerEntries)
        if (e.plantGroup == group) return e.overrideController;
    return controllerEntries.empty() ? std::string() : controllerEntries.front().overrideController;
}

// The old entries are dropped before the input is looked at, so malformed input leaves the list
// empty and not as it was.
void AnimatorControllerHub::Deserialize(const nlohmann::json& json) {
    controllerEntries.clear();
    if (!json.is_object()) return;
    auto it = json.find("controllerEntries");
    if (it == json.end() || !it->is_array()) return;
    for (const auto& e : *it) {
        if (!e.is_object()) continue;
        AnimationControllerEntry entry;
        if (auto g = e.find("plantGroup"); g != e.end() && g->is_number_integer()) {
            const int v = g->get<int>();
            // Tested before the cast, so a number outside the accepted range drops the whole
            // entry. A missing or non-integer group does not: that entry stays, with its default
            // group.
            if (v < 0 || v > static_cast<int>(PlantGroupID::Tree)) continue;
            entry.plantGroup = static_cast<PlantGroupID>(v);
        }
        if (auto c = e.find("overrideController"); c != e.end() && c->is_string()) entry.overrideController = *c;
        controllerEntries.push_back(std::move(entry));
    }
}

// [SECTION] Set-up

const char* CharacterAnimator::IDToPrefix(int id) { return id == 0 ? "" : (id == 1 ? "B" : "C"); }

// Gives the three states the start state's hash as their common group id. QueueNextID compares
// requests with it, so asking for StationLikeStart during StationLikeLoop does not begin the
// reaction again. Names without metadata are passed over.
void CharacterAnimator::SetAnimationGroup(const std::string& start, const std::string& loop, const std::string& end) {
    const int group = engine::Animator::StringToHash(start);
    for (const std::string* name : {&start, &loop, &end})
        if (auto* m = MetadataOf(engine::Animator::StringToHash(*name))) m->animGroupID = group;
}

// Counter 0 gives "Jump", 1 "JumpB" and 2 "JumpC", and the idles work alike. The id and the
// counter change only if the controller has that state, so a variation it lacks is not chosen.
void CharacterAnimator::SetAnimationVariations(const engine::Animator& animator) {
    const int jump = engine::Animator::StringToHash(std::string("Jump") + IDToPrefix(_jumpID));
    if (animator.HasState(0, jump)) {
        _jumpAnimID = jump;
        _jumpID = (_jumpID + 1) % _jumpAnimCount;
    }
    const int idle = engine::Animator::StringToHash(std::string("Idle") + IDToPrefix(_idleID));
    if (animator.HasState(0, idle)) {
        _idleAnimID = idle;
        _idleID = (_idleID + 1) % _idleAnimCount;
    }
}

// The result points into _metadata and is kept in _currentStateMetadata, so it holds only while
// that vector is neither reassigned nor resized. Null means the state has no metadata.
AnimatorStateMetadata* CharacterAnimator::MetadataOf(int id) {
    for (auto& m : _metadata)
        if (m.nameHash == id) return &m;
    return nullptr;
}

namespace {

// The metadata a controller implies: a state leaves by itself when it has a transition on its exit
// time without conditions, and may be interrupted when a transition waits for the "interrupt"
// trigger. For animators whose metadata asset is missing.
std::vector<AnimatorStateMetadata> CharacterAnimatorImpliedMetadata(const engine::AnimatorController& controller) {
    std::vector<AnimatorStateMetadata> out;
    if (controller.layers().empty()) return out;
    // The first layer is enough, because the state queries and the playback in this class use
    // layer 0 too.
    for (const auto& state : controller.layers().front().states) {
        AnimatorStateMetadata m;
        m.nameHash = engine::Animator::StringToHash(state.name);
        for (const auto& t : state.transitions) {
            if (t.hasExitTime && t.conditions.empty()) m.hasAutoTransition = true;
            for (const auto& c : t.conditions)
                if (c.parameter == "interrupt") m.hasInterruptTransition = true;
        }
        out.push_back(m);
    }
    return out;
}

} // namespace

void CharacterAnimator::Setup() {
    // Emptied first, so that a repeated call rebuilds the lists and does not add the same
    // transforms twice.
    _animators.clear();
    _transformWeights.clear();
    _animatedTransformWeights.clear();
    _lookAtTransformWeights.clear();
    CharacterPlant* plant = character.get();
    if (!plant) return;
    _animators = plant->gameObject()->GetComponentsInChildren<engine::Animator>(true);
    // Has to come after the animators are gathered, since it writes the value to each one that has
    // a controller.
    SetPersonality(plant->GetPersonality());
    const bool chart = plant->SceneKind() == LabSceneKind::Chart;
    if (chart) _transitionDuration = 0.1f;
    if (!_animators.empty()) {
        const engine::Animator& lead = *Lead();
        // Metadata that is already set is kept. Otherwise the asset is found by the controller's
        // name: a controller named Plant leads to Animators/PlantMetadata.asset.
        if (!animatorMetadata && lead.runtimeAnimatorController()) {
            animatorMetadata = ScopedAssets::Load<AnimatorMetadata>(
                "Animators/" + lead.runtimeAnimatorController()->name() + "Metadata.asset");
        }
        // Works on a copy, so the group ids written by SetAnimationGroup do not reach the asset.
        // It must be filled before those calls, which look their states up in it.
        if (animatorMetadata) _metadata = animatorMetadata->stateMetadata;
        else if (lead.runtimeAnimatorController()) {
            engine::Debug::LogWarning("[CharacterAnimator] no metadata for " +
                                      lead.runtimeAnimatorController()->name() + ": taken from the controller");
            _metadata = CharacterAnimatorImpliedMetadata(*lead.runtimeAnimatorController());
        }
        if (lead.HasState(0, _stationLikeAnimID))
            SetAnimationGroup("StationLikeStart", "StationLikeLoop", "StationLikeEnd");
        if (lead.HasState(0, _stationDislikeAnimID))
            SetAnimationGroup("StationDislikeStart", "StationDislikeLoop", "StationDislikeEnd");
        SetAnimationVariations(lead);
    }
    const MaskInfo body = MaskInfo::BodyMask();
    for (const auto& t : TransformExtensions::FindAllMatchingRecursively(plant->transform(), "_anim", false)) {
        std::vector<CharacterMaskType> masks;
        // The BodyOnly mask can raise the weight of these bones, so they can stay fully animated
        // while the overall weight is lower.
        if (MaskInfo::TransformInMask(body, *t)) masks.push_back(CharacterMaskType::BodyOnly);
        _animatedTransformWeights.emplace_back(t, std::move(masks));
    }
    // These carry no mask types, so they follow the plain weight. The solvers' own transforms are
    // blended, and empty solvers are skipped.
    if (plant->lookAt)
        for (const auto& solver : plant->lookAt->lookAtTransforms)
            if (solver && solver->transform)
                _lookAtTransformWeights.emplace_back(solver->transform, std::vector<CharacterMaskType>{});
    // The body's transform: the body part's own object, or, when the part sits on the plant's root
    // (which the animation must never pull back), the body bone the part moves.
    engine::Ref<engine::Transform> bodyTransform = plant->body ? plant->body->transform() : nullptr;
    if (bodyTransform == plant->transform())
        bodyTransform = TransformExtensions::FindRecursively(plant->transform(), "body_jnt", false);
    // Stores the body's present pose as the base that AfterUpdate pulls it back to while a state
    // other than the neutral loop plays. In a chart scene the body is left out of this.
    if (!chart && bodyTransform) AddAnimationWeightedTransform(bodyTransform, CharacterMaskType::BodyOnly);
    _maskWeights.clear();
    MaskWeightContainer mask;
    mask.type = CharacterMaskType::BodyOnly;
    mask.animatorParameterName = "FullBodyBlend";
    mask.animatorParameterID = engine::Animator::StringToHash("FullBodyBlend");
    _maskWeights.push_back(mask);
    for (const auto& a : _animators) a->SetSpeed(animationSpeedBoost);
    _idleBreakerUntilHelloAsIdleBreaker = engine::Random::Range(4, 8);
    // Opens AfterUpdate, which returns at once until this is set. The early return for a missing
    // plant does not set it.
    _isSetup = true;
}

void CharacterAnimator::SetPersonality(PersonalityType personality) {
    const float value = PersonalityTypeExtensions::AnimatorValue(personality);
    for (const auto& a : _animators)
        if (a->runtimeAnimatorController()) a->SetFloat(_personalityID, value);
}

// These transforms work the opposite way to the "_anim" bones: AfterUpdate passes 1 minus the
// hold, so a playing state pulls them back to the pose they have at this call, unless a mask of
// maskType raises the weight.
void CharacterAnimator::AddAnimationWeightedTransform(const engine::Ref<engine::Transform>& transform,
                                                      CharacterMaskType maskType) {
    _transformWeights.emplace_back(transform, std::vector<CharacterMaskType>{maskType});
}

// Without a mask type no mask can free the transform from the hold.
void CharacterAnimator::AddAnimationWeightedTransform(const engine::Ref<engine::Transform>& transform) {
    _transformWeights.emplace_back(transform, std::vector<CharacterMaskType>{});
}

// Sets targets only; AfterUpdate moves the weights there over the transition time. None lowers
// every mask, while another type raises its own and leaves the rest as they are. The type is
// stored even without animators, and it also decides whether AfterUpdate corrects the legs.
void CharacterAnimator::SetMaskType(CharacterMaskType type) {
    _maskType = type;
    if (_animators.empty()) return;
    for (auto& m : _maskWeights) {
        if (type == CharacterMaskType::None) m.targetWeight = 0;
        else if (m.type == type) m.targetWeight = 1;
    }
}

// [SECTION] Requests and queueing

void CharacterAnimator::Play(ReactionEnum reaction) {
    switch (reaction) {
    case ReactionEnum::None: break;
    case ReactionEnum::StationLike: AnimateStationLike(); break;
    case ReactionEnum::StationDislike: AnimationStationDislike(); break;
    case ReactionEnum::EvolutionBuildup: AnimateEvolutionBuildup(); break;
    case ReactionEnum::Eat: AnimateEat(); break;
    case ReactionEnum::Taste: AnimateTaste(); break;
    case ReactionEnum::SpawnSeed: AnimateSeedSpawn(false); break;
    case ReactionEnum::Jump: QueueNextID(_jumpAnimID); break;
    case ReactionEnum::JumpBuildup: AnimateJumpBuildup(); break;
    case ReactionEnum::Surprised: AnimateSurprised(); break;
    case ReactionEnum::Idle: QueueNextID(_idleAnimID); break;
    case ReactionEnum::Tap: AnimateTap(); break;
    case ReactionEnum::Hello: AnimateHello(); break;
    case ReactionEnum::LookRight: AnimateLookRight(); break;
    case ReactionEnum::LookLeft: AnimateLookLeft(); break;
    case ReactionEnum::Hate: AnimateHate(); break;
    case ReactionEnum::Puke: AnimatePuke(); break;
    case ReactionEnum::Yummy: AnimateYummyReaction(); break;
    case ReactionEnum::HelloJump: QueueNextID(_jumpAnimID); break;
    case ReactionEnum::IdleLoop: AnimateIdleLoop(); break;
    }
}

void CharacterAnimator::AnimateHello() {
    // Draws a new countdown, so a hello requested directly also puts off the one
    // AnimateIdleBreaker would play.
    _idleBreakerUntilHelloAsIdleBreaker = engine::Random::Range(4, 8);
    QueueNextID(_helloAnimID);
}

void CharacterAnimator::AnimateIdle() { QueueNextID(_idleAnimID); }
void CharacterAnimator::AnimateIdleLoop() { QueueNextID(_idleLoopAnimID); }

void CharacterAnimator::AnimateIdleBreaker() {
    // The value before the decrement counts: a draw of 4 gives idles at 4, 3 and 2 and the hello
    // on the fourth call, which draws again.
    const int left = _idleBreakerUntilHelloAsIdleBreaker--;
    if (left == 1) AnimateHello();
    else QueueNextID(_idleAnimID);
}

void CharacterAnimator::AnimateJump() { QueueNextID(_jumpAnimID); }

// The order settles conflicts: fart or alwaysFart wins over alwaysSpit. With no flag set, a random
// value decides between the two states at 0.5.
void CharacterAnimator::AnimateSeedSpawn(bool fart) {
    if (fart || alwaysFart) QueueNextID(_evolutionFartID);
    else if (alwaysSpit || engine::Random::value() > 0.5f) QueueNextID(_evolutionSpitID);
    else QueueNextID(_evolutionFartID);
}

void CharacterAnimator::AnimationStationDislike() { QueueNextID(_stationDislikeAnimID); }
void CharacterAnimator::AnimateStationLike() { QueueNextID(_stationLikeAnimID); }
void CharacterAnimator::AnimateEvolutionBuildup() { QueueNextID(_evolutionBuildupAnimID); }
void CharacterAnimator::AnimateEat() { QueueNextID(_eatAnimID); }
void CharacterAnimator::AnimateTaste() { QueueNextID(_tasteAnimID); }
void CharacterAnimator::AnimateJumpBuildup() { QueueNextID(_jumpBuildupAnimID); }
void CharacterAnimator::AnimateTap() { QueueNextID(_tapAnimID); }
void CharacterAnimator::AnimateHate() { QueueNextID(_hateAnimID); }
void CharacterAnimator::AnimatePuke() { QueueNextID(_pukeAnimID); }
void CharacterAnimator::AnimateSurprised() { QueueNextID(_surprisedAnimID); }
void CharacterAnimator::AnimateLookLeft() { QueueNextID(_lookLeftAnimID); }
void CharacterAnimator::AnimateLookRight() { QueueNextID(_lookRightAnimID); }
void CharacterAnimator::AnimateYummyReaction() { QueueNextID(_yummyAnimID); }

// Queues the id that marks a fade and does not start a state. The weight falls once the lead is in
// the neutral loop or on its way into it; at rest there is nothing to fade.
void CharacterAnimator::FadeOut() {
    if (_animating) QueueNextID(_stopAnimatorOnReachAnimID);
}

// Clears the queue, the fade and the weight at once. When AfterUpdate makes the call, the same
// step sees the weight fall to 0 and begins easing the look-at transforms back. AnimateID enables
// the animators again.
void CharacterAnimator::StopAnimation() {
    _currentStateMetadata = nullptr;
    _nextAnimID = 0;
    _waitingForEndAnimation = false;
    _animating = false;
    _doingFadeOut = false;
    _animationWeight = 0;
    for (const auto& a : _animators) a->SetEnabled(false);
}

// Counts this plant's own idle variation as well as the neutral loop; IsLoopingIdle accepts the
// loop alone.
bool CharacterAnimator::IsIdling() const {
    if (_animators.empty()) return false;
    const int state = Lead()->GetCurrentAnimatorStateInfo(0).shortNameHash;
    return state == _idleAnimID || state == kCharacterAnimatorIdleNeutralLoop;
}

bool CharacterAnimator::IsLoopingIdle() const {
    if (_animators.empty()) return false;
    return Lead()->GetCurrentAnimatorStateInfo(0).shortNameHash == kCharacterAnimatorIdleNeutralLoop;
}

std::string CharacterAnimator::IDToName(int id) const {
    if (id == _eatAnimID) return "eating";
    if (id == _yummyAnimID) return "yummy";
    if (id == _idleAnimID) return "idle";
    if (id == _idleLoopAnimID) return "idle loop";
    return std::to_string(id);
}

// Keeps at most one waiting request. An accepted one waits if the current state can be interrupted
// or another is already waiting; otherwise it goes straight to AnimateID, which cross-fades even
// out of a state without an interrupt transition.
void CharacterAnimator::QueueNextID(int id) {
    if (_animators.empty()) return;
    if (_animating && _currentStateMetadata && id == _currentStateMetadata->animGroupID) return;
    // Checked before anything is changed, so a state the lead lacks leaves the queue and a running
    // fade alone.
    if (!Lead()->HasState(0, id)) return;
    const bool fade = id == kCharacterAnimatorIdleNeutralLoop;
    // A repeated fade request keeps the clock running; starting it again each time would hold the
    // weight up.
    if (fade && !_doingFadeOut) {
        _doingFadeOutTime = 0;
        _animationWeightTransitionStart = _animationWeight;
    }
    // An accepted request for another state cancels a running fade, and the weight climbs again in
    // AfterUpdate.
    _doingFadeOut = fade;
    if (_animating && ((_currentStateMetadata && _currentStateMetadata->hasInterruptTransition) || _nextAnimID != 0)) {
        // The trigger goes out for the first waiting request, or again for a fade. A later request
        // only replaces the id: if Eat is waiting and Tap comes in, Tap is played and Eat is not.
        if (_nextAnimID == 0 || fade) {
            Lead()->SetTrigger(_interruptTriggerID);
            _waitingForEndAnimation = true;
        }
        _nextAnimID = id;
        return;
    }
    AnimateID(id);
}

void CharacterAnimator::AnimateID(int id) {
    // This id only marks a fade. QueueNextID has already set the fade up, so the animators keep
    // running as they are.
    if (id == kCharacterAnimatorIdleNeutralLoop) return;
    // The loop is entered directly, and its own id is the one tracked from here on.
    if (id == kCharacterAnimatorTransitionToIdleLoop) id = kCharacterAnimatorIdleNeutralLoop;
    // From rest there is nothing to fade the body's hold from: the state's own hold at once.
    if (!_animating) _bodyHoldWeight = id == kCharacterAnimatorIdleNeutralLoop ? 0.0f : 1.0f;
    for (const auto& a : _animators) {
        // From rest the state starts at time 0 with no cross-fade; the soft start comes from
        // _animationWeight, which rises from 0.
        if (_animating) a->CrossFadeInFixedTime(id, _transitionDuration, 0);
        else if (a->HasState(0, id)) a->Play(id, 0, 0);
        a->SetEnabled(true);
    }
    _animating = true;
    // Holds the target until the lead reports it as current. The metadata below is already the
    // target's, so AfterUpdate uses this id to avoid putting the old state's metadata back or
    // taking the old state's end for the end of the animation.
    _crossFadeID = id;
    UpdateCurrentState(id);
}

// Becomes null for a state without metadata, which then counts as neither interruptible nor
// leaving by itself.
void CharacterAnimator::UpdateCurrentState(int id) { _currentStateMetadata = MetadataOf(id); }

// [SECTION] The after-update step

void CharacterAnimator::LateUpdate() { AfterUpdate(engine::Time::deltaTime()); }

void CharacterAnimator::AfterUpdate(float dt) {
    if (!_isSetup || _animators.empty()) return;
    // Keeps the divisions by td defined when the duration is 0; the weights then change within a
    // millisecond.
    const float td = _transitionDuration > 0 ? _transitionDuration : 1e-3f;
    const engine::Animator& lead = *Lead();
    // Taken before the weight moves, because comparing old and new further down tells a start, a
    // fade and an end apart.
    _prevAnimationWeight = _animationWeight;
    for (auto& m : _maskWeights) {
        // With td 0.2 and dt 0.05 a weight moves 0.25 per step, so a full change takes four steps.
        m.currentWeight = engine::Mathf::MoveTowards(m.currentWeight, m.targetWeight, dt / td);
        if (lead.runtimeAnimatorController()) {
            // Starts from the value the animator holds and follows the mask's weight at the same
            // rate, so the parameter does not jump if the two differ.
            const float value =
                engine::Mathf::MoveTowards(lead.GetFloat(m.animatorParameterID), m.currentWeight, dt / td);
            Lead()->SetFloat(m.animatorParameterID, value);
        }
    }
    if (_animating) {
        const engine::AnimatorStateInfo info = lead.GetCurrentAnimatorStateInfo(0);
        _animationWeight = engine::Mathf::MoveTowards(_animationWeight, 1.0f, dt / td);
        if (info.shortNameHash == 0) engine::Debug::LogError("WTF mate?");
        if (info.shortNameHash == _crossFadeID) _crossFadeID = 0;
        // Seconds left in the state: a length of 2 at normalized time 0.9 leaves 0.2. Past the end
        // the clamp gives 0, so a loop needs its own test below.
        const float remaining = info.length * engine::Mathf::Clamp01(1.0f - info.normalizedTime);
        const bool leftMetadataState = !_currentStateMetadata || info.shortNameHash != _currentStateMetadata->nameHash;
        if (_nextAnimID != 0) {
            if (_waitingForEndAnimation) {
                // The lead is out of the state that was to be interrupted, so the waiting request
                // can start. For a fade AnimateID does nothing, and the metadata of the state just
                // entered stays in force.
                if (leftMetadataState) {
                    UpdateCurrentState(info.shortNameHash);
                    _waitingForEndAnimation = false;
                    const int next = _nextAnimID;
                    _nextAnimID = 0;
                    AnimateID(next);
                }
            } else if (remaining <= td) {
                const int next = _nextAnimID;
                _nextAnimID = 0;
                AnimateID(next);
            }
        } else if (remaining > 0 || info.loop || (_currentStateMetadata && _currentStateMetadata->hasAutoTransition) ||
                   _crossFadeID != 0) {
            // Follows transitions the controller makes by itself. During a cross-fade the lead
            // still reports the old state, so the metadata is left alone until the target arrives.
            if (leftMetadataState && _crossFadeID == 0) UpdateCurrentState(info.shortNameHash);
        } else {
            StopAnimation();
        }
        // _animating is tested again because StopAnimation may just have run. The fade waits for
        // the neutral loop, so the reaction before it keeps its full weight until then.
        if (_animating && _doingFadeOut &&
            (info.shortNameHash == kCharacterAnimatorIdleNeutralLoop ||
             (lead.IsInTransition(0) &&
              lead.GetNextAnimatorStateInfo(0).shortNameHash == kCharacterAnimatorIdleNeutralLoop))) {
            if (_doingFadeOutTime < 0) {
                _doingFadeOutTime = 0;
                _animationWeightTransitionStart = _animationWeight;
            }
            // Replaces the rise made earlier in this step. From a start of 1 with td 0.2 and dt
            // 0.05 the weight goes 1, 0.75, 0.5, 0.25, 0.
            _animationWeight = engine::Mathf::Lerp(_animationWeightTransitionStart, 0.0f, _doingFadeOutTime / td);
            _doingFadeOutTime += dt;
            if (_animationWeight == 0) _doingFadeOutTime = -1;
        }
        // The idle loop (or a fade into it) lies over the procedural body and legs; any other state
        // holds them, fading over the same time as the animation's weight.
        const bool layered = info.shortNameHash == kCharacterAnimatorIdleNeutralLoop
                                 ? !lead.IsInTransition(0) || lead.GetNextAnimatorStateInfo(0).shortNameHash ==
                                                                  kCharacterAnimatorIdleNeutralLoop
                                 : lead.IsInTransition(0) && lead.GetNextAnimatorStateInfo(0).shortNameHash ==
                                                                 kCharacterAnimatorIdleNeutralLoop;
        _bodyHoldWeight = engine::Mathf::MoveTowards(_bodyHoldWeight, layered ? 0.0f : 1.0f, dt / td);
        // As a product, the hold counts only as far as the animation itself does: 0.5 times 0.5
        // pulls the body a quarter of the way to its stored pose.
        const float hold = _animationWeight * _bodyHoldWeight;
        if (_animating && hold > 0) {
            for (auto& w : _transformWeights) w.Update(1.0f - hold, _maskWeights);
            // The legs are corrected only while no mask type is chosen, and by the same share as
            // the body is held.
            if (_maskType == CharacterMaskType::None && character && character->legs)
                character->legs->FixAnimatedLegLength(hold);
        }
    }
    if (!_animating) _animationWeight = 0;
    // The weight has just reached 0. The look-at pose last shown becomes the base, and the blend
    // value of 1 starts the way back to the live look-at pose from there.
    if (_animationWeight == 0 && _prevAnimationWeight > 0) {
        _animationTolookAtWeight = 1;
        for (auto& w : _lookAtTransformWeights) w.TurnPrevToOriginal();
    }
    // True while the weight is partial, on the step it leaves 0 and on the step it falls to 0.
    // That last step matters: it puts the "_anim" bones back to their base pose, apart from those
    // a mask keeps animated.
    if ((_prevAnimationWeight > 0 && _animationWeight < 1) || (_prevAnimationWeight == 0 && _animationWeight > 0)) {
        // A new animation has begun before the look-at had finished easing back. Starting from the
        // pose last shown avoids a jump.
        if (_animationTolookAtWeight > 0 && _animationTolookAtWeight < 1) {
            for (auto& w : _lookAtTransformWeights) w.TurnPrevToOriginal();
            _animationTolookAtWeight = 0;
        }
        for (auto& w : _animatedTransformWeights) w.Update(_animationWeight, _maskWeights);
        for (auto& w : _lookAtTransformWeights) w.Update(_animationWeight, _maskWeights);
    } else if (_animationWeight == 0 || _animationWeight == 1) {
        if (_animationTolookAtWeight > 0) {
            // Falls from 1 to 0 in a tenth of a second, while the look-at transforms move from the
            // stored pose to the live one.
            _animationTolookAtWeight = engine::Mathf::MoveTowards(_animationTolookAtWeight, 0.0f, 10.0f * dt);
            for (auto& w : _lookAtTransformWeights) w.Update(1.0f - _animationTolookAtWeight, _maskWeights);
        } else {
            // At a steady weight of 0 or 1 the base follows the live pose, so the next blend
            // begins from what the look-at transforms show at that moment.
            for (auto& w : _lookAtTransformWeights) w.UpdateOriginals();
        }
    }
}

} // namespace Gruvio
