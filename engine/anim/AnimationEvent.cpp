// AnimationEventHandlers: a table from function name to the handlers of the types that offer it.
#include "engine/anim/AnimationEvent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <map>
#include <set>
#include <vector>

namespace engine {

namespace {
struct Entry {
    std::function<void(Component&, const AnimationEvent&)> handler;
    bool (*matches)(const Component&);
};
std::map<std::string, std::vector<Entry>>& Table() {
    static auto* t = new std::map<std::string, std::vector<Entry>>();
    return *t;
}
std::set<std::string>& Warned() {
    static auto* w = new std::set<std::string>();
    return *w;
}
} // namespace

void AnimationEventHandlers::Add(std::string name, Handler handler, bool (*matches)(const Component&)) {
    Table()[std::move(name)].push_back({std::move(handler), matches});
}

bool AnimationEventHandlers::HasHandler(const std::string& name) { return Table().count(name) != 0; }

int AnimationEventHandlers::Send(GameObject& target, const AnimationEvent& e) {
    int called = 0;
    auto it = Table().find(e.functionName);
    if (it != Table().end()) {
        // A handler may add or remove components.
        const std::vector<std::shared_ptr<Component>> components = target.components();
        for (auto& c : components) {
            if (!c || c->IsDestroyed()) continue;
            for (const Entry& entry : it->second) {
                if (!entry.matches(*c)) continue;
                try {
                    entry.handler(*c, e);
                } catch (const std::exception& ex) {
                    Debug::LogException(ex);
                }
                ++called;
                break; // one call per component, even when a base and a derived type both offer it
            }
        }
    }
    if (called == 0 && Warned().insert(e.functionName).second)
        Debug::LogWarning("'" + target.name() + "' AnimationEvent '" + e.functionName + "' has no receiver!");
    return called;
}

} // namespace engine
