// The kitchen's tools. Every tool is a component derived from Tool and is driven only by the one
// ToolManager master: the manager finds and sets up the tools, steps them each frame, keeps exactly
// one selected tool and hands it the frame's touches (it listens at the TOOL touch level, the lowest
// the game uses) and the touches a station decides to pass on.
//
// Tool turns the raw touch list into a gesture for its subclasses (OnTouchStart, OnTouchUpdate,
// OnTouchEnd). A single-touch tool treats every touch it holds as one gesture: it starts with the
// first touch taken, ends when the last held touch is released, and while it holds several each of
// them gets OnTouchUpdate every frame but only the most recent one drives the action update. A
// multi-touch tool starts and ends a gesture per touch. The action update gives every tool the same
// feedback: a one-shot or looping action sound when a subclass asked for one, a customer reaction,
// and a finger trail that jumps to the finger at a gesture's start (hidden for that update) and then
// follows it with a lag set by the curve hub's touch lerp curve.
//
// Sounds and customer reactions belong to floors above this one; they reach the tools through the
// ToolHooks the interface fills in (without them the tools are silent).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Maroki {

enum class ToolType {
    None = 0,
    Test = 1,
    AccessoriesPlacer = 2,
    Slicer = 3,
    RiceShaper = 4,
    RollTool = 5,
    FoodSpawner = 6,
    Serve = 7,
    ShaperTool = 8,
    Plating = 9,
    FryingTool = 10,
    Photo = 11,
    Radio = 12,
};
GAMES_SUSHI_API const char* ToString(ToolType type);

// The floors above fill these in; every hook may be empty.
struct GAMES_SUSHI_API ToolHooks {
    using PlayEffect =
        std::function<engine::Ref<SASource>(const engine::Ref<SAEffect>&, float pan, float volume, float pitch)>;
    using PlayLoop = std::function<engine::Ref<SASource>(const engine::Ref<SALoop>&, const engine::Ref<SASource>&,
                                                         float pan, float volume, float pitch)>;
    PlayEffect playEffect;
    PlayLoop playLoop;
    // The same, sounding from an object: the pan follows it while the sound plays.
    using PlayEffectAt = std::function<engine::Ref<SASource>(
        const engine::Ref<SAEffect>&, const engine::Ref<engine::Transform>&, float volume, float pitch)>;
    using PlayLoopAt =
        std::function<engine::Ref<SASource>(const engine::Ref<SALoop>&, const engine::Ref<SASource>&,
                                            const engine::Ref<engine::Transform>&, float volume, float pitch)>;
    PlayEffectAt playEffectAt;
    PlayLoopAt playLoopAt;
    // A sound stopped, or faded out over seconds, by the id of its play: a source handed out again
    // for another sound keeps playing that one.
    std::function<void(int playId)> stopEffectByPlayId;
    std::function<void(int playId, float seconds)> fadeOutEffectByPlayId;
    // The stereo pan of a screen x, in pixels.
    std::function<float(float)> pan;
    // Customer reactions: a one-shot (probability), a loop, an expression (true: big).
    std::function<void(int toolType, float probability)> reactionOneShot;
    std::function<void(int toolType)> reactionLoop;
    std::function<void(bool big)> reactionExpression;

    static ToolHooks& Get();
};

class GAMES_SUSHI_API Tool : public engine::Component {
public:
    enum class CharacterAnimationTriggerType { None = 0, OneShot = 1, Loop = 2, Expression = 3 };

    struct ToolAction {
        STTouchRef touch;
        float deltaTime = 0.0f;
        float time = 0.0f;
        engine::Vector3 touchWorldPos{0.0f};
        engine::Vector3 prevTouchWorldPos{0.0f};
    };

    Tool() = default;
    Tool(const Tool& o)
        : engine::Component(o), type(o.type), multiTouchTool(o.multiTouchTool), interactionPlane(o.interactionPlane),
          toolActionSound(o.toolActionSound), toolActionLoopSound(o.toolActionLoopSound),
          toolSelectSound(o.toolSelectSound), toolTrailTemplate(o.toolTrailTemplate),
          actionLoopParticleSystemTemplate(o.actionLoopParticleSystemTemplate),
          actionParticleSystemTemplate(o.actionParticleSystemTemplate) {}

    ToolType type = ToolType::None;
    bool multiTouchTool = false;
    // The plane the tool works on; its own transform when none.
    engine::Ref<engine::Transform> interactionPlane;
    engine::Ref<SAEffect> toolActionSound;
    engine::Ref<SALoop> toolActionLoopSound;
    engine::Ref<SAEffect> toolSelectSound;
    // The object copied as the finger trail (its trail renderer, when it has one, is cleared at
    // each jump); none means no trail.
    engine::Ref<engine::GameObject> toolTrailTemplate;
    // The particles at the finger during a gesture, and the puff of the one-shot action sound;
    // none means none.
    engine::Ref<engine::GameObject> actionLoopParticleSystemTemplate;
    engine::Ref<engine::GameObject> actionParticleSystemTemplate;

    virtual void LateSetup() {}
    virtual void Init() { _isSelected = false; }
    virtual void Unsetup();
    virtual bool IsInterestedInReceivingTouchFromStation(const STTouch&) { return false; }
    virtual bool IsInterestedInMultiTouch(const STTouch& touch) {
        return !touch.Used && touch.State == STTouchState::Press;
    }
    virtual void OnTouchStart(STTouch&) {}
    virtual void OnTouchUpdate(STTouch&) {}
    virtual void OnTouchEnd(STTouch&) {}
    virtual bool HasTouch() const { return !_toolTouches.empty(); }
    virtual STTouchRef GetTouch(int index) const;
    virtual void Select();
    virtual void Deselect();
    virtual void Release() {}
    virtual void Disable() {}
    virtual void Enable() {}
    virtual void Tick() {}
    virtual void SelectedTick() {}
    virtual void SelectedLateTick() {}

    // Run by the manager once.
    void Setup();
    void OnTouch(const STTouchList& touches, float deltaTime);
    void OnTouchPassedFromElsewhere(const STTouchRef& touch, float deltaTime);
    STTouchRef GetUsedTouch() const { return _toolAction ? _toolAction->touch : nullptr; }
    void SetInteractionPlane(const engine::Transform* transform);
    const engine::Plane& GetInteractionPlane() const { return _interactionPlane; }
    // The curve hub's touch lerp curve (the trail's lag over the time since the gesture began).
    void SetTouchLerpCurve(const engine::AnimationCurve& curve);
    bool IsSelected() const { return _isSelected; }
    engine::GameObject* Trail() const { return _toolTrail.get(); }
    ToolParticleSystem* LoopParticles() const { return _actionLoopParticleSystem.get(); }
    ToolParticleSystem* ActionParticles() const { return _actionParticleSystem.get(); }
    bool PlayedSelectSound() const { return _playedSelectSound; }
    const std::vector<STTouchRef>& HeldTouches() const { return _toolTouches; }

    // The step of the trail toward the finger: the engine's spherical interpolation of vectors
    // (angle and length interpolated, the factor clamped to [0, 1]).
    static engine::Vector3 SlerpVector(const engine::Vector3& from, const engine::Vector3& to, float t);

protected:
    engine::Vector3 ScreenToWorldPos(const engine::Vector3& screenPosition) const;
    void _OnTouchStart(const STTouchRef& touch, float deltaTime);
    void _OnTouchUpdate(const STTouchRef& touch, float deltaTime);
    void _OnTouchEnd(const STTouchRef& touch, float deltaTime);

    engine::Ref<engine::GameObject> _toolTrail;
    engine::WeakRef<ParticleEffectsManager> _particleEffectsManager;
    std::shared_ptr<ToolParticleSystem> _actionLoopParticleSystem;
    std::shared_ptr<ToolParticleSystem> _actionParticleSystem;
    std::shared_ptr<ToolAction> _toolAction;
    std::vector<STTouchRef> _toolTouches;
    float _perFrameRandom01 = 0.0f;
    engine::Ref<SASource> _soundSource;
    float _soundPitch = 1.0f;
    bool _triggerActionSound = false;
    CharacterAnimationTriggerType _triggerCharacterAnimationType = CharacterAnimationTriggerType::None;
    float _animationReactionProbability = 1.0f;
    float _animationExpressionMeter = 0.0f;
    float _oneShotSoundPenaltyTime = 0.0f;
    float _lastTimePlayedOneShotSound = 0.0f;
    float _selectSoundPan = 0.0f;
    bool _playedSelectSound = false;
    bool _isSelected = false;

private:
    void UpdateToolActionInfo(const STTouchRef& touch, float deltaTime);
    void OnThreadedTouchUpdate(const STTouchRef& touch, float deltaTime, bool trigger);
    void MainThreadUpdate(ToolAction& action);
    void ShowTrail(bool on);

    engine::Plane _interactionPlane;
    float _lastToolSelectSoundTime = 0.0f;
    bool _trailPositionInitialSet = false;
    STTouchRef _lastUsedTouch;
    bool _changedUsedTouch = false;
    float _lastTouchStartTime = 0.0f;
    bool _ignoredFirstTrailFrame = false;
    engine::AnimationCurve _touchLerpCurve;
    bool _hasTouchLerpCurve = false;
};

// A tool with no behaviour of its own, for the kinds whose real tool is still to come.
class GAMES_SUSHI_API ToolEmpty : public Tool {
public:
    ToolEmpty() = default;
    ToolEmpty(const ToolEmpty& o) : Tool(o) {}
    void OnTouchUpdate(STTouch&) override {}
};

// Writes each update's FramesDown and each selected tick to the log.
class GAMES_SUSHI_API ToolTest : public Tool {
public:
    ToolTest() = default;
    ToolTest(const ToolTest& o) : Tool(o) {}
    void OnTouchUpdate(STTouch& touch) override;
    void SelectedTick() override;
};

// The tool the radio's button selects; nothing of its own.
class GAMES_SUSHI_API ToolRadio : public Tool {
public:
    ToolRadio() = default;
    ToolRadio(const ToolRadio& o) : Tool(o) {}
};

class GAMES_SUSHI_API ToolManager : public MasterBehaviour {
public:
    ToolManager() = default;
    ToolManager(const ToolManager& o) : MasterBehaviour(o), tools(o.tools) {}

    // Authored; when empty, every active tool of the loaded scenes at set-up.
    std::vector<engine::Ref<Tool>> tools;

    Tool* ToolTypeToTool(ToolType type) const;
    void SelectTool(ToolType type);
    void ReleaseTool(ToolType = ToolType::None);
    Tool* selectedTool() const { return _selectedTool; }
    // A tool must be selected.
    ToolType selectedToolType() const { return _selectedTool ? _selectedTool->type : ToolType::None; }
    bool HasTool() const { return _selectedTool != nullptr; }
    bool HasTouch() const { return _selectedTool && _selectedTool->HasTouch(); }
    STTouchRef FirstTouch() const;
    void OnTouch(const STTouchList& touches);
    void PassTouchFromStation(const STTouchRef& touch);
    bool IsInterestedInReceivingTouchFromStation(const STTouch& touch) const;
    std::vector<ToolType> GetUnimplementedToolTypes() const;
    void RequestPendingUpdates(Tool* tool);
    void FinishPendingUpdates(Tool* tool);
    // Where each selected tool works: the current station's plane (none: the tool keeps its own).
    std::function<const engine::Transform*()> currentStationPlane;

    void Setup() override;
    void LateSetup() override;
    void Tick() override;
    void LateTick() override;
    void Unsetup() override;

private:
    void DeselectTool(Tool* tool) {
        if (tool) tool->Deselect();
    }
    Tool* _selectedTool = nullptr;
    std::vector<Tool*> _toolWithPendingUpdates;
    bool _subscribed = false;
};

} // namespace Maroki
