// The face-part shaders (FacePartShaders.h): the sprite's atlas texel under the mesh's
// coordinates, turned by "_Rotation", alpha-blended.
#include "framework/presentation/Characters/FacePartShaders.h"

#include "engine/render/Shader.h"

#include <set>
#include <string>

namespace VumoCharacters {
namespace {

const char* kFacePartVertex = R"(
out vec2 v_UV;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_UV = a_UV;
}
)";

// The turn is about the centre of the whole texture, not of the sprite, so any angle other than
// zero moves the sample to another place in the atlas. The default (1, 0, 0, 1) returns the
// coordinate as it came.
const char* kFacePartFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Rotation;
in vec2 v_UV;
void main() {
    vec2 d = v_UV - vec2(0.5);
    vec2 uv = vec2(_Rotation.x * d.x + _Rotation.y * d.y, _Rotation.z * d.x + _Rotation.w * d.y) + vec2(0.5);
    o_Color = texture(_MainTex, uv) * _Color;
}
)";

void RegisterFacePartShader(const char* name, engine::CompareFunction zTest) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = kFacePartVertex;
    d.fragmentSource = kFacePartFragment;
    d.properties = {{"_MainTex", engine::ShaderPropertyType::Texture, engine::Vector4(0), "white"},
                    {"_Color", engine::ShaderPropertyType::Color, engine::Vector4(1), ""},
                    {"_Rotation", engine::ShaderPropertyType::Vector, engine::Vector4(1, 0, 0, 1), ""}};
    d.renderQueue = engine::RenderQueue::Transparent;
    d.blend = engine::BlendMode::Alpha;
    // Blended pixels leave no depth, so transparent texels do not block what is drawn behind them
    // later.
    d.zWrite = false;
    d.zTest = zTest;
    d.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(d));
}

} // namespace

void RegisterFacePartShaders(const char* onPartName, const char* looseName) {
    static std::set<std::string> registered;
    // Inserting succeeds only the first time, so repeated calls with a name register it once, and
    // a null name is skipped. The depth test lets nearer geometry hide the part.
    if (onPartName && registered.insert(onPartName).second)
        RegisterFacePartShader(onPartName, engine::CompareFunction::LessEqual);
    // Always passes the depth test, so a loose part shows even where the head is nearer.
    if (looseName && registered.insert(looseName).second)
        RegisterFacePartShader(looseName, engine::CompareFunction::Always);
}

} // namespace VumoCharacters
