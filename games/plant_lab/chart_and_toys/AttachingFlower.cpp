// The attaching flower (see the header).
#include "games/plant_lab/chart_and_toys/AttachingFlower.h"

#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/base/Utils.h"
#include "games/plant_lab/character/AttachmentPoint.h"
#include "games/plant_lab/character/BopAnimation.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/chart_and_toys/ToyManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Gruvio {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Carries one flower from lying on the floor, through a timed flight, to sitting on a plant, and
// back to its pool. Setup puts back everything an earlier landing changed and deals the next look
// from an order shared by the flowers. TryAttachToPlant settles the target before the flight
// starts, and Tick then advances the state machine: AttachingTick moves the flower and ends in
// Land, or in Free when no target is left. Plant, target and replaced flower are held weakly, so
// they are locked again at each use and may vanish mid-flight.
int AttachingFlower::_meshIterator = -1;
std::vector<int> AttachingFlower::_meshRandomIndices;

namespace {

// Registered during static initialisation. The reset puts the iterator back to -1, which makes the
// next Setup draw a new start and a new order.
const bool kFlowerOrderReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                              "flowers: the shared mesh order", [] {
                                                                  AttachingFlower::_meshIterator = -1;
                                                                  AttachingFlower::_meshRandomIndices.clear();
                                                              });

// Looks through a cross-breed to its base type. A null plant or one without a blueprint gives
// None, so the comparisons with a named type below simply fail.
PlantTypeID BaseType(const Ref<CharacterPlant>& plant) {
    return plant && plant->blueprint ? plant->blueprint->GetNonCrossBreedBasePlantType() : PlantTypeID::None;
}

} // namespace

// [SECTION] Laying on the floor ---------------------------------------------------------------------

void AttachingFlower::Setup() {
    (void)kFlowerOrderReset;
    auto t = transform();
    _state = State::Idle;
    _targetAttachmentPoint = {};
    _targetAttachmentPointTransform = {};
    _targetCharacter = {};
    _oldAttachingFlower = {};
    _originalPosition = t->position();
    _isDettaching = false;
    // None differs from both kinds of place, so the SetMesh call below sizes the look afresh.
    _meshType = AttachmentPointType::None;
    _attachmentLerp = 0.0f;
    // Taken only while no living home is known, so a home set from outside wins and a flower laid
    // again keeps its first one.
    if (!homeParent.Lock()) homeParent = t->parent();
    if (auto bop = gameObject()->GetComponent<BopAnimation>()) bop->SetEnabled(true);
    t->SetLocalScale(Vector3(1.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));

    // Looked up once, on the first set-up, while the renderer still wears its floor material. Land
    // swaps that material, and a later lookup would record the attached one as the original.
    if (!_renderer) {
        _renderer = gameObject()->GetComponentInChildren<engine::Renderer>(true);
        if (_renderer) _notAttachedMaterial = _renderer->sharedMaterial();
    }
    if (!_meshFilter && _renderer) _meshFilter = _renderer->gameObject()->GetComponent<engine::MeshFilter>();
    if (_renderer) {
        _renderer->SetSharedMaterial(_notAttachedMaterial);
        auto r = _renderer->transform();
        // An x scale of zero means the renderer's pose has not been recorded yet. Later set-ups
        // restore it, because SetMesh multiplies the scale and moves the renderer from wherever
        // they stand.
        if (_originalRendererScale.x == 0.0f) {
            _originalRendererScale = r->localScale();
            _originalRendererLocalPos = r->localPosition();
            _originalRendererLocalRotation = r->localRotation();
        } else {
            r->SetLocalScale(_originalRendererScale);
            r->SetLocalPosition(_originalRendererLocalPos);
            r->SetLocalRotation(_originalRendererLocalRotation);
        }
    }

    // The pairs keep together; a blob list shorter than the branch list is padded with branch looks.
    if (!_hasAuthoredMeshes) {
        _authoredBranchMeshes = branchMeshes;
        _authoredBlobMeshes = blobMeshes;
        // Forces one blob look per branch look: with 3 branch and 2 blob meshes the third blob
        // entry becomes the third branch mesh, and surplus blob meshes are dropped.
        _authoredBlobMeshes.resize(_authoredBranchMeshes.size());
        for (std::size_t i = 0; i < _authoredBlobMeshes.size(); ++i)
            if (!_authoredBlobMeshes[i]) _authoredBlobMeshes[i] = _authoredBranchMeshes[i];
        _hasAuthoredMeshes = true;
    }
    const int n = static_cast<int>(_authoredBranchMeshes.size());
    if (n == 0) {
        engine::Debug::LogWarning("[Lab] A flower without looks lies on the floor bare");
        Appear();
        return;
    }
    // The order is drawn for the first flower, and again when a flower has a different number of
    // looks, since the old indices would not fit its lists.
    if (_meshIterator < 0 || static_cast<int>(_meshRandomIndices.size()) != n) {
        _meshIterator = engine::Random::Range(0, n);
        _meshRandomIndices = Utils::PopulateIndexArray(n);
        Utils::ShuffleArray(_meshRandomIndices);
    }
    // The shared order over the authored looks (taken from the authored lists each time, so a
    // flower laid again is not shuffled a second time).
    branchMeshes.assign(static_cast<std::size_t>(n), nullptr);
    blobMeshes.assign(static_cast<std::size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        // One index picks from both lists, so entry i of the branch looks stays paired with entry
        // i of the blob looks.
        const int from = std::clamp(_meshRandomIndices[static_cast<std::size_t>(i)], 0, n - 1);
        branchMeshes[static_cast<std::size_t>(i)] = _authoredBranchMeshes[static_cast<std::size_t>(from)];
        blobMeshes[static_cast<std::size_t>(i)] = _authoredBlobMeshes[static_cast<std::size_t>(from)];
    }
    _meshIterator = std::clamp(_meshIterator, 0, n - 1);
    SetMesh(_meshIterator, AttachmentPointType::Branch);
    // Wraps around: with 3 looks and a start at 2, successive flowers get entries 2, 0 and 1
    // before a look repeats.
    _meshIterator = (_meshIterator + 1) % n;
    Appear();
}

void AttachingFlower::Appear() {
    _isDettaching = false;
    // Flowers laid within the first 0.8 seconds of a level are simply there, without the pop.
    if (playAppear && engine::Time::timeSinceLevelLoad() > 0.8f) {
        playAppear();
        if (auto bop = gameObject()->GetComponentInChildren<BopAnimation>(true)) bop->SetEnabled(true);
    }
}

// Changes the mesh first, because the sizing and the lift below measure the renderer's bounds with
// the new mesh in place. Any type other than Branch takes the blob looks.
void AttachingFlower::SetMesh(int index, AttachmentPointType attachmentType) {
    const auto& looks = attachmentType == AttachmentPointType::Branch ? branchMeshes : blobMeshes;
    if (looks.empty()) return;
    _meshIndex = std::clamp(index, 0, static_cast<int>(looks.size()) - 1);
    if (_meshFilter) _meshFilter->SetSharedMesh(looks[static_cast<std::size_t>(_meshIndex)]);
    // Without a renderer the index and type are still recorded, so Land can compare them later.
    if (!_renderer) {
        _meshType = attachmentType;
        return;
    }
    auto r = _renderer->transform();
    const auto target = _targetCharacter.Lock();
    const PlantTypeID base = BaseType(target);
    // Sized only when the kind of place changes; a second call for the same kind would otherwise
    // draw another random size.
    if (attachmentType != _meshType) {
        const float lo = std::min(minMaxSize.x, minMaxSize.y), hi = std::max(minMaxSize.x, minMaxSize.y);
        const float size = lo < hi ? engine::Random::Range(lo, hi) : lo;
        float factor = 1.0f;
        if (attachmentType != AttachmentPointType::Branch)
            factor = target && target->GetPlantType() == PlantTypeID::FernAmaumau ? 5.0f / 7.0f : 1.0f;
        const float diagonal = glm::length(_renderer->bounds().size());
        // Scales so that the bounds' diagonal becomes the chosen size: at local scale 1, diagonal
        // 2 and size 0.44 the new scale is 0.22. A missing or empty mesh can give a zero diagonal,
        // which the check below turns away.
        const float scale = r->localScale().x * size * factor / diagonal;
        if (std::isfinite(scale) && diagonal > 1e-6f) r->SetLocalScale(Vector3(scale));
    }
    if (attachmentType == AttachmentPointType::Branch) {
        // Stands on the flower's base, a little askew.
        const float lift = transform()->position().y - _renderer->bounds().min().y;
        // Raises the look until its lowest point is level with the flower's origin: origin at 1.0
        // and bounds bottom at 0.9 give a lift of 0.1. It is measured before the random tilt is
        // applied.
        if (std::isfinite(lift)) r->SetPosition(r->position() + Vector3(0.0f, lift, 0.0f));
        r->SetLocalRotation(engine::Quat::Euler(engine::Random::Range(-2.0f, 2.0f),
                                                engine::Random::Range(-40.0f, 40.0f),
                                                engine::Random::Range(-5.0f, 5.0f)));
    } else {
        // Clears the branch tilt first, so the forward direction read below depends on the
        // flower's own orientation alone.
        r->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        const auto& mesh = looks[static_cast<std::size_t>(_meshIndex)];
        const bool flytrap = base == PlantTypeID::FlowerVenusFlytrap;
        const Vector3 forward = r->forward();
        // Orchid meshes facing away from +z or not tilted upwards enough are turned about their
        // own vertical axis, by a quarter turn on a flytrap and a half turn elsewhere.
        if ((forward.y < 0.2f || forward.z < 0.0f) && mesh && mesh->name().find("orchid") != std::string::npos)
            r->SetLocalRotation(r->localRotation() * engine::Quat::Euler(0.0f, flytrap ? -90.0f : 180.0f, 0.0f));
        if (flytrap && target) {
            // Multiplying from the left turns about the world's vertical axis, unlike the local
            // turn above. The 0.8 then comes on top of the sizing, so a diagonal of 0.4 ends as
            // 0.32.
            r->SetRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f) * r->rotation());
            r->SetLocalScale(r->localScale() * 0.8f);
        }
        // Replaces the renderer's local position outright, which also discards the lift a branch
        // look was given.
        r->SetLocalPosition(Vector3(0.0f, flytrap && target ? -0.05f : 0.05f, 0.0f));
    }
    // Stored last, since the sizing step compares the new type with the previous one.
    _meshType = attachmentType;
}

// Compares squared lengths to spare the root. Height counts too, and the limit is strict: with the
// default of 4, a step exactly 2 away does not trigger.
bool AttachingFlower::CheckForTrigger(Vector3 position) const {
    const Vector3 d = transform()->position() - position;
    return glm::dot(d, d) < sqrTriggerDistance;
}

bool AttachingFlower::IsProblematicPlantToAttachFlower(const Ref<CharacterPlant>& plant) {
    const PlantTypeID base = BaseType(plant);
    return base == PlantTypeID::TreeCoconut || base == PlantTypeID::FlowerVenusFlytrap;
}

// [SECTION] Flying onto the plant -------------------------------------------------------------------

void AttachingFlower::TryAttachToPlant(const Ref<CharacterPlant>& character) {
    // Clears the whole previous target first, so a flower with no place this time cannot fly to an
    // old one. A null character is accepted and leads to the drop in AttachingTick.
    _targetCharacter = character;
    _targetAttachmentPointTransform = {};
    _targetAttachmentPoint = {};
    _oldAttachingFlower = {};
    _targetAttachmentPointType = AttachmentPointType::None;
    auto points = character ? character->attachmentPoints : nullptr;
    Ref<AttachmentPoint> point;
    if (points) {
        point = points->GetRandomAvailableAttachmentPointForType(AttachmentPointType::Branch, false);
        if (!point) point = points->GetRandomAvailableAttachmentPointForType(AttachmentPointType::Blob, false);
    }
    if (!point && points) {
        // The picked-accessory place; the flower there before is pushed off.
        Ref<Accessory> previous;
        const auto place = points->AttachPickedAccessory(SelfRef<Accessory>(), &previous);
        _targetAttachmentPointTransform = place.transform;
        // Only another AttachingFlower is remembered for shrinking; the cast gives null for other
        // kinds of accessory.
        if (auto old = previous.As<AttachingFlower>(); old && old.get() != this) _oldAttachingFlower = old;
        if (place.attachmentPoint) {
            _targetAttachmentPointType = place.attachmentPoint->type;
        } else {
            // The place has a transform but no point to name its type, so the plant's type
            // decides: the three seedlings get the branch look, other plants the blob look.
            switch (character->GetPlantType()) {
            case PlantTypeID::SeedlingTree:
            case PlantTypeID::SeedlingFern:
            case PlantTypeID::SeedlingFlower: _targetAttachmentPointType = AttachmentPointType::Branch; break;
            default: _targetAttachmentPointType = AttachmentPointType::Blob; break;
            }
        }
        point = place.attachmentPoint;
        if (!_targetAttachmentPointTransform.Lock() && !point)
            point = points->GetRandomAvailableAttachmentPointForType(AttachmentPointType::Blob, true);
    }
    _state = State::Attaching;
    if (auto bop = gameObject()->GetComponentInChildren<BopAnimation>(true)) bop->SetEnabled(false);
    if (playSound) playSound("labToyFlowerPicked");
    _attachmentLerp = 0.0f;
    // Normally overwritten during the lift. It matters when one long frame skips the whole first
    // half, as the second half then starts from the resting place.
    _topPosition = _originalPosition;
    const bool problematic = IsProblematicPlantToAttachFlower(character);
    if (problematic && points && points->AttachmentPointsCount() > 0) {
        const int n = points->AttachmentPointsCount();
        // Overrides whatever point was found above, taken or not: 5 points give index 2, a single
        // point gives index 0.
        point = points->GetAttachmentPoints()[static_cast<std::size_t>(std::min(n / 2, n - 1))];
    }
    if (point) {
        Ref<Accessory> replaced;
        point->AttachPickedAccessory(SelfRef<Accessory>(), &replaced);
        if (auto old = replaced.As<AttachingFlower>(); old && old.get() != this) _oldAttachingFlower = old;
        _targetAttachmentPoint = point;
        _targetAttachmentPointTransform = point->transform();
        // The point's transform replaces the one from the picked-accessory place, so flight and
        // landing follow the point.
        _targetAttachmentPointType = problematic ? AttachmentPointType::Blob : point->type;
    } else if (problematic) {
        _targetAttachmentPointType = AttachmentPointType::Blob;
    }
    // Stops the old flower's own squash from writing its scale each tick, which would undo the
    // shrinking done by this flower's flight.
    if (auto old = _oldAttachingFlower.Lock()) old->StartDettaching();
}

void AttachingFlower::Tick() {
    if (!gameObject()->activeInHierarchy()) return;
    const float dt = engine::Time::deltaTime();
    switch (_state) {
    case State::Attached: {
        // Here the counter holds seconds since landing, not the 0 to 1 flight progress it holds
        // while attaching.
        _attachmentLerp += dt;
        auto parent = transform()->parent();
        if (!parent || _isDettaching) break;
        const Vector3 world = parent->lossyScale();
        const float xz = hitScaleXZ.keys().empty() ? 1.0f : hitScaleXZ.Evaluate(_attachmentLerp);
        const float y = hitScaleY.keys().empty() ? 1.0f : hitScaleY.Evaluate(_attachmentLerp);
        // Dividing by the parent's world scale cancels it: under a parent scaled by 2, a curve
        // value of 1 gives local 0.5 and world size 1. A zero parent scale gives a non-finite
        // result, and the last scale stays.
        const Vector3 scale{xz / world.x, y / world.y, xz / world.z};
        if (Utils::IsFinite(scale)) transform()->SetLocalScale(scale);
        break;
    }
    case State::Attaching: AttachingTick(dt); break;
    case State::Idle: break;
    }
}

void AttachingFlower::AttachingTick(float dt) {
    // Progress runs from 0 to 1 over the flight; a frame of 0.014 seconds adds 0.01.
    _attachmentLerp += dt / ATTACHMENT_TIMER;
    auto t = transform();
    const auto target = _targetAttachmentPointTransform.Lock();
    float scaleTarget = 1.0f;
    if (_attachmentLerp < 0.5f) {
        const float c = floatingCurve.Evaluate(2.0f * _attachmentLerp);
        const Vector3 at = _originalPosition + liftOffset * c;
        if (Utils::IsFinite(at)) t->SetPosition(at);
        // Follows the position actually reached, so the second half starts without a jump.
        _topPosition = t->position();
        scaleTarget = 1.0f + 0.1f * c;
    } else if (target) {
        const float tm = attachingCurveTiming.Evaluate(2.0f * (_attachmentLerp - 0.5f));
        const float e = std::clamp(tm, 0.0f, 1.0f);
        const float w = std::clamp(attachingPointX.Evaluate(tm), 0.0f, 1.0f);
        // Read anew each tick, so the flight follows a plant that keeps walking.
        const Vector3 p = target->position();
        const Vector3 u = target->up();
        // Up to half time x swings from the top towards a spot 5 units along the target's up
        // direction; afterwards it swings from that spot back to the target. With top 0, target 1
        // and up.x 0.2 the spot is 2. At weight 1 both formulas give 2, and at weight 0 the second
        // gives 1, the target itself.
        const float fromX = tm <= 0.5f ? _topPosition.x : p.x;
        Vector3 at;
        at.x = fromX + (p.x + 5.0f * u.x - fromX) * w;
        at.y = _topPosition.y + (p.y - _topPosition.y) * e;
        at.z = _topPosition.z + (p.z - _topPosition.z) * e;
        if (Utils::IsFinite(at)) t->SetPosition(at);
        // Blends from the current rotation rather than the starting one, so the turn builds up
        // over the ticks and is complete once the timing reaches 1.
        t->SetRotation(engine::Quat::Slerp(t->rotation(), target->rotation(), std::clamp(tm, 0.0f, 1.0f)));
        scaleTarget = 1.1f - 0.1f * e;
    } else {
        const float e = std::clamp(2.0f * (_attachmentLerp - 0.5f), 0.0f, 1.0f);
        // Smoothstep eases the fall at both ends. At progress 0.75, e and f are both 0.5, which
        // puts the flower 1 unit below its top.
        const float f = 3.0f * e * e - 2.0f * e * e * e;
        t->SetPosition(_topPosition + Vector3(0.0f, -2.0f, 0.0f) * f);
        // Works on the already reduced scale each tick, so the shrinking compounds and reaches
        // zero when e is 1.
        scaleTarget = t->localScale().x * (1.0f - e);
    }
    if (!_isDettaching) t->SetLocalScale(Vector3(scaleTarget));
    if (auto old = _oldAttachingFlower.Lock()) {
        auto ot = old->transform();
        // Starts at progress 0.85 and, through the factor 1.1, reaches 1 at about 0.986, so the
        // old flower has vanished before this one lands.
        const float k = std::clamp((_attachmentLerp - 0.85f) / 0.15f * 1.1f, 0.0f, 1.0f);
        ot->SetLocalScale(ot->localScale() * (1.0f - k));
    }
    if (_attachmentLerp > 1.0f) {
        if (!target) {
            Free();
            return;
        }
        Land();
    }
}

void AttachingFlower::Land() {
    auto t = transform();
    auto target = _targetAttachmentPointTransform.Lock();
    // Keeps the local values rather than the world pose; the two lines below then put the flower
    // exactly on the target.
    t->SetParent(target, false);
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalPosition(Vector3(0.0f));
    _state = State::Attached;
    // Restarts the counter so that the squash curves begin at second 0.
    _attachmentLerp = 0.0f;
    if (_renderer && attachedMaterial) _renderer->SetSharedMaterial(attachedMaterial);
    // Applies to a branch-type place that is only a transform, without an attachment point.
    if (!_targetAttachmentPoint.Lock() && _targetAttachmentPointType == AttachmentPointType::Branch)
        t->SetLocalPosition(t->localPosition() + Vector3(0.0f, -0.1f, 0.0f));
    // The flower flies with its branch look, so a blob landing switches to the paired mesh here.
    // It comes after the parenting because SetMesh reads world bounds and directions.
    if (_targetAttachmentPointType != _meshType) SetMesh(_meshIndex, _targetAttachmentPointType);
    if (auto old = _oldAttachingFlower.Lock()) old->Free();
    _oldAttachingFlower = {};
    if (auto plant = _targetCharacter.Lock()) {
        if (plant->characterReactor) plant->characterReactor->React(ReactionEnum::StationLike, 0.0f, 1.5f, false);
        if (playSound) playSound("labToyFlowerAttached");
    }
}

void AttachingFlower::Free() {
    if (auto go = gameObject()) {
        auto t = transform();
        // Keeps the world pose while changing parent; the scale is then set back to 1, since the
        // flower may have been shrunk to nothing.
        t->SetParent(homeParent.Lock(), true);
        t->SetLocalScale(Vector3(1.0f));
        go->SetActive(false);
    }
    // Makes Available() true before the manager is told, so the flower is already idle when it is
    // handed back. The floor material and the renderer's pose wait for the next Setup.
    _state = State::Idle;
    _isDettaching = false;
    if (auto manager = ToyManager::Instance()) manager->FreeAttachingFlower(SelfRef<AttachingFlower>());
}

void AttachingFlower::Destroy() {
    _renderer = nullptr;
    _meshFilter = nullptr;
    _notAttachedMaterial = nullptr;
    Accessory::Destroy();
}

} // namespace Gruvio
