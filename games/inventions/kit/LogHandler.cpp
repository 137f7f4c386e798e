// The workshop's log hook: installed by its start-up component, cleared on the way out.
#include "games/inventions/kit/LogHandler.h"

#include "games/inventions/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Tinkra::Scripts::Utilities {

namespace {
const bool kLogHandlerFlagsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "log handler: its flags",
                                   [] { External::LogHandler::LogHandler::ClearStaticData(); });
} // namespace

void LogHandlerInitializer::Start() { External::LogHandler::LogHandler::Init(); }

} // namespace Tinkra::Scripts::Utilities
