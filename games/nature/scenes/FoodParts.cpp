// The "Main" scene's food parts and the zoom view's touches on food and animals.
//
// [SECTION] Food
// [SECTION] Taps and photos
// [SECTION] Globe
// [SECTION] Assembly
#include "games/nature/scenes/FoodParts.h"

#include "games/nature/scenes/SceneParts.h"

#include "games/nature/camera/CameraRotation.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/BioGrid.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/ecosystem/FoodTemplates.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/GuiElement.h"
#include "games/nature/tools/CameraTool.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/FoodInventoryController.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SubFoilageController.h"

#include "games/kit/sound/SABase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <vector>

namespace Feldra::Scenes {

namespace Nat = Runtime::Nature;
namespace Cam = Runtime::Camera;
namespace Gui = Runtime::Gui;

namespace {

// The photo's sweep: a sphere of this radius moved this far along the view.
constexpr float kPhotoSweepRadius = 4;
constexpr float kPhotoSweepLength = 20;

// [SECTION] Food -----------------------------------------------------------------------------------

void AddFood(const engine::Ref<engine::GameObject>& root, Nat::NatureController& nature) {
    AddPart(root, "FoodInventoryController")->AddComponent<Nat::FoodInventoryController>();
    auto* registry = root->GetComponentInChildren<Nat::SubFoilageController>().get();
    if (!registry) return;
    // The templates wait inactive under the scene and go with it.
    auto holder = AddPart(root, "FoodTemplates");
    holder->SetActive(false);
    registry->FoodPrefabs = Nat::FoodTemplates::LoadAll(holder->transform());
    // Eating takes its time: the food keeps most of itself until the meal's last third.
    registry->EateCurve = engine::AnimationCurve({{0, 0}, {0.6f, 0.15f}, {1, 1}}, engine::CurveInterpolation::Smooth);
    auto& w = nature.hooks;
    w.ActivateFood = [registry] { registry->ActivateFood(); };
    w.DeactivateFood = [registry] { registry->DeactivateFood(); };
}

// [SECTION] Taps and photos ------------------------------------------------------------------------

// The animal a collider belongs to (its own object or an ancestor's), or null.
engine::Ref<Nat::AnimalGameObject> AnimalOf(const engine::Ref<engine::Collider>& collider) {
    return collider ? collider->GetComponentInParent<Nat::AnimalGameObject>(true)
                    : engine::Ref<Nat::AnimalGameObject>{};
}

// What a photo or the zoom view frames on an animal: a bone of its shown model, else its body.
engine::Ref<engine::Transform> FramedBone(const engine::Ref<Nat::AnimalGameObject>& animal, bool topOfHead) {
    if (!animal || !animal->ActiveBones) return {};
    return topOfHead ? animal->ActiveBones->TopHeadBone : animal->ActiveBones->HeadBone;
}

// Every animal template gets a touch sphere on the animal layer, so that its copies answer a tap
// and the photo's sweep.
void GiveAnimalsTouchSpheres(const engine::Ref<engine::GameObject>& root) {
    // Found under the root: the scene is still being built and nothing of it is enabled yet.
    auto grid = root->GetComponentInChildren<Nat::BioGrid>(true);
    if (!grid) return;
    for (const auto& population : grid->AnimalPopulations) {
        if (!population) continue;
        for (const auto& animal : population->Animals) {
            if (!animal || animal->GetComponent<engine::SphereCollider>()) continue;
            auto look = animal->GetComponent<Nat::AnimalGameObject>();
            const float radius = look ? std::max(look->Radius, 0.3f) : 0.6f;
            auto sphere = animal->AddComponent<engine::SphereCollider>();
            sphere->SetRadius(radius);
            sphere->SetCenter({0, radius, 0});
            animal->SetLayer(kAnimalLayer);
        }
    }
}

void WireTaps(Cam::ZoomViewCameraController& zoom) {
    zoom.FoodLayer = 1 << Nat::kFoodLayer;
    zoom.AnimalLayer = 1 << kAnimalLayer;
    zoom.hooks.FoodTapped = [](const engine::Ref<engine::Collider>& collider, const GamesKit::Zuduze::STTouch& touch) {
        if (!collider) return;
        if (auto food = collider->GetComponentInParent<Nat::FoodGameObject>(true)) food->OnTouchRelease(touch);
    };
    zoom.hooks.AnimalTargeted = [](const engine::Ref<engine::Collider>& collider) -> engine::Ref<engine::Transform> {
        auto animal = AnimalOf(collider);
        if (!animal) return {};
        animal->Targeted();
        return FramedBone(animal, false);
    };
}

void WirePhotos(const engine::Ref<engine::GameObject>& zoomInToolBar, Cam::ZoomViewCameraController& zoom,
                Nat::NatureController& nature) {
    if (!zoomInToolBar) return;
    auto camera = zoomInToolBar->GetComponent<Nat::CameraTool>();
    if (!camera) return;
    Cam::ZoomViewCameraController* z = &zoom;
    Nat::NatureController* world = &nature;
    auto& h = camera->hooks;
    h.FollowedTransform = [z] { return z->GetTarget(); };
    h.ZoomCamera = [z] { return z->transform(); };
    h.InZoomView = [world] { return world->ViewMode == NatureViewMode::ZoomView; };
    h.SweepAnimals = [](engine::Vector3 origin, engine::Vector3 direction) {
        std::vector<Nat::PhotoCandidate> found;
        const engine::Ray ray(origin, direction);
        for (const auto& hit :
             engine::Physics::SphereCastAll(ray, kPhotoSweepRadius, kPhotoSweepLength, 1 << kAnimalLayer)) {
            auto collider = hit.collider();
            if (!collider) continue;
            auto body = collider->transform();
            auto top = FramedBone(AnimalOf(collider), true);
            found.push_back({body->position(), top ? top : body});
        }
        return found;
    };
}

// [SECTION] Globe ----------------------------------------------------------------------------------

// The globe slides in from the corner when the interface shows it and out when it hides it, and
// sounds while it turns.
void AddGlobeSlideAndSound(const engine::Ref<engine::GameObject>& root) {
    auto globe = root->GetComponentInChildren<Cam::CameraRotation>(true);
    if (!globe) return;
    auto slide = globe->gameObject()->AddComponent<Gui::GuiElement>();
    slide->SkipZ = true;
    slide->ShowPosition = {0, 0, 0};
    slide->HidePosition = {1.5f, 1.5f, 0};
    slide->AnimationDuration = 0.5f;
    auto sound = globe->gameObject()->AddComponent<engine::AudioSource>();
    // The globe starts it as it turns, never on waking.
    sound->SetPlayOnAwake(false);
    sound->SetLoop(true);
    Gui::GuiElement* s = slide.get();
    engine::AudioSource* source = sound.get();
    // The sound table's clip, taken when the globe first shows (the table fills as the scene starts).
    globe->GlobeGUIShow = [s, source] {
        s->Show();
        if (source->clip()) return;
        if (auto hub = Nat::AudioHub::Instance())
            if (hub->GlobeRotation && !hub->GlobeRotation->Clips.empty())
                source->SetClip(hub->GlobeRotation->Clips.front());
    };
    globe->GlobeGUIHide = [s] { s->Hide(); };
    globe->sound = sound;
}

} // namespace

// [SECTION] Assembly -------------------------------------------------------------------------------

void AddFoodParts(const engine::Ref<engine::GameObject>& root, Nat::NatureController& nature,
                  Cam::ZoomViewCameraController& zoom) {
    AddFood(root, nature);
    GiveAnimalsTouchSpheres(root);
    WireTaps(zoom);
    if (auto gui = root->GetComponentInChildren<Gui::GuiController>(true))
        WirePhotos(gui->ZoomInToolBarPrefab, zoom, nature);
    AddGlobeSlideAndSound(root);
}

} // namespace Feldra::Scenes
