// ZuduzePolicy: what one game's copy of the touch and audio library does differently from the
// others'. The kit holds the one core (DedozaZazad, STColliderButton, VovadiDudov); a game hands
// its policy to them before they start. The defaults are no game's: each game names its own.
#pragma once

#include <ostream>

namespace GamesKit::Zuduze {

struct ZuduzePolicy {
    // Touch records the touch proxy makes and pools; fingers beyond them are ignored for life.
    int touchRecords = 20;

    // Where one-shot effects sound: through the framework's audio manager (the pooled source only
    // works out clip, volume, pitch and looping), or on the pooled source itself.
    enum class EffectOutput { FrameworkAudioManager, PooledSource };
    EffectOutput effectOutput = EffectOutput::PooledSource;

    // How GetSrc walks the effect pool: over all but the last source (1, 2, ..., n-2, 0, 1, ...),
    // or over all of them. A pool of one source always hands out that one, a pool of none nothing.
    enum class EffectRotation { AllButLast, WholePool };
    EffectRotation effectRotation = EffectRotation::WholePool;

    // How a sound set's clip is drawn for a play: uniformly every time, or from a shuffle bag (each
    // clip of the set once, in random order, before any repeats).
    enum class ClipChoice { Uniform, ShuffleBag };
    ClipChoice clipChoice = ClipChoice::Uniform;

    // How a source sits in space: blended by the set's PanLevel with the set's Doppler level, or
    // flat unless the set is a 3-D sound (then blended by its SpatialBlend), never with Doppler.
    enum class SourceSpace { PanLevel, FlatUnless3d };
    SourceSpace sourceSpace = SourceSpace::PanLevel;

    bool operator==(const ZuduzePolicy&) const = default;
};

inline const char* ToString(ZuduzePolicy::EffectOutput v) {
    return v == ZuduzePolicy::EffectOutput::FrameworkAudioManager ? "FrameworkAudioManager" : "PooledSource";
}
inline void PrintTo(ZuduzePolicy::EffectOutput v, std::ostream* os) { *os << ToString(v); }
inline const char* ToString(ZuduzePolicy::EffectRotation v) {
    return v == ZuduzePolicy::EffectRotation::AllButLast ? "AllButLast" : "WholePool";
}
inline void PrintTo(ZuduzePolicy::EffectRotation v, std::ostream* os) { *os << ToString(v); }
inline const char* ToString(ZuduzePolicy::ClipChoice v) {
    return v == ZuduzePolicy::ClipChoice::ShuffleBag ? "ShuffleBag" : "Uniform";
}
inline void PrintTo(ZuduzePolicy::ClipChoice v, std::ostream* os) { *os << ToString(v); }
inline const char* ToString(ZuduzePolicy::SourceSpace v) {
    return v == ZuduzePolicy::SourceSpace::FlatUnless3d ? "FlatUnless3d" : "PanLevel";
}
inline void PrintTo(ZuduzePolicy::SourceSpace v, std::ostream* os) { *os << ToString(v); }

} // namespace GamesKit::Zuduze
