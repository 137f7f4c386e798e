// SvgRasterizer: posix_spawnp of rsvg-convert writing into a temporary file; its standard error
// is captured into another so a failure can say why.
#include "tools/content_build/SvgRasterizer.h"

#include "engine/io/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace pipkin::content {
namespace {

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
    int fd = ::mkstemps(buffer.data(), static_cast<int>(std::char_traits<char>::length(suffix)));
    if (fd < 0) {
        error = "could not create a temporary file";
        return false;
    }
    ::close(fd);
    file.path = buffer.data();
    return true;
}

std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

} // namespace

bool SvgRasterizer::Rasterize(const fs::path& svg, std::uint32_t width, std::uint32_t height, std::string& png,
                              std::string& error) {
    TempFile output, log;
    if (!MakeTemp(output, ".png", error) || !MakeTemp(log, ".log", error)) return false;

    std::vector<std::string> args = {"rsvg-convert", "--format=png", "--output=" + output.path.string()};
    if (width) args.push_back("--width=" + std::to_string(width));
    if (height) args.push_back("--height=" + std::to_string(height));
    if ((width == 0) != (height == 0)) args.push_back("--keep-aspect-ratio");
    args.push_back(svg.string());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log.path.c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, "rsvg-convert", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = "could not run rsvg-convert (install librsvg2-bin)";
        return false;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = "lost track of rsvg-convert";
            return false;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string words;
        (void)engine::AtomicFile::Read(log.path, words);
        error = "rsvg-convert could not read the SVG: " + Trim(words);
        return false;
    }
    if (engine::IoResult r = engine::AtomicFile::Read(output.path, png); !r || png.empty()) {
        error = "rsvg-convert gave no image";
        return false;
    }
    return true;
}

} // namespace pipkin::content
