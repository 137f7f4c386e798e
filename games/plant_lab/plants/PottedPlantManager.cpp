// The growth rule, the pots' shared set-up, the indicators and the meter's answer (see the header).
#include "games/plant_lab/plants/PottedPlantManager.h"

#include "games/plant_lab/base/Timestamp.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/plants/PottedPlant.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Gruvio {

namespace {
// The single slot behind Current(): Setup fills it and Destroy empties it. As a local static it is
// built on first use, independent of the order in which globals are initialised.
engine::Ref<PottedPlantManager>& CurrentManager() {
    static engine::Ref<PottedPlantManager> manager;
    return manager;
}
} // namespace

// [SECTION] The growth rule ------------------------------------------------------------------------

std::int64_t PottedGrowth::SecondsToGrowToNextLevel(int level) {
    std::int64_t seconds = growthInterval;
    // Stopping at the cap keeps the product from overflowing at high levels. Level 11 takes 61440
    // s; level 12 would take 122880 and is cut to 86400.
    for (int i = 0; i < level && seconds < growthMaxInterval; ++i) seconds *= growthIncreaseFactor;
    return std::min(seconds, growthMaxInterval);
}

PottedGrowth::CatchUp PottedGrowth::LevelsEarned(int level, std::int64_t elapsed, int maxLevel) {
    CatchUp out;
    out.remainder = std::max<std::int64_t>(0, elapsed);
    level = std::max(0, level);
    std::int64_t interval = SecondsToGrowToNextLevel(level);
    // From level 0 with 100 s and room to grow, 30 and then 60 are paid, giving two levels and a
    // remainder of 10. Exactly 30 s earns nothing and stays as the remainder. At maxLevel the
    // unspent time is left whole, so the remainder can exceed the interval.
    while (interval < out.remainder && level + out.gained < maxLevel) {
        out.remainder -= interval;
        // Steps the interval along with the level, matching what SecondsToGrowToNextLevel would
        // give for it.
        interval = std::min(interval * growthIncreaseFactor, growthMaxInterval);
        ++out.gained;
    }
    return out;
}

std::int64_t PottedGrowth::ElapsedSince(std::int64_t then, std::int64_t now) {
    // A clock set back therefore earns nothing, instead of producing a negative time.
    if (then >= now) return 0;
    // now - then overflows only when then is far below zero: saturate.
    if (then < 0 && now > std::numeric_limits<std::int64_t>::max() + then)
        return std::numeric_limits<std::int64_t>::max();
    return now - then;
}

int PottedGrowth::MaxGrowHeight(float roomHeight, float bottom, float top, float middle, float scale) {
    // Written as !(x > 0) so that NaN is caught as well as zero and negatives.
    if (!(middle > 0.0f) || !(scale > 0.0f) || !std::isfinite(roomHeight) || !std::isfinite(bottom) ||
        !std::isfinite(top) || !std::isfinite(middle) || !std::isfinite(scale))
        return 2;
    // For a room of 4, with bottom, top and middle all 0.5, scale 1 leaves 3 / 0.5 = 6 middles, so
    // 8 segments; scale 2 leaves 2, so 4.
    const double segments = std::floor((roomHeight - (bottom + top) * scale) / (scale * middle));
    // Clamped before the cast, since converting an out-of-range double to int is undefined. A room
    // too low for even the bottom and top gives a negative count, raised to 0.
    return static_cast<int>(std::clamp(segments, 0.0, 1000.0)) + 2;
}

// [SECTION] The manager ----------------------------------------------------------------------------

engine::Ref<PottedPlantManager> PottedPlantManager::Current() {
    auto& manager = CurrentManager();
    if (!manager) manager = nullptr;
    return manager;
}

void PottedPlantManager::Setup() {
    // Registered before the clips load, so Current() answers even when they are missing.
    CurrentManager() = SelfRef<PottedPlantManager>();
    auto clips = ScopedAssets::Load<PottedPlantSegmentAnimations>(PottedPlantSegmentAnimations::kPath);
    if (!clips)
        engine::Debug::LogWarning(std::string("[Pots] No ") + PottedPlantSegmentAnimations::kPath +
                                  " in the game's content: segments keep their default clips");
    // Each pot gets its own copy, so changing one pot's clips leaves the others alone. Pots must
    // already be in the list: one added later receives nothing from here.
    for (auto& pot : pottedPlants)
        if (pot && clips) pot->segmentsAnimations = std::make_shared<PottedPlantSegmentAnimations>(*clips);
}

void PottedPlantManager::CatchUpOnRealTime() {
    for (auto& pot : pottedPlants)
        if (pot && pot->HasPlant()) pot->UpdateGrowthProgressBasedOnTime();
}

void PottedPlantManager::OnApplicationFocus(bool focused) {
    if (focused) CatchUpOnRealTime();
}

void PottedPlantManager::WritePotRecords() {
    // The records are live: what a pot grew is already in them; a pot catches up first so the save
    // holds the level its time has earned.
    CatchUpOnRealTime();
}

void PottedPlantManager::ShowPotIndicators() {
    isHaloIndicatorOn = true;
    isHaloIndicatorAnimating = true;
    for (auto& pot : pottedPlants)
        if (pot) pot->halo.Show();
}

void PottedPlantManager::HidePotIndicators(const engine::Ref<PottedPlant>& pressed) {
    _pressed = pressed;
    // Zero starts the fade that Tick advances; calling again during a fade restarts it.
    _haloFade = 0.0f;
}

void PottedPlantManager::Tick() {
    // A negative value means no fade is running.
    if (_haloFade < 0.0f) return;
    // Half a unit per second, so the fade ends after about 2 s. Until then both indicator flags
    // stay true.
    _haloFade += engine::Time::deltaTime() * 0.5f;
    if (_haloFade < 1.0f) return;
    for (auto& pot : pottedPlants)
        if (pot) pot->halo.Disable();
    isHaloIndicatorOn = false;
    isHaloIndicatorAnimating = false;
    _haloFade = -1.0f;
    _pressed = nullptr;
}

std::pair<double, double> PottedPlantManager::GetPottedPlantNextGrowingSegment() const {
    const double inf = std::numeric_limits<double>::infinity();
    std::pair<double, double> best{-inf, inf};
    bool found = false;
    for (const auto& pot : pottedPlants) {
        if (!pot || !pot->HasPlant()) continue;
        const auto pair = pot->SecondsLeftToGrowNextSegment();
        // Compares the seconds left, interval minus elapsed: (20, 30) leaves 10 and beats (50,
        // 120), which leaves 70. The found flag accepts the first planted pot whatever its
        // numbers, and a tie keeps the earlier pot.
        if (!found || pair.second - pair.first < best.second - best.first) best = pair;
        found = true;
    }
    return best;
}

engine::Ref<PottedPlant> PottedPlantManager::GetNextPottedPlant() const {
    if (pottedPlants.empty()) return nullptr;
    // The first entry is the fallback when no pot has a time before now, so the answer can be null
    // if that entry is.
    engine::Ref<PottedPlant> answer = pottedPlants.front();
    std::int64_t bar = Timestamp::Now();
    for (const auto& pot : pottedPlants) {
        if (!pot) continue;
        const std::int64_t t = pot->GetPottedTime();
        // The strict comparison leaves ties with the pot that comes first in the list.
        if (t < bar) {
            bar = t;
            answer = pot;
        }
    }
    return answer;
}

void PottedPlantManager::GrowPlants() {
    for (auto& pot : pottedPlants)
        if (pot) pot->Grow();
}

void PottedPlantManager::Destroy() {
    // Clears the slot only if it still holds this manager, so one that was set up in the meantime
    // stays current.
    if (CurrentManager().get() == this) CurrentManager() = nullptr;
    pottedPlants.clear();
    _pressed = nullptr;
}

} // namespace Gruvio
