// Doors, the room switch they start, and the ghost's following of the finger.
#include "games/ghost_house/house/Doors.h"

#include "games/ghost_house/core/Events.h"
#include "games/ghost_house/core/RoomsHandler.h"
#include "games/ghost_house/kit/CBArea.h"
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

engine::Routine SwitchRoom::SwitchRoomDelayed() {
    VirtualTouch::inputBusy = true;
    if (!messageOnSwitchRoom.empty()) Messenger::Broadcast<float>(messageOnSwitchRoom, delay);
    co_await engine::WaitForSeconds(delay);
    const std::string from = RoomsHandler::CurrentRoomName();
    if (myRoom) engine::Object::Destroy(myRoom->gameObject());
    LightCamera::EnableRender(false);
    HouseGhost::cameFrom = goToThisTransformName;
    RoomsHandler::ForceLoadRoom(levelToLoad);
}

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
    StartCoroutine("FindGhost", FindGhost());
}

void DoorContainer::OnDisable() {
    for (const char* e :
         {Events::ReleaseGhost, Events::BooButtonPressed, Events::StartEatingProcess, Events::GhostForceReleased})
        RemoveListener(e);
    // (the ghost may have gone first when the game closes)
    if (m_Ghost && m_Ghost == HouseGhost::instance && m_MoveHook) m_Ghost->RemoveMoveHook(m_MoveHook);
    m_MoveHook = 0;
    m_Ghost = nullptr;
    m_Requested = false;
}

engine::Routine DoorContainer::FindGhost() {
    while (!m_Ghost) {
        m_Ghost = HouseGhost::instance;
        if (m_Ghost) break;
        co_await engine::WaitForSeconds(0.1f);
    }
    AttachToGhost();
}

void DoorContainer::AttachToGhost() {
    m_MoveHook = m_Ghost->AddMoveHook([this](const VirtualTouch::VTouchPtr& t) { CheckContainsTouch(t); });
    HouseGhost* ghost = m_Ghost;
    m_ContainsTouch = std::make_unique<ContainsTouch>(myTransform, GetCBArea("AreaForLerpColor"),
                                                      [ghost] { return ghost->fingerOffset(); });
    m_ContainsTouch->TouchEnteredCallback = [this] { Lerp(); };
    m_ContainsTouch->TouchExitedCallback = [this] { LerpBackwards(); };
}

void DoorContainer::CheckContainsTouch(const VirtualTouch::VTouchPtr& touch) {
    if (m_ContainsTouch) m_ContainsTouch->CheckTouchInside(touch);
}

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
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f) LerpBackwards();
}

void DoorContainer::CheckGhostInsideOnRelease(const VirtualTouch::VTouchPtr& touch) {
    if (!m_Ghost) m_Ghost = HouseGhost::instance;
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
    co_await engine::WaitForEndOfFrame{};
    m_Requested = false;
    if (!m_Ghost || m_Ghost->listening || switching) co_return;
    switching = true;
    const engine::Vector3 behind = behindDoorTransform ? behindDoorTransform->position() : myTransform->position();
    Messenger::Broadcast<engine::Vector3, float>(Events::StartRoomTransition, behind, transitionSpeed);
    m_Switch->levelToLoad = levelToLoad;
    m_Switch->delay = fadeTime;
    m_Switch->myRoom = ComponentExtensions::GetComponentInAncestors<CRoom>(*this).get();
    // Out at the named point, or else at the door that leads back.
    m_Switch->goToThisTransformName = !goToThisTransformName.empty() ? goToThisTransformName
                                      : m_Switch->myRoom             ? m_Switch->myRoom->gameObject()->name()
                                                                     : std::string();
    // The routine outlives this door (the door goes with its room): the ghost hosts it.
    m_Ghost->StartCoroutine(m_Switch->SwitchRoomDelayed());
}

void DoorContainer::StopRoomTransition() {
    if (m_Ghost) m_Ghost->transitioning = false;
    if (!m_Requested) return;
    m_Requested = false;
    StopCoroutine("SwitchRoomNextFrame");
}

// The ghost -------------------------------------------------------------------------------------

void HouseGhost::Awake() {
    myTransform = transform().get();
    instance = this;
}

void HouseGhost::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HouseGhost::Start() {
    UpdateScreenBounds();
    // Bounds of the room's floor and walls the ghost floats over.
    m_Move = std::make_unique<MoveSmooth>(myTransform, followRate, 0.05f, 1.2f, 0.6f, true);
    m_Move->SetMinX(-8.8f);
    m_Move->SetMaxX(8.8f);
    m_Move->SetMinY(-4.6f);
    m_Move->SetMaxY(3.4f);
    m_Tilt = std::make_unique<TiltFromMove>(myTransform, 5.0f, 100.0f, 25.0f);
    engine::AudioSource* swoosh = nullptr;
    if (auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/Swoosh")) {
        auto source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->SetVolume(0);
        swoosh = source.get();
    }
    // Heard only while the ghost flies: quiet at rest, a soft rush at speed.
    m_Sound = std::make_unique<MovementSound>(myTransform, 2.0f, 1.0f, engine::Vector2(0.0f, 0.5f),
                                              engine::Vector2(0.8f, 1.3f), 6.0f, swoosh);
    SetUpAnimations();
    m_Move->OnMovedDelta = [this](engine::Vector3 d) {
        m_Tilt->TiltSmooth(d);
        if (m_Fly) m_Fly->AnimateSmooth(d);
        m_Sound->MoveSound(d, engine::Time::fixedDeltaTime());
    };
    Messenger::Broadcast(Events::ShowUIButton);
}

void HouseGhost::SetUpAnimations() {
    auto animatorChild = myTransform->Find("Animator");
    if (!animatorChild) return;
    m_Animations = GhostAnimations::Load(RoomsHandler::isLowMemoryDevice);
    if (!m_Animations || !m_Animations->idleAnimations.assets || m_Animations->idleAnimations.assets->empty()) {
        engine::Debug::LogWarning("The ghost's animations are missing; it stays still");
        return;
    }
    // The frames are drawn in the rig's pixels, 100 to a unit.
    for (const char* layer : {"Animator", "MatchingAnimatorLight", "MatchingAnimatorFace"})
        if (auto t = myTransform->Find(layer)) t->SetLocalScale({kFramePixelsToUnits, kFramePixelsToUnits, 1});
    m_Idle = std::make_unique<AnimateQueued>(m_Animations->idleAnimations.assets, myTransform, false);
    if (m_Animations->flyRight && m_Animations->flyLeft)
        m_Fly = std::make_unique<AnimateMoveSmooth>(
            myTransform, [] { return false; }, [this] { AnimateIdle(); }, m_Animations->flyRight, m_Animations->flyLeft,
            0.01f, 0.2f);
    AnimateIdle();
}

void HouseGhost::AnimateIdle() {
    if (m_Idle && !m_Idle->IsPlaying()) m_Idle->Animate(0);
}

void HouseGhost::OnEnable() {
    auto parser = GetComponent<TouchInputParser>();
    m_Parser = parser.get();
    if (m_Parser) {
        auto follow = [this](const VirtualTouch::VTouchPtr& t, bool) {
            if (m_Hidden) {
                StopCoroutine("FlyIntoHotSpot");
                m_Hidden = false;
                ShowRenderers(true);
                Messenger::Broadcast(Events::ShowGhost);
            }
            if (m_Move && m_Move->TryMove(t)) m_Dragged = true;
            // (a copy: a hook may detach itself)
            auto hooks = m_MoveHooks;
            for (auto& [id, hook] : hooks) hook(t);
        };
        m_Parser->OnPick = follow;
        m_Parser->OnMove = follow;
        m_Parser->OnHold = follow;
        m_Parser->OnRelease = [this](const VirtualTouch::VTouchPtr& t, bool) {
            m_Dragged = false;
            Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, t);
        };
        m_Parser->OnForceRelease = [this](const VirtualTouch::VTouchPtr&, bool) {
            m_Dragged = false;
            Messenger::Broadcast(Events::GhostForceReleased);
        };
    }
    AddListener<>(Events::SwitchedRoom, std::function<void()>([this] { OnSwitchedRoom(); }));
    AddListener<engine::Vector3, float>(Events::StartRoomTransition, [this](engine::Vector3 to, float speed) {
        StopCoroutine("FlyBehindDoor");
        StartCoroutine("FlyBehindDoor", FlyBehindDoor(to, speed));
    });
    AddListener<engine::Transform*, bool>(Events::GoToHotSpot, [this](engine::Transform* spot, bool) {
        if (!spot) return;
        StopCoroutine("FlyIntoHotSpot");
        StartCoroutine("FlyIntoHotSpot", FlyIntoHotSpot(spot));
    });
}

void HouseGhost::OnDisable() {
    RemoveListener(Events::SwitchedRoom);
    RemoveListener(Events::StartRoomTransition);
    RemoveListener(Events::GoToHotSpot);
}

engine::Routine HouseGhost::FlyIntoHotSpot(engine::Transform* spot) {
    m_Dragged = false;
    const engine::Vector3 from = myTransform->position();
    const engine::Vector3 to = spot->position();
    for (float t = 0; t < 1.0f;) {
        co_await engine::NextFrame();
        t = std::min(1.0f, t + engine::Time::deltaTime() * 4.0f);
        const float e = t * t * (3 - 2 * t);
        PlaceAt({from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e, myTransform->position().z});
    }
    m_Hidden = true;
    ShowRenderers(false);
    Messenger::Broadcast<engine::Vector2>(Events::ReachedHotSpot, {to.x, to.y});
}

void HouseGhost::ShowRenderers(bool show) {
    for (auto& r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(show);
}

int HouseGhost::AddMoveHook(std::function<void(const VirtualTouch::VTouchPtr&)> hook) {
    m_MoveHooks.emplace_back(++m_NextHook, std::move(hook));
    return m_NextHook;
}

void HouseGhost::RemoveMoveHook(int id) {
    std::erase_if(m_MoveHooks, [id](const auto& h) { return h.first == id; });
}

engine::Routine HouseGhost::FlyBehindDoor(engine::Vector3 to, float speed) {
    // Eases in behind the door, the drag no longer steering it; the fade hides the rest.
    m_Dragged = false;
    const engine::Vector3 from = myTransform->position();
    for (float t = 0; t < 1.0f;) {
        co_await engine::NextFrame();
        t = std::min(1.0f, t + engine::Time::deltaTime() * speed);
        const float e = t * t * (3 - 2 * t);
        PlaceAt({from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e, myTransform->position().z});
    }
}

void HouseGhost::PlaceAt(engine::Vector3 p) {
    if (m_Move) m_Move->ForcePosition(p);
    else myTransform->SetPosition(p);
}

void HouseGhost::OnSwitchedRoom() {
    DoorContainer::switching = false;
    transitioning = false;
    StopCoroutine("FlyBehindDoor");
    if (cameFrom.empty()) return;
    // Out of the door that leads back, a step into the room.
    if (CRoom* room = RoomsHandler::GetCurrentRoom()) {
        for (auto& door : room->GetComponentsInChildren<DoorContainer>()) {
            if (door->levelToLoad != cameFrom) continue;
            const engine::Vector3 d = door->transform()->position();
            const float inward = d.x > 0 ? -2.2f : 2.2f;
            PlaceAt({d.x + inward, -1.2f, myTransform->position().z});
        }
    }
    cameFrom.clear();
}

void HouseGhost::FixedUpdate() {
    if (m_Move) m_Move->MoveLoop(engine::Time::fixedDeltaTime());
}

void HouseGhost::Update() {
    if (m_Tilt) m_Tilt->TiltStep(engine::Time::deltaTime());
    if (!m_Dragged && (!m_Fly || !m_Fly->isMoving())) AnimateIdle();
    // Depth follows the height: higher on the screen is farther back.
    engine::Vector3 p = myTransform->position();
    const float t = std::clamp((p.y + 4.6f) / 8.0f, 0.0f, 1.0f);
    p.z = depthBottom + (depthTop - depthBottom) * t;
    myTransform->SetPosition(p);
}

} // namespace Wispen
