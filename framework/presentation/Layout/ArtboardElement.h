// ArtboardElement: the base of layout components that place an element on the artboard above
// it. The element's rectangle is the box of the renderers on and below its object
// (UseRendererBounds), or Center and Extents in its local units. Operations that need the
// artboard fail with an invalid-operation error when no parent carries one.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Layout/Artboard.h"
#include "framework/presentation/Layout/LayoutComponent.h"

#include "engine/core/Math.h"

namespace VumoLayout {

class FRAMEWORK_PRESENTATION_API ArtboardElement : public LayoutComponent {
public:
    engine::Vector2 Center{0.0f};
    engine::Vector2 Extents{0.0f};
    bool UseRendererBounds = false;

    // The authored artboard, else the first one among the parents.
    engine::Ref<VumoLayout::Artboard> Artboard();
    void SetArtboard(const engine::Ref<VumoLayout::Artboard>& artboard) { m_Artboard = artboard; }
    engine::Ref<VumoLayout::Artboard> FindArtboard() const;
    // Height of the artboard's visible area.
    float ArtboardHeight();
    // The element's world box (z half-size 0).
    virtual engine::Bounds Bounds();
    // Bounds in the element's local space.
    engine::Bounds LocalBounds();

    void Reset() override;

protected:
    // The element's text form for messages: "name (Type)".
    std::string Describe() const;

private:
    engine::Ref<VumoLayout::Artboard> m_Artboard;
};

} // namespace VumoLayout
