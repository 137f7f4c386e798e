// CharacterSelect_Camera: the waiting room's camera. The camera stays at world x 0 and the row of
// rooms moves under it: the child drags the row sideways, it glides on after the finger lifts
// (slowed at every physics step) and, in the clamped row, it stops where the first room's left
// edge meets the screen's left edge or the last room's right edge meets the right edge. Where the
// row stands is the remembered scroll spot (the x of the first room), so the room reopens where it
// was left. The music grows loud as the radio nears the middle of the screen. On a new game the
// row pans along by itself and the on-screen buttons fade in; the interface controller pans it too
// (after a reset, and at night).
//
// The camera takes every touch offered to it, so a drag that starts on an animal scrolls as well.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/core/Routine.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Renderer;
class Transform;
} // namespace engine

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API CharacterSelect_Camera : public Touchable_Abstract {
public:
    // The rooms from left to right.
    std::vector<engine::Ref<engine::Transform>> RoomPieces;
    // Clamped between the first and the last room (else an endless row whose end rooms swap over).
    bool dontLoop = true;
    // One room's width in world units (0 or less: the first room's x scale).
    float backgroundSize = 10.0f;
    float slideFriction = 1.0f;
    engine::Ref<engine::Transform> RadioPanObj;
    engine::Ref<engine::Renderer> BackgroundLeft, BackgroundRight;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // x lowest, y highest remembered spot.
    engine::Vector2 WaitingRoomLimits{0.0f};
    // Glide speed in world units a step.
    float myVelocity = 0.0f;
    // The last five drag deltas (world x), how many are stored and the next slot.
    std::array<float, 5> moves{};
    int movesAmount = 0;
    int movesIndex = 0;
    engine::Vector3 saveTouchPos{0.0f};
    float roomTestPosX = 0.0f;
    float screenWidthWorld = 0.0f;
    // Set by a scene: every touch ignored.
    bool busy = false;
    // A pan is running; clearing it stops the pan.
    bool isPanning = false;

    static constexpr const char* kSlowDown = "SlowDown";
    static constexpr const char* kBackLeft = "CharSelBackLeft";
    static constexpr const char* kBackRight = "CharSelBackRight";
    // Screens taller than this get the "_HD" background materials.
    static constexpr int kHdScreenHeight = 1024;
    // The radio is loudest at the middle and quietest this many world units away.
    static constexpr float kRadioReach = 3.0f;

    // The camera component, this component and its transform while it lives.
    static inline engine::Ref<engine::Camera> Cam;
    static inline CharacterSelect_Camera* CamScript = nullptr;
    static inline engine::Ref<engine::Transform> CamTransform;

    void Start() override;
    void OnDestroy() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchHold(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;

    // Moves the row by the delta's x (clamped, or wrapping the end rooms round in the endless row).
    void SortRooms(const engine::Vector3& moveDelta);
    // Scrolls from one spot to another over moveTime after waitTime; with useEaseIn the cubic
    // ease-in-out, else the cubic ease-out. A touch stops it where it is.
    engine::Routine Pan(float startPosX, float moveToPos, float moveTime, float waitTime, bool useEaseIn);
    // The glide, one step per physics step, until the speed is exactly zero.
    engine::Routine SlowDown();
    // The first visit: once the animals are out, a 3 s pan from the highest spot to 0.5; 2 s
    // after it begins the buttons fade in over 1 s and the new game counts as started.
    engine::Routine NewGameStartedPan();
    engine::Routine FadeInButtons(float duration);

    // The music loudness for the radio at this distance from the camera (0 at the radio, 1 at and
    // past kRadioReach): min + t (max - min), t = 1 - min(distance / 3, 1).
    static float RadioVolume(float distance, float minVolume, float maxVolume);
    // The clamped limits for n rooms of width s and a screen W world units wide (x lowest, y
    // highest): W/2 + s/2 - n s and s/2 - W/2.
    static engine::Vector2 Limits(int rooms, float roomWidth, float screenWidth);
    // The background material name for a screen of that height.
    static std::string BackgroundMaterialName(const std::string& name, int screenHeight);

private:
    void PlaceRooms(float spot);
    float ClampSpot(float spot) const;
    float TouchWorldX(const VTouchPtr& touch) const;
    void MoveStep(const VTouchPtr& touch);
    bool Ignored() const;
    void SetMusicLoudness();

    bool m_Ready = false;
    uint64_t m_PanGeneration = 0;
};

} // namespace Pawlo
