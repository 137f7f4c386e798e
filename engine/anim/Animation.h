// Animation: plays clips on its object's tree. Play starts a clip from its beginning (or keeps it
// going when it already plays) and stops the others on its layer; each frame every playing clip's
// time moves by the frame time times its speed, the events it passed are sent (AnimationEvent.h)
// and the playing clips' curves are mixed by weight into the pose (internal/PoseMixer.h: higher
// layers first, what they leave goes to the layers below). A clip that plays Once stops at its
// end, keeping its last pose; Loop and PingPong go round; ClampForever holds its end and keeps
// "playing".
//
// CrossFade fades a clip in over a time while the others on its layer fade out and stop; Blend
// fades one clip's weight towards a target and leaves the others alone; PlayQueued and
// CrossFadeQueued start a clip once the others have finished (a queued cross-fade begins so that
// it ends when they do; a looping clip never finishes). A state's mixing transforms limit it to
// those transforms (and their children).
//
// A state (operator[]) can also be switched on by hand and moved to a normalised time: the
// next frame applies that pose (setting normalizedTime 1 on a Once clip shows its end pose). A
// state at speed 0 is scrubbed: its time stands, and at its end it stays on (a Once clip at
// speed 0 does not stop there), so it can be moved back.
// With playAutomatically the default clip starts when the component starts.
#pragma once

#include "engine/anim/Export.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class ENGINE_ANIM_API AnimationState {
public:
    const std::string& name() const { return m_Name; }
    const Ref<AnimationClip>& clip() const { return m_Clip; }
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    float time() const { return m_Time; }
    void SetTime(float seconds);
    float normalizedTime() const;
    void SetNormalizedTime(float t);
    float speed() const { return m_Speed; }
    void SetSpeed(float s) { m_Speed = s; }
    float length() const { return m_Clip ? m_Clip->length() : 0.0f; }
    // Default: the clip's own.
    WrapMode wrapMode() const { return m_WrapMode; }
    void SetWrapMode(WrapMode mode) { m_WrapMode = mode; }
    float weight() const { return m_Weight; }
    // Sets the weight now and ends a fade in progress.
    void SetWeight(float w);
    int layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    // Limits the clip to a transform (with recursive, and everything below it); none: the whole tree.
    void AddMixingTransform(const Ref<Transform>& mix, bool recursive = true);
    void RemoveMixingTransform(const Ref<Transform>& mix);

private:
    friend class Animation;
    struct Mixing {
        WeakRef<Transform> transform;
        bool recursive;
    };
    static bool Mixes(const std::vector<Mixing>& mixing, const Transform& target);
    std::string m_Name;
    Ref<AnimationClip> m_Clip;
    bool m_Enabled = false;
    float m_Time = 0;
    float m_Speed = 1;
    WrapMode m_WrapMode = WrapMode::Default;
    // Events at exactly time 0 fire on the first step after a start.
    bool m_JustStarted = false;
    long long m_Order = 0;
    float m_Weight = 1;
    int m_Layer = 0;
    // A fade moves the weight towards its target at a rate per second; a fade out can stop the state.
    float m_TargetWeight = 1;
    float m_FadeRate = 0;
    bool m_StopWhenFaded = false;
    std::vector<Mixing> m_Mixing;
};

enum class PlayMode { StopSameLayer = 0, StopAll = 4 };
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };

class ENGINE_ANIM_API Animation : public Component {
public:
    Animation() = default;
    Animation(const Animation& other);

    // The clip Play() plays; setting it adds it under its name.
    const Ref<AnimationClip>& clip() const { return m_Clip; }
    void SetClip(const Ref<AnimationClip>& clip);
    bool playAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool v) { m_PlayAutomatically = v; }
    // Default: each clip's own mode.
    WrapMode wrapMode() const { return m_WrapMode; }
    void SetWrapMode(WrapMode mode) { m_WrapMode = mode; }

    void AddClip(const Ref<AnimationClip>& clip, const std::string& name);
    void RemoveClip(const std::string& name);
    Ref<AnimationClip> GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(m_States.size()); }

    // False when there is no such clip.
    bool Play();
    bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
    bool CrossFade(const std::string& name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    bool Blend(const std::string& name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    bool PlayQueued(const std::string& name, QueueMode queue = QueueMode::CompleteOthers,
                    PlayMode mode = PlayMode::StopSameLayer);
    bool CrossFadeQueued(const std::string& name, float fadeLength = 0.3f, QueueMode queue = QueueMode::CompleteOthers,
                         PlayMode mode = PlayMode::StopSameLayer);
    bool HasClip(const std::string& name) const { return FindState(name) != nullptr; }
    // Stops and rewinds every clip, or the named one.
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // The state of a clip, or null.
    AnimationState* operator[](const std::string& name) { return FindState(name); }
    AnimationState* GetState(const std::string& name) { return FindState(name); }
    // The state at an index, in the order the clips were added; null past the end.
    AnimationState* GetStateAt(int index) {
        return index >= 0 && index < GetClipCount() ? m_States[static_cast<size_t>(index)].get() : nullptr;
    }
    // Applies the enabled states' poses now, without moving time or sending events.
    void Sample();

    void Start() override;
    void Update() override;

private:
    AnimationState* FindState(const std::string& name);
    const AnimationState* FindState(const std::string& name) const;
    WrapMode ModeOf(const AnimationState& s) const;
    // Moves a state's clock and sends its events; false when there is no pose to show this frame.
    bool Advance(AnimationState& s, float dt, float& poseTime);
    void SendEvents(const AnimationState& s, float from, float to, bool includeFrom);
    void Fade(AnimationState& s, float target, float length, bool stopWhenFaded);
    void StopOthers(const AnimationState& keep, PlayMode mode);
    void StartQueued();
    // Enables a stopped state at its start with weight 0, ready to fade in; null (logged) when missing.
    AnimationState* Starting(const std::string& name, const char* verb);
    bool OthersFinishWithin(const AnimationState& next, float seconds, PlayMode mode) const;
    struct Pose {
        Ref<AnimationClip> clip;
        float time;
        float weight;
        int layer;
        std::vector<AnimationState::Mixing> mixing;
    };
    void Apply(std::vector<Pose>& poses);
    struct Queued {
        std::string name;
        float fade;
        PlayMode mode;
    };

    Ref<AnimationClip> m_Clip;
    bool m_PlayAutomatically = true;
    WrapMode m_WrapMode = WrapMode::Default;
    std::vector<std::unique_ptr<AnimationState>> m_States;
    long long m_NextOrder = 1;
    std::vector<Queued> m_Queue;
    AnimatedPose m_Pose;
};

} // namespace engine
