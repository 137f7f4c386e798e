// The editor's row author: rows written in the catalogue table's form, sounds through the game's
// sound front.
#include "games/character_maker/character/AnimationMaker.h"

#include "framework/presentation/Audio/AudioManager.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <sstream>

namespace Dolbo {

namespace {

// A float as a C++ literal: the shortest text that reads back the same, with a point and "f".
std::string RowFloatLiteral(float v) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    std::string text(buf, end);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text + "f";
}

void WriteTrack(std::ostream& out, const std::vector<Expressions>& keys, const std::vector<float>& times) {
    out << "         {";
    const size_t n = std::min(keys.size(), times.size());
    for (size_t i = 0; i < n; ++i)
        out << (i ? ",\n          " : "") << "{" << ToString(keys[i]) << ", " << RowFloatLiteral(times[i]) << "}";
    out << "},\n";
}

} // namespace

std::string AnimationMaker::RowText() const {
    std::ostringstream out;
    out << "        // " << anim3D << ": " << faceExprEyes.size() << " eye keys, " << faceExprMouth.size()
        << " mouth keys\n";
    out << "        {\"" << anim3D << "\", 0.2f,\n";
    WriteTrack(out, faceExprEyes, anim2dTimeEyes);
    WriteTrack(out, faceExprMouth, anim2dTimeMouth);
    out << "         nullptr /* sound \"" << (sound ? sound->name() : std::string()) << "\" */, "
        << RowFloatLiteral(soundDelay) << ", true},\n\n";
    return out.str();
}

void AnimationMaker::PlaySound(const engine::Ref<engine::AudioClip>& clip) {
    if (auto manager = VumoAudio::AudioManager::Instance()) manager->Play(clip);
}

} // namespace Dolbo
