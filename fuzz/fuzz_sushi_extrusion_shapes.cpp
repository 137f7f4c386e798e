// Fuzz target: the shape catalogue the shape machine and the roll mat read
// (FoodExtrusionShapeInfoHub::Read), then every kept shape made into its cross-sections. Meshes
// named "Extrusion..." are a small square with texture coordinates; other names are missing.
// Properties checked: reading never fails hard; a refusal says why; a kept catalogue's scales and
// offsets are numbers in range and its outlines are numbers; every type finds an entry in a
// non-empty catalogue; every shape made (whole, inside pieces, a whole-shape food's mesh) holds
// numbers only and cap triangles of its own points.
#include "FuzzSupport.h"

#include "games/sushi/tools/shaping/FoodExtrusionShapeInfo.h"
#include "games/sushi/tools/shaping/Shape.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {
using engine::Vector2;
using engine::Vector3;
using Maroki::FoodExtrusionFoodShapeType;

engine::Ref<engine::Mesh> Square(const std::string& name) {
    if (name.rfind("Extrusion", 0) != 0) return nullptr;
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}});
    mesh->SetUVs(std::vector<Vector2>{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
    mesh->SetNormals(std::vector<Vector3>(4, Vector3(0.0f, 0.0f, 1.0f)));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool InRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

void CheckShape(const std::shared_ptr<Maroki::Shape>& shape) {
    if (!shape) return;
    for (const Vector2& p : shape->points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) pipkin::fuzz::Fail("a shape's point is not a number");
    for (const Vector3& v : shape->verts)
        if (!Finite(v)) pipkin::fuzz::Fail("a shape's vertex is not a number");
    if (shape->tris.size() % 3 != 0) pipkin::fuzz::Fail("a shape's cap is not whole triangles");
    for (int i : shape->tris)
        if (i < 0 || i >= static_cast<int>(shape->verts.size())) pipkin::fuzz::Fail("a cap names no vertex");
    if (!std::isfinite(shape->totalLength)) pipkin::fuzz::Fail("a shape's perimeter is not a number");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto hub = Maroki::FoodExtrusionShapeInfoHub::Read(pipkin::fuzz::Bytes(data, size), error, &Square);
    if (!hub) {
        if (error.empty()) pipkin::fuzz::Fail("a refusal without a reason");
        return 0;
    }
    for (int t = 0; t <= static_cast<int>(FoodExtrusionFoodShapeType::Default); ++t)
        if ((hub->GetShape(static_cast<FoodExtrusionFoodShapeType>(t)) == nullptr) != hub->blueprints.empty())
            pipkin::fuzz::Fail("a type finds no entry in a catalogue that has some");
    auto go = engine::GameObject::Create("shapes");
    auto creator = go->AddComponent<Maroki::ShapeCreator>();
    for (const auto& info : hub->blueprints) {
        for (float s : {info->girthScale, info->cylinderGirthScale, info->coneGirthScale})
            if (!InRange(s, 0.0f, 100.0f)) pipkin::fuzz::Fail("a kept scale is out of range");
        for (const Vector3& v : {info->centerOffset, info->fullShapeInsideFillingMeshScaleFactor,
                                 info->fullShapeInsideContentMeshScaleFactor})
            if (!Finite(v) || std::fabs(v.x) > 100.0f || std::fabs(v.y) > 100.0f || std::fabs(v.z) > 100.0f)
                pipkin::fuzz::Fail("a kept offset or scale is out of range");
        for (const Vector2& p : info->extusionShapeVerts)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) pipkin::fuzz::Fail("a kept outline is not numbers");
        CheckShape(info->GetShape(*creator));
        if (info->GetShape(*creator) != info->GetShape(*creator)) pipkin::fuzz::Fail("a shape made twice");
        for (int pieces = 0; pieces <= 3; ++pieces)
            for (int piece = -1; piece <= pieces; ++piece) CheckShape(info->GetInsideShape(*creator, pieces, piece));
        if (auto mesh = info->GetInstanceMeshWithRetargetedUVs({0.5f, 0.5f}, {0.25f, 0.0f}, engine::Quat::identity,
                                                               Vector3(2.0f)))
            for (const Vector3& v : mesh->vertices())
                if (!Finite(v)) pipkin::fuzz::Fail("a whole-shape food's vertex is not a number");
    }
    engine::Object::DestroyImmediate(go);
    pipkin::fuzz::EndFrame();
    return 0;
}
