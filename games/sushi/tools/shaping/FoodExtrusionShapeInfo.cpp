/*
 * Holds the catalogue of cross-section outlines and turns each one into a cached Shape when first
 * asked. Read fills a hub from JSON text, and each info in it then builds its whole-log shape or
 * the pieces inside a roll through the caller's ShapeCreator. A cross-section settles its points
 * first, then its bounds, then its texture coordinates, and last its Shape, each kept for later
 * calls. Pieces of the larger sets borrow their bounds from the first piece of set 0, so that
 * piece must exist before them. The infos share one tracer owned by the hub and must not use it
 * after the hub is gone.
 */
#include "games/sushi/tools/shaping/FoodExtrusionShapeInfo.h"

#include "games/sushi/tools/shaping/Shape.h"

#include "games/kit/scene/ScopedAsset.h"
#include "games/sushi/food/ColliderOutlines.h"
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/AnimationCurveHub.h"

#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Maroki {

using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

// [SECTION] Tracing ---------------------------------------------------------------------------------

ExtrusionOutlineTracer::ExtrusionOutlineTracer() = default;
// Defined here rather than in the header, where ColliderOutlines is just a forward declaration and
// the unique_ptr could not delete it.
ExtrusionOutlineTracer::~ExtrusionOutlineTracer() = default;

// Gives an empty outline for a null mesh or when nothing could be traced. The tracing helper is
// made on the first real call and reused, so a catalogue whose outlines are all authored never
// creates it.
std::vector<Vector2> ExtrusionOutlineTracer::Trace(const engine::Ref<engine::Mesh>& mesh, float scale,
                                                   float tolerance) {
    if (!mesh) return {};
    if (!_outlines) _outlines = std::make_unique<ColliderOutlines>();
    auto paths = _outlines->GenerateColliderHullPaths(mesh, Vector3(scale), engine::Quat::identity, tolerance, false);
    // A mesh may yield several paths, but a cross-section is one closed outline, so the first is
    // taken and the rest are dropped.
    return paths.empty() ? std::vector<Vector2>{} : paths.front();
}

// [SECTION] One cross-section ------------------------------------------------------------------------

FoodExtrusionShapeInfo::FoodShapeMesh::FoodShapeMesh(engine::Ref<engine::Mesh> mesh, std::vector<Vector2> verts,
                                                     bool repivot, FoodShapeMesh* baseShapeMesh,
                                                     ExtrusionOutlineTracer* tracer)
    : extrusionMesh(std::move(mesh)), repivotShape(repivot), _extrusionShapeVertices(std::move(verts)),
      _baseFoodShapeMesh(baseShapeMesh ? baseShapeMesh : this), _tracer(tracer) {}

// Hands out the same Shape once one has been made. A null result is not remembered, so an outline
// the creator refuses is tried, and warned about, again on the next call.
std::shared_ptr<Shape> FoodExtrusionShapeInfo::FoodShapeMesh::GetShape(ShapeCreator& shapeCreator) {
    if (_generatedShape) return _generatedShape;
    // The base's boxes are needed first.
    if (_baseFoodShapeMesh != this) _baseFoodShapeMesh->GetShape(shapeCreator);
    // Both lists have one entry per point, which CreateShape insists on. It takes the points by
    // value, so its reordering and moving leave the cached list here intact. Passing coordinates
    // also means the outline is used as it stands, without the simplifying step.
    const auto& points = GetExtrusionShapePoints();
    const auto& uvs = GetExtrusionShapePointsUV();
    _generatedShape = shapeCreator.CreateShape(points, &uvs, repivotShape);
    return _generatedShape;
}

// Settles the outline and its bounding box together; the texture coordinates rely on that box, so
// they call this first. An authored outline wins, and tracing happens when there is none but a
// mesh and a tracer are at hand. If neither gives points, the list stays empty and GetShape ends
// with no Shape.
const std::vector<Vector2>& FoodExtrusionShapeInfo::FoodShapeMesh::GetExtrusionShapePoints() {
    if (_pointsKnown) return _shapeVertices;
    // Set before the work, so an empty result counts as known too and the mesh is not traced again
    // on every call.
    _pointsKnown = true;
    _shapeVertices = _extrusionShapeVertices;
    if (_shapeVertices.empty() && extrusionMesh && _tracer) {
        _shapeVertices = _tracer->Trace(extrusionMesh, shapeScaleFactor, shapeTolerance);
        engine::Debug::Log(extrusionMesh->name() + " custom call");
    }
    if (_baseFoodShapeMesh != this) {
        // Called for its side effect: the base's box is filled in by this call, and copying it
        // earlier would give zeros.
        _baseFoodShapeMesh->GetExtrusionShapePoints();
        _shapeBoundsMin = _baseFoodShapeMesh->_shapeBoundsMin;
        _shapeBoundsMax = _baseFoodShapeMesh->_shapeBoundsMax;
        _shapeBoundsSize = _baseFoodShapeMesh->_shapeBoundsSize;
    } else if (!_shapeVertices.empty()) {
        // Starting from a real point rather than from zero keeps the origin out of the box when
        // the outline lies wholly to one side of it.
        _shapeBoundsMin = _shapeBoundsMax = _shapeVertices[0];
        for (const auto& p : _shapeVertices) {
            _shapeBoundsMin = glm::min(_shapeBoundsMin, p);
            _shapeBoundsMax = glm::max(_shapeBoundsMax, p);
        }
        _shapeBoundsSize = _shapeBoundsMax - _shapeBoundsMin;
    }
    return _shapeVertices;
}

// Gives one coordinate per outline point, in the same order: x and y place the point on the
// texture, z says how far round the outline it lies. The result is kept, so the remap curve in
// force at the first call stays baked in.
const std::vector<Vector3>& FoodExtrusionShapeInfo::FoodShapeMesh::GetExtrusionShapePointsUV() {
    if (_uvsKnown) return _shapeUVs;
    _uvsKnown = true;
    // Must come before the mapping below, since it also fills the outline box that the points are
    // measured against.
    const auto& points = GetExtrusionShapePoints();
    if (_baseFoodShapeMesh == this) {
        // The box of the cross-section mesh's coordinates; the whole texture without a mesh.
        if (extrusionMesh && !extrusionMesh->uv().empty()) {
            // Without a mesh, or with one that has no coordinates, the defaults from 0 to 1 stay
            // in place.
            Vector2 mn = extrusionMesh->uv()[0], mx = mn;
            for (const auto& uv : extrusionMesh->uv()) {
                mn = glm::min(mn, uv);
                mx = glm::max(mx, uv);
            }
            _shapeBoundsUVMin = mn;
            _shapeBoundsUVMax = mx;
            _shapeBoundsUVSize = mx - mn;
        }
    } else {
        // Makes sure the base has worked out its coordinate box before it is copied. Piece and
        // base then map through the same two boxes, so a point at the same position gets the same
        // x and y in both.
        _baseFoodShapeMesh->GetExtrusionShapePointsUV();
        _shapeBoundsUVMin = _baseFoodShapeMesh->_shapeBoundsUVMin;
        _shapeBoundsUVMax = _baseFoodShapeMesh->_shapeBoundsUVMax;
        _shapeBoundsUVSize = _baseFoodShapeMesh->_shapeBoundsUVSize;
    }
    // Each point's place in the outline box, mapped into the coordinate box; the third component
    // runs round the perimeter in point order from the topmost point (0 there), through the
    // restaurant's remap curve.
    const size_t n = points.size();
    std::vector<float> walked(n, 0.0f);
    float perimeter = 0.0f;
    size_t top = 0;
    for (size_t i = 0; i < n; ++i) {
        // For the square (0,0), (1,0), (1,1), (0,1) this stores 0, 1, 2 and 3, and the perimeter
        // ends at 4, because the modulo below adds the closing edge.
        walked[i] = perimeter; // the way along the outline from point 0 to point i
        perimeter += glm::length(points[(i + 1) % n] - points[i]);
        // The strict comparison keeps the first of several equally high points, so in that square
        // the start is point 2, not point 3.
        if (points[i].y > points[top].y) top = i;
    }
    const engine::AnimationCurve* remap = nullptr;
    // The manager, its curves or the curve's keys may be absent; the plain fraction of the
    // perimeter is then used unchanged.
    if (auto* foods = FoodManager::Instance();
        foods && foods->curves && !foods->curves->general.remapExtrusionUVMapCurve.keys().empty())
        remap = &foods->curves->general.remapExtrusionUVMapCurve;
    _shapeUVs.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = points[i];
        // An outline with no width or height would divide by zero here, so it takes the middle of
        // the texture box instead. Otherwise a box from -2 to 2 puts x = 1 at 0.75, and a
        // coordinate box starting at 0.2 with size 0.4 turns that into 0.5.
        auto place = [](float x, float mn, float size) { return size > 0.0f ? (x - mn) / size : 0.5f; };
        const float u = _shapeBoundsUVMin.x + _shapeBoundsUVSize.x * place(p.x, _shapeBoundsMin.x, _shapeBoundsSize.x);
        const float v = _shapeBoundsUVMin.y + _shapeBoundsUVSize.y * place(p.y, _shapeBoundsMin.y, _shapeBoundsSize.y);
        float d = walked[i] - walked[top];
        // Points listed before the topmost one come out negative and wrap round. In the square,
        // point 0 gives 0 - 2 + 4 = 2, so 0.5 of the way, while point 3 gives 1, so 0.25.
        if (d < 0.0f) d += perimeter;
        const float along = perimeter > 0.0f ? d / perimeter : 0.0f;
        _shapeUVs.emplace_back(u, v, remap ? remap->Evaluate(along) : along);
    }
    return _shapeUVs;
}

// [SECTION] Pieces inside a roll -----------------------------------------------------------------------

FoodExtrusionShapeInfo::InsideMakiShapeMesh::InsideMakiShapeMesh(const std::vector<engine::Ref<engine::Mesh>>& meshes,
                                                                 const std::vector<std::vector<Vector2>>& shapeVerts,
                                                                 FoodShapeMesh* baseMesh,
                                                                 ExtrusionOutlineTracer* tracer) {
    // The longer list sets the number of pieces: two meshes with three outlines make three pieces,
    // the last without a mesh. Pieces are not repivoted, so each keeps its authored place within
    // the cross-section instead of being centred on the origin.
    const size_t count = std::max(meshes.size(), shapeVerts.size());
    for (size_t i = 0; i < count; ++i)
        _meshes.push_back(std::make_unique<FoodShapeMesh>(
            i < meshes.size() ? meshes[i] : nullptr, i < shapeVerts.size() ? shapeVerts[i] : std::vector<Vector2>{},
            false, baseMesh, tracer));
}

// The pointer stays owned by this set. Out-of-range numbers are clamped, so -1 gives the first
// piece and 5 in a set of three gives the last.
FoodExtrusionShapeInfo::FoodShapeMesh* FoodExtrusionShapeInfo::InsideMakiShapeMesh::GetFoodShape(int foodPiece) {
    // Has to come before the clamp, whose upper limit would be -1 for an empty set, below its
    // lower limit.
    if (_meshes.empty()) return nullptr;
    return _meshes[std::clamp(foodPiece, 0, count() - 1)].get();
}

std::shared_ptr<Shape> FoodExtrusionShapeInfo::InsideMakiShapeMesh::GetShape(ShapeCreator& shapeCreator,
                                                                             int foodPiece) {
    auto* piece = GetFoodShape(foodPiece);
    return piece ? piece->GetShape(shapeCreator) : nullptr;
}

// [SECTION] The info ------------------------------------------------------------------------------------

FoodExtrusionShapeInfo::FoodExtrusionShapeInfo() = default;
FoodExtrusionShapeInfo::~FoodExtrusionShapeInfo() = default;

// The mesh, outline and tracer are copied into the cross-section on the first call, so changing
// those fields afterwards has no effect on it. The whole log is its own base and is centred on the
// origin.
std::shared_ptr<Shape> FoodExtrusionShapeInfo::GetShape(ShapeCreator& shapeCreator) {
    if (!_extrusionShapeMesh)
        _extrusionShapeMesh = std::make_unique<FoodShapeMesh>(extrusionMesh, extusionShapeVerts, true, nullptr, tracer);
    auto shape = _extrusionShapeMesh->GetShape(shapeCreator);
    if (shape) shape->shapeType = shapeType;
    return shape;
}

// Picks a set by the number of ingredients, then a piece within it. Sets are built when first
// needed and kept, so insideMakiMeshes must be complete before the first call.
std::shared_ptr<Shape> FoodExtrusionShapeInfo::GetInsideShape(ShapeCreator& shapeCreator, int totalFoodPieces,
                                                              int foodPiece) {
    if (insideMakiMeshes.empty()) return nullptr;
    const int length = static_cast<int>(insideMakiMeshes.size());
    if (_insideMakiMeshes.empty()) {
        _insideMakiMeshes.resize(length);
        // Set 0 is built first whichever set was asked for, because its first piece is the base of
        // all the others. Its own pieces get no base and so use their own boxes.
        _insideMakiMeshes[0] = std::make_unique<InsideMakiShapeMesh>(
            insideMakiMeshes[0].meshes, insideMakiMeshes[0].convertedVerts, nullptr, tracer);
    }
    // With two authored sets, three ingredients ask for index 2 and get 1; zero ingredients ask
    // for -1 and get 0.
    const int n = std::clamp(totalFoodPieces - 1, 0, length - 1);
    if (!_insideMakiMeshes[n])
        _insideMakiMeshes[n] =
            std::make_unique<InsideMakiShapeMesh>(insideMakiMeshes[n].meshes, insideMakiMeshes[n].convertedVerts,
                                                  _insideMakiMeshes[0]->GetFoodShape(0), tracer);
    // A negative piece number counts as the first piece; one past the end is clamped further down.
    auto shape = _insideMakiMeshes[n]->GetShape(shapeCreator, std::max(foodPiece, 0));
    if (shape) shape->shapeType = shapeType;
    return shape;
}

engine::Ref<engine::Mesh> FoodExtrusionShapeInfo::GetInstanceMeshWithRetargetedUVs(Vector2 uvScale, Vector2 uvOffset,
                                                                                   const engine::Quaternion& rot,
                                                                                   Vector3 scale) {
    if (!fullMesh) return nullptr;
    // The arrays are read from fullMesh once and transformed afresh for each copy, so results do
    // not build up from call to call. fullMesh should therefore not be replaced after the first
    // call.
    if (!_fullMeshRead) {
        _fullMeshRead = true;
        _uvs = fullMesh->uv();
        _positions = fullMesh->vertices();
        _normals = fullMesh->normals();
    }
    // Copying the whole mesh carries over what is not rewritten below, and the shared fullMesh
    // stays untouched.
    auto mesh = engine::MakeRef<engine::Mesh>(*fullMesh);
    const engine::Matrix4x4 m = engine::TRS(Vector3(0.0f), rot, scale);
    std::vector<Vector2> uvs(_uvs.size());
    // With a scale of 0.5 and an offset of 0.25, coordinates from 0 to 1 land between 0.25 and
    // 0.75.
    for (size_t i = 0; i < _uvs.size(); ++i) uvs[i] = uvOffset + uvScale * _uvs[i];
    std::vector<Vector3> positions(_positions.size()), normals(_normals.size());
    for (size_t i = 0; i < _positions.size(); ++i) positions[i] = engine::MultiplyPoint3x4(m, _positions[i]);
    for (size_t i = 0; i < _normals.size(); ++i) normals[i] = engine::MultiplyVector(m, _normals[i]);
    mesh->SetVertices(std::move(positions));
    // Vertices are set first because the normals and coordinates are checked against their number.
    // A list of another length, such as an empty one, is not applied.
    if (normals.size() == mesh->vertices().size()) mesh->SetNormals(std::move(normals));
    if (uvs.size() == mesh->vertices().size()) mesh->SetUVs(std::move(uvs));
    mesh->SetColors32(std::vector<engine::Color32>(mesh->vertices().size(), engine::Color32{0, 0, 0, 0}));
    // The copied bounds belong to the untransformed vertices, so they are worked out again after
    // the turn and scale.
    mesh->RecalculateBounds();
    return mesh;
}

// [SECTION] The hub ---------------------------------------------------------------------------------------

FoodExtrusionShapeInfoHub::FoodExtrusionShapeInfoHub() : _tracer(std::make_unique<ExtrusionOutlineTracer>()) {}
FoodExtrusionShapeInfoHub::~FoodExtrusionShapeInfoHub() = default;

FoodExtrusionShapeInfo* FoodExtrusionShapeInfoHub::GetShape(FoodExtrusionFoodShapeType shapeType) const {
    for (const auto& info : blueprints)
        if (info && info->shapeType == shapeType) return info.get();
    return blueprints.empty() ? nullptr : blueprints.front().get();
}

namespace {

// A name's position here is cast straight to the enum, so the order must match the enum's values;
// a new type needs its name at the matching place.
constexpr std::array<std::string_view, 10> kShapeTypeNames{"None",   "Cross",    "Heart",    "Long", "Round",
                                                           "Square", "Triangle", "HalfRing", "Star", "Default"};
// Caps on what a catalogue may hold. kMaxSets limits both the sets of one shape and the pieces
// within one set.
constexpr size_t kMaxInfos = 64, kMaxSets = 8, kMaxOutlinePoints = 512;
constexpr float kMaxScale = 100.0f;

// Both limits are inclusive, and out is left alone on failure. The check is done in double, before
// narrowing, so a number too large for a float is refused rather than converted.
bool ReadShapeNumber(const json& j, float lo, float hi, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) return false;
    out = static_cast<float>(v);
    return true;
}

// Appends to out, and on failure leaves the points read so far in it, so callers must drop it. An
// empty list is accepted and means the outline is to be traced.
bool ReadShapeOutline(const json& j, std::vector<Vector2>& out) {
    if (!j.is_array() || j.size() > kMaxOutlinePoints) return false;
    for (const auto& p : j) {
        Vector2 q;
        if (!p.is_array() || p.size() != 2 ||
            !ReadShapeNumber(p[0], -ShapeCreator::kMaxCoordinate, ShapeCreator::kMaxCoordinate, q.x) ||
            !ReadShapeNumber(p[1], -ShapeCreator::kMaxCoordinate, ShapeCreator::kMaxCoordinate, q.y))
            return false;
        out.push_back(q);
    }
    return true;
}

// A missing key is a success and leaves the default in out. On failure some components may already
// be overwritten, which does no harm in Read because the whole info is thrown away.
bool ReadShapeVector(const json& r, const char* key, float lo, float hi, Vector3& out) {
    if (!r.contains(key)) return true;
    const json& j = r[key];
    return j.is_array() && j.size() == 3 && ReadShapeNumber(j[0], lo, hi, out.x) &&
           ReadShapeNumber(j[1], lo, hi, out.y) && ReadShapeNumber(j[2], lo, hi, out.z);
}

// Leaves the default in place when the key is missing. Zero is accepted, negative scales are not.
bool ReadShapeScale(const json& r, const char* key, float& out) {
    return !r.contains(key) || ReadShapeNumber(r[key], 0.0f, kMaxScale, out);
}

} // namespace

// The match is exact, including case, and out is unchanged when the name is unknown.
bool FoodExtrusionFoodShapeTypeByName(std::string_view name, FoodExtrusionFoodShapeType& out) {
    for (size_t i = 0; i < kShapeTypeNames.size(); ++i)
        if (kShapeTypeNames[i] == name) {
            out = static_cast<FoodExtrusionFoodShapeType>(i);
            return true;
        }
    return false;
}

// All or nothing: the first damaged entry drops the whole hub and returns null, so callers never
// see a partly read catalogue. Keys that are not looked up here are ignored.
std::unique_ptr<FoodExtrusionShapeInfoHub> FoodExtrusionShapeInfoHub::Read(std::string_view text, std::string& error,
                                                                           MeshLookup meshByName) {
    error.clear();
    // The last argument turns exceptions off; bad JSON gives a discarded value, which the next
    // test must catch before anything else is read from it.
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("blueprints") || !j["blueprints"].is_array()) {
        error = "the shape catalogue must be an object with a list of 'blueprints'";
        return nullptr;
    }
    if (j["blueprints"].size() > kMaxInfos) {
        error = "the shape catalogue lists too many shapes";
        return nullptr;
    }
    auto hub = std::make_unique<FoodExtrusionShapeInfoHub>();
    // False means the value has the wrong type. A missing key, an empty name or no lookup function
    // leaves the mesh unset, and a lookup that finds nothing is not treated as damage either.
    auto mesh = [&](const json& r, const char* key, engine::Ref<engine::Mesh>& out) {
        if (!r.contains(key)) return true;
        if (!r[key].is_string()) return false;
        const auto name = r[key].get<std::string>();
        if (!name.empty() && meshByName) out = meshByName(name);
        return true;
    };
    for (const auto& r : j["blueprints"]) {
        auto info = std::make_unique<FoodExtrusionShapeInfo>();
        // A borrowed pointer to the hub's tracer. The tracer sits behind a unique_ptr, so its
        // address holds while the hub lives.
        info->tracer = hub->_tracer.get();
        if (!r.is_object() || !r.contains("shapeType") || !r["shapeType"].is_string() ||
            !FoodExtrusionFoodShapeTypeByName(r["shapeType"].get<std::string>(), info->shapeType)) {
            error = "a shape must name its 'shapeType'";
            return nullptr;
        }
        info->name = r["shapeType"].get<std::string>();
        const std::string where = "shape " + info->name + ": ";
        // The outline may be left out, since it can be traced from the mesh later; only an outline
        // that is present but malformed is an error.
        if (!mesh(r, "extrusionMesh", info->extrusionMesh) || !mesh(r, "fullMesh", info->fullMesh) ||
            (r.contains("extusionShapeVerts") &&
             !ReadShapeOutline(r["extusionShapeVerts"], info->extusionShapeVerts))) {
            error = where + "the cross-section is damaged";
            return nullptr;
        }
        if (!ReadShapeScale(r, "girthScale", info->girthScale) ||
            !ReadShapeScale(r, "cylinderGirthScale", info->cylinderGirthScale) ||
            !ReadShapeScale(r, "coneGirthScale", info->coneGirthScale) ||
            !ReadShapeVector(r, "centerOffset", -kMaxScale, kMaxScale, info->centerOffset) ||
            !ReadShapeVector(r, "fullShapeInsideFillingMeshScaleFactor", 0.0f, kMaxScale,
                             info->fullShapeInsideFillingMeshScaleFactor) ||
            !ReadShapeVector(r, "fullShapeInsideContentMeshScaleFactor", 0.0f, kMaxScale,
                             info->fullShapeInsideContentMeshScaleFactor)) {
            error = where + "a scale or offset is out of range";
            return nullptr;
        }
        if (r.contains("insideMakiMeshes")) {
            const json& sets = r["insideMakiMeshes"];
            if (!sets.is_array() || sets.size() > kMaxSets) {
                error = where + "'insideMakiMeshes' must be a short list";
                return nullptr;
            }
            for (const auto& s : sets) {
                FoodExtrusionShapeInfo::MeshArray set;
                // The object test comes first and the next line depends on this result, so keys
                // are looked up only on a real object.
                const bool meshesOk = !s.is_object() ? false : !s.contains("meshes") || s["meshes"].is_array();
                const bool vertsOk = meshesOk && (!s.contains("convertedVerts") || s["convertedVerts"].is_array());
                if (!vertsOk) {
                    error = where + "a set of inside pieces is damaged";
                    return nullptr;
                }
                if (s.contains("meshes"))
                    for (const auto& m : s["meshes"]) {
                        engine::Ref<engine::Mesh> piece;
                        if (!m.is_string()) {
                            error = where + "an inside piece's mesh must be a name";
                            return nullptr;
                        }
                        if (!m.get<std::string>().empty() && meshByName) piece = meshByName(m.get<std::string>());
                        // An unnamed mesh is pushed as null rather than skipped, because meshes
                        // and outlines are paired by index and a gap would shift every later
                        // piece.
                        set.meshes.push_back(piece);
                    }
                if (s.contains("convertedVerts"))
                    for (const auto& v : s["convertedVerts"]) {
                        std::vector<Vector2> outline;
                        if (!ReadShapeOutline(v, outline)) {
                            error = where + "an inside piece's outline is damaged";
                            return nullptr;
                        }
                        set.convertedVerts.push_back(std::move(outline));
                    }
                // Either list may be the shorter one, but not both empty: the first piece of set 0
                // serves as the base for the other sets.
                if (std::max(set.meshes.size(), set.convertedVerts.size()) == 0 || set.meshes.size() > kMaxSets ||
                    set.convertedVerts.size() > kMaxSets) {
                    error = where + "a set of inside pieces holds no piece or too many";
                    return nullptr;
                }
                info->insideMakiMeshes.push_back(std::move(set));
            }
        }
        hub->blueprints.push_back(std::move(info));
    }
    return hub;
}

// The caller owns the hub and must cope with null, which comes back both for a missing catalogue
// and for a damaged one; the log tells them apart.
std::unique_ptr<FoodExtrusionShapeInfoHub> FoodExtrusionShapeInfoHub::LoadFromContent() {
    auto text = GamesKit::LoadScopedOrBundledAsset<engine::TextAsset>("Data/ExtrusionShapes.json",
                                                                      "Assets/Games/Maroki/Content/_Resources_/");
    if (!text) {
        engine::Debug::LogWarning("[Shapes] The shape catalogue is not there; the shape machine makes no pieces");
        return nullptr;
    }
    std::string error;
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // that MeshLookup is.
    auto hub = Read(text->text(), error, [](const std::string& name) { return FoodModelMesh(name); });
    if (!hub) engine::Debug::LogError("[Shapes] The shape catalogue is damaged (" + error + ")");
    return hub;
}

} // namespace Maroki
