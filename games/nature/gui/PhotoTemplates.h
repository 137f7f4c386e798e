// The photo tool's interface pieces, built in code: the preview (a white-bordered print on a quad
// whose material shows the photo, in front of a full-screen dimming backdrop that is a button at
// GUI priority) and the camera tool's indicator (four corner pieces and a middle mark, with a
// button over the frame whose release takes the photo).
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Feldra {
class CameraToolIndicator;
}

namespace Feldra::Runtime::Gui {

class Button;
class PhotoPreview;

// The preview under `parent` (the GUI root), its print hidden and its backdrop off.
GAMES_NATURE_API engine::Ref<PhotoPreview> BuildPhotoPreview(const engine::Ref<engine::GameObject>& parent);

struct CameraIndicatorParts {
    engine::Ref<CameraToolIndicator> indicator;
    engine::Ref<Button> frameButton;
};
// The indicator under `parent`, inactive until the camera tool shows it.
GAMES_NATURE_API CameraIndicatorParts BuildCameraIndicator(const engine::Ref<engine::GameObject>& parent);

} // namespace Feldra::Runtime::Gui
