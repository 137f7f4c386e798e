// The oscillator's slider (see the header).
#include "games/elements_lab/tools/OscillatorSlider.h"

#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/DedozaZazad.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

using engine::Vector3;

// Holds the handle's place in posX, a world x, from which UpdatePercent derives both Percent and
// the transform. Whoever moves the handle, OscillatorController included, sets posX and then calls
// UpdatePercent. OnTouch only takes or drops a touch, while Update reads the held touch's position
// each frame. Start has to come first, since it turns the limits into world x and computes range.
void OscillatorSlider::Start() {
    trans = transform();
    if (!coll) coll = gameObject()->GetComponent<engine::BoxCollider>();
    if (coll) coll->SetSize(coll->size() * ColliderScale);
    orgPos = trans->position();
    // Both limits are converted before UpdatePercent moves the handle, because TransformPoint
    // depends on where the handle stands. An unscaled, unrotated handle at x = 1 turns -3 and 3
    // into -2 and 4.
    MinLimit = trans->TransformPoint(Vector3(MinLimit, 0.0f, 0.0f)).x;
    MaxLimit = trans->TransformPoint(Vector3(MaxLimit, 0.0f, 0.0f)).x;
    posX = MinLimit;
    range = MaxLimit - MinLimit;
    AudioManager::PreLoad(kClickSound);
    clickDist = 0.0f;
    m_Started = true;
    UpdatePercent();
    if (auto dispatcher = DedozaZazad::Instance()) {
        mainCamera = dispatcher->MainCamera;
        dispatcher->OnTouch += engine::Event<const STTouchList&>::Handler(this, &OscillatorSlider::OnTouch);
        m_Subscribed = true;
    } else {
        engine::Debug::LogWarning("[Oscillator] No touch dispatcher: the slider answers no touches");
    }
}

void OscillatorSlider::OnDestroy() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    if (auto dispatcher = DedozaZazad::Instance())
        dispatcher->OnTouch -= engine::Event<const STTouchList&>::Handler(this, &OscillatorSlider::OnTouch);
}

void OscillatorSlider::UpdatePercent() {
    // A track of no length gives 0 instead of a division by zero. A reversed track still works, as
    // both differences change sign.
    Percent = range != 0.0f ? std::clamp((posX - MinLimit) / range, 0.0f, 1.0f) : 0.0f;
    if (trans) trans->SetPosition({MinLimit + range * Percent, orgPos.y, orgPos.z});
}

void OscillatorSlider::SetPercent(float p) {
    posX = MinLimit + range * std::clamp(p, 0.0f, 1.0f);
    UpdatePercent();
}

void OscillatorSlider::MovePercent(float p) {
    const float goal = MinLimit + range * std::clamp(p, 0.0f, 1.0f);
    // fabs keeps -step below step for the clamp on a reversed track. With range 6 and dt 1/60 the
    // handle moves at most 1 unit.
    const float step = 10.0f * engine::Time::deltaTime() * std::fabs(range);
    posX += std::clamp(goal - posX, -step, step);
    UpdatePercent();
}

// A finger still down cannot take the handle back, since OnTouch accepts only touches in the Press
// state.
void OscillatorSlider::Unactivate() { touch.reset(); }

Vector3 OscillatorSlider::GetPos(const GamesKit::Zuduze::STTouch& t) const {
    if (mainCamera) return t.ScreenPositionAtDepthOnPlane(orgPos.z, *mainCamera);
    return t.ScreenPositionAtDepthOnPlane(orgPos.z);
}

void OscillatorSlider::OnTouch(const STTouchList& touches) {
    if (!m_Started) return;
    // One touch holds the handle at a time, and the call that drops an ended touch takes no new
    // one.
    if (touch) {
        if (touch->Ended()) touch.reset();
        return;
    }
    if (!mainCamera || !coll) return;
    for (const auto& t : touches) {
        if (!t || t->State != STTouchState::Press) continue;
        engine::RaycastHit hit;
        if (!coll->Raycast(mainCamera->ScreenPointToRay(Vector3(t->Position.x, t->Position.y, 0.0f)), hit, 100.0f))
            continue;
        // The touch is stored before the event, so listeners already find the handle held.
        touch = t;
        OnOscillatorSlider.Invoke();
        return;
    }
}

void OscillatorSlider::Update() {
    if (!touch || !trans) return;
    const float before = trans->position().x;
    // std::clamp needs its bounds in order, which min and max ensure for a reversed track.
    posX = std::clamp(GetPos(*touch).x, std::min(MinLimit, MaxLimit), std::max(MinLimit, MaxLimit));
    UpdatePercent();
    // Travel is measured on the handle after clamping, so a finger pushing past an end adds no
    // clicks.
    clickDist += std::fabs(trans->position().x - before);
    if (clickDist > kClickTravel) {
        clickDist = 0.0f;
        ++m_Clicks;
        AudioManager::Play(kClickSound, false);
    }
}

} // namespace Zintra
