// The element description's reader, its rest outline, its radius and its load by symbol.
#include "games/elements_lab/creature/BlobDescription.h"

#include "games/elements_lab/kit/BezierCurves.h"
#include "games/elements_lab/kit/ScopedAssets.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zintra {

// Fills a BlobDescription from JSON and works out the outline, radius and shape mesh that its
// fields imply. Deserialize passes each field through a DescriptionReader, which warns and leaves
// the present value standing when the JSON value doesn't fit, so one bad field doesn't cost the
// rest of the element. The counts are clamped last, because the limit on Edges depends on the form
// that was read. Load turns a checked symbol into a key for the game's scope, while FromJsonText
// starts from plain text. The shape mesh is not loaded with the description but on first request,
// and the outcome, even a failure, is remembered.
const char* ToString(BlobShapeType t) {
    switch (t) {
    case BlobShapeType::BLOB: return "BLOB";
    case BlobShapeType::MESH: return "MESH";
    case BlobShapeType::GAS: return "GAS";
    }
    // Only a value outside the enum gets here. The names above are also what the reader compares
    // content against, so a new form needs a case here as well as an entry in kShapeTypes.
    return "?";
}

namespace {

using nlohmann::json;

// Reads one description's fields, warning once per field that it cannot take.
class DescriptionReader {
public:
    // Keeps a reference to the JSON and its own copy of the label, so the JSON must outlive the
    // reader. The nested readers below meet this by living only for the call they are passed to.
    DescriptionReader(const json& j, std::string what) : j(j), what(std::move(what)) {}

    void Warn(std::string_view field, std::string_view problem) const {
        engine::Debug::LogWarning("[BlobDescription] " + what + "." + std::string(field) + ": " + std::string(problem));
    }

    // An explicit null counts as a missing field: "Width": null gives nullptr here, and the
    // default stays without a warning. The pointer leads into the JSON itself and is not a copy.
    const json* Field(const char* name) const {
        auto it = j.find(name);
        return it == j.end() || it->is_null() ? nullptr : &*it;
    }

    void Bool(const char* name, bool& out) const {
        if (const json* v = Field(name)) {
            if (v->is_boolean()) out = v->get<bool>();
            else Warn(name, "not true or false; kept the default");
        }
    }
    static bool FloatOf(const json& v, float& out) {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        // The range is tested while the value is still a double: 1e39 is finite there but above
        // float's maximum of about 3.4e38, and casting it would be undefined behaviour. On failure
        // out is left untouched, which is what keeps the default.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    void Float(const char* name, float& out) const {
        if (const json* v = Field(name)) {
            if (!FloatOf(*v, out)) Warn(name, "not a number; kept the default");
        }
    }
    void Int(const char* name, int& out) const {
        if (const json* v = Field(name)) {
            if (v->is_number_integer() && v->get<int64_t>() >= std::numeric_limits<int>::min() &&
                v->get<int64_t>() <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(v->get<int64_t>());
            } else if (v->is_number_unsigned()) {
                // A positive number too large for int is held at the maximum instead of being
                // refused. For example, "Edges": 3000000000 becomes INT_MAX here, and Deserialize
                // then clamps it to 24 for a BLOB. A fraction such as 2.5, or even 2.0, is not an
                // integer to the JSON library and takes the warning branch.
                out = std::numeric_limits<int>::max(); // brought into range by the caller
            } else {
                Warn(name, "not a whole number of the right size; kept the default");
            }
        }
    }
    static bool ColorOf(const json& v, engine::Color& out) {
        if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
        // Alpha starts at 1, so [1, 0, 0] reads as opaque red. The size test above keeps the loop
        // inside these four slots, and out is written only after every component has parsed, so a
        // colour is never half replaced. Components are not clamped to 0..1.
        float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (size_t i = 0; i < v.size(); ++i)
            if (!FloatOf(v[i], c[i])) return false;
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    void Colour(const char* name, engine::Color& out) const {
        if (const json* v = Field(name)) {
            if (!ColorOf(*v, out)) Warn(name, "not a colour [r, g, b, a]; kept the default");
        }
    }
    // A key in the game's scope; one that is not safe is dropped.
    bool KeyOf(const json& v, std::string_view name, std::string& out) const {
        if (!v.is_string()) {
            Warn(name, "not a text; dropped");
            return false;
        }
        const std::string key = v.get<std::string>();
        // An empty key skips the check and is accepted, since it is how a field names nothing.
        // Callers that need a real key must test for that themselves, as the AttachedObjects loop
        // does.
        if (!key.empty() && !ScopedAssets::IsSafeKey(key)) {
            Warn(name, "not a key in the game's content; dropped");
            return false;
        }
        out = key;
        return true;
    }
    void Key(const char* name, std::string& out) const {
        if (const json* v = Field(name)) KeyOf(*v, name, out);
    }
    // Matches the text exactly, so "blob" is refused where "BLOB" is taken. A value that isn't
    // text, such as the enum's number, falls through to the same warning.
    template <class E, size_t N>
    void Enum(const char* name, E& out, const E (&values)[N]) const {
        const json* v = Field(name);
        if (!v) return;
        if (v->is_string()) {
            const std::string text = v->get<std::string>();
            for (E e : values) {
                if (text == ToString(e)) {
                    out = e;
                    return;
                }
            }
        }
        Warn(name, "not one of the names; kept the default");
    }

    const json& j;
    std::string what;
};

// Enum tries only the values in these two lists, so an enumerator left out of its list cannot be
// chosen by content.
constexpr BlobShapeType kShapeTypes[] = {BlobShapeType::BLOB, BlobShapeType::MESH, BlobShapeType::GAS};
constexpr BlobEvoCondition kEvoConditions[] = {BlobEvoCondition::OFF,     BlobEvoCondition::HEAT,
                                               BlobEvoCondition::MOTION,  BlobEvoCondition::COLD,
                                               BlobEvoCondition::VOLTAGE, BlobEvoCondition::MIXING};

void ReadEvo(const DescriptionReader& r, BlobEvo& e) {
    if (const json* t = r.Field("TargetDescription")) {
        // A rule whose target is refused is still added to evos by the caller, so the order of the
        // rules, which settles ties, stays as authored.
        if (t->is_string() && BlobDescription::IsValidSymbol(t->get<std::string>()))
            e.TargetDescription = t->get<std::string>();
        else r.Warn("TargetDescription", "not an element symbol; the rule has no target");
    }
    r.Enum("Condition", e.Condition, kEvoConditions);
    r.Float("Percent", e.Percent);
    r.Bool("ChainEvo", e.ChainEvo);
    r.Bool("Secret", e.Secret);
    r.Float("Time", e.Time);
    r.Float("Range", e.Range);
    // Zero and negative values are replaced, not just reported. The negated comparison would also
    // catch a NaN, which "Percent <= 0" would let through.
    if (!(e.Percent > 0.0f)) {
        r.Warn("Percent", "must be above 0; set to 1");
        e.Percent = 1.0f;
    }
    if (!(e.Time > 0.0f)) {
        r.Warn("Time", "must be above 0; set to 1");
        e.Time = 1.0f;
    }
}

void ReadOutgrowth(const DescriptionReader& r, BlobOutgrowthInstance& o) {
    r.Key("outgrowth", o.outgrowth);
    if (const json* p = r.Field("position")) {
        float c[3] = {0.0f, 0.0f, 0.0f};
        bool ok = p->is_array() && (p->size() == 2 || p->size() == 3);
        // Stops at the first component that fails, and the position is assigned only if all of
        // them parsed. Two components are enough: [0.5, 1] gives (0.5, 1, 0).
        for (size_t i = 0; ok && i < p->size(); ++i) ok = DescriptionReader::FloatOf((*p)[i], c[i]);
        if (ok) o.position = {c[0], c[1], c[2]};
        else r.Warn("position", "not a point [x, y, z]; kept the origin");
    }
    r.Float("rotation", o.rotation);
    r.Colour("color", o.color);
}

} // namespace

// Expects a fresh object: a missing field keeps whatever the object already holds, and the three
// lists are appended to, not replaced. JSON that isn't an object changes nothing.
void BlobDescription::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    // The name is read before the reader is made because it becomes the label of every warning, as
    // in "H.Width: not a number; kept the default".
    if (auto it = j.find("name"); it != j.end() && it->is_string()) SetName(it->get<std::string>());
    const DescriptionReader r(j, name().empty() ? std::string("(unnamed)") : name());
    r.Bool("_0", _0);
    r.Bool("DirtyDescription", DirtyDescription);
    r.Bool("_1", _1);
    r.Enum("ShapeType", ShapeType, kShapeTypes);
    r.Int("Edges", Edges);
    r.Float("Width", Width);
    r.Float("Height", Height);
    r.Int("AtomicNumber", AtomicNumber);
    r.Bool("_mesh", _mesh);
    r.Key("ShapeMesh", ShapeMesh);
    r.Float("MeshScale", MeshScale);
    r.Float("SuperHeavyness", SuperHeavyness);
    r.Float("RotationFriction", RotationFriction);
    r.Bool("_gas", _gas);
    r.Colour("GasColor", GasColor);
    r.Key("GasParticleSystem", GasParticleSystem);
    r.Key("GasTail", GasTail);
    r.Int("GasTailCount", GasTailCount);
    r.Float("GasTailSpeed", GasTailSpeed);
    r.Float("GasTailMaxScale", GasTailMaxScale);
    r.Float("GasTailMinScale", GasTailMinScale);
    r.Colour("GasShineColor", GasShineColor);
    r.Float("GasShineSize", GasShineSize);
    r.Colour("GasShadowColor", GasShadowColor);
    r.Float("GasShadowOffset", GasShadowOffset);
    r.Float("GasShadowSize", GasShadowSize);
    r.Bool("_blob", _blob);
    r.Float("Center", Center);
    r.Float("TopScale", TopScale);
    r.Float("SideScale", SideScale);
    r.Float("BottomScale", BottomScale);
    r.Float("StickyLifeTime", StickyLifeTime);
    r.Float("StickyStrength", StickyStrength);
    r.Float("Core", Core);
    r.Bool("_2", _2);
    r.Key("FaceTemplate", FaceTemplate);
    r.Float("FaceOffsetY", FaceOffsetY);
    r.Colour("BlobColor", BlobColor);
    r.Colour("SmokeColor", SmokeColor);
    r.Bool("Wet", Wet);
    r.Bool("Floats", Floats);
    r.Bool("Magnetic", Magnetic);
    if (const json* list = r.Field("AttachedObjects")) {
        if (!list->is_array()) {
            r.Warn("AttachedObjects", "not a list; none attached");
        } else {
            for (const auto& v : *list) {
                std::string key;
                if (r.KeyOf(v, "AttachedObjects", key) && !key.empty()) AttachedObjects.push_back(key);
            }
        }
    }
    r.Key("Voice", Voice);
    r.Float("VoicePitch", VoicePitch);
    r.Bool("NoNameSound", NoNameSound);
    r.Bool("_3", _3);
    r.Float("Friction", Friction);
    r.Float("Restitution", Restitution);
    r.Float("MaxDensity", MaxDensity);
    r.Float("BlobStrength", BlobStrength);
    r.Float("BlobDamping", BlobDamping);
    r.Bool("_4", _4);
    r.Key("Texture", Texture);
    if (const json* list = r.Field("OutgrowthInstances")) {
        if (!list->is_array()) {
            r.Warn("OutgrowthInstances", "not a list; no decorations");
        } else {
            for (const auto& v : *list) {
                if (!v.is_object()) {
                    r.Warn("OutgrowthInstances", "an entry that is not an object; skipped");
                    continue;
                }
                BlobOutgrowthInstance o;
                // The label grows with the nesting, so a bad angle is reported as
                // "H.OutgrowthInstances.rotation". It doesn't say which entry was at fault.
                ReadOutgrowth(DescriptionReader(v, r.what + ".OutgrowthInstances"), o);
                OutgrowthInstances.push_back(std::move(o));
            }
        }
    }
    if (const json* list = r.Field("evos")) {
        if (!list->is_array()) {
            r.Warn("evos", "not a list; no rules");
        } else {
            for (const auto& v : *list) {
                if (!v.is_object()) {
                    r.Warn("evos", "a rule that is not an object; skipped");
                    continue;
                }
                BlobEvo e;
                ReadEvo(DescriptionReader(v, r.what + ".evos"), e);
                evos.push_back(std::move(e));
            }
        }
    }

    // Bring the counts into what the bodies and the mesh can hold.
    const int maxEdges = ShapeType == BlobShapeType::BLOB ? kMaxBlobEdges : kMaxGasEdges;
    // Must follow the reading of ShapeType: 40 edges stay 40 for a GAS but become 24 for a BLOB,
    // and 2 becomes 3 for either. A MESH is held to the gas limit.
    if (Edges < kMinEdges || Edges > maxEdges) {
        const int was = Edges;
        Edges = std::clamp(Edges, kMinEdges, maxEdges);
        r.Warn("Edges", std::to_string(was) + " is out of " + std::to_string(kMinEdges) + ".." +
                            std::to_string(maxEdges) + "; set to " + std::to_string(Edges));
    }
    if (GasTailCount < 0 || GasTailCount > kMaxGasTail) {
        GasTailCount = std::clamp(GasTailCount, 0, kMaxGasTail);
        r.Warn("GasTailCount", "out of 0.." + std::to_string(kMaxGasTail) + "; set to " + std::to_string(GasTailCount));
    }
}

void BlobDescription::CreatePath(std::vector<engine::Vector2>& path) const {
    path.clear();
    const int n = Edges;
    // Edges is a public field that code can set without passing the clamp in Deserialize. A
    // negative count would turn into a huge size in the resize below.
    if (n < 1) return;
    // Maps Center from 0..1 to a height between -Height and Height. With Height 2, a Center of 0.5
    // gives 0, 0.75 gives 1 and 1 gives 2.
    const float h = 2.0f * Height * Center - Height;
    // The knots run top, right, bottom, left, and the ScaleTangents indices below depend on that
    // order. Knots 1 and 3 share SideScale, which keeps the two sides alike.
    BezierCurves bc(std::vector<engine::Vector2>{{0.0f, Height}, {Width, h}, {0.0f, -Height}, {-Width, h}});
    bc.ScaleTangents(0, TopScale);
    bc.ScaleTangents(1, SideScale);
    bc.ScaleTangents(2, BottomScale);
    bc.ScaleTangents(3, SideScale);
    const float total = bc.CalculateRelativeLength();
    path.resize(size_t(n));
    // Divides by n, not n - 1, so the end of the curve is never sampled: with 8 points the last
    // lies at 7/8 of the length, and the top isn't repeated when the outline closes.
    for (int i = 0; i < n; ++i)
        bc.EvaluateRelative(total * static_cast<float>(i) / static_cast<float>(n), path[size_t(i)]);
}

// May trigger the first load of the shape mesh. The mesh branch measures a full extent while Width
// and Height are half extents: a mesh 2 wide and 3 high gives 3, a BLOB with Width 1 and Height
// 1.5 gives 1.5.
float BlobDescription::Radius() const {
    if (ShapeType == BlobShapeType::MESH) {
        if (auto mesh = GetShapeMesh()) {
            const engine::Vector3 size = mesh->bounds().size();
            return std::max(size.x, size.y);
        }
    }
    return std::max(Width, Height);
}

engine::Ref<engine::Mesh> BlobDescription::GetShapeMesh() const {
    if (shapeMesh || shapeMeshTried) return shapeMesh;
    // Set before any outcome is known, so a missing key or a failed load is also final: later
    // calls return null without loading or warning again. Changing ShapeMesh after the first call
    // therefore has no effect.
    shapeMeshTried = true;
    if (ShapeMesh.empty()) {
        if (ShapeType == BlobShapeType::MESH)
            engine::Debug::LogWarning("[BlobDescription] " + name() + " has no ShapeMesh");
        return nullptr;
    }
    shapeMesh = ScopedAssets::Load<engine::Mesh>(ShapeMesh);
    if (!shapeMesh) engine::Debug::LogWarning("[BlobDescription] " + name() + ": no mesh " + ShapeMesh);
    return shapeMesh;
}

void BlobDescription::SetShapeMesh(engine::Ref<engine::Mesh> mesh) {
    shapeMesh = std::move(mesh);
    // Marks the load as done even for a null mesh, so passing null leaves the description without
    // a mesh and doesn't bring back loading by key.
    shapeMeshTried = true;
}

bool BlobDescription::IsValidSymbol(std::string_view symbol) {
    if (symbol.empty() || symbol.size() > 32) return false;
    return std::all_of(symbol.begin(), symbol.end(), [](char c) {
        // Leaving out the dot and both slashes keeps a symbol from reaching outside "Elements/":
        // "../H" fails on its first character. The explicit ranges don't depend on the locale, as
        // isalnum would.
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::string BlobDescription::DescriptionKey(std::string_view symbol) {
    if (!IsValidSymbol(symbol)) return {};
    return "Elements/" + std::string(symbol) + ".asset";
}

engine::Ref<BlobDescription> BlobDescription::Load(std::string_view symbol) {
    const std::string key = DescriptionKey(symbol);
    // A valid symbol never gives an empty key, so empty can stand for a refused symbol. The
    // message leaves the refused text out; the later one prints the key, which by then holds only
    // checked characters.
    if (key.empty()) {
        engine::Debug::LogWarning("[BlobDescription] Not an element symbol; nothing loaded");
        return nullptr;
    }
    auto description = ScopedAssets::Load<BlobDescription>(key);
    if (!description) {
        engine::Debug::LogWarning("[BlobDescription] No " + key + " in the game's content");
        return nullptr;
    }
    // The asset's name is its symbol, whatever the file says.
    if (description->name() != symbol) description->SetName(std::string(symbol));
    return description;
}

engine::Ref<BlobDescription> BlobDescription::FromJsonText(std::string_view text, std::string& error) {
    auto obj = engine::ScriptableObject::FromJson(text, error);
    if (!obj) return nullptr;
    // Text can parse well and still describe another type of object, in which case the cast gives
    // null and the error is set here. Unlike Load, this keeps the name the text gives.
    auto description = obj.As<BlobDescription>();
    if (!description) error = "not a Zintra.BlobDescription";
    return description;
}

void RegisterBlobDescription() { engine::TypeRegistry::Register<BlobDescription>(); }

} // namespace Zintra
