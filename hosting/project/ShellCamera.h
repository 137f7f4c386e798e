// The camera every scene of the shell sees through: orthographic, ten units back, five units
// from the middle to the top edge, cleared to the scene's backdrop, and blind to layer 1, where
// the transitions draw over everything.
#pragma once

#include "hosting/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace PipkinApp::Project {

HOSTING_API engine::Ref<engine::Camera> AddShellCamera(const engine::Ref<engine::Transform>& root,
                                                       const engine::Color& backdrop,
                                                       const std::string& name = "Main Camera");

} // namespace PipkinApp::Project
