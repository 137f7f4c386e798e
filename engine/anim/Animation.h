// Animation: plays clips on its object's tree, one at a time. Play starts a clip from its
// beginning (or keeps it going when it already plays) and stops the others; each frame the
// playing clip's time moves by the frame time times its speed, its curves are applied and the
// events it passed are sent (AnimationEvent.h). A clip that plays Once stops at its end, keeping
// its last pose; Loop and PingPong go round; ClampForever holds its end and keeps "playing".
//
// A state (operator[]) can also be switched on by hand and moved to a normalised time: the
// next frame applies that pose (setting normalizedTime 1 on a Once clip shows its end pose).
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
    float weight() const { return 1.0f; }

private:
    friend class Animation;
    std::string m_Name;
    Ref<AnimationClip> m_Clip;
    bool m_Enabled = false;
    float m_Time = 0;
    float m_Speed = 1;
    WrapMode m_WrapMode = WrapMode::Default;
    // Events at exactly time 0 fire on the first step after a start.
    bool m_JustStarted = false;
    long long m_Order = 0;
};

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
    bool Play(const std::string& name);
    // Stops and rewinds every clip, or the named one.
    void Stop();
    void Stop(const std::string& name);
    void Rewind(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // The state of a clip, or null.
    AnimationState* operator[](const std::string& name) { return FindState(name); }
    AnimationState* GetState(const std::string& name) { return FindState(name); }
    // Applies the enabled states' poses now, without moving time or sending events.
    void Sample();

    void Start() override;
    void Update() override;

private:
    AnimationState* FindState(const std::string& name);
    const AnimationState* FindState(const std::string& name) const;
    WrapMode ModeOf(const AnimationState& s) const;
    void Advance(AnimationState& s, float dt);
    void Apply(const AnimationState& s, float time);
    void SendEvents(const AnimationState& s, float from, float to, bool includeFrom);

    Ref<AnimationClip> m_Clip;
    bool m_PlayAutomatically = true;
    WrapMode m_WrapMode = WrapMode::Default;
    std::vector<std::unique_ptr<AnimationState>> m_States;
    long long m_NextOrder = 1;
};

} // namespace engine
