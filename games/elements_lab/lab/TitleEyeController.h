// TitleEyeController: a pair (or row) of cartoon eyes on the title. The pupils follow the last
// finger on the screen (the world point on the plane z = 0) and keep looking there for 1.2 s after
// it lifts, then wander to a random point every 0.4 to 2 s; the lids blink for 0.12 s every 1.8 to
// 5 s. Sleepy eyes never look up and keep their upper lids still unless surprised; Surprise opens
// the eyes wide and stops them following fingers for good. The eyes listen to every touch of the
// dispatcher's list after the prioritised handlers, claimed or not.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/behaviour/MultiBehaviour.h"

#include "games/elements_lab/kit/STTouch.h"

#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Zintra {

class DedozaZazad;

class GAMES_ELEMENTS_LAB_API TitleEyeController : public GamesKit::Zuduze::MultiBehaviour<TitleEyeController> {
public:
    static constexpr float kLookReach = 0.25f;
    static constexpr float kLookFollow = 0.3f;
    static constexpr float kWanderFollow = 0.1f;
    static constexpr float kLidFollow = 0.4f;
    static constexpr float kLidTravel = 0.5f;
    static constexpr float kKeepLooking = 1.2f;
    static constexpr float kBlinkClosed = 0.12f;

    std::vector<engine::Ref<engine::Transform>> Eyes, LowerLids, UpperLids;
    bool Sleepy = false;
    GamesKit::Zuduze::STTouchRef touch;
    std::vector<engine::Vector3> orgEyesPos, orgEyesLocalPos, lowerOrgPos, upperOrgPos;
    float touchTimer = 0.0f;
    engine::Vector3 touchPos{0.0f};
    float eyeDirTimer = 0.0f;
    engine::Vector3 eyeDir{0.0f};
    bool blink = false;
    float blinkTimer = 0.0f;
    bool Surprised = false;

    void Surprise();
    void OnTouch(const STTouchList& touches);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LookAt(const engine::Vector3& point);
    void Wander(float dt);
    void Blink(float dt);
    engine::Ref<DedozaZazad> listeningTo;
};

} // namespace Zintra
