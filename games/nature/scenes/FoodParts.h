// The "Main" scene's food and the zoom view's touches on food and animals: the food stock, the
// food templates of the food registry with its eating curve and the view switch's food side; a
// tap in the zoom view pulls food into the stock or calls an animal and follows its head; the
// camera tool's photo sweep over the animals; the globe's slide and its turning sound.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
} // namespace engine

namespace Feldra::Runtime::Nature {
class NatureController;
} // namespace Feldra::Runtime::Nature

namespace Feldra::Runtime::Camera {
class ZoomViewCameraController;
} // namespace Feldra::Runtime::Camera

namespace Feldra::Scenes {

// The layer of the animals' touch spheres (the zoom view's tap and the photo's sweep find them).
inline constexpr int kAnimalLayer = 11;

// Adds the food parts under root (after the world, the cameras, the interface and the ecosystem).
void AddFoodParts(const engine::Ref<engine::GameObject>& root, Runtime::Nature::NatureController& nature,
                  Runtime::Camera::ZoomViewCameraController& zoom);

} // namespace Feldra::Scenes
