// RectangleOutline: a mesh effect that draws a band along the edge of the RectangleGraphic on
// its object, following its rounded corners.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/UI/RectangleGraphic.h"
#include "framework/presentation/UI/internal/ShapeOutlineBase.h"

namespace VumoUI {

class FRAMEWORK_PRESENTATION_API RectangleOutline : public internal::ShapeOutlineBase<RectangleGraphic> {
protected:
    void AddOutline(std::vector<engine::UIVertex>& list, const RectangleGraphic& graphic,
                    const engine::Rect& rect) const override;
};

} // namespace VumoUI
