// The command line: each switch is parsed here and listed, one line each, by --help.
#include "app/main/CommandLine.h"

#include "app/startup/RandomPlay.h"

#include "engine/core/PlacedComponents.h"

#include <algorithm>
#include <cstdlib>

namespace PipkinMain {

namespace {

// The lines of --help: what the switches and the environment variables do.
constexpr const char* kHelp[] = {
    "usage: pipkin [switches] [URL]",
    "",
    "  URL                       a link of the app's scheme (pipkin://open?navigateto=menu/Wispen); a running app is",
    "                            handed it and this launch ends, otherwise the app starts with it",
    "  --headless                draw on SDL's offscreen driver, without a window (60 frames unless --frames)",
    "  --frames N                run N frames of 1/60 s, then exit",
    "  --screenshot FILE.png     write what the screen shows in the last frame as a PNG",
    "  --screenshot-every N DIR  with --frames: also write every N-th frame as DIR/frame-NNNNN.png",
    "  --audio-trace FILE        with --frames: write every sound started, stopped, paused, muted or faded to FILE,",
    "                            one line each, with its volume after the mixer (what the speakers get)",
    "  --frame-times FILE        with --frames: append each frame's wall time to FILE (its work from its start to the",
    "                            driver's finish, not the pace's wait) with the game it showed, and the peak memory",
    "  --frame-times-window F,N  with --frame-times: time frames F to F+N-1 only; the run ends after them",
    "  --portrait                open a portrait window rather than a landscape one",
    "  --developer               developer aids: extra fingers from the mouse (hold 1-5, right button), the overlay",
    "                            with its pages (without the switch, the top-left corner held 20 s opens it)",
    "  --phone-safe-area         give the window a phone's notch and rounded-corner insets",
    "  --device NAME|FILE.json   run as a device: the window's size, density, safe area, memory and quality level",
    "                            of a shipped profile (phone, tablet, low-memory) or of a profile file",
    "  --show-view TYPE          with --developer: open one of the shell's screens at start",
    "                            (VumoStore.ErrorGenericView, VumoParentsArea.ParentsAreaView/Tab.Account)",
    "  --view-model NAME[:CLIP]  with --developer: open the overlay's 3-D Viewer on a model of the content (the",
    "                            engine's sample_rig, a game's models), playing CLIP over and over",
    "  --asset-host URL          the games download from the file server at URL, not the bundles packaged with the app",
    "  --taps F:X,Y[>X2,Y2][/H];...  with --frames: a scripted finger down at frame F at window pixel X,Y (held H",
    "                            frames, or dragged to X2,Y2 over H); an end may be @TAG, the object tagged TAG;",
    "                            items that overlap in time are fingers down together; F:back presses the back",
    "                            key, F:pause/H sends the app away for H frames, F:pref:KEY=N stores a preference",
    "  --random-play SEED[@F]    with --frames: random taps, drags, long presses and two fingers from frame F on",
    "                            (0 unless given), overlapping as a child's do, the same for the same SEED",
    "  --time-scale S[@F]        with --frames: game time S times as fast (0.125-16) from frame F on",
    "  --seed N                  start the shared random numbers from N, for the same chances every run",
    "  --low-memory-at F         with --frames: the system says it is short of memory at frame F",
    "  --no-lockstep             with --frames: frames do not wait for work on other threads",
    "  --report-unplaced GAME    at the end, print each component type of GAME (its folder under games/) that no",
    "                            loaded scene held, with the reason the game gives; a session's --taps enter it",
    "  --help, -h                print this list",
    "",
    "environment:",
    "  PIPKIN_HOME=DIR           every per-user folder (saves, preferences, caches) under DIR",
    "  LANGUAGE=xx               the app's language (de, ar, ja, ...), as the desktop's",
    "  PIPKIN_CAPTURE_SCREENS=DIR  with --developer: picture every screen in every language into DIR, then quit",
    "  PIPKIN_SUPPORT_SERVICE_URL=URL  with --developer: where the console's Export uploads a bug report",
    "  PIPKIN_SERVICES_CONFIG=FILE  the grown-up's services.json that turns the web services on",
    "  PIPKIN_PACKAGE_DIR=DIR    the built package to run (the build's own by default)",
    "  PIPKIN_ACCOUNT_SERVER=URL  the family-account service; tools/run.sh starts a local one (tools/account_server/)",
    "  PIPKIN_NETWORK=carrier|none  pretend the desktop's network is a phone's carrier network, or absent",
    "  PIPKIN_INSTALLED_APPS=a,b  the sibling apps that count as installed",
    "  PIPKIN_SHARED_TOKEN_DIR, _PASSPHRASE, _SALT  all three set: the sibling apps' shared sign-in file",
    "  mesa_glthread, LP_NUM_THREADS  asked for by the app (the driver's GL thread; the rasterizer two cores",
    "                            short of the machine) unless set: mesa_glthread=false runs without it",
};

// A whole number from min to max, or false.
bool WholeNumber(const char* text, long min, long max, long& out) {
    // Stays at the text's start if strtol finds no digits, which is how an empty text or a plain
    // word is told from a real 0.
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    // The character after the digits must be the end of the text, so "12x" and "0x10" are refused.
    // out is written even when the answer is false, so callers may use it only after true.
    return end && end != text && !*end && out >= min && out <= max;
}

} // namespace

// Each line goes through "%s" instead of being the format itself, so a percent sign in the help
// text would print as it stands. The caller chooses the stream.
void PrintHelp(std::FILE* out) {
    for (const char* line : kHelp) std::fprintf(out, "%s\n", line);
}

// Works in two passes: the loop reads the switches into o, then the checks after it test which
// switches need others. Keeping those checks out of the loop lets the switches come in any order.
// On false a message has already gone to stderr and o may be half filled, so it must not be used.
bool ParseCommandLine(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the switch and moves i onto it, so the loop's own ++i then goes
        // past it. For "--frames 60", i ends on "60" and the next turn reads what follows. The
        // argument is taken as it is, even if it begins with a dash. Null means that the line
        // ended and the message has been printed.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--portrait") {
            o.portrait = true;
        } else if (a == "--developer") {
            o.developer = true;
        } else if (a == "--phone-safe-area") {
            o.phoneSafeArea = true;
        } else if (a == "--frames") {
            const char* v = value("--frames");
            if (!v) return false;
            long n = 0;
            // 0 is accepted and counts as given: the checks after the loop take only a negative
            // number of frames to mean that --frames was absent.
            if (!WholeNumber(v, 0, 1000000, n)) {
                std::fprintf(stderr, "--frames wants a whole number, got '%s'\n", v);
                return false;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--time-scale") {
            const char* v = value("--time-scale");
            if (!v) return false;
            char* end = nullptr;
            const float scale = std::strtof(v, &end);
            // Stays 0, the first frame, when there is no "@". For "2@120", strtof stops at the
            // "@", strtol reads 120, and end is left on the text's end, as the check below
            // demands.
            long from = 0;
            if (end && *end == '@') from = std::strtol(end + 1, &end, 10);
            // The range is written as a negated "inside" test because comparisons with NaN are
            // false: strtof accepts "nan", and a plain "below or above" test would let it through.
            // A word such as "fast" fails because end still points at its first letter.
            if (!end || *end || !(scale >= 0.125f && scale <= 16.0f) || from < 0 || from > 1000000) {
                std::fprintf(stderr, "--time-scale wants a number from 0.125 to 16 and maybe @frame, got '%s'\n", v);
                return false;
            }
            o.timeScale = scale;
            o.timeScaleFrom = static_cast<int>(from);
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return false;
            // Parsed straight into the option, which needs no cast. The upper limit is the largest
            // 32-bit signed number.
            if (!WholeNumber(v, 0, 0x7fffffffL, o.seed)) {
                std::fprintf(stderr, "--seed wants a whole number, got '%s'\n", v);
                return false;
            }
        } else if (a == "--low-memory-at") {
            const char* v = value("--low-memory-at");
            if (!v) return false;
            long frame = 0;
            // The same upper limit keeps the cast to int below from changing the number.
            if (!WholeNumber(v, 0, 0x7fffffffL, frame)) {
                std::fprintf(stderr, "--low-memory-at wants a whole number of frames, got '%s'\n", v);
                return false;
            }
            o.lowMemoryAt = static_cast<int>(frame);
        } else if (a == "--show-view") {
            const char* v = value("--show-view");
            if (!v) return false;
            // Kept as plain text: whether such a screen exists is not checked here. An empty value
            // is the same as leaving the switch out, as the later check asks only whether the text
            // is empty.
            o.showView = v;
        } else if (a == "--view-model") {
            const char* v = value("--view-model");
            if (!v) return false;
            o.viewModel = v;
        } else if (a == "--device") {
            const char* v = value("--device");
            if (!v) return false;
            o.device = v;
        } else if (a == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return false;
            o.screenshot = v;
        } else if (a == "--screenshot-every") {
            // This switch takes two values, so value() is called twice. The order of the calls is
            // the order on the command line: first the number, then the folder.
            const char* n = value("--screenshot-every");
            if (!n) return false;
            const char* dir = value("--screenshot-every");
            if (!dir) return false;
            long every = 0;
            // The least is 1 because the check after the loop reads shotEvery above 0 as "the
            // switch was given"; a 0 would pass for its absence.
            if (!WholeNumber(n, 1, 1000000, every)) {
                std::fprintf(stderr, "--screenshot-every wants a whole number of frames and a folder, got '%s'\n", n);
                return false;
            }
            o.shotEvery = static_cast<int>(every);
            o.shotDir = dir;
        } else if (a == "--audio-trace") {
            const char* v = value("--audio-trace");
            if (!v) return false;
            // An empty name has to be refused here. After the loop an empty audioTrace means that
            // the switch was not given, so the run would go ahead without a trace and without a
            // word.
            if (!*v) {
                std::fprintf(stderr, "--audio-trace wants a file\n");
                return false;
            }
            o.audioTrace = v;
        } else if (a == "--frame-times") {
            const char* v = value("--frame-times");
            if (!v) return false;
            o.frameTimes = v;
        } else if (a == "--frame-times-window") {
            const char* v = value("--frame-times-window");
            if (!v) return false;
            const std::string text = v;
            const size_t comma = text.find(',');
            long from = 0, count = 0;
            // For "120,300" the first frame is 120 and the count 300. The comma is tested first
            // because without one, comma + 1 wraps to 0 and the second part would be the whole
            // text. A second comma is refused as trailing text after the count. The count starts
            // at 1 since 0 stands for "no window".
            if (comma == std::string::npos || !WholeNumber(text.substr(0, comma).c_str(), 0, 1000000, from) ||
                !WholeNumber(text.substr(comma + 1).c_str(), 1, 1000000, count)) {
                std::fprintf(stderr, "--frame-times-window wants a first frame and a count of frames, F,N, got '%s'\n",
                             v);
                return false;
            }
            o.frameTimesFrom = static_cast<int>(from);
            o.frameTimesCount = static_cast<int>(count);
        } else if (a == "--asset-host") {
            const char* v = value("--asset-host");
            if (!v) return false;
            o.assetHost = v;
        } else if (a == "--taps") {
            const char* v = value("--taps");
            if (!v) return false;
            std::string error;
            // The parser fills o.taps itself and puts the reason for a refusal into error, which
            // is printed after the general form, so the user sees both the rule and what broke it.
            if (!PipkinApp::ParseTouchScript(v, o.taps, error)) {
                std::fprintf(
                    stderr, "--taps wants F:X,Y[/H] or F:X,Y>X2,Y2/H items (an end may be @TAG) separated by ';': %s\n",
                    error.c_str());
                return false;
            }
        } else if (a == "--report-unplaced") {
            const char* v = value("--report-unplaced");
            if (!v) return false;
            // The name is checked now because the report comes only at the end: a misspelt name
            // would otherwise show after the whole run. The message lists the known names, joined
            // with commas.
            if (!engine::PlacedComponents::HasLibrary(v)) {
                std::string known;
                for (const auto& library : engine::PlacedComponents::Libraries())
                    known += (known.empty() ? "" : ", ") + library;
                std::fprintf(stderr, "--report-unplaced wants a game's folder name (%s), got '%s'\n", known.c_str(), v);
                return false;
            }
            o.reportUnplaced = v;
        } else if (a == "--random-play") {
            const char* v = value("--random-play");
            if (!v) return false;
            // Fills the seed and the first frame together. A seed of 0 or more is what the check
            // after the loop takes as a sign that random play was asked for.
            if (!PipkinApp::ParseRandomPlay(v, o.randomPlaySeed, o.randomPlayFrom)) {
                std::fprintf(stderr, "--random-play wants a whole number and maybe @frame, got '%s'\n", v);
                return false;
            }
        } else if (a == "--no-lockstep") {
            o.lockstep = false;
        } else if (a == "--help" || a == "-h") {
            // Returns at once, so the arguments after --help are not read and the checks below are
            // skipped: help is given even when a switch it stands beside lacks its partner. A
            // mistake before --help has already ended the parse with false.
            o.help = true;
            return true;
        } else if (!a.empty() && a[0] != '-' && o.url.empty()) {
            // The first argument without a dash is the link. A second one finds o.url filled and
            // falls through to the error below, as does an empty argument.
            o.url = a;
        } else {
            std::fprintf(stderr, "unknown argument '%s' (try --help)\n", a.c_str());
            return false;
        }
    }
    // Must come before the checks that follow. With "--headless --screenshot-every 10 shots" the
    // 60 frames set here satisfy the need for --frames; in the other order that line would be
    // refused.
    if (o.headless && o.frames < 0) o.frames = 60;
    if (o.shotEvery > 0 && o.frames < 0) {
        std::fprintf(stderr, "--screenshot-every needs --frames\n");
        return false;
    }
    if (!o.audioTrace.empty() && o.frames < 0) {
        std::fprintf(stderr, "--audio-trace needs --frames\n");
        return false;
    }
    if (!o.frameTimes.empty() && o.frames < 0) {
        std::fprintf(stderr, "--frame-times needs --frames\n");
        return false;
    }
    // Comes after the check that --frame-times has --frames, so once a window passes here the
    // number of frames is known not to be negative and the minimum below cannot pick the "not
    // given" value. With --frames 1000 and a window of 120,300 the run is cut to 421 frames: 120
    // to 419 are timed and 420 is the last. A shorter --frames wins and cuts the window.
    if (o.frameTimesCount > 0 && o.frameTimes.empty()) {
        std::fprintf(stderr, "--frame-times-window needs --frame-times\n");
        return false;
    }
    // The run ends a frame after the window: the last frame of a run is drawn in full for its
    // picture, which is no frame of play.
    if (o.frameTimesCount > 0) o.frames = std::min(o.frames, o.frameTimesFrom + o.frameTimesCount + 1);
    // Comparing for equality works since 1 is exact in a float. "--time-scale 1" therefore counts
    // as not given and passes without --frames, which is harmless as it changes nothing.
    if (o.timeScale != 1.0f && o.frames < 0) {
        std::fprintf(stderr, "--time-scale needs --frames\n");
        return false;
    }
    // Frame 0 is a valid moment, so the test is for 0 or more, and a negative value stands for
    // "not given".
    if (o.lowMemoryAt >= 0 && o.frames < 0) {
        std::fprintf(stderr, "--low-memory-at needs --frames\n");
        return false;
    }
    if (!o.taps.empty() && o.frames < 0) {
        std::fprintf(stderr, "--taps needs --frames\n");
        return false;
    }
    if (o.randomPlaySeed >= 0 && o.frames < 0) {
        std::fprintf(stderr, "--random-play needs --frames\n");
        return false;
    }
    // --show-view and --view-model depend on --developer, not on --frames, so they also work in an
    // ordinary run that has no fixed end. As the test is made after the loop, --developer may
    // stand after either of them.
    if (!o.showView.empty() && !o.developer) {
        std::fprintf(stderr, "--show-view needs --developer\n");
        return false;
    }
    if (!o.viewModel.empty() && !o.developer) {
        std::fprintf(stderr, "--view-model needs --developer\n");
        return false;
    }
    return true;
}

} // namespace PipkinMain
