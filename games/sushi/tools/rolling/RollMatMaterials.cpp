// The roll mat's and its sheets' stencil-marking materials (see the header).
#include "games/sushi/tools/rolling/RollMatMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <utility>

namespace Maroki {
namespace {

const char* kMatVertex = R"(
out vec4 v_Color;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Color = a_Color;
}
)";
const char* kMatFragment = R"(
uniform vec4 _Color;
in vec4 v_Color;
void main() { o_Color = v_Color * _Color; }
)";
const char* kSheetVertex = R"(
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
}
)";
const char* kSheetFragment = R"(
uniform vec4 _Color;
void main() { o_Color = _Color; }
)";

bool g_rollMatShadersRegistered = false;

engine::ShaderProperty StencilNumber(const char* name, int value) {
    return {name, engine::ShaderPropertyType::Float, {static_cast<float>(value), 0, 0, 0}, ""};
}

// A shader of the mat's queue whose stencil reference, test and pass operation are its
// material's; by default it tests nothing and writes nothing.
engine::ShaderDesc StencilMarking(const char* name, const char* vertex, const char* fragment) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = vertex;
    d.fragmentSource = fragment;
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                    StencilNumber("_StencilID", 0),
                    StencilNumber("_StencilOp", static_cast<int>(engine::CompareFunction::Always)),
                    StencilNumber("_StencilPassOp", static_cast<int>(engine::StencilOp::Keep))};
    d.renderQueue = RollMatMaterials::kRenderQueue;
    d.blend = engine::BlendMode::Opaque;
    d.zWrite = true;
    d.zTest = engine::CompareFunction::LessEqual;
    d.cull = engine::CullMode::Off;
    d.stencil.enabled = true;
    d.stencil.ref = {0, "_StencilID"};
    d.stencil.compare = {static_cast<int>(engine::CompareFunction::Always), "_StencilOp"};
    d.stencil.pass = {static_cast<int>(engine::StencilOp::Keep), "_StencilPassOp"};
    return d;
}

} // namespace

void RollMatMaterials::RegisterShaders() {
    if (g_rollMatShadersRegistered) return;
    g_rollMatShadersRegistered = true;
    // The mat's model is many pieces at once (the counter, its doors, the slats), overlapping on
    // the screen: it tests the stencil but leaves it as it is, or its first piece drawn at a pixel
    // would keep every nearer one from drawing there.
    engine::ShaderDesc mat = StencilMarking(kMatShaderName, kMatVertex, kMatFragment);
    mat.stencil.writeMask = {0, {}};
    engine::Shader::Register(std::move(mat));
    engine::ShaderDesc sheet = StencilMarking(kSheetShaderName, kSheetVertex, kSheetFragment);
    // Set on the mat's sheets (RollLayerBlueprint); the picture is the same either way.
    sheet.keywords = {"SHEET_ON"};
    engine::Shader::Register(std::move(sheet));
}

engine::Ref<engine::Material> RollMatMaterials::CreateMat() {
    RegisterShaders();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kMatShaderName));
    material->SetName("RollMat");
    return material;
}

engine::Ref<engine::Material> RollMatMaterials::CreateSheet(const engine::Color& colour) {
    RegisterShaders();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kSheetShaderName));
    material->SetName("RollSheet");
    material->SetColor(colour);
    return material;
}

void RollMatMaterials::SetMatStencil(engine::Material& material) {
    material.SetInt("_StencilID", kMatStencilID);
    material.SetInt("_StencilOp", kMatStencilOp);
    material.SetInt("_StencilPassOp", kMatStencilPassOp);
    material.SetRenderQueue(kRenderQueue);
}

} // namespace Maroki
