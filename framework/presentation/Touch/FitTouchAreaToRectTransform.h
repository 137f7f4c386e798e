// FitTouchAreaToRectTransform: sizes a touch area's rectangle to an interface rectangle when it
// starts and whenever UpdateTouchAreaBounds is called.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Touch/TouchArea.h"

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace VumoTouch {

class FRAMEWORK_PRESENTATION_API FitTouchAreaToRectTransform : public engine::Component {
public:
    FitTouchAreaToRectTransform() = default;
    FitTouchAreaToRectTransform(const FitTouchAreaToRectTransform& other)
        : engine::Component(other), m_TouchArea(other.m_TouchArea), m_RectTransform(other.m_RectTransform) {}

    void SetTouchArea(engine::Ref<TouchArea> area) { m_TouchArea = std::move(area); }
    void SetRectTransform(engine::Ref<engine::RectTransform> rect) { m_RectTransform = std::move(rect); }

    // Centre from the rectangle's centre, extents from its half size, both in the area's space.
    // Without a rectangle the centre stays and the extents become zero.
    void UpdateTouchAreaBounds();

    void Start() override { UpdateTouchAreaBounds(); }
    // The authoring start: missing references are taken from the same object, with a warning
    // for each that stays missing.
    void Reset();
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Ref<TouchArea> m_TouchArea;
    engine::Ref<engine::RectTransform> m_RectTransform;
};

} // namespace VumoTouch
