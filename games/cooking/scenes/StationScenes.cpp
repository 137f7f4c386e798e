// What the fryer's, the oven's and the juicer's scenes share (see the header).
#include "games/cooking/scenes/StationScenes.h"

#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/SceneArt.h"
#include "games/cooking/tools/ToolRoot.h"

#include "games/kit/scene/SceneBuilding.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"

namespace Brasko::StationScene {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

namespace {

Ref<engine::Transform> FindBelowOfStationScenes(const Ref<engine::Transform>& t, const std::string& name) {
    for (int i = 0; i < t->childCount(); ++i) {
        auto child = t->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (auto found = FindBelowOfStationScenes(child, name)) return found;
    }
    return nullptr;
}

} // namespace

ToolSceneParts Root(const char* name, ToolType tool, engine::Color wall, const ToolSceneMarkers& markers,
                    Vector3 selectedFood) {
    ToolSceneCamera camera;
    camera.background = wall;
    camera.halfHeight = 5.0f;
    return BuildToolScene(name, tool, camera, markers, ToolSceneSpawners::Selected(selectedFood));
}

Ref<GameObject> ModelOrBox(const Ref<GameObject>& parent, const std::string& model, const std::string& name, Vector3 at,
                           float scale, bool rigged, Vector3 standIn, engine::Color colour) {
    Ref<GameObject> go;
    const std::string key = "Models/" + model + ".mesh";
    // Asking for the reference first means a model the map does not list goes straight to the box,
    // without a load being tried.
    if (VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(key))
        go = rigged ? SceneArt::Model(parent, model, name, at, scale) : SceneArt::Prop(parent, key, name, at, scale);
    if (go) return go;
    engine::Debug::LogWarning("Kitchen art missing: " + key + "; a box stands in");
    go = Child(parent, name, at);
    // The box hangs under an object with the requested name, so lookups by that name work as they
    // do with the real model.
    Box(go, name + "StandIn", Vector3(0.0f), standIn, colour);
    return go;
}

Ref<engine::Transform> Bone(const Ref<GameObject>& model, const std::string& name, Vector3 fallback) {
    if (auto found = FindBelowOfStationScenes(model->transform(), name)) return found;
    // The fallback place counts only when the bone is absent; a bone that is found keeps its own.
    // The child made here is found by the next call with the same name.
    return Child(model, name, fallback)->transform();
}

Ref<GameObject> Wall(const Ref<GameObject>& parent, const std::string& name, Vector3 at, engine::Vector2 half,
                     int layer, float angle, bool kinematic) {
    auto go = Child(parent, name, at);
    go->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, angle));
    // Kept inactive while the body and its shape are added, so both have their type, layer and
    // size by the time the object becomes active.
    go->SetActive(false);
    auto body = go->AddComponent<B2DBody>();
    body->type = kinematic ? B2_KINEMATIC_BODY : B2_STATIC_BODY;
    body->UserData = layer;
    auto box = go->AddComponent<B2DBoxShape>();
    // The half extents go in as they are, not doubled.
    box->width = half.x;
    box->height = half.y;
    go->SetActive(true);
    return go;
}

void TouchBox(const Ref<GameObject>& go, Vector3 size) {
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(Vector3(0.0f));
}

Ref<engine::ParticleSystem> Particles(const Ref<GameObject>& parent, const std::string& name, Vector3 at, float rate,
                                      engine::Color colour, engine::Vector2 size, engine::Vector2 speed, float life,
                                      float gravity) {
    auto go = Child(parent, name, at);
    auto ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().duration = 1.0f;
    // The rate chooses between two kinds: above 0 it streams in a loop, while 0 or less gives one
    // burst of 10 particles per play.
    ps->main().loop = rate > 0.0f;
    // Nothing is emitted until the caller plays the system.
    ps->main().playOnAwake = false;
    // Lifetimes vary between 60 and 100 percent of `life`: a life of 2 gives 1.2 to 2 seconds.
    ps->main().startLifetime = engine::MinMaxCurve(life * 0.6f, life);
    ps->main().startSpeed = engine::MinMaxCurve(speed.x, speed.y);
    ps->main().startSize = engine::MinMaxCurve(size.x, size.y);
    ps->main().gravityModifier = engine::MinMaxCurve(gravity);
    ps->main().startColor = engine::MinMaxGradient(colour);
    // Caps a dense stream: a rate of 30 with a life of 3 averages 2.4 seconds each, about 72
    // alive, so it is held at 60.
    ps->main().maxParticles = 60;
    ps->emission().rateOverTime = engine::MinMaxCurve(rate);
    if (rate <= 0.0f) ps->emission().bursts = {engine::ParticleBurst{0.0f, 10, 1, 1.0f, 0}};
    ps->shape().shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape().radius = 0.4f;
    ps->sizeOverLifetime().enabled = true;
    // Each particle shrinks steadily to a fifth of its starting size over its life.
    ps->sizeOverLifetime().size = engine::MinMaxCurve(1.0f, engine::AnimationCurve::Linear(0, 1, 1, 0.2f));
    ps->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
    ps->SetDiscSoftness(0.3f);
    return ps;
}

} // namespace Brasko::StationScene
