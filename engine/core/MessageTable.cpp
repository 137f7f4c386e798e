// The message table: handlers per operation name, each tied to the component type that
// registered it, and the three ways of sending. Registration happens at start-up from the front
// doors and is kept for the life of the process, as type registrations are.
#include "engine/core/MessageTable.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <map>
#include <vector>

namespace engine {

namespace {

struct MessageEntry {
    std::type_index type;
    MessageTable::Handler handler;
};

// Name -> handlers in registration order; std::less<> finds by string_view.
std::map<std::string, std::vector<MessageEntry>, std::less<>>& Entries() {
    static std::map<std::string, std::vector<MessageEntry>, std::less<>> entries;
    return entries;
}

// Calls the name on every live component of an active object; the number that answered.
int DeliverToObject(GameObject& go, std::string_view name, const std::any& value) {
    if (go.IsDestroyed() || !go.activeInHierarchy()) return 0;
    int answered = 0;
    const auto components = go.components(); // a handler may add or remove components
    for (const auto& c : components) {
        if (!c || c->IsDestroyed()) continue;
        if (MessageTable::Deliver(*c, name, value)) ++answered;
    }
    return answered;
}

void ReportNoReceiver(std::string_view name, int answered, SendMessageOptions options) {
    if (answered == 0 && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(name) + " has no receiver!");
}

void DeliverDown(GameObject& go, std::string_view name, const std::any& value, int& answered) {
    if (go.IsDestroyed() || !go.activeInHierarchy()) return;
    answered += DeliverToObject(go, name, value);
    Transform* t = go.transformPtr();
    if (!t) return;
    for (int i = 0; i < t->childCount(); ++i) {
        auto child = t->GetChild(i);
        if (child && child->gameObjectPtr()) DeliverDown(*child->gameObjectPtr(), name, value, answered);
    }
}

} // namespace

void MessageTable::Add(std::string name, std::type_index type, Handler handler) {
    auto& list = Entries()[std::move(name)];
    for (auto& e : list) {
        if (e.type == type) { // registering again replaces: front doors are idempotent
            e.handler = std::move(handler);
            return;
        }
    }
    list.push_back({type, std::move(handler)});
}

void MessageTable::BadArgument(std::string_view name) {
    Debug::LogError("SendMessage " + std::string(name) + " was sent a value of the wrong type.");
}

bool MessageTable::Deliver(Component& c, std::string_view name, const std::any& value) {
    auto it = Entries().find(name);
    if (it == Entries().end()) return false;
    // The component's own type first, then the first registered base it derives from: one call
    // per component.
    const std::type_index own = typeid(c);
    for (const auto& e : it->second)
        if (e.type == own) return e.handler(c, value);
    for (const auto& e : it->second)
        if (e.handler(c, value)) return true;
    return false;
}

void SendMessage(GameObject& target, std::string_view name, const std::any& value, SendMessageOptions options) {
    ReportNoReceiver(name, DeliverToObject(target, name, value), options);
}

void SendMessage(GameObject& target, std::string_view name, SendMessageOptions options) {
    SendMessage(target, name, std::any{}, options);
}

void BroadcastMessage(GameObject& target, std::string_view name, const std::any& value, SendMessageOptions options) {
    int answered = 0;
    DeliverDown(target, name, value, answered);
    ReportNoReceiver(name, answered, options);
}

void SendMessageUpwards(GameObject& target, std::string_view name, const std::any& value, SendMessageOptions options) {
    int answered = 0;
    for (Transform* t = target.transformPtr(); t; t = t->parent().get()) {
        if (GameObject* go = t->gameObjectPtr()) answered += DeliverToObject(*go, name, value);
    }
    ReportNoReceiver(name, answered, options);
}

} // namespace engine
