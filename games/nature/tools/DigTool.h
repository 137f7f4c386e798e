// DigTool: the raise tool with the raise tool's defaults; its scene object gives it a negative
// Strength (the overview bar's template does), so each step lowers the ground ahead of the finger
// and plays the dig loop. Only its selection sound differs.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/tools/RaiseTool.h"

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API DigTool : public RaiseTool {
public:
    void Selected(bool selectedByUser) override;
};

} // namespace Feldra::Runtime::Nature
