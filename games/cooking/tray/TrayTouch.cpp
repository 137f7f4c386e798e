// What a finger carries for the tray, and the tray's shared ray tests (see the header).
#include "games/cooking/tray/TrayTouch.h"

#include "games/cooking/kit/Cameras.h"
#include "games/cooking/tray/TrayFood.h"
#include "games/cooking/tray/TrayItem.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <unordered_set>

namespace Brasko {
namespace {

// Holds the address of each TrayFinger that currently exists: the constructor adds it and the
// destructor erases it.
std::unordered_set<const void*>& LiveFingersOfTrayTouch() {
    static std::unordered_set<const void*> live;
    return live;
}

// A touch's UserData has no type of its own, so the address is looked up among the live fingers
// before the cast. The lookup compares addresses only and reads nothing through the pointer. A
// touch carrying nothing, or something of another type, gives null.
const TrayFinger* FingerOf(const STTouch& touch) {
    const void* p = touch.UserData.get();
    return p && LiveFingersOfTrayTouch().count(p) ? static_cast<const TrayFinger*>(p) : nullptr;
}

} // namespace

// RefOf turns a null pointer into a null handle, so a finger made by Carry has one side set and
// the other empty.
TrayFinger::TrayFinger(TrayFood* f, TrayItem* i) : food(RefOf(f)), item(RefOf(i)) {
    LiveFingersOfTrayTouch().insert(this);
}

TrayFinger::~TrayFinger() { LiveFingersOfTrayTouch().erase(this); }

TrayFood* TrayFinger::Food(const STTouch& touch) {
    const TrayFinger* finger = FingerOf(touch);
    return finger ? finger->food.Lock().get() : nullptr;
}

TrayItem* TrayFinger::Item(const STTouch& touch) {
    const TrayFinger* finger = FingerOf(touch);
    return finger ? finger->item.Lock().get() : nullptr;
}

// Replaces whatever the touch carried before; a null food empties the touch. The pointer must be
// typed, since a bare nullptr would fit both overloads equally.
void TrayFinger::Carry(STTouch& touch, TrayFood* food) {
    touch.UserData = food ? std::make_shared<TrayFinger>(food, nullptr) : nullptr;
}

void TrayFinger::Carry(STTouch& touch, TrayItem* item) {
    touch.UserData = item ? std::make_shared<TrayFinger>(nullptr, item) : nullptr;
}

namespace TrayRays {

engine::Camera* MainCamera() {
    // An instance whose cam is unset counts as absent, and the search goes on to the touch
    // manager.
    if (auto game = GameCamera::Instance(); game && game->cam) return game->cam.get();
    if (auto manager = DedozaZazad::Instance(); manager && manager->MainCamera) return manager->MainCamera.get();
    return nullptr;
}

engine::Camera* TrayCamera() {
    // The Brasko:: prefix picks the class; unqualified, the name would mean this function.
    if (auto tray = Brasko::TrayCamera::Instance(); tray && tray->Cam) return tray->Cam.get();
    return MainCamera();
}

bool Hits(const STTouch& touch, const engine::Camera* camera, const engine::Collider* collider) {
    if (!camera || !collider || !collider->enabled()) return false;
    const engine::Ray ray = camera->ScreenPointToRay({touch.Position.x, touch.Position.y, 0.0f});
    engine::RaycastHit hit;
    return collider->Raycast(ray, hit, 1000.0f);
}

// Zero can also be a real point on the plane, so the result alone does not tell whether there was
// a camera.
engine::Vector3 OnPlaneZ(const STTouch& touch, const engine::Camera* camera, float z) {
    if (!camera) return engine::Vector3(0.0f);
    return touch.PositionOnZPlane(z, camera);
}

} // namespace TrayRays
} // namespace Brasko
