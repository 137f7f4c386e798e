// "_Heal_Leguan": the warm terrarium room and the iguana on its branch ("leguan", right under the
// scene's root: its body breathing and bobbing on two clips, its head a figure of six faces); the
// mouth point, the "blocker" over the iguana's body that keeps free flies off it and the larger
// "flytrigger" round it; the screen's walls; six flies buzzing about on the 2-D physics; the
// controller with the smile's sound, and the home button. The places are the art's layout.
//
// Layers: a held fly is on "PickedObjects", which passes through the blocker (on "Animal"); an
// eaten fly is on "Ignore Raycast", which passes through everything but the other flies, and falls
// away (the game's layer map keeps these pairs apart).
#include "games/animal_doctor/base/LayerMask.h"
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/treatments/Heal_Leguan.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <string>

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using TreatmentPieces::Track;

namespace leguan_scene {

constexpr const char* kLeguanArt = "Treatments/Leguan/";
constexpr const char* kBlockerLayer = "Animal";
// The flies' tag (a scripted finger finds them by it).
constexpr const char* kFlyTag = "Fly";
constexpr int kFlyOrder = 20;
// A fly: its push along its up axis and its turn each physics step (ranges), how it slows, how it
// bounces off the walls and the others.
constexpr engine::Vector2 kFlyMoves{1.2f, 3.0f};
constexpr engine::Vector2 kFlyTurns{-0.025f, 0.025f};
constexpr float kFlyAngularDrag = 3.0f;
constexpr float kFlyBounce = 0.6f;

std::string LeguanArt(const std::string& key) { return kLeguanArt + key; }

// The iguana's body ("leguan") with its two clips: an idle breath (looping) and the bob as it eats.
Ref<GameObject> Iguana(const Ref<GameObject>& root, const TreatmentPieces::Layout& layout,
                       Ref<SpriteAnimsHelper>& face) {
    const auto at = layout.At("leguan"), head = layout.At("head");
    auto leguan = ScenePieces::Child(root, Heal_Leguan::kAnimalName);
    leguan->transform()->SetLocalPosition({at.x, at.y, 1.0f});
    DoctorArt::Picture(leguan, "Body", LeguanArt("Body/Body.svg"), {0.0f, 0.0f, 0.0f}, 10);
    face = TreatmentPieces::FramesFigure(leguan, "Face", LeguanArt("Face"), {head.x, head.y, -0.1f}, 12);
    auto body = leguan->AddComponent<engine::Animation>();
    body->AddClip(
        TreatmentPieces::Clip(
            Heal_Leguan::kInteract, 0.6f,
            {Track{"", "localPosition.y", {{0.0f, at.y}, {0.15f, at.y + 0.18f}, {0.35f, at.y - 0.06f}, {0.6f, at.y}}},
             Track{"", "localScale.x", {{0.0f, 1.0f}, {0.15f, 0.97f}, {0.6f, 1.0f}}},
             Track{"", "localScale.y", {{0.0f, 1.0f}, {0.15f, 1.04f}, {0.6f, 1.0f}}}}),
        Heal_Leguan::kInteract);
    body->AddClip(TreatmentPieces::Clip(Heal_Leguan::kBodyIdle, 2.4f,
                                        {Track{"", "localPosition.y", {{0.0f, at.y}, {2.4f, at.y}}},
                                         Track{"", "localScale.x", {{0.0f, 1.0f}, {2.4f, 1.0f}}},
                                         Track{"", "localScale.y", {{0.0f, 1.0f}, {1.2f, 1.025f}, {2.4f, 1.0f}}}},
                                        engine::WrapMode::Loop),
                  Heal_Leguan::kBodyIdle);
    body->SetClip(body->GetClip(Heal_Leguan::kBodyIdle));
    body->SetPlayAutomatically(true);
    return leguan;
}

Ref<GameObject> Box(const Ref<GameObject>& root, const std::string& name, TreatmentPieces::Place at,
                    TreatmentPieces::Place size, bool trigger) {
    auto go = ScenePieces::Child(root, name);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    go->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, at.angle));
    auto box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({size.x, size.y});
    box->SetIsTrigger(trigger);
    return go;
}

Ref<LeguanFly> Fly(const Ref<GameObject>& root, int index, TreatmentPieces::Place at, float radius,
                   const Ref<engine::Transform>& mouth, const Ref<engine::PhysicsMaterial2D>& bounce) {
    auto figure = TreatmentPieces::FramesFigure(root, "Fly" + std::to_string(index), LeguanArt("Fly"),
                                                {at.x, at.y, 0.0f}, kFlyOrder + index);
    if (!figure) return nullptr;
    auto go = figure->gameObject();
    go->SetTag(kFlyTag);
    go->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, 60.0f * static_cast<float>(index)));
    auto body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetAngularDrag(kFlyAngularDrag);
    auto circle = go->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetSharedMaterial(bounce);
    TreatmentPieces::Source(go);
    auto fly = go->AddComponent<LeguanFly>();
    fly->PickAudioClips = {DoctorArt::Sound("LeguanPick0"), DoctorArt::Sound("LeguanPick1")};
    fly->FlyAudioClip = DoctorArt::Sound("LeguanBuzz");
    fly->CorrectAudioClips = {DoctorArt::Sound("LeguanGulp0"), DoctorArt::Sound("LeguanGulp1")};
    fly->MoveToTransform = mouth;
    fly->MoveSpeeds = kFlyMoves;
    fly->TurnSpeeds = kFlyTurns;
    return fly;
}

} // namespace leguan_scene

void BuildLeguan() {
    using namespace leguan_scene;
    auto root = ScenePieces::SceneRoot("_Heal_Leguan");
    ScenePieces::SceneCamera(root, {0.98f, 0.91f, 0.78f, 1.0f});
    DoctorArt::Picture(root, "Room", LeguanArt("Room/Room.svg"), {0.0f, 0.0f, 5.0f}, 0);
    const TreatmentPieces::Layout layout(LeguanArt("Layout.json"));

    Ref<SpriteAnimsHelper> face;
    auto leguan = Iguana(root, layout, face);
    const auto head = layout.At("head"), mouthAt = layout.At("mouth");
    const Vector3 mouthWorld = leguan->transform()->position() + Vector3{head.x + mouthAt.x, head.y + mouthAt.y, 0.0f};
    auto mouth = TreatmentPieces::Point(root, "Mouth", {mouthWorld.x, mouthWorld.y, 0.0f});

    auto blocker = Box(root, Heal_Leguan::kBlocker, layout.At("blocker"), layout.At("blockerSize"), false);
    if (const int layer = PipkinContent::LayerMask::NameToLayer(kBlockerLayer); layer >= 0) blocker->SetLayer(layer);
    Box(root, Heal_Leguan::kFlyTrigger, layout.At("flytrigger"), layout.At("flytriggerSize"), true);
    int wall = 0;
    for (const auto& place : layout.List("walls"))
        Box(root, "Wall" + std::to_string(wall++), place, layout.At("wallSize"), false);

    auto bounce = engine::MakeRef<engine::PhysicsMaterial2D>("FlyBounce");
    bounce->SetBounciness(kFlyBounce);
    bounce->SetFriction(0.0f);
    const float radius = layout.At("flyRadius").x;
    int index = 0;
    for (const auto& start : layout.List("flies"))
        Fly(root, index++, start, radius > 0.0f ? radius : 0.2f, mouth, bounce);

    auto controller = ScenePieces::Child(root, "Heal_Leguan");
    auto heal = controller->AddComponent<Heal_Leguan>();
    heal->MyAudio = TreatmentPieces::Source(controller, "LeguanSmile");
    heal->FaceAnim = face;

    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
