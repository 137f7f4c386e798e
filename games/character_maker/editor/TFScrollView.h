// The menus' scroll views: a strip's drags handed by the gesture router ("Drag" with its phase)
// move the toolkit's draggable panel below the scroll view (its child whose name contains
// "Draggable"), with the panel's own momentum and spring once the finger lifts; each drag starts
// with a swipe sound. The stamp strip's variant also closes the colour wheel when a drag starts on
// it while the wheel is open; the face-part and colour-picker variants add nothing.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/editor/TFEvents.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

#include <vector>

namespace GamesKit {
class UIDraggablePanel;
}

namespace Dolbo {

class UserInteraction;

class GAMES_CHARACTER_MAKER_API TFScrollView : public engine::Component {
public:
    std::vector<engine::Ref<engine::AudioClip>> swipeClips;
    engine::Ref<GamesKit::UIDraggablePanel> draggablePanel; // found as it wakes unless set
    engine::Ref<engine::Camera> uiCamera;                   // the camera of "Camera"

    void Awake() override;
    void Drag(TFDragEvent e);
    void DragEnded();
    // The drag's end as the router reports it when it hands the drag to an icon.
    void GestureEnded();

protected:
    // The drag's start, before the panel is pressed (the stamp strip closes the wheel here).
    virtual void DragStarting() {}

private:
    bool CastOnDragPlane(engine::Vector2 screen, engine::Vector3& hit) const;
};

class GAMES_CHARACTER_MAKER_API StampScrollView : public TFScrollView {
public:
    engine::Ref<UserInteraction> userInteraction;
    void LongPress(TFLongPressEvent) {}

protected:
    void DragStarting() override;
};

class GAMES_CHARACTER_MAKER_API FaceStampScrollView : public TFScrollView {};
class GAMES_CHARACTER_MAKER_API ColorPickerScrollView : public TFScrollView {};

// Registers the scroll views' operations by name.
GAMES_CHARACTER_MAKER_API void RegisterTFScrollView();

} // namespace Dolbo
