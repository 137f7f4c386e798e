// HorizontalLayoutGroup: places its children in a row, left to right (or reversed).
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class ENGINE_UI_API HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace engine
