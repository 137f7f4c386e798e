// ControlsView: the view the on-screen controls are drawn in, and how they look there. The controls
// are models seen by an orthographic camera of their own, high above the island and the interface;
// the tool controller puts each control into one of four panels at the screen's right edge and
// corners and scales its place and size with the screen (ToolController::ControlScale and
// PositionScale, both growing with the screen's pixels).
//
// The view is as many units high as makes a control the same share of the screen at any
// resolution and the same size in both orientations: its half height is sqrt(W * H) / 960 units
// (one unit on a 1280 x 720 screen). The panels stand inside the edges by a part of the position
// scale, so that every control of every tool set sits wholly on screen with a margin, on the
// narrow screens too: the bottom-left panel stands higher (the steering wheel hangs below it) and,
// on an upright screen, the bottom-right one as well (there the bottom corners are close). A new
// screen size places the camera and the panels again in the same frame.
//
// The controls' models are drawn in their own vertex colours under a fixed soft light from the
// upper left, whatever lights the island: facing the viewer they show their colours as authored,
// as bright as the unlit island and water, and shade gently towards their rims.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class Material;
} // namespace engine

namespace Tinkra::Scripts::TouchControl {

class ToolController;

class GAMES_INVENTIONS_API ControlsView : public engine::Component {
public:
    // The camera's half height and the panels' places in the view's own units, for a screen of
    // W x H pixels.
    struct Layout {
        float orthographicSize = 1.0f;
        engine::Vector3 left{0.0f}, right{0.0f}, bottomLeft{0.0f}, bottomRight{0.0f};
    };
    static Layout LayoutFor(float width, float height);

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> leftPanel, rightPanel, bottomLeftPanel, bottomRightPanel;

    // The view under `root` (far above the scene) with its camera and panels, handed to `tools`
    // (its panels and its activeCamera), placed for the screen as it is now.
    static engine::Ref<ControlsView> Build(const engine::Ref<engine::GameObject>& root, ToolController& tools);

    // The material the controls' models are drawn with (one for all, freed with the game's assets).
    static const engine::Ref<engine::Material>& ModelMaterial();

    // Places the camera and the panels for the screen's current size.
    void Place();
    void Update() override;

private:
    int m_PlacedWidth = 0;
    int m_PlacedHeight = 0;
};

} // namespace Tinkra::Scripts::TouchControl
