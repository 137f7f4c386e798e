// Fuzz target: mixer descriptions (engine::AudioMixerLoader::FromJson, the asset kind "mixer"),
// built in the engine's mixer and then driven the way scripts drive one: every exposed
// parameter set and read back.
#include "FuzzSupport.h"

#include "engine/audio/AudioMixerLoader.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = pipkin::fuzz::Bytes(data, size);
    std::string error;
    engine::Ref<engine::AudioMixer> mixer = engine::AudioMixerLoader::FromJson(text, "fuzz", error);
    if (!mixer) {
        if (error.empty()) pipkin::fuzz::Fail("a refused mixer gives no reason");
        return 0;
    }
    const nlohmann::json description = nlohmann::json::parse(text, nullptr, false);
    if (auto exposed = description.find("exposed"); exposed != description.end() && exposed->is_array())
        for (const auto& parameter : *exposed)
            if (auto name = parameter.find("name"); name != parameter.end() && name->is_string()) {
                for (float value : {-100000.0f, -80.0f, 0.0f, 0.5f, 20.0f, 30000.0f}) {
                    mixer->SetFloat(name->get<std::string>(), value);
                    float back = 0;
                    mixer->GetFloat(name->get<std::string>(), back);
                }
                mixer->ClearFloat(name->get<std::string>());
            }
    for (const auto& group : mixer->FindMatchingGroups("")) (void)group;
    engine::Object::DestroyImmediate(mixer);
    return 0;
}
