// The veil and the sign shaders (TitleShaders.h).
#include "games/elements_lab/lab/TitleShaders.h"

#include "engine/render/Shader.h"

#include <utility>

namespace Zintra {
namespace {

// Holds the GLSL for two shaders and registers each with its blend, depth and queue settings. The
// sources use u_MatrixVP, u_ObjectToWorld, a_Position, a_Color and o_Color without declaring them,
// so the engine has to supply those. The uniforms they do declare must keep the same names as the
// properties listed at registration.
const char* kTitleVeilVertex = R"(
void main() {
    gl_Position = u_MatrixVP * u_ObjectToWorld * vec4(a_Position, 1.0);
}
)";

const char* kTitleVeilFragment = R"(
uniform vec4 _Color;
void main() {
    o_Color = vec4(_Color.rgb, clamp(_Color.a, 0.0, 1.0));
}
)";

const char* kTitleSignVertex = R"(
out vec4 v_Color;
void main() {
    gl_Position = u_MatrixVP * u_ObjectToWorld * vec4(a_Position, 1.0);
    v_Color = a_Color;
}
)";

// The two opacities multiply: a vertex alpha of 0.5 with _Alpha at 0.4 gives 0.2.
const char* kTitleSignFragment = R"(
uniform float _Alpha;
in vec4 v_Color;
void main() {
    o_Color = vec4(v_Color.rgb, v_Color.a * clamp(_Alpha, 0.0, 1.0));
}
)";

} // namespace

void RegisterTitleShaders() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    engine::ShaderDesc veil;
    veil.name = kTitleVeilShader;
    veil.vertexSource = kTitleVeilVertex;
    veil.fragmentSource = kTitleVeilFragment;
    // The default is opaque black, so a veil whose _Color is never set hides the whole picture.
    veil.properties = {{"_Color", engine::ShaderPropertyType::Color, engine::Vector4(0, 0, 0, 1), ""}};
    veil.renderQueue = engine::RenderQueue::Overlay;
    veil.blend = engine::BlendMode::Alpha;
    veil.zWrite = false;
    veil.zTest = engine::CompareFunction::Always;
    veil.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(veil));

    engine::ShaderDesc sign;
    sign.name = kTitleSignShader;
    sign.vertexSource = kTitleSignVertex;
    sign.fragmentSource = kTitleSignFragment;
    sign.properties = {{"_Alpha", engine::ShaderPropertyType::Float, engine::Vector4(1), ""}};
    // Unlike the veil, the sign leaves the depth test at the descriptor's default.
    sign.renderQueue = engine::RenderQueue::Transparent;
    sign.blend = engine::BlendMode::Alpha;
    sign.zWrite = false;
    sign.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(sign));
}

} // namespace Zintra
