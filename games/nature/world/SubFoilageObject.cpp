// Reading undergrowth kinds and the game's undergrowth habitats from their JSON, each field checked.
#include "games/nature/world/SubFoilageObject.h"

#include "games/nature/world/internal/ScopedContent.h"

#include "games/nature/base/JsonFields.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Nature {

namespace {

using nlohmann::json;

// A missing key keeps the default silently; a value of another type, such as 1 or "true", keeps it
// too but is reported.
void ReadFlag(const json& j, const char* key, bool& out, std::vector<std::string>& problems) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean()) out = it->get<bool>();
    else problems.push_back(std::string(key) + " is not true or false");
}

// A pair of finite numbers lo <= hi within [minimum, maximum].
void ReadRange(const json& j, const char* key, engine::Vector2& out, float minimum, float maximum,
               std::vector<std::string>& problems) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The type and size tests come first because get<double> throws on a value that is not a
    // number. The pair is taken or refused whole: with bounds 0.01 to 20, [0.5, 2] passes, while
    // [2, 0.5] and [0.5, 30] leave out as it was.
    const bool ok = it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number() &&
                    std::isfinite((*it)[0].get<double>()) && std::isfinite((*it)[1].get<double>()) &&
                    (*it)[0].get<double>() >= minimum && (*it)[1].get<double>() <= maximum &&
                    (*it)[0].get<double>() <= (*it)[1].get<double>();
    if (ok) out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    else problems.push_back(std::string(key) + " is not a range within its bounds");
}

// The entries must be pointer-like, so that an empty list can answer null. The index stays valid
// only while Range leaves out its upper end: three entries ask for Range(0, 3) and need 0, 1 or 2.
template <class List>
typename List::value_type RandomEntry(const List& list) {
    if (list.empty()) return nullptr;
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

} // namespace

// Falls back to SharedMesh without a warning; a kind read without its meshes answers null.
engine::Ref<engine::Mesh> SubFoilageObject::GetMesh(bool useLOD) const {
    return useLOD && SharedLODMesh ? SharedLODMesh : SharedMesh;
}

std::shared_ptr<SubFoilageObject> SubFoilageObject::Read(const json& j, bool loadMeshes,
                                                         std::vector<std::string>& problems) {
    // Text that failed to parse also ends here: LoadKind parses without exceptions and gets a
    // discarded value, which is not an object.
    if (!j.is_object()) {
        problems.push_back("an undergrowth kind is not an object");
        return nullptr;
    }
    auto kind = std::make_shared<SubFoilageObject>();
    // A missing or mistyped Name leaves it empty and, unlike the flags, reports nothing.
    if (auto name = j.find("Name"); name != j.end() && name->is_string()) kind->Name = name->get<std::string>();
    // Without loadMeshes both meshes stay null and their paths are not even looked at.
    if (loadMeshes) {
        if (auto mesh = j.find("SharedMesh"); mesh != j.end() && mesh->is_string())
            kind->SharedMesh = internal::LoadScopedMesh(mesh->get<std::string>());
        if (auto mesh = j.find("SharedLODMesh"); mesh != j.end() && mesh->is_string())
            kind->SharedLODMesh = internal::LoadScopedMesh(mesh->get<std::string>());
    }
    ReadFlag(j, "VisibleInOverView", kind->VisibleInOverView, problems);
    ReadFlag(j, "TreeHugger", kind->TreeHugger, problems);
    ReadFlag(j, "DontAllowPlates", kind->DontAllowPlates, problems);
    ReadFlag(j, "RotateWithGround", kind->RotateWithGround, problems);
    ReadFlag(j, "Solid", kind->Solid, problems);
    ReadFlag(j, "TakesNoSpace", kind->TakesNoSpace, problems);
    ReadFlag(j, "WaterFoilage", kind->WaterFoilage, problems);
    ReadFlag(j, "BottomFoilage", kind->BottomFoilage, problems);
    if (auto r = j.find("Radius"); r != j.end()) {
        // 0 is refused and 20 accepted; a refused radius stays at 0.5.
        if (r->is_number() && std::isfinite(r->get<double>()) && r->get<double>() > 0 && r->get<double>() <= 20)
            kind->Radius = r->get<float>();
        else problems.push_back("Radius is not within (0, 20]");
    }
    // Negative depths are allowed: a lower end of -1 lets a water plant stand on ground up to 1
    // above the water level (see SubFoilageInstance::UpdateDepth).
    ReadRange(j, "WaterDepth", kind->WaterDepth, -1000, 1000, problems);
    ReadRange(j, "ScaleRange", kind->ScaleRange, 0.01f, 20, problems);
    return kind;
}

std::shared_ptr<SubFoilageObject> SubFoilageHabitat::GetRandomObject() const { return RandomEntry(Objects); }
std::shared_ptr<SubFoilageObject> SubFoilageHabitat::GetRandomPlate() const { return RandomEntry(Plates); }
std::shared_ptr<SubFoilageObject> SubFoilageHabitat::GetRandomRareObject() const { return RandomEntry(RereObjects); }

engine::Ref<FoodGameObject> SubFoilageHabitat::GetRandomFood() const {
    // The list stays empty until the scene has resolved the names in Foods, so null is a normal
    // answer before that.
    if (FoodTemplates.empty()) return nullptr;
    return FoodTemplates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(FoodTemplates.size())))];
}

// Reads the asset anew at each call, so two habitats that name the same kind hold separate
// objects. The problems gather in a list of their own first, so that each gets the path in front,
// as in "Undergrowth/Fern.json: Radius is not within (0, 20]".
std::shared_ptr<SubFoilageObject> SubFoilageHabitat::LoadKind(const std::string& name, bool loadMeshes,
                                                              std::vector<std::string>& problems) {
    std::string kindText;
    const std::string path = "Undergrowth/" + name + ".json";
    if (!internal::LoadScopedText(path, kindText)) {
        problems.push_back(path + " is missing");
        return nullptr;
    }
    std::vector<std::string> kindProblems;
    auto kind = SubFoilageObject::Read(json::parse(kindText, nullptr, false), loadMeshes, kindProblems);
    for (const auto& problem : kindProblems) problems.push_back(path + ": " + problem);
    return kind;
}

// A bad field or an unknown kind costs only itself and the habitat is still returned, so its kind
// lists may be empty; the random pickers then answer null.
std::shared_ptr<SubFoilageHabitat> SubFoilageHabitat::Read(const json& j, bool loadMeshes,
                                                           std::vector<std::string>& problems, KindLookup kindOf) {
    if (!j.is_object()) {
        problems.push_back("an undergrowth habitat is not an object");
        return nullptr;
    }
    auto habitat = std::make_shared<SubFoilageHabitat>();
    habitat->ReadThresholds(j, problems);
    JsonFields::ReadString(j, "Name", habitat->Name, problems);
    JsonFields::ReadInt(j, "MaxSubFoilagePerBioSphere", habitat->MaxSubFoilagePerBioSphere, 0, 1000, problems);
    JsonFields::ReadFloat(j, "FoodMinSpawnDelay", habitat->FoodMinSpawnDelay, 0, 3600, problems);
    JsonFields::ReadStringList(j, "Foods", habitat->Foods, problems);
    JsonFields::ReadFloat(j, "PlateChance", habitat->PlateChance, 0, 1, problems);
    JsonFields::ReadFloat(j, "RareObjectChance", habitat->RareObjectChance, 0, 1, problems);
    JsonFields::ReadFloat(j, "TreeHugeDistance", habitat->TreeHugeDistance, 0, 100, problems);
    auto readKinds = [&](const char* key, std::vector<std::shared_ptr<SubFoilageObject>>& out) {
        std::vector<std::string> names;
        JsonFields::ReadStringList(j, key, names, problems);
        for (const auto& name : names) {
            // With LoadKind, a name whose asset is missing is reported twice, there with its path
            // and below with the list's key. A null kindOf makes every name a problem.
            auto kind = kindOf ? kindOf(name, loadMeshes, problems) : nullptr;
            if (kind) out.push_back(std::move(kind));
            else problems.push_back(std::string(key) + ": no undergrowth kind " + name);
        }
    };
    readKinds("Objects", habitat->Objects);
    readKinds("Plates", habitat->Plates);
    readKinds("RereObjects", habitat->RereObjects);
    return habitat;
}

std::vector<std::shared_ptr<SubFoilageHabitat>> SubFoilageHabitat::LoadAll() {
    std::vector<std::shared_ptr<SubFoilageHabitat>> habitats;
    std::string text;
    if (!internal::LoadScopedText("Undergrowth/Habitats.json", text)) {
        engine::Debug::LogWarning("[Undergrowth] No habitats: the island grows no undergrowth");
        return habitats;
    }
    const json j = json::parse(text, nullptr, false);
    const auto list = j.is_object() ? j.find("Habitats") : j.end();
    if (!j.is_object() || list == j.end() || !list->is_array()) {
        engine::Debug::LogWarning("[Undergrowth] The habitats are not an object with a list \"Habitats\"");
        return habitats;
    }
    for (const auto& entry : *list) {
        std::vector<std::string> problems;
        // Kinds come from LoadKind by default. A habitat with problems is still kept; only an
        // entry that is not an object is dropped, so later habitats can have a lower index here
        // than in the file.
        auto habitat = Read(entry, true, problems);
        for (const auto& problem : problems) engine::Debug::LogWarning("[Undergrowth] habitats: " + problem);
        if (habitat) habitats.push_back(std::move(habitat));
    }
    return habitats;
}

} // namespace Feldra::Runtime::Nature
