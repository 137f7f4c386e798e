// AudioManager: the plant lab's sound front. Game code plays its one-shots and loops here rather
// than on the library's player: a screen x, a touch or a world position becomes a stereo pan
// ((x / screen width - 0.5) * 0.8: -0.4 at the left edge, +0.4 at the right), and one-shots are
// refused while a scene is being loaded (the scene controller tells, through SetSceneLoadingHook).
// Loops are never refused for a load: they live as long as their caller keeps asking for them.
//
// Volume: -1 (any negative) means the set's own, so a set's base volume is applied once (a base
// volume of 0.5 plays at 0.5); a positive volume scales it; a volume of 0 plays nothing (a soft
// impact of strength 0 is silent). Pitch: -1 means the set's own rules.
//
// Every call answers the source it used, or null: no set, a scene loading, no player in the scene,
// a silent volume, no main camera for a loop placed in the world.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace GamesKit::Zuduze {
class STTouch;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API AudioManager {
public:
    // Whether the current scene controller has a scene load pending; the scene controller installs
    // it (an empty hook: never loading). Put back by the game's statics reset.
    static void SetSceneLoadingHook(std::function<bool()> isLoading);

    static float GetPan(float horizontalPixelValue);
    static bool IsLoadingScene();

    static engine::Ref<SASource> PlayEffect(const engine::Ref<SAEffect>& effect, float pan, float volume, float pitch);
    static engine::Ref<SASource> PlayEffect(const engine::Ref<SAEffect>& effect, const GamesKit::Zuduze::STTouch& touch,
                                            float volume, float pitch);
    // Panned where the main camera sees pos (centred without a main camera).
    static engine::Ref<SASource> PlayEffect(const engine::Ref<SAEffect>& effect, const engine::Vector3& pos,
                                            float volume, float pitch);

    // A loop request; pass back the source it answered on the next request (null after a null).
    // The pan is set on the source on every request.
    static engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& effect, const engine::Ref<SASource>& source,
                                          float pan);
    static engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& effect, const engine::Ref<SASource>& source,
                                          const GamesKit::Zuduze::STTouch& touch);
    static engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& effect, const engine::Ref<SASource>& source,
                                          const engine::Vector3& pos);
    // With the caller's volume multiplier and pitch (as given) on every request.
    static engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& effect, const engine::Ref<SASource>& source,
                                          float pan, float volumeMultiplier, float pitch);
    static engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& effect, const engine::Ref<SASource>& source,
                                          const engine::Vector3& pos, float volumeMultiplier, float pitch);

    // For a caller whose sound is not set up: plays nothing.
    static engine::Ref<SASource> EditorNullrefWarning() { return nullptr; }

private:
    // The pan of a world position as the main camera sees it; false without a main camera.
    static bool PanOf(const engine::Vector3& pos, float& pan);
};

} // namespace Gruvio
