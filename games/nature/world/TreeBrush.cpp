// Reading tree brushes from their authored JSON, each field checked, and the five of the game.
#include "games/nature/world/TreeBrush.h"

#include "games/nature/world/internal/ScopedContent.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Feldra::Runtime::Nature {

namespace {

using nlohmann::json;

// The kinds' names as their assets are named.
const char* BrushKindName(TreeCategory kind) {
    // The order must match TreeCategory's values, because the value is the index. LoadAll builds
    // each asset path from this name, so swapping two names would send a kind to another kind's
    // file.
    static const char* const names[] = {"Pine", "Birch", "Spruce", "Alder", "Oak"};
    const int i = static_cast<int>(kind);
    // A value outside the list, such as None, gets a printable name instead of reading past the
    // array.
    return i >= 0 && i < kTreeCategoryCount ? names[i] : "None";
}

// A finite number at key, into out; a problem when present and not one.
bool ReadNumber(const json& j, const char* key, float& out, const std::string& where,
                std::vector<std::string>& problems) {
    auto it = j.find(key);
    // A missing key is not a problem here: out stays as it was, so the caller's default survives.
    // A caller that requires the field has to act on the false result.
    if (it == j.end()) return false;
    // A number a float holds (no infinity after the narrowing).
    if (!it->is_number() || !(std::fabs(it->get<double>()) <= 1e30)) {
        // The caller gets the same false as for a missing key, and only this entry tells the two
        // apart.
        problems.push_back(where + ": " + key + " is not a number");
        return false;
    }
    out = it->get<float>();
    return true;
}

// Writes out only once all three parts have passed, so a bad vector never leaves it half filled.
bool ReadVector3(const json& j, engine::Vector3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& c : j)
        if (!c.is_number() || !(std::fabs(c.get<double>()) <= 1e30)) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

engine::Ref<engine::Mesh> ReadMesh(const json& j, const char* key, bool load) {
    auto it = j.find(key);
    // With load off no content is touched, so a brush can be checked without its meshes. The model
    // then simply has null meshes.
    if (!load || it == j.end() || !it->is_string()) return nullptr;
    return internal::LoadScopedMesh(it->get<std::string>());
}

// One model of a brush; null when it has no usable radius.
std::shared_ptr<NatureObject> ReadTreeModel(const json& j, bool loadMeshes, const std::string& where,
                                            std::vector<std::string>& problems) {
    if (!j.is_object()) {
        problems.push_back(where + " is not an object");
        return nullptr;
    }
    auto model = std::make_shared<NatureObject>();
    model->Category = NatureObjectCategory::Tree;
    // ReadNumber has already written the value, so the range is tested on the model itself. A
    // model rejected here is dropped whole, since planting and collisions depend on its radius.
    if (!ReadNumber(j, "Radius", model->Radius, where, problems) || !(model->Radius > 0) || model->Radius > 50) {
        problems.push_back(where + ": Radius missing or out of (0, 50]");
        return nullptr;
    }
    // The stem stays inside the crown, whether given or left at its default (a crown narrower than
    // the default stem takes a fifth of itself; a crown too small for a fifth, all of itself).
    const bool stemGiven = ReadNumber(j, "StemRadius", model->StemRadius, where, problems);
    // Example: Radius 2 with a StemRadius of 3 in the file is reported and becomes 0.4. If the 3
    // were only the default, the same correction would happen silently.
    if (!(model->StemRadius > 0 && model->StemRadius <= model->Radius)) {
        if (stemGiven) problems.push_back(where + ": StemRadius out of (0, Radius]");
        // For an extremely small radius the product can round to 0, and the whole radius is then
        // used to keep the stem above 0.
        const float fifth = model->Radius * 0.2f;
        model->StemRadius = fifth > 0 ? fifth : model->Radius;
    }
    if (ReadNumber(j, "StemLength", model->StemLength, where, problems) && !(model->StemLength >= 0)) {
        problems.push_back(where + ": StemLength below 0");
        // The negative value is already in the model, so it has to be overwritten and not just
        // reported.
        model->StemLength = 0;
    }
    model->SharedMesh = ReadMesh(j, "SharedMesh", loadMeshes);
    model->SharedLODMesh = ReadMesh(j, "SharedLODMesh", loadMeshes);
    model->SharedShadowMesh = ReadMesh(j, "SharedShadowMesh", loadMeshes);
    if (auto perches = j.find("BirdPlacements"); perches != j.end()) {
        if (!perches->is_array()) {
            problems.push_back(where + ": BirdPlacements is not a list");
        } else {
            for (const auto& perch : *perches) {
                BirdPlacement placement;
                engine::Vector3 euler{0, 0, 0};
                // The order of the tests matters: indexing a const JSON object with a key it lacks
                // is undefined, so contains comes first. Without a rotation, euler stays zero.
                const bool ok = perch.is_object() && perch.contains("position") &&
                                ReadVector3(perch["position"], placement.position) &&
                                (!perch.contains("rotation") || ReadVector3(perch["rotation"], euler));
                if (!ok) {
                    problems.push_back(where + ": a perch is not a position and rotation");
                    // Only this perch is lost; the model and its other perches stay.
                    continue;
                }
                placement.rotation = engine::Quat::Euler(euler);
                model->BirdPlacements.push_back(placement);
            }
        }
    }
    return model;
}

} // namespace

std::shared_ptr<NatureObject> TreeBrush::GetRandomTree() const {
    // Without this test the index below would be read from an empty list.
    if (Trees.empty()) {
        engine::Debug::LogWarning(std::string("[Trees] The brush ") + BrushKindName(BrushId) + " has no tree models");
        return nullptr;
    }
    // The result shares ownership of the model, so one model can serve many planted trees.
    return Trees[engine::Random::Range(0, static_cast<int>(Trees.size()))];
}

std::shared_ptr<TreeBrush> TreeBrush::Read(const json& j, bool loadMeshes, std::vector<std::string>& problems) {
    if (!j.is_object()) {
        problems.push_back("a brush is not an object");
        return nullptr;
    }
    auto brush = std::make_shared<TreeBrush>();
    if (auto id = j.find("BrushId"); id != j.end()) {
        // The id is compared as a long long before it is narrowed. As an int, 4294967296 would
        // typically wrap to 0 and pass for the first kind.
        if (id->is_number_integer() && id->get<long long>() >= -1 && id->get<long long>() < kTreeCategoryCount)
            brush->BrushId = static_cast<TreeCategory>(id->get<int>());
        else problems.push_back("BrushId is not a tree kind");
    } else {
        problems.push_back("BrushId missing");
    }
    // A fresh brush supplies the values to fall back on, because ReadNumber overwrites the field
    // before its range is known.
    const TreeBrush defaults;
    if (ReadNumber(j, "BrushRadius", brush->BrushRadius, "brush", problems) &&
        !(brush->BrushRadius > 0 && brush->BrushRadius <= 50)) {
        problems.push_back("BrushRadius out of (0, 50]");
        brush->BrushRadius = defaults.BrushRadius;
    }
    // The two limits are read into locals so they are accepted or refused as a pair. Example: a
    // minimum of 1.2 with no maximum is tested against the default 1.1, fails, and leaves both at
    // 0.9 and 1.1.
    float lo = defaults.TreesMinMaxGrowth, hi = defaults.TreesMaxMaxGrowth;
    ReadNumber(j, "TreesMinMaxGrowth", lo, "brush", problems);
    ReadNumber(j, "TreesMaxMaxGrowth", hi, "brush", problems);
    if (lo > 0 && hi >= lo && hi <= 10) {
        brush->TreesMinMaxGrowth = lo;
        brush->TreesMaxMaxGrowth = hi;
    } else {
        problems.push_back("the growth range is not 0 < min <= max <= 10");
    }
    if (auto population = j.find("animalPopulation"); population != j.end() && population->is_string())
        brush->animalPopulation = population->get<std::string>();
    if (auto trees = j.find("Trees"); trees != j.end() && trees->is_array()) {
        // The index in a message is the place in the file. A dropped model closes the gap in
        // brush->Trees, so later models can have a lower index there.
        for (size_t i = 0; i < trees->size(); ++i)
            if (auto model = ReadTreeModel((*trees)[i], loadMeshes, "tree " + std::to_string(i), problems))
                brush->Trees.push_back(std::move(model));
    } else {
        problems.push_back("Trees missing or not a list");
    }
    // Reported, but the brush is still returned with its other fields.
    if (brush->Trees.empty()) problems.push_back("the brush has no tree models: it plants nothing");
    return brush;
}

std::shared_ptr<TreeBrush> TreeBrush::ReadText(const std::string& text, bool loadMeshes,
                                               std::vector<std::string>& problems) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value that is
    // tested next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        problems.push_back("not well-formed JSON");
        return nullptr;
    }
    return Read(j, loadMeshes, problems);
}

std::vector<std::shared_ptr<TreeBrush>> TreeBrush::LoadAll() {
    std::vector<std::shared_ptr<TreeBrush>> brushes;
    for (int kind = 0; kind < kTreeCategoryCount; ++kind) {
        const std::string name = BrushKindName(static_cast<TreeCategory>(kind));
        const std::string path = "Brushes/" + name + ".json";
        std::vector<std::string> problems;
        std::string text;
        std::shared_ptr<TreeBrush> brush;
        if (internal::LoadScopedText(path, text)) brush = ReadText(text, true, problems);
        else problems.push_back("missing");
        // A sound brush in the wrong file is refused too, since callers pick brushes by index. A
        // missing BrushId leaves None, which fails here as well.
        if (brush && brush->BrushId != static_cast<TreeCategory>(kind)) {
            problems.push_back("its BrushId is not " + name);
            brush = nullptr;
        }
        // Logged only now, so that the problems from reading, from a missing file and from the id
        // check all carry the path.
        for (const std::string& problem : problems) engine::Debug::LogWarning("[Trees] " + path + ": " + problem);
        if (!brush) {
            // An empty brush of the kind keeps the list indexed by kind: it plants nothing.
            brush = std::make_shared<TreeBrush>();
            brush->BrushId = static_cast<TreeCategory>(kind);
        }
        brushes.push_back(std::move(brush));
    }
    return brushes;
}

} // namespace Feldra::Runtime::Nature
