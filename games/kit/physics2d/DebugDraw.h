// DebugDraw: a camera component that draws the native physics world's shapes and joints as
// coloured lines over the camera's picture, after each render of that camera. It takes the world
// when it first becomes active and draws nothing once that world is destroyed.
#pragma once

#include "games/kit/physics2d/Box2DApi.h"
#include "games/kit/physics2d/Export.h"

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {
class Material;
}

namespace GamesKit {

class GAMES_KIT_PHYSICS2D_API DebugDraw : public engine::Component, public engine::ICameraRenderListener {
public:
    // Box2D's draw flags: shapes 0x1 and joints 0x2.
    static constexpr int32_t kFlags = 0x1 | 0x2;

    void OnEnable() override;
    void OnPostRender() override;

    // The world being drawn (null when none was found or it was destroyed).
    static B2Handle world();
    // The name of the line shader: vertex positions and colours, blended by alpha, in the overlay
    // queue, no depth writes, no culling.
    static constexpr const char* kLineShader = "Lines/Colored Blended";
    // Registers the line shader (the physics front door does), so that materials naming it load.
    static void RegisterLineShader();
    // The blended vertex-colour line material, made on first use and kept for the process.
    static const engine::Ref<engine::Material>& LineMaterial();

private:
    bool activated_ = false;
};

} // namespace GamesKit
