// Tool buttons: touchable objects of a station. Pressing one selects its tool through the tool
// manager; while its station is current a button shows whether its tool is the selected one with
// its "activate", "idleUse" and "deactivate" clips (the look changes on the first station update
// after the selection changed, and only while the station is current; a station that ends shows
// the unselected look). Buttons take no touches themselves: ToolGUIStations casts each new press
// against the current station's buttons, presses the one hit, and releases it when the followed
// touch ends over it while the view was not dragged; it also drives the buttons' station hooks
// (start, update, end) as the view arrives at, rests on and leaves their station.
//
// ToolGUISelectStation: a select-station button of the bench. Pressed and let go over it, it takes
// the view into its sub-station ("activate" as the finger comes on, "close" as a reminder when the
// bench starts again). A release the touch library forced (the app pausing) chooses nothing.
//
// SelectStationToolGUI: switches to another main station when the touch that pressed it ends with
// one of the authored motions (a mask over Motion). The horizontal test is "leftward and SwipeLeft
// in the mask, else SwipeRight in the mask", so a button with SwipeRight alone also switches on a
// leftward swipe; a slide of the view makes the button forget its touch.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/stations/Station.h"
#include "games/sushi/tools/Tool.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Animation;
class AnimationState;
class Collider;
class Transform;
} // namespace engine

namespace Maroki {

class StationManager;

class GAMES_SUSHI_API ToolGUI : public MasterBehaviour {
public:
    enum class AnimationPlayMode { CrossFade = 0, PlayQueued = 1 };

    ToolGUI() = default;
    ToolGUI(const ToolGUI& o)
        : MasterBehaviour(o), tool(o.tool), station(o.station), touchCollider(o.touchCollider),
          newToolAnimation(o.newToolAnimation), decreaseSensitivityToStartDrag(o.decreaseSensitivityToStartDrag),
          canBeRememberedAsSelectedToolGUI(o.canBeRememberedAsSelectedToolGUI) {}

    // The physics layer of every button's collider: "Vumo9", resolved by the first set-up.
    static int& layer();

    ToolType tool = ToolType::None;
    // The station the button belongs to.
    StationType station = StationType::None;
    engine::Ref<engine::Collider> touchCollider;
    engine::Ref<engine::Animation> newToolAnimation;
    bool decreaseSensitivityToStartDrag = false;
    bool canBeRememberedAsSelectedToolGUI = true;

    virtual bool IsInterestedInTouchRay(const engine::Ray& ray) const;
    virtual void PressOnToolGUI(const STTouchRef& touch);
    virtual void ReleaseOnToolGUI(const STTouchRef& touch);
    virtual void AnimateSelectGUI();
    virtual void AnimateUnselectGUI();
    virtual bool IsSelectedTool(ToolType type) const { return type == tool; }
    virtual void OnStationEnable();
    virtual void OnStationStart() {}
    virtual void OnStationUpdate();
    virtual void OnStationEnd();
    virtual void OnStationDisable();

    bool HasCollider(const engine::Collider* collider) const { return collider && collider == touchCollider.get(); }
    void _OnStationStart();
    void _OnStationUpdate();
    void _OnStationEnd();
    void PokeAnimation();
    bool ShowsSelected() const { return _guiShowsSelected; }
    bool HasPendingQueuedAnimation() const { return _pendingQueuedAnimation != nullptr; }

    void Setup() override;
    void Tick() override;

protected:
    bool PlayAnimationIfExists(engine::Animation* animation, const std::string& name, AnimationPlayMode mode);
    void SetColliderEnabled(bool on);

    ToolManager* _toolManager = nullptr;
    StationManager* _stationManager = nullptr;

private:
    engine::Ref<engine::AnimationClip> _pendingQueuedAnimation;
    std::string _pendingToFinishAnimation;
    float _animationLength = 0.0f;
    engine::WrapMode _lastPlayedAnimationWrapMode = engine::WrapMode::Default;
    bool _guiShowsSelected = false;
};

class GAMES_SUSHI_API ToolGUISelectStation : public ToolGUI {
public:
    ToolGUISelectStation() = default;
    ToolGUISelectStation(const ToolGUISelectStation& o)
        : ToolGUI(o), stationType(o.stationType), zoomTargetPivot(o.zoomTargetPivot),
          foodSpawnTransform(o.foodSpawnTransform), localMeshAnimation(o.localMeshAnimation),
          selectionEffect(o.selectionEffect), secondarySelectionEffect(o.secondarySelectionEffect),
          closingEffect(o.closingEffect), timedEffectLoop(o.timedEffectLoop), effectLoopTime(o.effectLoopTime) {}

    StationType stationType = StationType::None;
    engine::Ref<engine::Transform> zoomTargetPivot;
    engine::Ref<engine::Transform> foodSpawnTransform;
    // The button's own clips "activate" and "close".
    engine::Ref<engine::Animation> localMeshAnimation;
    engine::Ref<SAEffect> selectionEffect;
    engine::Ref<SAEffect> secondarySelectionEffect;
    engine::Ref<SAEffect> closingEffect;
    engine::Ref<SALoop> timedEffectLoop;
    float effectLoopTime = 0.5f;
    // The bench's choice of this button (zoom into stationType); the station manager's selection
    // when none is given.
    std::function<void(ToolGUISelectStation&)> onSelect;

    void PressOnToolGUI(const STTouchRef& touch) override;
    void ReleaseOnToolGUI(const STTouchRef& touch) override;
    void OnStationStart() override;
    void OnStationUpdate() override;
    void OnStationEnd() override;
    void OnHoverStart();
    void OnHoverEnd() { _isHovered = false; }
    void OnHoverSelect();
    void Remind();
    bool IsHovered() const { return _isHovered; }
    int selectionEffectID() const { return _selectionEffectID; }
    int secondarySelectionEffectID() const { return _secondarySelectionEffectID; }
    void Setup() override;

private:
    engine::Ref<SASource> _timedEffectLoopSource;
    // Play ids of the hover sounds last started; -1 before the first.
    int _selectionEffectID = -1;
    int _secondarySelectionEffectID = -1;
    float _effectLoopStartingTime = -1000.0f;
    STTouchRef _touch;
    bool _isHovered = false;
};

enum class Motion { None = 0, SwipeLeft = 1, SwipeRight = 2, SwipeUp = 3, SwipeDown = 4, Tap = 5 };
inline constexpr int MotionBit(Motion m) { return 1 << static_cast<int>(m); }

// What a released touch asks of a station switch button with that motion mask.
struct GAMES_SUSHI_API SwitchMotion {
    bool horizontallySlid = false, verticallySlid = false;
    float lastDeltaX = 0.0f, lastDeltaY = 0.0f;
    bool rayHitsBounds = false;
    static bool Selects(int activationMotions, const SwitchMotion& m);
};

class GAMES_SUSHI_API SelectStationToolGUI : public ToolGUI {
public:
    SelectStationToolGUI() = default;
    SelectStationToolGUI(const SelectStationToolGUI& o)
        : ToolGUI(o), activationMotions(o.activationMotions), selectedStation(o.selectedStation) {}
    int activationMotions = 0;
    StationType selectedStation = StationType::None;
    // The fridge's scrolling (none: never scrolling).
    std::function<bool()> fridgeIsScrolling;

    void PressOnToolGUI(const STTouchRef& touch) override;
    void OnStationStart() override;
    void OnStationUpdate() override;
    void OnStationEnd() override;
    void Select();
    void Setup() override;

private:
    STTouchRef _touch;
};

// The counter's poke button: a press selects its tool and pokes the customer waiting there (the
// customers come later: with none, the poke does nothing).
class GAMES_SUSHI_API CharacterPokeTool : public ToolGUI {
public:
    CharacterPokeTool() = default;
    CharacterPokeTool(const CharacterPokeTool& o) : ToolGUI(o) {}
    // The customer manager's active customer pokes; false when there is nobody to poke.
    std::function<bool()> pokeAtServingStation;
    int pokes() const { return _pokes; }
    void PressOnToolGUI(const STTouchRef& touch) override;

private:
    int _pokes = 0;
};

// Drives the tool buttons of the stations: their station hooks, the presses and the releases.
// Each station remembers one button: its first until the child presses another (a button that
// may not be remembered leaves none). A station that selects its tool on entry has its remembered
// button pressed again, without a touch, every time it starts, so at the hot plate the frying tool
// is chosen as the view arrives.
class GAMES_SUSHI_API ToolGUIStations : public MasterBehaviour {
public:
    ToolGUIStations() = default;
    ToolGUIStations(const ToolGUIStations& o) : MasterBehaviour(o), buttons(o.buttons) {}
    // Authored; when empty, every tool button of the loaded scenes at set-up.
    std::vector<engine::Ref<ToolGUI>> buttons;

    ToolGUI* PressedButton() const { return _pressed; }
    ToolGUI* RememberedButton(StationType type) const;
    // The station's choice of one of its buttons without a touch: pressed, and remembered (when
    // it may be) so that it is pressed again as the station starts next.
    void SelectToolGUI(ToolGUI& button);
    void OnTouch(const STTouchList& touches);

    void Setup() override;
    void LateTick() override;
    void Unsetup() override;

private:
    ToolGUI* HitButton(const STTouch& touch) const;
    void Remember(ToolGUI& button);
    StationManager* _stationManager = nullptr;
    Station* _startedStation = nullptr;
    ToolGUI* _pressed = nullptr;
    STTouchRef _touch;
    std::map<StationType, ToolGUI*> _remembered;
    bool _subscribed = false;
};

} // namespace Maroki
