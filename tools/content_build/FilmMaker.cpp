// FilmMaker: the film script (through RunTool) into a temporary folder; its standard error is kept
// so that a failure can say why.
#include "tools/content_build/FilmMaker.h"
#include "tools/content_build/ToolRun.h"

#include "engine/io/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace pipkin::content {

namespace {
// Reads one whole-number field within lo and hi, both included. A missing key fails too, so
// callers with an optional field test for it first. On failure `out` keeps its value. The JSON
// type counts, not just the value: 24 passes, while 24.0 and "24" are refused.
bool WholeNumber(const nlohmann::json& j, const char* name, long long lo, long long hi, long long& out,
                 std::string& error) {
    auto it = j.find(name);
    // The order of the tests matters: the iterator must be known to exist before it is read, and
    // the type known before get, which throws on a string.
    if (it == j.end() || !it->is_number_integer() || it->get<long long>() < lo || it->get<long long>() > hi) {
        error = std::string("\"") + name + "\" must be a whole number from " + std::to_string(lo) + " to " +
                std::to_string(hi);
        return false;
    }
    out = it->get<long long>();
    return true;
}
} // namespace

// Checks the whole recipe before starting the script, so a bad recipe costs no tool run and leaves
// `webm` untouched.
bool FilmMaker::Make(const fs::path& recipe, const std::string& recipeText, std::string& webm, std::string& error) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(recipeText);
    } catch (const nlohmann::json::exception& e) {
        error = std::string("bad JSON: ") + e.what();
        return false;
    }
    // contains comes before the [] lookups because [] on a non-const object would add the missing
    // key as null.
    if (!j.is_object() || !j.contains("picture") || !j["picture"].is_string()) {
        error = "a film recipe needs \"picture\", the SVG beside it";
        return false;
    }
    const std::string pictureName = j["picture"].get<std::string>();
    // Only a file beside the recipe: a recipe never reaches elsewhere.
    if (pictureName.find('/') != std::string::npos || pictureName.find('\\') != std::string::npos ||
        pictureName.starts_with(".") || !pictureName.ends_with(".svg")) {
        error = "\"picture\" must name an SVG file in the recipe's own folder";
        return false;
    }
    // The name holds no separator and no leading dot by now, so the join stays in the recipe's
    // folder: "../Tile.svg" and ".." have both been refused.
    const fs::path picture = recipe.parent_path() / pictureName;
    if (!fs::is_regular_file(picture)) {
        error = "no picture " + pictureName + " beside the recipe";
        return false;
    }
    // Only seconds and fps have usable defaults; the zeros are always replaced, since width and
    // height are required.
    long long width = 0, height = 0, seconds = 2, fps = 24;
    if (!WholeNumber(j, "width", 16, 1920, width, error) || !WholeNumber(j, "height", 16, 1080, height, error))
        return false;
    if (j.contains("seconds") && !WholeNumber(j, "seconds", 1, 10, seconds, error)) return false;
    if (j.contains("fps") && !WholeNumber(j, "fps", 1, 60, fps, error)) return false;
    // The ranges let odd sizes through, so 641 by 360 passes WholeNumber and is stopped here.
    if (width % 2 || height % 2) {
        error = "the film's width and height must be even";
        return false;
    }

    std::error_code ec;
    // The process id keeps parallel builds apart, and the address of the caller's `webm` keeps
    // apart calls running at once in one process, each with its own output string.
    fs::path work = fs::temp_directory_path() / ("pipkin-film-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(reinterpret_cast<uintptr_t>(&webm)));
    fs::create_directories(work, ec);
    const fs::path out = work / "film.webm", log = work / "log.txt";
    // The script takes its arguments by position, so this order must match what it expects.
    std::vector<std::string> args = {PIPKIN_MAKE_VIDEO_SCRIPT, picture.string(),       out.string(),
                                     std::to_string(width),    std::to_string(height), std::to_string(seconds),
                                     std::to_string(fps)};
    std::string words;
    const ToolRunResult run = RunTool(args, false, log, words);
    bool ok = run == ToolRunResult::Succeeded;
    if (run == ToolRunResult::NotStarted) error = "could not run tools/make_video.sh";
    if (run == ToolRunResult::Lost) error = "lost track of the film script";
    if (run == ToolRunResult::Failed) error = "the film could not be made: " + words;
    // The film is read only after a successful run, and an empty file counts as a failure even
    // then.
    if (ok && (!engine::AtomicFile::Read(out, webm) || webm.empty())) {
        error = "the film script wrote no film";
        ok = false;
    }
    // Runs after success and failure alike, and only once the film is in memory. The error_code
    // overload keeps a failed removal from throwing; the result stays as it was.
    fs::remove_all(work, ec);
    return ok;
}

} // namespace pipkin::content
