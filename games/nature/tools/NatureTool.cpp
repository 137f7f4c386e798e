// The tools' base: the tool controller taken at start, and the animals' flight from a tool.
#include "games/nature/tools/NatureTool.h"

#include "games/nature/tools/ToolController.h"

namespace Feldra::Runtime::Nature {

void NatureTool::Start() { toolController = ToolController::Instance(); }

ToolController* NatureTool::Controller() {
    if (!toolController) toolController = ToolController::Instance();
    return toolController ? toolController.get() : nullptr;
}

void NatureTool::InteractWithAnimals(const engine::Vector3& worldPos) {
    // The island has no animals yet, so none flees.
    (void)worldPos;
}

} // namespace Feldra::Runtime::Nature
