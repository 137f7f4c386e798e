// The plant lab's shaders (PlantShaders.h). The region weights come from the vertex colour
// (black is the fourth colour, so the three channels say everything) and are normalised, so a
// vertex between two regions blends their colours; the lighten and darken amounts ride in the
// first UV set, which the plant models use for nothing else.
#include "games/plant_lab/kit/PlantShaders.h"

#include "engine/render/Shader.h"

#include <string>
#include <vector>

namespace Gruvio {
namespace {

// The lily's colour set: a warm cream bulb, green leaves, a pink flower, light green legs.
const engine::Color kDefaultColors[4] = {{0.965f, 0.835f, 0.541f, 1.0f},
                                         {0.361f, 0.722f, 0.361f, 1.0f},
                                         {0.957f, 0.604f, 0.690f, 1.0f},
                                         {0.561f, 0.812f, 0.353f, 1.0f}};

// The world place, normal and way to the camera for soft lighting (the view matrix is rigid, so
// its transpose turns it back).
const char* kLitVertexHead = R"(
out vec3 v_World;
out vec3 v_Normal;
out vec3 v_ToCamera;
void PlaceVertex() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_World = world.xyz;
    v_Normal = transpose(inverse(mat3(u_ObjectToWorld))) * a_Normal;
    vec3 camera = -(transpose(mat3(u_MatrixV)) * u_MatrixV[3].xyz);
    v_ToCamera = camera - world.xyz;
}
)";

// The plant's own frame (_PlantWorld2Object, a rigid world-to-plant matrix given as its columns)
// places the dent (_DeformPos: centre in the plant's frame and radius; _DeformScale: how far the
// middle moves, in the plant's frame) and the sway (a lean growing with the height, in the plant's
// x and y, shaped by the sway strength, offset and speed).
const char* kColorSwapVertex = R"(
uniform float _PushZ;
uniform vec4 _PlantWorld2Object0;
uniform vec4 _PlantWorld2Object1;
uniform vec4 _PlantWorld2Object2;
uniform vec4 _PlantWorld2Object3;
uniform vec4 _DeformPos;
uniform vec4 _DeformScale;
uniform float _HorizontalSwaying;
uniform float _HorizontalSwayingOffset;
uniform float _HorizontalSwayingSpeed;
uniform float _VerticalSwaying;
uniform float _VerticalSwayingOffset;
uniform float _VerticalSwayingSpeed;
out vec4 v_Region;
out vec2 v_Shade;
void main() {
    PlaceVertex();
    mat4 toPlant = mat4(_PlantWorld2Object0, _PlantWorld2Object1, _PlantWorld2Object2, _PlantWorld2Object3);
    vec3 local = (toPlant * vec4(v_World, 1.0)).xyz;
    float fall = clamp(1.0 - length(local - _DeformPos.xyz) / max(_DeformPos.w, 0.0001), 0.0, 1.0);
    vec3 offset = _DeformScale.xyz * (fall * fall);
    float height = max(local.y, 0.0);
    offset.x += _HorizontalSwaying * sin(_HorizontalSwayingOffset + height * _HorizontalSwayingSpeed) * height;
    offset.y += _VerticalSwaying * sin(_VerticalSwayingOffset + height * _VerticalSwayingSpeed) * height;
    if (dot(offset, offset) > 0.0) {
        v_World += transpose(mat3(toPlant)) * offset;
        gl_Position = u_MatrixVP * vec4(v_World, 1.0);
        v_ToCamera = -(transpose(mat3(u_MatrixV)) * u_MatrixV[3].xyz) - v_World;
    }
    gl_Position.z -= _PushZ * 0.02 * gl_Position.w;
    v_Region = vec4(a_Color.rgb, max(0.0, 1.0 - a_Color.r - a_Color.g - a_Color.b));
    v_Shade = a_UV;
}
)";

// Faces seen from behind (thin petals, leaves) are lit as their side towards the camera.
const char* kSoftLight = R"(
in vec3 v_World;
in vec3 v_Normal;
in vec3 v_ToCamera;
vec3 SoftLight(vec3 albedo, vec3 rimColor, float rimStrength) {
    vec3 n = normalize(v_Normal);
    vec3 v = normalize(v_ToCamera);
    if (dot(n, v) < 0.0) n = -n;
    float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 3.0) * rimStrength;
    return albedo * PipkinLighting(v_World, n) + rimColor * rim * (0.5 + 0.5 * albedo);
}
)";

// The four region weights are divided by their sum, so vertex colour (0.5, 0.5, 0) paints half
// "_Color1" and half "_Color2". The tint is rescaled to begin at "_TintStart": amount 0.6 with
// start 0.2 gives 0.4 / 0.8 = 0.5, and a pure green vertex with multiplier 0.5 then gets 0.25.
// Cream and ink are mixed in after the tint, so eyes and face patches keep their shade on a tinted
// plant. RegisterPlantShaders searches for the exact ending of the last statement, so its wording
// and spacing must match there.
const char* kColorSwapFragment = R"(
uniform vec4 _Color1;
uniform vec4 _Color2;
uniform vec4 _Color3;
uniform vec4 _Color4;
uniform vec4 _TintColor;
uniform float _TintAmount;
uniform float _TintStart;
uniform float _GreenTintAmountMultiplier;
uniform vec4 _RimColor;
uniform float _RimStrength;
in vec4 v_Region;
in vec2 v_Shade;
const vec3 kCream = vec3(1.0, 0.95, 0.84);
const vec3 kInk = vec3(0.23, 0.16, 0.24);
void main() {
    vec4 w = v_Region / max(v_Region.r + v_Region.g + v_Region.b + v_Region.a, 0.0001);
    vec3 albedo = _Color1.rgb * w.r + _Color2.rgb * w.g + _Color3.rgb * w.b + _Color4.rgb * w.a;
    float tint = clamp((_TintAmount - _TintStart) / max(1.0 - _TintStart, 0.0001), 0.0, 1.0);
    tint = clamp(tint * mix(1.0, _GreenTintAmountMultiplier, w.g), 0.0, 1.0);
    albedo = mix(albedo, _TintColor.rgb, tint);
    albedo = mix(albedo, kCream, clamp(v_Shade.x, 0.0, 1.0));
    albedo = mix(albedo, kInk, clamp(v_Shade.y, 0.0, 1.0));
    o_Color = vec4(SoftLight(albedo, _RimColor.rgb, _RimStrength), 1.0);
}
)";

// Needs kLitVertexHead in front of it for PlaceVertex. The push is multiplied by w so that the
// perspective divide cancels it: "_PushZ" 1 moves the depth by 0.02 at whatever distance, while
// the place on the screen stays the same. The props, see-through and rubber band shaders share
// this source, so each of them lists "_PushZ".
const char* kVertexColorVertex = R"(
uniform float _PushZ;
out vec4 v_Color;
void main() {
    PlaceVertex();
    gl_Position.z -= _PushZ * 0.02 * gl_Position.w;
    v_Color = a_Color;
}
)";

// Shared by the props, the hose and the pipe, so each vertex source paired with it must write
// v_Color besides the three values SoftLight reads. The alpha written is 1, whatever the alpha of
// "_Color" or of the vertex.
const char* kVertexColorFragment = R"(
uniform vec4 _Color;
uniform vec4 _RimColor;
uniform float _RimStrength;
in vec4 v_Color;
void main() {
    vec3 albedo = v_Color.rgb * _Color.rgb;
    o_Color = vec4(SoftLight(albedo, _RimColor.rgb, _RimStrength), 1.0);
}
)";

// The wall round a bulge swells smoothly: full at its centre's distance, nothing past the reach.
const char* kHoseVertex = R"(
uniform vec4 _DeformLocalPosArray[10];
uniform float _BulgeReach;
uniform float _BulgeSwell;
out vec3 v_World;
out vec3 v_Normal;
out vec3 v_ToCamera;
out vec4 v_Color;
void main() {
    float swell = 0.0;
    for (int i = 0; i < 10; ++i) {
        vec4 b = _DeformLocalPosArray[i];
        float k = 1.0 - smoothstep(0.0, max(_BulgeReach, 0.0001), distance(a_Position, b.xyz));
        swell += k * max(b.w, 0.0);
    }
    vec3 local = a_Position + normalize(a_Normal + vec3(0.0, 0.0, 0.00001)) * min(swell, 2.0) * _BulgeSwell;
    vec4 world = u_ObjectToWorld * vec4(local, 1.0);
    gl_Position = u_MatrixVP * world;
    v_World = world.xyz;
    v_Normal = transpose(inverse(mat3(u_ObjectToWorld))) * a_Normal;
    vec3 camera = -(transpose(mat3(u_MatrixV)) * u_MatrixV[3].xyz);
    v_ToCamera = camera - world.xyz;
    v_Color = a_Color;
}
)";

// World space: the pipe's renderers share one bulge and one shake, whatever their own frames.
const char* kPipeDeformVertex = R"(
uniform vec4 _BulgePosition;
uniform float _BulgeReach;
uniform float _BulgeSwell;
uniform vec4 _SkewPosition;
uniform vec4 _SkewForce;
out vec3 v_World;
out vec3 v_Normal;
out vec3 v_ToCamera;
out vec4 v_Color;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    vec3 n = transpose(inverse(mat3(u_ObjectToWorld))) * a_Normal;
    vec3 out_ = normalize(n + vec3(0.0, 0.0, 0.00001));
    float size = clamp(_BulgePosition.w, 0.0, 4.0);
    float reach = max(_BulgeReach * size, 0.0001);
    float swell = size > 0.0 ? 1.0 - smoothstep(0.0, reach, distance(world.xyz, _BulgePosition.xyz)) : 0.0;
    world.xyz += out_ * swell * size * _BulgeSwell;
    float shake = 1.0 - smoothstep(0.0, max(_SkewPosition.w, 0.0001), distance(world.xyz, _SkewPosition.xyz));
    world.xyz += _SkewForce.xyz * (_SkewPosition.w > 0.0 ? shake : 0.0);
    gl_Position = u_MatrixVP * world;
    v_World = world.xyz;
    v_Normal = n;
    vec3 camera = -(transpose(mat3(u_MatrixV)) * u_MatrixV[3].xyz);
    v_ToCamera = camera - world.xyz;
    v_Color = a_Color;
}
)";

// Nothing shows (alpha 0 blended); the stencil keeps the mark.
const char* kNeckMaskFragment = R"(
void main() {
    o_Color = vec4(0.0);
}
)";

// Strain moves the colour at most 0.6 of the way to "_StrainColor", so some of the band's own
// colour stays, and raises the rim up to threefold. At "_Intensity" 0.5 the mix is 0.3 and a rim
// strength of 0.12 becomes 0.24; values outside 0 to 1 are clamped first.
const char* kRubberBandFragment = R"(
uniform vec4 _Color;
uniform vec4 _RimColor;
uniform float _RimStrength;
uniform vec4 _StrainColor;
uniform float _Intensity;
in vec4 v_Color;
void main() {
    float strain = clamp(_Intensity, 0.0, 1.0);
    vec3 albedo = mix(v_Color.rgb * _Color.rgb, _StrainColor.rgb, strain * 0.6);
    o_Color = vec4(SoftLight(albedo, _RimColor.rgb, _RimStrength * (1.0 + 2.0 * strain)), 1.0);
}
)";

// The opacity is the product of "_Alpha" and the alpha of "_Color", so either one at 0 hides the
// prop, and 0.5 with 0.5 gives 0.25. The vertex colour's alpha is not used.
const char* kSeeThroughFragment = R"(
uniform vec4 _Color;
uniform vec4 _RimColor;
uniform float _RimStrength;
uniform float _Alpha;
in vec4 v_Color;
void main() {
    vec3 albedo = v_Color.rgb * _Color.rgb;
    o_Color = vec4(SoftLight(albedo, _RimColor.rgb, _RimStrength), clamp(_Alpha * _Color.a, 0.0, 1.0));
}
)";

// v_Along is 0 at local y 0 or above and 1 at local y -1 or below. The clamp also keeps the base
// of the fragment's pow from going negative. Halfway down, the beam has 0.5 to the power 1.3,
// about 0.41, of its strength.
const char* kLightRayVertex = R"(
out vec4 v_Color;
out float v_Along;
void main() {
    PlaceVertex();
    v_Color = a_Color;
    v_Along = clamp(-a_Position.y, 0.0, 1.0);
}
)";

// Facing the eye the beam is thickest; along its silhouette it thins away, so it has no hard edge.
const char* kLightRayFragment = R"(
uniform vec4 _Color;
uniform float _Alpha;
in vec4 v_Color;
in float v_Along;
in vec3 v_Normal;
in vec3 v_ToCamera;
void main() {
    float facing = abs(dot(normalize(v_Normal + vec3(0.0, 0.0, 0.00001)), normalize(v_ToCamera)));
    float along = pow(1.0 - v_Along, 1.3);
    float alpha = _Alpha * along * smoothstep(0.05, 0.7, facing);
    o_Color = vec4(v_Color.rgb * _Color.rgb, clamp(alpha, 0.0, 1.0));
}
)";

// Shared by the neck mask and the flat colour shader. Neither fragment reads anything from the
// vertex stage, so only the position is written.
const char* kColorOnlyVertex = R"(
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
}
)";

const char* kColorOnlyFragment = R"(
uniform vec4 _Color;
void main() {
    o_Color = vec4(_Color.rgb, 1.0);
}
)";

const char* kOscilloscopeVertex = R"(
out vec2 v_UV;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_UV = a_UV;
}
)";

// The wave's distance is measured square to it (its slope taken out), so it keeps one thickness
// on its steep stretches; a soft glow round it, the grid's lines and the screen's darker rim.
const char* kOscilloscopeFragment = R"(
uniform vec4 _Color;
uniform vec4 _BackColor;
uniform float _Frequency;
uniform float _OscilloscopeTime;
uniform float _Amplitude;
uniform float _LineWidth;
in vec2 v_UV;
void main() {
    float phase = 6.2831853 * _Frequency * v_UV.x - _OscilloscopeTime;
    float wave = 0.5 + _Amplitude * sin(phase);
    float slope = 6.2831853 * _Frequency * _Amplitude * cos(phase);
    float d = abs(v_UV.y - wave) / sqrt(1.0 + slope * slope);
    float width = max(_LineWidth, 0.0001);
    float line = 1.0 - smoothstep(0.5 * width, width, d);
    float glow = 0.35 * exp(-d / (2.5 * width));
    vec2 cell = abs(fract(v_UV * vec2(8.0, 4.0)) - 0.5);
    float grid = step(0.46, max(cell.x, cell.y)) * 0.1;
    float rim = smoothstep(0.0, 0.08, min(min(v_UV.x, 1.0 - v_UV.x), min(v_UV.y, 1.0 - v_UV.y)));
    vec3 back = _BackColor.rgb * (0.8 + 0.2 * rim) + vec3(grid);
    o_Color = vec4(mix(back, _Color.rgb, clamp(line + glow, 0.0, 1.0)), 1.0);
}
)";

// A property's default is held in a Vector4 whatever its type, so a colour is unpacked into the
// four components in the order r, g, b, a.
engine::ShaderProperty ColorProperty(const char* name, const engine::Color& c) {
    return {name, engine::ShaderPropertyType::Color, engine::Vector4(c.r, c.g, c.b, c.a), ""};
}

engine::ShaderProperty FloatProperty(const char* name, float value) {
    return {name, engine::ShaderPropertyType::Float, engine::Vector4(value), ""};
}

// The common starting point of the descriptions below; the see-through ones and the neck mask then
// override queue, blending and depth writing. The vertex source is a std::string because it is
// often joined from two pieces. The fragment is a plain pointer, so callers with a joined fragment
// pass an empty one and assign fragmentSource afterwards.
engine::ShaderDesc OpaqueDesc(const char* name, std::string vertex, const char* fragment, bool lit) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = std::move(vertex);
    d.fragmentSource = fragment;
    d.renderQueue = engine::RenderQueue::Geometry;
    d.blend = engine::BlendMode::Opaque;
    d.zWrite = true;
    // Both sides of each face are drawn, so a one-sheet petal or leaf does not vanish from behind.
    // SoftLight relies on this when it turns the normal towards the camera.
    d.cull = engine::CullMode::Off;
    d.lit = lit;
    return d;
}

// The plant's frame (identity until the plant gives its own), the dent and the sway.
void AddPlantFrameProperties(engine::ShaderDesc& d) {
    // These are columns, not rows, in the order in which kColorSwapVertex hands them to its mat4
    // constructor.
    const char* columns[4] = {"_PlantWorld2Object0", "_PlantWorld2Object1", "_PlantWorld2Object2",
                              "_PlantWorld2Object3"};
    // Column i gets a 1 in component i, so column 2 is (0, 0, 1, 0) and the four make the
    // identity. Until a plant sets its own frame, its local place is therefore its world place.
    for (int i = 0; i < 4; ++i) {
        engine::Vector4 column(0.0f);
        column[i] = 1.0f;
        d.properties.push_back({columns[i], engine::ShaderPropertyType::Vector, column, ""});
    }
    // The radius of 1 has no effect by itself: the dent is "_DeformScale" times the falloff, and
    // that push starts at zero.
    d.properties.push_back({"_DeformPos", engine::ShaderPropertyType::Vector, engine::Vector4(0, 0, 0, 1), ""});
    d.properties.push_back({"_DeformScale", engine::ShaderPropertyType::Vector, engine::Vector4(0), ""});
    // With both sway strengths at 0 and no dent the offset is exactly zero, and the vertex shader
    // keeps the position PlaceVertex worked out.
    for (const char* sway : kSwayProperties) d.properties.push_back(FloatProperty(sway, 0));
}

} // namespace

engine::Color DefaultPlantColor(int index) {
    // Index 0 is the default of "_Color1" and index 3 that of "_Color4". An index such as -1 or 4
    // gives opaque white instead of reading outside the table.
    return index >= 0 && index < 4 ? kDefaultColors[index] : engine::Color(1, 1, 1, 1);
}

// Each block fills one description, sets its defaults and moves it into the engine, so a
// description must not be read after its Register call. Sources are joined as plain text: the
// piece that defines PlaceVertex or SoftLight has to come before the piece that calls it. A
// uniform that materials should be able to set needs an entry in the properties as well as its
// declaration in the source.
void RegisterPlantShaders() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // One warm rim colour is the default of every shader here that has "_RimColor"; only the
    // strengths differ, 0.35 on plants and 0.12 on props.
    const engine::Color rim(1.0f, 0.9f, 0.75f, 1.0f);

    engine::ShaderDesc swap = OpaqueDesc(kColorSwapShader, std::string(kLitVertexHead) + kColorSwapVertex, "", true);
    // kSoftLight goes first because it defines SoftLight and declares the inputs that function
    // reads; the fragment pieces do not declare v_World, v_Normal or v_ToCamera for it.
    swap.fragmentSource = std::string(kSoftLight) + kColorSwapFragment;
    // Pairs names and colours by index, so kColorSetProperties and kDefaultColors must keep the
    // same order.
    for (int i = 0; i < 4; ++i) swap.properties.push_back(ColorProperty(kColorSetProperties[i], kDefaultColors[i]));
    swap.properties.push_back(ColorProperty("_TintColor", engine::Color(1, 1, 1, 1)));
    // An amount of 0 leaves the colours untouched, so the white "_TintColor" does not show. With
    // start 0 and multiplier 1 the amount is used as given, evenly over all regions.
    swap.properties.push_back(FloatProperty("_TintAmount", 0));
    swap.properties.push_back(FloatProperty("_TintStart", 0));
    swap.properties.push_back(FloatProperty("_GreenTintAmountMultiplier", 1));
    swap.properties.push_back(ColorProperty("_RimColor", rim));
    swap.properties.push_back(FloatProperty("_RimStrength", 0.35f));
    swap.properties.push_back(FloatProperty("_PushZ", 0));
    // This has to come before the two copies below, so that the bubble and the accessories dent
    // and sway together with the body.
    AddPlantFrameProperties(swap);
    // What a bottle's neck mask marked is not drawn (the mark is never set outside the station).
    swap.stencil.enabled = true;
    // Only the neck mask's bit is compared. A stencil value of 8 gives 8 against 8, equal, so the
    // pixel is skipped; a value of 5 has that bit clear, giving 8 against 0, so the pixel is
    // drawn. The write mask of 0 keeps plants from altering the stencil.
    swap.stencil.ref = {kNeckMaskStencil, {}};
    swap.stencil.readMask = {kNeckMaskStencil, {}};
    swap.stencil.writeMask = {0, {}};
    swap.stencil.compare = {static_cast<int>(engine::CompareFunction::NotEqual), {}};
    // The alga's bubble and the alga's accessories: the same colours drawn see-through over the
    // body, marking the stencil with "_StencilValue" so that the body behind shows through once.
    engine::ShaderDesc bubble = swap;
    bubble.name = kAlgaBubbleShader;
    // Blending needs the body in the picture already, so the bubble moves to the queue for
    // see-through things.
    bubble.renderQueue = engine::RenderQueue::Transparent;
    bubble.blend = engine::BlendMode::Alpha;
    bubble.zWrite = false;
    std::string bubbleFragment = kColorSwapFragment;
    // This text must match the end of kColorSwapFragment character for character. If the two drift
    // apart, find returns npos, nothing is replaced and the bubble is written with alpha 1. The
    // uniform's own declaration does not match, since the bracket and the 1.0 are part of the
    // search.
    const std::string opaqueEnd = "_RimStrength), 1.0);";
    if (auto at = bubbleFragment.find(opaqueEnd); at != std::string::npos)
        bubbleFragment.replace(at, opaqueEnd.size(), "_RimStrength), _Alpha);");
    // The shared fragment has no "_Alpha", so its declaration is slipped in ahead of the body that
    // now uses it.
    bubble.fragmentSource = std::string(kSoftLight) + "uniform float _Alpha;\n" + bubbleFragment;
    // The copy brought along the neck mask test and its write mask of 0, which would stop the
    // bubble from leaving its mark, so the stencil state starts afresh.
    bubble.stencil = engine::StencilDesc{};
    bubble.stencil.enabled = true;
    // The reference comes from the material's "_StencilValue", and Replace writes it wherever the
    // bubble's pixels pass.
    bubble.stencil.ref = {0, "_StencilValue"};
    bubble.stencil.pass = {static_cast<int>(engine::StencilOp::Replace), {}};
    bubble.properties.push_back(FloatProperty("_StencilValue", 0));
    bubble.properties.push_back(FloatProperty("_Alpha", 0.75f));
    // Copied from the body and not from the bubble, so it keeps the opaque blending, the depth
    // writing and the neck mask test.
    engine::ShaderDesc algaeAccessory = swap;
    algaeAccessory.name = kAlgaeAccessoryShader;
    algaeAccessory.properties.push_back(FloatProperty("_StencilValue", 0));
    // Moved only now, because both twins above are copied from it.
    engine::Shader::Register(std::move(swap));
    engine::Shader::Register(std::move(bubble));
    engine::Shader::Register(std::move(algaeAccessory));

    engine::ShaderDesc props =
        OpaqueDesc(kVertexColorShader, std::string(kLitVertexHead) + kVertexColorVertex, "", true);
    props.fragmentSource = std::string(kSoftLight) + kVertexColorFragment;
    props.properties = {ColorProperty("_Color", engine::Color(1, 1, 1, 1)), ColorProperty("_RimColor", rim),
                        FloatProperty("_RimStrength", 0.12f), FloatProperty("_PushZ", 0.0f)};
    engine::Shader::Register(std::move(props));

    // kHoseVertex stands without kLitVertexHead: it must swell the vertex before placing it, and
    // it declares the same outputs itself, which would clash if both were joined.
    engine::ShaderDesc hose = OpaqueDesc(kHoseShader, kHoseVertex, "", true);
    hose.fragmentSource = std::string(kSoftLight) + kVertexColorFragment;
    // The bulge centres are given in the hose's own space and compared directly with a_Position,
    // so the vertices have to reach the shader untransformed.
    hose.objectSpaceVertices = true;
    // The default's w of 0 is what makes an unset bulge add no swelling, wherever its centre lies.
    engine::ShaderProperty bulges{"_DeformLocalPosArray", engine::ShaderPropertyType::VectorArray,
                                  engine::Vector4(0, -42, 0, 0), ""};
    // Must equal the literal 10 in kHoseVertex, which sizes both the uniform array and the loop;
    // change all of them together.
    bulges.arraySize = kHoseBulges;
    // With these defaults a bulge of size 1 moves the wall 0.09 at its centre, 0.045 at 0.175 away
    // and nothing from 0.35 on. Overlapping bulges add up, but the sum is capped at 2, so the wall
    // moves 0.18 at most.
    hose.properties = {ColorProperty("_Color", engine::Color(1, 1, 1, 1)),
                       ColorProperty("_RimColor", rim),
                       FloatProperty("_RimStrength", 0.12f),
                       bulges,
                       FloatProperty("_BulgeReach", 0.35f),
                       FloatProperty("_BulgeSwell", 0.09f)};
    engine::Shader::Register(std::move(hose));

    engine::ShaderDesc pipe = OpaqueDesc(kPipeDeformShader, kPipeDeformVertex, "", true);
    pipe.fragmentSource = std::string(kSoftLight) + kVertexColorFragment;
    // The bulge's size scales both its reach and its height: size 2 reaches 1.8 and moves the wall
    // 0.6 at the centre, 0.3 at 0.9 away. Sizes are clamped to 0 to 4. The w of 0 in both position
    // defaults switches swelling and shaking off until a material sets them.
    pipe.properties = {ColorProperty("_Color", engine::Color(1, 1, 1, 1)),
                       ColorProperty("_RimColor", rim),
                       FloatProperty("_RimStrength", 0.12f),
                       {"_BulgePosition", engine::ShaderPropertyType::Vector, engine::Vector4(0), ""},
                       FloatProperty("_BulgeReach", 0.9f),
                       FloatProperty("_BulgeSwell", 0.3f),
                       {"_SkewPosition", engine::ShaderPropertyType::Vector, engine::Vector4(0), ""},
                       {"_SkewForce", engine::ShaderPropertyType::Vector, engine::Vector4(0), ""}};
    engine::Shader::Register(std::move(pipe));

    // Before the plants, over whatever stands there, leaving the picture and the depth as they were.
    engine::ShaderDesc neck = OpaqueDesc(kNeckMaskShader, kColorOnlyVertex, kNeckMaskFragment, false);
    // Plants are drawn in the Geometry queue, so 100 below it puts the mark in the stencil before
    // they test for it.
    neck.renderQueue = engine::RenderQueue::Geometry - 100;
    neck.blend = engine::BlendMode::Alpha;
    neck.zWrite = false;
    // Nearer things already drawn do not stop the mark; the mask counts wherever it covers the
    // screen.
    neck.zTest = engine::CompareFunction::Always;
    neck.stencil.enabled = true;
    neck.stencil.ref = {kNeckMaskStencil, {}};
    // Only the mask's own bit is written, so other marks survive: a stencil value of 5 becomes 13,
    // not 8.
    neck.stencil.writeMask = {kNeckMaskStencil, {}};
    neck.stencil.compare = {static_cast<int>(engine::CompareFunction::Always), {}};
    neck.stencil.pass = {static_cast<int>(engine::StencilOp::Replace), {}};
    engine::Shader::Register(std::move(neck));

    engine::ShaderDesc seeThrough =
        OpaqueDesc(kSeeThroughPropsShader, std::string(kLitVertexHead) + kVertexColorVertex, "", true);
    seeThrough.fragmentSource = std::string(kSoftLight) + kSeeThroughFragment;
    seeThrough.renderQueue = engine::RenderQueue::Transparent;
    seeThrough.blend = engine::BlendMode::Alpha;
    // Without this, the prop would still block things drawn later behind it, even when "_Alpha"
    // has faded it to 0.
    seeThrough.zWrite = false;
    seeThrough.properties = {ColorProperty("_Color", engine::Color(1, 1, 1, 1)), ColorProperty("_RimColor", rim),
                             FloatProperty("_RimStrength", 0.12f), FloatProperty("_Alpha", 1.0f),
                             FloatProperty("_PushZ", 0.0f)};
    engine::Shader::Register(std::move(seeThrough));

    engine::ShaderDesc rubber =
        OpaqueDesc(kRubberBandShader, std::string(kLitVertexHead) + kVertexColorVertex, "", true);
    rubber.fragmentSource = std::string(kSoftLight) + kRubberBandFragment;
    // "_Intensity" starts at 1, so a material that does not set it shows the band fully strained.
    rubber.properties = {ColorProperty("_Color", engine::Color(1, 1, 1, 1)),
                         ColorProperty("_RimColor", rim),
                         FloatProperty("_RimStrength", 0.12f),
                         ColorProperty("_StrainColor", engine::Color(1.0f, 0.86f, 0.8f, 1.0f)),
                         FloatProperty("_Intensity", 1.0f),
                         FloatProperty("_PushZ", 0.0f)};
    engine::Shader::Register(std::move(rubber));

    // Unlit, yet it takes the lit vertex head, because the fragment needs v_Normal and v_ToCamera
    // to thin the beam at its silhouette.
    engine::ShaderDesc ray =
        OpaqueDesc(kLightRayShader, std::string(kLitVertexHead) + kLightRayVertex, kLightRayFragment, false);
    ray.renderQueue = engine::RenderQueue::Transparent;
    ray.blend = engine::BlendMode::Alpha;
    ray.zWrite = false;
    // "_Alpha" is the peak, reached at the source where the surface faces the eye. Halfway down,
    // the default 0.55 leaves about 0.22.
    ray.properties = {ColorProperty("_Color", engine::Color(1, 1, 1, 1)),
                      FloatProperty("_Alpha", 0.55f),
                      ColorProperty("_TintColor", engine::Color(1, 1, 1, 1)),
                      FloatProperty("_wiggleFreq", 0.0f),
                      FloatProperty("_wiggleSpeed", 0.0f),
                      FloatProperty("_wiggleStrength", 0.0f)};
    engine::Shader::Register(std::move(ray));

    engine::ShaderDesc scope = OpaqueDesc(kOscilloscopeShader, kOscilloscopeVertex, kOscilloscopeFragment, false);
    // One and a half waves swing between v 0.2 and 0.8. The line is solid within 0.025 of the wave
    // and gone at 0.05, leaving only the glow. The shader does not read "_Speed"; it sits here so
    // the material can carry it, and the wave stands still unless "_OscilloscopeTime" is advanced.
    scope.properties = {ColorProperty("_Color", engine::Color(0.62f, 0.95f, 0.78f, 1.0f)),
                        ColorProperty("_BackColor", engine::Color(0.18f, 0.36f, 0.38f, 1.0f)),
                        FloatProperty("_Speed", 3.0f),
                        FloatProperty("_Frequency", 1.5f),
                        FloatProperty("_OscilloscopeTime", 0.0f),
                        FloatProperty("_Amplitude", 0.3f),
                        FloatProperty("_LineWidth", 0.05f)};
    engine::Shader::Register(std::move(scope));

    engine::ShaderDesc flat = OpaqueDesc(kColorOnlyShader, kColorOnlyVertex, kColorOnlyFragment, false);
    // Magenta unless the material sets another colour; the fragment writes alpha 1, so the alpha
    // given here does not matter.
    flat.properties = {ColorProperty("_Color", engine::Color(1, 0, 1, 1))};
    engine::Shader::Register(std::move(flat));
}

} // namespace Gruvio
