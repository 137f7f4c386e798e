// The shared kit's scene helpers: its parts are plain functions and classes the games use
// themselves; what it adds to the program is the draw-queue and blob-shadow components' types by name.
#include "games/kit/scene/RegisterGamesKitScene.h"

#include "games/kit/scene/BlobShadow.h"
#include "games/kit/scene/SetRenderQuque.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

void RegisterGamesKitScene() {
    static const bool once = [] {
        engine::TypeRegistry::Register<GamesKit::Zuduze::SetRenderQuque>();
        engine::TypeRegistry::Register<GamesKit::BlobShadow>();
        return true;
    }();
    (void)once;
}
