// Catalogue entries and channel sets: reading records (unknown and repeated channel names), writing
// them back, and which channels count as local or remote.
#include "framework/core/AssetBundles/AssetBundleMetadata.h"

#include <gtest/gtest.h>

using namespace VumoCore::AssetBundles;

namespace {

// Four channel strings go in and one comes out: "Nope" and the lower-case "hostedassetbundle"
// match no name exactly, and the repeated "HostedAssetBundle" collapses in the set. Unknown names
// are dropped without refusing the whole record.
TEST(AssetBundleMetadata, ReadsARecordAndWritesItBack) {
    // The crc is the largest 32-bit unsigned value and the size needs more than 32 bits, so
    // narrowing either field would show up in the checks below.
    auto record = nlohmann::json::parse(R"({"name":"brasko","hash":"0123456789abcdef0123456789ABCDEF","crc":4294967295,
        "path":"games","size":12345678901,"adaptorTypes":["HostedAssetBundle","Nope","HostedAssetBundle","hostedassetbundle"],
        "installTimeDelivery":true})");
    AssetBundleMetadata entry = AssetBundleMetadata::FromRecord(record);
    EXPECT_EQ(entry.Name(), "brasko");
    // Upper-case digits are accepted but come back in lower case, so hash texts should be compared
    // only after this normalisation.
    EXPECT_EQ(entry.Hash().ToString(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(entry.Crc(), 4294967295u);
    EXPECT_EQ(entry.Size(), 12345678901);
    EXPECT_EQ(entry.AdaptorTypes(), AdaptorTypeSet{AssetBundleAdaptorType::HostedAssetBundle})
        << "exact names, counted once";
    EXPECT_TRUE(entry.InstallTimeDelivery());
    // The second reading is compared with the first entry, not with the input record, because
    // reading already changes the hash case and the channel list.
    EXPECT_EQ(AssetBundleMetadata::FromRecord(nlohmann::json::parse(entry.ToJsonString())).ToJson(), entry.ToJson());
    EXPECT_EQ(
        entry.ToJsonString(),
        R"({"name":"brasko","hash":"0123456789abcdef0123456789abcdef","crc":4294967295,"path":"games","size":12345678901,)"
        R"("adaptorTypes":["HostedAssetBundle"],"installTimeDelivery":true})");
}

TEST(AssetBundleMetadata, BadRecordsAreRefused) {
    // The two numeric crc values sit one step outside either end of the 32-bit unsigned range; the
    // other texts have a wrong JSON type, down to the record itself being an array.
    for (const char* text : {R"([])", R"({"crc":-1})", R"({"crc":4294967296})", R"({"crc":"12"})",
                             R"({"adaptorTypes":"StreamingAssets"})", R"({"name":5})"})
        EXPECT_ANY_THROW(AssetBundleMetadata::FromRecord(nlohmann::json::parse(text))) << text;
    // A bad hash is milder than the errors above: the entry is still built, and callers have to
    // ask isValid() before relying on it.
    EXPECT_FALSE(AssetBundleMetadata::FromRecord(nlohmann::json::parse(R"({"name":"x","hash":"zz"})")).Hash().isValid())
        << "a hash that is not 32 hexadecimal digits reads as no hash";
}

TEST(AssetBundleMetadata, ChannelSetsAndKinds) {
    // Unknown is skipped on writing, while the text "Unknown" is accepted on reading below, so a
    // set that holds Unknown does not survive a round trip.
    EXPECT_EQ(AssetBundleMetadata::GetStringsFromAdaptorTypes(
                  {AssetBundleAdaptorType::Unknown, AssetBundleAdaptorType::StreamingAssets}),
              std::vector<std::string>{"StreamingAssets"});
    EXPECT_EQ(AssetBundleMetadata::GetStringsFromAdaptorTypes(
                  {AssetBundleAdaptorType::PlayAssetDelivery, AssetBundleAdaptorType::StreamingAssets}),
              (std::vector<std::string>{"StreamingAssets", "PlayAssetDelivery"}))
        << "enumeration order";
    EXPECT_EQ(AssetBundleMetadata::GetAdaptorTypesFromStrings({"Unknown"}),
              AdaptorTypeSet{AssetBundleAdaptorType::Unknown});
    struct Case {
        AssetBundleAdaptorType type;
        bool local, remote;
    } cases[] = {
        {AssetBundleAdaptorType::Unknown, false, false},
        {AssetBundleAdaptorType::StreamingAssets, true, false},
        {AssetBundleAdaptorType::OnDemandResources, false, true},
        {AssetBundleAdaptorType::HostedAssetBundle, false, true},
        {AssetBundleAdaptorType::CloudContentDelivery, false, true},
        {AssetBundleAdaptorType::PlayAssetDelivery, false, false},
    };
    // PlayAssetDelivery and Unknown are neither local nor remote, so one predicate cannot be
    // replaced by the negation of the other.
    for (const Case& c : cases) {
        EXPECT_EQ(AssetBundleAdaptorTypeExtensions::IsLocal(c.type), c.local) << ToString(c.type);
        EXPECT_EQ(AssetBundleAdaptorTypeExtensions::IsRemote(c.type), c.remote) << ToString(c.type);
    }
    // A number that stands for no channel becomes Unknown instead of an enum value without a name.
    EXPECT_EQ(AdaptorTypeFromInt(9), AssetBundleAdaptorType::Unknown);
}

} // namespace
