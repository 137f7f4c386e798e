// Fuzz target: the authored tables of the shared touch and audio library, sound sets
// (ReadSoundSetText), an animal kind's sounds (ReadAnimalAudioHub) and device filters
// (ReadDeviceLockFilterText). The first byte picks the reader ('s' a sound set, 'a' an animal's
// sounds, anything else a filter); the rest is the text. Properties checked: a sound set it takes
// has clips and every field in its range; an animal's sounds are always given, each one an effect
// with clips; a filter is always given and passes only when its androidPass holds.
#include "FuzzSupport.h"

#include "games/kit/screen/DeviceLockFilter.h"
#include "games/kit/sound/AnimalAudioHub.h"
#include "games/kit/sound/SABase.h"

#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

namespace {

engine::Ref<engine::AudioClip> g_Clip;

// Paths starting with "Audio/" are found, others are not.
engine::Ref<engine::AudioClip> FindFuzzClip(std::string_view path) {
    return path.rfind("Audio/", 0) == 0 ? g_Clip : engine::Ref<engine::AudioClip>();
}

bool InRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    g_Clip = engine::AudioClip::Create("seed", 1, 8000, std::vector<float>(8, 0.0f));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto text = pipkin::fuzz::Bytes(data + 1, size - 1);
    if (data[0] == 's') {
        const auto set = GamesKit::Zuduze::ReadSoundSetText(text, &FindFuzzClip, "fuzz");
        if (!set) return 0;
        if (set->Clips.empty()) pipkin::fuzz::Fail("a sound set without clips was taken");
        if (!InRange(set->BaseVolume, 0, 1) || !InRange(set->VolumeRange.x, 0, 1) || !InRange(set->VolumeRange.y, 0, 1))
            pipkin::fuzz::Fail("a volume out of range was taken");
        if (!InRange(set->Distance.x, 0, 1e6f) || !InRange(set->Distance.y, 0, 1e6f) ||
            set->Distance.x > set->Distance.y)
            pipkin::fuzz::Fail("a distance range out of order was taken");
        if (!InRange(set->PitchRange.x, 0, 3) || !InRange(set->PitchRange.y, 0, 3) || !InRange(set->PitchOffset, -3, 3))
            pipkin::fuzz::Fail("a pitch out of range was taken");
        if (set->Priority < 0 || set->Priority > 256) pipkin::fuzz::Fail("a priority out of range was taken");
        if (auto* e = dynamic_cast<GamesKit::Zuduze::SAEffect*>(set.get()); e && !InRange(e->Delay, 0, 60))
            pipkin::fuzz::Fail("a delay out of range was taken");
        if (auto* l = dynamic_cast<GamesKit::Zuduze::SALoop*>(set.get());
            l && (!InRange(l->LoopFallIn, 0, 60) || !InRange(l->LoopFallOff, 0, 60)))
            pipkin::fuzz::Fail("a loop fade out of range was taken");
        if (!set->GetRandomClip()) pipkin::fuzz::Fail("a taken sound set drew no clip");
        return 0;
    }
    if (data[0] == 'a') {
        const auto j = nlohmann::json::parse(text, nullptr, false);
        const auto hub = GamesKit::Zuduze::ReadAnimalAudioHub(j, &FindFuzzClip, "fuzz");
        if (!hub) pipkin::fuzz::Fail("an animal's sounds were not given");
        for (const auto* e :
             {&hub->Eat, &hub->EatIntense, &hub->EatSniff, &hub->Appear, &hub->AmbientSounds, &hub->FlyOff})
            if (*e && (*e)->Clips.empty()) pipkin::fuzz::Fail("an animal's sound without clips was taken");
        return 0;
    }
    const auto filter = GamesKit::Zuduze::ReadDeviceLockFilterText(text, "fuzz");
    if (!filter) pipkin::fuzz::Fail("a filter was not given");
    if (filter->Passed() && !filter->androidPass) pipkin::fuzz::Fail("a filter without androidPass passed");
    if (filter->Evaluate() != filter->Passed()) pipkin::fuzz::Fail("evaluating again changed the result");
    return 0;
}
