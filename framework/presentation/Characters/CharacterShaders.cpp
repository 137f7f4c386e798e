// The friend characters' body-part, sticker and bake shaders (CharacterShaders.h). The sticker's picture is its
// image turned about the image centre by "_RotationValue" and tinted by "_Color"; texels turned
// out of the image are clear. The bake writes it premultiplied, so the stamp layer holds
// premultiplied colour and the body-part shader lays it over the paint as it is.
#include "framework/presentation/Characters/CharacterShaders.h"

#include "engine/render/Shader.h"
#include "engine/render/ShaderSources.h"

#include <set>
#include <string>

namespace VumoCharacters {
namespace {

const char* kBodyPartVertex = R"(
uniform vec4 _MainTex_ST;
out vec2 v_PaintUV;
out vec2 v_StampUV;
out vec3 v_WorldPosition;
out vec3 v_WorldNormal;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_WorldPosition = world.xyz;
    v_WorldNormal = normalize(mat3(u_ObjectToWorld) * a_Normal);
    v_PaintUV = a_UV2 * _MainTex_ST.xy + _MainTex_ST.zw;
    v_StampUV = a_UV;
}
)";

const char* kBodyPartFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2D _Current;
uniform vec4 _Color;
in vec2 v_PaintUV;
in vec2 v_StampUV;
in vec3 v_WorldPosition;
in vec3 v_WorldNormal;
void main() {
    vec3 paint = texture(_MainTex, v_PaintUV).rgb * _Color.rgb;
    vec4 stamp = texture(_Current, v_StampUV);
    vec3 surface = paint * (1.0 - stamp.a) + stamp.rgb;
    o_Color = vec4(surface * PipkinLighting(v_WorldPosition, normalize(v_WorldNormal)), 1.0);
}
)";

// The sticker's image turned about its centre and tinted (the engine's textured vertex stage gives
// v_UV and v_Color); `PREMULTIPLY` writes colour times alpha (the bake).
const char* kStampFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _RotationValue;
in vec2 v_UV;
in vec4 v_Color;
void main() {
    float c = cos(_RotationValue), s = sin(_RotationValue);
    vec2 d = v_UV - vec2(0.5);
    vec2 uv = vec2(c * d.x - s * d.y, s * d.x + c * d.y) + vec2(0.5);
    vec4 texel = texture(_MainTex, uv) * _Color * v_Color;
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) texel = vec4(0.0);
#ifdef PREMULTIPLY
    o_Color = vec4(texel.rgb * texel.a, texel.a);
#else
    o_Color = texel;
#endif
}
)";

std::vector<engine::ShaderProperty> StampProperties() {
    return {{"_MainTex", engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"},
            {"_Color", engine::ShaderPropertyType::Color, engine::Vector4(1), ""},
            {"_RotationValue", engine::ShaderPropertyType::Float, engine::Vector4(0), ""}};
}

void RegisterStampShader(const char* name, engine::CompareFunction zTest, bool premultiply, engine::BlendMode blend) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = engine::ShaderSources::kTexturedVertex;
    d.fragmentSource = std::string(premultiply ? "#define PREMULTIPLY 1\n" : "") + kStampFragment;
    d.properties = StampProperties();
    d.renderQueue = engine::RenderQueue::Transparent;
    d.blend = blend;
    d.zWrite = false;
    d.zTest = zTest;
    d.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(d));
}

} // namespace

void RegisterCharacterShaders(const CharacterShaderNames& names) {
    // Each name once: a host that registers again (every scene build) keeps the first programs.
    static std::set<std::string> registered;
    const auto fresh = [](const char* name) { return name && registered.insert(name).second; };
    if (fresh(names.bodyPart)) {
        engine::ShaderDesc part;
        part.name = names.bodyPart;
        part.vertexSource = kBodyPartVertex;
        part.fragmentSource = kBodyPartFragment;
        part.properties = {{"_MainTex", engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"},
                           {"_Current", engine::ShaderPropertyType::Texture, engine::Vector4(0), "clear"},
                           {"_Color", engine::ShaderPropertyType::Color, engine::Vector4(1), ""}};
        part.renderQueue = engine::RenderQueue::Geometry;
        part.blend = engine::BlendMode::Opaque;
        part.lit = true;
        part.cull = engine::CullMode::Off;
        engine::Shader::Register(std::move(part));
    }
    if (fresh(names.stamp))
        RegisterStampShader(names.stamp, engine::CompareFunction::LessEqual, false, engine::BlendMode::Alpha);
    if (fresh(names.stampZTestAlways))
        RegisterStampShader(names.stampZTestAlways, engine::CompareFunction::Always, false, engine::BlendMode::Alpha);
    if (fresh(names.draggingStamp))
        RegisterStampShader(names.draggingStamp, engine::CompareFunction::Always, false, engine::BlendMode::Alpha);
    if (fresh(names.bake))
        RegisterStampShader(names.bake, engine::CompareFunction::Always, true, engine::BlendMode::Premultiplied);
    if (fresh(names.copy)) {
        // Every texel as it is, its alpha too: the copy replaces what the target held.
        engine::ShaderDesc copy;
        copy.name = names.copy;
        copy.vertexSource = engine::ShaderSources::kTexturedVertex;
        copy.fragmentSource = R"(
uniform sampler2D _MainTex;
in vec2 v_UV;
void main() { o_Color = texture(_MainTex, v_UV); }
)";
        copy.properties = {{"_MainTex", engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"}};
        copy.renderQueue = engine::RenderQueue::Overlay;
        copy.blend = engine::BlendMode::Opaque;
        copy.zWrite = false;
        copy.zTest = engine::CompareFunction::Always;
        copy.cull = engine::CullMode::Off;
        engine::Shader::Register(std::move(copy));
    }
}

} // namespace VumoCharacters
