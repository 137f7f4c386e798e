// The nozzle: the finger's hold, the spray, the area and the height over the creature, the aim.
#include "games/elements_lab/tools/FrezzNozzle.h"

#include "games/elements_lab/creature/BlobController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

void FrezzNozzle::Start() {
    m_Listener.Attach(DedozaZazad::OnTouchDelegate(this, &FrezzNozzle::OnTouch));
    coll = GetComponent<engine::BoxCollider>();
    if (!coll) engine::Debug::LogWarning("[Freezer] The nozzle has no box collider; no finger can take it");
    trans = transform();
    // The rest place is taken before the sway offset is added, so the nozzle's first movement is a
    // swing back to it.
    touchPos = orgPos = trans->position();
    bc = BlobController::Instance();
    bct = bc ? bc->transform() : nullptr;
    if (Area) {
        auto collider = Area->gameObject()->GetComponent<engine::Collider>();
        if (collider) {
            // Half the collider's world size is laid out to each side of the Area's own position.
            // Without an Area or a collider the limits stay at plus and minus a million, which in
            // practice leaves only the height over the creature.
            const engine::Vector3 half = collider->bounds().size() * 0.5f;
            areaMin = Area->position() - half;
            areaMax = Area->position() + half;
        } else {
            engine::Debug::LogWarning("[Freezer] The nozzle's area has no collider; the nozzle roams free");
        }
    }
    StartCoroutine(SetSwayPositionLate());
    m_Started = true;
}

// Waits for the frame's end so that hose pieces starting in the same frame measure their offsets
// from the undisturbed pose. The shift then leaves the nozzle away from orgPos, and LateUpdate
// brings it back at the rest rate.
engine::Routine FrezzNozzle::SetSwayPositionLate() {
    co_await engine::WaitForEndOfFrame{};
    if (trans) trans->SetPosition(trans->position() + introOffsetForSway);
}

void FrezzNozzle::Update() {
    if (m_Started && !m_Listener.attached())
        m_Listener.Attach(DedozaZazad::OnTouchDelegate(this, &FrezzNozzle::OnTouch));
}

void FrezzNozzle::OnDestroy() { m_Listener.Detach(); }

// Only records the finger and where it wants the nozzle; LateUpdate does the moving. The touch is
// kept until it ends, so other fingers cannot take over.
void FrezzNozzle::OnTouch(const STTouchList& touches) {
    auto camera = m_Listener.Camera();
    const float z = trans ? trans->position().z : 0.0f;
    if (!touch) {
        if (!coll || !trans) return;
        for (const auto& record : touches) {
            STTouchRef t = LabTouch(record);
            if (!t || t->State != STTouchState::Press || !TouchHits(*t, camera.get(), *coll)) continue;
            touch = t;
            // Keeping the offset stops the nozzle from jumping to the finger: grabbed at x 3 with
            // the nozzle at 2, the offset is 1, and a finger at 5 asks for 4.
            touchOffset = t->ScreenPositionAtDepthOnPlane(z, camera.get()) - trans->position();
            touchPos = trans->position();
            return;
        }
        return;
    }
    if (touch->Ended()) {
        touch.reset();
        return;
    }
    touchPos = touch->ScreenPositionAtDepthOnPlane(z, camera.get()) - touchOffset;
}

// The order decides which rule wins. The height over the creature raises y first and the area's
// top is applied last, so with the creature at 5 and the top at 12, y goes to 15 and then down to
// 12. z passes through unchanged.
engine::Vector3 FrezzNozzle::Clamped(engine::Vector3 target) const {
    target.x = std::clamp(target.x, areaMin.x, std::max(areaMin.x, areaMax.x));
    target.y = std::max(target.y, areaMin.y);
    if (bct && target.y < bct->position().y + kAboveBlob) target.y = bct->position().y + kAboveBlob;
    target.y = std::min(target.y, areaMax.y);
    return target;
}

void FrezzNozzle::LateUpdate() {
    if (!trans) return;
    if (!bct) {
        bc = BlobController::Instance();
        bct = bc ? bc->transform() : nullptr;
    }
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 p = trans->position();
    const bool held = static_cast<bool>(touch);
    engine::Vector3 target = held ? touchPos : orgPos;
    // Valve, gauge and controller read IsOn in their Update, which comes before LateUpdate, so
    // they answer a change one frame later.
    IsOn = held;
    for (auto& snow : SnowParticleSystems)
        if (snow) snow->emission().enabled = held;
    float aim = 0.0f;
    if (held && bct) {
        const engine::Vector3 d = p - bct->position();
        // Measured from straight up: directly above the creature gives 0, 10 right and 10 up gives
        // 45, 10 left and 10 up gives -45. When let go, the aim stays 0.
        aim = 90.0f - std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    }
    const float rate = held ? kHeldRate : kRestRate;
    // The rest place is clamped too, so a creature below it can hold the nozzle higher than
    // orgPos.
    target = Clamped(target);
    trans->SetPosition(p + (target - p) * (rate * dt));
    if (NozzelJoint) {
        engine::Vector3 e = NozzelJoint->localEulerAngles();
        // LerpAngle takes the shorter way round, so a joint reading 350 turns 10 degrees to reach
        // 0, not 350.
        e.z = engine::Mathf::LerpAngle(e.z, aim, std::clamp(10.0f * dt, 0.0f, 1.0f));
        NozzelJoint->SetLocalEulerAngles(e);
    }
}

void RegisterFrezzNozzle() { engine::TypeRegistry::Register<FrezzNozzle>(); }

} // namespace Zintra
