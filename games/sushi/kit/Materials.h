// Small shared tools over materials and transforms: per-owner copies of shared materials whose
// property writes reach every copy at once (MaterialCache), materials under integer ids
// (MaterialDB), a stored copy of a transform's matrices (SafeTransform), and the extensions the
// stations, food and tools use on vectors and transforms.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class Material;
class Texture;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API MaterialCache {
public:
    using ForEachDelegate = std::function<void(const engine::Ref<engine::Material>&)>;

    // The cached copy of the shared material, made on its first request (none for none).
    engine::Ref<engine::Material> Get(const engine::Ref<engine::Material>& sharedMaterial);
    // The shared material a cached copy was made from; none for a material the cache did not make.
    engine::Ref<engine::Material> GetShared(const engine::Ref<engine::Material>& cachedMaterial) const;
    // Every active renderer of the object and its descendants draws with the cached copies.
    void CacheRenderers(const engine::Ref<engine::Transform>& root);
    template <class Fn>
    void ForEachMaterial(Fn fn) const {
        for (const auto& e : _materials) fn(e.materialInstance);
    }
    // Destroys the copies and forgets every entry.
    void Destroy();
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(std::string_view name, const engine::Vector4& value);
    void SetVector(int id, const engine::Vector4& value);
    void SetColor(int id, const engine::Color& color);
    // 8-bit channels, each divided by 255.
    void SetColor32(int id, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void SetTexture(int id, const engine::Ref<engine::Texture>& texture);
    // The property on the first copy; 0 when the cache holds none.
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    size_t Count() const { return _materials.size(); }

private:
    struct Entry {
        engine::Ref<engine::Material> sharedMaterial, materialInstance;
    };
    std::vector<Entry> _materials;
};

class GAMES_SUSHI_API MaterialDB {
public:
    explicit MaterialDB(size_t capacity = 0);
    void Add(int id, const engine::Ref<engine::Material>& material);
    // The first material added under the id; none for an id never added.
    engine::Ref<engine::Material> GetMaterial(int id) const;
    void Unsetup();

private:
    std::vector<engine::Ref<engine::Material>> _materials;
    std::vector<int> _ids;
};

class GAMES_SUSHI_API SafeTransform {
public:
    void Update(const engine::Transform& trans, bool localToWorld = true, bool worldToLocal = true,
                bool position = true, bool rotation = true);
    bool IsSet() const { return _isSet; }
    void Reset() { _isSet = false; } // the stored values stay
    engine::Vector3 TransformPoint(const engine::Vector3& p) const;
    engine::Vector3 InverseTransformPoint(const engine::Vector3& p) const;
    engine::Vector3 TransformDirection(const engine::Vector3& d) const;
    engine::Vector3 InverseTransformDirection(const engine::Vector3& d) const;

    engine::Matrix4x4 localToWorldMatrix{1.0f};
    engine::Matrix4x4 worldToLocalMatrix{1.0f};
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};

private:
    bool _isSet = false;
};

struct GAMES_SUSHI_API Vector2Extensions {
    // Uniform between range.x and range.y, both included, from the engine's shared random numbers.
    static float Random(const engine::Vector2& range);
    static engine::Vector2 GetPerpendicular(const engine::Vector2& a) { return {a.y, -a.x}; }
    static float AngleDir(const engine::Vector2& b, const engine::Vector2& a) { return a.x * b.y - a.y * b.x; }
    static float RightLeft(const engine::Vector2& b, const engine::Vector2& a) {
        return AngleDir(b, a) >= 0.0f ? 1.0f : -1.0f;
    }
    static bool IsInRange(const engine::Vector2& a, float v) { return a.x <= v && v < a.y; }
    static int GetRangeStatus(const engine::Vector2& a, float v) { return v < a.x ? -1 : v >= a.y ? 1 : 0; }
};

struct GAMES_SUSHI_API Vector3Extensions {
    static float XZDistance(const engine::Vector3& a);
    static bool IsBetween(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c);
    // The first vector of smallest angle to the target and that angle (-1 for a single vector);
    // the zero vector and angle -1 for an empty list.
    static engine::Vector3 FindClosestVector(const engine::Vector3& target, float& angle,
                                             const std::vector<engine::Vector3>& vectors);
    static engine::Vector3 FindClosestVector(const engine::Vector3& target,
                                             const std::vector<engine::Vector3>& vectors);
    // The distance from the point to the ray's line (the ray's direction has unit length).
    static float DistanceToRay(const engine::Vector3& point, const engine::Ray& ray);
    static engine::Vector3 FindClosestPoint(const engine::Vector3& point, const std::vector<engine::Vector3>& points);
    static bool Approximately(const engine::Vector3& a, const engine::Vector3& b);
};

struct GAMES_SUSHI_API TransformExtensions {
    static void ResetToPivot(engine::Transform& trans);
    static void ParentAndReset(engine::Transform& trans, const engine::Ref<engine::Transform>& parent);
    // Depth first, a child's whole subtree before the next child; exact, case-sensitive names.
    static engine::Ref<engine::Transform> FindRecursively(const engine::Ref<engine::Transform>& trans,
                                                          std::string_view name, bool includeThisTransform);
    // A match anywhere in the name (an expression that does not compile matches nothing).
    static engine::Ref<engine::Transform> FindMatchingInChildren(const engine::Ref<engine::Transform>& trans,
                                                                 std::string_view expression);
    static engine::Ref<engine::Transform> FindMatchingRecursively(const engine::Ref<engine::Transform>& trans,
                                                                  std::string_view expression,
                                                                  bool includeThisTransform);
    // Every match, in the same depth-first order.
    static std::vector<engine::Ref<engine::Transform>> FindAllMatchingRecursively(
        const engine::Ref<engine::Transform>& trans, std::string_view expression, bool includeThisTransform);

    // World position and rotation of the other; CopyTRS also its local scale, CopyTRSLossy its
    // world scale (as this transform's local scale).
    static void CopyTR(engine::Transform& trans, const engine::Transform& transToCopy);
    static void CopyTRS(engine::Transform& trans, const engine::Transform& transToCopy);
    static void CopyTRSLossy(engine::Transform& trans, const engine::Transform& transToCopy);

    // A point, vector (rotation and scale) or direction (rotation only) given in `from`'s local
    // space, expressed in `to`'s; the To forms take the receiver first.
    static engine::Vector3 ConvertPointFrom(const engine::Transform& from, const engine::Vector3& point,
                                            const engine::Transform& to);
    static engine::Vector3 ConvertPointTo(const engine::Transform& to, const engine::Vector3& point,
                                          const engine::Transform& from) {
        return ConvertPointFrom(from, point, to);
    }
    static engine::Vector3 ConvertVectorFrom(const engine::Transform& from, const engine::Vector3& vector,
                                             const engine::Transform& to);
    static engine::Vector3 ConvertVectorTo(const engine::Transform& to, const engine::Vector3& vector,
                                           const engine::Transform& from) {
        return ConvertVectorFrom(from, vector, to);
    }
    static engine::Vector3 ConvertDirectionFrom(const engine::Transform& from, const engine::Vector3& direction,
                                                const engine::Transform& to);
    static engine::Vector3 ConvertDirectionTo(const engine::Transform& to, const engine::Vector3& direction,
                                              const engine::Transform& from) {
        return ConvertDirectionFrom(from, direction, to);
    }
};

struct GAMES_SUSHI_API SceneObjectExtensions {
    // The object's layer and every descendant's, switched off or not.
    static void SetLayerRecursively(engine::GameObject& object, int layer);
    template <class T>
    static engine::Ref<T> GetComponentOrCreate(engine::GameObject& object) {
        if (auto found = object.GetComponent<T>()) return found;
        return object.AddComponent<T>();
    }
};

struct GAMES_SUSHI_API CameraExtensions {
    // The world point the target camera shows at the screen point where `camera` shows pos, at the
    // same depth along the view.
    static engine::Vector3 Reproject(const engine::Camera& camera, const engine::Camera& target,
                                     const engine::Vector3& pos);
};

} // namespace Maroki
