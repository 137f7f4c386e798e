// SelectionGUI: the ring under a dragged food or sticker on the plating table. It pops up, turns
// its texture round the circle while shown (once every uvOffsetTime seconds), and shrinks away;
// once gone it is switched off and waits in the plating table's pool (PlatingStation's
// selectionGuiPool) for the plating tool to hand it out again.
//
// Its ring is a CircularMesh on the same object (or `circularMesh`); the ring draws round from
// nothing as it appears and back as it goes.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Maroki {

class CircularMesh;

class GAMES_SUSHI_API SelectionGUI : public MasterBehaviour {
public:
    enum class SelectionGuiState { None = 0, Appear = 1, Disappear = 2 };

    SelectionGUI() = default;
    SelectionGUI(const SelectionGUI& o)
        : MasterBehaviour(o), appearCurve(o.appearCurve), disappearCurve(o.disappearCurve), appearTime(o.appearTime),
          disappearTime(o.disappearTime), ringAppearTime(o.ringAppearTime), uvOffsetTime(o.uvOffsetTime) {}

    // Found on the object when unset.
    engine::Ref<CircularMesh> circularMesh;
    engine::AnimationCurve appearCurve, disappearCurve;
    float appearTime = 0.5f;
    float disappearTime = 0.3f;
    float ringAppearTime = 0.3f;
    float uvOffsetTime = 3.0f;

    void Init() override;
    void Tick() override;

    void Disable();
    void Appear();
    void Disappear();
    void SetPosition(const engine::Vector3& position);
    bool IsEnabled() const { return _enabled; }
    float GetLastTimeInteracted() const { return _lastTimeInteracted; }
    SelectionGuiState state() const { return _guiState; }
    float uvOffset() const { return _uvOffset; }

private:
    float _circleAmountT = 0.0f, _appearT = 0.0f, _disappearT = 0.0f, _uvOffset = 0.0f;
    SelectionGuiState _guiState = SelectionGuiState::None;
    engine::Vector3 _endScale{1.0f};
    bool _enabled = false;
    float _lastTimeInteracted = 0.0f;
};

GAMES_SUSHI_API const char* ToString(SelectionGUI::SelectionGuiState state);
inline void PrintTo(SelectionGUI::SelectionGuiState state, std::ostream* os) { *os << ToString(state); }

} // namespace Maroki
