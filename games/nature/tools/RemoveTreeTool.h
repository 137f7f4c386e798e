// RemoveTreeTool: the axe. Every step under the finger cuts down each tree within RadianSize: the
// tree falls away from the finger (horizontally) and its segment removes it once it has fallen. The
// swish loop plays while the finger moves; the cut trail and the chips are effects to come.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/tools/NatureTool.h"

namespace Feldra::Runtime::Nature {

class TreeController;

class GAMES_NATURE_API RemoveTreeTool : public NatureTool {
public:
    // The cutting radius in map units.
    float RadianSize = 2;
    engine::Ref<External::Zuduze::SASource> cutLoop;
    // Taken when the tool starts.
    TreeController* treeController = nullptr;

    void Start() override;
    void Selected(bool selectedByUser) override;
    void Unselected() override {}
    void Begin(const STTouchRef& touch) override;
    void Continue(const STTouchRef& touch) override;
    void End() override {}

    // One cutting step at a screen point; how many trees began to fall.
    int RemoveTrees(engine::Vector2 screenPos);
};

} // namespace Feldra::Runtime::Nature
