// The tray's two sub-trays, its flap and the throw-into-tray button.
//
// SubTray: one of the tray's two rows (the plates, the condiments), shown one at a time. A hidden
// row slides down out of the tray; a shown one slides back up, along its own curve (or at once:
// the next tick lands at the end). Both rows here are drawn by the tray's one view, so the row's
// items move instead of a camera of their own: `itemsGroup` goes down by `hideDrop` to hide.
// PlatesTray is the row of plates.
//
// TrayFlap: the tab at the tray's edge that shows which row is chosen (the food or the condiments
// look) and folds down by 45 degrees in 0.2 s as the tray closes, back as it opens.
//
// ThrowIntoTrayButton: a round button beside the tray that sweeps every table food into the tray;
// the tray shows it (growing in) while the table holds food and hides it (shrinking away).
// It turns into a throw-into-trash button in trash mode: its look plays "toTrash" (the tray look
// plays "toTray") and its colour blends to the mode's along that mode's curve.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Animation;
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace Maroki {

class TrayManager;

class GAMES_SUSHI_API SubTray : public SubComponent {
public:
    engine::Ref<engine::Transform> itemsGroup;
    float hideDrop = 2.0f;
    engine::AnimationCurve showCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.3f, 1.0f);
    engine::AnimationCurve hideCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.25f, 1.0f);

    virtual void Show(bool animate);
    virtual void Hide(bool animate);
    void Toggle() { _isShowing ? Hide(true) : Show(true); }
    bool IsAnimating() const { return _time != -1.0f; }
    bool IsShowing() const { return _isShowing; }
    // The row's height offset now (0 shown, -hideDrop hidden).
    float offset() const { return _offset; }

    void Setup() override;
    void Tick() override;

protected:
    void Animate(const engine::AnimationCurve& curve, float target, bool animate);
    TrayManager* _trayManager = nullptr;
    bool _isShowing = true;
    const engine::AnimationCurve* _curve = nullptr;
    float _time = -1.0f, _duration = 0.0f, _start = 0.0f, _end = 0.0f, _offset = 0.0f;
    float _originalY = 0.0f;
};

class GAMES_SUSHI_API PlatesTray : public SubTray {};

class GAMES_SUSHI_API TrayFlap : public SubComponent {
public:
    // Folds as the tray closes; its two looks (food, condiments) show which row is chosen.
    engine::Ref<engine::Transform> hidePivot;
    engine::Ref<engine::Transform> foodIndicator, condimentsIndicator;
    static constexpr float kFoldDegrees = 45.0f;
    static constexpr float kFoldDuration = 0.2f;

    float touchRadius = 0.18f;
    std::function<void()> onToggleSound;
    void Toggle();
    // Whether the ray meets the flap (round its fold pivot).
    bool Contains(const engine::Ray& ray) const;
    bool IsShowingPlates() const { return _isShowing; }
    bool IsFolding() const { return _hideTime >= 0.0f; }
    void Setup() override;
    void Tick() override;
    void Unsetup() override { onToggleSound = nullptr; }

private:
    void UpdateFlapTransforms();
    TrayManager* _trayManager = nullptr;
    bool _isShowing = true;
    bool _isTrayOpen = true;
    engine::Quaternion _hideOriginalRotation{1, 0, 0, 0}, _hideStart{1, 0, 0, 0}, _hideTarget{1, 0, 0, 0};
    float _hideTime = -1.0f;
    engine::Vector3 _selectedScale{1.0f};
};

class GAMES_SUSHI_API ThrowIntoTrayButton : public MasterBehaviour {
public:
    ThrowIntoTrayButton() = default;
    ThrowIntoTrayButton(const ThrowIntoTrayButton& o) : MasterBehaviour(o) {}

    TrayManager* tray = nullptr;
    engine::Ref<engine::Animation> buttonAnimation; // clips "toTray" and "toTrash"
    // The looks that take the colour: the first material of each (a model's face sub-mesh).
    std::vector<engine::Ref<engine::Renderer>> trayRenderer;
    engine::Color toTrayColor{0.95f, 0.42f, 0.36f, 1.0f};
    engine::Color toTrashColor{0.45f, 0.42f, 0.5f, 1.0f};
    engine::AnimationCurve toTrayColorCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.25f, 1.0f);
    engine::AnimationCurve toTrashColorCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.25f, 1.0f);
    float touchRadius = 0.4f;
    // Coming, it grows from nothing along showCurve; going, it shrinks along hideCurve (its size as
    // a part of its full size over seconds) and is switched off once gone; a switch midway starts
    // the other curve at once, one not animated lands at its end on the next tick.
    engine::AnimationCurve showCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.3f, 1.0f);
    engine::AnimationCurve hideCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.2f, 0.0f);
    // A tap while it shows calls onPress with the tap's screen x (the tray hides it and sweeps).
    std::function<void(float screenX)> onPress;

    // The tray shows and hides it.
    void Show(bool animate);
    void Hide(bool animate);
    bool IsShowAnimating() const { return _sizeTime >= 0.0f; }
    // Its size now as a part of its full size.
    float size() const { return _size; }

    void SetTray();
    void SetTrashCan();
    void SetCurve(engine::Color targetColor, const engine::AnimationCurve& curve);
    engine::Color color() const { return _color; }
    bool IsShown() const { return _visible; }
    bool Contains(const engine::Ray& ray) const;
    const engine::Ref<engine::Material>& trayMaterial() const { return _trayMaterial; }

    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    void Setup() override;
    void Tick() override;
    void Unsetup() override;

private:
    engine::Ref<engine::Material> _trayMaterial;
    const engine::AnimationCurve* _curve = nullptr;
    float _time = -1.0f, _duration = 0.0f;
    engine::Color _color{0.95f, 0.42f, 0.36f, 1.0f}, _startColor{0, 0, 0, 1}, _targetColor{0, 0, 0, 1};
    bool _trashMode = false;
    engine::Vector3 _shownScale{1.0f};
    bool _visible = false; // hidden until the tray shows it
    float _sizeTime = -1.0f, _size = 0.0f;
    GamesKit::Zuduze::STTouchRef _touch;
    bool _subscribed = false;
};

} // namespace Maroki
