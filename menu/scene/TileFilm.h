// TileFilm: the living window of a highlight tile, a part the tile's async loader brings in once
// the tile shows. The template "PipkinMenu.TileFilm" is a film rectangle (the engine's video
// player drawn by a video controller into a raw image) under the window's still picture, scaled
// to cover it; {"film": "<film GUID>", "still": "<sprite resource path>"}. The film plays once
// (a menu left still draws nothing new). Spawned, the part joins the engine layer of the tile
// it was put in, so the tile's camera and its reveal see it.
#pragma once

#include "menu/controls/AsyncLoader.h"

#include "engine/core/Component.h"

namespace PipkinBundle::Menu::Scene {

class TileFilm : public engine::Component, public View::Loading::IAsyncLoaderItem {
public:
    static constexpr const char* kTemplateName = "PipkinMenu.TileFilm";
    // The film's own size in pixels.
    static constexpr int kWidth = 432, kHeight = 188;

    void OnAsyncSpawn() override;
    // Registers the template builder (once).
    static void Register();
};

} // namespace PipkinBundle::Menu::Scene
