// The showcase pieces for the app's first scene: a looping layered mesh animation drawn from the
// project's SVG frames (Bouncing Pip: shadow, body and face layers, four frames at 8 frames per
// second) and a round photo button whose photos land in the pictures folder ("Pipkin") as PNGs
// with the logo in the lower right corner. Both build into an existing scene; they need the
// built-in resources of the content package (PipkinDemo/...).
//
//   auto pip = PipkinApp::AddBouncingPip(layers, {-3.5f, -2.6f, 0}, 1.0f);
//   auto button = PipkinApp::AddPhotoButton(layers, camera, {6.8f, -3.6f, 0}, 0.8f);
#pragma once

#include "app/Export.h"

#include "app/startup/PhotoButton.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace PipkinApp {

// Resource paths of the showcase's content.
inline constexpr const char* kBouncingPipAnimation = "PipkinDemo/BouncingPip/BouncingPip";
inline constexpr const char* kPhotoButtonMesh = "PipkinDemo/PhotoButton";

// Adds "BouncingPip" under parent at the local position (its paws on that point; about 2.3
// units tall at scale 1) and starts it looping. Null (with an error logged) when the animation
// is not in the built-in resources.
APP_API engine::Ref<VumoMesh::MeshAnimator> AddBouncingPip(const engine::Ref<engine::Transform>& parent,
                                                           const engine::Vector3& localPosition, float scale = 1.0f);

// Adds "PhotoButton" under parent at the local position: the round button art (radius about
// 0.84 units at scale 1, scaled to `radius`), a touch area over it seen through `camera`, and
// the PhotoButton that photographs what `camera` sees.
APP_API engine::Ref<PhotoButton> AddPhotoButton(const engine::Ref<engine::Transform>& parent,
                                                const engine::Ref<engine::Camera>& camera,
                                                const engine::Vector3& localPosition, float radius = 0.84f);

} // namespace PipkinApp
