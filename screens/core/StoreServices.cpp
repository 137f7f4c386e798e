/*
 * Keeps the registered services in one process-wide list, which lookups scan in order by type. The
 * header's templates handle the typed side and call down here for the list, the scan, the short
 * names and the warnings. A ProcessState callback empties the list at a reset.
 */
#include "screens/core/StoreServices.h"

#include "screens/core/StoreContext.h"

#include "engine/core/Type.h"
#include "engine/io/ProcessState.h"

namespace VumoStore {

std::string StoreServices::ShortName(const std::type_info& type) {
    std::string dotted = engine::Type::DottedName(type);
    auto dot = dotted.rfind('.');
    return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

std::vector<StoreServices::Entry>& StoreServices::Services() {
    // The initialiser runs once, so the callback is registered once. The vector is never deleted,
    // so it outlives static destruction.
    static auto* services = [] {
        auto* s = new std::vector<Entry>();
        engine::ProcessState::Register(engine::ProcessState::Stage::Services, "screens: service locator",
                                       [s] { s->clear(); });
        return s;
    }();
    return *services;
}

const StoreServices::Entry* StoreServices::Find(const std::type_info& type) {
    // The returned pointer points into the vector, so it holds only until the next registration or
    // reset.
    for (const auto& entry : Services())
        if (entry.type == std::type_index(type)) return &entry;
    return nullptr;
}

std::vector<std::string> StoreServices::RegisteredTypeNames() {
    std::vector<std::string> names;
    for (const auto& entry : Services()) names.push_back(entry.name);
    return names;
}

void StoreServices::WarnAlreadyRegistered(const std::type_info& type) {
    StoreContext::LogWarning("StoreService : a service was already registed for this type. (" + ShortName(type) + ")");
}

void StoreServices::WarnNotAvailable(const std::type_info& type, const std::string& why) {
    StoreContext::LogWarning("StoreService " + ShortName(type) + " not available. (ex = " + why + ")");
}

} // namespace VumoStore
