// VerticalLayoutGroup: places its children in a column, top to bottom (or reversed).
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class ENGINE_UI_API VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace engine
