// The hiding quad's depth-only material (see the header).
#include "games/sushi/tools/rolling/HidingQuadMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Maroki {
namespace {

const char* kHidingQuadVertex = R"(
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
}
)";
// Nothing of its own reaches the picture: with premultiplied blending a clear black adds nothing
// and keeps all of what was there.
const char* kHidingQuadFragment = R"(
void main() {
    o_Color = vec4(0.0);
}
)";

bool g_hidingQuadShaderRegistered = false;

} // namespace

void HidingQuadMaterial::RegisterShader() {
    if (g_hidingQuadShaderRegistered) return;
    g_hidingQuadShaderRegistered = true;
    engine::ShaderDesc d;
    d.name = kShaderName;
    d.vertexSource = kHidingQuadVertex;
    d.fragmentSource = kHidingQuadFragment;
    d.renderQueue = kRenderQueue;
    d.blend = engine::BlendMode::Premultiplied;
    d.zWrite = true;
    d.zTest = engine::CompareFunction::LessEqual;
    d.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(d));
}

engine::Ref<engine::Material> HidingQuadMaterial::Create() {
    RegisterShader();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kShaderName));
    material->SetName("HidingQuad");
    return material;
}

} // namespace Maroki
