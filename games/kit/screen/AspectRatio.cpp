// The aspect arithmetic the screen-shape components share.
#include "games/kit/screen/AspectRatio.h"

#include "engine/core/Math.h"
#include "engine/input/Screen.h"

namespace GamesKit {

// Plain float arithmetic places a screen's shape between two references; AspectRemap extrapolates
// outside its input range and needs from1 and to1 to differ, whereas AspectBlend clamps.
float AspectRemap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float AspectBlend(float aspect, float minAspect, float maxAspect) {
    if (maxAspect == minAspect) return 0.0f;
    // Portrait references arrive reversed, about 0.667 for min and 0.462 for max; both differences
    // then turn negative and the blend still runs from 0 to 1.
    return engine::Mathf::Clamp01((aspect - minAspect) / (maxAspect - minAspect));
}

float AspectReferences::ReadScreen(AspectMode references, AspectMode screen) {
    _referenceMaxAspect = referenceMaxAspect.Read(references);
    _referenceMinAspect = referenceMinAspect.Read(references);
    const ScreenAspectReference shape{static_cast<float>(engine::Screen::width()),
                                      static_cast<float>(engine::Screen::height())};
    // A screen without a positive size reads as aspect 0, which avoids dividing by zero.
    currentAspect = shape.width > 0.0f && shape.height > 0.0f ? shape.Read(screen) : 0.0f;
    return AspectBlend(currentAspect, _referenceMinAspect, _referenceMaxAspect);
}

} // namespace GamesKit
