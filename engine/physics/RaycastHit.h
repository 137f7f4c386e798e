// RaycastHit: what a 3D ray or sphere cast hit: the point, surface normal, distance along the
// cast, the collider (and its body), and for mesh colliders the triangle, its barycentric
// coordinate and the interpolated texture coordinates (both UV sets) of the hit.
#pragma once

#include "engine/physics/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

class ENGINE_PHYSICS_API RaycastHit {
public:
    const Vector3& point() const { return m_Point; }
    void SetPoint(const Vector3& p) { m_Point = p; }
    const Vector3& normal() const { return m_Normal; }
    void SetNormal(const Vector3& n) { m_Normal = n; }
    float distance() const { return m_Distance; }
    void SetDistance(float d) { m_Distance = d; }
    const Ref<Collider>& collider() const { return m_Collider; }
    void SetCollider(Ref<Collider> c) { m_Collider = std::move(c); }
    // The body the collider is attached to; null for a static collider.
    Ref<Rigidbody> rigidbody() const;
    // The body's transform when there is a body, else the collider's.
    Ref<Transform> transform() const;
    // -1 unless a mesh collider was hit.
    int triangleIndex() const { return m_TriangleIndex; }
    void SetTriangleIndex(int i) { m_TriangleIndex = i; }
    const Vector3& barycentricCoordinate() const { return m_Barycentric; }
    void SetBarycentricCoordinate(const Vector3& b) { m_Barycentric = b; }
    // The mesh's first UV set at the hit; zero unless a mesh with UVs was hit.
    const Vector2& textureCoord() const { return m_TextureCoord; }
    void SetTextureCoord(const Vector2& uv) { m_TextureCoord = uv; }
    // The mesh's second UV set at the hit; zero unless a mesh with a second set was hit.
    const Vector2& textureCoord2() const { return m_TextureCoord2; }
    void SetTextureCoord2(const Vector2& uv) { m_TextureCoord2 = uv; }

private:
    Vector3 m_Point{0.0f};
    Vector3 m_Normal{0.0f};
    float m_Distance = 0.0f;
    Ref<Collider> m_Collider;
    int m_TriangleIndex = -1;
    Vector3 m_Barycentric{0.0f};
    Vector2 m_TextureCoord{0.0f};
    Vector2 m_TextureCoord2{0.0f};
};

} // namespace engine
