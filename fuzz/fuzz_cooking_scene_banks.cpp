// Fuzz target: the kitchen scenes' sound banks as their reader takes them (the selection bank and
// the game bank, SceneArt::Fill*HubText), each given the same bytes, twice over the same hubs.
// Properties checked: reading never fails hard; no more entries are filled than the text has
// fields; each game entry filled is of the kind the table names (an effect or a loop) and every
// selection slot filled holds an effect.
#include "FuzzSupport.h"

#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/scenes/SceneArt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Brasko;
    const std::string text(pipkin::fuzz::Bytes(data, size));
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const int fields = json.is_object() ? static_cast<int>(json.size()) : 0;
    auto holder = engine::GameObject::Create("Banks");
    auto selection = holder->AddComponent<SelectionAudioHub>();
    auto game = holder->AddComponent<GameAudioHub>();
    for (int round = 0; round < 2; ++round) {
        if (SceneArt::FillSelectionHubText(*selection, text, "fuzz") > fields)
            pipkin::fuzz::Fail("the selection bank filled more than the text has");
        if (SceneArt::FillGameHubText(*game, text, "fuzz") > fields)
            pipkin::fuzz::Fail("the game bank filled more than the text has");
    }
    for (const auto& entry : GameSoundNames()) {
        auto sound = game->Sound(entry.name);
        if (!sound) continue;
        if (entry.loop ? !game->Loop(entry.name) : !game->Effect(entry.name))
            pipkin::fuzz::Fail("a game entry holds a sound of the wrong kind");
    }
    for (const auto* slot : {&selection->PlayButton, &selection->CharacterSelectButton, &selection->BackButton,
                             &selection->DownButton, &selection->ReleaseButton})
        if (*slot && !slot->As<SAEffect>()) pipkin::fuzz::Fail("a selection slot holds no effect");
    engine::Object::DestroyImmediate(holder);
    pipkin::fuzz::EndFrame();
    return 0;
}
