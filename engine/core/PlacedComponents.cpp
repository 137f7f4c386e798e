// PlacedComponents: the declared types of each library and, while recording, the concrete types
// the scenes' objects took on. Each concrete type is matched against the declared ones once, the
// first time a component of it is seen, so a long run pays a set look-up per component added.
#include "engine/core/PlacedComponents.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

// `held` only goes from false to true while a run records; the reset registered below is what
// takes it back.
struct DeclaredType {
    const Type* type = nullptr;
    std::string library;
    std::string reason;
    bool held = false;
};

// `byType` holds positions in `declared`, not pointers, so growth of the vector does no harm, but
// entries must not be removed or reordered. The mutex guards all three containers.
struct PlacedRecord {
    std::mutex mutex;
    std::vector<DeclaredType> declared;
    std::unordered_map<std::type_index, size_t> byType;
    // The concrete types seen on objects of scenes while recording.
    std::unordered_set<std::type_index> seen;
};

PlacedRecord& ThePlacedRecord() {
    static PlacedRecord* record = new PlacedRecord();
    return *record;
}

// Kept outside the mutex so that `Note` can turn away without locking while recording is off.
// Relaxed reads are enough because the record itself is read and written under the mutex.
std::atomic<bool> g_PlacedRecording{false};

// What a run recorded goes; what the front doors declared stays, as they run once a process.
const bool kPlacedComponentsReset =
    ProcessState::Register(ProcessState::Stage::Services, "engine: placed component record", [] {
        g_PlacedRecording = false;
        PlacedRecord& r = ThePlacedRecord();
        std::lock_guard lock(r.mutex);
        // `seen` and the `held` flags have to be cleared together: a type left in `seen` would
        // make `Note` return early and its declared types would stay unheld in the next run.
        r.seen.clear();
        for (DeclaredType& d : r.declared) d.held = false;
    });

} // namespace

std::string PlacedComponents::PlacedByCode() { return "placed by code at run time"; }

std::string PlacedComponents::Later(std::string_view what) { return "later: " + std::string(what); }

std::string PlacedComponents::Optional(std::string_view why) { return "optional: " + std::string(why); }

void PlacedComponents::Own(std::string_view library, const Type& type, std::string reason) {
    if (!type.IsComponent()) {
        Debug::LogError("PlacedComponents: " + type.FullName() + " of " + std::string(library) +
                        " is no component type");
        return;
    }
    PlacedRecord& r = ThePlacedRecord();
    std::lock_guard lock(r.mutex);
    // The position offered is the one `push_back` fills next: with two types declared, a new one
    // is mapped to 2. For a known type nothing is inserted and `it` leads to its first entry.
    auto [it, added] = r.byType.try_emplace(type.Index(), r.declared.size());
    if (added) {
        r.declared.push_back({&type, std::string(library), std::move(reason), false});
        return;
    }
    if (!reason.empty()) r.declared[it->second].reason = std::move(reason);
}

std::vector<std::string> PlacedComponents::Libraries() {
    PlacedRecord& r = ThePlacedRecord();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> out;
    for (const DeclaredType& d : r.declared) {
        if (std::find(out.begin(), out.end(), d.library) == out.end()) out.push_back(d.library);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Takes no lock here, since `CountOf` locks the same non-recursive mutex.
bool PlacedComponents::HasLibrary(std::string_view library) { return CountOf(library) > 0; }

size_t PlacedComponents::CountOf(std::string_view library) {
    PlacedRecord& r = ThePlacedRecord();
    std::lock_guard lock(r.mutex);
    return static_cast<size_t>(std::count_if(r.declared.begin(), r.declared.end(),
                                             [&](const DeclaredType& d) { return d.library == library; }));
}

void PlacedComponents::StartRecording() { g_PlacedRecording = true; }

bool PlacedComponents::recording() { return g_PlacedRecording.load(std::memory_order_relaxed); }

void PlacedComponents::Note(const Component& component) {
    if (!g_PlacedRecording.load(std::memory_order_relaxed)) return;
    const GameObject* go = component.gameObjectPtr();
    // Templates leave before `seen` is touched; otherwise a template's component would use up its
    // type's one match and a placed copy would no longer count.
    if (!go || go->isTemplate()) return;
    PlacedRecord& r = ThePlacedRecord();
    std::lock_guard lock(r.mutex);
    if (!r.seen.insert(std::type_index(typeid(component))).second) return;
    // There is no early exit, as one component can hold several declared types: with a base and
    // its derived type both declared, a derived component marks both. Only types declared by now
    // are matched.
    for (DeclaredType& d : r.declared) {
        if (!d.held && d.type->IsInstance(&component)) d.held = true;
    }
}

std::vector<PlacedComponents::Unplaced> PlacedComponents::UnplacedOf(std::string_view library) {
    PlacedRecord& r = ThePlacedRecord();
    std::lock_guard lock(r.mutex);
    std::vector<Unplaced> out;
    for (const DeclaredType& d : r.declared) {
        // An undeclared library gives an empty list, just like one whose types were all held;
        // `HasLibrary` tells them apart.
        if (d.library == library && !d.held) out.push_back({d.type->FullName(), d.reason});
    }
    std::sort(out.begin(), out.end(), [](const Unplaced& a, const Unplaced& b) { return a.type < b.type; });
    return out;
}

} // namespace engine
