// Doors and the room switch they start.
#include "games/ghost_house/house/Doors.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/house/HouseGhost.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/LightCamera.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Wispen {

// Runs the switch in a fixed order: block input, announce the fade, wait for it, drop the old
// room, stop rendering, then load. The fade message carries the same delay as the wait, so a one
// second fade is given one second before the room goes.
engine::Routine SwitchRoom::SwitchRoomDelayed() {
    VirtualTouch::inputBusy = true;
    if (!messageOnSwitchRoom.empty()) Messenger::Broadcast<float>(messageOnSwitchRoom, delay);
    co_await engine::WaitForSeconds(delay);
    const std::string from = RoomsHandler::CurrentRoomName();
    if (myRoom) engine::Object::Destroy(myRoom->gameObject());
    LightCamera::EnableRender(false);
    // Written before the load so that the arrival name is already there when the next room comes
    // up.
    HouseGhost::cameFrom = goToThisTransformName;
    RoomsHandler::ForceLoadRoom(levelToLoad);
}

// The names and fade time handed over here are only starting values; SwitchRoomNextFrame copies
// the door's current ones again just before use.
void DoorContainer::Awake() {
    myTransform = transform().get();
    m_Switch =
        std::make_unique<SwitchRoom>(myTransform, levelToLoad, goToThisTransformName, fadeTime, Events::FadeToBlack);
    m_SwitchArea = GetCBArea("AreaForSwitchRoom");
    m_Highlight = std::make_unique<LerpMaterialColor>(myTransform, false, lerpStartColor, lerpEndColor, lerpTransform);
}

void DoorContainer::OnEnable() {
    if (m_ContainsTouch) m_ContainsTouch->Reset();
    AddListener<VirtualTouch::VTouchPtr>(Events::ReleaseGhost,
                                         [this](VirtualTouch::VTouchPtr t) { CheckGhostInsideOnRelease(t); });
    AddListener<bool>(Events::BooButtonPressed, [this](bool) { StopRoomTransition(); });
    AddListener<>(Events::StartEatingProcess, [this] { StopRoomTransition(); });
    AddListener<>(Events::GhostForceReleased, [this] { LerpBackwardsIfEndColor(); });
    if (m_Highlight) m_Highlight->ResetColor(false);
    // The ghost may not exist yet when the door is enabled, so the search runs as a routine.
    StartCoroutine("FindGhost", FindGhost());
}

void DoorContainer::OnDisable() {
    for (const char* e :
         {Events::ReleaseGhost, Events::BooButtonPressed, Events::StartEatingProcess, Events::GhostForceReleased})
        RemoveListener(e);
    // (the ghost may have gone first when the game closes)
    if (m_Ghost && m_Ghost == HouseGhost::current && m_MoveHook) m_Ghost->RemoveMoveHook(m_MoveHook);
    m_MoveHook = 0;
    m_Ghost = nullptr;
    m_Requested = false;
}

// Looks again every 0.1 seconds until a ghost is there. CheckGhostInsideOnRelease can fill in
// m_Ghost during a wait; the loop then ends by its own condition and the hook is still attached.
engine::Routine DoorContainer::FindGhost() {
    while (!m_Ghost) {
        m_Ghost = HouseGhost::current;
        if (m_Ghost) break;
        co_await engine::WaitForSeconds(0.1f);
    }
    AttachToGhost();
}

void DoorContainer::AttachToGhost() {
    m_MoveHook = m_Ghost->AddMoveHook([this](const VirtualTouch::VTouchPtr& t) { CheckContainsTouch(t); });
    // The callback captures this local pointer and not the door, so it does not depend on m_Ghost,
    // which OnDisable sets to null.
    HouseGhost* ghost = m_Ghost;
    m_ContainsTouch = std::make_unique<ContainsTouch>(myTransform, GetCBArea("AreaForLerpColor"),
                                                      [ghost] { return ghost->fingerOffset(); });
    m_ContainsTouch->TouchEnteredCallback = [this] { Lerp(); };
    m_ContainsTouch->TouchExitedCallback = [this] { LerpBackwards(); };
}

void DoorContainer::CheckContainsTouch(const VirtualTouch::VTouchPtr& touch) {
    if (m_ContainsTouch) m_ContainsTouch->CheckTouchInside(touch);
}

// Shares its routine name with LerpBackwards. Each stops the other first, so two fades never pull
// the colour in opposite directions.
void DoorContainer::Lerp() {
    StopCoroutine("DoorHighlight");
    StartCoroutine("DoorHighlight", m_Highlight->DoTheFading(highLightLerpTime, false));
}

void DoorContainer::LerpBackwards() {
    StopCoroutine("DoorHighlight");
    StartCoroutine("DoorHighlight", m_Highlight->DoTheFading(highLightLerpTime, true));
}

void DoorContainer::LerpBackwardsIfEndColor() {
    if (!m_Highlight) return;
    const engine::Color c = m_Highlight->GetCurrentColor();
    const float dr = c.r - lerpEndColor.r, dg = c.g - lerpEndColor.g, db = c.b - lerpEndColor.b,
                da = c.a - lerpEndColor.a;
    // The squared distance over all four channels must stay under 1e-10, about 0.00001 in one
    // channel. A red that is off by 0.001 gives 0.000001 and does not count as the end colour.
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f) LerpBackwards();
}

// Turns a release into a switch request. With the finger at world height 1.0 and an offset of 0.5,
// the area is tested at 1.5. Without a touch or a main camera, the ghost's own position is tested.
void DoorContainer::CheckGhostInsideOnRelease(const VirtualTouch::VTouchPtr& touch) {
    if (!m_Ghost) m_Ghost = HouseGhost::current;
    // The static switching flag stops every door in the house, while m_Requested stops only a
    // second request at this one.
    if (switching || m_Requested || !m_Ghost || !m_SwitchArea) return;
    // The point the ghost floats at: above the finger by the ghost's offset (its own place when
    // let go without a finger).
    engine::Vector3 p = m_Ghost->transform()->position();
    if (touch) {
        if (auto cam = engine::Camera::main()) {
            p = cam->ScreenToWorldPoint(touch->position);
            p.y += m_Ghost->fingerOffset();
        }
    }
    if (!m_SwitchArea->Contains(p.x, p.y)) return;
    m_Ghost->transitioning = true;
    m_Requested = true;
    StartCoroutine("SwitchRoomNextFrame", SwitchRoomNextFrame());
}

engine::Routine DoorContainer::SwitchRoomNextFrame() {
    // Waiting for the end of the frame lets a boo or the start of eating in the same frame still
    // call StopRoomTransition. The ghost and the flags are then tested again, as they may have
    // changed meanwhile.
    co_await engine::WaitForEndOfFrame{};
    // From here on StopRoomTransition no longer finds a request to cancel, so a switch that gets
    // past the next test runs through.
    m_Requested = false;
    if (!m_Ghost || m_Ghost->listening || switching) co_return;
    switching = true;
    const engine::Vector3 behind = behindDoorTransform ? behindDoorTransform->position() : myTransform->position();
    Messenger::Broadcast<engine::Vector3, float>(Events::StartRoomTransition, behind, transitionSpeed);
    m_Switch->levelToLoad = levelToLoad;
    m_Ghost->UpdateDoorName(goToThisTransformName);
    m_Switch->delay = fadeTime;
    // The room is looked up at the moment of leaving; its name also serves below as the arrival
    // point when none is set.
    m_Switch->myRoom = ComponentExtensions::GetComponentInAncestors<CRoom>(*this).get();
    // Out at the named point, or else at the door that leads back.
    m_Switch->goToThisTransformName = !goToThisTransformName.empty() ? goToThisTransformName
                                      : m_Switch->myRoom             ? m_Switch->myRoom->gameObject()->name()
                                                                     : std::string();
    // The routine outlives this door (the door goes with its room): the ghost hosts it.
    m_Ghost->StartCoroutine(m_Switch->SwitchRoomDelayed());
}

// The ghost's transitioning flag is cleared even if this door has no request pending; only the
// waiting routine depends on m_Requested.
void DoorContainer::StopRoomTransition() {
    if (m_Ghost) m_Ghost->transitioning = false;
    if (!m_Requested) return;
    m_Requested = false;
    StopCoroutine("SwitchRoomNextFrame");
}

} // namespace Wispen
