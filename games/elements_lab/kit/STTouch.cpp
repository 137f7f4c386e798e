// The lab's touch record and its plane conversion.
#include "games/elements_lab/kit/STTouch.h"

#include "games/kit/touch/DedozaZazad.h"

#include "engine/render/Camera.h"

namespace Zintra {

// Fills in the lab's touch record: one function meets a camera ray through Position with a plane
// of constant z, the other recovers the lab's record from the shared base pointer.
STTouch::~STTouch() = default;

engine::Vector3 STTouch::ScreenPositionAtDepthOnPlane(float depth, const engine::Camera* camera) const {
    // Keeps the dispatcher's camera referenced for the whole call, as `camera` is only a raw
    // pointer.
    engine::Ref<engine::Camera> keep;
    if (!camera) {
        if (auto st = GamesKit::Zuduze::DedozaZazad::Instance()) keep = st->MainCamera;
        camera = keep.get();
    }
    if (!camera) return engine::Vector3(0.0f);
    return RayOnPlane(camera->ScreenPointToRay({Position.x, Position.y, 0.0f}),
                      engine::Plane({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, depth}));
}

STTouchRef LabTouch(const GamesKit::Zuduze::STTouchRef& touch) { return std::dynamic_pointer_cast<STTouch>(touch); }

} // namespace Zintra
