// The plant lab's saved state: its records, the rules that change them and the save payload.
//
// [SECTION] Payload
// [SECTION] Loading and saving
// [SECTION] Records
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "games/plant_lab/base/Timestamp.h"
#include "games/plant_lab/base/Tracking.h"
#include "games/plant_lab/catalogue/PlantHub.h"
#include "games/plant_lab/kit/BinaryReader.h"
#include "games/plant_lab/kit/BinaryWriter.h"
#include "games/plant_lab/savedata/DefaultPlants.h"
#include "games/plant_lab/savedata/FilePaths.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Gruvio {

namespace {

// [SECTION] Payload ---------------------------------------------------------------------------------

// The smallest records the payload can hold, which bound the counts it may claim.
constexpr std::size_t kMinPlantRecordBytes = 3 * 4 + 2 + 10 * 4 + 4 * 4 + 4 + 4;
// 28 bytes, the exact size of a pot record, since nothing in it varies in length. The plant
// minimum above is 78 bytes: a plant that is not cross-bred and has an empty accessory list. If a
// record's layout changes, its minimum must follow; one set too high would refuse good saves.
constexpr std::size_t kMinPotRecordBytes = 4 + 4 + 8 + 4 + 8;
constexpr std::size_t kAccessoryInfoBytes = 8;
constexpr std::size_t kAccessoryIdBytes = 4;

// Holds a payload while it is being read, so that a failure halfway leaves the manager's own
// records untouched.
struct SaveContents {
    SceneSaveData scene;
    std::vector<PlantRecord> plants;
    std::vector<PlantRecord> crossBreeds;
    std::vector<PotRecord> pots;
};

// Fail marks the reader and does not leave the function, so the bad value is still returned.
// Callers go on reading and the result is judged by r.ok() at the end.
float ReadFinite(BinaryReader& r) {
    const float v = r.ReadSingle();
    if (!std::isfinite(v)) r.Fail();
    return v;
}

std::int64_t ReadTimestamp(BinaryReader& r) {
    const std::int64_t v = r.ReadInt64();
    // Both limits are themselves accepted; anything outside them fails the whole payload, not just
    // this record.
    if (v < Timestamp::kFirstSecond || v > Timestamp::kLastSecond) r.Fail();
    return v;
}

// A count from 0 to cap.
std::int32_t ReadCapped(BinaryReader& r, std::int32_t cap) {
    const std::int32_t v = r.ReadInt32();
    if (v < 0 || v > cap) r.Fail();
    return v;
}

// E can't be deduced from the arguments, so each call names it and passes the matching test. The
// test sees the raw integer, before it is cast to the enumeration.
template <class E>
E ReadMember(BinaryReader& r, bool (*isMember)(std::int64_t)) {
    const std::int32_t v = r.ReadInt32();
    if (!isMember(v)) r.Fail();
    return static_cast<E>(v);
}

// A curve or voice source: a plant type, or above 666 for the plant itself.
PlantTypeID ReadSourceType(BinaryReader& r) {
    const std::int32_t v = r.ReadInt32();
    // Fails only when the value is neither a plant type nor above kSelfSourceId: 700 passes
    // although it names no plant type, while -5 fails. Code that uses these two fields must
    // therefore expect values that are not plant types.
    if (!IsPlantTypeID(v) && v <= BreedAttributesContainer::kSelfSourceId) r.Fail();
    return static_cast<PlantTypeID>(v);
}

std::vector<AccessoryID> ReadAccessoryList(BinaryReader& r) {
    std::vector<AccessoryID> list;
    // The count is checked against the bytes left at four per id, so a damaged count can't start a
    // huge list. The loop also stops at the first id that fails.
    const std::int32_t n = r.ReadCount(kAccessoryIdBytes);
    for (std::int32_t i = 0; i < n && r.ok(); ++i) list.push_back(ReadMember<AccessoryID>(r, IsAccessoryID));
    return list;
}

// Reads the fields in exactly the order WritePlant writes them. The format carries no field names,
// so a change to one function needs the same change in the other.
PlantRecord ReadPlant(BinaryReader& r, int /*version*/) {
    auto p = std::make_shared<PlantSaveData>();
    p->id = r.ReadInt32();
    p->baseType = ReadMember<PlantTypeID>(r, IsPlantTypeID);
    p->crossBreedData.colorSetIndex = r.ReadInt32();
    p->isCrossBred = r.ReadBoolean();
    p->isUnlocked = r.ReadBoolean();
    auto& a = p->crossBreedData.breedAttributes;
    // This order must match the list in WritePlant. All ten are floats, so two swapped entries
    // would still read without error and merely exchange, say, head size and mouth size.
    for (float* f : {&a.size, &a.bodySize, &a.branchiness, &a.crookedness, &a.headSize, &a.mouthSize, &a.eyeSize,
                     &a.blobbiness, &a.animationSpeed, &a.walkingSpeed})
        *f = ReadFinite(r);
    a.plantIdCurves = ReadSourceType(r);
    a.curveCombineValue = ReadFinite(r);
    a.plantIdVoiceHub = ReadSourceType(r);
    a.combinedPitchValue = ReadFinite(r);
    const std::int32_t n = r.ReadCount(kAccessoryInfoBytes);
    for (std::int32_t i = 0; i < n && r.ok(); ++i) {
        AccessoryInfo info;
        info.accessoryId = ReadMember<AccessoryID>(r, IsAccessoryID);
        info.count = ReadCapped(r, AccessoryInfo::kMaxCount);
        p->accessoriesInfo.push_back(info);
    }
    p->totalAttachmentPointsCount = ReadCapped(r, AccessoryInfo::kMaxAttachmentPoints);
    // Records that are not cross-bred end here. The flag read above decides whether the longer
    // tail follows, and r.ok() keeps a reader that has already failed from going on into it.
    if (p->isCrossBred && r.ok()) {
        auto& c = p->crossBreedData;
        c.acceleration = ReadFinite(r);
        c.maxVelocity.x = ReadFinite(r);
        c.maxVelocity.y = ReadFinite(r);
        c.maxVelocity.z = ReadFinite(r);
        c.stiffness = ReadFinite(r);
        c.weight = ReadFinite(r);
        c.blobAccessories = ReadAccessoryList(r);
        c.branchAccessories = ReadAccessoryList(r);
        c.eyeID = ReadMember<AccessoryID>(r, IsAccessoryID);
        c.mouthID = ReadMember<AccessoryID>(r, IsAccessoryID);
        c.personality = ReadMember<PersonalityType>(r, IsPersonalityType);
    }
    return p;
}

// The counterpart of ReadPlant, field for field. Nothing is checked here, so an infinite float or
// a count above its cap would be written and then make the payload fail when read.
void WritePlant(BinaryWriter& w, const PlantSaveData& p) {
    const auto& a = p.crossBreedData.breedAttributes;
    w.WriteInt32(p.id);
    w.WriteEnum(p.baseType);
    w.WriteInt32(p.crossBreedData.colorSetIndex);
    w.WriteBoolean(p.isCrossBred);
    w.WriteBoolean(p.isUnlocked);
    for (float f : {a.size, a.bodySize, a.branchiness, a.crookedness, a.headSize, a.mouthSize, a.eyeSize, a.blobbiness,
                    a.animationSpeed, a.walkingSpeed})
        w.WriteSingle(f);
    w.WriteEnum(a.plantIdCurves);
    w.WriteSingle(a.curveCombineValue);
    w.WriteEnum(a.plantIdVoiceHub);
    w.WriteSingle(a.combinedPitchValue);
    w.WriteInt32(static_cast<std::int32_t>(p.accessoriesInfo.size()));
    for (const auto& info : p.accessoriesInfo) {
        w.WriteEnum(info.accessoryId);
        w.WriteInt32(info.count);
    }
    w.WriteInt32(p.totalAttachmentPointsCount);
    // The reader takes the same branch from the isCrossBred flag written above, so flag and tail
    // must agree or every later record shifts.
    if (!p.isCrossBred) return;
    const auto& c = p.crossBreedData;
    w.WriteSingle(c.acceleration);
    w.WriteSingle(c.maxVelocity.x);
    w.WriteSingle(c.maxVelocity.y);
    w.WriteSingle(c.maxVelocity.z);
    w.WriteSingle(c.stiffness);
    w.WriteSingle(c.weight);
    // Blob accessories go first, then branch accessories. Both have the same form, so the order
    // alone tells them apart when read.
    for (const auto* list : {&c.blobAccessories, &c.branchAccessories}) {
        w.WriteInt32(static_cast<std::int32_t>(list->size()));
        for (AccessoryID id : *list) w.WriteEnum(id);
    }
    w.WriteEnum(c.eyeID);
    w.WriteEnum(c.mouthID);
    w.WriteEnum(c.personality);
}

// Must keep the order of WritePot and the 28 bytes counted in kMinPotRecordBytes.
PotRecord ReadPot(BinaryReader& r, int /*version*/) {
    auto pot = std::make_shared<PotSaveData>();
    pot->potID = r.ReadInt32();
    pot->plantID = r.ReadInt32();
    pot->lastUsedTimestamp = ReadTimestamp(r);
    pot->growthProgress = r.ReadInt32();
    pot->lastGrownTimestamp = ReadTimestamp(r);
    return pot;
}

void WritePot(BinaryWriter& w, const PotSaveData& pot) {
    w.WriteInt32(pot.potID);
    w.WriteInt32(pot.plantID);
    w.WriteInt64(pot.lastUsedTimestamp);
    w.WriteInt32(pot.growthProgress);
    w.WriteInt64(pot.lastGrownTimestamp);
}

void ReadPlants(BinaryReader& r, int version, std::vector<PlantRecord>& into) {
    const std::int32_t n = r.ReadCount(kMinPlantRecordBytes);
    // A record that fails midway is still added to the list; that does no harm because ReadPayload
    // then answers false and its callers discard the contents.
    for (std::int32_t i = 0; i < n && r.ok(); ++i) into.push_back(ReadPlant(r, version));
}

// The whole payload into contents; false unless it reads to its very end.
bool ReadPayload(BinaryReader& r, SaveContents& out) {
    const int version = r.ReadInt32();
    out.scene.nextId = r.ReadInt32();
    out.scene.currentPlantId = r.ReadInt32();
    out.scene.hasSeenTutorial = r.ReadBoolean();
    out.scene.numberOfUnlockedPlants = r.ReadInt32();
    out.scene.wateringCanTimeReference = ReadTimestamp(r);
    ReadPlants(r, version, out.plants);
    ReadPlants(r, version, out.crossBreeds);
    const std::int32_t pots = r.ReadCount(kMinPotRecordBytes);
    for (std::int32_t i = 0; i < pots && r.ok(); ++i) out.pots.push_back(ReadPot(r, version));
    // Bytes left over after the last pot count as failure too, since they mean that the counts and
    // the records do not agree.
    return r.ok() && r.atEnd();
}

// What the later floors register to be put back with the save's defaults: registration, like a
// type's, which outlives every visit.
std::vector<std::function<void()>>& StaticDataClearers() {
    // Made on first use, so a registration during static initialisation finds the list ready
    // whatever the order of the source files. It is never deleted, so it also stays usable while
    // other statics are being destroyed.
    static auto* clearers = new std::vector<std::function<void()>>();
    return *clearers;
}

} // namespace

// [SECTION] Loading and saving ------------------------------------------------------------------------

ApplicationDataManager::ApplicationDataManager(engine::Ref<PlantHub> plantHub, bool load)
    : _plantHub(std::move(plantHub)) {
    _potSaveData.reserve(NUMBER_OF_POTS);
    // With load false the lists stay empty: there is no default plant and there are no pots until
    // LoadData, LoadAllData or SetDefaults is called.
    if (load) LoadData();
}

void ApplicationDataManager::LoadData() {
    // LoadAllData is both the test and the load: the store takes its answer to decide whether a
    // file counts as read, and when it answers true the records are already in place.
    _loadedFrom = DataManager::ReadFileWithBackup(FilePaths::ApplicationSaveData(),
                                                  [this](BinaryReader& reader) { return LoadAllData(reader); });
    if (_loadedFrom == DataManager::LoadSource::None) SetDefaults();
    else if (_loadedFrom == DataManager::LoadSource::Backup)
        engine::Debug::LogWarning(
            "[ApplicationDataManager] The save was missing or did not read; the one before it was loaded");
}

bool ApplicationDataManager::LoadAllData(BinaryReader& reader) {
    // Read into a local first, so a file that fails leaves the records as they were before the
    // backup is tried.
    SaveContents contents;
    if (!ReadPayload(reader, contents)) return false;
    // Ids are never given twice: the next id stays past every id on file.
    std::int32_t largest = 0;
    for (const auto* list : {&contents.plants, &contents.crossBreeds})
        for (const auto& p : *list) largest = std::max(largest, p->id);
    // With plants 1 and 2, a cross-breed 7 and a next id of 5 on file, the next id becomes 8. As
    // largest starts at 0, a next id of 0 or less is raised to at least 1. The INT32_MAX test
    // keeps largest + 1 from overflowing.
    if (contents.scene.nextId <= largest && largest < INT32_MAX) contents.scene.nextId = largest + 1;
    // From here on nothing can fail, so the four parts change together. Record pointers handed out
    // earlier now refer to the old objects, and changes made through them no longer reach the
    // save; callers must look their records up again.
    _sceneSaveData = contents.scene;
    _plantSaveData = std::move(contents.plants);
    _latestCrossBreeds = std::move(contents.crossBreeds);
    _potSaveData = std::move(contents.pots);
    return true;
}

// Uses the same reading as LoadAllData, so both agree on what a good file is, but throws the
// result away and needs no manager.
bool ApplicationDataManager::IsWholePayload(BinaryReader& reader) {
    SaveContents scratch;
    return ReadPayload(reader, scratch);
}

bool ApplicationDataManager::SaveData() const {
    const bool saved = DataManager::WriteFile(
        FilePaths::ApplicationSaveData(), [this](BinaryWriter& writer) { SaveAllData(writer); },
        [](BinaryReader& reader) { return IsWholePayload(reader); });
    if (saved && !_afterNextGoodSave.empty()) {
        // The steps are moved out before any of them runs. A step that registers another adds it
        // to the emptied member, where it waits for the next good save and can't disturb this
        // loop; a step that saves again doesn't run the others twice. After a failed save the list
        // is kept for a later one.
        auto steps = std::move(_afterNextGoodSave);
        _afterNextGoodSave.clear();
        for (const auto& step : steps) step();
    }
    return saved;
}

void ApplicationDataManager::RunAfterNextGoodSave(std::function<void()> step) {
    // An empty function is dropped, since calling it later would throw. A step may run long after
    // this call, so whatever it captures must still be alive then; steps still waiting when the
    // manager is destroyed never run.
    if (step) _afterNextGoodSave.push_back(std::move(step));
}

// Writes in the order ReadPayload reads: version, scene, base plants, cross-breeds, pots, with a
// count before each list. The records are dereferenced without a test, so the lists must hold no
// null pointers.
void ApplicationDataManager::SaveAllData(BinaryWriter& w) const {
    const auto& s = _sceneSaveData;
    w.WriteInt32(CURRENT_VERSION);
    w.WriteInt32(s.nextId);
    w.WriteInt32(s.currentPlantId);
    w.WriteBoolean(s.hasSeenTutorial);
    w.WriteInt32(s.numberOfUnlockedPlants);
    w.WriteInt64(s.wateringCanTimeReference);
    for (const auto* list : {&_plantSaveData, &_latestCrossBreeds}) {
        w.WriteInt32(static_cast<std::int32_t>(list->size()));
        for (const auto& p : *list) WritePlant(w, *p);
    }
    w.WriteInt32(static_cast<std::int32_t>(_potSaveData.size()));
    for (const auto& pot : _potSaveData) WritePot(w, *pot);
}

// [SECTION] Records ---------------------------------------------------------------------------------

void ApplicationDataManager::SetDefaults() {
    _plantSaveData.clear();
    _latestCrossBreeds.clear();
    // The scene record must be reset before the first plant is made, because its nextId supplies
    // the ids. In the edition that starts with the lily, the lily gets 1 and AlgaeWaterMelonSnow
    // gets 2.
    _sceneSaveData = SceneSaveData();
    _sceneSaveData.currentPlantId = CreateNewPlantFromType(DefaultPlants::DefaultPlantType());
    for (PlantTypeID t : DefaultPlants::StartingPlants()) CreateNewPlantFromType(t);
    _potSaveData.clear();
    for (int i = 0; i < NUMBER_OF_POTS; ++i) {
        auto pot = std::make_shared<PotSaveData>();
        pot->potID = i;
        _potSaveData.push_back(pot);
    }
    // Comes after the plants are made: UnlockPlant looks them up by type and would otherwise
    // create them itself, leaving duplicates if they were then made again.
    UnlockDefaultPlants();
    ClearStaticData();
}

PlantRecord ApplicationDataManager::GetDataForPlantId(int id) const {
    // Cross-breeds are searched first, so if a loaded save has the same id in both lists, the
    // cross-breed is the one returned.
    for (const auto* list : {&_latestCrossBreeds, &_plantSaveData})
        for (const auto& p : *list)
            if (p->id == id) return p;
    engine::Debug::LogError("why, this is bad, there is no plant with id " + std::to_string(id) +
                            ". The saved plants are kept; the caller falls back to a known plant");
    return nullptr;
}

int ApplicationDataManager::GetPlantIdForType(PlantTypeID type) const {
    // Creation order decides: if a type has several records, the oldest answers and the later ones
    // are not reached through their type.
    for (const auto& p : _plantSaveData)
        if (p->baseType == type) return p->id;
    return -1;
}

// Adds a record even if the type already has one; GetOrCreatePlantIDForType is the call that
// avoids a second.
int ApplicationDataManager::CreateNewPlantFromType(PlantTypeID type) {
    const int id = _sceneSaveData.nextId++;
    auto record = std::make_shared<PlantSaveData>();
    record->id = id;
    record->baseType = type;
    // baseType must be set by now, because the blueprint is looked up by it.
    PopulatePlantSaveDataFromBlueprint(*record);
    AddPlantSaveData(record);
    return id;
}

int ApplicationDataManager::GetOrCreatePlantIDForType(PlantTypeID type) {
    const int id = GetPlantIdForType(type);
    return id != -1 ? id : CreateNewPlantFromType(type);
}

void ApplicationDataManager::PopulatePlantSaveDataFromBlueprint(PlantSaveData& record) const {
    // Without a hub or a blueprint the record keeps its fresh values and is still added by the
    // caller, so a plant can exist without its blueprint's data.
    if (!_plantHub) return;
    auto blueprint = _plantHub->IDToBlueprint(record.baseType, true);
    if (!blueprint) return;
    // A special cross-breed takes the blueprint's whole cross-breed data and is flagged as
    // cross-bred, yet its record stays among the base plants. WritePlant goes by the flag, so it
    // is saved with the longer tail.
    if (blueprint->isSpecialCrossBreed) {
        record.crossBreedData = blueprint->crossBreedData;
        record.isCrossBred = true;
        return;
    }
    record.crossBreedData.weight = static_cast<float>(blueprint->weight);
    // A copy: the record's attributes are its own.
    record.crossBreedData.breedAttributes = blueprint->breedAttributes;
    record.crossBreedData.colorSetIndex = blueprint->colorSetIndex;
}

// The record must not be null: the lookups and SaveAllData dereference every entry.
void ApplicationDataManager::AddPlantSaveData(PlantRecord record) { _plantSaveData.push_back(std::move(record)); }

// Uses up an id without making a record, drawing on the same counter as CreateNewPlantFromType, so
// the two never hand out the same number.
int ApplicationDataManager::PopNextPlantId() { return _sceneSaveData.nextId++; }

int ApplicationDataManager::UnlockPlant(PlantTypeID type, bool sendTracking) {
    const int id = GetOrCreatePlantIDForType(type);
    auto record = GetDataForPlantId(id);
    if (!record) return id;
    // Only the change from locked to unlocked is counted, so unlocking a plant twice raises the
    // number once.
    if (!record->isUnlocked) {
        ++_sceneSaveData.numberOfUnlockedPlants;
        if (sendTracking) Tracking::SendEvent("[In-App]-Plant Unlocked", {"Plant Name", std::string(ToString(type))});
        if (_plantHub && _sceneSaveData.numberOfUnlockedPlants == _plantHub->GetTotalNumberOfPlants())
            Tracking::SendEvent("[In-App]-All Plants Unlocked");
    }
    record->isUnlocked = true;
    return id;
}

void ApplicationDataManager::LockPlant(PlantTypeID type) {
    // A type without a record gets one made here first.
    if (auto record = GetDataForPlantId(GetOrCreatePlantIDForType(type))) record->isUnlocked = false;
}

void ApplicationDataManager::UnlockDefaultPlants() {
    UnlockPlant(DefaultPlants::DefaultPlantType(), false);
    for (PlantTypeID t : DefaultPlants::StartingPlants()) UnlockPlant(t, false);
}

void ApplicationDataManager::AddCrossBreedSaveData(PlantRecord record) {
    _latestCrossBreeds.insert(_latestCrossBreeds.begin(), std::move(record));
    // Trimming starts at index 3, behind the newest three. With ids 9, 8, 7, 6, 5 and 6 in a pot,
    // 6 is stepped over and 5 erased, leaving four. The index moves only when an entry is kept,
    // because erasing slides the next one into its place. An old plant taken out of its pot stays
    // until the next cross-breed is added.
    for (std::size_t i = MAX_SAVED_CROSS_BREEDS; i < _latestCrossBreeds.size();) {
        if (PlantIsPotted(_latestCrossBreeds[i]->id)) ++i;
        else _latestCrossBreeds.erase(_latestCrossBreeds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool ApplicationDataManager::PlantIsPotted(int id) const {
    return std::any_of(_potSaveData.begin(), _potSaveData.end(),
                       [&](const PotRecord& pot) { return pot->plantID == id; });
}

int ApplicationDataManager::GetIdOfLatestCrossBreed() const {
    return _latestCrossBreeds.empty() ? -1 : _latestCrossBreeds.front()->id;
}

PotRecord ApplicationDataManager::GetDataForPotID(int potID) const {
    for (const auto& pot : _potSaveData)
        if (pot->potID == potID) return pot;
    engine::Debug::LogWarning("Missing pot in save data, should not happen");
    return nullptr;
}

void ApplicationDataManager::ClearStaticData() {
    // Runs in order of registration. A clearer must not register another from here, as growing the
    // vector would invalidate this loop.
    for (const auto& clear : StaticDataClearers()) clear();
}

void ApplicationDataManager::AddStaticDataClearer(std::function<void()> clear) {
    // The list is shared by all managers and nothing is ever removed from it, so captures must
    // stay valid for the rest of the program. The function must not be empty, or ClearStaticData
    // would throw when calling it.
    StaticDataClearers().push_back(std::move(clear));
}

} // namespace Gruvio
