// The annotations the lab's fields carry for an authoring tool: the games' shared ones
// (games/kit/behaviour/EditorAnnotations.h), none read at run time. The lab's names: a note with
// a header and a message, a mask over an enumeration's names (from a starting index, at most 32;
// value v is in mask m when bit v modulo 32 is set), a named list of ints, a min-max pair (float
// or int) and a percent range.
#pragma once

#include "games/kit/behaviour/EditorAnnotations.h"

namespace Zintra {

using GamesKit::Zuduze::EnumMaskAttribute;
using GamesKit::Zuduze::InspectorNoteAttribute;
using GamesKit::Zuduze::IntListAttribute;
using GamesKit::Zuduze::MinMaxRangeAttribute;
using GamesKit::Zuduze::PercentRangeAttribute;

} // namespace Zintra
