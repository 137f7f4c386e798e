// Shader: the registry by name, property ids, and lazy compilation of GL programs.
#include "engine/render/Shader.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"
#include "engine/render/internal/Lighting.h"
#include "engine/render/internal/ShaderProgram.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// Turns shader descriptions into GL programs, one per combination of keywords, white-colour
// sources and lit form, and keeps them in maps owned by each shader. A draw asks for a program
// with a keyword mask; a missing one is built by putting a prelude and a variant header before the
// sources, starting both stages and the link, then collecting the outcome. Starting and finishing
// are separate steps, so a compile can begin ahead of its first use. Process-wide tables hold the
// property ids, the shaders by name and the global keywords. Failures are remembered and lead to
// the magenta program or, for skinning, to null.
struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyNames& Names() {
    static auto* n = new PropertyNames();
    return *n;
}

// Filled with the built-in shaders on first use. The table is allocated and never deleted, so its
// shaders are not destroyed during static teardown at exit. The transparent comparator lets a
// string_view be looked up without building a string.
std::map<std::string, Ref<Shader>, std::less<>>& ShaderRegistry() {
    static auto* r = [] {
        auto* table = new std::map<std::string, Ref<Shader>, std::less<>>();
        for (auto& desc : render_internal::BuiltinShaderDescs()) {
            // The name is copied out first because the next line moves the description away.
            std::string name = desc.name;
            auto shader = MakeRef<Shader>(std::move(desc));
            (*table)[name] = shader;
        }
        return table;
    }();
    return *r;
}

std::set<std::string, std::less<>>& GlobalKeywords() {
    static auto* k = new std::set<std::string, std::less<>>();
    return *k;
}
// Initialising this constant is what performs the registration. The callback reaches the set
// through its accessor, so it does not depend on the order in which static objects are built.
const bool kGlobalKeywordsReset =
    ProcessState::Register(ProcessState::Stage::Services, "Shader global keywords", [] { GlobalKeywords().clear(); });

// "#define K 1" for each keyword of the mask, then, in a lit fragment stage, the lighting library
// of the form.
std::string VariantHeader(const ShaderDesc& desc, uint64_t mask, bool fragment, int litForm) {
    // Bit i of the mask stands for desc.keywords[i]: mask 5 defines keywords 0 and 2. The limit of
    // 64 keeps the shift within the mask's width.
    std::string out;
    for (size_t i = 0; i < desc.keywords.size() && i < 64; ++i)
        if (mask & (uint64_t{1} << i)) out += "#define " + desc.keywords[i] + " 1\n";
    if (desc.lit && fragment) out += render_internal::LitFragmentLibrary(litForm);
    // The defines and library add lines after the prelude's own #line, so numbering restarts here
    // and compile errors count from the shader's own source. Without a header the prelude's
    // directive is enough.
    if (!out.empty()) out += "#line 1\n";
    return out;
}

// What both vertex preludes declare besides their positions and normals.
const char* kVertexCommon = R"(layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
layout(location = 6) in vec2 a_UV2;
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
// Adding 0.5 before the conversion rounds the float indices: 2.9999 becomes 3.4999 and then 3,
// where plain truncation would pick bone 2. The macros stand in for the a_Position and a_Normal
// inputs of the plain prelude, so an unchanged source gets skinned values. Their names must stay
// the same in both preludes.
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
    // The array length comes from kMaxGpuBones, giving "uniform mat4 u_Bones[64];", so the
    // constant and the GLSL declaration cannot drift apart.
    static const std::string prelude = std::string(kSkinnedVertexInputs) + kVertexCommon + "uniform mat4 u_Bones[" +
                                       std::to_string(Shader::kMaxGpuBones) + "];" + kSkinnedVertexBlend;
    return prelude;
}

// The #version directive must precede everything but comments and white space in GLSL, so preludes
// go in front of the variant header's defines.
const char* kFragmentPrelude = R"(#version 330 core
out vec4 o_Color;
#line 1
)";

// Hands a stage to the driver without asking how it went: a driver that compiles on a thread of
// its own goes on with it while the caller does other work. FinishStage asks.
GLuint StartStage(GLenum stage, const std::string& body, const char* prelude) {
    GLuint s = glCreateShader(stage);
    // GL joins the two strings into one source and copies them during glShaderSource, so body need
    // not outlive this call. Null lengths mean both are read up to their terminating zero.
    const char* parts[2] = {prelude, body.c_str()};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    return s;
}

// Asking for the compile status makes the driver finish the stage, so this is where a caller may
// wait. The log is appended to, not replaced, so messages from both stages can end up in one
// report.
bool FinishStage(GLenum stage, GLuint s, std::string& log) {
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return true;
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // A driver may report a log length of 0; one character keeps the buffer from being empty.
    std::string text(static_cast<size_t>(len > 0 ? len : 1), '\0');
    glGetShaderInfoLog(s, len, nullptr, text.data());
    log += (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + text;
    return false;
}

} // namespace

namespace render_internal {

// Passes the description's plain sources as they are, without a variant header: no keyword is
// defined and no lighting library is added.
void CompileProgram(const ShaderDesc& desc, ShaderProgram& out, std::string& log) {
    CompileProgram(desc, desc.vertexSource, desc.fragmentSource, out, log);
}

void StartProgram(const std::string& vertexSource, const std::string& fragmentSource, ShaderProgram& out,
                  bool skinned) {
    // Resets everything, including an earlier program handle, locations and the failed flag.
    // Whatever a caller wants to store in pending must therefore be set after this call.
    out = {};
    out.pending.vertex =
        StartStage(GL_VERTEX_SHADER, vertexSource, skinned ? SkinnedVertexPrelude().c_str() : VertexPrelude().c_str());
    out.pending.fragment = StartStage(GL_FRAGMENT_SHADER, fragmentSource, kFragmentPrelude);
    out.pending.program = glCreateProgram();
    glAttachShader(out.pending.program, out.pending.vertex);
    glAttachShader(out.pending.program, out.pending.fragment);
    // A stage that failed fails the link too; FinishProgram reports the stage's own log.
    glLinkProgram(out.pending.program);
}

void CompileProgram(const ShaderDesc& desc, const std::string& vertexSource, const std::string& fragmentSource,
                    ShaderProgram& out, std::string& log, bool skinned) {
    StartProgram(vertexSource, fragmentSource, out, skinned);
    FinishProgram(desc, out, log, skinned);
}

void FinishProgram(const ShaderDesc& desc, ShaderProgram& out, std::string& log, bool skinned) {
    // Taking pending out first makes a second call return at once, and leaves no stale GL names
    // behind on the failure paths.
    const ShaderProgram::Pending pending = std::exchange(out.pending, {});
    if (!pending.program) return;
    const bool vertexOk = FinishStage(GL_VERTEX_SHADER, pending.vertex, log);
    const bool fragmentOk = FinishStage(GL_FRAGMENT_SHADER, pending.fragment, log);
    // A shader attached to a program is just marked for deletion, and goes when the program does,
    // so this is right whether or not the link succeeded.
    glDeleteShader(pending.vertex);
    glDeleteShader(pending.fragment);
    GLuint p = pending.program;
    if (!vertexOk || !fragmentOk) {
        glDeleteProgram(p);
        out.failed = true;
        return;
    }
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
    // The linker drops uniforms that are not used, so a source reading neither position nor normal
    // has no u_Bones. Drawing it this way would ignore the bones; it counts as a failure, and the
    // reset clears the handle and locations already stored.
    if (skinned && out.bones < 0) {
        log += "link: u_Bones is not used";
        glDeleteProgram(p);
        out = {};
        out.failed = true;
        return;
    }
    // glUniform1i below writes to the program in use, so this one must be bound before the sampler
    // units are set.
    GraphicsDevice::UseProgram(p);
    if (desc.lit) {
        out.isLit = true;
        FindLitLocations(p, out.lit);
    }
    // Units go to the samplers the linked program really uses. With three textures of which the
    // second is unused, the first gets unit 0 and the third unit 1.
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
        // One entry is added for each declared property, even when its location is -1, so that an
        // index into desc.properties also fits this list.
        out.properties.push_back(loc);
    }
}

const ShaderProgram& ErrorProgram() {
    static ShaderProgram program;
    // Built on first need and again whenever the stored handle is no longer valid. The description
    // is unlit and has no properties, so it needs nothing from the material that failed.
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
    // The id is the name's index in names: the first name gets 0, the next 1. Names are not
    // removed, which keeps ids stable and lets IDToPropertyName index directly.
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

void Shader::EnableKeyword(std::string_view keyword) {
    // emplace reports whether the keyword was new, so enabling it twice does not mark a second
    // visual change.
    if (GlobalKeywords().emplace(keyword).second) ChangeTracker::MarkVisualChange();
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto& k = GlobalKeywords();
    auto it = k.find(keyword);
    if (it == k.end()) return;
    k.erase(it);
    ChangeTracker::MarkVisualChange();
}

bool Shader::IsKeywordEnabled(std::string_view keyword) { return GlobalKeywords().contains(keyword); }

Ref<Shader> Shader::Find(std::string_view name) {
    auto& r = ShaderRegistry();
    auto it = r.find(name);
    if (it != r.end()) return it->second;
    Debug::LogError("Shader not found: " + std::string(name));
    return nullptr;
}

int Shader::WarmupAllShaders() {
    if (!render_internal::GraphicsDevice::CanIssueCommands()) return 0;
    int compiled = 0;
    for (auto& [name, shader] : ShaderRegistry()) {
        if (!shader) continue;
        // The difference in m_Compiles leaves out programs that were already there. One started by
        // CompileAhead does count, as program() finishes it here.
        const int before = shader->m_Compiles;
        shader->program(false, 0);
        if (!shader->m_Desc.whiteVertexSource.empty()) shader->program(true, 0);
        compiled += shader->m_Compiles - before;
    }
    return compiled;
}

Ref<Shader> Shader::Register(ShaderDesc desc) {
    std::string name = desc.name;
    auto shader = MakeRef<Shader>(std::move(desc));
    // Assigning through the index replaces a shader of the same name. The table drops its
    // reference to the old one, which lives on while others hold it.
    ShaderRegistry()[name] = shader;
    return shader;
}

// The base class is initialised before m_Desc, so desc.name is read before the description is
// moved. The id lists run parallel to the properties, which is why non-textures still add a -1.
Shader::Shader(ShaderDesc desc) : Object(desc.name), m_Desc(std::move(desc)) {
    for (auto& p : m_Desc.properties) {
        m_PropertyIds.push_back(PropertyToID(p.name));
        m_ScaleOffsetIds.push_back(p.type == ShaderPropertyType::Texture ? PropertyToID(p.name + "_ST") : -1);
    }
    const StencilDesc& st = m_Desc.stencil;
    // This order is the one stencilIds() promises to its readers; a change here must be made there
    // too.
    for (const StencilValue* v : {&st.ref, &st.readMask, &st.writeMask, &st.compare, &st.pass, &st.fail, &st.zFail})
        m_StencilIds.push_back(v->property.empty() ? -1 : PropertyToID(v->property));
    if (m_Desc.keywords.size() > 64) {
        Debug::LogError("Shader '" + m_Desc.name + "' lists more than 64 keywords; the rest are ignored");
        // Cutting the list keeps every remaining keyword within the 64 bits, which KeywordMask
        // relies on when it shifts without a check of its own.
        m_Desc.keywords.resize(64);
    }
}

Shader::~Shader() { OnObjectDestroyed(); }

void Shader::OnObjectDestroyed() {
    using render_internal::GraphicsDevice;
    for (auto* variants : {&m_Variants, &m_SkinnedVariants}) {
        for (auto& [key, program] : *variants) {
            if (!program) continue;
            // One started ahead and never used is finished, so that it is let go like the others.
            if (program->pending.program && program->pending.generation == GraphicsDevice::generation() &&
                GraphicsDevice::CanIssueCommands()) {
                std::string log;
                render_internal::FinishProgram(m_Desc, *program, log);
            }
            GraphicsDevice::Release(GraphicsDevice::Kind::Program, program->program);
        }
        // The destructor calls this method as well, so emptying the maps keeps a second run from
        // releasing the same programs again.
        variants->clear();
    }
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

// Entries that were started but not finished do not count, and skinned variants live in the other
// map.
int Shader::variantCount() const {
    int n = 0;
    for (const auto& [key, program] : m_Variants)
        if (program && program->program.Valid()) ++n;
    return n;
}

uint64_t Shader::KeywordMask(const std::vector<std::string>& materialKeywords) const {
    if (m_Desc.keywords.empty()) return 0;
    const auto& global = GlobalKeywords();
    uint64_t mask = 0;
    for (size_t i = 0; i < m_Desc.keywords.size(); ++i) {
        const std::string& k = m_Desc.keywords[i];
        // The binary search needs the material's keywords sorted. For a shader listing A, B and C,
        // with A enabled globally and C by the material, the mask is 1 + 4 = 5. Keywords the
        // shader does not list leave it unchanged.
        if (global.contains(k) || std::binary_search(materialKeywords.begin(), materialKeywords.end(), k))
            mask |= uint64_t{1} << i;
    }
    return mask;
}

// Unlit shaders give 0 for any request, so they do not multiply variants. For lit ones a positive
// form is capped at kLitForms, and 0 or less takes the form chosen for the whole scene.
int Shader::LitFormFor(int litForm) const {
    if (!m_Desc.lit) return 0;
    return litForm > 0 ? std::min(litForm, render_internal::kLitForms) : render_internal::ObjectLitForm(nullptr, true);
}

const render_internal::ShaderProgram* Shader::program(bool whiteVertexColors, uint64_t keywordMask, int litForm) {
    using namespace render_internal;
    if (!GraphicsDevice::CanIssueCommands()) return nullptr;
    if (m_Failed) return &ErrorProgram();
    const bool white = whiteVertexColors && !m_WhiteFailed && !m_Desc.whiteVertexSource.empty();
    // Resolved before the key is built, so a request for 0 and one naming the same form share a
    // single variant.
    litForm = LitFormFor(litForm);
    const VariantKey key{keywordMask, white, litForm};
    // References into a std::map survive other insertions, so slot stays good until its own entry
    // is erased. An entry whose program and pending work belong to a lost context passes the tests
    // below and is rebuilt in place.
    auto& slot = m_Variants[key];
    if (slot && slot->failed) return &ErrorProgram();
    if (slot && slot->program.Valid()) return slot.get();
    std::string log;
    if (slot && slot->pending.program && slot->pending.generation == GraphicsDevice::generation()) {
        // Started ahead (CompileAhead): only its outcome is asked for now.
        FinishProgram(m_Desc, *slot, log);
    } else {
        if (!slot) slot = std::make_unique<ShaderProgram>();
        const std::string vs = VariantHeader(m_Desc, keywordMask, false, litForm) +
                               (white ? m_Desc.whiteVertexSource : m_Desc.vertexSource);
        const std::string fs = VariantHeader(m_Desc, keywordMask, true, litForm) +
                               (white ? m_Desc.whiteFragmentSource : m_Desc.fragmentSource);
        CompileProgram(m_Desc, vs, fs, *slot, log);
    }
    ++m_Compiles;
    if (!slot->failed) return slot.get();
    if (white) {
        // The plain program draws the same picture; use it from now on.
        m_WhiteFailed = true;
        // This destroys the entry slot refers to, so slot must not be touched afterwards. With
        // m_WhiteFailed set, the call below takes the plain path and cannot come back here.
        m_Variants.erase(key);
        Debug::LogError("Shader '" + m_Desc.name + "': its white-colour variant failed to compile: " + log);
        return program(false, keywordMask, litForm);
    }
    // Failing without keywords condemns the whole shader: from then on every request gets the
    // error program, even for variants that compiled earlier.
    if (keywordMask == 0) {
        m_Failed = true;
        Debug::LogError("Shader '" + m_Desc.name + "' failed to compile: " + log);
    } else {
        // Only this combination draws in magenta; the failure is kept, so it is not retried.
        Debug::LogError("Shader '" + m_Desc.name + "' failed to compile with its keywords: " + log);
    }
    return &ErrorProgram();
}

void Shader::CompileAhead() {
    using namespace render_internal;
    if (!GraphicsDevice::CanIssueCommands() || m_Failed) return;
    const int litForm = LitFormFor(0);
    // This is the key program() looks up for a plain draw with the scene's lit form, so the draw
    // finds the started work instead of compiling again.
    auto& slot = m_Variants[VariantKey{0, false, litForm}];
    if (slot) return; // made, failed or started already
    slot = std::make_unique<ShaderProgram>();
    StartProgram(VariantHeader(m_Desc, 0, false, litForm) + m_Desc.vertexSource,
                 VariantHeader(m_Desc, 0, true, litForm) + m_Desc.fragmentSource, *slot);
    // Set after StartProgram, which resets pending. program() compares it to decide whether the
    // started work still belongs to the live context.
    slot->pending.generation = GraphicsDevice::generation();
}

// Unlike program(), this answers a failure with null instead of the error program, since the
// caller can still draw the mesh by skinning it on the processor.
const render_internal::ShaderProgram* Shader::skinnedProgram(uint64_t keywordMask, int litForm) {
    using namespace render_internal;
    if (!GraphicsDevice::CanIssueCommands() || m_Failed || m_SkinnedFailed) return nullptr;
    litForm = LitFormFor(litForm);
    auto& slot = m_SkinnedVariants[VariantKey{keywordMask, false, litForm}];
    if (slot && slot->failed) return nullptr;
    if (slot && slot->program.Valid()) return slot.get();
    if (!slot) slot = std::make_unique<ShaderProgram>();
    std::string log;
    CompileProgram(m_Desc, VariantHeader(m_Desc, keywordMask, false, litForm) + m_Desc.vertexSource,
                   VariantHeader(m_Desc, keywordMask, true, litForm) + m_Desc.fragmentSource, *slot, log, true);
    ++m_Compiles;
    if (!slot->failed) return slot.get();
    // A shader that ignores positions, or a driver short of uniforms: the processor skins instead.
    if (keywordMask == 0) m_SkinnedFailed = true;
    Debug::LogWarning("Shader '" + m_Desc.name + "': no skinned variant, skinning on the processor: " + log);
    return nullptr;
}

} // namespace engine
