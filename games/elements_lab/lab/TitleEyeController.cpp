// TitleEyeController: following, wandering and blinking (TitleEyeController.h).
#include "games/elements_lab/lab/TitleEyeController.h"

#include "games/elements_lab/kit/DedozaZazad.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Zintra {
namespace {

// Turns touches into eye movement in two steps: OnTouch records the followed finger and its point
// on the title plane, and Update then chooses between LookAt and Wander before it runs Blink.
// Start must come first, since it stores the rest positions from which all movement is measured.
// Pupils and lids do not jump to their goals but cover a fixed fraction of the remaining way on
// each call.
engine::Vector3 WorldPointOnTitlePlane(const GamesKit::Zuduze::STTouchRef& t) {
    if (auto lab = LabTouch(t)) return lab->ScreenPositionAtDepthOnPlane(0.0f, nullptr);
    return t->ScreenPositionAtDepthOnPlane(0.0f);
}

// Moves `from` by `fraction` of the way to `to`.
float TitleEyeToward(float from, float to, float fraction) { return from + (to - from) * fraction; }

} // namespace

void TitleEyeController::Start() {
    if (auto st = DedozaZazad::Instance()) {
        // Remembers the dispatcher that was subscribed to, so that OnDestroy and Surprise
        // unsubscribe from that same one.
        listeningTo = st;
        st->OnTouch.Add(this, &TitleEyeController::OnTouch);
    }
    for (const auto& eye : Eyes) {
        // A missing eye still gets an entry, which keeps these lists index for index in step with
        // Eyes.
        orgEyesPos.push_back(eye ? eye->position() : engine::Vector3(0.0f));
        orgEyesLocalPos.push_back(eye ? eye->localPosition() : engine::Vector3(0.0f));
    }
    for (const auto& lid : LowerLids) lowerOrgPos.push_back(lid ? lid->localPosition() : engine::Vector3(0.0f));
    for (const auto& lid : UpperLids) upperOrgPos.push_back(lid ? lid->localPosition() : engine::Vector3(0.0f));
}

void TitleEyeController::OnDestroy() {
    if (listeningTo) listeningTo->OnTouch.Remove(this, &TitleEyeController::OnTouch);
    listeningTo = nullptr;
}

void TitleEyeController::OnTouch(const STTouchList& touches) {
    // With no finger followed yet, the loop runs to the end of the list, so the last valid touch
    // is the one taken.
    if (!touch) {
        for (const auto& t : touches) {
            if (!t) continue;
            touch = t;
            touchPos = WorldPointOnTitlePlane(t);
        }
        return;
    }
    // The position is read before the release check, so the eyes go on looking at the point where
    // the finger lifted.
    touchPos = WorldPointOnTitlePlane(touch);
    if (touch->State == STTouchState::Release) touch = nullptr;
}

void TitleEyeController::Surprise() {
    blink = false;
    Surprised = true;
    // The long timers hold the pose: the lids stay open for about 1000 s, and with no finger held
    // the pupils stay on the last point instead of wandering.
    blinkTimer = 1000.0f;
    touchTimer = 1000.0f;
    if (listeningTo) listeningTo->OnTouch.Remove(this, &TitleEyeController::OnTouch);
    listeningTo = nullptr;
}

void TitleEyeController::LookAt(const engine::Vector3& point) {
    for (size_t i = 0; i < Eyes.size() && i < orgEyesPos.size(); ++i) {
        const auto& eye = Eyes[i];
        if (!eye) continue;
        engine::Vector3 d = eye->TransformDirection(point - orgEyesPos[i]);
        const float length = glm::length(d);
        // A point right at the eye has no direction; zero brings the pupil back to rest instead of
        // dividing by almost nothing. Otherwise the unit length limits the pupil's offset to 0.25,
        // however far away the finger is.
        d = length > 1e-5f ? d / length : engine::Vector3(0.0f);
        float up = kLookReach * d.y;
        if (Sleepy && up > 0.0f) up = 0.0f;
        engine::Vector3 p = eye->localPosition();
        // Each call covers 0.3 of the remaining way: a pupil at rest with its goal 0.25 to the
        // side moves to 0.075, then to 0.1275.
        p.x = TitleEyeToward(p.x, orgEyesLocalPos[i].x + kLookReach * d.x, kLookFollow);
        p.y = TitleEyeToward(p.y, orgEyesLocalPos[i].y + up, kLookFollow);
        eye->SetLocalPosition(p);
    }
}

void TitleEyeController::Wander(float dt) {
    eyeDirTimer -= dt;
    if (eyeDirTimer <= 0.0f) {
        eyeDirTimer = engine::Random::Range(0.4f, 2.0f);
        const float angle = engine::Random::Range(0.0f, 6.28318531f);
        // Picks a point on a circle of radius 0.25 around the rest position, with angle 0 pointing
        // straight up. For sleepy eyes the upper half is flattened onto the horizontal.
        eyeDir = {kLookReach * std::sin(angle), kLookReach * std::cos(angle), 0.0f};
        if (Sleepy && eyeDir.y > 0.0f) eyeDir.y = 0.0f;
    }
    for (size_t i = 0; i < Eyes.size() && i < orgEyesLocalPos.size(); ++i) {
        if (!Eyes[i]) continue;
        engine::Vector3 p = Eyes[i]->localPosition();
        p.x = TitleEyeToward(p.x, orgEyesLocalPos[i].x + eyeDir.x, kWanderFollow);
        p.y = TitleEyeToward(p.y, orgEyesLocalPos[i].y + eyeDir.y, kWanderFollow);
        Eyes[i]->SetLocalPosition(p);
    }
}

void TitleEyeController::Blink(float dt) {
    blinkTimer -= dt;
    if (blinkTimer <= 0.0f) {
        // One timer serves both phases, and each change sets the length of the next. It starts at
        // 0, so the first update already closes the lids.
        blink = !blink;
        blinkTimer = blink ? kBlinkClosed : engine::Random::Range(1.8f, 5.0f);
    }
    for (size_t i = 0; i < LowerLids.size() && i < lowerOrgPos.size(); ++i) {
        if (!LowerLids[i]) continue;
        engine::Vector3 p = LowerLids[i]->localPosition();
        p.y = TitleEyeToward(p.y, lowerOrgPos[i].y + (blink ? kLidTravel : 0.0f), kLidFollow);
        LowerLids[i]->SetLocalPosition(p);
    }
    if (Sleepy && !Surprised) return;
    for (size_t i = 0; i < UpperLids.size() && i < upperOrgPos.size(); ++i) {
        if (!UpperLids[i]) continue;
        engine::Vector3 p = UpperLids[i]->localPosition();
        // Past the return above, Sleepy means that the eyes are surprised too, so only then are
        // the upper lids raised beyond their rest position.
        const float open = Sleepy ? upperOrgPos[i].y + kLidTravel : upperOrgPos[i].y;
        p.y = TitleEyeToward(p.y, blink ? upperOrgPos[i].y - kLidTravel : open, kLidFollow);
        UpperLids[i]->SetLocalPosition(p);
    }
}

void TitleEyeController::Update() {
    const float dt = engine::Time::deltaTime();
    // Refilled on every frame a finger is held, so the countdown begins only once OnTouch has
    // dropped the finger.
    if (touch) touchTimer = kKeepLooking;
    else touchTimer -= dt;
    if (touch || touchTimer >= 0.0f) LookAt(touchPos);
    else Wander(dt);
    Blink(dt);
}

} // namespace Zintra
