// The ribbon (see the header).
#include "games/sushi/tools/plating/LineGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Maroki {

using engine::Vector3;

// The corners start as a unit quad that stands in until the first UpdateLine, in white at alpha
// 128. Without a parent the object stays at the scene's root; without a material the renderer
// keeps its own default.
LineGUI::LineGUI(const engine::Ref<engine::Material>& material, const engine::Ref<engine::Transform>& parent) {
    _vertices = {Vector3(1, 0, 1), Vector3(1, 0, -1), Vector3(-1, 0, 1), Vector3(-1, 0, -1)};
    _uvs = {engine::Vector2(1, 1), engine::Vector2(1, 0), engine::Vector2(0, 1), engine::Vector2(0, 0)};
    _colors.fill(engine::Color32(255, 255, 255, 128));
    _gameObject = engine::GameObject::Create("LineGUI");
    _transform = _gameObject->transform();
    if (parent) _transform->SetParent(parent, false);
    _meshFilter = _gameObject->AddComponent<engine::MeshFilter>();
    _meshRenderer = _gameObject->AddComponent<engine::MeshRenderer>();
    _mesh = engine::MakeRef<engine::Mesh>();
    _mesh->SetName("LineGUI");
    _mesh->MarkDynamic();
    UpdateMesh();
    _meshFilter->SetSharedMesh(_mesh);
    if (material) _meshRenderer->SetSharedMaterial(material);
}

LineGUI::~LineGUI() {
    if (_gameObject) engine::Object::Destroy(_gameObject);
}

// Unit vector across the ribbon, perpendicular to both the line and the forward axis. When the
// ends coincide, or the line runs along forward, the cross product vanishes; the zero vector
// returned then collapses the corners onto their point instead of dividing by zero.
Vector3 LineGUI::Side() const {
    const Vector3 side = glm::cross(engine::Vec3::forward, _endPoint - _startPoint);
    const float length = glm::length(side);
    return length > 1.0e-6f ? side / length : Vector3(0.0f);
}

// Rewrites the start's corners only. Their direction comes from the stored end, so the end's
// corners keep their old slant until SetEndPoint runs too, and the mesh shows neither until
// UpdateMesh.
void LineGUI::SetStartPoint(const Vector3& position) {
    _startPoint = position;
    const Vector3 s = Side();
    _vertices[0] = position + s * (startWidth * 0.5f);
    _vertices[1] = position - s * (startWidth * 0.5f);
}

void LineGUI::SetEndPoint(const Vector3& position) {
    _endPoint = position;
    const Vector3 s = Side();
    _vertices[2] = position + s * (endWidth * 0.5f);
    _vertices[3] = position - s * (endWidth * 0.5f);
}

// The offset is wrapped to its fraction, so a scroll that keeps growing loses no precision. With
// length 2, offset 1.25 and multiplier 20, o is 0.25 and h is 1: u runs from -0.75 at the start to
// 20.25 at the end.
void LineGUI::UpdateUv(float offset) {
    const float o = std::isfinite(offset) ? std::fmod(offset, 1.0f) : 0.0f;
    const float h = glm::distance(_startPoint, _endPoint) * 0.5f;
    const float m = uvMultiplier;
    _uvs[0] = {o - h, o - h};
    _uvs[1] = {o - h, o + h * m};
    _uvs[2] = {o + h * m, o - h};
    _uvs[3] = {o + h * m, o + h * m};
}

// Uploads the arrays to the mesh; the setters above change only the arrays. The vertices go in
// before the triangles that index them, and the bounds follow so that culling uses the new shape.
void LineGUI::UpdateMesh() {
    if (!_mesh) return;
    _mesh->Clear();
    _mesh->SetVertices(std::vector<Vector3>(_vertices.begin(), _vertices.end()));
    _mesh->SetUVs(std::vector<engine::Vector2>(_uvs.begin(), _uvs.end()));
    _mesh->SetTriangles(std::vector<int>(_triangles.begin(), _triangles.end()));
    _mesh->SetColors32(std::vector<engine::Color32>(_colors.begin(), _colors.end()));
    _mesh->RecalculateBounds();
}

void LineGUI::UpdateLine(const Vector3& start, const Vector3& end, float newStartWidth, float newEndWidth,
                         float uvOffset) {
    startWidth = newStartWidth;
    endWidth = newEndWidth;
    // Both ends first: each side direction reads the other end.
    _startPoint = start;
    _endPoint = end;
    SetStartPoint(start);
    SetEndPoint(end);
    UpdateUv(uvOffset);
    UpdateMesh();
}

void LineGUI::UpdateLine(const Vector3& start, const Vector3& end, float width) {
    startWidth = width;
    UpdateLine(start, end);
}

// Keeps both widths and the texture coordinates, so the texture stretches with the line unless
// UpdateUv is called as well.
void LineGUI::UpdateLine(const Vector3& start, const Vector3& end) {
    _startPoint = start;
    _endPoint = end;
    SetStartPoint(start);
    SetEndPoint(end);
    UpdateMesh();
}

void LineGUI::UpdateAlpha(float alpha) {
    // Halves go to the even neighbour: 0.5 gives 128.
    const float scaled = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) * 255.0f : 0.0f;
    const auto a = static_cast<uint8_t>(std::nearbyint(scaled));
    for (auto& c : _colors) c.a = a;
}

// Replaces alpha along with colour, so an UpdateAlpha meant to last has to come after it.
void LineGUI::UpdateColor(const engine::Color32& startColor, const engine::Color32& endColor) {
    _colors[0] = _colors[1] = startColor;
    _colors[2] = _colors[3] = endColor;
}

// A call that changes nothing returns early, so the vertices are reset only on a real switch. The
// reset uploads the collapsed mesh at once.
void LineGUI::EnableRenderer(bool enable, bool resetVertices) {
    if (!_meshRenderer || _meshRenderer->enabled() == enable) return;
    _meshRenderer->SetEnabled(enable);
    if (resetVertices) UpdateLine(Vector3(0.0f), Vector3(0.0f));
}

// Shifts the corners but not the stored end points, so the next UpdateLine discards the shift.
void LineGUI::OffsetMeshPosition(const Vector3& offset) {
    for (auto& v : _vertices) v += offset;
}

void LineGUI::SetTransformPosition(const Vector3& position) {
    if (_transform) _transform->SetPosition(position);
}

bool LineGUI::IsEnabled() const { return _meshRenderer && _meshRenderer->enabled(); }

} // namespace Maroki
