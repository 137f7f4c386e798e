// The plant lab's saved state against the real file store in a temporary data folder: the first
// visit's defaults, a byte-exact payload with a cross-breed and moments past 2^31, payloads that
// must not be believed, the cross-breed list's rule, the backup's cases, an unknown plant id that
// leaves the save alone, and a writer killed mid-save 200 times leaving the last or previous save.
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "games/plant_lab/base/Tracking.h"
#include "games/plant_lab/catalogue/PlantHub.h"
#include "games/plant_lab/kit/BinaryReader.h"
#include "games/plant_lab/kit/BinaryWriter.h"
#include "games/plant_lab/kit/DataManager.h"
#include "games/plant_lab/savedata/FilePaths.h"

#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/KillMidWrite.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace Gruvio {
namespace {

namespace fs = std::filesystem;
using SaveData = engine::testing::EngineFixture;

// The name is built from the type, as in "FlowerLily_blueprint". Only these fields are set; the
// others keep the blueprint's own defaults, so a test can rely on just these values.
engine::Ref<PlantBlueprint> MakeBlueprint(PlantTypeID type, int colorSet, int weight, float size) {
    auto b = engine::MakeRef<PlantBlueprint>();
    b->type = type;
    b->SetName(std::string(ToString(type)) + "_blueprint");
    b->colorSetIndex = colorSet;
    b->weight = weight;
    b->breedAttributes.size = size;
    return b;
}

// Each call builds a new hub with new blueprints, so managers made in one test share none through
// it. The lily's colour set is 0 and the alga's 1, which lets a test tell whose values a record
// took.
engine::Ref<PlantHub> FirstPlantsHub() {
    auto hub = engine::MakeRef<PlantHub>();
    hub->GetBlueprints() = {MakeBlueprint(PlantTypeID::FlowerLily, 0, 3, 0.4f),
                            MakeBlueprint(PlantTypeID::AlgaeWaterMelonSnow, 1, 2, 0.3f)};
    return hub;
}

// Two digits make one byte, so "0a1f" gives 10 and 31. The bound i + 1 < size drops an odd last
// digit and copes with an empty string; a pair that doesn't start with a hex digit makes stoi
// throw.
std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string ReadBytes(const fs::path& path) {
    std::string bytes;
    if (!engine::AtomicFile::Read(path, bytes)) return "<none>";
    return bytes;
}

// The tests compare whole states through these bytes. A field that the writer leaves out is
// therefore invisible to such a comparison.
std::vector<std::uint8_t> PayloadOf(const ApplicationDataManager& data) {
    BinaryWriter w;
    data.SaveAllData(w);
    return w.bytes();
}

// The payload of a scene (next id 5, current 4, tutorial seen, 2 unlocked, watering can at 3e9 s),
// the lily (id 1, not cross-bred: no movement fields) and one cross-breed (id 4) newest first, and
// one pot holding it, grown at moments in the year 2026. Laid out by hand, not by the writer.
const char* const kPayloadHex =
    "0100000005000000040000000102000000005ed0b2000000000100000001000000200000000000000000010000003f00"
    "00803e0000403f0000003e0000003f0000c03e0000203f0000803e0000003f0000803f000000000000003f0000000000"
    "00003f01000000040000000200000003000000010000000400000020000000050000000101000080bf0000003f000080"
    "3f000000bf0000803e0000403f0000003e0000603f0000c03e0000203f090000009a99193f090000000000403f000000"
    "00000000000000c03f0000004000004040000080400000803e00002040010000000d000000020000000e0000003c0000"
    "00070000005600000004000000010000000000000004000000009fbce00e0000000200000010adbce00e000000";

TEST_F(SaveData, TheFirstVisitStartsWithTheLilyAndTheAlgaUnlockedAndThreeEmptyPots) {
    ApplicationDataManager data(FirstPlantsHub());
    EXPECT_EQ(data.loadedFrom(), DataManager::LoadSource::None);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, ""), 0) << "no files is no fault";
    const auto& plants = data.plantSaveData();
    ASSERT_EQ(plants.size(), 2u);
    EXPECT_EQ(plants[0]->id, 1);
    EXPECT_EQ(plants[0]->baseType, PlantTypeID::FlowerLily);
    EXPECT_EQ(plants[1]->id, 2);
    EXPECT_EQ(plants[1]->baseType, PlantTypeID::AlgaeWaterMelonSnow);
    for (const auto& p : plants) EXPECT_TRUE(p->isUnlocked) << p->id;
    // Ids 1 and 2 went to the two plants, so the next new record gets 3.
    EXPECT_EQ(data.sceneSaveData().nextId, 3);
    EXPECT_EQ(data.GetCurrentPlantId(), 1);
    EXPECT_EQ(data.GetNumberOfUnlockedPlants(), 2);
    ASSERT_EQ(data.potSaveData().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(data.potSaveData()[static_cast<std::size_t>(i)]->potID, i);
        EXPECT_EQ(data.potSaveData()[static_cast<std::size_t>(i)]->plantID, 0) << "pot " << i << " is empty";
    }
    // The records took their blueprints' values, each its own copy of the attributes.
    EXPECT_EQ(plants[1]->crossBreedData.colorSetIndex, 1);
    EXPECT_FLOAT_EQ(plants[0]->crossBreedData.breedAttributes.size, 0.4f);
    plants[0]->crossBreedData.breedAttributes.size = -1.0f;
    ApplicationDataManager other(FirstPlantsHub(), false);
    other.SetDefaults();
    EXPECT_FLOAT_EQ(other.plantSaveData()[0]->crossBreedData.breedAttributes.size, 0.4f);

    // The defaults saved read back the same.
    ASSERT_TRUE(data.SaveData());
    ApplicationDataManager again(FirstPlantsHub());
    EXPECT_EQ(again.loadedFrom(), DataManager::LoadSource::File);
    // Comparing payloads covers every saved field of the scene, plants and pots at once, without a
    // list of expectations here.
    EXPECT_EQ(PayloadOf(again), PayloadOf(data));
}

TEST_F(SaveData, APayloadWithACrossBreedAndLateMomentsReadsAndWritesByteForByte) {
    // No hub is needed, because the records are filled from the payload alone.
    ApplicationDataManager data(nullptr, false);
    BinaryReader reader(FromHex(kPayloadHex));
    ASSERT_TRUE(data.LoadAllData(reader));
    // 3000000000 is more than 2147483647, the largest signed 32-bit value, so a reader that took
    // this moment as a signed 32-bit number would fail here.
    EXPECT_EQ(data.sceneSaveData(), (SceneSaveData{5, 4, true, 2, 3000000000LL}));
    ASSERT_EQ(data.plantSaveData().size(), 1u);
    const auto& lily = *data.plantSaveData()[0];
    EXPECT_FALSE(lily.isCrossBred);
    EXPECT_EQ(lily.crossBreedData.weight, 0.0f) << "not saved for a plant that is not cross-bred";
    EXPECT_FLOAT_EQ(lily.crossBreedData.breedAttributes.crookedness, 0.125f);
    EXPECT_FLOAT_EQ(lily.crossBreedData.breedAttributes.walkingSpeed, 1.0f);
    EXPECT_EQ(lily.accessoriesInfo, (std::vector<AccessoryInfo>{{AccessoryID::Eye01, 2}}));
    EXPECT_EQ(lily.totalAttachmentPointsCount, 3);
    ASSERT_EQ(data.latestCrossBreeds().size(), 1u);
    const auto& cross = *data.latestCrossBreeds()[0];
    EXPECT_EQ(cross.id, 4);
    EXPECT_TRUE(cross.isCrossBred);
    EXPECT_FLOAT_EQ(cross.crossBreedData.breedAttributes.size, -1.0f);
    EXPECT_FLOAT_EQ(cross.crossBreedData.breedAttributes.branchiness, 1.0f);
    EXPECT_EQ(cross.crossBreedData.breedAttributes.plantIdCurves, PlantTypeID::AlgaeWaterMelonSnow);
    EXPECT_FLOAT_EQ(cross.crossBreedData.breedAttributes.combinedPitchValue, 0.75f);
    EXPECT_EQ(cross.crossBreedData.maxVelocity, engine::Vector3(2, 3, 4));
    EXPECT_FLOAT_EQ(cross.crossBreedData.weight, 2.5f);
    EXPECT_EQ(cross.crossBreedData.blobAccessories, (std::vector<AccessoryID>{AccessoryID::AlgaeWaterMelonSnowBlob}));
    EXPECT_EQ(cross.crossBreedData.branchAccessories,
              (std::vector<AccessoryID>{AccessoryID::AlgaeWaterMelonSnowBranch, AccessoryID::FlowerLilyBranch}));
    EXPECT_EQ(cross.crossBreedData.eyeID, AccessoryID::AlgaeEye01);
    EXPECT_EQ(cross.crossBreedData.mouthID, AccessoryID::Mouth02);
    EXPECT_EQ(cross.crossBreedData.personality, PersonalityType::Happy);
    ASSERT_EQ(data.potSaveData().size(), 1u);
    // The pot was last used at 63900000000 and last grown 3600 seconds, one hour, later. The two
    // differ so that swapping them on reading shows.
    EXPECT_EQ(*data.potSaveData()[0], (PotSaveData{0, 4, 63900000000LL, 2, 63900003600LL}));
    EXPECT_TRUE(data.PlantIsPotted(4));

    // The checks above prove the reading; this one proves that the writer uses the same order and
    // widths. A round trip alone would miss a mistake made alike on both sides, which is why the
    // bytes were laid out by hand.
    EXPECT_EQ(PayloadOf(data), FromHex(kPayloadHex));
    // Through the file and back.
    ASSERT_TRUE(data.SaveData());
    ApplicationDataManager loaded(nullptr);
    EXPECT_EQ(PayloadOf(loaded), FromHex(kPayloadHex));
}

// Where the fixture's fields lie, to damage them.
constexpr std::size_t kSceneEnd = 4 + 4 + 4 + 1 + 4 + 8;
// The scene takes 25 bytes, so the plant count lies at offset 25 and the watering can's 8-byte
// moment at 17. A change to the scene's layout must change this sum, or the damage below lands in
// other fields.
constexpr std::size_t kPlantCountAt = kSceneEnd;
constexpr std::size_t kWateringCanAt = kSceneEnd - 8;

// Overwrites bytes in place and keeps the length, so only the chosen field is wrong. memcpy checks
// nothing: at + with.size() must stay within the payload.
std::vector<std::uint8_t> Damaged(std::size_t at, std::vector<std::uint8_t> with) {
    auto bytes = FromHex(kPayloadHex);
    std::memcpy(bytes.data() + at, with.data(), with.size());
    return bytes;
}

// The length must not exceed the payload's, since resize would then add zero bytes instead of
// cutting.
std::vector<std::uint8_t> Cut(std::size_t length) {
    auto bytes = FromHex(kPayloadHex);
    bytes.resize(length);
    return bytes;
}

TEST_F(SaveData, APayloadThatDoesNotHoldTogetherIsRefusedAndChangesNothing) {
    // Past the 4-byte count and the 4-byte id the first plant's type lies at 33. Another 4 + 4 + 2
    // bytes on, at 43, is its first float.
    const auto plantTypeAt = kPlantCountAt + 4 + 4;
    const auto firstFloatAt = kPlantCountAt + 4 + 4 + 4 + 4 + 2;
    auto withTail = FromHex(kPayloadHex);
    withTail.push_back(0);
    // Values are little-endian, so the last byte given is the highest. The oversized plant count
    // is 268435455, the negative one is -1, and the late moment is 2 to the power 60, far above
    // kLatestTimestamp. Each case breaks one thing in an otherwise good payload, so a refusal
    // points to that check.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"cut after the plant count", Cut(kPlantCountAt + 4)},
        {"cut in the last pot", Cut(FromHex(kPayloadHex).size() - 3)},
        {"empty", {}},
        {"a plant count past the end", Damaged(kPlantCountAt, {0xff, 0xff, 0xff, 0x0f})},
        {"a negative plant count", Damaged(kPlantCountAt, {0xff, 0xff, 0xff, 0xff})},
        {"a plant type outside the list", Damaged(plantTypeAt, {59, 0, 0, 0})},
        {"a float that is not a number", Damaged(firstFloatAt, {0x00, 0x00, 0xc0, 0x7f})},
        {"a negative moment", Damaged(kWateringCanAt, {0, 0, 0, 0, 0, 0, 0, 0x80})},
        {"a moment past the year 9999", Damaged(kWateringCanAt, {0, 0, 0, 0, 0, 0, 0, 0x10})},
        {"bytes after the last pot", withTail},
    };
    for (const auto& c : cases) {
        ApplicationDataManager data(FirstPlantsHub(), false);
        // Starting from real records matters: a load that cleared or half-filled them before
        // failing would show as a different payload afterwards.
        data.SetDefaults();
        const auto before = PayloadOf(data);
        BinaryReader reader(c.bytes);
        EXPECT_FALSE(data.LoadAllData(reader)) << c.what;
        EXPECT_EQ(PayloadOf(data), before) << c.what << " changed the records";
    }
}

// A bare cross-breed with the lily's base type. isCrossBred is what sets it apart from the lily's
// own record; its other fields keep their defaults.
PlantRecord CrossBreed(int id) {
    auto p = std::make_shared<PlantSaveData>();
    p->id = id;
    p->baseType = PlantTypeID::FlowerLily;
    p->isCrossBred = true;
    return p;
}

// Ids 10 to 13 are added in turn, and the list holds the newest first. With no plant potted,
// adding 13 drops 10. With 10 potted, it stays and the list grows to four. With 11 potted, 10
// still goes, because 11 is not the oldest.
TEST_F(SaveData, AFourthCrossBreedDropsTheOldestUnlessItSitsInAPot) {
    const struct {
        int pottedId;
        std::vector<int> kept;
    } cases[] = {{0, {13, 12, 11}}, {10, {13, 12, 11, 10}}, {11, {13, 12, 11}}};
    for (const auto& c : cases) {
        ApplicationDataManager data(nullptr, false);
        data.SetDefaults();
        // The pot is filled before the cross-breeds arrive, so its plant is already known as
        // potted when the fourth is added. An id of 0 leaves the pot empty.
        data.GetDataForPotID(1)->plantID = c.pottedId;
        for (int id = 10; id <= 13; ++id) data.AddCrossBreedSaveData(CrossBreed(id));
        std::vector<int> ids;
        for (const auto& p : data.latestCrossBreeds()) ids.push_back(p->id);
        EXPECT_EQ(ids, c.kept) << "potted " << c.pottedId;
        EXPECT_EQ(data.GetIdOfLatestCrossBreed(), 13);
    }
}

TEST_F(SaveData, AnUnknownPlantIdIsLoggedAndLeavesTheSaveAlone) {
    ApplicationDataManager data(FirstPlantsHub());
    // The defaults used ids 1 and 2, so this cross-breed gets 3, the id looked up further down.
    data.AddCrossBreedSaveData(CrossBreed(data.PopNextPlantId()));
    const auto before = PayloadOf(data);
    EXPECT_EQ(data.GetDataForPlantId(99), nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "there is no plant with id 99"), 1);
    EXPECT_EQ(PayloadOf(data), before);
    // Cross-breeds are found by id but never by type; unlocking twice counts once.
    EXPECT_EQ(data.GetDataForPlantId(3)->id, 3);
    // Record 3 has the lily's base type too, so the answer 1 shows that the search by type passes
    // over cross-breeds.
    EXPECT_EQ(data.GetPlantIdForType(PlantTypeID::FlowerLily), 1);
    const int unlocked = data.GetNumberOfUnlockedPlants();
    // The lily is unlocked by the defaults. The call still returns its id, but the count must not
    // move.
    EXPECT_EQ(data.UnlockPlant(PlantTypeID::FlowerLily, true), 1);
    EXPECT_EQ(data.GetNumberOfUnlockedPlants(), unlocked);
    // The defaults hold no FlowerSun, so this unlock is a new one: it raises the count by one and
    // sends the tracking parameters checked below.
    data.UnlockPlant(PlantTypeID::FlowerSun, true);
    EXPECT_EQ(data.GetNumberOfUnlockedPlants(), unlocked + 1);
    EXPECT_EQ(Tracking::LastParameters(), (Tracking::Parameters{{"Plant Name", "FlowerSun"}}));
    // The pots are numbered 0 to 2, so 7 has no record; the lookup gives null and a warning.
    EXPECT_EQ(data.GetDataForPotID(7), nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Missing pot in save data, should not happen"), 1);
}

// A save whose next id marks it: generation g saves nextId = g + 10.
void SaveGeneration(ApplicationDataManager& data, int g) {
    while (data.sceneSaveData().nextId < g + 10) data.PopNextPlantId();
    // The pots grow with the generation too, so a torn save would show in their records.
    for (const auto& pot : data.potSaveData()) {
        // Generation 5 gives growth 5 and a grown moment of 63900000005 in every pot.
        // lastUsedTimestamp follows the pot's number instead, and PotsOfGeneration doesn't look at
        // it.
        pot->plantID = 1;
        pot->growthProgress = g;
        pot->lastGrownTimestamp = 63900000000LL + g;
        pot->lastUsedTimestamp = 63900000000LL + pot->potID;
    }
    // And the watering can's refill reference with them.
    data.SetWaterCanTimeReference(Timestamp::ToDate(63900000000LL + g));
}
// Whether every pot's record and the can's reference are the ones saved with the generation.
bool PotsOfGeneration(const ApplicationDataManager& data, int g) {
    // The size comes first because the loop below would accept an empty list of pots.
    if (data.potSaveData().size() != ApplicationDataManager::NUMBER_OF_POTS) return false;
    for (const auto& pot : data.potSaveData())
        if (pot->growthProgress != g || pot->lastGrownTimestamp != 63900000000LL + g || pot->plantID != 1) return false;
    if (Timestamp::FromDate(data.GetWateringCanTimeReference()) != 63900000000LL + g) return false;
    return true;
}
// Undoes the marking of SaveGeneration: a next id of 11 means generation 1. It tells nothing
// useful about a state that SaveGeneration never marked.
int GenerationOf(const ApplicationDataManager& data) { return data.sceneSaveData().nextId - 10; }

TEST_F(SaveData, TheBackupHoldsTheSaveBeforeAndIsUsedWhenTheFileDoesNotRead) {
    const fs::path file = FilePaths::ApplicationSaveData();
    const fs::path backup = DataManager::BackupPathFromPath(file);
    ApplicationDataManager data(FirstPlantsHub());
    // Raises the next id from 3 to 11. Ids only go up here, so generations must be saved in rising
    // order on one manager.
    SaveGeneration(data, 1);
    ASSERT_TRUE(data.SaveData());
    EXPECT_FALSE(fs::exists(backup)) << "no backup of nothing";
    const std::string first = ReadBytes(file);
    SaveGeneration(data, 2);
    ASSERT_TRUE(data.SaveData());
    EXPECT_EQ(ReadBytes(backup), first) << "after a second save the backup holds the first";

    // In each case the main file is bad and the backup is generation 1, so the load must fall back
    // to the backup.
    const struct {
        const char* what;
        std::string file;
        int generation; // -1: the defaults
        DataManager::LoadSource from;
    } cases[] = {
        {"an empty file", "", 1, DataManager::LoadSource::Backup},
        {"a file that is no block", "not a block at all", 1, DataManager::LoadSource::Backup},
        {"a block that is not a save", std::string("\x50zzzzz", 6), 1, DataManager::LoadSource::Backup},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(engine::AtomicFile::Write(file, c.file));
        // Both files are written anew for each case, so no case depends on what the one before
        // left behind.
        ASSERT_TRUE(engine::AtomicFile::Write(backup, first));
        DataManager::Reset();
        ApplicationDataManager loaded(FirstPlantsHub());
        EXPECT_EQ(loaded.loadedFrom(), c.from) << c.what;
        EXPECT_EQ(GenerationOf(loaded), c.generation) << c.what;
        EXPECT_EQ(ReadBytes(DataManager::AsidePathFromPath(file)), c.file) << c.what << " is kept aside";
        // The bad file is moved aside, not copied. With nothing left at the main path, the next
        // save has no old file to turn into a backup, which is why generation 1 survives there.
        EXPECT_FALSE(fs::exists(file)) << c.what;
        // The next save keeps the good backup rather than the unreadable file.
        SaveGeneration(loaded, 3);
        ASSERT_TRUE(loaded.SaveData());
        EXPECT_EQ(ReadBytes(backup), first) << c.what;
        fs::remove(file);
    }
    // The count runs over all three cases, and two are enough: a case may also be refused at a
    // later step than decompression.
    EXPECT_GE(CountLogs(engine::LogType::Warning, "Failed to decompress file"), 2);

    // Neither reads: defaults, and both are kept aside, not deleted.
    ASSERT_TRUE(engine::AtomicFile::Write(file, "junk"));
    ASSERT_TRUE(engine::AtomicFile::Write(backup, "more junk"));
    DataManager::Reset();
    ApplicationDataManager fresh(FirstPlantsHub());
    EXPECT_EQ(fresh.loadedFrom(), DataManager::LoadSource::None);
    // The next id of 3 is that of the two-plant defaults; a state taken from any saved generation
    // would have 11 or more.
    EXPECT_EQ(fresh.sceneSaveData().nextId, 3);
    EXPECT_EQ(ReadBytes(DataManager::AsidePathFromPath(file)), "junk");
    EXPECT_EQ(ReadBytes(DataManager::AsidePathFromPath(backup)), "more junk");
}

// The child saves generation after generation until it is killed; it says when the first is on disk.
[[noreturn]] void SaveGenerationsForever(int from, int ready) {
    // Nothing is read back from disk: the generation to go on from comes in as a parameter, and
    // SaveGeneration lifts the next id from the defaults to from + 11.
    ApplicationDataManager data(nullptr, false);
    data.SetDefaults();
    for (int g = from + 1;; ++g) {
        SaveGeneration(data, g);
        // _exit ends the child at once, without the exit handlers and static destructors it has in
        // common with the test process. The codes 3 and 4 tell a failed save from a failed write
        // to the pipe end.
        if (!data.SaveData()) ::_exit(3);
        // The byte goes out once, after the first save has returned. Sending it earlier would
        // break the parent's claim that each round leaves a newer generation.
        if (g == from + 1) {
            const char c = 1;
            if (::write(ready, &c, 1) != 1) ::_exit(4);
        }
    }
}

TEST_F(SaveData, AWriterKilledMidSaveTwoHundredTimesLeavesTheLastOrThePreviousSave) {
    ApplicationDataManager start(nullptr, false);
    start.SetDefaults();
    // The first round needs a finished save to start from, and last = 0 below must match it.
    SaveGeneration(start, 0);
    ASSERT_TRUE(start.SaveData());
    const fs::path folder = FilePaths::ApplicationSaveData().parent_path();
    // The fixed seed makes the generator's draws the same on every run; where the kill falls
    // within a save still depends on timing.
    std::mt19937 rng(46);
    int last = 0;
    for (int round = 0; round < 200; ++round) {
        // The lambda takes last by reference, so each round's child goes on from the generation
        // that the round before found on disk.
        ASSERT_TRUE(engine::testing::KillWriterMidWrite([&](int readyFd) { SaveGenerationsForever(last, readyFd); },
                                                        rng, 8000));
        DataManager::Reset();
        ApplicationDataManager loaded(nullptr);
        ASSERT_NE(loaded.loadedFrom(), DataManager::LoadSource::None) << "round " << round << " lost every save";
        const int generation = GenerationOf(loaded);
        // Strictly greater, because the child reports only after saving last + 1. If last is 5,
        // generation 6 is on disk before the report, so finding 5 would mean a finished save was
        // lost.
        ASSERT_GT(generation, last) << "round " << round << " lost a finished save";
        // The next id alone could come from one save and the pots from another; this check ties
        // both to one generation.
        ASSERT_TRUE(PotsOfGeneration(loaded, generation)) << "round " << round << ": the pots are of another save";
        last = generation;
        // A killed writer can leave its temporary file behind, and over 200 rounds these would
        // pile up. The error code keeps a failed removal from throwing.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder))
            if (engine::AtomicFile::IsTemporaryName(entry.path().filename().string())) fs::remove(entry.path(), ec);
    }
}

} // namespace
} // namespace Gruvio
