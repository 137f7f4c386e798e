// The effects' particle systems: small, round, warm bursts in the island's colours.
#include "games/nature/scenes/EffectParts.h"

#include "games/nature/scenes/SceneParts.h"
#include "games/nature/world/effects/Effects.h"
#include "games/nature/world/effects/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"

#include <cmath>
#include <string>

namespace Feldra::Scenes {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Ref;
namespace Nat = Runtime::Nature;

namespace {

// How one system looks and moves.
struct Look {
    // The looks below are filled by position, so the order of these fields must not change.
    // {kFoam, 0.3f, 0.2f, 0.6f, 0, 0.1f, 0, 3} means size 0.3, speed 0.2, life 0.6, gravity 0,
    // radius 0.1, rate 0 and a burst of 3; fields left off the end keep their defaults.
    Color colour;
    float size = 0.3f;
    float speed = 1.0f;
    float life = 1.0f;
    // Scales gravity's pull; the glows use small negative values such as -0.05 so that their
    // particles drift upwards.
    float gravity = 0.0f;
    float radius = 0.3f;
    float rate = 0.0f; // per second while emitting (markers)
    int burst = 0;     // at the start of a play
    bool loop = false;
    float endSize = 1.0f;
};

// Turns a Look into a particle system on go. The returned system matters only to the dirt marker,
// which keeps its two systems by reference.
Ref<ParticleSystem> AddSystem(const Ref<GameObject>& go, const Look& look) {
    auto ps = go->AddComponent<ParticleSystem>();
    auto& main = ps->main();
    // Creating the scene must not set off every effect at once, so each system waits to be played.
    main.playOnAwake = false;
    main.loop = look.loop;
    main.duration = 1.0f;
    main.startColor = engine::MinMaxGradient(look.colour);
    main.startSize = engine::MinMaxCurve(look.size);
    main.startSpeed = engine::MinMaxCurve(look.speed);
    main.startLifetime = engine::MinMaxCurve(look.life);
    main.gravityModifier = engine::MinMaxCurve(look.gravity);
    // In world space, particles already emitted stay where they were born when the effect's object
    // moves on.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // A ceiling on live particles. The densest look, the dirt marker's clods, emits 70 a second
    // for 1.1 seconds each, about 77 at once, well below it.
    main.maxParticles = 200;
    ps->shape().radius = look.radius;
    // With rate 0 a play emits only the burst. A look with neither, such as AnimalGlow, gets no
    // particles from these settings, so they have to be emitted by other code.
    ps->emission().rateOverTime = engine::MinMaxCurve(look.rate);
    // A marker's looping system waits, quiet, for its first mark; a burst plays when asked.
    ps->emission().enabled = !look.loop;
    // The burst fires at time 0 of a play; a count of 0 adds no entry at all.
    if (look.burst > 0) ps->emission().bursts.push_back({0.0f, look.burst, 1, 1.0f, 0, 1.0f});
    // The end colour has zero alpha, so particles fade out over their life instead of vanishing
    // abruptly.
    ps->lifetime().endColor = Color(1, 1, 1, 0);
    ps->lifetime().endSize = look.endSize;
    return ps;
}

// Makes a child object holding one system and the effect component T. The system goes on first, so
// it is already there when T is added.
template <class T>
Ref<T> AddEffect(const Ref<GameObject>& parent, const char* name, const Look& look) {
    auto go = AddPart(parent, name);
    AddSystem(go, look);
    return go->AddComponent<T>();
}

// An effect whose systems sit on children (it plays them all).
template <class T>
Ref<T> AddEffectWithChildren(const Ref<GameObject>& parent, const char* name, const Look& own,
                             std::initializer_list<Look> children) {
    auto go = AddPart(parent, name);
    AddSystem(go, own);
    int i = 0;
    // Children are named after the effect with a running number, as in "BoomEffectPart0". They are
    // made before T is added below, and an empty list leaves just the effect's own system.
    for (const Look& look : children) AddSystem(AddPart(go, std::string(name) + "Part" + std::to_string(i++)), look);
    return go->AddComponent<T>();
}

// The palette shared by the looks. The fourth number is alpha, so kFoam at 0.8 is slightly
// see-through while kDirt at 1 is solid.
const Color kGlow(1.0f, 0.93f, 0.55f, 0.9f);
const Color kFoam(0.95f, 0.98f, 1.0f, 0.8f);
const Color kWater(0.55f, 0.8f, 0.95f, 0.8f);
const Color kDirt(0.55f, 0.38f, 0.22f, 1.0f);
const Color kLeaf(0.45f, 0.72f, 0.3f, 1.0f);
const Color kWood(0.85f, 0.62f, 0.35f, 1.0f);
const Color kDust(0.8f, 0.72f, 0.6f, 0.8f);
const Color kWhite(1, 1, 1, 0.9f);
const Color kClod(0.36f, 0.22f, 0.1f, 1.0f);
const Color kDustCloud(0.93f, 0.8f, 0.6f, 0.9f);

// Builds the trail object that AddEffectParts returns. The ribbon lasts half a second and narrows
// from 0.6 to nothing while its colour fades to zero alpha.
Ref<GameObject> AddTrailTemplate(const Ref<GameObject>& parent) {
    auto templ = AddPart(parent, "AnimalTrail");
    auto trail = templ->AddComponent<engine::TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetStartWidth(0.6f);
    trail->SetEndWidth(0.0f);
    trail->SetStartColor(Color(1.0f, 0.95f, 0.6f, 1.0f));
    trail->SetEndColor(Color(1.0f, 0.8f, 0.4f, 0.0f));
    auto part = templ->AddComponent<Nat::AnimalTrail>();
    // Slow out of the work, fast into the animal.
    part->curve =
        engine::AnimationCurve({{0.0f, 0.0f}, {0.6f, 0.35f}, {1.0f, 1.0f}}, engine::CurveInterpolation::Smooth);
    // Switched off once fully set up, so the template itself does not show in the scene.
    templ->SetActive(false);
    return templ;
}

// A unit quad facing +z (the popup turns its +z to the camera), its picture upright.
Ref<engine::Mesh> BubbleQuad() {
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetName("BubbleQuad");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    // u runs against x: the corner at x -0.5 takes u 1 and the one at 0.5 takes u 0, while v rises
    // with y. Swapping them would mirror the picture.
    mesh->SetUVs({{1, 0}, {0, 0}, {0, 1}, {1, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->RecalculateNormals();
    return mesh;
}

// The thought bubble: the picture's cloud with two small cream puffs trailing down to one side.
Ref<engine::Mesh> ThoughtBubble() {
    // Starts with the same four corners, coordinates and triangles as BubbleQuad, so the puffs'
    // vertices begin at index 4.
    std::vector<engine::Vector3> v{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    std::vector<engine::Vector2> uv{{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    std::vector<int> tris{0, 2, 1, 0, 3, 2};
    const engine::Vector2 cream(0.8f, 0.5f); // a clear part of the cloud
    // Appends a flat disc as a fan of 12 triangles round a centre vertex. All 13 vertices share
    // one texture coordinate, which gives the disc a single even colour.
    auto puff = [&](engine::Vector3 c, float r) {
        // Taken before the centre is pushed, so it is that vertex's own index: 4 for the first
        // puff, with its rim at 5 to 16, and 17 for the second.
        const int centre = static_cast<int>(v.size());
        v.push_back(c);
        uv.push_back(cream);
        constexpr int kSides = 12;
        for (int i = 0; i < kSides; ++i) {
            // A full turn in radians split into 12 steps, 30 degrees apart.
            const float a = 6.2831853f * static_cast<float>(i) / kSides;
            v.push_back(c + engine::Vector3(std::cos(a) * r, std::sin(a) * r, 0));
            uv.push_back(cream);
        }
        for (int i = 0; i < kSides; ++i) {
            tris.push_back(centre);
            // The remainder closes the fan: at i = 11 the next rim point wraps back to the first.
            // Naming the next point before the current one gives the same winding as the quad's
            // triangles.
            tris.push_back(centre + 1 + (i + 1) % kSides);
            tris.push_back(centre + 1 + i);
        }
    };
    // With radius 0.1 this puff reaches up to y -0.5, just touching the quad's lower edge; the
    // smaller one hangs below it. The tiny z offset keeps both out of the quad's plane.
    puff({-0.3f, -0.6f, 0.001f}, 0.1f);
    puff({-0.45f, -0.78f, 0.001f}, 0.06f);
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetName("ThoughtBubble");
    mesh->SetVertices(v);
    mesh->SetUVs(uv);
    mesh->SetTriangles(tris);
    mesh->RecalculateNormals();
    return mesh;
}

// Loaded as a plain Object because the picture may arrive as a texture or as a sprite; a sprite
// gives up its underlying texture. An asset of another kind yields null.
Ref<engine::Texture2D> BubblePicture(const std::string& name) {
    auto asset = GameArt<engine::Object>("Textures/Bubbles/" + name + ".svg");
    if (auto texture = asset.As<engine::Texture2D>()) return texture;
    if (auto sprite = asset.As<engine::Sprite>()) return sprite->texture();
    return nullptr;
}

// Prepares one popup template and the pool that refers to it. The template carries no picture of
// its own; the pictures are kept in the pool by name.
void AddPopupPool(const Ref<GameObject>& fx) {
    auto templ = AddPart(fx, "Popup");
    templ->AddComponent<engine::MeshFilter>()->SetSharedMesh(BubbleQuad());
    auto renderer = templ->AddComponent<engine::MeshRenderer>();
    // The renderer starts off separately from the object, so activating a popup is not enough to
    // make it visible.
    renderer->SetEnabled(false);
    renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(engine::Shader::Find("Sprites/Default")));
    auto popup = templ->AddComponent<Nat::Popup>();
    // In with a little overshoot, out quickly.
    popup->PopInCurve =
        engine::AnimationCurve({{0.0f, 0.0f}, {0.7f, 1.1f}, {1.0f, 1.0f}}, engine::CurveInterpolation::Smooth);
    // This curve also climbs from 0 to 1, so it does not itself describe a shrinking size.
    popup->PopOutCurve = engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}, engine::CurveInterpolation::Smooth);
    templ->SetActive(false);
    auto pool = AddPart(fx, "PopupPool")->AddComponent<Nat::PopupPool>();
    pool->PopupTemplate = templ;
    pool->MaxPopups = 10;
    // Each name is both the key in Pictures and the file name, so "Fish" loads
    // Textures/Bubbles/Fish.svg. A picture that could not be resolved is still entered, as null.
    for (const char* name : {"Surprise", "Mushroom", "Acorn", "BlueBerry", "RedBerry", "Fish"})
        pool->Pictures[name] = BubblePicture(name);
}

} // namespace

// Builds a fresh mesh on each call, so a caller that needs it repeatedly should keep the result.
// The popup template uses the plain quad instead.
Ref<engine::Mesh> ThoughtModel() { return ThoughtBubble(); }

// Puts every effect under one "Effects" object and returns the animal trail template, not that
// object.
Ref<GameObject> AddEffectParts(const Ref<GameObject>& root) {
    auto fx = AddPart(root, "Effects");
    AddEffect<Nat::AnimalGlow>(fx, "AnimalGlow", {kGlow, 0.25f, 0.3f, 0.8f, -0.05f, 0.2f});
    AddEffect<Nat::AnimalSwimFoam>(fx, "AnimalSwimFoam", {kFoam, 0.3f, 0.2f, 0.6f, 0, 0.1f, 0, 3});
    AddEffect<Nat::AnimalSwimRipple>(fx, "AnimalSwimRipple", {kWater, 0.5f, 0.0f, 1.2f, 0, 0.05f, 0, 0, false, 2.0f});
    AddEffect<Nat::BigDirtEffect>(fx, "BigDirtEffect", {kDirt, 0.5f, 4.0f, 1.0f, 1.0f, 0.8f, 0, 20});
    // Sixteen glowing particles fly out while one large white particle, with speed 0, stays in
    // place and changes size over its 0.4 seconds.
    AddEffectWithChildren<Nat::BoomEffect>(fx, "BoomEffect", {kGlow, 0.8f, 3.0f, 0.7f, 0, 0.3f, 0, 16},
                                           {{kWhite, 1.6f, 0.0f, 0.4f, 0, 0.1f, 0, 1, false, 3.0f}});
    AddEffect<Nat::BubblesEffect>(fx, "BubblesEffect", {kFoam, 0.12f, 0.6f, 1.2f, -0.1f, 0.1f});
    // Assembled by hand in the same order as AddEffect: object, system, then component.
    auto cutHolder = AddPart(fx, "CutEffect");
    AddSystem(cutHolder, {kWood, 0.18f, 3.0f, 0.9f, 0.8f, 0.2f});
    cutHolder->AddComponent<Nat::CutEffect>();
    // Drawn by a trail renderer rather than particles, so the helpers above do not fit it.
    auto cutTrail = AddPart(fx, "CutTrail");
    auto axe = cutTrail->AddComponent<engine::TrailRenderer>();
    axe->SetTime(0.3f);
    axe->SetStartWidth(0.5f);
    axe->SetEndWidth(0.0f);
    axe->SetStartColor(Color(1, 1, 1, 0.9f));
    axe->SetEndColor(Color(1, 1, 1, 0));
    cutTrail->AddComponent<Nat::CutTrail>();
    {
        auto dirt = AddPart(fx, "DirtMarker");
        // Dark clods thrown well clear of the ground and a light dust cloud over them: seen from
        // the overview's height against grass and sand alike.
        auto p1 = AddSystem(AddPart(dirt, "p1"), {kClod, 1.5f, 7.0f, 1.1f, 1.2f, 0.8f, 70, 0, true});
        auto p2 = AddSystem(AddPart(dirt, "p2"), {kDustCloud, 2.6f, 3.5f, 1.3f, 0.2f, 1.0f, 18, 0, true, 2.0f});
        // Both systems sit on children, so the marker is handed them directly through its fields.
        auto marker = dirt->AddComponent<Nat::DirtMarker>();
        marker->p1 = p1;
        marker->p2 = p2;
    }
    AddEffectWithChildren<Nat::DropFoodEffect>(fx, "DropFoodEffect", {kDust, 0.3f, 1.0f, 0.6f, 0.3f, 0.2f, 0, 8}, {});
    AddEffect<Nat::EatEffect>(fx, "EatEffect", {kWhite, 0.15f, 1.5f, 0.6f, 0.6f, 0.1f});
    AddEffect<Nat::EatIntenceEffect>(fx, "EatIntenceEffect", {kWhite, 0.2f, 2.5f, 0.7f, 0.6f, 0.1f});
    AddEffect<Nat::FallingLeafs>(fx, "FallingLeafs", {kLeaf, 0.2f, 0.3f, 3.0f, 0.05f, 2.0f});
    AddEffect<Nat::FoodBoxDust>(fx, "FoodBoxDust", {kDust, 0.2f, 1.0f, 0.6f, 0.1f, 0.15f});
    AddEffect<Nat::FoodGlow>(fx, "FoodGlow", {kGlow, 0.2f, 0.2f, 0.8f, -0.05f, 0.2f});
    AddEffect<Nat::ForestParticles>(fx, "ForestParticles", {kGlow, 0.1f, 0.2f, 3.0f, -0.02f, 3.0f});
    // Both systems loop and therefore start with emission off. Once enabled they settle at about
    // 20 leaf particles (20 a second for 1 second) and 12 glowing ones (10 a second for 1.2).
    AddEffectWithChildren<Nat::GrowMarker>(fx, "GrowMarker", {kLeaf, 0.7f, 1.5f, 1.0f, -0.05f, 1.0f, 20, 0, true},
                                           {{kGlow, 0.5f, 0.8f, 1.2f, -0.05f, 1.2f, 10, 0, true}});
    AddEffectWithChildren<Nat::HabitatBoom>(fx, "HabitatBoom", {kLeaf, 0.5f, 3.0f, 0.8f, 0, 0.5f, 0, 12}, {});
    AddEffectWithChildren<Nat::PickFoodEffect>(fx, "PickFoodEffect", {kDirt, 0.2f, 2.0f, 0.7f, 0.8f, 0.2f, 0, 8},
                                               {{kLeaf, 0.15f, 1.5f, 0.7f, 0.5f, 0.2f, 0, 4}});
    AddEffectWithChildren<Nat::PickWaterFoodEffect>(fx, "PickWaterFoodEffect",
                                                    {kWater, 0.2f, 2.0f, 0.7f, 0.8f, 0.2f, 0, 8},
                                                    {{kFoam, 0.4f, 0.0f, 0.8f, 0, 0.05f, 0, 1, false, 3.0f}});
    AddEffect<Nat::SleepEffect>(fx, "SleepEffect", {kWhite, 0.15f, 0.3f, 2.0f, -0.03f, 0.05f, 0, 0, false, 2.0f});
    AddEffect<Nat::SnoreEffect>(fx, "SnoreEffect", {kWhite, 0.2f, 0.5f, 1.5f, -0.05f, 0.05f});
    AddEffect<Nat::SnoreEndEffect>(fx, "SnoreEndEffect", {kFoam, 0.3f, 0.2f, 0.5f, 0, 0.02f});
    AddEffect<Nat::SnowEffect>(fx, "SnowEffect", {kWhite, 0.15f, 0.2f, 3.0f, 0.05f, 3.0f});
    AddEffect<Nat::SurpriseEffect>(fx, "SurpriseEffect", {kGlow, 0.4f, 0.5f, 0.8f, 0, 0.05f});
    AddEffect<Nat::WaterBackTrail>(fx, "WaterBackTrail", {kFoam, 0.3f, 0.2f, 1.0f, 0, 0.2f, 0, 4});
    AddEffectWithChildren<Nat::WaterDiveSplash>(fx, "WaterDiveSplash", {kFoam, 0.3f, 3.0f, 0.8f, 1.0f, 0.3f, 0, 12},
                                                {{kWater, 0.6f, 0.0f, 1.0f, 0, 0.05f, 0, 1, false, 3.0f}});
    AddEffect<Nat::WaterDripleBubbles>(fx, "WaterDripleBubbles", {kFoam, 0.1f, 0.3f, 0.8f, 0.3f, 0.2f});
    AddEffectWithChildren<Nat::WaterMarker>(fx, "WaterMarker", {kFoam, 0.8f, 2.0f, 0.8f, 0.4f, 0.6f, 25, 0, true},
                                            {{kWater, 2.0f, 0.0f, 1.0f, 0, 0.1f, 3, 0, true, 2.5f}});
    AddEffect<Nat::WaterPaddlingEffect>(fx, "WaterPaddlingEffect", {kFoam, 0.2f, 0.8f, 0.5f, 0.6f, 0.1f, 0, 4});
    // Looping, so like the markers it stays quiet until its emission is enabled. Two rings a
    // second, each living 2 seconds, keep about four visible.
    AddEffect<Nat::WaterRingEffect>(fx, "WaterRingEffect", {kWater, 1.0f, 0.0f, 2.0f, 0, 0.5f, 2, 0, true, 3.0f});
    AddEffect<Nat::WaterSurcfaceEffect>(fx, "WaterSurcfaceEffect",
                                        {kFoam, 0.4f, 0.5f, 0.8f, 0.1f, 0.3f, 12, 0, true, 2.0f});
    AddPopupPool(fx);
    return AddTrailTemplate(fx);
}

} // namespace Feldra::Scenes
