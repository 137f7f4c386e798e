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
    m_Switch = std::make_unique<SwitchRoom>(myTransform, leadsTo, RoomsHandler::CurrentRoomName(), fadeTime,
                                            Events::FadeToBlack);
}

void DoorContainer::OnEnable() {
    AddListener<VirtualTouch::VTouchPtr>(Events::ReleaseGhost,
                                         std::function<void(VirtualTouch::VTouchPtr)>(
                                             [this](VirtualTouch::VTouchPtr t) { CheckGhostInsideOnRelease(t); }));
}

void DoorContainer::OnDisable() { RemoveListener(Events::ReleaseGhost); }

void DoorContainer::CheckGhostInsideOnRelease(const VirtualTouch::VTouchPtr&) {
    if (switching || !HouseGhost::instance) return;
    CBArea* area = GetCBArea("AreaForSwitchRoom");
    if (!area) return;
    const engine::Vector3 p = HouseGhost::instance->transform()->position();
    if (!area->Contains(p.x, p.y)) return;
    switching = true;
    m_Switch->levelToLoad = leadsTo;
    m_Switch->myRoom = ComponentExtensions::GetComponentInAncestors<CRoom>(*this).get();
    m_Switch->goToThisTransformName = m_Switch->myRoom ? m_Switch->myRoom->gameObject()->name() : std::string();
    // The routine outlives this door (the door goes with its room): the ghost hosts it.
    HouseGhost::instance->StartCoroutine(m_Switch->SwitchRoomDelayed());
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
            if (m_Move && m_Move->TryMove(t)) m_Dragged = true;
        };
        m_Parser->OnPick = follow;
        m_Parser->OnMove = follow;
        m_Parser->OnHold = follow;
        m_Parser->OnRelease = [this](const VirtualTouch::VTouchPtr& t, bool) {
            m_Dragged = false;
            Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, t);
        };
        m_Parser->OnForceRelease = [this](const VirtualTouch::VTouchPtr&, bool) { m_Dragged = false; };
    }
    AddListener<>(Events::SwitchedRoom, std::function<void()>([this] { OnSwitchedRoom(); }));
}

void HouseGhost::OnDisable() { RemoveListener(Events::SwitchedRoom); }

void HouseGhost::PlaceAt(engine::Vector3 p) {
    if (m_Move) m_Move->ForcePosition(p);
    else myTransform->SetPosition(p);
}

void HouseGhost::OnSwitchedRoom() {
    DoorContainer::switching = false;
    if (cameFrom.empty()) return;
    // Out of the door that leads back, a step into the room.
    if (CRoom* room = RoomsHandler::GetCurrentRoom()) {
        for (auto& door : room->GetComponentsInChildren<DoorContainer>()) {
            if (door->leadsTo != cameFrom) continue;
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
