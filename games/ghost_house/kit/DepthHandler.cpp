/*
 * Sorts flat objects by z, where the smaller z is in front, and settles overlaps between them
 * through a process-wide registry. A constructor registers the handler and then gives it its first
 * depth. Placement by height goes through ApplyHeight, which a forced handler ignores, while the
 * float SetDepth writes z directly. DepthCollide makes one pass for one handler: it gathers new
 * overlaps, sorts against them, then drops those that have ended. Handlers hold raw pointers to
 * each other, so RemoveFromList has to take a handler out of its neighbours' lists.
 */
#include "games/ghost_house/kit/DepthHandler.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Container.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <limits>

namespace Wispen {

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
void Erase(std::vector<DepthHandler*>& v, const DepthHandler* h) {
    v.erase(std::remove(v.begin(), v.end(), h), v.end());
}
bool Has(const std::vector<DepthHandler*>& v, const DepthHandler* h) {
    return std::find(v.begin(), v.end(), h) != v.end();
}
} // namespace

std::vector<DepthHandler*>& DepthHandler::Registry() {
    static std::vector<DepthHandler*> all;
    return all;
}

DepthHandler::DepthHandler(engine::Transform* transform, CBArea* area, bool grounded, float thickness,
                           std::vector<std::string> neverBehindTags, bool hiddenInFront, bool transparent)
    : myTransform(transform), areaTest(area), transparent(transparent), hiddenInFront(hiddenInFront),
      groundedObject(grounded), NeverBehindTags(std::move(neverBehindTags)), collisionThickness(thickness) {
    Setup();
    InitDepth();
}

DepthHandler::DepthHandler(engine::Transform* transform, CBArea* area, bool grounded, float thickness,
                           std::vector<std::string> neverBehindTags, bool hiddenInFront, float forcedDepth,
                           bool transparent)
    : myTransform(transform), areaTest(area), transparent(transparent), hiddenInFront(hiddenInFront),
      groundedObject(grounded), NeverBehindTags(std::move(neverBehindTags)), collisionThickness(thickness) {
    Setup();
    depthForced = true;
    SetDepth(forcedDepth);
}

DepthHandler::~DepthHandler() { RemoveFromList(); }

void DepthHandler::Setup() {
    const std::string name = myTransform && myTransform->gameObject() ? myTransform->gameObject()->name() : "(none)";
    if (!areaTest || areaTest->TestType != CBArea::AreaTestType::Box)
        engine::Debug::LogError("CBArea TestType must be Box for DepthHandler: " + name);
    // The bounds are shared by all handlers, and both being zero means they are not measured yet,
    // so a later handler tries again. While they stay zero, ApplyHeight sees a span of 0 and uses
    // Depths.x.
    if (screenTop == 0 && screenBottom == 0) {
        if (!engine::Camera::main())
            engine::Debug::LogError(
                "No main camera, unable to setup DepthHandler! Make sure main camera exists before calling this");
        else if (Container::screenBounds == engine::Vector3(0.0f)) Container::UpdateScreenBounds();
        screenBottom = Container::screenBottom;
        screenTop = Container::screenBounds.y;
    }
    Registry().push_back(this);
}

float DepthHandler::Z() const { return myTransform ? myTransform->position().z : 0.0f; }

// The foot line is the bottom edge of the area's box, stored relative to the transform: a position
// y of 1.0 with blPos.y of -0.4 gives 0.6.
float DepthHandler::CalculateHeight(const DepthHandler& h) const {
    if (!h.myTransform) return 0;
    return h.myTransform->position().y + (h.areaTest ? h.areaTest->boxTestRect.blPos.y : 0.0f);
}

// Maps a height linearly to z and clamps it at the screen edges. With a top of 5, a bottom of -5
// and the default Depths, height 0 gives t = 0.5 and z = -1.5; an infinite height clamps to t = 0,
// the rearmost depth.
void DepthHandler::ApplyHeight(float y) {
    if (depthForced || !myTransform) return;
    const float span = screenTop - screenBottom;
    const float t = span != 0 ? std::clamp((screenTop - y) / span, 0.0f, 1.0f) : 0.0f;
    engine::Vector3 p = myTransform->position();
    p.z = Depths.x + t * (Depths.y - Depths.x);
    myTransform->SetPosition(p);
    if (OnSetDepth) OnSetDepth();
}

void DepthHandler::InitDepth() { ApplyHeight(CalculateHeight(*this)); }
void DepthHandler::SetDepth(engine::Vector3 position) { ApplyHeight(position.y); }

// Unlike the vector overload, this takes z as it is, without clamping, and works while depthForced
// is set; the forcing methods rely on that.
void DepthHandler::SetDepth(float z) {
    if (!myTransform) return;
    engine::Vector3 p = myTransform->position();
    p.z = z;
    myTransform->SetPosition(p);
    if (OnSetDepth) OnSetDepth();
}

void DepthHandler::DepthCollide() {
    auto& all = Registry();
    // Runs backwards so that erasing an empty entry leaves the indices still to visit unchanged.
    for (int i = static_cast<int>(all.size()) - 1; i >= 0; --i) {
        DepthHandler* o = all[i];
        if (!o) {
            all.erase(all.begin() + i);
            continue;
        }
        if (o == this || Has(TouchingDepthHandlers, o)) continue;
        if (areaTest && o->areaTest && areaTest->Overlaps(*o->areaTest)) {
            // Touching is recorded on both sides, so the other handler knows of the overlap
            // without running its own pass.
            TouchingDepthHandlers.push_back(o);
            o->TouchingDepthHandlers.push_back(this);
        }
    }
    if (TouchingDepthHandlers.empty()) {
        InitDepth();
        origoBehindOther = false;
        BehindDepthHandlers.clear();
    } else {
        CalculateCollisions(std::vector<DepthHandler*>(TouchingDepthHandlers));
    }
    // Ended overlaps are dropped after the sort because CalculateCollisions may move this object
    // up and so out of a neighbour's area.
    for (int i = static_cast<int>(TouchingDepthHandlers.size()) - 1; i >= 0; --i) {
        DepthHandler* o = TouchingDepthHandlers[i];
        if (o && areaTest && o->areaTest && areaTest->Overlaps(*o->areaTest)) continue;
        if (o) Erase(o->TouchingDepthHandlers, this);
        TouchingDepthHandlers.erase(TouchingDepthHandlers.begin() + i);
    }
}

// Which side of a neighbour this object is on comes from the current z values, not the heights.
// The z set by one pass therefore decides the next, which is what holds the order while the two
// overlap.
void DepthHandler::CalculateCollisions(const std::vector<DepthHandler*>& others) {
    origoBehindOther = false;
    float front = kInf, floor = -kInf;
    bool behindAny = false;
    const float own = CalculateHeight(*this);
    for (int i = static_cast<int>(others.size()) - 1; i >= 0; --i) {
        DepthHandler* o = others[i];
        if (!o) continue;
        if (IsBehindOtherObject(*o)) {
            if (!origoBehindOther) origoBehindOther = DetermineOrigoBehindOther(o);
            if (!Has(BehindDepthHandlers, o)) BehindDepthHandlers.push_back(o);
            if (o->groundedObject) floor = std::max(floor, CalculateHeight(*o) + o->collisionThickness);
            behindAny = true;
        } else {
            // A neighbour with hiddenInFront can count as covering this object's origin even when
            // this object is drawn in front of it.
            if (!origoBehindOther && o->hiddenInFront) origoBehindOther = DetermineOrigoBehindOther(o);
            Erase(BehindDepthHandlers, o);
            // Only the depth is brought forward here, not the position: with own at 1.2, a
            // neighbour at 1.0 and a thickness of 0.05, front becomes 0.95.
            front = std::min(front, std::min(own, CalculateHeight(*o) - collisionThickness));
        }
    }
    float foot = own;
    // Behind a grounded neighbour at 1.0 with thickness 0.05 the floor is 1.05, so a foot at 0.5
    // moves up by 0.55. This changes y even when depthForced keeps z fixed.
    if (behindAny && floor > foot) {
        engine::Vector3 p = myTransform->position();
        p.y += floor - foot;
        myTransform->SetPosition(p);
        foot = floor;
    }
    // Staying behind wins over staying in front: a front of 0.5 with a floor of 1.05 becomes 1.05.
    if (behindAny) front = std::max(front, floor);
    ApplyHeight(std::min(front, foot));
}

bool DepthHandler::DetermineOrigoBehindOther(DepthHandler* other) {
    if (!other || !other->myTransform) return false;
    auto go = other->myTransform->gameObject();
    for (const std::string& tag : NeverBehindTags)
        if (go && go->CompareTag(tag)) return false;
    // Recorded before the position test, so GetOrigoBehindHandler can return a handler while
    // IsOrigoBehindOther is false.
    origoBehindArea = other;
    const engine::Vector3 p = myTransform->position();
    return other->areaTest && other->areaTest->Contains(p.x, p.y);
}

bool DepthHandler::IsDepthAreaBehindOther(const DepthHandler* other) const { return Has(BehindDepthHandlers, other); }

void DepthHandler::ForceToFront() {
    float f = kInf, h = kInf;
    bool any = false;
    const float own = CalculateHeight(*this);
    for (int i = static_cast<int>(TouchingDepthHandlers.size()) - 1; i >= 0; --i) {
        DepthHandler* o = TouchingDepthHandlers[i];
        if (!o) continue;
        any = true;
        // Heights cannot get past a forced neighbour, so its z is undercut directly: one at -1.5
        // gives f = -1.51.
        if (o->depthForced) f = std::min(f, o->Z()) - 0.01f;
        else h = std::min(h, std::min(own, CalculateHeight(*o) - collisionThickness));
    }
    if (!any) return;
    ApplyHeight(h); // with forced neighbours only, h stays infinite: the top depth, then f below
    if (f < Z()) {
        SetDepth(f);
        depthForced = true;
    }
}

void DepthHandler::ForceToValue(float v) {
    InitDepth();
    SetDepth(v);
    // From here on ApplyHeight returns early, so height-based sorting leaves z alone until
    // StopForcingDepth.
    depthForced = true;
}

void DepthHandler::AddToList() {
    if (!Has(Registry(), this)) Registry().push_back(this);
}

void DepthHandler::RemoveFromList() {
    for (DepthHandler* o : Registry())
        if (o && o != this) {
            Erase(o->TouchingDepthHandlers, this);
            Erase(o->BehindDepthHandlers, this);
            if (o->origoBehindArea == this) o->origoBehindArea = nullptr;
        }
    TouchingDepthHandlers.clear();
    // Comes last because the loop above iterates over the registry.
    Erase(Registry(), this);
}

void DepthHandler::ClearAllDepthHandlers() { Registry().clear(); }

} // namespace Wispen
