// PulldownChart: the periodic-table chart hanging above the top of the lab's screen, drawn by an
// orthographic camera (all heights below are world units of its view, y up, 0 the middle). A
// finger on its grab area (the collider's box, half as big again) tugs it: a tap, a downward pull
// past 0.9 x the camera's orthographic size or a pull below -0.5 x that size rolls it all the way
// down, and at the bottom the game leaves for "PeriodicTable" through "BufferScene1"; a shorter
// pull springs back to rest. Coming back from the table (StartPulledDown) it starts at the
// bottom and rolls up. It takes touches at TouchPriority::PulldownChart (20), renewing its claim
// every frame it holds one, and none while it rolls.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class Camera;
class Collider;
class Transform;
} // namespace engine

namespace Zintra {

class DedozaZazad;
class ScreenHandle;

class GAMES_ELEMENTS_LAB_API PulldownChart : public engine::Component {
public:
    static constexpr float kGrabGrowth = 1.5f;
    static constexpr float kMoved = 0.05f;
    static constexpr float kStartAutoDragDown = 0.9f;
    static constexpr float kForceAutoDragDown = -0.5f;
    static constexpr float kBlobHigh = 11.0f;
    static constexpr float kLiftForBlob = 0.7f;
    static constexpr const char* kTarget = "PeriodicTable";

    bool InteractionEnabled = true;
    engine::Ref<Zintra::ScreenHandle> ScreenHandle;
    engine::Ref<engine::Camera> OrthographicCamera;
    engine::Ref<engine::Collider> Collider;
    engine::Ref<engine::Transform> StageBottom;
    float dragSpeed = 4.0f;
    GamesKit::Zuduze::STTouchRef touch;
    engine::Vector3 prevTouchPosition{0.0f};
    float yStart = 0.0f;
    float yTarget = 0.0f;
    float yPosStartAutoDragDown = 0.0f;
    float yPosForceAutoDragDown = 0.0f;
    float yPosBottom = 0.0f;
    bool isAutoDragging = false;
    bool lastDragWasDown = false;
    bool hasDraggedFromStartPosition = false;
    float ropeLength = 0.0f;
    engine::Ref<engine::Transform> blobTransform;
    engine::Ref<engine::AudioSource> mAudio;

    // The next chart that starts begins fully down and rolls up (the periodic table's back button
    // sets it; the game's statics reset clears it).
    static bool& StartPulledDown();

    void DragUp();
    void DragDown();
    // The dispatcher's call with the frame's touches.
    void OnTouch(const STTouchList& touches);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Whether the chart asked for the periodic table (it has reached the bottom).
    bool left() const { return m_Left; }

private:
    engine::Vector3 WorldPoint(const GamesKit::Zuduze::STTouch& t) const;
    void Offer(const GamesKit::Zuduze::STTouchRef& t);
    void Release();
    void Sound(float dt, float y);
    engine::Ref<DedozaZazad> m_Dispatcher;
    bool m_Left = false;
};

} // namespace Zintra
