// The customers' routes through the restaurant: every walk and every standing spot exists once per
// customer (each has its own way in from the back door, past the fridge, to its seat and out).
//
//   CharacterPath      one walk: three splines, one per customer, walked by distance
//   CharacterPosition  one spot: three transforms, one per customer, optionally carried with the
//                      moving magic wall
//   PathManager        the scene's walks and spots; customers reach it through the game root
//
// The customer keeps its own walk parameter; a walk step asks GetNextTbyLenght for the parameter
// reached after walking (speed x frame time) in parameter steps of 0.0005, then stands at
// GetPosition facing GetRotation, and the walk ends when the parameter reaches 1.
//
// A walk is refused at set-up (Check, a clear message) when one of its splines is missing or cannot
// be evaluated; a parameter step of 0 or less (or not a number) walks nowhere: it answers the start
// at once and is logged once, never an endless loop.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Transform;
}

namespace Maroki {

class PlaygroundSpline;

// Which of the three customers.
enum class CharacterID { None = 0, Character_A = 1, Character_B = 2, Character_C = 3 };
GAMES_SUSHI_API const char* CharacterIDName(CharacterID id);

class GAMES_SUSHI_API CharacterPath : public MasterBehaviour {
public:
    CharacterPath() = default;
    CharacterPath(const CharacterPath& o);

    engine::Ref<PlaygroundSpline> splinePath_characterA, splinePath_characterB, splinePath_characterC;

    // The customer's spline (none for None or any other id).
    engine::Ref<PlaygroundSpline> GetSpline(CharacterID character) const;
    // The parameter reached after walking at least `lenght` from `start` in steps of `steplenght`
    // (start itself when start >= 1, lenght <= 0, the step is not above 0 or there is no spline).
    float GetNextTbyLenght(CharacterID character, float start, float lenght, float steplenght);
    engine::Vector3 GetPosition(CharacterID character, float time);
    // Turns (0, 0, 1) onto the path's direction at time.
    engine::Quaternion GetRotation(CharacterID character, float time);
    // Empty when all three splines can be walked; else what is wrong.
    std::string Check() const;

protected:
    void Tick() override;

private:
    bool m_LoggedStep = false;
};

class GAMES_SUSHI_API CharacterPosition : public MasterBehaviour {
public:
    CharacterPosition() = default;
    CharacterPosition(const CharacterPosition& o);

    engine::Ref<engine::Transform> position_characterA, position_characterB, position_characterC;
    bool keepMagicWallOffset = false;
    engine::Ref<engine::Transform> _magicWallJoint;
    engine::Vector3 _magicWallOffset{0.0f};

    // The customer's spot (none for None or any other id).
    engine::Ref<engine::Transform> GetPosistion(CharacterID character) const;

protected:
    void Setup() override;
    void Tick() override;
};

class GAMES_SUSHI_API PathManager : public engine::Component {
public:
    PathManager() = default;
    PathManager(const PathManager& o);

    engine::Ref<CharacterPath> enterPath, walkingToServingPath, exitPath, exitedPath;
    engine::Ref<CharacterPosition> fridgePosition, servingPosition, exitPosition;
    engine::Ref<engine::Transform> magicWallJoint;

    // Empty when every walk and spot is there and usable; else each fault on its own line.
    std::string Check() const;
};

} // namespace Maroki
