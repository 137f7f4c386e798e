// The food's shaders and material templates (see the header).
#include "games/cooking/food/FoodMaterials.h"

#include "games/cooking/food/FoodController.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <string>
#include <utility>

namespace Brasko {

namespace {

// The matrices and the a_ attributes are used without a declaration here, so the engine has to
// supply them ahead of this source. Turning the normal by the plain object matrix is right for
// rotation and even scaling; uneven scaling would tilt it and shift the rim.
const char* kFoodVertex = R"(
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_Normal;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_UV = a_UV;
    v_Color = a_Color;
    v_Normal = normalize(mat3(u_ObjectToWorld) * a_Normal);
}
)";

// The back: a little behind the front, showing where the front leaves a gap.
const char* kFoodBackVertex = R"(
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_Normal;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    world.z += 0.04;
    gl_Position = u_MatrixVP * world;
    v_UV = a_UV;
    v_Color = a_Color;
    v_Normal = normalize(mat3(u_ObjectToWorld) * a_Normal);
}
)";

// Shared by the fronts: the rim, the splats and the boiled tint.
const char* kFoodFrontHead = R"(
uniform sampler2D _MainTex;
uniform float _Threshold;
uniform float _Strength;
uniform vec4 _SplatOffset;
uniform vec4 _ModColor;
uniform float _ModColorBlend;
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_Normal;
float SplatPattern(vec2 uv) {
    vec2 p = uv * 9.0 + _SplatOffset.xy * 9.0;
    vec2 cell = floor(p);
    vec2 f = fract(p) - 0.5;
    float h = fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
    return 1.0 - smoothstep(0.18 + 0.12 * h, 0.32 + 0.12 * h, length(f));
}
vec4 Finish(vec4 c) {
    float facing = abs(normalize(v_Normal).z);
    float rim = smoothstep(clamp(_Threshold, 0.0, 0.99), 1.0, 1.0 - facing);
    c.rgb *= 1.0 - clamp(_Strength, 0.0, 1.0) * 0.35 * rim;
    c.rgb = mix(c.rgb, _ModColor.rgb, clamp(_ModColorBlend, 0.0, 1.0) * _ModColor.a);
    float splat = clamp(v_Color.a, 0.0, 1.0) * SplatPattern(v_UV);
    c.rgb = mix(c.rgb, v_Color.rgb, splat);
    return vec4(c.rgb, 1.0);
}
)";

// Does not compile alone: _MainTex, v_UV and Finish come from kFoodFrontHead, which
// RegisterFoodShaders puts in front.
const char* kFoodFrontFragment = R"(
void main() { o_Color = Finish(texture(_MainTex, v_UV)); }
)";

// The textures are mixed before Finish, so rim, tint and splats lie over the blended result and do
// not fade with _Blend. Like the one-texture body, it needs kFoodFrontHead in front.
const char* kFoodFrontTex2Fragment = R"(
uniform sampler2D _SecTex;
uniform float _Blend;
void main() {
    vec4 a = texture(_MainTex, v_UV);
    vec4 b = texture(_SecTex, v_UV);
    o_Color = Finish(mix(a, b, clamp(_Blend, 0.0, 1.0)));
}
)";

// Used without the shared head, so it declares its own inputs. At the default _Strength of 0.5 the
// texture is scaled by 0.62 - 0.06 = 0.56.
const char* kFoodBackFragment = R"(
uniform sampler2D _MainTex;
uniform float _Strength;
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_Normal;
void main() {
    vec4 c = texture(_MainTex, v_UV);
    o_Color = vec4(c.rgb * (0.62 - 0.12 * clamp(_Strength, 0.0, 1.0)), 1.0);
}
)";

engine::ShaderProperty Tex(const char* name) {
    return {name, engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"};
}
// The default travels in a vector whatever the property's type, so the number is spread over its
// components.
engine::ShaderProperty Num(const char* name, float v) {
    return {name, engine::ShaderPropertyType::Float, engine::Vector4(v), ""};
}
engine::ShaderProperty Vec(const char* name, engine::Vector4 v) {
    return {name, engine::ShaderPropertyType::Vector, v, ""};
}
engine::ShaderProperty Col(const char* name, engine::Vector4 v) {
    return {name, engine::ShaderPropertyType::Color, v, ""};
}

// State common to the food shaders. Depth writing lets the front hide the back that is pushed
// behind it, and with culling off a face turned away is drawn too, which is why Finish takes the
// absolute value of the normal's z.
void RegisterOne(const char* name, const char* vertex, std::string fragment,
                 std::vector<engine::ShaderProperty> props) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = vertex;
    d.fragmentSource = std::move(fragment);
    d.properties = std::move(props);
    d.renderQueue = engine::RenderQueue::Geometry;
    d.blend = engine::BlendMode::Opaque;
    d.zWrite = true;
    d.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(d));
}

// The names must match the uniforms in kFoodFrontHead. With _ModColorBlend at 0 the white
// _ModColor has no effect until a food sets the blend.
std::vector<engine::ShaderProperty> FrontProperties() {
    return {Tex("_MainTex"),
            Num("_Threshold", 0.5f),
            Num("_Strength", 0.5f),
            Vec("_SplatOffset", engine::Vector4(0)),
            Col("_ModColor", engine::Vector4(1)),
            Num("_ModColorBlend", 0.0f)};
}

} // namespace

void RegisterFoodShaders() {
    // A function-local static runs its initialiser on the first call and is skipped afterwards, so
    // repeated calls register nothing twice.
    static const bool once = [] {
        RegisterOne(kFoodFrontShader, kFoodVertex, std::string(kFoodFrontHead) + kFoodFrontFragment, FrontProperties());
        // A list of its own, extended by the two uniforms that the two-texture body declares
        // beyond the shared head.
        auto two = FrontProperties();
        two.push_back(Tex("_SecTex"));
        two.push_back(Num("_Blend", 0.0f));
        RegisterOne(kFoodFrontTex2Shader, kFoodVertex, std::string(kFoodFrontHead) + kFoodFrontTex2Fragment,
                    std::move(two));
        RegisterOne(kFoodBackShader, kFoodBackVertex, kFoodBackFragment, {Tex("_MainTex"), Num("_Strength", 0.5f)});
        return true;
    }();
    (void)once;
}

// Templates already set on the controller are kept, so this can be called again or after custom
// materials were assigned.
void InstallFoodMaterials(FoodController& controller) {
    // Has to come first: the lookups below find the shaders by the names registered here.
    RegisterFoodShaders();
    // Builds a new material per call, so two templates can share a shader and still hold different
    // settings.
    auto make = [](const char* shader) { return engine::MakeRef<engine::Material>(engine::Shader::Find(shader)); };
    if (!controller.FoodFrontMaterial) controller.FoodFrontMaterial = make(kFoodFrontShader);
    if (!controller.FoodFrontTex2Material) controller.FoodFrontTex2Material = make(kFoodFrontTex2Shader);
    if (!controller.FoodBackMaterial) controller.FoodBackMaterial = make(kFoodBackShader);
    if (!controller.FoodNoZMaterial) {
        // Falling and floating food is drawn over everything else.
        controller.FoodNoZMaterial = make(kFoodFrontShader);
        // Set on this material alone; FoodFrontMaterial uses the same shader and stays in the
        // shader's Geometry queue.
        controller.FoodNoZMaterial->SetRenderQueue(engine::RenderQueue::Overlay);
    }
}

} // namespace Brasko
