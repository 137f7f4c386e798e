// The plant lab's policy for the shared touch core, its record type and the two screen-point
// conversions it adds.
#include "games/plant_lab/kit/TouchLibrary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Gruvio {

using GamesKit::Zuduze::ZuduzePolicy;

// Defined out of line, so the record class has a virtual function whose body lives in this file.
STTouch::~STTouch() = default;

// The cast checks the real type at run time and shares ownership with the record passed in. A null
// result has to be tested for: TouchSystem::OnTouch skips such a record.
STTouchRef LabTouch(const GamesKit::Zuduze::STTouchRef& touch) { return std::dynamic_pointer_cast<STTouch>(touch); }

ZuduzePolicy PlantLabTouchPolicy() {
    ZuduzePolicy p;
    p.touchRecords = 20;
    p.touchRecycling = ZuduzePolicy::TouchRecycling::UnheldGrowing;
    p.releaseAllAs = GamesKit::Zuduze::STTouchStateOnRelease::Cancel;
    p.releaseWhileUiSelected = true;
    p.mouseAsFinger = true;
    p.submitReleases = true;
    return p;
}

DedozaZazad::DedozaZazad() {
    policy = PlantLabTouchPolicy();
    proxyKind = ProxyKind::Touch;
    // The dispatcher's pool has to be filled with lab records: with plain core records LabTouch
    // would give null and no receiver would be offered a press.
    recordFactory = [] { return std::make_shared<STTouch>(); };
}

engine::Ref<DedozaZazad> AddTouchLibrary(engine::GameObject& host, engine::Ref<engine::Camera> mainCamera) {
    auto st = host.AddComponent<DedozaZazad>();
    st->MainCamera = std::move(mainCamera);
    return st;
}

namespace {
engine::Ref<engine::Camera> LibraryCamera() {
    auto st = GamesKit::Zuduze::DedozaZazad::Instance();
    return st ? st->MainCamera : nullptr;
}
} // namespace

engine::Vector3 DedozaZazad::PositionAtZOrthographic(const engine::Vector3& touchPos, float z,
                                                     const engine::Camera* camera) {
    // Holds a reference to the fallback camera until the function returns, since `camera` is only
    // a raw pointer to it.
    engine::Ref<engine::Camera> keep;
    if (!camera) camera = (keep = LibraryCamera()).get();
    if (!camera) return engine::Vector3(0.0f);
    // The third component is a distance taken from the camera's z: a camera at z 10 and a wanted z
    // of 2 give 8.
    return camera->ScreenToWorldPoint({touchPos.x, touchPos.y, camera->transform()->position().z - z});
}

engine::Vector3 DedozaZazad::PositionAtZPerspective(const engine::Vector3& touchPos, float z,
                                                    const engine::Camera* camera) {
    engine::Ref<engine::Camera> keep;
    if (!camera) camera = (keep = LibraryCamera()).get();
    if (!camera) return engine::Vector3(0.0f);
    // Perspective rays spread with distance, so the point is found by meeting the plane through
    // (0, 0, z) that faces along the z axis.
    return STTouch::RayOnPlane(camera->ScreenPointToRay({touchPos.x, touchPos.y, 0.0f}),
                               engine::Plane({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, z}));
}

} // namespace Gruvio
