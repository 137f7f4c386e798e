// The plant lab's touch library: the shared touch core (games/kit: DedozaZazad, STTouch,
// STColliderButton) as this game puts it up. The lab's dispatcher hands out the lab's own records
// (Gruvio::STTouch, what the touch receivers are given), pooled and kept for as long as a claimant
// follows the finger (a pan state holds its record); the pool grows rather than refuse a finger, a
// finger's ending record is in its last frame's list, fingers still down read Cancel when
// everything is released (a selected UI object, a pause, Deactivate), and a desktop plays through
// the same records (the mouse as one finger, whatever the platform reports).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/FrameOrder.h"
#include "games/plant_lab/base/ITouchReceiver.h"

#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/touch/STColliderButton.h"
#include "games/kit/touch/STTouch.h"
#include "games/kit/touch/ZuduzePolicy.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Gruvio {

using GamesKit::Zuduze::STColliderButton;
using GamesKit::Zuduze::STTouchList;
using GamesKit::Zuduze::STTouchState;

// The lab's touch record.
class GAMES_PLANT_LAB_API STTouch : public GamesKit::Zuduze::STTouch {
public:
    ~STTouch() override;
};

// The lab's record behind a record of the touch library's lists; null for one that is not the
// lab's (made elsewhere).
GAMES_PLANT_LAB_API STTouchRef LabTouch(const GamesKit::Zuduze::STTouchRef& touch);

// Twenty records to begin with; see the header comment for the rest.
GAMES_PLANT_LAB_API GamesKit::Zuduze::ZuduzePolicy PlantLabTouchPolicy();

class GAMES_PLANT_LAB_API DedozaZazad : public GamesKit::Zuduze::DedozaZazad {
public:
    // Before every other component of its scene, the update manager included (FrameOrder.h).
    static constexpr int kExecutionOrder = kTouchDispatcherExecutionOrder;

    // The lab's policy on the touch-screen adapter (the desktop included), making lab records.
    DedozaZazad();

    // The screen point at depth (camera z - z) through `camera`, or the library's MainCamera when
    // it is null (the zero vector without either).
    static engine::Vector3 PositionAtZOrthographic(const engine::Vector3& touchPos, float z,
                                                   const engine::Camera* camera);
    // Where the camera's ray through the screen point meets the plane z = z.
    static engine::Vector3 PositionAtZPerspective(const engine::Vector3& touchPos, float z,
                                                  const engine::Camera* camera);
};

// Puts the touch library on `host`, converting through `mainCamera`. The host should be inactive
// while the scene is assembled: the dispatcher starts two frames after it is first active.
GAMES_PLANT_LAB_API engine::Ref<DedozaZazad> AddTouchLibrary(engine::GameObject& host,
                                                             engine::Ref<engine::Camera> mainCamera);

} // namespace Gruvio
