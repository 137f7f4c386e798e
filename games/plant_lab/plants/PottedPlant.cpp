// The plant in one pot: potting, the column, growth over real time (see the header).
//
// [SECTION] Potting
// [SECTION] Growth
// [SECTION] The column
#include "games/plant_lab/plants/PottedPlant.h"

#include "games/plant_lab/base/Timestamp.h"
#include "games/plant_lab/base/Tracking.h"
#include "games/plant_lab/character/CrossBreedManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/plants/PottedPlantManager.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Gruvio {

namespace {

// A draw in [lo, hi] for the moments that need not repeat (the wait before a step).
float Uniform(float lo, float hi) {
    // One generator serves all pots and is kept apart from _random, so drawing a wait in Grow
    // never shifts the draws that choose segments and accessories.
    static std::minstd_rand generator(7);
    return std::uniform_real_distribution<float>(lo, hi)(generator);
}

std::string PlantName(const PlantSaveData& record) { return std::string(ToString(record.baseType)); }

} // namespace

// [SECTION] Potting --------------------------------------------------------------------------------

void PottedPlant::LateSetup() {
    if (!data)
        if (auto game = GameManager::Instance()) data = game->applicationDataManager;
    if (!data) return;
    _saveData = data->GetDataForPotID(potID);
    if (!_saveData) return;
    // Passing true restores a plant that was already potted: its saved progress is kept and the
    // column is built without animation.
    if (_saveData->plantID > 0) PotPlantID(_saveData->plantID, 0, true);
}

// Empties the column and its growth state, then loads the pot again. _segments has to be empty
// first, because the number of segments present decides whether the next one is a bottom, a top or
// a middle.
void PottedPlant::RegrowFromRecord() {
    for (auto& segment : _segments)
        if (segment.object) engine::Object::DestroyImmediate(segment.object);
    _segments.clear();
    _growTime = -1.0f;
    _endPrepareGrow = false;
    _form = nullptr;
    _state = State::None;
    LateSetup();
}

void PottedPlant::PotPlantID(int plantID, int count, bool setup) {
    if (!data || !_saveData) return;
    auto record = data->GetDataForPlantId(plantID);
    if (!record) return;
    // Skipped when restoring, because it would set the saved progress to 0 and restart the growth
    // clock.
    if (!setup) RemoveCurrentPlant();
    _plantSaveData = record;
    _potDNA.Clear();
    // The same plant in the same pot gets the same seed (plant 12 of type 3 in pot 1 gives 16), so
    // a restored column repeats the choices it grew with. This holds only while the draws from
    // _random keep their number and order.
    _random.seed(static_cast<std::uint32_t>(plantID + potID + static_cast<int>(record->baseType)));
    _form = formFor ? formFor(*record) : PottedPlantForm::ForPlant(PlantName(*record));
    if (_form && !_form->IsComplete()) {
        engine::Debug::LogWarning("[Pots] The potted form of " + PlantName(*record) +
                                  " lacks a bottom, top or middle template: the pot stays empty");
        _form = nullptr;
    }
    if (!_form) return;
    // Comes before any growth, since progress and the size of the column are both capped by the
    // height found here.
    ComputeMaxGrowHeight();
    _state = State::Idle;
    if (setup) {
        // Time passed since the last growth is turned into levels first, so the column below is
        // built at its present height.
        UpdateGrowthProgressBasedOnTime();
        GrowUnanimated();
        return;
    }
    // Starts the first segment and raises progress to at least 1; the later SetGrowthProgress then
    // puts count in its place. With a count of 3, Tick goes on growing one segment at a time until
    // three stand.
    Grow();
    _saveData->plantID = plantID;
    _saveData->lastUsedTimestamp = Timestamp::Now();
    SetGrowthProgress(count);
}

void PottedPlant::RemoveCurrentPlant() {
    if (_saveData) {
        _saveData->growthProgress = 0;
        _saveData->lastGrownTimestamp = Timestamp::Now();
    }
    for (auto& segment : _segments)
        if (segment.object) engine::Object::Destroy(segment.object);
    _segments.clear();
    _growTime = -1.0f;
    _endPrepareGrow = false;
}

void PottedPlant::ComputeMaxGrowHeight() {
    auto pick = [this](const PottedSegmentKind& kind) {
        const auto n = kind.templates.size();
        // Needs at least one template: with n = 0 the upper bound n - 1 would wrap round to a huge
        // index. PotPlantID drops incomplete forms before this runs.
        return kind.templates[std::uniform_int_distribution<std::size_t>(0, n - 1)(_random)].height;
    };
    // These two draws, bottom before top, come ahead of the segment choices in the seeded
    // sequence. The middle uses its largest height and draws nothing.
    const float b = pick(_form->bottom), t = pick(_form->top), m = _form->middle.LargestHeight();
    float s = _form->silhouetteScale;
    if (_plantSaveData && _plantSaveData->isCrossBred)
        s *= CrossBreedManager::GetSizeChangeBasedOnInfluenceType(*_plantSaveData, InfluenceType::Size, -1.0f, -1.0f);
    maxPottedPlantGrowHeight = PottedGrowth::MaxGrowHeight(roomHeight, b, t, m, s);
}

// Adds up water until Tick sees 1 or more, which spends all of it on one call to Grow.
void PottedPlant::Water(float amount) {
    if (std::isfinite(amount) && amount > 0.0f) _wateringValue = std::min(_wateringValue + amount, 100.0f);
}

// [SECTION] Growth ---------------------------------------------------------------------------------

std::pair<double, double> PottedPlant::SecondsLeftToGrowNextSegment() const {
    if (!_saveData) return {0.0, static_cast<double>(PottedGrowth::growthInterval)};
    // The pair is the time elapsed and the time needed, not their difference.
    const auto elapsed = PottedGrowth::ElapsedSince(_saveData->lastGrownTimestamp, Timestamp::Now());
    return {static_cast<double>(elapsed),
            static_cast<double>(PottedGrowth::SecondsToGrowToNextLevel(_saveData->growthProgress))};
}

std::int64_t PottedPlant::GetPottedTime() const {
    if (HasPlant() && _saveData) return _saveData->lastUsedTimestamp;
    // An empty pot answers with a negative time, which sorts below a planted pot's positive
    // timestamp.
    return -Timestamp::Now();
}

bool PottedPlant::HasReachedMaxGrowth() const {
    return _saveData && _saveData->growthProgress >= maxPottedPlantGrowHeight;
}

int PottedPlant::GetPottedPlantTypeID() const {
    return _plantSaveData ? static_cast<int>(_plantSaveData->baseType) : 0;
}

void PottedPlant::SetGrowthProgress(int p) {
    if (!_saveData) return;
    p = std::max(0, p);
    const int before = _saveData->growthProgress;
    _saveData->SetGrowthProgress(std::min(p, maxPottedPlantGrowHeight));
    // Counts and reports only the step from below the maximum to it. With a maximum of 6, going
    // from 5 to 9 stores 6 and reports once; setting 9 again reports nothing.
    if (before < maxPottedPlantGrowHeight && p >= maxPottedPlantGrowHeight) {
        ++_maxReachedEvents;
        Tracking::SendEvent("[In-App]-Potted Plant Max",
                            {"Plant Name", _plantSaveData ? PlantName(*_plantSaveData) : std::string(), "Pot Position",
                             std::to_string(potID + 1)});
    }
}

void PottedPlant::UpdateGrowthProgressBasedOnTime() {
    if (!_saveData || !HasPlant()) return;
    const std::int64_t now = Timestamp::Now();
    const auto elapsed = PottedGrowth::ElapsedSince(_saveData->lastGrownTimestamp, now);
    const auto earned = PottedGrowth::LevelsEarned(_saveData->growthProgress, elapsed, maxPottedPlantGrowHeight);
    SetGrowthProgress(_saveData->growthProgress + earned.gained);
    // The clock is set back by the remainder, so time already waited towards the next level is not
    // lost.
    _saveData->lastGrownTimestamp = now - earned.remainder;
}

void PottedPlant::Grow() {
    // A _growTime of -1 means no growth is pending; any other value is a countdown that must
    // finish first.
    if (_growTime != -1.0f || !_form || !_saveData) return;
    if (static_cast<int>(_segments.size()) >= maxPottedPlantGrowHeight) return;
    // The newest segment sits at index 1, or at 0 when it is the only one. The next waits until
    // its "Grow" clip has ended.
    if (!_segments.empty() && _segments[_segments.size() > 1 ? 1 : 0].IsPlaying("Grow")) return;
    _state = State::Growing;
    // A column level with its progress gains a level (3 segments at progress 3 become 4), while
    // one that lags only catches up (3 segments at progress 5 leave it at 5).
    SetGrowthProgress(std::max(_saveData->growthProgress, static_cast<int>(_segments.size()) + 1));
    _saveData->lastGrownTimestamp = Timestamp::Now();
    if (_segments.empty()) {
        // No wait for the first segment, as there is no bottom yet to play "PrepareGrow"; the next
        // Tick in the Growing state places it.
        _growTime = 0.0f;
    } else {
        _growTime = Uniform(0.5f, 1.0f);
        _endPrepareGrow = true;
        Play(_segments.front(), "PrepareGrow");
    }
    if (playSound) playSound("plantFootstepsMedium");
}

void PottedPlant::Tick() {
    if (!HasPlant() || !_saveData) return;
    if (_wateringValue >= 1.0f) {
        _wateringValue = 0.0f;
        Grow();
        Tracking::SendEvent("[In-App]-Plant Watering Success",
                            {"Plant Name", PlantName(*_plantSaveData), "Pot Position", std::to_string(potID + 1),
                             "Max_Reached", HasReachedMaxGrowth() ? "Yes" : "No"});
    }
    // Read after the watering, so that a level gained there already counts.
    const int progress = _saveData->growthProgress;
    if (_state == State::Idle) {
        const auto elapsed = PottedGrowth::ElapsedSince(_saveData->lastGrownTimestamp, Timestamp::Now());
        if (elapsed > PottedGrowth::SecondsToGrowToNextLevel(progress) || static_cast<int>(_segments.size()) < progress)
            Grow();
    } else if (_state == State::Growing) {
        if (_growTime >= 0.0f) {
            _growTime -= engine::Time::deltaTime();
            if (_growTime <= 0.0f) {
                PerformGrow();
                // Marks the countdown as done; without it Grow would refuse the next segment.
                _growTime = -1.0f;
            }
        } else if (static_cast<int>(_segments.size()) >= _saveData->growthProgress) {
            _state = State::Idle;
        } else {
            // Progress is still ahead of the column, so another segment is started. Grow may
            // refuse while the last one is animating, and is then asked again on the next Tick.
            Grow();
        }
    }
    TickSegments(engine::Time::deltaTime());
}

// [SECTION] The column -----------------------------------------------------------------------------

void PottedPlant::PerformGrow() {
    // The plant's tally has to be ready before the first segment is added, because the accessories
    // are chosen against it.
    if (_segments.empty() && _plantSaveData) _plantDNA.UpdateDNA(*_plantSaveData);
    // The bottom goes in at 0 and every later segment at 1, just above it. The second segment, the
    // top, is thus pushed up by each middle one and stays last.
    const std::size_t index = _segments.empty() ? 0 : 1;
    AddNewSegmentAtIndex(index);
    if (playSound) playSound("labPottedPlantGrow");
    Play(_segments[index], "Grow");
    for (std::size_t k = index + 1; k < _segments.size(); ++k) Play(_segments[k], "GrowReaction");
    // The loop above starts over the new segment, so the bottom gets its reaction here, which also
    // replaces its "PrepareGrow" clip.
    if (_endPrepareGrow) {
        Play(_segments.front(), "GrowReaction");
        _endPrepareGrow = false;
    }
    Restack();
}

void PottedPlant::AddNewSegmentAtIndex(std::size_t i) {
    const std::size_t n = _segments.size();
    const PottedSegmentKind& kind = n == 0 ? _form->bottom : n == 1 ? _form->top : _form->middle;
    const int count = static_cast<int>(kind.templates.size());
    std::optional<int> chosen;
    // Only middles follow the pattern: the third segment (n = 2) asks for entry 0. Without an
    // entry the template is drawn at random.
    if (n >= 2) chosen = PottedPlantForm::PatternEntry(_form->pattern, static_cast<int>(n) - 2, count);
    if (!chosen) chosen = std::uniform_int_distribution<int>(0, count - 1)(_random);
    PottedPlantSegment segment;
    segment.shape = kind.templates[static_cast<std::size_t>(*chosen)];
    segment.object = engine::GameObject::Create(segment.shape.model);
    if (gameObject()) segment.object->SetLayer(gameObject()->layer());
    if (growingPivot) segment.object->transform()->SetParent(growingPivot, false);
    if (auto mesh = ScopedAssets::Load<engine::Mesh>("Models/" + segment.shape.model + ".mesh")) {
        segment.object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        segment.object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            ScopedAssets::Load<engine::Material>("Materials/LabPropsMaterial.mat"));
    } else {
        // The segment still joins the column without a mesh, and its height still lifts those
        // above it.
        engine::Debug::LogWarning("[Pots] No model Models/" + segment.shape.model + ".mesh in the game's content");
    }
    const int points = segment.shape.attachmentPoints;
    _segments.insert(_segments.begin() + static_cast<std::ptrdiff_t>(std::min(i, n)), std::move(segment));
    // Added before the accessories are chosen, since this segment's own points count towards the
    // pot's target.
    _potDNA.attachmentPointsCount += static_cast<float>(points);
    PopulateSegmentWithAccessories(n, points);
}

void PottedPlant::PopulateSegmentWithAccessories(std::size_t n, int points) {
    constexpr float kProbabilityOfAccessoryInMiddleSegment = 0.9f;
    constexpr int kMaxAccessorySpawnInMiddleSegment = 5;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    float r1 = 0.0f, r2 = 0.0f;
    // The bottom and top do not use these shares, so nothing is drawn for them and the seeded
    // sequence is left alone.
    if (n >= 2) {
        r1 = unit(_random);
        r2 = unit(_random);
    }
    const int k = AccessoriesForSegment(_plantDNA, _potDNA, static_cast<int>(n), points, r1, r2,
                                        kProbabilityOfAccessoryInMiddleSegment, kMaxAccessorySpawnInMiddleSegment);
    for (int placed = 0; placed < k; ++placed) {
        // The kind the column wears least of, against the plant's share; a lucky draw doubles a score.
        const AccessoryDNA* best = nullptr;
        float bestScore = -1.0f;
        for (const auto& entry : _plantDNA.accessoriesDNA) {
            const float mine = _plantDNA.accessoriesCount > 0.0f ? entry.count / _plantDNA.accessoriesCount : 0.0f;
            const float grown = _potDNA.accessoriesCount > 0.0f
                                    ? static_cast<float>(_potDNA.CountOf(entry.accessoryID)) / _potDNA.accessoriesCount
                                    : 0.0f;
            // Say the plant wears three of one kind and one of another, and the pot has grown one
            // of the first. The scores are 0.75 - 1 = -0.25 and 0.25 - 0 = 0.25, so the second
            // kind is placed next. Doubling stretches a negative score too, pushing a kind already
            // in excess further back.
            float score = mine - grown;
            if (unit(_random) > 0.6f) score *= 2.0f;
            if (score > bestScore) {
                bestScore = score;
                best = &entry;
            }
        }
        // Reached when the plant's list is empty: a bypassed record without any accessories still
        // has usage 0.5, so k can be above 0 with nothing to place.
        if (!best) break;
        _potDNA.AddAccessory(best->accessoryID);
    }
}

// Builds the saved column in one go, in the same order of insertion as PerformGrow but with no
// clips, so Restack sets every segment at full size.
void PottedPlant::GrowUnanimated() {
    if (_plantSaveData) _plantDNA.UpdateDNA(*_plantSaveData);
    const int progress = _saveData ? std::min(_saveData->growthProgress, maxPottedPlantGrowHeight) : 0;
    for (int k = 0; k < progress; ++k) AddNewSegmentAtIndex(k == 0 ? 0 : 1);
    Restack();
}

void PottedPlant::Play(PottedPlantSegment& segment, const std::string& clip) {
    std::string name = clip;
    if (_form)
        if (auto it = _form->overrideAnimation.find(clip); it != _form->overrideAnimation.end()) name = it->second;
    const auto c = segmentsAnimations ? segmentsAnimations->Get(name) : PottedPlantSegmentAnimations::Clip{};
    // Keeps the name asked for, not the override, because Grow and Restack compare it with "Grow".
    // The override changes only the length and swell.
    segment.clip = clip;
    segment.clipTime = 0.0f;
    segment.clipLength = c.length;
    segment.clipSwell = c.swell;
}

void PottedPlant::TickSegments(float dt) {
    bool moving = false;
    for (auto& segment : _segments) {
        if (segment.clip.empty()) continue;
        segment.clipTime += std::max(0.0f, dt);
        moving = true;
    }
    // A column with no clip running keeps its last pose and is not laid out again.
    if (moving) Restack();
}

void PottedPlant::Restack() {
    float y = 0.0f;
    for (auto& segment : _segments) {
        float sy = 1.0f, sxz = 1.0f;
        if (!segment.clip.empty()) {
            // A zero length is taken at its end.
            const float t =
                segment.clipLength > 0.0f ? std::clamp(segment.clipTime / segment.clipLength, 0.0f, 1.0f) : 1.0f;
            const float bump = segment.clipSwell * std::sin(std::numbers::pi_v<float> * t);
            // A new segment rises from nothing along a smooth curve, while the other clips only
            // swell around full size. At t = 0.5 with swell 0.1, "Grow" gives height 0.6 and width
            // 0.75; another clip gives 1.1 and 0.96.
            if (segment.clip == "Grow") {
                const float e = t * t * (3.0f - 2.0f * t);
                sy = e + bump;
                sxz = 0.4f + 0.6f * e + bump * 0.5f;
            } else {
                sy = 1.0f + bump;
                sxz = 1.0f - bump * 0.4f;
            }
            // Cleared only after the final pose is worked out. At t = 1 the bump is practically 0
            // and both scales are 1, so the segment rests at full size.
            if (t >= 1.0f) segment.clip.clear();
        }
        if (segment.object) {
            segment.object->transform()->SetLocalPosition({0.0f, y, 0.0f});
            segment.object->transform()->SetLocalScale({sxz, std::max(0.0f, sy), sxz});
        }
        // Adds the height as scaled now, so the segments above ride up as a new one grows. The
        // floor of 0 matches the scale set above and keeps a negative swell from pulling them
        // down.
        y += segment.shape.height * std::max(0.0f, sy);
    }
}

// Lists the models from the bottom up, the order in which _segments is kept.
std::vector<std::string> PottedPlant::ColumnModels() const {
    std::vector<std::string> out;
    for (const auto& segment : _segments) out.push_back(segment.shape.model);
    return out;
}

void PottedPlant::Destroy() {
    _segments.clear();
    _form = nullptr;
    formFor = nullptr;
    playSound = nullptr;
}

} // namespace Gruvio
