// The viewport anchors: keep an object at a fixed place of a camera's view whatever the screen's
// shape. Anchor codes: XAnchor 0 left, 1 centre, 2 right; YAnchor 0 bottom, 1 centre, 2 top; the
// anchor's viewport point is (XAnchor * 0.5, YAnchor * 0.5).
//
// ViewportAnchor, for flat objects in front of a camera: as it wakes (Locked cleared) the object
// goes to the camera's world point of the anchor at the object's own depth plus Anchor (x, y), its
// z kept; with PixelCorrect that position lands on the whole screen pixel at or below it.
//
// ViewportAnchor3D, for objects at a distance (dist) in front of a camera: placed as it starts
// (the main camera when none is set). The games differ (Policy): the lab keeps the object's own z
// and adds Anchor in world x and y, once; the restaurant takes the full point at that depth and
// adds Anchor along the object's right and the camera's up, and places the object again whenever
// the screen-size handler reports a new aspect ratio (unsubscribing as it is destroyed).
//
// UpdateAnchor (both) reads Anchor (and the 3-D anchor's dist) back from where the object stands.
#pragma once

#include "games/kit/screen/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace GamesKit {

// (XAnchor * 0.5, YAnchor * 0.5).
GAMES_KIT_SCREEN_API engine::Vector2 AnchorViewportPoint(int xAnchor, int yAnchor);

class GAMES_KIT_SCREEN_API ViewportAnchor : public engine::Component {
public:
    enum { Left = 0, Center = 1, Right = 2 };
    enum { Bottom = 0, Middle = 1, Top = 2 };

    ViewportAnchor() = default;
    ViewportAnchor(const ViewportAnchor& o)
        : engine::Component(o), Anchor(o.Anchor), ViewportCamera(o.ViewportCamera), PixelCorrect(o.PixelCorrect),
          XAnchor(o.XAnchor), YAnchor(o.YAnchor) {}

    // World offset from the anchor point.
    engine::Vector2 Anchor{0.0f};
    // The engine's main camera when none is set.
    engine::Ref<engine::Camera> ViewportCamera;
    bool PixelCorrect = false;
    int XAnchor = Left;
    int YAnchor = Bottom;
    bool Locked = false; // an authoring flag; cleared as the component wakes

    void Awake() override;
    void CorrectPosition();
    void UpdateAnchor();

    static engine::Vector2 ViewportPoint(int xAnchor, int yAnchor) { return AnchorViewportPoint(xAnchor, yAnchor); }

private:
    engine::Ref<engine::Camera> Camera() const;
};

class GAMES_KIT_SCREEN_API ViewportAnchor3D : public engine::Component {
public:
    struct Policy {
        // Anchor along the object's right and the camera's up from the full point at dist; else
        // added to that point's x and y with the object's own z kept.
        bool offsetAlongAxes = false;
        // Placed again on each aspect-ratio change the screen-size handler reports.
        bool followScreenChanges = false;

        static Policy Lab() { return {}; }
        static Policy Restaurant() { return {true, true}; }
    };

    ViewportAnchor3D() = default;
    explicit ViewportAnchor3D(const Policy& p) : policy(p) {}
    ViewportAnchor3D(const ViewportAnchor3D& o)
        : engine::Component(o), policy(o.policy), Anchor(o.Anchor), ZOffset(o.ZOffset),
          ViewportCamera(o.ViewportCamera), XAnchor(o.XAnchor), YAnchor(o.YAnchor), dist(o.dist), Inset(o.Inset) {}

    Policy policy;
    engine::Vector2 Anchor{0.0f};
    float ZOffset = 0.0f;
    // The engine's main camera when none is set at start.
    engine::Ref<engine::Camera> ViewportCamera;
    int XAnchor = ViewportAnchor::Left;
    int YAnchor = ViewportAnchor::Bottom;
    // The depth at which the anchor point is taken.
    float dist = 0.0f;
    // A viewport inset kept with the anchor; nothing applies it.
    engine::Vector2 Inset{0.0f};

    void Start() override;
    void OnDestroy() override;
    void CorrectPosition();
    void UpdateAnchor();
    engine::Vector3 GetViewportToWorldPoint(const engine::Vector2& point, float z) const;
    // Whether it listens to the screen-size handler now.
    bool Subscribed() const { return _subscribed; }

private:
    engine::Action _onAspect;
    bool _subscribed = false;
};

} // namespace GamesKit
