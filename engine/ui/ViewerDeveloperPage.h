// ViewerDeveloperPage: the developer page "3-D Viewer": any model of the content (the mesh files
// in the folders it is given) made into a skinned tree on a stage of its own, drawn by a camera
// of its own into a picture on the page, lit by a lamp beside the camera. A drag in the picture
// orbits, the wheel zooms; the model's clips play, cross-fade, loop, pause and change speed; its bones
// and bounds can be drawn over it.
//
// The stage stands far below the scene on a layer of its own, so the scene's cameras and the
// stage never see each other. The picture is drawn only while the page is shown and something on
// it changed (a clip playing, an orbit, a switch, the stage's particles alive): a page looked at
// and left alone draws nothing. Leans on engine/anim's SkinnedModel and engine/render's cameras.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class RenderTexture;

class ENGINE_UI_API ViewerDeveloperPage {
public:
    static constexpr const char* kPageName = "3-D Viewer";
    // The stage's layer: only the page's camera draws it.
    static constexpr int kStageLayer = 31;

    // Adds the page once; later calls do nothing.
    static void Install();
    // Where the models are: every *.mesh file directly in these folders, listed by file name
    // without ".mesh" (the first folder's wins when two hold the same name).
    static void SetModelFolders(std::vector<std::filesystem::path> folders);
    static std::vector<std::string> ModelNames();

    // Puts the model of that name on the stage in place of the one there; false, with the
    // reason, when it is not listed or its file does not read (the stage is then left empty).
    static bool OpenModel(const std::string& name, std::string& error);
    // Plays one of the model's clips from its start, cross-fading over `fadeSeconds` when more
    // than 0; false when the model has no clip of that name.
    static bool PlayClip(const std::string& clip, float fadeSeconds = 0.0f);
    static void SetPaused(bool paused);
    // Clips play over and over (the default here) or as made.
    static void SetLooping(bool looping);
    // The clips' speed (1: as made).
    static void SetSpeed(float speed);
    static void SetShowBones(bool show);
    static void SetShowBounds(bool show);
    // Turns the camera round the model (degrees across and up) and moves it nearer (factor < 1)
    // or farther, as a drag and the wheel do.
    static void Orbit(float yawDegrees, float pitchDegrees);
    static void Zoom(float factor);

    // The stage's root, for things shown beside the model (the particles page's sample), made on
    // first use; and the world point the camera turns round.
    static Ref<GameObject> stage();
    static Vector3 focusPoint();
    // The picture the page shows, and how many times it was drawn.
    static Ref<RenderTexture> picture();
    static uint64_t pictureRenders();
    // The clip playing (empty when none) and its normalised time.
    static std::string playingClip();
    static float normalizedTime();
    // The page's lines of facts, as drawn.
    static std::string Summary();
    // Takes the model and the stage down (the page stays listed).
    static void Close();
};

} // namespace engine
