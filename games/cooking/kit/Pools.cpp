// Pools lent by owner (see the header).
#include "games/cooking/kit/Pools.h"

#include "games/cooking/kit/TimeTrailRenderer.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>

namespace Brasko {

void Poolable::SetOwner(const engine::Ref<engine::GameObject>& owner) {
    // The copy is told first, so inside NewOwner a call to Owner() still gives the previous
    // borrower. The new one is then held weakly: the loan does not keep the borrower alive, and
    // its destruction makes Free() true.
    NewOwner(owner);
    owner_ = owner ? engine::WeakRef<engine::GameObject>(owner) : engine::WeakRef<engine::GameObject>();
}

void Poolable::Dispose() {
    auto owner = Owner();
    if (!owner) return;
    // The copy passes its own owner so that the pool's check on the borrower succeeds. If the pool
    // is gone, it clears the owner itself, and NewOwner is called either way.
    if (auto p = pool.Lock()) p->DisposeInstance(*this, owner);
    else SetOwner(nullptr);
}

void Pool::Start() {
    if (made_) return;
    // Set before the checks, so a missing or unsuitable template is not tried again.
    made_ = true;
    if (!Prefab) return;
    if (!Prefab->GetComponent<Poolable>()) {
        engine::Debug::LogError("The pool's template " + Prefab->name() + " is not lendable");
        return;
    }
    const int n = std::max(0, AmountOfObjects);
    instances.reserve(static_cast<size_t>(n));
    const engine::Ref<Pool> self = SelfRef<Pool>();
    for (int i = 0; i < n; ++i) {
        auto copy = engine::Object::Instantiate(Prefab, transform(), false);
        copy->transform()->SetPosition({9999.0f, 9999.0f, 9999.0f});
        copy->SetActive(true);
        auto poolable = copy->GetComponent<Poolable>();
        // The link must exist before the copy is lent: Dispose returns through it, and a trail
        // reads its width rule from it in NewOwner.
        poolable->pool = self;
        instances.push_back(poolable);
    }
    if (NullInstance) NullInstance->pool = self;
}

void Pool::OnDestroy() { instances.clear(); }

// Scans in order and does not look for an earlier loan, so one borrower asking twice holds two
// copies. With two copies lent to A and B, a third request gets NullInstance; once B's object is
// destroyed, the next request gets B's copy.
engine::Ref<Poolable> Pool::GetInstance(const engine::Ref<engine::GameObject>& borrower) {
    if (!borrower) return NullInstance;
    for (const auto& instance : instances) {
        if (!instance || !instance->Free()) continue;
        instance->SetOwner(borrower);
        return instance;
    }
    return NullInstance;
}

void Pool::DisposeInstance(Poolable& instance, const engine::Ref<engine::GameObject>& borrower) {
    auto owner = instance.Owner();
    // Guards against a late return: a former borrower cannot take away a copy that has since been
    // lent to someone else.
    if (!owner || owner != borrower) return;
    instance.SetOwner(nullptr);
}

int Pool::LentCount() const {
    int n = 0;
    for (const auto& instance : instances)
        if (instance && !instance->Free()) ++n;
    return n;
}

void PoolableTrail::Awake() {
    trans = transform();
    if (!trail) trail = GetComponent<TimeTrailRenderer>();
}

void PoolableTrail::NewOwner(const engine::Ref<engine::GameObject>& owner) {
    // A fresh loan starts as not moved, so the borrower has to call UpdatePosition before this
    // frame's LateUpdate or the trail gives itself back.
    used = false;
    if (!owner || !trail) return;
    auto trailPool = std::dynamic_pointer_cast<TrailPool>(pool.Lock().shared());
    if (!trailPool || !trailPool->OwnerWidth) return;
    const float width = trailPool->OwnerWidth(*owner);
    // An unusable width leaves the one from the template or the previous loan in place.
    if (!std::isfinite(width) || width <= 0.0f) return;
    // Only the first width is set; any further ones keep their values.
    if (trail->widths.empty()) trail->widths.push_back(width);
    else trail->widths.front() = width;
}

PoolableTrail* PoolableTrail::UpdatePosition(const engine::Vector3& position, const engine::Ref<engine::GameObject>&) {
    if (!trans) trans = transform();
    if (std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z))
        trans->SetPosition(position);
    // Marked even when the position was not finite: the trail then stays where it was but remains
    // lent.
    used = true;
    return this;
}

void PoolableTrail::LateUpdate() {
    if (!used) Dispose();
    used = false;
}

PoolableTrail* NullTrailPoolable::UpdatePosition(const engine::Vector3&,
                                                 const engine::Ref<engine::GameObject>& borrower) {
    auto p = pool.Lock();
    if (!p || !borrower) return this;
    auto lent = p->GetInstance(borrower);
    // Getting itself back means the pool is still exhausted.
    if (!lent || lent.get() == this) return this;
    // The real trail is returned without being moved; the caller goes on with the returned pointer
    // to move it.
    if (auto* trail = dynamic_cast<PoolableTrail*>(lent.get())) return trail;
    return this;
}

namespace {

// The far corner where the pools keep their free copies.
constexpr engine::Vector3 kParked{9999.0f, 9999.0f, 9999.0f};

engine::Ref<engine::Component>& BubblesSlot() {
    static engine::Ref<engine::Component>* slot = &GamesKit::Zuduze::detail::SingleSlot("Brasko::BubblesPool");
    return *slot;
}

bool FinitePoint(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

engine::Ref<BubblesPool> BubblesPool::Instance() {
    const engine::Ref<engine::Component>& slot = BubblesSlot();
    if (!slot) return nullptr;
    return engine::Ref<BubblesPool>(std::static_pointer_cast<BubblesPool>(slot.shared()));
}

// Writes only the bubbles slot and does not call the base version, leaving the Pool instance to
// the trail pool.
void BubblesPool::OnEnable() { BubblesSlot() = SelfRef<engine::Component>(); }

void BubblesPool::OnDisable() {
    // Clears the slot only if it still names this pool, so disabling an older pool does not drop a
    // newer one.
    if (BubblesSlot().get() == this) BubblesSlot() = nullptr;
}

void PoolableParticles::Awake() {
    if (!particles) particles = GetComponent<engine::ParticleSystem>();
}

void PoolableParticles::NewOwner(const engine::Ref<engine::GameObject>& owner) {
    if (owner) {
        if (particles) {
            // Cleared before playing so that no particle of the previous loan shows up in the new
            // one.
            particles->Clear();
            particles->Play();
        }
        playing_ = true;
    } else {
        Park();
    }
}

void PoolableParticles::Follow(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!playing_ || !FinitePoint(position) || !std::isfinite(rotation.w) || !std::isfinite(rotation.x) ||
        !std::isfinite(rotation.y) || !std::isfinite(rotation.z))
        return;
    transform()->SetPositionAndRotation(position, rotation);
}

void PoolableParticles::LateUpdate() {
    // A destroyed borrower triggers no NewOwner call, so being free while still marked as playing
    // is the sign of it. Park resets the mark, so this happens once per loan.
    if (playing_ && Free()) Park();
}

void PoolableParticles::Park() {
    if (particles) {
        particles->Stop();
        particles->Clear();
    }
    playing_ = false;
    if (auto t = transform()) t->SetPosition(kParked);
}

} // namespace Brasko
