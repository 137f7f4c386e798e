// AnimationClip: curves over named properties of an object tree and the events placed in time.
// Clips are data files the content build packs ("$type": "engine.AnimationClip", an .asset.json):
//
//   { "$type": "engine.AnimationClip", "length": 1.0, "wrapMode": "Once",
//     "curves": [ { "path": "Panel/Icon", "property": "localScale.x", "interpolation": "smooth",
//                   "keys": [[0, 0.8], [0.15, 1.1], [0.3, 1.0]] } ],
//     "events": [ { "time": 0.1, "functionName": "PlayAudioClip", "floatParameter": 0,
//                   "intParameter": 0, "stringParameter": "" } ] }
//
// `path` names a descendant of the animated object ("" is the object itself); `length` is the last
// key's time when left out; `wrapMode` is "Once" (the default), "Loop", "PingPong" or
// "ClampForever"; a key is [time, value] or [time, value, inTangent, outTangent] (slopes per
// second); `interpolation` is "linear" (the default), "smooth", "constant" or "free" (the keys'
// own slopes, the default when a key gives them); a curve's "preWrapMode" and "postWrapMode"
// (wrapMode's words) say what it does outside its keys.
// Properties: localPosition.x/y/z, localScale.x/y/z, localEulerAngles.x/y/z, localRotation.x/y/z/w
// (a quaternion's parts, mixed and set together, normalised), m_IsActive (the
// object's active flag, on above 0.5), enabled (the object's renderer), color.r/g/b/a (the
// sprite's colour, else the renderer's own material colour) and material.<name> (a float of the
// renderer's own material).
#pragma once

#include "engine/anim/Export.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/core/ScriptableObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct CurveBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

namespace anim_internal {
class PoseMixer;
}

// What a component that poses an object tree keeps from frame to frame (internal/PoseMixer.h):
// its clips' curves bound to the tree, and the values the properties had before they were first
// animated. A copy (a copied component) starts empty and binds its own tree.
class ENGINE_ANIM_API AnimatedPose {
public:
    AnimatedPose();
    AnimatedPose(const AnimatedPose&);
    AnimatedPose& operator=(const AnimatedPose&);
    ~AnimatedPose();
    anim_internal::PoseMixer& mixer() { return *m_Mixer; }

private:
    std::unique_ptr<anim_internal::PoseMixer> m_Mixer;
};

class ENGINE_ANIM_API AnimationClip : public ScriptableObject {
public:
    float length() const;
    void SetLength(float seconds) { m_Length = seconds; }
    WrapMode wrapMode() const { return m_WrapMode; }
    void SetWrapMode(WrapMode mode) { m_WrapMode = mode; }
    const std::vector<CurveBinding>& curves() const { return m_Curves; }
    void SetCurve(std::string path, std::string property, AnimationCurve curve);
    // Moves with every change of the curves: what was bound to them is bound again.
    uint32_t curvesVersion() const { return m_CurvesVersion; }
    const std::vector<AnimationEvent>& events() const { return m_Events; }
    void AddEvent(AnimationEvent e);
    bool legacy() const { return true; }

    void Deserialize(const nlohmann::json& json) override;

    static WrapMode ParseWrapMode(const std::string& text, bool* ok = nullptr);
    // One stored curve ({"keys": ..., "interpolation": ..., "preWrapMode": ...}); throws when malformed.
    static AnimationCurve ParseCurve(const nlohmann::json& curve);

private:
    float m_Length = -1; // from the keys when negative
    WrapMode m_WrapMode = WrapMode::Once;
    std::vector<CurveBinding> m_Curves;
    uint32_t m_CurvesVersion = 0;
    std::vector<AnimationEvent> m_Events;
};

} // namespace engine
