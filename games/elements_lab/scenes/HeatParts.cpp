// The tool scenes' building pieces (see the header).
#include "games/elements_lab/scenes/HeatParts.h"

#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/ScopedAssets.h"
#include "games/elements_lab/kit/ShadowDepth.h"
#include "games/elements_lab/kit/ZintraShaders.h"
#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/TitleParts.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/sound/NamedClipCache.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Zintra::HeatParts {

using engine::GameObject;
using engine::Ref;
using GamesKit::SceneBuilding::Child;

namespace {

// The back control: 1.3 units across on an interface 10 units tall, a finger's width from the corner.
constexpr float kHeatUiHalfHeight = 5.0f;
constexpr float kHeatBackSize = 1.3f;
constexpr float kHeatBackMargin = 0.35f;

} // namespace

float FittingDistance(engine::Vector2 size, float fieldOfView, float aspect) {
    // The clamp keeps the tangent positive and finite, since it is a divisor below; the field of
    // view is the vertical one, in degrees.
    const float t = std::tan(std::clamp(fieldOfView, 1.0f, 170.0f) * 0.5f * 3.14159265f / 180.0f);
    return std::max(size.y * 0.5f / t, size.x * 0.5f / (t * std::max(0.1f, aspect)));
}

ToolFrame PlaceToolFrame(const Ref<GameObject>& root, engine::Vector2 centre, engine::Vector2 size, float fieldOfView,
                         engine::Color background) {
    SceneKit::PlacePhysics(root);
    ToolFrame frame;
    // The depth of -10 is provisional: the fitting distance needs the camera's aspect, which can
    // only be asked once the camera exists.
    frame.camera = SceneKit::PlaceMainCamera(root, {centre.x, centre.y, -10.0f}, fieldOfView, background);
    const float distance = FittingDistance(size, fieldOfView, frame.camera->aspect());
    // The fit holds for the plane z = 0. Things nearer the camera, at negative z, look larger and
    // may pass the edge of the view.
    frame.camera->transform()->SetPosition({centre.x, centre.y, -distance});
    SceneKit::PlaceTouches(root, frame.camera);
    SceneKit::PlaceSceneSwitch(frame.camera, false);
    SceneKit::PlaceEvolutionTracker(root);
    SceneKit::PlaceSun(root);
    return frame;
}

// Call once per scene, as it places the interface camera too. The tool scenes pass an `onBack`
// that holds their controller weakly, so the button does not keep it alive.
void PlaceBackControl(const Ref<GameObject>& root, BlobEvoCondition hint, std::function<void()> onBack) {
    auto ui = SceneKit::PlaceGuiCamera(root);
    const float aspect = std::max(0.1f, ui->aspect());
    const float half = kHeatBackSize * 0.5f;
    // The position is the button's centre, so margin and half size are both taken off the corner:
    // y = 5 - 0.35 - 0.65 = 4, and at aspect 0.5 x = -2.5 + 0.35 + 0.65 = -1.5.
    auto back = TitleParts::PlaceBackButton(
        ui, {-kHeatUiHalfHeight * aspect + kHeatBackMargin + half, kHeatUiHalfHeight - kHeatBackMargin - half, 5.0f},
        hint, false);
    if (!back) return;
    back->gameObject()->SetName(kBackControl);
    // (the button raises its event once a press and takes no more until it is activated again)
    if (onBack) back->OnBackButton.Add(std::move(onBack));
}

Ref<engine::Material> PropMaterial(engine::Color tint) { return ShaderMaterial(kVertexColorShader, tint); }

// Replaces the whole shared material, so a tint given earlier through Prop is lost and must be
// passed again here. A null object, or one without a renderer such as a Prop whose model was not
// found, is left as it is.
void Shade(const Ref<GameObject>& go, const char* shader, engine::Color tint) {
    if (auto renderer = go ? go->GetComponent<engine::Renderer>() : nullptr)
        renderer->SetSharedMaterial(ShaderMaterial(shader, tint));
}

// Makes a new material on each call, so a tint or a shader value set on one object does not show
// on another.
Ref<engine::Material> ShaderMaterial(const char* shaderName, engine::Color tint) {
    auto shader = engine::Shader::Find(shaderName);
    // Without the shader, the common vertex colour material is copied rather than used itself;
    // otherwise the tint below would recolour whatever else shares it.
    auto material = shader ? engine::MakeRef<engine::Material>(shader)
                           : engine::MakeRef<engine::Material>(*GamesKit::SceneBuilding::VertexColourMaterial());
    material->SetColor(tint);
    return material;
}

Ref<GameObject> Prop(const Ref<GameObject>& parent, const std::string& name, const std::string& model,
                     engine::Vector3 at, float scale, engine::Color tint) {
    auto go = Child(parent, name, at);
    // Children inherit this scale: in the burner's flame, Mid at 0.7 and Top at 0.6 below it leave
    // Top at 0.42 of the root joint's size.
    if (scale != 1.0f) go->transform()->SetLocalScale(engine::Vector3(scale));
    const std::string key = "Models/" + model + ".mesh";
    auto mesh = ScopedAssets::Load<engine::Mesh>(key);
    if (!mesh) {
        engine::Debug::LogWarning("[Tools] No model " + key + " in the game's content; " + name + " is not drawn");
        // The bare object is still returned, so callers can hang children and components on it
        // without a check.
        return go;
    }
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(PropMaterial(tint));
    return go;
}

// A drawn box that is also a static body; only x and y of `size` reach the physics, while z is
// just drawn depth.
Ref<GameObject> Solid(const Ref<GameObject>& parent, const std::string& name, engine::Vector3 at, engine::Vector3 size,
                      engine::Color colour, int collisionValue) {
    auto go = GamesKit::SceneBuilding::Box(parent, name, at, size, colour);
    auto body = go->AddComponent<B2DBody>();
    body->type = B2_STATIC_BODY;
    body->UserData = collisionValue;
    // (a box shape takes half extents; `size` is the whole body)
    auto box = go->AddComponent<B2DBoxShape>();
    // The freezer's floor, 30 x 1 centred 0.5 below the floor line, gets 15 x 0.5 here, which puts
    // its top face exactly on that line.
    box->width = size.x * 0.5f;
    box->height = size.y * 0.5f;
    box->friction = 0.6f;
    go->AddComponent<ShadowDepth>();
    return go;
}

// The unseen counterpart of Solid: a body with no renderer, for edges whose picture is drawn by
// something else, like the beaker's glass.
Ref<GameObject> Wall(const Ref<GameObject>& parent, const std::string& name, engine::Vector3 at, engine::Vector2 size,
                     int collisionValue) {
    auto go = Child(parent, name, at);
    auto body = go->AddComponent<B2DBody>();
    body->type = B2_STATIC_BODY;
    body->UserData = collisionValue;
    // (a box shape takes half extents; `size` is the whole body)
    auto box = go->AddComponent<B2DBoxShape>();
    // A beaker side 0.3 wide gets 0.15; as its centre stands 0.15 outside the beaker's half width,
    // its inner face falls on that half width.
    box->width = size.x * 0.5f;
    box->height = size.y * 0.5f;
    box->friction = 0.6f;
    return go;
}

Ref<engine::AudioSource> Loop(const Ref<GameObject>& go, const std::string& sound) {
    auto source = go->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    // The loop stays silent until a controller starts it. When the clip is not found the source is
    // returned without one, so callers still get a component.
    source->SetPlayOnAwake(false);
    if (auto clip = GamesKit::Zuduze::NamedClipCache::Find(AudioManager::Naming(), AudioManager::ClipLookup(), sound))
        source->SetClip(clip);
    else engine::Debug::LogWarning("[Tools] No sound " + sound + " in the game's content");
    return source;
}

// `size`, `life` and `speed` are upper bounds, and `angle` is the cone's. Callers adjust the
// returned system for what differs, such as gravity, bursts or a wider radius.
Ref<engine::ParticleSystem> Particles(const Ref<GameObject>& parent, const std::string& name, engine::Vector3 at,
                                      engine::Color colour, float size, float life, float speed, float angle,
                                      bool play) {
    auto go = Child(parent, name, at);
    auto ps = go->AddComponent<engine::ParticleSystem>();
    auto& main = ps->main();
    main.playOnAwake = play;
    main.startColor = engine::MinMaxGradient(colour);
    // Random ranges keep the particles from looking alike; a speed of 9, as for the snow, gives
    // 5.4 to 9.
    main.startSize = engine::MinMaxCurve(size * 0.7f, size);
    main.startLifetime = engine::MinMaxCurve(life * 0.7f, life);
    main.startSpeed = engine::MinMaxCurve(speed * 0.6f, speed);
    // Particles already released stay on their own path when the emitter moves, as the snow must
    // when the nozzle swings.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // A ceiling on live particles: the snow at 70 a second living at most 1.8 s needs about 126. A
    // higher rate or longer life has to be checked against it.
    main.maxParticles = 300;
    ps->shape().shapeType = engine::ParticleSystemShapeType::Cone;
    ps->shape().angle = angle;
    ps->shape().radius = 0.15f;
    // Nothing is emitted yet, even with `play` true: a caller or controller must set a rate or
    // bursts.
    ps->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    // Ending on the same colour at zero alpha makes particles fade out instead of vanishing at the
    // end of their life.
    engine::Color end = colour;
    end.a = 0.0f;
    ps->lifetime().endColor = end;
    return ps;
}

} // namespace Zintra::HeatParts
