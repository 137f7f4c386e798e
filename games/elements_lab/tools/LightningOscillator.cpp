// The oscillator's lightning (see the header).
#include "games/elements_lab/tools/LightningOscillator.h"

#include "games/elements_lab/tools/OscillatorController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Zintra {

namespace {

// Adds to the present z angle, so repeated turns pile up; x and y are kept.
void LightningTurn(const engine::Ref<engine::GameObject>& go, float degrees) {
    if (!go) return;
    auto t = go->transform();
    const engine::Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y, e.z + degrees});
}

} // namespace

void LightningOscillator::Start() { oc = OscillatorController::Instance(); }

void LightningOscillator::Update() {
    // Looks again each frame until the oscillator's instance exists, in case it was not there at
    // Start.
    if (!oc) oc = OscillatorController::Instance();
    // Returning before the timer advances holds a pause where it was while the voltage is low, and
    // the rest of it runs once the voltage is back.
    if (!oc || oc->Voltage < kVoltage || flashes.empty()) return;
    timer += engine::Time::deltaTime();
    if (timer < targetTime) return;
    const int pick = engine::Random::Range(0, static_cast<int>(flashes.size()));
    // An empty slot still uses up its turn: nothing flashes, but a new pause is drawn.
    if (flashes[static_cast<size_t>(pick)]) {
        ++m_Strikes;
        StartCoroutine(ShowFlash(flashes[static_cast<size_t>(pick)]));
    }
    targetTime = engine::Random::Range(timeRangeMin, timeRangeMax);
    timer = 0.0f;
}

// The flash is taken by value so the routine holds its own reference across the waits. With an
// interval of 0.06 it shows for about 0.12 seconds, the plane for half of that.
engine::Routine LightningOscillator::ShowFlash(engine::Ref<engine::GameObject> flash) {
    LightningTurn(animationCtrl, engine::Random::Range(0.0f, 360.0f));
    LightningTurn(flash, engine::Random::Range(0.0f, 360.0f));
    flash->SetActive(true);
    if (lightningPlane) lightningPlane->SetActive(true);
    co_await engine::WaitForSeconds(flashInterval);
    if (lightningPlane) lightningPlane->SetActive(false);
    if (flash) LightningTurn(flash, engine::Random::Range(90.0f, 270.0f));
    co_await engine::WaitForSeconds(flashInterval);
    if (flash) flash->SetActive(false);
}

} // namespace Zintra
