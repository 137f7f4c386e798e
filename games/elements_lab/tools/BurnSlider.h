// BurnSlider: the burner's gas control. A finger that comes down on its (enlarged) box drags it
// along its travel in the plane it stands in; the knob beside it turns with it, and every half unit
// of travel clicks. Percent, 0 at the left end and 1 at the right, is what the controller reads.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/STTouch.h"
#include "games/elements_lab/kit/SingleBehaviour.h"
#include "games/elements_lab/tools/ToolVisit.h"

#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class Camera;
class Transform;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BurnSlider : public SingleBehaviour<BurnSlider> {
public:
    static constexpr const char* kClickSound = "pullSlider";
    static constexpr float kClickTravel = 0.5f;

    float Percent = 0.0f;
    float ColliderScale = 3.0f;
    engine::Ref<engine::Transform> RotationParent;
    // The travel in the slider's local x (turned into world units at start) and the knob's turn,
    // degrees each side of its start angle.
    float MinLimit = -1.0f, MaxLimit = 1.0f;
    float RotLimit = 90.0f;

    engine::Ref<engine::BoxCollider> coll;
    STTouchRef touch;
    float range = 0.0f;
    engine::Ref<engine::Camera> mainCamera;
    float clickDist = 0.0f;
    float posX = 0.0f;
    float orgZ = 0.0f;
    float orgRotY = 0.0f;
    // Clicks so far (each played "pullSlider").
    int clicks = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTouch(const STTouchList& touches);
    void updatePercent();

private:
    ToolTouchListener m_Listener;
    bool m_Started = false;
};

GAMES_ELEMENTS_LAB_API void RegisterBurnSlider();

} // namespace Zintra
