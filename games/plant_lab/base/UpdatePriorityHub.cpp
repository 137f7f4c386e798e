// The update manager's type list: reading an authored one, the game's own from the table, and the
// record of the types that join the update manager.
#include "games/plant_lab/base/UpdatePriorityHub.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Gruvio {

namespace {
// Registrations of the front door, made once per process like the type registry's, so they are not
// put back between tests.
std::vector<std::string>& ManagedTypeNames() {
    static auto* names = new std::vector<std::string>();
    return *names;
}
} // namespace

void UpdatePriorityHub::Deserialize(const nlohmann::json& json) {
    Types.clear();
    auto it = json.find("Types");
    if (it == json.end() || !it->is_array()) return;
    for (const auto& t : *it) Types.push_back(t.is_string() ? t.get<std::string>() : std::string());
}

int UpdatePriorityHub::IndexOf(const std::string& fullName) const {
    auto it = std::find(Types.begin(), Types.end(), fullName);
    return it == Types.end() ? -1 : static_cast<int>(it - Types.begin());
}

engine::Ref<UpdatePriorityHub> UpdatePriorityHub::Game() {
    auto hub = engine::MakeRef<UpdatePriorityHub>();
    hub->SetName("UpdatePriorityHub");
    hub->Types = GameTypes();
    return hub;
}

const std::vector<std::string>& UpdatePriorityHub::ManagedTypes() { return ManagedTypeNames(); }

void UpdatePriorityHub::NoteManagedType(const std::string& fullName) {
    auto& names = ManagedTypeNames();
    if (std::find(names.begin(), names.end(), fullName) == names.end()) names.push_back(fullName);
}

} // namespace Gruvio
