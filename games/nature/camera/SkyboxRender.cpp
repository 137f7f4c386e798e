// The per-camera sky: its shader, its material copy fed by the light cycle, its draw for one camera
// and the moon carried with it.
#include "games/nature/camera/SkyboxRender.h"

#include "games/nature/world/LightController.h"
#include "games/nature/world/Moon.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

#include <cmath>

namespace Feldra::Runtime::Camera {

namespace {

// Draws a textured sky mesh around one camera, blending two pictures. RegisterShader publishes the
// shader built from these sources, and Setup gives each component its own copy of the sky
// material. LateUpdate serves cameras that are switched on and ForceRender serves the rest; both
// go through Draw, which updates the material, queues the mesh and passes the sky's centre to the
// moon.
const char* kVertex = R"(
out vec2 v_UV;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_UV = a_UV;
}
)";
// A progress of 0.25 shows three quarters of _MainTex and one quarter of _SecTex. Values outside 0
// to 1 are clamped, and alpha is written as 1.
const char* kFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2D _SecTex;
uniform float _Progress;
in vec2 v_UV;
void main() {
    vec4 a = texture(_MainTex, v_UV);
    vec4 b = texture(_SecTex, v_UV);
    o_Color = vec4(mix(a.rgb, b.rgb, clamp(_Progress, 0.0, 1.0)), 1.0);
}
)";

} // namespace

void SkyboxRender::RegisterShader() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ShaderDesc d;
    d.name = kShaderName;
    d.vertexSource = kVertex;
    d.fragmentSource = kFragment;
    // These names have to match the uniforms in kFragment and the names Draw sets.
    d.properties = {{"_MainTex", engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"},
                    {"_SecTex", engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"},
                    {"_Progress", engine::ShaderPropertyType::Float, engine::Vector4(0), ""}};
    // Behind everything the camera draws, writing no depth.
    d.renderQueue = engine::RenderQueue::Background;
    d.blend = engine::BlendMode::Opaque;
    d.zWrite = false;
    engine::Shader::Register(std::move(d));
}

// A non-finite offset counts as 0 and an unusable far plane as 1, which keeps the matrix finite. A
// far plane of 1000 gives a scale of 100000, so a mesh of radius 0.009 reaches 900.
engine::Matrix4x4 SkyboxRender::SkyMatrix(const engine::Vector3& position, float yOffset, float farPlane) {
    const float y = std::isfinite(yOffset) ? yOffset : 0.0f;
    const float f = std::isfinite(farPlane) && farPlane > 0.0f ? farPlane : 1.0f;
    const float s = kFarScale * f;
    return engine::TRS(position + engine::Vector3(0, y, 0), engine::Quat::identity, {s, s, s});
}

void SkyboxRender::Setup() {
    if (m_Started) return;
    m_Started = true;
    m_Camera = GetComponent<engine::Camera>();
    m_Light = LightController::Instance().get();
    // Layer and material are read once; changing either on the object after set-up does not affect
    // the drawing.
    m_Layer = gameObject()->layer();
    // With a copy, the textures set in Draw do not alter the material the scene shares.
    if (SkyboxMaterial) m_Material = engine::MakeRef<engine::Material>(*SkyboxMaterial);
    else engine::Debug::LogWarning("[SkyboxRender] no sky material on " + gameObject()->name());
}

void SkyboxRender::Start() { Setup(); }

void SkyboxRender::Draw() {
    if (!m_Camera) return;
    // The light controller may not have existed at set-up, so the lookup is repeated until it
    // succeeds.
    if (!m_Light) m_Light = LightController::Instance().get();
    if (m_Material && m_Light) {
        m_Material->SetTexture("_MainTex", m_Light->CurrentSkyTexture);
        m_Material->SetTexture("_SecTex", m_Light->NextSkyTexture);
        m_Material->SetFloat("_Progress", std::isfinite(m_Light->Progress) ? m_Light->Progress : 0.0f);
    }
    // The same point SkyMatrix computes for the mesh. The two must stay in step, or the moon
    // drifts from the sky.
    const engine::Vector3 centre =
        m_Camera->transform()->position() + engine::Vector3(0, std::isfinite(YOffset) ? YOffset : 0.0f, 0);
    if (SkyboxMesh && m_Material)
        engine::Graphics::DrawMesh(SkyboxMesh,
                                   SkyMatrix(m_Camera->transform()->position(), YOffset, m_Camera->farClipPlane()),
                                   m_Material, m_Layer, m_Camera);
    m_LastCentre = centre;
    // Runs even when no mesh was drawn. The moon follows whichever sky drew last, so a forced draw
    // moves it to the photo camera before the photo renders.
    if (auto moon = Moon::Instance()) moon->UpdateHolder(centre);
}

void SkyboxRender::LateUpdate() {
    Setup();
    // A camera that renders only when asked (the photo's) has its sky drawn on demand.
    if (!m_Camera || !m_Camera->isActiveAndEnabled()) return;
    Draw();
}

// Leaves out the enabled test of LateUpdate. Call it before the camera's Render, since the mesh is
// only queued here.
void SkyboxRender::ForceRender() {
    Setup();
    Draw();
}

void SkyboxCameraController::LateUpdate() {
    // Only the rotation is copied; the sky camera keeps its own position, and without a followed
    // camera it stays as it is.
    if (FollowCamera) transform()->SetRotation(FollowCamera->rotation());
}

} // namespace Feldra::Runtime::Camera
