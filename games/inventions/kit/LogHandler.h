// The workshop's log hook: the shared one (games/kit/LogHandler), installed once per process by
// the start-up component LogHandlerInitializer. Its listener is empty and passes nothing on; the
// game's way out clears its flags with the game's other statics.
#pragma once

#include "games/inventions/Export.h"

#include "games/kit/scene/LogHandler.h"

#include "engine/core/Component.h"

namespace Tinkra::External::LogHandler {

using LogHandler = GamesKit::LogHandler;

} // namespace Tinkra::External::LogHandler

namespace Tinkra::Scripts::Utilities {

// Installs the log hook when it starts.
class GAMES_INVENTIONS_API LogHandlerInitializer : public engine::Component {
public:
    void Start() override;
};

} // namespace Tinkra::Scripts::Utilities
