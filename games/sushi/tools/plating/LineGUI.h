// LineGUI: a textured ribbon between two points, with a width at each end and texture coordinates
// that scroll along it. The plating table's guides draw with it: the line from a turning finger to
// the food it turns. It owns a scene object of its own ("LineGUI"), made with it and destroyed
// with it; its four vertices are rewritten in place.
//
// Vertex order: 0 and 1 at the start (plus and minus side), 2 and 3 at the end; triangles
// (0, 1, 2) and (2, 1, 3).
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API LineGUI {
public:
    LineGUI(const engine::Ref<engine::Material>& material, const engine::Ref<engine::Transform>& parent);
    ~LineGUI();
    LineGUI(const LineGUI&) = delete;
    LineGUI& operator=(const LineGUI&) = delete;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    // About how many times the texture repeats per unit of length.
    float uvMultiplier = 20.0f;

    void SetStartPoint(const engine::Vector3& position);
    void SetEndPoint(const engine::Vector3& position);
    void UpdateUv(float offset);
    void UpdateMesh();
    void UpdateLine(const engine::Vector3& start, const engine::Vector3& end, float startWidth, float endWidth,
                    float uvOffset);
    // The start's width only (the end's stays); the texture coordinates are kept.
    void UpdateLine(const engine::Vector3& start, const engine::Vector3& end, float width);
    void UpdateLine(const engine::Vector3& start, const engine::Vector3& end);
    // Alpha 0..1 on every colour, shown from the next UpdateMesh.
    void UpdateAlpha(float alpha);
    void UpdateColor(const engine::Color32& startColor, const engine::Color32& endColor);
    // With resetVertices, a line switched on or off collapses to a point first.
    void EnableRenderer(bool enable, bool resetVertices);
    void OffsetMeshPosition(const engine::Vector3& offset);
    void SetTransformPosition(const engine::Vector3& position);
    bool IsEnabled() const;

    const std::array<engine::Vector3, 4>& vertices() const { return _vertices; }
    const std::array<engine::Vector2, 4>& uvs() const { return _uvs; }
    const std::array<engine::Color32, 4>& colors() const { return _colors; }
    const engine::Ref<engine::GameObject>& gameObject() const { return _gameObject; }
    const engine::Ref<engine::Mesh>& mesh() const { return _mesh; }

private:
    engine::Vector3 Side() const;

    engine::Vector3 _startPoint{0.0f}, _endPoint{0.0f};
    std::array<engine::Vector3, 4> _vertices{};
    std::array<engine::Vector2, 4> _uvs{};
    std::array<int, 6> _triangles{0, 1, 2, 2, 1, 3};
    std::array<engine::Color32, 4> _colors{};
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::Mesh> _mesh;
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::Transform> _transform;
};

} // namespace Maroki
