// GUI_Element: a screen-aligned interface piece of the animal doctor, hit-tested on screen only.
// At start it measures itself in pixels through the interface camera (from its sphere collider,
// else its box collider, else a renderer among its children), aligns itself to a screen edge or
// the middle at an offset in reference pixels (720 on the smaller side), moves down by 70 % of a
// top inset (its pick point with it), destroys its 3-D collider and takes its pick area: a box for a box collider, else
// a radius enlarged by the density (dots per inch ÷ screen height, 160 dpi when the display reports none).
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Camera;
}

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API GUI_Element : public Touchable_Abstract {
public:
    enum class VerticalAlignmentType { Top = 0, Center = 1, Bottom = 2 };
    enum class HorizontalAlignmentType { Left = 0, Middle = 1, Right = 2 };

    bool useAbsoluteWorldPosition = false;
    // Distance from the aligned edge: x and y in reference pixels, z added to the depth.
    engine::Vector3 Offset{0.0f};
    VerticalAlignmentType VerticalAlignment = VerticalAlignmentType::Top;
    HorizontalAlignmentType HorizontalAlignment = HorizontalAlignmentType::Left;
    bool useInWorldGraphicRadiusOverride = false;
    // World units when authored; pixels once the element is measured from a sphere collider.
    float inWorldGraphicRadius = 0.5f;
    float onScreenRadiusSqr = 0.0f;
    engine::Vector3 onScreenSize{0.0f};
    engine::Vector3 onScreenPos{0.0f};
    engine::Vector3 inWorldOffset{0.0f};
    float RefScale = 1.0f;
    engine::Transform* MyTransform = nullptr;
    engine::Ref<engine::Camera> GUIcam;
    bool rectCollider = false;
    float RefScreenSize = 720.0f;
    float screenSizeMultiplier = 0.0f;

    // The interface camera, set by the interface controller (the main camera stands in while it
    // gives none). Cleared with the game's statics.
    static inline std::function<engine::Ref<engine::Camera>()> interfaceCamera;
    // The camera elements measure and align through now.
    static engine::Ref<engine::Camera> InterfaceCamera();
    // Dots per inch ÷ screen height, with 160 dpi for a display that reports no density.
    static float ScreenSizeMultiplier();

    void Start() override;
    // onScreenPos from where the element is now (position + inWorldOffset).
    virtual void UpdateScreenPosFromWorld();

protected:
    void SetInitialScreenSizeAndPosition();
};

} // namespace Pawlo
