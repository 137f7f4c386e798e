// The stations' tools and tool buttons, put into the scene once the interface and the food are
// there: a round tool button on each sub-station's counter and on the plating table (pressed, it
// selects the station's tool and shows it chosen), the poke button at the serving counter, and the
// hooks through which the kitchen stations reach their tools, the food and (for later) the
// customers, the meal and the photo button. The customers, the meal and the photo are not there
// yet: their hooks do nothing, and the photo and change-customer buttons stay hidden.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/stations/Station.h"
#include "games/sushi/tools/Tool.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Maroki {

class AnimationCurveHub;
class FoodAudioController;
class AudioHubRestaurant;
class FoodDraggerController;
class FoodManager;
class Fridge;
class FryingPan;
class FryingTool;
class RollingTool;
class SlicingTool;
class StationLimitsHub;
class StationManager;
class ToolManager;

struct StationToolsParts {
    FoodManager* foodManager = nullptr;
    FoodDraggerController* draggers = nullptr;
    FoodAudioController* foodAudio = nullptr;
    FryingPan* pan = nullptr;
    // The fridge whose presses the fridge station's quiet tool keeps from the view's slides.
    Fridge* fridge = nullptr;
};

// The tool each station's button selects (None: the station has no tool button).
GAMES_SUSHI_API ToolType StationToolType(StationType station);

// The cutting board's knife, in the place of the tool manager's empty one for its kind, with the
// game's cutting curves and the limits' smallest sizes (either may be absent: the knife's own
// values stay); every cut it makes is counted for the play statistics. Its swoosh and the board's
// knock come from the restaurant's cutting sounds (none: the knife sweeps silently).
GAMES_SUSHI_API SlicingTool* PlaceSlicingTool(ToolManager& tools, const AnimationCurveHub* curves,
                                              const StationLimitsHub* limits,
                                              const AudioHubRestaurant* sounds = nullptr);

// The roll mat's tool gets the game's roll-tool curves, which its roll shapes read (absent: the
// shapes roll the plain cylinder). Returns the tool, none when the manager has no roll mat tool.
GAMES_SUSHI_API RollingTool* PlaceRollShapes(ToolManager& tools, const AnimationCurveHub* curves);

// The shape machine's sounds, from the restaurant's set (none: the machine stays silent).
GAMES_SUSHI_API void PlaceShapeMachineSounds(ToolManager& tools, const AudioHubRestaurant* sounds);

// The hot plate's frying tool, in the place of the tool manager's empty one for its kind, with the
// pan it drags and fries in and the pan's fire knob beside it (none without a pan).
GAMES_SUSHI_API FryingTool* PlaceFryingTool(StationManager& stations, ToolManager& tools, FryingPan* pan);

GAMES_SUSHI_API void AssembleStationTools(const engine::Ref<engine::GameObject>& root, StationManager& stations,
                                          ToolManager& tools, const StationToolsParts& parts);

} // namespace Maroki
