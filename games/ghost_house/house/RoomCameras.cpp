/*
 * Answers game messages by moving, resizing or destroying cameras. At the PreSwitchRoom message a
 * room camera destroys the one held in the static removeCam, takes its place and broadcasts
 * ResizeCamera, on which a listening CameraContainer copies the main camera's size and position.
 * The attic camera works apart from these: a victim leaving the screen starts its pan, and
 * FadeToClear puts it back.
 */
#include "games/ghost_house/house/RoomCameras.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/house/RoomsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Wispen {

void CameraContainer::OnEnable() {
    myTransform = transform().get();
    AddListener<>(Events::ResizeCamera, std::function<void()>([this] { Resize(); }));
}

void CameraContainer::Resize() {
    auto main = engine::Camera::main();
    auto own = GetComponent<engine::Camera>();
    if (!main || !own || main == own) return;
    own->SetOrthographicSize(main->orthographicSize());
    myTransform->SetPosition(main->transform()->position());
}

void RoomCameraContainer::Awake() {
    myTransform = transform().get();
    // Detached from the room, so that destroying the room's object does not take the camera with
    // it.
    myTransform->SetParent(static_cast<engine::Transform*>(nullptr), true);
}

void RoomCameraContainer::OnEnable() {
    AddListener<CRoom*>(Events::PreSwitchRoom, std::function<void(CRoom*)>([this](CRoom*) { DestroyOldCam(); }));
}

void RoomCameraContainer::OnDestroy() {
    // The static pointer must not outlive its object, or the next DestroyOldCam would use it.
    if (removeCam == gameObjectPtr()) removeCam = nullptr;
}

void RoomCameraContainer::DestroyOldCam() {
    if (removeCam && removeCam != gameObjectPtr()) engine::Object::Destroy(removeCam->self());
    removeCam = gameObjectPtr();
    Messenger::Broadcast(Events::ResizeCamera);
}

void TempCameraContainer::OnEnable() {
    AddListener<CRoom*>(Events::PreSwitchRoom,
                        std::function<void(CRoom*)>([this](CRoom*) { engine::Object::Destroy(gameObject()); }));
}

void AtticCameraContainer::OnEnable() {
    myTransform = transform().get();
    defaultX = myTransform->position().x;
    AddListener<std::string>(Events::VictimLeftScreen,
                             std::function<void(std::string)>([this](std::string) { Pan(); }));
    AddListener<float>(Events::FadeToClear, std::function<void(float)>([this](float) { ResetPosition(); }));
}

void AtticCameraContainer::OnDisable() {
    RemoveListener(Events::VictimLeftScreen);
    RemoveListener(Events::FadeToClear);
}

void AtticCameraContainer::Pan() {
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) StartCoroutine("PanLoop", PanLoop());
}

void AtticCameraContainer::ResetPosition() {
    // The pan has to stop first, or its next frame would move the camera on from defaultX.
    StopCoroutine("PanLoop");
    engine::Vector3 p = myTransform->position();
    p.x = defaultX;
    myTransform->SetPosition(p);
}

engine::Routine AtticCameraContainer::PanLoop() {
    // From x 0 at speed 2 the way to 6.5 takes 3.25 seconds; a camera already there skips the
    // loop.
    while (myTransform->position().x < moveToX) {
        myTransform->SetPosition(myTransform->position() +
                                 engine::Vector3(1, 0, 0) * moveSpeed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    // The last step may overshoot, so x is set to the exact end.
    engine::Vector3 p = myTransform->position();
    p.x = moveToX;
    myTransform->SetPosition(p);
    if (gameObject()->name() == "RoomCamera") Messenger::Broadcast(Events::FinishedPan);
}

} // namespace Wispen
