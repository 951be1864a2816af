// The remote-text lookups: which entry wins, typed lookups by classification, metadata, and the failures.
#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Root : public engine::MonoBehaviour {};

class RemoteTexts : public ::testing::Test {
protected:
    void SetUp() override {
        TovanaDLLManager::ResetStatics();
        TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Root"));
        facade = TovanaDLLManager::GetInstance();
    }
    // Stores an answer as the cache does, classification included.
    void Cache(const char* json) {
        facade->CachedDynamicJsonData(RecordJson::ReadMapped<std::vector<DynamicJsonRootObject>>(json));
    }
    engine::testing::TestRuntime rt;
    TovanaDLLManager* facade = nullptr;
};

const char* kGroups = R"([
  {"Type":"Generic","SubType":"Generic","Data":[
    {"Key":"HELLO","Value":"Hello one"},
    {"Key":"HELLO","Value":"Hello again"},
    {"Key":"EMPTY_LATER","Value":"shown first"},
    {"Key":"Flag","Value":true},
    {"Key":"Flag","Value":false},
    {"Key":"Count","Value":3},
    {"Key":"Count","Value":7},
    {"Key":"Text","Value":"plain"},
    {"Key":"Huge","Value":4294967296},
    {"Key":"Pic","Value":"https://cdn.example.org/a.png"},
    {"Key":"Pic","Value":"https://cdn.example.org/b.png"},
    {"Key":"Ftp","Value":"ftp://files.example.org/c.png"},
    {"Key":"Film","Value":"http://cdn.example.org/intro.mp4"},
    {"Key":"Badge","Value":"x","MetaData":[{"Key":"gift","Value":"v1","Color":"#111"},{"Key":"gift","Value":"v2"}]},
    {"Key":"Badge","Value":"y","MetaData":{"Key":"gift","Value":"not an array"}},
    {"Key":"Badge","Value":"z","MetaData":[{"Key":"other","Value":"o"}]},
    {"Key":"Bad","Value":"w","MetaData":[{"Key":"gift","Value":"v"},3]}
  ]},
  {"Type":"Onboarding","SubType":"Texts","Data":[
    {"Key":"EMPTY_LATER","Value":""},
    {"Key":"hello","Value":"other case"}
  ]},
  {"Type":"Onboarding","SubType":"Settings","Data":[
    {"Key":"HELLO","Value":"Hello three"},
    {"Key":"Film","Value":"https://cdn.example.org/last.mp4"},
    {"Key":"Num","Value":2.5}
  ]}
])";

TEST_F(RemoteTexts, LocalizeTextTakesFirstInGroupAndLastGroup) {
    EXPECT_EQ(facade->LocalizeText("HELLO"), "HELLO") << "nothing cached yet: the key itself";
    EXPECT_FALSE(facade->HasLocalizeKey("HELLO"));
    Cache(kGroups);
    struct Row { const char* key; const char* text; };
    for (const Row& r : {Row{"HELLO", "Hello three"},           // groups 1 and 3 hold it: 3 wins
                         Row{"hello", "other case"},            // letter case makes another key
                         Row{"EMPTY_LATER", "EMPTY_LATER"},     // an empty later value hides the earlier one
                         Row{"Count", "3"},                     // first in its group, as digits
                         Row{"Flag", "True"},
                         Row{"Num", "2.5"},
                         Row{"MISSING", "MISSING"},
                         Row{" HELLO", " HELLO"}}) {           // no trimming
        SCOPED_TRACE(r.key);
        EXPECT_EQ(facade->LocalizeText(r.key), r.text);
    }
    EXPECT_TRUE(facade->HasLocalizeKey("Ftp"));
    EXPECT_FALSE(facade->HasLocalizeKey("ftp"));
}

TEST_F(RemoteTexts, TypedLookupsTakeTheLastEntryOfTheirType) {
    Cache(kGroups);
    EXPECT_FALSE(facade->GetBoolValueFromDynamicJson("Generic", "Generic", "Flag"));   // last of two
    EXPECT_EQ(facade->GetIntValueFromDynamicJson("Generic", "Generic", "Count"), 7);
    EXPECT_EQ(facade->GetImageUrl("Generic", "Generic", "Pic"), "https://cdn.example.org/b.png");
    // Another type under the same key is ignored; an absent key reads the default.
    EXPECT_FALSE(facade->GetBoolValueFromDynamicJson("Generic", "Generic", "Text"));
    EXPECT_EQ(facade->GetIntValueFromDynamicJson("Generic", "Generic", "Text"), 0);
    EXPECT_EQ(facade->GetImageUrl("Generic", "Generic", "Ftp"), "");
    EXPECT_FALSE(facade->GetBoolValueFromDynamicJson("Generic", "Generic", "Absent"));
    // A number past 32 bits must not take the reader down.
    EXPECT_EQ(facade->GetIntValueFromDynamicJson("Generic", "Generic", "Huge"), 0);
    EXPECT_TRUE(rt.HasLog("Huge"));
}

TEST_F(RemoteTexts, OnboardingListsFollowTheClassification) {
    Cache(kGroups);
    EXPECT_EQ(facade->OnboardingImagesURL(),
              (std::vector<std::string>{"https://cdn.example.org/a.png", "https://cdn.example.org/b.png"}));
    EXPECT_EQ(facade->OnboardingVideoURL(), "https://cdn.example.org/last.mp4");
    const auto values = facade->OnboardingDataKeys();  // the values, not the keys
    EXPECT_EQ(values.front(), "Hello one");
    EXPECT_NE(std::find(values.begin(), values.end(), "ftp://files.example.org/c.png"), values.end());
    EXPECT_EQ(facade->OnboardingDataImageKeys("Generic", "Generic"), (std::vector<std::string>{"Pic", "Pic"}));
    EXPECT_EQ(facade->OnboardingKey("Onboarding", "Texts"), (std::vector<std::string>{"EMPTY_LATER", "hello"}));
    EXPECT_EQ(facade->OnboardingValues("Onboarding", "Texts"), (std::vector<std::string>{"", "other case"}));
    EXPECT_TRUE(facade->OnboardingImagesURL("Onboarding", "Texts").empty());
}

TEST_F(RemoteTexts, MetadataSkipsWhatIsNoArrayOfRecords) {
    Cache(kGroups);
    EXPECT_TRUE(facade->IsMetaDataAvailableForKey("Generic", "Generic", "Badge"));
    EXPECT_FALSE(facade->IsMetaDataAvailableForKey("Generic", "Generic", "Pic"));
    // First record of the first entry; the later entries have no such record and leave it.
    EXPECT_EQ(facade->GetValueFromMetadataKey("Generic", "Generic", "Badge", "gift"), "v1");
    EXPECT_EQ(facade->GiftBadgeImageColor("Generic", "Generic", "Badge", "gift"), "#111");
    EXPECT_TRUE(facade->IsKeyAvailableInMetadata("Generic", "Generic", "Badge", "other"));
    EXPECT_FALSE(facade->IsKeyAvailableInMetadata("Generic", "Generic", "Badge", "none"));
    EXPECT_FALSE(facade->IsKeyAvailableInMetadata("Generic", "Generic", "Bad", "gift"));
    EXPECT_EQ(facade->GetValueFromMetadataKey("Generic", "Generic", "Bad", "gift"), "");
}

TEST_F(RemoteTexts, GroupLookupsFailWithoutGroupOrCache) {
    EXPECT_THROW(facade->OnboardingImagesURL(), CacheMissError);
    EXPECT_THROW(facade->OnboardingVideoURL(), CacheMissError);
    EXPECT_THROW(facade->GetBoolValueFromDynamicJson("Generic", "Generic", "Flag"), CacheMissError);
    Cache(kGroups);
    EXPECT_THROW(facade->GetIntValueFromDynamicJson("Generic", "Rating", "Count"), CacheMissError);
    EXPECT_THROW(facade->GetImageUrl("generic", "Generic", "Pic"), CacheMissError);
    engine::Debug::ClearEntries();
    EXPECT_THROW(facade->OnboardingValues("Nope", "Nope"), CacheAccessError);
    EXPECT_TRUE(rt.Logs().empty()) << "a miss logs nothing";
}

}  // namespace
