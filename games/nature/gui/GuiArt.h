// The interface's pictures: the drawings the game's art makes into its bundle ("Gui/<Name>.svg"),
// shown as sprites by the GUI camera through one textured, tinted shader whose "_Alpha" fades a
// piece (the logo, the play button) without touching the others. A missing picture draws nothing
// and says so once; the button keeps its box and works as before.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Material;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Feldra::Runtime::Gui {

// The shader's name ("_MainTex" times the vertex colour times "_Color", alpha times "_Alpha").
inline constexpr const char* kGuiPictureShader = "Feldra/Gui Picture";

// Registers the shader (once a process; the game's front door calls it through the interface's
// types, so that the loader's warm-up compiles it).
GAMES_NATURE_API void RegisterGuiShaders();

// The scoped path of a picture: "Gui/<name>.svg".
GAMES_NATURE_API std::string GuiPicturePath(const std::string& name);
// The picture as a sprite (pivot in its middle); null when the bundle has none.
GAMES_NATURE_API engine::Ref<engine::Sprite> LoadGuiSprite(const std::string& name);
// The material the interface's pictures share, and a new one of the same shader for a piece that
// fades on its own.
GAMES_NATURE_API const engine::Ref<engine::Material>& SharedGuiPictureMaterial();
GAMES_NATURE_API engine::Ref<engine::Material> NewGuiPictureMaterial();
// Puts the picture on the object, scaled to `size` GUI units across its wider side; `order` draws
// it over pictures of a lower order. With `material` null the shared one is used.
GAMES_NATURE_API engine::Ref<engine::SpriteRenderer> AddGuiPicture(const engine::Ref<engine::GameObject>& go,
                                                                   const std::string& name, float size, int order,
                                                                   const engine::Ref<engine::Material>& material = {});

} // namespace Feldra::Runtime::Gui
