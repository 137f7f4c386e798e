// Fuzz target: a music track's markers as their reader takes them (ReadAudioMarkersText), then
// played through twice with a wrap. Properties checked: reading never fails hard; kept markers are
// sorted, of a known type and not negative; every marker fires in a pass over the clip.
#include "FuzzSupport.h"

#include "games/sushi/kit/AudioLibrary.h"

#include <limits>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto m = Maroki::ReadAudioMarkersText(pipkin::fuzz::Bytes(data, size), "fuzz");
    if (!m) return 0;
    for (size_t i = 0; i < m->markers.size(); ++i) {
        const auto& k = m->markers[i];
        if (k.sample < 0 || !Maroki::IsAudioMarkerType(k.type)) pipkin::fuzz::Fail("a bad marker was kept");
        if (i > 0 && m->markers[i - 1].sample > k.sample) pipkin::fuzz::Fail("the markers are not sorted");
    }
    int fired = 0;
    m->OnMarkerTrigger += engine::Event<>::Handler([&] { ++fired; });
    for (int pass = 0; pass < 2; ++pass) {
        m->AudioMarkerUpdate(0);
        m->AudioMarkerUpdate(std::numeric_limits<int>::max());
        for (const auto& k : m->markers)
            if (!k.triggered && k.sample < std::numeric_limits<int>::max())
                pipkin::fuzz::Fail("a passed marker did not fire");
    }
    // (a marker at the very last sample is never passed, so it need not fire)
    bool passable = false;
    for (const auto& k : m->markers) passable = passable || k.sample < std::numeric_limits<int>::max();
    if (passable && fired == 0) pipkin::fuzz::Fail("no marker fired");
    return 0;
}
