// RunSimmulator: a developer's walking test. A frame after it starts it makes a plant of the
// current scene's plant type, puts it at the current waypoint of the Lane on its own object and
// then, every frame, moves a target point toward the lane's current waypoint at up to maxSpeed
// units a second and hands it to the plant as its walking target.
//
// The plant and its walking come from floors above this one, through the two hooks: makePlant
// (the game floor: a plant like the scene's current one) and followPosition (the plant's
// position-following locomotion). Until a locomotion is handed in, the plant is set on the
// target point itself, so the lane's walk can still be watched.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace Gruvio {

class Lane;

class GAMES_PLANT_LAB_API RunSimmulator : public engine::Component {
public:
    using MakePlant = std::function<engine::Ref<engine::GameObject>()>;
    using FollowPosition = std::function<void(engine::GameObject& plant, const engine::Vector3& target)>;

    float maxSpeed = 5.0f;
    engine::Vector3 _target{0.0f};
    engine::Ref<engine::GameObject> _plant;
    engine::Ref<Lane> _lane;

    // Set by the floors above (reset with the game's statics).
    static void SetMakePlant(MakePlant make);
    static void SetFollowPosition(FollowPosition follow);

    void Start() override;

    static constexpr const char* kNoPlantLog = "[RunSimmulator] No plant to walk: nothing makes plants here";
    static constexpr const char* kNoLaneLog = "[RunSimmulator] No Lane with waypoints on this object";

private:
    engine::Routine Run();
};

} // namespace Gruvio
