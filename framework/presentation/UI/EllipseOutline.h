// EllipseOutline: a mesh effect that draws a band around (Outer) or inside (Inner) the ellipse
// of the EllipseGraphic on its object, over the fill with the same material.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/UI/EllipseGraphic.h"
#include "framework/presentation/UI/internal/ShapeOutlineBase.h"

namespace VumoUI {

class FRAMEWORK_PRESENTATION_API EllipseOutline : public internal::ShapeOutlineBase<EllipseGraphic> {
protected:
    void AddOutline(std::vector<engine::UIVertex>& list, const EllipseGraphic& graphic,
                    const engine::Rect& rect) const override;
};

} // namespace VumoUI
