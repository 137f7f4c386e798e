// HUDControlTemplates: the builder of the "HUD/Controls/" templates. A template names its model,
// the control class it carries and that class's authored values (clip names, maxAngle); the art
// build writes one per control from a single table, so which control a template is stays data.
// The builder puts the model under the control's root with a box collider, the enter, exit and
// press clips, and (for the ball) the rolling sound's audio source.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/GameObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Tinkra::Scripts::HUDModules {

// The template builder's name ("$template" of the control templates).
inline constexpr const char* kHUDControlTemplate = "Tinkra.HUDControl";

// The control classes a template may name.
GAMES_INVENTIONS_API const std::vector<std::string>& HUDControlClassNames();
// Builds a control from a template's parameters; null (and `error`) for an unknown class.
GAMES_INVENTIONS_API engine::Ref<engine::GameObject> BuildHUDControl(const nlohmann::json& params, std::string& error);
// Registers the builder with the engine's templates.
GAMES_INVENTIONS_API void RegisterHUDControlTemplates();
// What the controls floor puts into the program (the game's front door calls it): the touch
// routing's and the controls' types by name, the controls' messages, the templates' builder.
GAMES_INVENTIONS_API void RegisterControls();

} // namespace Tinkra::Scripts::HUDModules
