// ApplicationDataManager: everything the plant lab remembers between visits: the scene record, the
// base plants in creation order, the latest cross-breeds (newest first) and the pots. Made (and
// loaded) when the game manager wakes; the lab's scenes save it.
//
// The file ("application/application.data" in the data folder, FilePaths.h) is the payload below,
// compressed through the file store (kit/DataManager.h), which keeps the previous good save as its
// backup. Little-endian: int 4 bytes, int64 8, float an IEEE single, bool one byte; enumerations as
// int:
//   int version (1); scene: int nextId, int currentPlantId, bool hasSeenTutorial,
//   int numberOfUnlockedPlants, int64 wateringCanTimeReference; int count + base plant records;
//   int count + cross-breed records; int count + pot records (int potID, int plantID,
//   int64 lastUsedTimestamp, int growthProgress, int64 lastGrownTimestamp).
// A plant record: int id, int baseType, int colorSetIndex, bool isCrossBred, bool isUnlocked, the
// attributes size, bodySize, branchiness, crookedness, headSize, mouthSize, eyeSize, blobbiness,
// animationSpeed, walkingSpeed (floats), int plantIdCurves, float curveCombineValue,
// int plantIdVoiceHub, float combinedPitchValue, int n + n × (int accessoryId, int count),
// int totalAttachmentPointsCount; then, for a cross-breed only: float acceleration, 3 floats
// maxVelocity, float stiffness, float weight, int n + n blob ids, int n + n branch ids, int eyeID,
// int mouthID, int personality.
//
// Reading believes nothing: every count must fit in what is left, every enumeration value, moment
// and float must be in range, and the payload must end where its last record does. A payload that
// fails is not used (the store then tries the backup); defaults come only when neither reads.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/Timestamp.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/kit/DataManager.h"
#include "games/plant_lab/savedata/PlantSaveData.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Gruvio {

class BinaryReader;
class BinaryWriter;
class PlantHub;

using PlantRecord = std::shared_ptr<PlantSaveData>;
using PotRecord = std::shared_ptr<PotSaveData>;

class GAMES_PLANT_LAB_API ApplicationDataManager {
public:
    static constexpr int MAX_SAVED_CROSS_BREEDS = 3;
    static constexpr int CURRENT_VERSION = 1;
    static constexpr int NUMBER_OF_POTS = 3;

    // The hub new records take their blueprint's values from (none: records stay fresh). Loads the
    // save unless told not to.
    explicit ApplicationDataManager(engine::Ref<PlantHub> plantHub = nullptr, bool load = true);

    // The file, else its backup, else the defaults.
    void LoadData();
    // Reads a whole payload; only a payload that reads to its end replaces the records (true).
    bool LoadAllData(BinaryReader& reader);
    // Writes the file through the store; false when nothing was saved.
    bool SaveData() const;
    // Runs step once, right after the next save that reaches the disk (what waits for the records
    // to be on the disk: an erase request is acknowledged only then).
    void RunAfterNextGoodSave(std::function<void()> step);
    void SaveAllData(BinaryWriter& writer) const;
    // Whether a payload reads whole (the store's test of the old file before it becomes the backup).
    static bool IsWholePayload(BinaryReader& reader);

    // A new game: the default plant (current, id 1), the starting plants, three empty pots, all
    // unlocked.
    void SetDefaults();
    void ResetData() { SetDefaults(); }
    void FixSave() { SetDefaults(); }

    // The record of that id among the cross-breeds, else the base plants. An unknown id is logged
    // and answered with null; the data is left as it is (callers fall back to a known plant).
    PlantRecord GetDataForPlantId(int id) const;
    // The id of the first base plant of that type (cross-breeds are not asked); -1 when none.
    int GetPlantIdForType(PlantTypeID type) const;
    int CreateNewPlantFromType(PlantTypeID type);
    int GetOrCreatePlantIDForType(PlantTypeID type);
    // Copies the blueprint's values of the record's type into it (its own copy of the attributes).
    void PopulatePlantSaveDataFromBlueprint(PlantSaveData& record) const;
    void AddPlantSaveData(PlantRecord record);
    int PopNextPlantId();
    // Unlocks the type's plant (made when missing) and answers its id.
    int UnlockPlant(PlantTypeID type, bool sendTracking);
    void LockPlant(PlantTypeID type);
    void UnlockDefaultPlants();
    void IncreasePlantUnlockedCount() { ++_sceneSaveData.numberOfUnlockedPlants; }
    int GetNumberOfUnlockedPlants() const { return _sceneSaveData.numberOfUnlockedPlants; }
    // Adds the newest cross-breed; beyond the three newest only potted ones stay.
    void AddCrossBreedSaveData(PlantRecord record);
    bool PlantIsPotted(int id) const;
    int GetIdOfLatestCrossBreed() const;
    // The pot of that id; null (warned) when there is none.
    PotRecord GetDataForPotID(int potID) const;
    bool HasSeenTutorial() const { return _sceneSaveData.hasSeenTutorial; }
    void SetHasSeenTutorial(bool seen) { _sceneSaveData.hasSeenTutorial = seen; }
    int GetCurrentPlantId() const { return _sceneSaveData.currentPlantId; }
    void SetCurrentPlantId(int id) { _sceneSaveData.currentPlantId = id; }
    Timestamp::DateTime GetWateringCanTimeReference() const {
        return Timestamp::ToDate(_sceneSaveData.wateringCanTimeReference);
    }
    void SetWaterCanTimeReference(Timestamp::DateTime date) {
        _sceneSaveData.wateringCanTimeReference = Timestamp::FromDate(date);
    }
    // Puts back what the lab keeps between its scenes (the later floors' parts register here).
    void ClearStaticData();
    static void AddStaticDataClearer(std::function<void()> clear);

    void SetPlantHub(engine::Ref<PlantHub> hub) { _plantHub = std::move(hub); }
    const SceneSaveData& sceneSaveData() const { return _sceneSaveData; }
    const std::vector<PlantRecord>& plantSaveData() const { return _plantSaveData; }
    const std::vector<PlantRecord>& latestCrossBreeds() const { return _latestCrossBreeds; }
    const std::vector<PotRecord>& potSaveData() const { return _potSaveData; }
    // Where the last LoadData found the save.
    DataManager::LoadSource loadedFrom() const { return _loadedFrom; }

private:
    engine::Ref<PlantHub> _plantHub;
    SceneSaveData _sceneSaveData;
    std::vector<PlantRecord> _plantSaveData;
    std::vector<PlantRecord> _latestCrossBreeds;
    std::vector<PotRecord> _potSaveData;
    DataManager::LoadSource _loadedFrom = DataManager::LoadSource::None;
    mutable std::vector<std::function<void()>> _afterNextGoodSave;
};

} // namespace Gruvio
