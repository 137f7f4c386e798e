// The restaurant's interface, put into the scene as it is built: the tool manager with a tool per
// tool type (an empty tool until the real one comes; the plating tool, roll mat and shape machine
// idle), the tool buttons' station driver, the bench's select-station buttons and its radio, the
// interface camera with the two corner arrows, and the GUI manager with its back button (the photo
// and change-customer buttons stay hidden). The built models are used when the game's content is
// there; without it each piece keeps its touch area on a plain stand-in.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Maroki {

class GUIManager;
class StationManager;
class ToolManager;

struct InterfaceParts {
    ToolManager* toolManager = nullptr;
    GUIManager* guiManager = nullptr;
    engine::Ref<engine::Camera> guiCamera;
};

GAMES_SUSHI_API InterfaceParts AssembleInterface(const engine::Ref<engine::GameObject>& root,
                                                 const engine::Ref<engine::Camera>& mainCamera,
                                                 StationManager& stationManager);

} // namespace Maroki
