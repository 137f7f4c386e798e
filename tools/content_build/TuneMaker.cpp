// TuneMaker: the MIDI file is written here byte by byte (one track, 480 ticks a beat); the
// rendering script runs through RunTool into a temporary folder, its standard error kept so a
// failure can say why.
#include "tools/content_build/TuneMaker.h"
#include "tools/content_build/ToolRun.h"

#include "engine/io/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace pipkin::content {

namespace {

constexpr int kTicksPerBeat = 480;

// One channel message at its absolute time in ticks; the times become deltas only when the track
// is written, after sorting.
struct Event {
    long tick;
    int order; // offs before ons at the same tick
    std::vector<unsigned char> bytes;
};

// Writes a MIDI variable-length number: seven bits a byte, highest group first, with the top bit
// set on all but the last byte. The groups are collected lowest first and then emitted backwards,
// so 480 (3 * 128 + 96) becomes 83 60 in hex.
void VarLen(std::string& out, unsigned long value) {
    unsigned char buffer[5];
    int n = 0;
    buffer[n++] = static_cast<unsigned char>(value & 0x7F);
    while ((value >>= 7) != 0) buffer[n++] = static_cast<unsigned char>((value & 0x7F) | 0x80);
    while (n > 0) out.push_back(static_cast<char>(buffer[--n]));
}

// Appends the low bytes of value, most significant first, as MIDI files need: 480 in two bytes is
// 01 E0.
void Be(std::string& out, unsigned long value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// out is assigned before the range is checked, so it means nothing when this returns false.
bool Number(const nlohmann::json& j, double lo, double hi, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return std::isfinite(out) && out >= lo && out <= hi;
}

// The recipe's "format": "wav" unless it says "ogg"; false for anything else.
bool SoundFormat(const nlohmann::json& recipe, std::string& format) {
    format = "wav";
    auto it = recipe.find("format");
    if (it == recipe.end()) return true;
    if (!it->is_string() || (*it != "wav" && *it != "ogg")) return false;
    format = it->get<std::string>();
    return true;
}

} // namespace

// Checks the whole recipe while collecting events, then sorts them into one track. midi and
// seconds are set only at the end, so a rejected recipe leaves both untouched.
bool TuneMaker::WriteMidi(const std::string& recipeText, std::string& midi, double& seconds, std::string& error) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(recipeText);
    } catch (const nlohmann::json::exception& e) {
        error = std::string("bad JSON: ") + e.what();
        return false;
    }
    double tempo = 0, beats = 0;
    if (!j.is_object() || !j.contains("tempo") || !Number(j["tempo"], 20, 300, tempo)) {
        error = "\"tempo\" must be a number of beats a minute from 20 to 300";
        return false;
    }
    if (!j.contains("beats") || !Number(j["beats"], 0.25, 256, beats)) {
        error = "\"beats\" must be the sound's length in beats, from 0.25 to 256";
        return false;
    }
    std::string format;
    if (!SoundFormat(j, format)) {
        error = "\"format\" must be \"wav\" or \"ogg\"";
        return false;
    }
    if (!j.contains("parts") || !j["parts"].is_array() || j["parts"].empty()) {
        error = "a tune needs \"parts\"";
        return false;
    }
    std::vector<Event> events;
    for (const auto& part : j["parts"]) {
        double program = 0, channel = 0;
        if (!part.is_object() || !part.contains("program") || !Number(part["program"], 0, 127, program) ||
            (part.contains("channel") && !Number(part["channel"], 0, 15, channel))) {
            error = "each part needs a \"program\" from 0 to 127 and a \"channel\" from 0 to 15";
            return false;
        }
        // Number has limited the range, so the cast fits; a fraction is dropped, making channel
        // 9.7 channel 9.
        const auto ch = static_cast<unsigned char>(channel);
        // The program change has order 0 at tick 0, so it sorts ahead of a note starting at tick 0
        // and that note already sounds with the right instrument.
        events.push_back({0, 0, {static_cast<unsigned char>(0xC0 | ch), static_cast<unsigned char>(program)}});
        if (!part.contains("notes") || !part["notes"].is_array()) {
            error = "each part needs \"notes\"";
            return false;
        }
        for (const auto& note : part["notes"]) {
            double pitch = 0, start = 0, length = 0, velocity = 0;
            if (!note.is_array() || note.size() != 4 || !Number(note[0], 0, 127, pitch) ||
                !Number(note[1], 0, beats, start) || !Number(note[2], 0.01, 256, length) ||
                !Number(note[3], 1, 127, velocity)) {
                error = "a note is [pitch 0-127, start beat within the tune, length > 0, velocity 1-127]";
                return false;
            }
            const long on = std::lround(start * kTicksPerBeat);
            // A note running past the end is cut at the tune's length: in 8 beats, a start of 7.5
            // and a length of 2 end at tick 3840, not 4560.
            const long off = std::lround(std::min(start + length, beats) * kTicksPerBeat);
            const auto p = static_cast<unsigned char>(pitch);
            events.push_back({on, 1, {static_cast<unsigned char>(0x90 | ch), p, static_cast<unsigned char>(velocity)}});
            // Each note lasts at least one tick. Without this, a note starting exactly at the last
            // beat would have its off at the same tick, which sorts before its on and leaves the
            // note hanging.
            events.push_back({std::max(off, on + 1), 0, {static_cast<unsigned char>(0x80 | ch), p, 0}});
        }
    }
    // Parts are merged by time here. When a pitch ends and starts again at tick 240, the off must
    // come first or it would silence the new note; the stable sort keeps recipe order among
    // equals.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::string track;
    // A tempo of 120 gives 500000 microseconds a beat. The slowest allowed, 20, gives 3000000,
    // which still fits the three bytes written below.
    const auto microsPerBeat = static_cast<unsigned long>(std::lround(60'000'000.0 / tempo));
    VarLen(track, 0);
    track += "\xFF\x51\x03";
    Be(track, microsPerBeat, 3);
    long last = 0;
    for (const auto& e : events) {
        // Each event stores its distance from the one before, so the list must be sorted or the
        // difference would go negative.
        VarLen(track, static_cast<unsigned long>(e.tick - last));
        last = e.tick;
        track.append(e.bytes.begin(), e.bytes.end());
    }
    // The track ends at the tune's length, so silence at the end counts too.
    VarLen(track, static_cast<unsigned long>(std::max(0L, std::lround(beats * kTicksPerBeat) - last)));
    // The length is passed because the end-of-track event contains a zero byte, where a plain C
    // string would stop.
    track += std::string("\xFF\x2F\x00", 3);

    midi = "MThd";
    Be(midi, 6, 4);
    Be(midi, 0, 2);
    Be(midi, 1, 2);
    Be(midi, kTicksPerBeat, 2);
    midi += "MTrk";
    // The chunk header holds the track's byte count, which is why the track is built in its own
    // string first.
    Be(midi, track.size(), 4);
    midi += track;
    // 8 beats at a tempo of 120 last 4 seconds.
    seconds = beats * 60.0 / tempo;
    return true;
}

// Writes the MIDI file into a work folder, has the script render it there and reads the sound
// back. Once the folder is made, each way out removes it.
bool TuneMaker::Make(const std::string& recipeText, std::string& sound, std::string& error) {
    std::string midi;
    double seconds = 0;
    if (!WriteMidi(recipeText, midi, seconds, error)) return false;
    std::string format;
    // Parsing the same text again cannot fail on its syntax here, since WriteMidi has just
    // accepted it.
    SoundFormat(nlohmann::json::parse(recipeText), format); // WriteMidi has checked the recipe
    std::error_code ec;
    // The process id and the address of the caller's string keep apart builds and threads that
    // render at the same time.
    const fs::path work = fs::temp_directory_path() / ("pipkin-tune-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(reinterpret_cast<uintptr_t>(&sound)));
    fs::create_directories(work, ec);
    // The script writes the format its output's name ends in.
    const fs::path in = work / "tune.mid", out = work / ("tune." + format), log = work / "log.txt";
    if (!engine::AtomicFile::Write(in, midi).ok()) {
        error = "could not write the tune's MIDI file";
        fs::remove_all(work, ec);
        return false;
    }
    char secondsText[32];
    std::snprintf(secondsText, sizeof(secondsText), "%.4f", seconds);
    std::vector<std::string> args = {PIPKIN_RENDER_TUNE_SCRIPT, in.string(), out.string(), secondsText};
    std::string words;
    const ToolRunResult run = RunTool(args, false, log, words);
    bool ok = run == ToolRunResult::Succeeded;
    if (run == ToolRunResult::NotStarted) error = "could not run tools/render_tune.sh";
    if (run == ToolRunResult::Lost) error = "lost track of the tune script";
    if (run == ToolRunResult::Failed) error = "the tune could not be rendered: " + words;
    // An exit code of 0 is not enough: an unreadable file or one under 44 bytes also counts as a
    // failure.
    if (ok && (!engine::AtomicFile::Read(out, sound) || sound.size() < 44)) {
        error = "the tune script wrote no sound";
        ok = false;
    }
    fs::remove_all(work, ec);
    return ok;
}

} // namespace pipkin::content
