// The nutrition station's mechanics (see the header).
//
// [SECTION] The station's data
// [SECTION] Crumbs
// [SECTION] Shakers
// [SECTION] The plant's mouth
// [SECTION] The plant's behaviour
#include "games/plant_lab/stations/Nutrition.h"
#include "games/plant_lab/stations/StationMath.h"

#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/character/TouchLocomotion.h"
#include "games/plant_lab/chart_and_toys/LiquidCondiment.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"
#include "games/plant_lab/kit/SceneAudioHub.h"
#include "games/plant_lab/kit/TouchSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Gruvio {

using engine::Ref;
using engine::Vector3;
namespace Mathf = engine::Mathf;

namespace {

using station_math::Clamp01;
// Guards positions before they reach a transform, since one NaN written there would carry over
// into the next frame's sums.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// The fraction is clamped, so a long frame lands on the goal and doesn't overshoot: from 0 to 10
// with f = 1.4 gives 10, not 14.
float Towards(float from, float to, float f) { return from + (to - from) * Clamp01(f); }
Vector3 Towards(const Vector3& from, const Vector3& to, float f) { return from + (to - from) * Clamp01(f); }
// A vector too short to have a direction, or one that isn't finite, gives zero instead of a
// division by almost nothing. Callers rely on this: a dot product with the zero vector is 0, so a
// still frame never counts as a turn.
Vector3 Normalised(const Vector3& v) {
    const float l = glm::length(v);
    return l > 1e-5f && std::isfinite(l) ? v / l : Vector3(0.0f);
}
// A curve's value, or t itself for a curve left empty.
float CurveOrProgress(const engine::AnimationCurve& curve, float t) {
    return station_math::CurveOr(curve, t, Clamp01(t));
}
// A sound slot left empty in the hub is simply silent.
void Play(const Ref<SAEffect>& effect, const Vector3& at) {
    if (effect) AudioManager::PlayEffect(effect, at, -1.0f, -1.0f);
}

} // namespace

// [SECTION] The station's data ------------------------------------------------------------------------

std::vector<ContainerSetting> DefaultContainerSettings() {
    // Besides being the built-in shelf, this is what ReadContainerSettings falls back to when it
    // can keep no entry, so the reader's result is never empty.
    return {
        {NutrientType::Manure, 1, -1.7f, {0.62f, 0.42f, 0.26f, 1.0f}, {0.45f, 0.3f, 0.17f, 1.0f}},
        {NutrientType::Chemical, 3, 0.0f, {0.42f, 0.72f, 0.9f, 1.0f}, {0.55f, 0.9f, 0.98f, 1.0f}},
        {NutrientType::Fertilizer, 2, 1.7f, {0.98f, 0.76f, 0.32f, 1.0f}, {0.5f, 0.78f, 0.35f, 1.0f}},
    };
}

// Entries are judged one at a time: a bad nutrient, sound set or place drops that entry with a
// line in `problems`, while a bad colour costs it just the colour. `problems` may be null, and
// then the same decisions are made without notes.
std::vector<ContainerSetting> ReadContainerSettings(std::string_view text, std::vector<std::string>* problems) {
    auto note = [&](std::string line) {
        if (problems) problems->push_back(std::move(line));
    };
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next check treats like a missing list.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("containers") || !json["containers"].is_array()) {
        note("no list of containers; the usual shelf");
        return DefaultContainerSettings();
    }
    std::vector<ContainerSetting> out;
    int index = 0;
    for (const auto& entry : json["containers"]) {
        // The index counts the entries left out as well, so a note names the entry's place in the
        // text, starting from 0.
        const std::string at = "container " + std::to_string(index++);
        // The limit is on the containers kept, not on the entries read, so a damaged entry doesn't
        // use up a place on the shelf.
        if (static_cast<int>(out.size()) >= ContainerSettingsLimits::kMaxContainers) {
            note(at + ": more than the shelf holds; left out");
            continue;
        }
        if (!entry.is_object()) {
            note(at + ": not a record; left out");
            continue;
        }
        ContainerSetting setting;
        const auto nutrient = entry.find("nutrient");
        const auto type = nutrient != entry.end() && nutrient->is_string()
                              ? NutrientTypeFromName(nutrient->get_ref<const std::string&>())
                              : std::nullopt;
        if (!type) {
            note(at + ": no known nutrient; left out");
            continue;
        }
        setting.nutrient = *type;
        const auto audio = entry.find("audioIndex");
        // The range is checked on the 64-bit value, before the cast to int, so a huge number can't
        // wrap round into 1-3. A number written as 2.0 isn't an integer to the parser and is
        // refused.
        if (audio == entry.end() || !audio->is_number_integer() || audio->get<std::int64_t>() < 1 ||
            audio->get<std::int64_t>() > 3) {
            note(at + ": a sound set outside 1-3; left out");
            continue;
        }
        setting.audioIndex = static_cast<int>(audio->get<std::int64_t>());
        const auto x = entry.find("x");
        // A missing x, or one that is no number, becomes a huge distance, so the range check below
        // turns it away together with the places that really are off the shelf.
        const double shelfX = x != entry.end() && x->is_number() ? x->get<double>() : 1e9;
        if (!std::isfinite(shelfX) || std::abs(shelfX) > ContainerSettingsLimits::kMaxShelfX) {
            note(at + ": a place off the shelf; left out");
            continue;
        }
        setting.shelfX = static_cast<float>(shelfX);
        // An absent colour keeps the setting's default without a note. The text is parsed into a
        // local first, so a failed parse can't leave a half-written colour in the setting.
        for (auto [field, colour] : {std::pair{"body", &setting.body}, std::pair{"crumb", &setting.crumb}}) {
            const auto it = entry.find(field);
            if (it == entry.end()) continue;
            engine::Color parsed;
            if (it->is_string() && engine::Color::TryParseHtml(it->get_ref<const std::string&>().c_str(), parsed))
                *colour = parsed;
            else note(at + ": a " + field + " colour that is not #RRGGBB; white");
        }
        out.push_back(setting);
    }
    if (out.empty()) {
        note("no container kept; the usual shelf");
        return DefaultContainerSettings();
    }
    return out;
}

// [SECTION] Crumbs ------------------------------------------------------------------------------------

void NutrientPiece::Setup() {}

// Looked up on first use and then kept, so Push and Stop also work on a crumb that hasn't been
// through Enable yet.
Ref<engine::Rigidbody> NutrientPiece::GetRigidbody() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
    return _rigidbody;
}

// Undoes everything Stop, Decay and WasEaten did, because crumbs are reused from the pool:
// graphics, flags, collider and body all return to the falling state. The velocity is cleared so
// that a reused crumb doesn't start with the speed of its last fall; a push must therefore come
// after this call.
void NutrientPiece::Enable() {
    GetRigidbody();
    if (!_collider) _collider = GetComponent<engine::Collider>();
    if (fallingGraphics) fallingGraphics->SetActive(true);
    if (destroyedGraphics) destroyedGraphics->SetActive(false);
    if (decayGraphics) decayGraphics->SetActive(false);
    _waitingForDestroy = false;
    _rotting = false;
    gameObject()->SetActive(true);
    if (_collider) _collider->SetEnabled(true);
    if (_rigidbody) {
        _rigidbody->SetIsKinematic(false);
        _rigidbody->SetVelocity(Vector3(0.0f));
    }
}

// Turns an impulse into a change of velocity: with mass 0.5 an impulse of 3 becomes a speed of 6.
// A mass that is zero, negative, tiny or not finite counts as 1, so the division can't blow up.
float NutrientPiece::ImpulseFactor(float mass) { return std::isfinite(mass) && mass > 1e-6f ? 1.0f / mass : 1.0f; }

void NutrientPiece::Push(const Vector3& impulse) {
    if (!GetRigidbody() || !Finite(impulse)) return;
    // VelocityChange ignores the body's mass, which is why the impulse has already been divided by
    // it here.
    _rigidbody->AddForce(impulse * ImpulseFactor(_rigidbody->mass()), engine::ForceMode::VelocityChange);
}

// Shared end of a crumb's fall, whether eaten or rotting. The collider goes off and the body is
// frozen, but the object stays active so that its end graphic can show; Step switches it off after
// `timer` seconds, and that makes it free for the pool again.
void NutrientPiece::Stop(float timer) {
    if (fallingGraphics) fallingGraphics->SetActive(false);
    if (_collider) _collider->SetEnabled(false);
    if (GetRigidbody()) _rigidbody->SetIsKinematic(true);
    _waitingForDestroy = true;
    _destroyTimer = timer;
}

// A crumb that is already eaten or rotting is left alone, so another touch of the floor neither
// restarts the countdown nor puts the decay graphic over the eaten one.
void NutrientPiece::Decay() {
    if (_waitingForDestroy) return;
    Stop(decayTime);
    _rotting = true;
    if (decayGraphics) decayGraphics->SetActive(true);
}

// Doesn't check whether the crumb is already finished; MouthReceiver::Eat does that before
// calling. The one second is how long the eaten graphic stays.
void NutrientPiece::WasEaten() {
    Stop(1.0f);
    if (decayGraphics) decayGraphics->SetActive(false);
    if (destroyedGraphics) destroyedGraphics->SetActive(true);
}

// Just the floor's layer makes a crumb rot; bumping into anything else leaves it falling, and
// still edible.
void NutrientPiece::OnCollisionEnter(const engine::Collision& collision) {
    auto other = collision.collider() ? collision.collider()->gameObject() : nullptr;
    if (other && other->layer() == floorLayer) Decay();
}

void NutrientPiece::Tick() { Step(engine::Time::deltaTime()); }

void NutrientPiece::Step(float dt) {
    if (!_waitingForDestroy || !std::isfinite(dt)) return;
    _destroyTimer -= dt;
    // The test is strictly below zero, so a timer of 1.0 at 0.25 s a frame stands at exactly 0
    // after four frames and the crumb goes on the fifth. The inactive object is what TakePiece
    // looks for when it wants a free crumb.
    if (_destroyTimer < 0.0f) {
        _waitingForDestroy = false;
        gameObject()->SetActive(false);
    }
}

void NutrientPiece::Destroy() {
    _rigidbody = nullptr;
    _collider = nullptr;
    fallingGraphics = destroyedGraphics = decayGraphics = nullptr;
}

// [SECTION] Shakers -----------------------------------------------------------------------------------

void ShakeableContainer::Setup() {
    // The place and direction at this moment become the container's home, which the intro, the
    // return and the landing all use. It must stand on its shelf place before Setup runs.
    _originalPosition = transform()->position();
    _originalUp = transform()->up();
    // The intro timer counts in units of introWobbleTime, and a negative start is the delay: 0.5 s
    // of delay with a 2 s wobble starts at -0.25 and reaches 0 after 0.5 s. 1.1 lies past the end
    // and means no intro, as does a wobble time of zero.
    _introAnimTimer = introWobbleTime > 0.0f ? -introWobbleDelay / introWobbleTime : 1.1f;
    // Crumbs go beside the container by default rather than under it, so they don't turn, scale
    // and move with it once they have left it.
    if (!poolParent) poolParent = transform()->parent();
    _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    for (int i = 0; i < kPoolStart && nutrientTemplate; ++i) {
        auto piece = TakePiece();
        if (piece) piece->gameObject()->SetActive(false);
    }
}

// A pan state can outlive its touch for a moment: until Step releases it, panState is set although
// the container no longer counts as held.
bool ShakeableContainer::IsHeld() const { return panState && panState->Touch && !panState->IsEnded(); }

// Starts the intro again after its own delay. RestStep plays it, so it shows just while the
// container is neither held nor on its way back.
void ShakeableContainer::IntroWobble(float delay) {
    _introAnimTimer = introWobbleTime > 0.0f ? -delay / introWobbleTime : 1.1f;
}

// The finger is projected onto the plane the container is dragged in. If that gives no usable
// point, the container's own position stands in.
Vector3 ShakeableContainer::TouchPoint(const STTouch& touch) const {
    const Vector3 at = touch.ScreenPositionAtDepthOnPlane(draggingZ);
    return Finite(at) ? at : transform()->position();
}

// A container already in a hand refuses a second finger, so one drag can't take over another.
bool ShakeableContainer::ShouldReceiveTouch(const STTouchRef& touch) {
    auto camera = engine::Camera::main();
    if (!touch || !touchCollider || !camera || IsHeld()) return false;
    engine::RaycastHit hit;
    return touchCollider->Raycast(touch->ToRay(camera.get()), hit, 100.0f);
}

void ShakeableContainer::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches || !touch) return;
    // A pan that has ended but hasn't been released yet is given back before a new one is taken;
    // otherwise its retain would never be matched.
    if (panState) panState->Unretain();
    // DragStep doesn't measure the shake until this has run down, so the jerk of picking the
    // container up doesn't pour a crumb.
    _shakeCooldown = 0.25f;
    if (_animator) _animator->SetBool(kActiveParameter, true);
    panState = touches->AcquireRetainedTouchState<PanState>();
    // The pan's callback holds a weak reference, because the pan may outlast the container; it
    // then falls back to the raw touch position.
    engine::WeakRef<ShakeableContainer> self(SelfRef<engine::Component>().As<ShakeableContainer>());
    panState->Setup(touch, [self](const STTouch& t) {
        auto container = self.Lock();
        return container ? container->TouchPoint(t) : PanState::RawPosition(t);
    });
    // Keeps the container from jumping under the finger: DragStep adds this offset to the pan's
    // position. Both sides must use the same TouchPoint mapping for the two to cancel out.
    panState->StartOffset = transform()->position() - TouchPoint(*touch);
    if (scaler) scaler->SetWarmup();
    if (liquid) liquid->SetHeld(true);
    if (auto hub = AudioHub::nutrition) {
        const Ref<SAEffect> sounds[] = {hub->nutritionGrabCan_01, hub->nutritionGrabCan_02, hub->nutritionGrabCan_03};
        // Sound sets count from 1, hence the minus one; an index outside 1-3 plays nothing.
        if (audioIndex >= 1 && audioIndex <= 3) Play(sounds[audioIndex - 1], transform()->position());
    }
}

// Ends the drag and sets up ReturnStep: a return timer of 0 is what makes Step choose it, and the
// place of release is where its path begins.
void ShakeableContainer::Release() {
    if (panState) panState->Unretain();
    panState = nullptr;
    _shakeValue = 0.0f;
    _returnTimer = 0.0f;
    _releasePosition = transform()->position();
    // Cancels an intro that was interrupted by the grab, or RestStep would go on with it once the
    // container is home.
    _introAnimTimer = 1.1f;
    const Vector3 d = _originalPosition - _releasePosition;
    // The flight time follows the distance across the screen, within limits: 4 units at a
    // returnSpeed of 10 take 0.4 s, 1 unit would take 0.1 s and is held at 0.3 s. Depth is left
    // out.
    _returnTime = std::clamp(std::hypot(d.x, d.y) / std::max(returnSpeed, 1e-3f), 0.3f, 0.5f);
    if (liquid) liquid->SetHeld(false);
    if (_animator) _animator->SetBool(kActiveParameter, false);
}

void ShakeableContainer::Tick() { Step(engine::Time::deltaTime()); }

void ShakeableContainer::Step(float dt) {
    // DragStep divides by dt, so a paused or invalid frame is skipped whole.
    if (!std::isfinite(dt) || dt <= 0.0f) return;
    if (panState) {
        // The pan is brought up to date before the choice below, so a finger lifted this frame
        // starts the return in the same frame. After that exactly one of the three steps moves the
        // container.
        panState->Update();
        if (panState->IsEnded() || !panState->Touch) Release();
    }
    if (IsHeld()) DragStep(dt);
    else if (_returnTimer <= 1.0f) ReturnStep(dt);
    else RestStep(dt);
    static const int pushZ = engine::Shader::PropertyToID("_PushZ");
    for (const auto& renderer : zPushRenderers) {
        if (!renderer) continue;
        engine::MaterialPropertyBlock block;
        // The block is read back before it is written, so other properties set on the renderer
        // survive the change of this one.
        renderer->GetPropertyBlock(block);
        block.SetFloat(pushZ, _curZPush);
        renderer->SetPropertyBlock(block);
    }
}

void ShakeableContainer::SetUp(const Vector3& up) {
    const Vector3 u = Normalised(up);
    // Normalised gives a length of either 1 or 0, so this catches a vector without direction and
    // leaves the rotation as it is.
    if (glm::length(u) < 0.5f) return;
    transform()->SetRotation(engine::Quat::FromToRotation(engine::Vec3::up, u));
}

void ShakeableContainer::DragStep(float dt) {
    const float f = Clamp01(dt * dragSpeed);
    const Vector3 old = transform()->position();
    Vector3 target = panState->CurrentTransformedPosition + panState->StartOffset;
    if (!Finite(target)) target = old;
    // Across the screen the container eases after the finger; depth eases separately to the
    // dragging plane, whatever depth the touch reports.
    Vector3 next = Towards(old, Vector3(target.x, target.y, old.z), f);
    next.z = Towards(old.z, draggingZ, f);
    // The shake is measured on the container's own eased movement, not on the finger's, so a lower
    // dragSpeed also makes it harder to shake.
    const Vector3 movement = next - old;
    // Eases towards the vertical speed, so one quick frame isn't enough: 0.2 units up in 0.02 s is
    // a speed of 10, and the value rises from 0 by 4 percent of it, to 0.4. Sideways movement adds
    // nothing here.
    if (_shakeCooldown < 0.0f) _shakeValue = Towards(_shakeValue, std::abs(movement.y) / dt, 2.0f * dt);
    // The shake turned back on itself: it counts double.
    if (glm::dot(Normalised(movement), Normalised(_prevFrameShakeVector)) < -0.5f) _shakeValue *= 2.0f;
    // Without this a NaN would stay for good: each later easing starts from the old value, and no
    // comparison with the threshold would succeed.
    if (!std::isfinite(_shakeValue)) _shakeValue = 0.0f;
    // SpawnPiece sets the shake back to 0, so the next crumb needs fresh shaking.
    if (_shakeValue > shakeThreshold) SpawnPiece();
    _prevFrameShakeVector = movement;
    _shakeCooldown -= dt;
    // Upside down, leaning with its sideways speed.
    const float lean = std::clamp((next.x - old.x) / dt * 0.01f, -0.07f, 0.07f);
    const Vector3 wanted(_shakeLookDirection.x + lean, _shakeLookDirection.y, _shakeLookDirection.z);
    const auto current = transform()->rotation();
    const auto goal = engine::Quat::FromToRotation(engine::Vec3::up, Normalised(wanted));
    transform()->SetRotation(engine::Quat::Slerp(current, goal, Clamp01(dt * flipSpeed)));
    transform()->SetPosition(next);
    const float s = Towards(transform()->localScale().x, dragSize, dt * scaleUpWhenDraggingSpeed);
    transform()->SetLocalScale(Vector3(s));
    if (meshTransform)
        meshTransform->SetLocalRotation(
            engine::Quat::Slerp(meshTransform->localRotation(), engine::Quat::identity, Clamp01(7.0f * dt)));
    _curZPush = Towards(_curZPush, maxZ, 4.0f * dt);
}

void ShakeableContainer::ReturnStep(float dt) {
    // The timer runs from 0 to 1 over the flight time Release worked out.
    _returnTimer += dt / std::max(_returnTime, 1e-3f);
    const float t = _returnTimer;
    const Vector3 home = _originalPosition, from = _releasePosition;
    const bool above = from.y > home.y;
    const float x = from.x + (home.x - from.x) * CurveOrProgress(xReturnCurve, t);
    // A container let go above its place falls onto it by one curve, one let go below rises by the
    // other; a curve left empty gives a straight path.
    const float y = from.y + (home.y - from.y) * CurveOrProgress(above ? yReturnCurveWhenAboveTarget : yReturnCurve, t);
    const float z = from.z + (home.z - from.z) * Clamp01(t);
    transform()->SetPosition({x, y, z});
    const auto upsideDown = engine::Quat::FromToRotation(engine::Vec3::up, Normalised(_shakeLookDirection));
    const auto upright = engine::Quat::FromToRotation(engine::Vec3::up, _originalUp);
    // The turn happens in the second half of the flight: at t = 0.5 it is still upside down, at
    // 0.75 halfway round, at 1 upright.
    transform()->SetRotation(engine::Quat::Slerp(upsideDown, upright, Clamp01((t - 0.5f) * 2.0f)));
    transform()->SetLocalScale(Vector3(Towards(transform()->localScale().x, 1.0f, 2.0f * t)));
    _curZPush = Towards(_curZPush, 0.0f, 1.5f * t);
    if (t >= 1.0f) {
        // Set exactly, because the last frame usually passes t = 1 and a curve need not end at 1.
        transform()->SetPosition(home);
        transform()->SetLocalScale(Vector3(1.0f));
        for (const auto& listener : OnShake)
            if (listener) listener(shelfShakeWhenReturn);
        // The put-down sound goes with the shelf's shake: a container nobody listens to lands
        // silently.
        if (!OnShake.empty())
            if (auto hub = AudioHub::nutrition) {
                const Ref<SAEffect> sounds[] = {hub->nutritionPutDownCan_01, hub->nutritionPutDownCan_02,
                                                hub->nutritionPutDownCan_03};
                if (audioIndex >= 1 && audioIndex <= 3) Play(sounds[audioIndex - 1], home);
            }
        // Step still calls this function at 1.0, so the timer is moved clearly past it; otherwise
        // a landing at exactly 1.0 would shake the shelf twice.
        _returnTimer = 1.1f;
    }
}

void ShakeableContainer::RestStep(float dt) {
    // At rest there is nothing to do once the intro is over, so the position is left alone from
    // then on.
    if (_introAnimTimer > 1.0f) return;
    _introAnimTimer += dt / std::max(introWobbleTime, 1e-3f);
    const float t = _introAnimTimer;
    // During the delay the container waits at its offset place, where the slide will begin.
    if (t < 0.0f) {
        transform()->SetPosition(_originalPosition + Vector3(positionOffsetForIntro, 0.0f, 0.0f));
        return;
    }
    const float slide = Clamp01(xIntroMove.keyCount() ? xIntroMove.Evaluate(t) : t);
    const float lift = yIntroMove.keyCount() ? yIntroMove.Evaluate(t) : 0.0f;
    // The part of the offset still to go shrinks as the slide grows: an offset of 3 with a slide
    // of 0.25 leaves 2.25.
    transform()->SetPosition(_originalPosition + Vector3(positionOffsetForIntro * (1.0f - slide), lift, 0.0f));
    const auto upright = engine::Quat::FromToRotation(engine::Vec3::up, _originalUp);
    // The tilt follows the lift, so whenever the container is down at height 0 it stands in its
    // own upright pose.
    transform()->SetRotation(
        engine::Quat::Slerp(upright, engine::Quat::identity, std::isfinite(lift) ? 2.0f * lift : 0.0f));
    if (t > 1.0f) {
        transform()->SetPosition(_originalPosition);
        transform()->SetRotation(upright);
    }
}

// Free crumbs are reused first, a new one is made while the pool has room, and then crumbs still
// in use are taken back. The crumb comes as it was left, so the caller must call Enable before
// using it. Null means no crumb could be made.
Ref<NutrientPiece> ShakeableContainer::TakePiece() {
    for (const auto& piece : _pool)
        if (piece && !piece->gameObject()->activeSelf()) return piece;
    if (!nutrientTemplate) return nullptr;
    if (static_cast<int>(_pool.size()) >= kPoolMax) {
        // A full pool takes back its oldest crumb.
        auto oldest = _pool.front();
        // Moving it to the back makes the pool go round: the next call on a full pool takes a
        // different crumb.
        _pool.erase(_pool.begin());
        _pool.push_back(oldest);
        return oldest;
    }
    auto copy = engine::Object::Instantiate(nutrientTemplate, poolParent ? poolParent : transform());
    if (!copy) return nullptr;
    copy->SetName(std::string(ToString(nutrientType)) + "Crumb");
    auto piece = copy->GetComponent<NutrientPiece>();
    // A template without the crumb component is of no use to the pool, so its copy is removed
    // again rather than left in the scene.
    if (!piece) {
        engine::Object::Destroy(copy);
        return nullptr;
    }
    _pool.push_back(piece);
    return piece;
}

Ref<NutrientPiece> ShakeableContainer::SpawnPiece() {
    const float now = engine::Time::time();
    // Sprinkle sounds are kept at least 0.06 s apart. The second test covers a clock that has gone
    // back, which would otherwise mute them until it caught up.
    if (auto hub = AudioHub::nutrition; hub && (now - _lastShakeAudioTime > 0.06f || now < _lastShakeAudioTime)) {
        const Ref<SAEffect> sounds[] = {hub->nutritionSprinkle_01, hub->nutritionSprinkle_02,
                                        hub->nutritionLiquidShake};
        if (audioIndex >= 1 && audioIndex <= 3) Play(sounds[audioIndex - 1], transform()->position());
        _lastShakeAudioTime = now;
    }
    // Read before the shake is cleared below. The lower limit gives a crumb a proper push even
    // when this is called without any shaking.
    const float strength = std::max(_shakeValue, shakeThreshold);
    _shakeValue = 0.0f;
    auto piece = TakePiece();
    if (!piece) return nullptr;
    Ref<engine::Transform> spawn = transform();
    if (!nutrientSpawnPositions.empty()) {
        const int i = engine::Random::Range(0, static_cast<int>(nutrientSpawnPositions.size()));
        // An empty entry in the list falls back to the container's own transform.
        if (nutrientSpawnPositions[static_cast<size_t>(i)]) spawn = nutrientSpawnPositions[static_cast<size_t>(i)];
    }
    piece->type = nutrientType;
    // Enable comes before the push: it frees the body that Stop had frozen and clears its
    // velocity, so a push given earlier would be lost.
    piece->Enable();
    piece->transform()->SetPosition(spawn->position());
    // The crumb starts at the container, so the two must not collide, or it would be knocked off
    // its path at the opening.
    if (touchCollider)
        if (auto own = piece->GetComponent<engine::Collider>())
            engine::Physics::IgnoreCollision(own.get(), touchCollider.get(), true);
    // Crumbs leave along the spawn point's up axis, harder for a harder shake: a strength of 3
    // gives an impulse of 6.
    piece->Push(spawn->up() * strength * 2.0f);
    return piece;
}

void ShakeableContainer::Destroy() {
    // ReceiveTouch retained this pan; a container that goes away while held must give it back
    // here, as Release won't run any more.
    if (panState) panState->Unretain();
    panState = nullptr;
    OnShake.clear();
    _pool.clear();
    touchCollider = nullptr;
    nutrientSpawnPositions.clear();
    meshTransform = nullptr;
    nutrientTemplate = nullptr;
    poolParent = nullptr;
    liquid = nullptr;
    scaler = nullptr;
    zPushRenderers.clear();
}

void SquashAndStretch::Setup() { Enable(); }

void SquashAndStretch::Enable() {
    _disabled = false;
    // Measuring starts from the present place, so a move made while this was off doesn't show up
    // as one huge speed.
    _previousPosition = transform()->position();
    _hasPrevious = true;
}

void SquashAndStretch::Tick() { Step(engine::Time::deltaTime()); }

void SquashAndStretch::Step(float dt) {
    if (_disabled) {
        transform()->SetLocalScale(Vector3(1.0f));
        return;
    }
    if (!std::isfinite(dt) || dt <= 0.0f) return;
    const Vector3 position = transform()->position();
    // Without a good earlier position there is no speed to measure, so this frame just records one
    // and the next begins.
    if (!_hasPrevious || !Finite(position)) {
        _previousPosition = position;
        _hasPrevious = Finite(position);
        return;
    }
    _warmup = Towards(_warmup, 1.0f, dt * WARMUP_SPEED);
    const engine::Vector2 moved(position.x - _previousPosition.x, position.y - _previousPosition.y);
    const float d = glm::length(moved);
    // A movement too small to have a direction counts as none, which puts t below at its middle
    // value.
    const engine::Vector2 u = d > 0.00001f ? moved / d : engine::Vector2(0.0f);
    const Vector3 up = transform()->up();
    const float speed = squashMaxSpeed > 1e-4f ? d / dt / squashMaxSpeed : 0.0f;
    // 0.5 is rest, above it the body moves along its own up axis, below it against it. With the
    // warm-up done, moving straight up at half of squashMaxSpeed gives 0.75, straight down 0.25,
    // and purely sideways 0.5.
    const float t = _warmup * glm::dot(u, engine::Vector2(up.x, up.y)) * speed * 0.5f + 0.5f;
    // The curves hold the difference from normal size, so an empty curve means no change in that
    // direction.
    const float thick = 1.0f + station_math::CurveOr(thicknessWobble, t, 0.0f);
    const float length = 1.0f + station_math::CurveOr(lengthWobble, t, 0.0f);
    const Vector3 goal(thick, length, thick);
    if (Finite(goal)) transform()->SetLocalScale(Towards(transform()->localScale(), goal, dt * stiffness));
    _previousPosition = position;
}

// [SECTION] The plant's mouth ------------------------------------------------------------------------

void MouthReceiver::Initialize(const Ref<MouthAccessory>& mouth, const Ref<CharacterPlant>& plant,
                               const Ref<engine::Transform>& parent,
                               const std::shared_ptr<CharacterNutritionController>& behaviour) {
    _mouth = mouth;
    _plant = plant;
    _parent = parent;
    // The behaviour is kept weakly, as Eat locks it before use: the mouth reports to it but
    // doesn't keep it alive.
    _behaviour = behaviour;
    _collider = GetComponent<engine::BoxCollider>();
    if (!_collider) _collider = gameObject()->AddComponent<engine::BoxCollider>();
    // As a trigger it notices crumbs without pushing them away.
    _collider->SetIsTrigger(true);
    // Registering is what lets the behaviour lock this mouth and stop its chewing.
    if (behaviour) behaviour->RegisterMouthReceiver(SelfRef<engine::Component>().As<MouthReceiver>());
    float width = 1.0f;
    // Extents are half sizes, hence the doubling: extents.x of 0.8 make the plant 1.6 wide and the
    // mouth's box 1.44. Without a usable width the plant counts as 1 wide.
    if (plant && plant->collider) width = plant->collider->bounds().extents.x * 2.0f;
    if (!std::isfinite(width) || width <= 0.0f) width = 1.0f;
    // The height given here doesn't last: LateTick, called next, fits it to the plant's position.
    _collider->SetSize({width * 0.9f, 10.0f, 10.0f});
    LateTick();
}

void MouthReceiver::LateTick() {
    // The mouth isn't tied to the plant's lifetime, so it removes itself once the transform it
    // follows is gone or has been detached.
    if (!_parent || !_parent->gameObject() || !_parent->parent()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    const Vector3 p = _parent->position();
    if (!Finite(p)) return;
    // The box reaches from half a unit above the floor to one unit above the followed point. With
    // that point at y = 4 and the floor at 0, h is 4.5 and the centre 2.75, so it spans 0.5 to 5.
    // Near the floor the height is held at 0.5.
    const float h = std::max(0.5f, p.y - floorY + 0.5f);
    transform()->SetPosition({p.x, p.y - (h * 0.5f - 1.0f), depthZ});
    if (_collider) {
        const Vector3 size = _collider->size();
        _collider->SetSize({size.x, h, size.z});
    }
}

void MouthReceiver::AnimateTaste() {
    if (_mouth) _mouth->AnimateTaste();
}

void MouthReceiver::StopChewing() {
    if (_mouth && _mouth->IsChewing()) _mouth->AnimateChewing(false, false);
}

bool MouthReceiver::Eat(const Ref<NutrientPiece>& piece) {
    // Refuses crumbs while the plant is tasting or reacting (locked), and crumbs already eaten or
    // rotting.
    if (!piece || _locked || piece->waitingForDestroy()) return false;
    // Marked as eaten first, so a second mouth touching the same crumb is refused by the check
    // above and it counts once.
    piece->WasEaten();
    if (_mouth) {
        if (auto hub = ParticleSystemHub::Instance(); hub && piece->particleColors.size() >= 2)
            hub->SetNutritionParticleColors(piece->particleColors);
        _mouth->AnimateFed();
        _mouth->AnimateChewing(true, true);
    }
    if (auto behaviour = _behaviour.lock()) behaviour->AteNutrient(piece->type);
    const float now = engine::Time::time();
    // Several crumbs often arrive together, so the eating voice is started at most once in 0.3 s;
    // a clock that has gone back also lets it through.
    if (now - _lastSoundTime > 0.3f || now < _lastSoundTime) {
        if (_plant && _plant->characterVoice)
            _plant->characterVoice->PlayVoice(CharacterVoice::VoiceEffect::eating, false);
        _lastSoundTime = now;
    }
    return true;
}

void MouthReceiver::OnTriggerEnter(const Ref<engine::Collider>& other) {
    if (!other || _locked) return;
    if (auto piece = other->GetComponent<NutrientPiece>()) Eat(piece);
}

void MouthReceiver::Destroy() {
    _mouth = nullptr;
    _plant = nullptr;
    _parent = nullptr;
    _collider = nullptr;
}

// [SECTION] The plant's behaviour --------------------------------------------------------------------

const Vector3 CharacterNutritionController::ENERGISED_LOOKTARGET_LEFT{-4.0f, 4.0f, 0.0f};
const Vector3 CharacterNutritionController::ENERGISED_LOOKTARGET_RIGHT{4.0f, 4.0f, 0.0f};

void CharacterNutritionController::Setup() {
    // The callbacks below live in the character and the containers, which may outlast this
    // behaviour, so they hold it weakly. Each call of Setup adds its listeners again, and the
    // containers must be listed before it runs.
    std::weak_ptr<CharacterNutritionController> self =
        _character ? _character->GetCharacterSceneController<CharacterNutritionController>() : nullptr;
    if (_character)
        _character->OnStep.push_back([self](const Vector3& position, float weight) {
            if (auto behaviour = self.lock()) behaviour->OnCharacterFootstep(position, weight);
        });
    for (const auto& container : containers)
        if (container)
            container->OnShake.push_back([self](float force) {
                if (auto behaviour = self.lock()) behaviour->AddShelfShake(force);
            });
    if (shelfTransform) {
        // LateStep shakes the shelf around this place; with no home recorded it leaves the shelf
        // alone.
        _shelfHome = shelfTransform->localPosition();
        _hasShelfHome = true;
    }
}

Ref<ShakeableContainer> CharacterNutritionController::HeldContainer() const {
    for (const auto& container : containers)
        if (container && container->IsHeld()) return container;
    return nullptr;
}

bool CharacterNutritionController::Likes(NutrientType type) const {
    return _character && _character->blueprint && _character->blueprint->LikesNutrient(type);
}

bool CharacterNutritionController::Dislikes(NutrientType type) const {
    return _character && _character->blueprint && _character->blueprint->DislikesNutrient(type);
}

// The nutrient makes no difference here: the answer depends on whether this plant evolves from the
// Fast effect.
bool CharacterNutritionController::EvolvesFrom(NutrientType) const {
    return _character && _character->blueprint &&
           _character->blueprint->WillEvolveFromEffectType(NurtureEffectType::Fast);
}

bool CharacterNutritionController::WillEvolve(NutrientType type) const {
    return Likes(type) && _numLikedNutrientsEaten >= REQUIRED_NUTRIENTS_FOR_NURTURE && EvolvesFrom(type);
}

void CharacterNutritionController::RegisterMouthReceiver(const Ref<MouthReceiver>& mouth) {
    if (mouth) _mouths.push_back(mouth);
}

void CharacterNutritionController::AteNutrient(NutrientType type) {
    if (Likes(type)) ++_numLikedNutrientsEaten;
    // Restarting the timer makes the plant wait for REACTION_DELAY after the last crumb, not the
    // first. The last crumb's type is also the one it reacts to.
    _curStateTimer = 0.0f;
    _nutrientWaitingForReaction = type;
    // This count is what the plant is chewing now, cleared by SwitchState on Idle and Tasting; the
    // totals carry on from meal to meal.
    ++_numNutrientsInMouth;
    ++_numNutrientsEaten;
}

void CharacterNutritionController::AddShelfShake(float force) {
    _curShelfShake = std::isfinite(force) ? force : 0.0f;
    // LateStep raises this from 0 while the force dies away, so a landing swells quickly and
    // doesn't snap the shelf aside.
    _shelfShakeLerp = 0.0f;
}

float CharacterNutritionController::PotLeanFor(float plantX, float weight) {
    // The plant's place is mapped to a lean between 2 and -2 degrees, against the side it steps
    // on. At x = 4 with weight 1, u is 0.75 and the lean -1; at x = 0 the pot stands upright.
    const float u = (plantX * 0.5f * weight + 4.0f) / 8.0f;
    // (a place that is not a number leaves the pot upright)
    return std::isfinite(u) ? 2.0f - 4.0f * Clamp01(u) : 0.0f;
}

void CharacterNutritionController::OnCharacterFootstep(const Vector3&, float weight) {
    if (!_character) return;
    // Just the goal is set here; LateStep turns the pot towards it.
    _targetPotRotation = engine::Quat::Euler(0.0f, 0.0f, PotLeanFor(_character->transform()->position().x, weight));
}

Vector3 CharacterNutritionController::WalkTargetFor(const Vector3& target, float plantY, const Vector3& saved) {
    // Small changes are ignored so the plant doesn't shuffle after each shake. With 2.0 saved, a
    // target of 2.3 wants 2.8, less than 1 away, and 2.0 stays; a target of 2.6 wants 3.1 and the
    // plant goes.
    const Vector3 wanted(target.x + 0.5f, plantY, 0.0f);
    return std::abs(wanted.x - saved.x) >= 1.0f ? wanted : Vector3(saved.x, plantY, 0.0f);
}

void CharacterNutritionController::FollowTarget(const Vector3& target) {
    if (!_character || !Finite(target)) return;
    _savedTarget = WalkTargetFor(target, _character->transform()->position().y, _savedTarget);
    if (auto walk = std::dynamic_pointer_cast<TouchLocomotion>(_character->locomotion))
        walk->SetTarget(_savedTarget, {0.0f, 0.0f, 1.0f}, false);
}

void CharacterNutritionController::StandStill() {
    if (!_character) return;
    // Being sent to the place it already stands on is what stops the walk.
    if (auto walk = std::dynamic_pointer_cast<TouchLocomotion>(_character->locomotion))
        walk->SetTarget(_character->transform()->position(), {0.0f, 0.0f, 1.0f}, true);
}

void CharacterNutritionController::LookAtPoint(const Vector3& point, float weight) {
    if (_character && _character->characterReactor)
        _character->characterReactor->LookAt(point, 0.0f, weight, -1.0f, false);
}

void CharacterNutritionController::SayIfQuiet(int voiceEffect) {
    if (!_character || !_character->characterVoice || _character->characterVoice->IsPlaying()) return;
    _character->characterVoice->PlayVoice(static_cast<CharacterVoice::VoiceEffect>(voiceEffect), false);
}

void CharacterNutritionController::ForEachMouth(const std::function<void(MouthReceiver&)>& f) {
    // Mouths destroy themselves when their plant part goes, so the dead references are cleared out
    // before the list is used.
    std::erase_if(_mouths, [](const Ref<MouthReceiver>& m) { return !m; });
    for (const auto& mouth : _mouths) f(*mouth);
}

void CharacterNutritionController::StopChewing() {
    ForEachMouth([](MouthReceiver& m) { m.StopChewing(); });
}

// The one place where a state's entry actions run. Entering the current state again repeats them.
// With resetTimer false the new state goes on counting from the old one's time.
void CharacterNutritionController::SwitchState(CharacterState state, bool resetTimer) {
    const int value = static_cast<int>(state);
    // A value outside the list is turned into Idle before anything is stored, so a damaged state
    // can't last.
    if (value < 0 || value > static_cast<int>(CharacterState::Energised)) {
        engine::Debug::LogError("[Nutrition] The plant's state " + std::to_string(value) +
                                " is not one it knows; it goes back to idle");
        state = CharacterState::Idle;
    }
    const CharacterState previous = _curState;
    if (resetTimer) _curStateTimer = 0.0f;
    _curState = state;
    auto* reactor = _character ? _character->characterReactor.get() : nullptr;
    // A weight of 0 lets go of the gaze, so leaving Looking frees the head whichever state comes
    // next.
    if (state != CharacterState::Looking) LookAtPoint(Vector3(0.0f), 0.0f);
    switch (state) {
    case CharacterState::Idle:
        // Idle is where the mouths open again: they are locked on Tasting and stay so through
        // Reacting, so crumbs falling in that time aren't eaten.
        ForEachMouth([](MouthReceiver& m) { m.SetLock(false); });
        StopChewing();
        _numNutrientsInMouth = 0;
        break;
    case CharacterState::Eating:
        if (reactor) reactor->React(ReactionEnum::Eat, 0.0f, -1.0f, false);
        break;
    case CharacterState::Tasting:
        ForEachMouth([](MouthReceiver& m) {
            m.SetLock(true);
            m.AnimateTaste();
        });
        if (reactor) reactor->React(ReactionEnum::Taste, 0.0f, -1.0f, false);
        // The mouth counts as empty from here, but the last nutrient's type is kept for
        // ReactToNutrient a second later.
        _numNutrientsInMouth = 0;
        break;
    case CharacterState::EvolutionBuildup:
        if (reactor) reactor->React(ReactionEnum::EvolutionBuildup, 0.0f, -1.0f, false);
        break;
    case CharacterState::Evolving:
    case CharacterState::Reacting: StopChewing(); break;
    case CharacterState::Energised: break;
    case CharacterState::Looking:
        if (reactor) reactor->StopReaction();
        // The plant speaks when a container is first picked up, not when it looks up again between
        // bites.
        if (previous == CharacterState::Idle) SayIfQuiet(static_cast<int>(CharacterVoice::VoiceEffect::anticipation));
        break;
    }
}

void CharacterNutritionController::ReactToNutrient(NutrientType type) {
    if (!_character || !_character->animator) return;
    auto* reactor = _character->characterReactor.get();
    auto effects = _character->nurtureEffects;
    if (Likes(type)) {
        // Enough liked crumbs give the Fast effect, but not to a plant that evolves from it, nor
        // when Fast is already the saved effect; those get the ordinary happy reaction below.
        if (_numLikedNutrientsEaten >= REQUIRED_NUTRIENTS_FOR_NURTURE && !EvolvesFrom(type) &&
            NurtureEffects::SavedType != NurtureEffectType::Fast) {
            if (effects) {
                effects->PlayTrigger();
                effects->Add(NurtureEffectType::Fast);
                if (_numLikedNutrientsEaten >= REQUIRED_NUTRIENTS_FOR_EVOLVE)
                    effects->CheckForEvolution(NurtureEffectType::Fast);
            } else {
                // With no effects component to add it to, the effect is written straight into the
                // saved state, which Step also reads when the component is absent.
                NurtureEffects::SavedType = NurtureEffectType::Fast;
            }
            _lastVerdict = Verdict::Fast;
            // Returning here keeps the Yummy reaction from playing on top of the effect.
            return;
        }
        if (_numLikedNutrientsEaten >= REQUIRED_NUTRIENTS_FOR_EVOLVE && effects)
            effects->CheckForEvolution(NurtureEffectType::Fast);
        if (reactor) reactor->React(ReactionEnum::Yummy, 0.0f, -1.0f, false);
        _lastVerdict = Verdict::Yummy;
    } else if (Dislikes(type)) {
        if (reactor) reactor->React(ReactionEnum::Puke, 0.0f, -1.0f, false);
        _lastVerdict = Verdict::Puke;
    } else {
        if (reactor) reactor->StopReaction();
        _lastVerdict = Verdict::Neither;
    }
}

void CharacterNutritionController::Tick() { Step(engine::Time::deltaTime()); }

void CharacterNutritionController::Step(float dt) {
    // A bad frame time counts as no time: the states are still checked, but no timer moves.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    _curStateTimer += dt;
    const auto held = HeldContainer();
    const bool fast = _character && _character->nurtureEffects
                          ? _character->nurtureEffects->HasNurtureEffect(NurtureEffectType::Fast)
                          : NurtureEffects::SavedType == NurtureEffectType::Fast;
    const Vector3 plantAt = _character ? _character->transform()->position() : Vector3(0.0f);
    switch (_curState) {
    case CharacterState::Idle:
        if (fast) SwitchState(CharacterState::Energised);
        else if (held) SwitchState(CharacterState::Looking);
        break;
    case CharacterState::Looking: {
        // Crumbs in the mouth come before the held check, so a container put down just after
        // pouring still leads to eating.
        if (_numNutrientsInMouth >= 1) {
            SwitchState(CharacterState::Eating);
            break;
        }
        if (!held) {
            SwitchState(CharacterState::Idle);
            break;
        }
        const Vector3 at = held->transform()->position();
        if (_curStateTimer > 0.3f) FollowTarget(at);
        // Within 1 unit the plant is near enough to eat. Eating lets go at 2.5 units, and the gap
        // keeps it from flipping between the two states at the edge.
        if (std::abs(at.x - plantAt.x) < 1.0f && _curStateTimer > 0.2f) {
            SwitchState(CharacterState::Eating);
            break;
        }
        _targetLookPosition =
            Towards(_targetLookPosition, Vector3(at.x, std::clamp(at.y, 0.0f, MAX_LOOK_HEIGHT), at.z), 2.0f * dt);
        // The gaze takes hold over half a second: its weight is 0.5 after 0.25 s and 1 from 0.5 s
        // on.
        LookAtPoint(_targetLookPosition + Vector3(0.0f, 0.0f, 1.0f), Clamp01(2.0f * _curStateTimer));
        break;
    }
    case CharacterState::Eating:
        // The order decides: three crumbs from a container still held start the build-up in a
        // plant that evolves; a container put down ends the meal at once; otherwise the plant
        // tastes after a pause since the last crumb or when its mouth is too full. With nothing in
        // its mouth it looks up again if the container is gone or has moved away.
        if (held && _numNutrientsInMouth >= 3 && EvolvesFrom(_nutrientWaitingForReaction))
            SwitchState(CharacterState::EvolutionBuildup);
        else if (!held && _numNutrientsInMouth > 0) SwitchState(CharacterState::Tasting);
        else if ((_curStateTimer > REACTION_DELAY && _numNutrientsInMouth > 0) ||
                 _numNutrientsInMouth > MAX_NUTRIENTS_EATEN_AT_ONCE)
            SwitchState(CharacterState::Tasting);
        else if (_numNutrientsInMouth == 0 &&
                 (!held || (std::abs(held->transform()->position().x - plantAt.x) > 2.5f && _curStateTimer > 0.3f)))
            SwitchState(CharacterState::Looking);
        break;
    case CharacterState::Tasting:
        // The plant tastes for a second, standing still, before its verdict.
        if (_curStateTimer > 1.0f) {
            ReactToNutrient(_nutrientWaitingForReaction);
            SwitchState(CharacterState::Reacting);
        } else {
            SayIfQuiet(static_cast<int>(CharacterVoice::VoiceEffect::eating));
            StandStill();
        }
        break;
    case CharacterState::EvolutionBuildup:
        // The build-up goes on while the container is held, the mouth has room and crumbs keep
        // coming within EATING_DELAY of each other. Once that breaks, the total eaten, liked or
        // not, decides between evolving and an ordinary taste.
        if (held && _numNutrientsInMouth <= MAX_NUTRIENTS_EATEN_AT_ONCE - 1 &&
            (_numNutrientsInMouth == 0 || _curStateTimer <= EATING_DELAY)) {
            StandStill();
        } else if (_numNutrientsEaten >= REQUIRED_NUTRIENTS_FOR_EVOLVE) {
            SwitchState(CharacterState::Evolving);
            if (_character && _character->nurtureEffects)
                _character->nurtureEffects->CheckForEvolution(NurtureEffectType::Fast);
            StandStill();
        } else {
            SwitchState(CharacterState::Tasting);
            StandStill();
        }
        break;
    case CharacterState::Evolving:
        StopChewing();
        // With no evolutionWaiting callback set, the plant goes back to idle on the next step.
        if (!evolutionWaiting || !evolutionWaiting()) SwitchState(CharacterState::Idle);
        break;
    case CharacterState::Reacting:
        if (_curStateTimer > 3.0f) SwitchState(CharacterState::Idle);
        break;
    case CharacterState::Energised:
        if (_numNutrientsInMouth > 0) {
            SwitchState(CharacterState::Eating);
            break;
        }
        // The plant runs to and fro, 1.1 s to each side: at 2.5 s the remainder is 0.3, so it
        // heads left. The look targets serve as walk targets here, and the jump between them is
        // well over the 1 unit WalkTargetFor needs.
        FollowTarget(std::fmod(_curStateTimer, 2.2f) < 1.1f ? ENERGISED_LOOKTARGET_LEFT : ENERGISED_LOOKTARGET_RIGHT);
        break;
    default:
        // A state outside the list (a damaged value): logged, and the plant starts over.
        SwitchState(_curState);
        break;
    }
}

void CharacterNutritionController::LateTick() { LateStep(engine::Time::deltaTime(), engine::Time::time()); }

void CharacterNutritionController::LateStep(float dt, float now) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    // The anticipation grows by an eighth for each liked crumb: 4 crumbs give 0.5, 8 give 1.
    if (_character && _character->nurtureEffects)
        _character->nurtureEffects->CheckForEvolutionAnticipation(NurtureEffectType::Fast,
                                                                  static_cast<float>(_numLikedNutrientsEaten) * 0.125f);
    if (potTransform)
        potTransform->SetLocalRotation(
            engine::Quat::Slerp(potTransform->localRotation(), _targetPotRotation, Clamp01(2.0f * dt)));
    // The smoothed frame time keeps the shake even when frames vary; without one, the frame's own
    // time is used.
    const float smooth = engine::Time::smoothDeltaTime() > 0.0f ? engine::Time::smoothDeltaTime() : dt;
    // The rise is fast and the fade slower, which makes a short swell. At 60 frames a second a
    // force of 1 gives a product of 0.4, then 0.48, then about 0.45, and dies out from there.
    _shelfShakeLerp += (1.0f - _shelfShakeLerp) * Clamp01(30.0f * smooth);
    _curShelfShake = Towards(_curShelfShake, 0.0f, 12.0f * smooth);
    if (!shelfTransform || !_hasShelfHome) return;
    // The clock is wrapped at 1000 s so that the noise coordinates stay small enough for a float
    // to tell neighbouring frames apart.
    const float t = std::fmod(std::isfinite(now) ? now : 0.0f, 1000.0f) * 17.0f;
    const float w = _curShelfShake * _shelfShakeLerp;
    auto n = [](float a, float b) { return Mathf::PerlinNoise(a, b); };
    // Noise from 0 to 1 is spread to -1 to 1 and added to the home position, not to the current
    // one, so the shelf can't drift and settles exactly as the shake reaches 0.
    shelfTransform->SetLocalPosition(
        _shelfHome + Vector3((2.0f * n(t, t - 0.2f) - 1.0f) * w, 0.0f, (2.0f * n(t + 0.2f, t + 0.4f) - 1.0f) * w));
    shelfTransform->SetLocalEulerAngles({(8.0f * n(t, t - 0.1f) - 4.0f) * w, (8.0f * n(t + 0.1f, t + 0.3f) - 4.0f) * w,
                                         (40.0f * n(t + 0.5f, t + 0.7f) - 30.0f) * w});
}

void RegisterNutrition() {
    // The plant's controller isn't registered here, as it belongs to the character, which hands it
    // out through GetCharacterSceneController.
    UpdatePriorityHub::RegisterManagedType<ShakeableContainer>();
    UpdatePriorityHub::RegisterManagedType<NutrientPiece>();
    UpdatePriorityHub::RegisterManagedType<MouthReceiver>();
    UpdatePriorityHub::RegisterManagedType<SquashAndStretch>();
}

} // namespace Gruvio
