// PhysicsDebug: counts read from the world's records, and a ring of the last rays.
#include "engine/physics/PhysicsDebug.h"

#include "engine/io/ProcessState.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <array>

namespace engine {

using physics_internal::PhysicsWorld;

namespace {
// Answers counts and contact points straight from the 3D world's records, and keeps recent rays in
// one ring shared by the static methods. The world getters test Exists() before Get() and return
// zero or an empty list when there is no world. RecordRay writes the slot at total modulo
// kRecordedRays, and recentRays derives the order from the same counter, so total must grow by one
// per stored ray.
struct RayRing {
    bool recording = false;
    std::array<PhysicsDebug::RecordedRay, PhysicsDebug::kRecordedRays> rays{};
    long long total = 0;
};
RayRing& PhysicsDebugRays() {
    static RayRing ring;
    return ring;
}
} // namespace

int PhysicsDebug::colliderCount() {
    return PhysicsWorld::Exists() ? static_cast<int>(PhysicsWorld::Get().colliders().size()) : 0;
}

int PhysicsDebug::bodyCount() { return PhysicsWorld::Exists() ? PhysicsWorld::Get().bodyCount() : 0; }

int PhysicsDebug::touchingPairCount() {
    return PhysicsWorld::Exists() ? static_cast<int>(PhysicsWorld::Get().contactPairs().pairs().size()) : 0;
}

std::vector<Vector3> PhysicsDebug::contactPoints() {
    std::vector<Vector3> out;
    if (!PhysicsWorld::Exists()) return out;
    for (const auto& [key, pair] : PhysicsWorld::Get().contactPairs().pairs())
        for (const ContactPoint& c : pair.contacts) out.push_back(c.point());
    return out;
}

void PhysicsDebug::SetRecordingRays(bool on) { PhysicsDebugRays().recording = on; }
bool PhysicsDebug::recordingRays() { return PhysicsDebugRays().recording; }

std::vector<PhysicsDebug::RecordedRay> PhysicsDebug::recentRays() {
    const RayRing& r = PhysicsDebugRays();
    const long long kept = std::min<long long>(r.total, kRecordedRays);
    std::vector<RecordedRay> out;
    out.reserve(static_cast<size_t>(kept));
    // Starts at the oldest kept ray: with total 20, kept is 16 and i runs 4 to 19, reading slots 4
    // to 15, then 0 to 3.
    for (long long i = r.total - kept; i < r.total; ++i) out.push_back(r.rays[static_cast<size_t>(i % kRecordedRays)]);
    return out;
}

long long PhysicsDebug::recordedRayTotal() { return PhysicsDebugRays().total; }

// Zeroing the counter is enough: recentRays reads no slot beyond total, and recording stays as it
// was.
void PhysicsDebug::ClearRecordedRays() { PhysicsDebugRays().total = 0; }

void PhysicsDebug::RecordRay(const Ray& ray, float maxDistance, const Vector3* hitPoint) {
    RayRing& r = PhysicsDebugRays();
    if (!r.recording) return;
    RecordedRay& slot = r.rays[static_cast<size_t>(r.total % kRecordedRays)];
    // A null hitPoint marks a miss, stored with a zero point.
    slot = {ray, maxDistance, hitPoint != nullptr, hitPoint ? *hitPoint : Vector3(0)};
    ++r.total;
}

} // namespace engine

namespace {
// Assigning a fresh ring also turns recording off.
const bool kPhysicsDebugReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "engine: physics debug rays", [] { engine::PhysicsDebugRays() = {}; });
} // namespace
