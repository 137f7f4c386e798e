// The stand-in sky dome: its mesh, its blend shader and the per-frame hand-over to the moon.
#include "games/nature/world/PlainSky.h"

#include "games/nature/world/LightController.h"
#include "games/nature/world/Moon.h"
#include "games/nature/world/internal/SkyShader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Feldra {
namespace {

// The two sky textures along the dome's height, mixed by the cycle's progress.
const char* kSkyVertex = R"(
out vec2 v_UV;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_UV = a_UV;
}
)";
// The clamp lets _Progress lie outside 0 to 1: -1 shows _MainTex alone, 0.25 shows three parts of
// _MainTex to one of _NextTex. Alpha is written as 1, so alpha in the sky textures has no effect.
const char* kSkyFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2D _NextTex;
uniform float _Progress;
in vec2 v_UV;
void main() {
    vec4 a = texture(_MainTex, v_UV);
    vec4 b = texture(_NextTex, v_UV);
    o_Color = vec4(mix(a.rgb, b.rgb, clamp(_Progress, 0.0, 1.0)), 1.0);
}
)";

} // namespace

// Awake runs this before it looks the shader up by name, so a dome works even when nobody
// registered the shader earlier. The static flag makes later calls return at once; it is shared by
// all domes and is not guarded by a lock.
void PlainSky::RegisterShader() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    internal::RegisterSkyShader(kShaderName, kSkyVertex, kSkyFragment,
                                {{"_MainTex", engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"},
                                 {"_NextTex", engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"},
                                 {"_Progress", engine::ShaderPropertyType::Float, engine::Vector4(0), ""}},
                                engine::RenderQueue::Background, false);
}

// The dome is a grid of 17 rings by 33 columns, 561 vertices, from the lowest point to the
// highest. The rings at both poles collapse to one point, so half the triangles touching them have
// no area.
engine::Ref<engine::Mesh> PlainSky::MakeDome(float radius) {
    constexpr int kSegments = 32, kRings = 16;
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<int> triangles;
    for (int r = 0; r <= kRings; ++r) {
        // Ring 0 is straight down and ring 16 straight up. Ring 8 is the horizon with v = 0, and
        // ring 12 stands at 45 degrees with v = 0.5. An even ring count is what puts a ring
        // exactly on the horizon, where the gradient begins.
        const float elevation = -kHalfPi + 2.0f * kHalfPi * static_cast<float>(r) / kRings;
        // Below the horizon the sky keeps the horizon's colour.
        const float v = std::max(0.0f, elevation) / kHalfPi;
        // The last column repeats the first one's positions with u = 1 instead of 0. Without it
        // the closing quads would run u from 31/32 back to 0 and squeeze the whole texture into
        // one strip.
        for (int s = 0; s <= kSegments; ++s) {
            const float u = static_cast<float>(s) / kSegments;
            const float heading = u * 2.0f * std::numbers::pi_v<float>;
            vertices.emplace_back(radius * std::cos(elevation) * std::sin(heading), radius * std::sin(elevation),
                                  radius * std::cos(elevation) * std::cos(heading));
            uv.emplace_back(u, v);
        }
    }
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // A ring holds kSegments + 1 vertices, so b is the vertex right above a: for r = 1, s
            // = 0 these are 66 and 33. Both triangles of a quad must keep the same winding, or one
            // of them would face the other way.
            const int a = r * (kSegments + 1) + s, b = a + kSegments + 1;
            triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(triangles);
    return mesh;
}

// A filter or renderer already on the object is kept, but its mesh and material are replaced.
// Radius is read only here, so a later change needs a new mesh.
void PlainSky::Awake() {
    RegisterShader();
    m_Material = engine::MakeRef<engine::Material>(engine::Shader::Find(kShaderName));
    auto filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(MakeDome(Radius));
    auto renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(m_Material);
}

void PlainSky::LateUpdate() {
    // Each comparison stores the new value inside the call, so the cache and the material change
    // together. m_Progress starts at -1, which makes the first progress from 0 to 1 count as a
    // change. A texture that is still null equals the empty cache and is not handed on.
    if (auto lc = LightController::Instance()) {
        // Only what changed is handed on, so a held day (the home screen's) redraws nothing.
        if (lc->CurrentSkyTexture != m_Current) m_Material->SetTexture("_MainTex", m_Current = lc->CurrentSkyTexture);
        if (lc->NextSkyTexture != m_Next) m_Material->SetTexture("_NextTex", m_Next = lc->NextSkyTexture);
        if (lc->Progress != m_Progress) m_Material->SetFloat("_Progress", m_Progress = lc->Progress);
    }
    // This stands outside the light controller's branch, so the moon follows the sky even when
    // there is no light controller.
    if (auto moon = Moon::Instance())
        moon->UpdateHolder(transform()->position() + engine::Vector3(0.0f, YOffset, 0.0f));
}

} // namespace Feldra
