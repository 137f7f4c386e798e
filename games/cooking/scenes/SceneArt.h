// SceneArt: the kitchen's built content as its scenes use it, by scoped path: the models (drawn
// with their vertex colours, their clips by name), the sound banks and sets, the music. An asset
// that is missing or does not read is logged once per call and the caller builds its stand-in,
// so a scene always comes up.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/SoundPlayer.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class AudioClip;
class GameObject;
class Material;
} // namespace engine

namespace Brasko {

class GameAudioHub;
class SelectionAudioHub;

namespace SceneArt {

// The material every model of the kitchen is drawn with (vertex colours, opaque).
GAMES_COOKING_API engine::Ref<engine::Material> ModelMaterial();
// A new tree of the rigged "Models/<model>.mesh" under `parent` at `at`, named `name`; null when
// the model is missing (logged). Its Animation holds the model's clips by name.
GAMES_COOKING_API engine::Ref<engine::GameObject> Model(const engine::Ref<engine::GameObject>& parent,
                                                        const std::string& model, const std::string& name,
                                                        engine::Vector3 at = engine::Vector3(0.0f), float scale = 1.0f);
// An object drawing the unrigged mesh at `key` ("Models/Kitchen.mesh", "Gui/FadeQuad.mesh") under
// `parent`; null when it is missing (logged).
GAMES_COOKING_API engine::Ref<engine::GameObject> Prop(const engine::Ref<engine::GameObject>& parent,
                                                       const std::string& key, const std::string& name,
                                                       engine::Vector3 at = engine::Vector3(0.0f), float scale = 1.0f,
                                                       engine::Ref<engine::Material> material = nullptr);
// The same drawing material with alpha blending, for parts that fade (a copy each, as they fade
// on their own).
GAMES_COOKING_API engine::Ref<engine::Material> FadingModelMaterial();
// A loop clip of the model's tree set to loop and played; false when the tree has no such clip.
GAMES_COOKING_API bool PlayLoop(const engine::Ref<engine::GameObject>& model, const std::string& clip);

// A clip by its scoped path ("Audio/Music/KitchenMain.ogg"); null when missing.
GAMES_COOKING_API engine::Ref<engine::AudioClip> Clip(std::string_view path);
// An authored sound set by its scoped path; null (logged) when missing or unreadable.
GAMES_COOKING_API engine::Ref<SABase> SoundSet(std::string_view path);
GAMES_COOKING_API engine::Ref<SAEffect> Effect(std::string_view path);

// Fills a bank from its authored file (one sound set per field); returns how many were filled.
GAMES_COOKING_API int FillSelectionHub(SelectionAudioHub& hub);
GAMES_COOKING_API int FillGameHub(GameAudioHub& hub);
// The same from a bank's text (`what` names it in the log lines): a text that is not one object
// of sound sets fills nothing, and a field that is no sound set, or none of the hub's, is skipped.
GAMES_COOKING_API int FillSelectionHubText(SelectionAudioHub& hub, std::string_view text, std::string_view what);
GAMES_COOKING_API int FillGameHubText(GameAudioHub& hub, std::string_view text, std::string_view what);

} // namespace SceneArt
} // namespace Brasko

namespace engine {
class ParticleSystem;
}

namespace Brasko {

// The loading scene's pepper mill: when it starts it appears, then turns its crown in a loop while
// pepper falls from it (Pepper, also callable by the clips).
class GAMES_COOKING_API LoaderParticles : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> pepperPS;
    void Start() override;
    void Pepper();
};

} // namespace Brasko
