// Reading a population from its JSON, each field checked against what the grid and registry bear,
// and loading the game's populations through its asset scope.
#include "games/nature/ecosystem/AnimalPopulation.h"

#include "games/nature/base/JsonFields.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Type.h"

#include <nlohmann/json.hpp>

namespace Feldra::Runtime::Nature {

namespace {

using nlohmann::json;

// Turns population names into checked AnimalPopulation records. LoadAll builds a path for each
// name, fetches its text through the scoped asset map, and hands it to ReadText, which parses it
// and passes the JSON on to Read. Problems travel back up in a list of strings, and only LoadAll
// logs them, so the readers can be used without logging. An empty text counts as a missing asset.
// The records come back with template names only; GetRandomAnimal has nothing to draw from until
// Animals is filled.
bool LoadPopulationText(const std::string& scopedPath, std::string& text) {
    text.clear();
    std::string error;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        if (auto asset =
                VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<engine::TextAsset>(), error)
                    .As<engine::TextAsset>())
            text = asset->bytesString();
    return !text.empty();
}

} // namespace

engine::Ref<engine::GameObject> AnimalPopulation::GetRandomAnimal() const {
    if (Animals.empty()) return nullptr;
    // The draw needs an integer Range that leaves out its upper bound: three templates must give
    // an index of 0, 1 or 2. The empty case is handled above because no index would be valid.
    return Animals[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Animals.size())))];
}

std::shared_ptr<AnimalPopulation> AnimalPopulation::Read(const json& j, std::vector<std::string>& problems) {
    if (!j.is_object()) {
        problems.push_back("a population is not an object");
        return nullptr;
    }
    auto population = std::make_shared<AnimalPopulation>();
    // Runs first, so problems with the habitat's thresholds come before those of the fields below
    // in the list.
    population->ReadThresholds(j, problems);
    using namespace JsonFields;
    ReadString(j, "Name", population->Name, problems);
    ReadStringList(j, "Animals", population->AnimalNames, problems);
    // A limit of 0 switches spawning off, since CanSpawn needs the member count to be below it.
    ReadInt(j, "MaxPopulation", population->MaxPopulation, 0, 1000, problems);
    ReadInt(j, "MaxSelfPopulationDensity", population->MaxSelfPopulationDensity, 0, 1000, problems);
    ReadInt(j, "MaxPopulationDensity", population->MaxPopulationDensity, 0, 1000, problems);
    ReadFloat(j, "MinimumSpawnDelay", population->MinimumSpawnDelay, 0, 3600, problems);
    ReadInt(j, "TreeDelayBase", population->TreeDelayBase, 0, 100000, problems);
    ReadInt(j, "TreeDelayMultiplier", population->TreeDelayMultiplier, 0, 100000, problems);
    ReadBool(j, "CanBePolar", population->CanBePolar, problems);
    ReadBool(j, "UsesVariant", population->UsesVariant, problems);
    ReadFloat(j, "VariantChance", population->VariantChance, 0, 1, problems);
    // Returned even when fields were bad; the caller learns of them only from problems.
    return population;
}

std::shared_ptr<AnimalPopulation> AnimalPopulation::ReadText(const std::string& text,
                                                             std::vector<std::string>& problems) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw, and
    // the next test catches it.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        problems.push_back("a population is not well-formed JSON");
        return nullptr;
    }
    return Read(j, problems);
}

std::vector<std::shared_ptr<AnimalPopulation>> AnimalPopulation::LoadAll(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<AnimalPopulation>> populations;
    for (const auto& name : names) {
        const std::string path = "Populations/" + name + ".json";
        std::string text;
        if (!LoadPopulationText(path, text)) {
            engine::Debug::LogWarning("[Populations] " + path + " is missing");
            continue;
        }
        std::vector<std::string> problems;
        auto population = ReadText(text, problems);
        // Logged before the null test, so both a rejected population and one accepted with some
        // defaults leave their reasons in the log.
        for (const auto& problem : problems) engine::Debug::LogWarning("[Populations] " + path + ": " + problem);
        if (!population) continue;
        // A JSON without a name takes the one it was asked for by: "Hares" for
        // "Populations/Hares.json".
        if (population->Name.empty()) population->Name = name;
        populations.push_back(std::move(population));
    }
    return populations;
}

const std::vector<std::string>& AnimalPopulation::GameNames() {
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::string> names = {"Birds", "Hares", "Bears", "Foxes", "Deer", "Beavers", "Wolves"};
    return names;
}

} // namespace Feldra::Runtime::Nature
