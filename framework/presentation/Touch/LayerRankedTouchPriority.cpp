// Touch priorities that follow depth-layer ranks.
#include "framework/presentation/Touch/LayerRankedTouchPriority.h"

#include "engine/core/GameObject.h"

namespace VumoTouch {

using VumoCore::Depth::Layer;

// The found layer is cached, but a failed search is not, so a later call searches again.
engine::Ref<Layer> LayerRankedTouchPriority::Layer() {
    if (!m_Layer) m_Layer = GetComponentInParent<VumoCore::Depth::Layer>(true);
    return m_Layer;
}

engine::Ref<TouchArea> LayerRankedTouchPriority::TouchArea() {
    if (!m_TouchArea) m_TouchArea = GetComponentInParent<VumoTouch::TouchArea>(true);
    return m_TouchArea;
}

// The copy constructor carried over both references; remapping lets a cloned tree use its own
// layer and area. The subscription is not copied, so a clone starts without one.
void LayerRankedTouchPriority::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Layer);
    map.Remap(m_TouchArea);
}

// Works from the layer actually subscribed to, since SetLayer may have replaced m_Layer meanwhile.
void LayerRankedTouchPriority::Unsubscribe() {
    if (m_Subscribed) m_Subscribed->OnDepthDidChange.Remove(this, &LayerRankedTouchPriority::OnDepthDidChange);
    m_Subscribed = nullptr;
}

void LayerRankedTouchPriority::OnEnable() {
    // Dropping any earlier subscription first keeps repeated enabling from registering the
    // callback twice.
    Unsubscribe();
    auto layer = Layer();
    if (!layer) return;
    // The event only reports later changes, so the present rank is applied here.
    SetTouchPriority(layer->Rank());
    layer->OnDepthDidChange.Add(this, &LayerRankedTouchPriority::OnDepthDidChange);
    m_Subscribed = layer;
}

void LayerRankedTouchPriority::OnDisable() { Unsubscribe(); }

void LayerRankedTouchPriority::OnDepthDidChange(engine::Ref<VumoCore::Depth::Layer> layer) {
    if (layer) SetTouchPriority(layer->Rank());
}

void LayerRankedTouchPriority::SetTouchPriority(int priority) {
    auto area = TouchArea();
    if (!area || area->Priority() == priority) return;
    area->SetPriority(priority);
}

} // namespace VumoTouch
