// The engine's private frame machinery: component lifecycle, update lists, routines, delayed
// calls and deferred destruction. Only engine/core includes this.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PlayerLoop {
public:
    static PlayerLoop& Get();

    // Lifecycle.
    void OnComponentAttached(Component* c);
    void OnActivityChanged(GameObject* go, bool nowActive);
    void OnEnabledChanged(Component* c);
    void BeginBatch() { ++m_BatchDepth; }
    void EndBatch();
    bool InBatch() const { return m_BatchDepth > 0; }
    int templateDepth = 0;

    // Destruction.
    void QueueDestroy(const Ref<Object>& obj, float delay);
    void DestroyNow(Object* obj);
    void DestroyAllScenesNow();
    // Keeps `obj` in memory until the end of the frame (a component taken out of its object).
    void KeepUntilFrameEnd(std::shared_ptr<Object> obj) { m_Graveyard.push_back(std::move(obj)); }

    // Routines.
    Coroutine StartRoutine(Component* host, std::string name, Routine routine);
    void StopRoutine(const std::shared_ptr<RoutineState>& s);
    void StopAllRoutines(Component* host);
    void StopNamedRoutines(Component* host, std::string_view name);
    void SetWait(Routine::Handle h, RoutineWait kind, double until, std::function<bool()> poll,
                 std::shared_ptr<RoutineState> target, std::shared_ptr<void> keepAlive);

    // Delayed calls.
    void AddInvoke(Component* host, std::function<void()> fn, float delay, std::string name);
    void CancelInvokes(Component* host, const std::string* name);
    // Any pending call of the host, or only those made under `name` when one is given.
    bool HasInvokes(const Component* host, const std::string_view* name) const;

    // Update lists.
    void RemoveFromLists(Component* c);
    void OnBaseUpdate(Component* c);
    void OnBaseLateUpdate(Component* c);
    void OnBaseFixedUpdate(Component* c);

    // Frame.
    void RunFrame(double unscaledDelta);
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();
    int AddPhaseHook(FramePhase phase, std::function<void()> fn, int order);
    void RemovePhaseHook(int id);
    void AddFixedStepHook(std::function<void()> fn) { m_FixedHooks.push_back(std::move(fn)); }
    long long frameNumber() const { return m_FrameNumber; }
    // See Engine::SecondsUntilWork: the components' and routines' part of it.
    double SecondsUntilWork() const;
    void Reset();

private:
    struct Invoke {
        Component* host;
        std::function<void()> fn;
        double due;
        std::string name;
    };
    struct Delayed {
        Ref<Object> obj;
        double due;
    };
    struct Hook {
        int id;
        int order;
        std::function<void()> fn;
    };

    void Wake(Component* c);
    void EnableRunning(Component* c);
    void DisableRunning(Component* c);
    // The components of one pass (FixedUpdate, Update or LateUpdate): a list per execution order
    // (ExecutionOrder.h), run lowest first; within a list, in the order the components joined.
    struct OrderedList {
        std::vector<Component*> items;
        // The first emptied slot (SIZE_MAX: none): the list is compacted at the end of the frame
        // from there on, and a list without holes is left as it is.
        size_t firstHole = SIZE_MAX;
    };
    using PassLists = std::map<int, OrderedList>;

    void QueueStart(Component* c);
    void ProcessStarts();
    // The component's type's execution order (ExecutionOrder.h).
    static int OrderOf(const Component* c);
    void AddToLists(Component* c);
    void AddToPass(PassLists& pass, Component* c, int& slot);
    void Unlist(PassLists& pass, Component* c, int& slot);
    void RunList(PassLists& pass, void (Component::*fn)());
    void RunItems(std::vector<Component*>& list, size_t n, void (Component::*fn)());
    // The routine's state stays owned by m_Routines meanwhile.
    void ResumeRoutine(RoutineState* s);
    void FinishIfDone(RoutineState* s);
    void StepRoutines(bool fixedPhase, bool endOfFramePhase);
    void ProcessInvokes();
    void ProcessDestroys();
    void DestroyGameObject(GameObject* go);
    void DestroyComponent(Component* c);
    void RunHooks(FramePhase phase);
    void Compact(PassLists& pass, int Component::*slot);
    void ForEachActiveComponent(const std::function<void(Component*)>& fn);

    int m_BatchDepth = 0;
    std::vector<std::weak_ptr<Component>> m_BatchPending;
    std::vector<std::weak_ptr<Component>> m_StartQueue;
    // A component of an execution order other than 0 waits in m_StartQueue: the queue is put in
    // order before it is run.
    bool m_StartQueueOrdered = false;
    PassLists m_Update, m_LateUpdate, m_Fixed;
    std::vector<std::shared_ptr<RoutineState>> m_Routines;
    std::vector<Invoke> m_Invokes;
    std::vector<Ref<Object>> m_DestroyQueue;
    std::vector<Delayed> m_DelayedDestroy;
    std::vector<std::shared_ptr<Object>> m_Graveyard;
    // Per phase; replaced, not changed, when hooks come or go, so a phase runs the list it started with.
    std::map<FramePhase, std::shared_ptr<const std::vector<Hook>>> m_Hooks;
    std::vector<std::function<void()>> m_FixedHooks;
    int m_NextHookId = 1;
    long long m_FrameNumber = 0;
    uint64_t m_FixedStepCount = 0;
};

} // namespace engine
