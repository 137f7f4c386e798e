// RotationGUI: the plating table's rotation guide. A round rotation button pops up beside a lifted
// food (or sticker) to invite a second finger: on the food's left while the food is in the left
// part of the screen, on its right from 0.4 of the screen across, below it near the top, above it
// elsewhere, with a pop as it jumps sides. While a second finger turns what is held, a back ring
// stands at the food, a disc under the turning finger and a thin line grows from that finger to the
// food.
//
// Its circles are CircularMeshes on child objects the scene gives it; the line is a LineGUI with
// the touch disc's material. Its two sounds go through `playSound` (filled by the scene).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>

namespace engine {
class Camera;
class Renderer;
} // namespace engine

namespace Maroki {

class CircularMesh;
class LineGUI;

class GAMES_SUSHI_API RotationGUI : public MasterBehaviour {
public:
    enum class RotationGuiState { None = 0, Appear = 1, Disappear = 2 };
    enum class Sound { Appear, Disappear };
    // Depth in front of the camera the touch disc stands at.
    static constexpr float kTouchDepth = 3.0f;

    RotationGUI();
    RotationGUI(const RotationGUI& o);
    ~RotationGUI() override;

    engine::Ref<CircularMesh> rotationButtonMesh, backMesh, touchPositionDiscMesh;
    engine::Ref<engine::Renderer> rotationButtonArrowRenderer;
    engine::AnimationCurve appearCurve, disappearCurve, rotationButtonChangePosCurve;
    float appearTime = 0.5f;
    float disappearTime = 0.3f;
    float lineAppearTime = 0.25f;
    std::function<void(Sound, const engine::Vector3& at)> playSound;

    void Init() override;
    void Tick() override;
    void Unsetup() override;

    void Disable();
    void DisableRotationButton();
    void AppearRotationButton();
    void DisappearRotationButton();
    void Appear();
    void Disappear(bool appearRotationButton);
    void SetFoodPosition(const engine::Vector3& position);
    void SetTouchPosition(const GamesKit::Zuduze::STTouch& touch);
    // The same with a world point (the touch already taken into the world).
    void SetTouchWorldPosition(const engine::Vector3& position) { _touchPos = position; }

    RotationGuiState state() const { return _guiState; }
    RotationGuiState buttonState() const { return _guiRotationButtonState; }
    bool IsEnabled() const { return _enabled; }
    bool IsRotationButtonEnabled() const { return _rotationButtonEnabled; }
    const engine::Vector3& rotationButtonTargetLocalPos() const { return _rotationButtonTargetLocalPos; }
    bool IsRotationButtonChangingPosition() const { return _rotationButtonChangePosT >= 0.0f; }
    LineGUI* touchPositionLine() const { return _touchPositionLine.get(); }

private:
    void SetRenderer(const engine::Ref<CircularMesh>& mesh, bool on);

    std::unique_ptr<LineGUI> _touchPositionLine;
    engine::Ref<engine::Camera> _mainCam;
    float _appearT = 0.0f, _disappearT = 0.0f, _lineLerpT = 0.0f;
    RotationGuiState _guiState = RotationGuiState::None;
    engine::Vector3 _endScaleFoodGui{1.0f}, _endScaleTouchGui{1.0f};
    bool _enabled = false;
    float _appearRotationButtonT = -1.0f, _disappearRotationButtonT = 0.0f;
    float _rotationButtonChangePosT = -1.0f, _rotationButtonChangePosDuration = 0.0f;
    bool _rotationButtonEnabled = false;
    RotationGuiState _guiRotationButtonState = RotationGuiState::None;
    engine::Vector3 _endScaleRotationButtonGui{1.0f};
    engine::Vector3 _rotationButtonTargetLocalPos{0.0f};
    engine::Vector3 _foodPos{0.0f}, _touchPos{0.0f}, _touchLineLerpEndPos{0.0f};
};

GAMES_SUSHI_API const char* ToString(RotationGUI::RotationGuiState state);
inline void PrintTo(RotationGUI::RotationGuiState state, std::ostream* os) { *os << ToString(state); }

} // namespace Maroki
