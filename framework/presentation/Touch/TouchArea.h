// TouchArea: makes a rectangle of the scene touchable. While enabled and active it is a
// single-touch observer of the dispatcher at its Priority (swallowing unless it passes touches
// through); it takes a touch that begins over it and turns the touches it takes into down, enter,
// exit, up and cancelled calls to the ITouchAreaObserver components on its own object. The
// rectangle is Center and Extents in the area's local plane, or the box of the renderers under
// RendererSearchRoot; screen points are mapped through Camera (without one, only TouchAnywhere
// areas hit).
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Touch/TouchObservers.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace VumoTouch {

class FRAMEWORK_PRESENTATION_API TouchArea : public engine::Component,
                                             public ISingleTouchObserver,
                                             public IUnboundSingleTouchObserver {
public:
    TouchArea() = default;
    // A copy measures its own object: its transform cache starts empty, and references into the
    // copied tree (camera, renderer search root) follow the copy (OnAfterInstantiate).
    TouchArea(const TouchArea& other);

    engine::Ref<engine::Camera> Camera;
    // A finger that began elsewhere may be taken when it moves over the area.
    bool UseUnboundTouches = false;
    // Report an exit when a taken finger leaves the rectangle.
    bool DetectTouchExit = false;
    // Every point hits, with or without a camera.
    bool TouchAnywhere = false;
    bool UseRendererBounds = false;
    // Where the renderer search starts; none: the area's own transform.
    engine::Ref<engine::Transform> RendererSearchRoot;
    engine::Vector2 Center{0.0f};
    engine::Vector2 Extents{0.0f};

    int Priority() const { return m_Priority; }
    // A new value re-registers an enabled area at once (taking effect at the next dispatch).
    void SetPriority(int priority);
    bool PassTouchesThrough() const { return m_PassTouchesThrough; }
    void SetPassTouchesThrough(bool pass);

    // The world box of the rectangle (or of the renderers); its z half-size is 0.
    engine::Bounds Bounds();
    void SetBounds(const engine::Bounds& bounds);
    engine::Bounds LocalBounds();
    void SetLocalBounds(const engine::Bounds& bounds);

    // Active, enabled, and the screen point (pixels) falls in or on the rectangle.
    virtual bool HitTest(const engine::Vector3& screenPoint);
    bool HitTest(const TouchPtr& touch);

    bool OnTouchBegan(const TouchPtr& touch) override;
    void OnTouchMoved(const TouchPtr& touch) override;
    void OnTouchEnded(const TouchPtr& touch) override;
    void OnTouchCancelled(const TouchPtr& touch) override;
    bool OnUnboundTouchBegan(const TouchPtr& touch) override { return false; }
    bool OnUnboundTouchMoved(const TouchPtr& touch) override;
    bool OnUnboundTouchEnded(const TouchPtr& touch) override { return false; }
    bool OnUnboundTouchCancelled(const TouchPtr& touch) override { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // The authoring start: priority 0, swallowing, no touch-anywhere, renderer bounds.
    void Reset();

protected:
    engine::Ref<engine::Transform> CachedTransform();

private:
    void Register();
    engine::Bounds RendererBounds();
    // Copies the renderer box into Center and Extents, for the authoring tool.
    void MatchRendererBounds();
    template <class F>
    void Notify(F&& call);

    int m_Priority = 0;
    bool m_PassTouchesThrough = false;
    engine::Ref<engine::Transform> m_Transform;
};

} // namespace VumoTouch
