// The hose's segments and its top.
#include "games/elements_lab/tools/FrezzRope.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/LineRenderer.h"

#include <utility>

namespace Zintra {

// The last child is the piece followed. The offset is taken from the starting pose, so p already
// equals its target and the segment rests until the child's local position changes.
void FrezzRope::Start() {
    trans = transform();
    child = trans->childCount() > 0 ? trans->GetChild(trans->childCount() - 1) : nullptr;
    offset = child ? trans->localPosition() - child->localPosition() : engine::Vector3(0.0f);
    p = trans->localPosition();
}

void FrezzRope::LateUpdate() {
    if (!child) return;
    // At the default Speed and 60 frames a second, each frame covers a sixth of the remaining way.
    p += (child->localPosition() + offset - p) * (Speed * engine::Time::deltaTime());
    trans->SetLocalPosition(p);
}

// Child is set from outside; without one the top keeps its place.
void FrezzRopeTop::Start() {
    trans = transform();
    orgPos = p = trans->localPosition();
    offset = Child ? orgPos - Child->localPosition() : engine::Vector3(0.0f);
}

void FrezzRopeTop::LateUpdate() {
    if (!Child) return;
    // (per frame, not scaled by the frame time)
    p += (Child->localPosition() + offset - p) * Speed;
    // At rest p equals orgPos and the result is orgPos itself. With p one unit lower in y, x
    // shifts by -0.4; with p one unit further in x, y drops by 0.4. z is mirrored about its start.
    trans->SetLocalPosition(
        {orgPos.x - 0.4f * (orgPos.y - p.y), orgPos.y + 0.4f * (orgPos.x - p.x), 2.0f * orgPos.z - p.z});
}

void FrezzHoseLine::LateUpdate() {
    auto line = GetComponent<engine::LineRenderer>();
    if (!line) return;
    std::vector<engine::Vector3> at;
    at.reserve(points.size());
    // Empty entries are skipped, so the line runs straight between the neighbours.
    for (const auto& p : points)
        if (p) at.push_back(p->position());
    line->SetPositions(std::move(at));
}

void RegisterFrezzRope() {
    engine::TypeRegistry::Register<FrezzHoseLine>();
    engine::TypeRegistry::Register<FrezzRope>();
    engine::TypeRegistry::Register<FrezzRopeTop>();
}

} // namespace Zintra
