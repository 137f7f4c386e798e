// The plant lab's enumerations. Their numbers are stored in the save file, so a member keeps its
// value for good; every enumeration runs from 0 without gaps. Each has its member names (ToString,
// also what a log line or a tracking event shows), a reading back from a name or a number
// (for the authored hubs, which may name members either way) and a gtest printer.
#pragma once

#include "games/plant_lab/Export.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace Gruvio {

// Defines the plant lab's vocabularies as 32-bit enumerations, each with a count, a range test and
// its name functions. A raw number is put to the Is... test first and cast only if it passes; a
// name goes through ...FromName, which checks and converts in one step; ToString and PrintTo lead
// back to text. The counts are written by hand and the range tests rest on them, while the name
// functions go by the tables in the .cpp. A new member therefore goes at the end and needs three
// changes: its line here, a higher count and its name in the table.
enum class PlantTypeID : std::int32_t {
    None = 0,
    OldPine = 1,
    OldRafflesia = 2,
    OldHypnumMoss = 3,
    OldMarimo = 4,
    MultiLegMoss = 5,
    ColorSwapCypress = 6,
    FernJapanese = 7,
    FernMaidenHair = 8,
    AlgaeWaterMelonSnow = 9,
    AlgaeSeaLettuce = 10,
    AlgaeMarimo = 11,
    MossAndreaea = 12,
    MossPeat = 13,
    MossGlittering = 14,
    MossHypnum = 15,
    MossRedBog = 16,
    FernSkeletonFork = 17,
    FernHorsetail = 18,
    FernAutumn = 19,
    FernOstrich = 20,
    FernAmaumau = 21,
    TreePine = 22,
    TreeLarch = 23,
    TreeBaobab = 24,
    TreeWillow = 25,
    TreeCoconut = 26,
    TreeBamboo = 27,
    TreeOak = 28,
    FlowerCactus = 29,
    FlowerThistle = 30,
    FlowerDandelion = 31,
    FlowerLily = 32,
    FlowerLupine = 33,
    FlowerSun = 34,
    FlowerDaisy = 35,
    FlowerPassion = 36,
    FlowerRafflesia = 37,
    TreeYucca = 38,
    TreeBirch = 39,
    FlowerDrosera = 40,
    FlowerOrchid = 41,
    SeedlingTree = 42,
    SeedlingAlgae = 43,
    SeedlingFern = 44,
    SeedlingFlower = 45,
    SeedlingMoss = 46,
    SpecialBambooRafflesia = 47,
    SpecialLilyRafflesia = 48,
    SpecialThistleCypress = 49,
    SpecialOakWaterMelonSnow = 50,
    SpecialCoconutAmaumau = 51,
    SpecialJapaneseAutumn = 52,
    SpecialBaobabDaisy = 53,
    SpecialYuccaOstrich = 54,
    SpecialDaisyThistle = 55,
    SpecialMarimoSkeleton = 56,
    FlowerPumpkin = 57,
    FlowerVenusFlytrap = 58,
};
// The highest value plus one: FlowerVenusFlytrap is 58. None is counted too, so there are 58 plant
// types besides it. If the count stayed behind after a member was added, IsPlantTypeID would turn
// the new value down.
inline constexpr int kPlantTypeIDCount = 59;

// Several kinds of part share one run of numbers, and a kind is not one block: by name, the eyes
// are 4 to 7 and 71 to 77, the mouths 8 and 86 to 90. A single range comparison cannot tell the
// kind.
enum class AccessoryID : std::int32_t {
    None = 0,
    PlaceholderRafflesiaBranch = 1,
    PlaceholderPineBranch = 2,
    PlaceholderMushroom = 3,
    Eye01 = 4,
    Eye02 = 5,
    Eye03 = 6,
    AlgaeEye01 = 7,
    Mouth01 = 8,
    // From here to FlowerRafflesiaBranch the pairs follow the order of PlantTypeID: for a plant
    // type p from 7 to 37 the Blob is 2p - 5 and the Branch 2p - 4. FernJapanese, 7, gives 9 and
    // 10; FlowerRafflesia, 37, gives 69 and 70.
    FernJapaneseBlob = 9,
    FernJapaneseBranch = 10,
    FernMaidenHairBlob = 11,
    FernMaidenHairBranch = 12,
    AlgaeWaterMelonSnowBlob = 13,
    AlgaeWaterMelonSnowBranch = 14,
    AlgaeSeaLettuceBlob = 15,
    AlgaeSeaLettuceBranch = 16,
    AlgaeMarimoBlob = 17,
    AlgaeMarimoBranch = 18,
    MossAndreaeaBlob = 19,
    MossAndreaeaBranch = 20,
    MossPeatBlob = 21,
    MossPeatBranch = 22,
    MossGlitteringBlob = 23,
    MossGlitteringBranch = 24,
    MossHypnumBlob = 25,
    MossHypnumBranch = 26,
    MossRedBogBlob = 27,
    MossRedBogBranch = 28,
    FernSkeletonForkBlob = 29,
    FernSkeletonForkBranch = 30,
    FernHorsetailBlob = 31,
    FernHorsetailBranch = 32,
    FernAutumnBlob = 33,
    FernAutumnBranch = 34,
    FernOstrichBlob = 35,
    FernOstrichBranch = 36,
    FernAmaumauBlob = 37,
    FernAmaumauBranch = 38,
    TreePineBlob = 39,
    TreePineBranch = 40,
    TreeLarchBlob = 41,
    TreeLarchBranch = 42,
    TreeBaobabBlob = 43,
    TreeBaobabBranch = 44,
    TreeWillowBlob = 45,
    TreeWillowBranch = 46,
    TreeCoconutBlob = 47,
    TreeCoconutBranch = 48,
    TreeBambooBlob = 49,
    TreeBambooBranch = 50,
    TreeOakBlob = 51,
    TreeOakBranch = 52,
    FlowerCactusBlob = 53,
    FlowerCactusBranch = 54,
    FlowerThistleBlob = 55,
    FlowerThistleBranch = 56,
    FlowerDandelionBlob = 57,
    FlowerDandelionBranch = 58,
    FlowerLilyBlob = 59,
    FlowerLilyBranch = 60,
    FlowerLupineBlob = 61,
    FlowerLupineBranch = 62,
    FlowerSunBlob = 63,
    FlowerSunBranch = 64,
    FlowerDaisyBlob = 65,
    FlowerDaisyBranch = 66,
    FlowerPassionBlob = 67,
    FlowerPassionBranch = 68,
    FlowerRafflesiaBlob = 69,
    FlowerRafflesiaBranch = 70,
    // The arithmetic link to PlantTypeID ends here. TreeYucca, 38, would come out as 71, which is
    // this eye, while its Blob is 78. Later plants have to be matched to their parts one by one.
    Eye04 = 71,
    Eye05 = 72,
    Eye06 = 73,
    SeedlingEye01 = 74,
    SeedlingEye02 = 75,
    SeedlingEye03 = 76,
    SeedlingEye04 = 77,
    TreeYuccaBlob = 78,
    TreeYuccaBranch = 79,
    FlowerDroseraBlob = 80,
    FlowerDroseraBranch = 81,
    FlowerOrchidBlob = 82,
    FlowerOrchidBranch = 83,
    // TreeBirch comes before FlowerDrosera and FlowerOrchid among the plant types (39, 40, 41),
    // yet its pair comes after theirs, so the order of the two enumerations differs as well.
    TreeBirchBlob = 84,
    TreeBirchBranch = 85,
    Mouth02 = 86,
    Mouth03 = 87,
    Mouth04 = 88,
    Mouth05 = 89,
    Mouth06VenusFlytrap = 90,
    FlowerPumpkinBlob = 91,
    FlowerPumpkinBranch = 92,
    FlowerVenusFlyTrapBlob = 93,
    FlowerVenusFlyTrapBranch = 94,
};
inline constexpr int kAccessoryIDCount = 95;

enum class AttachmentPointType : std::int32_t {
    None = 0,
    Branch = 1,
    Blob = 2,
    Eye = 3,
    Mouth = 4,
};
inline constexpr int kAttachmentPointTypeCount = 5;

// Zero is Grumpy, so a zeroed or value-initialised PersonalityType is a real personality and not
// None. Code that means no personality has to write None, which is 5.
enum class PersonalityType : std::int32_t {
    Grumpy = 0,
    Mischievous = 1,
    Neutral = 2,
    Energetic = 3,
    Happy = 4,
    None = 5,
};
inline constexpr int kPersonalityTypeCount = 6;

// Has no None: each of the ten values is a real influence, and a zeroed variable means Size. The
// absence of an influence needs something outside the enumeration, such as an empty optional.
enum class InfluenceType : std::int32_t {
    Size = 0,
    BodySize = 1,
    Crookedness = 2,
    Branchiness = 3,
    HeadSize = 4,
    EyeSize = 5,
    MouthSize = 6,
    Blobbiness = 7,
    WalkingSpeed = 8,
    AnimationSpeed = 9,
};
// As the values run from 0 to 9, an array of this size can be indexed directly by the member's
// number.
inline constexpr int kInfluenceTypeCount = 10;

enum class PlantGroupID : std::int32_t {
    None = 0,
    Algae = 1,
    Moss = 2,
    Fern = 3,
    Flower = 4,
    Tree = 5,
};
// None takes one of the six places, so a loop over the real groups runs from 1 to 5.
inline constexpr int kPlantGroupIDCount = 6;

// Zero is Manure and there is no None, so a zeroed value cannot be told from a chosen one.
enum class NutrientType : std::int32_t {
    Manure = 0,
    Chemical = 1,
    Fertilizer = 2,
};
inline constexpr int kNutrientTypeCount = 3;

enum class NurtureEffectType : std::int32_t {
    None = 0,
    Wet = 1,
    Warm = 2,
    Fast = 3,
};
inline constexpr int kNurtureEffectTypeCount = 4;

enum class EyePlaybacksMode : std::int32_t {
    Synced = 0,
    FullRandom = 1,
    VerticalOffset = 2,
    RandomButKeepSegmentSynced = 3,
};
inline constexpr int kEyePlaybacksModeCount = 4;

enum class SeedType : std::int32_t {
    A = 0,
    B = 1,
    C = 2,
};
inline constexpr int kSeedTypeCount = 3;

// The member's name; "?" for a number outside the enumeration.
GAMES_PLANT_LAB_API std::string_view ToString(PlantTypeID value);
GAMES_PLANT_LAB_API std::string_view ToString(AccessoryID value);
GAMES_PLANT_LAB_API std::string_view ToString(AttachmentPointType value);
GAMES_PLANT_LAB_API std::string_view ToString(PersonalityType value);
GAMES_PLANT_LAB_API std::string_view ToString(InfluenceType value);
GAMES_PLANT_LAB_API std::string_view ToString(PlantGroupID value);
GAMES_PLANT_LAB_API std::string_view ToString(NutrientType value);
GAMES_PLANT_LAB_API std::string_view ToString(NurtureEffectType value);
GAMES_PLANT_LAB_API std::string_view ToString(EyePlaybacksMode value);
GAMES_PLANT_LAB_API std::string_view ToString(SeedType value);

// The member of that name, or none.
GAMES_PLANT_LAB_API std::optional<PlantTypeID> PlantTypeIDFromName(std::string_view name);
// Only the exact member name matches. Digits given as text, such as "5", are no name and find
// nothing; a number takes the other route, through IsAccessoryID and a cast.
GAMES_PLANT_LAB_API std::optional<AccessoryID> AccessoryIDFromName(std::string_view name);
GAMES_PLANT_LAB_API std::optional<AttachmentPointType> AttachmentPointTypeFromName(std::string_view name);
GAMES_PLANT_LAB_API std::optional<PersonalityType> PersonalityTypeFromName(std::string_view name);
GAMES_PLANT_LAB_API std::optional<InfluenceType> InfluenceTypeFromName(std::string_view name);
GAMES_PLANT_LAB_API std::optional<PlantGroupID> PlantGroupIDFromName(std::string_view name);
GAMES_PLANT_LAB_API std::optional<NutrientType> NutrientTypeFromName(std::string_view name);
GAMES_PLANT_LAB_API std::optional<NurtureEffectType> NurtureEffectTypeFromName(std::string_view name);
GAMES_PLANT_LAB_API std::optional<EyePlaybacksMode> EyePlaybacksModeFromName(std::string_view name);
GAMES_PLANT_LAB_API std::optional<SeedType> SeedTypeFromName(std::string_view name);

// Whether a stored number is a member.
constexpr bool IsPlantTypeID(std::int64_t value) { return value >= 0 && value < kPlantTypeIDCount; }
// The parameter has 64 bits so that a stored number is judged before it is narrowed to the
// enumeration's 32. Take 4294967301, which is 2^32 + 5: narrowed first, it would turn into 5 and
// pass for Eye02; tested here first, it is refused. A single upper and lower bound is enough
// because the values have no gaps.
constexpr bool IsAccessoryID(std::int64_t value) { return value >= 0 && value < kAccessoryIDCount; }
constexpr bool IsAttachmentPointType(std::int64_t value) { return value >= 0 && value < kAttachmentPointTypeCount; }
// Accepts 5, since None is a member with the highest value. Code that needs a real personality has
// to rule None out itself.
constexpr bool IsPersonalityType(std::int64_t value) { return value >= 0 && value < kPersonalityTypeCount; }
constexpr bool IsInfluenceType(std::int64_t value) { return value >= 0 && value < kInfluenceTypeCount; }
constexpr bool IsPlantGroupID(std::int64_t value) { return value >= 0 && value < kPlantGroupIDCount; }
constexpr bool IsNutrientType(std::int64_t value) { return value >= 0 && value < kNutrientTypeCount; }
constexpr bool IsNurtureEffectType(std::int64_t value) { return value >= 0 && value < kNurtureEffectTypeCount; }
constexpr bool IsEyePlaybacksMode(std::int64_t value) { return value >= 0 && value < kEyePlaybacksModeCount; }
constexpr bool IsSeedType(std::int64_t value) { return value >= 0 && value < kSeedTypeCount; }

// Declared beside the enumerations so that a test that includes them also sees the printer;
// without it in view GoogleTest falls back on its own default output. The stream is passed by
// pointer, so the forward declarations of <iosfwd> are enough here, and the .cpp includes
// <ostream> to write to it.
GAMES_PLANT_LAB_API void PrintTo(PlantTypeID value, std::ostream* out);
GAMES_PLANT_LAB_API void PrintTo(AccessoryID value, std::ostream* out);
GAMES_PLANT_LAB_API void PrintTo(AttachmentPointType value, std::ostream* out);
GAMES_PLANT_LAB_API void PrintTo(PersonalityType value, std::ostream* out);
GAMES_PLANT_LAB_API void PrintTo(InfluenceType value, std::ostream* out);
GAMES_PLANT_LAB_API void PrintTo(PlantGroupID value, std::ostream* out);
GAMES_PLANT_LAB_API void PrintTo(NutrientType value, std::ostream* out);
GAMES_PLANT_LAB_API void PrintTo(NurtureEffectType value, std::ostream* out);
GAMES_PLANT_LAB_API void PrintTo(EyePlaybacksMode value, std::ostream* out);
GAMES_PLANT_LAB_API void PrintTo(SeedType value, std::ostream* out);

} // namespace Gruvio
