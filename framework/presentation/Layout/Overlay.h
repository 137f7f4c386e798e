// Overlay: switches on the one overlay element below it (inactive ones included) that matches
// the active overlay type, and off all the others.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Layout/OverlayType.h"

#include "engine/core/Component.h"

namespace VumoLayout {

class FRAMEWORK_PRESENTATION_API Overlay : public engine::Component {
public:
    Overlay() = default;
    explicit Overlay(OverlayType active) : m_ActiveOverlay(active) {}

    OverlayType ActiveOverlay() const { return m_ActiveOverlay; }
    void OnOverlayTypeChanged();

private:
    OverlayType m_ActiveOverlay = OverlayType::None;
};

} // namespace VumoLayout
