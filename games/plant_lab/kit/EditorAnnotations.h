// The annotations the plant lab's configuration fields carry for an inspector: the games' shared
// ones (games/kit/behaviour/EditorAnnotations.h).
#pragma once

#include "games/kit/behaviour/EditorAnnotations.h"

namespace Gruvio {

using GamesKit::Zuduze::EnumFlagsAttribute;
using GamesKit::Zuduze::EnumMaskAttribute;
using GamesKit::Zuduze::InspectorNoteAttribute;
using GamesKit::Zuduze::IntListAttribute;
using GamesKit::Zuduze::MinMaxRangeAttribute;

} // namespace Gruvio
