// The start characters' table, one row per character: its id and its face parts in order.
#include "games/character_maker/show/StartCharacters.h"

#include "games/character_maker/base/Statics.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

#include <initializer_list>

namespace Dolbo {

// Null and empty are different states here. Null means that no table has been built since the
// start or the last reset, while an empty list means that its records have been taken out. Readers
// therefore test the pointer first and the size second.
std::shared_ptr<StartCharacterList> StartCharacters::characters;
// The showcase may copy this pointer into `characters`. That copies ownership of the list and not
// its contents, so the vector lives until both pointers have let go of it.
std::shared_ptr<StartCharacterList> StartCharacters::christmasCharacters;

namespace {

// The constant exists for the side effect of its initialiser: the reset callback is registered
// while this file's statics are being initialised, before a component has to exist. The lambda
// captures nothing and calls a static method, so it stays valid whether or not a StartCharacters
// component is alive.
const bool kStartCharactersReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "show: the start characters",
                                   [] { StartCharacters::CleanStaticVariables(); });

// One face part as written in the table. BuildTable splits each row into the three parallel
// vectors of a record.
struct FacePartRow {
    // Both a file name and a kind: LoadFaceParts puts it between the template folder and the
    // extension to find the asset, and also derives the part's tag from it. A misspelt name builds
    // without complaint here and shows up as a logged, skipped part when a rig is dressed.
    const char* name;
    engine::Vector3 position;
    bool mirrored;
};

// A std::initializer_list refers to its elements without owning them. In the table below the
// elements live as long as the table, because both have static storage. A CharacterRow filled
// inside a function and kept after it returns would point at dead elements, so rows belong in the
// static table.
struct CharacterRow {
    // Decides the list the row goes to and names the character's pictures. Nothing checks for
    // duplicates: two rows with one id would become two records that share the same pictures.
    int id;
    std::initializer_list<FacePartRow> parts;
};

// clang-format off
const CharacterRow kStartCharacterTable[] = {
    {1, {{"Eye_7", {0.0372f, 0.0349f, 0.0569f}, false}, {"Eye_7", {-0.0339f, 0.0356f, 0.0581f}, true}, {"Nose_5", {0.0014f, 0.0279f, 0.0615f}, false}, {"Eyebrow_1", {-0.0340f, 0.0594f, 0.0581f}, false}, {"Eyebrow_1", {0.0377f, 0.0612f, 0.0565f}, true}, {"Mouth_9", {-0.0002f, 0.0106f, 0.0634f}, false}}},
    {2, {{"Eye_11", {0.0236f, 0.0375f, 0.0603f}, false}, {"Eye_11", {-0.0300f, 0.0369f, 0.0590f}, false}, {"Nose_10", {-0.0048f, 0.0328f, 0.0616f}, false}, {"Mouth_2", {-0.0064f, 0.0059f, 0.0651f}, false}, {"Eyebrow_9", {-0.0297f, 0.0567f, 0.0592f}, false}, {"Eyebrow_9", {0.0224f, 0.0562f, 0.0607f}, true}}},
    {3, {{"Eye_2", {0.0385f, 0.0359f, 0.0564f}, false}, {"Eye_2", {-0.0268f, 0.0359f, 0.0596f}, false}, {"Mouth_3", {0.0039f, 0.0175f, 0.0618f}, false}, {"Nose_11", {0.0055f, 0.0341f, 0.0616f}, false}}},
    {4, {{"Eye_11", {0.0214f, 0.0505f, 0.0609f}, false}, {"Eye_11", {-0.0174f, 0.0506f, 0.0613f}, false}, {"Mouth_8", {0.0001f, 0.0214f, 0.0616f}, false}, {"Nose_9", {0.0005f, 0.0302f, 0.0616f}, false}}},
    {5, {{"Mouth_11", {-0.0027f, 0.0187f, 0.0616f}, false}, {"Eye_4", {-0.0364f, 0.0375f, 0.0572f}, false}, {"Eye_4", {0.0398f, 0.0374f, 0.0559f}, false}}},
    {6, {{"Eye_10", {0.0455f, 0.0307f, 0.0536f}, false}, {"Eye_10", {-0.0420f, 0.0298f, 0.0550f}, true}, {"Mouth_8", {0.0028f, 0.0350f, 0.0617f}, false}, {"Nose_4", {0.0026f, 0.0408f, 0.0619f}, false}}},
    {7, {{"Mouth_4", {-0.0031f, 0.0212f, 0.0615f}, false}, {"Eye_6", {-0.0404f, 0.0354f, 0.0557f}, false}, {"Eye_6", {0.0401f, 0.0343f, 0.0557f}, true}, {"Nose_8", {-0.0031f, 0.0403f, 0.0619f}, false}}},
    {8, {{"Eye_1", {0.0309f, 0.0317f, 0.0587f}, false}, {"Eye_1", {-0.0293f, 0.0297f, 0.0590f}, false}, {"Mouth_5", {0.0016f, 0.0077f, 0.0646f}, false}, {"Nose_2", {0.0030f, 0.0229f, 0.0615f}, false}}},
    {9, {{"Nose_4", {0.0007f, 0.0350f, 0.0617f}, false}, {"Mouth_2", {-0.0008f, 0.0103f, 0.0635f}, false}, {"Eyebrow_8", {-0.0362f, 0.0616f, 0.0571f}, false}, {"Eyebrow_8", {0.0339f, 0.0601f, 0.0581f}, true}, {"Eye_9", {0.0331f, 0.0355f, 0.0583f}, false}, {"Eye_9", {-0.0350f, 0.0349f, 0.0577f}, true}}},
    {10, {{"Eye_6", {0.0333f, 0.0335f, 0.0582f}, false}, {"Eye_6", {-0.0285f, 0.0339f, 0.0592f}, true}, {"Nose_5", {0.0012f, 0.0215f, 0.0615f}, false}, {"Mouth_4", {0.0004f, -0.0047f, 0.0642f}, false}}},
    {11, {{"Nose_2", {-0.0008f, 0.0322f, 0.0617f}, false}, {"Eye_6", {-0.0259f, 0.0354f, 0.0597f}, true}, {"Eye_6", {0.0250f, 0.0354f, 0.0599f}, false}}},
    {12, {{"Eye_2", {0.0307f, 0.0311f, 0.0587f}, false}, {"Eye_2", {-0.0288f, 0.0305f, 0.0591f}, false}, {"Nose_11", {0.0004f, 0.0263f, 0.0616f}, false}, {"Mouth_6", {-0.0016f, 0.0088f, 0.0641f}, false}, {"Eyebrow_7", {-0.0277f, 0.0516f, 0.0597f}, false}, {"Eyebrow_7", {0.0271f, 0.0503f, 0.0598f}, true}}},
    {13, {{"Eye_2", {0.0271f, 0.0315f, 0.0594f}, false}, {"Eye_2", {-0.0259f, 0.0313f, 0.0596f}, false}, {"Mouth_6", {-0.0008f, 0.0142f, 0.0624f}, false}}},
    {14, {{"Eye_5", {0.0323f, 0.0332f, 0.0584f}, false}, {"Eye_5", {-0.0353f, 0.0340f, 0.0576f}, true}, {"Mouth_3", {-0.0039f, -0.0107f, 0.0589f}, false}}},
    {15, {{"Eye_1", {0.0315f, 0.0316f, 0.0585f}, false}, {"Eye_1", {-0.0304f, 0.0308f, 0.0588f}, false}, {"Mouth_7", {-0.0001f, 0.0125f, 0.0628f}, false}, {"Nose_2", {0.0015f, 0.0248f, 0.0615f}, false}, {"Eyebrow_1", {-0.0316f, 0.0556f, 0.0588f}, false}, {"Eyebrow_1", {0.0317f, 0.0556f, 0.0588f}, true}}},
    {16, {{"Nose_2", {-0.0019f, 0.0294f, 0.0615f}, false}, {"Mouth_1", {-0.0034f, 0.0159f, 0.0620f}, false}, {"Eye_2", {-0.0241f, 0.0315f, 0.0600f}, false}, {"Eye_2", {0.0222f, 0.0322f, 0.0604f}, false}}},
    {17, {{"Eye_2", {0.0299f, 0.0367f, 0.0590f}, false}, {"Eye_2", {-0.0285f, 0.0341f, 0.0592f}, false}}},
    {18, {{"Mouth_10", {-0.0008f, -0.0081f, 0.0618f}, false}, {"Eye_10", {0.0357f, 0.0373f, 0.0575f}, false}, {"Eye_10", {-0.0309f, 0.0354f, 0.0587f}, true}}},
    {19, {{"Mouth_6", {-0.0016f, 0.0078f, 0.0646f}, false}, {"Eye_9", {0.0276f, 0.0342f, 0.0594f}, false}, {"Eye_9", {-0.0254f, 0.0329f, 0.0598f}, true}}},
    {20, {{"Eye_9", {0.0360f, 0.0455f, 0.0575f}, false}, {"Eye_9", {-0.0265f, 0.0464f, 0.0599f}, true}, {"Eyebrow_12", {-0.0273f, 0.0603f, 0.0596f}, false}, {"Eyebrow_12", {0.0332f, 0.0629f, 0.0582f}, true}, {"Mouth_8", {-0.0007f, 0.0141f, 0.0624f}, false}}},
    {21, {{"Mouth_6", {-0.0024f, 0.0050f, 0.0655f}, false}, {"Eye_6", {0.0224f, 0.0418f, 0.0606f}, false}, {"Eye_6", {-0.0259f, 0.0395f, 0.0598f}, true}, {"Eyebrow_9", {-0.0267f, 0.0561f, 0.0599f}, false}, {"Eyebrow_9", {0.0222f, 0.0583f, 0.0608f}, true}}},
    {22, {{"Mouth_10", {0.0002f, 0.0185f, 0.0617f}, false}, {"Nose_3", {0.0032f, 0.0342f, 0.0617f}, false}, {"Eye_2", {0.0317f, 0.0437f, 0.0588f}, false}, {"Eye_2", {-0.0249f, 0.0441f, 0.0602f}, false}, {"Eyebrow_1", {-0.0264f, 0.0601f, 0.0598f}, false}, {"Eyebrow_1", {0.0325f, 0.0600f, 0.0586f}, true}}},
    {23, {{"Eye_11", {0.0475f, 0.0301f, 0.0523f}, false}, {"Eye_11", {-0.0444f, 0.0292f, 0.0541f}, false}, {"Mouth_11", {0.0004f, 0.0144f, 0.0623f}, false}}},
    {24, {{"Eye_1", {0.0332f, 0.0380f, 0.0583f}, false}, {"Eye_1", {-0.0342f, 0.0388f, 0.0581f}, false}, {"Eyebrow_6", {-0.0301f, 0.0638f, 0.0589f}, false}, {"Eyebrow_6", {0.0335f, 0.0616f, 0.0582f}, true}, {"Nose_2", {0.0013f, 0.0291f, 0.0616f}, false}, {"Mouth_7", {-0.0011f, 0.0138f, 0.0625f}, false}}},
    {25, {{"Mouth_12", {-0.0037f, 0.0045f, 0.0656f}, false}, {"Nose_1", {-0.0027f, 0.0230f, 0.0615f}, false}, {"Eye_12", {0.0241f, 0.0327f, 0.0600f}, false}, {"Eyebrow_12", {0.0246f, 0.0485f, 0.0603f}, true}}},
    {26, {{"Eye_2", {-0.0282f, 0.0372f, 0.0593f}, false}, {"Eye_2", {0.0300f, 0.0393f, 0.0590f}, false}}},
    {27, {{"Mouth_3", {-0.0031f, 0.0082f, 0.0644f}, false}, {"Eye_4", {0.0209f, 0.0276f, 0.0604f}, false}, {"Eye_4", {-0.0220f, 0.0268f, 0.0604f}, false}, {"Nose_5", {0.0000f, 0.0241f, 0.0616f}, false}, {"Eyebrow_7", {-0.0230f, 0.0512f, 0.0606f}, false}, {"Eyebrow_7", {0.0196f, 0.0519f, 0.0611f}, true}}},
    {28, {{"Nose_5", {0.0008f, 0.0241f, 0.0615f}, false}, {"Mouth_7", {0.0005f, 0.0028f, 0.0659f}, false}, {"Eye_1", {0.0233f, 0.0327f, 0.0602f}, false}, {"Eye_1", {-0.0251f, 0.0309f, 0.0598f}, false}}},
    {29, {{"Eye_4", {-0.0196f, 0.0325f, 0.0606f}, false}, {"Eye_4", {0.0180f, 0.0333f, 0.0608f}, false}, {"Mouth_12", {-0.0018f, 0.0068f, 0.0649f}, false}}},
    {30, {{"Eye_5", {0.0333f, 0.0376f, 0.0583f}, false}, {"Eye_4", {-0.0328f, 0.0366f, 0.0584f}, false}, {"Mouth_4", {-0.0018f, 0.0085f, 0.0643f}, false}, {"Nose_2", {-0.0005f, 0.0334f, 0.0617f}, false}}},
    {101, {{"Eye_7", {0.0321f, 0.0370f, 0.0585f}, false}, {"Eye_7", {-0.0298f, 0.0369f, 0.0590f}, true}, {"Mouth_4", {-0.0001f, 0.0116f, 0.0631f}, false}}},
    {102, {{"Eye_9", {0.0343f, 0.0276f, 0.0579f}, false}, {"Eye_9", {-0.0303f, 0.0291f, 0.0587f}, true}, {"Mouth_1", {-0.0018f, 0.0074f, 0.0647f}, false}, {"Eyebrow_11", {-0.0332f, 0.0352f, 0.0583f}, false}, {"Eyebrow_11", {0.0353f, 0.0353f, 0.0576f}, true}}},
    {103, {{"Mouth_7", {-0.0003f, 0.0085f, 0.0643f}, false}, {"Nose_5", {0.0005f, 0.0317f, 0.0616f}, false}, {"Eye_4", {-0.0288f, 0.0371f, 0.0592f}, false}, {"Eye_4", {0.0288f, 0.0366f, 0.0592f}, false}, {"Eyebrow_6", {-0.0264f, 0.0563f, 0.0599f}, false}, {"Eyebrow_6", {0.0254f, 0.0568f, 0.0601f}, true}}},
    {104, {{"Eye_7", {-0.0360f, 0.0191f, 0.0576f}, true}, {"Eye_7", {0.0341f, 0.0225f, 0.0582f}, false}, {"Nose_5", {-0.0012f, 0.0189f, 0.0616f}, false}, {"Mouth_7", {-0.0013f, -0.0050f, 0.0641f}, false}}},
    {105, {{"Nose_7", {-0.0008f, 0.0561f, 0.0622f}, false}, {"Mouth_6", {-0.0003f, 0.0340f, 0.0617f}, false}, {"Eye_2", {0.0326f, 0.0688f, 0.0580f}, false}, {"Eye_2", {-0.0339f, 0.0689f, 0.0575f}, false}}},
    {106, {{"Eye_7", {-0.0331f, 0.0327f, 0.0583f}, true}, {"Eye_7", {0.0312f, 0.0332f, 0.0586f}, false}, {"Mouth_5", {-0.0018f, -0.0078f, 0.0620f}, false}}},
};
// clang-format on

} // namespace

// Building happens this early because the showcase's Start counts the regular list and would find
// nothing before it. The lists are static, so every further component that wakes replaces them
// with full new ones.
void StartCharacters::Awake() { BuildTable(); }

// Also called by LoadCharacter_StartMenu::RebuildTableIfEmpty when the records have run out, so it
// has to work any number of times. It starts from new lists instead of appending, and a second
// call therefore gives 30 and 6 records again, not 60 and 12.
void StartCharacters::BuildTable() {
    characters = std::make_shared<StartCharacterList>();
    // Two separate vectors are made here, so if both pointers shared the Christmas list before the
    // call, they no longer do afterwards.
    christmasCharacters = std::make_shared<StartCharacterList>();
    for (const CharacterRow& row : kStartCharacterTable) {
        // A new record is needed for each row, because the lists store shared pointers. Refilling
        // one record would leave every entry pointing at the last row's data.
        character = std::make_shared<StartCharactersClass>();
        character->id = row.id;
        // Taken from the row, so it matches the vectors filled below. Row 1 has six parts and
        // gives 6; row 17 has just its two eyes and gives 2.
        character->numParts = static_cast<int>(row.parts.size());
        // The three pushes must stay together, since the vectors are matched by index alone. For
        // row 1 the second pass fills index 1 with "Eye_7", the position whose x is -0.0339, and
        // true for mirrored. The order of the parts in the row is kept, and LoadFaceParts creates
        // them in that order.
        for (const FacePartRow& part : row.parts) {
            character->partNames.emplace_back(part.name);
            character->partPos.push_back(part.position);
            character->partFlipX.push_back(part.mirrored);
        }
        (row.id < kFirstChristmasId ? characters : christmasCharacters)->push_back(character);
    }
}

// Drops the lists but not records held elsewhere: the one in a component's `character`, or one a
// rig was dressed from, lives on until its holder releases it.
void StartCharacters::CleanStaticVariables() {
    // Both pointers have to be cleared. In the Christmas week they can own the same vector, and
    // clearing one alone would keep that vector and its records alive.
    characters = nullptr;
    christmasCharacters = nullptr;
}

// Makes the component type known to the registry and builds nothing; the lists stay null until a
// component wakes.
void RegisterStartCharacters() { engine::TypeRegistry::Register<StartCharacters>(); }

} // namespace Dolbo
