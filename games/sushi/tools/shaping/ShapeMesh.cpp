/*
 * Builds a log mesh by steps and hands it over as a finished one. The first Shape call lays down
 * the tip and one side face; later calls lengthen the log, add faces and place them. The stored
 * vertices stay as the flat outline gave them: the face records say where each ring goes, and
 * drawing and baking both apply them to copies. LateUpdate adds the wobble, which only the drawn
 * copy shows. GetBakedMesh tops up the faces, adds the back cap, turns the result about its middle
 * and empties the log through ResetMesh.
 */
#include "games/sushi/tools/shaping/ShapeMesh.h"

#include "games/sushi/tools/shaping/Shape.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Vector2;
using engine::Vector3;

namespace {

// The point above a face that its wobble follows, in the face's own axes.
constexpr Vector3 kJiggleTarget{0.0f, 1.0f, 0.0f};

// Texture scale by girth: half size up to a girth of 0.5, full size from 1.5.
float GirthFactor(float g) { return g - 0.5f < 0.0f ? 0.5f : 0.5f + 0.5f * std::min(g - 0.5f, 1.0f); }

struct UVRect {
    Vector2 offset{0.0f}, size{0.0f};
};

} // namespace

// boneCount faces leave boneCount - 1 gaps: 16 faces on a path of 2 stand 2 / 15, about 0.133,
// apart. The lower bounds keep the spacing above zero, as lengths are divided by it.
float ShapeMesh::Resolution() const {
    return std::max(pathLength, MIN_EXTRUSION_LENGTH) / static_cast<float>(std::max(boneCount, 2) - 1);
}

bool ShapeMesh::Peeled() const { return _foodInstance ? !_foodInstance->hasSkin : false; }

// With a path of 2, unforced lengths of 5 and 0.001 become 2 and 0.01. A later change of
// pathLength does not move a limit already set.
void ShapeMesh::SetMaxLength(float length, bool force) {
    if (force) _maxExtrudableLength = length;
    else _maxExtrudableLength = length < MIN_EXTRUSION_LENGTH ? MIN_EXTRUSION_LENGTH : std::min(length, pathLength);
}

// Serves one bake: GetBakedMesh clears the flag once it has used the matrix, so set it again
// before each bake that needs it.
void ShapeMesh::SetCustomRepivotTRS(const engine::Matrix4x4& trs) {
    _repivotTRS = trs;
    _applyCustomRepivotTRS = true;
}

void ShapeMesh::SetAsVisualShapeMesh() {
    _isVisualShapeMesh = true;
    ShowRenderer(false);
}

void ShapeMesh::SetMaterial(const engine::Ref<engine::Material>& material) { _material = material; }

void ShapeMesh::ShowRenderer(bool shown) {
    if (!renderer) return;
    if (shown) {
        engine::Ref<engine::Material> material = _material;
        if (!material && _foodInstance) material = _foodInstance->GetMaterial();
        if (material) renderer->SetSharedMaterial(material);
    }
    renderer->SetEnabled(shown && renderer->sharedMaterial() != nullptr);
}

void ShapeMesh::UpdateDrawnMesh() {
    if (!_isVisualShapeMesh || !renderer || _faces.empty() || !_shape) return;
    std::vector<Vector3> verts(_verts.size()), normals(_normals.size());
    for (const Face& face : _faces)
        for (int v = face.vertexIndexStart; v < face.vertexIndexStart + face.vertexIndexCount; ++v) {
            // The lean is in the face's own axes, so it acts before the twist. The scale is the
            // same along every axis, so normals need only the turn.
            const engine::Quaternion q = face.rotation * face.jiggle;
            verts[v] = face.position + q * (_verts[v] * face.scale);
            normals[v] = q * _normals[v];
        }
    if (!_drawMesh) _drawMesh = engine::MakeRef<engine::Mesh>();
    _drawMesh->Clear();
    _drawMesh->SetVertices(verts);
    _drawMesh->SetNormals(normals);
    _drawMesh->SetUVs(_uvs);
    _drawMesh->SetColors32(std::vector<engine::Color32>(verts.size(), colour));
    _drawMesh->SetTriangles(_tris);
    if (auto filter = renderer->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(_drawMesh);
    PlaceRollFrontFace();
}

void ShapeMesh::SetRollFrontFace(std::vector<FrontFacePart> parts) {
    _frontFace.clear();
    for (auto& part : parts)
        if (part.mesh && part.material) _frontFace.push_back(std::move(part));
    while (_frontFaceRenderers.size() < _frontFace.size()) {
        auto go = engine::GameObject::Create("RollFrontFace");
        go->transform()->SetParent(transform(), false);
        go->AddComponent<engine::MeshFilter>();
        _frontFaceRenderers.push_back(go->AddComponent<engine::MeshRenderer>());
    }
    for (size_t i = 0; i < _frontFaceRenderers.size(); ++i) {
        const auto& r = _frontFaceRenderers[i];
        if (i >= _frontFace.size()) {
            r->SetEnabled(false);
            continue;
        }
        const FrontFacePart& part = _frontFace[i];
        if (auto filter = r->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(part.mesh);
        r->SetSharedMaterial(part.material);
        if (part.food) part.food->SetMaterialPropertyBlock(*r);
    }
    PlaceRollFrontFace();
}

// The front face stands at the tip's face (its place, turn and wobble), shown while shaping.
void ShapeMesh::PlaceRollFrontFace() {
    const bool shown = _isShaping && !_faces.empty() && (!renderer || renderer->enabled());
    for (size_t i = 0; i < _frontFaceRenderers.size(); ++i) {
        const auto& r = _frontFaceRenderers[i];
        const bool on = shown && i < _frontFace.size();
        if (on) {
            const Face& tip = _faces[0];
            r->transform()->SetLocalPosition(tip.position);
            r->transform()->SetLocalRotation(tip.rotation * tip.jiggle);
        }
        r->SetEnabled(on);
    }
}

// A null outline keeps the last one but adds no length, so such a call only redraws a log under
// way. The first call ignores strength. Both food pointers are stored as given, null included, and
// read again at the bake, so what they point to must live until then.
void ShapeMesh::Shape(const std::shared_ptr<Maroki::Shape>& shape, const FoodBlueprint* foodBlueprint,
                      FoodInstance* food, float strength, float girth, float twist, bool forceNotHollow) {
    if (shape) _shape = shape;
    _foodBlueprint = foodBlueprint;
    _foodInstance = food;
    if (!_shape) return;
    if (!_isShaping) OnShapeStart(girth, twist, forceNotHollow);
    else if (shape) OnShapeUpdate(strength, girth, twist);
    UpdateDrawnMesh();
}

void ShapeMesh::OnShapeStart(float girth, float twist, bool forceNotHollow) {
    _isShaping = true;
    _isHollowObject = !forceNotHollow && _foodInstance && _foodInstance->IsRoot() &&
                      _foodInstance->GetInsideFillingFoodInstance() != nullptr;
    CreateFront(girth, twist);
    CreateSide(girth, twist);
    OnShapeUpdate(0.0f, girth, twist);
    if (_isVisualShapeMesh) ShowRenderer(true);
}

void ShapeMesh::OnShapeUpdate(float strength, float girth, float twist) {
    // A bad value drops the whole step, since length and offsets add up from step to step and
    // would keep it.
    if (!std::isfinite(strength) || !std::isfinite(girth) || !std::isfinite(twist)) return;
    // Pushed past its maximum the log stays there and breathes; the faces move by as much as the
    // tip did since the last step (out, or back as it breathes in).
    const float placedBefore = _extrudedLength - _breath;
    // With a maximum of 2, a length of 1.95 and a push of 0.1, a breath of 0.03 puts the tip at
    // 1.97: strength becomes the 0.02 it really moved, while the stored length is 2.
    const bool over = strength > 0.0f && _extrudedLength + strength > _maxExtrudableLength;
    _breath = over ? engine::Mathf::PingPong(FrameTimes::Current().time * 0.5f, _maxExtrudableLength * 0.02f) : 0.0f;
    if (!std::isfinite(_breath)) _breath = 0.0f;
    const float length =
        over ? _maxExtrudableLength - _breath : std::min(_extrudedLength + strength, _maxExtrudableLength);
    strength = length - placedBefore;
    _extrudedLength = over ? _maxExtrudableLength : length;
    const int before = faceCount();
    // A length of 1 at a spacing of 2 / 15 spans 7 whole gaps, so 8 faces are wanted; with 2
    // there, 6 are made. A count of zero or less makes none, and no face is taken away as the tip
    // draws back.
    const int n = static_cast<int>(length / Resolution()) - before + 1;
    // Faces made together grade from the newest face's girth and twist to the step's.
    const float g0 = _faces.empty() ? girth : _faces.back().girth, t0 = _faces.empty() ? twist : _faces.back().twist;
    for (int k = 1; k <= n; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(n);
        CreateSide(g0 + (girth - g0) * f, t0 + (twist - t0) * f);
    }
    if (strength == 0.0f) return;
    for (int i = 0; i < faceCount(); ++i) {
        Face& face = _faces[i];
        // The newest face sits at the nozzle with offset 0 and follows the step's girth and twist
        // until a face is made behind it. The others move on with the tip and keep theirs.
        if (i == faceCount() - 1) {
            face.girth = girth;
            face.twist = twist;
        } else {
            face.extrusionOffset += strength;
        }
        PlaceFace(i);
    }
    // Starts at 1: face 0 begins with the cap's vertices, whose texture places come from
    // CreateFront and would be overwritten.
    for (int i = 1; i < faceCount(); ++i) RecomputeUV(_faces[i]);
}

// Spreads the offsets afresh by position. Faces made in one long step all carry the tip's offset,
// save the newest, which would give them one texture column; in a log of length 2 a face halfway
// along now gets 2 * (1 - 0.5) = 1. It reads positions, so PlaceFace must have run for the faces
// first.
void ShapeMesh::OnShapeEnd() {
    _isShaping = false;
    if (_faces.empty()) return;
    const float o = _faces[0].extrusionOffset;
    const Vector3 p0 = _faces[0].position;
    const float d = glm::length(_faces.back().position - p0);
    for (int i = 1; i < faceCount(); ++i) {
        const float t = d > 0.0f ? std::min(glm::length(_faces[i].position - p0) / d, 1.0f) : 1.0f;
        _faces[i].extrusionOffset = o * (1.0f - t);
        RecomputeUV(_faces[i]);
    }
}

// Face i lies x_i = length - resolution * i from the nozzle (never behind it), turned by its
// share of its twist (none at the nozzle, all of it at the path's far end) and scaled by its girth.
void ShapeMesh::PlaceFace(int index) {
    Face& face = _faces[index];
    const float x = std::max(_extrudedLength - _breath - Resolution() * static_cast<float>(index), 0.0f);
    // The newest face is pinned to the nozzle even where its regular spot is a little ahead, so
    // the log leaves no gap there. Its share of the twist still follows x.
    const bool newest = index == faceCount() - 1;
    face.position = newest ? Vector3(0.0f) : Vector3(0.0f, 0.0f, x);
    const float share = std::clamp(x / std::max(pathLength, MIN_EXTRUSION_LENGTH), 0.0f, 1.0f);
    face.rotation =
        applyTwist ? engine::Quat::AngleAxis(share * face.twist, {0.0f, 0.0f, 1.0f}) : engine::Quat::identity;
    face.scale = applyGirth ? face.girth : 1.0f;
    // A new face's point starts at its rest place with no speed, so the face does not swing in
    // from the world's origin.
    if (!face.jiggleSetup) {
        face.jigglePosition = engine::MultiplyPoint3x4(FaceWorld(face), kJiggleTarget);
        face.jiggleVelocity = Vector3(0.0f);
        face.jiggleSetup = true;
    }
}

engine::Matrix4x4 ShapeMesh::FaceWorld(const Face& face) const {
    return engine::TRS(transform()->TransformPoint(face.position), transform()->rotation() * face.rotation,
                       Vector3(1.0f));
}

void ShapeMesh::LateUpdate() {
    if (!_isShaping || _faces.empty()) return;
    const float dt = FrameTimes::Current().clampedSmoothDeltaTime;
    for (Face& face : _faces) Jiggle(face, dt);
    UpdateDrawnMesh();
}

void ShapeMesh::Jiggle(Face& face, float dt) {
    const engine::Matrix4x4 m = FaceWorld(face);
    const Vector3 target = engine::MultiplyPoint3x4(m, kJiggleTarget);
    if (!face.jiggleSetup) {
        face.jigglePosition = target;
        face.jiggleSetup = true;
    }
    // Damping first, then the pull. At dt = 0.02 the old speed goes entirely, the pull gives 20
    // times the gap, and the point covers 0.4 of the gap. The min keeps a longer frame from
    // turning the old speed round.
    face.jiggleVelocity -= face.jiggleVelocity * std::min(50.0f * dt, 1.0f);
    face.jiggleVelocity += (target - face.jigglePosition) * 1000.0f * dt;
    face.jigglePosition += face.jiggleVelocity * dt;
    const Vector3 local = engine::MultiplyPoint3x4(glm::inverse(m), face.jigglePosition);
    if (!std::isfinite(local.x) || !std::isfinite(local.y) || !std::isfinite(local.z) || glm::length(local) < 1.0e-5f) {
        // Lost (a face thrown far in one frame): start again at rest.
        face.jigglePosition = target;
        face.jiggleVelocity = Vector3(0.0f);
        face.jiggle = engine::Quat::identity;
        return;
    }
    // At rest local is (0, 1, 0) and the quarter turn about x makes it (0, 0, 1), which together
    // give no turn at all; a shifted point tilts both.
    engine::Quaternion r =
        engine::Quat::LookRotation(engine::Quat::AngleAxis(90.0f, {1.0f, 0.0f, 0.0f}) * local, local);
    const float a = std::fabs(glm::dot(r, engine::Quat::identity)) > 0.999999f
                        ? 0.0f
                        : engine::Quat::Angle(engine::Quat::identity, r);
    if (a > kMaxWobbleDegrees) r = engine::Quat::Slerp(engine::Quat::identity, r, kMaxWobbleDegrees / a);
    face.jiggle = r;
}

float ShapeMesh::FaceWobble(int index) const {
    if (index < 0 || index >= faceCount()) return 0.0f;
    const engine::Quaternion& r = _faces[index].jiggle;
    return std::fabs(glm::dot(r, engine::Quat::identity)) > 0.999999f ? 0.0f
                                                                      : engine::Quat::Angle(engine::Quat::identity, r);
}

Vector2 ShapeMesh::CapUV(int j, float girth, bool clamp) const {
    const Vector2 m = CapPlace(j, girth, clamp);
    const Vector2 off = _foodBlueprint ? _foodBlueprint->FrontOffset : Vector2(0.0f);
    const Vector2 size = _foodBlueprint ? _foodBlueprint->FrontOffsetSize : Vector2(1.0f);
    return off + m * size;
}

// A cap point's place in the front rectangle: its own coordinates, or its place in the outline's
// box, scaled about the middle by the girth's texture factor.
Vector2 ShapeMesh::CapPlace(int j, float girth, bool clamp) const {
    // At girth 1 the factor is 0.75, so the right edge of the outline's box lands at 0.5 + 0.75 *
    // 0.5 = 0.875. An outline with no extent along an axis falls in the middle there.
    const float gf = GirthFactor(girth);
    Vector2 m;
    if (_shape->hasValidUVs) {
        m = Vector2(0.5f) + gf * (Vector2(_shape->uvs[j]) - Vector2(0.5f));
    } else {
        const Vector2 c(_shape->bounds.center), e(_shape->bounds.extents);
        const Vector2 p(_shape->verts[j]);
        m = Vector2(0.5f) + gf * Vector2(e.x > 0.0f ? (p.x - c.x) / (2.0f * e.x) : 0.0f,
                                         e.y > 0.0f ? (p.y - c.y) / (2.0f * e.y) : 0.0f);
    }
    if (clamp) m = glm::clamp(m, Vector2(0.0f), Vector2(1.0f));
    return m;
}

// Expects empty buffers: the outline's triangles go in with no offset, so the cap's vertices must
// be the first. Cap and edge ring share places but not normals, which keeps the rim sharp. The
// edge ring goes last, where the first CreateSide looks for the ring to join.
void ShapeMesh::CreateFront(float girth, float twist) {
    const int n = _shape->pointCount();
    Face face;
    face.vertexIndexStart = vertexCount();
    face.vertexIndexCount = n * (createSides ? 2 : 1);
    face.girth = girth;
    face.twist = twist;
    _faces.push_back(face);
    const bool peeled = Peeled();
    UVRect r;
    if (_foodBlueprint) {
        r = peeled ? UVRect{_foodBlueprint->PeeledOffset, _foodBlueprint->PeeledOffsetSize}
                   : UVRect{_foodBlueprint->SidewaysInsideOffset, _foodBlueprint->SidewaysInsideOffsetSize};
    }
    for (int j = 0; j < n; ++j) {
        _verts.push_back(_shape->verts[j]);
        _normals.push_back({0.0f, 0.0f, 1.0f});
        _uvs.push_back(CapUV(j, girth, false));
    }
    if (createSides)
        for (int j = 0; j < n; ++j) {
            _verts.push_back(_shape->verts[j]);
            _normals.push_back(_shape->normals[j]);
            const float a = _shape->hasValidUVs ? _shape->uvs[j].z : CapPlace(j, girth, false).y;
            _uvs.push_back({r.offset.x + r.size.x * 0.2f, r.offset.y + r.size.y * a});
        }
    if (!_isHollowObject) _tris.insert(_tris.end(), _shape->tris.begin(), _shape->tris.end());
}

void ShapeMesh::CreateSide(float girth, float twist) {
    // At the limit the request is dropped without a sign, and the newest face goes on standing at
    // the nozzle.
    if (faceCount() >= std::max(boneCount, 2)) return;
    const int n = _shape->pointCount();
    Face face;
    face.vertexIndexStart = vertexCount();
    face.vertexIndexCount = createSides ? n : 0;
    face.girth = girth;
    face.twist = twist;
    _faces.push_back(face);
    if (!createSides) return;
    // Joins to the n vertices just before it, so the outline's point count must not change within
    // a log and the back cap must not be in yet.
    const int c = vertexCount(), p = c - n;
    for (int j = 0; j < n; ++j) {
        _verts.push_back(_shape->verts[j]);
        _normals.push_back(_shape->normals[j]);
        _uvs.push_back({0.0f, 0.0f}); // RecomputeUV writes them
    }
    // With n = 4, c = 8 and p = 4, the step k = 3 wraps to k1 = 0 and adds (11, 4, 7) and (11, 8,
    // 4), closing the ring.
    for (int k = 0; k < n; ++k) {
        const int k1 = (k + 1) % n;
        _tris.insert(_tris.end(), {c + k, p + k1, p + k, c + k, c + k1, p + k1});
    }
}

// Adds vertices but no face, so the caller must place them itself; GetBakedMesh carries them with
// the last face. A hollow log gets the vertices too, as its closed copy needs them.
void ShapeMesh::CreateBack(float girth) {
    const int n = _shape->pointCount();
    const int s = vertexCount();
    for (int j = 0; j < n; ++j) {
        _verts.push_back(_shape->verts[j]);
        _normals.push_back({0.0f, 0.0f, -1.0f});
        _uvs.push_back(CapUV(j, girth, true));
    }
    if (_isHollowObject) return;
    for (size_t t = 0; t + 2 < _shape->tris.size(); t += 3)
        _tris.insert(_tris.end(), {s + _shape->tris[t], s + _shape->tris[t + 2], s + _shape->tris[t + 1]});
}

// Side texture: the face's distance from the tip runs along the rectangle's width (back and forth
// past its edge), the outline's height (or its perimeter coordinate) along its height.
void ShapeMesh::RecomputeUV(Face& face) {
    if (face.vertexIndexCount <= 0 || !_foodBlueprint) return;
    const bool peeled = Peeled();
    const Vector2 off = peeled ? _foodBlueprint->PeeledOffset : _foodBlueprint->SidewaysInsideOffset;
    const Vector2 size = peeled ? _foodBlueprint->PeeledOffsetSize : _foodBlueprint->SidewaysInsideOffsetSize;
    float m = size.y > 0.0f ? std::fabs(face.extrusionOffset - _faces[0].extrusionOffset) * size.x *
                                  (_shape->totalLength / 2.0f) / size.y
                            : 0.0f;
    if (!std::isfinite(m)) m = 0.0f;
    if (m >= 1.0f) {
        const float f = std::floor(m);
        // m = 1.3 becomes 0.7 and 2.3 becomes 0.3, so the texture is mirrored at each edge instead
        // of jumping back.
        m = static_cast<long long>(f) % 2 == 1 ? 1.0f - (m - f) : m - f;
    }
    const float cy = _shape->bounds.center.y, ey = _shape->bounds.extents.y;
    const int n = _shape->pointCount();
    for (int i = 0; i < face.vertexIndexCount; ++i) {
        const int j = i % n;
        float h = _shape->hasValidUVs ? _shape->uvs[j].z
                                      : (ey > 0.0f ? (_shape->verts[j].y - (cy - ey)) / (2.0f * ey) : 0.0f);
        h = std::clamp(h, 0.0f, 1.0f);
        _uvs[face.vertexIndexStart + i] = {off.x + size.x * m, off.y + size.y * h};
    }
}

engine::Ref<engine::Mesh> ShapeMesh::GetBakedMesh(engine::Ref<engine::Mesh>* insideMesh, bool offsetMesh,
                                                  bool rotateMesh, bool forceNotRotateMesh) {
    if (insideMesh) *insideMesh = nullptr;
    if (!_shape || _faces.empty()) {
        ResetMesh();
        return nullptr;
    }
    const int n = _shape->pointCount();
    // Faces enough for the whole length (the tip out again if it breathed), the back cap, every
    // face placed without its wobble.
    _breath = 0.0f;
    // At a spacing of 2 / 15 a length of 1 gives ceil(7.5) + 1 = 9 faces: the eighth keeps its
    // regular spot and the ninth takes the nozzle.
    const int needed = static_cast<int>(std::ceil(_extrudedLength / Resolution())) + 1;
    // The limit must match CreateSide's, which makes nothing beyond it, or the loop might not end.
    while (faceCount() < needed && faceCount() < std::max(boneCount, 2)) {
        const Face& last = _faces.back();
        CreateSide(last.girth, last.twist);
    }
    CreateBack(1.0f);
    for (int i = 0; i < faceCount(); ++i) PlaceFace(i);
    OnShapeEnd();

    // Each ring carried by its face; the back cap by the last face.
    std::vector<Vector3> verts(_verts.size()), normals(_normals.size());
    auto carry = [&](const Face& face, int from, int count) {
        for (int v = from; v < from + count; ++v) {
            verts[v] = face.position + face.rotation * (_verts[v] * face.scale);
            normals[v] = face.rotation * _normals[v];
        }
    };
    for (const Face& face : _faces) carry(face, face.vertexIndexStart, face.vertexIndexCount);
    carry(_faces.back(), vertexCount() - n, n);

    // Repivot: centred on the box (z always, x and y with offsetMesh), turned 180 degrees about
    // up, or 270 for a log longer than wide and high, then the custom placement.
    engine::Bounds box;
    box.SetMinMax(verts[0], verts[0]);
    for (const auto& v : verts) box.Encapsulate(v);
    const Vector3 sz = box.size();
    const bool turn = !forceNotRotateMesh && (rotateMesh || sz.z > std::max(sz.x, sz.y));
    _rotateMesh = turn;
    engine::Matrix4x4 m =
        engine::TRS(Vector3(0.0f), engine::Quat::AngleAxis(turn ? 270.0f : 180.0f, {0, 1, 0}), Vector3(1.0f));
    // As the right-hand factor, the custom placement acts on the centred points before the turn
    // does.
    if (_applyCustomRepivotTRS) m = m * _repivotTRS;
    // A turned log reports the identity here, custom placement or not. The 270 degree turn lays z
    // along x, hence axis 0 below.
    _lastRepivot = turn ? engine::Matrix4x4(1.0f) : m;
    _extendAxis = turn ? 0 : 2;
    const Vector3 c(offsetMesh ? box.center.x : 0.0f, offsetMesh ? box.center.y : 0.0f, box.center.z);
    for (auto& v : verts) v = engine::MultiplyPoint3x4(m, v - c);
    for (auto& nrm : normals) {
        // The custom matrix may scale, so normals are brought back to unit length; one of zero
        // length is left as it is.
        nrm = engine::MultiplyVector(m, nrm);
        const float len = glm::length(nrm);
        if (len > 0.0f) nrm /= len;
    }
    _applyCustomRepivotTRS = false;

    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(verts);
    mesh->SetNormals(normals);
    mesh->SetUVs(_uvs);
    mesh->SetColors32(std::vector<engine::Color32>(verts.size(), engine::Color32{0, 0, 0, 0}));
    mesh->SetTriangles(_tris);
    if (_isHollowObject && insideMesh) {
        // The filling's copy: the tube closed at both ends.
        auto closed = _tris;
        closed.insert(closed.end(), _shape->tris.begin(), _shape->tris.end());
        const int s = vertexCount() - n;
        for (size_t t = 0; t + 2 < _shape->tris.size(); t += 3)
            closed.insert(closed.end(), {s + _shape->tris[t], s + _shape->tris[t + 2], s + _shape->tris[t + 1]});
        auto inside = engine::MakeRef<engine::Mesh>(*mesh);
        inside->SetTriangles(closed);
        inside->RecalculateNormals();
        *insideMesh = inside;
    }
    // Comes last, since it clears the hollow flag, the buffers and the counts used above.
    ResetMesh();
    return mesh;
}

// Outline, food, material, length limit and the last repivot are kept, so the getters about a bake
// still answer after it. The front face's parts are dropped and must be given again for the next
// log.
void ShapeMesh::ResetMesh() {
    _faces.clear();
    _verts.clear();
    _normals.clear();
    _uvs.clear();
    _tris.clear();
    _extrudedLength = 0.0f;
    _breath = 0.0f;
    _isShaping = false;
    _isHollowObject = false;
    if (_isVisualShapeMesh) {
        ShowRenderer(false);
        if (_drawMesh) _drawMesh->Clear();
    }
    _frontFace.clear();
    PlaceRollFrontFace();
}

} // namespace Maroki
