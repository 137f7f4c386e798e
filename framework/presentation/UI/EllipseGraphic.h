// EllipseGraphic: a canvas graphic that fills its rectangle with an ellipse of 60 triangles,
// in the graphic's colour.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/UI/ShapeTypes.h"

#include "engine/ui/MaskableGraphic.h"

namespace VumoUI {

class FRAMEWORK_PRESENTATION_API EllipseGraphic : public engine::MaskableGraphic {
public:
    FillType Type() const { return m_Type; }
    // A different value marks the vertices dirty.
    void SetType(FillType type);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

    FillType m_Type = FillType::None;
};

} // namespace VumoUI
