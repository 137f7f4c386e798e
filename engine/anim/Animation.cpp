// Animation: clip states, time, wrapping, event sending and applying curves to the object tree.
//
// [SECTION] States      clips, play, stop, the state's clock and weight
// [SECTION] Fading      cross-fades, blends and the queue
// [SECTION] Stepping    time per wrap mode and the events passed on the way
// [SECTION] Applying    the playing clips mixed by layer and weight onto the tree
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/internal/PoseMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// [SECTION] States

void AnimationState::SetEnabled(bool enabled) {
    // Only the change from off to on counts as a start; Advance uses the flag up on the next step
    // to send events that lie exactly at the starting time, such as one at 0.
    if (enabled && !m_Enabled) m_JustStarted = true;
    m_Enabled = enabled;
}
// Moves the clock alone: Advance steps from the time it finds, so events between the old time and
// the new one are not sent.
void AnimationState::SetTime(float seconds) { m_Time = seconds; }
float AnimationState::normalizedTime() const {
    // Not wrapped: a ping-pong clock at 5 s on a 2 s clip gives 2.5. A state without length gives
    // 0 instead of a division by zero.
    const float l = length();
    return l > 0 ? m_Time / l : 0.0f;
}
void AnimationState::SetNormalizedTime(float t) { m_Time = t * length(); }
// Setting a weight by hand ends a running fade and its order to stop, so a state caught fading out
// stays on when Play gives it weight 1.
void AnimationState::SetWeight(float w) {
    m_Weight = w;
    m_TargetWeight = w;
    m_FadeRate = 0;
    m_StopWhenFaded = false;
}

void AnimationState::AddMixingTransform(const Ref<Transform>& mix, bool recursive) {
    if (!mix) return;
    // Taken out first so that a transform stands in the list once, with the latest choice of
    // recursive.
    RemoveMixingTransform(mix);
    m_Mixing.push_back({mix, recursive});
}

void AnimationState::RemoveMixingTransform(const Ref<Transform>& mix) {
    std::erase_if(m_Mixing, [&](const Mixing& m) { return m.transform.Lock().get() == mix.get(); });
}

bool AnimationState::Mixes(const std::vector<Mixing>& mixing, const Transform& target) {
    // No list means the whole tree. A list whose transforms have all gone is not empty, though:
    // such a state then moves nothing.
    if (mixing.empty()) return true;
    for (const Mixing& m : mixing) {
        const Ref<Transform> t = m.transform.Lock();
        if (t && (t.get() == &target || (m.recursive && target.IsChildOf(t.get())))) return true;
    }
    return false;
}

Animation::Animation(const Animation& o)
    : Component(o), m_Clip(o.m_Clip), m_PlayAutomatically(o.m_PlayAutomatically), m_WrapMode(o.m_WrapMode) {
    // The clips are shared but each copy owns its states. Clock, weight, fades and being on are
    // not carried over, nor is the queue, so the copy starts with nothing playing.
    for (const auto& s : o.m_States) {
        auto copy = std::make_unique<AnimationState>();
        copy->m_Name = s->m_Name;
        copy->m_Clip = s->m_Clip;
        copy->m_Speed = s->m_Speed;
        copy->m_WrapMode = s->m_WrapMode;
        copy->m_Order = s->m_Order;
        copy->m_Layer = s->m_Layer;
        copy->m_Mixing = s->m_Mixing;
        m_States.push_back(std::move(copy));
    }
    m_NextOrder = o.m_NextOrder;
}

void Animation::SetClip(const Ref<AnimationClip>& clip) {
    m_Clip = clip;
    // Play() looks the default clip up by its name and so needs a state for it; a clip already
    // held under that name is left in place.
    if (clip && !GetClip(clip->name())) AddClip(clip, clip->name());
}

void Animation::AddClip(const Ref<AnimationClip>& clip, const std::string& name) {
    if (!clip) {
        Debug::LogError("Animation.AddClip: the clip is null.");
        return;
    }
    // Replacing the clip of a known name keeps the state, with its clock, weight, layer and place
    // in the order.
    if (AnimationState* s = FindState(name)) {
        s->m_Clip = clip;
        return;
    }
    auto s = std::make_unique<AnimationState>();
    s->m_Name = name;
    s->m_Clip = clip;
    s->m_Order = m_NextOrder++;
    m_States.push_back(std::move(s));
}

void Animation::RemoveClip(const std::string& name) {
    // Destroys the state, so a pointer from FindState to it is no longer good; code that runs
    // event handlers has to look it up again. A queued entry of this name is dropped when its turn
    // comes.
    std::erase_if(m_States, [&](const std::unique_ptr<AnimationState>& s) { return s->m_Name == name; });
    m_Pose.mixer().ForgetClips();
}

Ref<AnimationClip> Animation::GetClip(const std::string& name) const {
    const AnimationState* s = FindState(name);
    return s ? s->m_Clip : Ref<AnimationClip>();
}

// The states are held by unique_ptr, so the pointer returned stays good while others are added,
// until this state is removed.
AnimationState* Animation::FindState(const std::string& name) {
    for (auto& s : m_States)
        if (s->m_Name == name) return s.get();
    return nullptr;
}
const AnimationState* Animation::FindState(const std::string& name) const {
    for (auto& s : m_States)
        if (s->m_Name == name) return s.get();
    return nullptr;
}

bool Animation::Play() {
    if (!m_Clip) return false;
    return Play(m_Clip->name());
}

bool Animation::Play(const std::string& name, PlayMode mode) {
    AnimationState* target = FindState(name);
    if (!target) {
        Debug::LogWarning("The animation state " + name + " could not be played because it couldn't be found!");
        return false;
    }
    StopOthers(*target, mode);
    // A state already on goes on from where it is. One that was off starts at 0, or at its end if
    // played backwards: speed -1 on a 2 s clip starts at 2.
    if (!target->m_Enabled) {
        target->m_Time = target->m_Speed < 0 ? target->length() : 0.0f;
        target->SetEnabled(true);
    }
    target->SetWeight(1);
    return true;
}

// Cuts the others off at once, without a fade; with StopSameLayer those on other layers play on.
void Animation::StopOthers(const AnimationState& keep, PlayMode mode) {
    for (auto& s : m_States) {
        if (s.get() == &keep || (mode == PlayMode::StopSameLayer && s->m_Layer != keep.m_Layer)) continue;
        s->m_Enabled = false;
        s->m_Time = 0;
    }
}

void Animation::Stop() {
    for (auto& s : m_States) {
        s->m_Enabled = false;
        s->m_Time = 0;
    }
    // Without this a queued clip would find nothing left to wait for and start in the next Update.
    // Stopping a single state by name leaves the queue alone.
    m_Queue.clear();
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = FindState(name)) {
        s->m_Enabled = false;
        s->m_Time = 0;
    }
}

void Animation::Rewind() {
    for (auto& s : m_States) s->m_Time = 0;
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = FindState(name)) s->m_Time = 0;
}

bool Animation::isPlaying() const {
    // A state that is fading out still counts as playing until its weight reaches 0.
    return std::any_of(m_States.begin(), m_States.end(), [](const auto& s) { return s->m_Enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = FindState(name);
    return s && s->m_Enabled;
}

void Animation::Sample() {
    // Shows the enabled states as they stand: no clock moves, no fade advances and no event is
    // sent.
    std::vector<Pose> poses;
    for (auto& s : m_States)
        if (s->m_Enabled) poses.push_back({s->m_Clip, s->m_Time, s->m_Weight, s->m_Layer, s->m_Mixing});
    Apply(poses);
}

void Animation::Start() {
    if (m_PlayAutomatically && m_Clip) Play();
}

void Animation::Update() {
    // Handlers may add, remove or play clips: step the states enabled at the start, by name.
    std::vector<std::string> playing;
    for (auto& s : m_States)
        if (s->m_Enabled) playing.push_back(s->m_Name);
    const float dt = Time::deltaTime();
    std::vector<Pose> poses;
    for (const std::string& name : playing) {
        // A handler run by the state before may have destroyed this component, removed this state
        // or stopped it; both checks come before the state is used.
        if (IsDestroyed()) return;
        AnimationState* s = FindState(name);
        if (!s || !s->m_Enabled) continue;
        if (s->m_FadeRate > 0) {
            const float step = s->m_FadeRate * dt;
            // Lands on the target once it is within one step, so the weight cannot swing past it.
            // With a fade of 0.5 s the rate is 2, and a frame of 0.1 s moves the weight by 0.2.
            if (std::fabs(s->m_TargetWeight - s->m_Weight) <= step) {
                s->m_Weight = s->m_TargetWeight;
                s->m_FadeRate = 0;
                if (s->m_StopWhenFaded && s->m_Weight <= 0) {
                    s->m_Enabled = false;
                    s->m_Time = 0;
                    s->m_StopWhenFaded = false;
                    continue;
                }
            } else {
                s->m_Weight += s->m_TargetWeight > s->m_Weight ? step : -step;
            }
        }
        // Clip, weight and mixing are copied before Advance, because its handlers may remove the
        // state. Advance returns false if one did so in mid-step, and then no pose is shown.
        Pose pose{s->m_Clip, 0, s->m_Weight, s->m_Layer, s->m_Mixing};
        if (Advance(*s, dt, pose.time)) poses.push_back(std::move(pose));
    }
    if (IsDestroyed()) return;
    Apply(poses);
    // Comes last, when states that ended in this step are already off. A clip started here shows
    // its first pose in the next Update.
    StartQueued();
}

// [SECTION] Fading

void Animation::Fade(AnimationState& s, float target, float length, bool stopWhenFaded) {
    s.m_TargetWeight = target;
    s.m_StopWhenFaded = stopWhenFaded;
    // No length means no fade: the weight lands at once and, where asked for, the state stops
    // here, since Update only looks at states with a fade rate above 0.
    if (length <= 0) {
        s.m_Weight = target;
        s.m_FadeRate = 0;
        if (stopWhenFaded && target <= 0) {
            s.m_Enabled = false;
            s.m_Time = 0;
        }
        return;
    }
    // The rate is for the full way from 0 to 1, so a fade from 0.5 to 0 takes half of length.
    s.m_FadeRate = 1.0f / length;
}

AnimationState* Animation::Starting(const std::string& name, const char* verb) {
    AnimationState* target = FindState(name);
    if (!target) {
        Debug::LogWarning("The animation state " + name + " could not be " + verb + " because it couldn't be found!");
        return nullptr;
    }
    if (!target->m_Enabled) {
        target->m_Time = target->m_Speed < 0 ? target->length() : 0.0f;
        target->SetEnabled(true);
        // A state that was off rises from nothing; one already on keeps its weight and time, so
        // that the fade goes on without a jump.
        target->m_Weight = 0;
    }
    return target;
}

bool Animation::CrossFade(const std::string& name, float fadeLength, PlayMode mode) {
    if (fadeLength <= 0) return Play(name, mode);
    AnimationState* target = Starting(name, "played");
    if (!target) return false;
    for (auto& s : m_States) {
        if (s.get() == target || !s->m_Enabled) continue;
        if (mode == PlayMode::StopSameLayer && s->m_Layer != target->m_Layer) continue;
        Fade(*s, 0, fadeLength, true);
    }
    // The false also withdraws an earlier order to stop, so a target that was itself fading out
    // turns round and stays on.
    Fade(*target, 1, fadeLength, false);
    return true;
}

bool Animation::Blend(const std::string& name, float targetWeight, float fadeLength) {
    AnimationState* target = Starting(name, "blended");
    if (!target) return false;
    // Leaves the other states alone. A state blended down to 0 stays on, with its clock running
    // and its events sent.
    Fade(*target, targetWeight, fadeLength, false);
    return true;
}

bool Animation::PlayQueued(const std::string& name, QueueMode queue, PlayMode mode) {
    return CrossFadeQueued(name, 0, queue, mode);
}

bool Animation::CrossFadeQueued(const std::string& name, float fadeLength, QueueMode queue, PlayMode mode) {
    if (!FindState(name)) {
        Debug::LogWarning("The animation state " + name + " could not be queued because it couldn't be found!");
        return false;
    }
    if (queue == QueueMode::PlayNow) return fadeLength > 0 ? CrossFade(name, fadeLength, mode) : Play(name, mode);
    m_Queue.push_back({name, fadeLength, mode});
    // Tried at once, so with nothing in the way the clip starts within this call and does not wait
    // for the next Update.
    StartQueued();
    return true;
}

bool Animation::OthersFinishWithin(const AnimationState& next, float seconds, PlayMode mode) const {
    for (const auto& s : m_States) {
        // States already fading out to a stop do not hold up the queue.
        if (!s->m_Enabled || s.get() == &next || (s->m_StopWhenFaded && s->m_TargetWeight <= 0)) continue;
        if (mode == PlayMode::StopSameLayer && s->m_Layer != next.m_Layer) continue;
        const WrapMode wm = ModeOf(*s);
        if (wm == WrapMode::Loop || wm == WrapMode::PingPong || wm == WrapMode::ClampForever || s->m_Speed == 0)
            return false;
        // Seconds of real time left: at 1.5 of 2 s with speed 0.5 that is 1 s; backwards at 1 s
        // with speed -2, 0.5 s. Comparing this with the fade length lets a cross-fade begin early
        // enough to end along with the old clip.
        const float left = s->m_Speed > 0 ? (s->length() - s->m_Time) / s->m_Speed : s->m_Time / -s->m_Speed;
        if (left > seconds) return false;
    }
    return true;
}

void Animation::StartQueued() {
    while (!m_Queue.empty()) {
        // Copied because the entry is erased before it is started. If the first entry has to wait,
        // so do those behind it, which keeps the order; an entry whose state has been removed is
        // dropped.
        const Queued q = m_Queue.front();
        const AnimationState* next = FindState(q.name);
        if (next && !OthersFinishWithin(*next, q.fade, q.mode)) return;
        m_Queue.erase(m_Queue.begin());
        if (!next) continue;
        if (q.fade > 0) CrossFade(q.name, q.fade, q.mode);
        else Play(q.name, q.mode);
    }
}

// [SECTION] Stepping

WrapMode Animation::ModeOf(const AnimationState& s) const {
    // The state's own mode wins, then the component's, then the clip's. The result may still be
    // Default, which Advance handles like Once.
    if (s.m_WrapMode != WrapMode::Default) return s.m_WrapMode;
    if (m_WrapMode != WrapMode::Default) return m_WrapMode;
    return s.m_Clip ? s.m_Clip->wrapMode() : WrapMode::Once;
}

void Animation::SendEvents(const AnimationState& s, float from, float to, bool includeFrom) {
    if (!s.m_Clip || s.m_Clip->events().empty()) return;
    GameObject* go = gameObjectPtr();
    if (!go) return;
    // Copied: a handler may replace the clip.
    const std::vector<AnimationEvent> events = s.m_Clip->events();
    for (const AnimationEvent& e : events) {
        // The range leaves out its start and takes in its end, so an event on the border of two
        // steps is sent once: at 0.2 it belongs to the step from 0.1 to 0.2, not to the next.
        // includeFrom takes in the start where no step came before.
        const bool passed = (e.time > from || (includeFrom && e.time == from)) && e.time <= to;
        if (!passed) continue;
        AnimationEventHandlers::Send(*go, e);
        // The handler may have destroyed this component or its object; the remaining events are
        // then dropped.
        if (IsDestroyed() || go->IsDestroyed()) return;
    }
}

bool Animation::Advance(AnimationState& s, float dt, float& poseTime) {
    const float len = s.length();
    // A state whose clock stands (speed 0) is only scrubbed: moved to its end by hand it holds
    // there, still on, and shows whatever time it is moved back to.
    const WrapMode own = ModeOf(s);
    const bool scrubbed = s.m_Speed == 0.0f && (own == WrapMode::Once || own == WrapMode::Default);
    const WrapMode mode = scrubbed ? WrapMode::ClampForever : own;
    const bool first = s.m_JustStarted;
    s.m_JustStarted = false;
    const float prev = s.m_Time;
    float next = prev + dt * s.m_Speed;
    if (!std::isfinite(next)) next = prev; // too fast to keep a time: it holds
    const std::string name = s.m_Name;
    // The name is a copy and the state's address is only compared, since after a handler s may no
    // longer exist. Nothing of s may be touched after SendEvents until this has returned true.
    auto still = [&] { return !IsDestroyed() && FindState(name) == &s && s.m_Enabled; };

    poseTime = 0;
    if (len <= 0) {
        // A clip without length shows its pose at 0 for one step and then goes off, even in a
        // looping mode; only ClampForever keeps it on. Its events at 0 are sent on the first step
        // alone.
        SendEvents(s, 0, 0, first);
        if (still() && mode != WrapMode::ClampForever) {
            s.m_Enabled = false;
            s.m_Time = 0;
        }
        return true;
    }
    switch (mode) {
    case WrapMode::Loop: {
        // fmod keeps the sign of its first argument: on a 2 s clip -0.5 stays -0.5, and adding the
        // length gives 1.5.
        if (next < 0) next = std::fmod(next, len) + len;
        float from = prev;
        bool include = first;
        float t = next;
        // A step past many loops (a long stall) sends the events of its last few only; counting
        // them down one length at a time would never end where a length is below the time's step.
        if (t >= kMaxLoopsWithEventsPerStep * len) {
            // Keeps the place within the loop and, before it, one whole loop fewer than the limit,
            // so the clock ends where it would have without the cut.
            t = std::fmod(t, len) + (kMaxLoopsWithEventsPerStep - 1) * len;
            from = 0;
            include = true;
        }
        // With length 1, from 0.8 to 2.3: sends what lies after 0.8 up to 1, then 0 to 1 in full,
        // and the rest from 0 to 0.3 goes out below.
        while (t >= len) {
            SendEvents(s, from, len, include);
            if (!still()) return false;
            from = 0;
            include = true;
            t -= len;
        }
        // Written before the last events go out, so that a handler that stops or rewinds the state
        // is not overruled.
        s.m_Time = t;
        poseTime = t;
        SendEvents(s, from, t, include);
        break;
    }
    case WrapMode::PingPong: {
        // The clock runs on unfolded, as the sweeps below are counted from it; only the pose time
        // is folded. With length 2, a clock at 3 shows 1 on the way back and one at 5 shows 1 on
        // the way out.
        s.m_Time = next;
        poseTime = Mathf::PingPong(next, len);
        // Events are sent on the way out: each forward sweep [k * 2len, k * 2len + len].
        const float period = 2 * len;
        // Sweeps are counted, not stepped through with a float; a step past many sends the
        // events of its last few only.
        const double lastSweep = std::floor(next / period);
        const double firstSweep =
            std::max<double>(std::floor(prev / period), lastSweep - (kMaxLoopsWithEventsPerStep - 1));
        const int sweeps =
            static_cast<int>(std::clamp<double>(lastSweep - firstSweep + 1, 0, kMaxLoopsWithEventsPerStep));
        for (int n = 0; n < sweeps; ++n) {
            const float base = static_cast<float>((firstSweep + n) * period);
            // The step's share of this sweep, in clip time. With length 1, from 0.5 to 2.25: the
            // first sweep gives 0.5 to 1, the second, with base 2, gives 0 to 0.25. A step wholly
            // on the way back, 1.2 to 1.6, gives b below a and sends nothing.
            const float a = std::max(prev, base) - base, b = std::min(next, base + len) - base;
            if (b >= a) SendEvents(s, a, b, first && base <= prev && a == prev - base);
            if (!still()) return false;
        }
        break;
    }
    case WrapMode::ClampForever: {
        const float t = Mathf::Clamp(next, 0.0f, len);
        // The state stays on and goes on giving its end pose. From then on a step starts and ends
        // at len, a range that holds no event, so those at the end are not sent again.
        s.m_Time = t;
        poseTime = t;
        SendEvents(s, prev, t, first);
        break;
    }
    default: { // Once
        if (next >= len || next < 0) {
            const float end = next >= len ? len : 0.0f;
            // The end pose is still handed out for this step although the state goes off and its
            // clock returns to 0; without it the tree would stop short of the clip's end.
            poseTime = end;
            SendEvents(s, std::min(prev, end), std::max(prev, end), first);
            if (still()) {
                s.m_Enabled = false;
                s.m_Time = 0;
            }
        } else {
            s.m_Time = next;
            poseTime = next;
            // SendEvents needs from not to lie above to; played backwards, the two change places.
            SendEvents(s, std::min(prev, next), std::max(prev, next), first);
        }
        break;
    }
    }
    return true;
}

// [SECTION] Applying

void Animation::Apply(std::vector<Pose>& poses) {
    anim_internal::PoseMixer& mixer = m_Pose.mixer();
    // With nothing to show the tree is left untouched, so the last pose written stays after a clip
    // has ended.
    if (poses.empty() || !mixer.Begin(gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr)) return;
    // The highest layer goes to the mixer first. The sort is stable, so states on one layer keep
    // the order in which they were added.
    std::stable_sort(poses.begin(), poses.end(), [](const Pose& a, const Pose& b) { return a.layer > b.layer; });
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Pose& p = poses[i];
        // Checked before the clip is, so that a pose without a clip cannot hide the change to
        // another layer.
        if (i > 0 && p.layer != poses[i - 1].layer) mixer.EndLayer();
        if (!p.clip) continue;
        if (p.mixing.empty()) {
            mixer.Add(p.clip, p.time, p.weight);
        } else {
            mixer.Add(p.clip, p.time, p.weight,
                      [&](const Transform& t, const CurveBinding&) { return AnimationState::Mixes(p.mixing, t); });
        }
    }
    mixer.Write();
}

} // namespace engine
