// The tools' types by name.
#include "games/nature/tools/NatureTools.h"

#include "games/nature/tools/CameraTool.h"
#include "games/nature/tools/DigTool.h"
#include "games/nature/tools/FoodTool.h"
#include "games/nature/tools/RaiseTool.h"
#include "games/nature/tools/RemoveTreeTool.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/tools/TreeTool.h"
#include "games/nature/tools/ZoomTool.h"

#include "engine/core/TypeOf.h"

namespace Feldra::Runtime::Nature {

// Every tool type needs its own line here to be found by name; a derived tool is not covered by
// its base, which is why DigTool stands beside RaiseTool. Call this before a scene looks the tools
// up.
void RegisterNatureTools() {
    using engine::TypeRegistry;
    TypeRegistry::Register<ToolController>();
    TypeRegistry::Register<RaiseTool>();
    TypeRegistry::Register<DigTool>();
    TypeRegistry::Register<TreeTool>();
    TypeRegistry::Register<RemoveTreeTool>();
    TypeRegistry::Register<ZoomTool>();
    TypeRegistry::Register<FoodTool>();
    TypeRegistry::Register<CameraTool>();
}

} // namespace Feldra::Runtime::Nature
