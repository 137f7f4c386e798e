// LogHandler: hooks the engine's log once per visit of the game (its listener does nothing) and
// describes the app's state in a short text for crash reports.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/Debug.h"

#include <string>

namespace Pawlo {

struct GAMES_ANIMAL_DOCTOR_API LogHandler {
    static inline bool isInited = false;
    static inline bool isBuildingAdditionalAppDataString = false;

    // Installs the listener unless it is installed already in this visit.
    static void Init();
    static void SendDetailsToCrashLytics(const std::string& logString, const std::string& stackTrace,
                                         engine::LogType type);
    static void ClearStaticData();
    // "Current scene: <name>\nTime spent in app: <seconds>\n\n"; empty when asked while building.
    static std::string GetAdditionalAppData();
    // How many times the listener was installed in this process (tests read it).
    static inline int timesInstalled = 0;
};

} // namespace Pawlo
