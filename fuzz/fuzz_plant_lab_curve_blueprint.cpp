// Fuzz target: a plant character's curve set (Gruvio.CharacterAnimationCurvesBlueprint, the default
// set or a plant's overrides) as its reader takes it, merged over and under a small set, its
// durations cached, and read as the walk reads it through the curve combiner and the axis sets.
// Properties checked: reading never fails hard; a merge keeps every curve with keys from the
// preferred set; cached durations are the last keys' times; reads of curves whose keys are of a
// sensible size (below 1e6) are finite at finite times and fractions.
#include "FuzzSupport.h"

#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"
#include "games/plant_lab/character/CharacterCurveCombiner.h"

#include <cmath>
#include <variant>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {

using namespace Gruvio;
using Curves = CharacterAnimationCurvesBlueprint;

bool Sensible(const engine::AnimationCurve& c) {
    for (const auto& k : c.keys())
        if (!(std::fabs(k.time) < 1e6f && std::fabs(k.value) < 1e6f && std::fabs(k.inTangent) < 1e6f &&
              std::fabs(k.outTangent) < 1e6f))
            return false;
    return true;
}

void CheckFinite(float v, bool sensible, const char* what) {
    if (sensible && !std::isfinite(v)) pipkin::fuzz::Fail(what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto object = pipkin::fuzz::StoredObject(pipkin::fuzz::Bytes(data, size), "curve set");
    auto read = object ? object.As<Curves>() : nullptr;
    if (!read) return 0;
    Curves small;
    small.footRaiseCurve = engine::AnimationCurve::Linear(0, 0, 0.25f, 1);
    small.movingVerticalOffset = engine::AnimationCurve::Linear(0, 0, 1, 0.1f);
    for (const auto& [fallback, preferred] : {std::pair{&small, read.get()}, std::pair{read.get(), &small}}) {
        auto merged = Curves::MergedBaseCharacterAnimationCurveBlueprint(fallback, preferred);
        for (const auto& field : Curves::GetAllCurveFields()) {
            const auto* mine = merged->GetCurveForField(field);
            const auto* want = preferred->GetCurveForField(field);
            if (mine && want && !want->keys().empty() && mine->keys().size() != want->keys().size())
                pipkin::fuzz::Fail("a merge lost a curve of the preferred set");
        }
        merged->CacheCurveLengths();
        if (merged->footRaiseCurveDuration != merged->footRaiseCurve.length() ||
            merged->movingVerticalOffsetDuration != merged->movingVerticalOffset.length())
            pipkin::fuzz::Fail("a cached duration is not its curve's last key");
        CharacterCurveCombiner combiner(merged);
        combiner.SetOverrideCurves(Curves::MergedBaseCharacterAnimationCurveBlueprint(&small, nullptr));
        combiner.combineMode = CharacterCurveCombiner::CombineModeEnum::Blend;
        const bool sensible = Sensible(merged->footRaiseCurve) && Sensible(merged->movingVerticalOffset);
        const auto& rot = merged->bodyMovingRotationOffset;
        const bool sensibleTurn = Sensible(rot.rotationX) && Sensible(rot.rotationY) && Sensible(rot.rotationZ);
        for (float t : {-0.5f, 0.0f, 0.3f, 1.0f, 2.0f}) {
            CheckFinite(combiner.GetFootRaise(t), sensible, "a foot raise is not finite");
            CheckFinite(combiner.GetBodyMovingOffset(t), sensible, "a bob is not finite");
            const auto q = combiner.GetBodyMovingRotationOffset(t, -1.0f);
            CheckFinite(q.x + q.y + q.z + q.w, sensibleTurn, "a sway is not finite");
        }
        for (const auto& field : Curves::GetAllCurveFields()) {
            if (auto* r = std::get_if<BodyRotationWhileMovingAnimationCurves Curves::*>(&field.member)) {
                auto& set = (*merged).*(*r);
                const bool ok = Sensible(set.rotationX) && Sensible(set.rotationY) && Sensible(set.rotationZ);
                const auto q = set.EvaluateNormalized(0.5f, 1.0f);
                CheckFinite(q.x + q.y + q.z + q.w, ok, "a rotation set is not finite");
            } else if (auto* tr = std::get_if<TranslationXYZAnimationCurves Curves::*>(&field.member)) {
                auto& set = (*merged).*(*tr);
                const bool ok = Sensible(set.translationX) && Sensible(set.translationY) && Sensible(set.translationZ);
                const auto v = set.EvaluateNormalized(0.5f, -1.0f);
                CheckFinite(v.x + v.y + v.z, ok, "a translation set is not finite");
            }
        }
    }
    return 0;
}
