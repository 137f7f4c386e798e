// AnimatorController: the state machines an Animator runs, as data. Parameters (float, int, bool,
// trigger) steer transitions between states; each layer has its own states, a weight and a mask
// (the tree paths it may pose); a state plays a clip, or a 1-D blend tree of clips weighted by a
// float parameter. A stored controller ("$type": "engine.AnimatorController", an .asset.json):
//
//   { "$type": "engine.AnimatorController",
//     "parameters": [ { "name": "Speed", "type": "Float", "default": 0 }, { "name": "Jump", "type": "Trigger" } ],
//     "clips": [ { "name": "Idle", "wrapMode": "Loop", "curves": [...], "events": [...] } ],
//     "layers": [ { "name": "Base Layer", "weight": 1, "mask": ["Body/Head"], "defaultState": "Idle",
//       "states": [ { "name": "Idle", "clip": "Idle", "speed": 1,
//                     "transitions": [ { "to": "Walk", "hasExitTime": false, "exitTime": 0.75,
//                                        "duration": 0.25, "fixedDuration": false, "offset": 0,
//                                        "conditions": [ { "parameter": "Speed", "mode": "Greater", "threshold": 0.1 }
//                                        ] } ] },
//                   { "name": "Move", "blendTree": { "parameter": "Speed",
//                     "children": [ { "clip": "Walk", "threshold": 0 }, { "clip": "Run", "threshold": 1 } ] } } ],
//       "anyStateTransitions": [ ... ] } ] }
//
// Condition modes: If, IfNot (bools and triggers), Greater, Less (floats and ints), Equals,
// NotEqual (ints). Durations are parts of the source state's length unless fixedDuration, then
// seconds. Clips also come from code (AddClip), so a model reader can fill a controller.
#pragma once

#include "engine/anim/Export.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/ScriptableObject.h"

#include <string>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool fixedDuration = false;
    // Where the destination starts, normalised.
    float offset = 0;
};

struct BlendTreeChild {
    std::string clip;
    float threshold = 0;
    float timeScale = 1;
};

struct AnimatorStateDefinition {
    std::string name;
    std::string clip; // empty for a blend tree or an empty state
    std::string blendParameter;
    std::vector<BlendTreeChild> blendChildren; // sorted by threshold
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayerDefinition {
    std::string name;
    float weight = 1;
    std::vector<std::string> mask; // paths posed (with what is below them); empty: all
    std::string defaultState;
    std::vector<AnimatorStateDefinition> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

class ENGINE_ANIM_API AnimatorController : public ScriptableObject {
public:
    std::vector<AnimatorControllerParameter>& parameters() { return m_Parameters; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return m_Parameters; }
    std::vector<AnimatorLayerDefinition>& layers() { return m_Layers; }
    const std::vector<AnimatorLayerDefinition>& layers() const { return m_Layers; }
    void AddClip(const Ref<AnimationClip>& clip);
    Ref<AnimationClip> GetClip(const std::string& name) const;
    const std::vector<Ref<AnimationClip>>& animationClips() const { return m_Clips; }

    void Deserialize(const nlohmann::json& json) override;

private:
    std::vector<AnimatorControllerParameter> m_Parameters;
    std::vector<AnimatorLayerDefinition> m_Layers;
    std::vector<Ref<AnimationClip>> m_Clips;
};

} // namespace engine
