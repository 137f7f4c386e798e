// ContentSizeFitter: sizes its own rectangle to the layout answers of its object (the minimum or
// preferred size of its text, image or layout group), per axis.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ENGINE_UI_API ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

protected:
    void SetDirty();

private:
    void HandleSelfFittingAlongAxis(int axis);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

} // namespace engine
