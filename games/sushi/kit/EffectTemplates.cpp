// The restaurant's particle looks (see the header).
#include "games/sushi/kit/EffectTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

#include <string>

namespace Maroki {

using engine::Color;
using engine::MinMaxCurve;
using engine::MinMaxGradient;
using engine::ParticleSystem;
using engine::Ref;

namespace {

// How one effect looks and moves.
struct EffectLook {
    const char* name;
    Color from, to;           // the start colour is drawn between the two
    float sizeMin, sizeMax;   // start size
    float speedMin, speedMax; // start speed, along the shape's direction
    float lifeMin, lifeMax;   // seconds
    float gravity;            // times g, negative rises
    float endSize;            // of the start size at the end of a particle's life
    float endAlpha;           // of the start opacity at the end
    float spread;             // cone angle in degrees from the system's up
    float radius;             // of the cone's base
    int burst;                // particles a Play starts with
    float rate;               // particles per second while playing (0: only the burst)
    float duration;           // seconds a Play emits for
    int poolAmount;
};

EffectLook Look(const char* name, Color from, Color to, float sizeMin, float sizeMax, float speedMin, float speedMax,
                float lifeMin, float lifeMax, float gravity, float endSize, float endAlpha, float spread, float radius,
                int burst, float rate, float duration, int poolAmount) {
    return {name,    from,    to,       sizeMin, sizeMax, speedMin, speedMax, lifeMin,  lifeMax,
            gravity, endSize, endAlpha, spread,  radius,  burst,    rate,     duration, poolAmount};
}

// Warm and soft: cream, butter, peach and tomato, never pure white; every particle a disc with a
// soft rim that grows or shrinks and fades. In effect-type order.
const EffectLook kLooks[kEffectTypeCount] = {
    Look("None", Color(0.0f, 0.0f, 0.0f, 0.0f), Color(0.0f, 0.0f, 0.0f, 0.0f), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
         1.0f, 1.0f, 0.0f, 0.0f, 0, 0.0f, 0.0f, 1),
    Look("SlicingToolFoodBits", Color(0.98f, 0.55f, 0.42f, 1.0f), Color(1.0f, 0.78f, 0.5f, 1.0f), 0.07f, 0.14f, 1.5f,
         3.0f, 0.5f, 0.8f, 1.2f, 0.5f, 0.6f, 50.0f, 0.05f, 10, 0.0f, 0.1f, 3),
    Look("TrashCanThrowFood", Color(0.72f, 0.62f, 0.5f, 1.0f), Color(0.92f, 0.8f, 0.62f, 1.0f), 0.1f, 0.2f, 1.2f, 2.4f,
         0.5f, 0.9f, 0.8f, 0.4f, 0.3f, 40.0f, 0.1f, 12, 0.0f, 0.1f, 2),
    Look("ShapeMachineSpawnFood", Color(1.0f, 0.96f, 0.86f, 1.0f), Color(1.0f, 0.85f, 0.6f, 1.0f), 0.08f, 0.16f, 1.0f,
         2.2f, 0.5f, 0.8f, 0.9f, 0.4f, 0.4f, 45.0f, 0.1f, 10, 0.0f, 0.1f, 2),
    Look("ShapeMachineShredFood", Color(0.95f, 0.7f, 0.5f, 1.0f), Color(1.0f, 0.9f, 0.7f, 1.0f), 0.06f, 0.12f, 1.5f,
         2.8f, 0.4f, 0.7f, 1.0f, 0.5f, 0.5f, 60.0f, 0.05f, 12, 0.0f, 0.1f, 2),
    Look("CharacterEatingFood", Color(1.0f, 0.8f, 0.6f, 1.0f), Color(1.0f, 0.92f, 0.78f, 1.0f), 0.05f, 0.1f, 0.6f, 1.4f,
         0.4f, 0.7f, 0.8f, 0.5f, 0.5f, 55.0f, 0.03f, 6, 0.0f, 0.1f, 3),
    Look("FoodHeat", Color(1.0f, 0.97f, 0.9f, 0.75f), Color(1.0f, 0.9f, 0.8f, 0.6f), 0.3f, 0.45f, 0.35f, 0.6f, 1.1f,
         1.6f, -0.05f, 2.2f, 0.0f, 12.0f, 0.15f, 1, 0.0f, 0.1f, 6),
    Look("FoodHeatOilBubbles", Color(1.0f, 0.84f, 0.36f, 0.95f), Color(1.0f, 0.7f, 0.26f, 0.95f), 0.12f, 0.22f, 1.0f,
         2.0f, 0.4f, 0.7f, 0.6f, 0.6f, 0.2f, 70.0f, 0.6f, 8, 0.0f, 0.1f, 4),
    Look("CharacterEarSmoke", Color(0.86f, 0.8f, 0.8f, 0.7f), Color(0.95f, 0.9f, 0.86f, 0.6f), 0.16f, 0.26f, 0.5f, 0.9f,
         0.8f, 1.2f, -0.04f, 2.0f, 0.0f, 15.0f, 0.05f, 2, 6.0f, 1.2f, 2),
    Look("CharacterSweat", Color(0.62f, 0.82f, 1.0f, 0.9f), Color(0.78f, 0.9f, 1.0f, 0.9f), 0.06f, 0.1f, 0.4f, 0.8f,
         0.5f, 0.8f, 0.6f, 0.7f, 0.3f, 35.0f, 0.05f, 1, 4.0f, 1.0f, 2),
    Look("PhoneFlash", Color(1.0f, 0.96f, 0.78f, 0.9f), Color(1.0f, 0.9f, 0.66f, 0.9f), 0.8f, 1.0f, 0.0f, 0.0f, 0.18f,
         0.25f, 0.0f, 1.6f, 0.0f, 0.0f, 0.0f, 1, 0.0f, 0.1f, 1),
    Look("FinishRollSmoke", Color(0.98f, 0.92f, 0.82f, 0.7f), Color(1.0f, 0.86f, 0.7f, 0.6f), 0.2f, 0.34f, 0.6f, 1.3f,
         0.6f, 1.0f, -0.03f, 2.0f, 0.0f, 70.0f, 0.3f, 14, 0.0f, 0.1f, 1),
    Look("ShapeMachineNoFoodSmoke", Color(0.85f, 0.82f, 0.78f, 0.65f), Color(0.95f, 0.9f, 0.84f, 0.55f), 0.16f, 0.28f,
         0.5f, 1.0f, 0.7f, 1.1f, -0.03f, 2.0f, 0.0f, 30.0f, 0.1f, 8, 0.0f, 0.1f, 1),
};

Ref<engine::GameObject> MakeTemplate(const EffectLook& look) {
    auto go = engine::GameObject::Create(look.name);
    auto ps = go->AddComponent<ParticleSystem>();
    auto& main = ps->main();
    main.loop = false;
    main.playOnAwake = false;
    main.duration = look.duration;
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.startColor = MinMaxGradient(look.from, look.to);
    main.startSize = MinMaxCurve(look.sizeMin, look.sizeMax);
    main.startSpeed = MinMaxCurve(look.speedMin, look.speedMax);
    main.startLifetime = MinMaxCurve(look.lifeMin, look.lifeMax);
    main.gravityModifier = MinMaxCurve(look.gravity);
    main.maxParticles = 200;
    auto& emission = ps->emission();
    emission.rateOverTime = MinMaxCurve(look.rate);
    emission.bursts.clear();
    if (look.burst > 0) emission.bursts.push_back({0.0f, look.burst});
    auto& shape = ps->shape();
    shape.shapeType = engine::ParticleSystemShapeType::Cone;
    shape.angle = look.spread;
    shape.radius = look.radius;
    auto& life = ps->lifetime();
    life.endSize = look.endSize;
    life.endColor = Color(1.0f, 1.0f, 1.0f, look.endAlpha);
    life.drag = 0.6f;
    ps->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
    ps->SetDiscSoftness(0.85f);
    go->SetActive(false);
    return go;
}

} // namespace

Ref<engine::GameObject> MakeEffectTemplate(EffectType type) {
    const int i = static_cast<int>(type);
    if (i <= 0 || i >= kEffectTypeCount) return nullptr;
    return MakeTemplate(kLooks[i]);
}

// The particles' own material drawn over the kitchen: the tools' sparkles lie on the station's
// food plane, which runs through the pan and the counters, so a finger low on the pan would have
// them hidden inside it. None (the particles' default) when the base shader is missing.
Ref<engine::Material> ToolSparklesMaterial() {
    static Ref<engine::Material>* material = new Ref<engine::Material>();
    if (*material) return *material;
    auto base = engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent");
    if (!base) return nullptr;
    engine::ShaderDesc desc = base->desc();
    desc.name = "Maroki/Tool Sparkles";
    desc.zTest = engine::CompareFunction::Always;
    desc.zWrite = false;
    desc.renderQueue += 100; // after the kitchen's other see-through things
    *material = engine::MakeRef<engine::Material>(engine::Shader::Register(std::move(desc)));
    return *material;
}

Ref<engine::GameObject> MakeToolLoopParticlesTemplate() {
    // Butter-yellow sparkles trailing the finger while it works, big and many enough to be seen
    // round a child's finger from the sub-stations' view.
    const EffectLook look =
        Look("ToolLoopSparkles", Color(1.0f, 0.86f, 0.42f, 0.95f), Color(1.0f, 0.7f, 0.45f, 0.95f), 0.3f, 0.5f, 0.05f,
             0.25f, 0.35f, 0.6f, -0.01f, 0.35f, 0.0f, 180.0f, 0.2f, 0, 45.0f, 1.0f, 1);
    auto go = MakeTemplate(look);
    auto ps = go->GetComponent<ParticleSystem>();
    ps->main().loop = true;
    if (auto material = ToolSparklesMaterial()) ps->SetSharedMaterial(material);
    return go;
}

Ref<engine::GameObject> MakeToolActionParticlesTemplate() {
    const EffectLook look =
        Look("ToolActionPuff", Color(1.0f, 0.93f, 0.8f, 0.85f), Color(1.0f, 0.8f, 0.62f, 0.85f), 0.12f, 0.2f, 0.8f,
             1.4f, 0.3f, 0.5f, 0.0f, 0.3f, 0.0f, 180.0f, 0.05f, 0, 0.0f, 0.1f, 1);
    return MakeTemplate(look);
}

EffectParts AddParticleEffects(const Ref<engine::GameObject>& root, const Ref<engine::Camera>& mainCamera) {
    EffectParts parts;
    auto go = engine::GameObject::Create("ParticleEffects");
    if (root) go->transform()->SetParent(root->transform(), false);
    auto templates = engine::GameObject::Create("EffectTemplates");
    templates->transform()->SetParent(go->transform(), false);
    auto keep = [&](Ref<engine::GameObject> t) {
        if (t) t->transform()->SetParent(templates->transform(), false);
        return t;
    };
    auto manager = go->AddComponent<ParticleEffectsManager>();
    manager->mainCamera = mainCamera;
    for (int i = 0; i < kEffectTypeCount; ++i) {
        ParticleFx fx;
        fx.effectType = static_cast<EffectType>(i);
        fx.poolAmount = kLooks[i].poolAmount;
        fx.effectTemplate = keep(MakeEffectTemplate(fx.effectType));
        manager->particleFx.push_back(fx);
    }
    parts.manager = manager;
    parts.toolLoopTemplate = keep(MakeToolLoopParticlesTemplate());
    parts.toolActionTemplate = keep(MakeToolActionParticlesTemplate());
    return parts;
}

} // namespace Maroki
