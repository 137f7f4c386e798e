// The effect loader's rule table, its template loads and the frozen creature's freeze again.
#include "games/elements_lab/audio_and_effects/BlobEffectLoader.h"

#include "games/elements_lab/audio_and_effects/BlobIceBlock.h"
#include "games/elements_lab/audio_and_effects/BlobSplatController.h"
#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/kit/ScopedAssets.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

#include <ostream>

namespace Zintra {

namespace {

engine::Ref<engine::GameObject> EffectTemplateFromScopedMap(const std::string& path) {
    return ScopedAssets::Load<engine::GameObject>(ScopedAssets::TemplateKey(path));
}

// A function-local static, so the default source is in place at the first call, whichever code
// makes it. All loaders share this one source.
BlobEffectLoader::TemplateSource& EffectTemplateSource() {
    static BlobEffectLoader::TemplateSource source = EffectTemplateFromScopedMap;
    return source;
}

// Initialising this constant is what registers the callback; the callback puts the default source
// back in place of one set through SetTemplateSource.
const bool kEffectTemplateSourceReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "effects: template source",
                                   [] { EffectTemplateSource() = EffectTemplateFromScopedMap; });

} // namespace

const char* ToString(BlobEffectRule rule) {
    switch (rule) {
    case BlobEffectRule::None: return "None";
    case BlobEffectRule::Frozen: return "Frozen";
    case BlobEffectRule::Cold: return "Cold";
    case BlobEffectRule::Motion: return "Motion";
    case BlobEffectRule::Hot: return "Hot";
    case BlobEffectRule::Voltage: return "Voltage";
    case BlobEffectRule::Exploded: return "Exploded";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "?";
}

void PrintTo(BlobEffectRule rule, std::ostream* os) { *os << ToString(rule); }

// The order of the tests is the priority, and the limits are inclusive. With coldness 25 and
// motion 50 the answer is Cold, and motion is not looked at; a coldness of exactly 20 is enough.
BlobEffectChoice BlobEffectLoader::Choose(const EffectStatus& status, EffectShape shape) {
    const bool gas = shape == EffectShape::GAS;
    if (status.frozen) return {BlobEffectRule::Frozen, {}};
    if (status.coldness >= kLimit) {
        if (gas) return {BlobEffectRule::Cold, {"Blob/BlobSnow"}};
        // The rule is still Cold although the list is empty, so a creature that is not gas and has
        // coldness 25 and hotness 40 gets no smoke.
        return {BlobEffectRule::Cold, {}};
    }
    if (status.motion >= kLimit) return {BlobEffectRule::Motion, {gas ? "Blob/BlobRain" : "Blob/BlobSplatController"}};
    if (status.hotness >= kLimit) {
        if (gas) return {BlobEffectRule::Hot, {"Blob/BlobGasSmokeTrail"}};
        return {BlobEffectRule::Hot, {"Blob/BlobSmokeIdle", "Blob/BlobSmokeTrail"}};
    }
    if (status.effectVoltage >= kVoltageLimit)
        return {BlobEffectRule::Voltage, {gas ? "Blob/BlobGasLightning" : "Blob/BlobElectricity"}};
    if (status.exploded) return {BlobEffectRule::Exploded, {"Blob/MiniBlobController"}};
    // Rule None with an empty list, for which Start copies nothing.
    return {};
}

void BlobEffectLoader::SetTemplateSource(TemplateSource source) {
    // An empty function selects the default, so LoadTemplate has something to call.
    EffectTemplateSource() = source ? std::move(source) : TemplateSource(EffectTemplateFromScopedMap);
}

engine::Ref<engine::GameObject> BlobEffectLoader::LoadTemplate(const std::string& path) {
    return EffectTemplateSource()(path);
}

void BlobEffectLoader::Start() {
    // Done ahead of the frozen branch's early return, so the hook is already in when FreezeAgain
    // calls Freeze.
    BlobIceBlock::InstallFreezeHook();
    const auto look = EffectCreature::Look();
    // The status is read once here; later changes to it do not alter the choice or the copies.
    m_Choice = Choose(EffectCreature::Status(), look.shape);
    if (m_Choice.rule == BlobEffectRule::Frozen) {
        StartCoroutine(FreezeAgain());
        return;
    }
    for (const auto& path : m_Choice.templates) {
        auto templ = LoadTemplate(path);
        if (!templ) {
            engine::Debug::LogWarning("[BlobEffectLoader] the effect " + path + " does not load; it is left out");
            // A skipped template leaves no gap, so m_Effects can be shorter than the choice's list
            // and its indexes need not match.
            continue;
        }
        auto copy = VumoNavigation::SceneObjectUtil::Instantiate(templ);
        if (copy) m_Effects.push_back(copy);
    }
    // Runs after the copies are made, because the splat controller is taken from one of them.
    // Motion is set to 100 even if no copy was made.
    if (m_Choice.rule == BlobEffectRule::Motion && look.shape != EffectShape::GAS) {
        for (auto& e : m_Effects) {
            if (auto splats = e->GetComponent<BlobSplatController>()) EffectCreature::SetSplatController(splats);
        }
        EffectCreature::SetMotion(100.0f);
    }
    // Depends on the rule and shape alone, so the tickling starts even when the electricity
    // template did not load.
    if (m_Choice.rule == BlobEffectRule::Voltage && look.shape != EffectShape::GAS) EffectCreature::SetTickling(true);
}

engine::Routine BlobEffectLoader::FreezeAgain() {
    co_await engine::WaitForFixedUpdate();
    co_await engine::WaitForFixedUpdate();
    co_await engine::WaitForEndOfFrame();
    // The creature may have gone during the waits, so its existence is tested here and not before
    // them.
    if (EffectCreature::Exists()) EffectCreature::Freeze();
}

} // namespace Zintra
