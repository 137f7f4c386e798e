/*
 * Names message levels, builds weak references to engine objects that serve as log contexts, and
 * tells whether a group holds a given context. ContextRef::Alive decides whether a context still
 * counts, and the group's search removes the references that fail it.
 */
#include "devtools/ConsoleMessageGroup.h"

#include "engine/core/Object.h"

namespace VumoDebug {

const char* ConsoleMessageLevelName(ConsoleMessageLevel level) {
    switch (level) {
    case ConsoleMessageLevel::None: return "None";
    case ConsoleMessageLevel::Exceptions: return "Exceptions";
    case ConsoleMessageLevel::Errors: return "Errors";
    case ConsoleMessageLevel::Warnings: return "Warnings";
    case ConsoleMessageLevel::Messages: return "Messages";
    }
    return "None";
}

ContextRef ContextRef::Of(const engine::Object* object) {
    // A null object, or one that no shared pointer owns, gives an empty reference that is never
    // alive.
    if (!object) return {};
    std::weak_ptr<const engine::Object> weak = object->weak_from_this();
    if (weak.expired()) return {};
    ContextRef ref;
    ref.m_Ptr = std::weak_ptr<const void>(weak);
    ref.m_Address = object;
    ref.m_Object = object;
    return ref;
}

bool ContextRef::Alive() const {
    if (m_Ptr.expired()) return false;
    // While the weak reference holds, the object's memory is there to ask.
    std::shared_ptr<const void> held = m_Ptr.lock();
    return held && (!m_Object || !m_Object->IsDestroyed());
}

bool ConsoleMessageGroup::IncludesContext(const void* context) {
    bool found = false;
    // Goes on after a match so that each dead reference is dropped; backwards, an erase shifts
    // only entries already visited.
    for (int i = static_cast<int>(m_Contexts.size()) - 1; i >= 0; --i) {
        const void* live = m_Contexts[i].Identity();
        if (!live) {
            m_Contexts.erase(m_Contexts.begin() + i);
            continue;
        }
        if (context && live == context) found = true;
    }
    return found;
}

} // namespace VumoDebug
