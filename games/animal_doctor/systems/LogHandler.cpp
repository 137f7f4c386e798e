// The log hook: installed once per visit, a listener that does nothing, and the state text.
#include "games/animal_doctor/systems/LogHandler.h"

#include "games/animal_doctor/base/Statics.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"

#include <exception>

namespace Pawlo {

namespace {

const bool kLogHandlerReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "log hook: flags", [] {
        LogHandler::ClearStaticData();
        LogHandler::timesInstalled = 0;
    });

} // namespace

void LogHandler::Init() {
    if (isInited) return;
    isInited = true;
    ++timesInstalled;
    // One listener of the log-message event for the process: a visit that installs it again takes
    // the earlier one off first, so visits never heap up listeners.
    static const engine::Debug::LogCallback listener(&LogHandler::SendDetailsToCrashLytics);
    engine::Debug::RemoveLogMessageReceived(listener);
    engine::Debug::AddLogMessageReceived(listener);
}

void LogHandler::SendDetailsToCrashLytics(const std::string&, const std::string&, engine::LogType) {}

void LogHandler::ClearStaticData() {
    isInited = false;
    isBuildingAdditionalAppDataString = false;
}

std::string LogHandler::GetAdditionalAppData() {
    if (isBuildingAdditionalAppDataString) return {};
    isBuildingAdditionalAppDataString = true;
    std::string text;
    try {
        text = "Current scene: " + engine::SceneManager::GetActiveScene().name() + "\n" +
               "Time spent in app: " + std::to_string(engine::Time::time()) + "\n" + "\n";
    } catch (const std::exception& e) {
        text += std::string("Error while compiling additional data: ") + e.what();
    }
    isBuildingAdditionalAppDataString = false;
    return text;
}

} // namespace Pawlo
