// The editor's colour choosers and menu strips, placed in the editor scene (ChoosersParts.cpp).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Dolbo {

class UserInteraction;

// Under the interface root `ui`: the paint menu's colour picker, the stamp menu's colour wheel and
// strip, the face-part strip, their scroll views and sounds, and the controller's chooser hooks.
void BuildChoosers(const engine::Ref<engine::GameObject>& ui, const engine::Ref<UserInteraction>& controller);

} // namespace Dolbo
