// AudioManager: how game code plays its sounds over the sound player (VovadiDudov). It adds a
// stereo pan from a screen position, a touch or a world position ((x / screen width - 0.5) x 0.8,
// so the screen's edges pan -0.4 and 0.4); the rule that a volume of 0 or less means the set's own
// (the player multiplies by the set's base volume again, so a default volume sounds at base
// volume squared); nothing played while no player exists (between scenes); a class-wide level on
// loops; and a pitch from a musical note. The forms given a transform follow that object: the pan
// is set from its screen position at once and each frame while the sound plays, and stops
// following once the object is destroyed (the player holds it weakly).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <limits>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API AudioManager {
public:
    // A class-wide multiplier of loop levels (the game never changes it).
    static inline float levelLoadingVolume = 1.0f;
    // The pitch that stands for a loop's own: its pitch offset + 1.
    static constexpr float kOwnPitch = std::numeric_limits<float>::lowest();

    // No sound player exists.
    static bool IsLoadingScene();

    static float GetPan(float horizontalPixel);
    // The pan of a touch's position; 0 without a touch.
    static float GetPan(const STTouch* touch);
    // The camera's screen x of the position (no mirroring behind the camera).
    static float GetPan(const engine::Vector3& worldPosition, const engine::Camera& camera);
    // The same, the x mirrored when the position lies behind the camera.
    static float ScreenPan(const engine::Vector3& worldPosition, const engine::Camera* camera);
    // 1.05946 to the power of the note.
    static float GetPitchFromNote(float note);
    // A volume that is not above 0 becomes the set's base volume.
    static float ResolveVolume(const SABase& set, float volume);

    static engine::Ref<SASource> PlayEffect(const engine::Ref<SAEffect>& effect, float pan, float volume = -1.0f,
                                            float pitch = -1.0f);
    static engine::Ref<SASource> PlayEffect(const engine::Ref<SAEffect>& effect, const STTouch* touch, float volume,
                                            float pitch);
    // Through the main camera.
    static engine::Ref<SASource> PlayEffect(const engine::Ref<SAEffect>& effect, const engine::Vector3& worldPosition,
                                            float volume, float pitch);
    static engine::Ref<SASource> PlayEffect(const engine::Ref<SAEffect>& effect, const engine::Vector3& worldPosition,
                                            const engine::Camera& camera, float volume, float pitch);
    // Follows the object while the sound plays.
    static engine::Ref<SASource> PlayEffect(const engine::Ref<SAEffect>& effect,
                                            const engine::Ref<engine::Transform>& follow, float volume, float pitch);
    // After `delay` seconds: at the pan (set at once), or following the object.
    static engine::Ref<SASource> PlayEffectDelayed(const engine::Ref<SAEffect>& effect, float pan, float volume,
                                                   float pitch, float delay);
    static engine::Ref<SASource> PlayEffectDelayed(const engine::Ref<SAEffect>& effect,
                                                   const engine::Ref<engine::Transform>& follow, float volume,
                                                   float pitch, float delay);

    // Loops: pass the source of the previous call on every frame the loop should sound; the
    // result replaces it. None without a loop or a player.
    static engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& source,
                                          float pan);
    static engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& source,
                                          float pan, float volumeMultiplier, float pitch);
    // Pan from a screen position (x in pixels).
    static engine::Ref<SASource> PlayLoopAtScreen(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& source,
                                                  const engine::Vector2& screenPosition);
    static engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& source,
                                          const STTouch& touch, float volumeMultiplier = 1.0f, float pitch = kOwnPitch);
    static engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& source,
                                          const engine::Vector3& worldPosition, float volumeMultiplier, float pitch);
    // The pan follows the object until the loop ends.
    static engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& source,
                                          const engine::Ref<engine::Transform>& follow, float volumeMultiplier,
                                          float pitch);

private:
    static float ResolvePitch(const SALoop& loop, float pitch);
};

} // namespace Maroki
