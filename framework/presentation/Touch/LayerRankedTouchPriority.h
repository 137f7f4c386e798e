// LayerRankedTouchPriority: keeps a touch area's priority equal to the rank of a depth layer, so
// that what lies nearer the viewer is asked first. The layer and the area are found on the
// component's object or its parents when not given.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Depth/Layer.h"
#include "framework/presentation/Touch/TouchArea.h"

#include "engine/core/Component.h"

namespace VumoTouch {

class FRAMEWORK_PRESENTATION_API LayerRankedTouchPriority : public engine::Component {
public:
    LayerRankedTouchPriority() = default;
    LayerRankedTouchPriority(const LayerRankedTouchPriority& other)
        : engine::Component(other), m_Layer(other.m_Layer), m_TouchArea(other.m_TouchArea) {}

    void SetLayer(engine::Ref<VumoCore::Depth::Layer> layer) { m_Layer = std::move(layer); }
    void SetTouchArea(engine::Ref<TouchArea> area) { m_TouchArea = std::move(area); }
    engine::Ref<VumoCore::Depth::Layer> Layer();
    engine::Ref<VumoTouch::TouchArea> TouchArea();

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void OnDepthDidChange(engine::Ref<VumoCore::Depth::Layer> layer);
    void SetTouchPriority(int priority);
    void Unsubscribe();

    engine::Ref<VumoCore::Depth::Layer> m_Layer;
    engine::Ref<VumoTouch::TouchArea> m_TouchArea;
    engine::Ref<VumoCore::Depth::Layer> m_Subscribed;
};

} // namespace VumoTouch
