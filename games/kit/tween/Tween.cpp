// The tween engine: tweens and sequences on a time line each, played from one persistent object.
#include "games/kit/tween/Tween.h"
#include "games/kit/sprite_ui/InterfaceStatics.h"

#include "framework/core/Easing/Back.h"
#include "framework/core/Easing/Cubic.h"
#include "framework/core/Easing/Exponential.h"
#include "framework/core/Easing/Quadratic.h"
#include "framework/core/Easing/Quintic.h"
#include "framework/core/Easing/Sine.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace GamesKit {

// Plays timed changes of values, one step per engine frame. The runner component calls Step, which
// moves the listed tweens along their own clocks through AdvanceTo; that waits out the delay,
// calls Begin once to read the start value and hands the remaining time to AdvanceBody, which
// eases it and writes it through Apply. A sequence replaces AdvanceBody and drives its children
// from its own clock, so they leave the shared list when added. That list and the weak slot
// holding the runner are the shared state; Tweens::Add sets up both.
const char* ToString(Ease ease) {
    switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InQuint: return "InQuint";
    case Ease::OutQuint: return "OutQuint";
    case Ease::InOutQuint: return "InOutQuint";
    case Ease::InExpo: return "InExpo";
    case Ease::OutExpo: return "OutExpo";
    case Ease::InOutExpo: return "InOutExpo";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// Maps progress to the fraction of the change made so far, by running each curve from 0 to 1. The
// Back curves leave that range on purpose, so callers must not assume a result between 0 and 1.
float Evaluate(Ease ease, float t) {
    using namespace VumoEasing;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine::EaseIn(0, 1, t);
    case Ease::OutSine: return Sine::EaseOut(0, 1, t);
    case Ease::InOutSine: return Sine::EaseInOut(0, 1, t);
    case Ease::InQuad: return Quadratic::EaseIn(0, 1, t);
    case Ease::OutQuad: return Quadratic::EaseOut(0, 1, t);
    case Ease::InOutQuad: return Quadratic::EaseInOut(0, 1, t);
    case Ease::InCubic: return Cubic::EaseIn(0, 1, t);
    case Ease::OutCubic: return Cubic::EaseOut(0, 1, t);
    case Ease::InOutCubic: return Cubic::EaseInOut(0, 1, t);
    case Ease::InQuint: return Quintic::EaseIn(0, 1, t);
    case Ease::OutQuint: return Quintic::EaseOut(0, 1, t);
    case Ease::InOutQuint: return Quintic::EaseInOut(0, 1, t);
    case Ease::InExpo: return Exponential::EaseIn(0, 1, t);
    case Ease::OutExpo: return Exponential::EaseOut(0, 1, t);
    case Ease::InOutExpo: return Exponential::EaseInOut(0, 1, t);
    case Ease::InBack: return Back::EaseIn(0, 1, t);
    case Ease::OutBack: return Back::EaseOut(0, 1, t);
    case Ease::InOutBack: return Back::EaseInOut(0, 1, t);
    }
    // An unknown ease plays as linear.
    return t;
}

// Copied into each tween by Tweens::Add, so a change affects tweens made afterwards and not those
// already playing.
Ease Tweens::defaultEase = Ease::OutQuad;

namespace {

// Tweens on their own, in the order they were made; a sequence's children are not here.
std::vector<TweenRef>& TweenList() {
    static std::vector<TweenRef> list;
    return list;
}

// Plays the tweens each frame; destroying it (the exit finds it by name) ends them all.
class TweenRunner final : public engine::Component {
protected:
    void Update() override {
        // Both times are passed because each tween chooses between scaled and unscaled time.
        Tweens::Step(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        // Nothing to do until a tween is made, which wakes the runner again.
        if (TweenList().empty()) SetUpdatesIdleUntil(std::numeric_limits<double>::infinity());
    }
    void OnDestroy() override { Tweens::KillAll(false); }

public:
    // Ends the idling that Update starts once the list is empty; without it a tween made later
    // would never be stepped.
    void Wake() { SetUpdatesIdleUntil(0); }
};

engine::WeakRef<TweenRunner>& TweenRunnerSlot() {
    // Held weakly: when the runner's object is destroyed the slot reads as empty, and the next Add
    // builds a new one.
    static engine::WeakRef<TweenRunner> runner;
    return runner;
}

// Registers the reset of this file's statics with the process state. The tweens are dropped here
// rather than killed, so no completion call runs.
const bool kTweensReset =
    engine::ProcessState::Register(kInterfaceStaticsScope, engine::ProcessState::Stage::Objects, "GamesKit.Tweens", [] {
        TweenList().clear();
        TweenRunnerSlot() = {};
        Tweens::defaultEase = Ease::OutQuad;
    });

// A value through a getter and a setter, alive while its owner is (or always without one).
template <class V>
class ValueTween final : public Tween {
public:
    // An owner that has already expired at this point counts as no owner, and the tween then runs
    // its full time.
    ValueTween(std::function<V()> get, std::function<void(V)> set, V to, float duration,
               engine::WeakRef<engine::Object> owner, V (*lerp)(const V&, const V&, float))
        : Tween(duration), m_Get(std::move(get)), m_Set(std::move(set)), m_To(to), m_Owner(std::move(owner)),
          m_HasOwner(!m_Owner.Expired()), m_Lerp(lerp) {}

protected:
    bool Alive() const { return !m_HasOwner || static_cast<bool>(m_Owner.Lock()); }
    // The start value is read when the delay is over, not when the tween is made, so a tween
    // placed later in a sequence starts from wherever the earlier ones left the value.
    bool Begin() override {
        if (!Alive()) return false;
        m_From = m_Get();
        return true;
    }
    // Returning false makes AdvanceBody kill the tween without its completion call.
    bool Apply(float eased) override {
        if (!Alive()) return false;
        m_Set(m_Lerp(m_From, m_To, eased));
        return true;
    }

private:
    std::function<V()> m_Get;
    std::function<void(V)> m_Set;
    V m_From{}, m_To;
    engine::WeakRef<engine::Object> m_Owner;
    // Tells a tween made without an owner from one whose owner has since gone. It has to stay
    // declared after m_Owner, because its initialiser reads that member.
    bool m_HasOwner;
    V (*m_Lerp)(const V&, const V&, float);
};

// t is not clamped, so an overshooting ease passes the target: from 0 to 10 at 1.1 gives 11. The
// vector and colour versions behave alike.
float TweenLerpFloat(const float& a, const float& b, float t) { return a + (b - a) * t; }
engine::Vector3 TweenLerpVector(const engine::Vector3& a, const engine::Vector3& b, float t) { return a + (b - a) * t; }
engine::Color TweenLerpColor(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Each angle the short way round: the target is moved to within 180 degrees of the start.
engine::Vector3 TweenLerpEuler(const engine::Vector3& a, const engine::Vector3& b, float t) {
    // From 350 to 10 the difference is 20, so the angle goes up through 360 and ends at 370, the
    // same direction as 10.
    const engine::Vector3 d(engine::Mathf::DeltaAngle(a.x, b.x), engine::Mathf::DeltaAngle(a.y, b.y),
                            engine::Mathf::DeltaAngle(a.z, b.z));
    return a + d * t;
}

// An object's value read and written through `get` and `set` (each given the live object); it
// ends quietly once the object is gone.
template <class V, class T, class Get, class Set>
TweenRef ObjectTween(const engine::Ref<T>& target, Get get, Set set, const V& to, float duration,
                     V (*lerp)(const V&, const V&, float)) {
    // The callbacks capture only this weak reference, so a tween does not keep its target alive.
    // The target is also passed as the owner, which is what ends the tween when it goes.
    engine::WeakRef<T> weak(target);
    return std::make_shared<ValueTween<V>>(
        [weak, get] {
            auto t = weak.Lock();
            // The default value only satisfies the return type when there is no object to read.
            return t ? V(get(*t)) : V{};
        },
        [weak, set](V v) {
            if (auto t = weak.Lock()) set(*t, v);
        },
        to, duration, engine::WeakRef<engine::Object>(target), lerp);
}

// One local axis: the other two are read back each frame, so another tween may move them.
TweenRef AxisTween(const engine::Ref<engine::Transform>& target, int axis, float to, float duration) {
    // The axis is the index into the position: 0 for x, 1 for y, 2 for z.
    return ObjectTween(
        target, [axis](engine::Transform& t) { return t.localPosition()[axis]; },
        [axis](engine::Transform& t, float v) {
            engine::Vector3 p = t.localPosition();
            p[axis] = v;
            t.SetLocalPosition(p);
        },
        to, duration, &TweenLerpFloat);
}

} // namespace

// ---- Tween ----

TweenRef Tween::SetEase(Ease ease) {
    // Replaces the default given by Tweens::Add. Like the other setters it returns the tween for
    // chaining, which needs the tween to be held by a shared pointer.
    m_Ease = ease;
    return shared_from_this();
}
TweenRef Tween::SetDelay(float seconds) {
    // A negative delay counts as none.
    m_Delay = std::max(0.0f, seconds);
    return shared_from_this();
}
TweenRef Tween::SetUpdate(bool ignoreTimeScale) {
    // Read by Step for listed tweens only; a child of a sequence follows the sequence's clock
    // whatever its own setting.
    m_IgnoreTimeScale = ignoreTimeScale;
    return shared_from_this();
}
TweenRef Tween::OnComplete(std::function<void()> fn) {
    // There is one completion call per tween, so a second one replaces the first.
    m_OnComplete = std::move(fn);
    return shared_from_this();
}
TweenRef Tween::SetId(std::string id) {
    // KillById searches the list alone and does not find a sequence's children by their ids.
    m_Id = std::move(id);
    return shared_from_this();
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    // Jumping to the end writes the final value and runs the completion call. Without complete the
    // value stays where it is and the call is not made.
    if (complete) AdvanceTo(totalLength());
    m_Killed = true;
}

// Takes a position on the tween's own clock, delay included, and not a time step.
void Tween::AdvanceTo(float time) {
    if (!IsActive()) return;
    // The clock never runs backwards: a tween at 0.8 told to go to 0.5 stays at 0.8.
    m_Time = std::max(m_Time, time);
    // During the delay nothing is read or written, but the clock has already moved.
    if (m_Time < m_Delay) return;
    if (!m_Started) {
        m_Started = true;
        // Begin fails when the owner is gone, and the tween ends without completing.
        if (!Begin()) {
            m_Killed = true;
            return;
        }
    }
    // With a delay of 0.5, a clock of 0.75 gives the body 0.25.
    AdvanceBody(m_Time - m_Delay);
}

void Tween::AdvanceBody(float local) {
    const bool done = local >= m_Duration;
    // A duration of zero is over on the first call and never divides. Otherwise 0.5 into a
    // duration of 2 gives 0.25.
    const float t = m_Duration > 0.0f ? std::min(1.0f, local / m_Duration) : 1.0f;
    // The end value is the target itself, whatever the curve gives at 1.
    if (!Apply(done ? 1.0f : Evaluate(m_Ease, t))) {
        m_Killed = true;
        return;
    }
    // After Apply, so the completion call sees the final value in place.
    if (done) Finish();
}

void Tween::Finish() {
    // The setter called by Apply may have killed this tween, and then it must not complete.
    if (m_Complete || m_Killed) return;
    // Set before the call, so that a nested Finish returns at once and the call runs a single
    // time.
    m_Complete = true;
    // (moved out first: the call may make new tweens or kill this one's owner)
    if (auto fn = std::move(m_OnComplete)) fn();
}

// ---- Sequence ----

SequenceRef Sequence::Add(float at, const TweenRef& tween) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    // A missing tween is ignored, and so is the sequence itself, which would otherwise advance
    // itself without end. Another sequence is a valid child.
    if (!tween || tween.get() == this) return self;
    // A tween in a sequence runs only from it.
    std::erase(TweenList(), tween);
    Item item;
    item.at = std::max(0.0f, at);
    item.tween = tween;
    m_Items.push_back(std::move(item));
    // The child's length is read once, here, so settings that change it belong before the call. A
    // child of length 0.5 placed at 1 makes the sequence at least 1.5 long.
    m_Duration = std::max(m_Duration, at + tween->totalLength());
    return self;
}

SequenceRef Sequence::Append(const TweenRef& tween) {
    const float at = m_Duration;
    // Remembered for Join: after appending tweens of 1 and 0.5 seconds to an empty sequence, the
    // last start is 1 and a joined tween starts there too.
    m_LastStart = at;
    return Add(at, tween);
}
// Leaves the last start alone, so several joins in a row all start together.
SequenceRef Sequence::Join(const TweenRef& tween) { return Add(m_LastStart, tween); }
SequenceRef Sequence::Insert(float at, const TweenRef& tween) { return Add(at, tween); }
SequenceRef Sequence::AppendInterval(float seconds) {
    // Moves only the end, so the next Append starts later while Join still lines up with the last
    // appended tween.
    m_Duration += std::max(0.0f, seconds);
    return std::static_pointer_cast<Sequence>(shared_from_this());
}
SequenceRef Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(m_Duration, std::move(fn)); }
SequenceRef Sequence::InsertCallback(float at, std::function<void()> fn) {
    Item item;
    item.at = std::max(0.0f, at);
    item.call = std::move(fn);
    // A callback has no length, but the sequence must last until its time or it would finish
    // before making the call.
    m_Duration = std::max(m_Duration, item.at);
    m_Items.push_back(std::move(item));
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

// Unlike the plain tween, no ease is applied to the sequence's time; each child eases its own.
void Sequence::AdvanceBody(float local) {
    // Items in time order (stable: those at one time in the order they were added).
    std::vector<size_t> order(m_Items.size());
    // Indices are sorted instead of the items, which keeps the order of adding available to break
    // ties.
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return m_Items[a].at < m_Items[b].at; });
    for (size_t i : order) {
        if (m_Killed) return; // (a call killed the sequence)
        Item& item = m_Items[i];
        if (local < item.at) continue;
        if (item.tween) {
            // The child gets the time since its own start: a step to 1.6 puts a child placed at 1
            // at 0.6. A long step that passes a child's end still lets it write its final value.
            item.tween->AdvanceTo(local - item.at);
        } else if (!item.called) {
            // Marked before the call, since later steps come past this item again and it must not
            // run twice.
            item.called = true;
            if (item.call) item.call();
        }
    }
    // Checked after the items, so those due at the very end have played before the sequence
    // completes.
    if (local >= m_Duration) Finish();
}

// ---- Tweens ----

void Tweens::Init() {
    defaultEase = Ease::OutQuad;
    // A live runner is kept, so a repeated Init only resets the default ease.
    if (TweenRunnerSlot().Lock()) return;
    auto go = engine::GameObject::Create(kObjectName);
    // The runner outlives scene loads, and so do the tweens it plays.
    engine::Object::DontDestroyOnLoad(go);
    TweenRunnerSlot() = go->AddComponent<TweenRunner>();
}

TweenRef Tweens::Add(TweenRef tween) {
    if (!TweenRunnerSlot().Lock()) {
        // Init resets the default ease; it is put back so that a choice made before the first
        // tween is not lost.
        const Ease keep = defaultEase;
        Init();
        defaultEase = keep;
    }
    // Set here rather than in a constructor, so SetEase has to be called on the tween this
    // returns.
    tween->m_Ease = defaultEase;
    TweenList().push_back(tween);
    if (auto r = TweenRunnerSlot().Lock()) r->Wake();
    return tween;
}

TweenRef Tweens::Move(const engine::Ref<engine::Transform>& target, const engine::Vector3& to, float duration) {
    return Add(ObjectTween(
        target, [](engine::Transform& t) { return t.position(); },
        [](engine::Transform& t, engine::Vector3 v) { t.SetPosition(v); }, to, duration, &TweenLerpVector));
}

TweenRef Tweens::LocalMove(const engine::Ref<engine::Transform>& target, const engine::Vector3& to, float duration) {
    return Add(ObjectTween(
        target, [](engine::Transform& t) { return t.localPosition(); },
        [](engine::Transform& t, engine::Vector3 v) { t.SetLocalPosition(v); }, to, duration, &TweenLerpVector));
}

// The one-axis moves can run side by side on one transform, as each writes back the other axes as
// it finds them.
TweenRef Tweens::LocalMoveX(const engine::Ref<engine::Transform>& target, float to, float duration) {
    return Add(AxisTween(target, 0, to, duration));
}
TweenRef Tweens::LocalMoveY(const engine::Ref<engine::Transform>& target, float to, float duration) {
    return Add(AxisTween(target, 1, to, duration));
}
TweenRef Tweens::LocalMoveZ(const engine::Ref<engine::Transform>& target, float to, float duration) {
    return Add(AxisTween(target, 2, to, duration));
}

// Turns each angle the short way, so a full turn to 360 from 0 does not move at all.
TweenRef Tweens::Rotate(const engine::Ref<engine::Transform>& target, const engine::Vector3& euler, float duration) {
    return Add(ObjectTween(
        target, [](engine::Transform& t) { return t.eulerAngles(); },
        [](engine::Transform& t, engine::Vector3 v) { t.SetEulerAngles(v); }, euler, duration, &TweenLerpEuler));
}

TweenRef Tweens::LocalRotate(const engine::Ref<engine::Transform>& target, const engine::Vector3& euler,
                             float duration) {
    return Add(ObjectTween(
        target, [](engine::Transform& t) { return t.localEulerAngles(); },
        [](engine::Transform& t, engine::Vector3 v) { t.SetLocalEulerAngles(v); }, euler, duration, &TweenLerpEuler));
}

TweenRef Tweens::Scale(const engine::Ref<engine::Transform>& target, const engine::Vector3& to, float duration) {
    return Add(ObjectTween(
        target, [](engine::Transform& t) { return t.localScale(); },
        [](engine::Transform& t, engine::Vector3 v) { t.SetLocalScale(v); }, to, duration, &TweenLerpVector));
}

// get is called once, when the tween starts, and set on each step after that. If an owner is
// given, both stop being called once it is gone.
TweenRef Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                    engine::WeakRef<engine::Object> owner) {
    return Add(std::make_shared<ValueTween<float>>(std::move(get), std::move(set), to, duration, std::move(owner),
                                                   &TweenLerpFloat));
}

TweenRef Tweens::To(std::function<engine::Color()> get, std::function<void(engine::Color)> set, const engine::Color& to,
                    float duration, engine::WeakRef<engine::Object> owner) {
    return Add(std::make_shared<ValueTween<engine::Color>>(std::move(get), std::move(set), to, duration,
                                                           std::move(owner), &TweenLerpColor));
}

TweenRef Tweens::To(std::function<engine::Vector3()> get, std::function<void(engine::Vector3)> set,
                    const engine::Vector3& to, float duration, engine::WeakRef<engine::Object> owner) {
    return Add(std::make_shared<ValueTween<engine::Vector3>>(std::move(get), std::move(set), to, duration,
                                                             std::move(owner), &TweenLerpVector));
}

TweenRef Tweens::Alpha(const engine::Ref<UIWidget>& widget, float to, float duration) {
    return Add(ObjectTween(
        widget, [](UIWidget& w) { return w.alpha(); }, [](UIWidget& w, float v) { w.SetAlpha(v); }, to, duration,
        &TweenLerpFloat));
}

TweenRef Tweens::Color(const engine::Ref<UIWidget>& widget, const engine::Color& to, float duration) {
    return Add(ObjectTween(
        widget, [](UIWidget& w) { return w.color(); }, [](UIWidget& w, engine::Color v) { w.SetColor(v); }, to,
        duration, &TweenLerpColor));
}

TweenRef Tweens::MaterialFloat(const engine::Ref<engine::Material>& material, std::string property, float to,
                               float duration) {
    // Both callbacks keep their own copy of the property name, because they run long after this
    // call has returned.
    return Add(ObjectTween(
        material, [property](engine::Material& m) { return m.GetFloat(property); },
        [property](engine::Material& m, float v) { m.SetFloat(property, v); }, to, duration, &TweenLerpFloat));
}

// The new sequence is listed like any tween and plays from the next step, so its items can be
// added after this returns.
SequenceRef Tweens::NewSequence() { return std::static_pointer_cast<Sequence>(Add(std::make_shared<Sequence>())); }

int Tweens::ActiveCount() {
    int n = 0;
    // A sequence counts as one, whatever it contains, and tweens that have ended but are not yet
    // erased are skipped.
    for (const TweenRef& t : TweenList()) n += t->IsActive() ? 1 : 0;
    return n;
}

void Tweens::KillById(const std::string& id, bool complete) {
    // A copy, since completion calls may make tweens and change the list during the loop.
    const std::vector<TweenRef> list = TweenList();
    for (const TweenRef& t : list)
        if (t->id() == id) t->Kill(complete);
    // Clears out everything that has ended, not just the tweens with this id.
    std::erase_if(TweenList(), [](const TweenRef& t) { return !t->IsActive(); });
}

void Tweens::KillAll(bool complete) {
    // (a copy: completion calls may make new tweens, which live on)
    const std::vector<TweenRef> list = std::exchange(TweenList(), {});
    // Killing a sequence without completing it leaves its children where they are, as nothing else
    // advances them.
    for (const TweenRef& t : list) t->Kill(complete);
}

void Tweens::Clear(bool destroy) {
    // No completion call runs on this path.
    KillAll(false);
    defaultEase = Ease::OutQuad;
    if (!destroy) return;
    TweenList().shrink_to_fit();
    if (auto r = TweenRunnerSlot().Lock()) engine::Object::Destroy(r->gameObject());
    // Emptied at once, so the next Add builds a new runner.
    TweenRunnerSlot() = {};
}

void Tweens::Step(float deltaTime, float unscaledDeltaTime) {
    // (a copy: tweens made during the step start with the next one)
    const std::vector<TweenRef> list = TweenList();
    for (const TweenRef& t : list) {
        // An earlier tween's call in this same step may have killed this one.
        if (!t->IsActive()) continue;
        // AdvanceTo wants a position, so the step is added to the time already passed: 0.3 and a
        // step of 0.02 give 0.32. With a time scale of 0 only tweens that ignore it move on.
        t->AdvanceTo(t->elapsed() + (t->ignoresTimeScale() ? unscaledDeltaTime : deltaTime));
    }
    // Erased from the live list and not the copy, which keeps the tweens made during the step.
    std::erase_if(TweenList(), [](const TweenRef& t) { return !t->IsActive(); });
}

} // namespace GamesKit
