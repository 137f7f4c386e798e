// The water tank's surface shader (WaterShaders.h).
#include "games/plant_lab/kit/WaterShaders.h"

#include "engine/render/Shader.h"

#include <string>

namespace Gruvio {
namespace {

// Only the top of the mesh (local y above 0) moves: a sine along x, tilted about the pivot.
const char* kWaterVertex = R"(
uniform float _waveStrength;
uniform float _waveFreq;
uniform float _waveSpeed;
uniform float _waterRotationPivot;
uniform float _waterPushZ;
uniform float _WaterTime;
uniform float _MeshTop;
#ifdef WATER_MASK
uniform float _MaskBottom;
uniform float _MaskTop;
#endif
out vec3 v_World;
out float v_Top;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    float top = step(_MeshTop * 0.99, a_Position.y);
    float phase = world.x * _waveFreq * 6.2831 + _WaterTime * _waveSpeed * 0.03;
    float tilt = (world.x + _waterRotationPivot) * 0.04;
    world.y += top * _waveStrength * (0.35 * sin(phase) + tilt);
#ifdef WATER_MASK
    world.y = clamp(world.y, _MaskBottom, _MaskTop);
#endif
    world.z += _waterPushZ;
    gl_Position = u_MatrixVP * world;
    v_World = world.xyz;
    v_Top = a_Position.y / max(_MeshTop, 0.0001);
}
)";

// The mask marks where the water may show and draws nothing itself.
const char* kWaterMaskFragment = R"(
in vec3 v_World;
in float v_Top;
void main() { o_Color = vec4(0.0); }
)";

// The foam band covers the top 3% of the mesh's height. At v_Top 0.985 smoothstep gives 0.5, so
// colour and alpha stand halfway between water and foam (0.675 with the default alphas 0.55 and
// 0.8). _Fade is clamped, so it can only lower the opacity.
const char* kWaterFragment = R"(
uniform vec4 _Color;
uniform vec4 _FoamColor;
uniform float _Fade;
in vec3 v_World;
in float v_Top;
void main() {
    float band = smoothstep(0.97, 1.0, v_Top);
    vec4 c = mix(_Color, _FoamColor, band);
    o_Color = vec4(c.rgb, c.a * clamp(_Fade, 0.0, 1.0));
}
)";

engine::ShaderProperty WaterColour(const char* name, float r, float g, float b, float a) {
    return {name, engine::ShaderPropertyType::Color, engine::Vector4(r, g, b, a), ""};
}

// The number travels in a Vector4, the same carrier the colours use, so both kinds fit one
// property list.
engine::ShaderProperty WaterNumber(const char* name, float value) {
    return {name, engine::ShaderPropertyType::Float, engine::Vector4(value), ""};
}

} // namespace

// Builds the water's description in full, copies it for the mask, changes only what differs there,
// then registers both. Calls after the first return at the flag.
void RegisterWaterShaders() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ShaderDesc water;
    water.name = kWaterSurfaceShader;
    water.vertexSource = kWaterVertex;
    water.fragmentSource = kWaterFragment;
    water.renderQueue = engine::RenderQueue::Transparent;
    water.blend = engine::BlendMode::Alpha;
    // The water is see-through, so it leaves the depth buffer alone; the mask copies this, and so
    // cannot hide the water drawn after it at the same heights.
    water.zWrite = false;
    water.cull = engine::CullMode::Off;
    // With these defaults the surface lies flat: the vertex shader multiplies both the sine and
    // the tilt by _waveStrength, which starts at 0.
    water.properties = {WaterColour("_Color", 0.45f, 0.75f, 0.95f, 0.55f),
                        WaterColour("_FoamColor", 0.85f, 0.95f, 1.0f, 0.8f),
                        WaterNumber("_waveStrength", 0.0f),
                        WaterNumber("_waveFreq", 0.0f),
                        WaterNumber("_waveSpeed", 100.0f),
                        WaterNumber("_waterRotationPivot", 0.0f),
                        WaterNumber("_waterPushZ", 0.0f),
                        WaterNumber("_WaterTime", 0.0f),
                        WaterNumber("_MeshTop", 1.0f),
                        WaterNumber("_Fade", 1.0f),
                        WaterNumber("_StencilRef", 0.0f),
                        WaterNumber("_StencilComp", static_cast<float>(engine::CompareFunction::Always))};
    // Unmasked unless the material asks: the tank's water tests its glass's mark, the water left
    // on the glass after an evolution does not.
    water.stencil.enabled = true;
    water.stencil.ref = {0, "_StencilRef"};
    water.stencil.compare = {static_cast<int>(engine::CompareFunction::Always), "_StencilComp"};
    // The copy carries over the waves' properties, culling, blending and the enabled stencil, so
    // it has to follow the water's last setting. Alpha blending matters here too: the mask outputs
    // alpha 0, which leaves the colours behind it as they were.
    engine::ShaderDesc mask = water;
    mask.name = kWaterMaskShader;
    // The define goes ahead of the shared source and switches on the clamp of world y. Everything
    // else in the vertex shader stays common, so the mask's edge follows the same waves as the
    // water.
    mask.vertexSource = std::string("#define WATER_MASK 1\n") + kWaterVertex;
    mask.fragmentSource = kWaterMaskFragment;
    // Before the water, whose draws test the mark.
    mask.renderQueue = engine::RenderQueue::Transparent - 1;
    // The copied property still defaults to the water's 0. It gets the same number as the mask's
    // stencil.ref below; keep the two in step.
    for (auto& property : mask.properties)
        if (property.name == "_StencilRef")
            property.defaultValue = engine::Vector4(static_cast<float>(kTankWaterStencil));
    // Only the mask's shader declares these bounds, so they are added after the copy. By default a
    // vertex lifted to world y 1.4 is held at 1.
    mask.properties.push_back(WaterNumber("_MaskBottom", 0.0f));
    mask.properties.push_back(WaterNumber("_MaskTop", 1.0f));
    mask.stencil.ref = {kTankWaterStencil, "_StencilRef"};
    // The mark is written whatever the stencil already holds, where the water leaves its
    // comparison to _StencilComp.
    mask.stencil.compare = {static_cast<int>(engine::CompareFunction::Always), {}};
    mask.stencil.pass = {static_cast<int>(engine::StencilOp::Replace), {}};
    // Moving empties the local descriptions, so nothing may read water or mask from here on.
    engine::Shader::Register(std::move(water));
    engine::Shader::Register(std::move(mask));
}

} // namespace Gruvio
