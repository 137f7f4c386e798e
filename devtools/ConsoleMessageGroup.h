// The console's lines and message groups: what the log hook captures, and the named groups
// whose context objects sort lines and decide which lines pop up as toasts.
#pragma once

#include "engine/core/Debug.h"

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

struct ConsoleMessage {
    std::string Message;
    engine::LogType LogType = engine::LogType::Log;
    bool ForceToast = false;
    std::weak_ptr<ConsoleContext> context;
    float Time = 0;

    ConsoleContextPtr Context() const { return context.lock(); }
};

struct ConsoleMessageGroup {
    std::string m_Name;
    ConsoleMessageLevel m_ToastLevel = ConsoleMessageLevel::None;
    int m_Order = 0;
    std::vector<std::weak_ptr<ConsoleContext>> m_Contexts;

    // Walks newest first and drops references whose context is gone on the way.
    bool IncludesContext(const ConsoleContext* context);
    void AddContext(const ConsoleContextPtr& context) { m_Contexts.push_back(context); }
};

} // namespace VumoDebug
