// Reading undergrowth kinds and the game's habitat from their JSON, each field checked.
#include "games/nature/world/SubFoilageObject.h"

#include "games/nature/world/internal/ScopedContent.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Nature {

namespace {

using nlohmann::json;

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
    const bool ok = it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number() &&
                    std::isfinite((*it)[0].get<double>()) && std::isfinite((*it)[1].get<double>()) &&
                    (*it)[0].get<double>() >= minimum && (*it)[1].get<double>() <= maximum &&
                    (*it)[0].get<double>() <= (*it)[1].get<double>();
    if (ok) out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    else problems.push_back(std::string(key) + " is not a range within its bounds");
}

template <class List>
typename List::value_type RandomEntry(const List& list) {
    if (list.empty()) return nullptr;
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

} // namespace

engine::Ref<engine::Mesh> SubFoilageObject::GetMesh(bool useLOD) const {
    return useLOD && SharedLODMesh ? SharedLODMesh : SharedMesh;
}

std::shared_ptr<SubFoilageObject> SubFoilageObject::Read(const json& j, bool loadMeshes,
                                                         std::vector<std::string>& problems) {
    if (!j.is_object()) {
        problems.push_back("an undergrowth kind is not an object");
        return nullptr;
    }
    auto kind = std::make_shared<SubFoilageObject>();
    if (auto name = j.find("Name"); name != j.end() && name->is_string()) kind->Name = name->get<std::string>();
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
        if (r->is_number() && std::isfinite(r->get<double>()) && r->get<double>() > 0 && r->get<double>() <= 20)
            kind->Radius = r->get<float>();
        else problems.push_back("Radius is not within (0, 20]");
    }
    ReadRange(j, "WaterDepth", kind->WaterDepth, -1000, 1000, problems);
    ReadRange(j, "ScaleRange", kind->ScaleRange, 0.01f, 20, problems);
    return kind;
}

std::shared_ptr<SubFoilageObject> SubFoilageHabitat::GetRandomObject() const { return RandomEntry(Objects); }
std::shared_ptr<SubFoilageObject> SubFoilageHabitat::GetRandomPlate() const { return RandomEntry(Plates); }
std::shared_ptr<SubFoilageObject> SubFoilageHabitat::GetRandomRareObject() const { return RandomEntry(RereObjects); }

std::shared_ptr<SubFoilageHabitat> SubFoilageHabitat::LoadDefault() {
    auto habitat = std::make_shared<SubFoilageHabitat>();
    std::string text;
    if (!internal::LoadScopedText("Undergrowth/Habitat.json", text)) {
        engine::Debug::LogWarning("[Undergrowth] No habitat: the island grows no undergrowth");
        return habitat;
    }
    json j = json::parse(text, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogWarning("[Undergrowth] The habitat is not a JSON object");
        return habitat;
    }
    auto readKinds = [&](const char* key, std::vector<std::shared_ptr<SubFoilageObject>>& out) {
        auto list = j.find(key);
        if (list == j.end() || !list->is_array()) return;
        for (const auto& name : *list) {
            std::string kindText;
            const std::string path = "Undergrowth/" + (name.is_string() ? name.get<std::string>() : "?") + ".json";
            std::vector<std::string> problems;
            std::shared_ptr<SubFoilageObject> kind;
            if (name.is_string() && internal::LoadScopedText(path, kindText)) {
                json k = json::parse(kindText, nullptr, false);
                kind = SubFoilageObject::Read(k, true, problems);
            } else {
                problems.push_back("missing");
            }
            for (const auto& problem : problems) engine::Debug::LogWarning("[Undergrowth] " + path + ": " + problem);
            if (kind) out.push_back(std::move(kind));
        }
    };
    readKinds("Objects", habitat->Objects);
    readKinds("Plates", habitat->Plates);
    readKinds("RereObjects", habitat->RereObjects);
    auto chance = [&](const char* key, float& out) {
        auto it = j.find(key);
        if (it != j.end() && it->is_number() && it->get<double>() >= 0 && it->get<double>() <= 1)
            out = it->get<float>();
    };
    if (auto sown = j.find("SownAtWorldBuild"); sown != j.end() && sown->is_number_integer())
        habitat->SownAtWorldBuild = std::clamp(sown->get<int>(), 0, 2000);
    chance("PlateChance", habitat->PlateChance);
    chance("RareObjectChance", habitat->RareObjectChance);
    return habitat;
}

} // namespace Feldra::Runtime::Nature
