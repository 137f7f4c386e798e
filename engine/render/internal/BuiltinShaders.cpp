// The built-in shaders: unlit vertex colour (opaque and transparent), flat colour, textures,
// sprites, the UI default, the text atlas shader and the blit copy, all unlit and drawing both
// faces, since 2D content comes with either winding; and "Standard", lit (see Light.h).
#include "engine/render/Shader.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/internal/ShaderProgram.h"

namespace engine::render_internal {

namespace {

// Gathers the built-in shaders into ShaderDesc values, pairing GLSL text with the properties and
// the queue, blend and depth state each needs. The sources use u_MatrixVP, u_ObjectToWorld, the a_
// attributes and o_Color without declaring them, so they compile only behind text that does.
// Nothing is compiled here: BuiltinShaderDescs returns plain descriptions, and BindMaterial later
// sends the listed properties to the program. A uniform that is neither listed nor tied to a
// listed texture gets no value from that loop.
ShaderProperty ColorProp(const char* name, Vector4 def = {1, 1, 1, 1}) {
    return {name, ShaderPropertyType::Color, def, ""};
}
ShaderProperty TextureProp(const char* name, const char* def = "white") {
    return {name, ShaderPropertyType::Texture, Vector4(0), def};
}
// The number travels in x, the component BindMaterial reads for a Float property.
ShaderProperty FloatProp(const char* name, float def) {
    return {name, ShaderPropertyType::Float, Vector4(def, 0, 0, 0), ""};
}
ShaderProperty VectorProp(const char* name, Vector4 def) { return {name, ShaderPropertyType::Vector, def, ""}; }

// The brackets make this two matrix-times-vector products, which cost less per vertex than
// multiplying the matrices first. v_Color may go unread by the fragment stage, as it does with
// kFlatColorFragment.
const char* kColorVertex = R"(
out vec4 v_Color;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Color = a_Color;
}
)";

const char* kVertexColorFragment = R"(
uniform vec4 _Color;
in vec4 v_Color;
void main() { o_Color = v_Color * _Color; }
)";

const char* kFlatColorFragment = R"(
uniform vec4 _Color;
void main() { o_Color = _Color; }
)";

const char* kTexturedVertex = ShaderSources::kTexturedVertex;

const char* kTextureFragment = R"(
uniform sampler2D _MainTex;
in vec2 v_UV;
void main() { o_Color = texture(_MainTex, v_UV); }
)";

const char* kSpriteFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec4 v_Color;
in vec2 v_UV;
void main() { o_Color = texture(_MainTex, v_UV) * v_Color * _Color; }
)";

// _MainTex_ST holds the texture scale in xy and the offset in zw: with (0.5, 0.5, 0.5, 0), uv (1,
// 1) becomes (1, 0.5). The clip position is worked out per vertex and interpolated, so the
// fragment stage can cut a triangle partway across.
const char* kUIVertex = R"(
uniform vec4 _MainTex_ST;
uniform vec4 _ClipSpaceX;
uniform vec4 _ClipSpaceY;
out vec4 v_Color;
out vec2 v_UV;
out vec2 v_Clip;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_Color = a_Color;
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Clip = vec2(dot(_ClipSpaceX, world), dot(_ClipSpaceY, world));
}
)";

// _ClipRect is (xmin, ymin, xmax, ymax) in the clip plane, where _ClipSpaceX and _ClipSpaceY (rows
// of a world-to-plane matrix) take the world position: world x and y unless set, a canvas's own
// plane for a canvas turned in the world. It applies while _UseClipRect is 1.
const char* kUIFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform float _UseClipRect;
in vec4 v_Color;
in vec2 v_UV;
in vec2 v_Clip;
void main() {
    vec4 c = texture(_MainTex, v_UV) * v_Color * _Color;
    if (_UseClipRect > 0.5) {
        vec2 inside = step(_ClipRect.xy, v_Clip) * step(v_Clip, _ClipRect.zw);
        c.a *= inside.x * inside.y;
    }
    o_Color = c;
}
)";

// Sprites/Default for draws whose vertex colours are all white: this fragment stage after
// ShaderSources::kTexturedVertexNoColor.
const char* kSpriteWhiteFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_UV;
void main() { o_Color = texture(_MainTex, v_UV) * _Color; }
)";

// The atlas holds coverage in alpha (an Alpha8 texture samples as (1, 1, 1, a)).
const char* kTextFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec4 v_Color;
in vec2 v_UV;
void main() {
    vec4 c = v_Color * _Color;
    c.a *= texture(_MainTex, v_UV).a;
    o_Color = c;
}
)";

// Normals take the inverse transpose so that they stay perpendicular under uneven scale: scaled by
// (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0). The result is not of unit length.
const char* kLitVertex = R"(
uniform vec4 _MainTex_ST;
out vec3 v_World;
out vec3 v_Normal;
out vec2 v_UV;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_World = world.xyz;
    v_Normal = transpose(inverse(mat3(u_ObjectToWorld))) * a_Normal;
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
}
)";

// PipkinLighting is not defined in this text and has to be supplied when the program is built.
// Light scales only the colour; alpha passes through as texture times tint.
const char* kLitFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_UV;
void main() {
    vec4 albedo = texture(_MainTex, v_UV) * _Color;
    o_Color = vec4(albedo.rgb * PipkinLighting(v_World, v_Normal), albedo.a);
}
)";

} // namespace

std::vector<ShaderDesc> BuiltinShaderDescs() {
    std::vector<ShaderDesc> out;
    // Fields this does not set keep their ShaderDesc defaults. Anything further is set through
    // out.back() straight after the call, before another add moves the end of the list.
    auto add = [&](const char* name, const char* vs, const char* fs, std::vector<ShaderProperty> props, int queue,
                   BlendMode blend, bool zWrite, CompareFunction zTest = CompareFunction::LessEqual) {
        ShaderDesc d;
        d.name = name;
        d.vertexSource = vs;
        d.fragmentSource = fs;
        d.properties = std::move(props);
        d.renderQueue = queue;
        d.blend = blend;
        d.zWrite = zWrite;
        d.zTest = zTest;
        out.push_back(std::move(d));
    };
    using enum BlendMode;
    add("Vumo Vumo/Core/Vertex Color Opaque", kColorVertex, kVertexColorFragment, {ColorProp("_Color")},
        RenderQueue::Geometry, Opaque, true);
    // Same sources as the opaque one, but blended and without depth writes, so a see-through
    // surface does not hide what is drawn behind it later.
    add("Vumo Vumo/Core/Vertex Color Transparent", kColorVertex, kVertexColorFragment, {ColorProp("_Color")},
        RenderQueue::Transparent, Alpha, false);
    add("Vumo/Transparent Color", kColorVertex, kFlatColorFragment, {ColorProp("_Color")}, RenderQueue::Transparent,
        Alpha, false);
    add("Unlit/Color", kColorVertex, kFlatColorFragment, {ColorProp("_Color")}, RenderQueue::Geometry, Opaque, true);
    add("Unlit/Texture", kTexturedVertex, kTextureFragment, {TextureProp("_MainTex")}, RenderQueue::Geometry, Opaque,
        true);
    add("Unlit/Transparent", kTexturedVertex, kTextureFragment, {TextureProp("_MainTex")}, RenderQueue::Transparent,
        Alpha, false);
    add("Sprites/Default", kTexturedVertex, kSpriteFragment, {TextureProp("_MainTex"), ColorProp("_Color")},
        RenderQueue::Transparent, Alpha, false);
    // These two belong to Sprites/Default and must follow its add directly. The pair leaves out
    // v_Color altogether, so both stages have to be swapped together.
    out.back().whiteVertexSource = ShaderSources::kTexturedVertexNoColor;
    out.back().whiteFragmentSource = kSpriteWhiteFragment;
    // By default _UseClipRect is 0 and the fragment stage skips the clip test. The default rows
    // pick world x and y: a vertex at (3, 4, 0) gets the clip position (3, 4).
    add("UI/Default", kUIVertex, kUIFragment,
        {TextureProp("_MainTex"), ColorProp("_Color"), VectorProp("_ClipRect", {-1e9f, -1e9f, 1e9f, 1e9f}),
         FloatProp("_UseClipRect", 0), VectorProp("_ClipSpaceX", {1, 0, 0, 0}),
         VectorProp("_ClipSpaceY", {0, 1, 0, 0})},
        RenderQueue::Transparent, Alpha, false);
    add("GUI/Text Shader", kTexturedVertex, kTextFragment, {TextureProp("_MainTex"), ColorProp("_Color")},
        RenderQueue::Transparent, Alpha, false);
    // Always without depth writes makes BindMaterial switch the depth test off, so the copy covers
    // the target whatever depth it holds.
    add("Hidden/BlitCopy", kTexturedVertex, kTextureFragment, {TextureProp("_MainTex")}, RenderQueue::Overlay, Opaque,
        false, CompareFunction::Always);
    add("Standard", kLitVertex, kLitFragment, {TextureProp("_MainTex"), ColorProp("_Color")}, RenderQueue::Geometry,
        Opaque, true);
    // Applies to Standard, the last entry added, whose fragment stage calls PipkinLighting.
    out.back().lit = true;
    return out;
}

} // namespace engine::render_internal
