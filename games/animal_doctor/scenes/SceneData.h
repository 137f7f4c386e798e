// The scene data the content build writes beside the game's art, read into plain records the scene
// builders lay out: the waiting room's layout (rooms, places, radio, clock, skies, parallax pieces,
// end pieces), a figure's description (frames, named ranges, pivot, collider), a loader's frames
// and ranges, the curtains' pieces and clip lengths, and the night panel's buttons and clips.
//
// Every reader takes JSON text and answers false with a reason for anything it cannot lay out
// safely: text that does not parse, a field of the wrong kind, a number that is not finite or is
// out of its range (a room width of 0 or less, a negative radius, a room index past the rooms),
// an empty name, more entries than a scene holds. A refused text leaves the record empty; nothing
// is read out of range later.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pawlo {

struct GAMES_ANIMAL_DOCTOR_API RoomLayout {
    struct Piece {
        std::string picture;
        int room = 0;
        engine::Vector2 position{0.0f};
        float multiplier = 0.0f;
    };
    struct Place {
        std::string name;
        int room = 0;
        engine::Vector2 position{0.0f};
    };
    struct EndPiece {
        std::string material, materialHD;
        engine::Vector2 size{0.0f};
    };
    float roomWidth = 10.0f, roomHeight = 10.0f;
    std::vector<std::string> rooms;
    std::vector<Place> places;
    bool hasRadio = false, hasClock = false;
    Piece radio;
    Piece clock;
    std::string hourHand, minuteHand;
    std::vector<Piece> skies, parallax;
    EndPiece backgroundLeft, backgroundRight;

    // A scene holds at most this many rooms, places and pieces of each kind.
    static constexpr int kMaxEntries = 64;
};

struct GAMES_ANIMAL_DOCTOR_API FigureData {
    std::string name;
    bool healed = false;
    std::vector<std::string> frames;
    float pixelsPerUnit = 1.0f;
    engine::Vector2 pivot{0.5f, 0.0f};
    engine::Vector2 size{0.0f};
    std::vector<SpriteAnimsHelper::AnimationFrameRange> ranges;
    bool hasCollider = false;
    float colliderRadius = 0.0f;
    engine::Vector2 colliderOffset{0.0f};

    static constexpr int kMaxFrames = 256;
};

struct GAMES_ANIMAL_DOCTOR_API CurtainData {
    struct Piece {
        std::string picture;
        engine::Vector2 closed{0.0f}, open{0.0f};
        float depth = 0.0f;
    };
    float closeSeconds = 0.0f, openSeconds = 0.0f;
    // "Curtain", "Stars", "Clouds".
    std::vector<Piece> curtain, stars, clouds;
};

struct GAMES_ANIMAL_DOCTOR_API NightPanelData {
    struct Key {
        float time = 0.0f, value = 0.0f;
    };
    struct Clip {
        float seconds = 0.0f;
        std::vector<Key> keys;
    };
    std::string picture;
    std::string homePicture, restartPicture;
    engine::Vector2 homePosition{0.0f}, restartPosition{0.0f};
    Clip enter, away;
};

GAMES_ANIMAL_DOCTOR_API bool ReadRoomLayout(std::string_view text, RoomLayout& out, std::string& error);
// A figure or a loader (the same fields; a loader has no collider).
GAMES_ANIMAL_DOCTOR_API bool ReadFigure(std::string_view text, FigureData& out, std::string& error);
GAMES_ANIMAL_DOCTOR_API bool ReadCurtains(std::string_view text, CurtainData& out, std::string& error);
GAMES_ANIMAL_DOCTOR_API bool ReadNightPanel(std::string_view text, NightPanelData& out, std::string& error);

} // namespace Pawlo
