// CharacterSelect_Camera: start-up, the row's movement, the drag and glide, the pans and the fade.
#include "games/animal_doctor/waiting_room/CharacterSelect_Camera.h"

#include "games/animal_doctor/waiting_room/RoomAssets.h"
#include "games/animal_doctor/waiting_room/RoomLinks.h"

#include "games/kit/tween/CubicEasing.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

// Moves the row of rooms in two ways: SortRooms adds a delta, for the finger and the glide, while
// PlaceRooms sets an absolute spot, for start-up and the pans. RoomLinks::WaitingRoomCameraSpot
// holds the row's place outside the component. Start needs a camera and at least one room before
// it sets m_Ready, and until then touches and SortRooms do nothing. A touch runs from OnTouchBegin
// through MoveStep, which also keeps the speed, to SlowDown once the finger lifts. A new touch
// ends a glide or a pan, and a newer pan ends an older one.
float CharacterSelect_Camera::RadioVolume(float distance, float minVolume, float maxVolume) {
    // At 1.5 units t is 0.5, so volumes of 0.2 and 1.0 give 0.6; from 3 units outward t stays 0
    // and the minimum plays.
    const float t = std::clamp(1.0f - std::min(std::fabs(distance) * (1.0f / kRadioReach), 1.0f), 0.0f, 1.0f);
    return minVolume + t * (maxVolume - minVolume);
}

engine::Vector2 CharacterSelect_Camera::Limits(int rooms, float roomWidth, float screenWidth) {
    // Rooms are placed by their centres, hence the half widths. Three rooms of 10 on a screen 5.6
    // wide give -22.2 and 2.2: at 2.2 the first room's left edge is at -2.8, and at -22.2 the last
    // room's centre is at -2.2 and its right edge at 2.8.
    return {screenWidth * 0.5f + roomWidth * 0.5f - static_cast<float>(rooms) * roomWidth,
            roomWidth * 0.5f - screenWidth * 0.5f};
}

std::string CharacterSelect_Camera::BackgroundMaterialName(const std::string& name, int screenHeight) {
    return screenHeight > kHdScreenHeight ? name + "_HD" : name;
}

void CharacterSelect_Camera::Start() {
    Touchable_Abstract::Start();
    RoomLinks::DayLight().Apply();
    engine::Debug::Log("IsStartedForTheFirstTime = " + std::string(RoomLinks::newGameStarted ? "True" : "False"));

    const int height = engine::Screen::height();
    if (BackgroundLeft)
        BackgroundLeft->SetSharedMaterial(RoomAssets::LoadMaterial(BackgroundMaterialName(kBackLeft, height)));
    if (BackgroundRight)
        BackgroundRight->SetSharedMaterial(RoomAssets::LoadMaterial(BackgroundMaterialName(kBackRight, height)));

    auto cam = GetComponent<engine::Camera>();
    if (!cam) {
        engine::Debug::LogError("NO CAMERA WTFM8");
        return;
    }
    CamTransform = transform();
    Cam = cam;
    CamScript = this;

    // (a room left empty in the scene's list counts as no room)
    std::erase_if(RoomPieces, [](const engine::Ref<engine::Transform>& room) { return !room; });
    if (RoomPieces.empty()) {
        engine::Debug::LogError("NO ROOMS WTFM8");
        return;
    }
    if (backgroundSize <= 0.0f) backgroundSize = RoomPieces.front()->localScale().x;
    roomTestPosX = RoomPieces.front()->position().x;
    TestDepth = RoomPieces.front()->position().z;
    TouchPosTest = nullptr;
    TouchDepthTest = nullptr;

    const float w = static_cast<float>(engine::Screen::width());
    // Only the x distance between pixel 0 and pixel w counts, so the camera's own position cancels
    // out.
    screenWidthWorld = std::fabs(cam->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x - cam->ScreenToWorldPoint({w, w, w}).x);

    // Only the clamped row is laid out from the remembered spot; the endless row starts where the
    // scene put its rooms.
    if (dontLoop) {
        WaitingRoomLimits = Limits(static_cast<int>(RoomPieces.size()), backgroundSize, screenWidthWorld);
        PlaceRooms(RoomLinks::WaitingRoomCameraSpot);
    }
    m_Ready = true;

    // This comes after the limits are set, because the opening pan starts from
    // WaitingRoomLimits.y.
    if (RoomLinks::newGameStarted) {
        StartCoroutine(NewGameStartedPan());
    } else if (canvasGroup) {
        canvasGroup->SetAlpha(1.0f);
    }
}

void CharacterSelect_Camera::OnDestroy() {
    // The links are static, so a camera started later may already have put itself there; clearing
    // them then would cut off the live one.
    if (CamScript != this) return;
    Cam = nullptr;
    CamScript = nullptr;
    CamTransform = nullptr;
}

void CharacterSelect_Camera::PlaceRooms(float spot) {
    for (size_t i = 0; i < RoomPieces.size(); ++i)
        RoomPieces[i]->SetPosition({spot + static_cast<float>(i) * backgroundSize, 0.0f, 0.0f});
    if (!RoomPieces.empty()) roomTestPosX = RoomPieces.front()->position().x;
}

float CharacterSelect_Camera::ClampSpot(float spot) const {
    // (limits authored the wrong way round keep the row at the highest)
    return std::max(WaitingRoomLimits.x, std::min(spot, WaitingRoomLimits.y));
}

void CharacterSelect_Camera::SetMusicLoudness() {
    if (RoomLinks::characterWasSelected || !RadioPanObj || !CamTransform) return;
    auto source = RoomLinks::MusicSource();
    if (!source) return;
    const float distance = CamTransform->position().x - RadioPanObj->position().x;
    source->SetVolume(RadioVolume(distance, RoomLinks::MusicMinVolume(), RoomLinks::MusicMaxVolume()));
}

void CharacterSelect_Camera::SortRooms(const engine::Vector3& moveDelta) {
    // A delta that is not finite is dropped here, since the endless row would add it straight into
    // the rooms' positions.
    if (!m_Ready || !std::isfinite(moveDelta.x)) return;
    float& spot = RoomLinks::WaitingRoomCameraSpot;
    if (dontLoop) {
        // The spot is clamped first and each room is then placed from it, so the gaps between
        // rooms cannot drift through rounding.
        spot = ClampSpot(spot + moveDelta.x);
        for (size_t i = 0; i < RoomPieces.size(); ++i)
            RoomPieces[i]->SetPosition({spot + static_cast<float>(i) * backgroundSize, 0.0f, 0.0f});
        SetMusicLoudness();
        return;
    }
    for (auto& room : RoomPieces) room->SetPosition(room->position() + engine::Vector3(moveDelta.x, 0.0f, 0.0f));
    const float s = backgroundSize;
    const float a = std::fabs(RoomPieces.front()->position().x - roomTestPosX);
    spot += a;
    // An end room changes sides once the row has moved more than half a room from the reference,
    // at most one room a call. A single room has nothing to swap with.
    if (a <= s * 0.5f || RoomPieces.size() < 2) return;
    if (RoomPieces.front()->position().x < roomTestPosX) {
        auto first = RoomPieces.front();
        const engine::Vector3 last = RoomPieces.back()->position();
        RoomPieces.erase(RoomPieces.begin());
        first->SetPosition(last + engine::Vector3(s, 0.0f, 0.0f));
        RoomPieces.push_back(first);
        // This brings the reference back to its old value. With rooms at 0, 10, 20 and a move of
        // -6, the first goes from -6 to 24, the new front is at 4 and 4 + (6 - 10) is 0 again.
        roomTestPosX = RoomPieces.front()->position().x + (a - s);
        spot += a - s;
    } else {
        auto last = RoomPieces.back();
        RoomPieces.pop_back();
        RoomPieces.insert(RoomPieces.begin(), last);
        // After the insert, index 1 is the former front room, so the moved room lands one width to
        // its left.
        last->SetPosition(RoomPieces[1]->position() - engine::Vector3(s, 0.0f, 0.0f));
        roomTestPosX = RoomPieces.front()->position().x - (a - s);
        spot -= a - s;
    }
}

float CharacterSelect_Camera::TouchWorldX(const VTouchPtr& touch) const {
    if (!Cam) return 0.0f;
    return Cam->ScreenToWorldPoint({touch->position.x, touch->position.y, 0.0f}).x;
}

bool CharacterSelect_Camera::Ignored() const {
    return !m_Ready || busy || RoomLinks::gameIsDone || RoomLinks::characterWasSelected;
}

void CharacterSelect_Camera::OnTouchBegin(const VTouchPtr& touch) {
    if (!m_Ready || busy || RoomLinks::gameIsDone) return;
    // The glide is stopped even when an animal has been selected, which is why this method does
    // not use Ignored(): that would return before this line.
    StopCoroutine(kSlowDown);
    if (RoomLinks::characterWasSelected) return;
    // This ends a running pan at its next frame, or before its first move if it is still waiting.
    isPanning = false;
    saveTouchPos = {TouchWorldX(touch), 0.0f, 0.0f};
    myVelocity = 0.0f;
    movesAmount = 0;
    movesIndex = 0;
}

void CharacterSelect_Camera::MoveStep(const VTouchPtr& touch) {
    const float x = TouchWorldX(touch);
    const float d = x - saveTouchPos.x;
    SortRooms({d, 0.0f, 0.0f});
    movesAmount = std::min(movesAmount + 1, static_cast<int>(moves.size()));
    // The slots are overwritten in a ring; their order does not matter because they are only
    // summed.
    moves[static_cast<size_t>(movesIndex)] = d;
    movesIndex = (movesIndex + 1) % static_cast<int>(moves.size());
    // The old speed is added to the sum but not to the count, so recent motion weighs more. Deltas
    // of 0.2 and then 0.4 give 0.2 / 1 = 0.2 and then (0.2 + 0.6) / 2 = 0.4. movesAmount is at
    // least 1 here, so the division is defined.
    float sum = myVelocity;
    for (int i = 0; i < movesAmount; ++i) sum += moves[static_cast<size_t>(i)];
    myVelocity = sum / static_cast<float>(movesAmount);
    saveTouchPos = {x, 0.0f, 0.0f};
}

void CharacterSelect_Camera::OnTouchMove(const VTouchPtr& touch) {
    if (Ignored()) return;
    MoveStep(touch);
}

void CharacterSelect_Camera::OnTouchHold(const VTouchPtr& touch) {
    if (Ignored()) return;
    // A resting finger feeds in deltas of zero, which push out the older ones and shrink the
    // speed, so a drag that pauses before the lift hardly glides.
    MoveStep(touch);
}

void CharacterSelect_Camera::OnTouchFinish(const VTouchPtr& touch) {
    if (Ignored()) return;
    MoveStep(touch);
    // The coroutine is started under a name so that OnTouchBegin can stop it by that name.
    StartCoroutine(kSlowDown, SlowDown());
}

engine::Routine CharacterSelect_Camera::SlowDown() {
    for (;;) {
        co_await engine::WaitForFixedUpdate();
        if (myVelocity == 0.0f || !std::isfinite(myVelocity)) {
            myVelocity = 0.0f;
            co_return;
        }
        // The step time is a factor, so the speed falls steeply: with slideFriction 1 and a step
        // of 0.02 s, 0.4 becomes 0.008 and then 0.00016.
        myVelocity = myVelocity * slideFriction * engine::Time::fixedDeltaTime();
        SortRooms({myVelocity, 0.0f, 0.0f});
    }
}

engine::Routine CharacterSelect_Camera::Pan(float startPosX, float moveToPos, float moveTime, float waitTime,
                                            bool useEaseIn) {
    // (a later pan takes over from one still running, rather than both writing the spot)
    const uint64_t generation = ++m_PanGeneration;
    isPanning = true;
    const float start = ClampSpot(startPosX);
    RoomLinks::WaitingRoomCameraSpot = start;
    if (dontLoop) PlaceRooms(start);
    co_await engine::WaitForSeconds(waitTime);
    // The clock is read after the wait, so waitTime does not use up part of the movement.
    const float began = engine::Time::time();
    const auto kind = useEaseIn ? GamesKit::CubicEasing::Kind::InOut : GamesKit::CubicEasing::Kind::Out;
    // A pan that has been overtaken leaves without touching isPanning, which by then belongs to
    // the newer pan.
    while (isPanning && generation == m_PanGeneration) {
        const float t = GamesKit::CubicEasing::Progress(kind, engine::Time::time() - began, moveTime);
        // Each frame is worked out from the start, not from the last spot, so uneven frames add no
        // error. From 2.2 to 0.5, a progress of 0.5 gives 1.35.
        const float spot = ClampSpot(start + (moveToPos - start) * std::max(t, 0.0f));
        RoomLinks::WaitingRoomCameraSpot = spot;
        PlaceRooms(spot);
        if (t >= 1.0f) {
            isPanning = false;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine CharacterSelect_Camera::NewGameStartedPan() {
    while (RoomLinks::isLoading) co_await engine::NextFrame();
    // The pan runs as its own coroutine, so the 2 s wait below counts beside it and the fade fills
    // its last second.
    StartCoroutine(Pan(WaitingRoomLimits.y, 0.5f, 3.0f, 0.0f, false));
    co_await engine::WaitForSeconds(2.0f);
    StartCoroutine(FadeInButtons(1.0f));
    RoomLinks::newGameStarted = false;
}

engine::Routine CharacterSelect_Camera::FadeInButtons(float duration) {
    float elapsed = 0.0f;
    // A duration of zero or less skips the loop and shows the buttons at once.
    while (duration > 0.0f && elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        if (canvasGroup) canvasGroup->SetAlpha(std::min(elapsed / duration, 1.0f));
        co_await engine::NextFrame();
    }
    if (canvasGroup) canvasGroup->SetAlpha(1.0f);
}

} // namespace Pawlo
