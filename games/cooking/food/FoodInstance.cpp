// A piece of food: construction, hull, tree walks, bounds, cooking and spice, taste and colours.
#include "games/cooking/food/FoodInstance.h"

#include "games/cooking/base/Statics.h"
#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/kit/CookingMath.h"

#include "games/kit/scene/MeshExtensions.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Brasko {

namespace {

// Being a function-local static, the listener is built on first use, so the registration below and
// any early caller find it constructed whatever the order of static initialisation.
FoodInstance::OverSpiceListener& OverSpiceHook() {
    static FoodInstance::OverSpiceListener listener;
    return listener;
}

// The bool is there so that loading the code runs the registration. The reset empties the
// listener, which AddSpiceTaste tests for before calling.
const bool kOverSpiceHookReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "food: the over-spice listener", [] { OverSpiceHook() = nullptr; });

// The colour of the strongest cooking state: the first of deep-fried, boiled, fried, baked that
// equals the largest level; `plain` when nothing is cooked.
engine::Color CookedColor(const FoodInstance& p, const engine::Color& plain, const engine::Color& deepFryed,
                          const engine::Color& boiled, const engine::Color& fryed, const engine::Color& baked) {
    // The maximum is a copy of one of the four levels, so the exact comparisons below are bound to
    // find it. On a tie the order of the tests decides: Boiled 0.6 and Fryed 0.6 give the boiled
    // colour.
    const float m = std::max({p.Boiled, p.Fryed, p.Baked, p.DeepFryed});
    if (!(m > 0.0f)) return plain;
    if (p.DeepFryed == m) return deepFryed;
    if (p.Boiled == m) return boiled;
    if (p.Fryed == m) return fryed;
    return baked;
}

} // namespace

// Construction is a second step after make_shared because linked pieces hold each other by shared
// ownership, and shared_from_this does not work yet inside a constructor.
std::shared_ptr<FoodInstance> FoodInstance::Create(engine::Ref<FoodBlueprint> blueprint, int originInstanceID,
                                                   bool constructFromBlueprint) {
    auto piece = std::make_shared<FoodInstance>(Private{}, std::move(blueprint), originInstanceID);
    if (constructFromBlueprint) piece->Construct(0);
    return piece;
}

// The constructor has to be public for make_shared; the Private tag, a name outside code cannot
// use, steers callers to Create so that pieces are held by a shared_ptr.
FoodInstance::FoodInstance(Private, engine::Ref<FoodBlueprint> blueprint, int originInstanceID)
    : OriginBlueprint(std::move(blueprint)), OriginInstanceID(originInstanceID) {}

FoodInstance::~FoodInstance() = default;

// Recurses through the trash parts, with depth 0 for the piece asked for. Without a blueprint it
// returns at once, leaving no mesh, no hull and the default bounds.
void FoodInstance::Construct(int depth) {
    if (!OriginBlueprint) return;
    if (auto mesh = OriginBlueprint->GetDisplayMesh()) {
        // The piece needs a mesh of its own because spice splats are painted into its vertex
        // colours; on the blueprint's mesh they would show on every piece made from it.
        DisplayMesh = GamesKit::Zuduze::MeshExtensions::Clone(*mesh);
        DisplayMesh->SetColors32(std::vector<engine::Color32>(DisplayMesh->vertexCount(), OrgColor));
    }
    if (auto hull = OriginBlueprint->GetHullMesh()) BuildHull(*hull);
    const auto& parts = OriginBlueprint->GetTrashBlueprints();
    // A piece at the depth limit is still built with its mesh and hull; just its parts are
    // dropped, and the error is logged only if it has some.
    if (!parts.empty() && depth >= FoodBlueprint::kMaxTrashDepth) {
        // A blueprint that lists itself (or a ring of them) would build for ever.
        engine::Debug::LogError("Food blueprint " + OriginBlueprint->name() +
                                ": trash parts nest too deep; the deeper ones are left out");
    } else {
        for (const auto& part : parts) {
            if (!part) continue;
            // Made directly and not through Create, which would restart the depth at 0 and defeat
            // the nesting limit.
            auto trash = std::make_shared<FoodInstance>(Private{}, part, OriginInstanceID);
            trash->Construct(depth + 1);
            AttachTrash(trash);
        }
    }
    // Has to come after the parts are linked, since the box is gathered by walking the links.
    RootComputeAABB();
}

// Flattens the first submesh into loose 2-D triangles, three consecutive points each, and sums
// their areas. Earlier hull data is cleared first, so a mesh without submeshes leaves an empty
// hull of area 0.
void FoodInstance::BuildHull(const engine::Mesh& hull) {
    HullTriangles.clear();
    HullArea = 0.0f;
    if (hull.subMeshCount() < 1) return;
    const auto& indices = hull.GetIndices(0);
    const auto& vertices = hull.vertices();
    // Written as t + 2 < size because size - 2 would wrap round for an empty unsigned count; it
    // also drops an incomplete triangle at the end.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        // A triangle naming a vertex the mesh has not is left out whole, keeping the rest in threes.
        if (indices[t] >= vertices.size() || indices[t + 1] >= vertices.size() || indices[t + 2] >= vertices.size())
            continue;
        const engine::Vector2 a(vertices[indices[t]]), b(vertices[indices[t + 1]]), c(vertices[indices[t + 2]]);
        HullTriangles.push_back(a);
        HullTriangles.push_back(b);
        HullTriangles.push_back(c);
        // Half the absolute cross sum, so the winding does not matter: (0,0), (2,0), (0,1) gives
        // 0.5 * |2 * (1 - 0)| = 1.
        HullArea += 0.5f * std::fabs(a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    }
}

FoodType FoodInstance::Kind() const { return OriginBlueprint ? OriginBlueprint->Type : FoodType::TRASH; }

float* FoodInstance::SpiceLevel(SpiceTaste spice) { return SpiceLevelIn(*this, spice); }

float FoodInstance::SpiceLevelOf(SpiceTaste spice) const {
    // The cast lets the const reader share the one spice lookup; the level is read here and not
    // written. An unknown spice reads as 0.
    const float* v = const_cast<FoodInstance*>(this)->SpiceLevel(spice);
    return v ? *v : 0.0f;
}

// --- The tree ---

void FoodInstance::AttachTrash(const std::shared_ptr<FoodInstance>& trash) {
    // Linking a piece to itself would make a ring, and the tree walks have no visited marks to
    // stop them going round it.
    if (!trash || trash.get() == this) return;
    const engine::Vector3 offset =
        trash->OriginBlueprint ? trash->OriginBlueprint->TrashOriginOffset : engine::Vector3(0.0f);
    trash->localTransform = glm::translate(engine::Matrix4x4(1.0f), offset);
    trash->objectTransform = objectTransform * trash->localTransform;
    const engine::Vector3 normal(0.0f, 0.0f, 1.0f);
    // The near point sits at the offset in this piece's space and the far one at the part's own
    // origin, matching the pure translation set as the part's local transform.
    auto own = std::make_unique<FoodAttachmentPoint>(offset, normal, this);
    auto far = std::make_unique<FoodAttachmentPoint>(engine::Vector3(0.0f), normal, trash.get());
    own->CombineRender = true;
    far->CombineRender = true;
    // Linking by raw pointer before the moves below is fine: moving a unique_ptr leaves the point
    // itself at the same address.
    FoodAttachmentPoint::Link(own.get(), far.get());
    AttachmentPoints.push_back(std::move(own));
    trash->AttachmentPoints.push_back(std::move(far));
    trash->rootFoodInstance = this;
}

bool FoodInstance::GotAttachments() const {
    return std::any_of(AttachmentPoints.begin(), AttachmentPoints.end(), [](const auto& p) { return !p->IsFree(); });
}

// Depth-first search that skips the link it came in by. Passing null as comingFrom searches in all
// directions; a piece always reaches itself.
bool FoodInstance::CanReachFoodInstance(const FoodInstance* target, const FoodAttachmentPoint* comingFrom) const {
    if (this == target) return true;
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom && p->SendCanReachFoodInstance(target)) return true;
    return false;
}

int FoodInstance::RootCountInstances() const {
    // The starting piece counts even if it is trash. A tomato with one stalk flagged as trash
    // gives 1 from the tomato, but 2 when asked from the stalk.
    int count = 1;
    for (const auto& p : AttachmentPoints) p->SendCountInstances(count);
    return count;
}

void FoodInstance::CountInstances(int& count, const FoodAttachmentPoint* comingFrom) const {
    // A trash piece is not counted, yet the walk goes on through it to whatever hangs beyond. A
    // piece without a blueprint does count.
    if (!OriginBlueprint || !OriginBlueprint->TrashObject) ++count;
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom) p->SendCountInstances(count);
}

// Breadth-first walk over a list that grows as it goes, hence the index loop: push_back may
// reallocate and would invalidate iterators. The piece must be owned by a shared_ptr, or
// shared_from_this throws.
void FoodInstance::ReleaseTree() {
    // Hold every piece until the walk is over; unlinking drops the holds the links had.
    std::vector<std::shared_ptr<FoodInstance>> pieces{shared_from_this()};
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (const auto& p : pieces[i]->AttachmentPoints) {
            if (FoodInstance* far = p->farInstance()) {
                pieces.push_back(far->shared_from_this());
                // The far piece is put in the list before its link goes, as that link may be its
                // last owner. Cutting links on the way also keeps the walk from coming back over
                // them.
                p->Unlink();
            }
        }
    }
    // Points are cleared after the walk because the loop above iterates over them. Any raw pointer
    // to a point of this tree dangles from here on.
    for (const auto& piece : pieces) piece->AttachmentPoints.clear();
}

// --- Bounds ---

engine::Bounds FoodInstance::GetBounds() const {
    // The box starts inside out so that the first corner replaces both ends; this relies on
    // coordinates staying within 9990 of the origin.
    engine::Vector3 mn(9990.0f), mx(-9990.0f);
    if (DisplayMesh) {
        const engine::Bounds& b = DisplayMesh->bounds();
        // The three low bits of i pick the sign on x, y and z: i = 5 is +x, -y, +z. All eight
        // corners are needed because a rotated box can have its extremes at any of them.
        for (int i = 0; i < 8; ++i) {
            const engine::Vector3 corner(b.center.x + ((i & 1) ? b.extents.x : -b.extents.x),
                                         b.center.y + ((i & 2) ? b.extents.y : -b.extents.y),
                                         b.center.z + ((i & 4) ? b.extents.z : -b.extents.z));
            const engine::Vector3 p = engine::MultiplyPoint3x4(objectTransform, corner);
            mn = glm::min(mn, p);
            mx = glm::max(mx, p);
        }
    } else {
        // A piece without a mesh yet is a point where it sits.
        mn = mx = engine::MultiplyPoint3x4(objectTransform, engine::Vector3(0.0f));
    }
    engine::Bounds out;
    out.center = (mn + mx) * 0.5f;
    out.extents = (mx - mn) * 0.5f;
    return out;
}

// Starts from this piece's box and lets the walk widen it. The result is in the space of
// objectTransform and is stored on this piece alone, so it has to be called again after pieces
// join, leave or move.
void FoodInstance::RootComputeAABB() {
    rootAABB = GetBounds();
    for (const auto& p : AttachmentPoints) p->SendComputeAABB(rootAABB);
    rootAABBCenter = rootAABB.center;
    // Extents are half sizes, while rootAABBSize holds full edge lengths.
    rootAABBSize = rootAABB.extents * 2.0f;
}

void FoodInstance::ComputeAABB(engine::Bounds& aabb, const FoodAttachmentPoint* comingFrom) const {
    const engine::Bounds b = GetBounds();
    // The box is passed by reference and only grows, so the order in which pieces are visited does
    // not matter.
    aabb.SetMinMax(glm::min(aabb.min(), b.min()), glm::max(aabb.max(), b.max()));
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom) p->SendComputeAABB(aabb);
}

// --- Cooking, heat and spice ---

void FoodInstance::RootApplyToolEffect(float amount, ToolEffect effect, float frameTime) {
    ApplyToolEffect(amount, effect, frameTime, nullptr);
}

void FoodInstance::ApplyToolEffect(float amount, ToolEffect effect, float frameTime,
                                   const FoodAttachmentPoint* comingFrom) {
    // An amount that is not a number would stick in every level for good.
    if (!std::isfinite(amount)) amount = 0.0f;
    // The cleaned values are also the ones passed on to the neighbours below.
    if (!std::isfinite(frameTime)) frameTime = 0.0f;
    PrimaryEffect = effect;
    switch (effect) {
    case ToolEffect::FRYING:
        Fryed = Clamp01(Fryed + amount);
        Heat = 1.0f;
        // The exact comparison works because clamping yields 1 itself. Fully fried wipes the baked
        // level, and fully baked wipes the fried one; below 1 both can stand side by side.
        if (Fryed == 1.0f) Baked = 0.0f;
        break;
    case ToolEffect::BAKEING:
        Baked = Clamp01(Baked + amount);
        Heat = 1.0f;
        if (Baked == 1.0f) Fryed = 0.0f;
        break;
    case ToolEffect::BOILING:
        Boiled = Clamp01(Boiled + amount);
        // Boiling warms gradually, by one full unit per second of frame time, where the other
        // effects set full heat at once.
        Heat = Clamp01(Heat + frameTime);
        break;
    case ToolEffect::DEEP_FRYING:
        DeepFryed = Clamp01(DeepFryed + amount);
        // Deep-frying takes away as much boiling as it adds: Boiled 0.5 and DeepFryed 0.2 with
        // amount 0.1 become 0.4 and 0.3.
        Boiled = Clamp01(Boiled - amount);
        Heat = 1.0f;
        break;
    }
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom) p->SendApplyToolEffect(amount, effect, frameTime);
}

void FoodInstance::CoolDown(const FoodAttachmentPoint* comingFrom, float rate, float frameTime) {
    // Heat 0.5 at rate 0.2 over 0.5 seconds drops to 0.4. A rate or time that is not finite leaves
    // the heat as it was.
    if (std::isfinite(rate) && std::isfinite(frameTime)) Heat = Clamp01(Heat - frameTime * rate);
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom) p->SendCoolDown(frameTime);
}

void FoodInstance::RootAddSpiceTaste(SpiceTaste spice, float multiplier) { AddSpiceTaste(spice, multiplier, nullptr); }

void FoodInstance::AddSpiceTaste(SpiceTaste spice, float multiplier, const FoodAttachmentPoint* comingFrom) {
    if (float* level = SpiceLevel(spice); level && std::isfinite(multiplier)) {
        const float before = *level;
        *level = NextSpiceLevel(spice, before, multiplier);
        // Fires on the crossing alone, so a piece that is already full stays silent when more is
        // added. Each piece of the tree crosses for itself, so one shake can call the listener
        // several times.
        if (before < 1.0f && *level >= 1.0f) {
            if (const auto& listener = OverSpiceHook()) listener(spice, *this);
        }
    }
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom) p->SendAddSpiceTaste(spice, multiplier);
}

void FoodInstance::MakeLiquid() {
    // EvaluateOverSpice reports WARM for hot food that is not mixed; setting mixed keeps that
    // answer away even if the heat rises again later.
    Heat = 0.0f;
    mixed = true;
}

// Copies spice and cooking levels and the last tool effect. Heat, Sliced, mixed and the splat
// offset are not carried over, and the over-spice listener is not called. A new level field has to
// be added here too.
void FoodInstance::CopyCookingState(const FoodInstance& other) {
    Salty = other.Salty;
    Peppery = other.Peppery;
    Hot = other.Hot;
    Sour = other.Sour;
    Soy = other.Soy;
    Ketchup = other.Ketchup;
    Dressing = other.Dressing;
    Fryed = other.Fryed;
    Baked = other.Baked;
    Boiled = other.Boiled;
    DeepFryed = other.DeepFryed;
    PrimaryEffect = other.PrimaryEffect;
}

// --- Taste ---

float FoodInstance::GetScore(float baseValue, float rawValue, bool useRaw) {
    // Without a raw value in the table the base value stands in, so the mark itself does not get
    // into a score.
    return useRaw && rawValue != CharacterFoodEvaluation::kNoRawValue ? rawValue : baseValue;
}

float FoodInstance::EvaluateInstanceTaste(const CharacterFoodEvaluation& t, bool useRawValues,
                                          const FoodCookingThresholds& thresholds) const {
    const FoodType kind = Kind();
    // The slightest cooking ends rawness: Fryed 0.1 already switches to the base taste, though the
    // fried bonus waits for its threshold.
    const bool uncooked = Fryed <= 0.0f && Boiled <= 0.0f && Baked <= 0.0f && DeepFryed <= 0.0f;
    // Bonuses add up on this start value: base 1, fried past the threshold for 2 and sliced for
    // 0.5 make 3.5. Table values may be negative and then lower the taste.
    float taste = GetScore(t.BaseTaste(kind), t.RawTaste(kind), useRawValues && uncooked);
    for (int s = 0; s < kSpiceCount; ++s) {
        // The cast expects the spice enum to run from 0 to kSpiceCount - 1 without gaps.
        const auto spice = static_cast<SpiceTaste>(s);
        if (SpiceLevelOf(spice) >= t.SpiceThreshold(spice)) taste += t.SpiceValue(spice);
    }
    if (Fryed >= thresholds.Fryed) taste += t.Fryed;
    if (Boiled >= thresholds.Boiled) taste += t.Boiled;
    if (Baked >= thresholds.Baked) taste += t.Baked;
    if (Sliced) taste += t.Sliced;
    if (DeepFryed >= thresholds.DeepFryed) taste += t.DeepFryed;
    return taste;
}

std::optional<float> FoodInstance::RootEvaluateFood(const CharacterFoodEvaluation& table, bool useRawValues,
                                                    const FoodCookingThresholds& thresholds) const {
    float sum = 0.0f;
    int count = 0;
    EvaluateFood(table, sum, count, useRawValues, thresholds, nullptr);
    // A tree of nothing but trash would divide by zero here.
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count);
}

void FoodInstance::EvaluateFood(const CharacterFoodEvaluation& table, float& sum, int& count, bool useRawValues,
                                const FoodCookingThresholds& thresholds, const FoodAttachmentPoint* comingFrom) const {
    // Trash adds neither to the sum nor to the count, so it does not dilute the mean, but the
    // pieces behind it are still visited.
    if (Kind() != FoodType::TRASH) {
        sum += EvaluateInstanceTaste(table, useRawValues, thresholds);
        ++count;
    }
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom) p->SendEvaluateFood(table, sum, count, useRawValues, thresholds);
}

// Looks at this piece alone and does not walk the tree. A level equal to its threshold passes, as
// in EvaluateInstanceTaste.
int FoodInstance::GetSpicesPassedCount(const CharacterFoodEvaluation& table) const {
    int n = 0;
    for (int s = 0; s < kSpiceCount; ++s) {
        const auto spice = static_cast<SpiceTaste>(s);
        if (SpiceLevelOf(spice) >= table.SpiceThreshold(spice)) ++n;
    }
    return n;
}

bool FoodInstance::GetNewSpiceOveride() const { return Soy >= 1.0f || Ketchup >= 1.0f || Dressing >= 1.0f; }

// The first match wins, and neighbours are asked only when this piece has nothing to report, so
// the answer can depend on which piece the walk starts from.
FoodValue FoodInstance::EvaluateOverSpice(const FoodAttachmentPoint* comingFrom) const {
    if (Heat >= 0.1f && !mixed) return FoodValue::WARM;
    int present = 0, full = 0;
    // This list has to name every spice: with one missing, present could not reach kSpiceCount and
    // FAINT would not come up.
    for (float v : {Salty, Peppery, Hot, Sour, Soy, Ketchup, Dressing}) {
        if (v > 0.0f) ++present;
        if (v >= 1.0f) ++full;
    }
    if (present == kSpiceCount) return FoodValue::FAINT;
    // Three full spices confuse, and so does soy, ketchup or dressing alone when full. Salty and
    // Peppery both at 1 with nothing else make just two, so the answer is SALTY.
    if ((full > 2 && present > 2) || GetNewSpiceOveride()) return FoodValue::CONFUSED;
    if (Salty >= 1.0f) return FoodValue::SALTY;
    if (Peppery >= 1.0f) return FoodValue::PEPPERY;
    if (Hot >= 1.0f) return FoodValue::HOT;
    if (Sour >= 1.0f) return FoodValue::SOUR;
    for (const auto& p : AttachmentPoints) {
        if (p.get() == comingFrom) continue;
        const FoodValue v = p->SendEvaluateOverSpice();
        if (v != FoodValue::NONE) return v;
    }
    return FoodValue::NONE;
}

// --- Colours ---

engine::Color FoodInstance::GetSliceColor() const {
    if (!OriginBlueprint) return engine::Color::white();
    const FoodBlueprint& b = *OriginBlueprint;
    // Without complex slicing the cut face takes the juice colour and ignores the cooking state.
    if (!b.UseComplexSlice) return b.LiquidColor;
    return CookedColor(*this, b.SliceColor, b.SliceDeepFryedColor, b.SliceBoiledColor, b.SliceFryedColor,
                       b.SliceBakedColor);
}

std::optional<engine::Color> FoodInstance::RootGetLiquidColor() const {
    engine::Color sum{0.0f, 0.0f, 0.0f, 1.0f};
    int count = 0;
    GetLiquidColor(sum, count, nullptr);
    if (count == 0) return std::nullopt;
    const float n = static_cast<float>(count);
    // The alpha sum starts at 1, so one opaque piece adds up to 2 and the clamp brings it back to
    // 1. The other channels start at 0 and are plain means.
    return engine::Color{sum.r / n, sum.g / n, sum.b / n, Clamp01(sum.a / n)};
}

void FoodInstance::GetLiquidColor(engine::Color& sum, int& count, const FoodAttachmentPoint* comingFrom) const {
    if (Kind() != FoodType::TRASH && OriginBlueprint) {
        const FoodBlueprint& b = *OriginBlueprint;
        const engine::Color c = b.UseComplexLiquid
                                    ? CookedColor(*this, b.LiquidColor, b.LiquidDeepFryedColor, b.LiquidBoiledColor,
                                                  b.LiquidFryedColor, b.LiquidBakedColor)
                                    : b.LiquidColor;
        sum = sum + c;
        ++count;
    }
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom) p->SendGetLiquidColor(sum, count);
}

// --- Placement ---

void FoodInstance::Move(float dx, float dy, const FoodAttachmentPoint* comingFrom, float frameTime) {
    const engine::Matrix4x4 shift = glm::translate(engine::Matrix4x4(1.0f), engine::Vector3(dx, dy, 0.0f));
    // Both transforms take the same shift on the right, which moves the piece along its own axes
    // and keeps the two consistent with the unchanged parent.
    localTransform = localTransform * shift;
    objectTransform = objectTransform * shift;
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom) p->SendCoolDown(frameTime);
}

// Height and width are read and written back, so after a turn the caller holds the swapped sizes.
// With turning allowed, a piece 4 high and 2 wide in an area 2 high and 4 wide becomes 2 by 4 and
// fits at scale 1.
float FoodInstance::FitSquareArea(float& refHeight, float& refWidth, float maxHeight, float maxWidth, bool turnAllowed,
                                  bool& turned) {
    turned = false;
    if (refHeight > maxHeight && refHeight > refWidth) {
        turned = turnAllowed;
        std::swap(refHeight, refWidth);
    }
    // Each factor stays at 1 when the side fits, so small food is not enlarged; the smaller factor
    // wins to keep the proportions.
    const float widthFactor = refWidth > maxWidth ? maxWidth / refWidth : 1.0f;
    const float heightFactor = refHeight > maxHeight ? maxHeight / refHeight : 1.0f;
    return std::min(widthFactor, heightFactor);
}

// There is one listener for all pieces: setting a new one replaces the last, and an empty one
// switches the call off.
void FoodInstance::SetOverSpiceListener(OverSpiceListener listener) { OverSpiceHook() = std::move(listener); }

} // namespace Brasko
