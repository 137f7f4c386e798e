// Lights for lit programs: gathering the scene's lights, choosing a renderer's few, their
// uniforms, and the main light's shadow map (a depth render from the light, sampled with
// comparison; 3 × 3 samples for soft edges).
#include "engine/render/internal/Lighting.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/internal/Drawing.h"
#include "engine/render/internal/ShaderProgram.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace engine::render_internal {

namespace {

// Keeps one shared lighting state and turns it into uniforms for lit draws. BeginLighting gathers
// the lights and may draw the shadow map; for each renderer ObjectLitForm then gives the program
// form and SetObjectLighting fills that program's uniforms; EndLighting withdraws the map. The two
// per-renderer calls make the same choice from the same state, so they need the same bounds and
// shadow flag, or the compiled light count and the uploaded one differ. Gathering is skipped while
// the change counts stand still, which keeps the repeated calls cheap.
constexpr int kMaxLights = 5;   // the main light and four others
constexpr int kShadowUnit = 15; // the last texture unit, out of the way of materials' textures
// Share of a spot's half angle that stays at full strength. A 60 degree spot has a half angle of
// 30, so it is full up to 24 degrees and fades to nothing at 30.
constexpr float kSpotInner = 0.8f;
// 5 lights × 3 shadow kinds = 15 forms. The array sizes of 5 in the library text below are not
// covered by this check and must change together with kMaxLights.
static_assert(kLitForms == kMaxLights * 3, "a form for each count of lights and each kind of shadow");

// The library for one lighting form (LitFragmentLibrary): PIPKIN_LIGHTS and PIPKIN_SHADOW are
// defined in front of it, so the light loop has a fixed count (a software rasterizer unrolls it and
// reads each light's uniforms at a fixed place) and a program without a shadow samples no map: a
// branch on a uniform would not spare the rasterizer either, which runs both sides of it for every
// pixel.
const char* kLitFragmentLibrary = R"(
uniform vec4 u_AmbientColor;
uniform vec4 u_LightPosition[5];
uniform vec4 u_LightColor[5];
uniform vec4 u_LightSpot[5];
uniform vec4 u_LightAtten[5];
uniform mat4 u_WorldToShadow;
uniform vec4 u_ShadowParams;
uniform sampler2DShadow u_ShadowMap;
float PipkinShadow(vec3 worldPosition) {
#if PIPKIN_SHADOW == 0
    return 1.0;
#else
    vec4 s = u_WorldToShadow * vec4(worldPosition, 1.0);
    vec3 p = s.xyz / s.w;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float lit;
#if PIPKIN_SHADOW == 2
    lit = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            lit += texture(u_ShadowMap, vec3(p.xy + vec2(x, y) * u_ShadowParams.z, p.z - u_ShadowParams.y));
    lit /= 9.0;
#else
    lit = texture(u_ShadowMap, vec3(p.xy, p.z - u_ShadowParams.y));
#endif
    return mix(1.0, lit, u_ShadowParams.x);
#endif
}
vec3 PipkinLighting(vec3 worldPosition, vec3 worldNormal) {
    vec3 n = normalize(worldNormal);
    vec3 light = u_AmbientColor.rgb;
    for (int i = 0; i < PIPKIN_LIGHTS; ++i) {
        vec4 lp = u_LightPosition[i];
        vec3 toLight = lp.xyz - worldPosition * lp.w;
        vec3 l = normalize(toLight);
        float a = 1.0;
        if (lp.w > 0.5) {
            float q = dot(toLight, toLight) * u_LightAtten[i].x;
            a = clamp((1.0 - q) * 10.0, 0.0, 1.0) / (1.0 + 25.0 * q);
            vec4 spot = u_LightSpot[i];
            if (spot.w > -1.5) a *= smoothstep(spot.w, u_LightAtten[i].y, dot(-l, spot.xyz));
        }
#if PIPKIN_SHADOW != 0
        if (i == 0 && u_ShadowParams.x > 0.0) a *= PipkinShadow(worldPosition);
#endif
        light += u_LightColor[i].rgb * (max(dot(n, l), 0.0) * a);
    }
    return light;
}
)";

// A light as the uniforms take it.
struct LightData {
    // The shader computes xyz - worldPosition * w, so one expression serves both kinds: with w 0
    // the surface's place drops out and the direction remains.
    Vector4 position{0};       // towards the light (w 0) or its position (w 1)
    Vector4 color{0};          // colour × intensity
    // No cosine is below -1, so -2 cannot be mistaken for a cone; the shader tests w > -1.5 to
    // tell them apart.
    Vector4 spot{0, 0, 1, -2}; // forward and cos(h); w -2 for no cone
    Vector4 atten{0};          // 1 / range², cos(0.8 h)
    float brightness = 0;      // intensity × brightest channel
    float range = 0;           // 0 for directional lights
};

// What the lights were at the last gathering, plus the GL objects of the shadow map. The two have
// separate lives: a new gathering leaves the GL objects alone, and a rebuilt map leaves the lights
// alone.
struct LightingState {
    uint64_t count = 0, local = 0; // the change counts the lights were gathered at
    bool gathered = false;
    bool hasMain = false;
    LightData main;
    LightShadows mainShadows = LightShadows::None;
    float mainStrength = 0, mainBias = 0;
    Vector3 mainForward{0, 0, 1};
    std::vector<LightData> others;
    Color ambient;
    // The shadow map.
    GpuHandle fbo, depth, fallback;
    // Side of the square shadow map in texels; 0 while there is none.
    int size = 0;
    ShaderProgram depthProgram;
    // For casters skinned on the GPU: their pose's depth, not their rest pose's.
    ShaderProgram skinnedDepthProgram;
    bool shadowReady = false; // drawn for the camera render under way
    Matrix4x4 worldToShadow{1};
    Vector4 shadowParams{0};
    // The uniforms of a scene-wide choice (no bounds), made once per gathering.
    std::vector<const LightData*> chosen;
};

// Made at the first call and never destroyed, so it can be used during static initialization and
// at exit, whatever order other statics are built or torn down in.
LightingState& S() {
    static auto* s = new LightingState();
    return *s;
}

// The reset drops what was gathered and the offer of the shadow map, but keeps the GL handles. The
// next GatherLights then reads the scene again even if the change counts happen to match.
const bool kLightingReset = ProcessState::Register(ProcessState::Stage::Services, "Lighting", [] {
    auto& s = S();
    s.gathered = false;
    s.shadowReady = false;
});

// Uses the strongest channel, so a pure red light ranks like a white one of the same intensity.
// Colour (1, 0.5, 0.25) at intensity 2 gives 2.
float Brightness(const Light& l) {
    const Color c = l.color();
    return l.intensity() * std::max({c.r, c.g, c.b});
}

// Rebuilds the light list in two passes: the first finds the main light, the second converts the
// lights and sets the main one apart. Refilling `others` invalidates the pointers in `chosen`, so
// Choose must run again after a gathering.
void GatherLights() {
    auto& s = S();
    const uint64_t count = ChangeTracker::count(), local = ChangeTracker::localCount();
    // Both counts must match. This early return is what lets the per-renderer functions call
    // GatherLights for each draw.
    if (s.gathered && s.count == count && s.local == local) return;
    s.gathered = true;
    s.count = count;
    s.local = local;
    s.others.clear();
    s.hasMain = false;
    s.ambient = RenderSettings::ambientLight();
    const Light* main = nullptr;
    // The brightest directional light wins. Equal brightness goes to the lower instance ID, so the
    // main light does not depend on the order of the list and cannot flip between frames.
    for (const Light* l : Light::enabledLights())
        if (l->type() == LightType::Directional && Brightness(*l) > 0 &&
            (!main || Brightness(*l) > Brightness(*main) ||
             (Brightness(*l) == Brightness(*main) && l->GetInstanceID() < main->GetInstanceID())))
            main = l;
    for (const Light* l : Light::enabledLights()) {
        // The main light passed the same test above, so this never skips it. Dark lights would
        // only take up slots.
        if (Brightness(*l) <= 0) continue;
        const Ref<Transform> t = l->transform();
        LightData d;
        const Color c = l->color();
        d.color = Vector4(c.r, c.g, c.b, 1) * l->intensity();
        d.brightness = Brightness(*l);
        const Vector3 forward = glm::normalize(t->forward());
        if (l->type() == LightType::Directional) {
            // A directional light shines along its forward, so the direction towards it is the
            // negative.
            d.position = Vector4(-forward, 0);
        } else {
            // Keeps the division for 1 / range² below away from zero; a light without range
            // reaches nothing.
            if (l->range() <= 0) continue;
            d.position = Vector4(t->position(), 1);
            d.range = l->range();
            d.atten.x = 1.0f / (d.range * d.range);
            if (l->type() == LightType::Spot) {
                // The spot angle spans the whole cone, while the shader compares with the angle
                // from the axis, hence the half.
                const float half = glm::radians(l->spotAngle() * 0.5f);
                d.spot = Vector4(forward, std::cos(half));
                d.atten.y = std::cos(half * kSpotInner);
            }
        }
        if (l == main) {
            s.main = d;
            s.hasMain = true;
            s.mainShadows = l->shadows();
            s.mainStrength = l->shadowStrength();
            s.mainBias = l->shadowBias();
            s.mainForward = forward;
        } else {
            s.others.push_back(d);
        }
    }
}

// How much of a light reaches the box: its brightness times the point falloff at the box's
// nearest point; 0 out of range.
float Importance(const LightData& d, const Bounds* box) {
    // Directional lights have no falloff, and without a box there is no place to measure from, so
    // brightness alone decides.
    if (d.range <= 0 || !box) return d.brightness;
    const Vector3 p(d.position);
    // Clamping the light's position into the box gives the box's nearest point. A light inside the
    // box gets itself back, so q is 0 and it scores its full brightness.
    const Vector3 nearest = glm::clamp(p, box->min(), box->max());
    const Vector3 v = nearest - p;
    const float q = glm::dot(v, v) * d.atten.x;
    if (q >= 1.0f) return 0;
    // The same falloff as in the shader, and the two should change together. With range 10 at
    // distance 5, q is 0.25, the fade clamps to 1 and the result is brightness / 7.25. The fade
    // begins at q 0.9 and reaches 0 at the range. Spot cones are not counted, so a spot scores
    // like a point light.
    return d.brightness * std::clamp((1.0f - q) * 10.0f, 0.0f, 1.0f) / (1.0f + 25.0f * q);
}

// The four other lights that matter most to the box, most important first (ties: the earlier).
void Choose(const Bounds* box, std::vector<const LightData*>& out) {
    // Needs gathered lights. The pointers handed out lead into `others` and hold until the next
    // gathering.
    auto& s = S();
    out.clear();
    struct Scored {
        float score;
        const LightData* light;
    };
    // Kept between calls to reuse its memory, as this runs for each lit draw; it also means the
    // function must not run on two threads at once.
    static std::vector<Scored> scored;
    scored.clear();
    // Lights that score 0 are left out rather than filling a slot, so a renderer out of their
    // reach gets a form with fewer lights and a shorter loop.
    for (const LightData& d : s.others)
        if (const float score = Importance(d, box); score > 0) scored.push_back({score, &d});
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });
    for (size_t k = 0; k < scored.size() && k < kMaxLights - 1; ++k) out.push_back(scored[k].light);
}

// Makes a square depth texture that the caller owns and leaves it bound to the shadow unit. Null
// pixels leave the contents undefined until something is drawn or cleared into it.
GLuint MakeDepthTexture(int size, const float* pixels) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    GraphicsDevice::BindTexture(kShadowUnit, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs comparison mode. With LEQUAL a lookup gives 1 where the tested depth
    // is no farther than the stored one, which means lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    return tex;
}

// The handle ends up empty in either case, so releasing twice does nothing the second time.
void Release(GpuHandle& h, GraphicsDevice::Kind kind) {
    if (h.id) GraphicsDevice::Release(kind, h);
    h = {};
}

// Makes the depth texture and its framebuffer when they are absent, belong to an earlier context
// or have another size. It leaves the new framebuffer bound, so callers bind the one they need
// afterwards.
bool EnsureShadowMap(int size) {
    auto& s = S();
    if (s.fbo.Valid() && s.depth.Valid() && s.size == size) return true;
    Release(s.fbo, GraphicsDevice::Kind::Framebuffer);
    Release(s.depth, GraphicsDevice::Kind::Texture);
    const uint32_t gen = GraphicsDevice::generation();
    s.depth = {MakeDepthTexture(size, nullptr), gen};
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    s.fbo = {fbo, gen};
    GraphicsDevice::BindFramebuffer(fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.depth.id, 0);
    // There is no colour attachment, so colour drawing and reading are turned off for this
    // framebuffer. The setting is stored in the framebuffer and needs doing once.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    s.size = size;
    // An incomplete framebuffer cannot be drawn to; both objects go, and with size 0 the next call
    // tries again.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Release(s.fbo, GraphicsDevice::Kind::Framebuffer);
        Release(s.depth, GraphicsDevice::Kind::Texture);
        s.size = 0;
        return false;
    }
    // Checked apart from the map, since a change of size alone leaves the compiled programs
    // usable.
    if (!s.depthProgram.program.Valid() || !s.skinnedDepthProgram.program.Valid()) {
        ShaderDesc desc;
        desc.name = "Hidden/ShadowDepth";
        desc.vertexSource = "void main() { gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0)); }";
        desc.fragmentSource = "void main() { o_Color = vec4(1.0); }";
        std::string log;
        if (!s.depthProgram.program.Valid()) CompileProgram(desc, s.depthProgram, log);
        if (s.depthProgram.failed) return false;
        if (!s.skinnedDepthProgram.program.Valid())
            CompileProgram(desc, desc.vertexSource, desc.fragmentSource, s.skinnedDepthProgram, log, true);
        if (s.skinnedDepthProgram.failed) return false;
    }
    return true;
}

// The corners of what the camera sees up to the shadow distance.
std::array<Vector3, 8> ViewCorners(const Camera& camera) {
    // Going back from clip space to the world gives the view's corners whatever the projection,
    // perspective or orthographic.
    const Matrix4x4 inv = glm::inverse(camera.projectionMatrix() * camera.worldToCameraMatrix());
    const float n = camera.nearClipPlane(), f = camera.farClipPlane();
    // The share of the way from near to far plane at which shadows end. With near 1, far 101 and a
    // shadow distance of 51 it is 0.5. Depth grows evenly along each edge of the view, so the same
    // share fits all four edges.
    const float t = f > n ? std::clamp((QualitySettings::shadowDistance() - n) / (f - n), 0.0f, 1.0f) : 1.0f;
    std::array<Vector3, 8> out;
    int k = 0;
    for (float y : {-1.0f, 1.0f})
        for (float x : {-1.0f, 1.0f}) {
            const Vector4 a = inv * Vector4(x, y, -1, 1), b = inv * Vector4(x, y, 1, 1);
            // A perspective inverse leaves w other than 1; without the division the corners would
            // be wrong.
            const Vector3 pa = Vector3(a) / a.w, pb = Vector3(b) / b.w;
            out[static_cast<size_t>(k++)] = pa;
            out[static_cast<size_t>(k++)] = pa + (pb - pa) * t;
        }
    return out;
}

// Fits an orthographic view of the light around the visible part of the scene, draws the casters'
// depth into the map and stores the matrix and parameters for sampling. Each early return leaves
// shadowReady false, as BeginLighting set it, so the render goes on without a shadow.
void DrawShadowMap(const Camera& camera, const std::vector<ShadowCaster>& casters, const Bounds& litBounds) {
    auto& s = S();
    const int size = QualitySettings::shadowMapSize();
    if (casters.empty() || !EnsureShadowMap(size)) return;
    const Vector3 fwd = s.mainForward;
    // A light shining nearly straight up or down would be parallel to the usual up vector, and
    // lookAt could not build its axes.
    const Vector3 up = std::abs(fwd.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // The eye can sit at the origin because a directional light has no place; the bounds below
    // position the box.
    const Matrix4x4 view = glm::lookAt(Vector3(0), fwd, up);
    // Across the light: what the camera sees of the lit renderers; along it: all of them and
    // every caster, so a caster out of view still shades what is in view.
    Vector3 seenMin(1e30f), seenMax(-1e30f);
    for (const Vector3& c : ViewCorners(camera)) {
        const Vector3 p(view * Vector4(c, 1));
        seenMin = glm::min(seenMin, p);
        seenMax = glm::max(seenMax, p);
    }
    Bounds all = litBounds;
    for (const ShadowCaster& c : casters) {
        Bounds b;
        if (c.source.mesh) b = c.source.mesh->bounds().Transformed(c.toWorld);
        else if (c.source.vertices && c.source.vertexCount > 0) {
            b = Bounds(c.source.vertices[0].position, Vector3(0));
            for (int i = 1; i < c.source.vertexCount; ++i) b.Encapsulate(c.source.vertices[i].position);
        }
        all.Encapsulate(b);
    }
    const Bounds inLight = all.Transformed(view);
    const Vector3 lo = glm::max(seenMin, inLight.min()), hi = glm::min(seenMax, inLight.max());
    // The camera sees none of the bounds within the shadow distance, and ortho would divide by a
    // zero or negative extent.
    if (lo.x >= hi.x || lo.y >= hi.y) return;
    // The light looks along -z, so the largest z is the nearest. Bounds from z -30 to -10 give
    // planes at 9.99 and 30.01. The margin keeps flat scenes from a zero span and surfaces at
    // either end from being clipped.
    const float zNear = -inLight.max().z - 0.01f, zFar = -inLight.min().z + 0.01f;
    const Matrix4x4 proj = glm::ortho(lo.x, hi.x, lo.y, hi.y, zNear, zFar);
    const Matrix4x4 vp = proj * view;

    const ViewMatrices saved = viewMatrices();
    GraphicsDevice::BindFramebuffer(s.fbo.id);
    GraphicsDevice::SetViewport(0, 0, size, size);
    // A scissor left from another target would cut both the clear and the casters to its
    // rectangle.
    const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (scissor) glDisable(GL_SCISSOR_TEST);
    // Must come before the clear, because glClear leaves depth untouched while depth writes are
    // off.
    GraphicsDevice::SetDepth(true, CompareFunction::LessEqual, true);
    GraphicsDevice::SetBlend(BlendMode::Opaque);
    GraphicsDevice::SetCull(CullMode::Off);
    GraphicsDevice::SetStencil(nullptr);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on steep slopes, so that surfaces shade
    // themselves less through rounding. It adds to the light's own bias, which is applied when
    // sampling.
    glPolygonOffset(1.5f, 2.0f);
    const ShaderProgram* used = nullptr;
    for (const ShadowCaster& c : casters) {
        const bool skinned = c.source.mesh && c.source.boneMatrices && c.source.boneCount > 0;
        const ShaderProgram& p = skinned ? s.skinnedDepthProgram : s.depthProgram;
        // Uniforms belong to a program, so the light's matrix is set again at each switch; runs of
        // casters of the same kind skip both calls.
        if (used != &p) {
            GraphicsDevice::UseProgram(p.program.id);
            glUniformMatrix4fv(p.matrixVP, 1, GL_FALSE, glm::value_ptr(vp));
            used = &p;
        }
        glUniformMatrix4fv(p.objectToWorld, 1, GL_FALSE, glm::value_ptr(c.toWorld));
        // At most kMaxGpuBones matrices are uploaded, even if the source has more.
        if (skinned)
            glUniformMatrix4fv(p.bones, std::min(c.source.boneCount, Shader::kMaxGpuBones), GL_FALSE,
                               glm::value_ptr(c.source.boneMatrices[0]));
        if (c.source.mesh) DrawMesh(*c.source.mesh, c.source.subMesh);
        else DrawStream(c.source.vertices, c.source.vertexCount, c.source.indices, c.source.indexCount);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    SetViewMatrices(saved);
    // Depth 0..1 over zNear..zFar: the bias in world units becomes a share of that span.
    const Matrix4x4 toTexture = glm::translate(Matrix4x4(1), Vector3(0.5f)) * glm::scale(Matrix4x4(1), Vector3(0.5f));
    // Scales first, then shifts: clip coordinates of -1..1 become 0..1, for the texture position
    // and the depth alike.
    s.worldToShadow = toTexture * vp;
    const bool soft = s.mainShadows == LightShadows::Soft && QualitySettings::shadows() == ShadowQuality::All;
    // Strength, bias as a share of the depth span, size of a texel, and soft or not. A bias of
    // 0.05 over a span of 20 becomes 0.0025.
    s.shadowParams =
        Vector4(s.mainStrength, s.mainBias / (zFar - zNear), 1.0f / static_cast<float>(size), soft ? 1 : 0);
    s.shadowReady = true;
}

// A single texel at the farthest depth, made at first need and again in a new context. It is bound
// for draws without a shadow.
GLuint FallbackShadowTexture() {
    auto& s = S();
    if (!s.fallback.Valid()) {
        const float far = 1.0f;
        s.fallback = {MakeDepthTexture(1, &far), GraphicsDevice::generation()};
    }
    return s.fallback.id;
}

} // namespace

// The inverse of ObjectLitForm's formula. Form 9 gives 8 / 3 + 1 = 3 lights and 8 % 3 = 2, soft
// shadows. Forms out of range are clamped, so 0 acts as 1.
std::string LitFragmentLibrary(int form) {
    form = std::clamp(form, 1, kLitForms);
    return "#define PIPKIN_LIGHTS " + std::to_string((form - 1) / 3 + 1) + "\n#define PIPKIN_SHADOW " +
           std::to_string((form - 1) % 3) + "\n" + kLitFragmentLibrary;
}

// Uniforms that a form does not use come back as -1, for example the shadow's in a form without
// one; SetObjectLighting skips those.
void FindLitLocations(GLuint program, LitLocations& out) {
    out.ambient = glGetUniformLocation(program, "u_AmbientColor");
    out.lightPosition = glGetUniformLocation(program, "u_LightPosition");
    out.lightColor = glGetUniformLocation(program, "u_LightColor");
    out.lightSpot = glGetUniformLocation(program, "u_LightSpot");
    out.lightAtten = glGetUniformLocation(program, "u_LightAtten");
    out.worldToShadow = glGetUniformLocation(program, "u_WorldToShadow");
    out.shadowParams = glGetUniformLocation(program, "u_ShadowParams");
    const GLint map = glGetUniformLocation(program, "u_ShadowMap");
    if (map >= 0) glUniform1i(map, kShadowUnit);
}

// Counts dark lights and those without range too, though GatherLights leaves them out.
bool LightsInScene() { return !Light::enabledLights().empty(); }

bool WantsShadowMap() {
    GatherLights();
    const auto& s = S();
    // hasMain has to be tested first: the other main light fields keep their old values when a
    // gathering finds no main light.
    return s.hasMain && s.mainShadows != LightShadows::None && s.mainStrength > 0 &&
           QualitySettings::shadows() != ShadowQuality::Disable;
}

void BeginLighting(const Camera& camera, const std::vector<ShadowCaster>& casters, const Bounds& litBounds) {
    GatherLights();
    // Cleared before the decision, so a render that draws no map cannot sample the one of an
    // earlier camera.
    S().shadowReady = false;
    if (WantsShadowMap()) DrawShadowMap(camera, casters, litBounds);
}

void EndLighting() { S().shadowReady = false; }

int ObjectLitForm(const Bounds* worldBounds, bool receiveShadows) {
    GatherLights();
    auto& s = S();
    // As SetObjectLighting fills the slots: the main light's (dark without one), then the chosen.
    Choose(worldBounds, s.chosen);
    const int lights = 1 + static_cast<int>(s.chosen.size());
    int shadow = 0;
    if (s.shadowReady && receiveShadows && s.depth.Valid()) shadow = s.shadowParams.w > 0.5f ? 2 : 1;
    // The main light with two others and a soft shadow gives 2 * 3 + 2 + 1 = 9; the largest case,
    // 4 * 3 + 2 + 1, is 15.
    return (lights - 1) * 3 + shadow + 1;
}

// The program must be in use, since glUniform writes to the current one, and must be compiled for
// the form ObjectLitForm gives for the same arguments.
void SetObjectLighting(const ShaderProgram& program, const Bounds* worldBounds, bool receiveShadows) {
    GatherLights();
    auto& s = S();
    const LitLocations& u = program.lit;
    std::array<Vector4, kMaxLights> position{}, color{}, spot{}, atten{};
    // Ends between 1 and kMaxLights: slot 0 is always filled and Choose returns at most four. Just
    // n entries are uploaded; later ones keep old values, which a matching form does not read.
    int n = 0;
    auto put = [&](const LightData& d) {
        position[static_cast<size_t>(n)] = d.position;
        color[static_cast<size_t>(n)] = d.color;
        spot[static_cast<size_t>(n)] = d.spot;
        atten[static_cast<size_t>(n)] = d.atten;
        ++n;
    };
    // Slot 0 is the main light's, dark when there is none, so the shadow always belongs to it.
    if (s.hasMain) put(s.main);
    else put(LightData{});
    Choose(worldBounds, s.chosen);
    for (const LightData* d : s.chosen) put(*d);
    if (u.ambient >= 0) glUniform4f(u.ambient, s.ambient.r, s.ambient.g, s.ambient.b, s.ambient.a);
    if (u.lightPosition >= 0) glUniform4fv(u.lightPosition, n, glm::value_ptr(position[0]));
    if (u.lightColor >= 0) glUniform4fv(u.lightColor, n, glm::value_ptr(color[0]));
    if (u.lightSpot >= 0) glUniform4fv(u.lightSpot, n, glm::value_ptr(spot[0]));
    if (u.lightAtten >= 0) glUniform4fv(u.lightAtten, n, glm::value_ptr(atten[0]));
    const bool shadowed = s.shadowReady && receiveShadows && s.depth.Valid();
    if (u.shadowParams >= 0) {
        // Zero strength makes the shader skip the shadow even in a form that has one.
        const Vector4 params = shadowed ? s.shadowParams : Vector4(0);
        glUniform4f(u.shadowParams, params.x, params.y, params.z, params.w);
    }
    if (u.worldToShadow >= 0) glUniformMatrix4fv(u.worldToShadow, 1, GL_FALSE, glm::value_ptr(s.worldToShadow));
    // The sampler always has a depth texture to compare with.
    GraphicsDevice::BindTexture(kShadowUnit, shadowed ? s.depth.id : FallbackShadowTexture());
}

void ReleaseLighting() {
    auto& s = S();
    // Empty handles make the next use build the map and the fallback again.
    Release(s.fbo, GraphicsDevice::Kind::Framebuffer);
    Release(s.depth, GraphicsDevice::Kind::Texture);
    Release(s.fallback, GraphicsDevice::Kind::Texture);
    if (s.depthProgram.program.id) GraphicsDevice::Release(GraphicsDevice::Kind::Program, s.depthProgram.program);
    s.depthProgram = {};
    s.size = 0;
    s.shadowReady = false;
}

} // namespace engine::render_internal
