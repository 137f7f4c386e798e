// The builder of "Characters/StretchManIndicator" ("$template" of its file): the see-through frame
// of one cell that shows where the stretch man's next block goes. Its owner adds the fading
// component (StretchManIndicator), which sets the frame's material colour and alpha.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/GameObject.h"

namespace Tinkra::Scripts::Characters {

inline constexpr const char* kStretchManIndicatorTemplate = "Tinkra.StretchManIndicator";

// The frame under a new object named "StretchManIndicator": twelve slim edges of a unit cell whose
// bottom is at the object's origin, drawn see-through in white.
GAMES_INVENTIONS_API engine::Ref<engine::GameObject> BuildStretchManIndicator();
// Registers the jump man's and the stretch man's component types by name and the frame's builder.
GAMES_INVENTIONS_API void RegisterCharacterTemplates();

} // namespace Tinkra::Scripts::Characters
