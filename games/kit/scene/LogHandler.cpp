// The log hook: one empty listener on the engine's log-message event, and the app-state text.
#include "games/kit/scene/LogHandler.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"

#include <charconv>
#include <exception>

namespace GamesKit {

namespace {
struct LogHandlerState {
    bool isInited = false;
    bool isBuildingAdditionalAppDataString = false;
    // The one subscription of the process, kept across the games' clears.
    engine::Debug::LogCallback listener;
};
// Built on first use, so the state is there whichever static initialiser or caller asks for it
// first.
LogHandlerState& LogHandlerGlobals() {
    static LogHandlerState s;
    return s;
}

// Registers the process-wide reset while statics are initialised; the constant is there for that
// effect.
const bool kLogHandlerReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "games kit: log handler", [] {
        auto& s = LogHandlerGlobals();
        // The listener is removed before the state is replaced, because the state holds the handle
        // it is removed by. After this reset the next Init subscribes afresh, unlike after
        // ClearStaticData.
        if (s.listener) engine::Debug::RemoveLogMessageReceived(s.listener);
        s = LogHandlerState{};
    });

// A float as its shortest text that reads back the same ("12.5", "0").
std::string ShortestText(float value) {
    // Room enough for any float: the shortest form of even a long one such as -1.17549435e-38
    // takes 15 characters. to_chars writes no terminating zero, so the string's end is taken from
    // result.ptr.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}
} // namespace

void LogHandler::Init() {
    auto& s = LogHandlerGlobals();
    if (s.isInited) return;
    s.isInited = true;
    // Reached with a listener when ClearStaticData has run since the last Init: the flag is raised
    // again, but a second subscription, which would deliver each line twice, is not made.
    if (s.listener) return;
    s.listener = engine::Debug::LogCallback(&LogHandler::SendDetailsToCrashLytics);
    engine::Debug::AddLogMessageReceived(s.listener);
}

void LogHandler::SendDetailsToCrashLytics(const std::string&, const std::string&, engine::LogType) {}

void LogHandler::ClearStaticData() {
    auto& s = LogHandlerGlobals();
    s.isInited = false;
    s.isBuildingAdditionalAppDataString = false;
}

std::string LogHandler::GetAdditionalAppData() {
    return GetAdditionalAppData(Facts{[] { return engine::SceneManager::GetActiveScene().name(); },
                                      [] { return engine::Time::realtimeSinceStartup(); }});
}

std::string LogHandler::GetAdditionalAppData(const Facts& facts) {
    auto& s = LogHandlerGlobals();
    // The flag is shared by both overloads, so a nested call through either one ends here instead
    // of recursing.
    if (s.isBuildingAdditionalAppDataString) return std::string();
    s.isBuildingAdditionalAppDataString = true;
    std::string text;
    // A standard exception from a fact, including the one an empty std::function throws, must not
    // skip the clearing of the flag below, or each later call would return empty text. What was
    // added before the throw stays: if the seconds fail, the text holds the scene line and then
    // the error.
    try {
        text += "Current scene: " + facts.sceneName() + "\n";
        text += "Time spent in app: " + ShortestText(facts.secondsSinceStart()) + "\n" + "\n";
    } catch (const std::exception& e) {
        text += std::string("Error while compiling additional data: ") + e.what();
    }
    s.isBuildingAdditionalAppDataString = false;
    return text;
}

bool LogHandler::isInited() { return LogHandlerGlobals().isInited; }
bool LogHandler::isBuildingAdditionalAppDataString() { return LogHandlerGlobals().isBuildingAdditionalAppDataString; }

} // namespace GamesKit
