// The process-wide slots of SingleBehaviour<T> and MultiBehaviour<T>, by type name. Entries are
// never erased (the templates keep pointers to them); the reset of the services empties them.
#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/behaviour/MultiBehaviour.h"

#include "engine/io/ProcessState.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace GamesKit::Zuduze {

namespace {
// Holds the process-wide storage behind the single and multi behaviour templates: one map from
// type name to a published component, and one from type name to a list. The exported lookups hand
// out references into these maps, so a template reads and writes the shared entry directly. A
// reset hook clears the contents between runs of the services.
std::unordered_map<std::string, engine::Ref<engine::Component>>& SingleSlots() {
    // Built on first use and never deleted, so the slots can be reached during static
    // initialisation and still exist while other statics are torn down.
    static auto* slots = new std::unordered_map<std::string, engine::Ref<engine::Component>>();
    return *slots;
}
std::unordered_map<std::string, std::vector<engine::Ref<engine::Component>>>& MultiLists() {
    static auto* lists = new std::unordered_map<std::string, std::vector<engine::Ref<engine::Component>>>();
    return *lists;
}
// The constant exists for its initialiser, which registers the reset when the library loads.
const bool kBehaviourSlotsReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services,
                                                                 "games kit: single and multi behaviour slots", [] {
                                                                     // Only the values are cleared: a reference to an
                                                                     // entry of an unordered_map survives rehashing, but
                                                                     // not the erasing of that entry.
                                                                     for (auto& [name, slot] : SingleSlots())
                                                                         slot = nullptr;
                                                                     for (auto& [name, list] : MultiLists())
                                                                         list.clear();
                                                                 });
} // namespace

// The first request for a name inserts a null slot, so the caller gets a valid reference even
// before anything is published.
engine::Ref<engine::Component>& detail::SingleSlot(const char* typeName) { return SingleSlots()[typeName]; }

std::vector<engine::Ref<engine::Component>>& detail::MultiList(const char* typeName) { return MultiLists()[typeName]; }

// Takes out every entry that points at c and keeps the order of the rest; a c that is not listed
// changes nothing.
void detail::MultiRemove(std::vector<engine::Ref<engine::Component>>& list, const engine::Component* c) {
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& r) { return r.get() == c; }), list.end());
}

} // namespace GamesKit::Zuduze
