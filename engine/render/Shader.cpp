// Shader: the registry by name, property ids, and lazy compilation of GL programs.
#include "engine/render/Shader.h"

#include "engine/core/Debug.h"
#include "engine/render/internal/ShaderProgram.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyNames& Names() {
    static auto* n = new PropertyNames();
    return *n;
}

std::map<std::string, Ref<Shader>, std::less<>>& ShaderRegistry() {
    static auto* r = [] {
        auto* table = new std::map<std::string, Ref<Shader>, std::less<>>();
        for (auto& desc : render_internal::BuiltinShaderDescs()) {
            std::string name = desc.name;
            auto shader = MakeRef<Shader>(std::move(desc));
            (*table)[name] = shader;
        }
        return table;
    }();
    return *r;
}

// What both vertex preludes declare besides their positions and normals.
const char* kVertexCommon = R"(layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_ObjectToWorld;
uniform mat4 u_MatrixV;
uniform mat4 u_MatrixP;
uniform mat4 u_MatrixVP;
)";

const std::string& VertexPrelude() {
    static const std::string prelude = std::string("#version 330 core\n"
                                                   "layout(location = 0) in vec3 a_Position;\n"
                                                   "layout(location = 1) in vec3 a_Normal;\n") +
                                       kVertexCommon + "#line 1\n";
    return prelude;
}

// The skinned vertex prelude: the same inputs by name, moved by up to four bones (as many as
// Shader::kMaxGpuBones).
const char* kSkinnedVertexInputs = R"(#version 330 core
layout(location = 0) in vec3 pk_RestPosition;
layout(location = 1) in vec3 pk_RestNormal;
layout(location = 4) in vec4 pk_BoneIndices;
layout(location = 5) in vec4 pk_BoneWeights;
)";
const char* kSkinnedVertexBlend = R"(
mat4 pk_SkinMatrix() {
    ivec4 i = ivec4(pk_BoneIndices + 0.5);
    return u_Bones[i.x] * pk_BoneWeights.x + u_Bones[i.y] * pk_BoneWeights.y +
           u_Bones[i.z] * pk_BoneWeights.z + u_Bones[i.w] * pk_BoneWeights.w;
}
#define a_Position ((pk_SkinMatrix() * vec4(pk_RestPosition, 1.0)).xyz)
#define a_Normal (mat3(pk_SkinMatrix()) * pk_RestNormal)
#line 1
)";

const std::string& SkinnedVertexPrelude() {
    static const std::string prelude = std::string(kSkinnedVertexInputs) + kVertexCommon + "uniform mat4 u_Bones[" +
                                       std::to_string(Shader::kMaxGpuBones) + "];" + kSkinnedVertexBlend;
    return prelude;
}

const char* kFragmentPrelude = R"(#version 330 core
out vec4 o_Color;
#line 1
)";

GLuint CompileStage(GLenum stage, const std::string& body, const char* prelude, std::string& log) {
    GLuint s = glCreateShader(stage);
    const char* parts[2] = {prelude, body.c_str()};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        std::string text(static_cast<size_t>(len > 0 ? len : 1), '\0');
        glGetShaderInfoLog(s, len, nullptr, text.data());
        log += (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + text;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

namespace render_internal {

void CompileProgram(const ShaderDesc& desc, ShaderProgram& out, std::string& log) {
    CompileProgram(desc, desc.vertexSource, desc.fragmentSource, out, log);
}

void CompileProgram(const ShaderDesc& desc, const std::string& vertexSource, const std::string& fragmentSource,
                    ShaderProgram& out, std::string& log, bool skinned) {
    out = {};
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource,
                             skinned ? SkinnedVertexPrelude().c_str() : VertexPrelude().c_str(), log);
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, kFragmentPrelude, log);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        out.failed = true;
        return;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::string text(static_cast<size_t>(len > 0 ? len : 1), '\0');
        glGetProgramInfoLog(p, len, nullptr, text.data());
        log += "link: " + text;
        glDeleteProgram(p);
        out.failed = true;
        return;
    }
    out.program = {p, GraphicsDevice::generation()};
    out.objectToWorld = glGetUniformLocation(p, "u_ObjectToWorld");
    out.matrixV = glGetUniformLocation(p, "u_MatrixV");
    out.matrixP = glGetUniformLocation(p, "u_MatrixP");
    out.matrixVP = glGetUniformLocation(p, "u_MatrixVP");
    out.bones = glGetUniformLocation(p, "u_Bones[0]");
    if (skinned && out.bones < 0) {
        log += "link: u_Bones is not used";
        glDeleteProgram(p);
        out = {};
        out.failed = true;
        return;
    }
    GraphicsDevice::UseProgram(p);
    int unit = 0;
    for (auto& prop : desc.properties) {
        ShaderProgram::Property loc;
        loc.location = glGetUniformLocation(p, prop.name.c_str());
        if (prop.type == ShaderPropertyType::Texture) {
            loc.scaleOffset = glGetUniformLocation(p, (prop.name + "_ST").c_str());
            loc.texelSize = glGetUniformLocation(p, (prop.name + "_TexelSize").c_str());
            if (loc.location >= 0) {
                loc.unit = unit++;
                glUniform1i(loc.location, loc.unit);
            }
        }
        out.properties.push_back(loc);
    }
}

const ShaderProgram& ErrorProgram() {
    static ShaderProgram program;
    if (!program.program.Valid()) {
        ShaderDesc desc;
        desc.name = "Hidden/InternalError";
        desc.vertexSource = "void main() { gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0)); }";
        desc.fragmentSource = "void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }";
        std::string log;
        CompileProgram(desc, program, log);
    }
    return program;
}

} // namespace render_internal

int Shader::PropertyToID(std::string_view name) {
    auto& n = Names();
    std::lock_guard lock(n.mutex);
    auto it = n.ids.find(std::string(name));
    if (it != n.ids.end()) return it->second;
    int id = static_cast<int>(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::IDToPropertyName(int id) {
    auto& n = Names();
    std::lock_guard lock(n.mutex);
    static const std::string empty;
    if (id < 0 || id >= static_cast<int>(n.names.size())) return empty;
    return n.names[static_cast<size_t>(id)];
}

Ref<Shader> Shader::Find(std::string_view name) {
    auto& r = ShaderRegistry();
    auto it = r.find(name);
    if (it != r.end()) return it->second;
    Debug::LogError("Shader not found: " + std::string(name));
    return nullptr;
}

Ref<Shader> Shader::Register(ShaderDesc desc) {
    std::string name = desc.name;
    auto shader = MakeRef<Shader>(std::move(desc));
    ShaderRegistry()[name] = shader;
    return shader;
}

Shader::Shader(ShaderDesc desc) : Object(desc.name), m_Desc(std::move(desc)) {
    for (auto& p : m_Desc.properties) {
        m_PropertyIds.push_back(PropertyToID(p.name));
        m_ScaleOffsetIds.push_back(p.type == ShaderPropertyType::Texture ? PropertyToID(p.name + "_ST") : -1);
    }
}

Shader::~Shader() { OnObjectDestroyed(); }

void Shader::OnObjectDestroyed() {
    using render_internal::GraphicsDevice;
    if (m_Program) GraphicsDevice::Release(GraphicsDevice::Kind::Program, m_Program->program);
    if (m_WhiteProgram) GraphicsDevice::Release(GraphicsDevice::Kind::Program, m_WhiteProgram->program);
    if (m_SkinnedProgram) GraphicsDevice::Release(GraphicsDevice::Kind::Program, m_SkinnedProgram->program);
    m_Program.reset();
    m_WhiteProgram.reset();
    m_SkinnedProgram.reset();
}

const ShaderProperty* Shader::FindProperty(int id) const {
    int i = PropertyIndex(id);
    return i < 0 ? nullptr : &m_Desc.properties[static_cast<size_t>(i)];
}

int Shader::PropertyIndex(int id) const {
    for (size_t i = 0; i < m_PropertyIds.size(); ++i)
        if (m_PropertyIds[i] == id) return static_cast<int>(i);
    return -1;
}

const render_internal::ShaderProgram* Shader::program(bool whiteVertexColors) {
    using namespace render_internal;
    if (!GraphicsDevice::CanIssueCommands()) return nullptr;
    if (m_Failed) return &ErrorProgram();
    if (whiteVertexColors && !m_WhiteFailed && !m_Desc.whiteVertexSource.empty()) {
        if (m_WhiteProgram && m_WhiteProgram->program.Valid()) return m_WhiteProgram.get();
        if (!m_WhiteProgram) m_WhiteProgram = std::make_unique<ShaderProgram>();
        std::string log;
        CompileProgram(m_Desc, m_Desc.whiteVertexSource, m_Desc.whiteFragmentSource, *m_WhiteProgram, log);
        if (!m_WhiteProgram->failed) return m_WhiteProgram.get();
        // The plain program draws the same picture; use it from now on.
        m_WhiteFailed = true;
        Debug::LogError("Shader '" + m_Desc.name + "': its white-colour variant failed to compile: " + log);
    }
    if (m_Program && m_Program->program.Valid()) return m_Program.get();
    if (!m_Program) m_Program = std::make_unique<ShaderProgram>();
    std::string log;
    CompileProgram(m_Desc, *m_Program, log);
    if (m_Program->failed) {
        m_Failed = true;
        Debug::LogError("Shader '" + m_Desc.name + "' failed to compile: " + log);
        return &ErrorProgram();
    }
    return m_Program.get();
}

const render_internal::ShaderProgram* Shader::skinnedProgram() {
    using namespace render_internal;
    if (!GraphicsDevice::CanIssueCommands() || m_Failed || m_SkinnedFailed) return nullptr;
    if (m_SkinnedProgram && m_SkinnedProgram->program.Valid()) return m_SkinnedProgram.get();
    if (!m_SkinnedProgram) m_SkinnedProgram = std::make_unique<ShaderProgram>();
    std::string log;
    CompileProgram(m_Desc, m_Desc.vertexSource, m_Desc.fragmentSource, *m_SkinnedProgram, log, true);
    if (!m_SkinnedProgram->failed) return m_SkinnedProgram.get();
    // A shader that ignores positions, or a driver short of uniforms: the processor skins instead.
    m_SkinnedFailed = true;
    Debug::LogWarning("Shader '" + m_Desc.name + "': no skinned variant, skinning on the processor: " + log);
    return nullptr;
}

} // namespace engine
