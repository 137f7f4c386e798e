// Places the house's objects in the rooms from the object table the content build writes
// ("Objects/Objects"): the lures with their looks, glows, sounds and the victim's spots, the bed,
// lightning, the spider on its thread, the snake, and the attic's lamp, roof hatch, hint and
// climbing figure. The base scene gets the heartbeat; rooms that the room table gives them get a
// clock's hands and a mouse.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class GameObject;
class Renderer;
class Transform;
} // namespace engine

namespace Wispen {

// The looks are shown with these materials (the room's lit one and the light pass's unlit one);
// the room builder hands its own over so the objects match the room.
struct HouseSceneryArt {
    int lightLayer = 8;
};

void PlaceHouseObjects(const std::string& room, engine::Transform* roomRoot, const HouseSceneryArt& art = {});
// The base scene's house objects. The heartbeat answers the victim's events on the audio source of
// `heartBeatHost` when given (the boo button's own, so that the button and the house play one
// heartbeat), else on an object of its own.
// The figure a hot spot plays its animations on (the ghost's shimmer, puff and peeking eyes over
// the room's drawing of the furniture), sized to the hot spot's box of `width` by `height` above
// its origin, with the hot spot's six animation lists. Call before the hot spot wakes.
class HotSpotContainer;
void AddHotSpotFigure(HotSpotContainer& spot, float width, float height);

void AddHouseBaseObjects(engine::Transform* baseRoot, engine::GameObject* heartBeatHost = nullptr);

// The hands of a tall clock drawn in a room's picture, turning about the middle of its face
// (`face`, in the room's units) with the device's time of day, and with `ticking` its tick each
// second. `lit`: drawn with the room's lit material (a room), else as drawn (the title).
void AddTallClockHands(engine::Transform* root, engine::Vector3 face, bool lit, bool ticking);
// A mouse that scurries once along the skirting (`floorY`) from beyond the screen's left edge,
// whatever the screen's shape, across the room and out, as the room opens.
void AddSkirtingMouse(engine::Transform* root, float floorY);

class StartButtonContainer;
class VictimIntroAnimatorContainer;
// The title's opening on its root: the loader's frame, the intro ghost's goal spot and the
// director that fades `titleFade` away while the intro ghost performs, then starts the game.
VictimIntroAnimatorContainer* AddTitleOpening(engine::Transform* startRoot, StartButtonContainer* button,
                                              engine::Transform* introGhost, engine::Renderer* titleFade);

} // namespace Wispen
