// "_Heal_Turtle": the meadow by the pond and the turtle lying on its back on the sandy ground, a 3-D
// body under gravity (the Blender model "Turtle" with its clips "ShellTurn" and "Bounche", its face
// a figure on the head), kept in the screen's plane, turning only about the view axis. Its legs are
// held by two grab handles (the front pair and the back pair), each a kinematic body with a spring
// joint that pulls the turtle's grip after the finger; each leg's foot is an end point on a root at
// the hip that the handle turns, the model's foot bone riding on it, and an animated point the leg
// wiggles to while the turtle lies on its back. Walls just off the screen keep a hard throw in.
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentPieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/treatments/Heal_Turtle.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace Pawlo::TreatmentScenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace turtle_scene {

constexpr const char* kTurtleModel = "Models/Turtle.mesh";
constexpr const char* kPond = "Treatments/TurtleBack/Pond.svg";
constexpr const char* kFace = "Treatments/Turtle/Face";
constexpr const char* kVertexColourOpaque = "Vumo Vumo/Core/Vertex Color Opaque";
// Where the turtle starts, a little above the ground (the art's ground line is at y -2.3).
constexpr Vector3 kTurtleAt{-0.3f, -1.5f, 0.0f};
// The turtle's size on the screen: the model and its colliders, grips and legs scaled so (a bigger
// turtle reads well on a phone and its legs are easy to take).
constexpr float kTurtleScale = 1.25f;
constexpr float kGroundTop = -2.3f;
// The model's places (its own units, the turtle on its back): the hips' height, the head's middle.
constexpr float kHipY = 0.3f;
constexpr Vector3 kHeadFace{-1.05f, 0.2f, -0.38f};
constexpr float kFaceScale = 0.72f;
constexpr int kTurtleOrder = 20;
// The shell's dome and the flat of the belly with the feet, as colliders (the body's units).
constexpr Vector3 kDomeCentre{0.0f, 0.15f, 0.0f};
constexpr float kDomeRadius = 0.6f;
constexpr Vector3 kBellyCentre{0.0f, 0.55f, 0.0f}, kBellySize{1.9f, 0.5f, 1.3f};
// The handles' spring.
constexpr float kSpring = 30.0f, kDamper = 3.0f;
// The legs: front and back, near and far, and where each foot is without the model.
struct LegPlace {
    const char* name;
    Vector3 foot;
};
constexpr LegPlace kLegs[] = {{"FN", {-0.55f, 0.9f, -0.32f}},
                              {"FF", {-0.42f, 0.9f, 0.32f}},
                              {"BN", {0.55f, 0.9f, -0.32f}},
                              {"BF", {0.42f, 0.9f, 0.32f}}};

Ref<engine::SkinnedModel> TurtleModel() {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(kTurtleModel);
    if (!reference) return nullptr;
    auto request =
        VumoCore::Resources::ResourceReferenceLoader::Load(reference, engine::Type::Of<engine::SkinnedModel>());
    return request ? request->asset().As<engine::SkinnedModel>() : nullptr;
}

// The turtle's mesh under its body: a copy of the model, or without it a plain tree of the same
// names (flat squares for shell and head) whose two clips are made here.
Ref<GameObject> TurtleMesh(const Ref<GameObject>& turtle) {
    const auto model = TurtleModel();
    if (model) {
        auto mesh = model->Instantiate(ScenePieces::Flat(kVertexColourOpaque, {1.0f, 1.0f, 1.0f, 1.0f}));
        if (mesh) {
            mesh->transform()->SetParent(turtle->transform(), false);
            if (auto renderer = mesh->GetComponent<engine::Renderer>()) renderer->SetSortingOrder(kTurtleOrder);
            if (auto anim = mesh->GetComponent<engine::Animation>()) {
                anim->SetPlayAutomatically(false);
                anim->SetClip(anim->GetClip(Heal_Turtle::kBounche));
            }
            return mesh;
        }
    }
    engine::Debug::LogWarning(std::string("Animal doctor: no ") + kTurtleModel + " in the content");
    auto mesh = ScenePieces::Child(turtle, "Turtle");
    auto body = ScenePieces::Child(mesh, "Body");
    ScenePieces::Square(body, "Shell", {0.42f, 0.75f, 0.45f, 1.0f}, 1.8f, ScenePieces::kVertexColour);
    auto head = ScenePieces::Child(body, "Head");
    head->transform()->SetLocalPosition({kHeadFace.x, kHeadFace.y, 0.0f});
    ScenePieces::Square(head, "Skin", {0.78f, 0.85f, 0.42f, 1.0f}, 0.6f, ScenePieces::kVertexColour);
    for (const auto& leg : kLegs) {
        auto foot = ScenePieces::Child(body, std::string("Foot") + leg.name);
        foot->transform()->SetLocalPosition(leg.foot);
    }
    auto anim = mesh->AddComponent<engine::Animation>();
    anim->SetPlayAutomatically(false);
    auto shell = TreatmentPieces::CurvesClip(
        Heal_Turtle::kShellTurn, 1.0f,
        {{"Body/Head", "localEulerAngles.z", TreatmentPieces::Keys({{0.0f, 0.0f}, {0.5f, -90.0f}, {1.0f, -180.0f}})}});
    auto bounche = TreatmentPieces::CurvesClip(
        Heal_Turtle::kBounche, 0.73f,
        {{"Body", "localEulerAngles.z", TreatmentPieces::Keys({{0.0f, 180.0f}, {0.73f, 180.0f}})},
         {"Body/Head", "localEulerAngles.z", TreatmentPieces::Keys({{0.0f, 180.0f}, {0.73f, 180.0f}})},
         {"Body", "localPosition.y",
          TreatmentPieces::Keys({{0.0f, 0.0f}, {0.3f, 0.7f}, {0.5f, 0.0f}, {0.73f, 0.0f}})}});
    anim->AddClip(shell, shell->name());
    anim->AddClip(bounche, bounche->name());
    anim->SetClip(bounche);
    return mesh;
}

// One leg: the root at the hip (turned towards the foot), the foot's end point on it with the
// model's foot bone riding on it, and the point the foot wiggles to, with its wiggle.
GrabJoint::Foot Leg(const Ref<engine::Transform>& body, const Ref<GameObject>& mesh, const LegPlace& place) {
    const std::string name = place.name;
    auto bone = mesh->transform()->Find("Body/Foot" + name);
    const Vector3 foot = bone ? bone->position() : mesh->transform()->TransformPoint(place.foot);
    // (the hip below the foot in the turtle's own units, whatever its size)
    const auto turtle = mesh->transform()->parent() ? mesh->transform()->parent() : body;
    const Vector3 local = turtle->InverseTransformPoint(foot);
    const Vector3 hip = turtle->TransformPoint({local.x, kHipY, local.z});
    auto root = ScenePieces::Child(body->gameObject(), "Leg" + name);
    root->transform()->SetPosition(hip);
    root->transform()->SetRotation(GrabJoint::LegLook(hip, foot));
    auto end = ScenePieces::Child(root, "FootEnd" + name);
    end->transform()->SetPosition(foot);
    if (bone) bone->SetParent(end->transform(), true);
    auto wiggle = ScenePieces::Child(body->gameObject(), "FootAnim" + name);
    wiggle->transform()->SetPosition(foot);
    const Vector3 at = wiggle->transform()->localPosition();
    const float side = place.foot.x < 0.0f ? -1.0f : 1.0f;
    auto clip = TreatmentPieces::CurvesClip(
        "FootWiggle" + name, 0.8f,
        {{"", "localPosition.x",
          TreatmentPieces::Keys(
              {{0.0f, at.x}, {0.2f, at.x + 0.09f * side}, {0.4f, at.x}, {0.6f, at.x - 0.06f * side}, {0.8f, at.x}})},
         {"", "localPosition.y",
          TreatmentPieces::Keys(
              {{0.0f, at.y}, {0.2f, at.y + 0.05f}, {0.4f, at.y + 0.1f}, {0.6f, at.y + 0.04f}, {0.8f, at.y}})}});
    auto anim = wiggle->AddComponent<engine::Animation>();
    anim->AddClip(clip, clip->name());
    anim->SetClip(clip);
    anim->SetPlayAutomatically(false);
    wiggle->AddComponent<TurtleFoot>();
    GrabJoint::Foot out;
    out.RootTransform = root->transform();
    out.EndTransform = end->transform();
    out.FootAnim = wiggle->transform();
    return out;
}

Ref<Heal_Turtle> Turtle(const Ref<GameObject>& root, std::array<GrabJoint::Foot, 4>& feet,
                        std::array<Ref<engine::Transform>, 2>& grips) {
    auto go = ScenePieces::Child(root, "Turtle");
    go->SetActive(false);
    go->transform()->SetPosition(kTurtleAt);
    go->transform()->SetLocalScale(Vector3{kTurtleScale});
    auto dome = go->AddComponent<engine::SphereCollider>();
    dome->SetCenter(kDomeCentre);
    dome->SetRadius(kDomeRadius);
    auto belly = go->AddComponent<engine::BoxCollider>();
    belly->SetCenter(kBellyCentre);
    belly->SetSize(kBellySize);
    auto body = go->AddComponent<engine::Rigidbody>();
    body->SetMass(1.0f);
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotationX |
                         engine::RigidbodyConstraints::FreezeRotationY);
    TreatmentPieces::Source(go);
    auto thumps = ScenePieces::Child(go, "Thumps");
    auto mesh = TurtleMesh(go);
    auto bodyBone = mesh->transform()->Find("Body");
    if (!bodyBone) bodyBone = mesh->transform();
    for (size_t i = 0; i < feet.size(); ++i) feet[i] = Leg(bodyBone, mesh, kLegs[i]);
    // The grips: between each pair's feet.
    for (size_t pair = 0; pair < grips.size(); ++pair) {
        const Vector3 a = feet[pair * 2].EndTransform->position(), b = feet[pair * 2 + 1].EndTransform->position();
        auto grip = ScenePieces::Child(bodyBone->gameObject(), pair == 0 ? "GripFront" : "GripBack");
        // (the tag names the grip for scripted runs)
        grip->SetTag(pair == 0 ? "TurtleGripFront" : "TurtleGripBack");
        grip->transform()->SetPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, go->transform()->position().z});
        grips[pair] = grip->transform();
    }
    auto head = mesh->transform()->Find("Body/Head");
    auto face = TreatmentPieces::FramesFigure(head ? head->gameObject() : go, "Face", kFace, {0.0f, 0.0f, 0.0f},
                                              kTurtleOrder + 1);
    if (face) {
        face->transform()->SetPosition(go->transform()->TransformPoint(kHeadFace));
        face->transform()->SetRotation(engine::Quat::identity);
        const Vector3 parentScale =
            face->transform()->parent() ? face->transform()->parent()->lossyScale() : Vector3{1.0f};
        face->transform()->SetLocalScale(Vector3{kFaceScale * kTurtleScale} / parentScale);
    }
    auto turtle = go->AddComponent<Heal_Turtle>();
    turtle->OtherAudio = TreatmentPieces::Source(thumps);
    turtle->SpeedClips = {DoctorArt::Sound("TurtleWhoosh1"), DoctorArt::Sound("TurtleWhoosh2")};
    turtle->ThumpClips = {DoctorArt::Sound("TurtleThump1"), DoctorArt::Sound("TurtleThump2")};
    turtle->DoneClip = DoctorArt::Sound("TurtleDone");
    turtle->JumpClip = DoctorArt::Sound("TurtleJump");
    turtle->FailClip = {DoctorArt::Sound("TurtleFail")};
    turtle->angSpeedThreshold = 30.0f;
    turtle->linearSpeedThreshold = 36.0f;
    turtle->speedTForFailSound = 9.0f;
    return turtle;
}

Ref<GrabJoint> Handle(const Ref<GameObject>& root, const std::string& name, const Ref<Heal_Turtle>& turtle,
                      const Ref<engine::Transform>& grip, std::vector<GrabJoint::Foot> feet) {
    auto go = ScenePieces::Child(root, name);
    go->SetActive(false);
    go->transform()->SetPosition(grip->position());
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto spring = go->AddComponent<engine::SpringJoint>();
    spring->SetSpring(kSpring);
    spring->SetDamper(kDamper);
    TreatmentPieces::Source(go);
    auto handle = go->AddComponent<GrabJoint>();
    handle->grabPos = grip;
    handle->turtle = turtle->GetComponent<engine::Rigidbody>();
    handle->MyFeetObjects = std::move(feet);
    handle->PickSounds = {DoctorArt::Sound("TurtlePick")};
    return handle;
}

// The ground the turtle lies on, and walls at the screen's sides and above it: their inner faces at
// the edges of what the camera shows (on a phone held upright, 2.8 from the middle), and no further
// out than 3.4 on a wider screen (the walls' middles at about 3.9), so that a hard throw stays in.
void Ground(const Ref<GameObject>& root, const Ref<engine::Camera>& camera) {
    constexpr float kNarrowest = 2.8f, kWidest = 3.4f, kWall = 1.0f;
    const float shown = camera ? camera->orthographicSize() * camera->aspect() : kNarrowest;
    const float side = (std::isfinite(shown) ? std::clamp(shown, kNarrowest, kWidest) : kNarrowest) + kWall * 0.5f;
    const std::tuple<const char*, Vector3, Vector3> boxes[] = {
        {"Ground", {0.0f, kGroundTop - 0.5f, 0.0f}, {20.0f, 1.0f, 6.0f}},
        {"WallLeft", {-side, 2.0f, 0.0f}, {kWall, 16.0f, 6.0f}},
        {"WallRight", {side, 2.0f, 0.0f}, {kWall, 16.0f, 6.0f}},
        {"Ceiling", {0.0f, 6.0f, 0.0f}, {20.0f, 1.0f, 6.0f}},
    };
    for (const auto& [name, at, size] : boxes) {
        auto go = ScenePieces::Child(root, name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
    }
}

} // namespace turtle_scene

void BuildTurtle() {
    using namespace turtle_scene;
    auto root = ScenePieces::SceneRoot("_Heal_Turtle");
    auto camera = ScenePieces::SceneCamera(root, {0.83f, 0.93f, 0.97f, 1.0f});
    ScenePieces::MeshPicture(root, "Pond", kPond, {0.0f, 0.0f, 5.0f}, 0);
    Ground(root, camera);
    std::array<GrabJoint::Foot, 4> feet;
    std::array<Ref<engine::Transform>, 2> grips;
    auto turtle = Turtle(root, feet, grips);
    auto front = Handle(root, "HandleFront", turtle, grips[0], {feet[0], feet[1]});
    auto back = Handle(root, "HandleBack", turtle, grips[1], {feet[2], feet[3]});
    turtle->gameObject()->SetActive(true);
    front->gameObject()->SetActive(true);
    back->gameObject()->SetActive(true);
    ScenePieces::HomeButton(root);
}

} // namespace Pawlo::TreatmentScenes
