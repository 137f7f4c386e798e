// The console's lines and message groups: what the log hook captures, and the named groups
// whose context objects sort lines and decide which lines pop up as toasts.
#pragma once

#include "devtools/Export.h"

#include "engine/core/Debug.h"

namespace engine {
class Object;
}

#include <memory>
#include <string>
#include <vector>

namespace VumoDebug {

// A group's toast threshold: a higher level lets more kinds of line through.
enum class ConsoleMessageLevel { None = 0, Exceptions = 1, Errors = 2, Warnings = 3, Messages = 4 };
const char* ConsoleMessageLevelName(ConsoleMessageLevel level);

// A log context: callers keep the shared pointer and log with it (DevUI::Log); groups and lines
// hold it weakly, so a context that is gone makes its lines context-free.
struct ConsoleContext {
    std::string name;
};
using ConsoleContextPtr = std::shared_ptr<ConsoleContext>;

// A weak reference to a line's context: one of the overlay's own contexts, or an engine object
// (the layers below log with scene objects as contexts). It never keeps its context alive; an
// engine object that has been destroyed counts as gone.
class DEVTOOLS_API ContextRef {
public:
    ContextRef() = default;
    ContextRef(const ConsoleContextPtr& context) : m_Ptr(context), m_Address(context.get()) {}
    static ContextRef Of(const engine::Object* object);

    bool Alive() const;
    // The context's address while it is alive, else null (an identity, never dereferenced).
    const void* Identity() const { return Alive() ? m_Address : nullptr; }
    explicit operator bool() const { return Alive(); }
    // The engine object referred to while it is alive, else null.
    const engine::Object* Object() const { return Alive() ? m_Object : nullptr; }

private:
    std::weak_ptr<const void> m_Ptr;
    const void* m_Address = nullptr;
    const engine::Object* m_Object = nullptr;
};

struct ConsoleMessage {
    std::string Message;
    engine::LogType LogType = engine::LogType::Log;
    bool ForceToast = false;
    ContextRef context;
    float Time = 0;

    // The context's identity while it is alive, else null.
    const void* Context() const { return context.Identity(); }
};

struct ConsoleMessageGroup {
    std::string m_Name;
    ConsoleMessageLevel m_ToastLevel = ConsoleMessageLevel::None;
    int m_Order = 0;
    std::vector<ContextRef> m_Contexts;

    // Walks newest first and drops references whose context is gone on the way.
    bool IncludesContext(const void* context);
    void AddContext(ContextRef context) { m_Contexts.push_back(std::move(context)); }
};

} // namespace VumoDebug
