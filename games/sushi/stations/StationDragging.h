// StationDragging: the station manager's sub-object that carries the view. One transform (the
// sliding pivot) follows a target pose; selecting a station moves the target to the station's
// camera pose, and a finger slide moves it along the station's right axis within the station's
// movement limits. The current station is started only while the pivot rests at its target: when
// it has to travel the station ends, when it arrives with no finger on the view it starts.
//
// A released slide becomes a step along the row (ReleaseStep): without a horizontal slide the
// target's own x decides, so a view pulled far enough (0.12) steps on; a mostly horizontal slide
// (horizontal distance more than twice the vertical) steps by its direction, right -1 (the
// previous station), left +1; anything else stays.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Maroki {

class Station;
class StationManager;

class GAMES_SUSHI_API StationDragging : public SubComponent {
public:
    static constexpr float kMinDistForStationChange = 0.12f;
    static constexpr float kMinDistForStationReached = 0.1f;
    static constexpr float kFollowSpeed = 10.0f;
    static constexpr float kDampening = 0.5f;

    // The release measure and its step (see the header).
    struct Release {
        float value = 0.0f;
        int step = 0;
    };
    static Release ReleaseStep(bool slidHorizontally, bool slidVertically, engine::Vector2 fromStart,
                               float targetLocalX);

    StationManager* manager = nullptr;
    engine::Transform* slidingPivot = nullptr;
    float speedFactor = 1.0f;
    // World units the target moves per screen pixel of finger movement (set up from the camera).
    float deltaTouchScreenToWorld = -0.005f;
    bool slideCanStartDragging = true;

    void Setup() override;
    void Tick() override;

    void SetDraggingLimitations(const std::vector<Station*>& stations);
    void SetDraggingTargetFromStation(Station& station, bool animateTransition);
    bool IsInterestedInTouch(const GamesKit::Zuduze::STTouch& touch) const;
    void OnTouchStart(const GamesKit::Zuduze::STTouch& touch, bool decreaseSensitivityToStartDrag);
    void OnTouchUpdate(const GamesKit::Zuduze::STTouch& touch);
    void OnTouchEnd(const GamesKit::Zuduze::STTouch& touch);
    void PassedTouchToStation();

    void StartMovingTowardsTargetStation();
    void EndMovingTowardsTargetStation();
    bool IsDragging() const { return _isDragging; }
    bool IsMovingTowardsTargetStation() const { return _isDragging || _travelling; }
    bool HasTouch() const { return _hasTouch; }
    engine::Vector3 target() const { return _target; }
    // Where along the row the view stands: 0 at the end taken from the first main station, 1 at
    // the end taken from the last. The pivot within the row's reach (half a unit past each end
    // station); the pivot between the end stations themselves; the main camera between them.
    // Each is 0 with fewer than two main stations.
    float GetRelativePosition() const;
    float GetStationRelativePosition() const;
    float GetCameraRelativePosition() const;
    // The camera GetCameraRelativePosition follows (the camera manager's main camera, found at
    // set-up).
    engine::WeakRef<engine::Camera> mainCamera;

private:
    void OnDragUpdate(const GamesKit::Zuduze::STTouch& touch);

    bool _travelling = true;
    bool _isWaitingToDecideDragging = false;
    bool _decreaseSensitivityToStartDrag = false;
    bool _isDragging = false;
    bool _hasTouch = false;
    engine::Vector3 _target{0.0f};
    engine::Quaternion _targetRot{1, 0, 0, 0};
    engine::Vector3 _direction{1.0f, 0.0f, 0.0f};
    engine::Vector2 _horizontalLimits{0.0f, 0.0f};
    engine::Vector2 _stationHorizontalLimits{0.0f, 0.0f};
};

} // namespace Maroki
