// SkyboxRender: the island's sky for the camera on its own object. Each frame (and on demand) it
// hands its own copy of the sky material the light cycle's current and next sky pictures and the
// progress between them, queues the sky mesh for its camera alone, on its own layer, centred on the
// camera raised by `YOffset`, unrotated and scaled by 100 x the camera's far plane (so a mesh of
// radius under 0.01 stays inside it), and carries the moon with that point. A camera switched off
// (the photo camera, which renders only when asked) has its sky drawn only on demand.
// SkyboxCameraController keeps a sky camera turned like the camera it follows.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class Transform;
} // namespace engine

namespace Feldra {
class LightController;
}

namespace Feldra::Runtime::Camera {

class GAMES_NATURE_API SkyboxRender : public engine::Component {
public:
    // The shader the scene's sky material uses: "_MainTex" and "_SecTex" mixed by "_Progress".
    static constexpr const char* kShaderName = "Feldra/Skybox";
    static constexpr float kFarScale = 100.0f;

    engine::Ref<engine::Mesh> SkyboxMesh;
    engine::Ref<engine::Material> SkyboxMaterial;
    // Height of the sky's centre above the camera (the overview's home-screen moves set it).
    float YOffset = 0.0f;

    // Registers the sky shader (once a process; the front door calls it).
    static void RegisterShader();

    void Start() override;
    void LateUpdate() override;
    // The set-up and the draw step at once (the photo camera's capture).
    void ForceRender();

    // The copy of the material the sky draws with (after set-up), and the point it last drew at.
    const engine::Ref<engine::Material>& material() const { return m_Material; }
    engine::Vector3 lastCentre() const { return m_LastCentre; }
    // The matrix the sky is drawn with for a camera at `position` with far plane `farPlane`.
    static engine::Matrix4x4 SkyMatrix(const engine::Vector3& position, float yOffset, float farPlane);

private:
    void Setup();
    void Draw();
    bool m_Started = false;
    engine::Ref<engine::Camera> m_Camera;
    LightController* m_Light = nullptr;
    int m_Layer = 0;
    engine::Ref<engine::Material> m_Material;
    engine::Vector3 m_LastCentre{0};
};

class GAMES_NATURE_API SkyboxCameraController : public engine::Component {
public:
    engine::Ref<engine::Transform> FollowCamera;
    void LateUpdate() override;
};

} // namespace Feldra::Runtime::Camera
