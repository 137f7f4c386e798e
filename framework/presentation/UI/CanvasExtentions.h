// CanvasExtentions: the screen rectangle a canvas element covers, in pixels with the origin at
// the top left of the screen and y downwards.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace VumoUI {

class FRAMEWORK_PRESENTATION_API CanvasExtentions {
public:
    static engine::Rect GetScreenRect(const engine::Canvas* canvas, const engine::RectTransform* element);
};

} // namespace VumoUI
