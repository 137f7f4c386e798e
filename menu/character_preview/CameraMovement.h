// The tile's camera sway and its spawner. CameraMovement circles the camera in its x-y plane
// around where it started (radius m_MoveAmplitude, phase t x m_MoveFrequency) and rocks its pitch
// and yaw together by 2 m_RotationAmplitude cos(t m_RotationFrequency) degrees, its roll left as
// it was: with the defaults within 0.05 units and 1 degree. PrefabSpawner puts one copy of its
// template under itself when it starts, where the template placed it in the world.
#pragma once

#include "menu/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

class MENU_API CameraMovement : public engine::Component {
public:
    float m_MoveAmplitude = 0.05f;
    float m_MoveFrequency = 0.5f;
    float m_RotationAmplitude = 0.5f;
    float m_RotationFrequency = 0.4f;
    engine::Vector3 initialPosition{0};
    engine::Quaternion initialRotation{1, 0, 0, 0};

    // The pose at a game time t: the position and the Euler angles (degrees).
    engine::Vector3 PositionAt(double t) const;
    engine::Vector3 EulerAnglesAt(double t) const;

    void Start() override;
    void Update() override;
};

class MENU_API PrefabSpawner : public engine::Component {
public:
    engine::Ref<engine::GameObject> prefabToSpawn;
    engine::Ref<engine::GameObject> spawned;
    void Start() override;
};

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo
