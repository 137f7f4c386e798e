// The light cycle as the tools read it, kept in a file of its own: the light controller's header
// and the tree brushes' cannot meet in one translation unit yet (both name the time of day).
#pragma once

namespace Feldra::Runtime::Nature::ToolsInternal {

// The current light set is the day's (true without a light controller).
bool IsDayNow();

} // namespace Feldra::Runtime::Nature::ToolsInternal
