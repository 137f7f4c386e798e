// A station's start and end, and its group's switching.
#include "games/sushi/stations/Station.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/stations/CameraManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Maroki {

const char* ToString(StationType type) {
    switch (type) {
    case StationType::None: return "None";
    case StationType::Door: return "Door";
    case StationType::Cutting: return "Cutting";
    case StationType::HotPlate: return "HotPlate";
    case StationType::RollMat: return "RollMat";
    case StationType::PlatePresentation: return "PlatePresentation";
    case StationType::Fridge: return "Fridge";
    case StationType::RiceShaping: return "RiceShaping";
    case StationType::Serving: return "Serving";
    case StationType::FoodShaping: return "FoodShaping";
    case StationType::FoodPreparation: return "FoodPreparation";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new station type lacks its name here.
    return "?";
}

bool Station::showBackButton() const { return stationGroup && stationGroup->showBackButton; }

engine::Transform* Station::GetTargetTransform() const { return cameraSetup ? cameraSetup.get() : transform().get(); }

engine::Transform* Station::GetFoodSpawnTransform() const {
    // Null when neither transform is set, so callers must check.
    return foodSpawnTransform ? foodSpawnTransform.get() : physicsPlaneTransform.get();
}

engine::Plane Station::GetFoodSpawnPlane(float offset) const {
    auto* t = physicsPlaneTransform ? physicsPlaneTransform.get() : transform().get();
    engine::Vector3 normal = t->forward();
    const float length = glm::length(normal);
    // A forward too short to normalize gives a zero normal instead of a division by almost
    // nothing.
    normal = length > 0.00001f ? normal / length : engine::Vector3(0.0f);
    const engine::Vector3 point = offset == 0.0f ? t->position() : t->position() + t->forward() * offset;
    engine::Plane plane; // (its constructor would normalize a zero normal into not-a-number)
    plane.normal = normal;
    // The plane holds the points where dot(normal, p) + distance is 0: a normal of (0, 0, 1)
    // through (0, 0, 5) gives a distance of -5.
    plane.distance = -glm::dot(normal, point);
    return plane;
}

bool Station::SelectToolFromTouchRay(const engine::Ray&, GamesKit::Zuduze::STTouch&,
                                     bool& decreaseSensitivityToStartDrag) {
    decreaseSensitivityToStartDrag = false;
    return false;
}

void Station::ReleaseToolFromTouchRay(const engine::Ray&, GamesKit::Zuduze::STTouch&) {}

void Station::Init() {
    MasterBehaviour::Init();
    if (!cameraConfiguration.cameraTransform) cameraConfiguration.cameraTransform = cameraSetup;
}

void Station::Setup() {
    MasterBehaviour::Setup();
    _stationStarted = false;
}

float Station::GrabRadiusInForce() const {
    if (!applyInteractionSettings) return FoodManager::defaultGrabbingRadius;
    // Zero counts as a valid radius. The finite test is needed besides the sign test, since
    // infinity would pass >= 0. So 0 stays 0, while -1, infinity and not-a-number give the
    // default.
    if (std::isfinite(grabFoodRadius) && grabFoodRadius >= 0.0f) return grabFoodRadius;
    return FoodManager::defaultGrabbingRadius;
}

void Station::OnStationStart() {
    _stationStarted = true;
    if (applyInteractionSettings && !(std::isfinite(grabFoodRadius) && grabFoodRadius >= 0.0f) &&
        !_badGrabRadiusLogged) {
        _badGrabRadiusLogged = true;
        engine::Debug::LogError(std::string("[Station] ") + ToString(type) +
                                ": a grab radius that is negative or not a number; the default reach stands");
    }
    // The radius in force is one static value shared by all stations, so the station being left
    // has to end before the next one starts; otherwise its OnStationEnd would put the default back
    // over this value.
    FoodManager::grabbingRadius = GrabRadiusInForce();
    if (!_stationVisited && stationIntroSound) stationIntroSound();
    _stationVisited = true;
    ++_timesStarted;
    // An empty list means the walls were not made yet. If there was no main camera at this start,
    // the next start tries again.
    if (createPhysicalFoodLimit && _sideColliders.empty()) CreateSideWalls();
}

void Station::CreateSideWalls() {
    auto camera = engine::Camera::main();
    if (!camera) return;
    // Worked on as a copy, so the fallback pivot below doesn't get into the station's own
    // configuration.
    StationCameraConfiguration view = cameraConfiguration;
    // The view rests with its pivot at the station's target.
    if (!view.cameraTransform) view.cameraTransform = cameraSetup ? cameraSetup : transform();
    const engine::Vector3 depth = physicsPlaneTransform ? physicsPlaneTransform->position() : transform()->position();
    // The left wall stands on the view's left edge and reaches out of it, the right one likewise.
    struct Side {
        const char* name;
        float viewportX, offsetX;
    };
    for (Side side : {Side{"FoodLimitLeft", 0.0f, 0.5f}, Side{"FoodLimitRight", 1.0f, -0.5f}}) {
        auto wall = engine::GameObject::Create(side.name);
        // Parented without keeping the world pose, so the wall takes on the station's rotation;
        // its world position is then set on the next line.
        wall->transform()->SetParent(transform(), false);
        wall->transform()->SetPosition(view.StationViewportToWorldPoint(*camera, {side.viewportX, 0.5f}, depth));
        auto box = wall->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1.0f, 10.0f});
        // Half the box's width of 1, so that one face lies on the view's edge: in the wall's own x
        // the left box spans 0 to 1 and the right one -1 to 0.
        box->SetOffset({side.offsetX, 0.0f});
        _sideColliders.push_back(wall);
    }
}

namespace {
// Position and rotation only.
engine::Matrix4x4 PoseOf(engine::Vector3 position, engine::Quaternion rotation) {
    return glm::translate(engine::Matrix4x4(1.0f), position) * glm::mat4_cast(rotation);
}

// Where the camera stands when the view rests on a station whose pose is `t`: the view's pivot
// moves to the pose and carries the camera at its offset on the pivot. Without a pose, the camera
// as it stands.
engine::Matrix4x4 CameraPoseAt(const engine::Transform* t, const engine::Camera& camera) {
    const auto& c = *camera.transform();
    const engine::Matrix4x4 now = PoseOf(c.position(), c.rotation());
    if (!t) return now;
    auto* cameras = CameraManager::Instance();
    engine::Matrix4x4 rig(1.0f);
    if (cameras) {
        const auto& pivot = *cameras->transform();
        // The camera's pose as seen from the pivot. Without rotations, a pivot at (0, 0, 0), a
        // camera at (0, 0, -10) and a station at (5, 0, 0) put the camera at (5, 0, -10). Without
        // a camera manager the offset stays identity and the camera stands on the station's pose
        // itself.
        rig = glm::inverse(PoseOf(pivot.position(), pivot.rotation())) * now;
    }
    return PoseOf(t->position(), t->rotation()) * rig;
}

// The view matrix of a camera standing at `pose`: the camera looks along its +z, the projection's
// clip space along -z.
engine::Matrix4x4 ViewOf(const engine::Matrix4x4& pose) {
    engine::Matrix4x4 view = glm::inverse(pose);
    // The matrix is indexed column first, so this negates its z row: a point 10 in front of the
    // camera goes from z = 10 to z = -10, as the projection expects.
    for (int column = 0; column < 4; ++column) view[column][2] = -view[column][2];
    return view;
}
} // namespace

engine::Vector3 StationCameraConfiguration::WorldToScreenPoint(const engine::Camera& camera,
                                                               engine::Vector3 pos) const {
    const engine::Matrix4x4 view = ViewOf(CameraPoseAt(cameraTransform.get(), camera));
    const engine::Vector4 clip = camera.projectionMatrix() * view * engine::Vector4(pos, 1.0f);
    // A point in the camera's own plane has no place on the screen; returning here avoids dividing
    // by zero.
    if (clip.w == 0.0f) return {0.0f, 0.0f, clip.z};
    // Maps -1..1 to pixels: at a width of 1920, x = 0 lands on 960. The z returned is the clip
    // value before the division by w, not a distance in world units.
    return {(clip.x / clip.w + 1.0f) * 0.5f * static_cast<float>(camera.pixelWidth()),
            (clip.y / clip.w + 1.0f) * 0.5f * static_cast<float>(camera.pixelHeight()), clip.z};
}

engine::Vector3 StationCameraConfiguration::StationViewportToWorldPoint(const engine::Camera& camera,
                                                                        engine::Vector2 viewportPos,
                                                                        engine::Vector3 depthPos) const {
    const engine::Matrix4x4 pose = CameraPoseAt(cameraTransform.get(), camera);
    const engine::Vector3 eye(pose[3]);
    const engine::Vector3 forward = glm::normalize(engine::Vector3(pose[2]));
    // The depth of depthPos along the view, then the point at that depth under the viewport point.
    const float depth = glm::dot(depthPos - eye, forward);
    const engine::Matrix4x4 inverse = glm::inverse(camera.projectionMatrix() * ViewOf(pose));
    // Viewport 0..1 becomes clip -1..1, so 0.5 is the middle, and z = -1 picks a point on the near
    // plane. The division by w below turns the result back into a world position.
    const engine::Vector4 nearPoint =
        inverse * engine::Vector4(viewportPos.x * 2.0f - 1.0f, viewportPos.y * 2.0f - 1.0f, -1.0f, 1.0f);
    const engine::Vector3 ray = engine::Vector3(nearPoint) / nearPoint.w - eye;
    const float along = glm::dot(ray, forward);
    // The ray runs across the view and never reaches the wanted depth, so the depth point itself
    // is the answer.
    if (std::abs(along) < 1e-6f) return depthPos;
    // The ray isn't of unit length, so it is scaled by its share along the view: with a depth of
    // 10 and 0.5 along, it is stretched 20 times, which lands exactly at depth 10.
    return eye + ray * (depth / along);
}

void Station::OnStationEnd() {
    // A station that isn't running must not touch the shared grab radius, which may by now belong
    // to another station. This also makes a second call harmless.
    if (!_stationStarted) return;
    _stationStarted = false;
    // Between stations no station's reach is in force.
    FoodManager::grabbingRadius = FoodManager::defaultGrabbingRadius;
}

void StationGroup::SetStations(std::vector<Station*> list) {
    stations = std::move(list);
    // The group keeps bare pointers and owns none of the stations; each entry must be non-null,
    // here and in the loops below.
    for (auto* s : stations) s->stationGroup = this;
}

bool StationGroup::Holds(StationType type) const {
    for (auto* s : stations)
        if (s->type == type) return true;
    return false;
}

void StationGroup::SetEnabled(bool enabled, StationType stationType) {
    // Compares only the on/off state: asking an enabled group for another station type changes
    // nothing until the group has been disabled.
    if (enabled == _isEnabled) return;
    for (auto* s : stations) {
        // The condition groups as (enabled && matchStation). With matching on, only stations of
        // the given type are wanted; without it all are, and disabling wants every station off.
        const bool wanted = enabled && matchStation ? s->type == stationType : enabled;
        auto* go = s->gameObjectPtr();
        if (!go || go->activeSelf() == wanted) continue;
        if (enabled) s->OnStationEnable();
        else s->OnStationDisable();
        // Comes after the hook, so the hook still finds the object's active flag as it was.
        go->SetActive(wanted);
    }
    _isEnabled = enabled;
}

} // namespace Maroki
