// "_Heal_Snigel": the snail's garden, the snail ("snigel", right under the scene's root, where the
// worms look for it) sitting on the lawn with its two reactions and its happy slurp, four little
// worms about its shell on the 2-D physics (no gravity: they lie where they are left, slowed by
// their drag) between the screen's walls, and the four holes in the earth bed at the bottom that are
// their goal points and end places. The pictures are drawn at 100 pixels a unit.
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/treatments/Heal_Snigel.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <string>
#include <tuple>
#include <vector>

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace snigel_scene {

constexpr const char* kSnigelArt = "Treatments/Snigel/";
constexpr const char* kGarden = "Treatments/SnigelBack/Garden.svg";
// The snail's feet, and where the worms start: about its shell, one out on the lawn.
constexpr Vector3 kSnailAt{0.55f, -1.9f, 2.0f};
constexpr float kSnailScale = 1.1f;
constexpr engine::Vector2 kWormStarts[] = {{0.75f, 0.95f}, {2.05f, 0.0f}, {0.35f, -0.6f}, {-1.6f, 1.6f}};
// The holes in the earth bed (the garden's art): the goal points, and the end places just in them.
constexpr float kHoleX[] = {-1.8f, -0.6f, 0.6f, 1.8f};
constexpr float kGoalY = -3.6f, kEndY = -3.92f;
constexpr float kWormRadius = 0.32f;
constexpr float kWormScale = 0.75f;
constexpr int kWormOrder = 20;

// The snail: its picture on a body that breathes, and bounces happily as a worm comes home.
Ref<GameObject> Snail(const Ref<GameObject>& root) {
    auto snail = ScenePieces::Child(root, Snailworm::kSnailName);
    snail->transform()->SetLocalPosition(kSnailAt);
    snail->transform()->SetLocalScale({kSnailScale, kSnailScale, 1.0f});
    auto body = ScenePieces::Child(snail, "Body");
    DoctorArt::Picture(body, "Snail", std::string(kSnigelArt) + "Snail.svg", {0.0f, 0.0f, 0.0f}, 10);
    TreatmentPieces::Source(snail);
    snail->AddComponent<PlaySoundAnimEvent>()->ClipToPlay = DoctorArt::Sound("SnigelHappy");
    auto anim = snail->AddComponent<engine::Animation>();
    auto idle = TreatmentPieces::CurvesClip(
        Snailworm::kSnailIdle, 2.4f,
        {{"Body", "localScale.y", TreatmentPieces::Keys({{0.0f, 1.0f}, {1.2f, 1.03f}, {2.4f, 1.0f}})},
         {"Body", "localScale.x", TreatmentPieces::Keys({{0.0f, 1.0f}, {1.2f, 0.99f}, {2.4f, 1.0f}})}},
        engine::WrapMode::Loop);
    auto interact = TreatmentPieces::CurvesClip(
        Snailworm::kSnailInteract, 0.7f,
        {{"Body", "localPosition.y", TreatmentPieces::Keys({{0, 0}, {0.2f, 0.3f}, {0.4f, 0.0f}, {0.7f, 0.0f}})},
         {"Body", "localScale.y",
          TreatmentPieces::Keys({{0, 0.9f}, {0.2f, 1.08f}, {0.4f, 0.94f}, {0.55f, 1.02f}, {0.7f, 1.0f}})},
         {"Body", "localEulerAngles.z", TreatmentPieces::Keys({{0, 0}, {0.2f, 4.0f}, {0.45f, -3.0f}, {0.7f, 0.0f}})}});
    engine::AnimationEvent slurp;
    slurp.time = 0.05f;
    slurp.functionName = "PlayAudioClip";
    interact->AddEvent(slurp);
    anim->AddClip(idle, idle->name());
    anim->AddClip(interact, interact->name());
    anim->SetClip(idle);
    anim->SetPlayAutomatically(true);
    return snail;
}

// The screen's walls that keep the worms in.
void Walls(const Ref<GameObject>& root) {
    const std::tuple<const char*, engine::Vector2, engine::Vector2> walls[] = {
        {"WallLeft", {-3.3f, 0.0f}, {1.0f, 14.0f}},
        {"WallRight", {3.3f, 0.0f}, {1.0f, 14.0f}},
        {"WallTop", {0.0f, 5.0f}, {8.0f, 1.0f}},
        {"WallBottom", {0.0f, -5.1f}, {8.0f, 1.0f}},
    };
    for (const auto& [name, at, size] : walls) {
        auto go = ScenePieces::Child(root, name);
        go->transform()->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }
}

Ref<Snailworm> Worm(const Ref<GameObject>& root, int index, engine::Vector2 at) {
    const std::string n = std::to_string(index + 1);
    auto go = ScenePieces::Child(root, "Snailworm" + n);
    go->SetActive(false);
    // (the tag names the worm for scripted runs)
    go->SetTag("Snailworm" + n);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    go->transform()->SetLocalScale({kWormScale, kWormScale, 1.0f});
    auto body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(kWormRadius / kWormScale);
    TreatmentPieces::FramesFigure(go, "Worm", std::string(kSnigelArt) + "Worm", {0.0f, 0.0f, 0.0f}, kWormOrder);
    TreatmentPieces::Source(go);
    auto worm = go->AddComponent<Snailworm>();
    worm->PickAudioClips = {DoctorArt::Sound("SnigelPick1"), DoctorArt::Sound("SnigelPick2")};
    worm->CorrectAudioClips = {DoctorArt::Sound("SnigelDrop1"), DoctorArt::Sound("SnigelDrop2")};
    worm->MoveToTransform = TreatmentPieces::Point(root, "Goal" + n, {kHoleX[index], kGoalY, 0.0f});
    worm->FinishTransform = TreatmentPieces::Point(root, "End" + n, {kHoleX[index], kEndY, 0.0f});
    return worm;
}

} // namespace snigel_scene

void BuildSnigel() {
    using namespace snigel_scene;
    auto root = ScenePieces::SceneRoot("_Heal_Snigel");
    ScenePieces::SceneCamera(root, {0.81f, 0.92f, 0.97f, 1.0f});
    ScenePieces::MeshPicture(root, "Garden", kGarden, {0.0f, 0.0f, 5.0f}, 0);
    Snail(root);
    Walls(root);
    std::vector<Ref<Snailworm>> worms;
    int index = 0;
    for (const auto& at : kWormStarts) worms.push_back(Worm(root, index++, at));
    auto go = ScenePieces::Child(root, "Heal_Snigel");
    go->AddComponent<Heal_Snigel>();
    for (const auto& worm : worms) worm->gameObject()->SetActive(true);
    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
