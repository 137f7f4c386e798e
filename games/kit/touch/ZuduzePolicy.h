// ZuduzePolicy: what one game's copy of the touch and audio library does differently from the
// others'. The kit holds the one core (DedozaZazad, STColliderButton, VovadiDudov); a game hands
// its policy to them before they start. The defaults are no game's: each game names its own.
#pragma once

#include <ostream>

namespace GamesKit::Zuduze {

// The state ReleaseAll leaves on the records of fingers still down.
enum class STTouchStateOnRelease { Release, Cancel };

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
    // How the touch proxy reuses its records: a released record goes back to the pool at once and
    // the pool never grows (FixedPool), or a record is handed out again only once no one else
    // holds it (a claimant keeps its reference for as long as it follows the finger) and the pool
    // makes a new record when none is free, so no finger is ever refused (UnheldGrowing).
    enum class TouchRecycling { FixedPool, UnheldGrowing };
    TouchRecycling touchRecycling = TouchRecycling::FixedPool;

    // What the fingers still down read after ReleaseAll (a UI selection, a pause, Deactivate).
    STTouchStateOnRelease releaseAllAs = STTouchStateOnRelease::Release;

    // Whether a frame in which the UI event system has a selected object releases every touch
    // instead of dispatching (the UI took the touch).
    bool releaseWhileUiSelected = false;

    // Whether the touch proxy also reads the left mouse button as one finger (kMouseFingerId)
    // while it is down, so a desktop plays through the same records as a touch screen.
    bool mouseAsFinger = false;

    // Whether a finger's record is also in the list of the frame it ends in (its claimant follows
    // it through its own reference either way).
    bool submitReleases = false;

    // Whether the mouse's finger (mouseAsFinger) counts its first frame down, as a mouse proxy does
    // (FramesDown 1 on its Press, where a touch screen's finger has 0).
    bool mouseFirstFrameCounts = false;

    // Whether a tracked finger that is missing from the platform's list without having ended is
    // released in that frame (the platform lost it), instead of being kept in Hold.
    bool releaseVanished = false;

    // The mouse fingers of the desktop's mouse proxy: the left and the right button (2), and the
    // left button with left Alt as a third (3).
    int mouseFingers = 3;

    // What a loop request with the caller's volume and pitch does: scales the loop's fade by the
    // volume (ScaleTheFade), or sets the source's volume and pitch as they are and switches its fade
    // off until the source goes back to the free loop sources, which switch it on again
    // (SetWithoutFade).
    enum class LoopVolumeCall { ScaleTheFade, SetWithoutFade };
    LoopVolumeCall loopVolumeCall = LoopVolumeCall::ScaleTheFade;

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
inline const char* ToString(ZuduzePolicy::TouchRecycling v) {
    return v == ZuduzePolicy::TouchRecycling::FixedPool ? "FixedPool" : "UnheldGrowing";
}
inline void PrintTo(ZuduzePolicy::TouchRecycling v, std::ostream* os) { *os << ToString(v); }
inline const char* ToString(ZuduzePolicy::LoopVolumeCall v) {
    return v == ZuduzePolicy::LoopVolumeCall::ScaleTheFade ? "ScaleTheFade" : "SetWithoutFade";
}
inline void PrintTo(ZuduzePolicy::LoopVolumeCall v, std::ostream* os) { *os << ToString(v); }

} // namespace GamesKit::Zuduze
