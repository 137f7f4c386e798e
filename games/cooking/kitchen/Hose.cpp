// The water hose, its tube and its water jet (see the header).
#include "games/cooking/kitchen/Hose.h"

#include "games/cooking/base/Statics.h"
#include "games/cooking/food/Liquids.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/CookingMath.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TouchManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using engine::Vector3;
using GamesKit::Zuduze::STTouchState;

namespace {

// The frame's time for the hose; a frame of no time (or a broken one) is logged once and reads 0,
// and every easing then goes straight to its end.
float HoseFrameTime() {
    const float dt = engine::Time::deltaTime();
    // Zero, negative, infinite and NaN times all fall through to the 0 below, so callers need only
    // test dt > 0 before they divide.
    if (std::isfinite(dt) && dt > 0.0f) return dt;
    if (!Hose::LoggedZeroFrame()) {
        Hose::LoggedZeroFrame() = true;
        engine::Debug::LogWarning("Hose: a frame of no time; the nozzle and the jet go straight to their targets");
    }
    return 0.0f;
}

// clamp01(dt * rate), or 1 (the end) in a frame of no time.
float Ease(float dt, float rate) { return dt > 0.0f ? Clamp01(dt * rate) : 1.0f; }

// The flag is a static that outlives the components; clearing it with the kitchen's scope lets the
// next visit log its first frame of no time again.
const bool kHoseReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "kitchen: the hose's log",
                                   [] { Hose::LoggedZeroFrame() = false; });

} // namespace

// [SECTION] The nozzle ---------------------------------------------------------------------------------

bool& Hose::LoggedZeroFrame() {
    // Returned by reference so that the same flag is read, set and reset. Nozzle, tube joints and
    // jet share it, so together they log one warning.
    static bool logged = false;
    return logged;
}

// The owner pointer is only a key for RemoveHandlers. An empty function is left out, and adding
// twice under one owner makes the handlers run twice.
void Hose::AddHandlers(const void* owner, std::function<void()> touched, std::function<void()> released) {
    if (touched) OnHoseTouched.emplace_back(owner, std::move(touched));
    if (released) OnHoseReleaseed.emplace_back(owner, std::move(released));
}

void Hose::RemoveHandlers(const void* owner) {
    auto drop = [owner](Handlers& h) {
        // Removes every entry of this owner and keeps the others in order. It must not run from
        // inside a handler: OnTouch is walking the same vector then, and erasing would invalidate
        // its iterators.
        h.erase(std::remove_if(h.begin(), h.end(), [owner](const auto& e) { return e.first == owner; }), h.end());
    };
    drop(OnHoseTouched);
    drop(OnHoseReleaseed);
}

void Hose::Start() {
    // The rest point is read from the scene once; the bounds, the spring and the release pitch are
    // measured from it.
    originalPosition = transform()->position();
    minX = originalPosition.x - MovementXBounds;
    maxX = originalPosition.x + MovementXBounds;
    // HighestY is the reach downwards and LowestY the reach upwards. With a rest height of 5 and
    // the default 3 and 1, the nozzle moves between y = 2 and y = 6.
    minY = originalPosition.y - HighestY;
    maxY = originalPosition.y + LowestY;
    targetX = originalPosition.x;
    targetY = originalPosition.y;
    // The tip works in local space, unlike the nozzle. Rest and target start equal, so the tip
    // stays put until the first grab.
    if (NozzleTip) tipOriginalPositionY = targetTipPosY = NozzleTip->localPosition().y;
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &Hose::OnTouch}, TouchPriority::SHELVES);
        registered_ = true;
    }
    if (SprayParticlesTransform) SprayParticlesTransform->gameObject()->SetActive(false);
}

void Hose::OnDestroy() {
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &Hose::OnTouch});
    registered_ = false;
    touch = nullptr;
}

bool Hose::HoseTouchFilter(const GamesKit::Zuduze::STTouch& t) const {
    // Without a collider on the nozzle or its children no finger can grab the hose.
    auto col = gameObject()->GetComponentInChildren<engine::Collider>();
    engine::RaycastHit hit;
    return col && col->Raycast(t.ToRay(), hit, 1000.0f);
}

void Hose::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    // One finger holds the hose at a time: while touch is set, new presses are not looked at. The
    // cheap tests come before the raycast, and a finger already Used belongs to something else.
    if (!touch) {
        for (const auto& t : touches) {
            if (!t || t->State != STTouchState::Press || t->Used || !HoseTouchFilter(*t)) continue;
            touch = t;
            // touch is set before the handlers run, so they already see the hose as held.
            // WaterEndPoint starts its jet from here.
            for (auto& [owner, h] : OnHoseTouched)
                if (h) h();
            if (SprayParticlesTransform) SprayParticlesTransform->gameObject()->SetActive(true);
            t->Used = true;
            // Zero stands for "no finger position yet"; Held then spends its first frame recording
            // the finger instead of aiming at it.
            scrollLastPos = Vector3(0.0f);
            return;
        }
        return;
    }
    if (touch->Ended()) {
        for (auto& [owner, h] : OnHoseReleaseed)
            if (h) h();
        // Taken before LateUpdate starts pulling the nozzle back. At 3 units from rest the pitch
        // is 0.9 + 0.2 * 0.5 = 1.0; from 6 units on it stays at 1.1.
        lastReleasePitch = ReleasePitch(glm::length(transform()->position() - originalPosition));
        auto player = VovadiDudov::Instance();
        auto hub = GameAudioHub::Instance();
        if (player && hub)
            if (auto e = hub->Effect("WaterTapRelease")) player->PlayEffect(e, 1.0f, lastReleasePitch);
        if (SprayParticlesTransform) SprayParticlesTransform->gameObject()->SetActive(false);
        touch = nullptr;
    }
}

void Hose::Bounds(float y, float& left, float& right) const {
    const float span = originalPosition.y - minY;
    // s is 0 at the rest height or above and 1 at minY; a zero span gives 0 rather than a division
    // by zero. With rest at (0, 0) and the default bounds, y = -1.5 gives s = 0.5, so left = -2
    // and right = 1.8.
    const float s = span != 0.0f ? Clamp01((originalPosition.y - y) / span) : 0.0f;
    // Pulled down, the cone opens: at the lowest point ConeWidth further left, 0.8 of it right.
    left = minX - ConeWidth * s;
    right = maxX + 0.8f * ConeWidth * s;
}

void Hose::Held(float dt) {
    // Clearing the speed while held means the spring-back starts from a standstill, not with speed
    // left from an earlier release.
    springOn = false;
    springVelocity = Vector3(0.0f);
    targetTipPosY = TIP_SPRAY_POSITION_Y;
    const Vector3 v = touch->ScreenPositionAtDepthOnPlane(0.0f);
    const Vector3 cur = transform()->position();
    if (scrollLastPos != Vector3(0.0f)) {
        targetY = std::clamp(v.y + TouchOffsetY, minY, maxY);
        // The cone is taken at the nozzle's present height, not the target's, so the sideways room
        // opens only as the nozzle really gets down.
        float left, right;
        Bounds(cur.y, left, right);
        targetX = std::clamp(v.x, left, right);
    } else {
        // First frame of a grab: the targets keep the rest point that LateUpdate set, and prevPos
        // equals the finger, so the speed below reads 0 instead of a jump.
        prevPos = v;
    }
    scrollLastPos = v;
    // At 60 frames a second this covers half of the remaining way per frame; from 1/30 s upwards
    // it goes all the way.
    const float k = Ease(dt, 30.0f);
    const Vector3 now{cur.x + (targetX - cur.x) * k, cur.y + (targetY - cur.y) * k, cur.z};
    transform()->SetPosition(now);
    // The drag sound follows the finger's speed; in a frame of no time it keeps its last level.
    if (dt > 0.0f) {
        // A finger speed of 7 units a second or more asks for full volume, and the volume eases
        // towards that so that it does not jump.
        const float speed = glm::length(engine::Vector2(v.x - prevPos.x, v.y - prevPos.y)) / dt / 7.0f;
        waterVolume += (Clamp01(speed) - waterVolume) * Clamp01(dt * 10.0f);
        // The pitch rises with the height gap between finger and nozzle. With dt = 0.02 a gap of
        // 0.0003 gives 0.015 / 0.02 / 1.5 = 0.5, so a pitch of 1.1; the top is 1.2.
        dragPitch = 1.0f + 0.2f * Clamp01(std::abs(v.y - now.y) / dt / 0.02f / 1.5f);
    }
    prevPos = v;
    auto player = VovadiDudov::Instance();
    auto hub = GameAudioHub::Instance();
    if (player && hub)
        if (auto loop = hub->Loop("WaterTapDragLoop"))
            waterTapDragLoopSource = player->PlayLoop(loop, waterTapDragLoopSource, waterVolume, dragPitch);
    if (liquid) liquid->FillWater();
}

void Hose::LateUpdate() {
    const float dt = HoseFrameTime();
    if (LookAt) transform()->LookAt(LookAt->position(), {0.0f, 0.0f, -1.0f});
    // An ended touch counts as let go here even before OnTouch has cleared it. Held reads touch
    // without a test, so it relies on this one.
    if (touch && !touch->Ended()) {
        Held(dt);
    } else {
        // The spring pulls the nozzle back once it is more than the slack from its rest point.
        springOn = true;
        // The targets go back to rest as well, so the next grab starts from there and not from the
        // last drag.
        targetTipPosY = tipOriginalPositionY;
        targetX = originalPosition.x;
        targetY = originalPosition.y;
        Vector3 p = transform()->position();
        if (dt > 0.0f) {
            const Vector3 d = p - originalPosition;
            const float dist = glm::length(d);
            Vector3 force = -Damper * springVelocity;
            // Within the slack only the damper acts. With the defaults, 1.1 units from rest pulls
            // with 30 * (1.1 - 0.1) = 30 towards rest. Because the slack is not negative, dist is
            // above 0 when it divides.
            if (dist > SpringMaxDistance) force += -Spring * (dist - SpringMaxDistance) * (d / dist);
            // Speed first, then position from the new speed: this order keeps a stiff spring
            // steadier than the reverse.
            springVelocity += force * dt;
            p += springVelocity * dt;
        } else {
            p = originalPosition; // no time: the spring's end
            // Without this the old speed would throw the nozzle off its rest point in the next
            // frame.
            springVelocity = Vector3(0.0f);
        }
        transform()->SetPosition(p);
    }
    if (NozzleTip) {
        auto lp = NozzleTip->localPosition();
        lp.y += (targetTipPosY - lp.y) * Ease(dt, 30.0f);
        NozzleTip->SetLocalPosition(lp);
    }
}

// [SECTION] The tube -----------------------------------------------------------------------------------

void HoseJoint::LateUpdate() {
    if (!Follow) return;
    const float dt = HoseFrameTime();
    // The joint aims YOffset above the transform it follows, measured along the world's y.
    const Vector3 to = Follow->position() + Vector3(0.0f, YOffset, 0.0f);
    const Vector3 p = transform()->position();
    transform()->SetPosition(p + (to - p) * Ease(dt, static_cast<float>(LerpSpeed)));
    // At almost the same point there is no direction to look in, so the old rotation is kept.
    if (glm::length(Follow->position() - transform()->position()) > 1e-5f)
        transform()->LookAt(Follow->position(), {0.0f, 0.0f, -1.0f});
    // The quarter turn must follow LookAt, which sets the rotation anew and would wipe out a turn
    // made before it.
    transform()->Rotate({-90.0f, 0.0f, 0.0f}, true);
}

// [SECTION] The water jet ------------------------------------------------------------------------------

void WaterEndPoint::Start() {
    if (WaterMaterial) mat_ = engine::MakeRef<engine::Material>(*WaterMaterial);
    if (Nozzle) {
        // The handlers capture this component, so OnDestroy has to take them off the nozzle before
        // it goes.
        Nozzle->AddHandlers(
            this, [this] { OnHoseTouched(); }, [this] { OnHoseReleased(); });
        subscribed_ = true;
    }
    textureScrollValue = 1.0f;
    targetScale = 0.0f;
}

void WaterEndPoint::OnDestroy() {
    if (subscribed_ && Nozzle) Nozzle->RemoveHandlers(this);
    subscribed_ = false;
}

// The events set only the target thickness and the particles; LateUpdate brings the joints to that
// thickness over the next frames.
void WaterEndPoint::OnHoseTouched() {
    targetScale = 1.0f;
    if (ParticleEffect) ParticleEffect->Play();
    if (ParticleBubblesInsideGlassEffect) ParticleBubblesInsideGlassEffect->Play();
}

void WaterEndPoint::OnHoseReleased() {
    targetScale = 0.0f;
    if (ParticleEffect) ParticleEffect->Stop();
    if (ParticleBubblesInsideGlassEffect) ParticleBubblesInsideGlassEffect->Stop();
}

void WaterEndPoint::LateUpdate() {
    const float dt = HoseFrameTime();
    if (!WaterRoot || !NozzleRoot) return;
    WaterRoot->SetPosition(NozzleRoot->position());
    textureScrollValue -= TextureScrollSpeed * dt;
    // The step back is one whole tile, so a repeating texture shows no jump: -1.02 becomes -0.02.
    // After the first pass the value runs between 0 and -1.
    if (textureScrollValue < -1.0f) textureScrollValue += 1.0f;
    if (mat_) mat_->SetVector("_TilingAndOffset", {1.0f, 1.0f, textureScrollValue, 0.0f});
    if (WaterTip) transform()->SetPosition(WaterTip->position());
    // The pull of local z towards 0 comes after the move to WaterTip, which would otherwise
    // overwrite it.
    auto lp = transform()->localPosition();
    lp.z += (0.0f - lp.z) * Ease(dt, 15.0f);
    transform()->SetLocalPosition(lp);
    const Vector3 root = WaterRoot->position();
    const Vector3 d = transform()->position() - root;
    const float L = glm::length(d);
    // For a jet of almost no length the direction is zero, so the joints gather at the root
    // instead of getting NaN positions.
    const Vector3 u = L > 0.00001f ? d / L : Vector3(0.0f);
    const int n = static_cast<int>(LerpingWaterJoints.size());
    for (int i = 0; i < n; ++i) {
        auto& j = LerpingWaterJoints[i];
        if (!j) continue;
        // n joints cut the jet into n + 1 equal parts: 3 joints on a length of 4 aim at 1, 2 and 3
        // from the root. A null joint still counts, so its place stays open.
        const Vector3 want = root + u * L * static_cast<float>(i + 1) / static_cast<float>(n + 1);
        const Vector3 p = j->position();
        // Joints near the nozzle follow faster than those near the end, for 3 joints at rates 45,
        // 30 and 15. This lag is what bends the jet.
        j->SetPosition(p + (want - p) * Ease(dt, static_cast<float>(n - i) * 15.0f));
    }
    for (auto& j : AllJoints) {
        if (!j) continue;
        auto s = j->localScale();
        const float k = Ease(dt, 15.0f);
        // Only x and z are eased, so the jet grows and shrinks in thickness and the joint keeps
        // its y scale.
        s.x += (targetScale - s.x) * k;
        s.z += (targetScale - s.z) * k;
        j->SetLocalScale(s);
    }
    if (targetScale > 0.0f && ParticleBubblesInsideGlassEffect) {
        auto bubbles = ParticleBubblesInsideGlassEffect->transform();
        Vector3 at = transform()->position() - 0.5f * transform()->up();
        // The bubbles keep their own z, so following the jet's end does not change their depth.
        at.z = bubbles->position().z;
        bubbles->SetPosition(at);
        bubbles->SetLocalEulerAngles(transform()->localEulerAngles() + Vector3(90.0f, 0.0f, 0.0f));
    }
}

} // namespace Brasko
