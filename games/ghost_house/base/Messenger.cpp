// Messenger: the event table, signature checks and the printed listing.
#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/base/Statics.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

#include <map>
#include <set>
#include <sstream>

namespace Wispen {

namespace {

// The signature starts as void only as a placeholder: Add sets the real one as it creates the
// entry. An entry lives just as long as it has listeners, so once the last is removed the next
// listener may fix another signature for the name.
struct Entry {
    std::type_index signature{typeid(void)};
    std::vector<Messenger::Listener> listeners;
};

// Both containers compare with std::less<>, so a lookup by string_view builds no string. Permanent
// names sit apart from the entries, so a name can be marked before it has a listener. Ids start at
// 1 because 0 stands for "no listener".
struct Table {
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::string, std::less<>> permanent;
    uint64_t nextId = 1;
};

// Built on first use, so code that runs during static initialization in another source file can
// reach the table whatever the order.
Table& table() {
    static Table t;
    return t;
}

// Every listener of a game left goes (but the permanent names): the next visit's objects add theirs.
const bool kEventTableReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "messenger: the event table", [] { Messenger::Cleanup(); });

} // namespace

std::string Messenger::SignatureName(std::type_index signature) { return signature.name(); }

// Returns the new listener's id, or 0 when it is refused; AddListener turns 0 into an inactive
// Subscription.
uint64_t Messenger::Add(std::string_view name, std::type_index signature, std::shared_ptr<void> fn) {
    if (name.empty()) {
        engine::Debug::LogError("Messenger: a listener needs an event name");
        return 0;
    }
    Table& t = table();
    auto it = t.entries.find(name);
    if (it == t.entries.end()) {
        it = t.entries.emplace(std::string(name), Entry{}).first;
        it->second.signature = signature;
    } else if (it->second.signature != signature) {
        engine::Debug::LogError("Messenger: listener for \"" + std::string(name) +
                                "\" has another signature than the event's listeners; not added");
        return 0;
    }
    // Ids are counted over all names and not reset by Cleanup, so a subscription left over from
    // before a clean-up cannot remove a newer listener of the same name.
    const uint64_t id = t.nextId++;
    it->second.listeners.push_back({id, std::move(fn)});
    return id;
}

bool Messenger::Remove(std::string_view name, uint64_t id, bool logMissing) {
    Table& t = table();
    auto it = t.entries.find(name);
    if (it == t.entries.end()) {
        if (logMissing) engine::Debug::LogError("Messenger: no listeners for \"" + std::string(name) + "\" to remove");
        return false;
    }
    auto& ls = it->second.listeners;
    for (auto l = ls.begin(); l != ls.end(); ++l) {
        if (l->id != id) continue;
        ls.erase(l);
        // Erasing the entry also destroys the vector that ls refers to, so nothing may touch ls
        // after this; the function returns at once.
        if (ls.empty()) t.entries.erase(it);
        return true;
    }
    if (logMissing)
        engine::Debug::LogError("Messenger: the listener is not one of \"" + std::string(name) + "\"'s listeners");
    return false;
}

bool Messenger::RemoveListener(std::string_view name, Subscription& subscription) {
    // A subscription to another name is refused before its id is cleared, so it stays attached to
    // its own event.
    if (!subscription.m_Id || subscription.m_Name != name) {
        engine::Debug::LogError("Messenger: the listener is not one of \"" + std::string(name) + "\"'s listeners");
        return false;
    }
    const bool removed = Remove(name, subscription.m_Id, true);
    // Cleared even when Remove found nothing, so the subscription's destructor does not try again.
    subscription.m_Id = 0;
    return removed;
}

// The pointer leads into the table itself and is good only until the entry changes; Broadcast
// copies the vector before it calls anyone.
const std::vector<Messenger::Listener>* Messenger::Listeners(std::string_view name, std::type_index signature) {
    Table& t = table();
    auto it = t.entries.find(name);
    if (it == t.entries.end()) return nullptr;
    if (it->second.signature != signature) {
        engine::Debug::LogError("Messenger: broadcast of \"" + std::string(name) +
                                "\" with arguments that do not match its listeners; nothing called");
        return nullptr;
    }
    return &it->second.listeners;
}

void Messenger::Cleanup() {
    Table& t = table();
    // The loop has no step of its own: erase already gives the next entry, and stepping again
    // would skip one.
    for (auto it = t.entries.begin(); it != t.entries.end();) {
        if (t.permanent.count(it->first)) ++it;
        else it = t.entries.erase(it);
    }
}

void Messenger::MarkAsPermanent(std::string_view name) { table().permanent.emplace(name); }

// Remove drops an entry with its last listener, so 0 also means the name has no entry, which
// HasEntry relies on.
int Messenger::ListenerCount(std::string_view name) {
    Table& t = table();
    auto it = t.entries.find(name);
    return it == t.entries.end() ? 0 : static_cast<int>(it->second.listeners.size());
}

int Messenger::TotalListenerCount() {
    int n = 0;
    for (const auto& [name, entry] : table().entries) n += static_cast<int>(entry.listeners.size());
    return n;
}

void Messenger::PrintEventTable() {
    std::ostringstream out;
    out << "=== Messenger event table ===\n";
    for (auto& [name, entry] : table().entries)
        out << "  \"" << name << "\": " << entry.listeners.size() << " listener(s)\n";
    engine::Debug::Log(out.str());
}

} // namespace Wispen
