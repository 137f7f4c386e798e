// The lab floor's shaders (LabFloorShaders.h).
#include "games/plant_lab/kit/LabFloorShaders.h"

#include "engine/render/Shader.h"

#include <string>

namespace Gruvio {
namespace {

// The mound: a smooth bump q^2 (q = 1 - r^2 / radius^2) lifted along world y, its slope tilting
// the normal so that the light shows it.
const char* kFloorDentVertex = R"(
uniform vec4 _DeformWorldPos;
uniform float _Distance;
uniform float _DentHeight;
out vec3 v_World;
out vec3 v_Normal;
out vec3 v_ToCamera;
out vec4 v_Color;
out float v_Mound;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    vec2 d = world.xz - _DeformWorldPos.xz;
    float radius = max(_Distance, 0.0001);
    float q = clamp(1.0 - dot(d, d) / (radius * radius), 0.0, 1.0);
    float strength = max(_DeformWorldPos.w, 0.0);
    world.y += strength * _DentHeight * q * q;
    float slope = -4.0 * strength * _DentHeight * q / (radius * radius);
    vec3 n = normalize(transpose(inverse(mat3(u_ObjectToWorld))) * a_Normal);
    v_Normal = normalize(n - vec3(slope * d.x, 0.0, slope * d.y));
    gl_Position = u_MatrixVP * world;
    v_World = world.xyz;
    vec3 camera = -(transpose(mat3(u_MatrixV)) * u_MatrixV[3].xyz);
    v_ToCamera = camera - world.xyz;
    v_Color = a_Color;
    v_Mound = clamp(strength, 0.0, 1.0) * q * q;
}
)";

// The dirt blend grows with v_Mound: 0.25 gives 0.4, and from about 0.53 it stays at 0.85, so some
// plank colour always shows through. The normal is turned towards the camera because the floor is
// drawn without culling and may be seen from behind. The rim term is cubed, which keeps it near
// grazing angles.
const char* kFloorDentFragment = R"(
uniform vec4 _Color;
uniform vec4 _DirtColor;
uniform vec4 _RimColor;
uniform float _RimStrength;
in vec3 v_World;
in vec3 v_Normal;
in vec3 v_ToCamera;
in vec4 v_Color;
in float v_Mound;
void main() {
    vec3 n = normalize(v_Normal);
    vec3 v = normalize(v_ToCamera);
    if (dot(n, v) < 0.0) n = -n;
    vec3 albedo = mix(v_Color.rgb * _Color.rgb, _DirtColor.rgb, clamp(v_Mound * 1.6, 0.0, 0.85));
    float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 3.0) * _RimStrength;
    o_Color = vec4(albedo * PipkinLighting(v_World, n) + _RimColor.rgb * rim * (0.5 + 0.5 * albedo), 1.0);
}
)";

// Only the red channel of the vertex colour is passed on, so a mesh's green, blue and alpha have
// no effect on the patch.
const char* kShelfShadowVertex = R"(
out float v_Shade;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Shade = a_Color.r;
}
)";

// The opacities multiply: a colour alpha of 0.55 at shade 0.5 and _Alpha 1 gives 0.275. Both
// factors are clamped, so an _Alpha above 1 cannot make the patch denser than _Color's own alpha.
const char* kShelfShadowFragment = R"(
uniform vec4 _Color;
uniform float _Alpha;
in float v_Shade;
void main() {
    o_Color = vec4(_Color.rgb, _Color.a * clamp(v_Shade, 0.0, 1.0) * clamp(_Alpha, 0.0, 1.0));
}
)";

// The name has to match the uniform in the shader source letter for letter.
engine::ShaderProperty Colour(const char* name, float r, float g, float b, float a) {
    return {name, engine::ShaderPropertyType::Color, engine::Vector4(r, g, b, a), ""};
}

// A property carries its value as a vector, so the number is copied into all four components.
engine::ShaderProperty Number(const char* name, float value) {
    return {name, engine::ShaderPropertyType::Float, engine::Vector4(value), ""};
}

} // namespace

void RegisterLabFloorShaders() {
    static bool registered = false;
    if (registered) return;
    // The flag is set before the work, so a call arriving during registration returns at once. It
    // has no lock, which means first calls must not overlap on several threads.
    registered = true;

    engine::ShaderDesc floor;
    floor.name = kFloorDentShader;
    floor.vertexSource = kFloorDentVertex;
    floor.fragmentSource = kFloorDentFragment;
    floor.renderQueue = engine::RenderQueue::Geometry;
    floor.blend = engine::BlendMode::Opaque;
    floor.zWrite = true;
    // Both sides are drawn; the fragment shader's flip of the normal depends on this.
    floor.cull = engine::CullMode::Off;
    floor.lit = true;
    // These values put the mound at x and z 100 with a radius of 0.01, so a floor near the origin
    // stays flat until a material sets its own, although the strength in w is 100 too. The height
    // comes from the header's constant, which keeps shader and callers in step.
    floor.properties = {Colour("_Color", 1, 1, 1, 1),
                        Colour("_DirtColor", 0.55f, 0.36f, 0.22f, 1),
                        Colour("_RimColor", 1.0f, 0.9f, 0.75f, 1),
                        Number("_RimStrength", 0.12f),
                        {"_DeformWorldPos", engine::ShaderPropertyType::Vector, engine::Vector4(100.0f), ""},
                        Number("_Distance", 0.01f),
                        Number("_DentHeight", kFloorDentHeight)};
    // The descriptor is moved away here, so it must be complete by now and not be read afterwards.
    engine::Shader::Register(std::move(floor));

    engine::ShaderDesc shadow;
    shadow.name = kShelfShadowShader;
    shadow.vertexSource = kShelfShadowVertex;
    shadow.fragmentSource = kShelfShadowFragment;
    shadow.renderQueue = engine::RenderQueue::Transparent;
    shadow.blend = engine::BlendMode::Alpha;
    // The patch blends over what is already drawn and leaves the depth buffer alone, so its faded
    // rim cannot hide things drawn later.
    shadow.zWrite = false;
    shadow.cull = engine::CullMode::Off;
    shadow.properties = {Colour("_Color", 0.33f, 0.2f, 0.12f, 0.55f), Number("_Alpha", 1.0f)};
    engine::Shader::Register(std::move(shadow));
}

} // namespace Gruvio
