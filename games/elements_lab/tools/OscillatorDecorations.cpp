// The oscillator's decorations (see the header).
#include "games/elements_lab/tools/OscillatorDecorations.h"

#include "games/elements_lab/tools/OscillatorController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

using engine::Vector3;

float OscillatorShare(float voltage) { return std::clamp((voltage - 0.2f) / 0.8f, 0.0f, 1.0f); }

namespace {

// The reference is passed in by address, so a controller found late is kept in the caller's own
// field. Until then the voltage reads 0.
float OscillatorDecorationVoltage(engine::Ref<OscillatorController>& oc) {
    if (!oc) oc = OscillatorController::Instance();
    return oc ? oc->Voltage : 0.0f;
}

} // namespace

// Every term contains v, so a share of 0 gives the exact rest pose. At v = 1 and factor 1 the tilt
// runs from -26.5 (r = -1) to -5.5 (r = 1).
engine::Vector2 OscillatorAntenna::Pose(float v, float r, float factor) {
    return {(0.8f * v + 0.15f * r * v) * factor, (10.5f * r * v - 16.0f * v) * factor};
}

void OscillatorAntenna::Start() {
    oc = OscillatorController::Instance();
    trans = transform();
    orgPos = trans->localPosition();
    orgRot = trans->localEulerAngles();
    factor = Invert ? -1.0f : 1.0f;
}

void OscillatorAntenna::LateUpdate() {
    const float v = OscillatorShare(OscillatorDecorationVoltage(oc));
    const engine::Vector2 pose = Pose(v, engine::Random::Range(-1.0f, 1.0f), factor);
    trans->SetLocalPosition({orgPos.x + pose.x, orgPos.y, orgPos.z});
    trans->SetLocalEulerAngles({orgRot.x, orgRot.y, orgRot.z + pose.y});
}

void OscillatorBall::Start() {
    oc = OscillatorController::Instance();
    trans = transform();
    orgScale = trans->localScale();
}

void OscillatorBall::Update() {
    const float v = OscillatorShare(OscillatorDecorationVoltage(oc));
    // At full share a pulse takes about 21 frames, 2 pi / 0.3.
    time += 0.3f * v;
    trans->SetLocalScale(Vector3(orgScale.x + v * 0.1f * std::sin(time)));
}

void OscillatorMicLid::Start() {
    oc = OscillatorController::Instance();
    if (!rend) rend = gameObject()->GetComponent<engine::Renderer>();
    if (rend) rend->SetEnabled(false);
}

void OscillatorMicLid::Update() {
    if (!oc) oc = OscillatorController::Instance();
    if (!rend || !oc) return;
    // The second != works as an exclusive or, so Invert flips the result.
    const bool show = !oc->SliderActive != Invert;
    if (rend->enabled() != show) rend->SetEnabled(show);
}

void OscillatorRope::Start() {
    trans = transform();
    if (child) offset = trans->position() - child->position();
    p = trans->position();
}

void OscillatorRope::LateUpdate() {
    if (!child) return;
    const float share = std::clamp(Percent, 0.0f, 1.0f);
    // A share of 0 makes p its own goal, so the rope rests. With share 0.5, Speed 10 and dt 1/60
    // it closes a twelfth of the gap in a frame.
    const Vector3 goal = p + (child->position() + offset - p) * share;
    p += (goal - p) * (Speed * engine::Time::deltaTime());
    trans->SetPosition(p);
}

} // namespace Zintra
