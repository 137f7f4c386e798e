// LogHandler: a game's hook into the engine's log-message event, where a crash reporter would
// listen. Nothing is reported anywhere: the listener is empty, so installing it changes nothing,
// and it passes on no line, identifier or other fact. Installed once per process whatever the
// number of entries into games: ClearStaticData (each way out of a game) clears the flags, and
// the next Init finds the listener already there. The app-state text stands ready for a report.
#pragma once

#include "games/kit/scene/Export.h"

#include "engine/core/Debug.h"

#include <functional>
#include <string>

namespace GamesKit {

class GAMES_KIT_SCENE_API LogHandler {
public:
    // Installs the listener unless installed; a second call does nothing.
    static void Init();
    // The listener: receives each line and does nothing with it.
    static void SendDetailsToCrashLytics(const std::string& logString, const std::string& stackTrace,
                                         engine::LogType type);
    // Clears both flags (a game calls it when it is left); the listener stays, once.
    static void ClearStaticData();

    // "Current scene: <active scene>\nTime spent in app: <seconds>\n\n"; empty when called while
    // already building one (a line logged while building reaches a listener that asks again).
    static std::string GetAdditionalAppData();
    // The same from given facts instead of the engine's.
    struct Facts {
        std::function<std::string()> sceneName;
        std::function<float()> secondsSinceStart;
    };
    static std::string GetAdditionalAppData(const Facts& facts);

    static bool isInited();
    static bool isBuildingAdditionalAppDataString();
};

} // namespace GamesKit
