#include "engine/io/ProcessState.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

struct Entry {
    std::string scope;
    ProcessState::Stage stage;
    std::string name;
    std::function<void()> reset;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
};

Registry& ResetRegistry() {
    // Never destroyed: static initializers of any library may register before or after this
    // file's own statics, and exit may run in any order.
    static auto* registry = new Registry();
    return *registry;
}

// The entries in running order: by stage, and within a stage the latest registered first.
std::vector<Entry> Ordered() {
    Registry& r = ResetRegistry();
    std::vector<Entry> list;
    {
        std::lock_guard lock(r.mutex);
        list.assign(r.entries.rbegin(), r.entries.rend());
    }
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.stage < b.stage; });
    return list;
}

} // namespace

bool ProcessState::Register(Stage stage, std::string name, std::function<void()> reset) {
    return Register(std::string(), stage, std::move(name), std::move(reset));
}

bool ProcessState::Register(std::string scope, Stage stage, std::string name, std::function<void()> reset) {
    Registry& r = ResetRegistry();
    std::lock_guard lock(r.mutex);
    r.entries.push_back({std::move(scope), stage, std::move(name), std::move(reset)});
    return true;
}

void ProcessState::ResetAll() {
    for (const Entry& e : Ordered()) e.reset();
}

void ProcessState::ResetScope(std::string_view scope) {
    for (const Entry& e : Ordered())
        if (e.scope == scope) e.reset();
}

std::vector<std::string> ProcessState::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Ordered()) names.push_back(e.name);
    return names;
}

std::vector<std::string> ProcessState::Names(std::string_view scope) {
    std::vector<std::string> names;
    for (const Entry& e : Ordered())
        if (e.scope == scope) names.push_back(e.name);
    return names;
}

} // namespace engine
