// The hidden roll's shader and material (see the header).
#include "games/sushi/tools/rolling/HiddenRollMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <vector>

namespace Maroki {
namespace {

// The stretch works on the mesh's own positions (the renderer stands on the roll root); v_Local
// keeps the stretched point for the clip and the shade. The tube is drawn a little farther from the
// view than the sheet, so only what the stretch adds shows.
const char* kHiddenRollVertex = R"(
uniform vec4 _DeformTRS[4];
out vec4 v_Color;
out vec3 v_Local;
void main() {
    mat4 deform = mat4(_DeformTRS[0], _DeformTRS[1], _DeformTRS[2], _DeformTRS[3]);
    vec4 local = deform * vec4(a_Position, 1.0);
    v_Local = local.xyz;
    // A little behind the sheet it copies: where both lie, the sheet itself is seen.
    vec4 view = u_MatrixV * (u_ObjectToWorld * local);
    view.z -= 0.02;
    gl_Position = u_MatrixP * view;
    v_Color = a_Color;
}
)";
// The tube is lighter above its centre and darker below it; nothing past the mat's box.
const char* kHiddenRollFragment = R"(
uniform vec4 _Color;
uniform vec4 _CenterPosition;
uniform vec4 _ClipExtents;
in vec4 v_Color;
in vec3 v_Local;
void main() {
    if (abs(v_Local.x) > _ClipExtents.x || abs(v_Local.z) > _ClipExtents.z) discard;
    vec4 c = v_Color * _Color;
    float shade = 0.85 + 0.15 * clamp((v_Local.y - _CenterPosition.y) / 0.1, -1.0, 1.0);
    o_Color = vec4(c.rgb * shade, c.a);
}
)";

bool g_hiddenRollShaderRegistered = false;

} // namespace

void HiddenRollMaterial::RegisterShader() {
    if (g_hiddenRollShaderRegistered) return;
    g_hiddenRollShaderRegistered = true;
    engine::ShaderDesc d;
    d.name = kShaderName;
    d.vertexSource = kHiddenRollVertex;
    d.fragmentSource = kHiddenRollFragment;
    engine::ShaderProperty deform{"_DeformTRS", engine::ShaderPropertyType::VectorArray, {0, 0, 0, 0}, ""};
    deform.arraySize = 4;
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                    {"_CenterPosition", engine::ShaderPropertyType::Vector, {0, 0, 0, 0}, ""},
                    {"_ClipExtents", engine::ShaderPropertyType::Vector, {1e6f, 1e6f, 1e6f, 0}, ""},
                    deform};
    d.cull = engine::CullMode::Off;
    d.objectSpaceVertices = true;
    engine::Shader::Register(std::move(d));
}

engine::Ref<engine::Material> HiddenRollMaterial::Create(const engine::Vector3& clipExtents) {
    RegisterShader();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kShaderName));
    material->SetName("HiddenRoll");
    material->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    material->SetVector("_ClipExtents", {clipExtents, 0.0f});
    SetDeformation(*material, engine::Matrix4x4(1.0f), engine::Vector3(0.0f));
    return material;
}

engine::Matrix4x4 HiddenRollMaterial::Deformation(const engine::Vector3& pivot, const engine::Quaternion& rotation) {
    const engine::Matrix4x4 t = engine::TRS(pivot, rotation, engine::Vector3(1.0f));
    const engine::Matrix4x4 s = engine::TRS(engine::Vector3(0.0f), engine::Quat::identity, {kAxisStretch, 1.0f, 1.0f});
    return t * s * glm::inverse(t);
}

void HiddenRollMaterial::SetDeformation(engine::Material& material, const engine::Matrix4x4& deform,
                                        const engine::Vector3& centre) {
    material.SetVectorArray("_DeformTRS", {deform[0], deform[1], deform[2], deform[3]});
    material.SetVector("_CenterPosition", {centre, 0.0f});
}

engine::Matrix4x4 HiddenRollMaterial::GetDeformation(const engine::Material& material) {
    const std::vector<engine::Vector4> columns = material.GetVectorArray("_DeformTRS");
    if (columns.size() < 4) return engine::Matrix4x4(1.0f);
    return engine::Matrix4x4(columns[0], columns[1], columns[2], columns[3]);
}

} // namespace Maroki
