// The lab's wall details.
#include "games/plant_lab/scenes/PlaceLabDetails.h"

#include "games/plant_lab/plants/ShadowManager.h"
#include "games/plant_lab/scenes/LabClock.h"
#include "games/plant_lab/scenes/LabCollisions.h"
#include "games/plant_lab/scenes/LabPlantShadow.h"
#include "games/plant_lab/scenes/LabShelf.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/VicinityGraph.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <string>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;

namespace {

// The clock hangs on the back wall, above the plant's floor and clear of the shelf units.
constexpr engine::Vector3 kClockAt{1.15f, 3.05f, LabCollisionLayout::kBackZ - 0.06f};
// Its hands lie this far in front of its face, the second hand frontmost.
constexpr float kHandsFront = -0.02f;

} // namespace

Ref<Clock> PlaceLabDetails(const Ref<GameObject>& root, const Ref<engine::Camera>& mainCamera) {
    // The blob shadows, drawn after the main camera's picture; their objects stay in the room.
    if (mainCamera) {
        auto shadows = mainCamera->gameObject()->AddComponent<ShadowManager>();
        shadows->shadowParent = GamesKit::SceneBuilding::Child(root, "BlobShadows")->transform();
        GamesKit::SceneBuilding::Child(root, "PlantShadow")->AddComponent<LabPlantShadow>();
    }
    // Who is near whom among the lab's plants.
    GamesKit::SceneBuilding::Child(root, "Vicinity")->AddComponent<LabVicinity>();
    // The shelf units give under the plant: each tilts on its own boards' weight.
    for (const char* unit : {"LabShelf", "LabShelfRight"}) {
        auto found = root->transform()->Find(unit);
        if (!found) {
            engine::Debug::LogWarning(std::string("[Lab] No shelf unit ") + unit + ": it does not tilt");
            continue;
        }
        auto shelf = found->gameObject()->AddComponent<LabShelf>();
        shelf->colliders = found->gameObject()->GetComponentsInChildren<engine::Collider>(true);
    }
    auto face = PlaceLabProp(root, "LabClock", kClockAt);
    auto clock = face->AddComponent<Clock>();
    clock->hoursTrans = PlaceLabProp(face, "LabClockHourHand", {0.0f, 0.0f, kHandsFront})->transform();
    clock->minutesTrans = PlaceLabProp(face, "LabClockMinuteHand", {0.0f, 0.0f, kHandsFront})->transform();
    clock->secondsTrans = PlaceLabProp(face, "LabClockSecondHand", {0.0f, 0.0f, kHandsFront})->transform();
    // A tick: a quick sweep that overshoots a little and settles.
    clock->secondsCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.08f, 1.15f}, {0.16f, 0.95f}, {0.22f, 1.0f}});
    return clock;
}

} // namespace Gruvio
