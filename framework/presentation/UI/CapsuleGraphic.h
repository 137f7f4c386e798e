// CapsuleGraphic: a canvas graphic of two half discs joined by a rectangle along the longer side
// of its rectangle (a disc when the rectangle is square).
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/UI/ShapeTypes.h"

#include "engine/ui/MaskableGraphic.h"

namespace VumoUI {

class FRAMEWORK_PRESENTATION_API CapsuleGraphic : public engine::MaskableGraphic {
public:
    FillType Type() const { return m_Type; }
    void SetType(FillType type);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

    FillType m_Type = FillType::None;
};

} // namespace VumoUI
