// AsyncOperation: the engine's own asynchronous operations (scene loads and unloads, resource and
// bundle loads, releasing unused assets). A routine can wait on one; it reports progress 0..1 and
// a done flag, and raises `completed` once. The player loop steps pending operations at the start
// of every frame.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>

namespace engine {

class ENGINE_CORE_API AsyncOperation : public CustomYieldInstruction,
                                       public std::enable_shared_from_this<AsyncOperation> {
public:
    // A step function is called once per frame until it returns true (done).
    using StepFn = std::function<bool(AsyncOperation&)>;

    AsyncOperation() = default;
    ~AsyncOperation() override = default;

    bool isDone() const { return m_IsDone; }
    float progress() const { return m_Progress; }
    int priority() const { return m_Priority; }
    void SetPriority(int p) { m_Priority = p; }
    bool keepWaiting() const override { return !m_IsDone; }
    // A scene load with activation held stops at progress 0.9 and builds its scene only in the
    // first frame after activation is allowed again (a loader's fade can end first). Other
    // operations ignore it.
    bool allowSceneActivation() const { return m_AllowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowSceneActivation = allow; }

    Event<AsyncOperation*> completed;

    // For implementers.
    void SetProgress(float p) { m_Progress = p; }
    void Complete();

    // Creates an operation whose step runs from the next frame on.
    static std::shared_ptr<AsyncOperation> Start(StepFn step);
    // An operation that is already done (for calls that finish at once).
    static std::shared_ptr<AsyncOperation> Done();

    // Steps all pending operations (the player loop calls this once per frame).
    static void StepAll();
    // Whether any operation waits to be stepped in a coming frame.
    static bool AnyPending();
    static void ClearAll();

private:
    StepFn m_Step;
    float m_Progress = 0.0f;
    int m_Priority = 0;
    bool m_IsDone = false;
    bool m_AllowSceneActivation = true;
};

} // namespace engine
