// "_Heal_Snakey": the snake's warm terrarium with the egg in its straw nest: seven shell pieces,
// each its picture, its crack (hidden until tapped), its outline as its tap area and body
// (kinematic until the burst) and its dust; the shine over the whole egg; the coiled snake and its
// head inside ("OrmSprites", started at the end); the nest's floor, the two walls the controller
// puts at the screen's edges, the push-away area round the snake and the burst's dust. The
// pictures are drawn at 128 pixels a unit, so the places of the art's layout are the scene's.
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/treatments/Heal_Snakey.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace snakey_scene {

constexpr const char* kSnakeyArt = "Treatments/Snakey/";
// Two pieces may stay whole: five taps burst the egg.
constexpr int kPiecesLeft = 2;
constexpr int kPieceOrder = 20, kSheenOrder = 21, kCrackOrder = 22;
constexpr float kSnakeScale = 0.9f;
constexpr float kPieceMass = 3.0f;
constexpr float kShellFriction = 0.4f, kShellBounce = 0.1f;
constexpr engine::Color kShellDust{0.99f, 0.95f, 0.86f, 1.0f};

std::string SnakeyArt(const std::string& key) { return kSnakeyArt + key; }

Ref<engine::ParticleSystem> Dust(const Ref<GameObject>& parent, const std::string& name, Vector3 at, int count,
                                 float speed, float size) {
    auto ps = TreatmentPieces::Burst(parent, name,
                                     {.count = count,
                                      .duration = 0.5f,
                                      .speed = engine::MinMaxCurve(speed * 0.5f, speed),
                                      .size = engine::MinMaxCurve(size * 0.5f, size),
                                      .from = kShellDust,
                                      .to = engine::Color{0.94f, 0.86f, 0.7f, 1.0f},
                                      .gravity = 0.3f,
                                      .radius = 0.25f,
                                      .endSize = 0.3f,
                                      .drag = 1.5f,
                                      .order = kCrackOrder + 1});
    ps->transform()->SetLocalPosition(at);
    return ps;
}

// One shell piece at its place on the egg: its picture, its hidden crack, its outline as tap area
// and body, its dust.
void Piece(const Ref<GameObject>& egg, int k, const TreatmentPieces::Place& at,
           const std::vector<TreatmentPieces::Place>& outline, const Ref<engine::PhysicsMaterial2D>& shell) {
    const std::string n = std::to_string(k);
    auto go = ScenePieces::Child(egg, "Piece" + n);
    const Vector3 e = egg->transform()->position();
    go->transform()->SetLocalPosition({at.x - e.x, at.y - e.y, -0.01f * static_cast<float>(k)});
    auto body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // (heavy enough that the push-away's shove is weaker than their fall)
    body->SetMass(kPieceMass);
    auto shape = go->AddComponent<engine::PolygonCollider2D>();
    std::vector<engine::Vector2> points;
    for (const auto& p : outline) points.push_back({p.x, p.y});
    if (points.size() < 3) engine::Debug::LogWarning("Animal doctor: the snake's egg piece " + n + " has no outline");
    shape->SetPoints(std::move(points));
    shape->SetSharedMaterial(shell);
    DoctorArt::Picture(go, "Shell", SnakeyArt("Egg/Piece" + n + ".svg"), {0.0f, 0.0f, 0.0f}, kPieceOrder);
    auto crack = ScenePieces::MeshPicture(go, "Crack", (std::string(kSnakeyArt) + "Egg/Crack" + n + ".svg").c_str(),
                                          {0.0f, 0.0f, -0.005f}, kCrackOrder);
    if (auto renderer = crack->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    Dust(go, "Dust", {0.0f, 0.0f, -0.1f}, 8, 1.6f, 0.16f);
    go->AddComponent<EggPiece>();
}

Ref<engine::BoxCollider2D> Box(const Ref<GameObject>& root, const std::string& name, Vector3 at, engine::Vector2 size) {
    auto go = ScenePieces::Child(root, name);
    go->transform()->SetPosition(at);
    auto box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    return box;
}

} // namespace snakey_scene

void BuildSnakey() {
    using namespace snakey_scene;
    auto root = ScenePieces::SceneRoot("_Heal_Snakey");
    ScenePieces::SceneCamera(root, {0.98f, 0.91f, 0.78f, 1.0f});
    DoctorArt::Picture(root, "Room", SnakeyArt("Room/Room.svg"), {0.0f, 0.0f, 5.0f}, 0);
    const TreatmentPieces::Layout layout(SnakeyArt("Layout.json"));

    // The snake inside, waiting on its first frames until the egg has burst.
    const auto snakeAt = layout.At("snake"), headAt = layout.At("head");
    auto coil = TreatmentPieces::FramesFigure(root, "OrmBody", SnakeyArt("Body"), {snakeAt.x, snakeAt.y, 2.0f}, 10);
    auto head = TreatmentPieces::FramesFigure(root, "OrmHead", SnakeyArt("Head"), {headAt.x, headAt.y, 1.9f}, 11);
    for (const auto& figure : {coil, head})
        if (figure) figure->transform()->SetLocalScale({kSnakeScale, kSnakeScale, 1.0f});

    // The egg: its pieces and the shine over them all.
    const auto eggAt = layout.At("egg");
    auto egg = ScenePieces::Child(root, "Egg");
    egg->transform()->SetPosition({eggAt.x, eggAt.y, 1.0f});
    const auto middles = layout.List("pieces");
    // (a shell that grips: the pieces shoved aside stay there once the shove stops)
    auto shell = engine::MakeRef<engine::PhysicsMaterial2D>();
    shell->SetFriction(kShellFriction);
    shell->SetBounciness(kShellBounce);
    for (size_t k = 0; k < middles.size(); ++k)
        Piece(egg, static_cast<int>(k), middles[k], layout.List("outline" + std::to_string(k)), shell);
    auto sheen = DoctorArt::Picture(egg, "WholeEgg", SnakeyArt("Egg/Sheen.svg"), {0.0f, 0.0f, -0.2f}, kSheenOrder);
    auto crash = TreatmentPieces::Source(egg, "SnakeyBurst");

    // The nest's floor, the walls at the screen's edges (placed on the first frame) and the area
    // round the snake that shoves the falling pieces aside.
    const float floorTop = layout.At("floorTop").y;
    Box(root, "Floor", {0.0f, floorTop - 1.0f, 0.0f}, {14.0f, 2.0f});
    auto left = Box(root, "LeftWall", {-3.5f, 0.0f, 0.0f}, {1.0f, 24.0f});
    auto right = Box(root, "RightWall", {3.5f, 0.0f, 0.0f}, {1.0f, 24.0f});
    const auto pushAt = layout.At("pushAway"), pushSize = layout.At("pushAwaySize");
    auto push = Box(root, "PushAway", {pushAt.x, pushAt.y, 0.0f}, {pushSize.x, pushSize.y});
    push->SetIsTrigger(true);
    push->gameObject()->AddComponent<PushAway2D>();

    auto controller = ScenePieces::Child(root, "Heal_Snakey");
    TreatmentPieces::Source(controller);
    auto heal = controller->AddComponent<Heal_Snakey>();
    heal->LeftWall = left;
    heal->RightWall = right;
    heal->crackSound = {DoctorArt::Sound("SnakeyCrack1"), DoctorArt::Sound("SnakeyCrack2"),
                        DoctorArt::Sound("SnakeyCrack3")};
    heal->eggCrashSound = DoctorArt::Sound("SnakeyBurst");
    heal->whistleSound = DoctorArt::Sound("SnakeyWhistle");
    heal->EggCrashSource = crash;
    heal->wholeEgg = sheen;
    heal->PushAwayObj = push->gameObject();
    heal->crackParticles = Dust(root, "BurstDust", {eggAt.x, eggAt.y, -0.5f}, 24, 3.2f, 0.26f);
    for (const auto& figure : {coil, head})
        if (figure) heal->OrmSprites.push_back(figure);
    heal->PiecesLeftForFinish = kPiecesLeft;

    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
