/*
 * Routes log lines to named groups by the context object they were logged with. The slot, the sink
 * and the log hook work as one: while a sink is set it is told of each group and the hook stores
 * nothing, otherwise the hook appends to the group's own lines. Groups made before the sink
 * arrives are replayed to it, so either side may come first.
 */
#include "screens/core/ConsoleGroupSlot.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

namespace VumoDebug {

namespace {
engine::Ref<ConsoleGroupSlot> s_Slot;
ConsoleGroupSlot::Sink& TheSink() {
    // Never deleted, so the sink stays usable while other statics are destroyed.
    static auto* sink = new ConsoleGroupSlot::Sink();
    return *sink;
}
const bool kSlotReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Objects, "screens: console group slot", [] {
        if (s_Slot) s_Slot->RemoveLogHook();
        s_Slot = nullptr;
        TheSink() = nullptr;
    });
} // namespace

engine::Ref<ConsoleGroupSlot> ConsoleGroupSlot::Instance() {
    if (!s_Slot) {
        auto go = engine::GameObject::Create("DevUI");
        s_Slot = go->AddComponent<ConsoleGroupSlot>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return s_Slot;
}

void ConsoleGroupSlot::SetSink(Sink sink) {
    TheSink() = std::move(sink);
    // Setting a sink does not create the slot. An empty sink returns the slot to keeping lines
    // itself.
    if (!TheSink() || !s_Slot) return;
    for (const auto& group : s_Slot->m_Groups)
        if (group.context) TheSink()(group.name, group.order, group.context);
}

void ConsoleGroupSlot::Awake() {
    // The hook holds the slot weakly: a slot dropped by a reset of the scenes, without its
    // destruction running, is never reached through it.
    engine::WeakRef<ConsoleGroupSlot> weak(SelfRef<ConsoleGroupSlot>());
    m_LogHook = engine::Debug::AddHook([weak](engine::LogType, const std::string& message, const std::string&) {
        if (TheSink()) return; // the overlay's console has the line
        const engine::Object* context = engine::Debug::CurrentContext();
        auto self = weak.Lock();
        if (!context || !self) return;
        for (auto& group : self->m_Groups) {
            if (group.context.get() != context) continue;
            group.lines.push_back(message);
            // The oldest line goes once the limit is passed: the 201st line pushes out the first.
            if (group.lines.size() > kKeptLines) group.lines.erase(group.lines.begin());
        }
    });
}

void ConsoleGroupSlot::OnDestroy() { RemoveLogHook(); }

void ConsoleGroupSlot::RemoveLogHook() {
    if (m_LogHook) engine::Debug::RemoveHook(m_LogHook);
    m_LogHook = 0;
}

engine::Ref<engine::GameObject> ConsoleGroupSlot::AddConsoleMessageGroup(const std::string& name, int order) {
    for (auto& group : m_Groups)
        if (group.name == name && group.context) return group.context;
    auto go = engine::GameObject::Create("AutoGroupContext-" + name);
    go->transform()->SetParent(transform(), false);
    m_Groups.push_back({name, order, go, {}});
    if (TheSink()) TheSink()(name, order, go);
    return go;
}

// The pointer leads into m_Groups, so adding a group can invalidate it.
const ConsoleGroupSlot::ConsoleMessageGroup* ConsoleGroupSlot::FindGroup(const std::string& name) const {
    for (auto& group : m_Groups)
        if (group.name == name) return &group;
    return nullptr;
}

} // namespace VumoDebug
