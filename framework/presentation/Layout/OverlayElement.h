// OverlayElement: an overlay element that shows or hides its own object.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Layout/IOverlayElement.h"

#include "engine/core/Component.h"

namespace VumoLayout {

// Pairs a stored overlay type with switching the whole game object on or off, so an Overlay above
// can drive it through IOverlayElement.
class FRAMEWORK_PRESENTATION_API OverlayElement : public engine::Component, public IOverlayElement {
public:
    OverlayElement() = default;
    explicit OverlayElement(VumoLayout::OverlayType type) : m_OverlayType(type) {}

    VumoLayout::OverlayType OverlayType() const override { return m_OverlayType; }
    // Only stores the type; visibility follows at the next Overlay::OnOverlayTypeChanged.
    void SetOverlayType(VumoLayout::OverlayType type) { m_OverlayType = type; }
    void Activate() override;
    void Deactivate() override;

private:
    VumoLayout::OverlayType m_OverlayType = VumoLayout::OverlayType::None;
};

} // namespace VumoLayout
