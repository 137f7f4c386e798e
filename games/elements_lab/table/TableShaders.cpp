// The periodic table's shaders (TableShaders.h).
#include "games/elements_lab/table/TableShaders.h"

#include "engine/render/Shader.h"

namespace Zintra {

namespace {

// Both descriptors below use this one vertex stage, so v_UV and v_Color must keep the names and
// types that the two fragment sources take in. The matrices, the a_ inputs and o_Color are
// declared in none of these strings; the engine has to supply them when it builds the shader.
const char* kTableVertex = R"(
out vec2 v_UV;
out vec4 v_Color;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_UV = a_UV;
    v_Color = a_Color;
}
)";

// The picture's alpha chooses between background and picture per channel: background 0.2, picture
// 1.0 and alpha 0.25 give 0.4. The mixed alpha is fixed at 1, and v_Color is taken in but not
// used.
const char* kTileFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _BackgroundColor;
uniform vec4 _Color;
in vec2 v_UV;
in vec4 v_Color;
void main() {
    vec4 picture = texture(_MainTex, v_UV);
    o_Color = vec4(mix(_BackgroundColor.rgb, picture.rgb, picture.a), 1.0) * _Color;
}
)";

const char* kIconFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
in vec2 v_UV;
in vec4 v_Color;
void main() {
    o_Color = texture(_MainTex, v_UV) * v_Color * _TintColor;
}
)";

engine::ShaderProperty TableColour(const char* name, float r, float g, float b, float a) {
    return {name, engine::ShaderPropertyType::Color, engine::Vector4(r, g, b, a), ""};
}

engine::ShaderProperty TableTexture(const char* name) {
    return {name, engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"};
}

} // namespace

void RegisterTableShaders() {
    // The flag outlives the call, so a second call returns before it builds or registers anything.
    static bool registered = false;
    if (registered) return;
    registered = true;

    engine::ShaderDesc tile;
    tile.name = kTileShader;
    tile.vertexSource = kTableVertex;
    tile.fragmentSource = kTileFragment;
    tile.renderQueue = engine::RenderQueue::Geometry;
    tile.blend = engine::BlendMode::Opaque;
    tile.zWrite = true;
    tile.cull = engine::CullMode::Off;
    tile.properties = {TableTexture("_MainTex"), TableColour("_BackgroundColor", 1, 1, 1, 1),
                       TableColour("_Color", 1, 1, 1, 1)};
    engine::Shader::Register(std::move(tile));

    engine::ShaderDesc icon;
    icon.name = kIconShader;
    icon.vertexSource = kTableVertex;
    icon.fragmentSource = kIconFragment;
    icon.renderQueue = engine::RenderQueue::Transparent;
    icon.blend = engine::BlendMode::Alpha;
    // Without depth writes, a half-faded icon quad does not keep what is drawn later behind it
    // from showing.
    icon.zWrite = false;
    icon.cull = engine::CullMode::Off;
    icon.properties = {TableTexture("_MainTex"), TableColour("_TintColor", 1, 1, 1, 1)};
    engine::Shader::Register(std::move(icon));
}

} // namespace Zintra
