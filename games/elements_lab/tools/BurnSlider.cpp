// The gas slider: its grab box, travel in world units, the finger's drag and the knob.
#include "games/elements_lab/tools/BurnSlider.h"

#include "games/elements_lab/kit/AudioManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

// Order matters here: the limits are converted before posX and range are taken from them, and
// updatePercent needs those and orgRotY to set the knob's first angle. Both limits are
// overwritten, so a second run would convert them twice.
void BurnSlider::Start() {
    coll = GetComponent<engine::BoxCollider>();
    if (coll) coll->SetSize(coll->size() * ColliderScale);
    else engine::Debug::LogWarning("[Burner] The gas slider has no box collider; no finger can take it");
    orgZ = transform()->position().z;
    orgRotY = RotationParent ? RotationParent->localEulerAngles().y : 0.0f;
    // The limits: the slider's own x axis (turn and scale, not place) applied to each.
    const engine::Matrix4x4& toWorld = transform()->localToWorldMatrix();
    // The matrix turns and scales the vector without moving it: under a scale of 2 and no turn, -1
    // and 1 become -2 and 2, a range of 4.
    MinLimit = engine::MultiplyVector(toWorld, engine::Vector3(MinLimit, 0.0f, 0.0f)).x;
    MaxLimit = engine::MultiplyVector(toWorld, engine::Vector3(MaxLimit, 0.0f, 0.0f)).x;
    posX = MinLimit;
    range = MaxLimit - MinLimit;
    AudioManager::PreLoad(kClickSound);
    clickDist = 0.0f;
    updatePercent();
    m_Listener.Attach(DedozaZazad::OnTouchDelegate(this, &BurnSlider::OnTouch));
    mainCamera = m_Listener.Camera();
    m_Started = true;
}

void BurnSlider::Update() {
    // Tries again each frame until the listener is attached, but not before Start has set the
    // limits that OnTouch relies on.
    if (!m_Started || m_Listener.attached()) return;
    if (m_Listener.Attach(DedozaZazad::OnTouchDelegate(this, &BurnSlider::OnTouch))) mainCamera = m_Listener.Camera();
}

void BurnSlider::OnDestroy() { m_Listener.Detach(); }

void BurnSlider::updatePercent() {
    // A travel of no length keeps the slider shut rather than dividing by nothing.
    Percent = range != 0.0f ? std::clamp((posX - MinLimit) / range, 0.0f, 1.0f) : 0.0f;
    // Percent 0 turns the knob RotLimit past its start angle, 0.5 leaves it there and 1 turns it
    // RotLimit the other way: +90, 0 and -90 degrees by default.
    if (RotationParent) RotationParent->SetLocalEulerAngles({0.0f, orgRotY + (1.0f - 2.0f * Percent) * RotLimit, 0.0f});
}

// One finger is followed from its press until it ends, and others are ignored meanwhile. The call
// that takes the finger also goes on to the drag below, so posX goes to the finger's x at once,
// with no grab offset kept.
void BurnSlider::OnTouch(const STTouchList& touches) {
    if (!mainCamera) mainCamera = m_Listener.Camera();
    if (!touch) {
        if (!coll) return;
        for (const auto& record : touches) {
            STTouchRef t = LabTouch(record);
            if (!t || t->State != STTouchState::Press) continue;
            if (TouchHits(*t, mainCamera.get(), *coll)) {
                touch = t;
                break;
            }
        }
    } else if (touch->Ended()) {
        touch.reset();
    }
    // With no finger held, posX and Percent keep their last values, so the gas stays where it was
    // left.
    if (!touch) return;
    const float x = touch->ScreenPositionAtDepthOnPlane(orgZ, mainCamera.get()).x;
    // std::clamp needs its lower bound first, and a slider turned or mirrored in the world can
    // have MinLimit above MaxLimit.
    const float to = std::clamp(x, std::min(MinLimit, MaxLimit), std::max(MinLimit, MaxLimit));
    // Travel adds up in both directions and after the clamp, so pushing on against an end adds
    // nothing.
    clickDist += std::abs(to - posX);
    posX = to;
    // At most one click a call, and the excess is dropped: a jump of 1.2 units clicks once and
    // counting restarts at 0.
    if (clickDist > kClickTravel) {
        AudioManager::Play(kClickSound, false);
        ++clicks;
        clickDist = 0.0f;
    }
    updatePercent();
}

void RegisterBurnSlider() { engine::TypeRegistry::Register<BurnSlider>(); }

} // namespace Zintra
