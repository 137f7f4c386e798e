// ToolSounds: the tools' sounds, played by their names in the game's sound table through the
// game's sound player. A name the table lacks, or a missing table or player, plays nothing; a loop
// call then returns null and the tool goes on silently. A listener (tests, the session log) may
// hear every call.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/base/Zuduze.h"

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace Feldra::Runtime::Nature {

struct GAMES_NATURE_API ToolSounds {
    using SASourceRef = engine::Ref<External::Zuduze::SASource>;
    // The sound table's effect or loop of a name; the scene fills them from the game's table.
    static std::function<engine::Ref<External::Zuduze::SAEffect>(std::string_view)>& FindEffect();
    static std::function<engine::Ref<External::Zuduze::SALoop>(std::string_view)>& FindLoop();
    // Hears every call: the name, and for a loop whether it is one.
    static std::function<void(const std::string& name, bool loop)>& Listener();

    static void PlayEffect(std::string_view name);
    static void PlayEffect(std::string_view name, engine::Vector3 at);
    // Starts or renews a loop; keep the result and hand it back on the next call.
    static SASourceRef PlayLoop(std::string_view name, engine::Vector3 at, const SASourceRef& current);
};

} // namespace Feldra::Runtime::Nature
