// The sticker and its dragger (see the header).
#include "games/sushi/tools/plating/PlatingFoodAccessory.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Materials.h"
#include "games/sushi/tools/plating/PlatingFoodAccessoryBox.h"
#include "games/sushi/tools/plating/PlatingFoodAccessoryManager.h"
#include "games/sushi/tools/plating/SelectionGUI.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// Distances are in world units; the two turn rates are multiplied by the frame time to give the
// share of the remaining turn made in that frame.
constexpr float kAppearDrop = 0.2f;    // it rises this far into its place in the box
constexpr float kRayLift = 0.22f;      // the finger's ray starts this far up the view
constexpr float kMinVertical = 0.0f;   // no sticker rests below this height
constexpr float kTurnFollow = 20.0f;   // how fast it turns to a surface, per second
constexpr float kTurnToCamera = 30.0f; // and to the view over nothing

float StickerClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// A rise that overshoots a little and settles.
float AppearEase(float t) {
    static const engine::AnimationCurve curve({{0.0f, 0.0f}, {0.7f, 1.1f}, {1.0f, 1.0f}},
                                              engine::CurveInterpolation::Smooth);
    return curve.Evaluate(StickerClamp01(t));
}
// The bounce of a placed sticker a held one comes over: added to its look's scale.
float BounceHintCurve(float t) {
    // The curve begins and ends at zero, so the bounce leaves the scale as it found it: up by 0.18
    // at 0.3, down by 0.05 at 0.65, then back.
    static const engine::AnimationCurve curve({{0.0f, 0.0f}, {0.3f, 0.18f}, {0.65f, -0.05f}, {1.0f, 0.0f}},
                                              engine::CurveInterpolation::Smooth);
    return curve.Evaluate(StickerClamp01(t));
}
// A glow lasts this long past its last request; without an authored curve it pulses from nothing
// to full and back over a period.
constexpr float kStickerGlowHold = 0.1f;
constexpr float kStickerGlowPulse = 0.6f;
// Null when there is no food manager, no curve hub or no authored keys; the caller then falls back
// to its cosine pulse. The pointer leads into the hub and is fetched anew for each step rather
// than kept.
const engine::AnimationCurve* StickerHighlightCurve() {
    auto* foods = FoodManager::Instance();
    const auto* hub = foods && foods->curves ? foods->curves.get() : nullptr;
    if (!hub || hub->accessories.highlightCurve.keys().empty()) return nullptr;
    return &hub->accessories.highlightCurve;
}
// One glow: on while requested in the last tenth of a second, cycling through the curve; off, it
// fades by one unit a second.
void StickerStepGlow(bool& on, float startTime, float& t, float& amount, float now, float dt) {
    // Nothing switches a glow off explicitly: whoever wants it lit has to repeat the request at
    // least every 0.1 seconds, as a hovering sticker does each frame.
    if (on && now - startTime > kStickerGlowHold) on = false;
    if (on) {
        const engine::AnimationCurve* curve = StickerHighlightCurve();
        const float period = curve && curve->length() > 0.0f ? curve->length() : kStickerGlowPulse;
        t = std::fmod(t + dt, period);
        // With the 0.6 second pulse, t = 0 gives 0, t = 0.3 gives 1 and t = 0.6 wraps back to 0.
        // The clamp that follows keeps an authored curve within what the shader is given.
        amount = curve ? curve->Evaluate(t) : 0.5f - 0.5f * std::cos(t / period * 2.0f * 3.14159265f);
        amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    } else if (amount > 0.0f) {
        amount = std::max(0.0f, amount - dt);
    }
}

// Slow at first, then faster: halfway through the time it returns 0.25, so the sticker still has
// three quarters of its size.
float DisappearEase(float t) {
    t = StickerClamp01(t);
    return t * t;
}

// -atan2 of pos1 - pos2, in degrees.
float PositionAngle(const Vector2& pos1, const Vector2& pos2) {
    // Callers pass the sticker first and the finger second. A sticker at (0, 0) with the finger at
    // (0, 10) gives 90. The result lies in -180..180, which the wrapping in TouchRotateUpdate
    // relies on.
    return -std::atan2(pos1.y - pos2.y, pos1.x - pos2.x) * 57.2957795f;
}

// Each side is at least one pixel, since the callers divide by it; without a camera it is 1 by 1.
Vector2 ScreenSize() {
    const auto camera = engine::Camera::main();
    return camera ? Vector2(static_cast<float>(std::max(camera->pixelWidth(), 1)),
                            static_cast<float>(std::max(camera->pixelHeight(), 1)))
                  : Vector2(1.0f);
}

} // namespace

// The switch has no default, so a compiler can warn about a state added without a name; a value
// outside the enum falls through to "?".
const char* ToString(PlatingFoodAccessory::LifeState state) {
    switch (state) {
    case PlatingFoodAccessory::LifeState::None: return "None";
    case PlatingFoodAccessory::LifeState::Appearing: return "Appearing";
    case PlatingFoodAccessory::LifeState::IdlingInBox: return "IdlingInBox";
    case PlatingFoodAccessory::LifeState::Dragged: return "Dragged";
    case PlatingFoodAccessory::LifeState::Placed: return "Placed";
    case PlatingFoodAccessory::LifeState::Disappearing: return "Disappearing";
    }
    return "?";
}

// [SECTION] Dragger ------------------------------------------------------------------------------

AccessoryDragger::AccessoryDragger(const GamesKit::Zuduze::STTouch& touch, PlatingFoodAccessory& sticker)
    : touchIndex(touch.Index), touchPosition(touch.Position),
      accessory(sticker.gameObject()->GetComponent<PlatingFoodAccessory>()) {
    // The two sides are linked unequally: the dragger holds the sticker through a reference it
    // must lock, while the sticker holds a plain pointer back. The dragger therefore has to stay
    // alive at the same address until TouchEnd clears that pointer.
    sticker.dragger = this;
}

// Every forwarding call locks first, so a sticker destroyed in mid-drag turns the rest of the
// touch into a no-op.
void AccessoryDragger::TouchStart(GamesKit::Zuduze::STTouch& touch) {
    if (auto held = accessory.Lock()) held->PositionTouchStart(touch);
}

void AccessoryDragger::TouchUpdate(const GamesKit::Zuduze::STTouch& touch) { touchPosition = touch.Position; }

void AccessoryDragger::TouchEnd(const GamesKit::Zuduze::STTouch& touch) {
    // The final position is stored first because PositionTouchEnd casts along TouchRay, which
    // reads it through the sticker's dragger pointer. For the same reason that pointer is cleared
    // only after the call.
    touchPosition = touch.Position;
    if (auto held = accessory.Lock()) {
        held->PositionTouchEnd(touch);
        held->dragger = nullptr;
    }
}

// The second finger is tracked apart from the first: touchPosition goes on steering the position,
// and this one only turns and scales.
void AccessoryDragger::TouchRotateStart(const GamesKit::Zuduze::STTouch& touch) {
    secondaryTouchPosition = touch.Position;
    if (auto held = accessory.Lock()) held->TouchRotateStart(touch.Position);
}

void AccessoryDragger::TouchRotateUpdate(const GamesKit::Zuduze::STTouch& touch) {
    secondaryTouchPosition = touch.Position;
    if (auto held = accessory.Lock()) held->TouchRotateUpdate(touch.Position);
}

bool AccessoryDragger::IsRotating() const {
    auto held = accessory.Lock();
    return held && held->IsRotating();
}

// [SECTION] Set-up and appearing in the box --------------------------------------------------------

void PlatingFoodAccessory::InitSticker(PlatingFoodAccessoryBox& box, bool setActive) {
    // Records the poses and scales that the later states start from, so it has to run before
    // Appear. The box must outlive the sticker's use of it, because only a pointer is kept.
    _accessoryBox = &box;
    _accessoryManager = box.accessoryManager;
    auto graphic = transform()->Find("Graphic");
    // Without a "Graphic" child the root serves as its own graphic, and the scale animations then
    // act on the root.
    graphicTransform = graphic ? graphic : transform();
    const Vector3 p = box.stickerRootTransform ? box.stickerRootTransform->position() : box.transform()->position();
    idlingInBoxPosition = p;
    appearInBoxPosition = p - Vector3(0.0f, kAppearDrop, 0.0f);
    initAppearRotation = transform()->rotation();
    // World scale, not local: SetLossyScale later restores this size under whatever parent the
    // sticker has.
    initTransScale = transform()->lossyScale();
    initGraphicScale = graphicTransform->localScale();
    // In the box it stays off the plate's photo.
    if (const int layer = _accessoryManager ? _accessoryManager->DoNotShowOnPhotoLayer() : -1; layer >= 0)
        SceneObjectExtensions::SetLayerRecursively(*graphicTransform->gameObject(), layer);
    gameObject()->SetActive(setActive);
}

void PlatingFoodAccessory::Appear(float waitTime) {
    _lifeState = LifeState::Appearing;
    // A negative progress is the wait. Tick advances it by dt over the appear time, so the wait is
    // measured in appear times: 0.2 with an appear time of 0.5 seconds lasts 0.1 seconds. The zero
    // scale below hides the sticker meanwhile.
    _appearT = -std::max(0.0f, waitTime);
    if (graphicTransform) graphicTransform->SetLocalScale(Vector3(0.0f));
    transform()->SetPosition(appearInBoxPosition);
    gameObject()->SetActive(true);
}

void PlatingFoodAccessory::AppearEnd() { _lifeState = LifeState::IdlingInBox; }

// Keeps the present rotation when there is no camera or the camera sits on the sticker, because a
// look direction of zero length defines no rotation.
Quaternion PlatingFoodAccessory::FacingCamera() const {
    const auto camera = engine::Camera::main();
    if (!camera) return transform()->rotation();
    const Vector3 toCamera = camera->transform()->position() - transform()->position();
    if (glm::length(toCamera) < 1e-5f) return transform()->rotation();
    return engine::Quat::LookRotation(toCamera, camera->transform()->up());
}

Vector2 PlatingFoodAccessory::ScreenPoint() const {
    const auto camera = engine::Camera::main();
    if (!camera) return Vector2(0.0f);
    const Vector3 s = camera->WorldToScreenPoint(transform()->position());
    return {s.x, s.y};
}

// Tests the ray against a sphere round the graphic. An inactive sticker is not hit, and distance
// is written only on a hit.
bool PlatingFoodAccessory::IntersectsRay(const engine::Ray& ray, float* distance) const {
    if (!gameObject()->activeInHierarchy()) return false;
    const Vector3 centre = graphicTransform ? graphicTransform->position() : transform()->position();
    const Vector3 scale = transform()->lossyScale();
    // The larger of the x and y scales sets the radius, with a floor that keeps it above zero for
    // a sticker scaled down to nothing.
    const float radius = touchRadius * std::max({std::abs(scale.x), std::abs(scale.y), 1e-3f});
    const Vector3 dir = glm::normalize(ray.direction);
    const Vector3 oc = ray.origin - centre;
    // Solves t² + 2bt + c = 0 along the unit direction, so t is a world distance. A sphere of
    // radius 1 centred 5 ahead gives b = -5, c = 24 and disc = 1: it is entered at 4.
    const float b = glm::dot(oc, dir);
    const float c = glm::dot(oc, oc) - radius * radius;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    // From inside the sphere the near root is negative, so the far one, where the ray leaves, is
    // taken. If that is negative too, the sphere lies behind the ray.
    const float at = t >= 0.0f ? t : -b + std::sqrt(disc);
    if (at < 0.0f) return false;
    if (distance) *distance = at;
    return true;
}

// [SECTION] Dragging ---------------------------------------------------------------------------------

void PlatingFoodAccessory::PositionTouchStart(GamesKit::Zuduze::STTouch& touch) {
    if (_lifeState == LifeState::Dragged) return; // a finger has it already
    // PositionTouchEnd measures the drag from here to decide whether the box moves on to its next
    // design.
    _timeStartedDragging = FrameTimes::Current().time;
    // Marked only once the sticker accepts the touch, so a second finger on a held sticker stays
    // available for other uses.
    touch.Used = true;
    _lifeState = LifeState::Dragged;
    // The food and the sticker below drop this one before its own references to them are cleared;
    // the sticker below could not be reached afterwards.
    if (_accessoryManager) _accessoryManager->RemoveAccessoryFromFood(*this);
    attachedToFood = {};
    if (auto below = attachedToAccessory.Lock()) below->DetachAccessory(*this);
    attachedToAccessory = {};
    // Off what it sat on, keeping its place; what stands on it comes along.
    transform()->SetParent(nullptr, true);
    // Held, it glows no more.
    _isHighlighting = _isStackRemovalHighlighting = false;
    // Tick steps the glows only while the sticker is placed, so the zeros have to be pushed to the
    // renderers here or the last glow would stay visible through the drag.
    _highlightAmount = _stackRemovalHighlightAmount = 0.0f;
    SetPropertyBlock();
    if (_accessoryManager) {
        if (_accessoryManager->selectionGui)
            if (auto ring = _accessoryManager->selectionGui()) {
                // Kept as a reference that must be locked, so DragStep and the release can still
                // tell whether the ring exists.
                _selection = ring;
                ring->SetPosition(transform()->position());
                ring->Appear();
            }
        _accessoryManager->Play(PlatingFoodAccessoryManager::Sound::StickerTouchDown, transform()->position());
    }
}

// Adding the initial delta keeps the sticker at the place where it was gripped instead of jumping
// under the finger. The origin is then raised along the camera's up axis without changing the
// direction. With no camera or dragger, a fixed ray from the sticker itself is returned.
engine::Ray PlatingFoodAccessory::TouchRay() const {
    const auto camera = engine::Camera::main();
    if (!camera || !dragger) return {transform()->position(), Vector3(0, 0, -1)};
    const Vector2 at = dragger->touchPosition + dragger->initTouchToStickerDelta;
    engine::Ray ray = camera->ScreenPointToRay({at.x, at.y, 0.0f});
    ray.origin += camera->transform()->up() * kRayLift;
    return ray;
}

// One frame of a held sticker: over a surface it hovers and turns to the normal, elsewhere it
// follows the finger and faces the camera. Tick calls it only while a dragger is set, which the
// branch without a hit depends on.
void PlatingFoodAccessory::DragStep(float dt) {
    if (!_accessoryManager) return;
    PlatingFoodAccessoryManager::Hit hit;
    if (_accessoryManager->CastPlacing(TouchRay(), hit, this)) {
        // Over another sticker the feedback goes to the food beneath it, since a landing there
        // would count on that food as well.
        HoverFeedback(hit.food ? hit.food : hit.accessory ? hit.accessory->attachedToFood.Lock() : nullptr);
        if (hit.accessory) hit.accessory->HighlightStacking();
        if (!hit.accessory) _lastBouncedSticker = {};
        else if (_lastBouncedSticker.Lock() != hit.accessory) {
            // Once per arrival: the sticker is remembered, and bounces again only after the drag
            // has left it for something else.
            hit.accessory->BounceHint();
            _lastBouncedSticker = hit.accessory;
        }
        // Over food the hover height is added to the resting offset; over a sticker the hover
        // height is used alone.
        const float offset = hit.food ? kSurfaceOffset + kHoverOffset : kHoverOffset;
        Vector3 target = hit.point + hit.normal * offset;
        target.y = std::max(target.y, kMinVertical);
        if (!_isRotatingScaling)
            transform()->SetPosition(glm::mix(transform()->position(), target, StickerClamp01(kFollow * dt)));
        // The twist is multiplied on the right, so it turns the sticker about its own facing axis
        // after it has been aligned with the surface.
        const Quaternion facing = engine::Quat::LookRotation(hit.normal, engine::Vec3::up) * _zRot;
        transform()->SetRotation(
            engine::Quat::Slerp(transform()->rotation(), facing, StickerClamp01(kTurnFollow * dt)));
    } else {
        if (!_isRotatingScaling)
            transform()->SetPosition(
                glm::mix(transform()->position(), dragger->touchWorldPositionInDepth, StickerClamp01(kFollow * dt)));
        // At 60 frames a second each frame covers half of the remaining turn (30 / 60). The clamp
        // stops a long frame from overshooting.
        transform()->SetRotation(
            engine::Quat::Slerp(transform()->rotation(), FacingCamera() * _zRot, StickerClamp01(kTurnToCamera * dt)));
        _lastBouncedSticker = {};
    }
    // What stands on it is its child and grows with it.
    if (_isRotatingScaling) SetLossyScale();
    // While the second finger turns the sticker the ring is hidden and the position is frozen;
    // both resume when the turning ends.
    if (auto ring = _selection.Lock()) {
        ring->SetPosition(transform()->position());
        if (_isRotatingScaling) ring->Disappear();
        else ring->Appear();
    }
}

// Runs each frame of a hover, which renews the short-lived glow requests. Once the food holds its
// maximum, its bottom sticker also shows the removal glow.
void PlatingFoodAccessory::HoverFeedback(const engine::Ref<PlatingFood>& food) {
    if (!food || !_accessoryManager) return;
    food->HighlightStacking();
    if (_accessoryManager->GetAccessoriesCount(*food) >= PlatingFoodAccessoryManager::kMaxAccessoriesOnFood)
        if (auto bottom = _accessoryManager->GetBottomAccessory(*food)) bottom->HighlightRemoval();
}

void PlatingFoodAccessory::BounceHint() {
    // Only sets the bounce going; PlacedStep plays it. A new call in mid-bounce starts again from
    // zero.
    _isBounceHinting = true;
    _bounceHintT = 0.0f;
}

void PlatingFoodAccessory::HighlightRemoval() {
    _isStackRemovalHighlighting = true;
    _stackRemovalHighlightStartTime = FrameTimes::Current().time;
}

void PlatingFoodAccessory::HighlightStacking() {
    _isHighlighting = true;
    _highlightStartTime = FrameTimes::Current().time;
}

// Whether anything was lit is read before stepping, so the frame in which a glow reaches zero is
// still written to the renderers. Testing afterwards would leave the last faint value on them.
void PlatingFoodAccessory::StepGlows(float dt) {
    const float now = FrameTimes::Current().time;
    const bool wasLit = _isHighlighting || _highlightAmount > 0.0f || _isStackRemovalHighlighting ||
                        _stackRemovalHighlightAmount > 0.0f;
    StickerStepGlow(_isHighlighting, _highlightStartTime, _highlightT, _highlightAmount, now, dt);
    StickerStepGlow(_isStackRemovalHighlighting, _stackRemovalHighlightStartTime, _stackRemovalHighlightT,
                    _stackRemovalHighlightAmount, now, dt);
    if (wasLit) SetPropertyBlock();
}

// Pushes both glow amounts to the renderers under the graphic, inactive ones included, through
// property blocks, so the shared material stays unchanged for other stickers.
void PlatingFoodAccessory::SetPropertyBlock() {
    if (!graphicTransform) return;
    static const int highlightId = engine::Shader::PropertyToID("_StackHighlightAmount");
    static const int removalId = engine::Shader::PropertyToID("_StackRemovalAmount");
    for (const auto& renderer : graphicTransform->GetComponentsInChildren<engine::Renderer>(true)) {
        if (!renderer) continue;
        engine::MaterialPropertyBlock block;
        // The existing block is read first because setting a block replaces the whole of it; other
        // properties set on the renderer are thereby kept.
        renderer->GetPropertyBlock(block);
        block.SetFloat(highlightId, _highlightAmount);
        block.SetFloat(removalId, _stackRemovalHighlightAmount);
        renderer->SetPropertyBlock(block);
    }
}

void PlatingFoodAccessory::TouchRotateStart(const Vector2& touch) {
    const Vector2 screen = ScreenSize();
    // Records the starting angle and distance so that the first update measures only movement
    // since the second finger came down. The distance is in fractions of the screen, which makes
    // the scaling independent of resolution.
    _prevTouchAngle = PositionAngle(ScreenPoint(), touch);
    _prevTouchDist = glm::length((ScreenPoint() - touch) / screen);
    _isRotatingScaling = true;
}

void PlatingFoodAccessory::TouchRotateUpdate(const Vector2& touch) {
    const Vector2 screen = ScreenSize();
    const float a = PositionAngle(ScreenPoint(), touch);
    // Takes the short way round the jump at 180 degrees. From 170 to -170, -340 + 540 = 200 and
    // 200 - 180 gives +20; the reverse gives 880, then 160, then -20.
    float change = std::fmod(a - _prevTouchAngle + 540.0f, 360.0f) - 180.0f;
    if (!std::isfinite(change)) change = 0.0f;
    // Accumulated rather than taken from the finger's angle, so a later second finger continues
    // from the present twist.
    _currentTouchAngle += change;
    _zRot = engine::Quat::AngleAxis(_currentTouchAngle, engine::Vec3::forward);
    _prevTouchAngle = a;
    const float d = glm::length((ScreenPoint() - touch) / screen);
    if (std::isfinite(d)) {
        // Moving the finger away by a tenth of the screen adds 0.2 to the multiplier, within the
        // authored limits. A distance that is not finite changes neither the scale nor the stored
        // distance.
        _scaleMultiplier = std::clamp(_scaleMultiplier + 2.0f * (d - _prevTouchDist), _scaleMinMax.x, _scaleMinMax.y);
        _prevTouchDist = d;
    }
}

void PlatingFoodAccessory::SetLossyScale() {
    // With a local scale of one, lossyScale reads what the parents contribute, and dividing by it
    // cancels them. Initial size 1 under a parent of scale 2 with multiplier 1.5 gives a local
    // scale of 0.75 and a world scale of 1.5.
    transform()->SetLocalScale(Vector3(1.0f));
    const Vector3 lossy = transform()->lossyScale();
    // A parent axis scaled to almost nothing counts as 1, so the division cannot blow up.
    const auto safe = [](float v) { return std::abs(v) > 1e-6f ? v : 1.0f; };
    transform()->SetLocalScale(
        Vector3(initTransScale.x / safe(lossy.x), initTransScale.y / safe(lossy.y), initTransScale.z / safe(lossy.z)) *
        _scaleMultiplier);
}

// [SECTION] Letting go -------------------------------------------------------------------------------

void PlatingFoodAccessory::PositionTouchEnd(const GamesKit::Zuduze::STTouch& touch) {
    // A tap sends the sticker away without looking for a surface. Disappear already undoes the
    // links and hides the ring, so only the turning flag is left to clear.
    if (touch.Tapped() && (_lifeState == LifeState::Dragged || _lifeState == LifeState::Placed)) {
        Disappear(true);
        _isRotatingScaling = false;
        return;
    }
    // Saved now because landing sets _wasPlaced below, and the box at the end needs to know
    // whether the sticker came out of it in this drag.
    const bool wasPlaced = _wasPlaced;
    PlatingFoodAccessoryManager::Hit hit;
    const bool landed = _accessoryManager && _accessoryManager->CastPlacing(TouchRay(), hit, this);
    if (landed) {
        _lifeState = LifeState::Placed;
        float offset = kSurfaceOffset;
        if (hit.food) {
            // Parenting prefers the food's own parentingTransform and falls back to its transform.
            attachedToFood = hit.food;
            _accessoryManager->AddAccessoryToFood(hit.food, *this);
            _placedTransform = hit.food->parentingTransform ? hit.food->parentingTransform : hit.food->transform();
        } else {
            // The link is made on both sides, and the sticker takes over the food of the one it
            // landed on, so a pile counts towards that food's limit.
            attachedToAccessory = hit.accessory;
            hit.accessory->AttachAccessory(*this);
            attachedToFood = hit.accessory->attachedToFood;
            if (auto food = attachedToFood.Lock()) _accessoryManager->AddAccessoryToFood(food, *this);
            else engine::Debug::Log("Hit accessory didn't have a food attachment.");
            // It rests on the sticker it landed on, and goes where that one goes.
            _placedTransform = hit.accessory->transform();
            offset = kSurfaceOffset * 0.5f;
        }
        _wasPlaced = true;
        // The world pose is kept, so nothing jumps: PlacedStep then glides the sticker from here
        // to its target. The parent has to be decided first, as the target below is in its space.
        transform()->SetParent(_placedTransform, true);
        _accessoryManager->AddAccessoryToScene(*this);
        Vector3 point = hit.point;
        point.y = std::max(point.y, kMinVertical);
        // Stored in the parent's space, so the target moves and turns with the food while the
        // sticker is still gliding.
        _targetLocalPosition = _placedTransform->InverseTransformPoint(point + hit.normal * offset);
        _surfaceNormal = hit.normal;
        transform()->SetRotation(engine::Quat::LookRotation(hit.normal, engine::Vec3::up) * _zRot);
        // Placed, it shows on the photo with the food.
        if (const int layer = _accessoryManager->AccessoryLayer(); graphicTransform && layer >= 0)
            SceneObjectExtensions::SetLayerRecursively(*graphicTransform->gameObject(), layer);
        // Over its food's limit on a sticker: onto the food's own surface, so it does not leave
        // with the bottom sticker it may stand on.
        if (auto below = attachedToAccessory.Lock()) {
            auto food = attachedToFood.Lock();
            // The count is taken after the sticker was added above, so it includes this one. If no
            // surface is found on the food, the sticker stays attached to the one below it.
            if (food &&
                _accessoryManager->GetAccessoriesCount(*food) > PlatingFoodAccessoryManager::kMaxAccessoriesOnFood &&
                TryReplaceOnFood()) {
                below->DetachAccessory(*this);
                attachedToAccessory = {};
            }
        }
        _accessoryManager->Play(PlatingFoodAccessoryManager::Sound::StickerPlaced, transform()->position());
    } else {
        // Iterates over a copy, because each carried sticker that disappears detaches itself from
        // this one's list. They go silently; the sound is played once, for the sticker that was
        // held.
        for (const auto& carried : std::vector(_attachedAccessories))
            if (auto s = carried.Lock()) s->Disappear(false);
        _placedTransform = nullptr;
        Disappear(true);
    }
    // Out of a box: the box shows its next design, or the same one again after a long drag that
    // came to nothing.
    if (!wasPlaced && _accessoryBox) {
        if (landed || FrameTimes::Current().time - _timeStartedDragging < kShortDrag)
            _accessoryBox->CycleToNextAccessory();
        // The wait keeps the replacement hidden at zero scale for a moment before it rises in the
        // box.
        _accessoryBox->AppearCurrentAccessoryStart(0.2f);
    }
    // Matters after a landing; on the way through Disappear the ring was already told to go and
    // the reference cleared.
    if (auto ring = _selection.Lock()) ring->Disappear();
    _selection = {};
    _isRotatingScaling = false;
}

// Moves a sticker resting on another to the food's own surface. It returns false, before changing
// anything, when the food is gone or no surface is found; the caller undoes the link to the
// sticker below only on true.
bool PlatingFoodAccessory::TryReplaceOnFood() {
    auto food = attachedToFood.Lock();
    if (!food) {
        engine::Debug::Log("Attached to food is null");
        return false;
    }
    const Vector3 from = transform()->position();
    const Vector3 toFood = food->transform()->position() - from;
    const float length = glm::length(toFood);
    const Vector3 d = length > 1e-6f ? toFood / length : Vector3(0.0f);
    // The direction has length 1 or 0, so this catches only a sticker lying exactly at the food's
    // position.
    if (glm::length(d) < 0.5f) return false; // no way to look for the surface
    PlatingFoodAccessoryManager::Hit hit;
    // The ray starts one unit behind the sticker, so that a surface just at or above it is still
    // met. With the sticker at (0, 1, 0) and the food at the origin, it starts at (0, 2, 0) and
    // points down.
    if (!PlatingFoodAccessoryManager::CastFood({from - d, d}, food, hit)) return false;
    _placedTransform = food->parentingTransform ? food->parentingTransform : food->transform();
    if (_accessoryManager) _accessoryManager->AddAccessoryToFood(food, *this);
    else transform()->SetParent(_placedTransform, true);
    _targetLocalPosition = _placedTransform->InverseTransformPoint(hit.point + hit.normal * kSurfaceOffset);
    _surfaceNormal = hit.normal;
    transform()->SetRotation(engine::Quat::LookRotation(hit.normal, engine::Vec3::up) * _zRot);
    stackIndex = 1;
    return true;
}

// [SECTION] Stickers on stickers ----------------------------------------------------------------------

void PlatingFoodAccessory::AttachAccessory(PlatingFoodAccessory& other) {
    // A sticker is listed once however often it is attached, so one DetachAccessory undoes it.
    if (HasAttachedAccessory(other)) return;
    _attachedAccessories.push_back(other.gameObject()->GetComponent<PlatingFoodAccessory>());
}

void PlatingFoodAccessory::DetachAccessory(const PlatingFoodAccessory& other) {
    // Compares by identity. An entry whose sticker has been destroyed locks to null and matches
    // nothing; the loops over this list skip such entries.
    std::erase_if(_attachedAccessories, [&](const auto& a) { return a.Lock().get() == &other; });
}

bool PlatingFoodAccessory::HasAttachedAccessory(const PlatingFoodAccessory& other) const {
    return std::any_of(_attachedAccessories.begin(), _attachedAccessories.end(),
                       [&](const auto& a) { return a.Lock().get() == &other; });
}

// [SECTION] Flying away -------------------------------------------------------------------------------

void PlatingFoodAccessory::Disappear(bool playSound) {
    // Makes a repeated call harmless: the flight is not restarted, and the sound is not played
    // again.
    if (_lifeState == LifeState::Disappearing) return;
    // Unparented with its world pose kept, so an instance flies freely instead of moving with the
    // food.
    if (isInstance) transform()->SetParent(nullptr, true);
    if (playSound && _accessoryManager)
        _accessoryManager->Play(PlatingFoodAccessoryManager::Sound::StickerFlyingAway,
                                graphicTransform ? graphicTransform->position() : transform()->position());
    _lifeState = LifeState::Disappearing;
    _disappearT = 0.0f;
    // Taken from the present scale, so a sticker caught in mid-bounce shrinks from the size it
    // shows.
    initDisappearScale = graphicTransform ? graphicTransform->localScale() : Vector3(1.0f);
    if (auto ring = _selection.Lock()) ring->Disappear();
    _selection = {};
    // Thrown upwards with a random sideways drift; DisappearStep then lets gravity bend the path,
    // and stickers of one pile scatter.
    _velocity = engine::Vec3::up * 3.0f + engine::Vec3::right * engine::Random::Range(-1.0f, 1.0f);
    if (_accessoryManager) _accessoryManager->RemoveAccessoryFromFood(*this);
    attachedToFood = {};
    if (auto below = attachedToAccessory.Lock()) below->DetachAccessory(*this);
    attachedToAccessory = {};
    // Everything standing on it goes too, each calling this method for what it carries. The copy
    // is needed because each one detaches itself from this list while the loop runs.
    for (const auto& carried : std::vector(_attachedAccessories))
        if (auto s = carried.Lock()) s->Disappear(false);
    _attachedAccessories.clear();
}

// A sticker that is not an instance is only switched off, so Appear can show it again. An instance
// leaves the manager's scene list before it is destroyed, so the manager is handed a live object.
void PlatingFoodAccessory::DisappearEnd() {
    _lifeState = LifeState::None;
    if (!isInstance) {
        gameObject()->SetActive(false);
        return;
    }
    if (_accessoryManager) _accessoryManager->RemoveAccessoryFromScene(*this);
    engine::Object::Destroy(gameObject());
}

// [SECTION] Each frame ----------------------------------------------------------------------------------

void PlatingFoodAccessory::Tick() {
    MasterBehaviour::Tick();
    const float dt = FrameTimes::Current().deltaTime;
    switch (_lifeState) {
    case LifeState::Appearing:
        _appearT += dt / _appearTime();
        // The state changes here, but the code below still runs with progress 1, which sets the
        // exact final pose.
        if (_appearT >= 1.0f) {
            _appearT = 1.0f;
            _lifeState = LifeState::IdlingInBox;
        }
        // Still waiting: it stays at zero scale below its place.
        if (_appearT <= 0.0f) return;
        if (graphicTransform)
            graphicTransform->SetLocalScale(initGraphicScale * boxGraphicScale * AppearEase(_appearT));
        // The easing peaks at 1.1, so with no box offset the sticker climbs 0.22 of its 0.2 drop
        // and stands 0.02 too high before settling. The rotation uses the plain progress and does
        // not overshoot.
        transform()->SetPosition(glm::mix(appearInBoxPosition, idlingInBoxPosition + boxOffset, AppearEase(_appearT)));
        transform()->SetRotation(engine::Quat::Slerp(initAppearRotation, FacingCamera(), StickerClamp01(_appearT)));
        break;
    case LifeState::IdlingInBox: transform()->SetRotation(FacingCamera()); break;
    case LifeState::Dragged:
        // Without a dragger a held sticker stays where it is, since DragStep reads the finger's
        // position through it.
        if (dragger) DragStep(dt);
        break;
    case LifeState::Placed: PlacedStep(dt); break;
    case LifeState::Disappearing: DisappearStep(dt); break;
    case LifeState::None: break;
    }
}

// Half a second when there is no manager or its time is not positive, which also keeps Tick from
// dividing by zero.
float PlatingFoodAccessory::_appearTime() const {
    return _accessoryManager && _accessoryManager->accessoryAppearTime > 0.0f ? _accessoryManager->accessoryAppearTime
                                                                              : 0.5f;
}

void PlatingFoodAccessory::PlacedStep(float dt) {
    StepGlows(dt);
    if (_isBounceHinting) {
        // Progress runs at 2 per second, so a bounce lasts half a second.
        _bounceHintT += 2.0f * dt;
        _bounceHintCurveEval = BounceHintCurve(_bounceHintT);
        // The value is cleared along with the flag, so the scale written below is exactly the
        // initial one again.
        if (_bounceHintT > 1.0f) {
            _bounceHintT = 0.0f;
            _bounceHintCurveEval = 0.0f;
            _isBounceHinting = false;
        }
    }
    // Written every frame, bounce or not, which also replaces the scale left over from the box.
    // The bounce adds the same amount to each axis.
    if (graphicTransform) graphicTransform->SetLocalScale(initGraphicScale + Vector3(_bounceHintCurveEval));
    if (!_placedTransform) return;
    // Eases in the parent's space, so a moving food carries the sticker along without lag while
    // the remaining gap closes.
    transform()->SetLocalPosition(
        glm::mix(transform()->localPosition(), _targetLocalPosition, StickerClamp01(kFollow * dt)));
    // Checked in world space after the move, because the local target may fall below the floor
    // when the parent tilts or sinks.
    Vector3 world = transform()->position();
    if (world.y < kMinVertical) {
        world.y = kMinVertical;
        transform()->SetPosition(world);
    }
}

void PlatingFoodAccessory::DisappearStep(float dt) {
    // Falls back to half a second, as the appear time does.
    const float time = _accessoryManager && _accessoryManager->accessoryDisappearTime > 0.0f
                           ? _accessoryManager->accessoryDisappearTime
                           : 0.5f;
    _disappearT += dt / time;
    if (_disappearT >= 1.0f) {
        _disappearT = 1.0f;
        // This may destroy the object, so the step returns without touching its transforms again.
        DisappearEnd();
        return;
    }
    if (graphicTransform)
        graphicTransform->SetLocalScale(glm::mix(initDisappearScale, Vector3(0.0f), DisappearEase(_disappearT)));
    // The velocity is updated before the position, so gravity already counts in the first frame of
    // the flight.
    _velocity += engine::Vec3::down * kGravity * dt;
    transform()->SetPosition(transform()->position() + _velocity * dt);
}

} // namespace Maroki
