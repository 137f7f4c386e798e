// The elements lab's shaders (LabShaders.h).
#include "games/elements_lab/scenes/LabShaders.h"

#include "engine/render/Shader.h"

#include <string>
#include <vector>

namespace Zintra {
namespace {

// The vertex stage shared by all the shaders below. _Scale stretches the mesh in its own space,
// before the object's transform. v_Facing is 1 where the world normal lies along z and 0 where it
// is at right angles to it; abs makes front and back count alike. The a_ and u_ names are not
// declared here, so the engine has to supply them.
const char* kVertex = R"(
uniform vec4 _Scale;
out vec4 v_Color;
out vec2 v_UV;
out float v_Facing;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position * _Scale.xyz, 1.0));
    v_Color = a_Color;
    v_UV = a_UV;
    vec3 n = normalize(mat3(u_ObjectToWorld) * a_Normal);
    v_Facing = abs(n.z);
}
)";

// Put in front of each fragment body; names and types must match the outputs of kVertex.
const char* kIn = R"(
in vec4 v_Color;
in vec2 v_UV;
in float v_Facing;
)";

const char* kBlobTex = R"(
uniform sampler2D _MainTexture;
uniform vec4 _Tint;
void main() {
    vec4 c = texture(_MainTexture, v_UV);
    o_Color = vec4(mix(c.rgb, _Tint.rgb, _Tint.a), 1.0);
}
)";

// The two textures are mixed first and the tint laid over the result, so a full tint hides both.
// The clamp keeps a _Progress outside 0 to 1 from overshooting either texture.
const char* kBlobTex2Tex = R"(
uniform sampler2D _MainTexture;
uniform sampler2D _SecondTex;
uniform float _Progress;
uniform vec4 _Tint;
void main() {
    vec4 c = mix(texture(_MainTexture, v_UV), texture(_SecondTex, v_UV), clamp(_Progress, 0.0, 1.0));
    o_Color = vec4(mix(c.rgb, _Tint.rgb, _Tint.a), 1.0);
}
)";

// The same fade towards a flat colour; the alpha of _SecondColor plays no part.
const char* kBlobTex2Color = R"(
uniform sampler2D _MainTexture;
uniform vec4 _SecondColor;
uniform float _Progress;
uniform vec4 _Tint;
void main() {
    vec3 c = mix(texture(_MainTexture, v_UV).rgb, _SecondColor.rgb, clamp(_Progress, 0.0, 1.0));
    o_Color = vec4(mix(c, _Tint.rgb, _Tint.a), 1.0);
}
)";

// The mesh's vertex colours multiply in, alpha included, so a vertex with alpha 0 fades out
// entirely when blended.
const char* kTexturedTinted = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() { o_Color = texture(_MainTex, v_UV) * _Color * v_Color; }
)";

const char* kTextured = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() { o_Color = texture(_MainTex, v_UV) * _Color; }
)";

const char* kVertexColour = R"(
uniform vec4 _Color;
void main() { o_Color = v_Color * _Color; }
)";

// Brightness runs from 0.8 at the edges to 1.05 face on: a channel of 0.5 becomes 0.4 or 0.525. No
// light is read, and alpha passes through.
const char* kFlatFacing = R"(
uniform vec4 _Color;
void main() { o_Color = vec4(_Color.rgb * (0.8 + 0.25 * v_Facing), _Color.a); }
)";

engine::ShaderProperty LabColour(const char* name, float r, float g, float b, float a) {
    return {name, engine::ShaderPropertyType::Color, engine::Vector4(r, g, b, a), ""};
}
engine::ShaderProperty LabNumber(const char* name, float value) {
    return {name, engine::ShaderPropertyType::Float, engine::Vector4(value), ""};
}
engine::ShaderProperty LabVector(const char* name, float x, float y, float z, float w) {
    return {name, engine::ShaderPropertyType::Vector, engine::Vector4(x, y, z, w), ""};
}
// A texture's default is given by name, in the last field; the vector is only a filler.
engine::ShaderProperty LabTexture(const char* name) {
    return {name, engine::ShaderPropertyType::Texture, engine::Vector4(0.0f), "white"};
}

void RegisterOne(const char* name, const char* fragment, bool blended, std::vector<engine::ShaderProperty> properties) {
    engine::ShaderDesc d;
    d.name = std::string(kLabShaderFolder) + name;
    d.vertexSource = kVertex;
    d.fragmentSource = std::string(kIn) + fragment;
    // Queue, blending and depth writing change together: a blended shader is drawn in the
    // transparent queue and writes no depth, so it does not hide what is drawn behind it later.
    d.renderQueue = blended ? engine::RenderQueue::Transparent : engine::RenderQueue::Geometry;
    d.blend = blended ? engine::BlendMode::Alpha : engine::BlendMode::Opaque;
    d.zWrite = !blended;
    d.cull = engine::CullMode::Off;
    // Added here for every shader because kVertex multiplies by it: 1 keeps the mesh's size, while
    // 0 would collapse it to a point.
    properties.push_back(LabVector("_Scale", 1, 1, 1, 1));
    d.properties = std::move(properties);
    engine::Shader::Register(std::move(d));
}

} // namespace

void RegisterLabShaders() {
    // Later calls return at once, so each name is registered a single time per process.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterOne("BlobTex", kBlobTex, false,
                {LabTexture("_MainTexture"), LabColour("_Tint", 1, 1, 1, 0), LabNumber("_Progress", 0)});
    // With _Progress at 0 the first texture shows alone, and the tint's alpha of 0 leaves it
    // uncoloured.
    RegisterOne("BlobTex2Tex", kBlobTex2Tex, false,
                {LabTexture("_MainTexture"), LabTexture("_SecondTex"), LabColour("_Tint", 1, 1, 1, 0),
                 LabNumber("_Progress", 0)});
    RegisterOne("BlobTex2Color", kBlobTex2Color, false,
                {LabTexture("_MainTexture"), LabColour("_SecondColor", 1, 1, 1, 1), LabColour("_Tint", 1, 1, 1, 0),
                 LabNumber("_Progress", 0)});
    RegisterOne("GasCloud", kTexturedTinted, true,
                {LabTexture("_MainTex"), LabColour("_Color", 1, 1, 1, 1), LabColour("_ShineColor", 1, 1, 1, 1),
                 LabColour("_ShadowColor", 0, 0, 0, 1), LabNumber("_ShineSize", 1.5f), LabNumber("_ShadowOffset", 1),
                 LabNumber("_ShadowSize", 4), LabVector("_Center", 0, 0, 0, 0)});
    RegisterOne("GasFace", kVertexColour, true, {LabColour("_Color", 1, 1, 1, 1)});
    // The same fragment as GasFace, but opaque: here the alpha does not let the background
    // through.
    RegisterOne("VertexColor", kVertexColour, false, {LabColour("_Color", 1, 1, 1, 1)});
    RegisterOne("MiniBlob", kFlatFacing, false, {LabColour("_Color", 1, 1, 1, 1)});
    RegisterOne("Splat", kTextured, true, {LabTexture("_MainTex"), LabColour("_Color", 1, 1, 1, 1)});
    // Shares MiniBlob's shading but blends: at alpha 0.8, a fifth of what lies behind shows
    // through.
    RegisterOne("Ice", kFlatFacing, true, {LabColour("_Color", 0.85f, 0.95f, 1, 0.8f)});
    // Black at half alpha: where the texture's alpha is 1 the surface below is darkened to half,
    // and where it is 0 it is left alone.
    RegisterOne("Shadow", kTextured, true, {LabTexture("_MainTex"), LabColour("_Color", 0, 0, 0, 0.5f)});
    RegisterOne("Particle", kTexturedTinted, true, {LabTexture("_MainTex"), LabColour("_Color", 1, 1, 1, 1)});
}

} // namespace Zintra
