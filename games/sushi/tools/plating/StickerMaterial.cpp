// The stickers' shader (see the header).
#include "games/sushi/tools/plating/StickerMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <string>

namespace Maroki {
namespace {

// Builds the sticker shader from two source strings, registers it by name and makes materials of
// it. RegisterShader puts the header's numbers in front of the fragment source as defines, which
// that source needs to compile. Create registers before it looks the shader up, so callers need no
// set-up call, and White keeps one material from Create for everyone.
const char* kStickerVertex = R"(
out vec4 v_Color;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Color = a_Color;
}
)";

// The red is mixed in after the white, so it wins when both are on. Black with both amounts at 1
// first becomes 0.4 grey, then its red channel is 0.4 * 0.35 + 1.0 * 0.65 = 0.79. Alpha passes
// through unchanged.
const char* kStickerFragment = R"(
uniform vec4 _Color;
uniform float _StackHighlightAmount;
uniform float _StackRemovalAmount;
in vec4 v_Color;
void main() {
    vec4 c = v_Color * _Color;
    vec3 rgb = mix(c.rgb, vec3(1.0), clamp(_StackHighlightAmount, 0.0, 1.0) * HIGHLIGHT_MIX);
    rgb = mix(rgb, REMOVAL_COLOUR, clamp(_StackRemovalAmount, 0.0, 1.0) * REMOVAL_MIX);
    o_Color = vec4(rgb, c.a);
}
)";

bool g_stickerShaderRegistered = false;

// Writes six decimals, such as 0.400000, so that even a whole number reaches the shader as a float
// literal.
std::string StickerNumber(float v) { return std::to_string(v); }

} // namespace

void StickerMaterial::RegisterShader() {
    if (g_stickerShaderRegistered) return;
    g_stickerShaderRegistered = true;
    engine::ShaderDesc d;
    d.name = kShaderName;
    d.vertexSource = kStickerVertex;
    // The mixes are the header's numbers, written into the source.
    const std::string defines = "#define HIGHLIGHT_MIX " + StickerNumber(kHighlightMix) + "\n#define REMOVAL_MIX " +
                                StickerNumber(kRemovalMix) + "\n#define REMOVAL_COLOUR vec3(" +
                                StickerNumber(kRemovalColour.r) + ", " + StickerNumber(kRemovalColour.g) + ", " +
                                StickerNumber(kRemovalColour.b) + ")\n";
    d.fragmentSource = defines + kStickerFragment;
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                    {"_StackHighlightAmount", engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""},
                    {"_StackRemovalAmount", engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""}};
    d.renderQueue = engine::RenderQueue::Geometry;
    d.blend = engine::BlendMode::Opaque;
    d.zWrite = true;
    d.zTest = engine::CompareFunction::LessEqual;
    // Both faces are drawn, so a sticker shows from behind too.
    d.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(d));
}

engine::Ref<engine::Material> StickerMaterial::Create(engine::Color colour) {
    RegisterShader();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kShaderName));
    material->SetName("Sticker");
    material->SetColor("_Color", colour);
    return material;
}

engine::Ref<engine::Material> StickerMaterial::White() {
    // (never destroyed: the material outlives every scene, and the engine's teardown with it)
    static auto* material = new engine::Ref<engine::Material>();
    if (!*material) *material = Create(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Everyone gets the same material, so a colour set on it changes every sticker drawn with it.
    return *material;
}

} // namespace Maroki
