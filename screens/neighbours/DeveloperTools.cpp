/*
 * Builds the overlay on first request and hooks the engine's log, copying each message into the
 * group whose context object is the current log context.
 */
#include "screens/neighbours/DeveloperTools.h"

#include "screens/core/internal/ResettableState.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace VumoDebug {

namespace {
engine::Ref<DevUI> s_Instance;
// Registered during static initialisation; after a reset has run, the next Instance call builds a
// new overlay.
const bool kReset = VumoStore::internal::ResettableState::Add([] { s_Instance = nullptr; });
} // namespace

engine::Ref<DevUI> DevUI::Instance() {
    if (!s_Instance) {
        auto go = engine::GameObject::Create("DevUI");
        s_Instance = go->AddComponent<DevUI>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return s_Instance;
}

void DevUI::Awake() {
    m_LogHook = engine::Debug::AddHook([this](engine::LogType, const std::string& message, const std::string&) {
        const engine::Object* context = engine::Debug::CurrentContext();
        // Without this return, a message that has no context would match a group whose context
        // reference is empty.
        if (!context) return;
        for (auto& group : m_Groups)
            if (group.context.get() == context) group.lines.push_back(message);
    });
}

void DevUI::OnDestroy() { engine::Debug::RemoveHook(m_LogHook); }

engine::Ref<engine::GameObject> DevUI::AddConsoleMessageGroup(const std::string& name, int order) {
    // An existing group keeps its first order; the one passed now is ignored.
    for (auto& group : m_Groups)
        if (group.name == name && group.context) return group.context;
    auto go = engine::GameObject::Create("AutoGroupContext-" + name);
    go->transform()->SetParent(transform(), false);
    m_Groups.push_back({name, order, go, {}});
    return go;
}

// The result points into m_Groups, so adding a group can invalidate it.
const DevUI::ConsoleMessageGroup* DevUI::FindGroup(const std::string& name) const {
    for (auto& group : m_Groups)
        if (group.name == name) return &group;
    return nullptr;
}

} // namespace VumoDebug
