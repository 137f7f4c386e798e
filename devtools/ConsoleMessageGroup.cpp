#include "devtools/ConsoleMessageGroup.h"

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

bool ConsoleMessageGroup::IncludesContext(const ConsoleContext* context) {
    bool found = false;
    for (int i = static_cast<int>(m_Contexts.size()) - 1; i >= 0; --i) {
        ConsoleContextPtr live = m_Contexts[i].lock();
        if (!live) {
            m_Contexts.erase(m_Contexts.begin() + i);
            continue;
        }
        if (live.get() == context) found = true;
    }
    return found;
}

} // namespace VumoDebug
