// The tile's camera sway and its spawner (CameraMovement.h).
#include "menu/character_preview/CameraMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

namespace {
// fmod keeps the sign of its input, so -30 stays -30 and becomes 330 here, while 370 becomes 10.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
} // namespace

// The sway is measured from this pose, so it has to be stored before the first Update moves the
// camera.
void CameraMovement::Start() {
    initialPosition = transform()->position();
    initialRotation = transform()->rotation();
}

engine::Vector3 CameraMovement::PositionAt(double t) const {
    const float phase = static_cast<float>(t) * m_MoveFrequency;
    return initialPosition + engine::Vector3(m_MoveAmplitude * std::sin(phase), m_MoveAmplitude * std::cos(phase), 0);
}

engine::Vector3 CameraMovement::EulerAnglesAt(double t) const {
    const engine::Vector3 e = engine::Quat::ToEuler(initialRotation);
    // With the defaults this is 2 x 0.5 x cos(0) = 1 degree at t = 0.
    const float d = 2.0f * m_RotationAmplitude * std::cos(static_cast<float>(t) * m_RotationFrequency);
    return {Wrap360(e.x) + d, Wrap360(e.y) + d, Wrap360(e.z)};
}

// The pose is computed from the absolute time and the stored start, never from the last frame's
// pose, so errors don't add up.
void CameraMovement::Update() {
    const double t = engine::Time::timeAsDouble();
    transform()->SetPosition(PositionAt(t));
    transform()->SetRotation(engine::Quat::Euler(EulerAnglesAt(t)));
}

void PrefabSpawner::Start() {
    if (!prefabToSpawn) return;
    auto t = prefabToSpawn->transform();
    spawned = engine::Object::Instantiate(prefabToSpawn, t->position(), t->rotation());
    spawned->transform()->SetParent(transform(), true);
}

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo
