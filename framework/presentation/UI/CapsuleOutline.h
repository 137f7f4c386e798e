// CapsuleOutline: a mesh effect that draws a band along the edge of the CapsuleGraphic on its
// object: its two arcs and the long sides of its middle rectangle.
#pragma once

#include "framework/presentation/UI/CapsuleGraphic.h"
#include "framework/presentation/UI/internal/ShapeOutlineBase.h"

namespace VumoUI {

class CapsuleOutline : public internal::ShapeOutlineBase<CapsuleGraphic> {
protected:
    void AddOutline(std::vector<engine::UIVertex>& list, const CapsuleGraphic& graphic,
                    const engine::Rect& rect) const override;
};

} // namespace VumoUI
