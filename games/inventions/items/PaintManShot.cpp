// The paint shot's flight, its landing, and the builders of the shot's and the burst's templates.
#include "games/inventions/items/PaintManShot.h"

#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/kit/PaintSplatter.h"
#include "games/inventions/voxels/World.h"

#include "games/kit/scene/ScopedAsset.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <nlohmann/json.hpp>

namespace Tinkra::Scripts::Items {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Flies a paint shot along an arc and, where it lands, paints the world and sets off a burst.
// StartShot tints the trail, stores the arc's three points and starts Fly, which moves the object
// frame by frame, calls TouchDown once and destroys the object later. Fly and TouchDown both read
// the stored points, so a second StartShot during a flight would bend the first one too. The shot
// and the burst are themselves templates, built here from a file's parameters.
constexpr const char* kShotTemplateExtension = ".prefab";

// Takes the path without its extension. A failed load is logged and gives null, which the caller
// has to check.
Ref<GameObject> LoadTemplate(const std::string& path) {
    auto original = GamesKit::LoadScopedAsset<GameObject>(path + kShotTemplateExtension);
    if (!original) engine::Debug::LogWarning("[PaintManShot] No template " + path);
    return original;
}

Ref<GameObject> BuildShot(const nlohmann::json& params, engine::AssetImportContext&) {
    auto root = GameObject::Create(params.value("name", std::string("PaintManShot")));
    auto trail = root->AddComponent<engine::TrailRenderer>();
    trail->SetTime(params.value("trailTime", 0.35f));
    trail->SetStartWidth(params.value("startWidth", 0.45f));
    trail->SetEndWidth(params.value("endWidth", 0.05f));
    trail->SetMinVertexDistance(0.05f);
    root->AddComponent<PaintManShot>();
    return root;
}

// One burst of paint drops: n particles at once, falling back under gravity.
Ref<GameObject> Burst(const Ref<GameObject>& parent, const char* name, float speed, float size, float spread) {
    auto go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    auto system = go->AddComponent<engine::ParticleSystem>();
    auto& main = system->main();
    main.loop = false;
    // The burst waits for PaintSplatter::PlayParticles, so that TouchDown can set the colour
    // first.
    main.playOnAwake = false;
    main.duration = 0.3f;
    main.startLifetime = engine::MinMaxCurve(0.5f, 0.9f);
    // speed and size are upper ends: the drops, at 5 and 0.22, start between 2.5 and 5 fast and
    // 0.132 and 0.22 large.
    main.startSpeed = engine::MinMaxCurve(speed * 0.5f, speed);
    main.startSize = engine::MinMaxCurve(size * 0.6f, size);
    main.gravityModifier = engine::MinMaxCurve(1.0f);
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    system->emission().bursts.push_back({0.0f, 12});
    system->shape().angle = spread;
    system->shape().radius = 0.3f;
    return go;
}

Ref<GameObject> BuildTouchDown(const nlohmann::json& params, engine::AssetImportContext&) {
    auto root = GameObject::Create(params.value("name", std::string("PaintTouchDownParticles")));
    auto splatter = root->AddComponent<Effects::PaintSplatter>();
    // The drops are the fastest and leave in the narrowest cone; the mist is slower with larger
    // particles, and the ground splash spreads widest.
    splatter->particleSystem1 = Burst(root, "Drops", 5.0f, 0.22f, 35.0f);
    splatter->particleSystem2 = Burst(root, "Mist", 2.5f, 0.4f, 70.0f);
    splatter->particleSystem3 = Burst(root, "GroundSplash", 3.5f, 0.3f, 85.0f);
    return root;
}

} // namespace

void PaintManShot::RegisterTemplates() {
    engine::TypeRegistry::Register<PaintManShot>();
    engine::TemplateRegistry::Register(kShotBuilder, &BuildShot);
    engine::TemplateRegistry::Register(kTouchDownBuilder, &BuildTouchDown);
}

// Gives the parabola that passes through all three points, the middle one at t = 0.5. The weights
// sum to 1 for every t: at 0.25 they are 0.375, 0.75 and -0.125.
Vector3 PaintManShot::CatmullRomStep(float t, const std::array<Vector3, 3>& pts) {
    // Lagrange bases on the knots 0, 0.5 and 1.
    const float l0 = (t - 0.5f) * (t - 1.0f) / ((0.0f - 0.5f) * (0.0f - 1.0f));
    const float l1 = (t - 0.0f) * (t - 1.0f) / ((0.5f - 0.0f) * (0.5f - 1.0f));
    const float l2 = (t - 0.0f) * (t - 0.5f) / ((1.0f - 0.0f) * (1.0f - 0.5f));
    return l0 * pts[0] + l1 * pts[1] + l2 * pts[2];
}

std::array<Vector3, 3> PaintManShot::ArcPoints(const Vector3& source, const Vector3& target) {
    // The curve goes through the middle point itself, so halfway along the shot is exactly
    // shotHeight above the straight line from source to target.
    return {source, (source + target) * 0.5f + Vector3(0.0f, shotHeight, 0.0f), target};
}

void PaintManShot::StartShot(const Vector3& sourcePosition, const Vector3& targetPosition, const engine::Color& color,
                             int blockColor) {
    if (auto trail = GetComponent<engine::TrailRenderer>()) {
        if (auto material = trail->material()) material->SetColor(color);
    }
    // Stored before the coroutine starts, since Fly reads the points on its way.
    points = ArcPoints(sourcePosition, targetPosition);
    StartCoroutine(Fly(color, blockColor));
}

engine::Routine PaintManShot::Fly(engine::Color color, int blockColor) {
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::WaitForEndOfFrame();
        transform()->SetPosition(CatmullRomStep(t, points));
        // The flight takes about 0.71 seconds (1 / 1.4) whatever the distance, so far shots fly
        // faster.
        t += 1.4f * engine::Time::smoothDeltaTime();
    }
    TouchDown(color, blockColor);
    // The object outlives its landing by far more than the default trail time of 0.35 seconds, so
    // the trail can run out before it goes.
    co_await engine::WaitForSeconds(5.0f);
    engine::Object::Destroy(gameObject());
}

void PaintManShot::TouchDown(const engine::Color& color, int blockColor) {
    // The target is read from the points and not from the transform: the loop ends once t reaches
    // 1 without placing the object there, so the shot stops a little short.
    const Vector3 target = points[2];
    if (auto original = LoadTemplate(kTouchDownTemplate)) {
        auto burst = VumoNavigation::SceneObjectUtil::Instantiate(original, target + Vector3(0.0f, 0.001f, 0.0f),
                                                                  engine::Quat::identity);
        if (auto splatter = burst ? burst->GetComponent<Effects::PaintSplatter>() : nullptr) {
            splatter->SetColor(color);
            // A target less than half a unit high counts as the ground.
            splatter->PlayParticles(target.y < 0.5f);
        }
    }
    // The cell is painted even when the burst's template is missing; without a world only the
    // painting is left out. Colours count from zero and block types from one, so colour 2 paints
    // type 3.
    if (auto* world = Map::World::Current()) world->paintAtPosition(target, blockColor + 1);
    m_Landed = true;
    PlayEffect("paintSplash" + std::to_string(engine::Random::Range(0, 2)));
}

void PaintManShot::PlayEffect(const std::string& clipName) { AudioManager::Play(clipName, 1.0f); }

} // namespace Tinkra::Scripts::Items
