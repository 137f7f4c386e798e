// The log viewer's collection and entries, and the crash reporter's hook.
#include "games/sushi/developer/LogViewer.h"

#include "engine/core/Time.h"
#include "engine/ui/DeveloperGui.h"

#include <imgui.h>

#include <exception>

namespace Maroki {

// [SECTION] Entries

std::string LogEntry::PrepareStackTrace(const std::string& stackTrace) {
    // Works on a copy, so the caller's text is untouched. The loop below strips line ends from the
    // tail alone; a carriage return in the middle stays in the result.
    std::string trace = stackTrace;
    while (!trace.empty() && (trace.back() == '\n' || trace.back() == '\r')) trace.pop_back();
    // The first line has no line feed before it, so its bullet is put in here. A trace that is
    // empty after trimming therefore still yields one bare bullet.
    std::string out = stuff;
    for (char c : trace) {
        out += c;
        // The bullet follows the line feed at once, which is why the tail had to be trimmed first:
        // "a\n" would otherwise end in a bullet with no text behind it.
        if (c == '\n') out += stuff;
    }
    return out;
}

void LogEntry::Setup(const std::string& message, Icon icon, bool isError, const std::string& stackTrace) {
    text = message;
    image = icon;
    error = isError;
    stackTraceString = PrepareStackTrace(stackTrace);
}

void LogEntry::SetStackTraceText(std::string& detailText, LogEntry*& selected) {
    // The caller's pointer is both read and replaced, so it must be null or point to a living
    // entry. Selecting the same entry again skips the deselect and just refreshes the detail text.
    if (selected && selected != this) selected->Deselect();
    selected = this;
    detailText = stackTraceString;
    outlineAlpha = 0.5f;
}

// [SECTION] Viewer

void LogViewer::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
    // One lock covers all three appends, so index i in each list belongs to the same log line even
    // when several threads write at once.
    std::lock_guard<std::mutex> lock(_lockObject);
    logList.push_back(logString);
    stackList.push_back(stackTrace);
    typeList.push_back(type);
}

size_t LogViewer::PendingCount() {
    std::lock_guard<std::mutex> lock(_lockObject);
    return logList.size();
}

void LogViewer::Step() {
    std::vector<std::string> messages, traces;
    std::vector<engine::LogType> types;
    {
        // The lock is held just for three swaps. Writers are not kept waiting while entries are
        // built, and a line logged during the rest of this step lands in the emptied lists for the
        // next one.
        std::lock_guard<std::mutex> lock(_lockObject);
        messages.swap(logList);
        traces.swap(stackList);
        types.swap(typeList);
    }
    bool anyError = false;
    if (!messages.empty()) {
        // Adding entries can move the vector's storage and trimming shifts its elements, so a
        // pointer kept from before would dangle. It is dropped here and set again once the vector
        // has its final shape.
        _selected = nullptr;
        for (auto& e : _entries) e.Deselect();
    }
    for (size_t i = 0; i < messages.size(); ++i) {
        const engine::LogType type = types[i];
        // Anything that is neither Log nor Warning gets the Error icon, which also decides the
        // error flag and whether the list opens.
        const LogEntry::Icon icon = type == engine::LogType::Log       ? LogEntry::Icon::Log
                                    : type == engine::LogType::Warning ? LogEntry::Icon::Warning
                                                                       : LogEntry::Icon::Error;
        const bool error = icon == LogEntry::Icon::Error;
        anyError = anyError || error;
        LogEntry entry;
        entry.Setup(messages[i], icon, error, traces[i]);
        _entries.push_back(std::move(entry));
    }
    // Only the newest lines stay: a long run does not grow the list without end.
    if (_entries.size() > kMaxEntries)
        _entries.erase(_entries.begin(), _entries.begin() + static_cast<long>(_entries.size() - kMaxEntries));
    // Must follow the trim. With 300 entries and 250 new ones, the first 50 are erased and the
    // newest moves from index 549 to 499; a pointer taken earlier would be wrong.
    if (!messages.empty()) _entries.back().SetStackTraceText(StackTraceText, _selected);
    // A batch can open the list but not close it: without an error, both flags keep what the user
    // or an earlier batch left.
    if (anyError) {
        toggleOpen = true;
        contentGroupActive = true;
    }
    isEnabled = contentGroupActive;
}

void LogViewer::OnEnable() {
    // A second enable without a disable between them would otherwise register the handler twice
    // and double each line.
    if (_subscribed) return;
    engine::Debug::AddLogMessageReceived(engine::Debug::LogCallback(this, &LogViewer::HandleLog));
    _subscribed = true;
    if (engine::DeveloperGui::enabled() && _window < 0)
        _window = engine::DeveloperGui::AddWindow("Restaurant log", [this] {
            if (!contentGroupActive && !toggleOpen) return;
            ImGui::SetNextWindowSize({520, 300}, ImGuiCond_FirstUseEver);
            if (ImGui::Begin("Restaurant log", &toggleOpen)) {
                // Indexed by the entry's icon, so the order must match the Icon enumeration: Log,
                // Warning, Error.
                static const ImVec4 colours[] = {{1, 1, 1, 1}, {1, 0.85f, 0.2f, 1}, {1, 0.35f, 0.3f, 1}};
                for (size_t i = 0; i < _entries.size(); ++i) {
                    auto& e = _entries[i];
                    // Repeated messages have the same label, and ImGui derives a widget's identity
                    // from its label. The index keeps equal lines separately clickable.
                    ImGui::PushID(static_cast<int>(i));
                    ImGui::PushStyleColor(ImGuiCol_Text, colours[static_cast<int>(e.image)]);
                    if (ImGui::Selectable(e.text.c_str(), &e == _selected))
                        e.SetStackTraceText(StackTraceText, _selected);
                    ImGui::PopStyleColor();
                    ImGui::PopID();
                }
                ImGui::Separator();
                ImGui::TextUnformatted(StackTraceText.c_str());
            }
            // ImGui requires End after Begin even when Begin returns false for a collapsed window,
            // so this stays outside the condition.
            ImGui::End();
            // The window's close button clears toggleOpen. Copying it here closes the content too,
            // and the next Step passes that on to isEnabled.
            contentGroupActive = toggleOpen;
        });
}

void LogViewer::OnDisable() {
    if (_subscribed) engine::Debug::RemoveLogMessageReceived(engine::Debug::LogCallback(this, &LogViewer::HandleLog));
    _subscribed = false;
    // The window's callback captures this viewer, so it has to be removed before the viewer goes
    // away. Resetting the number lets a later OnEnable add a window again.
    if (_window >= 0) engine::DeveloperGui::RemoveWindow(_window);
    _window = -1;
}

void LogViewer::Update() { Step(); }

void LogViewer::OnDestroy() { OnDisable(); }

// [SECTION] Crash reporter's hook

void LogHandler::Init() {
    if (isInited) return;
    isInited = true;
    engine::Debug::AddLogMessageReceived(engine::Debug::LogCallback(&LogHandler::SendDetailsToCrashLytics));
}

void LogHandler::SendDetailsToCrashLytics(const std::string&, const std::string&, engine::LogType) {
    // Nothing is sent: no report leaves the device.
}

std::string LogHandler::GetAdditionalAppData() {
    // A nested call, such as one made from within activeSceneName, returns here instead of
    // recursing.
    if (isBuildingAdditionalAppDataString) return "";
    isBuildingAdditionalAppDataString = true;
    std::string text;
    try {
        const std::string scene = activeSceneName ? activeSceneName() : std::string();
        // The text is assigned once the whole expression is done, so when activeSceneName throws,
        // the result holds the error line alone, with no half-built part before it.
        text = "Current scene: " + scene + "\n" + "Time spent in app: " + std::to_string(engine::Time::time()) + "\n\n";
    } catch (const std::exception& e) {
        text += std::string("Error while compiling additional data: ") + e.what();
    }
    isBuildingAdditionalAppDataString = false;
    return text;
}

} // namespace Maroki
