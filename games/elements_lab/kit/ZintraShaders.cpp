// The elements lab's shaders (ZintraShaders.h). All are small and unlit but the mini creature's
// rim: the lab's look comes from the textures and vertex colours the art gives them.
#include "games/elements_lab/kit/ZintraShaders.h"

#include "engine/render/Shader.h"

#include <string>
#include <utility>

namespace Zintra {
namespace {

// Every vertex stage: the mesh's own positions scaled by "_Scale" first.
const char* kScaledVertexHead = R"(
uniform vec4 _Scale;
vec4 ScaledWorld() {
    return u_ObjectToWorld * vec4(a_Position * _Scale.xyz, 1.0);
}
)";

// Needs kScaledVertexHead in front of it, which supplies ScaledWorld. Its v_UV and v_Color are
// read by kBodyHead and kTexturedColorFragment, so a change of name or type must be made in those
// as well.
const char* kTexturedVertex = R"(
out vec2 v_UV;
out vec4 v_Color;
void main() {
    gl_Position = u_MatrixVP * ScaledWorld();
    v_UV = a_UV;
    v_Color = a_Color;
}
)";

// RegisterBody puts this in front of each body fragment, so those must not declare these names
// again. Tinted changes colour only: at a tint alpha of 0, the registered default, nothing
// changes, at 1 the colour is replaced outright, and c.a is kept either way.
const char* kBodyHead = R"(
uniform sampler2D _MainTexture;
uniform vec4 _Tint;
uniform float _Progress;
in vec2 v_UV;
in vec4 v_Color;
vec4 Tinted(vec4 c) {
    return vec4(mix(c.rgb, _Tint.rgb, clamp(_Tint.a, 0.0, 1.0)), c.a);
}
)";

const char* kBlobTexFragment = R"(
void main() {
    o_Color = Tinted(texture(_MainTexture, v_UV) * v_Color);
}
)";

// The vertex colour multiplies the finished mix and the tint comes last. The clamp stops a
// _Progress outside 0 to 1 from overshooting either texture.
const char* kBlobTex2TexFragment = R"(
uniform sampler2D _SecondTex;
void main() {
    vec4 a = texture(_MainTexture, v_UV);
    vec4 b = texture(_SecondTex, v_UV);
    o_Color = Tinted(mix(a, b, clamp(_Progress, 0.0, 1.0)) * v_Color);
}
)";

// The mix covers alpha as well: at _Progress 1 the texture's own transparency is gone and only
// _SecondColor's alpha times the vertex alpha remains.
const char* kBlobTex2ColorFragment = R"(
uniform vec4 _SecondColor;
void main() {
    vec4 a = texture(_MainTexture, v_UV);
    o_Color = Tinted(mix(a, _SecondColor, clamp(_Progress, 0.0, 1.0)) * v_Color);
}
)";

// The world position is taken after "_Scale" and the object matrix, because the fragment stage
// shades by height against _Center in that same space.
const char* kGasCloudVertex = R"(
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_World;
void main() {
    vec4 world = ScaledWorld();
    gl_Position = u_MatrixVP * world;
    v_UV = a_UV;
    v_Color = a_Color;
    v_World = world.xyz;
}
)";

// Only the y of _Center and the alpha of the texture are used. With the registered sizes (1.5,
// offset 1, 4), a point 0.75 above the centre has shine 0.5 and moves a quarter of the way to the
// shine colour; one 2.25 below has shadow (2.25 - 0.25) / 4 = 0.5 and moves a quarter of the way
// to the shadow colour. The max calls keep a size of 0 from dividing by zero.
const char* kGasCloudFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ShineColor;
uniform float _ShineSize;
uniform vec4 _ShadowColor;
uniform float _ShadowOffset;
uniform float _ShadowSize;
uniform vec4 _Center;
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_World;
void main() {
    float height = v_World.y - _Center.y;
    float shine = clamp(height / max(_ShineSize, 0.001), 0.0, 1.0);
    float shadow = clamp((-height - _ShadowOffset * 0.25) / max(_ShadowSize, 0.001), 0.0, 1.0);
    vec3 c = mix(_Color.rgb, _ShineColor.rgb, shine * 0.5);
    c = mix(c, _ShadowColor.rgb, shadow * 0.5);
    o_Color = vec4(c * v_Color.rgb, texture(_MainTex, v_UV).a * _Color.a * v_Color.a);
}
)";

const char* kColoredVertex = R"(
out vec4 v_Color;
void main() {
    gl_Position = u_MatrixVP * ScaledWorld();
    v_Color = a_Color;
}
)";

const char* kColoredFragment = R"(
uniform vec4 _Color;
in vec4 v_Color;
void main() {
    o_Color = v_Color * _Color;
}
)";

// The camera's world position is recovered from the view matrix as minus its transposed rotation
// times its translation, which holds only while that matrix has no scale. With no rotation and a
// translation of (0, 0, -5) the camera is at (0, 0, 5).
const char* kMiniBlobVertex = R"(
out vec4 v_Color;
out vec3 v_Normal;
out vec3 v_ToCamera;
void main() {
    vec4 world = ScaledWorld();
    gl_Position = u_MatrixVP * world;
    v_Color = a_Color;
    v_Normal = mat3(u_ObjectToWorld) * a_Normal;
    vec3 camera = -(transpose(mat3(u_MatrixV)) * u_MatrixV[3].xyz);
    v_ToCamera = camera - world.xyz;
}
)";

// The abs makes both sides of a face shade alike, which matters because culling is off. Where the
// normal is 60 degrees from the view, rim is 0.5 cubed, 0.125, and adds 0.0375 to red; at the
// silhouette it adds the full 0.3. The n.y term runs from 0.7 for faces turned down to 1.0 for
// faces turned up.
const char* kMiniBlobFragment = R"(
uniform vec4 _Color;
in vec4 v_Color;
in vec3 v_Normal;
in vec3 v_ToCamera;
void main() {
    vec3 n = normalize(v_Normal);
    vec3 v = normalize(v_ToCamera);
    float rim = pow(1.0 - abs(dot(n, v)), 3.0);
    vec4 c = v_Color * _Color;
    o_Color = vec4(c.rgb * (0.85 + 0.15 * n.y) + vec3(1.0, 0.95, 0.85) * rim * 0.3, c.a);
}
)";

const char* kTexturedColorFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_UV;
in vec4 v_Color;
void main() {
    o_Color = texture(_MainTex, v_UV) * v_Color * _Color;
}
)";

// Finds the camera as kMiniBlobVertex does, but passes no vertex colour, since kIceFragment reads
// none.
const char* kIceVertex = R"(
out vec3 v_Normal;
out vec3 v_ToCamera;
void main() {
    vec4 world = ScaledWorld();
    gl_Position = u_MatrixVP * world;
    v_Normal = mat3(u_ObjectToWorld) * a_Normal;
    vec3 camera = -(transpose(mat3(u_MatrixV)) * u_MatrixV[3].xyz);
    v_ToCamera = camera - world.xyz;
}
)";

// Squaring gives a wider rim than the mini creature's cube. At a dot of 0.5, rim is 0.25: the
// colour moves 15% towards white and the registered alpha of 0.8 rises to 0.875. At the very edge
// 0.8 + 0.3 would pass 1, hence the clamp.
const char* kIceFragment = R"(
uniform vec4 _Color;
in vec3 v_Normal;
in vec3 v_ToCamera;
void main() {
    vec3 n = normalize(v_Normal);
    vec3 v = normalize(v_ToCamera);
    float rim = pow(1.0 - abs(dot(n, v)), 2.0);
    o_Color = vec4(mix(_Color.rgb, vec3(1.0), rim * 0.6), clamp(_Color.a + rim * 0.3, 0.0, 1.0));
}
)";

engine::ShaderProperty Color(const char* name, float r, float g, float b, float a) {
    return {name, engine::ShaderPropertyType::Color, engine::Vector4(r, g, b, a), ""};
}

engine::ShaderProperty Float(const char* name, float value) {
    return {name, engine::ShaderPropertyType::Float, engine::Vector4(value), ""};
}

engine::ShaderProperty Texture(const char* name) {
    return {name, engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"};
}

// The default is 1 on each axis, so a mesh keeps its size until a material says otherwise; 0 would
// collapse it to a point.
engine::ShaderProperty Scale() { return {"_Scale", engine::ShaderPropertyType::Vector, engine::Vector4(1), ""}; }

// `blended` switches the queue, the blend mode and depth writing together, so that a see-through
// surface does not hide what is drawn behind it later. A caller may still adjust the result before
// registering it.
engine::ShaderDesc Desc(const char* name, std::string vertex, std::string fragment, bool blended) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = std::move(vertex);
    d.fragmentSource = std::move(fragment);
    d.renderQueue = blended ? engine::RenderQueue::Transparent : engine::RenderQueue::Geometry;
    d.blend = blended ? engine::BlendMode::Alpha : engine::BlendMode::Opaque;
    d.zWrite = !blended;
    d.cull = engine::CullMode::Off;
    // (every one scales the mesh's own positions by "_Scale")
    d.objectSpaceVertices = true;
    return d;
}

// `second` is the one property that differs between the body shaders; an empty name, as in the {}
// given for kBlobTexShader, means there is none.
void RegisterBody(const char* name, const char* fragment, engine::ShaderProperty second) {
    engine::ShaderDesc d =
        Desc(name, std::string(kScaledVertexHead) + kTexturedVertex, std::string(kBodyHead) + fragment, true);
    d.properties = {Texture("_MainTexture"), Color("_Tint", 1, 1, 1, 0), Float("_Progress", 0), Scale()};
    if (!second.name.empty()) d.properties.push_back(std::move(second));
    engine::Shader::Register(std::move(d));
}

} // namespace

void RegisterZintraShaders() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // A std::string, because two const char pointers cannot be joined with +.
    const std::string scaled = kScaledVertexHead;

    RegisterBody(kBlobTexShader, kBlobTexFragment, {});
    RegisterBody(kBlobTex2TexShader, kBlobTex2TexFragment, Texture("_SecondTex"));
    RegisterBody(kBlobTex2ColorShader, kBlobTex2ColorFragment, Color("_SecondColor", 1, 1, 1, 1));

    engine::ShaderDesc gas = Desc(kGasCloudShader, scaled + kGasCloudVertex, kGasCloudFragment, true);
    gas.properties = {Texture("_MainTex"),        Color("_Color", 1, 1, 1, 1),       Color("_ShineColor", 1, 1, 1, 1),
                      Float("_ShineSize", 1.5f),  Color("_ShadowColor", 0, 0, 0, 1), Float("_ShadowOffset", 1),
                      Float("_ShadowSize", 4.0f), Color("_Center", 0, 0, 0, 0),      Scale()};
    engine::Shader::Register(std::move(gas));

    // Both names share the same sources and differ only in blending.
    for (auto [name, blended] : {std::pair{kGasFaceShader, true}, std::pair{kVertexColorShader, false}}) {
        engine::ShaderDesc d = Desc(name, scaled + kColoredVertex, kColoredFragment, blended);
        d.properties = {Color("_Color", 1, 1, 1, 1), Scale()};
        engine::Shader::Register(std::move(d));
    }

    engine::ShaderDesc mini = Desc(kMiniBlobShader, scaled + kMiniBlobVertex, kMiniBlobFragment, false);
    mini.properties = {Color("_Color", 1, 1, 1, 1), Scale()};
    engine::Shader::Register(std::move(mini));

    // Lying on a surface: drawn after the opaque scene, without writing depth, in this order.
    const std::pair<const char*, int> flat[] = {{kShadowShader, engine::RenderQueue::Transparent - 20},
                                                {kSplatShader, engine::RenderQueue::Transparent - 10},
                                                {kParticleShader, engine::RenderQueue::Transparent + 10}};
    for (const auto& [name, queue] : flat) {
        engine::ShaderDesc d = Desc(name, scaled + kTexturedVertex, kTexturedColorFragment, true);
        // Replaces the queue set by Desc. Lower queues draw first, so shadows, then splats, come
        // before the bodies, gas and ice at plain Transparent, and particles come after them.
        d.renderQueue = queue;
        d.properties = {Texture("_MainTex"), Color("_Color", 1, 1, 1, 1), Scale()};
        engine::Shader::Register(std::move(d));
    }

    engine::ShaderDesc ice = Desc(kIceShader, scaled + kIceVertex, kIceFragment, true);
    ice.properties = {Color("_Color", 0.85f, 0.95f, 1, 0.8f), Scale()};
    engine::Shader::Register(std::move(ice));
}

} // namespace Zintra
