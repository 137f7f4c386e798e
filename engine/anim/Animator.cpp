// Animator: parameters, the per-layer clock and transitions, events, and the layered pose.
//
// [SECTION] Parameters   values by hash, triggers
// [SECTION] States       lookups, lengths, state info, Play and CrossFade
// [SECTION] Stepping     time, exit times, conditions, transitions and events
// [SECTION] Posing       blend-tree weights and the layers mixed onto the tree
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/internal/AnimatorPhase.h"
#include "engine/anim/internal/PoseMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// 32-bit FNV-1a: each byte is XORed in, then multiplied, with unsigned wrap-around. The cast to
// unsigned char keeps bytes above 127 from being sign-extended, so a name hashes the same whether
// char is signed or not. The result is an int that may well be negative, so a negative id is an
// ordinary one.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Takes either form, so both "Run" and "Base Layer.Run" match a state Run on a layer named Base
// Layer.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int h = Animator::StringToHash(name);
    return h == fullPathHash || h == shortNameHash;
}

// The parameters are copied in, so setting a value changes this animator and not the shared
// controller. Behaviours added with AddStateBehaviour stay: they are kept by state name hash and
// apply to the new controller's states too.
void Animator::SetRuntimeAnimatorController(const Ref<AnimatorController>& controller) {
    m_Controller = controller;
    m_Pose.mixer().ForgetClips();
    m_Parameters.clear();
    m_Layers.clear();
    // Emptied so that RunStateBehaviours sees a size mismatch and starts afresh, which makes the
    // new default states count as entered.
    m_BehaviourStates.clear();
    if (!controller) return;
    for (const auto& p : controller->parameters())
        m_Parameters.push_back({StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& l : controller->layers()) {
        Layer layer;
        // The first layer gets weight 1 whatever the controller stores; SetLayerWeight and Pose
        // keep to the same rule.
        layer.weight = m_Layers.empty() ? 1.0f : l.weight;
        // m_Layers.size() is the index of the layer being built, as it is pushed only afterwards.
        // FindState reads m_Controller, which is why that is assigned first.
        layer.current.state = FindState(static_cast<int>(m_Layers.size()), StringToHash(l.defaultState));
        m_Layers.push_back(layer);
    }
}

// [SECTION] Parameters

const Animator::Parameter* Animator::FindParameter(int id) const {
    // The quiet lookup, for getters and conditions: an unknown id gives null without a warning,
    // and the caller checks the type.
    for (const Parameter& p : m_Parameters)
        if (p.hash == id) return &p;
    return nullptr;
}

// The lookup for setters: hash and type must both match, so SetFloat on an Int parameter warns and
// changes nothing. The argument what only names the calling method in the warning.
Animator::Parameter* Animator::FindParameter(int id, AnimatorControllerParameterType type, const char* what) {
    for (Parameter& p : m_Parameters)
        if (p.hash == id && p.type == type) return &p;
    Debug::LogWarning(std::string("Animator.") + what + ": the controller has no such parameter of that type (hash " +
                      std::to_string(id) + ").");
    return nullptr;
}

void Animator::SetFloat(int id, float value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}
// An unknown parameter and one of another type both read as 0; there is no conversion from Int.
// Motions relies on this for a blend tree whose parameter is missing.
float Animator::GetFloat(int id) const {
    const Parameter* p = FindParameter(id);
    return p && p->type == AnimatorControllerParameterType::Float ? p->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(int id) const {
    const Parameter* p = FindParameter(id);
    return p && p->type == AnimatorControllerParameterType::Int ? p->i : 0;
}
void Animator::SetBool(int id, bool value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
// Reads a Trigger as well as a Bool, since both keep their value in b. SetBool does not accept a
// Trigger, which has SetTrigger and ResetTrigger.
bool Animator::GetBool(int id) const {
    const Parameter* p = FindParameter(id);
    return p &&
           (p->type == AnimatorControllerParameterType::Bool || p->type == AnimatorControllerParameterType::Trigger) &&
           p->b;
}
// A flag and not a count: setting it twice before a transition consumes it still allows one
// transition.
void Animator::SetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}

// [SECTION] States

int Animator::GetLayerIndex(std::string_view name) const {
    if (!m_Controller) return -1;
    const auto& layers = m_Controller->layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? m_Layers[layer].weight : 0.0f;
}

// Layer 0 and indices out of range are ignored without a warning; other weights are clamped to
// 0..1.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < layerCount()) m_Layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Accepts the hash of the short name or of "layer.state" and returns the index of the first state
// that matches, or -1. Without a controller or with a bad layer it is also -1, so callers can test
// the result alone.
int Animator::FindState(int layer, int hash) const {
    if (!m_Controller || layer < 0 || layer >= static_cast<int>(m_Controller->layers().size())) return -1;
    const AnimatorLayerDefinition& l = m_Controller->layers()[layer];
    for (std::size_t i = 0; i < l.states.size(); ++i)
        if (StringToHash(l.states[i].name) == hash || StringToHash(l.name + "." + l.states[i].name) == hash)
            return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const { return FindState(layer, stateHash) >= 0; }

// The mean of the clip lengths by blend weight, so for a blend tree it changes with the parameter.
// Clips of 1 s and 2 s at weights 0.75 and 0.25 give 1.25 s. The result is above 0, which Advance
// needs as it divides by it.
float Animator::LengthOf(int layer, int state) const {
    std::vector<std::pair<Ref<AnimationClip>, float>> motions;
    Motions(layer, state, motions);
    float length = 0;
    for (const auto& [clip, w] : motions) length += w * clip->length();
    // An empty state (or clips without length) takes a second, so its time still moves.
    return length > 0 ? length : 1.0f;
}

// A blend tree loops if its first child's clip does, that is the one with the lowest threshold,
// whatever the parameter is. A state whose clip is not found does not loop. The controller must be
// set and both indices valid.
bool Animator::Loops(int layer, int state) const {
    const AnimatorStateDefinition& s = m_Controller->layers()[layer].states[state];
    const std::string& name = s.blendChildren.empty() ? s.clip : s.blendChildren.front().clip;
    const Ref<AnimationClip> clip = m_Controller->GetClip(name);
    return clip && (clip->wrapMode() == WrapMode::Loop || clip->wrapMode() == WrapMode::PingPong);
}

// A state of -1 gives a default info, which is how GetNextAnimatorStateInfo answers when no
// transition runs. The speed is the state's own, without the animator's.
AnimatorStateInfo Animator::InfoOf(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    if (p.state < 0) return info;
    const AnimatorLayerDefinition& l = m_Controller->layers()[layer];
    const AnimatorStateDefinition& s = l.states[p.state];
    info.fullPathHash = StringToHash(l.name + "." + s.name);
    info.shortNameHash = StringToHash(s.name);
    info.normalizedTime = p.time;
    info.length = LengthOf(layer, p.state);
    info.speed = s.speed;
    info.loop = Loops(layer, p.state);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return layer >= 0 && layer < layerCount() ? InfoOf(layer, m_Layers[layer].current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return layer >= 0 && layer < layerCount() ? InfoOf(layer, m_Layers[layer].next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && m_Layers[layer].next.state >= 0;
}

// With a layer given, only that layer is tried: the loop breaks if it lacks the state. With -1 the
// search goes on to the first layer that has it.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    for (int l = layer < 0 ? 0 : layer; l < layerCount(); ++l) {
        const int s = FindState(l, stateHash);
        if (s < 0) {
            if (layer < 0) continue;
            break;
        }
        Layer& L = m_Layers[l];
        // Left alone only when the state already plays and the time is negative; otherwise a
        // negative time becomes 0. The true marks the state as just entered, so an event exactly
        // at the start time is sent.
        if (L.current.state != s || normalizedTime >= 0) L.current = {s, std::max(0.0f, normalizedTime), true};
        // Drops a fade in progress, even when the current state keeps its time.
        L.next = {};
        return;
    }
    Debug::LogWarning("Animator.Play: the controller has no such state (hash " + std::to_string(stateHash) + ").");
}

// Turns the duration into seconds by the length of the state being left: 0.25 of a 2 s state is
// 0.5 s. With layer -1 the length comes from layer 0, even if the state is then found on another
// layer. If nothing plays the duration is 0, and Begin cuts straight to the state.
void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedOffset) {
    const int l = layer < 0 ? 0 : layer;
    const float length =
        l < layerCount() && m_Layers[l].current.state >= 0 ? LengthOf(l, m_Layers[l].current.state) : 0;
    CrossFadeInFixedTime(stateHash, normalizedDuration * length, layer, normalizedOffset);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float normalizedOffset) {
    for (int l = layer < 0 ? 0 : layer; l < layerCount(); ++l) {
        const int s = FindState(l, stateHash);
        if (s < 0) {
            if (layer < 0) continue;
            break;
        }
        Begin(l, s, seconds, normalizedOffset);
        return;
    }
    Debug::LogWarning("Animator.CrossFade: the controller has no such state (hash " + std::to_string(stateHash) + ").");
}

// [SECTION] Stepping

void Animator::Begin(int layer, int state, float seconds, float offset) {
    Layer& L = m_Layers[layer];
    if (seconds <= 0 || L.current.state < 0) {
        L.current = {state, offset, true};
        L.next = {};
        return;
    }
    L.next = {state, offset, true};
    L.transitionElapsed = 0;
    L.transitionDuration = seconds;
}

// All conditions must hold, so an empty list holds; Step decides whether a transition without
// conditions may be taken.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Parameter* p = FindParameter(StringToHash(c.parameter));
        // An unknown parameter fails the transition, even for IfNot.
        if (!p) return false;
        const bool isInt = p->type == AnimatorControllerParameterType::Int;
        const float v = isInt ? static_cast<float>(p->i) : p->f;
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: holds = p->b; break;
        case AnimatorConditionMode::IfNot: holds = !p->b; break;
        case AnimatorConditionMode::Greater: holds = v > c.threshold; break;
        case AnimatorConditionMode::Less: holds = v < c.threshold; break;
        // Equality is for Int parameters only, with the stored threshold rounded to the nearest
        // whole number (1.9 becomes 2). On a Float parameter both Equals and NotEqual fail.
        case AnimatorConditionMode::Equals: holds = isInt && p->i == static_cast<int>(std::lround(c.threshold)); break;
        case AnimatorConditionMode::NotEqual:
            holds = isInt && p->i != static_cast<int>(std::lround(c.threshold));
            break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears the triggers named by the transition's conditions and leaves Bool parameters as they are.
// Called only once all conditions hold, so a trigger waits while another condition fails.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        for (Parameter& p : m_Parameters)
            if (p.type == AnimatorControllerParameterType::Trigger && p.hash == StringToHash(c.parameter)) p.b = false;
}

// Sends the events in the span after from, up to and including to. As the start is excluded, an
// event exactly at the end of one step is not sent again by the next; includeFrom lets in one at
// the very start of a state. Time that runs backwards sends none. Events go clip by clip in list
// order, each over its loops from the oldest.
void Animator::SendEvents(int layer, const Playing& p, float from, float to, bool includeFrom) {
    GameObject* go = gameObjectPtr();
    if (!go) return;
    std::vector<std::pair<Ref<AnimationClip>, float>> motions;
    // The clips and the loop flag are fetched before the first event goes out, because a handler
    // may replace the controller they come from. The Refs keep the clips alive meanwhile.
    Motions(layer, p.state, motions);
    const bool loop = Loops(layer, p.state);
    for (const auto& [clip, weight] : motions) {
        if (weight <= 0 || clip->events().empty()) continue;
        const float len = clip->length();
        // Copied: a handler may change the controller.
        const std::vector<AnimationEvent> events = clip->events();
        for (const AnimationEvent& e : events) {
            const float at = len > 0 ? e.time / len : 0.0f;
            // The loops passed are counted, not stepped through with a float (which stops moving
            // past 2^24, or sooner for a far offset), and a frame that passes many loops (a long
            // stall) sends the events of its last few only.
            const double last = loop ? std::floor(to) : 0.0;
            const double first = loop ? std::floor(from) : 0.0;
            // From 0.9 to 1.2 in a looping state, last is 1 and first is 0, so two loops are
            // tried: an event at 0.1 gives 0.1, which is too early, and 1.1, which is sent. From
            // 0.5 to 10.5 the count of 11 is cut to 4, leaving loops 7 to 10. A state that does
            // not loop tries loop 0 only.
            const int loops = static_cast<int>(std::clamp<double>(last - first + 1, 0, kMaxLoopsWithEventsPerStep));
            for (int n = loops - 1; n >= 0; --n) {
                const double k = last - n;
                const float t = static_cast<float>(k + at); // as a float sum: exact below 2^24 loops
                if ((t > from || (includeFrom && t == from)) && t <= to) {
                    AnimationEventHandlers::Send(*go, e);
                    // A handler may destroy the animator or its object, so nothing more is sent
                    // after that.
                    if (IsDestroyed() || go->IsDestroyed()) return;
                }
            }
        }
    }
}

// Moves one state's clock and sends the events passed: 0.1 s at speed 2 in a 4 s state adds 0.05.
// Returns false when a handler destroyed the animator or cleared the controller; the caller must
// then stop.
bool Animator::Advance(int layer, Playing& p, float dt) {
    const float prev = p.time;
    const float speed = m_Speed * m_Controller->layers()[layer].states[p.state].speed;
    const float next = p.time + dt * speed / LengthOf(layer, p.state);
    // A state too fast for its length has no time to go to: it holds where it is.
    if (std::isfinite(next)) p.time = next;
    // Reads and clears the flag in one go, so the start time is included in the first step only.
    const bool entered = std::exchange(p.entered, false);
    // The handlers get a copy because p lies in m_Layers, which they can change through Play or
    // rebuild with a new controller.
    const Playing copy = p;
    SendEvents(layer, copy, prev, copy.time, entered);
    return !IsDestroyed() && m_Controller;
}

// Moves the layer's state, then either carries on a running fade or looks for a transition to
// take. While a fade runs no transition is tested, so triggers set meanwhile stay set until it
// ends.
void Animator::Step(int layer, float dt) {
    Layer& L = m_Layers[layer];
    if (L.current.state < 0) return;
    const AnimatorLayerDefinition& def = m_Controller->layers()[layer];
    const int from = L.current.state;
    // Kept from before Advance, as exit times are tested against the span from prev to now.
    const float prev = L.current.time;
    if (!Advance(layer, L.current, dt)) return;
    if (L.next.state >= 0) {
        if (!Advance(layer, L.next, dt)) return;
        // The fade is timed by dt itself; the animator's and the state's speeds apply only to the
        // states' clocks.
        L.transitionElapsed += dt;
        if (L.transitionElapsed >= L.transitionDuration) {
            // The destination keeps the time it reached during the fade, so it does not start
            // over. Its own transitions are first tested in the next step.
            L.current = L.next;
            L.next = {};
        }
        return;
    }
    const float now = L.current.time;
    auto exitPassed = [&](float e) {
        // Below 1 the exit comes round in each loop: with e 0.75, going from 1.7 to 1.8 takes the
        // floor from 0 to 1, so it is passed. The second test is for an exit at 0 in a state that
        // starts at 0, where the floor does not change.
        if (e < 1) return std::floor(now - e) > std::floor(prev - e) || (prev == 0 && e == 0 && now > 0);
        // From 1 up the exit is a single moment: 1.5 is passed once, halfway through the second
        // loop.
        return prev < e && e <= now;
    };
    auto tryTake = [&](const AnimatorTransition& t) {
        // With an exit time the conditions may be empty; without one at least one is needed, so a
        // transition with neither is not taken.
        if (t.hasExitTime ? !exitPassed(t.exitTime) : t.conditions.empty()) return false;
        if (!ConditionsHold(t)) return false;
        ConsumeTriggers(t);
        const int to = FindState(layer, StringToHash(t.to));
        if (to < 0) return false;
        // A duration that is not fixed is a fraction of the source state's length, as in
        // CrossFade.
        Begin(layer, to, t.fixedDuration ? t.duration : t.duration * LengthOf(layer, from), t.offset);
        return true;
    };
    for (const AnimatorTransition& t : def.anyStateTransitions)
        if (FindState(layer, StringToHash(t.to)) != from && tryTake(t)) return;
    for (const AnimatorTransition& t : def.states[from].transitions)
        if (tryTake(t)) return;
}

// AnimatorPhase is handed this pointer in OnEnable, so it is taken out on disable, on destroy and
// here. Remove can therefore run more than once for the same animator.
Animator::~Animator() { anim_internal::AnimatorPhase::Remove(this); }

void Animator::OnEnable() { anim_internal::AnimatorPhase::Add(this); }
void Animator::OnDisable() { anim_internal::AnimatorPhase::Remove(this); }
void Animator::OnDestroy() { anim_internal::AnimatorPhase::Remove(this); }

// Steps the layers first, then tells the behaviours, then poses, so a state that a behaviour jumps
// to with Play shows in the same frame. Events and behaviours run other code, hence the checks
// after each stage before the controller is used again.
void Animator::Evaluate(float dt) {
    if (!m_Controller) return;
    for (int l = 0; l < layerCount(); ++l) {
        Step(l, dt);
        if (IsDestroyed() || !m_Controller) return;
    }
    if (!m_StateBehaviours.empty()) {
        RunStateBehaviours(dt * m_Speed);
        if (IsDestroyed() || !m_Controller) return;
    }
    Pose();
}

// A null behaviour is ignored. A state may have several; they run in the order added.
void Animator::AddStateBehaviour(std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour) {
    if (behaviour) m_StateBehaviours.emplace_back(StringToHash(state), std::move(behaviour));
}

void Animator::RunStateBehaviours(float dt) {
    // The sizes differ on the first run and after a new controller. The pairs of -1 match no
    // state, so what plays then counts as entered.
    if (m_BehaviourStates.size() != m_Layers.size()) m_BehaviourStates.assign(m_Layers.size(), {-1, -1});
    // Copies: a behaviour may add or remove behaviours, or change the state, while it runs.
    const auto behaviours = m_StateBehaviours;
    for (int l = 0; l < layerCount() && m_Controller; ++l) {
        const Layer L = m_Layers[l];
        const auto seen = m_BehaviourStates[l];
        // Recorded before the calls, so a state that a behaviour starts here is compared with this
        // record in the next step and gets its OnStateEnter then.
        m_BehaviourStates[l] = {L.current.state, L.next.state};
        for (const Playing* p : {&L.current, &L.next}) {
            if (p->state < 0) continue;
            // Compared with both states seen last, so the end of a fade is not a second entry:
            // after {0, 2}, a layer at {2, -1} still plays state 2 and gets updates only.
            const bool entered = p->state != seen.first && p->state != seen.second;
            const AnimatorStateInfo info = InfoOf(l, *p);
            for (const auto& [hash, b] : behaviours) {
                if (hash != info.shortNameHash) continue;
                if (entered) b->OnStateEnter(*this, info, l);
                b->OnStateUpdate(*this, info, l, dt);
                if (IsDestroyed() || !m_Controller) return;
            }
        }
    }
}

// [SECTION] Posing

void Animator::Motions(int layer, int state, std::vector<std::pair<Ref<AnimationClip>, float>>& out) const {
    // Cleared first, so callers can reuse one vector. A clip the controller lacks is left out, and
    // the list may end up empty.
    out.clear();
    if (state < 0) return;
    const AnimatorStateDefinition& s = m_Controller->layers()[layer].states[state];
    if (s.blendChildren.empty()) {
        if (auto clip = m_Controller->GetClip(s.clip)) out.emplace_back(clip, 1.0f);
        return;
    }
    // 1-D: the two children around the parameter share it linearly; beyond the ends, the end child.
    const auto& ch = s.blendChildren;
    const float v = GetFloat(StringToHash(s.blendParameter));
    std::size_t hi = 0;
    while (hi < ch.size() && ch[hi].threshold < v) ++hi;
    auto add = [&](std::size_t i, float w) {
        if (auto clip = m_Controller->GetClip(ch[i].clip); clip && w > 0) out.emplace_back(clip, w);
    };
    if (hi == 0) return add(0, 1);
    if (hi == ch.size()) return add(ch.size() - 1, 1);
    const float span = ch[hi].threshold - ch[hi - 1].threshold;
    // With thresholds 0, 2 and 6 and a value of 3, hi is 2 and w is 0.25, so child 1 gets 0.75 and
    // child 2 gets 0.25. At exactly 2 the lower child gets 0, and add drops it.
    const float w = span > 0 ? (v - ch[hi - 1].threshold) / span : 1.0f;
    add(hi - 1, 1 - w);
    add(hi, w);
}

// Gives the mixer each layer's clips with their times and weights, then writes the result once at
// the end. It changes no state of the layers.
void Animator::Pose() {
    anim_internal::PoseMixer& mixer = m_Pose.mixer();
    if (!mixer.Begin(gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr)) return;
    std::vector<std::pair<Ref<AnimationClip>, float>> motions;
    for (int l = layerCount() - 1; l >= 0; --l) {
        const Layer& L = m_Layers[l];
        const AnimatorLayerDefinition& def = m_Controller->layers()[l];
        const float w = l == 0 ? 1.0f : L.weight;
        // How far the fade has come, 0 when there is none. At 0.1 s of 0.4 s it is 0.25, so on a
        // layer of weight 0.5 the current state gets 0.375 and the next 0.125.
        const float p = L.next.state >= 0 && L.transitionDuration > 0
                            ? std::clamp(L.transitionElapsed / L.transitionDuration, 0.0f, 1.0f)
                            : 0.0f;
        anim_internal::CurveFilter filter;
        if (!def.mask.empty()) {
            filter = [&def](const Transform&, const CurveBinding& b) {
                return std::any_of(def.mask.begin(), def.mask.end(), [&](const std::string& m) {
                    // A mask entry covers its own path and what lies below it. The test for the
                    // slash keeps "Spine" from also taking "Spine2", and the size test comes first
                    // so that the index stays in range.
                    return b.path == m ||
                           (b.path.size() > m.size() && b.path.compare(0, m.size(), m) == 0 && b.path[m.size()] == '/');
                });
            };
        }
        for (const Playing* play : {&L.current, &L.next}) {
            if (play->state < 0) continue;
            const float share = w * (play == &L.current ? 1 - p : p);
            const bool loop = Loops(l, play->state);
            Motions(l, play->state, motions);
            for (const auto& [clip, weight] : motions) {
                // A looping state uses the part of its time after the whole loops (2.3 gives 0.3);
                // another holds its last pose once past 1.
                const float n = loop ? play->time - std::floor(play->time) : std::clamp(play->time, 0.0f, 1.0f);
                mixer.Add(clip, n * clip->length(), share * weight, filter);
            }
        }
        mixer.EndLayer();
    }
    mixer.Write();
}

} // namespace engine
