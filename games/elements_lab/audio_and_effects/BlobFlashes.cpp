// Flash timing and the two-part flash routine.
#include "games/elements_lab/audio_and_effects/BlobFlashes.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Zintra {

namespace {

// Times and plays the flashes for the effects derived from it. TickFlashes counts up to a random
// pause and starts Flash, a routine that shows, turns and hides one shape. m_FlashRunning ties the
// two together: the timer stands still while a routine runs, so flashes never overlap.
void ShowFlashObject(const engine::Ref<engine::GameObject>& o, bool show) {
    if (o) o->SetActive(show);
}

void TurnFlash(const engine::Ref<engine::GameObject>& o, float degrees) {
    if (!o) return;
    auto t = o->transform();
    t->SetLocalRotation(t->localRotation() * engine::Quat::Euler(engine::Vector3(0.0f, 0.0f, degrees)));
}

} // namespace

void BlobFlashes::OnAfterInstantiate(const engine::CloneMap& map) {
    for (auto& f : flashes) map.Remap(f);
    map.Remap(lightningPlane);
}

void BlobFlashes::ResetFlashes() {
    m_Timer = 0.0f;
    for (auto& f : flashes) ShowFlashObject(f, false);
    ShowFlashObject(lightningPlane, false);
    // A stopped routine never reaches the line that clears this flag; left set, it would make
    // TickFlashes return early from then on.
    m_FlashRunning = false;
    StopAllCoroutines();
}

void BlobFlashes::TickFlashes(float dt) {
    if (m_FlashRunning) return;
    m_Timer += dt;
    if (m_Timer < m_TargetTime) return;
    // The target starts at 0, so the very first tick flashes; ResetFlashes keeps the last drawn
    // pause.
    m_TargetTime = engine::Random::Range(timeRangeMin, timeRangeMax);
    m_Timer = 0.0f;
    StartCoroutine(Flash());
}

engine::Routine BlobFlashes::Flash() {
    m_FlashRunning = true;
    ++m_FlashCount;
    OnFlash();
    engine::Ref<engine::GameObject> flash;
    // With no shapes the reference stays null, the helpers skip it and the plane flashes alone.
    if (!flashes.empty())
        flash = flashes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(flashes.size())))];
    TurnFlash(flash, engine::Random::Range(0.0f, 360.0f));
    ShowFlashObject(flash, true);
    ShowFlashObject(lightningPlane, true);
    co_await engine::WaitForSeconds(flashInterval);
    // Deactivating the object stops this routine; its disable hides the flash.
    TurnFlash(flash, engine::Random::Range(90.0f, 270.0f));
    co_await engine::WaitForSeconds(flashInterval);
    ShowFlashObject(flash, false);
    ShowFlashObject(lightningPlane, false);
    m_FlashRunning = false;
}

} // namespace Zintra
