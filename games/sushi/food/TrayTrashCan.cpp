// TrayTrashCan (see the header).
#include "games/sushi/food/TrayTrashCan.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/TrayAudio.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Color;
using engine::Vector3;

namespace {
// A curve without keys reads as 0, so Evaluate is only called on a curve that has some.
float CurveValue(const engine::AnimationCurve& curve, float t) {
    return curve.keys().empty() ? 0.0f : curve.Evaluate(t);
}
// Straight blend per channel: t 0 gives a, t 1 gives b, and 0.25 between 0.2 and 0.6 gives 0.3.
// Nothing is clamped here; StepBit passes a t already held to 0..1.
Color BlendColors(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The food's colour for its bits of trash without a food manager to choose one: its first bit
// colour, else its stand-in's.
Color BitColor(const FoodInstance& food) {
    if (!food.blueprint) return {0.8f, 0.7f, 0.55f, 1.0f};
    if (!food.blueprint->particleColors.empty()) return food.blueprint->particleColors.front();
    return food.blueprint->color;
}
} // namespace

float TrashBitBounceDelay(int i, int n) {
    if (n <= 1 || i <= 0) return 0.0f;
    return std::min(static_cast<float>(i) / static_cast<float>(n - 1), 1.0f) * 0.1f;
}

// Records the rest poses that the Step methods build each pose from. The parts must stand at rest
// when this runs, or a displaced pose becomes the new rest.
void TrayTrashCan::Setup() {
    MasterBehaviour::Setup();
    if (throwFoodScaleCurve.keys().empty()) {
        // A squash down and wide, then a springy rise back.
        throwFoodScaleCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.08f, -0.18f}, {0.2f, 0.12f}, {0.35f, 0.0f}});
    }
    if (bitBounceCurve.keys().empty())
        bitBounceCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.1f, 0.35f}, {0.3f, 0.0f}});
    if (lid) {
        _lidRestPosition = lid->localPosition();
        _lidRestRotation = lid->localRotation();
    }
    if (bin) {
        _binRestScale = bin->localScale();
        _binRestRotation = bin->localRotation();
    }
    if (graphics) _graphicsRestScale = graphics->localScale();
    if (insidesPivot) _insidesRest = insidesPivot->localPosition();
    // The shadow's size as a share of the bin's width and depth (its height kept as it is).
    if (binShadowPivot && binRenderer) {
        // A shadow 1.2 wide under a bin 0.8 wide gives a factor of 1.5, which StepShadow
        // multiplies by the bin's current width. A bin with no extent on an axis gives 0 there
        // instead of a division by zero.
        const Vector3 size = binShadowPivot->localScale();
        const Vector3 binSize = binRenderer->bounds().size();
        _shadowScaleConversionFactor = {binSize.x > 1e-6f ? size.x / binSize.x : 0.0f, size.y,
                                        binSize.z > 1e-6f ? size.z / binSize.z : 0.0f};
    }
    // Shifts the bin's wobble against the lid's so the two don't swing in step. The generator
    // starts from a fixed seed, so the first draw is the same for each can.
    _randomOffset = std::uniform_real_distribution<float>(0.0f, 1.0f)(_random);
    // Emptied first so a second Setup doesn't list the children twice. The child order becomes the
    // bit index, and each bit stays hidden until OnFoodImpact reaches its level.
    _bits.clear();
    if (insidesPivot) {
        for (int i = 0; i < insidesPivot->childCount(); ++i) {
            InsideBit bit;
            bit.transform = insidesPivot->GetChild(i);
            bit.renderer = bit.transform->gameObject()->GetComponent<engine::MeshRenderer>();
            bit.originalScale = bit.transform->localScale();
            bit.transform->gameObject()->SetActive(false);
            _bits.push_back(bit);
        }
    }
    if (trayManager) trayManager->trayTrashCan = this;
    // SetFace ignores a face that is already set, so the stored one is reset to make sure the
    // sleeping face is really switched on.
    _faceType = FaceType::None;
    SetFace(FaceType::Sleeping);
    if (trashModeBackgroundRenderer) trashModeBackgroundRenderer->gameObject()->SetActive(false);
    if (auto touch = DedozaZazad::Instance()) {
        touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TrayTrashCan::OnTouch), STTouchPriority::GUI - 1);
        // Set only once the delegate is added, so Unsetup removes it only if there was one.
        _subscribed = true;
    }
}

void TrayTrashCan::Unsetup() {
    if (_subscribed)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TrayTrashCan::OnTouch));
    _subscribed = false;
    _touch.reset();
    // The landing callbacks hold this can and a raw food manager pointer, so the flights are
    // cleared here, ahead of the bits and the managers.
    _flights.Clear();
    _bits.clear();
    binShadowPivot = nullptr;
    binRenderer = nullptr;
    // The tray may already point at another can whose Setup ran later; that link must be left
    // alone.
    if (trayManager && trayManager->trayTrashCan == this) trayManager->trayTrashCan = nullptr;
    trayManager = nullptr;
    foodManager = nullptr;
    sounds = nullptr;
    canPress = nullptr;
    MasterBehaviour::Unsetup();
}

// Tests an axis-aligned box around the can's own position, so its corners reach a little past
// touchRadius. The wobble and squash move only child parts and leave this area where it is.
bool TrayTrashCan::Contains(const engine::Ray& ray) const {
    const Vector3 c = trans()->position();
    const float r = touchRadius;
    return engine::Bounds(c, {2.0f * r, 2.0f * r, 2.0f * r}).IntersectRay(ray);
}

Vector3 TrayTrashCan::GetTargetPosition() const { return foodTarget ? foodTarget->position() : trans()->position(); }

void TrayTrashCan::SetFace(FaceType face) {
    if (face == _faceType) return;
    auto show = [this](FaceType f, bool on) {
        const int i = static_cast<int>(f);
        // An index without a child is passed over, so _faceType still follows along on a can that
        // lacks some faces.
        if (facesPivot && i >= 0 && i < facesPivot->childCount()) facesPivot->GetChild(i)->gameObject()->SetActive(on);
    };
    show(_faceType, false);
    _faceType = face;
    show(_faceType, true);
}

// Flips only the tray's flag. Tick notices the difference from _trashMode and starts the fade and
// sounds, so a change of mode made elsewhere takes the same path.
void TrayTrashCan::Pressed() {
    if (!trayManager) return;
    const bool on = !trayManager->_trashModeActive;
    trayManager->SetTrashModeActive(on);
}

// Works in two stages: a press over the can claims one touch, and later calls wait for that touch
// to end before looking at any other.
void TrayTrashCan::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    if (_touch) {
        if (!_touch->Ended()) return;
        // The claim is dropped before anything else is decided, so the can is ready for a new
        // press however this one ended.
        auto touch = _touch;
        _touch.reset();
        // Only a real tap toggles: released, not dragged past the threshold, still over the can,
        // and with canPress asked again because the view may have changed since the press.
        if (touch->State == STTouchState::Release && !touch->IsOutsideTapMovementThreshold() &&
            Contains(touch->ToRay()) && (!canPress || canPress()))
            Pressed();
        return;
    }
    // A new press needs the tray at least 0.9 open. This is checked at the press and not again at
    // the release.
    if (!trayManager || trayManager->_trayOpenAmount < 0.9f || (canPress && !canPress())) return;
    for (const auto& touch : touches) {
        if (!touch || touch->Used || touch->State != STTouchState::Press) continue;
        if (Contains(touch->ToRay())) {
            _touch = touch;
            // Marks the touch as taken, so handlers that skip used touches, as the loop above
            // does, leave it alone.
            touch->Used = true;
            return;
        }
    }
}

// Gathers mesh, material and pose while the food still exists, since SwallowPicture may destroy
// its instance before returning. The pose is the renderer's where there is one, so the flight
// starts exactly where the picture was.
bool TrayTrashCan::Swallow(Food& food) {
    auto filter = food.GetComponentInChildren<engine::MeshFilter>();
    auto renderer = food.renderer;
    const engine::Matrix4x4 pose =
        renderer ? renderer->transform()->localToWorldMatrix() : food.transform()->localToWorldMatrix();
    return SwallowPicture(food.foodInstance, filter ? filter->sharedMesh() : nullptr,
                          renderer ? renderer->sharedMaterial() : nullptr, pose);
}

bool TrayTrashCan::Swallow(TrayFood& food) {
    auto renderer = food.renderer;
    // Here the mesh filter is looked up on the renderer's own object, so without a renderer there
    // is no mesh either.
    auto filter = renderer ? renderer->GetComponent<engine::MeshFilter>() : nullptr;
    const engine::Matrix4x4 pose =
        renderer ? renderer->transform()->localToWorldMatrix() : food.transform()->localToWorldMatrix();
    return SwallowPicture(food.foodInstance, filter ? filter->sharedMesh() : nullptr,
                          renderer ? renderer->sharedMaterial() : nullptr, pose);
}

bool TrayTrashCan::SwallowPicture(const std::shared_ptr<FoodInstance>& food, const engine::Ref<engine::Mesh>& mesh,
                                  const engine::Ref<engine::Material>& material, const engine::Matrix4x4& pose) {
    auto instance = food; // the caller's reference may go with the food
    if (!instance) return false;
    const float now = FrameTimes::Current().time;
    // The throw sound and the colour both read the instance, so they come before it is destroyed
    // below.
    AddFood(*instance);
    FoodManager* foods = foodManager;
    const Color color = foods ? foods->GetParticleBitColor(*instance) : BitColor(*instance);
    const Vector3 target = GetTargetPosition();
    // The callback owns a share of the instance, which keeps it alive for the particles at
    // landing. The target is the one fixed at the throw, while the up direction is read when the
    // food lands.
    _flights.Get().FlyInto(mesh, material, pose, target, now, [this, instance, color, foods, target] {
        OnFoodImpact(color);
        const Vector3 up = foodTarget ? foodTarget->up() : Vector3(0.0f, 1.0f, 0.0f);
        if (foods)
            foods->SpawnFoodParticlesAt(instance, target, glm::rotation(Vector3(0.0f, 0.0f, 1.0f), up),
                                        EffectType::TrashCanThrowFood);
    });
    // The food itself goes now: the flight draws its picture.
    if (foodManager) foodManager->DestroyFoodInstance(instance, true);
    // Without a food manager the flight and the landing still play, but the instance is not
    // destroyed here.
    return true;
}

// Casts the camera's ray through the plate's screen point and tests it against the background's
// bounds, so the plate only has to line up with the can in the view, not touch it.
bool TrayTrashCan::IsOverPlate(const TrayPlate& plate) const {
    if (!trayCamera || !normalModeBackgroundRenderer) return false;
    const Vector3 s = trayCamera->WorldToScreenPoint(plate.transform()->position());
    // Rejects a plate behind the camera; written as a negation, it rejects a NaN depth as well.
    if (!(s.z > 0.0f)) return false;
    return normalModeBackgroundRenderer->bounds().IntersectRay(trayCamera->ScreenPointToRay({s.x, s.y, 0.0f}));
}

void TrayTrashCan::AddFood(const FoodInstance& food) {
    // Restarts the anticipation, which StepLid plays until a landing takes over and clears it.
    _prepareTime = 0.0f;
    if (sounds) sounds->ThrowFoodIntoTrashCan(food);
}

void TrayTrashCan::RemoveFood() {
    // StepLid starts its own shorter delay only when no timer runs, so this 0.2 s stands in place
    // of 0.1 s. Trash mode or a flight still cancels it.
    if (lidOpen()) _closeLidTimer = kLidCloseDelayAfterRemove;
}

// Restarts the landing bounce, the settling timer and the bounce of each bit, including the hidden
// ones, so a bit that appears later already has the colour of its place.
void TrayTrashCan::OnFoodImpact(Color color) {
    _throwFoodTime = 0.0f;
    if (_foodCount < kMaxFoodCount) ++_foodCount;
    _foodCountTimer = kFoodCountTimer;
    const int n = static_cast<int>(_bits.size());
    // The level is the highest visible index: 1 food gives level 0 and one bit, 3 foods give level
    // 1 and two bits, and the full 15 give level 5, six bits if there are that many.
    const int level = _foodCount / kFoodCountPerBitLevel;
    // The colours move one bit up the pile; the new food's enters at the bottom.
    for (int i = n - 1; i >= 0; --i) {
        InsideBit& bit = _bits[static_cast<std::size_t>(i)];
        bit.bounceDelay = TrashBitBounceDelay(i, n);
        // Blending starts from the colour now on show, so a landing in the middle of a blend
        // causes no jump.
        bit.startColor = bit.color;
        // Going from the top down, the bit below still holds its old target when it is read. The
        // other direction would spread the new colour over the whole pile.
        bit.targetColor = i == 0 ? color : _bits[static_cast<std::size_t>(i - 1)].targetColor;
        bit.bounceTime = 0.0f;
        if (i <= level) {
            if (!bit.shown()) {
                bit.appearTime = 0.0f;
                // A bit called back while shrinking must lose its disappearTime, because StepBit
                // handles that first and would go on to hide it.
                bit.disappearTime = -1.0f;
                bit.transform->gameObject()->SetActive(true);
                // Starts at zero size so the bit doesn't show at full size while its bounce delay
                // runs.
                bit.transform->SetLocalScale(Vector3(0.0f));
            }
        } else if (bit.shown()) {
            bit.disappearScale = bit.transform->localScale();
            bit.appearTime = -1.0f;
            bit.disappearTime = 0.0f;
        }
    }
}

// Only hides bits, each shrinking from its present size; showing them is left to OnFoodImpact. The
// level is never below 0, so the lowest bit is never hidden by this.
void TrayTrashCan::UpdateBitsVisibility() {
    const int level = _foodCount / kFoodCountPerBitLevel;
    for (std::size_t i = 0; i < _bits.size(); ++i) {
        InsideBit& bit = _bits[i];
        if (static_cast<int>(i) > level && bit.shown()) {
            bit.disappearScale = bit.transform->localScale();
            bit.appearTime = -1.0f;
            bit.disappearTime = 0.0f;
        }
    }
}

// Goes by the dragging touch's ray, not by where the dragged food itself is drawn.
bool TrayTrashCan::FoodHovering() const {
    if (!foodManager || !foodManager->draggers) return false;
    for (const auto& d : foodManager->draggers->draggers())
        if (d && d->touch && Contains(d->touch->ToRay())) return true;
    return false;
}

void TrayTrashCan::StartFade(float target) {
    // Starts from the present alpha, so a mode switched back halfway through a fade turns round
    // without a jump. Both backgrounds stay active until StepBackground ends the fade.
    _alphaStart = _alpha;
    _alphaTarget = target;
    _alphaTime = 0.0f;
    if (trashModeBackgroundRenderer) trashModeBackgroundRenderer->gameObject()->SetActive(true);
    if (normalModeBackgroundRenderer) normalModeBackgroundRenderer->gameObject()->SetActive(true);
}

void TrayTrashCan::StepBackground(float dt) {
    // A negative time means no fade is running.
    if (_alphaTime < 0.0f) return;
    _alphaTime += dt;
    const float length = alphaCurve.length();
    // A curve of no length counts as finished, so the fade completes in its first step.
    const float f =
        length <= 0.0f ? 1.0f : std::clamp(CurveValue(alphaCurve, std::min(_alphaTime, length)), 0.0f, 1.0f);
    _alpha = _alphaStart + (_alphaTarget - _alphaStart) * f;
    if (trashModeBackgroundRenderer && trashModeBackgroundRenderer->sharedMaterial())
        trashModeBackgroundRenderer->sharedMaterial()->SetColor({1.0f, 1.0f, 1.0f, _alpha});
    if (_alphaTime >= length) {
        // Lands on the exact target even if the curve doesn't end at 1, then leaves one background
        // active: trash at alpha 1, normal at 0.
        _alpha = _alphaTarget;
        if (trashModeBackgroundRenderer) trashModeBackgroundRenderer->gameObject()->SetActive(_alpha > 0.5f);
        if (normalModeBackgroundRenderer) normalModeBackgroundRenderer->gameObject()->SetActive(_alpha < 0.5f);
        _alphaTime = -1.0f;
    }
}

// Runs the lid, the wobble and the squash from timers where a negative value means idle.
// _openLidTime stays at 0 or above for as long as the lid is open, which is what lidOpen() reads.
void TrayTrashCan::StepLid(float dt) {
    const bool open = _hovering || !_flights.active().empty() || _trashMode;
    if (open) {
        _closeLidTimer = -1.0f;
        if (!lidOpen()) {
            _openLidTime = 0.0f;
            _closeLidTime = -1.0f;
            SetFace(FaceType::Happy);
            if (sounds) sounds->OpenTrashCan();
        }
    } else if (lidOpen() && _closeLidTimer < 0.0f) {
        // Set only when no timer is running; otherwise each tick would restart the delay and the
        // lid would never close.
        _closeLidTimer = kLidCloseDelay;
    }
    if (_closeLidTimer >= 0.0f) {
        _closeLidTimer -= dt;
        if (_closeLidTimer <= 0.0f) {
            _closeLidTimer = -1.0f;
            _openLidTime = -1.0f;
            _closeLidTime = 0.0f;
            if (sounds) sounds->CloseTrashCan();
        }
    }
    // The lid: up and tipped back while open, down again along its fall.
    float up = 0.0f;
    if (_openLidTime >= 0.0f) {
        _openLidTime += dt;
        // The time keeps growing, but the curve is read no further than its end, which holds the
        // lid at its top.
        up = CurveValue(lidPopUpCurve, std::min(_openLidTime, lidPopUpCurve.length()));
    } else if (_closeLidTime >= 0.0f) {
        _closeLidTime += dt;
        up = CurveValue(lidFallDownCurve, std::min(_closeLidTime, lidFallDownCurve.length()));
        if (_closeLidTime > lidFallDownCurve.length()) {
            _closeLidTime = -1.0f;
            SetFace(FaceType::Sleeping);
        }
    }
    // The wobble: in trash mode always, else while a food hovers.
    const float weight = _trashMode || _hovering ? 1.0f : 0.0f;
    // The phase moves on only while wobbling, so the next wobble resumes where the last one
    // stopped.
    _wobbleTime += dt * weight;
    const float lidWobble = weight * 6.0f * std::sin(_wobbleTime * 9.0f);
    const float binWobble = weight * 4.0f * std::sin((_wobbleTime + _randomOffset) * 9.0f);
    // The anticipation, then the landing.
    float squash = 0.0f;
    // Once the curve has run out, the squash holds at its last value until the food lands.
    if (_prepareTime >= 0.0f && _throwFoodTime < 0.0f) {
        _prepareTime += dt;
        squash = -0.08f * CurveValue(prepareCurve, std::min(_prepareTime, prepareCurve.length()));
    }
    Vector3 graphicsScale = _graphicsRestScale;
    if (_throwFoodTime >= 0.0f) {
        _throwFoodTime += dt;
        const float length = throwFoodScaleCurve.length();
        const float s = CurveValue(throwFoodScaleCurve, std::min(_throwFoodTime, length));
        // Height and width move against each other: s = -0.18 lowers the can by 0.18 and widens it
        // by 0.09 on each side axis.
        graphicsScale = _graphicsRestScale + Vector3(-0.5f * s, s, -0.5f * s);
        const float fade = length <= 0.0f ? 0.0f : std::clamp(1.0f - _throwFoodTime / length, 0.0f, 1.0f);
        // The bin's squash starts near the -0.08 held by the anticipation and eases to 0, so the
        // handover doesn't snap.
        squash = -0.08f * fade;
        if (_throwFoodTime > length) {
            _throwFoodTime = -1.0f;
            _prepareTime = -1.0f;
        }
    }
    // Each pose is built from the rest pose, not the last one, so no drift adds up over time.
    if (lid) {
        lid->SetLocalPosition(_lidRestPosition + Vector3(0.0f, 0.18f * up, 0.0f));
        lid->SetLocalRotation(_lidRestRotation * engine::Quat::Euler(0.0f, 0.0f, lidWobble - 25.0f * up));
    }
    if (bin) {
        bin->SetLocalRotation(_binRestRotation * engine::Quat::Euler(0.0f, 0.0f, binWobble));
        bin->SetLocalScale(_binRestScale + Vector3(-0.5f * squash, squash, -0.5f * squash));
    }
    if (graphics) graphics->SetLocalScale(graphicsScale);
}

// Must follow StepLid in the tick to read the bin's new bounds. With a factor of 1.5, a bin now
// 0.9 wide gets a shadow 1.35 wide.
void TrayTrashCan::StepShadow() {
    if (!binShadowPivot || !binRenderer) return;
    const Vector3 binSize = binRenderer->bounds().size();
    binShadowPivot->SetLocalScale({binSize.x * _shadowScaleConversionFactor.x, _shadowScaleConversionFactor.y,
                                   binSize.z * _shadowScaleConversionFactor.z});
}

void TrayTrashCan::StepBit(InsideBit& bit, float dt) const {
    if (!bit.transform) return;
    // Shrinking comes before all else and returns, so a bounce still pending is held until the bit
    // has gone.
    if (bit.disappearTime >= 0.0f) {
        bit.disappearTime += dt;
        const float length = bitDisappearCurve.length();
        if (bit.disappearTime >= length) {
            bit.disappearTime = -1.0f;
            bit.transform->gameObject()->SetActive(false);
        } else {
            bit.transform->SetLocalScale(bit.disappearScale * CurveValue(bitDisappearCurve, bit.disappearTime));
        }
        return;
    }
    if (bit.bounceTime < 0.0f && bit.appearTime < 0.0f) return;
    // The delay holds back both growth and bounce. The step that uses it up returns too, so
    // movement begins on the next one.
    if (bit.bounceDelay > 0.0f) {
        bit.bounceDelay -= dt;
        return;
    }
    // Never set back when the growth ends: a value of 0 or more is what marks the bit as shown.
    if (bit.appearTime >= 0.0f) bit.appearTime += dt;
    float bounce = 0.0f;
    if (bit.bounceTime >= 0.0f) {
        bit.bounceTime += dt;
        const float length = bitBounceCurve.length();
        bounce = CurveValue(bitBounceCurve, std::min(bit.bounceTime, length));
        const float f = length <= 0.0f ? 1.0f : std::clamp(bit.bounceTime / length, 0.0f, 1.0f);
        bit.color = BlendColors(bit.startColor, bit.targetColor, f);
        if (bit.renderer && bit.renderer->sharedMaterial()) bit.renderer->sharedMaterial()->SetColor(bit.color);
        if (bit.bounceTime > length) bit.bounceTime = -1.0f;
    }
    const float grow =
        bit.appearTime >= 0.0f ? CurveValue(bitAppearCurve, std::min(bit.appearTime, bitAppearCurve.length())) : 1.0f;
    // Growth and bounce add up as shares of the original scale: 0.5 with grow 1 and bounce 0.35
    // gives 0.675.
    bit.transform->SetLocalScale(bit.originalScale * grow + Vector3(bounce) * bit.originalScale);
}

void TrayTrashCan::StepBits(float dt) {
    // Each landing sets the timer back to 5 s, so the pile settles only after a pause, then loses
    // one food per interval until the count is 0.
    if (_foodCount > 0 && _foodCountTimer > 0.0f) {
        _foodCountTimer -= dt;
        if (_foodCountTimer <= 0.0f) {
            // The pile settles by one food (the visible level goes by the count before it).
            UpdateBitsVisibility();
            // With 3 foods the check still sees level 1, and the count then drops to 2; the second
            // bit goes at the next interval.
            _foodCountTimer = kFoodCountTimer;
            --_foodCount;
        }
    }
    if (insidesPivot) {
        // The pile rises with the count: 5 foods lift it by 0.04, the full 15 by 0.12.
        const float rise = 0.12f * static_cast<float>(_foodCount) / static_cast<float>(kMaxFoodCount);
        const Vector3 target = _insidesRest + Vector3(0.0f, rise, 0.0f);
        // Covers a share of the remaining way, 0.2 of it for a step of 0.02 s. The clamp stops a
        // step over 0.1 s from overshooting.
        const float k = std::clamp(dt * 10.0f, 0.0f, 1.0f);
        insidesPivot->SetLocalPosition(insidesPivot->localPosition() + (target - insidesPivot->localPosition()) * k);
    }
    for (InsideBit& bit : _bits) StepBit(bit, dt);
}

void TrayTrashCan::Tick() {
    const FrameTimes& times = FrameTimes::Current();
    const float dt = times.clampedDeltaTime;
    const bool mode = trayManager && trayManager->_trashModeActive;
    if (mode != _trashMode) {
        _trashMode = mode;
        StartFade(mode ? 1.0f : 0.0f);
        if (sounds) mode ? sounds->TrashCanModeOn() : sounds->TrashCanModeOff();
    }
    if (_trashMode && sounds) sounds->TrashCanModeLoop();
    const bool was = _hovering;
    _hovering = FoodHovering();
    // Only a food that left without being thrown in counts as removed; with one in flight, the lid
    // stays open for it.
    if (was && !_hovering && _flights.active().empty()) RemoveFood();
    // Comes before StepLid, so the lid decides by the flights as they stand after this tick's
    // step.
    _flights.Tick(times.time, dt);
    StepLid(dt);
    StepShadow();
    StepBits(dt);
    StepBackground(dt);
}

} // namespace Maroki
