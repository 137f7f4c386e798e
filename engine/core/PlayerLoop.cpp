// The frame machinery behind Engine: lifecycle of components, update lists, routines, delayed
// calls and deferred destruction.
//
// [SECTION] Lifecycle
// [SECTION] Update lists
// [SECTION] Destruction
// [SECTION] Routines
// [SECTION] Delayed calls
// [SECTION] Frame
#include "engine/core/internal/PlayerLoop.h"

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/SceneRegistry.h"
#include "engine/io/PlayerPrefs.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace engine {

namespace {
// Runs one hook of user code; an exception is logged and does not stop the frame.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("Unknown exception in a component hook");
    }
}

// How many entries of a list run ahead of the one being stepped are asked into the cache.
constexpr size_t kFetchAhead = 16;

// Asks for the first `lines` cache lines of `p` (null: nothing). Forced inline: GCC otherwise
// takes a function of prefetches alone for one without effects and drops its calls.
[[gnu::always_inline]] inline void FetchAhead(const void* p, int lines) {
    if (!p) return;
    for (int k = 0; k < lines; ++k) __builtin_prefetch(static_cast<const char*>(p) + 64 * k);
}

void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    if (Transform* t = go->transformPtr()) {
        for (auto& child : t->childObjects()) CollectTree(child.get(), out);
    }
}
} // namespace

PlayerLoop& PlayerLoop::Get() {
    static PlayerLoop* loop = new PlayerLoop();
    return *loop;
}

// [SECTION] Lifecycle ------------------------------------------------------------------------------

void PlayerLoop::OnComponentAttached(Component* c) {
    GameObject* go = c->m_GameObject;
    if (!go || go->isTemplate() || !go->activeInHierarchy()) return;
    if (InBatch()) {
        m_BatchPending.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
        return;
    }
    Wake(c);
}

void PlayerLoop::Wake(Component* c) {
    GameObject* go = c->m_GameObject;
    if (c->IsDestroyed() || !go || go->IsDestroyed() || !go->activeInHierarchy()) return;
    if (!c->m_Awoken) {
        c->m_Awoken = true;
        Guarded([&] { c->Awake(); });
    }
    if (c->m_Enabled && !c->m_Running && !c->IsDestroyed() && go->activeInHierarchy()) EnableRunning(c);
}

void PlayerLoop::EnableRunning(Component* c) {
    c->m_Running = true;
    Guarded([&] { c->OnEnable(); });
    if (!c->m_Running || c->IsDestroyed()) return;
    if (c->m_Started) AddToLists(c);
    else QueueStart(c);
}

void PlayerLoop::DisableRunning(Component* c) {
    if (!c->m_Running) return;
    c->m_Running = false;
    RemoveFromLists(c);
    Guarded([&] { c->OnDisable(); });
}

void PlayerLoop::EndBatch() {
    if (--m_BatchDepth > 0) return;
    // Lower awake orders first; the rest keep creation order.
    if (ExecutionOrder::AnyAwakeOrder()) {
        auto awakeOrder = [](const std::weak_ptr<Component>& w) {
            const auto c = w.lock();
            if (!c) return 0;
            const Component& component = *c;
            return ExecutionOrder::AwakeOf(std::type_index(typeid(component)));
        };
        std::stable_sort(m_BatchPending.begin(), m_BatchPending.end(),
                         [&](const auto& a, const auto& b) { return awakeOrder(a) < awakeOrder(b); });
    }
    // Components attached while the batch wakes join the same pass, in creation order.
    for (size_t i = 0; i < m_BatchPending.size(); ++i) {
        if (auto c = m_BatchPending[i].lock()) Wake(c.get());
    }
    m_BatchPending.clear();
}

void PlayerLoop::OnActivityChanged(GameObject* go, bool nowActive) {
    // Called for each object of a subtree whose active-in-hierarchy flag flipped, parents first.
    if (go->isTemplate()) return;
    auto keep = go->self();
    if (nowActive) {
        for (size_t i = 0; i < go->m_Components.size(); ++i) {
            auto c = go->m_Components[i];
            if (dynamic_cast<Transform*>(c.get())) continue;
            if (InBatch()) m_BatchPending.push_back(c);
            else Wake(c.get());
            if (!go->activeInHierarchy()) return;
        }
    } else {
        for (size_t i = 0; i < go->m_Components.size(); ++i) {
            auto c = go->m_Components[i];
            DisableRunning(c.get());
            StopAllRoutines(c.get());
        }
    }
}

void PlayerLoop::OnEnabledChanged(Component* c) {
    GameObject* go = c->m_GameObject;
    if (!go || go->isTemplate() || !go->activeInHierarchy() || !c->m_Awoken) return;
    if (c->m_Enabled) {
        if (!c->m_Running) EnableRunning(c);
    } else {
        DisableRunning(c);
    }
}

void PlayerLoop::QueueStart(Component* c) {
    if (c->m_StartQueued) return;
    c->m_StartQueued = true;
    if (OrderOf(c) != 0) m_StartQueueOrdered = true;
    m_StartQueue.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
}

void PlayerLoop::ProcessStarts() {
    if (m_StartQueueOrdered) {
        m_StartQueueOrdered = false;
        std::stable_sort(m_StartQueue.begin(), m_StartQueue.end(), [](const auto& a, const auto& b) {
            auto ca = a.lock(), cb = b.lock();
            return (ca ? OrderOf(ca.get()) : 0) < (cb ? OrderOf(cb.get()) : 0);
        });
    }
    // Starts may enable further components; those start in the same pass, after the others.
    for (size_t i = 0; i < m_StartQueue.size(); ++i) {
        auto c = m_StartQueue[i].lock();
        if (!c) continue;
        c->m_StartQueued = false;
        if (c->IsDestroyed() || !c->m_Running || c->m_Started) continue;
        c->m_Started = true;
        Guarded([&] { c->Start(); });
        if (c->m_Running && !c->IsDestroyed()) AddToLists(c.get());
    }
    m_StartQueue.clear();
}

// [SECTION] Update lists ---------------------------------------------------------------------------

int PlayerLoop::OrderOf(const Component* c) { return ExecutionOrder::Of(std::type_index(typeid(*c))); }

void PlayerLoop::AddToPass(PassLists& pass, Component* c, int& slot) {
    auto& list = pass[OrderOf(c)].items;
    slot = static_cast<int>(list.size());
    list.push_back(c);
}

// Takes a component out of its list: its slot is emptied (the list is compacted at the end of the
// frame, so a list being run keeps its length) and the component forgets the slot.
void PlayerLoop::Unlist(PassLists& pass, Component* c, int& slot) {
    if (slot < 0) return;
    const auto at = static_cast<size_t>(slot);
    slot = -1;
    auto holds = [&](const OrderedList& l) { return at < l.items.size() && l.items[at] == c; };
    auto it = pass.find(OrderOf(c));
    if (it == pass.end() || !holds(it->second)) {
        // The type's order was changed after the component joined: the list that holds it.
        it = std::find_if(pass.begin(), pass.end(), [&](const auto& entry) { return holds(entry.second); });
        if (it == pass.end()) return;
    }
    it->second.items[at] = nullptr;
    it->second.firstHole = std::min(it->second.firstHole, at);
}

void PlayerLoop::AddToLists(Component* c) {
    if (c->m_WantsUpdate && c->m_UpdateSlot < 0) AddToPass(m_Update, c, c->m_UpdateSlot);
    if (c->m_WantsLateUpdate && c->m_LateUpdateSlot < 0) AddToPass(m_LateUpdate, c, c->m_LateUpdateSlot);
    if (c->m_WantsFixedUpdate && c->m_FixedUpdateSlot < 0) AddToPass(m_Fixed, c, c->m_FixedUpdateSlot);
}

void PlayerLoop::RemoveFromLists(Component* c) {
    Unlist(m_Update, c, c->m_UpdateSlot);
    Unlist(m_LateUpdate, c, c->m_LateUpdateSlot);
    Unlist(m_Fixed, c, c->m_FixedUpdateSlot);
}

void PlayerLoop::OnBaseUpdate(Component* c) {
    c->m_WantsUpdate = false;
    Unlist(m_Update, c, c->m_UpdateSlot);
}
void PlayerLoop::OnBaseLateUpdate(Component* c) {
    c->m_WantsLateUpdate = false;
    Unlist(m_LateUpdate, c, c->m_LateUpdateSlot);
}
void PlayerLoop::OnBaseFixedUpdate(Component* c) {
    c->m_WantsFixedUpdate = false;
    Unlist(m_Fixed, c, c->m_FixedUpdateSlot);
}

void PlayerLoop::RunList(PassLists& pass, void (Component::*fn)()) {
    // Usually every component stands at order 0: one list.
    if (pass.size() == 1) {
        auto& list = pass.begin()->second.items;
        RunItems(list, list.size(), fn);
        return;
    }
    // Components that join while the pass runs wait for the next frame, also the first of an
    // order (a list the map gains meanwhile): the lists and their lengths are taken first. A list
    // stays where it is in the map while others are added.
    struct Run {
        std::vector<Component*>* list;
        size_t n;
    };
    std::vector<Run> runs;
    runs.reserve(pass.size());
    for (auto& [order, list] : pass) runs.push_back({&list.items, list.items.size()});
    for (const Run& r : runs) RunItems(*r.list, r.n, fn);
}

void PlayerLoop::RunItems(std::vector<Component*>& list, size_t n, void (Component::*fn)()) {
    for (size_t i = 0; i < n; ++i) {
        // Components live apart on the heap: fetching the next few ahead of their turn keeps
        // a long list from waiting on memory at every step.
        if (i + kFetchAhead < n) FetchAhead(list[i + kFetchAhead], 4);
        Component* c = list[i];
        if (!c) continue;
        try {
            (c->*fn)();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogError("Unknown exception in a component update");
        }
    }
}

void PlayerLoop::Compact(PassLists& pass, int Component::*slot) {
    for (auto it = pass.begin(); it != pass.end();) {
        OrderedList& l = it->second;
        // Only what lies past the first emptied slot moves (and learns its new slot).
        if (l.firstHole < l.items.size()) {
            size_t w = l.firstHole;
            for (size_t r = w; r < l.items.size(); ++r) {
                if (Component* c = l.items[r]) {
                    c->*slot = static_cast<int>(w);
                    l.items[w++] = c;
                }
            }
            l.items.resize(w);
        }
        l.firstHole = SIZE_MAX;
        // An order whose last component left gives its list up: a pass without components holds
        // no list.
        if (l.items.empty()) it = pass.erase(it);
        else ++it;
    }
}

// [SECTION] Destruction ----------------------------------------------------------------------------

void PlayerLoop::QueueDestroy(const Ref<Object>& obj, float delay) {
    if (!obj) return;
    if (delay > 0.0f) m_DelayedDestroy.push_back({obj, Time::timeAsDouble() + delay});
    else m_DestroyQueue.push_back(obj);
}

void PlayerLoop::DestroyNow(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObject(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying the transform of an object is not allowed; destroy the object instead.");
            return;
        }
        DestroyComponent(c);
    } else {
        obj->MarkDestroyed();
    }
}

void PlayerLoop::DestroyComponent(Component* c) {
    auto keep = c->shared_from_this();
    DisableRunning(c);
    StopAllRoutines(c);
    CancelInvokes(c, nullptr);
    if (c->m_Awoken) Guarded([&] { c->OnDestroy(); });
    if (GameObject* go = c->m_GameObject) {
        auto& list = go->m_Components;
        list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
    }
    c->MarkDestroyed();
    m_Graveyard.push_back(keep);
}

void PlayerLoop::DestroyGameObject(GameObject* root) {
    auto keepRoot = root->self();
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::vector<std::shared_ptr<GameObject>> keep;
    keep.reserve(tree.size());
    for (GameObject* go : tree) keep.push_back(go->self().shared());
    // Mark the objects first so that hooks see the tree going away and nothing new starts on it.
    for (GameObject* go : tree) {
        for (auto& c : std::vector<std::shared_ptr<Component>>(go->m_Components)) {
            DisableRunning(c.get());
            StopAllRoutines(c.get());
            CancelInvokes(c.get(), nullptr);
        }
    }
    for (GameObject* go : tree) {
        for (auto& c : std::vector<std::shared_ptr<Component>>(go->m_Components)) {
            if (c->m_Awoken && !c->IsDestroyed()) Guarded([&] { c->OnDestroy(); });
        }
    }
    // Detach the root from its parent or scene, releasing the engine's ownership.
    if (Transform* t = root->transformPtr()) {
        if (Transform* p = t->parentPtr()) p->DetachChild(root);
        else SceneRegistry::Get().RemoveRoot(root);
    }
    for (GameObject* go : tree) {
        for (auto& c : go->m_Components) {
            c->MarkDestroyed();
            m_Graveyard.push_back(c);
        }
        go->MarkDestroyed();
    }
    // Destroyed objects stay in memory until the frame ends, so a hook that destroyed its own
    // object can finish safely.
    m_Graveyard.insert(m_Graveyard.end(), keep.begin(), keep.end());
    // Break ownership so that references between destroyed objects cannot keep each other alive.
    for (GameObject* go : tree) {
        if (Transform* t = go->transformPtr()) {
            t->m_Children.clear();
            // A handle kept to a destroyed transform must not reach a parent that is released.
            t->m_Parent = nullptr;
        }
        go->m_Components.clear();
        go->m_Transform = nullptr;
    }
}

void PlayerLoop::ProcessDestroys() {
    if (!m_DelayedDestroy.empty()) {
        double now = Time::timeAsDouble();
        for (auto it = m_DelayedDestroy.begin(); it != m_DelayedDestroy.end();) {
            if (it->due <= now) {
                m_DestroyQueue.push_back(it->obj);
                it = m_DelayedDestroy.erase(it);
            } else {
                ++it;
            }
        }
    }
    while (!m_DestroyQueue.empty()) {
        auto batch = std::move(m_DestroyQueue);
        m_DestroyQueue.clear();
        for (auto& o : batch) DestroyNow(o.get());
    }
}

void PlayerLoop::DestroyAllScenesNow() {
    for (GameObject* root : SceneRegistry::Get().AllRoots()) {
        if (!root->IsDestroyed()) DestroyNow(root);
    }
}

// [SECTION] Routines -------------------------------------------------------------------------------

Coroutine PlayerLoop::StartRoutine(Component* host, std::string name, Routine routine) {
    if (!routine.IsValid()) return {};
    // Through the weak reference: a component can outlive its object (a released template's
    // component held by a caller), and the raw pointer then names an object already gone.
    GameObject* go = host ? host->gameObjectPtr() : nullptr;
    if (!host || host->IsDestroyed() || !go || go->IsDestroyed()) {
        Debug::LogError("Coroutine couldn't be started because its host is destroyed");
        return {};
    }
    // A template never runs: its routines would outlive it once its asset is released.
    if (!go->activeInHierarchy() || go->isTemplate()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" + go->name() + "' is inactive!");
        return {};
    }
    auto s = MakePooled<RoutineState>();
    s->host = host;
    s->name = std::move(name);
    s->root = std::move(routine);
    s->root.handle().promise().state = s.get();
    s->leaf = s->root.handle();
    m_Routines.push_back(s);
    host->m_Routines.push_back(s);
    ResumeRoutine(s.get());
    return Coroutine(s);
}

void PlayerLoop::ResumeRoutine(RoutineState* s) {
    if (s->done() || s->running || !s->leaf) return;
    s->wait = RoutineWait::None;
    s->keepWaiting = nullptr;
    s->target.reset();
    s->keepAlive.reset();
    s->running = true;
    // The host stays in memory for the whole step without a reference taken here: whatever
    // takes a component out of its object in the frame (destruction, a transform replaced) keeps
    // it in the graveyard until the frame ends.
    auto leaf = s->leaf;
    leaf.resume();
    s->running = false;
    FinishIfDone(s);
}

void PlayerLoop::FinishIfDone(RoutineState* s) {
    if (!s->done()) return;
    if (s->running) return; // destroyed after the current step returns
    s->root.Reset();
    s->leaf = {};
    s->keepWaiting = nullptr;
    s->target.reset();
    s->keepAlive.reset();
    if (Component* host = s->host) {
        auto& list = host->m_Routines;
        std::erase_if(list, [s](const std::shared_ptr<RoutineState>& r) { return r.get() == s; });
    }
}

void PlayerLoop::StopRoutine(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done()) return;
    s->stopped = true;
    FinishIfDone(s.get());
}

void PlayerLoop::StopAllRoutines(Component* host) {
    auto list = host->m_Routines;
    for (auto& s : list) StopRoutine(s);
}

void PlayerLoop::StopNamedRoutines(Component* host, std::string_view name) {
    auto list = host->m_Routines;
    for (auto& s : list) {
        if (s->name == name) StopRoutine(s);
    }
}

void PlayerLoop::SetWait(Routine::Handle h, RoutineWait kind, double until, std::function<bool()> poll,
                         std::shared_ptr<RoutineState> target, std::shared_ptr<void> keepAlive) {
    RoutineState* s = h.promise().state;
    if (!s) {
        Debug::LogError("A routine waited without being started through StartCoroutine");
        return;
    }
    s->leaf = h;
    s->wait = kind;
    s->waitFrame = Time::frameCount64();
    s->until = kind == RoutineWait::FixedUpdate ? static_cast<double>(m_FixedStepCount) : until;
    s->keepWaiting = std::move(poll);
    s->target = std::move(target);
    s->keepAlive = std::move(keepAlive);
}

void PlayerLoop::StepRoutines(bool fixedPhase, bool endOfFramePhase) {
    const uint64_t frame = Time::frameCount64();
    // The update pass also drops finished routines, in the same sweep: `kept` trails `i`.
    const bool sweep = !fixedPhase && !endOfFramePhase;
    const size_t n = m_Routines.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        // The states, then the frames of the routines whose states came in already.
        if (i + 2 * kFetchAhead < n) FetchAhead(m_Routines[i + 2 * kFetchAhead].get(), 3);
        if (i + kFetchAhead < n)
            if (const RoutineState* ahead = m_Routines[i + kFetchAhead].get(); ahead && ahead->leaf)
                FetchAhead(ahead->leaf.address(), 1);
        RoutineState* s = m_Routines[i].get();
        bool ready = false;
        if (!s->done() && !s->running) {
            switch (s->wait) {
            case RoutineWait::FixedUpdate:
                ready = fixedPhase && static_cast<double>(m_FixedStepCount) > s->until;
                break;
            case RoutineWait::EndOfFrame: ready = endOfFramePhase; break;
            case RoutineWait::None: break;
            default:
                if (fixedPhase || endOfFramePhase || s->waitFrame >= frame) break;
                switch (s->wait) {
                case RoutineWait::NextFrame: ready = true; break;
                case RoutineWait::ScaledTime: ready = Time::timeAsDouble() >= s->until; break;
                case RoutineWait::UnscaledTime: ready = Time::realtimeSinceStartupAsDouble() >= s->until; break;
                case RoutineWait::Poll: {
                    bool waiting = true;
                    Guarded([&] { waiting = s->keepWaiting ? s->keepWaiting() : false; });
                    ready = !waiting;
                    break;
                }
                case RoutineWait::Routine: ready = !s->target || s->target->done(); break;
                default: break;
                }
            }
        }
        // Routines started by this step are appended past `n` and wait for the next pass.
        if (ready) ResumeRoutine(s);
        if (!sweep) continue;
        if (s->done() && !s->running) m_Routines[i].reset();
        else if (kept != i) m_Routines[kept++] = std::move(m_Routines[i]);
        else ++kept;
    }
    if (sweep && kept != n) {
        std::move(m_Routines.begin() + static_cast<std::ptrdiff_t>(n), m_Routines.end(),
                  m_Routines.begin() + static_cast<std::ptrdiff_t>(kept));
        m_Routines.resize(m_Routines.size() - (n - kept));
    }
}

// [SECTION] Delayed calls --------------------------------------------------------------------------

void PlayerLoop::AddInvoke(Component* host, std::function<void()> fn, float delay, std::string name) {
    // Only a scene object's component is cancelled when it goes away; nothing else may be called later.
    GameObject* go = host ? host->gameObjectPtr() : nullptr;
    if (!host || host->IsDestroyed() || !go || go->IsDestroyed() || go->isTemplate()) {
        Debug::LogError("Invoke needs a component of a live scene object");
        return;
    }
    m_Invokes.push_back({host, std::move(fn), Time::timeAsDouble() + std::max(0.0f, delay), std::move(name)});
}

void PlayerLoop::CancelInvokes(Component* host, const std::string* name) {
    for (auto& inv : m_Invokes) {
        if (inv.host == host && (!name || inv.name == *name)) inv.host = nullptr;
    }
}

bool PlayerLoop::HasInvokes(const Component* host, const std::string_view* name) const {
    for (auto& inv : m_Invokes)
        if (inv.host == host && (!name || inv.name == *name)) return true;
    return false;
}

void PlayerLoop::ProcessInvokes() {
    if (m_Invokes.empty()) return;
    double now = Time::timeAsDouble();
    std::vector<Invoke> due;
    for (auto it = m_Invokes.begin(); it != m_Invokes.end();) {
        if (!it->host) {
            it = m_Invokes.erase(it);
        } else if (it->due <= now) {
            due.push_back(std::move(*it));
            it = m_Invokes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& inv : due) {
        if (inv.host && !inv.host->IsDestroyed()) Guarded(inv.fn);
    }
}

// [SECTION] Frame ----------------------------------------------------------------------------------

int PlayerLoop::AddPhaseHook(FramePhase phase, std::function<void()> fn, int order) {
    int id = m_NextHookId++;
    auto& current = m_Hooks[phase];
    auto list = current ? std::make_shared<std::vector<Hook>>(*current) : std::make_shared<std::vector<Hook>>();
    list->push_back({id, order, std::move(fn)});
    std::stable_sort(list->begin(), list->end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
    current = std::move(list);
    return id;
}

void PlayerLoop::RemovePhaseHook(int id) {
    for (auto& [phase, current] : m_Hooks) {
        if (!current || std::none_of(current->begin(), current->end(), [id](const Hook& h) { return h.id == id; }))
            continue;
        auto list = std::make_shared<std::vector<Hook>>(*current);
        std::erase_if(*list, [id](const Hook& h) { return h.id == id; });
        current = std::move(list);
    }
}

void PlayerLoop::RunHooks(FramePhase phase) {
    auto it = m_Hooks.find(phase);
    if (it == m_Hooks.end() || !it->second) return;
    // Hooks added or removed meanwhile take effect in the next run of the phase.
    const std::shared_ptr<const std::vector<Hook>> hooks = it->second;
    for (const auto& h : *hooks) Guarded(h.fn);
}

void PlayerLoop::RunFrame(double unscaledDelta) {
    ++m_FrameNumber;
    Time::BeginFrame(unscaledDelta);
    AsyncOperation::StepAll();
    ProcessStarts();

    // Fixed steps catch the fixed clock up with the frame clock.
    int steps = 0;
    while (Time::s_FixedTime + Time::s_FixedDelta <= Time::s_Time + 1e-9 && steps < 8) {
        Time::BeginFixedStep();
        ++m_FixedStepCount;
        RunList(m_Fixed, &Component::FixedUpdate);
        StepRoutines(true, false);
        for (auto& hook : m_FixedHooks) Guarded(hook);
        Time::EndFixedStep();
        ++steps;
    }
    if (steps == 8) Time::s_FixedTime = Time::s_Time; // never spiral: drop the backlog
    ProcessStarts();

    RunHooks(FramePhase::BeforeUpdate);
    RunList(m_Update, &Component::Update);
    StepRoutines(false, false);
    ProcessInvokes();
    RunHooks(FramePhase::BeforeLateUpdate);
    RunList(m_LateUpdate, &Component::LateUpdate);
    RunHooks(FramePhase::AfterLateUpdate);
    ProcessDestroys();

    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::AfterRender);
    StepRoutines(false, true);
    RunHooks(FramePhase::EndOfFrame);
    ProcessDestroys();
    if (PlayerPrefs::HasUnsavedChanges()) PlayerPrefs::Flush();

    m_Graveyard.clear();
    Compact(m_Update, &Component::m_UpdateSlot);
    Compact(m_LateUpdate, &Component::m_LateUpdateSlot);
    Compact(m_Fixed, &Component::m_FixedUpdateSlot);
}

double PlayerLoop::SecondsUntilWork() const {
    if (!m_Fixed.empty() || !m_StartQueue.empty() || !m_BatchPending.empty() || !m_DestroyQueue.empty()) return 0.0;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // Scaled waits come due as fast as the time scale runs the clock; a stopped clock never.
    const double scale = Time::timeScale();
    auto scaled = [&](double due) { return scale > 0 ? (due - Time::timeAsDouble()) / scale : kNever; };
    double seconds = kNever;
    // Updates are due every frame unless their components said when they next have work; the
    // first one that did not ends the search (in a busy scene, at once).
    const double now = Time::timeAsDouble();
    for (const PassLists* pass : {&m_Update, &m_LateUpdate}) {
        for (const auto& [order, list] : *pass) {
            for (const Component* c : list.items) {
                if (!c) continue;
                if (c->m_UpdatesIdleUntil <= now) return 0.0;
                seconds = std::min(seconds, scaled(c->m_UpdatesIdleUntil));
            }
        }
    }
    for (const auto& s : m_Routines) {
        if (!s || s->done()) continue;
        switch (s->wait) {
        case RoutineWait::None: break;
        case RoutineWait::ScaledTime: seconds = std::min(seconds, scaled(s->until)); break;
        case RoutineWait::UnscaledTime:
            seconds = std::min(seconds, s->until - Time::realtimeSinceStartupAsDouble());
            break;
        default: return 0.0; // the next frame, a poll, another routine, the fixed step
        }
    }
    for (const auto& inv : m_Invokes)
        if (inv.host) seconds = std::min(seconds, scaled(inv.due));
    for (const auto& d : m_DelayedDestroy) seconds = std::min(seconds, scaled(d.due));
    return std::max(0.0, seconds);
}

void PlayerLoop::ForEachActiveComponent(const std::function<void(Component*)>& fn) {
    std::vector<std::shared_ptr<Component>> all;
    for (GameObject* root : SceneRegistry::Get().AllRoots()) {
        std::vector<GameObject*> tree;
        CollectTree(root, tree);
        for (GameObject* go : tree) {
            if (!go->activeInHierarchy()) continue;
            for (auto& c : go->m_Components) {
                if (c->m_Awoken) all.push_back(c);
            }
        }
    }
    for (auto& c : all) {
        if (!c->IsDestroyed()) fn(c.get());
    }
}

void PlayerLoop::SendPause(bool paused) {
    ForEachActiveComponent([&](Component* c) { Guarded([&] { c->OnApplicationPause(paused); }); });
}

void PlayerLoop::SendFocus(bool focused) {
    ForEachActiveComponent([&](Component* c) { Guarded([&] { c->OnApplicationFocus(focused); }); });
}

void PlayerLoop::SendQuit() {
    ForEachActiveComponent([&](Component* c) { Guarded([&] { c->OnApplicationQuit(); }); });
}

void PlayerLoop::Reset() {
    m_BatchDepth = 0;
    templateDepth = 0;
    m_BatchPending.clear();
    m_StartQueue.clear();
    m_StartQueueOrdered = false;
    m_Update.clear();
    m_LateUpdate.clear();
    m_Fixed.clear();
    for (auto& s : m_Routines) {
        s->stopped = true;
        s->root.Reset();
    }
    m_Routines.clear();
    m_Invokes.clear();
    m_DestroyQueue.clear();
    m_DelayedDestroy.clear();
    m_Graveyard.clear();
    m_FrameNumber = 0;
    m_FixedStepCount = 0;
}

// AwakeBatch / TemplateScope -----------------------------------------------------------------------

AwakeBatch::AwakeBatch() { PlayerLoop::Get().BeginBatch(); }
AwakeBatch::~AwakeBatch() { PlayerLoop::Get().EndBatch(); }
TemplateScope::TemplateScope() { ++PlayerLoop::Get().templateDepth; }
TemplateScope::~TemplateScope() { --PlayerLoop::Get().templateDepth; }
bool TemplateScope::IsOpen() { return PlayerLoop::Get().templateDepth > 0; }

// Routine glue -------------------------------------------------------------------------------------

void Routine::Reset() {
    if (m_Handle) {
        m_Handle.destroy();
        m_Handle = {};
    }
}

bool Coroutine::IsDone() const { return !m_State || m_State->done(); }

namespace detail {
void SetWait(Routine::Handle h, RoutineWait kind, double until, std::function<bool()> poll,
             std::shared_ptr<RoutineState> target, std::shared_ptr<void> keepAlive) {
    PlayerLoop::Get().SetWait(h, kind, until, std::move(poll), std::move(target), std::move(keepAlive));
}
double ScaledNow() { return Time::timeAsDouble(); }
double UnscaledNow() { return Time::realtimeSinceStartupAsDouble(); }
void LogRoutineException(const char* what) { Debug::LogError(std::string("Exception in a routine: ") + what); }

std::coroutine_handle<> NestedAwaiter::await_suspend(Routine::Handle parent) {
    auto child = this->child.handle();
    child.promise().parent = parent;
    RoutineState* s = parent.promise().state;
    child.promise().state = s;
    if (s) s->leaf = child;
    return child;
}
} // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    RoutineState* s = p.state;
    if (s && s->failed) return std::noop_coroutine();
    if (p.parent) {
        if (s) s->leaf = p.parent;
        return p.parent;
    }
    if (s) s->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        detail::LogRoutineException(e.what());
    } catch (...) {
        detail::LogRoutineException("unknown exception");
    }
    if (state) state->failed = true;
}

} // namespace engine
