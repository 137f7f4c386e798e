// LabParts: what the lab scene's assembly hands to the parts others place in it, and those parts'
// placing calls, each in its own file: tool buttons, intro, drag and shelf (HubParts.cpp), toys
// (ToysParts.cpp), gauges and clock (MixParts.cpp), the pull-down chart (TitleParts.cpp). The lab
// calls them in that order, after its room, creature and interface are in.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Zintra {

class BlobController;
class DedozaZazad;
class EvolutionTracker;
class SceneSwitch;

struct LabPlaces {
    engine::Ref<engine::GameObject> root;       // "Lab"
    engine::Ref<engine::Camera> mainCamera;     // "Main Camera": the room's perspective camera
    engine::Ref<engine::Camera> guiCamera;      // "GuiCamera": the orthographic interface, 10 units tall
    engine::Ref<DedozaZazad> touches;           // the scene's dispatcher
    engine::Ref<BlobController> creature;       // "Blob"
    engine::Ref<SceneSwitch> sceneSwitch;       // on the main camera
    engine::Ref<EvolutionTracker> tracker;      // "EvolutionTracker"
    engine::Ref<engine::GameObject> controller; // "LabController"'s object
};

GAMES_ELEMENTS_LAB_API void PlaceToolButtons(const LabPlaces& lab);
GAMES_ELEMENTS_LAB_API void PlaceToys(const LabPlaces& lab);
GAMES_ELEMENTS_LAB_API void PlaceGauges(const LabPlaces& lab);
GAMES_ELEMENTS_LAB_API void PlacePulldownChart(const LabPlaces& lab);

} // namespace Zintra
