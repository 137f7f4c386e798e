// The animals' shaders: the models' vertex colours (or, in a look with its own picture, the main
// texture's colour at the vertex's palette point, "_TextureLook" 1) times the individual tint,
// lit by the scene's light set and lifted by their self-illumination; the fading one draws the same
// with "_Fade" as its opacity. Both serve skinned models (the engine's skinned variant moves the
// vertices before this vertex stage sees them).
#include "games/nature/ecosystem/AnimalShaders.h"

#include "engine/render/Shader.h"

namespace Feldra::Runtime::Nature {

namespace {

constexpr const char* kAnimalVertex = R"(
out vec3 v_World;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
uniform vec4 _MainTex_ST;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_World = world.xyz;
    v_Normal = transpose(inverse(mat3(u_ObjectToWorld))) * a_Normal;
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
}
)";

constexpr const char* kAnimalFragment = R"(
uniform vec4 _Color;
uniform float _Incandescent;
uniform float _Fade;
uniform float _TextureLook;
uniform sampler2D _MainTex;
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
void main() {
    vec3 paint = mix(v_Color.rgb, texture(_MainTex, v_UV).rgb, _TextureLook);
    vec3 albedo = paint * _Color.rgb;
    vec3 light = PipkinLighting(v_World, normalize(v_Normal)) + vec3(_Incandescent);
    o_Color = vec4(albedo * light, _Fade);
}
)";

engine::ShaderDesc AnimalShaderDesc(const char* name, float fade) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = kAnimalVertex;
    d.fragmentSource = kAnimalFragment;
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, engine::Vector4(1), "white"},
                    {"_Incandescent", engine::ShaderPropertyType::Float, engine::Vector4(0), "white"},
                    {"_Fade", engine::ShaderPropertyType::Float, engine::Vector4(fade, 0, 0, 0), "white"},
                    {"_TextureLook", engine::ShaderPropertyType::Float, engine::Vector4(0), "white"},
                    {"_MainTex", engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"}};
    d.lit = true;
    return d;
}

bool& AnimalShadersRegistered() {
    static bool registered = false;
    return registered;
}

} // namespace

void RegisterAnimalShaders() {
    if (AnimalShadersRegistered()) return;
    AnimalShadersRegistered() = true;
    engine::Shader::Register(AnimalShaderDesc(kAnimalShader, 1.0f));
    auto fade = AnimalShaderDesc(kFadeAnimalShader, 0.0f);
    fade.blend = engine::BlendMode::Alpha;
    fade.renderQueue = engine::RenderQueue::Transparent;
    engine::Shader::Register(fade);
}

} // namespace Feldra::Runtime::Nature
