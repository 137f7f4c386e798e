// FilmMaker: renders a `.film.json` recipe into a WebM film at build time, through
// tools/make_video.sh (rsvg-convert draws one of our SVG pictures, ffmpeg moves a slow camera over
// it). The recipe names the picture beside it and the film's size, length and frame rate:
//
//   { "picture": "Tile.svg", "width": 640, "height": 360, "seconds": 2, "fps": 24 }
#pragma once

#include <filesystem>
#include <string>

namespace pipkin::content {

struct FilmMaker {
    // The film's bytes in `webm`; false with `error` when the recipe or a tool fails.
    static bool Make(const std::filesystem::path& recipe, const std::string& recipeText, std::string& webm,
                     std::string& error);
};

} // namespace pipkin::content
