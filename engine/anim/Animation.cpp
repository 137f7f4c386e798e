// Animation: clip states, time, wrapping, event sending and applying curves to the object tree.
//
// [SECTION] States      clips, play, stop, the state's clock
// [SECTION] Stepping    time per wrap mode and the events passed on the way
// [SECTION] Applying    curve values onto transforms, activity, renderers and colours
#include "engine/anim/Animation.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// [SECTION] States

void AnimationState::SetEnabled(bool enabled) {
    if (enabled && !m_Enabled) m_JustStarted = true;
    m_Enabled = enabled;
}
void AnimationState::SetTime(float seconds) { m_Time = seconds; }
float AnimationState::normalizedTime() const {
    const float l = length();
    return l > 0 ? m_Time / l : 0.0f;
}
void AnimationState::SetNormalizedTime(float t) { m_Time = t * length(); }

Animation::Animation(const Animation& o)
    : Component(o), m_Clip(o.m_Clip), m_PlayAutomatically(o.m_PlayAutomatically), m_WrapMode(o.m_WrapMode) {
    for (const auto& s : o.m_States) {
        auto copy = std::make_unique<AnimationState>();
        copy->m_Name = s->m_Name;
        copy->m_Clip = s->m_Clip;
        copy->m_Speed = s->m_Speed;
        copy->m_WrapMode = s->m_WrapMode;
        copy->m_Order = s->m_Order;
        m_States.push_back(std::move(copy));
    }
    m_NextOrder = o.m_NextOrder;
}

void Animation::SetClip(const Ref<AnimationClip>& clip) {
    m_Clip = clip;
    if (clip && !GetClip(clip->name())) AddClip(clip, clip->name());
}

void Animation::AddClip(const Ref<AnimationClip>& clip, const std::string& name) {
    if (!clip) {
        Debug::LogError("Animation.AddClip: the clip is null.");
        return;
    }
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
    std::erase_if(m_States, [&](const std::unique_ptr<AnimationState>& s) { return s->m_Name == name; });
}

Ref<AnimationClip> Animation::GetClip(const std::string& name) const {
    const AnimationState* s = FindState(name);
    return s ? s->m_Clip : Ref<AnimationClip>();
}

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

bool Animation::Play(const std::string& name) {
    AnimationState* target = FindState(name);
    if (!target) {
        Debug::LogWarning("The animation state " + name + " could not be played because it couldn't be found!");
        return false;
    }
    for (auto& s : m_States) {
        if (s.get() == target) continue;
        s->m_Enabled = false;
        s->m_Time = 0;
    }
    if (!target->m_Enabled) {
        target->m_Time = target->m_Speed < 0 ? target->length() : 0.0f;
        target->SetEnabled(true);
    }
    return true;
}

void Animation::Stop() {
    for (auto& s : m_States) {
        s->m_Enabled = false;
        s->m_Time = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = FindState(name)) {
        s->m_Enabled = false;
        s->m_Time = 0;
    }
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = FindState(name)) s->m_Time = 0;
}

bool Animation::isPlaying() const {
    return std::any_of(m_States.begin(), m_States.end(), [](const auto& s) { return s->m_Enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = FindState(name);
    return s && s->m_Enabled;
}

void Animation::Sample() {
    for (auto& s : m_States)
        if (s->m_Enabled) Apply(*s, s->m_Time);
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
    for (const std::string& name : playing) {
        if (IsDestroyed()) return;
        AnimationState* s = FindState(name);
        if (s && s->m_Enabled) Advance(*s, dt);
    }
}

// [SECTION] Stepping

WrapMode Animation::ModeOf(const AnimationState& s) const {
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
        const bool passed = (e.time > from || (includeFrom && e.time == from)) && e.time <= to;
        if (!passed) continue;
        AnimationEventHandlers::Send(*go, e);
        if (IsDestroyed() || go->IsDestroyed()) return;
    }
}

void Animation::Advance(AnimationState& s, float dt) {
    const float len = s.length();
    const WrapMode mode = ModeOf(s);
    const bool first = s.m_JustStarted;
    s.m_JustStarted = false;
    const float prev = s.m_Time;
    float next = prev + dt * s.m_Speed;
    const std::string name = s.m_Name;
    auto still = [&] { return !IsDestroyed() && FindState(name) == &s && s.m_Enabled; };

    if (len <= 0) {
        Apply(s, 0);
        SendEvents(s, 0, 0, first);
        if (still() && mode != WrapMode::ClampForever) {
            s.m_Enabled = false;
            s.m_Time = 0;
        }
        return;
    }
    switch (mode) {
    case WrapMode::Loop: {
        if (next < 0) next = std::fmod(next, len) + len;
        float from = prev;
        bool include = first;
        float t = next;
        while (t >= len) {
            SendEvents(s, from, len, include);
            if (!still()) return;
            from = 0;
            include = true;
            t -= len;
        }
        s.m_Time = t;
        Apply(s, t);
        SendEvents(s, from, t, include);
        break;
    }
    case WrapMode::PingPong: {
        s.m_Time = next;
        Apply(s, Mathf::PingPong(next, len));
        // Events are sent on the way out: each forward sweep [k * 2len, k * 2len + len].
        const float period = 2 * len;
        for (float k = std::floor(prev / period); k * period <= next; k += 1) {
            const float base = k * period;
            const float a = std::max(prev, base) - base, b = std::min(next, base + len) - base;
            if (b >= a) SendEvents(s, a, b, first && base <= prev && a == prev - base);
            if (!still()) return;
        }
        break;
    }
    case WrapMode::ClampForever: {
        const float t = Mathf::Clamp(next, 0.0f, len);
        s.m_Time = t;
        Apply(s, t);
        SendEvents(s, prev, t, first);
        break;
    }
    default: { // Once
        if (next >= len || next < 0) {
            const float end = next >= len ? len : 0.0f;
            Apply(s, end);
            SendEvents(s, std::min(prev, end), std::max(prev, end), first);
            if (still()) {
                s.m_Enabled = false;
                s.m_Time = 0;
            }
        } else {
            s.m_Time = next;
            Apply(s, next);
            SendEvents(s, std::min(prev, next), std::max(prev, next), first);
        }
        break;
    }
    }
}

// [SECTION] Applying

void Animation::Apply(const AnimationState& s, float time) {
    if (!s.m_Clip) return;
    Transform* root = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    if (!root) return;
    for (const CurveBinding& b : s.m_Clip->curves()) {
        Transform* t = root;
        Ref<Transform> found;
        if (!b.path.empty()) {
            found = root->Find(b.path);
            t = found.get();
        }
        if (!t) continue;
        const float v = b.curve.Evaluate(time);
        const std::string& p = b.property;
        auto axis = [&](size_t prefix) -> int {
            if (p.size() != prefix + 2 || p[prefix] != '.') return -1;
            const char c = p[prefix + 1];
            return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : -1;
        };
        if (p.rfind("localPosition", 0) == 0) {
            if (int i = axis(13); i >= 0) {
                Vector3 lp = t->localPosition();
                lp[i] = v;
                t->SetLocalPosition(lp);
            }
        } else if (p.rfind("localScale", 0) == 0) {
            if (int i = axis(10); i >= 0) {
                Vector3 ls = t->localScale();
                ls[i] = v;
                t->SetLocalScale(ls);
            }
        } else if (p.rfind("localEulerAngles", 0) == 0) {
            if (int i = axis(16); i >= 0) {
                Vector3 e = t->localEulerAngles();
                e[i] = v;
                t->SetLocalEulerAngles(e);
            }
        } else if (p == "m_IsActive") {
            if (GameObject* go = t->gameObjectPtr()) go->SetActive(v > 0.5f);
        } else if (p == "enabled") {
            if (auto r = t->GetComponent<Renderer>()) r->SetEnabled(v > 0.5f);
        } else if (p.rfind("color.", 0) == 0 && p.size() == 7) {
            const char c = p[6];
            auto set = [&](Color col) {
                (c == 'r' ? col.r : c == 'g' ? col.g : c == 'b' ? col.b : col.a) = v;
                return col;
            };
            if (auto sr = t->GetComponent<SpriteRenderer>()) {
                sr->SetColor(set(sr->color()));
            } else if (auto r = t->GetComponent<Renderer>()) {
                if (auto m = r->material()) m->SetColor(set(m->color()));
            }
        } else if (p.rfind("material.", 0) == 0) {
            if (auto r = t->GetComponent<Renderer>())
                if (auto m = r->material()) m->SetFloat(p.substr(9), v);
        }
    }
}

} // namespace engine
