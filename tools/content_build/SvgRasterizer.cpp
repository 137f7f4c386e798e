// SvgRasterizer: rsvg-convert (through RunTool) writing into a temporary file; its standard error
// is captured into another so a failure can say why.
#include "tools/content_build/SvgRasterizer.h"
#include "tools/content_build/ToolRun.h"

#include "engine/io/AtomicFile.h"

#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace pipkin::content {
namespace {

// Owns one temporary file by its path and deletes it when the scope ends, so each early return of
// Rasterize cleans up. An empty path means no file was made.
struct TempFile {
    fs::path path;
    ~TempFile() {
        if (!path.empty()) ::unlink(path.c_str());
    }
};

bool MakeTemp(TempFile& file, const char* suffix, std::string& error) {
    std::string pattern = (fs::temp_directory_path() / ("pipkin-svg-XXXXXX")).string() + suffix;
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkstemps rewrites the six X's in place, hence the writable, null-terminated copy. It finds
    // them by the suffix length, 4 for ".png".
    int fd = ::mkstemps(buffer.data(), static_cast<int>(std::char_traits<char>::length(suffix)));
    if (fd < 0) {
        error = "could not create a temporary file";
        return false;
    }
    ::close(fd);
    // Set only once the file exists, so a failed attempt leaves nothing to unlink.
    file.path = buffer.data();
    return true;
}

} // namespace

bool SvgRasterizer::Rasterize(const fs::path& svg, std::uint32_t width, std::uint32_t height, std::string& png,
                              std::string& error) {
    TempFile output, log;
    if (!MakeTemp(output, ".png", error) || !MakeTemp(log, ".log", error)) return false;

    std::vector<std::string> args = {"rsvg-convert", "--format=png", "--output=" + output.path.string()};
    if (width) args.push_back("--width=" + std::to_string(width));
    if (height) args.push_back("--height=" + std::to_string(height));
    // Holds when exactly one side is given: 200 and 0 scale the height to match, while 200 and 100
    // fill that size exactly.
    if ((width == 0) != (height == 0)) args.push_back("--keep-aspect-ratio");
    args.push_back(svg.string());
    std::string words;
    switch (RunTool(args, true, log.path, words)) {
    case ToolRunResult::Succeeded: break;
    case ToolRunResult::NotStarted: error = "could not run rsvg-convert (install librsvg2-bin)"; return false;
    case ToolRunResult::Lost: error = "lost track of rsvg-convert"; return false;
    case ToolRunResult::Failed: error = "rsvg-convert could not read the SVG: " + words; return false;
    }
    // MakeTemp already created this file empty, so a successful read alone proves nothing; the
    // empty check catches a tool that exited with 0 but wrote no picture.
    if (engine::IoResult r = engine::AtomicFile::Read(output.path, png); !r || png.empty()) {
        error = "rsvg-convert gave no image";
        return false;
    }
    return true;
}

} // namespace pipkin::content
