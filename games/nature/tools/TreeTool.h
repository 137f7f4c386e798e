// TreeTool: plants trees of the chosen brush under the finger and grows the brush's trees it
// passes over. Each step first grows every tree of the current brush within the brush radius
// (widened on small screens); then, once the planting delay has run out, it tries one spot on the
// rim of the brush circle at a random angle with a random model: under water it plants nothing
// (and tries again next frame), on free dry land it plants and waits BrushDelay (shortened on
// small screens) before the next one. So a finger resting on dry land plants at most one tree per
// 0.1 s (0.08 s on small screens).
//
// A brush list without the default brush, or a brush without models, plants nothing (logged once
// per selection); an unknown kind keeps the brush.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/tools/NatureTool.h"
#include "games/nature/world/TreeBrush.h"

#include <functional>
#include <memory>
#include <vector>

namespace Feldra::Runtime::Nature {

class TreeController;
class TreeObjectInstance;

class GAMES_NATURE_API TreeTool : public NatureTool {
public:
    // Index of the brush used while none was chosen.
    int DefaultBrush = 0;
    const TreeBrush* currentTreeBrush = nullptr;
    // Seconds left before the next tree may be planted.
    float placeTimer = 0;
    // The tree controller and its brushes by tree kind, taken when the tool starts.
    TreeController* treeController = nullptr;
    std::vector<std::shared_ptr<TreeBrush>> TreeBrushes;
    // Passes on small screens (null: never).
    engine::Ref<External::Zuduze::DeviceLockFilter> SmallScreenFilter;
    engine::Ref<External::Zuduze::SASource> growLoop;
    float SmallScreenGrowRadiusMultiplyer = 3.5f;
    float SmallScreenDelayMultiplyer = 0.8f;
    // Seconds between two planted trees; the brush's own delay (the brush assets carry none).
    float BrushDelay = 0.1f;

    // Up to the interface: the tree bar hides when the tool is left or a finger goes down.
    std::function<void()> HideTreeBar;

    void Start() override;

    void Selected(bool selectedByUser) override;
    void Unselected() override;
    void Begin(const STTouchRef& touch) override;
    void Continue(const STTouchRef& touch) override;
    void End() override {}

    // Chooses the brush of a kind (None and kinds without a brush keep the current one) and plays
    // the choice's sound either way.
    void SelectBrush(TreeCategory tree);
    // The chosen brush's kind; None while no brush is chosen.
    TreeCategory SelectedBrush() const;
    // The trees planted by this tool so far (tests and the session log read it).
    int PlantedCount() const { return m_Planted; }

    // One planting step at a screen point (Begin's and Continue's body).
    void PlaceTree(engine::Vector2 screenPos);

private:
    void TakeController();
    bool SmallScreen() const;
    int m_Planted = 0;
    bool m_LoggedNoBrush = false;
};

} // namespace Feldra::Runtime::Nature
