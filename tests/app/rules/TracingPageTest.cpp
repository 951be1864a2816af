// The tracing page's protocol: the message the app sends (byte for byte) and how the page's messages are
// read and dispatched.
#include "app/web/ChooseWebViewAction.h"
#include "app/web/ExitFromWebView.h"
#include "app/web/TracingDataTransmission.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Each call returns a fresh value, so a case can change its copy without touching the others.
TracingMainScreenWebData Main() {
    TracingMainScreenWebData main;
    main.Title = "Let's trace!";
    main.LangCode = "en_us";
    main.MascotName = "Duck";
    main.Subjects = {"Letters", "Numbers"};
    main.balloonClicked = true;
    return main;
}

TEST(TracingPageMessage, GoldenForms) {
    const LockedTracingData locked{"Album", "Ask a \"grown-up\"", "Later"};
    struct Case {
        const char* name;
        TracingMainScreenWebData main;
        std::string progression;
        // Picks the function the message calls: UnityReceiverRuntime when true, TracingMainScreen
        // when false.
        bool runtime;
        std::string expected;
    };
    TracingMainScreenWebData accented = Main();
    accented.Title = "Spor bogstaverne, \xC3\xA6\xC3\xB8\xC3\xA5\xE2\x80\xA8!";  // non-ASCII and a line separator
    accented.Subjects.clear();
    accented.balloonClicked = false;
    // All cases share one locked value, so its serialised form is written once; a change to locked
    // needs the same change here.
    const std::string head =
        "{\"LockedData\":{\"header\":\"Album\",\"body\":\"Ask a \\\"grown-up\\\"\",\"footer\":\"Later\"},";
    // The progression is parsed and written again, not pasted in: the spaces of the first case
    // vanish while levels stays ahead of done. Empty text and text that is not valid JSON both
    // become null, which keeps the brackets of the third case out of the call.
    const Case cases[] = {
        {"start-up form with progression", Main(), R"~({"levels":[1,2], "done": false})~", false,
         "TracingMainScreen(" + head +
             R"~("Title":"Let's trace!","LangCode":"en_us","MascotName":"Duck","Subjects":["Letters","Numbers"],)~"
             R"~("balloonClicked":true,"GameData":{"levels":[1,2],"done":false}});)~"},
        {"runtime form, empty progression", Main(), "", true,
         "UnityReceiverRuntime(" + head +
             R"~("Title":"Let's trace!","LangCode":"en_us","MascotName":"Duck","Subjects":["Letters","Numbers"],)~"
             R"~("balloonClicked":true,"GameData":null});)~"},
        {"progression that would break out of the call", Main(), R"~(1}); alert("x"); ({)~", false,
         "TracingMainScreen(" + head +
             R"~("Title":"Let's trace!","LangCode":"en_us","MascotName":"Duck","Subjects":["Letters","Numbers"],)~"
             R"~("balloonClicked":true,"GameData":null});)~"},
        {"non-ASCII title, no subjects", accented, "[]", false,
         "TracingMainScreen(" + head + "\"Title\":\"Spor bogstaverne, \xC3\xA6\xC3\xB8\xC3\xA5\\u2028!\"," +
             R"~("LangCode":"en_us","MascotName":"Duck","Subjects":[],"balloonClicked":false,"GameData":[]});)~"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TracingDataTransmission::Build(c.main, locked, c.progression, c.runtime), c.expected) << c.name;
}

// White space around the word and letter case are ignored, but a space inside it or extra letters
// after it throw instead of counting as false.
TEST(TracingPageMessage, QuestionAttemptedReadsOnlyTrueOrFalse) {
    const std::pair<const char*, bool> good[] = {{"true", true}, {" TRUE ", true}, {"False", false}, {"\tfalse\n", false}};
    for (auto [text, value] : good) EXPECT_EQ(ExitFromWebView::ParseAttempted(text), value) << text;
    for (const char* bad : {"yes", "1", "", "tru e", "truefalse"})
        EXPECT_THROW(ExitFromWebView::ParseAttempted(bad), std::invalid_argument) << bad;
}

// An unknown path gives a null pointer, not an exception, so a caller has to test the result.
TEST(TracingPageMessage, DispatchByExactPath) {
    for (const char* path : {"CallTovanaAPI", "SendAnalytics", "ExitFromWebView", "TovanaTracingPageLanded", "PlayUnitySound"})
        EXPECT_NE(ChooseWebViewAction::GetRightInterface(path), nullptr) << path;
    // Paths are case-sensitive; a lower-case exit is no action.
    for (const char* path : {"exitfromwebview", "ExitFromWebView/", "", "Unknown"})
        EXPECT_EQ(ChooseWebViewAction::GetRightInterface(path), nullptr) << path;
}

// No runtime or scene is set up here: the arguments carry only EventName, and the action must
// answer with invalid_argument.
TEST(TracingPageMessage, MissingArgumentThrowsBeforeAnyStep) {
    auto exit = ChooseWebViewAction::GetRightInterface("ExitFromWebView");
    ASSERT_NE(exit, nullptr);
    EXPECT_THROW(exit->DoBridgeAction({{"EventName", "tracing_exit"}}), std::invalid_argument);
}

}  // namespace
