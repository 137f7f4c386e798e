// VictimRoomMoves: walking in, leaving the screen, the chase through the corridors and the run for good.
#include "games/ghost_house/victims/VictimRoomMoves.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/ForceVictimDebug.h"
#include "games/ghost_house/house/PathFinder.h"
#include "games/ghost_house/house/RoomCameras.h"
#include "games/ghost_house/house/Spawner.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/victims/Victim.h"
#include "games/ghost_house/victims/VictimLight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace Wispen {

using VMD = VictimMetaData;
namespace VE = VictimEvents;

// Picks among the room's doors tagged VictimDoor. With findThis given, ignoreThis plays no part
// and the first door leading there is returned. With findThis empty, a random door is drawn from
// those that lead somewhere other than ignoreThis. Suppose the only tagged door leads to "Hall"
// and ignoreThis is "Hall": nothing is valid, the last loop finds no match for the empty name, and
// the result is null. Callers must be ready for null.
DoorContainer* VictimRoomMoves::GetValidVictimDoor(const std::string& ignoreThis, const std::string& findThis) const {
    std::vector<DoorContainer*> doors;
    for (const auto& d : engine::Object::FindObjectsOfType<DoorContainer>())
        if (d->gameObject()->CompareTag("VictimDoor")) doors.push_back(d.get());
    if (findThis.empty()) {
        std::vector<DoorContainer*> valid;
        for (DoorContainer* d : doors)
            if (d->levelToLoad != ignoreThis && !d->levelToLoad.empty()) valid.push_back(d);
        if (!valid.empty()) return valid[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(valid.size())))];
    }
    for (DoorContainer* d : doors)
        if (d->levelToLoad == findThis) return d;
    return nullptr;
}

// Needs fromRoomName to be still set, since it chooses the door the victim comes through. An empty
// name gives a random door instead.
void VictimRoomMoves::WalkIn(engine::Vector3 spawnerPos) {
    v.state = VictimState::WALKING_IN;
    DoorContainer* door = GetValidVictimDoor({}, fromRoomName);
    if (door) {
        const float doorX = door->transform()->position().x;
        const engine::Vector3 at = v.myTransform->position();
        // Puts the victim on the far side of the door from where it now stands, so that it has to
        // pass the door to get in. With the victim at 0, the door at 8 and an offset of 2 it
        // starts at 10; with the door at -8 it starts at -10.
        const float x = doorX > at.x ? doorX + v.enterRoomOffset : doorX - v.enterRoomOffset;
        v.myTransform->SetPosition({x, at.y, at.z});
    }
    if (v.lightAnimationContainer) v.lightAnimationContainer->Inactivate();
    // Touch and light stay off until ActivateThingsAfterPassingDoor sees the victim inside the
    // door.
    v.DisableTouch();
    if (door) v.StartCoroutine("ActivateThingsAfterPassingDoor", ActivateThingsAfterPassingDoor(door));
    const engine::Vector2 destination(spawnerPos.x, spawnerPos.y);
    // A victim walking in as it is created sets off once its movers and animations are there.
    if (!v.walk) {
        pendingWalkIn = destination;
        return;
    }
    RequestWalkIn(destination);
}

void VictimRoomMoves::RequestWalkIn(engine::Vector2 destination) {
    // The destination is captured by value because the walk may begin after this method has
    // returned, once the walking animations are loaded.
    auto go = [this, destination] { v.movement.WalkToDestination(destination); };
    v.anims.LoadAnimationsQueueMethod({v.anims.GetWalkingLeftAnimName(), v.anims.GetWalkingRightAnimName()}, go, true);
}

// Waits frame by frame until the victim has crossed the door line, then makes it touchable and
// lights it. The door's position is read once, before the first wait, so the door itself is not
// needed afterwards.
engine::Routine VictimRoomMoves::ActivateThingsAfterPassingDoor(DoorContainer* door) {
    const float doorX = door->transform()->position().x;
    // A door right of x = 0 is entered moving left, any other moving right. For a door at 8 and a
    // victim starting at 10, the wait ends once x is 8 or less.
    if (doorX > 0) {
        while (v.myTransform->position().x > doorX) {
            // Repeated each frame so that touch enabled elsewhere during the walk does not last
            // before the door is passed.
            v.DisableTouch();
            co_await engine::NextFrame();
        }
    } else {
        while (v.myTransform->position().x < doorX) {
            v.DisableTouch();
            co_await engine::NextFrame();
        }
    }
    v.EnableTouch();
    if (v.lightAnimationContainer) v.lightAnimationContainer->Activate();
}

void VictimRoomMoves::VictimWentOffScreen() {
    // A second report for a victim already off screen must not restart the timer or repeat the
    // broadcasts.
    if (v.state == VictimState::OFF_SCREEN) return;
    // Remembers that the victim got out ahead of the ghost; StartRunningInCorridor and ResetVictim
    // choose their start by it.
    leftRoomFirst = true;
    v.StopCoroutine("AutoSetVictims");
    // If the ghost does not switch rooms within five seconds, the victim is given another room.
    // OnPreSwitchRoom stops this timer.
    v.StartCoroutine("AutoSetVictims", AutoSetVictims(5.0f));
    Messenger::Broadcast(VE::AfterScare);
    Messenger::Broadcast<std::string>(Events::VictimLeftScreen, v.victimName);
    v.state = VictimState::OFF_SCREEN;
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC)
        v.run->SetMoveSpeedX(2.0f * AtticCameraContainer::moveSpeed);
}

// Hands the victim back to the room roster, naming the room to avoid if there is one, and removes
// this object. The destroying flag keeps Destroy to a single request and tells the room-switch
// handlers to ignore a victim that is on its way out.
void VictimRoomMoves::MoveToAnotherRoomAndDestroy(const std::string& notThisRoom) {
    if (notThisRoom.empty()) RoomsHandler::SetVictimsInRooms({}, {}, {}, {}, RoomsHandler::victimNames);
    else RoomsHandler::SetVictimsInRooms({}, v.victimName, notThisRoom, {}, RoomsHandler::victimNames);
    if (!destroying) {
        destroying = true;
        engine::Object::Destroy(v.gameObject());
    }
}

engine::Routine VictimRoomMoves::AutoSetVictims(float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    MoveToAnotherRoomAndDestroy(spawnRoomName);
}

// Decides, as the ghost leaves, whether it is following this victim. Going anywhere but
// goingToRoomName, or having no such room, ends the chase and reassigns the victim. A null room
// gives an empty target and ends it too.
void VictimRoomMoves::OnPreSwitchRoom(CRoom* goToRoom) {
    if (destroying) return;
    v.anims.UnloadRoomSpecificAnims();
    v.StopCoroutine("AutoSetVictims");
    const std::string target = goToRoom ? goToRoom->gameObject()->name() : std::string();
    if (goingToRoomName.empty() || target != goingToRoomName) {
        MoveToAnotherRoomAndDestroy(fromRoomName);
        return;
    }
    // Rooms with path points are corridors on the way and do not count as a chase.
    if (goToRoom && v.pathFinder && v.pathFinder->HasPoints(goToRoom)) return;
    ++chasedToNewRoomCount;
    // With a maximum of 3, the first and second chases return here and leave the rest to
    // OnSwitchedRoom; the third makes the victim run off for good.
    if (chasedToNewRoomCount < maxNumberOfChases) return;
    RunOutForGood(target);
}

// The figure that runs off through the door: the victim's own layers, drawn as the victim is.
engine::Ref<engine::GameObject> VictimRoomMoves::MakeRunOutFigure() const {
    auto figure = engine::GameObject::Create("RunOutFigure");
    for (const char* name : {"Animator", "MatchingAnimatorLight", "MatchingAnimatorFace"}) {
        auto own = v.myTransform->Find(name);
        if (!own) continue;
        auto layer = engine::GameObject::Create(name);
        layer->transform()->SetParent(figure->transform(), false);
        // Local position and scale are copied so that the layers keep the same arrangement under
        // the new parent as they have on the victim.
        layer->transform()->SetLocalPosition(own->localPosition());
        layer->transform()->SetLocalScale(own->localScale());
        layer->SetLayer(own->gameObject()->layer());
        layer->AddComponent<engine::MeshFilter>();
        auto renderer = layer->AddComponent<engine::MeshRenderer>();
        if (auto ownRenderer = own->gameObject()->GetComponent<engine::Renderer>())
            renderer->SetSharedMaterial(ownRenderer->sharedMaterial());
        layer->AddComponent<MeshAnimator>();
        // The light and face layers also get a matching animator, told apart by its name ending;
        // the base layer has none.
        if (std::string(name) != "Animator")
            layer->AddComponent<MatchingMeshAnimator>()->animationNameEnd =
                std::string(name) == "MatchingAnimatorLight" ? "_Light" : "_Face";
    }
    return figure;
}

void VictimRoomMoves::RunOutForGood(const std::string& enteredRoom) {
    // (the room the ghost follows it into: while it switches in, the active room is still the one
    // left, or none)
    const std::string current = enteredRoom.empty() ? RoomsHandler::CurrentRoomName() : enteredRoom;
    // (a developer's next forced victim is the one left in this room)
    RoomsHandler::SetVictimsInRooms({}, v.victimName, current, ForceVictimDebug::nextForceVictim,
                                    RoomsHandler::victimNames);
    // The figure is optional: on a low-memory device, or with no startRunOut callback, the victim
    // is simply removed.
    if (!DeviceMemory::isLow && v.startRunOut) {
        DoorContainer* door = GetValidVictimDoor(fromRoomName, {});
        // A door leading onwards is preferred; the one the victim came by is the fallback.
        if (!door) door = GetValidVictimDoor({}, fromRoomName);
        if (door) {
            auto figure = v.runOutTemplate ? engine::Object::Instantiate(v.runOutTemplate) : MakeRunOutFigure();
            const std::string running = door->transform()->position().x > 0 ? VMD::RUNNING_RIGHT : VMD::RUNNING_LEFT;
            if (figure && v.startRunOut) v.startRunOut(*figure, *door, v.runSpeedX, running, v.victimName);
        }
    }
    if (!destroying) {
        destroying = true;
        engine::Object::Destroy(v.gameObject());
    }
}

// Continues the chase once the new room is active: a corridor is run through, and an ordinary room
// puts the victim back in play.
void VictimRoomMoves::OnSwitchedRoom() {
    if (destroying) return; // already moved to another room and on its way out
    if (v.run) v.run->ReachedFinalPathPoint = [this] { OnLeaveRoom(); };
    RoomsHandler::dontSpawnThisVictim = v.victimName;
    // The ghost may switch rooms while the victim is still running for the door; that run now
    // counts as finished.
    if (v.state == VictimState::SUPER_SCARED) v.state = VictimState::OFF_SCREEN;
    if (RoomsHandler::CurrentRoomName() != goingToRoomName) return;
    if (v.ActiveRoomHasPathPoints()) {
        StartRunningInCorridor();
    } else {
        // The name is released before the victim is settled in this room by ResetVictim.
        RoomsHandler::dontSpawnThisVictim.clear();
        ResetVictim();
    }
}

void VictimRoomMoves::StartRunningInCorridor() {
    // Leaving out the room it came from keeps the victim from turning back.
    DoorContainer* door = GetValidVictimDoor(fromRoomName, {});
    if (!door) {
        // A corridor with no way on for victims: the run goes on out of sight, and the victim
        // is reassigned when the ghost leaves.
        goingToRoomName.clear();
        v.state = VictimState::OFF_SCREEN;
        return;
    }
    goingToRoomName = door->levelToLoad;
    // The path runs from the room just left to the next one, so fromRoomName must keep its old
    // value here. Coming from "Kitchen" with a door to "Hall", the path is Kitchen to Hall; only
    // afterwards does fromRoomName become the corridor.
    lePath = v.pathFinder->GetPathAndSetDistance(fromRoomName, goingToRoomName);
    // Read before it is cleared, because OnLeaveRoom sets the flag again when this corridor's last
    // path point is reached.
    const bool first = leftRoomFirst;
    leftRoomFirst = false;
    v.SetupBasics();
    v.run->StopMoving();
    fromRoomName = RoomsHandler::CurrentRoomName();
    v.state = VictimState::OFF_SCREEN;
    if (lePath.empty()) return;
    v.StartCoroutine(v.run->DoPathMove(first ? 1.0f : -1.5f, lePath, 1.0f));
}

void VictimRoomMoves::ResetVictim() {
    Spawner* spawner = nullptr;
    for (const auto& s : engine::Object::FindObjectsOfType<Spawner>())
        if (s->spawnVictims) {
            spawner = s.get();
            break;
        }
    // Lure spots stored in the previous room mean nothing here.
    v.movement.storeLureObjects.ClearTransforms();
    if (!spawner || chasedToNewRoomCount >= maxNumberOfChases) {
        MoveToAnotherRoomAndDestroy(spawnRoomName);
        return;
    }
    spawner->SetWalkInChance(0);
    RoomsHandler::SetVictimsInRooms(RoomsHandler::CurrentRoomName(), v.victimName, {}, {}, RoomsHandler::victimNames);
    // A panting begun in the corridor must not end in this room: its end would send the victim
    // off screen where it stands.
    v.StopAnimation();
    v.state = VictimState::DEFAULT;
    // With no room ahead, the ghost's next departure counts as leaving the victim behind unless it
    // has begun another run by then.
    goingToRoomName.clear();
    v.SetupBasics();
    v.scares.ResetNervousity();
    v.run->StopMoving();
    v.walk->StopMoving();
    v.backTrack->StopMoving();
    const engine::Vector3 at = spawner->transform()->position();
    v.myTransform->SetPosition({at.x, at.y, v.myTransform->position().z});
    if (v.depthComponent) v.depthComponent->InitDepth();
    // A victim that got ahead of the ghost is already in the room, lit and out of breath;
    // otherwise it still has to come in through the door.
    if (leftRoomFirst) {
        if (v.lightAnimationContainer) v.lightAnimationContainer->Activate();
        if (DeviceMemory::isLow) v.movement.TryIdle();
        else v.scares.AnimateNormalRoomPanting();
    } else {
        WalkIn(at);
    }
    // Cleared only now, because WalkIn looks up its door by this name.
    fromRoomName.clear();
    v.anims.LoadNewRoomSpecificAnims();
    v.hints.StartHelpTimers();
    v.movement.storeLureObjects.ClearTransforms();
    v.movement.backTrackPositions.clear();
}

// In the attic the victim is removed as the screen goes black, without being assigned to another
// room.
void VictimRoomMoves::OnFadeToBlack() {
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC && !destroying) {
        destroying = true;
        engine::Object::Destroy(v.gameObject());
    }
}

void VictimRoomMoves::DoneFading(bool isBlack) {
    // Once the screen is black, reaching the end of a path no longer marks the victim as having
    // left first. OnSwitchedRoom installs the callback again.
    if (isBlack && v.run) v.run->ReachedFinalPathPoint = nullptr;
}

} // namespace Wispen
