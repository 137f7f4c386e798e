// The restaurant's audio policy, the player's set-up and the music markers with their reader.
#include "games/sushi/kit/AudioLibrary.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string>

namespace Maroki {

using GamesKit::Zuduze::ZuduzePolicy;

ZuduzePolicy MarokiAudioPolicy() {
    ZuduzePolicy p;
    p.effectOutput = ZuduzePolicy::EffectOutput::PooledSource;
    p.effectRotation = ZuduzePolicy::EffectRotation::WholePool;
    p.clipChoice = ZuduzePolicy::ClipChoice::ShuffleBag;
    p.sourceSpace = ZuduzePolicy::SourceSpace::FlatUnless3d;
    p.loopVolumeCall = ZuduzePolicy::LoopVolumeCall::ScaleTheFade;
    return p;
}

engine::Ref<VovadiDudov> AddSoundPlayer(engine::GameObject& host, int effectSources, int loopSources) {
    if (effectSources < 1) {
        engine::Debug::LogError("restaurant audio: a sound player needs at least one effect source (" +
                                std::to_string(effectSources) + " asked); no player is made");
        return nullptr;
    }
    auto p = host.AddComponent<VovadiDudov>();
    p->policy = MarokiAudioPolicy();
    p->EffectSrcCount = effectSources;
    // A negative count becomes 0: a player may do without loop sources, though not without effect
    // sources.
    p->LoopSrcCount = std::max(loopSources, 0);
    return p;
}

// --- markers -------------------------------------------------------------------------------------

bool IsAudioMarkerType(long long v) { return v > 0 && v <= 512 && (v & (v - 1)) == 0; }

void AudioMarkerData::InsertMarker(int sample, int type, int index) {
    // The size itself is a valid position and appends: in a list of four, index 99 lands at the
    // end and -3 at the front. The sample order is not restored here.
    index = std::clamp(index, 0, static_cast<int>(markers.size()));
    markers.insert(markers.begin() + index, SampleMarker{sample, type, false});
}

void AudioMarkerData::RemoveMarker(int index) {
    // An index out of range is ignored, not clamped, so no neighbouring marker is removed by
    // mistake.
    if (index < 0 || index >= static_cast<int>(markers.size())) return;
    markers.erase(markers.begin() + index);
}

void AudioMarkerData::RemoveMarkersOfType(int type) {
    // Compares the whole value, not single bits: asking for 3 does not remove markers of type 1 or
    // 2.
    std::erase_if(markers, [&](const SampleMarker& m) { return m.type == type; });
}

void AudioMarkerData::TrimMarkers(int minSample, int maxSample) {
    // Both limits are kept: trimming to 100..200 leaves markers at 100 and at 200.
    std::erase_if(markers, [&](const SampleMarker& m) { return m.sample < minSample || m.sample > maxSample; });
}

void AudioMarkerData::SortMarkersBySample() {
    // A stable sort, so markers on the same sample keep the order they were authored in.
    std::stable_sort(markers.begin(), markers.end(),
                     [](const SampleMarker& a, const SampleMarker& b) { return a.sample < b.sample; });
}

std::vector<SampleMarker> AudioMarkerData::GetMarkersByType(int type) const {
    // The result holds copies with the fired flag cleared; changing them does not affect this
    // object's markers.
    std::vector<SampleMarker> out;
    for (const auto& m : markers)
        if (m.type == type) out.push_back({m.sample, m.type, false});
    return out;
}

void AudioMarkerData::ResetTriggers() {
    for (auto& m : markers) m.triggered = false;
}

void AudioMarkerData::SetAudioMarkersToAudioSample(int sample) {
    // A marker exactly at the sample stays unfired, matching the strict comparison in
    // AudioMarkerUpdate. Markers at or after it are armed again.
    for (auto& m : markers) m.triggered = m.sample < sample;
}

void AudioMarkerData::AudioMarkerUpdate(int timeSamples) {
    // Leaves before any state changes, so markers passed without a listener are still unfired when
    // one is added.
    if (OnMarkerTrigger.Empty()) return;
    // Must precede the scan: going from 90000 back to 500 clears the flags, and a marker at 100
    // then fires again in this same call.
    if (timeSamples < _previousSample) ResetTriggers();
    bool fired = false;
    for (auto& m : markers) {
        if (!m.triggered && m.sample < timeSamples) {
            m.triggered = true;
            fired = true;
        }
    }
    // Stored before the event, and the loop is over by then, so a listener may edit the markers or
    // call back in.
    _previousSample = timeSamples;
    if (fired) OnMarkerTrigger.Invoke();
}

engine::Ref<AudioMarkerData> ReadAudioMarkers(const nlohmann::json& json, std::string_view what) {
    const std::string name(what);
    // The order of the tests matters: indexing a const JSON object by a key it lacks is undefined,
    // so contains comes first.
    if (!json.is_object() || !json.contains("markers") || !json["markers"].is_array()) {
        engine::Debug::LogWarning("music markers " + name + ": not an object with a list of markers; refused");
        return nullptr;
    }
    auto data = engine::ScriptableObject::CreateInstance<AudioMarkerData>();
    if (auto it = json.find("bpm"); it != json.end()) {
        if (it->is_number() && it->get<double>() > 0.0 && it->get<double>() <= 1000.0) data->bpm = it->get<float>();
        else engine::Debug::LogWarning("music markers " + name + ": \"bpm\" is not a tempo, 120 is kept");
    }
    int dropped = 0;
    for (const auto& m : json["markers"]) {
        // The range is checked as long long before the cast to int, so a sample of 3000000000 is
        // dropped instead of wrapping.
        if (!m.is_object() || !m.contains("sample") || !m["sample"].is_number_integer() ||
            m["sample"].get<long long>() < 0 || m["sample"].get<long long>() > std::numeric_limits<int>::max()) {
            ++dropped;
            continue;
        }
        // A marker without a type counts as 1, but a type that is present and invalid drops the
        // marker: 4 is accepted, 3 has two bits set and is not.
        long long type = 1;
        if (auto t = m.find("type"); t != m.end()) {
            if (!t->is_number_integer() || !IsAudioMarkerType(t->get<long long>())) {
                ++dropped;
                continue;
            }
            type = t->get<long long>();
        }
        data->AddMarker(static_cast<int>(m["sample"].get<long long>()), static_cast<int>(type));
    }
    if (dropped > 0)
        engine::Debug::LogWarning("music markers " + name + ": " + std::to_string(dropped) +
                                  " marker(s) without a sample position or a known type were left out");
    data->SortMarkersBySample();
    return data;
}

void AudioMarkerData::Deserialize(const nlohmann::json& json) {
    // Cleared first, so a refused text leaves no markers while bpm keeps its value. Listeners stay
    // attached, as only bpm and the markers are copied over.
    markers.clear();
    if (auto read = ReadAudioMarkers(json, name().empty() ? std::string_view("content") : std::string_view(name()))) {
        bpm = read->bpm;
        markers = read->markers;
    }
}

engine::Ref<AudioMarkerData> ReadAudioMarkersText(std::string_view text, std::string_view what) {
    // The false turns exceptions off; bad text comes back as a discarded value, tested next.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        engine::Debug::LogWarning("music markers " + std::string(what) + ": not JSON; refused");
        return nullptr;
    }
    return ReadAudioMarkers(json, what);
}

} // namespace Maroki
