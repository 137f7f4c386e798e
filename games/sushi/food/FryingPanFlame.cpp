// The flame's look (see the header).
#include "games/sushi/food/FryingPanFlame.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

#include <cmath>
#include <string>
#include <vector>

namespace Maroki {
namespace {

const char* kFlameVertex = R"(
uniform vec4 _DeformPos;
uniform float _WobbleStrength;
out vec4 v_Color;
void main() {
    vec3 p = a_Position;
    // The tip bends, the base stays.
    float up = clamp(p.y, 0.0, 1.0);
    p.x += clamp(_DeformPos.x, -1.0, 1.0) * TIP_BEND * up * up * (1.0 + clamp(_WobbleStrength, 0.0, 2.0));
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(p, 1.0));
    v_Color = a_Color;
}
)";

const char* kFlameFragment = R"(
uniform float _FireStrength;
in vec4 v_Color;
void main() {
    float s = clamp(_FireStrength, 0.0, 1.0);
    if (s <= 0.001) discard;
    o_Color = vec4(v_Color.rgb, v_Color.a * smoothstep(0.0, 0.3, s));
}
)";

bool g_flameShaderRegistered = false;

// A teardrop of `n` rim points about (0, 0.3): a round bottom of radius `r` and a tip at `tip`,
// lifted `lift` off the base; as a fan round its middle.
void AddFlameDrop(std::vector<engine::Vector3>& vertices, std::vector<engine::Color>& colours,
                  std::vector<int>& triangles, float r, float tip, float lift, float z, engine::Color colour) {
    constexpr int n = 28;
    const int centre = static_cast<int>(vertices.size());
    const engine::Vector3 middle(0.0f, lift + r, z);
    vertices.push_back(middle + engine::Vector3(0.0f, 0.1f * r, 0.0f));
    colours.push_back(colour);
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        // Round below; above, the sides draw in to the tip.
        const float s = std::sin(a), c = std::cos(a);
        engine::Vector3 p(s * r, -c * r, 0.0f);
        if (c < 0.0f) {
            const float k = -c; // 0 at the sides, 1 at the top
            p.x = s * r * (1.0f - k * k * 0.85f);
            p.y = k * (tip - lift - r);
        }
        vertices.push_back(middle + engine::Vector3(p.x, p.y, 0.0f));
        colours.push_back(colour);
    }
    for (int i = 0; i < n; ++i) triangles.insert(triangles.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % n});
}

} // namespace

void FryingPanFlame::RegisterShader() {
    if (g_flameShaderRegistered) return;
    g_flameShaderRegistered = true;
    engine::ShaderDesc d;
    d.name = kShaderName;
    d.vertexSource = "#define TIP_BEND " + std::to_string(kTipBend) + "\n" + kFlameVertex;
    d.fragmentSource = kFlameFragment;
    d.properties = {{"_FireStrength", engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""},
                    {"_FlameLength", engine::ShaderPropertyType::Float, {1, 0, 0, 0}, ""},
                    {"_FlameWidth", engine::ShaderPropertyType::Float, {1, 0, 0, 0}, ""},
                    {"_WobbleStrength", engine::ShaderPropertyType::Float, {1, 0, 0, 0}, ""},
                    {"_DeformPos", engine::ShaderPropertyType::Vector, {0, 0, 0, 0}, ""}};
    d.blend = engine::BlendMode::Alpha;
    d.zWrite = false;
    d.renderQueue = engine::RenderQueue::Transparent;
    d.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(d));
}

engine::Ref<engine::Material> FryingPanFlame::CreateMaterial() {
    RegisterShader();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kShaderName));
    material->SetName("PanFlame");
    return material;
}

engine::Ref<engine::Mesh> FryingPanFlame::TongueMesh() {
    // (never destroyed: the mesh outlives every scene, and the engine's teardown with it)
    static auto* mesh = new engine::Ref<engine::Mesh>();
    if (*mesh) return *mesh;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color> colours;
    std::vector<int> triangles;
    // The body, and the heart in front of it (toward the view, +z), lower and smaller.
    AddFlameDrop(vertices, colours, triangles, 0.32f, 1.0f, 0.0f, 0.0f, kBodyColour);
    AddFlameDrop(vertices, colours, triangles, 0.18f, 0.62f, 0.06f, 0.01f, kHeartColour);
    auto m = engine::MakeRef<engine::Mesh>();
    m->SetName("PanFlameTongue");
    m->SetVertices(std::move(vertices));
    m->SetColors(colours);
    m->SetTriangles(triangles);
    m->RecalculateNormals();
    *mesh = m;
    return *mesh;
}

} // namespace Maroki
