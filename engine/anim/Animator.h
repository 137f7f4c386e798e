// Animator: runs an AnimatorController's state machines on its object's tree. Each frame, after
// the updates set the parameters and before the late updates (internal/AnimatorPhase.h), every
// layer moves its state's normalised time (the frame time times the animator's and the state's
// speed, over the state's length; a state too fast for its length to keep a time holds), takes
// the first transition whose conditions hold (any-state transitions first, then the state's own,
// in order; a transition with an exit time is taken only in the frame its source passes that
// time, each loop when it is below 1), consumes the triggers it used and fades to its destination
// over the transition's duration. The clips' events passed on the way are sent by name
// (AnimationEvent.h), those of at most the last four loops of one step. The pose mixes the layers
// from the top down by their weights, each limited to its mask (internal/PoseMixer.h).
//
// A state can carry behaviours (StateMachineBehaviour, AddStateBehaviour): after each step, one whose
// state began to play in it (as the current state or as a transition's destination) is told so,
// then every behaviour of a playing state is told of the step.
//
// Names are looked up by StringToHash; a state's full path is "<layer>.<state>". Play and
// CrossFade jump or fade to a state by hand; a trigger stays set until a transition consumes it
// or ResetTrigger clears it.
#pragma once

#include "engine/anim/Export.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct ENGINE_ANIM_API AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    // Whole loops plus the part of the current one.
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

class Animator;

// Code on an animator state: entered when the state begins to play, updated at every step while
// it plays (the step's seconds, times the animator's speed).
class ENGINE_ANIM_API StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/, float /*deltaTime*/) {}
};

class ENGINE_ANIM_API Animator : public Component {
public:
    Animator() = default;
    Animator(const Animator& other) = default;
    ~Animator() override;

    static int StringToHash(std::string_view name);

    const Ref<AnimatorController>& runtimeAnimatorController() const { return m_Controller; }
    // Sets the controller and puts every layer in its default state with the parameters' defaults.
    void SetRuntimeAnimatorController(const Ref<AnimatorController>& controller);
    float speed() const { return m_Speed; }
    void SetSpeed(float s) { m_Speed = s; }

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);

    int layerCount() const { return static_cast<int>(m_Layers.size()); }
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    // The base layer always weighs 1.
    void SetLayerWeight(int layer, float weight);
    // By short name or full path hash.
    bool HasState(int layer, int stateHash) const;

    // layer -1: the first layer that has the state; normalizedTime below 0 keeps the current time
    // when the state already plays, else starts it from 0.
    void Play(std::string_view state, int layer = -1, float normalizedTime = -1) {
        Play(StringToHash(state), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = -1);
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedOffset = 0) {
        CrossFade(StringToHash(state), normalizedDuration, layer, normalizedOffset);
    }
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = 0);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float normalizedOffset = 0) {
        CrossFadeInFixedTime(StringToHash(state), seconds, layer, normalizedOffset);
    }
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedOffset = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of the layer's transition; empty when none.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Attaches a behaviour to every state of that short name (in any layer).
    void AddStateBehaviour(std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour);
    void RemoveStateBehaviours() { m_StateBehaviours.clear(); }

    // Moves every layer by `deltaTime` seconds (times `speed`) and poses the tree now. The frame
    // loop does this for each enabled animator after the updates and before the late updates.
    void Evaluate(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Parameter {
        int hash;
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int state = -1;
        float time = 0; // normalised
        bool entered = true;
    };
    struct Layer {
        float weight = 1;
        Playing current, next;
        float transitionElapsed = 0, transitionDuration = 0;
    };

    Parameter* FindParameter(int id, AnimatorControllerParameterType type, const char* what);
    const Parameter* FindParameter(int id) const;
    int FindState(int layer, int hash) const;
    float LengthOf(int layer, int state) const;
    bool Loops(int layer, int state) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void Begin(int layer, int state, float seconds, float offset);
    void Step(int layer, float dt);
    bool Advance(int layer, Playing& p, float dt);
    void SendEvents(int layer, const Playing& p, float from, float to, bool includeFrom);
    // The clips a state plays now and their weights (a blend tree's from its parameter).
    void Motions(int layer, int state, std::vector<std::pair<Ref<AnimationClip>, float>>& out) const;
    void Pose();
    AnimatorStateInfo InfoOf(int layer, const Playing& p) const;

    void RunStateBehaviours(float dt);

    Ref<AnimatorController> m_Controller;
    std::vector<std::pair<int, std::shared_ptr<StateMachineBehaviour>>> m_StateBehaviours; // short name hash
    std::vector<std::pair<int, int>> m_BehaviourStates; // per layer: the current and next states last seen
    std::vector<Parameter> m_Parameters;
    std::vector<Layer> m_Layers;
    float m_Speed = 1;
    AnimatedPose m_Pose;
};

} // namespace engine
