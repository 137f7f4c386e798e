// Shader: a GLSL 330 program chosen by name, with the render state it draws with (blending,
// depth test and write, culling, default render queue) and the properties materials may set.
//
// The built-in set (always present): "Vumo Vumo/Core/Vertex Color Opaque",
// "Vumo Vumo/Core/Vertex Color Transparent", "Vumo/Transparent Color", "Unlit/Color",
// "Unlit/Texture", "Unlit/Transparent", "Sprites/Default", "UI/Default", "GUI/Text Shader"
// (alpha atlas), "Hidden/BlitCopy" and the lit "Standard" (_MainTex times _Color, lit). Other
// modules add theirs with Register.
//
// Sources are written after a common prelude that the engine puts in front of them:
//   vertex:   #version 330 core, inputs a_Position (vec3, location 0), a_Normal (vec3, 1),
//             a_UV (vec2, 2), a_Color (vec4, 3, 0..1), the mesh's second UV set a_UV2 (vec2, 6;
//             zero for meshes without one), and uniforms u_ObjectToWorld, u_MatrixV,
//             u_MatrixP, u_MatrixVP (mat4)
//   fragment: #version 330 core and the output o_Color (vec4)
// A skinned variant of every shader is made on first use for meshes skinned on the GPU: its
// prelude takes the rest position and normal with four bone indices (location 4) and weights (5)
// and gives a_Position and a_Normal already moved by u_Bones[kMaxGpuBones] (mat4), so the same
// source serves both.
// A property is a uniform of the same name: vec4 for colours and vectors, float for floats,
// sampler2D for textures, vec4[arraySize] for vector arrays; for a texture "_X" the engine also sets "_X_ST" (scale xy,
// offset zw) and "_X_TexelSize" (1/width, 1/height, width, height) when the source declares them. Programs compile
// lazily on the main thread once a context exists; a shader that fails to compile logs the compiler's text and draws in
// magenta.
//
// Keywords: a shader lists the keywords its sources respond to (`keywords`); a keyword is on for
// a draw when the material enables it or it is enabled globally (Shader::EnableKeyword). Each
// combination in use is a variant, compiled on first use with "#define KEYWORD 1" in front of
// both stages and kept; keywords the shader does not list make no variant.
//
// Stencil: `stencil` gives the test and operations the draw uses; each number is a constant or
// the value of a named property, so materials of one shader can mask differently.
//
// Lit shaders (`lit`) get the scene's lights (Light, RenderSettings) and the main light's shadow;
// their fragment stage may call
//   vec3 PipkinLighting(vec3 worldPosition, vec3 worldNormal)
// which returns ambient plus the diffuse light reaching the point (shadow included), to be
// multiplied with the surface colour. See Light.h for the falloffs. A lit shader's programs are
// compiled for the lights a draw is given (how many reach its renderer, and the main light's
// shadow if it takes one), each on first use like a keyword's variant.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class BlendMode : uint8_t {
    Opaque,        // no blending
    Alpha,         // src * a + dst * (1 - a)
    Premultiplied, // src + dst * (1 - a)
    Additive,      // src * a + dst
};
enum class CompareFunction : uint8_t {
    Disabled,
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always
};
// A front face is wound clockwise as the camera sees it.
enum class CullMode : uint8_t { Off, Front, Back };
enum class StencilOp : uint8_t {
    Keep,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};
// VectorArray: a `uniform vec4 name[arraySize]`; materials set it whole (Material::SetVectorArray).
enum class ShaderPropertyType : uint8_t { Color, Vector, Float, Texture, VectorArray };

// Render queues: lower draws first; from Transparent's threshold on, back to front.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int TransparentThreshold = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
} // namespace RenderQueue

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 defaultValue{0};
    // For textures: "white", "black", "clear" or "gray".
    std::string defaultTexture = "white";
    // For vector arrays: the declared length (at most kMaxVectorArray); every element defaults to
    // defaultValue.
    int arraySize = 0;
    static constexpr int kMaxVectorArray = 64;
};

// One number of the stencil state: `value`, or with `property` named, the float the draw's
// property block, material or globals give that property (the property's default when none do).
struct StencilValue {
    int value = 0;
    std::string property;
};

// Compare and the operations take CompareFunction and StencilOp as numbers; compare Disabled
// turns the test off.
struct StencilDesc {
    bool enabled = false;
    StencilValue ref{0, {}};
    StencilValue readMask{255, {}};
    StencilValue writeMask{255, {}};
    StencilValue compare{static_cast<int>(CompareFunction::Always), {}};
    StencilValue pass{static_cast<int>(StencilOp::Keep), {}};
    StencilValue fail{static_cast<int>(StencilOp::Keep), {}};
    StencilValue zFail{static_cast<int>(StencilOp::Keep), {}};
};

struct ShaderDesc {
    std::string name;
    std::string vertexSource;   // after the prelude
    std::string fragmentSource; // after the prelude
    std::vector<ShaderProperty> properties;
    // Optional sources for draws whose vertex colours are all opaque white (untinted sprites):
    // the renderer uses them when given, saving the colour's interpolation. They must declare
    // the same properties and produce the same picture for white vertices.
    std::string whiteVertexSource;
    std::string whiteFragmentSource;
    int renderQueue = RenderQueue::Geometry;
    BlendMode blend = BlendMode::Opaque;
    bool zWrite = true;
    CompareFunction zTest = CompareFunction::LessEqual;
    CullMode cull = CullMode::Off;
    StencilDesc stencil;
    // The keywords the sources test (#ifdef); at most 64.
    std::vector<std::string> keywords;
    // Receives the scene's lights and shadow (see above).
    bool lit = false;
    // The vertex stage works on the mesh's own positions before the object's matrix (it scales or
    // bends them): a renderer drawing with it is never joined into a batch of world-space copies,
    // which would apply that work to world positions.
    bool objectSpaceVertices = false;
};

namespace render_internal {
struct ShaderProgram;
}

class ENGINE_RENDER_API Shader final : public Object {
public:
    // The shader registered under the name, or null (with an error logged) when there is none.
    static Ref<Shader> Find(std::string_view name);
    // Adds a shader to the set Find knows, replacing one of the same name (materials made from
    // the old one keep it).
    static Ref<Shader> Register(ShaderDesc desc);
    // Compiles, in the live context, the plain program of every shader registered now (and its
    // white-colour program where it has one), so that the first frames drawing them do not stall;
    // programs already compiled are kept. The number of programs compiled by this call; 0
    // without a context.
    static int WarmupAllShaders();
    // Property names are interned: the id is stable for the process.
    static int PropertyToID(std::string_view name);
    static const std::string& IDToPropertyName(int id);

    // Global keywords: on for every material whose shader lists them.
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

    explicit Shader(ShaderDesc desc);
    ~Shader() override;

    // Hands the plain program to the driver in the live context without waiting for it, for a
    // shader the next frames will draw with: a driver that compiles on a thread of its own (as the
    // software one does) does so while the app goes on building, and the first draw only asks how
    // it went. A compile error is reported then, as it would have been. Nothing without a context
    // or when the program was made or started already.
    void CompileAhead();

    int renderQueue() const { return m_Desc.renderQueue; }
    const ShaderDesc& desc() const { return m_Desc; }
    // False after a failed compile; true before the first compile.
    bool isSupported() const { return !m_Failed; }
    // The declared property with that id, or null.
    const ShaderProperty* FindProperty(int id) const;
    int PropertyIndex(int id) const;
    const std::vector<int>& propertyIds() const { return m_PropertyIds; }
    // Ids of "_X_ST" for each declared property (-1 for non-textures).
    const std::vector<int>& scaleOffsetIds() const { return m_ScaleOffsetIds; }

    // Variants compiled in the live context, and compiles done since the shader was made.
    int variantCount() const;
    int compileCount() const { return m_Compiles; }

    // Internal: the program of the live context, compiled on first use; null without a context.
    // With `whiteVertexColors`, the white-colour variant when the shader has one; `keywordMask`
    // has bit i set for each of `keywords` that is on (KeywordMask). A lit shader's program is
    // compiled for the lights it is given (`litForm`, see render_internal::ObjectLitForm; 0: the
    // form of the lights chosen for the whole scene); other shaders ignore it.
    const render_internal::ShaderProgram* program(bool whiteVertexColors = false, uint64_t keywordMask = 0,
                                                  int litForm = 0);
    // The keywords on for a material with these (sorted) keywords, as a mask over `keywords`.
    uint64_t KeywordMask(const std::vector<std::string>& materialKeywords) const;
    // Property ids of the stencil numbers (ref, read mask, write mask, compare, pass, fail,
    // zfail), -1 where the number is a constant.
    const std::vector<int>& stencilIds() const { return m_StencilIds; }
    // Internal: the skinned variant with these keywords; null without a context or when it does
    // not compile (the caller then skins on the processor).
    const render_internal::ShaderProgram* skinnedProgram(uint64_t keywordMask = 0, int litForm = 0);
    // Bones a skinned variant takes.
    static constexpr int kMaxGpuBones = 64;

protected:
    void OnObjectDestroyed() override;

private:
    ShaderDesc m_Desc;
    std::vector<int> m_PropertyIds;
    std::vector<int> m_ScaleOffsetIds;
    std::vector<int> m_StencilIds;
    // A variant: its keyword mask, the white-colour sources or not, and a lit shader's form.
    struct VariantKey {
        uint64_t keywords = 0;
        bool white = false;
        int litForm = 0;
        auto operator<=>(const VariantKey&) const = default;
    };
    // The lit form a program of this shader is compiled for (0 for an unlit shader).
    int LitFormFor(int litForm) const;
    std::map<VariantKey, std::unique_ptr<render_internal::ShaderProgram>> m_Variants;
    int m_Compiles = 0;
    // The skinned variants (never white).
    std::map<VariantKey, std::unique_ptr<render_internal::ShaderProgram>> m_SkinnedVariants;
    bool m_Failed = false;
    bool m_WhiteFailed = false;
    bool m_SkinnedFailed = false;
};

} // namespace engine
