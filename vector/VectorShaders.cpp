// The vector and expand-edges shaders in GLSL 330, after the engine's prelude; the expand-edges
// pass takes the engine's colourless textured vertex stage.
#include "vector/VectorShaders.h"

#include <mutex>

#include "engine/render/Shader.h"
#include "engine/render/ShaderSources.h"
#include "vector/AtlasBuilder.h"

namespace VumoVectorGraphics::VectorShaders {

namespace {

const char* kVectorVertex = R"(
out vec4 v_Color;
out vec2 v_UV;
flat out int v_Row;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Color = a_Color;
    v_UV = a_UV;
    v_Row = max(int(a_Normal.x + 0.5), 0);
}
)";

// The settings table: row r of columns 0..2 describes setting r.
//   texel 0: (1 for radial, address mode, focus x, focus y) as bytes
//   texel 1: the fill's first texel (x, y), each as two base-255 digits
//   texel 2: the fill's size minus one (width, height), likewise
const char* kVectorFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _UseSettingsTable;
uniform float SKIP_ALPHA_PREMULTIPLY;
in vec4 v_Color;
in vec2 v_UV;
flat in int v_Row;

ivec4 Bytes(int column) { return ivec4(texelFetch(_MainTex, ivec2(column, v_Row), 0) * 255.0 + 0.5); }

float Address(float t, int mode) {
    if (mode == 0) return fract(t);
    if (mode == 2) {
        float m = mod(t, 2.0);
        return m > 1.0 ? 2.0 - m : m;
    }
    return clamp(t, 0.0, 1.0);
}

// 0 at the focus, 1 where the ray from the focus through the point leaves the unit circle.
float RadialAddress(vec2 uv, vec2 focus) {
    vec2 p = (uv - 0.5) * 2.0 - focus;
    float len = length(p);
    if (len < 1e-6) return 0.0;
    vec2 dir = p / len;
    float a = -dot(focus, dir);
    float b = sqrt(max(a * a - dot(focus, focus) + 1.0, 0.0));
    float t = a - b;
    if (t < 0.0) t = a + b;
    return t > 1e-6 ? len / t : 0.0;
}

void main() {
    vec4 c = v_Color * _Color;
    if (_UseSettingsTable > 0.5) {
        ivec4 kind = Bytes(0);
        ivec4 at = Bytes(1);
        ivec4 extent = Bytes(2);
        vec2 first = vec2(at.r * 255 + at.g, at.b * 255 + at.a);
        vec2 last = vec2(extent.r * 255 + extent.g, extent.b * 255 + extent.a);
        vec2 t;
        if (kind.r == 1) {
            vec2 focus = vec2(float(kind.b) / 255.0 * 2.0 - 1.0, (1.0 - float(kind.a) / 255.0) * 2.0 - 1.0);
            t = vec2(Address(RadialAddress(v_UV, focus), kind.g), 0.0);
        } else {
            t = vec2(Address(v_UV.x, kind.g), Address(v_UV.y, kind.g));
        }
        vec2 texel = first + 0.5 + t * last;
        c *= texture(_MainTex, texel / vec2(textureSize(_MainTex, 0)));
    }
    if (SKIP_ALPHA_PREMULTIPLY < 0.5) c.rgb *= c.a;
    o_Color = c;
}
)";

// Covered texels pass through; every other texel takes the coverage-weighted colour of its
// eight neighbours with zero alpha, so the sprite drawn over it keeps its colour to the edge.
const char* kExpandEdgesFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
in vec2 v_UV;
void main() {
    vec4 c = texture(_MainTex, v_UV);
    if (c.a >= 0.999) {
        o_Color = c;
        return;
    }
    vec3 sum = vec3(0.0);
    float weight = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            vec4 n = texture(_MainTex, v_UV + vec2(x, y) * _MainTex_TexelSize.xy);
            sum += n.rgb;  // premultiplied: rgb already carries the coverage
            weight += n.a;
        }
    o_Color = weight > 0.0 ? vec4(sum / weight, 0.0) : vec4(0.0);
}
)";

engine::ShaderProperty Property(const char* name, engine::ShaderPropertyType type, engine::Vector4 def,
                                const char* texture = "") {
    return {name, type, def, texture};
}

engine::ShaderDesc VectorDesc() {
    using engine::ShaderPropertyType;
    engine::ShaderDesc d;
    d.name = kVectorShader;
    d.vertexSource = kVectorVertex;
    d.fragmentSource = kVectorFragment;
    d.properties = {Property("_MainTex", ShaderPropertyType::Texture, engine::Vector4(0), "white"),
                    Property("_Color", ShaderPropertyType::Color, engine::Vector4(1)),
                    Property(kUseSettingsTable, ShaderPropertyType::Float, engine::Vector4(0)),
                    Property(kSkipAlphaPremultiply, ShaderPropertyType::Float, engine::Vector4(0))};
    d.renderQueue = engine::RenderQueue::Transparent;
    d.blend = engine::BlendMode::Premultiplied;
    d.zWrite = false;
    d.cull = engine::CullMode::Off;
    return d;
}

engine::ShaderDesc ExpandEdgesDesc() {
    engine::ShaderDesc d;
    d.name = VectorUtils::kExpandEdgesShader;
    d.vertexSource = engine::ShaderSources::kTexturedVertexNoColor;
    d.fragmentSource = kExpandEdgesFragment;
    d.properties = {Property("_MainTex", engine::ShaderPropertyType::Texture, engine::Vector4(0), "clear")};
    d.renderQueue = engine::RenderQueue::Overlay;
    d.blend = engine::BlendMode::Opaque;
    d.zWrite = false;
    d.zTest = engine::CompareFunction::Always;
    return d;
}

} // namespace

void Register() {
    static std::mutex mutex;
    static engine::Ref<engine::Shader> vector, expand;
    std::lock_guard<std::mutex> lock(mutex);
    if (!vector) vector = engine::Shader::Register(VectorDesc());
    if (!expand) expand = engine::Shader::Register(ExpandEdgesDesc());
}

} // namespace VumoVectorGraphics::VectorShaders
