// UIDraggablePanel: makes a clipped UIPanel on the same object scroll under a finger. Dragging
// moves the panel's object on its drag plane and moves its clip window back by as much, so the
// window stays put while the content slides through it. A drag builds momentum, which carries the
// content on after the finger lifts and dies away; content dragged past its window's edge springs
// back inside once nothing holds it. The drag scale keeps the movement to chosen axes ((1, 0, 0):
// sideways only), and the panel "may move" only when its content is larger than its window along
// an axis it drags on (always, unless disableDragIfFits). It answers the interface camera's
// "OnPress" (bool) and "OnDrag" (pixels) itself; a game that routes its own gestures calls
// Press, Drag and DragEnded, or sets the fields the same way.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "games/kit/sprite_ui/UIPanel.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API UIDraggablePanel : public engine::Component {
public:
    // Panel-local factor of the drag per axis.
    engine::Vector3 scale{1.0f, 0.0f, 0.0f};
    // How much of a drag turns into momentum (the toolkit's usual 35).
    float momentumAmount = 35.0f;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    // While a finger holds the panel: no momentum is spent and no spring runs.
    bool pressed = false;
    // World units still to travel after the finger lifted.
    engine::Vector3 currentMomentum{0.0f};
    float scroll = 0.0f;
    // The plane drags are cast on, and the last point on it.
    engine::Plane dragPlane;
    engine::Vector3 lastPos{0.0f};
    // The content's bounds are measured again when this is cleared.
    bool calculatedBounds = false;

    // The panel this drags (on the same object); null without one.
    UIPanel* panel() const;
    // The widgets' bounds in the panel's local space, measured when calculatedBounds is clear.
    const engine::Bounds& bounds();
    // Whether the content may move (see the file comment).
    bool shouldMove();

    // The finger came down (with the camera and screen point it came down at) or lifted.
    void Press(bool isPressed, const engine::Camera* camera, engine::Vector2 screen);
    // The finger moved to a screen point: the content follows on the drag plane.
    void Drag(const engine::Camera* camera, engine::Vector2 screen);
    void DragEnded();
    // Moves the panel by a world offset, its clip window staying where it is.
    void MoveRelative(const engine::Vector3& offset);
    // The offset that would bring the content back inside its window (0 when it is inside).
    engine::Vector3 CalculateConstrainOffset();
    // Starts the spring back inside the window; true when the content was outside. `instant` puts
    // it there at once.
    bool RestrictWithinBounds(bool instant);
    void DisableSpring() { m_Springing = false; }
    bool springing() const { return m_Springing; }

    // Adds the messages the panel answers (the library's front door calls it).
    static void RegisterMessages();

protected:
    void LateUpdate() override;

private:
    void OnPress(bool isPressed);
    void OnDrag(engine::Vector2 delta);
    bool CastOnPlane(const engine::Camera* camera, engine::Vector2 screen, engine::Vector3& hit) const;

    engine::Bounds m_Bounds;
    engine::Vector3 m_SpringTarget{0.0f};
    bool m_Springing = false;
};

} // namespace GamesKit
