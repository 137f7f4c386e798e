// The circle wipe: its ring mesh, fill values, the closing and opening animation with its sound,
// the scene switching in its hooks, the fill shader and the template.
//
// [SECTION] Mesh and fill
// [SECTION] Animation and hooks
// [SECTION] Template
#include "framework/presentation/Navigation/CircleWipeTransition.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/internal/TemplateCopy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "framework/core/Easing/Cubic.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace VumoNavigation {

using engine::Ref;
using engine::Vector3;

// [SECTION] Mesh and fill --------------------------------------------------------------------------

CircleWipeTransition::Swatch::Swatch(const char* light, const char* dark) {
    // The results of both parses are ignored, so a text that does not parse raises no error here.
    engine::Color::TryParseHtml(light, LightColor);
    engine::Color::TryParseHtml(dark, DarkColor);
}

// The list starts with four bridge triangles, each joining one rim point to two neighbouring
// corners, followed by one triangle per rim segment that joins two neighbouring rim points to a
// corner. That gives 12 + 90 * 3 = 282 indices. It holds topology only, so it stays valid for
// every hole size.
const std::array<int, CircleWipeTransition::_TriangleCount>& CircleWipeTransition::Triangles() {
    static const std::array<int, _TriangleCount> triangles = [] {
        std::array<int, _TriangleCount> t{};
        // Corners 0 to 3 run counter-clockwise from the upper right, and rim point i is vertex 4 +
        // i. The bridges use rim points 88, 22, 44 and 66, exactly where the segments below change
        // corner. Moving one without the other would leave gaps or overlaps in the ring.
        const int corners[12] = {92, 0, 3, 26, 1, 0, 48, 2, 1, 70, 3, 2};
        std::copy(std::begin(corners), std::end(corners), t.begin());
        for (int i = 0; i < _Resolution; ++i) {
            int at = 12 + i * 3;
            t[static_cast<size_t>(at)] = 4 + i;
            // The last segment wraps to vertex 4, the first rim point; 5 + 89 = 94 would lie past
            // the end of the vertices.
            t[static_cast<size_t>(at + 1)] = i == _Resolution - 1 ? 4 : 5 + i;
            // Each corner serves 22 segments: 0 to 21 use corner 0, 22 to 43 corner 1, and so on.
            // Segments 88 and 89 give 88 / 22 = 4, which the modulo turns back into corner 0.
            t[static_cast<size_t>(at + 2)] = (i / 22) % 4;
        }
        return t;
    }();
    return triangles;
}

// Mesh and vertex buffer are static, so wipes overwrite each other's shape and the last UpdateMesh
// call decides what is drawn. The vertices start at zero and are set before the triangles that
// index them.
Ref<engine::Mesh> CircleWipeTransition::SharedMesh() {
    if (!_Mesh) {
        _Mesh = engine::MakeRef<engine::Mesh>();
        _Mesh->SetName("CircleWipeTransition");
        _Vertices.assign(_VertexCount, Vector3{0.0f});
        _Mesh->MarkDynamic();
        _Mesh->SetVertices(_Vertices);
        const auto& t = Triangles();
        _Mesh->SetTriangles(std::vector<int>(t.begin(), t.end()));
    }
    return _Mesh;
}

// Without a transform or camera it returns early and the shared mesh keeps its last shape. The
// focus and the view corners go from viewport to world to local space on each call, so the ring
// follows a moved root or a changed aspect ratio.
void CircleWipeTransition::UpdateMesh(float from, float to, float t, const Ref<engine::Transform>& transform,
                                      const Ref<engine::Camera>& camera, engine::Vector2 focus) {
    if (!transform || !camera) return;
    auto local = [&](float x, float y) {
        return transform->InverseTransformPoint(camera->ViewportToWorldPoint({x, y, 0.0f}));
    };
    Vector3 c = local(focus.x, focus.y);
    Vector3 p0 = local(0.0f, 0.0f);
    Vector3 p1 = local(1.0f, 1.0f);
    // s is the largest distance along one axis from the focus to the view's edges, and r is s
    // times the square root of 2, so a circle of radius r holds the whole view. With a view
    // reaching 1.78 sideways and 1 up from a centred focus, r is about 2.52 while the corners are
    // about 2.04 away. This relies on the view's edges lying along the transform's axes.
    float s = std::max({std::fabs(p0.x - c.x), std::fabs(p1.x - c.x), std::fabs(p0.y - c.y), std::fabs(p1.y - c.y)});
    float r = std::sqrt(2.0f * s * s);

    auto mesh = SharedMesh();
    // SharedMesh() above fills this buffer on first use, so it has to run before the writes below.
    _Vertices.resize(_VertexCount);
    // The outer square spans r to each side of the focus, so it covers the view wherever the hole
    // does not. At full size the rim just touches the middle of the square's sides, outside the
    // view; at zero all rim points meet at the focus and the view is fully covered.
    _Vertices[0] = {c.x + r, c.y + r, 0.0f};
    _Vertices[1] = {c.x - r, c.y + r, 0.0f};
    _Vertices[2] = {c.x - r, c.y - r, 0.0f};
    _Vertices[3] = {c.x + r, c.y - r, 0.0f};
    float tt = std::clamp(t, 0.0f, 1.0f);
    float h = r * from + tt * (r * to - r * from);
    for (int i = 0; i < _Resolution; ++i) {
        // Rim points lie 4 degrees apart, so point 22 is at 88 degrees, close to the top.
        float a = static_cast<float>(i) / static_cast<float>(_Resolution) * 2.0f * engine::Mathf::PI;
        _Vertices[static_cast<size_t>(4 + i)] = {c.x + h * std::cos(a), c.y + h * std::sin(a), 0.0f};
    }
    mesh->SetVertices(_Vertices);
    const auto& triangles = Triangles();
    mesh->SetTriangles(std::vector<int>(triangles.begin(), triangles.end()));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
}

// Init comes first because the camera and renderer are looked up there; if either is missing,
// nothing is set. The property block is static too, so it is cleared and refilled completely for
// the calling wipe.
void CircleWipeTransition::UpdateFillRenderer() {
    Init();
    if (!m_Camera || !m_FillRenderer) return;
    _Block.Clear();
    // Both texts are the same, so the blend between them and the gradient in the shader come out
    // as one flat colour.
    Swatch swatch("#fefefe", "#fefefe");
    _Block.SetColor("_Color", engine::Color::Lerp(swatch.LightColor, swatch.DarkColor, 0.5f));
    _Block.SetColor("_ColorMin", swatch.LightColor);
    _Block.SetColor("_ColorMax", swatch.DarkColor);
    // These positions are in world space because the shader compares them with the fragment's
    // world position, unlike the mesh, which is built in local space.
    Vector3 focus = m_Camera->ViewportToWorldPoint({m_Focus.x, m_Focus.y, 0.0f});
    Vector3 min = m_Camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    Vector3 max = m_Camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    _Block.SetVector("_Position", {focus.x, focus.y, focus.z, 0.0f});
    _Block.SetVector("_PositionMin", {min.x, min.y, min.z, 0.0f});
    _Block.SetVector("_PositionMax", {max.x, max.y, max.z, 0.0f});
    m_FillRenderer->SetPropertyBlock(_Block);
}

// Runs once until SetParts clears the flag. The flag is set before the lookups, so a part missing
// now is not looked for again on later calls.
void CircleWipeTransition::Init() {
    if (m_IsInitialized) return;
    m_IsInitialized = true;
    if (m_CameraTransform) m_Camera = m_CameraTransform->GetComponent<engine::Camera>();
    if (m_FillTransform) {
        m_FillFilter = m_FillTransform->GetComponent<engine::MeshFilter>();
        if (m_FillFilter) m_FillFilter->SetSharedMesh(SharedMesh());
        m_FillRenderer = m_FillTransform->GetComponent<engine::MeshRenderer>();
    }
    // The ring is measured through the camera after this move, so the shift does not put the hole
    // off the focus.
    transform()->SetLocalPosition({0.0f, 10.0f, 0.0f});
}

// [SECTION] Animation and hooks --------------------------------------------------------------------

CircleWipeTransition::CircleWipeTransition(const CircleWipeTransition& other)
    : SceneTransition(other), m_AudioClipIn(other.m_AudioClipIn), m_AudioClipOut(other.m_AudioClipOut),
      m_CameraTransform(other.m_CameraTransform), m_FillTransform(other.m_FillTransform),
      m_ScalePitchWithDuration(other.m_ScalePitchWithDuration), m_Delay(other.m_Delay), m_Focus(other.m_Focus) {}

// The copy constructor takes over the source's part references, and they are remapped here to the
// copy's own children. It leaves the camera, filter, renderer and initialised flag at their
// defaults, so Init finds them anew; it must not run before this remapping, or it would pick up
// the source's parts.
void CircleWipeTransition::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_CameraTransform);
    map.Remap(m_FillTransform);
}

// Clearing the flag makes the next Init look up camera, filter and renderer from the new parts.
void CircleWipeTransition::SetParts(Ref<engine::Transform> cameraTransform, Ref<engine::Transform> fillTransform) {
    m_CameraTransform = std::move(cameraTransform);
    m_FillTransform = std::move(fillTransform);
    m_IsInitialized = false;
}

void CircleWipeTransition::Start() {
    Init();
    UpdateFillRenderer();
}

// Draws the starting shape, waits a frame, then advances the hole once per frame until delay and
// duration have passed. Init must precede the first UpdateMesh, which does nothing without the
// camera.
engine::Routine CircleWipeTransition::Run() {
    Init();
    gameObjectPtr()->SetActive(true);
    if (m_FillTransform) m_FillTransform->SetLocalPosition({0.0f, 0.0f, 1.0f});
    const bool closing = Direction() == Directions::Out;
    // These are fractions of the full radius: closing goes from a hole as large as the view to
    // none, opening the other way.
    const float from = closing ? 1.0f : 0.0f, to = closing ? 0.0f : 1.0f;
    Ref<engine::AudioClip> clip = closing ? m_AudioClipIn : m_AudioClipOut;
    Ref<engine::Transform> own = transform();
    float elapsed = 0.0f;
    bool played = false;

    // The starting shape is written before the first wait, since the shared mesh may still hold
    // the end shape of another wipe.
    UpdateMesh(from, to, 0.0f, own, m_Camera, m_Focus);
    UpdateFillRenderer();
    co_await engine::NextFrame();

    // The first flag guarantees one pass, so a wipe with no duration still reaches its end shape.
    // The pass that carries elapsed beyond delay plus duration has already drawn progress 1 when
    // the loop ends.
    for (bool first = true; first || elapsed - m_Delay < Duration; first = false) {
        auto manager = VumoAudio::AudioManager::Instance();
        // The played flag keeps the sound to one start. While there is no audio manager it stays
        // unset, and later passes try again.
        if (!played && manager && clip && elapsed >= m_Delay) {
            auto player = manager->Play(clip, own->root());
            if (m_ScalePitchWithDuration && player && player->Source() && Duration > 0.0f) {
                // A 1 second clip on a 0.5 second wipe gets pitch 2 and so ends with it; the
                // duration test above keeps the division defined.
                player->Source()->SetPitch(clip->length() / Duration);
            }
            played = true;
        }
        // A long frame counts as 0.1 seconds at most, so a 0.4 second hitch during loading slows
        // the wipe instead of skipping most of it.
        elapsed += std::min(engine::Time::deltaTime(), 0.1f);
        // Progress stays at 0 during the delay. With delay 0.2 and duration 0.5, an elapsed time
        // of 0.45 gives 0.5. A duration of zero or less goes straight to 1 and avoids the
        // division.
        float p = Duration <= 0.0f ? 1.0f : std::clamp((elapsed - m_Delay) / Duration, 0.0f, 1.0f);
        float eased = closing ? VumoEasing::Cubic::EaseOut(0.0f, 1.0f, p) : VumoEasing::Cubic::EaseIn(0.0f, 1.0f, p);
        // While closing, an eased value of 0.875 leaves a hole of 0.125 times the full radius.
        UpdateMesh(from, to, eased, own, m_Camera, m_Focus);
        UpdateFillRenderer();
        co_await engine::NextFrame();
    }
}

void CircleWipeTransition::OnSceneWillTransitionOut(const Ref<SceneController>& sceneController,
                                                    const Ref<SceneTransition>& transition) {
    WillTransitionOut.Invoke(sceneController, transition);
}

// An opening wipe switches itself on before the old scene goes off, so its cover is in place when
// that scene disappears.
void CircleWipeTransition::OnSceneDidTransitionOut(const Ref<SceneController>& sceneController,
                                                   const Ref<SceneTransition>&) {
    if (Direction() == Directions::In) gameObjectPtr()->SetActive(true);
    if (sceneController) sceneController->gameObjectPtr()->SetActive(false);
}

// A closing wipe retires here, its cover having passed to the opening one. The new scene is active
// before the event fires, so listeners can work with it; with a null controller the event still
// fires.
void CircleWipeTransition::OnSceneWillTransitionIn(const Ref<SceneController>& sceneController,
                                                   const Ref<SceneTransition>& transition) {
    if (Direction() == Directions::Out) gameObjectPtr()->SetActive(false);
    if (sceneController) sceneController->gameObjectPtr()->SetActive(true);
    WillTransitionIn.Invoke(sceneController, transition);
}

// [SECTION] Template -------------------------------------------------------------------------------

namespace {

// The fill: a soft blend from _ColorMin at the focus to _ColorMax at the far corners of the view,
// at the alpha of _Color.
const char* kFillVertex = R"(
out vec2 v_World;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_World = world.xy;
}
)";

// Distances are taken in world x and y. With the focus centred in a view reaching 1.78 by 1, reach
// is about 2.04, so a fragment 1.02 away gets an even mix. The 1e-4 floor prevents division by
// zero when the view has no size. The alpha of the two gradient colours is ignored.
const char* kFillFragment = R"(
uniform vec4 _Color;
uniform vec4 _ColorMin;
uniform vec4 _ColorMax;
uniform vec4 _Position;
uniform vec4 _PositionMin;
uniform vec4 _PositionMax;
in vec2 v_World;
void main() {
    float reach = max(max(length(_PositionMin.xy - _Position.xy), length(_PositionMax.xy - _Position.xy)), 1e-4);
    float t = clamp(length(v_World - _Position.xy) / reach, 0.0, 1.0);
    vec4 c = mix(_ColorMin, _ColorMax, t);
    o_Color = vec4(c.rgb, _Color.a);
}
)";

// The static local runs the registration once, however often this is called.
void RegisterFillShader() {
    static const bool registered = [] {
        engine::ShaderDesc desc;
        desc.name = CircleWipeTransition::kFillShader;
        desc.vertexSource = kFillVertex;
        desc.fragmentSource = kFillFragment;
        auto color = [](const char* name) {
            return engine::ShaderProperty{name, engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""};
        };
        auto vector = [](const char* name) {
            return engine::ShaderProperty{name, engine::ShaderPropertyType::Vector, {0, 0, 0, 0}, ""};
        };
        desc.properties = {color("_Color"),     color("_ColorMin"),     color("_ColorMax"),
                           vector("_Position"), vector("_PositionMin"), vector("_PositionMax")};
        desc.renderQueue = engine::RenderQueue::Overlay;
        desc.blend = engine::BlendMode::Alpha;
        // With no depth test or depth write, other geometry cannot hide the fill by its depth.
        desc.zWrite = false;
        desc.zTest = engine::CompareFunction::Always;
        engine::Shader::Register(std::move(desc));
        return true;
    }();
    (void)registered;
}

// An empty path or an absent loader yields null without an error, so such parts are optional. A
// path that fails to load sets context.error, which makes the builder return null; a later failure
// replaces the message.
template <class T>
Ref<T> LoadPart(const nlohmann::json& params, const char* key, engine::AssetImportContext& context) {
    std::string path = params.value(key, std::string());
    if (path.empty() || !context.loadDependency) return nullptr;
    auto asset = context.loadDependency(path, engine::Type::Of<T>()).template As<T>();
    if (!asset) context.error = std::string("Circle wipe template: no ") + key + " " + path;
    return asset;
}

// The wipe template: the root with the wipe, a child "Camera" (orthographic, clearing depth only,
// drawing only the wipe's layer) and a child "Fill" with the ring's renderer, all on that layer.
Ref<engine::GameObject> BuildCircleWipeTemplate(const nlohmann::json& params, engine::AssetImportContext& context) {
    // The shader is registered before the material is loaded below, so a material that names it
    // can find it.
    RegisterFillShader();
    int layer = params.value("layer", 1);
    auto root = engine::GameObject::Create(params.value("name", std::string("CircleWipeTransition")));
    root->SetLayer(layer);
    auto wipe = root->AddComponent<CircleWipeTransition>();
    wipe->CameraDepth = params.value("cameraDepth", 100);
    wipe->Duration = params.value("duration", 0.5f);
    wipe->Layer = layer;
    wipe->SetDelay(params.value("delay", 0.0f));
    wipe->SetScalePitchWithDuration(params.value("scalePitchWithDuration", false));
    // Anything but a two-element array keeps the default focus, the middle of the view.
    if (auto focus = params.find("focus"); focus != params.end() && focus->is_array() && focus->size() == 2) {
        wipe->SetFocus({(*focus)[0].get<float>(), (*focus)[1].get<float>()});
    }

    auto cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetLayer(layer);
    cameraObject->transform()->SetParent(root->transform(), false);
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
    // The fill sits at z 1, between these clip planes. The orthographic size is free to change,
    // because the ring is measured through the camera.
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(10.0f);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    // The double modulo brings any layer into 0 to 31 before the shift: 1 and 33 both give mask 2,
    // and -1 becomes bit 31. A negative or larger shift count would be undefined.
    camera->SetCullingMask(1 << (((layer % 32) + 32) % 32));
    camera->SetDepth(static_cast<float>(wipe->CameraDepth));
    // The wipe hides the interface too, not only the scene below it.
    camera->SetCoversScreenOverlays(true);

    auto fill = engine::GameObject::Create("Fill");
    fill->SetLayer(layer);
    fill->transform()->SetParent(root->transform(), false);
    fill->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    fill->AddComponent<engine::MeshFilter>();
    auto renderer = fill->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(LoadPart<engine::Material>(params, "material", context));
    renderer->SetShadowCastingMode(engine::ShadowCastingMode::Off);
    renderer->SetReceiveShadows(false);

    wipe->SetAudioClipIn(LoadPart<engine::AudioClip>(params, "audioClipIn", context));
    wipe->SetAudioClipOut(LoadPart<engine::AudioClip>(params, "audioClipOut", context));
    // Handing over the transforms is enough; the components on them are looked up when Init runs.
    wipe->SetParts(cameraObject->transform(), fill->transform());
    // Errors are checked only here, after all three assets were tried, so a single failed load
    // rejects the whole template.
    return context.error.empty() ? root : nullptr;
}

} // namespace

// Create calls this every time, so a builder that is already registered is left in place.
void CircleWipeTransition::RegisterTemplateBuilder() {
    RegisterFillShader();
    if (!engine::TemplateRegistry::Has(kTemplateBuilder)) {
        engine::TemplateRegistry::Register(kTemplateBuilder, &BuildCircleWipeTemplate);
    }
}

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterCircleWipeTransition() {
    // Only the builder is registered here; the fill shader follows when the builder runs or Create
    // is called.
    engine::TemplateRegistry::Register(CircleWipeTransition::kTemplateBuilder, &BuildCircleWipeTemplate);
}

// Registration comes first so that the builder is known by name if fetching the template needs to
// build it.
Ref<CircleWipeTransition> CircleWipeTransition::Create() {
    RegisterTemplateBuilder();
    return internal::CopyOfTemplate<CircleWipeTransition>(kTemplateGuid);
}

} // namespace VumoNavigation
