// The mouse's bubble bath: the tiled bathroom, the muddy mouse sitting in the water ("mus", its
// picture swapped for the washed, beaming one as it eats), six soft soap bubbles drifting on the
// 2-D physics between the screen's walls (each the Blender model "Bubble" with its "BubbleBounce"
// wobble, its burst puff and its bump sound), the controller at the mouse with its miss puff and
// sounds, the cheese the mouse eats at the end, and the home button.
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/tools/CollisionSoundEvent.h"
#include "games/animal_doctor/treatments/Heal_Mus.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <tuple>

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace mus_scene {

constexpr const char* kMusArt = "Treatments/Mus/";
constexpr const char* kBath = "Treatments/MusBack/Bath.svg";
constexpr const char* kBubbleModel = "Models/Bubble.mesh";

constexpr float kBubbleRadius = 0.6f;
constexpr int kBubbleOrder = 30;

// Where the bubbles start: around the mouse and above it.
constexpr engine::Vector2 kBubbleStarts[] = {{-1.6f, 3.2f}, {0.2f, 3.7f}, {1.7f, 2.6f},
                                             {-1.2f, 1.0f}, {1.4f, 0.4f}, {-0.3f, 2.0f}};

Ref<engine::SkinnedModel> BubbleModel() {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(kBubbleModel);
    if (!reference) return nullptr;
    auto request =
        VumoCore::Resources::ResourceReferenceLoader::Load(reference, engine::Type::Of<engine::SkinnedModel>());
    return request ? request->asset().As<engine::SkinnedModel>() : nullptr;
}

// The soft mesh of one bubble: a copy of the model ("Bubble", its wobble "BubbleBounce"); without
// the model, a plain disc whose object squashes as the clip of that name.
Ref<GameObject> SoftMesh(const Ref<GameObject>& bubble, const Ref<engine::SkinnedModel>& model,
                         const Ref<engine::Material>& material) {
    Ref<GameObject> mesh = model ? model->Instantiate(material) : nullptr;
    if (mesh) {
        mesh->transform()->SetParent(bubble->transform(), false);
        if (auto renderer = mesh->GetComponent<engine::Renderer>()) renderer->SetSortingOrder(kBubbleOrder);
        if (auto anim = mesh->GetComponent<engine::Animation>()) anim->SetPlayAutomatically(false);
        return mesh;
    }
    mesh = ScenePieces::Child(bubble, "Bubble");
    mesh->AddComponent<engine::SkinnedMeshRenderer>();
    auto disc =
        ScenePieces::Square(mesh, "Disc", {0.75f, 0.9f, 1.0f, 0.5f}, 2.0f * kBubbleRadius, "Vumo/Transparent Color");
    (void)disc;
    auto anim = mesh->AddComponent<engine::Animation>();
    anim->SetPlayAutomatically(false);
    auto clip = TreatmentPieces::CurvesClip(
        "BubbleBounce", 0.5f,
        {{"", "localScale.x", TreatmentPieces::Keys({{0.0f, 1.0f}, {0.12f, 1.18f}, {0.28f, 0.9f}, {0.5f, 1.0f}})},
         {"", "localScale.y", TreatmentPieces::Keys({{0.0f, 1.0f}, {0.12f, 0.82f}, {0.28f, 1.1f}, {0.5f, 1.0f}})}});
    anim->AddClip(clip, "BubbleBounce");
    return mesh;
}

// A puff of soapy discs: `count` at once, flying out and fading.
Ref<engine::ParticleSystem> Puff(const Ref<GameObject>& parent, const std::string& name, int count, float speed,
                                 float size) {
    return TreatmentPieces::Burst(parent, name,
                                  {.count = count,
                                   .lifetime = 0.45f,
                                   .speed = engine::MinMaxCurve(speed),
                                   .size = engine::MinMaxCurve(size),
                                   .from = engine::Color{0.86f, 0.95f, 1.0f, 0.95f},
                                   .radius = 0.3f,
                                   .endSize = 0.4f,
                                   .drag = 2.0f,
                                   .order = kBubbleOrder + 1});
}

Ref<Bubble> MakeBubble(const Ref<GameObject>& root, int index, engine::Vector2 at,
                       const Ref<engine::SkinnedModel>& model, const Ref<engine::Material>& material,
                       const Ref<engine::PhysicsMaterial2D>& bouncy) {
    auto go = ScenePieces::Child(root, "Bubble" + std::to_string(index));
    go->SetTag(Bubble::kTag);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    auto body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetDrag(0.4f);
    body->SetFreezeRotation(true);
    auto circle = go->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(kBubbleRadius);
    circle->SetSharedMaterial(bouncy);
    SoftMesh(go, model, material);
    Puff(go, "Burst", 16, 3.0f, 0.28f);
    auto bump = go->AddComponent<engine::AudioSource>();
    bump->SetPlayOnAwake(false);
    go->AddComponent<CollisionSoundEvent>()->CollisionSounds = {DoctorArt::Sound("MusBump")};
    return go->AddComponent<Bubble>();
}

// The screen's four walls that keep the bubbles in.
void Walls(const Ref<GameObject>& root, const Ref<engine::PhysicsMaterial2D>& bouncy) {
    const std::tuple<const char*, engine::Vector2, engine::Vector2> walls[] = {
        {"WallLeft", {-3.3f, 0.0f}, {1.0f, 14.0f}},
        {"WallRight", {3.3f, 0.0f}, {1.0f, 14.0f}},
        {"WallTop", {0.0f, 5.0f}, {8.0f, 1.0f}},
        {"WallBottom", {0.0f, -4.6f}, {8.0f, 1.0f}},
    };
    for (const auto& [name, at, size] : walls) {
        auto go = ScenePieces::Child(root, name);
        go->transform()->SetPosition({at.x, at.y, 0.0f});
        auto box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetSharedMaterial(bouncy);
    }
}

// The mouse ("mus", right under the scene's root, where the bubbles look for it): its two pictures
// on a body that breathes and hops when a bubble bursts.
Ref<GameObject> Mouse(const Ref<GameObject>& parent) {
    auto mouse = ScenePieces::Child(parent, Bubble::kMouseName);
    mouse->transform()->SetLocalPosition({0.0f, -4.45f, 2.0f});
    mouse->transform()->SetLocalScale({1.2f, 1.2f, 1.0f});
    auto body = ScenePieces::Child(mouse, "Body");
    DoctorArt::Picture(body, "Sick", std::string(kMusArt) + "Mouse.svg", {0.0f, 0.0f, 0.0f}, 10);
    auto happy = DoctorArt::Picture(body, "Happy", std::string(kMusArt) + "MouseHappy.svg", {0.0f, 0.0f, -0.01f}, 11);
    if (auto sprite = happy->GetComponent<engine::SpriteRenderer>()) sprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto anim = mouse->AddComponent<engine::Animation>();
    auto idle = TreatmentPieces::CurvesClip(
        Bubble::kMouseIdle, 2.0f, {{"Body", "localScale.y", TreatmentPieces::Keys({{0, 1}, {1, 1.025f}, {2, 1}})}},
        engine::WrapMode::Loop);
    auto interact = TreatmentPieces::CurvesClip(
        Bubble::kMouseInteract, 0.5f,
        {{"Body", "localPosition.y", TreatmentPieces::Keys({{0, 0}, {0.15f, 0.35f}, {0.3f, 0.0f}, {0.5f, 0.0f}})},
         {"Body", "localScale.y", TreatmentPieces::Keys({{0, 0.92f}, {0.15f, 1.06f}, {0.3f, 0.94f}, {0.5f, 1.0f}})}});
    anim->AddClip(idle, idle->name());
    anim->AddClip(interact, interact->name());
    anim->SetClip(idle);
    anim->SetPlayAutomatically(true);
    return mouse;
}

// The eating at the end, on the mouse's body (its reactions move the body, this only what is on
// it): the cheese comes into the mouse's paws and goes in nibbles, and the muddy picture gives way
// to the washed one.
Ref<engine::Animation> Eating(const Ref<GameObject>& mouse) {
    auto body = mouse->transform()->Find("Body");
    if (!body) return nullptr;
    auto bath = body->gameObject();
    auto cheese = DoctorArt::Picture(bath, "Cheese", std::string(kMusArt) + "Cheese.svg", {0.45f, 1.2f, -0.05f}, 12);
    cheese->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    auto anim = bath->AddComponent<engine::Animation>();
    auto scale = TreatmentPieces::Keys({{0, 0},
                                        {0.25f, 1},
                                        {0.6f, 1},
                                        {0.7f, 0.7f},
                                        {1.0f, 0.7f},
                                        {1.1f, 0.4f},
                                        {1.4f, 0.4f},
                                        {1.5f, 0.0f},
                                        {1.6f, 0.0f}});
    auto ost =
        TreatmentPieces::CurvesClip("Ost", 1.6f,
                                    {{"Cheese", "localScale.x", scale},
                                     {"Cheese", "localScale.y", scale},
                                     {"Sick", "color.a", TreatmentPieces::Keys({{0, 1}, {0.5f, 0}, {1.6f, 0}})},
                                     {"Happy", "color.a", TreatmentPieces::Keys({{0, 0}, {0.5f, 1}, {1.6f, 1}})}});
    anim->AddClip(ost, "Ost");
    anim->SetClip(ost);
    anim->SetPlayAutomatically(false);
    return anim;
}

} // namespace mus_scene

void BuildMus() {
    using namespace mus_scene;
    auto root = ScenePieces::SceneRoot("_Heal_Mus");
    ScenePieces::SceneCamera(root, {0.87f, 0.95f, 0.97f, 1.0f});
    ScenePieces::MeshPicture(root, "Bath", kBath, {0.0f, 0.0f, 5.0f}, 0);

    auto eating = Eating(Mouse(root));

    auto bouncy = engine::MakeRef<engine::PhysicsMaterial2D>();
    bouncy->SetBounciness(0.8f);
    bouncy->SetFriction(0.0f);
    Walls(root, bouncy);
    const auto model = BubbleModel();
    if (!model) engine::Debug::LogWarning(std::string("Animal doctor: no ") + kBubbleModel + " in the content");
    const auto material = ScenePieces::Flat(ScenePieces::kVertexColour, {1.0f, 1.0f, 1.0f, 1.0f});
    int index = 1;
    for (const auto& at : kBubbleStarts) MakeBubble(root, index++, at, model, material, bouncy);

    auto go = ScenePieces::Child(root, "Heal_Mus");
    go->SetActive(false);
    go->transform()->SetPosition({0.0f, -2.6f, 0.0f});
    go->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    auto controller = go->AddComponent<Heal_Mus>();
    controller->missPS = Puff(root, "MissPuff", 6, 1.2f, 0.18f);
    controller->ostAnim = eating;
    controller->MissBubbleClip = DoctorArt::Sound("MusMiss");
    controller->HitBubbleClips = {DoctorArt::Sound("MusPop1"), DoctorArt::Sound("MusPop2"),
                                  DoctorArt::Sound("MusPop3")};
    controller->OstClip = DoctorArt::Sound("MusCheese");
    controller->EatCrisp = DoctorArt::Sound("MusCrunch");
    go->SetActive(true);
    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
