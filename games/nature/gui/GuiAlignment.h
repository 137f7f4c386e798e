// The base of every placed interface element: it puts the element at one of nine screen points
// seen by the GUI camera, shifts it so that a chosen point of its own bounds sits there, keeps it
// clear of a screen notch where the device asks for it, and maps its authored depth (0 to 9) into
// one of ten depth slices in front of the GUI camera.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Screen.h"

#include <functional>
#include <iosfwd>

namespace engine {
class Camera;
}

namespace Feldra::Runtime::Gui {

// The nine screen points an element is put at, and Custom for "where it stands".
enum class GuiAlignmentPoint {
    Center = 0,
    TopLeft = 1,
    TopCenter = 2,
    TopRight = 3,
    LeftCenter = 4,
    RightCenter = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
    Custom = 9,
};
GAMES_NATURE_API const char* ToString(GuiAlignmentPoint point);
GAMES_NATURE_API void PrintTo(GuiAlignmentPoint point, std::ostream* os);

// Which kind of bounds is tried first.
enum class CheckBoundPriority { COLLIDER = 0, RENDERER = 1 };

class GAMES_NATURE_API GuiAlignment : public engine::Component {
public:
    static constexpr int NUM_GUI_LAYERS = 10;
    // The screen width the notch insets are authored for.
    static constexpr float kInsetReferenceWidth = 2436.0f;

    GuiAlignmentPoint Alignment = GuiAlignmentPoint::Custom;
    engine::Vector2 AlignmentOffset{0, 0};
    GuiAlignmentPoint Anchor = GuiAlignmentPoint::Custom;
    engine::Vector2 AnchorOffset{0, 0};
    float VirtualScreenWidth = 1.0f;
    engine::Bounds bounds;
    engine::Vector3 originalPosition{0};
    engine::Ref<engine::Transform> trans;
    CheckBoundPriority BoundComputationPriority = CheckBoundPriority::COLLIDER;
    engine::Ref<engine::Camera> BackupCamera;
    bool SkipZ = false;
    bool InsetOnIphoneX = false;
    bool skipAlignment = false;
    engine::Vector2 Inset{0, 0};
    // The device filter the inset applies on (its Passed answer); empty means none is set.
    std::function<bool()> ApplyInsetDeviceFilter;
    int ApplyInsetOrientationFilter = -1;
    bool applyInset = false;
    engine::Vector3 appliedInsetOffset{0};
    engine::ScreenOrientation screenOrientation = engine::ScreenOrientation::Unknown;
    bool appliedInset = false;

    void Start() override;
    void Update() override;

    void ApplyAlignment();
    void ComputeBounds();
    static engine::Vector3 AlignmentToVector3(GuiAlignmentPoint alignment);
    engine::Vector3 LocalToGlobalPosition(const engine::Vector3& p) const;

    virtual void LateStart() {}
    virtual void OnInsetChange(const engine::Vector3& offset);
    virtual void UpdatePosition() {}

    // The creation step (transform, bounds, inset scaled to the screen). It runs once, at the
    // latest when the element starts, so that an element assembled in code has its fields set.
    void SetUp();
    // The camera the element is placed by: the GUI controller's, else BackupCamera.
    engine::Ref<engine::Camera> AlignmentCamera() const;

protected:
    // The orientation watcher's step (see the file comment of the .cpp).
    void WatchOrientation();

private:
    bool m_SetUp = false;
    bool m_WatchOrientation = false;
};

} // namespace Feldra::Runtime::Gui
