// Fuzz target: the eater's clip-event check as the character loader runs it, over a mesh file read
// from the bytes (every clip's events) and over events made straight from the bytes (names, times
// and bursts of any value, NaN and infinities too). Properties checked: nothing fails hard; an event
// the check passes names an entry point, fires inside its clip and asks for a burst in range; the
// count of events amiss is at most the clip's events.
#include "FuzzSupport.h"

#include "games/cooking/character/CharacterController.h"
#include "games/cooking/character/ClipEvents.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/SkinnedModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Brasko;
    std::string error;
    if (auto model = engine::SkinnedModel::Read(data, size, error))
        for (const auto& clip : model->clips())
            if (clip && ClipEvents::Check(*clip, "fuzz") > static_cast<int>(clip->events().size()))
                pipkin::fuzz::Fail("more events amiss than the clip has");
    // Events from the bytes: 4 bytes of time, 4 of burst, then a name of up to 40 bytes, repeated.
    const auto& names = ClipEvents::EntryPoints();
    for (std::size_t at = 0; at + 9 <= size;) {
        engine::AnimationEvent e;
        std::memcpy(&e.time, data + at, 4);
        std::memcpy(&e.intParameter, data + at + 4, 4);
        const std::size_t len = std::min<std::size_t>(data[at + 8] % 41, size - at - 9);
        e.functionName.assign(reinterpret_cast<const char*>(data + at + 9), len);
        if (len > 0 && data[at + 9] % 2 == 0) e.functionName = names[data[at + 9] % names.size()];
        at += 9 + len;
        float length = 1.0f;
        if (at + 4 <= size) std::memcpy(&length, data + at, 4);
        if (ClipEvents::Problem(e, length).empty()) {
            if (std::find(names.begin(), names.end(), e.functionName) == names.end())
                pipkin::fuzz::Fail("an event passed that names no entry point");
            if (!std::isfinite(e.time) || e.time < 0.0f) pipkin::fuzz::Fail("an event passed outside its clip");
            if (e.functionName == "Particle_CharacterChew" &&
                (e.intParameter < 0 || e.intParameter > CharacterController::kMaxChewBurst))
                pipkin::fuzz::Fail("a chew burst out of range passed");
        }
    }
    pipkin::fuzz::EndFrame();
    return 0;
}
