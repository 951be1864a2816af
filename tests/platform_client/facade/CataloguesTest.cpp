// The pick-list accessors: columns in the backend's order, first match wins, the subject wrap-around, and
// the failures without a list or a match.
#include "platform_client/account/SdkGameManager.h"
#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class Root : public engine::MonoBehaviour {};

class Catalogues : public ::testing::Test {
protected:
    void SetUp() override {
        TovanaDLLManager::ResetStatics();
        TovanaDLLManager::CreateInstance(rt.Scene().Add<Root>("Root"));
        f = TovanaDLLManager::GetInstance();
    }
    template <class T>
    static T Read(const char* json) {
        return RecordJson::ReadMapped<T>(json);
    }
    engine::testing::TestRuntime rt;
    TovanaDLLManager* f = nullptr;
};

TEST_F(Catalogues, FlagsAnswerFromTheFirstFlagOfAnId) {
    f->langFlagObject = Read<std::vector<LanguageFlag>>(R"([
      {"ID":4,"Code":"da","Language":"Dansk","IsActive":1,"flagURL":"http://x/da.png","Version":3},
      {"ID":7,"Code":"sv","Language":"Svenska","IsActive":2,"flagURL":"http://x/sv.png","Version":1},
      {"ID":4,"Code":"nb","Language":"Norsk","IsActive":0,"flagURL":"http://x/nb.png","Version":9}])");
    EXPECT_EQ(f->GetAllFlagIDS(), (std::vector<int>{4, 7, 4}));
    EXPECT_EQ(f->GetFlagURL(4), "http://x/da.png");
    EXPECT_EQ(f->GetFlagLangCode(4), "da");
    EXPECT_EQ(f->GetFlagLangName(4), "Dansk");
    EXPECT_TRUE(f->GetFlagIsActive(4));
    EXPECT_FALSE(f->GetFlagIsActive(7));  // IsActive 2 is not active
    EXPECT_EQ(f->GetFlagVersion(4), 3);
    EXPECT_EQ(f->GetFlagURL(std::string("nb")), "http://x/nb.png");
    EXPECT_EQ(f->GetFlagVersion(std::string("nb")), 9);
    EXPECT_THROW(f->GetFlagURL(5), CacheMissError);
    EXPECT_THROW(f->GetFlagVersion(std::string("DA")), CacheMissError);  // codes compare exactly
}

TEST_F(Catalogues, GradesKeepEveryAgeAndEachNumberOnce) {
    f->gradeObject = Read<std::vector<GradeObject>>(R"([
      {"Grade":3,"LocalisedText":"Third","AgeText":"8-9"},
      {"Grade":3,"LocalisedText":"Third again","AgeText":"8-9","Default":true},
      {"Grade":4,"LocalisedText":"Fourth","AgeText":"9-10"},
      {"Grade":3,"LocalisedText":"Third once more","AgeText":"9"}])");
    rt.ClearLogs();
    EXPECT_EQ(f->AvailableGradeInt(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(rt.HasLog("i is  3  3"));
    EXPECT_TRUE(rt.HasLog("i is >>  2  4"));
    EXPECT_EQ(rt.CountLogs("i is >>  "), 2);
    EXPECT_EQ(f->AvailableAgeString(), (std::vector<std::string>{"8-9", "8-9", "9-10", "9"}));
    EXPECT_EQ(f->AvailableGrades().size(), 4u);
    EXPECT_EQ(f->GetDefaultAge(), "8-9");
    EXPECT_EQ(f->GetGrade("9"), 3);
    EXPECT_EQ(f->GetAge(4), "9-10");
    EXPECT_EQ(f->GetLocalizedGrade(3), "Third");
    EXPECT_THROW(f->GetGrade("10"), CacheMissError);
    EXPECT_THROW(f->GetLocalizedGrade(5), CacheMissError);
}

TEST_F(Catalogues, SubjectPositionsWrapAndLookupsAreExact) {
    f->subjectObject = Read<std::vector<SubjectObject>>(R"([
      {"SubjectName":"Maths","Identifier":"math","SubjectImageUrl":"u1"},
      {"SubjectName":"Preschool","Identifier":"preschool","SubSubjectList":["ABC","123","Shapes"]},
      {"SubjectName":"Code","Identifier":"programming"}])");
    EXPECT_EQ(f->LocalizeSubjectName(3), "Maths");
    EXPECT_EQ(f->LocalizeSubjectName(-1), "Code");
    EXPECT_EQ(f->LocalizeSubjectName(-7), "Code");
    EXPECT_EQ(f->LocalizeSubjectName(1), "Preschool");
    EXPECT_EQ(f->GetSubjectIdentifierIndex("Math"), -1);
    EXPECT_EQ(f->GetSubjectIdentifierIndex("programming"), 2);
    EXPECT_EQ(f->GetSubjectIdentifierIndexViaLocalize("Code"), 2);
    EXPECT_EQ(f->GetSubjectIdentifierViaLocalize("Preschool"), "preschool");
    EXPECT_THROW(f->GetSubjectIdentifierViaLocalize("maths"), CacheMissError);
    EXPECT_EQ(f->PreschoolSubject(""), (std::vector<std::string>{"ABC", "123", "Shapes"}));
    EXPECT_THROW(f->PreschoolSubject("art"), CacheMissError);
    EXPECT_EQ(f->AvailableSubjectsImagesURL(), (std::vector<std::string>{"u1", "", ""}));

    f->subjectObject = std::vector<SubjectObject>{};
    EXPECT_THROW(f->LocalizeSubjectName(0), CacheRangeError);
    EXPECT_THROW(f->LocalizeSubjectName(-1), CacheRangeError);
}

TEST_F(Catalogues, EveryAccessorThrowsWithoutItsList) {
    EXPECT_THROW(f->GetAllFlagIDS(), CacheMissError);
    EXPECT_THROW(f->InterestIDS(), CacheMissError);
    EXPECT_THROW(f->AvailableGradeInt(), CacheMissError);
    EXPECT_THROW(f->GetAllAges(), CacheMissError);
    EXPECT_THROW(f->AvailableSubjects(), CacheMissError);
    EXPECT_THROW(f->GetSubjectIdentifierIndex("math"), CacheMissError);  // -1 only for a missing item

    f->playerInterestData = Read<std::vector<PlayerInterestData>>(
        R"([{"Name":"animals","DisplayName":"Animals","InterestID":5,"DefaultInterest":true,"PictureUrl":"p"}])");
    f->ageObject = Read<AgeList>(R"({"age":["3","4","5"]})");
    EXPECT_EQ(f->InterestNames(), (std::vector<std::string>{"animals"}));
    EXPECT_TRUE(f->IsDefaultInterest(5));
    EXPECT_THROW(f->IsDefaultInterest(6), CacheMissError);
    EXPECT_EQ(f->GetAllAges(), (std::vector<std::string>{"3", "4", "5"}));
}

// The account state asks the grade of an age and the preschool sub-subjects here, with its defaults
// standing in when the list or the item is missing.
TEST_F(Catalogues, AccountStateReadsGradeAndPreschoolTypes) {
    SdkGameManager* manager = rt.Scene().Add<SdkGameManager>("Account");
    EXPECT_EQ(manager->GetGrade("6-7"), 4);
    EXPECT_EQ(manager->PreSchoolType(), (std::vector<std::string>{"ABC", "123"}));
    f->gradeObject = Read<std::vector<GradeObject>>(R"([{"Grade":1,"AgeText":"6-7"}])");
    f->subjectObject = Read<std::vector<SubjectObject>>(R"([{"Identifier":"preschool","SubSubjectList":["Letters"]}])");
    EXPECT_EQ(manager->GetGrade("6-7"), 1);
    EXPECT_EQ(manager->GetGrade("9"), 4);
    EXPECT_EQ(manager->PreSchoolType(), (std::vector<std::string>{"Letters"}));
}

}  // namespace
