// The lab's pots as one: the growth rule every pot follows (a level takes twice as long as the one
// before, 30 s for the first, at most a day), the pots' shared set-up, their glowing indicators and
// the meter's answer. The lab controller reaches the manager through Current():
//   CatchUpOnRealTime()  when the app regains focus: every potted plant gains the levels the time
//                        away earned (also while the app was closed)
//   WritePotRecords()    before each save: every pot brings its record up to date (the records are
//                        the data manager's live ones, so the save writes them)
//   ShowPotIndicators()  seedlings came into the lab: the pots glow to invite potting
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/UpdateManagedBehaviour.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace Gruvio {

class PottedPlant;

// The growth rule, kept apart from the scene so it can be asked without one.
struct GAMES_PLANT_LAB_API PottedGrowth {
    static constexpr std::int64_t growthInterval = 30;
    static constexpr std::int64_t growthIncreaseFactor = 2;
    static constexpr std::int64_t growthMaxInterval = 86400;

    // 30 x 2^level seconds, at most a day (a negative level counts as 0).
    static std::int64_t SecondsToGrowToNextLevel(int level);

    struct CatchUp {
        int gained = 0;
        // Seconds already spent in the level reached.
        std::int64_t remainder = 0;
    };
    // The levels earned by elapsed seconds from level (a negative elapsed earns nothing), never
    // passing maxLevel: a level is earned only when strictly more than its time has passed.
    static CatchUp LevelsEarned(int level, std::int64_t elapsed, int maxLevel);
    // Seconds from then to now, 0 when then lies in the future, saturated instead of overflowing.
    static std::int64_t ElapsedSince(std::int64_t then, std::int64_t now);
    // Most segments a column may have: floor((H - (b + t) s) / (s m)) + 2, with H the room's height
    // for plants; a non-positive middle height or scale gives 2 (a bottom and a top).
    static int MaxGrowHeight(float roomHeight, float bottom, float top, float middle, float scale);
};

class GAMES_PLANT_LAB_API PottedPlantManager : public UpdateManagedBehaviour, public ISetuppable, public ITickable {
public:
    int priortyLevel = 0;
    // The lab's pots, in the scene's order (filled when the pots are placed).
    std::vector<engine::Ref<PottedPlant>> pottedPlants;
    bool isHaloIndicatorAnimating = false;
    bool isHaloIndicatorOn = false;

    // The running lab's manager, or null.
    static engine::Ref<PottedPlantManager> Current();

    void CatchUpOnRealTime();
    void WritePotRecords();
    void ShowPotIndicators();
    // Fades every halo out over 2 s; the pressed pot's own halo plays its end.
    void HidePotIndicators(const engine::Ref<PottedPlant>& pressed);
    // (elapsed, interval) of the potted plant nearest its next level; (-inf, +inf) with none.
    std::pair<double, double> GetPottedPlantNextGrowingSegment() const;
    // The pot with the smallest potted time: an empty pot first, else the least recently potted.
    engine::Ref<PottedPlant> GetNextPottedPlant() const;
    void GrowPlants();
    const std::vector<engine::Ref<PottedPlant>>& GetPottedPlants() const { return pottedPlants; }
    // The indicator fade's progress, 0 to 1 (-1 when none runs).
    float haloFade() const { return _haloFade; }

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;
    // Back in the app: the time away grows the pots.
    void OnApplicationFocus(bool focused) override;

protected:
    void Destroy() override;

private:
    float _haloFade = -1.0f;
    engine::Ref<PottedPlant> _pressed;
};

} // namespace Gruvio
