/*
 * Builds a still scene in code: an orthographic camera on a plain backdrop and three round shapes
 * that differ in place, size and colours. Register hands Build to the scene manager under the
 * asset path, and the objects are created when Build runs. For each shape Build calls MakeBlob,
 * which has AddEllipse append five ellipses to one set of vertex, colour and index lists and turns
 * them into a single mesh. The shapes have a mesh each but share one material, since their colours
 * lie in the vertices.
 */
#include "app/startup/FirstScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <cmath>

namespace PipkinApp {

using namespace engine;

namespace {

// The house palette.
const Color kBackdrop = Color32(0xB4, 0xE6, 0xD8);
const Color kShadow = Color32(0x3B, 0x2F, 0x4A, 0x30);

// A filled ellipse as a triangle fan, one colour, at depth z.
void AddEllipse(std::vector<Vector3>& v, std::vector<Color32>& c, std::vector<int>& t, Vector2 centre, Vector2 radius,
                float z, Color32 colour, int segments = 64) {
    // Index of this ellipse's centre, taken before anything is appended; with 64 segments an
    // ellipse adds 65 vertices, so the second one in a list starts at 65.
    int base = static_cast<int>(v.size());
    v.emplace_back(centre.x, centre.y, z);
    c.push_back(colour);
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        v.emplace_back(centre.x + std::cos(a) * radius.x, centre.y + std::sin(a) * radius.y, z);
        c.push_back(colour);
    }
    for (int i = 0; i < segments; ++i) {
        t.push_back(base);
        // The modulo closes the fan: at i = 63 the next rim point wraps to base + 1. Naming the
        // next point before the current one winds the triangles clockwise, with x to the right and
        // y up.
        t.push_back(base + 1 + (i + 1) % segments);
        t.push_back(base + 1 + i);
    }
}

// A round friend: soft shadow, base, shade and light, in layers (nearer layers at smaller z).
Ref<Mesh> MakeBlob(Color32 base, Color32 shade, Color32 light) {
    std::vector<Vector3> v;
    std::vector<Color32> c;
    std::vector<int> t;
    AddEllipse(v, c, t, {0.0f, -1.05f}, {1.0f, 0.22f}, 0.04f, Color32(kShadow));
    AddEllipse(v, c, t, {0.0f, 0.0f}, {1.0f, 1.0f}, 0.03f, base);
    // The shade reaches x = 0.98 on the right and the base laid over it just 0.74, which leaves a
    // crescent of shade at the lower right.
    AddEllipse(v, c, t, {0.12f, -0.18f}, {0.86f, 0.8f}, 0.02f, shade);
    AddEllipse(v, c, t, {-0.08f, 0.06f}, {0.82f, 0.8f}, 0.01f, base);
    AddEllipse(v, c, t, {-0.42f, 0.45f}, {0.22f, 0.14f}, 0.0f, light);
    auto mesh = MakeRef<Mesh>();
    mesh->SetVertices(v);
    mesh->SetColors32(c);
    mesh->SetTriangles(t);
    return mesh;
}

void Build(Scene) {
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBackdrop);
    cameraObject->transform()->SetPosition({0, 0, -10});

    auto material = MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
    struct Friend {
        Vector3 position;
        float size;
        Color32 base, shade, light;
    };
    const Friend friends[] = {
        {{-4.0f, -0.5f, 0}, 1.3f, {0xF5, 0x9E, 0x42}, {0xD9, 0x6F, 0x32}, {0xFF, 0xF4, 0xDF}},
        {{0.0f, 0.3f, 0}, 1.8f, {0x7C, 0xC4, 0x5E}, {0x3E, 0x9B, 0x63}, {0xFF, 0xF4, 0xDF}},
        {{4.0f, -0.5f, 0}, 1.3f, {0x8E, 0x7C, 0xD8}, {0x6F, 0x5F, 0xBF}, {0xFF, 0xF4, 0xDF}},
    };
    for (const Friend& f : friends) {
        auto go = GameObject::Create("Friend");
        go->transform()->SetPosition(f.position);
        // The blob's body has radius 1, so the scale is the radius in world units: 1.8 for the
        // middle one.
        go->transform()->SetLocalScale(Vector3(f.size));
        go->AddComponent<MeshFilter>()->SetSharedMesh(MakeBlob(f.base, f.shade, f.light));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
}

} // namespace

void FirstScene::Register() { SceneManager::RegisterScene(kAssetPath, Build); }

} // namespace PipkinApp
