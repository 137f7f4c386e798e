// The lab's toy box and its toys (placed by the lab's assembly): the box on the floor at the right,
// its lid and its "toyBoxClicked" clip, its tap as a collider button, its opening at the creature's
// plane just above its rim, the four toys it holds (the tin robot the magnetic one) and two places
// on the floor to the left where a magnetic creature finds the robot laid out.
#include "games/elements_lab/scenes/LabParts.h"

#include "games/elements_lab/base/TouchPriority.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/kit/ScopedAssets.h"
#include "games/elements_lab/lab/ToyBox.h"
#include "games/elements_lab/lab/ToyTemplates.h"
#include "games/elements_lab/scenes/LabScene.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace Zintra {

namespace ToysPlaces {
// The box stands on the floor at the right, behind the creature's plane (the creature and the toys
// pass in front of it); its opening is in that plane, above the rim.
inline constexpr float kBoxX = 5.3f;
inline constexpr float kBoxZ = 1.2f;
inline constexpr float kBoxWidth = 2.6f, kBoxHeight = 1.7f, kBoxDepth = 1.8f;
inline constexpr float kOpeningAbove = 0.4f;
// The toys in the box, by template; the magnetic one's index among them.
inline constexpr const char* kToys[] = {"Lab/Toys/ToyBall", "Lab/Toys/ToyDuck", "Lab/Toys/ToyBlock",
                                        "Lab/Toys/ToyRobot"};
inline constexpr int kMagneticToy = 3;
// Where a magnetic creature finds the magnetic toy: on the floor, left of the middle.
inline constexpr float kMagnetPlacesX[] = {-4.6f, -2.4f};
inline constexpr const char* kBoxTag = "ToyBox";
inline constexpr const char* kOpeningTag = "ToyBoxOpening";
} // namespace ToysPlaces

namespace {

using engine::GameObject;
using engine::Ref;
using GamesKit::SceneBuilding::Child;

void DrawToysPart(const Ref<GameObject>& go, const char* model, const Ref<engine::Material>& material) {
    auto mesh = ScopedAssets::Load<engine::Mesh>(std::string("Models/") + model + ".mesh");
    if (!mesh) engine::Debug::LogWarning(std::string("[Lab] No model ") + model + " for the toy box");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
}

} // namespace

void PlaceToys(const LabPlaces& lab) {
    using namespace ToysPlaces;
    if (!lab.root) return;
    auto material = ScopedAssets::Load<engine::Material>("Materials/ToyMat.mat");
    if (!material) engine::Debug::LogWarning("[Lab] No material ToyMat for the toy box");

    auto boxObject = Child(lab.root, "ToyBox", {kBoxX, LabScenes::kFloorY, kBoxZ});
    boxObject->SetActive(false);
    // (scripted fingers find the box, its opening and the toys by their tags)
    boxObject->SetTag(kBoxTag);
    DrawToysPart(boxObject, "ToyBox", material);
    auto lid = Child(boxObject, "Lid", {kBoxWidth / 2.0f + 0.06f, kBoxHeight, 0.0f});
    DrawToysPart(lid, "ToyBoxLid", material);
    auto clips = boxObject->AddComponent<engine::Animation>();
    clips->SetPlayAutomatically(false);
    clips->AddClip(ToyBoxClickedClip("Lid"), ToyBox::kClickedClip);

    // The tap: the box's own collider, asked before the tools and after the toys and the creature.
    auto collider = boxObject->AddComponent<engine::BoxCollider>();
    collider->SetCenter({0.0f, kBoxHeight / 2.0f, 0.0f});
    collider->SetSize({kBoxWidth, kBoxHeight, kBoxDepth});
    auto button = boxObject->AddComponent<STColliderButton>();
    button->UsePrioity = true;
    button->Prioity = TouchPriority::Tools;
    button->MainCamera = lab.mainCamera;

    auto box = boxObject->AddComponent<ToyBox>();
    box->btn = button;
    auto opening = Child(boxObject, "Opening", {0.0f, kBoxHeight + kOpeningAbove, -kBoxZ});
    opening->SetTag(kOpeningTag);
    box->Opening = opening->transform();
    for (const char* path : kToys) {
        auto toy = ScopedAssets::Load<GameObject>(ScopedAssets::TemplateKey(path));
        if (!toy) {
            engine::Debug::LogWarning(std::string("[Lab] No toy ") + path + " in the game's content");
            continue;
        }
        box->ToyPrefabs.push_back(toy);
    }
    // (the index counts among the toys that loaded: a missing one before it would shift it)
    if (box->ToyPrefabs.size() == std::size(kToys)) box->MagneticToysAmongPrefabs = {kMagneticToy};
    for (size_t i = 0; i < std::size(kMagnetPlacesX); ++i) {
        auto place = Child(lab.root, "MagneticToyPlace" + std::to_string(i),
                           {kMagnetPlacesX[i], LabScenes::kFloorY + 0.8f, 0.0f});
        box->PlacementsForMagneticToys.push_back(place->transform());
    }
    boxObject->SetActive(true);
}

} // namespace Zintra
