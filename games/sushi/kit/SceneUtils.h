// The game's helpers for scene objects and their parts, beside Utils:
//   - MeshUtils reads a mesh's attributes into shared lists made once (1000 entries, 3000 triangle
//     indices) and hands back the list itself: the next read of the same attribute overwrites it,
//     so a caller copies what it keeps. Main thread only.
//   - ColliderExtensions::Raycast: a collider's own ray test, out to 100 units.
//   - ContactsPoint2DUtils: one shared contact into which a collision's first contact is read.
//   - ObjectUtils: a clone made under a parent, the components of the direct children, a
//     component copied onto another object, a renderer's four-colour set, a random element, an
//     array shuffled over a range (as Utils::ShuffleList).
//   - PolygonColliderOptimizer: a 2-D polygon collider's outlines reduced, the originals kept.
//   - DebugDraw: the drawing hooks the game calls while it is worked on; they draw nothing.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Collider;
class Mesh;
class PolygonCollider2D;
class Renderer;
} // namespace engine

namespace Maroki {

struct GAMES_SUSHI_API MeshUtils {
    static constexpr int BUFFER_SIZE = 1000;
    static const std::vector<engine::Color32>& GetColors(const engine::Mesh& mesh);
    static const std::vector<engine::Vector3>& GetVertices(const engine::Mesh& mesh);
    static const std::vector<engine::Vector3>& GetNormals(const engine::Mesh& mesh);
    // The meshes here carry no tangents: the list comes back empty.
    static const std::vector<engine::Vector4>& GetTangents(const engine::Mesh& mesh);
    // Sub-mesh 0.
    static const std::vector<int>& GetTriangles(const engine::Mesh& mesh);
    // The first UV set.
    static const std::vector<engine::Vector2>& GetUVs(const engine::Mesh& mesh);
    // Logs when the list's capacity is below the mesh's vertex count ("[Mesh Utils] Mesh '<name>'
    // caused <element> buffer to grow from #<capacity> to #<vertex count>"); true when it did.
    template <class T>
    static bool CheckBufferResize(const engine::Mesh& mesh, const std::vector<T>& list, const char* elementName);

private:
    static bool LogBufferGrowth(const engine::Mesh& mesh, size_t capacity, const char* elementName);
};

struct GAMES_SUSHI_API ColliderExtensions {
    static constexpr float kMaxDistance = 100.0f;
    // False for no collider.
    static bool Raycast(const engine::Collider* collider, const engine::Ray& ray);
};

struct GAMES_SUSHI_API ContactsPoint2DUtils {
    // The shared buffer of one contact.
    static std::array<engine::ContactPoint2D, 1>& contactPoints();
    // The collision's first contact into the buffer; false (the buffer as it was) when it has none.
    static bool ReadFirstContact(const engine::Collision2D& collision);
};

struct GAMES_SUSHI_API ObjectUtils {
    // A clone of the template made as a child of parent (its local placement kept); none for no
    // template.
    static engine::Ref<engine::GameObject> InstantiateAndParent(const engine::Ref<engine::GameObject>& templ,
                                                                const engine::Ref<engine::Transform>& parent);
    template <class T>
    static engine::Ref<T> InstantiateAndParent(const engine::Ref<T>& templ,
                                               const engine::Ref<engine::Transform>& parent);

    // One entry per direct child, in child order: that child's T, or none.
    template <class T>
    static std::vector<engine::Ref<T>> GetComponentsInImmediateChildren(const engine::Transform& pivot);

    // The destination gets a copy of the original's settings as the component's copy makes them
    // (what a clone of its object would carry). A component of that type the destination had
    // already is replaced by the copy, so holders of the old one look it up again. None for a
    // missing original or destination.
    template <class T>
    static engine::Ref<T> CopyComponent(const engine::Ref<T>& original, engine::GameObject* destination);

    // "_Color1" to "_Color4" of every material instance of the renderer from the first four
    // colours; fewer than four is logged and changes nothing.
    static bool SetColorSetOnRenderer(engine::Renderer& renderer, std::span<const engine::Color32> colorSet);

    // The element at a random place; an empty collection gives T's default (logged).
    template <class T>
    static T GetRandomElement(std::span<const T> items);
    template <class T>
    static T GetRandomElement(const std::vector<T>& items) {
        return GetRandomElement(std::span<const T>(items));
    }
    // As Utils::ShuffleList over [max(from, 0), to], to < 0 meaning the last element.
    template <class T>
    static void ShuffleArray(std::span<T> items, int fromIndex = 0, int toIndex = -1);
};

// Reduces the outlines of its object's 2-D polygon collider (Ramer-Douglas-Peucker with `tolerance`
// as a distance), keeping the unreduced outlines so that a new tolerance starts from them again.
class GAMES_SUSHI_API PolygonColliderOptimizer : public engine::Component {
public:
    PolygonColliderOptimizer() = default;
    PolygonColliderOptimizer(const PolygonColliderOptimizer& o)
        : engine::Component(o), tolerance(o.tolerance), coll(o.coll), originalPaths(o.originalPaths) {}

    double tolerance = 0.0;
    engine::Ref<engine::PolygonCollider2D> coll;
    std::vector<std::vector<engine::Vector2>> originalPaths;

    // With fetchPaths, the collider's present outlines become the unreduced ones; then Validate.
    void Recompute(bool fetchPaths);
    // Without a collider, takes the object's own and its outlines as the unreduced ones; then sets
    // each outline reduced (a tolerance of 0 or less: unreduced). False when there is no collider.
    bool Validate();
};

// Drawing hooks kept at their call sites; the shipped game draws nothing and pays nothing.
struct DebugDraw {
    static void DrawRotation(const engine::Vector3&, const engine::Quaternion&, float = 1.0f) {}
    static void DrawTransformHierarchy(const engine::Transform&) {}
    static void Draw(const engine::Vector3&, const engine::Vector3&, const engine::Color& = {1, 1, 1, 1}) {}
    static void DrawWireCube(const engine::Vector3&, const engine::Vector3&, const engine::Color& = {1, 1, 1, 1}) {}
    static void DrawRay(const engine::Ray&, float = 1.0f, const engine::Color& = {1, 1, 1, 1}) {}
    static void DrawPointAsRay(const engine::Vector3&, const engine::Color& = {1, 1, 1, 1}) {}
    static void DrawBounds(const engine::Bounds&, const engine::Color& = {1, 1, 1, 1}) {}
    static void DrawLocalBounds(const engine::Bounds&, const engine::Transform&, const engine::Color& = {1, 1, 1, 1}) {}
};

template <class T>
bool MeshUtils::CheckBufferResize(const engine::Mesh& mesh, const std::vector<T>& list, const char* elementName) {
    return LogBufferGrowth(mesh, list.capacity(), elementName);
}

template <class T>
engine::Ref<T> ObjectUtils::InstantiateAndParent(const engine::Ref<T>& templ,
                                                 const engine::Ref<engine::Transform>& parent) {
    if (!templ) return {};
    return engine::Object::Instantiate(templ, parent, false);
}

template <class T>
std::vector<engine::Ref<T>> ObjectUtils::GetComponentsInImmediateChildren(const engine::Transform& pivot) {
    std::vector<engine::Ref<T>> out;
    out.reserve(static_cast<size_t>(pivot.childCount()));
    for (int i = 0; i < pivot.childCount(); ++i) {
        auto child = pivot.GetChild(i);
        out.push_back(child ? child->gameObject()->template GetComponent<T>() : engine::Ref<T>());
    }
    return out;
}

template <class T>
engine::Ref<T> ObjectUtils::CopyComponent(const engine::Ref<T>& original, engine::GameObject* destination) {
    if (!original || !destination) return {};
    if (auto existing = destination->GetComponent<T>()) engine::Object::DestroyImmediate(existing);
    return destination->AddComponent<T>(*original);
}

template <class T>
T ObjectUtils::GetRandomElement(std::span<const T> items) {
    if (items.empty()) {
        engine::Debug::LogWarning("[Utils] A random element of nothing: none given");
        return T{};
    }
    return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

template <class T>
void ObjectUtils::ShuffleArray(std::span<T> items, int fromIndex, int toIndex) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    const int from = std::max(fromIndex, 0);
    const int to = toIndex < 0 ? count - 1 : std::min(toIndex, count - 1);
    for (int i = from; i <= to; ++i) {
        const int j = engine::Random::Range(i, to + 1);
        std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
    }
}

} // namespace Maroki
