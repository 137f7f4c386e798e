// ResourceQueryYieldInstruction: the table of open queries by id.
#include "framework/core/AssetBundles/ResourceQueryYieldInstruction.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

#include <functional>
#include <map>

namespace VumoCore::AssetBundles {

namespace {
// Keeps a process-wide table of open queries, so that a callback which knows only an integer id
// can finish the matching object. The constructor registers the object, the static completion
// looks it up, removes it and passes the answer on. The table holds plain pointers and owns none
// of the queries.
std::map<int, ResourceQueryYieldInstruction*>& Queries() {
    // Allocated once and not freed, so a query destroyed during static destruction still finds a
    // live table.
    static auto* queries = new std::map<int, ResourceQueryYieldInstruction*>();
    return *queries;
}
} // namespace

std::function<std::string(const std::string&)>& ResourceQueryYieldInstruction::DecorateOdrTag() {
    static auto* hook = new std::function<std::string(const std::string&)>();
    return *hook;
}

ResourceQueryYieldInstruction::ResourceQueryYieldInstruction(const engine::Ref<engine::Component>& runner,
                                                             std::vector<std::string> tags)
    : m_Runner(runner), m_Tags(std::move(tags)) {
    if (!m_Runner) {
        m_IsDone = true;
        engine::Debug::LogError("ResourceQueryYieldInstruction-> No runner component was passed.");
        return;
    }
    // The mask clears the sign bit, so the id is never negative: a hash of 0x80000010 becomes
    // 0x10.
    m_QueryId = static_cast<int>(std::hash<const void*>()(this) & 0x7fffffff);
    if (!Queries().count(m_QueryId)) {
        Queries()[m_QueryId] = this;
        m_IsAvailable = true;
    }
}

ResourceQueryYieldInstruction::~ResourceQueryYieldInstruction() {
    auto it = Queries().find(m_QueryId);
    // The id is a hash, so the entry may belong to another query; only its owner removes it.
    if (it != Queries().end() && it->second == this) Queries().erase(it);
}

void ResourceQueryYieldInstruction::OnResourceQueryComplete(int queryId, bool available) {
    auto it = Queries().find(queryId);
    if (it == Queries().end()) return;
    ResourceQueryYieldInstruction* query = it->second;
    // Removed before the answer is delivered, so a repeated callback with this id finds nothing
    // and returns.
    Queries().erase(it);
    query->OnResourceQueryComplete(available);
}

void ResourceQueryYieldInstruction::OnResourceQueryComplete(bool available) {
    m_Runner.reset();
    m_IsAvailable = available;
    m_IsDone = true;
}

void ResourceQueryYieldInstruction::Complete() { OnResourceQueryComplete(m_IsAvailable); }

void ResourceQueryYieldInstruction::Dispose() {
    engine::Debug::Log("ResourceQueryYieldInstruction-> Dispose");
    // Completion resets the runner, so a Dispose after it only logs.
    if (m_Runner) {
        m_IsDone = true;
        m_Runner.reset();
    }
}

} // namespace VumoCore::AssetBundles

namespace {
const bool kResourceQueryYieldInstructionReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: on-demand tag decoration", [] {
        VumoCore::AssetBundles::ResourceQueryYieldInstruction::DecorateOdrTag() = nullptr;
    });
} // namespace
