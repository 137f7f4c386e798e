// The plant's attachment points (CharacterAttachmentPoints.h).
#include "games/plant_lab/character/CharacterAttachmentPoints.h"

#include "games/plant_lab/base/Utils.h"
#include "games/plant_lab/character/Accessory.h"
#include "games/plant_lab/character/AttachmentPointKinds.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/EyeAccessory.h"
#include "games/plant_lab/character/MouthAccessory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Gruvio {

using engine::Ref;
using engine::Transform;

namespace {

// Like the mouth test below, this goes by the point's kind alone, so a point counts before any
// accessory sits on it. A null point tests false, so callers may pass list entries unchecked.
bool AttachmentPointsIsEye(const Ref<AttachmentPoint>& p) { return p && p->type == AttachmentPointType::Eye; }
bool AttachmentPointsIsMouth(const Ref<AttachmentPoint>& p) { return p && p->type == AttachmentPointType::Mouth; }

} // namespace

// [SECTION] Set-up

void CharacterAttachmentPoints::OnAfterInstantiate(const engine::CloneMap& map) {
    // Each reference is swapped in place, hence the non-const loop variables. The three effect and
    // look-at transforms must be remapped before Setup, because set-up keeps those that are
    // already set and would go on using the template's.
    map.Remap(_character);
    for (auto& point : _attachmentPoints) map.Remap(point);
    for (auto& point : _activeAttachmentPoints) map.Remap(point);
    map.Remap(topParticleSystemAttachmentTransform);
    map.Remap(mainParticleSystemAttachTransform);
    map.Remap(lookAtTransform);
    map.Remap(_pickedAccessoryAttachmentPointInfo.transform);
    map.Remap(_pickedAccessoryAttachmentPointInfo.attachmentPoint);
}

// The order matters: the points must be gathered first, since binding, the transform search and
// the index list all read them. An authored list is kept; the search under the plant runs only
// when the list is empty.
void CharacterAttachmentPoints::Setup(const Ref<CharacterPlant>& character) {
    _character = character;
    if (_attachmentPoints.empty() && character)
        _attachmentPoints = character->gameObject()->GetComponentsInChildren<AttachmentPoint>(true);
    SetupAttachmentPoints(_attachmentPoints);
    _activeAttachmentPoints.clear();
    SetupOptionalAttachmentTransforms();
    // The index list is built once here and is not extended when TryAttach appends sub-points.
    _spareRandomIndices = Utils::PopulateIndexArray(static_cast<int>(_attachmentPoints.size()));
}

// Runs at set-up for the whole list and again from TryAttach for the sub-points an accessory
// brings, so both get the same binding. Without a blueprint the points are still tied to the
// character, but get no plant type and no scaling.
void CharacterAttachmentPoints::SetupAttachmentPoints(const std::vector<Ref<AttachmentPoint>>& points) {
    const auto& blueprint = _character ? _character->blueprint : nullptr;
    for (const auto& point : points) {
        if (!point) continue;
        point->character = _character;
        if (blueprint) point->plantTypeID = blueprint->type;
        // The factor multiplies the scale the point has now: 1.0 becomes 0.7, and a second pass
        // over the same point would make it 0.49. Hand each point in only once.
        if (blueprint && blueprint->group == PlantGroupID::Algae &&
            (point->type == AttachmentPointType::Branch || point->type == AttachmentPointType::Blob)) {
            auto t = point->transform();
            t->SetLocalScale(t->localScale() * 0.7f);
        }
    }
}

// Transforms that are already set are left alone; the others are searched for and fall back to the
// plant's own transform. Without a character that fallback is null too.
void CharacterAttachmentPoints::SetupOptionalAttachmentTransforms() {
    const Ref<Transform> plant = _character ? _character->transform() : nullptr;
    if (!mainParticleSystemAttachTransform) {
        mainParticleSystemAttachTransform = DefaultMainParticleSystemAttachmentTransform();
        if (!mainParticleSystemAttachTransform) mainParticleSystemAttachTransform = plant;
    }
    // The walk runs even when the top transform is authored, because it also yields the highest
    // free transform, where a picked accessory will hang.
    Ref<Transform> highestFree;
    if (plant) {
        auto top = TopParticleSystemAttachmentTransform(plant, &highestFree);
        if (!topParticleSystemAttachmentTransform) topParticleSystemAttachmentTransform = top ? top : plant;
    }
    _pickedAccessoryAttachmentPointInfo.transform = highestFree;
    _pickedAccessoryAttachmentPointInfo.attachmentPoint = nullptr;
    // The free transform may be a plain one with no point on it; the info's point then stays null
    // while its transform is still set.
    for (const auto& point : _attachmentPoints)
        if (point && highestFree && point->transform().get() == highestFree.get()) {
            _pickedAccessoryAttachmentPointInfo.attachmentPoint = point;
            point->AttachPickedAccessory(nullptr, nullptr);
            break;
        }
    if (!lookAtTransform) {
        lookAtTransform = LookAtTransform();
        if (!lookAtTransform) lookAtTransform = plant;
    }
}

// A picked flower of the lab goes back to its pool.
void CharacterAttachmentPoints::Unsetup() {
    // The member is emptied before the release call, so code reached from ReleasePicked already
    // finds no picked accessory here, and a second Unsetup does nothing.
    auto picked = std::move(_pickedAccessoryAttached);
    _pickedAccessoryAttached = nullptr;
    if (picked) picked->ReleasePicked();
}

// [SECTION] Attaching

bool CharacterAttachmentPoints::TryAttach(AccessoryID id, const Ref<AttachmentPoint>& point) {
    // A refusal, here or from the point's own Attach, returns false before the lists of this class
    // are touched.
    if (!point || !point->InterestedIn(id)) return false;
    auto accessory = point->Attach(id);
    if (!accessory) return false;
    if (_character) SetPersonality(point, _character->GetPersonality());
    // Sub-points are bound to the plant first and then appended at the end, so the index loops of
    // AttachAll and AttachPrefilled still reach them in the same call. They become active only
    // once they take an accessory themselves.
    if (!accessory->subAttachmentPoints.empty()) {
        SetupAttachmentPoints(accessory->subAttachmentPoints);
        for (const auto& sub : accessory->subAttachmentPoints)
            if (sub) _attachmentPoints.push_back(sub);
    }
    _activeAttachmentPoints.push_back(point);
    return true;
}

void CharacterAttachmentPoints::Attach(AccessoryID id) {
    for (std::size_t i = 0; i < _attachmentPoints.size(); ++i)
        if (TryAttach(id, _attachmentPoints[i])) return;
}

void CharacterAttachmentPoints::AttachAll(AccessoryID id) {
    // By index: the points an accessory brings join the walk.
    for (std::size_t i = 0; i < _attachmentPoints.size(); ++i) TryAttach(id, _attachmentPoints[i]);
}

void CharacterAttachmentPoints::AttachPrefilled(const Ref<PlantBlueprint>& blueprint) {
    if (!blueprint) return;
    for (std::size_t i = 0; i < _attachmentPoints.size(); ++i) {
        // Held as a copy, since TryAttach can append to the list and move its elements while the
        // point is still in use.
        const auto point = _attachmentPoints[i];
        if (!point || !point->prefilled || point->HasAccessory()) continue;
        AccessoryID id = blueprint->GetAccessoryOfType(point->type);
        // Eyes follow the parent plant when there is one: first the eye of its cross-breed data,
        // then its blueprint's eye, and only then this plant's own. If the parent is cross-bred
        // but its eyeID is None, the parent blueprint's eye is taken, provided that is not None.
        if (point->type == AttachmentPointType::Eye && _character && _character->parentPlant) {
            const auto& parent = _character->parentPlant;
            AccessoryID chosen = AccessoryID::None;
            if (parent->saveData && parent->saveData->isCrossBred) chosen = parent->saveData->crossBreedData.eyeID;
            if (chosen == AccessoryID::None && parent->blueprint) chosen = parent->blueprint->eyeAccessory;
            if (chosen != AccessoryID::None) id = chosen;
        }
        TryAttach(id, point);
    }
}

CharacterAttachmentPoints::PickedAccessoryAttachmentPointInfo CharacterAttachmentPoints::AttachPickedAccessory(
    const Ref<Accessory>& accessory, Ref<Accessory>* oldPickedAccessory) {
    // Only the record changes here: nothing is released or moved. The previous accessory is handed
    // out through the pointer, which may be null, and the caller hangs the new one at the returned
    // place, whose transform can be null. Passing a null accessory clears the record.
    if (oldPickedAccessory) *oldPickedAccessory = _pickedAccessoryAttached;
    _pickedAccessoryAttached = accessory;
    return _pickedAccessoryAttachmentPointInfo;
}

void CharacterAttachmentPoints::SetGlobalConfigurations(const Ref<PlantBlueprint>& blueprint) {
    if (!blueprint) return;
    // Drawn once before the loop, so that all eyes share the same phase in Synced mode.
    const float r = engine::Random::value();
    const float plantHeight = _character ? _character->transform()->position().y : 0.0f;
    for (const auto& point : _attachmentPoints) {
        auto eye = point ? point->GetAccessory<EyeAccessory>() : nullptr;
        if (!eye) continue;
        float phase = r;
        switch (blueprint->eyePlayback) {
        case EyePlaybacksMode::Synced: phase = r; break;
        case EyePlaybacksMode::FullRandom: phase = engine::Random::value(); break;
        case EyePlaybacksMode::VerticalOffset:
            // The phase falls from 1 towards 0 over every 10 units of height above the plant, then
            // repeats. An eye 2.5 units up gets 1 - 0.25 = 0.75, and so does one at 12.5, as fmod
            // drops the whole part of 1.25.
            phase = 1.0f - std::fmod((eye->transform()->position().y - plantHeight) / 10.0f, 1.0f);
            break;
        case EyePlaybacksMode::RandomButKeepSegmentSynced: {
            // Seeding with the grandparent's instance id makes the next draw the same for every
            // eye below that grandparent, so a segment's eyes stay in step without storing a
            // phase. Eyes without a grandparent share seed 0.
            auto parent = eye->transform()->parent();
            auto grandparent = parent ? parent->parent() : nullptr;
            const int64_t id = grandparent ? grandparent->GetInstanceID() : 0;
            engine::Random::InitState(static_cast<uint32_t>(id));
            phase = engine::Random::value();
            break;
        }
        }
        eye->SetStateNormalizedTime(phase);
    }
}

// The point's kind decides which accessory type is asked for; points of other kinds are ignored.
// TryAttach calls this after attaching, since there is no accessory to set before that.
void CharacterAttachmentPoints::SetPersonality(const Ref<AttachmentPoint>& point, PersonalityType personality) {
    if (!point) return;
    if (point->type == AttachmentPointType::Eye) {
        if (auto eye = point->GetAccessory<EyeAccessory>()) eye->SetPersonality(personality);
    } else if (point->type == AttachmentPointType::Mouth) {
        if (auto mouth = point->GetAccessory<MouthAccessory>()) mouth->SetPersonality(personality);
    }
}

// [SECTION] Queries

std::vector<CharacterAttachmentPoints::PointView> CharacterAttachmentPoints::PointViews() const {
    std::vector<PointView> views;
    for (const auto& point : _attachmentPoints) {
        // Null points are left out, so an index into the result need not match the index in the
        // point list.
        if (!point) continue;
        const AccessoryID carried =
            point->accessory() && point->accessory()->blueprint ? point->accessory()->blueprint->id : AccessoryID::None;
        views.push_back({point->type, carried});
    }
    return views;
}

Ref<AttachmentPoint> CharacterAttachmentPoints::GetRandomAvailableAttachmentPoint() {
    const int n = static_cast<int>(_attachmentPoints.size());
    // Makes as many draws as there are points, and one point can come up more than once. Null
    // therefore means that no draw hit a free point, not that none is free. With an empty list
    // nothing is drawn.
    for (int i = 0; i < n; ++i) {
        const auto& point = _attachmentPoints[static_cast<std::size_t>(engine::Random::Range(0, n))];
        if (point && !point->HasAccessory()) return point;
    }
    return nullptr;
}

Ref<AttachmentPoint> CharacterAttachmentPoints::GetRandomAvailableAttachmentPointForType(
    AttachmentPointType type, bool selectAttachmentPointsWithPickedAccessories) {
    // The indices are shuffled, not the points, because other methods depend on the points' order,
    // such as those that return the first mouth. Taking the first match in shuffled order picks
    // among the fitting points and finds one if the index list holds any.
    Utils::ShuffleArray(_spareRandomIndices);
    for (int index : _spareRandomIndices) {
        // The index list can outlast the points: OnDestroy empties the points but not the indices.
        if (index < 0 || index >= static_cast<int>(_attachmentPoints.size())) continue;
        const auto& point = _attachmentPoints[static_cast<std::size_t>(index)];
        if (!point || point->type != type) continue;
        // With the flag set, a point that is occupied by a picked accessory counts as available
        // too.
        if (!point->HasAccessory() ||
            (selectAttachmentPointsWithPickedAccessories && point->hasPickedAttachedAccessory))
            return point;
    }
    return nullptr;
}

void CharacterAttachmentPoints::Tick() {
    // Only points that took an accessory through TryAttach are ticked, in attach order.
    for (const auto& point : _activeAttachmentPoints)
        if (point) point->Tick();
}

void CharacterAttachmentPoints::LateTick() {
    for (const auto& point : _activeAttachmentPoints)
        if (point) point->LateTick();
}

void CharacterAttachmentPoints::AnimateHappyReaction() {
    for (const auto& point : _activeAttachmentPoints)
        if (auto animated = point ? point->GetAccessory<AnimatedAccessory>() : nullptr)
            animated->AnimateHappyReaction();
}

void CharacterAttachmentPoints::AnimateEyeReaction(int animID) {
    for (const auto& point : _activeAttachmentPoints)
        if (auto eye = point ? point->GetAccessory<EyeAccessory>() : nullptr) eye->AnimateID(animID, false);
}

void CharacterAttachmentPoints::AnimateMouthReaction(int animID) {
    for (const auto& point : _attachmentPoints)
        if (auto mouth = point ? point->GetAccessory<MouthAccessory>() : nullptr) mouth->AnimateID(animID, false);
}

std::vector<Ref<engine::Renderer>> CharacterAttachmentPoints::GetActiveColorSwapRenderers() const {
    std::vector<Ref<engine::Renderer>> renderers;
    // The result is a new list: the renderers of each accessory stay together, and the accessories
    // follow in attach order.
    for (const auto& point : _activeAttachmentPoints) {
        if (!point || !point->accessory()) continue;
        const auto& own = point->accessory()->GetColorSwapRenderers();
        renderers.insert(renderers.end(), own.begin(), own.end());
    }
    return renderers;
}

Ref<Transform> CharacterAttachmentPoints::GetMouthTransform() const {
    for (const auto& point : _attachmentPoints)
        if (point && point->GetAccessory<MouthAccessory>()) return point->transform();
    return nullptr;
}

std::vector<Ref<Transform>> CharacterAttachmentPoints::GetMouthTransforms() const {
    std::vector<Ref<Transform>> mouths;
    for (const auto& point : _attachmentPoints)
        if (point && point->GetAccessory<MouthAccessory>()) mouths.push_back(point->transform());
    return mouths;
}

Ref<engine::Component> CharacterAttachmentPoints::GetMouthAccessory() const {
    for (const auto& point : _attachmentPoints)
        if (auto mouth = point ? point->GetAccessory<MouthAccessory>() : nullptr) return mouth;
    return nullptr;
}

engine::Vector3 CharacterAttachmentPoints::CentroidOfMouthAndEyeAttachments() const {
    engine::Vector3 sum(0.0f);
    int count = 0;
    for (const auto& point : _attachmentPoints)
        if (AttachmentPointsIsMouth(point)) {
            sum += point->transform()->position();
            ++count;
        }
    if (count > 0) return sum / static_cast<float>(count);
    return _character ? _character->transform()->position() : engine::Vector3(0.0f);
}

Ref<Transform> CharacterAttachmentPoints::DefaultMainParticleSystemAttachmentTransform() const {
    // Two separate passes let a mouth win over an eye that comes earlier in the list. Both go by
    // kind, so this works at set-up, before anything is attached.
    for (const auto& point : _attachmentPoints)
        if (AttachmentPointsIsMouth(point)) return point->transform();
    for (const auto& point : _attachmentPoints)
        if (AttachmentPointsIsEye(point)) return point->transform();
    return nullptr;
}

// A transform without a point on it is available. One with a point is ruled out when that point is
// prefilled, an eye or a mouth; whether it carries an accessory now is not looked at.
bool CharacterAttachmentPoints::IsAvailableAttachmentPoint(const Ref<Transform>& transform) const {
    if (!transform) return false;
    for (const auto& point : _attachmentPoints)
        if (point && point->transform().get() == transform.get())
            return !(point->prefilled || point->type == AttachmentPointType::Eye ||
                     point->type == AttachmentPointType::Mouth);
    return true;
}

Ref<Transform> CharacterAttachmentPoints::TopParticleSystemAttachmentTransform(const Ref<Transform>& parent,
                                                                               Ref<Transform>* free) const {
    if (!parent) {
        if (free) *free = nullptr;
        return nullptr;
    }
    // The parent itself is the first candidate, and each child's subtree reports its own best.
    // Heights are world heights and must be strictly greater to win, so on a tie the parent or the
    // earlier child stays: a parent at 1 with two children at 2 yields the first child.
    Ref<Transform> best = parent;
    float bestHeight = parent->position().y;
    Ref<Transform> bestFree = IsAvailableAttachmentPoint(parent) ? parent : nullptr;
    float freeHeight = bestFree ? parent->position().y : -1.0f;
    for (int i = 0; i < parent->childCount(); ++i) {
        Ref<Transform> childFree;
        auto child = TopParticleSystemAttachmentTransform(parent->GetChild(i), &childFree);
        if (child && child->position().y > bestHeight) {
            best = child;
            bestHeight = child->position().y;
        }
        if (childFree && IsAvailableAttachmentPoint(childFree) && childFree->position().y > freeHeight) {
            bestFree = childFree;
            freeHeight = childFree->position().y;
        }
    }
    // Both results come from one walk; the free one is null when no transform qualified.
    if (free) *free = bestFree;
    return best;
}

Ref<Transform> CharacterAttachmentPoints::LookAtTransform() const {
    Ref<AttachmentPoint> mouth;
    std::vector<Ref<AttachmentPoint>> eyes;
    engine::Vector3 mean(0.0f);
    for (const auto& point : _attachmentPoints) {
        if (AttachmentPointsIsMouth(point)) mouth = point;
        if (AttachmentPointsIsEye(point)) {
            eyes.push_back(point);
            mean += point->transform()->position();
        }
    }
    // No eyes also counts as even, so a mouth alone is enough. With several mouth points the last
    // in the list is used.
    if (mouth && eyes.size() % 2 == 0) return mouth->transform();
    if (eyes.empty()) return nullptr;
    mean /= static_cast<float>(eyes.size());
    Ref<Transform> best = mouth ? mouth->transform() : nullptr;
    float bestDistance = 10000.0f;
    for (const auto& eye : eyes) {
        // Eyes at x = -1, 0 and 1 have their mean at 0, so the middle one wins. Squared distances
        // give the same order as real ones without a square root. At equal distances the earlier
        // eye stays, and an eye 100 units or more from the mean is not considered.
        const engine::Vector3 d = eye->transform()->position() - mean;
        const float squared = glm::dot(d, d);
        if (squared < bestDistance) {
            bestDistance = squared;
            best = eye->transform();
        }
    }
    return best;
}

// Clearing the picked accessory here only drops the reference. Unsetup is what returns it to its
// pool, so it has to run before this.
void CharacterAttachmentPoints::OnDestroy() {
    _character = nullptr;
    _attachmentPoints.clear();
    _activeAttachmentPoints.clear();
    topParticleSystemAttachmentTransform = nullptr;
    mainParticleSystemAttachTransform = nullptr;
    lookAtTransform = nullptr;
    _pickedAccessoryAttached = nullptr;
    _pickedAccessoryAttachmentPointInfo = {};
}

} // namespace Gruvio
