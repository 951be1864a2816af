/*
 * Feeds deliberately incomplete prop descriptions to a shared load check and expects an error for
 * each one. A table row holds a test name, the prop's components as JSON, its child objects as
 * JSON and the text the error has to carry. The parameterized test hands over one row at a time,
 * so a new rule needs only a new row.
 */
#include "tests/props/PropSceneRules.h"

namespace {

using prop_rules::Rule;

class ReceptionRules : public ::testing::TestWithParam<Rule> {};

TEST_P(ReceptionRules, AMissingPartIsALoadErrorWithThePath) { prop_rules::ExpectLoadError(GetParam(), "rooms.json"); }

// The row name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores. The nine-digit row fills in its object references and children, leaving one
// shortage: Nr_0 to Nr_8 are nine sprites, one below ten.
INSTANTIATE_TEST_SUITE_P(
    Props, ReceptionRules,
    ::testing::Values(
        Rule{"DispenserWithNineDigits",
             R"({"type":"NrDispenser","fields":{"m_Single":{"ref":"Room/Thing"},"m_Dual1":{"ref":"Room/Thing"},
                 "m_Dual2":{"ref":"Room/Thing"},"m_NrSprites":["Nr_0","Nr_1","Nr_2","Nr_3","Nr_4","Nr_5","Nr_6","Nr_7","Nr_8"]}})",
             R"({"name":"NrDispencer_Play"},{"name":"Text"},{"name":"NrTicket"})",
             "component NrDispenser: missing required field \"m_NrSprites\" with at least 10 entries"},
        Rule{"DispenserWithoutTicket", R"({"type":"NrDispenser"})", R"({"name":"NrDispencer_Play"},{"name":"Text"})",
             "missing required child \"NrTicket\""},
        Rule{"CashMachineWithoutNote", R"({"type":"ATM"})", R"({"name":"Text"})", "missing required child \"Money\""},
        Rule{"PrinterWithoutDocument", R"({"type":"Printer"})", R"({"name":"Printer_E_A"})",
             "missing required child \"DocSheet\""},
        Rule{"RegisterWithoutDrawer", R"({"type":"Cash"})", "", "missing required field \"m_CashDrawer\""},
        Rule{"DrawerWithoutPlace", R"({"type":"CashDrawer"})", "", "missing required child \"Reference\""},
        Rule{"LaptopWithoutLid", R"({"type":"AudioSource"},{"type":"Laptop"})", "", "missing required field \"m_RotateTween\""},
        Rule{"LaptopWithoutSound", R"({"type":"TweenRotation"},{"type":"Laptop","fields":{"m_RotateTween":{"ref":"Room/Prop"}}})", "",
             "missing required component AudioSource"},
        Rule{"ChairWithoutLaptop", R"({"type":"ChairSnapperLaptop"})", "", "missing required field \"m_Laptop\""},
        Rule{"CartWithoutBagHolder", R"({"type":"ShopCart"})", "", "missing required child \"ShopBagHolder\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
