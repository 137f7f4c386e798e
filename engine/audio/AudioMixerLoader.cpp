// Mixer descriptions into mixers, and the importer of the asset kind "mixer". A refused
// description drops the mixer being built, which frees its groups.
#include "engine/audio/AudioMixerLoader.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <map>

namespace engine {

namespace {

using nlohmann::json;

// Reads an optional number member; false (with `error`) when it is there but not a finite number.
bool OptionalNumber(const json& object, const char* key, float& value, std::string& error) {
    // An absent key succeeds and leaves `value` alone, so callers must preset it to the default
    // they want.
    auto it = object.find(key);
    if (it == object.end()) return true;
    // The type test has to come first: get<double>() throws on a string, an object or null. A key
    // given as null is therefore refused, not treated as absent.
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    value = static_cast<float>(it->get<double>());
    return true;
}

// Fails on an absent key, a value of another type and "" alike. `value` is written only on
// success.
bool RequiredString(const json& object, const char* key, std::string& value, std::string& error) {
    auto it = object.find(key);
    // The order of the tests matters: `it` may be dereferenced only once it is known not to be
    // end(), and get<std::string>() throws on anything but a string.
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) {
        error = std::string("\"") + key + "\" must be a non-empty string";
        return false;
    }
    value = it->get<std::string>();
    return true;
}

// The lookup is exact and case-sensitive, so "Volume" is unknown. On failure `target` is left
// unwritten and the caller must not read it.
bool ParseProperty(const std::string& text, AudioMixerParameterTarget& target) {
    // Built once, on the first call, and shared by all later ones.
    static const std::map<std::string, AudioMixerParameterTarget, std::less<>> kProperties = {
        {"volume", AudioMixerParameterTarget::Volume},         {"pitch", AudioMixerParameterTarget::Pitch},
        {"lowpass", AudioMixerParameterTarget::LowpassCutoff}, {"highpass", AudioMixerParameterTarget::HighpassCutoff},
        {"reverb", AudioMixerParameterTarget::Reverb},
    };
    auto it = kProperties.find(text);
    if (it == kProperties.end()) return false;
    target = it->second;
    return true;
}

// Walks the array once, in order, adding each group under a parent already in `byPath`. The map it
// fills is what ReadExposed later uses to resolve group paths.
bool ReadGroups(const json& doc, AudioMixer& mixer, std::map<std::string, std::shared_ptr<AudioMixerGroup>>& byPath,
                std::string& error) {
    // Entered before the array is read, so children can hang below "Master" and parameters can
    // drive it even when no entry describes it.
    byPath["Master"] = mixer.Master();
    auto it = doc.find("groups");
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        error = "\"groups\" must be an array";
        return false;
    }
    // "Master" is in `byPath` from the start, so the duplicate test used for other groups would
    // refuse its first entry; this flag catches a second one instead.
    bool masterSeen = false;
    for (const json& entry : *it) {
        if (!entry.is_object()) {
            error = "each group must be an object";
            return false;
        }
        std::string path;
        if (!RequiredString(entry, "path", path, error)) return false;
        std::shared_ptr<AudioMixerGroup> group;
        if (path == "Master") {
            if (masterSeen) {
                error = "group \"Master\" is given twice";
                return false;
            }
            masterSeen = true;
            group = mixer.Master();
        } else {
            // Splits at the last slash: "Master/Music/Radio" gives parent "Master/Music" and name
            // "Radio".
            const auto slash = path.rfind('/');
            const std::string parentPath = slash == std::string::npos ? std::string() : path.substr(0, slash);
            const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
            auto parent = byPath.find(parentPath);
            // A path without a slash, such as "Music", gets an empty parent path. That is never a
            // key, since RequiredString refuses empty paths, so "Master" stays the only root. The
            // name test catches a trailing slash, as in "Master/".
            if (parent == byPath.end() || name.empty()) {
                error = "group \"" + path + "\" must lie below \"Master\", after its parent";
                return false;
            }
            // Tested before AddGroup, so a repeated path neither adds a second group nor replaces
            // the one in the map.
            if (byPath.contains(path)) {
                error = "group \"" + path + "\" is given twice";
                return false;
            }
            group = mixer.AddGroup(name, parent->second);
            byPath[path] = group;
        }
        // These presets are the defaults for keys the entry leaves out. All five are set on the
        // group below, so an entry for "Master" without "volume" sets it to 0 dB.
        float volume = 0.0f, pitch = 1.0f;
        float lowpass = AudioMixerGroup::kLowpassOffHz, highpass = AudioMixerGroup::kHighpassOffHz;
        float reverb = AudioMixerGroup::kReverbOffMb;
        // Evaluation stops at the first bad member, so `error` names that one; the group's path is
        // then put in front, as in: group "Master/Music": "volume" must be a number.
        if (!OptionalNumber(entry, "volume", volume, error) || !OptionalNumber(entry, "pitch", pitch, error) ||
            !OptionalNumber(entry, "lowpass", lowpass, error) || !OptionalNumber(entry, "highpass", highpass, error) ||
            !OptionalNumber(entry, "reverb", reverb, error)) {
            error = "group \"" + path + "\": " + error;
            return false;
        }
        group->SetVolume(volume);
        group->SetPitch(pitch);
        group->SetLowpassCutoff(lowpass);
        group->SetHighpassCutoff(highpass);
        group->SetReverbLevel(reverb);
    }
    return true;
}

// Needs the `byPath` that ReadGroups has filled, so it must run after it. An entry takes one of
// two forms, a stored value or a link to a group's property, and both end in the same duplicate
// check.
bool ReadExposed(const json& doc, AudioMixer& mixer,
                 const std::map<std::string, std::shared_ptr<AudioMixerGroup>>& byPath, std::string& error) {
    auto it = doc.find("exposed");
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        error = "\"exposed\" must be an array";
        return false;
    }
    for (const json& entry : *it) {
        if (!entry.is_object()) {
            error = "each exposed parameter must be an object";
            return false;
        }
        std::string name;
        if (!RequiredString(entry, "name", name, error)) return false;
        bool ok = false;
        // The presence of "value" decides the form; any "group" or "property" beside it is not
        // read.
        if (entry.contains("value")) {
            float value = 0.0f;
            // The key is known to exist here, so a false result means it is not a finite number.
            if (!OptionalNumber(entry, "value", value, error)) {
                error = "parameter \"" + name + "\": " + error;
                return false;
            }
            ok = mixer.ExposeParameter(name, value);
        } else {
            std::string groupPath, property;
            if (!RequiredString(entry, "group", groupPath, error) ||
                !RequiredString(entry, "property", property, error)) {
                error = "parameter \"" + name + "\": " + error;
                return false;
            }
            auto group = byPath.find(groupPath);
            if (group == byPath.end()) {
                error = "parameter \"" + name + "\": no group \"" + groupPath + "\"";
                return false;
            }
            // Left uninitialised on purpose of the flow below: it is read only after ParseProperty
            // has returned true and so has set it.
            AudioMixerParameterTarget target;
            if (!ParseProperty(property, target)) {
                error = "parameter \"" + name + "\": unknown property \"" + property +
                        "\" (volume, pitch, lowpass, highpass or reverb)";
                return false;
            }
            ok = mixer.ExposeParameter(name, group->second, target);
        }
        if (!ok) {
            error = "parameter \"" + name + "\" is exposed twice";
            return false;
        }
    }
    return true;
}

// Resolves the other mixer first, then the group inside it, and connects this mixer's master last.
// Each step that fails has its own reason.
bool ReadOutput(const json& doc, AudioMixer& mixer,
                const std::function<Ref<Object>(std::string_view, const Type&)>& loadDependency, std::string& error) {
    auto it = doc.find("output");
    // An explicit null counts as no output, unlike the optional numbers, where null is refused.
    if (it == doc.end() || it->is_null()) return true;
    std::string mixerPath, groupPath;
    if (!it->is_object() || !RequiredString(*it, "mixer", mixerPath, error) ||
        !RequiredString(*it, "group", groupPath, error)) {
        // Replaces whatever RequiredString wrote, so one message covers a wrong type and either
        // missing name.
        error = "\"output\" must name a \"mixer\" and a \"group\"";
        return false;
    }
    // `loadDependency` may be an empty std::function, and calling that would throw. The empty case
    // gives a null target and ends in the same refusal as a failed load.
    Ref<AudioMixer> target =
        loadDependency ? loadDependency(mixerPath, Type::Of<AudioMixer>()).As<AudioMixer>() : nullptr;
    if (!target) {
        error = "output mixer \"" + mixerPath + "\" cannot be loaded";
        return false;
    }
    std::shared_ptr<AudioMixerGroup> group;
    // The match is on the full path, such as "Master/Games", not on the group's own name.
    for (const auto& g : target->Groups())
        if (g->Path() == groupPath) group = g;
    if (!group) {
        error = "output mixer \"" + mixerPath + "\" has no group \"" + groupPath + "\"";
        return false;
    }
    if (!mixer.SetOutputAudioMixerGroup(group)) {
        error = "output to \"" + mixerPath + "\" would make a loop";
        return false;
    }
    return true;
}

} // namespace

Ref<AudioMixer> AudioMixerLoader::FromJson(
    std::string_view text, std::string name, std::string& error,
    const std::function<Ref<Object>(std::string_view, const Type&)>& loadDependency) {
    // The false argument turns exceptions off: malformed text comes back as a discarded value,
    // which is tested next.
    const json doc = json::parse(text, nullptr, false);
    // Valid JSON with another root, such as [] or 3, is refused too.
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    // Held by a Ref from the start, so the early return below needs no cleanup of its own.
    Ref<AudioMixer> mixer(AudioEngine::mixer().CreateAudioMixer(std::move(name)));
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> byPath;
    // The order is fixed: groups fill `byPath`, exposed parameters look groups up in it, and the
    // output comes last, so another mixer is loaded only once the rest has been accepted. The
    // chain stops at the first failure, which keeps its reason in `error`.
    if (!ReadGroups(doc, *mixer, byPath, error) || !ReadExposed(doc, *mixer, byPath, error) ||
        !ReadOutput(doc, *mixer, loadDependency, error))
        return nullptr;
    return mixer;
}

Ref<Object> AudioMixerLoader::Import(const std::vector<std::uint8_t>& bytes, AssetImportContext& context) {
    std::string error;
    std::string name = std::filesystem::path(context.path).filename().string();
    // Cuts at the first dot: "Assets/Audio/Main.mixer" gives "Main", and "Main.v2.mixer" gives
    // "Main" as well. Without a dot, find returns npos and the whole name stays.
    name = name.substr(0, name.find('.'));
    // The view reads `bytes` in place, so the buffer must stay alive until FromJson returns.
    auto mixer = FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), std::move(name),
                          error, context.loadDependency);
    if (!mixer) context.error = "Could not read " + context.path + ": " + error;
    return Ref<Object>(mixer);
}

} // namespace engine
