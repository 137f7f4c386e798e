// What the two screen-shape components share: the reading mode, a reference screen shape and the
// clamped position of the screen's aspect between two reference aspects.
#pragma once

#include "games/kit/screen/Export.h"

namespace GamesKit {

// LANDSCAPE reads shapes as width / height, PORTRAIT as height / width.
enum class AspectMode { LANDSCAPE = 0, PORTRAIT = 1 };

struct ScreenAspectReference {
    float width = 0.0f;
    float height = 0.0f;
    float Read(AspectMode mode) const { return mode == AspectMode::PORTRAIT ? height / width : width / height; }
};

// (value - from1) / (to1 - from1) * (to2 - from2) + from2.
GAMES_KIT_SCREEN_API float AspectRemap(float value, float from1, float to1, float from2, float to2);
// Where aspect lies from minAspect (0) to maxAspect (1), clamped; 0 when the two are equal.
GAMES_KIT_SCREEN_API float AspectBlend(float aspect, float minAspect, float maxAspect);

// What both components keep of a set-up: the two reference shapes, the aspects they and the
// screen were read as, and whether a set-up was made.
struct GAMES_KIT_SCREEN_API AspectReferences {
    float currentAspect = 0.0f;
    float _referenceMaxAspect = 0.0f;
    float _referenceMinAspect = 0.0f;
    bool isInitialized = false;
    ScreenAspectReference referenceMaxAspect{2688.0f, 1242.0f};
    ScreenAspectReference referenceMinAspect{960.0f, 640.0f};

    // Reads the references in `references` and the screen in `screen`, keeps the aspects and
    // returns the screen's blend between the references.
    float ReadScreen(AspectMode references, AspectMode screen);
};

} // namespace GamesKit
