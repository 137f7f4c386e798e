// The graphic that draws an input field's caret and selection highlight. It lives beside the
// field's text (drawn just before it, over the same rectangle) and asks the nearest input field
// above it for its vertices.
#pragma once

#include "engine/ui/MaskableGraphic.h"

namespace engine::ui_internal {

class InputFieldCaret : public MaskableGraphic {
public:
    InputFieldCaret() { SetRaycastTarget(false); }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
};

} // namespace engine::ui_internal
