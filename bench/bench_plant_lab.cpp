// The plant lab's save, in its own process with a fresh data folder: a save holding a record for
// every plant type, three cross-breeds (with accessories and movement values) and three pots,
// written through the compressed store with its backup and the atomic write (temporary file,
// flush to the disk, renames). Prints:
//   save_ms   (last) the median wall time of one SaveData over 200 saves
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "engine/io/Paths.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace Gruvio;

void FillLab(ApplicationDataManager& data) {
    data.SetDefaults();
    for (int t = 1; t < kPlantTypeIDCount; ++t) data.UnlockPlant(static_cast<PlantTypeID>(t), false);
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_shared<PlantSaveData>();
        p->id = data.PopNextPlantId();
        p->baseType = PlantTypeID::FlowerLily;
        p->isCrossBred = true;
        p->isUnlocked = true;
        p->crossBreedData.blobAccessories = {AccessoryID::FlowerLilyBlob, AccessoryID::AlgaeWaterMelonSnowBlob};
        p->crossBreedData.branchAccessories = {AccessoryID::FlowerLilyBranch};
        p->crossBreedData.eyeID = AccessoryID::Eye02;
        p->crossBreedData.mouthID = AccessoryID::Mouth03;
        p->crossBreedData.personality = PersonalityType::Happy;
        p->crossBreedData.maxVelocity = {1, 2, 3};
        p->accessoriesInfo = {{AccessoryID::FlowerLilyBlob, 2}, {AccessoryID::Eye02, 1}};
        data.AddCrossBreedSaveData(p);
        data.GetDataForPotID(i)->plantID = p->id;
        data.GetDataForPotID(i)->lastUsedTimestamp = 63900000000LL + i;
    }
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_plant_lab";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    ::setenv("PIPKIN_HOME", home.c_str(), 1);

    ApplicationDataManager data(nullptr, false);
    FillLab(data);
    std::vector<double> samples;
    for (int i = 0; i < 200; ++i) {
        data.SetCurrentPlantId(1 + i % 2);
        const auto start = std::chrono::steady_clock::now();
        if (!data.SaveData()) {
            std::fprintf(stderr, "bench_plant_lab: the save failed\n");
            return 1;
        }
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("plant_records=%zu\n", data.plantSaveData().size() + data.latestCrossBreeds().size());
    std::printf("save_ms=%.3f\n", bench::Median(samples));
    std::filesystem::remove_all(home);
    return 0;
}
