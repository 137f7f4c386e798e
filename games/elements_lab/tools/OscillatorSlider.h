// OscillatorSlider: the oscillator's horizontal slider. A fresh touch whose ray meets its grab collider
// takes the handle (raising OnOscillatorSlider; the slider leaves the touch free for others), and
// while the touch is held the handle follows the finger's x between the track's ends, clicking once
// per half unit of travel. Percent is the handle's share of the track, 0 at MinLimit to 1 at MaxLimit.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/STTouch.h"
#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class Camera;
class Transform;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API OscillatorSlider : public SingleBehaviour<OscillatorSlider> {
public:
    static constexpr const char* kClickSound = "pullOscillatorSlider";
    static constexpr float kClickTravel = 0.5f;

    engine::Event<> OnOscillatorSlider;
    float Percent = 0.0f;
    float ColliderScale = 2.0f;
    // The track's ends: local x of the handle as authored, world x once started.
    float MinLimit = -3.0f, MaxLimit = 3.0f;
    engine::Ref<engine::BoxCollider> coll;

    GamesKit::Zuduze::STTouchRef touch;
    float range = 0.0f;
    engine::Ref<engine::Camera> mainCamera;
    float clickDist = 0.0f;
    float posX = 0.0f;
    engine::Vector3 orgPos{0.0f};
    engine::Ref<engine::Transform> trans;

    OscillatorSlider() = default;
    OscillatorSlider(const OscillatorSlider& o)
        : SingleBehaviour<OscillatorSlider>(o), ColliderScale(o.ColliderScale), MinLimit(o.MinLimit),
          MaxLimit(o.MaxLimit), coll(o.coll) {}

    void SetPercent(float p);
    // Towards share p by at most 10 dt of the track.
    void MovePercent(float p);
    // Lets the touch go.
    void Unactivate();
    void UpdatePercent();
    engine::Vector3 GetPos(const GamesKit::Zuduze::STTouch& t) const;
    void OnTouch(const STTouchList& touches);
    int Clicks() const { return m_Clicks; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool m_Started = false;
    bool m_Subscribed = false;
    int m_Clicks = 0;
};

} // namespace Zintra
