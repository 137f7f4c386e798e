// The game's sprite shader and its global light (SpriteTint.h). The same picture as the engine's
// default sprite shader under a white tint, full shadow and full sky.
#include "games/animal_doctor/kit/SpriteTint.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderSources.h"

#include <algorithm>

namespace Pawlo {
namespace {

// Draws sprites and vertex-coloured shapes under a light shared by the whole scene. One fragment
// source serves two shaders, which RegisterTint tells apart with a define. SpriteLight writes the
// tint and the two alphas as shader globals, while each material carries its own layer number that
// decides which of them apply to it. The uniform names here must match the constants used for the
// properties and globals.
const char* kTintFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _GlobalColorTint;
uniform float _GlobalShadowAlpha;
uniform float _GlobalSkyAlpha;
uniform float _TintLayer;
in vec4 v_Color;
in vec2 v_UV;
vec4 Lit(vec4 c) {
    if (_TintLayer < 1.5) c.rgb *= _GlobalColorTint.rgb;
    if (_TintLayer > 0.5 && _TintLayer < 1.5) c.a *= _GlobalShadowAlpha;
    if (_TintLayer > 1.5 && _TintLayer < 2.5) c.a *= _GlobalSkyAlpha;
    return c;
}
void main() {
#ifdef PAWLO_VERTEX_COLOUR
    o_Color = Lit(v_Color * _Color);
#else
    o_Color = Lit(texture(_MainTex, v_UV) * v_Color * _Color);
#endif
}
)";

void RegisterTint(const char* name, bool vertexColour) {
    engine::ShaderDesc desc;
    desc.name = name;
    desc.vertexSource = engine::ShaderSources::kTexturedVertex;
    // The define has to stand before the source for its #ifdef to see it. That variant takes its
    // colour from the vertices and samples no texture.
    desc.fragmentSource = std::string(vertexColour ? "#define PAWLO_VERTEX_COLOUR\n" : "") + kTintFragment;
    auto prop = [](const char* name, engine::ShaderPropertyType type, engine::Vector4 value) {
        engine::ShaderProperty p;
        p.name = name;
        p.type = type;
        p.defaultValue = value;
        return p;
    };
    engine::ShaderProperty mainTex;
    mainTex.name = "_MainTex";
    mainTex.type = engine::ShaderPropertyType::Texture;
    // These defaults are neutral: multiplying by white or by 1 changes nothing, and layer 0 takes
    // the tint alone.
    desc.properties = {prop("_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}),
                       prop(kGlobalColorTint, engine::ShaderPropertyType::Color, {1, 1, 1, 1}),
                       prop(kGlobalShadowAlpha, engine::ShaderPropertyType::Float, {1, 0, 0, 0}),
                       prop(kGlobalSkyAlpha, engine::ShaderPropertyType::Float, {1, 0, 0, 0}),
                       prop(kTintLayer, engine::ShaderPropertyType::Float, {0, 0, 0, 0})};
    // The vertex-coloured variant never samples the texture, so it does not list it as a property.
    if (!vertexColour) desc.properties.insert(desc.properties.begin(), mainTex);
    desc.renderQueue = engine::RenderQueue::Transparent;
    desc.blend = engine::BlendMode::Alpha;
    // Without depth writes, the see-through parts of a sprite cannot hide what is drawn behind it
    // later.
    desc.zWrite = false;
    engine::Shader::Register(std::move(desc));
}

} // namespace

SpriteLight SpriteLight::Blend(const SpriteLight& day, const SpriteLight& night, float t) {
    // Values outside 0 to 1 stop at pure day or pure night. With a shadow alpha of 1 by day and
    // 0.2 by night, 0.25 gives 1 + 0.25 * (0.2 - 1) = 0.8.
    const float k = std::clamp(t, 0.0f, 1.0f);
    SpriteLight out;
    out.colorTint = engine::Color(day.colorTint.r + k * (night.colorTint.r - day.colorTint.r),
                                  day.colorTint.g + k * (night.colorTint.g - day.colorTint.g),
                                  day.colorTint.b + k * (night.colorTint.b - day.colorTint.b),
                                  day.colorTint.a + k * (night.colorTint.a - day.colorTint.a));
    out.shadowAlpha = day.shadowAlpha + k * (night.shadowAlpha - day.shadowAlpha);
    out.skyAlpha = day.skyAlpha + k * (night.skyAlpha - day.skyAlpha);
    return out;
}

// The values are global, so one call reaches the materials of both shaders without touching them
// one by one.
void SpriteLight::Apply() const {
    engine::ShaderGlobals::SetColor(kGlobalColorTint, colorTint);
    engine::ShaderGlobals::SetFloat(kGlobalShadowAlpha, shadowAlpha);
    engine::ShaderGlobals::SetFloat(kGlobalSkyAlpha, skyAlpha);
}

// Takes back the same three names that Apply sets; a global added to one belongs in the other too.
void SpriteLight::Remove() {
    engine::ShaderGlobals::Remove(kGlobalColorTint);
    engine::ShaderGlobals::Remove(kGlobalShadowAlpha);
    engine::ShaderGlobals::Remove(kGlobalSkyAlpha);
}

void RegisterSpriteTintShader() {
    // The flag makes repeated calls harmless, so both material makers can call this without asking
    // whether it has run.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterTint(kSpriteTintShader, false);
    RegisterTint(kVertexTintShader, true);
}

engine::Ref<engine::Material> MakeTintMaterial(TintLayer layer) {
    // Registration must come first, because the shader is then looked up by name.
    RegisterSpriteTintShader();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kSpriteTintShader));
    // The shader compares against halves, so whole numbers select cleanly: 0 takes the tint, 1 the
    // tint and the shadow alpha, 2 the sky alpha without the tint, and 3 or more leaves the colour
    // alone. The enum's values must keep to this.
    material->SetFloat(kTintLayer, static_cast<float>(static_cast<int>(layer)));
    return material;
}

// Each call makes a new material, so setting the layer here does not affect materials handed out
// earlier.
engine::Ref<engine::Material> MakeVertexTintMaterial(TintLayer layer) {
    RegisterSpriteTintShader();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kVertexTintShader));
    material->SetFloat(kTintLayer, static_cast<float>(static_cast<int>(layer)));
    return material;
}

} // namespace Pawlo
