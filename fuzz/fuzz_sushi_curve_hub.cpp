// Fuzz target: the restaurant's tuning curve hub as its reader takes it (ReadAnimationCurveHubText),
// then every group's members evaluated. Properties checked: reading never fails hard; a member the
// reader kept gives a finite value at finite times; the feel lookup answers from the list.
#include "FuzzSupport.h"

#include "games/sushi/kit/AnimationCurveHub.h"

#include <cmath>
#include <type_traits>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {
void Check(float v) {
    if (!std::isfinite(v)) pipkin::fuzz::Fail("a kept curve gave a value that is not finite");
}
struct Evaluate {
    template <class T>
    void operator()(const char*, T& m) const {
        for (float t : {-1.0f, 0.0f, 0.37f, 1.0f, 5.0f}) {
            if constexpr (std::is_same_v<T, engine::AnimationCurve>) Check(m.Evaluate(t));
            else if constexpr (std::is_same_v<T, std::vector<engine::AnimationCurve>>) {
                for (auto& c : m) Check(c.Evaluate(t));
            } else if constexpr (std::is_same_v<T, std::vector<Maroki::FoodFeelCurves>>) {
                for (auto& f : m) Check(f.impactReactionScaleCurve.Evaluate(t).x);
            } else if constexpr (std::is_same_v<T, Maroki::Vector2AnimationCurve> ||
                                 std::is_same_v<T, Maroki::NormalizedVector2AnimationCurve>) {
                Check(m.Evaluate(t).x);
                Check(m.Evaluate(t).y);
            } else {
                const auto v = m.Evaluate(t);
                Check(v.x);
                Check(v.y);
                Check(v.z);
            }
        }
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto hub = Maroki::ReadAnimationCurveHubText(pipkin::fuzz::Bytes(data, size), "fuzz");
    if (!hub) return 0;
    hub->VisitGroups([](const char*, auto& group) { group.Visit(Evaluate{}); });
    const auto* feel = hub->GetFeelCurves(Maroki::FoodFeel::Hard);
    if (hub->food.foodFeelCurves.empty() != (feel == nullptr))
        pipkin::fuzz::Fail("the feel lookup disagrees with its list");
    return 0;
}
