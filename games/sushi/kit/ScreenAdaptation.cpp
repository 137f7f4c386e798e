// Screen adaptation of the restaurant (see the header).
#include "games/sushi/kit/ScreenAdaptation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <vector>

namespace Maroki {

namespace {
// The normalised interpolation of two rotations, along the shorter way.
engine::Quaternion NlerpRotation(const engine::Quaternion& a, engine::Quaternion b, float t) {
    // A quaternion and its negation are the same rotation, so flipping b on a negative dot product
    // keeps the blend on the shorter arc. Without the flip, b = -a would cancel to a zero
    // quaternion at t = 0.5, leaving normalize no direction to keep.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}
} // namespace

// [SECTION] AspectManager ------------------------------------------------------------------------

engine::Camera* AspectManager::Camera() {
    // The main camera is looked up while no camera is set and then kept, so later calls stay on
    // the same one.
    if (!mainCamera) mainCamera = engine::Camera::main();
    return mainCamera.get();
}

// Reading the value also stores the camera's current aspect ratio, which Tick compares against.
// Without a camera the last stored aspect ratio is used.
float AspectManager::GetAspectRangeValue() {
    if (auto* cam = Camera()) {
        const float aspect = cam->aspect();
        if (!engine::Mathf::Approximately(aspect, _cameraAspect)) {
            _cameraAspect = aspect;
            // A hand-set debugRange therefore lasts only until the camera's aspect ratio changes.
            debugRange = AspectRangeValue(aspect);
        }
    }
    if (useDebug) return debugRange;
    return AspectRangeValue(_cameraAspect);
}

void AspectManager::AssignAspectPositioner(const engine::Ref<AspectRatioPositioner>& positioner) {
    _aspectPositioners.emplace_back(positioner);
}

void AspectManager::Init() {
    // Storing the aspect ratio first means GetAspectRangeValue sees no change here, so with
    // useDebug on it returns debugRange as set instead of overwriting it.
    if (auto* cam = Camera()) _cameraAspect = cam->aspect();
    debugRange = _prevDebugRange = GetAspectRangeValue();
}

void AspectManager::Tick() {
    if (_aspectPositioners.empty()) return;
    auto* cam = Camera();
    // The new aspect ratio is not stored in this method; GetAspectRangeValue stores it when a
    // positioner asks for its value.
    const bool aspectSame = !cam || engine::Mathf::Approximately(cam->aspect(), _cameraAspect);
    if (aspectSame && !(useDebug && !engine::Mathf::Approximately(debugRange, _prevDebugRange))) return;
    // A positioner that no longer exists fails to lock and is passed over, but its entry stays and
    // still counts in PositionerCount.
    for (const auto& weak : _aspectPositioners)
        if (auto p = weak.Lock()) p->DoTransformAdjustment();
    _prevDebugRange = debugRange;
}

engine::Ref<AspectManager> AspectManager::OfRoot() {
    auto root = Root::root();
    return root ? root->GetComponent<AspectManager>() : nullptr;
}

float AspectManager::RootAspectRangeValue() {
    if (auto manager = OfRoot()) return manager->GetAspectRangeValue();
    auto cam = engine::Camera::main();
    return cam ? AspectRangeValue(cam->aspect()) : 0.0f;
}

// [SECTION] AspectRatioPositioner ----------------------------------------------------------------

void AspectRatioPositioner::Init() {
    _aspectManager = AspectManager::OfRoot();
    auto t = transform();
    // Position and rotation are recorded in world space and scale in local space, matching the
    // setters DoTransformAdjustment uses.
    aspectTransform._minPosition = t->position();
    aspectTransform._minScale = t->localScale();
    aspectTransform._minRotation = t->rotation();
}

// Relies on the manager and pose that Init records; placing the object before that would blend
// from the default pose.
void AspectRatioPositioner::Setup() {
    if (auto manager = _aspectManager.Lock()) manager->AssignAspectPositioner(SelfRef<AspectRatioPositioner>());
    DoTransformAdjustment();
}

void AspectRatioPositioner::DoTransformAdjustment() {
    const auto& a = aspectTransform;
    if (!a.maxTransform) return;
    auto manager = _aspectManager.Lock();
    // The clamp matters for debugRange, which can hold any number; outside 0 to 1 it would push
    // the object past either pose.
    const float v =
        engine::Mathf::Clamp01(manager ? manager->GetAspectRangeValue() : AspectManager::RootAspectRangeValue());
    auto t = transform();
    // Blending starts from the recorded pose, not the current one, so repeated calls do not drift.
    // With a recorded y of 2, a maxTransform y of 6 and v = 0.25, y becomes 3.
    if (a.useAspectPosition) t->SetPosition(glm::mix(a._minPosition, a.maxTransform->position(), v));
    if (a.useAspectScale) t->SetLocalScale(glm::mix(a._minScale, a.maxTransform->localScale(), v));
    if (a.useAspectRotation) t->SetRotation(NlerpRotation(a._minRotation, a.maxTransform->rotation(), v));
}

// [SECTION] AspectRatioFilter, AspectRatioFOV, RenderingManager --------------------------------

void AspectRatioFilter::Awake() {
    // The choice is made once, on waking; a later resize does not revisit it. A height of 0 gives
    // ratio 0 instead of a division by zero.
    const int h = engine::Screen::height();
    const float ratio = h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
    if (aspect != ScreenAspectType(ratio)) gameObject()->SetActive(false);
}

void AspectRatioFOV::Start() {
    if (!cam) cam = engine::Camera::main();
    Apply();
    if (!_subscribed) {
        // The action captures this, so OnDestroy must remove it before the component goes away. It
        // is kept in a member because Remove needs the same action.
        _onAspect = engine::Action([this] { Apply(); });
        ScreenSizeHandler::onAspectRatioChange().Add(_onAspect);
        _subscribed = true;
    }
}

void AspectRatioFOV::OnDestroy() {
    if (!_subscribed) return;
    ScreenSizeHandler::onAspectRatioChange().Remove(_onAspect);
    _subscribed = false;
}

void AspectRatioFOV::Apply() {
    const int h = engine::Screen::height();
    aspect = h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
    // An empty curve leaves the camera's own field of view untouched.
    if (cam && aspectCurve.keyCount() > 0) cam->SetFieldOfView(aspectCurve.Evaluate(aspect));
}

void AspectRatioViewBottom::Start() {
    Apply();
    if (!_subscribed) {
        _onAspect = engine::Action([this] { Apply(); });
        ScreenSizeHandler::onAspectRatioChange().Add(_onAspect);
        _subscribed = true;
    }
}

void AspectRatioViewBottom::OnDestroy() {
    if (!_subscribed) return;
    ScreenSizeHandler::onAspectRatioChange().Remove(_onAspect);
    _subscribed = false;
}

void AspectRatioViewBottom::Apply() {
    // Updating the field of view here makes the value read below current, whichever of the two
    // listeners the size event reaches first.
    if (fov) fov->Apply();
    if (!cam) return;
    constexpr double kHalfRadians = 3.14159265358979323846 / 360.0;
    // At distance d the bottom edge lies d * tan(fov / 2) below the view axis. With a reference of
    // 45, a current 60 and depth 4, the tangents differ by about 0.163, so the holder moves down
    // by about 0.65.
    const double lower =
        std::tan(double(cam->fieldOfView()) * kHalfRadians) - std::tan(double(referenceFieldOfView) * kHalfRadians);
    auto t = transform();
    engine::Vector3 p = t->localPosition();
    // Exactly where it was placed at the reference (the difference is then 0).
    p.y = cam->fieldOfView() == referenceFieldOfView ? 0.0f : static_cast<float>(-double(depth) * lower);
    t->SetLocalPosition(p);
}

engine::AnimationCurve KeepWidthFieldOfViewCurve(float fieldOfViewAt16x9) {
    constexpr double kWide = 16.0 / 9.0;
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    // Half the width 16:9 shows at unit distance.
    const double halfWidth = std::tan(fieldOfViewAt16x9 / kDegrees / 2.0) * kWide;
    std::vector<engine::Keyframe> keys;
    // Keys must rise in time, and 16:9 follows last. For 45 degrees at 16:9, halfWidth is about
    // 0.736, so 4:3 gets 2 * atan(0.736 / 1.333), about 57.8 degrees.
    for (double aspect : {5.0 / 4.0, 4.0 / 3.0, 1.4, 1.5, 1.6, 1.7}) {
        engine::Keyframe k;
        k.time = static_cast<float>(aspect);
        k.value = static_cast<float>(2.0 * std::atan(halfWidth / aspect) * kDegrees);
        keys.push_back(k);
    }
    // The 16:9 key takes the given angle directly, so no rounding through tan and atan can alter
    // it.
    engine::Keyframe last;
    last.time = static_cast<float>(kWide);
    last.value = fieldOfViewAt16x9;
    keys.push_back(last);
    return engine::AnimationCurve(std::move(keys), engine::CurveInterpolation::Linear);
}

void RenderingManager::SetColorTweak() {
    _colorTweakID = engine::Shader::PropertyToID("_ColorTweak");
    // Without a table material the global colour keeps whatever value it had.
    if (tableMaterial) engine::ShaderGlobals::SetColor(_colorTweakID, tableMaterial->GetColor(_colorTweakID));
}

} // namespace Maroki
