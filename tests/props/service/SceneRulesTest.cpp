#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/testing/TestRuntime.h"
#include "props/RegisterPropsComponents.h"
#include "world/RegisterWorldComponents.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

using namespace engine;

namespace {

// One object "Room/Prop" with the given components and children, beside "Room/Thing" (a box collider).
struct Rule {
    const char* name;
    const char* components;  // JSON list items
    const char* children;    // JSON list items
    const char* error;
};
void PrintTo(const Rule& r, std::ostream* os) { *os << r.name; }

class ReceptionRules : public ::testing::TestWithParam<Rule> {};

TEST_P(ReceptionRules, AMissingPartIsALoadErrorWithThePath) {
    ResetWorldStatics();
    engine::testing::TestRuntime rt;
    TypeRegistry& types = rt.GetRuntime().Types();
    RegisterPhysicsComponents(types);
    RegisterRenderComponents(types);
    RegisterCameraComponents(types);
    RegisterAnimationComponents(types);
    RegisterAudioComponents(types);
    RegisterWorldComponents(types);
    RegisterPropsComponents(types);
    const Rule& rule = GetParam();
    std::string text = std::string(R"({"objects":[{"name":"Room","children":[)") +
                       R"({"name":"Thing","components":[{"type":"BoxCollider2D"}]},)" +
                       R"({"name":"Prop","components":[)" + rule.components + R"(],"children":[)" + rule.children +
                       "]}]}]}";
    Scene scene = SceneManager::CreateScene("Fixture");
    try {
        SceneLoader::LoadSceneJson(nlohmann::json::parse(text), "rooms.json", scene);
        FAIL() << "loaded";
    } catch (const SceneLoadError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("rooms.json: object \"Room/Prop\""), std::string::npos) << msg;
        EXPECT_NE(msg.find(rule.error), std::string::npos) << msg;
    }
    ResetWorldStatics();
}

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
