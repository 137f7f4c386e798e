// A small body part for the layer, brush and sticker tests, built in code: an upright cylinder
// whose first UV set wraps around it with a seam (u from 0 to 1, the seam at a chosen angle) and
// whose second runs along it (v from the bottom ring to the top), with a mesh collider on the
// part's layer, a renderer with its own material on the body-part shader and a readable paint
// texture, seen by a main camera on a headless GL window.
#pragma once

#include "games/character_maker/character/CharacterShaders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Dolbo::testing {

struct PartSpec {
    std::string name = "Head";
    int layer = 11;
    float radius = 0.3f;
    float height = 1.0f;
    engine::Vector3 position{0.0f};
    // Where the seam of the first UV set faces: 0 towards the camera, pi away from it.
    float seamAngle = 3.14159265f;
    int paintWidth = 16, paintHeight = 1024;
    // The second UV set's v runs from the top ring down instead (to tell the two sets apart).
    bool secondVFlipped = false;
};

class SyntheticPartFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 320;
        settings.height = 480;
        settings.headless = true;
        window = engine::Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        RegisterCharacterShaders();
        auto cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -3.0f));
        cameraObject->transform()->LookAt(engine::Vector3(0.0f));
        camera->SetFieldOfView(30.0f);
    }

    // The screen position of a world point.
    engine::Vector2 Screen(const engine::Vector3& world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The point on the part's front (towards the camera) at a height fraction and an angle (radians)
    // from the front, positive to the screen's right.
    engine::Vector3 FrontPoint(const engine::Ref<engine::GameObject>& part, const PartSpec& spec, float heightFraction,
                               float angle = 0.0f) const {
        const float side = ScreenRightSign();
        const engine::Vector3 c = part->transform()->position();
        return {c.x + side * spec.radius * std::sin(angle), c.y + (heightFraction - 0.5f) * spec.height,
                c.z - spec.radius * std::cos(angle)};
    }
    // +1 when world +x is to the screen's right.
    float ScreenRightSign() const {
        return Screen(engine::Vector3(1, 0, 0)).x > Screen(engine::Vector3(0, 0, 0)).x ? 1.0f : -1.0f;
    }

    engine::Ref<engine::GameObject> MakePart(const PartSpec& spec) {
        constexpr int segments = 64, rings = 16;
        const float side = ScreenRightSign();
        std::vector<engine::Vector3> positions, normals;
        std::vector<engine::Vector2> uv0, uv1;
        for (int r = 0; r <= rings; ++r) {
            for (int s = 0; s <= segments; ++s) {
                const float u = static_cast<float>(s) / segments;
                const float v = static_cast<float>(r) / rings;
                const float theta = spec.seamAngle + u * 6.2831853f;
                const engine::Vector3 n(side * std::sin(theta), 0.0f, -std::cos(theta));
                positions.push_back(n * spec.radius + engine::Vector3(0.0f, (v - 0.5f) * spec.height, 0.0f));
                normals.push_back(n);
                uv0.push_back({u, v});
                uv1.push_back({u, spec.secondVFlipped ? 1.0f - v : v});
            }
        }
        std::vector<int> triangles;
        for (int r = 0; r < rings; ++r) {
            for (int s = 0; s < segments; ++s) {
                const int a = s + r * (segments + 1), b = a + 1, c = a + segments + 1, d = c + 1;
                triangles.insert(triangles.end(), {a, c, b, b, c, d});
            }
        }
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetVertices(positions);
        mesh->SetNormals(normals);
        mesh->SetUVs(0, uv0);
        mesh->SetUVs(1, uv1);
        mesh->SetTriangles(triangles);

        auto part = engine::GameObject::Create(spec.name);
        part->SetLayer(spec.layer);
        part->transform()->SetPosition(spec.position);
        part->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto renderer = part->AddComponent<engine::MeshRenderer>();
        auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kBodyPartShader));
        auto paint =
            engine::MakeRef<engine::Texture2D>(spec.paintWidth, spec.paintHeight, engine::TextureFormat::RGBA32, false);
        paint->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(spec.paintWidth) * spec.paintHeight,
                                                        engine::Color32{255, 255, 255, 255}));
        paint->Apply(false);
        material->SetMainTexture(paint);
        renderer->SetSharedMaterial(material);
        auto collider = part->AddComponent<engine::MeshCollider>();
        collider->SetSharedMesh(mesh);
        // The collider's front faces must face out: turn the triangles round if a ray at the front
        // misses.
        engine::RaycastHit hit;
        const engine::Vector3 front = spec.position + engine::Vector3(0, 0, -spec.radius);
        if (!engine::Physics::Raycast(engine::Ray(front + engine::Vector3(0, 0, -1), engine::Vector3(0, 0, 1)), hit,
                                      2.0f, 1 << spec.layer)) {
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
            mesh->SetTriangles(triangles);
            collider->SetSharedMesh(mesh);
        }
        return part;
    }

    // The colour at a texel of a render texture.
    static engine::Color32 Texel(const engine::Ref<engine::RenderTexture>& rt, int x, int y) {
        return ReadLayer(rt)[static_cast<size_t>(y) * rt->width() + x];
    }
    static std::vector<engine::Color32> ReadLayer(const engine::Ref<engine::RenderTexture>& rt) {
        const engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active();
        engine::RenderTexture::SetActive(rt);
        engine::Texture2D copy(rt->width(), rt->height(), engine::TextureFormat::RGBA32, false);
        copy.ReadPixels(engine::Rect(0, 0, static_cast<float>(rt->width()), static_cast<float>(rt->height())), 0, 0,
                        false);
        engine::RenderTexture::SetActive(previous);
        return copy.GetPixels32();
    }

    engine::Window* window = nullptr;
    engine::Ref<engine::Camera> camera;
};

} // namespace Dolbo::testing
