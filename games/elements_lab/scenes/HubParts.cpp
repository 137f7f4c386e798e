// The hub's parts of the lab: the five tools (each a prop, its collider button and the trigger that
// feels the creature), the background drag, the shelf that moves out of the creature's way, the
// creature's trigger presence and shadow; and, last, the first start's introduction over the tools
// and the toy box the others placed.
//
// The tools stand on the floor just behind the creature's plane, three on the lab's left and two on
// its right beside the toy box, beyond the part of the room the camera shows at the start, so the
// introduction's sweep shows them and the child finds them by dragging the room.
#include "games/elements_lab/audio_and_effects/BlobShake.h"
#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/base/TouchPriority.h"
#include "games/elements_lab/creature/BlobCollider.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobShadow.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/kit/ZintraShaders.h"
#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/lab/LabDrag.h"
#include "games/elements_lab/lab/LabIntro.h"
#include "games/elements_lab/lab/LabShelfCollider.h"
#include "games/elements_lab/lab/ToolButton.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/scenes/HeatParts.h"
#include "games/elements_lab/scenes/LabParts.h"
#include "games/elements_lab/scenes/LabScene.h"
#include "games/elements_lab/scenes/SceneNames.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <cmath>
#include <string>
#include <vector>

namespace Zintra {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

namespace {

// A tool: its scene, where it stands (x on the floor), its colours.
struct HubTool {
    const char* scene;
    float x;
    engine::Color body, accent;
};
constexpr HubTool kHubTools[] = {
    {SceneNames::kBurner, -14.2f, {0.55f, 0.52f, 0.60f, 1.0f}, {1.00f, 0.55f, 0.20f, 1.0f}},
    {SceneNames::kFreezer, -11.5f, {0.80f, 0.92f, 1.00f, 1.0f}, {0.45f, 0.70f, 0.95f, 1.0f}},
    {SceneNames::kMixer, -8.8f, {0.75f, 0.58f, 0.42f, 1.0f}, {0.95f, 0.40f, 0.45f, 1.0f}},
    {SceneNames::kOscillator, 11.5f, {0.62f, 0.78f, 0.55f, 1.0f}, {1.00f, 0.88f, 0.30f, 1.0f}},
    {SceneNames::kSpinner, 14.2f, {0.90f, 0.70f, 0.80f, 1.0f}, {0.55f, 0.45f, 0.85f, 1.0f}},
};
// The props stand this far behind the creature's plane; the trigger reaches through it.
constexpr float kHubToolZ = 1.2f;
constexpr float kHubToolWidth = 2.6f, kHubToolHeight = 3.0f;
// Tool triggers keep out of the shadow's ray (the engine's "Ignore Raycast" layer).
constexpr int kHubIgnoreRaycastLayer = 2;
// The introduction's knock, one pitch a tool (left three, then the toy box and the right two).
constexpr float kHubShakePitches[] = {0.80f, 0.90f, 1.00f, 1.12f, 1.25f, 1.40f};
// The moving shelf: on the right of the room's middle, in the creature's plane.
constexpr Vector3 kHubShelfAt{5.0f, 0.2f, 0.0f};
constexpr float kHubShelfWidth = 2.4f, kHubShelfThickness = 0.25f;

// The prop of a tool: a stand, and on it what the tool is made of, each piece one of the game's
// models and a shaker. (A missing model leaves its piece an empty object, logged.)
void BuildHubToolProp(const Ref<GameObject>& tool, const HubTool& t) {
    using HeatParts::Prop;
    const std::string scene = t.scene;
    const float z = kHubToolZ;
    Prop(tool, "Stand", "LabStand", {0.0f, 0.35f, z}, 1.0f, t.body);
    std::vector<Ref<GameObject>> pieces;
    if (scene == SceneNames::kBurner) {
        pieces.push_back(Prop(tool, "Burner", "HeatBurner", {0.0f, 1.42f, z}, 0.3f));
        pieces.push_back(Prop(tool, "Flame", "HeatFlame", {0.0f, 1.42f, z}, 0.5f, t.accent));
        pieces.push_back(Prop(tool, "Flask", "LabFlask", {0.0f, 2.45f, z}, 1.1f));
    } else if (scene == SceneNames::kFreezer) {
        pieces.push_back(Prop(tool, "Cabinet", "LabFreezerBox", {0.0f, 1.75f, z}));
        pieces.push_back(Prop(tool, "Nozzle", "HeatNozzle", {0.55f, 3.3f, z}, 0.45f));
        pieces.push_back(Prop(tool, "Frost", "LabFrostWindow", {-0.1f, 1.65f, z - 0.72f}, 0.9f));
    } else if (scene == SceneNames::kMixer) {
        const engine::Color tubes[] = {t.accent, {0.40f, 0.55f, 0.95f, 1.0f}, {0.98f, 0.85f, 0.30f, 1.0f}};
        for (int i = 0; i < 3; ++i)
            pieces.push_back(
                Prop(tool, "Tube" + std::to_string(i), "LabTestTube", {-0.7f + 0.7f * i, 1.55f, z}, 1.0f, tubes[i]));
    } else if (scene == SceneNames::kOscillator) {
        pieces.push_back(Prop(tool, "Box", "LabOscillatorBox", {0.0f, 1.4f, z}));
        for (int i = 0; i < 2; ++i)
            pieces.push_back(Prop(tool, "Antenna" + std::to_string(i), "LabAntenna", {-0.6f + 1.2f * i, 2.7f, z}));
    } else {
        pieces.push_back(Prop(tool, "Axle", "LabSpinnerPost", {0.0f, 0.95f, z + 0.4f}, 0.5f));
        pieces.push_back(Prop(tool, "Wheel", "HeatWheel", {0.0f, 2.1f, z}, 0.24f));
    }
    for (const auto& piece : pieces) piece->AddComponent<BlobShake>();
}

// A tool button: the prop, the collider the child's finger and the creature meet (a trigger), the
// button (asked before the room's drag, after the creature and the toys; it takes a finger that
// slides on, so a creature carried onto it counts), the creature's feeler and the tool's scene.
Ref<GameObject> BuildHubTool(const Ref<GameObject>& parent, const HubTool& t) {
    auto tool = Child(parent, std::string("Tool") + t.scene, {t.x, LabScenes::kFloorY, 0.0f});
    tool->SetTag(std::string("Tool") + t.scene); // (a scripted finger carries the creature onto it by name)
    tool->SetActive(false);
    tool->SetLayer(kHubIgnoreRaycastLayer);
    BuildHubToolProp(tool, t);
    auto collider = tool->AddComponent<engine::BoxCollider>();
    collider->SetSize({kHubToolWidth, kHubToolHeight, 3.0f});
    collider->SetCenter({0.0f, kHubToolHeight * 0.5f, kHubToolZ - 0.5f});
    collider->SetIsTrigger(true);
    auto button = tool->AddComponent<STColliderButton>();
    button->UsePrioity = true;
    button->Prioity = TouchPriority::Tools;
    button->AllowRollover = true;
    tool->AddComponent<BlobCollider>();
    tool->AddComponent<ToolButton>()->SceneName = t.scene;
    tool->SetActive(true);
    return tool;
}

// A soft disc lying flat (x and z, radius 0.5), dark at its middle and clear at its rim, for the
// creature's shadow (the shadow's material scales it to the creature's width).
Ref<engine::Mesh> HubShadowDisc() {
    constexpr int kSegments = 20;
    std::vector<Vector3> vertices{{0.0f, 0.0f, 0.0f}};
    std::vector<engine::Color> colours{{0.0f, 0.0f, 0.0f, 1.0f}};
    std::vector<int> triangles;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSegments;
        vertices.push_back({0.5f * std::cos(a), 0.0f, 0.5f * std::sin(a)});
        colours.push_back({0.0f, 0.0f, 0.0f, 0.0f});
        const int next = 1 + (i + 1) % kSegments;
        triangles.insert(triangles.end(), {0, next, 1 + i});
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetName("BlobShadowDisc");
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(colours);
    mesh->SetTriangles(triangles);
    return mesh;
}

void PlaceHubCreatureParts(const LabPlaces& lab) {
    if (!lab.creature) return;
    // The creature's presence in the tools' triggers: a kinematic sphere that rides with it.
    auto creature = lab.creature->gameObject();
    auto body = creature->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto feeler = creature->AddComponent<engine::SphereCollider>();
    feeler->SetRadius(0.8f);
    feeler->SetIsTrigger(true);

    // Its shadow on the floor.
    auto shadow = Child(lab.root, "BlobShadow");
    shadow->SetActive(false);
    shadow->AddComponent<engine::MeshFilter>()->SetSharedMesh(HubShadowDisc());
    auto renderer = shadow->AddComponent<engine::MeshRenderer>();
    if (auto shader = engine::Shader::Find(kShadowShader))
        renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(shader));
    else engine::Debug::LogWarning("[Lab] No shadow shader; the creature's shadow is not drawn");
    auto shade = shadow->AddComponent<BlobShadow>();
    shade->CollideLayers = ~(1 << kHubIgnoreRaycastLayer);
    shade->MaxDistance = 8.0f;
    shadow->SetActive(true);
}

void PlaceHubShelf(const LabPlaces& lab) {
    auto shelf = Box(lab.root, "MovingShelf", kHubShelfAt, {kHubShelfWidth, kHubShelfThickness, 1.2f},
                     {0.72f, 0.50f, 0.33f, 1.0f});
    shelf->SetActive(false);
    auto body = shelf->AddComponent<B2DBody>();
    body->type = B2_KINEMATIC_BODY;
    body->UserData = CollisionTag::NonSticky;
    // (a box shape takes half extents: the body is the plank drawn, not twice its size, which stood
    // out unseen on either side and held a sticky creature carried past in the air)
    auto box = shelf->AddComponent<B2DBoxShape>();
    box->width = kHubShelfWidth * 0.5f;
    box->height = kHubShelfThickness * 0.5f;
    box->friction = 0.6f;
    shelf->AddComponent<LabShelfCollider>();
    shelf->SetActive(true);
}

} // namespace

void PlaceToolButtons(const LabPlaces& lab) {
    if (!lab.root) return;
    auto tools = Child(lab.root, "Tools");
    for (const auto& t : kHubTools) BuildHubTool(tools, t);
    // The room's drag, asked last of the lab's touch handlers.
    auto drag = Child(lab.root, "LabDrag");
    drag->SetActive(false);
    if (lab.mainCamera) drag->AddComponent<LabDrag>()->Cam = lab.mainCamera->GetComponent<LabCamera>();
    drag->SetActive(true);
    PlaceHubShelf(lab);
    PlaceHubCreatureParts(lab);
}

void PlaceLabIntro(const LabPlaces& lab) {
    if (!lab.root) return;
    auto go = Child(lab.root, "LabIntro");
    go->SetActive(false);
    auto intro = go->AddComponent<LabIntro>();
    if (lab.mainCamera) {
        intro->labCam = lab.mainCamera->GetComponent<LabCamera>();
        intro->cam = lab.mainCamera;
    }
    if (auto drag = GameObject::Find("LabDrag")) intro->labDrag = drag->GetComponent<LabDrag>();
    // The tools in the introduction's order: the three on the left, then the toy box and the two on
    // the right; a missing one is logged and stands as an empty place (its shake shakes nothing).
    const char* order[] = {SceneNames::kBurner,     SceneNames::kFreezer, SceneNames::kMixer, nullptr,
                           SceneNames::kOscillator, SceneNames::kSpinner};
    for (const char* scene : order) {
        const std::string name = scene ? std::string("Tool") + scene : std::string("ToyBox");
        auto tool = GameObject::Find(name);
        if (!tool) engine::Debug::LogWarning("[Lab] The introduction finds no " + name + " to shake");
        intro->ShakeObjects.push_back(tool);
        if (tool)
            if (auto button = tool->GetComponent<STColliderButton>()) intro->DisableButtons.push_back(button);
    }
    intro->shakePitches.assign(std::begin(kHubShakePitches), std::end(kHubShakePitches));
    if (auto home = GameObject::Find(LabScenes::kHomeButton)) intro->DisableObjects.push_back(home);
    // (switched off with its object, the home button starts over: usable 1 s after it is back)
    intro->switchOnHomeButton = [](GameObject& go) {
        if (auto back = go.GetComponent<BackButton>()) back->Activate();
    };
    go->SetActive(true);
}

} // namespace Zintra
