// The lifecycle framework's bodies: the registry, the masters' steps, the root's steps and late
// set-up, the published frame times and the exit handlers.
#include "games/sushi/kit/Lifecycle.h"

#include "games/sushi/base/Statics.h"

#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/touch/STTouch.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <exception>

namespace Maroki {

namespace {

struct Registry {
    engine::Ref<MasterBehaviour> root;
    std::vector<engine::Ref<MasterBehaviour>> masters;
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}
FrameTimes& PublishedTimes() {
    static FrameTimes t;
    return t;
}

// The constant exists for its initialiser, which registers the reset as the program loads. The
// registry and the times are function statics that outlive a game session, so they have to be
// emptied by hand.
const bool kLifecycleReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "restaurant: the scene root, its masters and the frame times", [] {
                                       Root::Clear();
                                       PublishedTimes() = {};
                                   });

// Runs one step; a hook that throws ends the walk of this frame (logged, never a crash).
template <class Fn>
bool Guarded(const char* step, Fn fn) {
    // The result tells the caller whether to go on: the root's walks return on false, so masters
    // after the failed one are not reached in that walk.
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("restaurant: a ") + step +
                                " hook failed, the rest of the step waits for "
                                "the next frame: " +
                                e.what());
    } catch (...) {
        engine::Debug::LogError(std::string("restaurant: a ") + step +
                                " hook failed, the rest of the step waits for the next frame");
    }
    return false;
}

} // namespace

// --- frame times ---------------------------------------------------------------------------------

FrameTimes FrameTimes::Of(float time, float deltaTime, float smoothDeltaTime, float unscaledTime,
                          float unscaledDeltaTime) {
    // The raw values are kept beside the clamped ones: a frame of 0.1 s stores deltaTime 0.1 and
    // clampedDeltaTime 0.0667.
    FrameTimes t;
    t.time = time;
    t.deltaTime = deltaTime;
    t.clampedDeltaTime = std::min(deltaTime, kMaxDeltaTime);
    t.smoothDeltaTime = smoothDeltaTime;
    t.clampedSmoothDeltaTime = std::min(smoothDeltaTime, kMaxSmoothDeltaTime);
    t.unscaledTime = unscaledTime;
    t.unscaledDeltaTime = unscaledDeltaTime;
    return t;
}

FrameTimes FrameTimes::Capture() {
    return Of(engine::Time::time(), engine::Time::deltaTime(), engine::Time::smoothDeltaTime(),
              engine::Time::unscaledTime(), engine::Time::unscaledDeltaTime());
}

// A reference to the one shared object: it changes under the holder at the next Publish, so copy
// it to keep a frame's values. All zero before the first one.
const FrameTimes& FrameTimes::Current() { return PublishedTimes(); }
void FrameTimes::Publish(const FrameTimes& times) { PublishedTimes() = times; }

// --- sub-components ------------------------------------------------------------------------------

void SubComponent::print(std::string_view message) const { engine::Debug::Log(message); }

engine::Vector3 TouchableSubComponent::TouchToPosition(const GamesKit::Zuduze::STTouch& touch) const {
    return touch.ScreenPositionAtZ(0.0f);
}

// --- registry ------------------------------------------------------------------------------------

engine::Ref<MasterBehaviour> Root::root() {
    const auto& r = TheRegistry().root;
    return r ? r : nullptr;
}
// This is the live list, not a copy. Hooks may grow or shrink it while it is walked, so go through
// it by index; iterators would be invalidated.
const std::vector<engine::Ref<MasterBehaviour>>& Root::MasterBehaviours() { return TheRegistry().masters; }

void Root::SetRoot(const engine::Ref<MasterBehaviour>& root) {
    TheRegistry().masters = {};
    TheRegistry().root = root;
}

void Root::AddMaster(const engine::Ref<MasterBehaviour>& master) {
    // Nothing is queued: a master that starts before the root still runs its own Init and Setup,
    // but is not stepped afterwards.
    if (!TheRegistry().root) return;
    TheRegistry().masters.push_back(master);
}

void Root::RemoveMaster(const MasterBehaviour* master) {
    if (!TheRegistry().root) return;
    auto& m = TheRegistry().masters;
    auto it = std::find_if(m.begin(), m.end(), [&](const auto& r) { return r.get() == master; });
    // Later masters move down one place. If B in A, B, C leaves during its own step, C takes index
    // 1 while the walk goes on to 2, so C waits for the next walk.
    if (it != m.end()) m.erase(it);
}

void Root::Clear() {
    TheRegistry().root = nullptr;
    TheRegistry().masters.clear();
}

// --- masters -------------------------------------------------------------------------------------

void MasterBehaviour::AddSubComponent(const std::shared_ptr<SubComponent>& sub) {
    if (!sub) return;
    // Owner and transform are set before Init so that Init can use them. Init runs at each call,
    // even for a sub-component already listed; Setup is left to the master's _Setup walk.
    sub->master = this;
    sub->trans = m_Trans ? m_Trans : transform();
    sub->Init();
    if (std::find(m_Components.begin(), m_Components.end(), sub) == m_Components.end()) m_Components.push_back(sub);
}

bool MasterBehaviour::Steps() const {
    const engine::GameObject* go = gameObjectPtr();
    return enabled() && go && go->activeSelf();
}

template <class Fn>
void MasterBehaviour::StepSubs(Fn fn) {
    // The count is read again each time and the pointer is copied, so a hook may add
    // sub-components, and the running one stays alive even if the list lets go of it.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        const std::shared_ptr<SubComponent> sub = m_Components[i];
        if (sub) fn(*sub);
    }
}

void MasterBehaviour::InitOwn(bool registerAsMaster) {
    m_Trans = transform();
    // Sub-components added before this point drop off the list, so add them from Init onwards.
    // Clearing also keeps a repeated start from stepping old ones.
    m_Components.clear();
    m_Started = true;
    if (registerAsMaster) Root::AddMaster(SelfRef<MasterBehaviour>());
    Init();
}

void MasterBehaviour::_Init() { InitOwn(true); }
void MasterBehaviour::_Setup() {
    // The master goes first, so a sub-component it adds in its Setup is already listed when the
    // walk below begins and gets its own Setup too.
    Setup();
    StepSubs([](SubComponent& s) { s.Setup(); });
}
void MasterBehaviour::_LateSetup() {
    LateSetup();
    StepSubs([](SubComponent& s) { s.LateSetup(); });
}
void MasterBehaviour::_Tick() {
    // Tested once per step: a master that disables itself in Tick still has its sub-components
    // stepped this time.
    if (!Steps()) return;
    Tick();
    StepSubs([](SubComponent& s) { s.Tick(); });
}
void MasterBehaviour::_LateTick() {
    if (!Steps()) return;
    LateTick();
    StepSubs([](SubComponent& s) { s.LateTick(); });
}
void MasterBehaviour::_FixedTick() {
    if (!Steps()) return;
    FixedTick();
    StepSubs([](SubComponent& s) { s.FixedTick(); });
}
void MasterBehaviour::_Unsetup() {
    if (m_Unset) return;
    // Set before the hooks run, so a nested or second call, such as OnDestroy after an explicit
    // _Unsetup, does nothing.
    m_Unset = true;
    StepSubs([](SubComponent& s) { s.Unsetup(); });
    Unsetup();
    Root::RemoveMaster(this);
}

void MasterBehaviour::Start() {
    _Init();
    _Setup();
}
void MasterBehaviour::OnDestroy() { _Unsetup(); }

// --- the root ------------------------------------------------------------------------------------

namespace detail {

// The root stays out of the masters' list, since its step overrides already run its own hooks
// before the walk and would otherwise run them twice.
void RootSteps::_Init() { InitOwn(false); }

void RootSteps::Awake() {
    // Registered before its own set-up, so Instance() already answers inside Init and Setup. If
    // either throws, the root stays registered.
    Root::SetRoot(SelfRef<MasterBehaviour>());
    Guarded("set-up", [&] {
        _Init();
        _Setup();
    });
}

// Replaces the master's Start, which would run Init and Setup a second time after Awake.
void RootSteps::Start() { StartCoroutine(LateSetupAfterAFrame()); }

engine::Routine RootSteps::LateSetupAfterAFrame() {
    co_await engine::NextFrame();
    _LateSetup();
}

void RootSteps::_LateSetup() {
    if (m_LateSetupDone) return;
    // Set before the walk, so late set-up is attempted once even when a hook throws. A master that
    // registers after the walk gets no LateSetup from here.
    m_LateSetupDone = true;
    if (!Guarded("late set-up", [&] { MasterBehaviour::_LateSetup(); })) return;
    const auto& masters = Root::MasterBehaviours();
    for (size_t i = 0; i < masters.size(); ++i) {
        // A copy of the reference, because a hook that adds a master can reallocate the list under
        // it.
        const engine::Ref<MasterBehaviour> m = masters[i];
        if (!m) continue;
        if (!Guarded("late set-up", [&] { m->_LateSetup(); })) return;
    }
}

void RootSteps::_Tick() {
    // Published before any hook so that root and masters read the same times. The late and fixed
    // steps publish nothing and see the values of the last _Tick.
    FrameTimes::Publish(FrameTimes::Capture());
    if (!Guarded("frame", [&] { MasterBehaviour::_Tick(); })) return;
    const auto& masters = Root::MasterBehaviours();
    for (size_t i = 0; i < masters.size(); ++i) {
        const engine::Ref<MasterBehaviour> m = masters[i];
        if (!m) continue;
        if (!Guarded("frame", [&] { m->_Tick(); })) return;
    }
}

void RootSteps::_LateTick() {
    // A walk of its own: a Tick hook that threw earlier in the frame does not hold back the late
    // step. A root that is itself disabled skips only its own hooks here, not its masters.
    if (!Guarded("after-frame", [&] { MasterBehaviour::_LateTick(); })) return;
    const auto& masters = Root::MasterBehaviours();
    for (size_t i = 0; i < masters.size(); ++i) {
        const engine::Ref<MasterBehaviour> m = masters[i];
        if (!m) continue;
        if (!Guarded("after-frame", [&] { m->_LateTick(); })) return;
    }
}

void RootSteps::_FixedTick() {
    if (!Guarded("fixed", [&] { MasterBehaviour::_FixedTick(); })) return;
    const auto& masters = Root::MasterBehaviours();
    for (size_t i = 0; i < masters.size(); ++i) {
        const engine::Ref<MasterBehaviour> m = masters[i];
        if (!m) continue;
        if (!Guarded("fixed", [&] { m->_FixedTick(); })) return;
    }
}

} // namespace detail

// --- exit handlers -------------------------------------------------------------------------------

namespace {
bool OwnerAlive(const std::weak_ptr<engine::Object>& w) {
    // Locking alone shows only that the memory is still held; the test through Ref also decides
    // whether the object counts as alive.
    return static_cast<bool>(engine::Ref<engine::Object>(w.lock()));
}
} // namespace

bool ExitHandlers::Add(const engine::Ref<engine::Object>& owner, std::string name, std::function<void()> handler) {
    if (!owner || !handler) return false;
    // Dead owners go first because entries are matched by address: a new object placed where a
    // dead one was would otherwise pass for a duplicate.
    std::erase_if(m_Entries, [](const Entry& e) { return !OwnerAlive(e.owner); });
    for (const Entry& e : m_Entries)
        if (e.key == owner.get() && e.name == name) return false;
    m_Entries.push_back({owner.shared(), owner.get(), std::move(name), std::move(handler)});
    return true;
}

bool ExitHandlers::Remove(const engine::Object* owner, std::string_view name) {
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(),
                           [&](const Entry& e) { return e.key == owner && e.name == name; });
    if (it == m_Entries.end()) return false;
    m_Entries.erase(it);
    return true;
}

int ExitHandlers::Raise() {
    // The list is taken out before any handler runs, so a handler that calls Add fills the fresh
    // list and its entry waits for the next Raise.
    std::vector<Entry> entries = std::move(m_Entries);
    m_Entries.clear();
    int ran = 0;
    for (Entry& e : entries) {
        // Checked right before each call, since an earlier handler may have destroyed this owner.
        if (!OwnerAlive(e.owner)) continue;
        e.handler();
        ++ran;
    }
    return ran;
}

int ExitHandlers::Count() const {
    return static_cast<int>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return OwnerAlive(e.owner); }));
}

} // namespace Maroki
