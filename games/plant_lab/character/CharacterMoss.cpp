// The inchworm moss: joint set-up, the contraction cycle and the layout of the arch.
#include "games/plant_lab/character/CharacterMoss.h"

#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"
#include "games/plant_lab/character/CharacterPlant.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Gruvio {

namespace {

// JointXComparer: 0 when equal, 1 when the first lies further right, else -1.
int MossJointXCompare(const CharacterMoss::Joint& a, const CharacterMoss::Joint& b) {
    const float ax = a.transform->localPosition().x, bx = b.transform->localPosition().x;
    if (ax == bx) return 0;
    return ax > bx ? 1 : -1;
}

} // namespace

// The arch is taken as two straight halves of length / 2 that meet at the height: a length of 2
// and a height of 0.6 span sqrt(4 - 1.44) = 1.6. The floor of 0 keeps a height above half the
// length from giving NaN.
float CharacterMoss::WidthFromLengthAndHeight(float length, float height) {
    return std::sqrt(std::max(0.0f, length * length - 4.0f * height * height));
}

// Looks at the x speed alone, with the 0.01 limit below which UpdateMovement anchors the middle.
// Without a character it counts as reached.
bool CharacterMoss::HasReachedTarget() const { return !character || std::fabs(character->velocity.x) < 0.01f; }

void CharacterMoss::Setup() { SetupJoints(); }

void CharacterMoss::SetupJoints() {
    // Inert until the last line, so both early returns leave a moss that Tick skips and whose
    // joint getters return null.
    _inert = true;
    joints.erase(std::remove_if(joints.begin(), joints.end(), [](const Joint& j) { return !j.transform; }),
                 joints.end());
    if (joints.size() < 3) {
        engine::Debug::LogWarning("missing joints, current count " + std::to_string(joints.size()));
        return;
    }
    // The ends are read as front and back and UpdateMovement takes neighbours by index, so the
    // joints must run from left to right.
    std::stable_sort(joints.begin(), joints.end(),
                     [](const Joint& a, const Joint& b) { return MossJointXCompare(a, b) < 0; });
    const Joint& left = joints.front();
    const Joint& right = joints.back();
    const Joint& middle = joints[joints.size() / 2];
    _length = right.transform->localPosition().x - left.transform->localPosition().x;
    _restY = middle.transform->localPosition().y;
    // Guards the divisions by _length here and in UpdateMovement; the negated test turns a NaN
    // length away too.
    if (!(_length > 0.0f)) {
        engine::Debug::LogWarning("moss joints share their x: the moss cannot arch");
        return;
    }
    const float leftX = left.transform->localPosition().x;
    for (auto& joint : joints) {
        // Joints at x -1, 0 and 3 give a length of 4 and curve values of 0, 0.25 and 1.
        joint.curveValue = (joint.transform->localPosition().x - leftX) / _length;
        joint.originalLocalPosition = joint.transform->localPosition();
    }
    _inert = false;
}

// CharacterPlant::Tick adds velocity * dt only when this is false, so an idle or walking moss is
// moved by UpdateMovement alone.
bool CharacterMoss::WantsToUpdatePosition() {
    return character &&
           (character->state == CharacterPlant::State::Idle || character->state == CharacterPlant::State::Walking);
}

void CharacterMoss::Contract() {
    const auto* bp = character ? character->animationCurveBlueprint().get() : nullptr;
    const float speedShare = character && character->maxSpeed > 0.0f ? character->speed / character->maxSpeed : 0.0f;
    _targetHeight = std::min(bp ? bp->heightFromSpeedCurve.Evaluate(speedShare) : 0.0f, MaxHeight());
    _contractionState = ContractionState::Contracting;
}

void CharacterMoss::Tick() {
    if (!character || _inert) return;
    switch (character->state) {
    case CharacterPlant::State::Idle:
    case CharacterPlant::State::Walking: UpdateMovement(true); break;
    case CharacterPlant::State::Jumping:
    case CharacterPlant::State::Flying: UpdateMovement(false); break;
    default: break;
    }
}

void CharacterMoss::UpdateMovement(bool updatePos) {
    const auto* bp = character->animationCurveBlueprint().get();
    if (!bp || _inert) return;
    const float dt = engine::Time::deltaTime();
    const float now = engine::Time::time();
    const bool flying = character->state == CharacterPlant::State::Flying;
    const bool walking = character->state == CharacterPlant::State::Walking;
    const float speedShare = character->maxSpeed > 0.0f ? character->speed / character->maxSpeed : 0.0f;

    float k = bp->contractionSpeedFromSpeedCurve.Evaluate(speedShare);
    if (flying) {
        const float c = character->flyingMaxSpeed > 0.0f
                            ? engine::Mathf::Clamp01(character->speed / character->flyingMaxSpeed)
                            : 0.0f;
        const float h = bp->heightFromSpeedCurve.Evaluate(0.4f * c + 0.1f);
        // The blend is 0 at take-off and reaches its full rate one second later, so the target
        // does not jump when the flight starts.
        _targetHeight = engine::Mathf::Lerp(
            _targetHeight, h, dt * 50.0f * engine::Mathf::Clamp01(now - character->flyingState.startedTime));
        k *= 9.0f * c + 1.0f;
    }
    // The arch never reaches half the length: its span stays real.
    _targetHeight = std::min(_targetHeight, MaxHeight());
    _currentHeight = std::min(engine::Mathf::Lerp(_currentHeight, _targetHeight, k * dt), MaxHeight());

    // Within 0.001 of the target the phase is over: a finished contraction expands (in flight it
    // holds), a finished expansion contracts again while walking or when OnFlyStart asked for it.
    if (std::fabs(_currentHeight - _targetHeight) < 0.001f) {
        if (_contractionState == ContractionState::Contracting) {
            if (!flying) Expand();
        } else if (walking || _pendingToContract) {
            _pendingToContract = false;
            Contract();
        } else {
            // At rest neither the joints nor the plant are touched, so the last pose stays.
            _contractionState = ContractionState::None;
            return;
        }
    } else if (_contractionState == ContractionState::None) {
        // The flying branch moves _targetHeight without calling Contract, which can open a gap
        // while the state is still None.
        Contract();
    }

    const float vx = character->velocity.x;
    const Joint& middle = joints[joints.size() / 2];
    const Joint* anchor = &middle;
    // Contracting holds the leading end and draws the rear one in; expanding holds the rear end
    // and pushes the leading one out. With vx > 0 that is the right end, then the left.
    if (std::fabs(vx) >= 0.01f)
        anchor = (vx > 0.0f) != (_contractionState == ContractionState::Contracting) ? &joints.front() : &joints.back();

    const float g = WidthFromLengthAndHeight(_length, _currentHeight) / _length;
    const float mz = character->velocity.z * dt;
    const engine::Vector3 a = anchor->transform->localPosition();
    const float delta = middle.curveValue - anchor->curveValue;
    const engine::Vector3 om = middle.originalLocalPosition;
    // How far the plant must shift for the anchor to stay put once the joints are laid out round
    // the middle. With the anchor at rest x -1, the middle at 0 and g going from 0.8 to 0.9, r =
    // -0.8 + 0.9 = 0.1, and the anchor's new -0.9 plus 0.1 is -0.8 again. The anchor's position
    // has to be read before the loop below overwrites it.
    const float r = a.x + g * (om.x - anchor->originalLocalPosition.x);
    const float tz = a.z + g * (om.z - anchor->originalLocalPosition.z) + mz;

    for (auto& joint : joints) {
        const float u = bp->contractedCurve.Evaluate(joint.curveValue);
        const engine::Vector3 o = joint.originalLocalPosition;
        joint.transform->SetLocalPosition(
            {g * (o.x - om.x), _restY + u * _currentHeight, g * (o.z - om.z) + dt * mz * delta * delta});
        joint.transform->SetLocalScale(engine::Vector3(bp->heightScaleCurve.Evaluate(u * _currentHeight / 0.7f)));
    }
    // False while jumping or flying, when CharacterPlant::Tick moves the plant by its velocity.
    if (updatePos) {
        auto plant = character->transform();
        plant->SetPosition(plant->position() + engine::Vector3(r, 0.0f, tz));
    }
    // Runs after the layout because it reads the new positions. Each inner joint turns along the
    // line between its neighbours, and the ends keep their rotation: prev (0, 0) and next (1, 1)
    // give -135 + 180 = 45 degrees.
    for (size_t i = 1; i + 1 < joints.size(); ++i) {
        const engine::Vector3 prev = joints[i - 1].transform->localPosition();
        const engine::Vector3 next = joints[i + 1].transform->localPosition();
        const float degrees = std::atan2(prev.y - next.y, prev.x - next.x) * engine::Mathf::Rad2Deg + 180.0f;
        joints[i].transform->SetLocalRotation(engine::Quat::AngleAxis(degrees, engine::Vec3::forward));
    }
    const float eyeScale = bp->contractionEyeScale.Evaluate(_currentHeight / 0.7f);
    for (auto& eye : eyes)
        if (eye) eye->SetLocalScale(engine::Vector3(eyeScale));
}

void CharacterMoss::OnAfterInstantiate(const engine::CloneMap& map) {
    CharacterLegs::OnAfterInstantiate(map);
    for (auto& eye : eyes) map.Remap(eye);
    for (auto& joint : joints) map.Remap(joint.transform);
}

} // namespace Gruvio

namespace Gruvio {

engine::Ref<CharacterMoss> CharacterMoss::AddToPlantTemplate(engine::GameObject& root) {
    auto moss = root.AddComponent<CharacterMoss>();
    // The 0 is a filler: SetupJoints sorts the joints and works out their curve values and rest
    // positions.
    for (const auto& bone : TransformExtensions::FindAllMatchingRecursively(root.transform(), kJointBone, false))
        moss->joints.push_back({bone, 0.0f, bone->localPosition()});
    for (const auto& eye : TransformExtensions::FindAllMatchingRecursively(root.transform(), kEyeBone, false))
        moss->eyes.push_back(eye);
    return moss;
}

} // namespace Gruvio
