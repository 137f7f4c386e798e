// QualitySettings: the level table, the current knobs and their checks.
#include "engine/core/QualitySettings.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/io/AsciiText.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace engine {

// Holds one process-wide set of rendering quality knobs, filled from a fixed table of levels and
// adjustable one by one. Getters read the state behind Q(). Single-knob setters first bring the
// request into range or reject it, return early if nothing would change, then store the value and
// call Changed(). Selecting a level copies a whole table row over the knobs, discarding earlier
// single-knob changes. Values are stored before Changed() runs, so listeners already read the new
// state.
Event<> QualitySettings::changed;

namespace {

using SQ = ShadowQuality;
using SR = ShadowResolution;
using SW = SkinWeights;

// Lowest first. The default level keeps the screen single-sampled, so a machine without a
// profile draws exactly what it drew before levels existed.
const std::vector<QualityLevel> kLevels = {
    {"Very Low", 0, SQ::Disable, SR::Low, 0.25f, 1, true, SW::TwoBones},
    {"Low", 0, SQ::HardOnly, SR::Low, 0.5f, 0, false, SW::TwoBones},
    // (everything at full but the screen's samples: a machine without a profile draws, and
    // emits, exactly what it did before levels existed)
    {"Medium", 0, SQ::All, SR::Medium, 1.0f, 0, false, SW::FourBones},
    {"High", 2, SQ::All, SR::Medium, 1.0f, 0, false, SW::FourBones},
    {"Very High", 4, SQ::All, SR::High, 1.0f, 0, false, SW::FourBones},
    {"Ultra", 8, SQ::All, SR::VeryHigh, 1.0f, 0, false, SW::FourBones},
};
// An index into kLevels, so inserting or reordering rows before "Medium" means this must change
// too.
constexpr int kDefaultLevel = 2;

struct QualityState {
    // The level last selected; single-knob setters leave it alone, so the knobs may differ from
    // that level's row.
    int level = kDefaultLevel;
    QualityLevel knobs = kLevels[kDefaultLevel];
    // Kept outside knobs so that the row copy in SetQualityLevel cannot overwrite it.
    int vSyncCount = 0;
};

// Every knob change is heard by the listeners and redraws the screen.
void Changed() {
    QualitySettings::changed.Invoke();
    ChangeTracker::MarkVisualChange();
}

// The state is built on the first call and copies its default row from kLevels, so the table must
// be initialised before then.
QualityState& Q() {
    static QualityState q;
    return q;
}

// Rounds down to a supported count: 6 gives 4, while 1 and negative counts give 0.
int AllowedSamples(int samples) {
    if (samples >= 8) return 8;
    if (samples >= 4) return 4;
    if (samples >= 2) return 2;
    return 0;
}

} // namespace

const char* ToString(ShadowQuality q) {
    switch (q) {
    case ShadowQuality::Disable: return "Disable";
    case ShadowQuality::HardOnly: return "HardOnly";
    case ShadowQuality::All: return "All";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

const char* ToString(ShadowResolution r) {
    switch (r) {
    case ShadowResolution::Low: return "Low";
    case ShadowResolution::Medium: return "Medium";
    case ShadowResolution::High: return "High";
    case ShadowResolution::VeryHigh: return "VeryHigh";
    }
    return "Unknown";
}

const std::vector<QualityLevel>& QualitySettings::levels() { return kLevels; }

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const auto& l : kLevels) out.push_back(l.name);
    return out;
}

int QualitySettings::IndexOf(const std::string& name) {
    for (size_t i = 0; i < kLevels.size(); ++i)
        if (AsciiLower(kLevels[i].name) == AsciiLower(name)) return static_cast<int>(i);
    return -1;
}

int QualitySettings::GetQualityLevel() { return Q().level; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    const int last = static_cast<int>(kLevels.size()) - 1;
    if (index < 0 || index > last) {
        Debug::LogWarning("[QualitySettings] There is no quality level " + std::to_string(index) + "; using " +
                          std::to_string(std::clamp(index, 0, last)) + ".");
        index = std::clamp(index, 0, last);
    }
    Q().level = index;
    // The table rows give no shadowDistance, so this also puts the distance back to the struct's
    // default of 40.
    Q().knobs = kLevels[static_cast<size_t>(index)];
    // Raised even when the same level is selected again, unlike the single-knob setters.
    Changed();
}

int QualitySettings::antiAliasing() { return Q().knobs.antiAliasing; }
void QualitySettings::SetAntiAliasing(int samples) {
    samples = AllowedSamples(samples);
    // Compared after rounding, so asking for 5 while at 4 raises nothing.
    if (samples == Q().knobs.antiAliasing) return;
    Q().knobs.antiAliasing = samples;
    Changed();
}

int QualitySettings::vSyncCount() { return Q().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) {
    count = std::clamp(count, 0, 4);
    if (count == Q().vSyncCount) return;
    Q().vSyncCount = count;
    Changed();
}

ShadowQuality QualitySettings::shadows() { return Q().knobs.shadows; }
void QualitySettings::SetShadows(ShadowQuality quality) {
    // An out-of-range value is ignored rather than clamped; the two comparisons suffice because
    // the enumerators are contiguous.
    if (quality < ShadowQuality::Disable || quality > ShadowQuality::All || quality == Q().knobs.shadows) return;
    Q().knobs.shadows = quality;
    Changed();
}

ShadowResolution QualitySettings::shadowResolution() { return Q().knobs.shadowResolution; }
void QualitySettings::SetShadowResolution(ShadowResolution resolution) {
    if (resolution < ShadowResolution::Low || resolution > ShadowResolution::VeryHigh ||
        resolution == Q().knobs.shadowResolution)
        return;
    Q().knobs.shadowResolution = resolution;
    Changed();
}

// Each resolution step doubles the side: Low is 512 << 0 = 512, High is 512 << 2 = 2048. The
// enumerator values must therefore stay 0 to 3.
int QualitySettings::shadowMapSize() { return 512 << static_cast<int>(Q().knobs.shadowResolution); }

float QualitySettings::shadowDistance() { return Q().knobs.shadowDistance; }
void QualitySettings::SetShadowDistance(float distance) {
    distance = std::isfinite(distance) ? std::max(0.1f, distance) : 40.0f;
    if (distance == Q().knobs.shadowDistance) return;
    Q().knobs.shadowDistance = distance;
    Changed();
}

float QualitySettings::maxParticlesFactor() { return Q().knobs.maxParticlesFactor; }
void QualitySettings::SetMaxParticlesFactor(float factor) {
    // Finiteness is tested first because a NaN would pass through the clamp and, never equal to
    // itself, defeat the unchanged check below.
    factor = std::isfinite(factor) ? std::clamp(factor, 0.0f, 1.0f) : 1.0f;
    if (factor == Q().knobs.maxParticlesFactor) return;
    Q().knobs.maxParticlesFactor = factor;
    Changed();
}

int QualitySettings::ParticleBudget(int maxParticles) {
    if (maxParticles <= 0) return 0;
    // With a factor of 0.25, 1000 particles become 250, while 3 become 0.75, floored to 0 and then
    // raised to 1. The factor never exceeds 1, so the result fits an int.
    const double scaled = std::floor(static_cast<double>(maxParticles) * Q().knobs.maxParticlesFactor);
    return std::max(1, static_cast<int>(scaled));
}

int QualitySettings::masterTextureLimit() { return Q().knobs.masterTextureLimit; }
void QualitySettings::SetMasterTextureLimit(int mipsDropped) {
    mipsDropped = std::clamp(mipsDropped, 0, 3);
    if (mipsDropped == Q().knobs.masterTextureLimit) return;
    Q().knobs.masterTextureLimit = mipsDropped;
    Changed();
}

bool QualitySettings::lowMemoryMeshes() { return Q().knobs.lowMemoryMeshes; }
void QualitySettings::SetLowMemoryMeshes(bool on) {
    if (on == Q().knobs.lowMemoryMeshes) return;
    Q().knobs.lowMemoryMeshes = on;
    Changed();
}

SkinWeights QualitySettings::skinWeights() { return Q().knobs.skinWeights; }
void QualitySettings::SetSkinWeights(SkinWeights weights) {
    // The enumerators have gaps (1, 2, 4, 255), so a range check would let 3 through; unlisted
    // values are ignored.
    switch (weights) {
    case SkinWeights::OneBone:
    case SkinWeights::TwoBones:
    case SkinWeights::FourBones:
    case SkinWeights::Unlimited: break;
    default: return;
    }
    if (weights == Q().knobs.skinWeights) return;
    Q().knobs.skinWeights = weights;
    Changed();
}

std::filesystem::path QualitySettings::MeshFileFor(const std::filesystem::path& path) {
    if (!Q().knobs.lowMemoryMeshes || path.extension() != ".mesh") return path;
    std::filesystem::path low = path;
    // Swaps only the last extension: "rock.mesh" becomes "rock.low.mesh".
    low.replace_extension(".low.mesh");
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so the caller
    // then gets the full mesh path.
    return std::filesystem::is_regular_file(low, ec) ? low : path;
}

void QualitySettings::ResetForTesting() {
    // Assigns the state directly, without Changed(), so listeners are dropped unnotified;
    // vSyncCount returns to 0 as well.
    Q() = QualityState{};
    changed.Clear();
}

} // namespace engine

namespace {
// The variable exists for its initialiser, which registers the reset during static initialisation.
const bool kQualitySettingsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "engine: quality settings",
                                   [] { engine::QualitySettings::ResetForTesting(); });
} // namespace
