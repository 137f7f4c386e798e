// The victims' object templates, built in code: the figure's three animators (body, light layer,
// face), its touch areas (standing, sitting, side-sitting, lying, the scare area and the depth
// foot), the touch parser, the light it carries, the discover test positions, the sit sound and
// its shadow on the floor.
// Templates are kept, one per victim, under an inactive holder object of the game's persistent
// scene, so that the spawner's copies are the only live victims.
#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Material;
class Transform;
} // namespace engine

namespace Wispen {

struct VictimLook {
    engine::Ref<engine::Material> body;  // lit by the room's light
    engine::Ref<engine::Material> light; // drawn into the light pass
    int lightLayer = 8;
    engine::Ref<engine::Material> shadow; // the shadow on the floor (none without)
    int shadowLayer = 1;                  // drawn by the room's camera, left out of the light pass
};

// The template of a victim ("oldman", ...), built under `holder` on first use; null for a name
// the house does not know.
engine::Ref<engine::GameObject> VictimTemplate(const std::string& name, const VictimLook& look,
                                               engine::Transform* holder);

// A normal room's places for its victim: the spawner, the room's walking edges and the spawn
// point on the floor line; a corridor's path from door to door for a victim running through.
void AddVictimPlaces(const engine::Ref<engine::GameObject>& room, const std::string& roomName);

// Lets the spawner create victims from these templates (under `holder`) and make them walk in.
void InstallVictimSpawning(const VictimLook& look, engine::Transform* holder);

} // namespace Wispen
