// The minis' physics parts bound to the shared 2-D physics: the template's body component (started
// and enabled at set-up), its shapes and its toy drag, whose drag and stop-drag events reach the
// mini. A mini without a body moves only by hand; without a drag it is never dragged.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/audio_and_effects/MiniBlob.h"

namespace Zintra {

GAMES_ELEMENTS_LAB_API MiniBlobBody BindMiniBlobPhysics(MiniBlob& mini);

} // namespace Zintra
