// The material and transform helpers' bodies.
#include "games/sushi/kit/Materials.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <regex>
#include <string>

namespace Maroki {

// --- material cache ------------------------------------------------------------------------------

engine::Ref<engine::Material> MaterialCache::Get(const engine::Ref<engine::Material>& shared) {
    if (!shared) return nullptr;
    for (const auto& e : _materials)
        if (e.sharedMaterial.get() == shared.get()) return e.materialInstance;
    // Lookup goes by pointer, so two materials with equal contents still get a copy each, while
    // repeated requests for one pointer share a single copy.
    auto copy = engine::MakeRef<engine::Material>(*shared);
    _materials.push_back({shared, copy});
    return copy;
}

// The reverse of Get, comparing addresses on the copy side. It works only while the entry exists,
// so ask before Destroy.
engine::Ref<engine::Material> MaterialCache::GetShared(const engine::Ref<engine::Material>& cached) const {
    for (const auto& e : _materials)
        if (e.materialInstance.get() == cached.get()) return e.sharedMaterial;
    return nullptr;
}

void MaterialCache::CacheRenderers(const engine::Ref<engine::Transform>& root) {
    if (!root) return;
    // Renderers that start on the same shared material end up on the same copy, because Get finds
    // the entry made for the first of them.
    for (auto& r : root->GetComponentsInChildren<engine::Renderer>(false)) {
        if (!r->enabled()) continue;
        if (auto m = Get(r->sharedMaterial())) r->SetSharedMaterial(m);
    }
}

void MaterialCache::Destroy() {
    // Renderers are not put back on their shared materials here. A caller that wants that has to
    // look them up through GetShared first.
    for (auto& e : _materials)
        if (e.materialInstance) engine::Object::DestroyImmediate(e.materialInstance);
    _materials.clear();
}

void MaterialCache::SetFloat(std::string_view name, float v) { SetFloat(engine::Shader::PropertyToID(name), v); }
// The write reaches the copies that exist now. A copy made by a later Get starts from its shared
// material and has none of the earlier writes.
void MaterialCache::SetFloat(int id, float v) {
    for (auto& e : _materials) e.materialInstance->SetFloat(id, v);
}
// The name is turned into an id once, before the loop, rather than once per copy.
void MaterialCache::SetVector(std::string_view name, const engine::Vector4& v) {
    const int id = engine::Shader::PropertyToID(name);
    for (auto& e : _materials) e.materialInstance->SetVector(id, v);
}
void MaterialCache::SetColor(int id, const engine::Color& c) {
    for (auto& e : _materials) e.materialInstance->SetColor(id, c);
}
void MaterialCache::SetColor32(int id, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // Maps 0..255 onto 0..1: 255 becomes 1.0, 51 becomes 0.2 and 0 stays 0.
    SetColor(id, engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f));
}
void MaterialCache::SetTexture(int id, const engine::Ref<engine::Texture>& t) {
    for (auto& e : _materials) e.materialInstance->SetTexture(id, t);
}
float MaterialCache::GetFloat(std::string_view name) const {
    // The first copy can answer for the rest only when the value was set through the cache after
    // all copies were made; otherwise each copy may hold its own.
    return _materials.empty() ? 0.0f : _materials.front().materialInstance->GetFloat(name);
}

// --- material db ---------------------------------------------------------------------------------

MaterialDB::MaterialDB(size_t capacity) {
    // This only reserves room. Both lists start empty, and Add may go past the capacity.
    _materials.reserve(capacity);
    _ids.reserve(capacity);
}
// The two lists run in parallel: the material at index i belongs to the id at index i, so they
// must grow and shrink together. A repeated id is stored again but stays hidden: after Add(3, A)
// and Add(3, B), GetMaterial(3) still gives A.
void MaterialDB::Add(int id, const engine::Ref<engine::Material>& m) {
    _materials.push_back(m);
    _ids.push_back(id);
}
engine::Ref<engine::Material> MaterialDB::GetMaterial(int id) const {
    for (size_t i = 0; i < _ids.size(); ++i)
        if (_ids[i] == id) return _materials[i];
    return nullptr;
}
void MaterialDB::Unsetup() {
    _materials.clear();
    _ids.clear();
}

// --- safe transform ------------------------------------------------------------------------------

void SafeTransform::Update(const engine::Transform& t, bool l2w, bool w2l, bool pos, bool rot) {
    // Each flag refreshes one stored value, and a value left out keeps what the last Update gave
    // it, or its identity or zero default. Values taken in different calls can therefore describe
    // different moments.
    if (l2w) localToWorldMatrix = t.localToWorldMatrix();
    if (w2l) worldToLocalMatrix = t.worldToLocalMatrix();
    if (pos) position = t.position();
    if (rot) rotation = t.rotation();
    // This records that Update ran, not which of the values it refreshed.
    _isSet = true;
}
engine::Vector3 SafeTransform::TransformPoint(const engine::Vector3& p) const {
    // With w = 1 the matrix's translation applies, so the local origin maps to the stored world
    // location.
    return engine::Vector3(localToWorldMatrix * engine::Vector4(p, 1.0f));
}
// Uses the stored inverse matrix and does not derive it from localToWorldMatrix, so it is only as
// recent as the last Update with the worldToLocal flag on.
engine::Vector3 SafeTransform::InverseTransformPoint(const engine::Vector3& p) const {
    return engine::Vector3(worldToLocalMatrix * engine::Vector4(p, 1.0f));
}
engine::Vector3 SafeTransform::TransformDirection(const engine::Vector3& d) const {
    // With w = 0 the translation drops out, but scale stays in and the result is not normalised:
    // under a uniform scale of 2 a unit direction comes back with length 2.
    return engine::Vector3(localToWorldMatrix * engine::Vector4(d, 0.0f));
}
engine::Vector3 SafeTransform::InverseTransformDirection(const engine::Vector3& d) const {
    return engine::Vector3(worldToLocalMatrix * engine::Vector4(d, 0.0f));
}

// --- vectors -------------------------------------------------------------------------------------

namespace {
bool MaterialsApprox(float a, float b) {
    return std::fabs(b - a) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
}
// The angle in degrees, from 0 to 180. A vector of nearly no length has no direction and gives 0,
// so FindClosestVector ranks it as a perfect match.
float MaterialsAngle(const engine::Vector3& a, const engine::Vector3& b) {
    const double s = std::sqrt(double(glm::dot(a, a)) * double(glm::dot(b, b)));
    if (s < 1e-15) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN.
    const double c = std::clamp(double(glm::dot(a, b)) / s, -1.0, 1.0);
    return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}
} // namespace

// Measures one vector, not two points: (3, 7, 4) gives 5, with y ignored. For a distance between
// points, pass their difference.
float Vector3Extensions::XZDistance(const engine::Vector3& a) { return std::sqrt(a.x * a.x + a.z * a.z); }

// Tests only where c falls along the line from a to b, not how far it is from that line. With a at
// the origin and b = (10, 0, 0), c = (4, 50, 0) projects to 4 and passes. Both ends are excluded.
bool Vector3Extensions::IsBetween(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c) {
    const float L = glm::length(b - a);
    // When a and b nearly coincide the direction becomes zero, which makes p 0 and the answer
    // false, and avoids a division by zero.
    const engine::Vector3 u = L <= 0.00001f ? engine::Vector3(0.0f) : (b - a) / L;
    const float p = glm::dot(c - a, u);
    return 0.0f < p && p < L;
}

engine::Vector3 Vector3Extensions::FindClosestVector(const engine::Vector3& target, float& angle,
                                                     const std::vector<engine::Vector3>& vectors) {
    // Set before the early returns, so -1 tells the caller that no angle was measured.
    angle = -1.0f;
    if (vectors.empty()) return engine::Vector3(0.0f);
    engine::Vector3 best = vectors[0];
    if (vectors.size() == 1) return best;
    float bestAngle = std::numeric_limits<float>::infinity();
    for (const auto& v : vectors) {
        const float a = MaterialsAngle(target, v);
        if (a < bestAngle) {
            bestAngle = a;
            best = v;
        }
    }
    angle = bestAngle;
    return best;
}

engine::Vector3 Vector3Extensions::FindClosestPoint(const engine::Vector3& point,
                                                    const std::vector<engine::Vector3>& points) {
    // An empty list hands back the query point itself, which looks the same as an exact hit.
    // Callers that care must check the list first.
    if (points.empty()) return point;
    engine::Vector3 best = points[0];
    float bestDistance = glm::length(points[0] - point);
    for (const auto& p : points) {
        const float d = glm::length(p - point);
        // The strict comparison keeps the earliest of equally near points.
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// Each axis is judged with its own tolerance, so a tiny difference on an axis near zero fails even
// when the other axes are large.
bool Vector3Extensions::Approximately(const engine::Vector3& a, const engine::Vector3& b) {
    return MaterialsApprox(a.x, b.x) && MaterialsApprox(a.y, b.y) && MaterialsApprox(a.z, b.z);
}

// --- transforms ----------------------------------------------------------------------------------

void TransformExtensions::ResetToPivot(engine::Transform& t) {
    t.SetLocalPosition(engine::Vector3(0.0f));
    t.SetLocalScale(engine::Vector3(1.0f));
    // The first argument is w, which makes this the identity rotation.
    t.SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

void TransformExtensions::ParentAndReset(engine::Transform& t, const engine::Ref<engine::Transform>& parent) {
    t.SetParent(parent);
    // The reset comes after the parent change, so the zeroed local values are relative to the new
    // parent whatever SetParent did to them.
    ResetToPivot(t);
}

namespace {
template <class Match>
engine::Ref<engine::Transform> MaterialsFind(const engine::Ref<engine::Transform>& t, const Match& match, bool self) {
    // The parent is tested before its children, and the first match ends the walk. The self flag
    // concerns only the starting transform, since the recursion passes true. A transform without a
    // game object cannot match, but its children are still searched.
    if (!t) return nullptr;
    if (self) {
        auto go = t->gameObject();
        if (go && match(go->name())) return t;
    }
    for (int i = 0; i < t->childCount(); ++i)
        if (auto found = MaterialsFind(t->GetChild(i), match, true)) return found;
    return nullptr;
}
bool MaterialsRegex(std::string_view expression, std::regex& out) {
    // std::regex throws on a malformed expression. Turning that into false lets the searches
    // answer with no result instead of an exception.
    try {
        out = std::regex(std::string(expression));
        return true;
    } catch (const std::regex_error&) {
        return false;
    }
}
} // namespace

engine::Ref<engine::Transform> TransformExtensions::FindRecursively(const engine::Ref<engine::Transform>& t,
                                                                    std::string_view name, bool self) {
    return MaterialsFind(
        t, [&](const std::string& n) { return n == name; }, self);
}

engine::Ref<engine::Transform> TransformExtensions::FindMatchingInChildren(const engine::Ref<engine::Transform>& t,
                                                                           std::string_view expression) {
    std::regex re;
    if (!t || !MaterialsRegex(expression, re)) return nullptr;
    // Only direct children are looked at. The expression is not anchored: "plate" matches
    // "plate_02", while "^plate$" does not.
    for (int i = 0; i < t->childCount(); ++i) {
        auto c = t->GetChild(i);
        auto go = c ? c->gameObject() : nullptr;
        if (go && std::regex_search(go->name(), re)) return c;
    }
    return nullptr;
}

engine::Ref<engine::Transform> TransformExtensions::FindMatchingRecursively(const engine::Ref<engine::Transform>& t,
                                                                            std::string_view expression, bool self) {
    std::regex re;
    // Compiled once here and reused for each name in the walk. A null starting transform is
    // handled by MaterialsFind.
    if (!MaterialsRegex(expression, re)) return nullptr;
    return MaterialsFind(
        t, [&](const std::string& n) { return std::regex_search(n, re); }, self);
}

// --- the rest of the helpers ----------------------------------------------------------------------

void MaterialCache::SetVector(int id, const engine::Vector4& v) {
    for (auto& e : _materials) e.materialInstance->SetVector(id, v);
}

float MaterialCache::GetFloat(int id) const {
    return _materials.empty() ? 0.0f : _materials.front().materialInstance->GetFloat(id);
}

float Vector2Extensions::Random(const engine::Vector2& range) { return engine::Random::Range(range.x, range.y); }

engine::Vector3 Vector3Extensions::FindClosestVector(const engine::Vector3& target,
                                                     const std::vector<engine::Vector3>& vectors) {
    float angle = 0.0f;
    return FindClosestVector(target, angle, vectors);
}

float Vector3Extensions::DistanceToRay(const engine::Vector3& point, const engine::Ray& ray) {
    // The cross product with a unit direction has the length of the perpendicular offset. The line
    // runs both ways: for a ray from the origin along +z, the point (3, 4, -5) behind it measures
    // 5.
    return glm::length(glm::cross(ray.direction, point - ray.origin));
}

std::vector<engine::Ref<engine::Transform>> TransformExtensions::FindAllMatchingRecursively(
    const engine::Ref<engine::Transform>& t, std::string_view expression, bool self) {
    std::vector<engine::Ref<engine::Transform>> found;
    std::regex re;
    if (!t || !MaterialsRegex(expression, re)) return found;
    // A std::function, because the lambda has to call itself by name. It captures by reference and
    // does not outlive this call.
    std::function<void(const engine::Ref<engine::Transform>&, bool)> walk =
        [&](const engine::Ref<engine::Transform>& at, bool includeAt) {
            if (!at) return;
            auto go = at->gameObject();
            if (includeAt && go && std::regex_search(go->name(), re)) found.push_back(at);
            for (int i = 0; i < at->childCount(); ++i) walk(at->GetChild(i), true);
        };
    walk(t, self);
    return found;
}

void TransformExtensions::CopyTR(engine::Transform& t, const engine::Transform& other) {
    t.SetPositionAndRotation(other.position(), other.rotation());
}

void TransformExtensions::CopyTRS(engine::Transform& t, const engine::Transform& other) {
    CopyTR(t, other);
    t.SetLocalScale(other.localScale());
}

void TransformExtensions::CopyTRSLossy(engine::Transform& t, const engine::Transform& other) {
    CopyTR(t, other);
    // With the other at local scale 2 under a parent of scale 3, this writes 6 where CopyTRS
    // writes 2. The world sizes agree only if this transform's own parents add no scale.
    t.SetLocalScale(other.lossyScale());
}

engine::Vector3 TransformExtensions::ConvertPointFrom(const engine::Transform& from, const engine::Vector3& p,
                                                      const engine::Transform& to) {
    // Goes through world space: out of `from`, then into `to`. The two transforms need no common
    // parent.
    return to.InverseTransformPoint(from.TransformPoint(p));
}

engine::Vector3 TransformExtensions::ConvertVectorFrom(const engine::Transform& from, const engine::Vector3& v,
                                                       const engine::Transform& to) {
    return to.InverseTransformVector(from.TransformVector(v));
}

engine::Vector3 TransformExtensions::ConvertDirectionFrom(const engine::Transform& from, const engine::Vector3& d,
                                                          const engine::Transform& to) {
    return to.InverseTransformDirection(from.TransformDirection(d));
}

void SceneObjectExtensions::SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    auto t = object.transform();
    for (int i = 0; t && i < t->childCount(); ++i)
        if (auto child = t->GetChild(i))
            if (auto go = child->gameObject()) SetLayerRecursively(*go, layer);
}

engine::Vector3 CameraExtensions::Reproject(const engine::Camera& camera, const engine::Camera& target,
                                            const engine::Vector3& pos) {
    // The screen point's z carries the depth, so it passes to the target camera unchanged along
    // with x and y.
    return target.ScreenToWorldPoint(camera.WorldToScreenPoint(pos));
}

} // namespace Maroki
