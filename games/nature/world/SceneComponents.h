// The small components placed on the island's scene objects:
//   ShadowFilter       switches its light's shadows off on a device its filter does not pass;
//   Spawner            scatters copies of a template over a box once, on the ground;
//   ShowPositionGizmo  marks a place in the editor (nothing in the game);
//   EditorDeviceOverlay  an editor marker without fields or behaviour.
#pragma once

#include "games/nature/Export.h"

#include "games/kit/DeviceLockFilter.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Feldra {

namespace Runtime::Nature {
class VegetationWorld;
}

class GAMES_NATURE_API ShadowFilter : public engine::Component {
public:
    // Whether this device may render shadows; none keeps them as set.
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> ShadowDeviceLockFilter;
    void Start() override;
};

class GAMES_NATURE_API Spawner : public engine::Component {
public:
    engine::Ref<engine::GameObject> Template;
    int Copies = 0;
    // Half extents of the scatter box in x and z (y only outlines it in the editor).
    engine::Vector3 Size{1, 1, 1};
    // The island the copies stand on; the tree controller's island when none is set.
    const Runtime::Nature::VegetationWorld* World = nullptr;

    // Scatters the copies (Start calls it once): each at a uniform point of the box, kept inside
    // the map, on the ground there, turned by a whole number of degrees, under this object.
    void Spawn();
    void Start() override;
};

class GAMES_NATURE_API ShowPositionGizmo : public engine::Component {
public:
    float radius = 0.2f;
};

class GAMES_NATURE_API EditorDeviceOverlay : public engine::Component {};

} // namespace Feldra
