/*
 * Checks how script text becomes commands and how bad text becomes error messages. Read takes the
 * text and the name to show in messages, ReadFile takes a path, and both give a result whose error
 * is to be looked at before its commands. The grammar tests go through a helper that reads a
 * single line, so they can compare one command's fields directly. Tables of rows run in loops that
 * put the row into the trace, so a failure tells which row broke. The last two tests write real
 * scripts into a temporary folder and remove it at the end.
 */
#include "hospital/script/ScriptReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using Op = ScriptCommand::Op;
using Kind = ScriptCheck::Kind;
using TK = ScriptTarget::Kind;

// Reads a line that must give exactly one command. A failed read is reported and a default command
// returned, so the caller's own expectations still run instead of indexing an empty list.
ScriptCommand One(const std::string& line) {
    auto r = ScriptReader::Read(line, "t.script");
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.commands.size(), 1u) << line;
    return r.commands.empty() ? ScriptCommand{} : r.commands[0];
}

}  // namespace

// Every command and check of the format reads into what the runner needs.
TEST(ScriptReader, EveryCommandReads) {
    auto c = One("wait 45");
    EXPECT_EQ(c.op, Op::Wait);
    EXPECT_EQ(c.frames, 45);
    // Seconds become frames at 60 a second: 1.5 s gives 90, and 0.01 s is 0.6 of a frame, which
    // becomes 1.
    EXPECT_EQ(One("wait 1.5s").frames, 90);
    EXPECT_EQ(One("wait 0.01s").frames, 1);  // rounded up: a wait of some time is at least a frame
    EXPECT_EQ(One("frame").frames, 1);
    // The words after "until" fill the same check fields as a check command, while frames still
    // holds the 2 s as 120.
    c = One("wait 2s until floor 2");
    EXPECT_TRUE(c.until);
    EXPECT_EQ(c.frames, 120);
    EXPECT_EQ(c.check.kind, Kind::Floor);
    EXPECT_EQ(c.check.number, 2);

    // "back" is the script's word for the Escape key.
    c = One("key tap back");
    EXPECT_EQ(c.op, Op::Key);
    EXPECT_EQ(c.key, engine::KeyCode::Escape);
    EXPECT_EQ(c.keyAction, ScriptCommand::KeyAction::Tap);
    EXPECT_EQ(One("key down space").keyAction, ScriptCommand::KeyAction::Down);
    EXPECT_EQ(One("key up return").key, engine::KeyCode::Return);

    c = One("down 1 100 200.5");
    EXPECT_EQ(c.op, Op::Down);
    EXPECT_EQ(c.finger, 1);
    EXPECT_EQ(c.from.kind, TK::Screen);
    EXPECT_FLOAT_EQ(c.from.point.y, 200.5f);
    // "by" keeps the offset (3, -1) in the point, so a negative number is fine here; the last
    // number, 12, is the frame count.
    c = One("move 0 by 3 -1 12");
    EXPECT_EQ(c.from.kind, TK::By);
    EXPECT_FLOAT_EQ(c.from.point.y, -1.0f);
    EXPECT_EQ(c.frames, 12);
    // Without a frame count a move takes 1 frame; a drag, further down, takes 10.
    EXPECT_EQ(One("move 0 world 4 5").frames, 1);
    EXPECT_EQ(One("up 3").op, Op::Up);
    EXPECT_EQ(One("cancel 3").op, Op::Cancel);

    c = One("type Menu/Name/Field \"Max Two\"");
    EXPECT_EQ(c.op, Op::Type);
    EXPECT_EQ(c.path, "Menu/Name/Field");
    EXPECT_EQ(c.typed, "Max Two");

    c = One("backend delay 300");
    EXPECT_EQ(c.op, Op::Backend);
    EXPECT_EQ(c.backendDelayMs, 300);
    // The delay field also carries the "down" state, as -1, so a reader of the command must test
    // for it before using the number as milliseconds.
    EXPECT_EQ(One("backend down").backendDelayMs, -1);

    c = One("pref tovana_googleClassroomType -2");
    EXPECT_EQ(c.op, Op::Pref);
    EXPECT_EQ(c.prefKey, "tovana_googleClassroomType");
    EXPECT_EQ(c.prefValue, -2);

    c = One("say \"sign-in screen shown\"");
    EXPECT_EQ(c.op, Op::Say);
    EXPECT_EQ(c.typed, "sign-in screen shown");

    c = One("tap 0 @Title/GUI/PlayScale/Play 2");
    EXPECT_EQ(c.op, Op::Tap);
    EXPECT_EQ(c.from.kind, TK::Object);
    EXPECT_EQ(c.from.path, "Title/GUI/PlayScale/Play");
    EXPECT_EQ(c.frames, 2);
    EXPECT_EQ(One("tap 0 @\"Main Camera\"").from.path, "Main Camera");  // quotes keep the space
    // The numbers after "by" are the offset 3 and 0, then 20 frames. The text from # on is dropped
    // before the words are read, otherwise it would count as trailing words.
    c = One("drag 0 @Game/Floor3/Ball to by 3 0 20   # three units right");
    EXPECT_EQ(c.op, Op::Drag);
    EXPECT_EQ(c.to.kind, TK::By);
    EXPECT_EQ(c.frames, 20);
    EXPECT_EQ(One("drag 0 1 2 to world 3 4").frames, 10);
    EXPECT_EQ(One("mark").op, Op::Mark);

    struct CheckRow {
        const char* line;
        Kind kind;
    };
    // Some first words lead to more than one kind: "camera" is split by "inside" or "moved", and
    // "animator" by "param" or "state". "request" and "requests" are separate checks that differ
    // by one letter.
    const CheckRow checks[] = {
        {"check active Game/App", Kind::Active},
        {"check activeself Game false", Kind::ActiveSelf},
        {"check enabled Game/Floor0/Fridge/Shelves/Shelf1 BoxCollider2D", Kind::Enabled},
        {"check exists Game/Floor0/Ball", Kind::Exists},
        {"check visible Game/Floor0/Ball", Kind::Visible},
        {"check position Game/Floor0/Ball 12 _ tol 0.5", Kind::Position},
        {"check position Game/Floor0/Ball finger 0", Kind::Position},
        {"check scale Game/App/GUI/Home 1 1 1", Kind::Scale},
        {"check parent Game/Floor0/Ball Game/Lift/Car", Kind::Parent},
        {"check floor 3", Kind::Floor},
        {"check side right", Kind::Side},
        {"check camera inside", Kind::CameraInside},
        {"check camera moved left 0.5", Kind::CameraMoved},
        {"check scene Play", Kind::Scene},
        {"check screen title", Kind::Screen},
        {"check topmost 2200 1000 none", Kind::Topmost},
        {"check log \"PLAY FINAL LEVEL\"", Kind::Log},
        {"check sound Tovana_GeneralError", Kind::Sound},
        {"check field Platform/UI TovanaUI _uienabled false", Kind::Field},
        {"check animator Game/Robot param Walk true", Kind::AnimatorParam},
        {"check animator Game/Robot state Idle layer 1", Kind::AnimatorState},
        {"check quit", Kind::Quit},
        {"check requests POST /apis/productservice/v2/solution 3", Kind::Requests},
        {"check request POST /apis/productservice/v2/solution 2 question_id add10-tap answer 1", Kind::Request},
    };
    for (const CheckRow& row : checks) {
        SCOPED_TRACE(row.line);
        c = One(row.line);
        EXPECT_EQ(c.op, Op::Check);
        EXPECT_EQ(c.check.kind, row.kind);
        EXPECT_FALSE(c.check.negate);
    }
    c = One("check position A 1 2 3 tol 0.25");
    EXPECT_FLOAT_EQ(*c.check.xyz[2], 3.0f);
    EXPECT_FLOAT_EQ(c.check.tolerance, 0.25f);
    // An underscore leaves the axis without a value, which is not the same as expecting 0 there.
    EXPECT_FALSE(One("check position A _ 2").check.xyz[0].has_value());
    EXPECT_FALSE(One("check activeself Game false").check.flag);
    c = One("check not log lift    ride");  // the rest of the line, words joined by one space
    EXPECT_TRUE(c.check.negate);
    EXPECT_EQ(c.check.name, "lift ride");
    // The index and the member stay part of the field's name, and the expected value keeps its
    // inner space, so "[1, 2]" arrives as one text.
    c = One("check field Game/App CameraControll m_FloorRects[3].x [1, 2]");
    EXPECT_EQ(c.check.field, "m_FloorRects[3].x");
    EXPECT_EQ(c.check.value, "[1, 2]");
    // With no layer given the number is -1, so it can't be confused with layer 0.
    EXPECT_EQ(One("check animator A state Idle").check.number, -1);
    // After the path comes the number, then names and values in pairs. They're kept as a list in
    // the order written, and the comparison below depends on that order.
    c = One("check request POST /apis/x 2 question_id add10-tap answer 1");
    EXPECT_EQ(c.check.method, "POST");
    EXPECT_EQ(c.check.path, "/apis/x");
    EXPECT_EQ(c.check.number, 2);
    const std::vector<std::pair<std::string, std::string>> fields = {{"question_id", "add10-tap"}, {"answer", "1"}};
    EXPECT_EQ(c.check.bodyFields, fields);
}

// A malformed line stops the reading with the file, the line's number, the cause and the line itself.
TEST(ScriptReader, MalformedLineNamesItsNumber) {
    struct Row {
        const char* name;
        std::string text;
        std::string error;
    };
    const Row rows[] = {
        {"UnknownCommand", "wait 1\n\n  frobnicate 3", "t.script:3: unknown command \"frobnicate\": \"  frobnicate 3\""},
        {"NegativeWait", "wait -1", "t.script:1: a wait in frames must be a whole number"},
        {"SignedWait", "wait +5", "a wait in frames must be a whole number"},
        {"NegativeSeconds", "wait -2s", "a wait cannot be negative"},
        {"MissingY", "tap 0 12", "t.script:1: missing y"},
        {"FingerOutOfRange", "down 10 1 1", "a finger must be a whole number from 0 to 9"},
        {"NotANumber", "down 0 1e 2", "x must be a number, not \"1e\""},
        {"EmptyObjectPath", "tap 0 @", "an object target needs a path"},
        {"ByOnlyForDestinations", "tap 0 by 1 1", "\"by\" is only for move and drag destinations"},
        {"DragWithoutTo", "drag 0 1 2 3 4", "missing \"to\""},
        {"TrailingWords", "up 0 now", "unexpected \"now\""},
        {"TypeWithoutText", "type Menu/Name", "missing a text"},
        {"PrefNotANumber", "pref key two", "a whole number"},
        {"SayWithoutText", "say", "missing a text"},
        {"UnknownKey", "key down meta", "unknown key \"meta\""},
        {"UnknownCheck", "check colour Game red", "unknown check \"colour\""},
        {"FloorOutOfRange", "check floor 7", "a floor must be a whole number from 0 to 3"},
        {"PositionWithoutY", "check position A 1", "missing y"},
        {"BadSide", "check side middle", "a side is left or right"},
        {"FieldWithoutValue", "check field A TovanaUI _uienabled", "missing the expected value"},
        {"UntilWithoutCheck", "wait 10 until", "missing what to check"},
        {"UnclosedQuote", "check log \"open", "unclosed quote"},
        {"ControlBytesEscaped", "up 0 \x01\x1b", "unexpected \"\\x01\\x1b\": \"up 0 \\x01\\x1b\""},
        {"BytesThatAreNoUtf8Escaped", "up 0 \xff\xc3(", "unexpected \"\\xff\\xc3(\": \"up 0 \\xff\\xc3(\""},
        {"Utf8Kept", "up 0 \xc3\xa9t\xc3\xa9", "unexpected \"\xc3\xa9t\xc3\xa9\""},
        {"DelayWithoutNumber", "backend delay soon", "a delay in milliseconds must be a whole number"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto r = ScriptReader::Read(row.text, "t.script");
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(row.error), std::string::npos) << r.error;
        // One bad line discards the whole script: the first row has a good "wait 1" before its
        // error, and even that is not handed out.
        EXPECT_TRUE(r.commands.empty());
    }
}

TEST(ScriptReader, CommentsAndBlankLinesAreSkipped) {
    auto r = ScriptReader::Read("# header\n\n   \t\nwait 2 # trailing\ncheck log \"a # b\"\n", "t");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.commands.size(), 2u);
    EXPECT_EQ(r.commands[0].line, 4);
    EXPECT_EQ(r.commands[1].check.name, "a # b");
}

TEST(ScriptReader, QuoteEscapesAndCuts) {
    EXPECT_EQ(ScriptReader::Quote("a\"b\\c\td\x7f"), "\"a\\\"b\\\\c\\td\\x7f\"");
    // The cap is 200 bytes of content; with two quotes and three dots that makes 205, under the
    // 210 tested.
    std::string quoted = ScriptReader::Quote(std::string(1000, 'x'));
    EXPECT_LT(quoted.size(), 210u);
    EXPECT_EQ(quoted.substr(quoted.size() - 3), "...");
    // A character is never cut in two: "\xc3\xa9" straddling the cap goes whole or not at all.
    quoted = ScriptReader::Quote(std::string(199, 'x') + "\xc3\xa9");
    // 199 bytes plus a two-byte character would be 201, one over the cap, so the whole character
    // goes. The dots stand after the closing quote, which keeps them apart from quoted text.
    EXPECT_EQ(quoted, "\"" + std::string(199, 'x') + "\"...");
}

// Paths and values inside messages: escaped like the line, cut with their length told.
TEST(ScriptReader, ShortEscapesAndCutsValues) {
    struct Row {
        const char* name;
        std::string text, shown;
    };
    // The literal "a\x80" "b" is split because a hex escape would otherwise take the b as another
    // digit. Bytes that look like UTF-8 but aren't valid are escaped one by one: a cut sequence,
    // an overlong form, a surrogate. The long row shows the full length, 500, after the first 200
    // bytes.
    const Row rows[] = {
        {"Plain", "Platform/Overlay", "Platform/Overlay"},
        {"ControlBytes", "a\nb\x1b", "a\\x0ab\\x1b"},
        {"StrayContinuationByte", "a\x80" "b", "a\\x80b"},
        {"CutSequence", "end\xe2\x82", "end\\xe2\\x82"},
        {"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
        {"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"FourByteKept", "\xf0\x9f\x8e\x88", "\xf0\x9f\x8e\x88"},
        {"Long", std::string(500, 'p'), std::string(200, 'p') + "... (500 bytes)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ScriptReader::Short(row.text), row.shown);
    }
    // The path has 5 + 300 + 1 + 7 = 313 bytes. The \xff lies past the first 200, so it must not
    // turn up in the message.
    auto r = ScriptReader::ReadFile("/tmp/" + std::string(300, 'd') + "\xff.script");
    EXPECT_NE(r.error.find("... (313 bytes): no such file"), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\xff'), std::string::npos);
}

TEST(ScriptReader, FileThatIsNoScriptIsAnError) {
    // The process id in the folder's name keeps test processes running at the same time out of
    // each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("script-reader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_NE(ScriptReader::ReadFile(dir.string()).error.find("is a folder"), std::string::npos);
    EXPECT_NE(ScriptReader::ReadFile((dir / "absent.script").string()).error.find("no such file"), std::string::npos);
    // The unnamed stream is destroyed at the end of the statement, which writes and closes the
    // file before it is read.
    std::ofstream((dir / "ok.script").string()) << "wait 1\n";
    auto r = ScriptReader::ReadFile((dir / "ok.script").string());
    EXPECT_TRUE(r.ok()) << r.error;
    std::filesystem::remove_all(dir);
}

TEST(ScriptReader, IncludeReadsAnotherScriptInPlace) {
    auto dir = std::filesystem::temp_directory_path() / ("script-include-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "lib");
    std::ofstream((dir / "lib" / "start.script").string()) << "wait 2\nframe\n";
    // The included path is relative to the folder of the script that names it, not to the working
    // directory.
    std::ofstream((dir / "main.script").string()) << "wait 1\ninclude lib/start.script\nmark\n";
    auto r = ScriptReader::ReadFile((dir / "main.script").string());
    ASSERT_TRUE(r.ok()) << r.error;
    // One wait from the main script, two commands from the included one, then the mark: the
    // include line itself leaves no command.
    ASSERT_EQ(r.commands.size(), 4u);
    EXPECT_EQ(r.commands[1].frames, 2);
    // Commands from an included script carry its path, while those of the main script leave file
    // empty, as the mark shows.
    EXPECT_EQ(r.commands[1].file, (dir / "lib" / "start.script").string());
    EXPECT_EQ(r.commands[3].op, Op::Mark);
    EXPECT_TRUE(r.commands[3].file.empty());

    std::ofstream((dir / "bad.script").string()) << "include lib/absent.script\n";
    // The message starts at the include line of the script that asked, so the place to correct is
    // named as well as the absent file.
    EXPECT_NE(ScriptReader::ReadFile((dir / "bad.script").string()).error.find("bad.script:1: script "),
              std::string::npos);
    // A script that includes itself would never end; a limit on nesting turns it into an error.
    std::ofstream((dir / "loop.script").string()) << "include loop.script\n";
    EXPECT_NE(ScriptReader::ReadFile((dir / "loop.script").string()).error.find("nested deeper"), std::string::npos);
    std::filesystem::remove_all(dir);
}
