// PottedPlant: the plant in one pot. It links the pot to its saved record, builds the column of
// segments (a bottom one, then a top one, then middle ones pushed in between) and grows it one
// segment per level over real time, so a plant potted today is taller tomorrow even if the app was
// closed. A level takes twice as long as the one before (PottedGrowth); watering enough grows one
// at once. The same plant in the same pot always regrows the same column: the pot's generator is
// seeded with plant id + pot id + the plant's type.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/plants/PlantDNA.h"
#include "games/plant_lab/plants/Pot.h"
#include "games/plant_lab/plants/PottedPlantForm.h"
#include "games/plant_lab/savedata/PlantSaveData.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Gruvio {

class ApplicationDataManager;
class PottedPlantManager;

// One segment of a column: its object, the pivot the next one stands on, its height and the clip
// it plays ("Grow" while it comes in).
struct GAMES_PLANT_LAB_API PottedPlantSegment {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Transform> growingPivot;
    PottedSegmentTemplate shape;
    std::string clip;
    float clipTime = 0.0f;
    float clipLength = 0.0f;
    float clipSwell = 0.0f;
    bool IsPlaying(const std::string& name) const { return clip == name && clipTime < clipLength; }
};

class GAMES_PLANT_LAB_API PottedPlant : public UpdateManagedBehaviour, public ILateSetuppable, public ITickable {
public:
    enum class State { None = 0, Growing = 1, Poking = 2, Idle = 3 };

    engine::Ref<engine::Transform> growingPivot;
    int potID = 0;
    int pushZIndex = 1;
    PottedPlantHalo halo;
    int maxPottedPlantGrowHeight = 0;
    // The room's height a column may fill (2 x the scene box's half-height x 0.92).
    float roomHeight = 4.0f;
    std::shared_ptr<PottedPlantSegmentAnimations> segmentsAnimations;
    // Where the saved records come from (the game manager's, set by the scenes; tests set their own).
    std::shared_ptr<ApplicationDataManager> data;
    // The potted form of a plant of that name (the content's by default; tests set their own).
    std::function<engine::Ref<PottedPlantForm>(const PlantSaveData&)> formFor;
    // Plays a named sound at the pot ("labPottedPlantGrow", "plantFootstepsMedium"; set by the scenes).
    std::function<void(const char*)> playSound;

    bool HasPlant() const { return static_cast<bool>(_form); }
    void PotPlantID(int plantID, int count, bool setup);
    // Builds the column again from the pot's record, as entering the lab does (catch-up included).
    void RegrowFromRecord();
    void Water(float amount);
    void Grow();
    void UpdateGrowthProgressBasedOnTime();
    // (seconds since lastGrownTimestamp, seconds this level takes).
    std::pair<double, double> SecondsLeftToGrowNextSegment() const;
    std::int64_t GetPottedTime() const;
    bool HasReachedMaxGrowth() const;
    int GetPottedPlantTypeID() const;
    void SetGrowthProgress(int p);

    State state() const { return _state; }
    const std::vector<PottedPlantSegment>& segments() const { return _segments; }
    const std::shared_ptr<PotSaveData>& record() const { return _saveData; }
    // The template of each segment, bottom first as the column stands (bottom, middles, top).
    std::vector<std::string> ColumnModels() const;
    // The plant's accessory make-up and what the column has grown of it.
    const PlantDNA& plantDNA() const { return _plantDNA; }
    const PlantDNA& potDNA() const { return _potDNA; }
    // How many times the column reached its maximum ("[In-App]-Potted Plant Max" sent).
    int maxReachedEvents() const { return _maxReachedEvents; }

    void LateSetup() override;
    void Tick() override;

protected:
    void Destroy() override;

private:
    void RemoveCurrentPlant();
    void ComputeMaxGrowHeight();
    void PerformGrow();
    void AddNewSegmentAtIndex(std::size_t i);
    void GrowUnanimated();
    void Play(PottedPlantSegment& segment, const std::string& clip);
    void TickSegments(float dt);
    void Restack();
    void PopulateSegmentWithAccessories(std::size_t n, int points);

    std::shared_ptr<PotSaveData> _saveData;
    std::shared_ptr<PlantSaveData> _plantSaveData;
    engine::Ref<PottedPlantForm> _form;
    std::vector<PottedPlantSegment> _segments;
    float _growTime = -1.0f;
    bool _endPrepareGrow = false;
    State _state = State::None;
    float _wateringValue = 0.0f;
    std::mt19937 _random;
    PlantDNA _plantDNA, _potDNA;
    int _maxReachedEvents = 0;
};

} // namespace Gruvio
