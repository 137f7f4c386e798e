// Fuzz target: audio files (engine::AudioClipData::LoadFromMemory: WAV, AIFF/AIFC, Ogg Vorbis,
// decoded and brought to the mixer rate). Properties checked: a clip that loads has a layout the
// mixer plays (one or two channels, a rate above zero), exactly its frames' samples, and only
// finite samples.
#include "FuzzSupport.h"

#include "engine/audio/AudioClipData.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto clip = engine::AudioClipData::LoadFromMemory(data, size, "fuzz", &error);
    if (!clip) {
        if (error.empty()) pipkin::fuzz::Fail("a refused sound gives no reason");
        return 0;
    }
    if (clip->channels() < 1 || clip->channels() > 2 || clip->frequency() <= 0 || clip->samples() < 0)
        pipkin::fuzz::Fail("a clip with a layout the mixer cannot play");
    if (clip->mixerData().size() != static_cast<std::size_t>(clip->mixerFrames()) * clip->channels())
        pipkin::fuzz::Fail("the mixer samples are not whole frames");
    for (float v : clip->mixerData())
        if (!std::isfinite(v)) pipkin::fuzz::Fail("a sample that is not a number");
    return 0;
}
