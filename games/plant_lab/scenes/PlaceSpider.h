// The spider toy with the fly's googly eyes, for the scene that keeps it (it does not live in the
// lab): PlaceSpider puts the "LabSpider" model at a place under a parent, gives it a BugEyes (a lid
// and a sliding pupil over each of the model's two eyes) and a Spider that drives them: the eyes
// follow the scene's current plant and stare wide open while a shaken container has startled it.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Gruvio {

class Spider;

// The spider (its object named "Spider"), or null without a parent.
GAMES_PLANT_LAB_API engine::Ref<Spider> PlaceSpider(const engine::Ref<engine::GameObject>& parent, engine::Vector3 at);

} // namespace Gruvio
