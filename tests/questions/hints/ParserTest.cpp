// The hint expressions' evaluator and the older questions' text substitution.
#include "questions/hints/TovanaParser.h"

#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the evaluator that turns a JSON hint expression into a float, one table row per rule, and
// then failing expressions, variable reads and writes, and text substitution. Each row becomes its
// own test: its expression is parsed, evaluated against a question from MakeQuestion and compared
// with the expected float. The rows refer to MakeQuestion's variables by name, so changing "A" or
// "cols" there changes the results expected here. Each test sets up a TestRuntime before it calls
// the parser.
struct EvalCase {
    const char* name;
    const char* expression;  // JSON
    float expected;
    const char* vhName = "";
    int index = 0;
};

// Variables are held as text, so a row naming one depends on the evaluator reading a number from
// it. "bad" starts with a digit yet must fail as a whole: a reader that stopped after the 3 would
// break the malformed-expression test.
Question MakeQuestion(const std::string& vhName) {
    Question q;
    q.VHName = vhName;
    q.varVals["A"] = "3";
    q.varVals["cols"] = "4.5";
    q.varVals["xwidth19"] = "19";
    q.varVals["xwidth18"] = "18";
    q.varVals["bad"] = "3 apples";
    return q;
}

class Evaluates : public ::testing::TestWithParam<EvalCase> {};

TEST_P(Evaluates, ToTheTablesValue) {
    const EvalCase& c = GetParam();
    engine::testing::TestRuntime rt;
    Question q = MakeQuestion(c.vhName);
    // The float comparison allows a few units in the last place and counts 0 and -0 as equal, so
    // rounding -0.5 passes with either zero.
    EXPECT_FLOAT_EQ(TovanaParser::GetFloatFromHashtable(OrderedJson::parse(c.expression), q, c.index), c.expected);
}

// NestedTablesAndVariables works out as (3 + 1) * 4.5 = 18. The ">" rows compare the first value
// with those after it: for 5, 7, 3 the "||" form holds because 5 > 3, while "&&" fails on 5 > 7.
// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Parser, Evaluates,
    ::testing::Values(
        EvalCase{"Sum", R"({"+": [2, 3]})", 5},
        EvalCase{"Difference", R"({"-": [10, 3, 2]})", 5},
        EvalCase{"Quotient", R"({"/": [1, 4]})", 0.25f},
        EvalCase{"LastArithmeticKeyWins", R"({"+": [1, 1], "*": [3, 4]})", 12},
        EvalCase{"ReturningKeyBeatsArithmetic", R"({"*": [3, 4], "ABS": [-2]})", 2},
        EvalCase{"ValBeatsEverythingAfterIt", R"({"+": [1, 1], "val": "A"})", 3},
        EvalCase{"MaxStartsAtZero", R"({"MAX": [-3, -1]})", 0},
        EvalCase{"MinOfNothingIsTheLargestFloat", R"({"MIN": []})", std::numeric_limits<float>::max()},
        EvalCase{"RemainderKeepsTheFirstSign", R"({"%": [-7, 3]})", -1},
        EvalCase{"GreaterThanAny", R"({">": [{"values": [5, 7, 3], "type": "||", "true": 1, "false": 0}]})", 1},
        EvalCase{"GreaterThanEvery", R"({">": [{"values": [5, 7, 3], "type": "&&", "true": 1, "false": 0}]})", 0},
        EvalCase{"GreaterThanAnyOfNone", R"({">": [{"values": [5], "type": "||", "true": 1, "false": 0}]})", 0},
        EvalCase{"UnknownConditionTypeIsSkipped",
                 R"({"+": [4], ">": [{"values": [5, 1], "type": "xor", "true": 1, "false": 0}]})", 4},
        EvalCase{"EqualWithoutType", R"({"=": [{"values": [4, 4], "true": 10, "false": 20}]})", 10},
        EvalCase{"RoundHalfToEven", R"({"ROUND": [2.5]})", 2},
        EvalCase{"RoundHalfToEvenNegative", R"({"ROUND": [-0.5]})", 0},
        EvalCase{"RoundHalfToEvenUp", R"({"ROUND": [3.5]})", 4},
        EvalCase{"SqrIsASquareRoot", R"({"SQR": [16]})", 4},
        EvalCase{"EmptyFunctionListIsSkipped", R"({"-": [9, 2], "ABS": [], "SQR": [49]})", 7},
        EvalCase{"IndexVariable", R"({"val": "index"})", 3, "", 3},
        EvalCase{"NestedTablesAndVariables", R"({"*": [{"+": ["A", 1]}, "cols"]})", 18},
        EvalCase{"UnknownVariableAsksTheGridKeywords", R"({"+": ["nothing", 2]})", 2},
        EvalCase{"XwidthWithANineGrows", R"({"val": "xwidth19"})", 20, "Multiplication_Array"},
        EvalCase{"XwidthWithoutANineStays", R"({"val": "xwidth18"})", 18, "Multiplication_Array"},
        EvalCase{"XwidthOutsideMultiplicationStays", R"({"val": "xwidth19"})", 19, "Addition_Blocks"},
        EvalCase{"NoKnownKeyIsZero", R"({"colour": "red"})", 0}),
    [](const ::testing::TestParamInfo<EvalCase>& info) { return std::string(info.param.name); });

// What the hint builder receives as a failed evaluation (and logs) instead of a made-up number.
TEST(Parser, MalformedExpressionsFailTheEvaluation) {
    engine::testing::TestRuntime rt;
    Question q = MakeQuestion("");
    // An empty list fails for "-", "*" and "/", yet the table above accepts one for "MIN" and
    // "ABS", so a single shared check for emptiness would break one group. A missing "type" fails
    // for ">" although "=" works without it.
    for (const char* expression : {R"({"-": []})", R"({"*": []})", R"({"/": []})", R"({"+": ["bad"]})",
                                   R"({"+": 3})", R"({"%": [7]})", R"({"+": [[1]]})", R"({"cellheight": "NoGrid"})",
                                   R"({">": [{"values": [1], "true": 1, "false": 0}]})"}) {
        SCOPED_TRACE(expression);
        EXPECT_THROW(TovanaParser::GetFloatFromHashtable(OrderedJson::parse(expression), q, 0), TovanaParserError);
    }
}

TEST(Parser, VariablesAreReadAndWrittenAsText) {
    engine::testing::TestRuntime rt;
    Question q = MakeQuestion("");
    // The float has to come back as the short text 0.1, not as the digits of its widened double
    // value, because later lookups hand out this text.
    TovanaParser::SetVarValue(q.varVals, "A", 0.1f);
    TovanaParser::SetVarValue(q.varVals, "Missing", 2.0f);
    EXPECT_EQ(q.varVals["A"], "0.1");
    // Setting changes existing variables and creates none. count is used since reading through
    // operator[] would itself insert the key.
    EXPECT_EQ(q.varVals.count("Missing"), 0u);
    // A "val" of digits only names no variable, even one of that name.
    q.varVals["12"] = "twelve";
    EXPECT_EQ(TovanaParser::GetStringFromHashtable(OrderedJson::parse(R"({"val": "12"})"), q, 0), "");
    EXPECT_EQ(TovanaParser::GetStringFromHashtable(OrderedJson::parse(R"({"val": "A"})"), q, 0), "0.1");
    EXPECT_EQ(TovanaParser::GetStringFromHashtable(OrderedJson::parse(R"({"size": "A"})"), q, 0), "");
}

TEST(Parser, QuestionTextTakesVariablesAndNames) {
    engine::testing::TestRuntime rt;
    Question q;
    q.varVals["A"] = "3";
    // Character tokens count from 1, so (Character1) takes entry 0 and (Character3) would need
    // entry 2 of this two-entry list.
    TovanaParser::EntityList two{{}, {}};
    two[0].Name = "Ann";
    two[1].Name = "Bo";
    EXPECT_EQ(TovanaParser::ParseQuestionText(nullptr, "(A) apples for (Character1)", q, nullptr, &two, nullptr, nullptr,
                                              nullptr, nullptr, nullptr),
              "3 apples for Ann");
    EXPECT_EQ(TovanaParser::ParseQuestionText(nullptr, "", q, nullptr, &two, nullptr, nullptr, nullptr, nullptr, nullptr),
              "");
    // A token past the list's end stops the substitution there; the rest of the text is kept as it was.
    EXPECT_EQ(TovanaParser::ParseQuestionText(nullptr, "(Character3) and (A)", q, nullptr, &two, nullptr, nullptr,
                                              nullptr, nullptr, nullptr),
              "(Character3) and 3");
    // The token past the end is reported in the log instead of by an exception, and the variables
    // are still substituted, which is why (A) became 3.
    EXPECT_TRUE(rt.HasLog(". stacktrace: ")) << rt.LogText();
}

}  // namespace
