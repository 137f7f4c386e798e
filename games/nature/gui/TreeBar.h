// The tree bar: five tree kinds that swing into view (0.75 s) when the tree tool is tapped and
// away (0.5 s) when hidden; a choice moves the marker onto its button and sets the tree tool's
// brush; a finger that leaves a chosen button carries the kind straight onto the map.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/gui/Button.h"
#include "games/nature/gui/ToolBar.h"
#include "games/nature/gui/ToolBarView.h"

#include "engine/core/Routine.h"

#include <iosfwd>

namespace Feldra::Runtime::Nature {
class TreeTool;
}

namespace Feldra::Runtime::Gui {

// A button for one tree kind.
class GAMES_NATURE_API TreeButton : public Button {
public:
    TreeCategory TreeBrush = TreeCategory::None;
    engine::Vector3 pivot{0};
    engine::Ref<engine::Transform> SelectedIndicator;
    void Start() override;
};

class GAMES_NATURE_API TreeBarView : public ToolBarView {
public:
    enum class State { Intro = 0, Idle = 1, Outro = 2 };

    TreeButton* SpruceButton = nullptr;
    TreeButton* BirchButton = nullptr;
    TreeButton* PineButton = nullptr;
    TreeButton* AspenButton = nullptr;
    TreeButton* OakButton = nullptr;
    State state = State::Outro;

    void CollectButtons() override;
    void LateStart() override;
    void Show(bool reversed) override;
    void Hide() override;
    bool IsAnimating() const { return state != State::Idle; }
    // Its routines stop with its object: none is counted as running any more.
    void OnDisable() override { m_Swinging = 0; }
    // Starts one swing per part: the kinds about their pivots, the whole view about (0, -2, 0).
    void Rotate(float sign, float time);

private:
    // One part turned by the whole angle about its pivot, at once.
    static void Turn(engine::Transform& part, engine::Vector3 pivot, engine::Vector3 axis, float angle);
    engine::Routine Swing(engine::Ref<engine::Transform> part, engine::Vector3 pivot, engine::Vector3 axis, float angle,
                          float time, Button* hiddenIcon);
    // Swings still running; the intro ends (Idle) when its last one does, not its first.
    int m_Swinging = 0;
    // A bar shown in the frame it was made in (the first tap on the tree tool) swings in once its
    // start has folded it away, not before: the fold would undo the intro's first frames.
    bool m_Started = false;
    bool m_ShowPending = false;
    bool m_ShowReversed = false;
};
GAMES_NATURE_API void PrintTo(TreeBarView::State state, std::ostream* os);

class GAMES_NATURE_API TreeBar : public ToolBar {
public:
    engine::Ref<Nature::TreeTool> treeTool;
    engine::Ref<TreeBarView> view;
    engine::Ref<engine::Transform> SelectedIndicator;

    void VisibleUpdate() override;
    void Hide() override;
    void Show() override;
    void Update() override;

private:
    void Choose(TreeButton* button);
    void CloseCheck(TreeButton* button, TouchRef touch);
};

} // namespace Feldra::Runtime::Gui
