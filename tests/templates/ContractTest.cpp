#include "TemplateRig.h"

#include "templates/clock/TovanaClockHandler.h"
#include "templates/contract/TemplateRegistry.h"

#include "engine/core/Quaternion.h"
#include "engine/ui/Text.h"
#include "engine/ui/PointerEventData.h"
#include "templates/dragdrop/TovanaDragDropObject.h"
#include "templates/dragdrop/TovanaDragHandler.h"
#include "templates/slider/SliderTemplate.h"

#include <algorithm>

#include <functional>

using namespace engine;

namespace {

// How a player answers one template: every right answer, or wrong answers until the template solves it.
struct Player {
    std::function<void(TemplateRig&, const QuestionDataJson&)> right;
    std::function<void(TemplateRig&, const QuestionDataJson&)> wrong;  // null: the template has no hint road
    bool hintShown = true;   // the wrong road shows the hint (some roads solve without one)
    bool voiceOver = true;   // and asks for the spoken answer
};

std::string Key(const std::string& id, const std::string& picture, int index) {
    return id == "DragDrop_3" ? picture : std::to_string(index);
}

std::string ShownTile(TemplateRig& rig, const std::string& id, const std::string& key, bool fits) {
    for (int j = 0; j < 5; ++j) {
        const std::string path = "LowerPanel/BottomPanel/Tile" + std::to_string(j);
        GameObject* g = rig.Find(path);
        auto* o = g->GetComponent<TovanaDragDropObject>();
        auto* h = g->GetComponent<TovanaDragHandler>();
        if (!g->IsActiveSelf() || h->GetDropped() || g->GetTransform()->GetLocalScale().x < 0.5f) continue;
        const std::string k = id == "DragDrop_3" ? o->textMeshData : o->indexData;
        if ((k == key) == fits) return path;
    }
    return "";
}

// Right: each slot that takes a tile gets a fitting one. Wrong: a tile that fits no slot, onto the first
// slot that takes one, until the template finishes.
Player DragPlayer(const std::string& id) {
    Player p;
    p.right = [id](TemplateRig& rig, const QuestionDataJson& q) {
        rig.rt.Step(1.5f);  // the tiles grow in
        for (size_t i = 0; i < q.OptionData.size(); ++i) {
            if (!q.OptionData[i].IsTrue) continue;
            const std::string tile = ShownTile(rig, id, Key(id, q.OptionData[i].Text1, q.OptionData[i].index), true);
            ASSERT_FALSE(tile.empty());
            rig.Drag(tile, "LowerPanel/TopPanel/Slot" + std::to_string(i));
            rig.rt.Step(id == "DragDrop_6" ? 2.0f : 1.0f);  // word blanks: the next tile grows in
        }
    };
    p.wrong = [id](TemplateRig& rig, const QuestionDataJson& q) {
        rig.rt.Step(1.5f);
        size_t target = 0;
        while (!q.OptionData[target].IsTrue) ++target;
        std::vector<std::string> keys;
        for (const auto& o : q.OptionData)
            if (o.IsTrue) keys.push_back(Key(id, o.Text1, o.index));
        for (int n = 0; n < 3 && rig.Count("complete") == 0; ++n) {
            std::string tile;
            for (int j = 0; j < 5 && tile.empty(); ++j) {
                const std::string path = "LowerPanel/BottomPanel/Tile" + std::to_string(j);
                GameObject* g = rig.Find(path);
                auto* o = g->GetComponent<TovanaDragDropObject>();
                const std::string k = id == "DragDrop_3" ? o->textMeshData : o->indexData;
                if (g->IsActiveSelf() && g->GetTransform()->GetLocalScale().x > 0.5f &&
                    std::find(keys.begin(), keys.end(), k) == keys.end())
                    tile = path;
            }
            // Word blanks show every tile in the answer: the wrong drop is the shown one on another blank.
            if (id == "DragDrop_6") {
                tile = ShownTile(rig, id, "", false);
                if (tile.empty()) break;
                const std::string key = rig.Find(tile)->GetComponent<TovanaDragDropObject>()->indexData;
                target = 0;
                while (target < q.OptionData.size() && (!q.OptionData[target].IsTrue || std::to_string(q.OptionData[target].index) == key))
                    ++target;
                ASSERT_LT(target, q.OptionData.size());
            }
            if (tile.empty()) break;
            rig.Drag(tile, "LowerPanel/TopPanel/Slot" + std::to_string(target));
            rig.rt.Step(1.6f);
        }
    };
    p.voiceOver = false;
    return p;
}

// Option i of a tap template: in the answer panel, or on one of its grids.
std::string OptionPath(TemplateRig& rig, size_t i) {
    const std::string name = "Option" + std::to_string(i);
    for (const char* at : {"LowerPanel/BottomPanel/", "LowerPanel/BottomPanel/Grid1/", "LowerPanel/BottomPanel/Grid2/"})
        if (rig.Find(at + name)) return at + name;
    return "";
}

void TapOptions(TemplateRig& rig, const QuestionDataJson& q, bool rightOnes) {
    for (size_t i = 0; i < q.OptionData.size(); ++i) {
        if (q.OptionData[i].IsTrue != rightOnes) continue;
        if (!rightOnes && rig.Count("hint") > 0) return;
        rig.Tap(OptionPath(rig, i));
        rig.rt.Step(1.2f);
    }
}

// Lets the handle go at the label of the answer, or at a wrong label three times.
Player SliderPlayer() {
    auto release = [](TemplateRig& rig, bool right) {
        auto* t = rig.object->GetComponent<SliderTemplate>();
        int pos = -1;
        for (int i = 1; i < int(t->m_options.size()) && pos < 0; ++i)
            if (t->IsRightValue(i) == right) pos = i;
        ASSERT_GE(pos, 0);
        t->m_slider->SetValue(float(pos));
        t->OnSliderPointerDown();
        t->OnSliderPointerUp();
    };
    Player p;
    p.right = [release](TemplateRig& rig, const QuestionDataJson&) {
        rig.rt.Step(2.0f);
        release(rig, true);
    };
    p.wrong = [release](TemplateRig& rig, const QuestionDataJson&) {
        rig.rt.Step(2.0f);
        for (int n = 0; n < 3; ++n) {
            release(rig, false);
            rig.rt.Step(3.0f);
        }
    };
    return p;
}

// Lets go of the hour hand at the answer's hour and the minute hand at its minute; or of the hour hand at
// a wrong hour until the hint shows.
Player ClockPlayer() {
    auto release = [](TemplateRig& rig, bool hourHand, float angle) {
        TovanaClockHandler* c = rig.object->GetComponentInChildren<TovanaClockHandler>(true);
        GameObject* hand = hourHand ? c->GetHourHandPivot() : c->GetMinuteHandPivot();
        c->hoverObject = hand;
        hand->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, angle));
        PointerEventData e;
        c->OnPointerUp(e);
    };
    Player p;
    p.right = [release](TemplateRig& rig, const QuestionDataJson& q) {
        rig.rt.Step(2.0f);
        release(rig, true, 360.0f - 30.0f * float(std::stoi(q.OptionData[0].Text1)));
        rig.rt.Step(2.0f);
        release(rig, false, 360.0f - 6.0f * float(std::stoi(q.OptionData[0].Text2)));
    };
    p.wrong = [release](TemplateRig& rig, const QuestionDataJson& q) {
        rig.rt.Step(2.0f);
        const int wrong = std::stoi(q.OptionData[0].Text1) % 12 + 1;
        for (int n = 0; n < 3 && rig.Count("hint") == 0; ++n) {
            release(rig, true, 360.0f - 30.0f * float(wrong));
            rig.rt.Step(2.5f);
        }
    };
    return p;
}

// Types the answer the way the keypad takes it (from the right, or from the left skipping the commas it puts
// in itself); or a digit that does not fit, three times.
Player KeypadPlayer(const std::string& id) {
    auto press = [](TemplateRig& rig, char digit) {
        for (int i = 0; i < 10; ++i) {
            const std::string path = "KeyBoard/Key" + std::to_string(i);
            if (rig.Find(path + "/Text")->GetComponent<Text>()->GetText() == std::string(1, digit)) {
                rig.Tap(path);
                rig.rt.Frame();
                return;
            }
        }
        FAIL() << "no key " << digit;
    };
    Player p;
    p.right = [id, press](TemplateRig& rig, const QuestionDataJson& q) {
        rig.rt.Step(3.0f);
        std::string keys;
        for (char c : q.CorrectAnswer)
            if (c != ',') keys += c;
        if (id != "Keypad_Type_3") keys = std::string(keys.rbegin(), keys.rend());
        for (char c : keys) press(rig, c);
    };
    p.wrong = [press](TemplateRig& rig, const QuestionDataJson& q) {
        rig.rt.Step(3.0f);
        char wrong = '0';
        while (q.CorrectAnswer.find(wrong) != std::string::npos) ++wrong;
        for (int n = 0; n < 3; ++n) {
            press(rig, wrong);
            rig.rt.Step(4.5f);
        }
    };
    return p;
}

std::string LineTarget(const QuestionDataJson& q, int index, bool fits) {
    for (size_t k = 0; k < q.MatchingData.size(); ++k)
        if ((q.MatchingData[k].index == index) == fits) return "LowerPanel/Targets/Target" + std::to_string(k);
    return "";
}

// Right: a line from every question item to the target of its index. Wrong: the first item to a target of
// another index, three times.
Player LinePlayer() {
    Player p;
    p.right = [](TemplateRig& rig, const QuestionDataJson& q) {
        rig.rt.Step(4.5f);  // every item has grown in
        for (size_t j = 0; j < q.OptionData.size(); ++j) {
            const std::string target = LineTarget(q, q.OptionData[j].index, true);
            ASSERT_FALSE(target.empty());
            rig.Drag("LowerPanel/Questions/Question" + std::to_string(j), target);
            rig.rt.Step(1.0f);
        }
    };
    p.wrong = [](TemplateRig& rig, const QuestionDataJson& q) {
        rig.rt.Step(4.5f);
        const std::string target = LineTarget(q, q.OptionData[0].index, false);
        ASSERT_FALSE(target.empty());
        for (int n = 0; n < 3; ++n) {
            rig.Drag("LowerPanel/Questions/Question0", target);
            rig.rt.Step(2.0f);
        }
    };
    p.voiceOver = false;
    return p;
}

// Colour count: a pen, then as many items as asked (right) or one more, twice (wrong). Colour pick: a pen,
// then the right options or the wrong ones.
Player ColourPlayer(const std::string& id) {
    auto pen = [](TemplateRig& rig) {
        rig.rt.Step(2.5f);
        rig.Tap("LowerPanel/Pens/Pen0");
    };
    if (id == "Color_3C")
        return {[pen](TemplateRig& rig, const QuestionDataJson& q) {
                    pen(rig);
                    TapOptions(rig, q, true);
                },
                [pen](TemplateRig& rig, const QuestionDataJson& q) {
                    pen(rig);
                    TapOptions(rig, q, false);
                }};
    auto colour = [](TemplateRig& rig, int n) {
        for (int i = 0; i < n; ++i) rig.Tap("LowerPanel/BottomPanel/Option" + std::to_string(i));
    };
    return {[pen, colour](TemplateRig& rig, const QuestionDataJson& q) {
                pen(rig);
                colour(rig, std::stoi(q.CorrectAnswer));
            },
            [pen, colour](TemplateRig& rig, const QuestionDataJson& q) {
                pen(rig);
                for (int n = 0; n < 2; ++n) {
                    colour(rig, std::stoi(q.CorrectAnswer) + 1);
                    rig.rt.Step(1.5f);
                }
            }};
}

// Taps the line of the answer; or wrong lines, after each one's pause, until the template ends.
Player ExpressionPlayer() {
    Player p;
    p.right = [](TemplateRig& rig, const QuestionDataJson& q) {
        rig.rt.Step(2.2f);  // every line is in and judged
        rig.Tap("LowerPanel/Holder" + q.CorrectAnswer + "/Line(Clone)");
    };
    p.wrong = [](TemplateRig& rig, const QuestionDataJson& q) {
        rig.rt.Step(2.2f);
        const std::string wrong = q.CorrectAnswer == "0" ? "1" : "0";
        for (int n = 0; n < 3 && rig.Count("complete") == 0; ++n) {
            rig.Tap("LowerPanel/Holder" + wrong + "/Line(Clone)");
            rig.rt.Step(1.0f);
        }
    };
    return p;
}

Player PlayerFor(const std::string& id) {
    if (id == "Color_1C" || id == "Color_3C") return ColourPlayer(id);
    if (id == "ExpressionTap") return ExpressionPlayer();
    if (id == "MatchLine") return LinePlayer();
    if (id.rfind("Keypad", 0) == 0) return KeypadPlayer(id);
    if (id == "Clock") return ClockPlayer();
    if (id.rfind("DragDrop_", 0) == 0) return DragPlayer(id);
    if (id == "SliderTemplate") return SliderPlayer();
    if (id == "ButtonTap")
        return {[](TemplateRig& rig, const QuestionDataJson& q) {
                    rig.rt.Step(3.0f);  // every option is shown
                    TapOptions(rig, q, true);
                },
                [](TemplateRig& rig, const QuestionDataJson& q) {
                    rig.rt.Step(3.0f);
                    TapOptions(rig, q, false);
                }};
    // The grids: every option is up, and on the ten-option grids the buttons answer, after `ready` s.
    if (id == "4_Button_Grid" || id == "5-10ButtonGrid" || id == "2-4RowTemplate" || id == "2-4ColumnTemplate" || id == "SBS") {
        const float ready = id == "5-10ButtonGrid" ? 4.6f : 2.5f;
        return {[ready](TemplateRig& rig, const QuestionDataJson& q) {
                    rig.rt.Step(ready);
                    TapOptions(rig, q, true);
                },
                [ready](TemplateRig& rig, const QuestionDataJson& q) {
                    rig.rt.Step(ready);
                    TapOptions(rig, q, false);
                }};
    }
    return {[](TemplateRig&, const QuestionDataJson&) {}, nullptr};
}

// The bank's questions of an id; an id the bank never names borrows a bank question under its own id.
std::vector<QuestionDataJson> QuestionsFor(const std::string& id) {
    std::vector<QuestionDataJson> qs = BankQuestions(id);
    if (qs.empty()) {
        qs = BankQuestions("ButtonTap");
        for (QuestionDataJson& q : qs) q.SdkTemplateIndentifier = id;
    }
    return qs;
}

class Contract : public ::testing::TestWithParam<TemplateRegistry::Entry> {};

TEST_P(Contract, EveryBankQuestionKeepsTheContract) {
    const TemplateRegistry::Entry& entry = GetParam();
    const Player player = PlayerFor(entry.id);
    for (bool hintRoad : {false, true}) {
        if (hintRoad && !player.wrong) continue;
        TemplateRig rig;
        IMathsTemplate* templ = rig.Load(entry.id);
        ASSERT_NE(templ, nullptr) << rig.rt.LogText();
        GameObject* first = rig.object.Get();
        // A fresh reset is harmless and raises nothing.
        rig.object->SetActive(true);
        templ->ResetTemplate();
        rig.rt.Step(1.0f);
        EXPECT_TRUE(rig.events.empty()) << rig.Timeline();
        for (const QuestionDataJson& q : QuestionsFor(entry.id)) {
            SCOPED_TRACE(entry.id + " " + q.QuestionID + (hintRoad ? " hint road" : " right road"));
            ASSERT_TRUE(rig.Ask(q));
            EXPECT_EQ(rig.object.Get(), first) << "one id keeps one template object";
            for (int f = 0; f < 400 && rig.Count("total") == 0; ++f) rig.rt.Frame();
            ASSERT_EQ(rig.Count("total"), 1) << rig.Timeline();
            EXPECT_EQ(rig.events.front().name, "total") << "the count comes before any answer";
            (hintRoad ? player.wrong : player.right)(rig, q);
            rig.rt.Step(15.0f);
            EXPECT_EQ(rig.Count("complete"), 1) << rig.Timeline();
            if (hintRoad) {
                int fill = 0;
                for (const auto& o : q.OptionData) fill += o.IsTrue;
                const bool hint = player.hintShown && !(entry.id == "DragDrop_3" || (entry.id == "DragDrop_1" && fill == 1) ||
                                                        (entry.id.rfind("DragDrop_", 0) == 0 && fill == 1));
                EXPECT_EQ(rig.Count("right"), 0) << rig.Timeline();
                EXPECT_EQ(rig.Count("hint"), hint ? 1 : 0) << rig.Timeline();
                EXPECT_EQ(rig.Count("voiceover"), player.voiceOver ? 1 : 0) << rig.Timeline();
            } else if (entry.id != TemplateRegistry::kUnsupported && entry.id != "ColorPattern") {
                EXPECT_EQ(rig.Count("right"), rig.First("total").arg) << rig.Timeline();
                EXPECT_EQ(rig.Count("wrong"), 0) << rig.Timeline();
            }
            // After completion neither taps nor time raise anything.
            const size_t seen = rig.events.size();
            for (size_t i = 0; i < q.OptionData.size(); ++i)
                if (const std::string path = OptionPath(rig, i); !path.empty()) rig.Tap(path);
            if (rig.Find("LowerPanel/BottomPanel/Tile0")) rig.Drag("LowerPanel/BottomPanel/Tile0", "LowerPanel/TopPanel/Slot0");
            for (int i = 0; i < 3; ++i)
                if (const std::string line = "LowerPanel/Holder" + std::to_string(i) + "/Line(Clone)"; rig.Find(line)) rig.Tap(line);
            if (rig.Find("LowerPanel/Questions/Question0"))
                rig.Drag("LowerPanel/Questions/Question0", "LowerPanel/Targets/Target0");
            rig.rt.Step(10.0f);
            EXPECT_EQ(rig.events.size(), seen) << rig.Timeline();
            // A reset leaves nothing pending.
            templ->ResetTemplate();
            EXPECT_EQ(tween::Tween::Count(), 0);
        }
        EXPECT_FALSE(rig.rt.HasLog("exception")) << rig.rt.LogText();
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, Contract, ::testing::ValuesIn(TemplateRegistry::Entries()),
                         [](const auto& info) {
                             std::string n = info.param.id;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// Every shipped id has both template files, with its class on the root, and they load cleanly.
TEST(TemplateRegistry, EveryIdShipsBothFilesWithItsClass) {
    TemplateRig rig;
    for (const TemplateRegistry::Entry& e : TemplateRegistry::Entries()) {
        EXPECT_EQ(MathsTemplateLookup::Find(e.id), e.id);
        for (bool portrait : {false, true}) {
            SCOPED_TRACE(e.id + (portrait ? " portrait" : " landscape"));
            GameObject* t = Resources::Load(TemplateRegistry::ResourcePath(e.id, portrait));
            ASSERT_NE(t, nullptr) << rig.rt.LogText();
            bool found = false;
            for (Component* c : t->GetAllComponents()) found |= c->GetTypeName() == e.className;
            EXPECT_TRUE(found) << "no " << e.className << " on the root";
            EXPECT_NE(t->GetComponent<IMathsTemplate>(), nullptr);
            EXPECT_NE(t->GetComponent<ICorrectAnswer>(), nullptr);
        }
    }
    EXPECT_FALSE(rig.rt.HasLog("", LogSeverity::Error)) << rig.rt.LogText();
}

// Ids are looked up, never turned into paths: anything unknown gets the Unsupported template.
TEST(TemplateRegistry, UnknownAndPathShapedIdsGetUnsupported) {
    TemplateRig rig;
    for (const char* id : {"NoSuchTemplate", "../Landscape/ButtonTap", "/etc/passwd", "", "buttontap"})
        EXPECT_EQ(MathsTemplateLookup::Find(id), std::string(TemplateRegistry::kUnsupported)) << id;
}

}  // namespace
