// The food blueprint's reader, its loads from the game's scope and its key rule.
#include "games/cooking/food/FoodBlueprint.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Brasko {

namespace {

using nlohmann::json;

// Reads one blueprint's fields, warning once per field that it cannot take.
class BlueprintReader {
public:
    // Keeps a reference to the JSON, not a copy, so the object must outlive the reader. The name
    // is copied and opens each warning, as in "Food blueprint Carrot.Type: ...".
    BlueprintReader(const json& j, std::string what) : j(j), what(std::move(what)) {}

    void Warn(std::string_view field, std::string_view problem) const {
        engine::Debug::LogWarning("Food blueprint " + what + "." + std::string(field) + ": " + std::string(problem));
    }
    // A missing field and an explicit null look the same to the callers: both give a null pointer
    // and keep the default without a warning. The pointer leads into `j`.
    const json* Field(const char* name) const {
        auto it = j.find(name);
        return it == j.end() || it->is_null() ? nullptr : &*it;
    }
    static bool FloatOf(const json& v, float& out) {
        if (!v.is_number()) return false;
        // Read as a double so that the range is tested before narrowing: 1e39 is finite as a
        // double but beyond the largest float (about 3.4e38), so it is refused. `out` is written
        // only on success.
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    void Bool(const char* name, bool& out) const {
        if (const json* v = Field(name)) {
            if (v->is_boolean()) out = v->get<bool>();
            else Warn(name, "not true or false; kept the default");
        }
    }
    void Float(const char* name, float& out) const {
        if (const json* v = Field(name))
            if (!FloatOf(*v, out)) Warn(name, "not a number; kept the default");
    }
    void Colour(const char* name, engine::Color& out) const {
        const json* v = Field(name);
        if (!v) return;
        // Alpha starts at 1 for lists of three. Reading into a local array keeps `out` whole when
        // a later element is bad: [1, 0.5, "x"] changes nothing.
        float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        bool ok = v->is_array() && (v->size() == 3 || v->size() == 4);
        for (size_t i = 0; ok && i < v->size(); ++i) ok = FloatOf((*v)[i], c[i]);
        if (ok) out = {c[0], c[1], c[2], c[3]};
        else Warn(name, "not a colour [r, g, b, a]; kept the default");
    }
    template <class V>
    void Vector(const char* name, V& out) const {
        const json* v = Field(name);
        if (!v) return;
        float c[3] = {0.0f, 0.0f, 0.0f};
        const size_t n = static_cast<size_t>(V::length());
        // A list may have two elements up to the vector's own dimension, and `c` has room for
        // three. [4, 5] read into a Vector3 gives (4, 5, 0), while [4, 5, 6] for a Vector2 is
        // refused.
        bool ok = v->is_array() && v->size() >= 2 && v->size() <= n;
        for (size_t i = 0; ok && i < v->size(); ++i) ok = FloatOf((*v)[i], c[i]);
        if (!ok) {
            Warn(name, "not a vector; kept the default");
            return;
        }
        for (size_t i = 0; i < n; ++i) out[static_cast<int>(i)] = c[i];
    }
    bool KeyOf(const json& v, std::string_view name, std::string& out) const {
        if (!v.is_string()) {
            Warn(name, "not a text; dropped");
            return false;
        }
        std::string key = v.get<std::string>();
        // An empty text is let through although IsSafeKey refuses it, so a file can leave an asset
        // unnamed without a warning. A refused key leaves `out` untouched.
        if (!key.empty() && !FoodBlueprint::IsSafeKey(key)) {
            Warn(name, "not a key in the game's content; dropped");
            return false;
        }
        out = std::move(key);
        return true;
    }
    void Key(const char* name, std::string& out) const {
        if (const json* v = Field(name)) KeyOf(*v, name, out);
    }
    void Kind(const char* name, FoodType& out) const {
        const json* v = Field(name);
        if (!v) return;
        if (v->is_string()) {
            if (auto t = FoodTypeFromName(v->get<std::string>())) {
                out = *t;
                return;
            }
        } else if (v->is_number_integer()) {
            // The range is tested on the wide integer before the cast, so no value outside the
            // enum gets in. A number written as 2.0 is a JSON float and falls through to the
            // warning, as an unknown name does.
            const auto n = v->get<int64_t>();
            if (n >= 0 && n < kFoodTypeCount) {
                out = static_cast<FoodType>(n);
                return;
            }
        }
        Warn(name, "not a kind of food; kept TRASH");
    }

    const json& j;
    std::string what;
};

// Goes from key to reference to request to asset, and gives null at the first step that fails. It
// logs nothing itself; LoadMesh and Load report the failure with their own context. The type test
// at the end turns away an asset of another class stored under the key.
engine::Ref<engine::Object> LoadScoped(const std::string& key, const engine::Type& type) {
    if (!FoodBlueprint::IsSafeKey(key)) return nullptr;
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(key);
    if (!reference) return nullptr;
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load(reference, type);
    if (!request) return nullptr;
    auto asset = request->asset();
    return type.IsInstance(asset.get()) ? asset : nullptr;
}

engine::Ref<engine::Mesh> LoadMesh(const std::string& key, const std::string& blueprint) {
    // No key means the blueprint names no such mesh, which is not an error; only a named mesh that
    // fails is logged.
    if (key.empty()) return nullptr;
    auto mesh = LoadScoped(key, engine::Type::Of<engine::Mesh>()).As<engine::Mesh>();
    if (!mesh) engine::Debug::LogError("Food blueprint " + blueprint + ": the mesh " + key + " does not load");
    return mesh;
}

} // namespace

bool FoodBlueprint::IsSafeKey(std::string_view key) {
    if (key.empty() || key.front() == '/') return false;
    size_t start = 0;
    // The loop runs while start <= size, not <, so that a trailing slash still yields a last,
    // empty part. For "Food/" the second round has start 5 and size 5, finds an empty part and
    // refuses the key. "Food//a" fails the same way on its middle part.
    while (start <= key.size()) {
        size_t end = key.find('/', start);
        if (end == std::string_view::npos) end = key.size();
        const std::string_view part = key.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    for (const char c : key) {
        // Compared as unsigned, because bytes from 0x80 up (UTF-8 text) would be negative where
        // char is signed and would pass for control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return false;
    }
    return true;
}

engine::Ref<engine::Mesh> FoodBlueprint::GetDisplayMesh() const {
    if (!m_DisplayMesh && !m_DisplayMeshTried) {
        // Set before the load, so a key that fails is neither loaded nor logged again on later
        // calls. The cache members are mutable because this getter is const.
        m_DisplayMeshTried = true;
        m_DisplayMesh = LoadMesh(DisplayMesh, name());
    }
    return m_DisplayMesh;
}

engine::Ref<engine::Mesh> FoodBlueprint::GetHullMesh() const {
    if (!m_HullMesh && !m_HullMeshTried) {
        m_HullMeshTried = true;
        m_HullMesh = LoadMesh(HullMesh, name());
    }
    return m_HullMesh;
}

void FoodBlueprint::SetDisplayMesh(engine::Ref<engine::Mesh> mesh) {
    m_DisplayMesh = std::move(mesh);
    // Counts as tried even for a null mesh, so the getter returns what was handed in and does not
    // load DisplayMesh over it.
    m_DisplayMeshTried = true;
}

void FoodBlueprint::SetHullMesh(engine::Ref<engine::Mesh> mesh) {
    m_HullMesh = std::move(mesh);
    m_HullMeshTried = true;
}

const std::vector<engine::Ref<FoodBlueprint>>& FoodBlueprint::GetTrashBlueprints() const {
    if (!m_TrashResolved) {
        // Only one level is resolved here. Deserialize merely stores the keys of a part's own
        // trash, so a blueprint that lists itself does not recurse at this point; whoever walks
        // the nested parts has to bound the depth.
        m_TrashResolved = true;
        for (const std::string& key : TrashBlueprints)
            if (auto part = Load(key)) m_Trash.push_back(std::move(part));
    }
    return m_Trash;
}

void FoodBlueprint::SetTrashBlueprints(std::vector<engine::Ref<FoodBlueprint>> parts) {
    m_Trash = std::move(parts);
    // Marks the list as settled, so that even an empty one handed in is kept and the keys are not
    // loaded.
    m_TrashResolved = true;
}

void FoodBlueprint::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    // The name is taken before the reader is built, because the reader copies it for its warnings.
    if (auto it = j.find("name"); it != j.end() && it->is_string()) SetName(it->get<std::string>());
    const BlueprintReader r(j, name().empty() ? std::string("(unnamed)") : name());
    r.Key("Texture", Texture);
    r.Key("BakedTexture", BakedTexture);
    r.Key("FryedTexture", FryedTexture);
    r.Key("DeepFryedTexture", DeepFryedTexture);
    r.Colour("BoiledColor", BoiledColor);
    r.Key("DisplayMesh", DisplayMesh);
    r.Key("HullMesh", HullMesh);
    r.Float("RimThreshold", RimThreshold);
    r.Float("RimStrength", RimStrength);
    r.Float("Squishiness", Squishiness);
    r.Float("PhysicalSquishiness", PhysicalSquishiness);
    r.Float("Fartability", Fartability);
    r.Bool("TrashObject", TrashObject);
    r.Bool("InnerTrash", InnerTrash);
    r.Vector("TrashOriginOffset", TrashOriginOffset);
    if (const json* list = r.Field("TrashBlueprints")) {
        if (!list->is_array()) {
            r.Warn("TrashBlueprints", "not a list; no trash parts");
        } else {
            for (const auto& v : *list) {
                // Counts the keys kept, not the entries read, so empty and refused entries take up
                // no place. With 16 keys kept, the next entry of any kind brings the warning and
                // ends the loop.
                if (static_cast<int>(TrashBlueprints.size()) >= kMaxTrashParts) {
                    r.Warn("TrashBlueprints", "more parts than a food may have; the rest are left out");
                    break;
                }
                std::string key;
                // A refused entry has already been reported by KeyOf and an empty one is skipped
                // silently; the entries after it are still read.
                if (r.KeyOf(v, "TrashBlueprints", key) && !key.empty()) TrashBlueprints.push_back(std::move(key));
            }
        }
    }
    r.Bool("BoilColorless", BoilColorless);
    r.Colour("BoilColor", BoilColor);
    r.Colour("SliceColor", SliceColor);
    r.Bool("UseComplexSlice", UseComplexSlice);
    r.Colour("SliceBoiledColor", SliceBoiledColor);
    r.Colour("SliceFryedColor", SliceFryedColor);
    r.Colour("SliceBakedColor", SliceBakedColor);
    r.Colour("SliceDeepFryedColor", SliceDeepFryedColor);
    r.Colour("LiquidColor", LiquidColor);
    r.Bool("UseComplexLiquid", UseComplexLiquid);
    r.Colour("LiquidBoiledColor", LiquidBoiledColor);
    r.Colour("LiquidFryedColor", LiquidFryedColor);
    r.Colour("LiquidBakedColor", LiquidBakedColor);
    r.Colour("LiquidDeepFryedColor", LiquidDeepFryedColor);
    r.Vector("VerticalInsideOffset", VerticalInsideOffset);
    r.Vector("VerticalInsideOffsetSize", VerticalInsideOffsetSize);
    r.Vector("HorizontalInsideOffset", HorizontalInsideOffset);
    r.Vector("HorizontalInsideOffsetSize", HorizontalInsideOffsetSize);
    r.Kind("Type", Type);
}

engine::Ref<FoodBlueprint> FoodBlueprint::FromJsonText(std::string_view text, std::string& error) {
    auto obj = engine::ScriptableObject::FromJson(text, error);
    if (!obj) return nullptr;
    auto blueprint = obj.As<FoodBlueprint>();
    // The text may describe a valid scriptable object of another class; the cast then gives null,
    // and this message takes the place of a parse error.
    if (!blueprint) error = "not a Brasko.FoodBlueprint";
    return blueprint;
}

engine::Ref<FoodBlueprint> FoodBlueprint::Load(std::string_view key) {
    const std::string k(key);
    auto blueprint = LoadScoped(k, engine::Type::Of<FoodBlueprint>()).As<FoodBlueprint>();
    if (!blueprint) engine::Debug::LogError("Food blueprint " + k + " does not load");
    return blueprint;
}

void RegisterFoodBlueprint() { engine::TypeRegistry::Register<FoodBlueprint>(); }

} // namespace Brasko
