// The interface floor's type registrations.
#include "games/sushi/interface/RegisterInterface.h"

#include "games/sushi/interface/AudioControllers.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/interface/MusicPlayer.h"
#include "games/sushi/interface/Radio.h"
#include "games/sushi/interface/RotationButton.h"
#include "games/sushi/interface/ScreenButtons.h"
#include "games/sushi/tools/FryingTool.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/SlicingTool.h"
#include "games/sushi/tools/SlicingToolAudioController.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/ToolGUI.h"
#include "games/sushi/tools/shaping/Shape.h"
#include "games/sushi/tools/shaping/ShapeMachine.h"
#include "games/sushi/tools/shaping/ShapeMesh.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Maroki {

// Each call names its class as a template argument, so this list is kept by hand: a new interface
// or tool class is registered here only once it has its own line and its header is included above.
// The list mixes kinds: the sound hubs are data objects, while MusicPlayer and RadioGUI are
// components added to game objects.
void RegisterInterface() {
    engine::TypeRegistry::Register<AudioHubRestaurant>();
    engine::TypeRegistry::Register<AudioHubFood>();
    engine::TypeRegistry::Register<AudioHubStartScene>();
    engine::TypeRegistry::Register<MusicPlayer>();
    engine::TypeRegistry::Register<RestaurantAudioController>();
    engine::TypeRegistry::Register<StartScreenAudioController>();
    engine::TypeRegistry::Register<RadioGUI>();
    // The tools, their buttons and the interface overlay.
    engine::TypeRegistry::Register<ToolManager>();
    // From here on most of the classes come from the headers under tools/, yet this one function
    // registers them together with the interface.
    engine::TypeRegistry::Register<ToolEmpty>();
    engine::TypeRegistry::Register<ToolTest>();
    engine::TypeRegistry::Register<ToolRadio>();
    engine::TypeRegistry::Register<PlatingTool>();
    engine::TypeRegistry::Register<RollingTool>();
    engine::TypeRegistry::Register<ShapeMachine>();
    engine::TypeRegistry::Register<ShapeMachineExtruder>();
    engine::TypeRegistry::Register<ShaperTool>();
    engine::TypeRegistry::Register<ShapeCreator>();
    engine::TypeRegistry::Register<ShapeMesh>();
    engine::TypeRegistry::Register<ServingTool>();
    engine::TypeRegistry::Register<SlicingTool>();
    engine::TypeRegistry::Register<SlicingToolAudioController>();
    engine::TypeRegistry::Register<CharacterPokeTool>();
    engine::TypeRegistry::Register<FryingPanToolGUI>();
    engine::TypeRegistry::Register<ToolGUI>();
    engine::TypeRegistry::Register<ToolGUISelectStation>();
    engine::TypeRegistry::Register<SelectStationToolGUI>();
    engine::TypeRegistry::Register<ToolGUIStations>();
    // UiButton and UiAnimationCurveButton are siblings, both built on MasterBehaviour. The
    // rotation button derives from the curve button and is listed after it.
    engine::TypeRegistry::Register<UiButton>();
    engine::TypeRegistry::Register<UiAnimationCurveButton>();
    engine::TypeRegistry::Register<UiAnimationCurveRotationButton>();
    // Inside this namespace the two anchor names mean the Maroki subclasses, not the GamesKit
    // classes of the same name. That matters for the 3D one, whose constructor picks the
    // restaurant policy and a distance of 10.
    engine::TypeRegistry::Register<ViewportAnchor>();
    engine::TypeRegistry::Register<ViewportAnchor3D>();
    engine::TypeRegistry::Register<RoomArrowButton>();
    engine::TypeRegistry::Register<StationNavigationCornerButtons>();
    engine::TypeRegistry::Register<GUIManager>();
}

} // namespace Maroki
