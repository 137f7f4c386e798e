// Fuzz target: the restaurant's, the food's and the start screen's sound sets as their readers take
// them (ReadAudioHub...Text), with a clip for every name but those that begin "missing/". Properties
// checked: reading never fails hard and always gives a set; a kept member has clips; the music list
// keeps no station whose clip did not load, and stepping round it comes back to where it began.
#include "FuzzSupport.h"

#include "games/sushi/interface/AudioHubs.h"

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace {

engine::Ref<engine::AudioClip> Clip(std::string_view key) {
    static engine::Ref<engine::AudioClip> clip =
        engine::AudioClip::Create("fuzz", 1, 8000, std::vector<float>(80, 0.1f));
    return key.starts_with("missing/") ? nullptr : clip;
}

struct Kept {
    void operator()(const char*, engine::Ref<Maroki::SAEffect>& e) { Check(e); }
    void operator()(const char*, engine::Ref<Maroki::SALoop>& l) { Check(l); }
    template <class T>
    void operator()(const char*, std::vector<T>& v) {
        for (auto& one : v) {
            if (!one) pipkin::fuzz::Fail("an empty entry was kept in a list of sounds");
            Check(one);
        }
    }
    template <class T>
    void Check(const T& set) {
        if (set && set->Clips.empty()) pipkin::fuzz::Fail("a kept sound has no clip");
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = pipkin::fuzz::Bytes(data, size);
    const Maroki::MarkerLookup markers = [](std::string_view) { return engine::Ref<Maroki::AudioMarkerData>(); };
    auto restaurant = Maroki::ReadAudioHubRestaurantText(text, Clip, markers, "fuzz");
    if (!restaurant) pipkin::fuzz::Fail("no restaurant set");
    restaurant->VisitRecords([](const char*, auto& record) { record.Visit(Kept{}); });
    auto& list = restaurant->musicList;
    const int count = list.GetListCount();
    for (const auto& item : list.music)
        if (item.clip && item.clip != Clip("")) pipkin::fuzz::Fail("a station holds a clip of unknown origin");
    if (count > 0) {
        const auto* first = list.GetCurrent();
        const int start = list.GetCurrentIndex();
        for (int i = 0; i < count; ++i) list.GetNext();
        if (list.GetCurrentIndex() != start || !first) pipkin::fuzz::Fail("stepping round the stations lost its place");
        if (list.IsCurrentIndexSilent() != !first->clip) pipkin::fuzz::Fail("a station's silence is misreported");
    } else if (list.GetCurrent() || list.GetNext()) {
        pipkin::fuzz::Fail("an empty list gave a station");
    }
    auto food = Maroki::ReadAudioHubFoodText(text, Clip, "fuzz");
    auto start = Maroki::ReadAudioHubStartSceneText(text, Clip, "fuzz");
    if (!food || !start) pipkin::fuzz::Fail("no food or start screen set");
    food->VisitRecords([](const char*, auto& record) { record.Visit(Kept{}); });
    start->members.Visit(Kept{});
    return 0;
}
