// The character maker's highlight tile's living window: in place of a film, the tile's async
// loader spawns the template "Menu.MenuHighlights.Dolbo.Preview", a raw image over the window that
// shows what the preview's camera sees. When it is spawned it sets up its stage away from the
// menu (far below it, on a layer of its own): the swaying camera with the start characters' table
// and loader, the catalogue, and the three rigs "friends_rig_low_1".."_3" built from the built-in
// model "Dolbo/Models/friends_rig_low", each part a child "GEO/LOW/<part>_LOW" with its own
// renderer (the head with its collider for the face parts), each rig with its clip and face
// player and its idle director. A hidden button (the window's lower right corner) re-deals the
// characters in showcase mode. The face parts are the templates "Dolbo/Prefabs/<name>" of the
// template "Menu.MenuHighlights.Dolbo.FacePart" (the shared face-part template).
#pragma once

#include "menu/Export.h"

#include "menu/controls/AsyncLoader.h"

#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

namespace engine {
class Camera;
}

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

inline constexpr const char* kPreviewTemplate = "Menu.MenuHighlights.Dolbo.Preview";
inline constexpr const char* kFacePartTemplate = "Menu.MenuHighlights.Dolbo.FacePart";
inline constexpr const char* kLowRigModel = "Dolbo/Models/friends_rig_low";
// The stage's layer, which only the preview's camera draws.
inline constexpr int kStageLayer = 21;
// The window's picture size.
inline constexpr int kWidth = 864, kHeight = 376;

class MENU_API PreviewTile : public engine::Component, public View::Loading::IAsyncLoaderItem {
public:
    engine::Ref<engine::GameObject> stage;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RenderTexture> picture;

    void OnAsyncSpawn() override;
    void OnDestroy() override;
    // Builds the stage (once) at `where`; the rigs that the model gives, or none with a warning.
    void BuildStage(engine::Vector3 where);
};

// One rig, "friends_rig_low_<n>", from the model under `parent`; null (logged) without the model.
MENU_API engine::Ref<engine::GameObject> BuildLowRig(const engine::Ref<engine::Transform>& parent, int n);

// Registers the components and both template builders (once).
MENU_API void RegisterCharacterPreview();

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo
