// What a drop of medicine can land on. DropTarget is the base of every treatable spot a drop heals
// a little (the cat's wound, the spider's eyes); DropScene is a treatment scene that counts its
// spots itself and takes the flask's finish report (the spider's).
//
// Wound: the stages of a wound from worst to last, one drop each. The first drop reports
// FirstHitCallback; a drop on a stage that is not the last shows the next; the drop on the last
// stage, once a Correct handler is registered, hides it, removes the wound's 2-D collider (later
// drops pass through) and answers what the handler answers. A wound without stages is logged once
// and does nothing.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <vector>

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API DropTarget : public engine::Component {
public:
    // One drop landed here; true when it healed the scene's last spot.
    virtual bool HitMe() = 0;
    // Whether the answer of HitMe picks the splash's sound (the last spot's sound when true).
    virtual bool answerPicksSound() const { return true; }
};

class GAMES_ANIMAL_DOCTOR_API DropScene : public engine::Component {
public:
    // The spots still to heal; the flask finishes at its release once none is left.
    virtual int spotsLeft() const = 0;
    // The flask has finished and flies out for `waitTime` seconds.
    virtual void Finish(float waitTime) = 0;
};

class GAMES_ANIMAL_DOCTOR_API Wound : public DropTarget {
public:
    using Correct = std::function<bool()>;
    using FirstHit = std::function<void()>;

    std::vector<engine::Ref<engine::GameObject>> Wounds;
    int curIndex = 0;
    bool firstHit = false;
    std::vector<Correct> CorrectCallback;
    std::vector<FirstHit> FirstHitCallback;

    bool HitMe() override;
    bool answerPicksSound() const override { return false; }
    // Whether the last stage is gone.
    bool healed() const { return m_Healed; }

private:
    bool m_EmptyLogged = false;
    bool m_Healed = false;
};

} // namespace Pawlo
