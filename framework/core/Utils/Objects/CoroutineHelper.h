// CoroutineHelper: runs resumable routines on one host component under string keys, so that at
// most one piece of work runs under a key at a time, and the work of a key can be awaited by
// another routine or stopped as a whole. A group of routines started under one key runs side by
// side and keeps its key until its longest member has ended.
//
// Starting under a running key starts nothing; the caller still gets a handle that waits for
// the work already running. If the engine stops the host's routines by itself (the host object
// is deactivated or destroyed), the keys stay reported as running: owners call
// StopAllCoroutines when they are destroyed, when the app quits and before they reset.
// Leans on the engine's routines (first step inline, waiting on a handle, stopping a handle).
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VumoUtils {

class FRAMEWORK_CORE_API CoroutineHelper {
public:
    explicit CoroutineHelper(engine::Component* behaviour);
    explicit CoroutineHelper(const engine::Ref<engine::Component>& behaviour) : CoroutineHelper(behaviour.get()) {}

    bool IsRunningCoroutine(const std::string& key) const;
    // Starts the routine under the key unless the key is running; returns WaitForCoroutine(key).
    engine::Coroutine StartCoroutine(const std::string& key, engine::Routine routine);
    // Starts all routines side by side as one piece of work under the key.
    engine::Coroutine StartCoroutine(const std::string& key, std::vector<engine::Routine> routines);
    // A handle that ends once the key is no longer running; null when it is not running now.
    engine::Coroutine WaitForCoroutine(const std::string& key);
    // Stops every routine recorded under the key and removes the key.
    void StopCoroutine(const std::string& key);
    void StopAllCoroutines();
    void StopAllCoroutinesExcept(const std::string& key);

    // Shared with the routines this object starts, so that a routine still running after its
    // owner let go of the helper never touches freed memory.
    struct State {
        engine::Component* m_Behaviour = nullptr;
        std::map<std::string, std::vector<engine::Coroutine>> m_Dictionary;
    };

private:
    static engine::Coroutine Run(const std::shared_ptr<State>& state, const std::string& key, engine::Routine routine);
    static engine::Routine WaitAndRemoveKeyAsync(std::shared_ptr<State> state, std::string key,
                                                 engine::Routine routine);
    static engine::Routine Multiplex(std::shared_ptr<State> state, std::string key,
                                     std::vector<engine::Routine> routines);
    static engine::Routine WaitAndDoActionAsync(std::shared_ptr<State> state, std::string key, engine::Routine routine,
                                                std::shared_ptr<int> countdown);
    static engine::Routine WaitAsync(std::shared_ptr<State> state, std::string key);

    std::shared_ptr<State> m_State;
};

} // namespace VumoUtils
