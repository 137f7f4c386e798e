// The dig tool's selection sound; its steps are the raise tool's with a negative strength.
#include "games/nature/tools/DigTool.h"

#include "games/nature/tools/ToolSounds.h"

namespace Feldra::Runtime::Nature {

void DigTool::Selected(bool selectedByUser) {
    if (selectedByUser) ToolSounds::PlayEffect("SelectDig");
}

} // namespace Feldra::Runtime::Nature
