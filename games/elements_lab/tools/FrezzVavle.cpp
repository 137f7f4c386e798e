// The valve and the gauge.
#include "games/elements_lab/tools/FrezzVavle.h"

#include "games/elements_lab/tools/FrezzNozzle.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <algorithm>

namespace Zintra {

namespace {

// About 8% of the way at 60 frames a second. The clamp makes a frame longer than 0.2 seconds land
// on the target instead of passing it.
float FrezzVavleShare() { return std::clamp(5.0f * engine::Time::deltaTime(), 0.0f, 1.0f); }

} // namespace

// The starting angle is the valve's spraying pose; the let-go pose is derived from it in Update.
void FrezzVavle::Start() {
    trans = transform();
    orgRot = trans->localEulerAngles();
    if (!nozzle) nozzle = FrezzNozzle::Instance();
}

void FrezzVavle::Update() {
    if (!nozzle) nozzle = FrezzNozzle::Instance();
    const bool on = nozzle && nozzle->IsOn;
    engine::Vector3 e = trans->localEulerAngles();
    // With a start angle of 30 the valve heads for 210 while let go. Only y is replaced; x and z
    // are written back as read.
    e.y = engine::Mathf::LerpAngle(e.y, on ? orgRot.y : orgRot.y + 180.0f, FrezzVavleShare());
    trans->SetLocalEulerAngles(e);
}

// Unlike the valve, the needle's starting angle is its let-go pose.
void FrezzMeter::Start() {
    trans = transform();
    orgRot = trans->localEulerAngles();
    if (!nozzle) nozzle = FrezzNozzle::Instance();
}

void FrezzMeter::Update() {
    if (!nozzle) nozzle = FrezzNozzle::Instance();
    // A nozzle not found yet counts as let go.
    const bool on = nozzle && nozzle->IsOn;
    engine::Vector3 e = trans->localEulerAngles();
    e.z = engine::Mathf::LerpAngle(e.z, on ? 0.0f : orgRot.z, FrezzVavleShare());
    trans->SetLocalEulerAngles(e);
}

void RegisterFrezzVavle() {
    engine::TypeRegistry::Register<FrezzVavle>();
    engine::TypeRegistry::Register<FrezzMeter>();
}

} // namespace Zintra
