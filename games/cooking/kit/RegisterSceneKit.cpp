// The scene toolkit's component types under the game's namespace.
#include "games/cooking/kit/RegisterSceneKit.h"

#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/Diagnostics.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/MusicPlayer.h"
#include "games/cooking/kit/ViewportAnchors.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Brasko {

// Enters fifteen component types in the engine's type registry, each under a name that begins with
// "Brasko.". The whole list runs in the initialiser of a function-local static, so the first call
// does the work and later calls do nothing. C++ also makes that initialisation safe when two
// threads call at once.
void RegisterSceneKitTypes() {
    static const bool once = [] {
        // The string is written out apart from the class name, so renaming a class in C++ leaves
        // its registered name as it was; change the string only together with whatever looks the
        // type up by it.
        engine::TypeRegistry::Register<FadeQuad>("Brasko.FadeQuad");
        engine::TypeRegistry::Register<GameCamera>("Brasko.GameCamera");
        engine::TypeRegistry::Register<GuiCamera>("Brasko.GuiCamera");
        engine::TypeRegistry::Register<CullableCamera>("Brasko.CullableCamera");
        engine::TypeRegistry::Register<TrayCamera>("Brasko.TrayCamera");
        engine::TypeRegistry::Register<ViewportAnchor>("Brasko.ViewportAnchor");
        engine::TypeRegistry::Register<ViewportAnchor3D>("Brasko.ViewportAnchor3D");
        engine::TypeRegistry::Register<MusicPlayer>("Brasko.MusicPlayer");
        engine::TypeRegistry::Register<SelectionAudioHub>("Brasko.SelectionAudioHub");
        engine::TypeRegistry::Register<GameAudioHub>("Brasko.GameAudioHub");
        engine::TypeRegistry::Register<FPSCounter>("Brasko.FPSCounter");
        engine::TypeRegistry::Register<FrameRate>("Brasko.FrameRate");
        engine::TypeRegistry::Register<Version>("Brasko.Version");
        engine::TypeRegistry::Register<QualitySet>("Brasko.QualitySet");
        engine::TypeRegistry::Register<TextureController>("Brasko.TextureController");
        return true;
    }();
    (void)once;
}

} // namespace Brasko
