// The toy box: its tap, the toys it shoots out and lays out, their return, and its bookkeeping.
#include "games/elements_lab/lab/ToyBox.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/creature/BlobStatusData.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/STColliderButton.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/Box2DApi.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

namespace Zintra {

namespace {

// A toy leaves the box leftwards and up, spinning.
constexpr B2Vec2 kToyShotVelocity{-10.0f, 10.0f};
constexpr float kToyShotSpin = 5.0f;
// The clip counts as played out from this far on.
constexpr float kToyBoxClipDone = 0.99f;

bool ToyBoxCreatureIsGas(const BlobController& bc) { return bc.Form() == BlobShapeType::GAS; }

} // namespace

// Copies the authored fields only. The state and subscribed_ take their defaults, so a copied box
// starts with no toys out and makes its own subscription in Start. A new authored field has to be
// added to this list by hand, or copies lose it.
ToyBox::ToyBox(const ToyBox& other)
    : SingleBehaviour<ToyBox>(other), ToyReturn(other), MaxToyAmmo(other.MaxToyAmmo), ToyPrefabs(other.ToyPrefabs),
      MagneticToysAmongPrefabs(other.MagneticToysAmongPrefabs), btn(other.btn), Opening(other.Opening),
      PlacementsForMagneticToys(other.PlacementsForMagneticToys), DELETE_RANGE(other.DELETE_RANGE) {}

void ToyBox::Start() {
    if (btn) {
        btn->OnSTColliderButtonRelease.Add(this, &ToyBox::ShotRandomToy);
        subscribed_ = true;
    } else {
        engine::Debug::LogWarning("[ToyBox] the box has no button; a tap on it does nothing");
    }
    // The ammo and the toy list must be filled before PlaceMagneticToy runs below, since it draws
    // on both.
    ammo = MaxToyAmmo;
    trans = transform();
    anim = GetComponent<engine::Animation>();
    prefabList.clear();
    for (const auto& prefab : ToyPrefabs)
        if (prefab) prefabList.push_back(prefab);
    activeToys.clear();
    bc = BlobController::Instance();
    AudioManager::PreLoad(kToyPickSound);
    if (!bc || !bc->MainDescription) return;
    // A gas creature does not count as charged, whatever its voltage; one that is Magnetic gets
    // its toy in any form.
    const bool charged = bc->StatusData && bc->StatusData->EffectVoltage >= 0.2f && !ToyBoxCreatureIsGas(*bc);
    if (bc->MainDescription->Magnetic || charged) PlaceMagneticToy();
}

void ToyBox::OnDestroy() {
    // The handler is removed while btn is still set, and only if Start added it.
    if (subscribed_ && btn) btn->OnSTColliderButtonRelease.Remove(this, &ToyBox::ShotRandomToy);
    subscribed_ = false;
    // The toys it shot, the creature and its own button hold their objects, which hold the box
    // back: they are dropped with it.
    ToyPrefabs.clear();
    btn = nullptr;
    Opening = nullptr;
    PlacementsForMagneticToys.clear();
    prefabList.clear();
    activeToys.clear();
    bc = nullptr;
    trans = nullptr;
    anim = nullptr;
}

engine::Vector3 ToyBox::OpeningPosition() const {
    if (Opening) return Opening->position();
    return transform() ? transform()->position() : engine::Vector3(0.0f);
}

bool ToyBox::NearOpening(engine::Vector3 p) const {
    const engine::Vector3 o = OpeningPosition();
    const engine::Vector2 d(p.x - o.x, p.y - o.y);
    // Depth is ignored. With the opening at (0, 0) and a range of 4, the point (1, -3) is about
    // 3.2 away and counts, while (3, 3) is about 4.2 away and does not. The floor is a fixed 4
    // below the opening, so it only has an effect when DELETE_RANGE is larger than 4.
    return p.y > o.y - 4.0f && glm::length(d) < DELETE_RANGE;
}

// Creates a toy and enters it in the books; ammo and activeToys change only on success. The caller
// takes the template out of prefabList beforehand and puts it back when null is returned.
engine::Ref<ToyDrag> ToyBox::MakeToy(const engine::Ref<engine::GameObject>& prefab, engine::Vector3 at) {
    auto root = transform()->root();
    auto toy = engine::Object::Instantiate(prefab, root, false);
    if (!toy) return nullptr;
    toy->transform()->SetPosition(at);
    auto drag = toy->GetComponent<ToyDrag>();
    if (!drag) {
        engine::Debug::LogWarning("[ToyBox] a toy template carries no toy drag; it stays in the box");
        engine::Object::Destroy(toy);
        return nullptr;
    }
    // The toy remembers its template so that RemoveToy can put it back into prefabList.
    drag->ToyPrefab = prefab;
    drag->ToyBox = engine::Ref<ToyReturn>(SelfRef<ToyBox>());
    drag->DestoyOnDrop = false;
    activeToys.push_back(drag);
    ammo -= 1;
    return drag;
}

// The toy laid out uses up one ammo like a shot one: with MaxToyAmmo at 3, two more can come out
// until one returns. Each failure only logs and leaves the box as it was.
void ToyBox::PlaceMagneticToy() {
    if (MagneticToysAmongPrefabs.empty() || PlacementsForMagneticToys.empty()) {
        engine::Debug::LogWarning("[ToyBox] no magnetic toy or no place for one; none is laid out");
        return;
    }
    const int pick = MagneticToysAmongPrefabs[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(MagneticToysAmongPrefabs.size())))];
    // The authored index counts in prefabList, which skips empty entries of ToyPrefabs: from A,
    // empty, B the toy B has index 1. It therefore fits only while nothing has been taken out yet.
    if (pick < 0 || static_cast<size_t>(pick) >= prefabList.size() || !prefabList[static_cast<size_t>(pick)]) {
        engine::Debug::LogWarning("[ToyBox] the magnetic toy index " + std::to_string(pick) + " is not among the " +
                                  std::to_string(prefabList.size()) + " toys; none is laid out");
        return;
    }
    const auto& place = PlacementsForMagneticToys[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(PlacementsForMagneticToys.size())))];
    if (!place) {
        engine::Debug::LogWarning("[ToyBox] a magnetic toy's place is missing; none is laid out");
        return;
    }
    // Held by value, because the erase below destroys the list's own element.
    const auto prefab = prefabList[static_cast<size_t>(pick)];
    prefabList.erase(prefabList.begin() + pick);
    if (!MakeToy(prefab, place->position())) prefabList.push_back(prefab);
}

void ToyBox::ShotRandomToy(STColliderButton& /*button*/) {
    // The child is putting a toy back, or the creature lies at the opening: nothing at all.
    for (const auto& toy : activeToys)
        if (toy && toy->Draging && NearOpening(toy->transform()->position())) return;
    // These first checks come before the animation, so they leave the box still; the ammo and
    // explosion checks come after it, so the box moves even when no toy follows.
    if (bc && bc->GetBlobDrag() && NearOpening(bc->transform()->position())) return;
    if (anim) {
        const engine::AnimationState* state = anim->GetState(kClickedClip);
        // A tap during the clip is dropped, which also limits how fast toys can be shot: halfway
        // through, at 0.5, nothing happens. A box without an Animation has no such limit.
        if (anim->isPlaying() && state && state->normalizedTime() < kToyBoxClipDone) return;
        anim->Rewind();
        anim->Play(kClickedClip);
    }
    if (ammo < 1 || (bc && bc->Exploded())) return;
    if (prefabList.empty()) {
        engine::Debug::LogWarning("[ToyBox] the box is empty though a toy may come out; nothing comes");
        return;
    }
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(prefabList.size())));
    const auto prefab = prefabList[pick];
    // Taken out before the toy is made, as MakeToy expects; the failure branch below returns it.
    prefabList.erase(prefabList.begin() + static_cast<std::ptrdiff_t>(pick));
    auto toy = MakeToy(prefab, OpeningPosition());
    if (!toy) {
        prefabList.push_back(prefab);
        return;
    }
    if (auto body = toy->GetComponent<GamesKit::B2DBody>()) {
        // A toy made a moment ago may not have been started yet, and the velocities can only be
        // set once its Box2D body exists.
        if (!body->Started()) body->Start();
        if (body->body) {
            GamesKit::Box2DApi::SetLinearVelocity(body->body, kToyShotVelocity);
            GamesKit::Box2DApi::SetAngularVelocity(body->body, kToyShotSpin);
        }
    }
    AudioManager::Play(kToyPickSound, false);
}

void ToyBox::Update() {
    // Empty references must go first, because the next loop uses each toy without a check.
    std::erase_if(activeToys, [](const engine::Ref<ToyDrag>& toy) { return !toy; });
    // Worked out anew every frame, so carrying a toy away from the opening clears the flag again.
    for (const auto& toy : activeToys) toy->DestoyOnDrop = NearOpening(toy->transform()->position());
}

// Undoes MakeToy's bookkeeping when a toy goes back in. The toy is still read after its entry has
// left activeToys, so the caller must keep it alive throughout the call.
void ToyBox::RemoveToy(ToyDrag& toy) {
    std::erase_if(activeToys, [&](const engine::Ref<ToyDrag>& t) { return !t || t.get() == &toy; });
    // The cap keeps ammo from passing MaxToyAmmo: with a maximum of 3, 2 becomes 3 and 3 stays 3.
    ammo = std::min(ammo + 1, MaxToyAmmo);
    if (toy.ToyPrefab) prefabList.push_back(toy.ToyPrefab);
    AudioManager::Play(kToyPickSound, false);
}

void ToyBox::ReleaseStickyJoints(B2Handle body) {
    // Looks the creature up again in case there was none when Start ran; without one there is
    // nothing to release.
    if (!bc) bc = BlobController::Instance();
    if (bc) bc->RemoveStickConnectedTo(body);
}

} // namespace Zintra
