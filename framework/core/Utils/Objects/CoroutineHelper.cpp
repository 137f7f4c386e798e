// CoroutineHelper: keyed routines over the engine's routine scheduler.
#include "framework/core/Utils/Objects/CoroutineHelper.h"

namespace VumoUtils {

using engine::Coroutine;
using engine::Routine;

// Runs routines on the host component and records their handles in a table by key; a key counts as
// running for as long as it is in the table. Starting wraps the work in a routine that awaits it
// and then erases the key, while stopping ends the recorded handles and erases the key itself.
// Callers get a separate waiting routine that watches the table. The table lives in a shared
// State, which each routine holds by its own pointer.
CoroutineHelper::CoroutineHelper(engine::Component* behaviour) : m_State(std::make_shared<State>()) {
    m_State->m_Behaviour = behaviour;
}

bool CoroutineHelper::IsRunningCoroutine(const std::string& key) const { return m_State->m_Dictionary.count(key) != 0; }

Coroutine CoroutineHelper::StartCoroutine(const std::string& key, Routine routine) {
    // When the key is running, the passed routine is dropped without taking its first step.
    if (!IsRunningCoroutine(key)) Run(m_State, key, WaitAndRemoveKeyAsync(m_State, key, std::move(routine)));
    return WaitForCoroutine(key);
}

Coroutine CoroutineHelper::StartCoroutine(const std::string& key, std::vector<Routine> routines) {
    if (!IsRunningCoroutine(key))
        Run(m_State, key, WaitAndRemoveKeyAsync(m_State, key, Multiplex(m_State, key, std::move(routines))));
    return WaitForCoroutine(key);
}

Coroutine CoroutineHelper::WaitForCoroutine(const std::string& key) {
    if (!IsRunningCoroutine(key) || !m_State->m_Behaviour) return {};
    // The waiter is started on the host directly and not recorded under the key, so StopCoroutine
    // does not stop it; it sees the key gone and ends, which releases whoever awaits it.
    return m_State->m_Behaviour->StartCoroutine(WaitAsync(m_State, key));
}

void CoroutineHelper::StopCoroutine(const std::string& key) {
    auto it = m_State->m_Dictionary.find(key);
    if (it == m_State->m_Dictionary.end()) return;
    // Stopping may run code that touches the table, so work on a copy of the list.
    std::vector<Coroutine> routines = it->second;
    for (const Coroutine& c : routines)
        if (m_State->m_Behaviour) m_State->m_Behaviour->StopCoroutine(c);
    m_State->m_Dictionary.erase(key);
}

void CoroutineHelper::StopAllCoroutines() {
    // Keys are gathered first, because StopCoroutine erases entries and would invalidate the
    // iterator of a loop over the table.
    std::vector<std::string> keys;
    for (auto& [key, list] : m_State->m_Dictionary) keys.push_back(key);
    for (const std::string& key : keys) StopCoroutine(key);
}

void CoroutineHelper::StopAllCoroutinesExcept(const std::string& except) {
    std::vector<std::string> keys;
    for (auto& [key, list] : m_State->m_Dictionary)
        if (key != except) keys.push_back(key);
    for (const std::string& key : keys) StopCoroutine(key);
}

Coroutine CoroutineHelper::Run(const std::shared_ptr<State>& state, const std::string& key, Routine routine) {
    if (!state->m_Behaviour) return {};
    // An existing list is left as it is, so nested calls under the same key add to one list.
    state->m_Dictionary.try_emplace(key);
    Coroutine handle = state->m_Behaviour->StartCoroutine(std::move(routine));
    // Looked up only after the start, since the first step runs inside StartCoroutine and may have
    // erased the entry.
    auto it = state->m_Dictionary.find(key);
    if (it == state->m_Dictionary.end()) return {}; // the first step stopped the key
    it->second.push_back(handle);
    return handle;
}

// State and key are taken by value: they must live in the routine's own frame, as the caller's
// references may be gone when it resumes.
Routine CoroutineHelper::WaitAndRemoveKeyAsync(std::shared_ptr<State> state, std::string key, Routine routine) {
    Coroutine inner = Run(state, key, std::move(routine));
    co_await inner;
    state->m_Dictionary.erase(key);
}

// Each member is recorded along with its wrapper, so stopping the key reaches them all. A group of
// three leaves 2 * 3 + 2 = 8 handles: members, their wrappers, this routine and the outer wrapper.
// An empty group has a countdown of 0 and ends in its first step.
Routine CoroutineHelper::Multiplex(std::shared_ptr<State> state, std::string key, std::vector<Routine> routines) {
    auto countdown = std::make_shared<int>(static_cast<int>(routines.size()));
    for (Routine& r : routines) Run(state, key, WaitAndDoActionAsync(state, key, std::move(r), countdown));
    while (*countdown >= 1) co_await engine::NextFrame();
}

Routine CoroutineHelper::WaitAndDoActionAsync(std::shared_ptr<State> state, std::string key, Routine routine,
                                              std::shared_ptr<int> countdown) {
    Coroutine inner = Run(state, key, std::move(routine));
    co_await inner;
    if (countdown) *countdown -= 1;
}

// Looks only at whether the key is present, so a key stopped and started again between two checks
// keeps the waiter waiting.
Routine CoroutineHelper::WaitAsync(std::shared_ptr<State> state, std::string key) {
    while (state->m_Dictionary.count(key) != 0) co_await engine::NextFrame();
}

} // namespace VumoUtils
