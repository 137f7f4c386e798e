// The food data reader (see the header).
#include "games/sushi/food/FoodBlueprintReader.h"

#include "games/kit/scene/ScopedAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace Maroki {

namespace {

using nlohmann::json;

// Turns the food data's JSON text into linked records and stops at the first fault. Settings and
// variations are read before blueprints, because a blueprint looks both up by name while it is
// read; trash names are kept aside and linked after all blueprints are in, since one may name
// another that is listed later. The checks share one error string through Fields: once it holds
// text, the keyed field reads do nothing, so a run of them needs a single ok() test at its end.
// Meshes are found in a separate step once the records are complete.
constexpr std::size_t kMaxPaths = 64;
constexpr std::size_t kMaxPathPoints = 1024;
// Caps the record lists as well as the name, colour and affectance lists inside a record.
constexpr std::size_t kMaxEntries = 256;
constexpr double kMaxCoordinate = 100.0;

// A reader of one record: each check stops at the first fault and names it.
class Fields {
public:
    // Holds references to the record and the error text, so both must outlive the reader. The text
    // is shared with the caller: anything already in it makes ok() false from the start.
    Fields(const json& j, std::string where, std::string& error) : _j(j), _where(std::move(where)), _error(error) {}

    // Keeps the first message when several checks fail, and returns false so that a caller can
    // report and leave in one statement.
    bool Fail(const std::string& what) {
        if (_error.empty()) _error = _where + ": " + what;
        return false;
    }
    bool ok() const { return _error.empty(); }
    bool Has(const char* key) const { return _j.contains(key); }
    const json& At(const char* key) const { return _j.at(key); }

    // A missing key leaves `out` as it was, so the record's default stands; the other keyed reads
    // do the same. Both bounds are allowed values. The finite test is needed because NaN would
    // slip past both comparisons.
    void Number(const char* key, double lo, double hi, float& out) {
        if (!ok() || !Has(key)) return;
        const json& v = At(key);
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo || v.get<double>() > hi) {
            Fail(std::string("'") + key + "' must be a number from " + Text(lo) + " to " + Text(hi));
            return;
        }
        out = static_cast<float>(v.get<double>());
    }
    void Flag(const char* key, bool& out) {
        if (!ok() || !Has(key)) return;
        if (!At(key).is_boolean()) {
            Fail(std::string("'") + key + "' must be true or false");
            return;
        }
        out = At(key).get<bool>();
    }
    void String(const char* key, std::string& out) {
        if (!ok() || !Has(key)) return;
        if (!At(key).is_string()) {
            Fail(std::string("'") + key + "' must be text");
            return;
        }
        out = At(key).get<std::string>();
    }
    // A list of `n` numbers, each within lo..hi.
    bool Numbers(const json& v, std::size_t n, double lo, double hi, float* out, const std::string& what) {
        // Unlike the keyed reads, this one does not look at ok(), so a caller that passes a value
        // directly has to test for earlier faults itself.
        if (!v.is_array() || v.size() != n) return Fail(what + " must be a list of " + std::to_string(n) + " numbers");
        for (std::size_t i = 0; i < n; ++i) {
            if (!v[i].is_number() || !std::isfinite(v[i].get<double>()) || v[i].get<double>() < lo ||
                v[i].get<double>() > hi)
                return Fail(what + " holds a number outside " + Text(lo) + " to " + Text(hi));
            // Written as the list is walked: a bad third number leaves the first two already
            // stored, so `out` may be used only after a true result.
            out[i] = static_cast<float>(v[i].get<double>());
        }
        return true;
    }
    void Vector2(const char* key, double lo, double hi, engine::Vector2& out) {
        if (!ok() || !Has(key)) return;
        // Filling from &out.x relies on the components lying side by side as floats, in the order
        // of the list. Vector3, Colour and the hull points rely on the same layout.
        Numbers(At(key), 2, lo, hi, &out.x, std::string("'") + key + "'");
    }
    void Vector3(const char* key, double lo, double hi, engine::Vector3& out) {
        if (!ok() || !Has(key)) return;
        Numbers(At(key), 3, lo, hi, &out.x, std::string("'") + key + "'");
    }
    void Colour(const char* key, engine::Color& out) {
        if (!ok() || !Has(key)) return;
        Numbers(At(key), 4, 0.0, 1.0, &out.r, std::string("'") + key + "'");
    }
    // A list of names (each text), at most kMaxEntries.
    void Names(const char* key, std::vector<std::string>& out) {
        if (!ok() || !Has(key)) return;
        const json& v = At(key);
        if (!v.is_array() || v.size() > kMaxEntries) {
            Fail(std::string("'") + key + "' must be a list of names");
            return;
        }
        for (const auto& n : v) {
            if (!n.is_string()) {
                Fail(std::string("'") + key + "' must be a list of names");
                return;
            }
            // Names are appended as they are met, so a fault midway leaves the earlier ones in
            // `out`.
            out.push_back(n.get<std::string>());
        }
    }

private:
    // Shortens a bound for a message. std::to_string gives six decimals, then the trailing zeros
    // go, then a bare point: 0.001 passes through "0.001000" to "0.001", and 10 through
    // "10.000000" and "10." to "10".
    static std::string Text(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    const json& _j;
    std::string _where;
    std::string& _error;
};

// Tries each enum value from 0 up to SQUID against its ToString text. SQUID therefore has to stay
// the last value: a type placed after it would not be found by name. `out` is untouched when
// nothing matches.
bool TypeOfName(const std::string& name, FoodType& out) {
    for (int i = 0; i <= static_cast<int>(FoodType::SQUID); ++i)
        if (name == ToString(static_cast<FoodType>(i))) {
            out = static_cast<FoodType>(i);
            return true;
        }
    return false;
}

bool EffectOfName(const std::string& name, FoodEffect& out) {
    // A name's position is its enum value, so the table must keep the order of FoodEffect: "Warm"
    // at index 4 becomes the effect with value 4. The match is exact, including capitals.
    static const char* const kNames[kFoodEffectCount] = {"None", "Spicy", "Sour", "Salt", "Warm", "Burnt"};
    for (int i = 0; i < kFoodEffectCount; ++i)
        if (name == kNames[i]) {
            out = static_cast<FoodEffect>(i);
            return true;
        }
    return false;
}

// Null means either that the key is missing or that a check failed; callers tell the two apart
// with f.ok(). An empty "paths" list is accepted and gives a hull without paths.
std::shared_ptr<HullData> ReadHull(Fields& f, const char* key) {
    if (!f.ok() || !f.Has(key)) return nullptr;
    const json& h = f.At(key);
    if (!h.is_object() || !h.contains("paths") || !h["paths"].is_array() || h["paths"].size() > kMaxPaths) {
        f.Fail(std::string("'") + key + "' must hold at most " + std::to_string(kMaxPaths) + " paths");
        return nullptr;
    }
    auto hull = std::make_shared<HullData>();
    for (const auto& p : h["paths"]) {
        // Three points are the fewest that enclose an area.
        if (!p.is_array() || p.size() < 3 || p.size() > kMaxPathPoints) {
            f.Fail("a hull path must be a closed outline of 3 to " + std::to_string(kMaxPathPoints) + " points");
            return nullptr;
        }
        HullPath path;
        path.path.reserve(p.size());
        for (const auto& point : p) {
            engine::Vector2 v{0.0f};
            if (!f.Numbers(point, 2, -kMaxCoordinate, kMaxCoordinate, &v.x, "a hull point")) return nullptr;
            path.path.push_back(v);
        }
        hull->paths.push_back(std::move(path));
    }
    return hull;
}

// A missing key is a success and adds nothing. On a fault the rows read so far stay in `out`, and
// the reason stays in `f`.
bool ReadAffectances(Fields& f, const char* key, std::vector<FoodAffectance>& out) {
    if (!f.ok() || !f.Has(key)) return f.ok();
    const json& v = f.At(key);
    if (!v.is_array() || v.size() > kMaxEntries) return f.Fail(std::string("'") + key + "' must be a list");
    for (const auto& row : v) {
        FoodAffectance a;
        if (!row.is_object() || !row.contains("foodEffect") || !row["foodEffect"].is_string() ||
            !EffectOfName(row["foodEffect"].get<std::string>(), a.foodEffect))
            return f.Fail(std::string("'") + key + "' names no known effect");
        // Taking the absolute value makes the range symmetric, with both ends allowed. The message
        // spells the limit out as text, so it has to change together with FOOD_AFFECTANCE_MAX.
        if (!row.contains("amount") || !row["amount"].is_number() || !std::isfinite(row["amount"].get<double>()) ||
            std::abs(row["amount"].get<double>()) > FoodAffectance::FOOD_AFFECTANCE_MAX)
            return f.Fail(std::string("'") + key + "' holds an amount outside -20 to 20");
        a.amount = row["amount"].get<float>();
        out.push_back(a);
    }
    return true;
}

// A list of records, each read by `read`; false when it is not a list.
bool EachRecord(const json& j, const char* key, std::string& error, const std::function<bool(const json&)>& read) {
    // A missing list counts as an empty one, so each section of the data may be left out.
    if (!j.contains(key)) return true;
    const json& list = j.at(key);
    if (!list.is_array() || list.size() > kMaxEntries) {
        error = std::string("'") + key + "' must be a list of at most " + std::to_string(kMaxEntries) + " records";
        return false;
    }
    for (const auto& record : list) {
        // Checked before `read` is called, so the callbacks can take record["name"] as text at
        // once. They hold a const record, where operator[] requires the key to exist.
        if (!record.is_object() || !record.contains("name") || !record["name"].is_string() ||
            record["name"].get<std::string>().empty()) {
            error = std::string("every record of '") + key + "' must be an object with a name";
            return false;
        }
        // The callback has already written its reason to `error`, so nothing is added here.
        if (!read(record)) return false;
    }
    return true;
}

} // namespace

std::unique_ptr<FoodDataSet> ReadFoodBlueprints(std::string_view text, std::string& error) {
    // Fail writes only into an empty text, so a message left from an earlier call would hide the
    // new one and make each record look faulty.
    error.clear();
    // The last argument turns exceptions off: bad syntax gives a discarded value, which is tested
    // next.
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "the food data must be a JSON object";
        return nullptr;
    }
    auto data = std::make_unique<FoodDataSet>();
    // These maps serve the lookups by name and share their records with `data`; they go when the
    // function returns.
    std::map<std::string, std::shared_ptr<FoodBehaviourSettings>> settingsByName;
    std::map<std::string, std::shared_ptr<FoodVariationBlueprint>> variationsByName;
    std::map<std::string, std::shared_ptr<FoodBlueprint>> blueprintsByName;

    const bool settingsRead = EachRecord(j, "behaviourSettings", error, [&](const json& r) {
        auto s = std::make_shared<FoodBehaviourSettings>();
        s->name = r["name"].get<std::string>();
        Fields f(r, "behaviour settings " + s->name, error);
        // Fields has no reader for enum names, so these are checked by hand. Without the key the
        // consistency keeps its default.
        if (f.Has("foodConsistency") &&
            (!r["foodConsistency"].is_string() ||
             !FoodConsistencyByName(r["foodConsistency"].get<std::string>(), s->foodConsistency)))
            return f.Fail("'foodConsistency' is not a known consistency");
        f.Number("density", 0.0, 10.0, s->density);
        f.Number("softness", 0.0, 10.0, s->softness);
        f.Number("volume", 0.0, 1.0, s->volume);
        f.Number("pitch", 0.1, 4.0, s->pitch);
        f.String("collisionEffect", s->collisionEffect);
        if (!f.ok()) return false;
        // emplace leaves an existing entry alone and reports that in `second`, so the lookup map
        // doubles as the check for repeated names.
        if (!settingsByName.emplace(s->name, s).second) return f.Fail("the name is listed twice");
        data->behaviourSettings.push_back(s);
        return true;
    });
    if (!settingsRead) return nullptr;

    const bool variationsRead = EachRecord(j, "variations", error, [&](const json& r) {
        auto v = std::make_shared<FoodVariationBlueprint>();
        v->name = r["name"].get<std::string>();
        Fields f(r, "variation " + v->name, error);
        f.String("modelName", v->modelName);
        v->HullData = ReadHull(f, "hullData");
        f.Flag("generateHullData", v->generateHullData);
        // This also catches a fault in ReadHull, whose null result alone could just mean that
        // there is no outline.
        if (!f.ok()) return false;
        if (!variationsByName.emplace(v->name, v).second) return f.Fail("the name is listed twice");
        data->variations.push_back(v);
        return true;
    });
    if (!variationsRead) return nullptr;

    std::map<std::string, std::vector<std::string>> trashNames;
    const bool blueprintsRead = EachRecord(j, "blueprints", error, [&](const json& r) {
        auto b = std::make_shared<FoodBlueprint>();
        b->name = r["name"].get<std::string>();
        Fields f(r, "blueprint " + b->name, error);
        // Besides its name, this is the one field a blueprint must have; the others fall back to
        // their defaults.
        if (!r.contains("Type") || !r["Type"].is_string() || !TypeOfName(r["Type"].get<std::string>(), b->Type))
            return f.Fail("'Type' must name a food type");
        f.String("Texture", b->Texture);
        f.String("FryedTexture", b->FryedTexture);
        f.String("modelName", b->modelName);
        f.Colour("color", b->color);
        f.Number("radius", 0.01, 5.0, b->radius);
        f.Number("mass", 0.001, 100.0, b->mass);
        b->HullData = ReadHull(f, "hullData");
        if (f.Has("foodFeel") &&
            (!r["foodFeel"].is_string() || !FoodFeelByName(r["foodFeel"].get<std::string>(), b->foodFeel)))
            return f.Fail("'foodFeel' is not a known feel");
        f.Number("feelFactor", 0.0, 10.0, b->feelFactor);
        f.Number("upSideSign", -1.0, 1.0, b->upSideSign);
        f.Flag("fillSliceHoles", b->fillSliceHoles);
        f.Flag("offsetSliceHoles", b->offsetSliceHoles);
        f.Flag("isConcaveMesh", b->isConcaveMesh);
        // The ok() test comes first because Numbers below would go on reading after an earlier
        // fault.
        if (f.ok() && f.Has("particleColors")) {
            const json& colours = r["particleColors"];
            if (!colours.is_array() || colours.size() > kMaxEntries) return f.Fail("'particleColors' must be a list");
            for (const auto& c : colours) {
                engine::Color colour;
                if (!f.Numbers(c, 4, 0.0, 1.0, &colour.r, "a particle colour")) return false;
                b->particleColors.push_back(colour);
            }
        }
        f.Flag("TrashObject", b->TrashObject);
        f.Flag("InnerTrash", b->InnerTrash);
        f.Flag("ColliderTrash", b->ColliderTrash);
        f.Vector3("TrashOriginOffset", -10.0, 10.0, b->TrashOriginOffset);
        if (f.ok() && f.Has("TrashOriginRotation")) {
            float q[4] = {0, 0, 0, 0};
            if (!f.Numbers(r["TrashOriginRotation"], 4, -1.0, 1.0, q, "'TrashOriginRotation'")) return false;
            // The data lists x, y, z, w, but the constructor is given w first: [0, 0, 0, 1]
            // becomes Quaternion(1, 0, 0, 0), which is no rotation.
            b->TrashOriginRotation = engine::Quaternion(q[3], q[0], q[1], q[2]);
        }
        std::vector<std::string> trash;
        f.Names("TrashBlueprints", trash);
        f.Flag("ExtrudedShapeHasSkin", b->ExtrudedShapeHasSkin);
        f.Flag("FullShapeHasSkin", b->FullShapeHasSkin);
        f.Flag("HasSkin", b->HasSkin);
        f.Flag("isVerticalSliceLayoutHorizontalInTexture", b->isVerticalSliceLayoutHorizontalInTexture);
        f.Flag("isHorizontalSliceLayoutHorizontalInTexture", b->isHorizontalSliceLayoutHorizontalInTexture);
        // Each row ties a key to the field it fills, so the offsets and sizes share one range
        // check. A new one needs only a row here.
        struct Rect {
            const char* key;
            engine::Vector2* out;
        } rects[] = {{"VerticalInsideOffset", &b->VerticalInsideOffset},
                     {"VerticalInsideOffsetSize", &b->VerticalInsideOffsetSize},
                     {"HorizontalInsideOffset", &b->HorizontalInsideOffset},
                     {"HorizontalInsideOffsetSize", &b->HorizontalInsideOffsetSize},
                     {"SidewaysInsideOffset", &b->SidewaysInsideOffset},
                     {"SidewaysInsideOffsetSize", &b->SidewaysInsideOffsetSize},
                     {"FrontOffset", &b->FrontOffset},
                     {"FrontOffsetSize", &b->FrontOffsetSize},
                     {"PeeledOffset", &b->PeeledOffset},
                     {"PeeledOffsetSize", &b->PeeledOffsetSize}};
        for (const auto& rect : rects) f.Vector2(rect.key, 0.0, 1.0, *rect.out);
        for (const auto& [key, out] : {std::pair{"FrontSliceTextureType", &b->FrontSliceTextureType},
                                       std::pair{"PeeledSliceTextureType", &b->PeeledSliceTextureType}})
            if (f.ok() && f.Has(key) &&
                (!r[key].is_string() || !FoodTextureTypeByName(r[key].get<std::string>(), *out)))
                return f.Fail(std::string("'") + key + "' is not a known texture region");
        // The results can be ignored: a fault is remembered in `f`, and the ok() test near the end
        // refuses the record.
        ReadAffectances(f, "foodAffectanceWhole", b->foodAffectanceWhole);
        ReadAffectances(f, "foodAffectancePiece", b->foodAffectancePiece);
        std::string settings;
        f.String("foodBehaviourSettings", settings);
        // An empty name counts as no settings, and the blueprint then keeps its default sound
        // values.
        if (f.ok() && !settings.empty()) {
            auto it = settingsByName.find(settings);
            if (it == settingsByName.end()) return f.Fail("its behaviour settings '" + settings + "' are not listed");
            b->foodBehaviourSettings = it->second;
            b->soundVolume = it->second->volume;
            // The settings hold pitch as a factor, while the blueprint takes its distance from 1:
            // a pitch of 1.2 becomes about 0.2, and 1 becomes 0. The allowed 0.1 to 4 thus gives
            // about -0.9 to 3. Volume is copied unchanged. Both are copies, so a later change to
            // the settings does not reach the blueprint.
            b->soundPitch = it->second->pitch - 1.0f;
        }
        std::vector<std::string> variations;
        f.Names("variations", variations);
        // The order of the list is kept, and a name given twice is added twice.
        for (const auto& name : variations) {
            auto it = variationsByName.find(name);
            if (it == variationsByName.end()) return f.Fail("its variation '" + name + "' is not listed");
            b->variations.push_back(it->second);
        }
        f.Flag("isLayered", b->isLayered);
        // Gathers the faults of the reads above that return nothing and leave only the error text
        // behind.
        if (!f.ok()) return false;
        if (!blueprintsByName.emplace(b->name, b).second) return f.Fail("the name is listed twice");
        // Stored even when the list is empty, so each blueprint has an entry for the loops below.
        trashNames[b->name] = std::move(trash);
        data->blueprints.push_back(b);
        return true;
    });
    if (!blueprintsRead) return nullptr;

    // Trash lists by name: each must be a listed trash piece, and no chain may lead back (a food
    // would grow trash pieces without end).
    for (const auto& b : data->blueprints)
        for (const auto& name : trashNames[b->name]) {
            // This has to come before the walk and the linking. Both use operator[], which would
            // quietly make an entry for an unlisted name, and the linking would then add a null
            // piece.
            auto it = blueprintsByName.find(name);
            if (it == blueprintsByName.end()) {
                error = "blueprint " + b->name + ": its trash piece '" + name + "' is not listed";
                return nullptr;
            }
            if (!it->second->TrashObject) {
                error = "blueprint " + b->name + ": '" + name + "' is not a trash piece";
                return nullptr;
            }
        }
    std::map<std::string, int> state; // 1 on the walk, 2 done
    // Walks the trash lists depth first; meeting a name still marked 1 means the chain has come
    // round. If A lists B and B lists A, both are marked 1 when A is met again, and the result is
    // true. If A lists B and C, and both list D, then D is already 2 on the second visit and
    // passes, so shared pieces are allowed.
    std::function<bool(const std::string&)> leadsBack = [&](const std::string& name) {
        // A name not met before starts at 0. The reference stays valid while the walk adds
        // entries, because std::map does not move its elements.
        int& s = state[name];
        if (s == 1) return true;
        if (s == 2) return false;
        // Must be set before going deeper, or a loop would recurse without end. With it, the depth
        // is bounded by the number of blueprints, at most kMaxEntries.
        s = 1;
        for (const auto& next : trashNames[name])
            if (leadsBack(next)) return true;
        state[name] = 2;
        return false;
    };
    // Each blueprint is tried as a start, since a loop may lie where the first one's lists never
    // lead. Names marked 2 make the repeated starts cheap.
    for (const auto& b : data->blueprints)
        if (leadsBack(b->name)) {
            error = "blueprint " + b->name + ": its trash pieces lead back to itself";
            return nullptr;
        }
    // Linking waits until the names are known to be listed and free of loops. List order is kept,
    // and a name given twice is linked twice.
    for (const auto& b : data->blueprints)
        for (const auto& name : trashNames[b->name]) b->TrashBlueprints.push_back(blueprintsByName[name]);

    const bool bakedRead = EachRecord(j, "bakedHullDatas", error, [&](const json& r) {
        // The name of an outline is used only in messages; it is neither stored nor checked for
        // repeats.
        Fields f(r, "baked outline " + r["name"].get<std::string>(), error);
        BakedHullData baked;
        std::string shape;
        f.String("rollShape", shape);
        if (!f.ok()) return false;
        // A missing 'rollShape' leaves the text empty and ends in the last branch, so the field is
        // required.
        if (shape == "Cylinder") baked.rollShape = RollShape::Cylinder;
        else if (shape == "Cone") baked.rollShape = RollShape::Cone;
        else return f.Fail("'rollShape' must be Cylinder or Cone");
        // The shape identifies an outline here, so it must be unique. With two shapes there are at
        // most two entries, and a plain search is enough.
        for (const auto& other : data->bakedHullDatas)
            if (other.rollShape == baked.rollShape) return f.Fail("its roll shape has an outline already");
        const auto hull = ReadHull(f, "hullData");
        if (!f.ok()) return false;
        // ReadHull treats a missing key as no fault and accepts an empty list, so both are refused
        // here, where an outline is required.
        if (!hull || hull->paths.empty()) return f.Fail("'hullData' must hold a path");
        for (const auto& path : hull->paths) baked.paths.push_back(path.path);
        data->bakedHullDatas.push_back(std::move(baked));
        return true;
    });
    if (!bakedRead) return nullptr;
    return data;
}

// Only empty DisplayMesh fields are filled, so a second call keeps the meshes already found. A
// blueprint's look is made from the whole record, a variation's from its model name alone.
void ResolveFoodMeshes(FoodDataSet& data) {
    for (const auto& b : data.blueprints)
        if (!b->DisplayMesh) b->DisplayMesh = FoodLookMesh(*b);
    for (const auto& v : data.variations)
        if (!v->DisplayMesh) v->DisplayMesh = FoodModelMesh(v->modelName);
}

// Logs a missing file as a warning and a damaged one as an error. Both give null, so the caller
// has to bring in the replacement foods itself.
std::unique_ptr<FoodDataSet> LoadFoodBlueprints() {
    auto text = GamesKit::LoadScopedOrBundledAsset<engine::TextAsset>("Data/FoodBlueprints.json",
                                                                      "Assets/Games/Maroki/Content/_Resources_/");
    if (!text) {
        engine::Debug::LogWarning("[Food] The food data is not there; the kitchen's first foods are used");
        return nullptr;
    }
    std::string error;
    auto data = ReadFoodBlueprints(text->text(), error);
    if (!data) {
        engine::Debug::LogError("[Food] The food data is damaged (" + error + "); the kitchen's first foods are used");
        return nullptr;
    }
    // Done only after a successful read, so no meshes are looked up for data that is refused.
    ResolveFoodMeshes(*data);
    return data;
}

// Shares the blueprints instead of copying them, so they stay alive for the holder of the list
// after the data set is gone. The list is empty when there are only trash pieces.
std::vector<std::shared_ptr<const FoodBlueprint>> OfferedFoods(const FoodDataSet& data) {
    std::vector<std::shared_ptr<const FoodBlueprint>> out;
    for (const auto& b : data.blueprints)
        if (!b->TrashObject) out.push_back(b);
    return out;
}

} // namespace Maroki
