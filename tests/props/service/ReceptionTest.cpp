/*
 * Drives the reception props through a simulated scene: cash machine, banknotes, printer, ticket
 * dispenser, register with its drawer, laptop and shopping cart. The fixture builds the shared
 * props, each test adds what else it needs, and a frame runs before the first action. Props are
 * then worked by direct action calls or by simulated touches, and simulated time is stepped just
 * past a wait or tween before the state is read. Several tests go through a table of cases on the
 * same objects, so one case starts from the state the case before it left, and the order of the
 * rows matters.
 */
#include "../../world/characters/CharacterFixture.h"

#include "engine/core/Time.h"
#include "engine/input/TouchScript.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/TextMesh.h"
#include "props/PropText.h"
#include "props/service/ATM.h"
#include "props/service/Cash.h"
#include "props/service/CashDrawer.h"
#include "props/service/ChairSnapperLaptop.h"
#include "props/service/Laptop.h"
#include "props/service/MoneyMountOnly.h"
#include "props/service/NrDispenser.h"
#include "props/service/Printer.h"
#include "props/service/ShopCart.h"
#include "world/characters/ArmsUpMount.h"
#include "world/characters/CharacterTriggerHand.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenRotation.h"

#include <regex>
#include <set>

using namespace engine;

namespace {

// A run of the cash machine: 0.6 s of stars, 1.1 s to the note, 1 s showing the result; each wait ends in
// the frame after it is due.
constexpr float kRun = 2.7f;
// The moment in a run when the machine settles between a note and "STOP": 0.6 + 1.1 = 1.7 s. The
// remaining second of kRun only shows the result.
constexpr float kDecision = 1.7f;
// Slack added to a wait, because each stage ends a frame late and the delays add up over a run.
constexpr float kFrames = 0.1f;

// Builders and drivers shared by the tests. The props hang under World/Floor0, so switching that
// floor off reaches them all.
class ReceptionTest : public CharacterTest {
protected:
    // Builds the machine with its display and its note. drawDelay is the pause in seconds after a
    // stop; tests that need many notes pass 0 so that they don't have to wait it out.
    ATM* MakeAtm(float drawDelay = 120) {
        GameObject* g = Obj("World/Floor0/ATM");
        g->GetTransform()->SetPosition({0, 3, 1});
        g->AddComponent<BoxCollider2D>()->SetSize({0.9f, 1.3f});
        atmText = Obj("World/Floor0/ATM/Text")->AddComponent<TextMesh>();
        atmText->fontSize = ATM::kFontSize;
        // The note under the machine stays inactive: it is the pattern for the notes handed out,
        // and those are found in m_CreatedMoney.
        GameObject* note = rt.Scene().Inactive("World/Floor0/ATM/Money");
        note->SetTag("Money");
        note->GetTransform()->SetLocalPosition({0, -0.5f, -0.1f});
        auto* box = note->AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({0.5f, 0.26f});
        note->AddComponent<ObjectBottom>()->m_Center = {0, -0.13f, 0};
        note->AddComponent<SpriteRenderer>();
        rt.Scene().AddTo<MoneyMountOnly>(note, [](MoneyMountOnly& m) {
            m.m_AvailableTags = {"MoneyTarget"};
            // Offset and turn for one place in a stack. A note's place multiplies both, so place 3
            // lies at {0.3, 0.06, -0.03}, turned by 30 degrees. The fan-out test repeats these
            // numbers and must change with them.
            m.m_Position = {0.1f, 0.02f, -0.01f};
            m.m_Rotation = {0, 0, 10};
        });
        rt.Scene().AddTo<ArmsUpMount>(note, [](ArmsUpMount& m) {
            m.m_Type = MountType::RightHand;
            // Gravity acts from the start, so a new note drops out of the machine to the floor,
            // where a finger can pick it up.
            m.m_DontUseGravityOnStart = false;
        });
        return rt.Scene().Add<ATM>("World/Floor0/ATM", [drawDelay](ATM& a) {
            a.m_CanOrder = false;
            a.drawDelay = drawDelay;
        });
    }
    // One whole run from tap to cleared display. It may end in a stop instead of a note, so
    // callers that need a certain number of notes loop on moneyMade or on the list, not on a count
    // of runs.
    void Run(ATM* atm) {
        atm->ActionClick({});
        rt.Step(kRun + kFrames);
    }
    // A money target on the ground at x.
    GameObject* MakeTray(float x) {
        GameObject* tray = Obj("World/Floor0/Tray");
        tray->SetTag("MoneyTarget");
        tray->GetTransform()->SetPosition({x, 0.15f, 0.5f});
        tray->AddComponent<BoxCollider2D>()->SetSize({0.7f, 0.3f});
        rt.Scene().Add<MoneyMountOnly>("World/Floor0/Tray", [](MoneyMountOnly& m) { m.m_CanOrder = false; });
        return tray;
    }
    // Carries the note to the target as a finger would: press, drag, let go. The two frames
    // afterwards let the release take effect before the caller checks the note's parent or place.
    void DropOn(GameObject* note, GameObject* target) {
        Press(note);
        DragTo(note, target->GetTransform()->GetPosition() + Vector3{0, 0, -0.2f});
        Release(note);
        rt.Frames(2);
    }

    // Builds the printer with its inactive paper and document patterns, and keeps the roller in
    // the fixture so that a test can see whether it is turning.
    Printer* MakePrinter() {
        GameObject* g = Obj("World/Floor0/Printer");
        g->GetTransform()->SetPosition({4, 1, 1});
        g->AddComponent<BoxCollider2D>();
        g->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        GameObject* white = rt.Scene().Inactive("World/Floor0/Printer/Printer_E_A");
        auto* move = white->AddComponent<TweenLocalPosition>();
        move->from = {0, 0.4f, 0};
        move->to = {0, 0, 0};
        white->AddComponent<TweenScale>();
        GameObject* doc = rt.Scene().Inactive("World/Floor0/Printer/DocSheet");
        doc->GetTransform()->SetLocalPosition({0, 0.05f, -0.1f});
        auto* poly = doc->AddComponent<PolygonCollider2D>();
        poly->SetIsTrigger(true);
        // The pattern's collider starts disabled, so a fresh document can't be touched until the
        // printer enables it at the end of the print.
        poly->SetEnabled(false);
        doc->AddComponent<ObjectBottom>();
        // Without gravity at the start the document stays in the tray; it falls only once the next
        // print lets go of it.
        rt.Scene().AddTo<GravityObject>(doc, [](GravityObject& gr) { gr.m_DontUseGravityOnStart = true; });
        roller = Obj("World/Floor0/Printer/Roller")->AddComponent<TweenRotation>();
        roller->to = {0, 0, -360};
        // Starts switched off, so finding it enabled during a print shows that the printer turned
        // it on.
        roller->SetEnabled(false);
        return rt.Scene().Add<Printer>("World/Floor0/Printer", [this](Printer& p) {
            p.m_CanOrder = false;
            p.m_Tween1 = roller;
        });
    }

    TextMesh* atmText = nullptr;
    TweenRotation* roller = nullptr;
};

TEST_F(ReceptionTest, DisplaysShareOneFormatter) {
    struct Case {
        std::string got, want;
    };
    // The edge cases of the display texts: 11 is spaced to "1 1" while 99 stays "99", and a price
    // takes two digits and always ends in 9, so 3 and 7 give "3.79".
    for (const Case& c : {Case{prop_text::TwoDecimals(0), "0.00"}, Case{prop_text::TwoDecimals(2), "2.00"},
                          Case{prop_text::QueueNumber(11), "1 1"}, Case{prop_text::QueueNumber(1), "1"},
                          Case{prop_text::QueueNumber(99), "99"}, Case{prop_text::Stars(3), "***"},
                          Case{prop_text::Price(3, 7), "3.79"}, Case{prop_text::kStop, "STOP"}})
        EXPECT_EQ(c.got, c.want);
}

TEST_F(ReceptionTest, CashMachineGivesEightNotesThenStopsForTwoMinutes) {
    ATM* atm = MakeAtm();
    rt.Frame();
    atm->ActionClick({});
    rt.Step(0.45f);
    EXPECT_EQ(atmText->GetText(), "***");
    EXPECT_EQ(OneShots(Custom(CustomSoundType::ATM)), 1);
    atm->ActionClick({});  // during a run: ignored
    // The rest of the same run, 2.7 - 0.45 + 0.1 = 2.35 s. Had the second tap started a run of its
    // own, moneyMade or isPlaying would differ here.
    rt.Step(kRun - 0.45f + kFrames);
    EXPECT_EQ(atm->moneyMade, 1);
    EXPECT_FALSE(atm->isPlaying);
    EXPECT_EQ(atmText->GetText(), "");
    for (int i = 1; i < 8; ++i) Run(atm);
    EXPECT_EQ(atm->moneyMade, 8);
    EXPECT_EQ(atm->m_CreatedMoney.size(), 8u);

    atm->ActionClick({});  // the ninth: "STOP", nothing given
    rt.Step(kDecision + kFrames);
    EXPECT_EQ(atmText->GetText(), "STOP");
    EXPECT_EQ(atmText->fontSize, ATM::kStopFontSize);
    EXPECT_TRUE(atm->blocked);
    const float stoppedAt = atm->blockTime;
    // The result stays up for one second. After it the font must be back to its normal size, or
    // the next stars would be drawn in the size of "STOP".
    rt.Step(1);
    EXPECT_EQ(atmText->fontSize, ATM::kFontSize);

    struct Case {
        float decideAfterStop;
        int made;
        bool blocked;
    };
    // Both rows count from the first stop, on either side of the 120 s pause. The refused try at
    // 119 s must not start the pause again, or the second row would be refused too.
    for (Case c : {Case{119, 8, true}, Case{121, 9, false}}) {
        SCOPED_TRACE(c.decideAfterStop);
        // The tap goes in kDecision early because the pause is judged when the run decides, not
        // when it is tapped: for 119 the tap comes 117.3 s after the stop.
        rt.Step(stoppedAt + c.decideAfterStop - kDecision - Time::GetTime());
        atm->ActionClick({});
        // Stops just after the decision, while the result is still on the display; the step at the
        // end of the loop lets the run finish, as a tap during a run is ignored.
        rt.Step(kDecision + kFrames);
        EXPECT_EQ(atmText->GetText(), c.made == 8 ? "STOP" : "****");
        EXPECT_EQ(atm->moneyMade, c.made);
        EXPECT_EQ(atm->blocked, c.blocked);
        rt.Step(1);
    }
}

TEST_F(ReceptionTest, EleventhNoteDestroysTheOldestButNeverAStackedOne) {
    ATM* atm = MakeAtm(0);  // no pause after eight: every other tap past the eighth gives a note
    GameObject* tray = MakeTray(3);
    rt.Frame();
    Run(atm);
    // Held through Ref, whose Get() turns null once the object is destroyed. A plain pointer could
    // not be checked after that.
    Ref<GameObject> first = atm->m_CreatedMoney.front();
    Run(atm);
    Ref<GameObject> stacked = atm->m_CreatedMoney.back();
    rt.Step(1);  // landed
    EXPECT_LT(stacked->GetTransform()->GetPosition().y, 0.2f);  // out of the machine onto the floor
    DropOn(stacked.Get(), tray);
    ASSERT_EQ(stacked->GetTransform()->GetParent(), tray->GetTransform());
    EXPECT_EQ(atm->m_CreatedMoney.size(), 1u);  // the stacked note left the machine's list
    while (atm->moneyMade < 11) Run(atm);
    // Eleven notes made less the stacked one leaves ten in the list, which is exactly the limit,
    // so the oldest must still exist.
    rt.Frame();
    EXPECT_EQ(atm->m_CreatedMoney.size(), 10u);
    EXPECT_TRUE(first.Get()) << "ten unstacked notes: none destroyed yet";
    Run(atm);
    Run(atm);  // the twelfth made, the eleventh unstacked
    rt.Frame();
    EXPECT_FALSE(first.Get());
    EXPECT_TRUE(stacked.Get());
    EXPECT_EQ(atm->m_CreatedMoney.size(), 10u);
    for (auto& n : atm->m_CreatedMoney) EXPECT_TRUE(n.Get());
}

TEST_F(ReceptionTest, NoteDestroyedByTheLimitWhileAFingerHoldsItLetsTheFingerGo) {
    ATM* atm = MakeAtm(0);
    rt.Frame();
    while (atm->moneyMade < 10) Run(atm);  // eight, a stop, then two more: the next run gives the eleventh
    ASSERT_EQ(atm->m_CreatedMoney.size(), 10u);
    // New notes go to the back of the list, so the front is the next to be destroyed. The second
    // one is taken now, since its index changes once the front is gone.
    Ref<GameObject> oldest = atm->m_CreatedMoney.front();
    Ref<GameObject> next = atm->m_CreatedMoney[1];
    oldest->GetTransform()->SetPosition({-5, 0.13f, 0});  // apart from the others
    rt.Frame();
    // Touch scripts work in screen points, so a note's world position goes through the camera
    // first.
    auto screen = [&](GameObject* g) {
        Vector3 p = camera->WorldToScreenPoint(g->GetTransform()->GetPosition());
        return Vector2{p.x, p.y};
    };
    engine::testing::TouchScript hold;
    // The finger stays down for a whole run plus half a second, (2.7 + 0.5) * 60 or about 192
    // frames, so the note is destroyed while it is still held.
    hold.Frame().Down(0, screen(oldest.Get())).Wait(int((kRun + 0.5f) * 60)).Frame().Up(0);
    bool clicked = false;
    hold.Run([&] {
        // Starts the machine once, and only after the note has registered the finger, so that the
        // run surely overlaps the hold. This is called on every step of the script, also after the
        // note is gone, hence the check of the Ref before it is used.
        if (!clicked && oldest.Get() && oldest->GetComponent<MoneyMountOnly>()->m_Pressed) {
            clicked = true;
            atm->ActionClick({});
        }
        rt.Frame();
    });
    ASSERT_TRUE(clicked);
    EXPECT_EQ(atm->moneyMade, 11);
    EXPECT_FALSE(oldest.Get());
    EXPECT_FALSE(rt.HasLog("", LogSeverity::Error)) << rt.LogText();
    engine::testing::TouchScript tap;
    // No lift at the end of this script, because the check below wants to find the note still
    // pressed.
    tap.Frame().Down(0, screen(next.Get())).Wait(2);
    tap.Run([&] { rt.Frame(); });
    EXPECT_TRUE(next->GetComponent<MoneyMountOnly>()->m_Pressed);  // the finger works again
}

TEST_F(ReceptionTest, StackedNotesFanOutUpToTheFifthPlace) {
    ATM* atm = MakeAtm(0);
    GameObject* tray = MakeTray(3);
    rt.Frame();
    std::vector<Ref<GameObject>> notes;
    for (int i = 0; i < 6; ++i) {
        while (atm->m_CreatedMoney.empty()) Run(atm);
        // Each stacked note leaves the machine's list, so the list is empty again on every pass
        // and its last entry is the note just made. A run that ends in a stop adds nothing, and
        // the loop above simply taps again.
        notes.push_back(atm->m_CreatedMoney.back());
        rt.Step(1);
        DropOn(notes.back().Get(), tray);
    }
    auto* counter = tray->GetComponent<MoneyMountOnly>();
    // The tray's count stands one above the number of notes on it: six notes, count 7.
    EXPECT_EQ(counter->m_Count, 7);
    for (int place : {1, 5, 6}) {
        SCOPED_TRACE(place);
        GameObject* n = notes[size_t(place - 1)].Get();
        auto* m = n->GetComponent<MoneyMountOnly>();
        // From the fifth place on the pose stays the same: the sixth note also counts as 5 and
        // lies at {0.5, 0.1, -0.05}, turned by 50 degrees, instead of fanning out further.
        int expected = std::min(place, 5);
        EXPECT_EQ(m->m_Count, expected);
        EXPECT_TRUE(m->m_IsMounted);
        Vector3 pose = Vector3{0.1f, 0.02f, -0.01f} * float(expected);
        EXPECT_LT((n->GetTransform()->GetLocalPosition() - pose).magnitude(), 1e-4f);
        EXPECT_NEAR(n->GetTransform()->GetLocalEulerAngles().z, 10.0f * float(expected), 0.01f);
        EXPECT_FALSE(n->GetComponent<ArmsUpMount>());  // no longer touchable or held
        EXPECT_FALSE(n->GetComponent<BoxCollider2D>());
    }
}

// A note's face is one of its pictures, each of them drawn now and then.
TEST_F(ReceptionTest, NoteFaceIsOneOfItsPictures) {
    std::vector<std::shared_ptr<Sprite>> faces;
    for (const char* n : {"Money_10", "Money_20"}) {
        faces.push_back(std::make_shared<Sprite>());
        faces.back()->name = n;
    }
    std::vector<SpriteRenderer*> notes;
    // Thirty draws make a miss negligible: with two equally likely pictures, the chance of seeing
    // only one of them is 2 / 2^30, about two in a billion.
    for (int i = 0; i < 30; ++i) {
        const std::string path = "World/Floor0/Note" + std::to_string(i);
        notes.push_back(Obj(path)->AddComponent<SpriteRenderer>());
        rt.Scene().Add<MoneyMountOnly>(path, [&](MoneyMountOnly& m) {
            m.m_CanOrder = false;
            m.m_Sprites = faces;
        });
    }
    rt.Frame();
    std::set<std::string> seen;
    for (SpriteRenderer* s : notes) {
        ASSERT_TRUE(s->sprite);
        seen.insert(s->sprite->name);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Money_10", "Money_20"}));
}

TEST_F(ReceptionTest, BusyRunCutByLeavingTheFloorWorksAfterComingBack) {
    ATM* atm = MakeAtm();
    Printer* printer = MakePrinter();
    rt.Frame();
    struct Case {
        const char* name;
        float cutAfter;
    };
    // The cuts fall while the stars are running, before the printer has made its document, and
    // after the document exists but is still untouchable.
    for (Case c : {Case{"ATM", 0.3f}, Case{"PrinterBeforeItsDocument", 0.2f}, Case{"PrinterAfterItsDocument", 0.7f}}) {
        SCOPED_TRACE(c.name);
        bool isAtm = std::string(c.name) == "ATM";
        int notes = atm->moneyMade;
        size_t docs = printer->m_CreatedDocs.size();
        if (isAtm) atm->ActionClick({});
        else printer->ActionClick({});
        rt.Step(c.cutAfter);
        floor->SetActive(false);
        // Longer than a whole run, so a run that went on while the floor was off would have ended
        // by now and would show in the counts.
        rt.Step(3);
        floor->SetActive(true);
        rt.Frame();
        // A busy flag left set would make the prop ignore every later tap, as taps during a run
        // are dropped.
        EXPECT_FALSE(atm->isPlaying);
        EXPECT_FALSE(printer->isPlaying);
        for (auto& d : printer->m_CreatedDocs)
            EXPECT_TRUE(d->GetComponent<PolygonCollider2D>()->IsEnabled()) << "a cut print leaves it touchable";
        if (isAtm) {
            EXPECT_EQ(atmText->GetText(), "");
            Run(atm);
            EXPECT_EQ(atm->moneyMade, notes + 1);
        } else {
            // Counted after the cut, because whether the cut print left a document depends on when
            // it was cut. The new print must add exactly one to whatever is there.
            size_t cutDocs = printer->m_CreatedDocs.size();
            printer->ActionClick({});
            rt.Step(1.6f);
            EXPECT_EQ(printer->m_CreatedDocs.size(), cutDocs + 1);
            EXPECT_GE(cutDocs, docs);
            EXPECT_TRUE(printer->m_CreatedDocs.back()->GetComponent<PolygonCollider2D>()->IsEnabled());
        }
    }
}

TEST_F(ReceptionTest, PrinterPushesOutTheDocumentInTheTrayAndKeepsTen) {
    Printer* printer = MakePrinter();
    rt.Frame();
    printer->ActionClick({});
    rt.Step(0.6f);
    ASSERT_EQ(printer->m_CreatedDocs.size(), 1u);
    GameObject* first = printer->m_CreatedDocs[0].Get();
    EXPECT_FALSE(first->GetComponent<PolygonCollider2D>()->IsEnabled());  // untouchable while printed
    EXPECT_TRUE(roller->IsEnabled());
    printer->ActionClick({});  // during a print: ignored
    rt.Step(1);
    EXPECT_TRUE(first->GetComponent<PolygonCollider2D>()->IsEnabled());
    EXPECT_EQ(printer->m_LastDoc.Get(), first->GetComponent<InteractableObject>());
    // The height at rest in the tray, read once the print is over; the next print has to drop the
    // document well below it.
    const float trayY = first->GetTransform()->GetPosition().y;
    // The document is destroyed later in the test, so from here on it is followed through a Ref
    // rather than the plain pointer.
    Ref<GameObject> firstRef(first);
    printer->ActionClick({});
    rt.Step(1.6f);
    ASSERT_TRUE(firstRef.Get());
    EXPECT_LT(firstRef->GetTransform()->GetPosition().y, trayY - 0.5f);  // let go: it fell out of the tray
    EXPECT_EQ(printer->m_LastDoc.Get(), printer->m_CreatedDocs.back()->GetComponent<InteractableObject>());
    // Nine more prints after the first two make eleven documents, one over the limit of ten, so
    // the first one has to go.
    for (int i = 2; i < 11; ++i) {
        printer->ActionClick({});
        rt.Step(1.6f);
    }
    rt.Frame();
    EXPECT_FALSE(firstRef.Get());
    EXPECT_EQ(printer->m_CreatedDocs.size(), 10u);
}

TEST_F(ReceptionTest, TicketNumbersRunFrom1To99AndElevenIsSpaced) {
    GameObject* g = Obj("World/Floor0/Dispenser");
    g->GetTransform()->SetPosition({2, 2, 1});
    g->AddComponent<BoxCollider2D>();
    g->AddComponent<AudioSource>()->SetPlayOnAwake(false);
    auto* ready = Obj("World/Floor0/Dispenser/NrDispencer_Play")->AddComponent<SpriteRenderer>();
    auto* text = Obj("World/Floor0/Dispenser/Text")->AddComponent<TextMesh>();
    GameObject* ticket = rt.Scene().Inactive("World/Floor0/Dispenser/NrTicket");
    ticket->AddComponent<BoxCollider2D>();
    ticket->AddComponent<ObjectBottom>();
    rt.Scene().AddTo<GravityObject>(ticket, [](GravityObject& gr) { gr.m_DontUseGravityOnStart = true; });
    auto* slide = ticket->AddComponent<TweenLocalPosition>();
    // The ticket slides from just under the dispenser to 0.5 below it. With the dispenser at y = 2
    // it comes to rest at 1.5, the height checked later.
    slide->from = {0, -0.2f, 0};
    slide->to = {0, -0.5f, 0};
    slide->duration = 0.5f;
    GameObject* single = Obj("World/Floor0/Dispenser/NrTicket/Single");
    Obj("World/Floor0/Dispenser/NrTicket/Dual");
    GameObject* tens = Obj("World/Floor0/Dispenser/NrTicket/Dual/Dual1");
    GameObject* units = Obj("World/Floor0/Dispenser/NrTicket/Dual/Dual2");
    std::vector<std::shared_ptr<Sprite>> digits;
    for (GameObject* d : {single, tens, units}) d->AddComponent<SpriteRenderer>();
    // The pictures are in digit order, so that the picture for digit i is at index i.
    for (int i = 0; i < 10; ++i) {
        digits.push_back(std::make_shared<Sprite>());
        digits.back()->name = "Nr_" + std::to_string(i);
    }
    auto* nr = rt.Scene().Add<NrDispenser>("World/Floor0/Dispenser", [&](NrDispenser& d) {
        d.m_CanOrder = false;
        d.m_Single = single;
        d.m_Dual1 = tens;
        d.m_Dual2 = units;
        d.m_NrSprites = digits;
    });
    rt.Frame();
    auto digit = [](GameObject* d) { return d->GetComponent<SpriteRenderer>()->sprite->name; };

    struct Case {
        int before;
        int shown;
        const char* display;
        const char* first;   // the single digit, or the tens
        const char* second;  // the units, "" for one digit
    };
    // The number goes up by one before it is shown. The rows cover the first ticket, the spaced
    // 11, the highest number and the step from 99 back to 1.
    for (Case c : {Case{0, 1, "1", "Nr_1", ""}, Case{10, 11, "1 1", "Nr_1", "Nr_1"}, Case{98, 99, "99", "Nr_9", "Nr_9"},
                   Case{99, 1, "1", "Nr_1", ""}}) {
        SCOPED_TRACE(c.before);
        nr->m_nr = c.before;
        nr->ActionClick({});
        EXPECT_EQ(nr->m_nr, c.shown);
        EXPECT_EQ(text->GetText(), c.display);
        EXPECT_FALSE(ready->IsEnabled());
        // The ticket handed out is a copy placed under the floor rather than the dispenser, so its
        // digits must be looked up in the copy and not in the pattern.
        GameObject* copy = nr->m_LastTicket->GetGameObject();
        EXPECT_EQ(copy->GetTransform()->GetParent(), floor->GetTransform());
        bool two = *c.second != 0;
        EXPECT_EQ(copy->GetTransform()->Find("Single")->GetGameObject()->IsActiveSelf(), !two);
        EXPECT_EQ(copy->GetTransform()->Find("Dual")->GetGameObject()->IsActiveSelf(), two);
        EXPECT_EQ(digit(copy->GetTransform()->Find(two ? "Dual/Dual1" : "Single")->GetGameObject()), c.first);
        if (two) {
            EXPECT_EQ(digit(copy->GetTransform()->Find("Dual/Dual2")->GetGameObject()), c.second);
        }
        // Just past the 0.5 s slide, so the ticket hangs still when its height is read.
        rt.Step(0.6f);
        EXPECT_NEAR(copy->GetTransform()->GetPosition().y, 1.5f, 0.01f);  // slid out below the slot

        nr->ActionClick({});  // the ticket still hangs: nothing
        EXPECT_EQ(nr->m_nr, c.shown);
        Press(copy);
        Release(copy);
        // Holds whether taking the ticket removes the tween or only disables it; either way it can
        // no longer pull the ticket back to the slot.
        EXPECT_FALSE(copy->GetComponent<TweenLocalPosition>() && copy->GetComponent<TweenLocalPosition>()->IsEnabled());
        // The dispenser stays busy for about a second after the ticket is taken: still so at 0.9
        // s, over at 1.1 s. The next row relies on this, since its tap would otherwise be ignored.
        rt.Step(0.9f);
        EXPECT_TRUE(nr->m_Playing);
        rt.Step(0.2f);
        EXPECT_FALSE(nr->m_Playing);
        EXPECT_EQ(text->GetText(), "");
        EXPECT_TRUE(ready->IsEnabled());
    }
}

// Adds a register with scanner, price display, flashing light and a drawer to the reception
// fixture.
class RegisterTest : public ReceptionTest {
protected:
    void SetUp() override {
        GameObject* g = Obj("World/Floor0/Register");
        g->GetTransform()->SetPosition({0, 2, 1});
        auto* scanner = g->AddComponent<BoxCollider2D>();
        scanner->SetIsTrigger(true);
        scanner->SetSize({1, 0.7f});
        price = Obj("World/Floor0/Register/Text")->AddComponent<TextMesh>();
        light = rt.Scene().Inactive("World/Floor0/Register/Light");
        auto* flash = light->AddComponent<TweenScale>();
        flash->to = {1.5f, 1.5f, 1};
        flash->duration = 0.3f;
        GameObject* d = Obj("World/Floor0/Register/Drawer");
        d->GetTransform()->SetLocalPosition({3, 0, -0.1f});  // beside the scanner, so notes in it are no goods
        auto* dbox = d->AddComponent<BoxCollider2D>();
        dbox->SetIsTrigger(true);
        dbox->SetSize({0.8f, 0.4f});
        auto* slide = d->AddComponent<TweenLocalPosition>();
        slide->from = {3, 0, -0.1f};
        slide->to = {3, -0.3f, -0.1f};
        slide->duration = 0.3f;
        slide->SetEnabled(false);
        // This marks where a note lies in the drawer. Its scale differs from a note's 1, so a note
        // that kept the drawer's size after being taken out would be noticed.
        Obj("World/Floor0/Register/Drawer/Reference")->GetTransform()->SetLocalScale({0.6f, 0.6f, 1});
        // The drawer is made before the register because the register is given a pointer to it.
        drawer = rt.Scene().Add<CashDrawer>("World/Floor0/Register/Drawer",
                                            [](CashDrawer& c) { c.m_CanOrder = false; });
        cash = rt.Scene().Add<Cash>("World/Floor0/Register", [this](Cash& c) {
            c.m_CanOrder = false;
            c.m_CashDrawer = drawer;
        });
        rt.Frame();
    }
    // An object that can be dragged and scanned. It has no gravity, so it stays where a test puts
    // it; the drawer test turns gravity on for its note.
    GameObject* Goods(const std::string& name, Vector3 at) {
        GameObject* g = Obj("World/Floor0/" + name);
        g->GetTransform()->SetPosition(at);
        g->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
        g->AddComponent<ObjectBottom>();
        rt.Scene().Add<GravityObject>("World/Floor0/" + name, [](GravityObject& gr) { gr.m_UseGravity = false; });
        return g;
    }
    // Counts since the start of the test, not since the last call.
    int Beeps() { return OneShots(Custom(CustomSoundType::CashBeep)); }

    TextMesh* price = nullptr;
    GameObject* light = nullptr;
    CashDrawer* drawer = nullptr;
    Cash* cash = nullptr;
};

TEST_F(RegisterTest, ScannedGoodsKeepTheirPriceAndBeepOnlyWhileHeld) {
    GameObject* box = Goods("Box", {-3, 2, 0});
    GameObject* other = Goods("Other", {-3, 4, 0});
    const Vector3 scanner{0, 2, 0};
    // Moved without a press, so the scanner reads goods that nobody is holding.
    DragTo(box, scanner);
    rt.Step(0.4f);
    EXPECT_EQ(price->GetText(), "");  // not before 0.5 s
    rt.Step(0.2f);
    const std::string first = price->GetText();
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-8]\\.[0-8]9"))) << first;
    EXPECT_EQ(Beeps(), 0);  // lying there, not held

    // The other goods are scanned in between to put their own price on the display. Otherwise the
    // box's price could merely be left over from its first scan.
    DragTo(box, {-3, 2, 0});
    DragTo(other, scanner);
    rt.Step(0.6f);
    DragTo(other, {-3, 4, 0});
    Press(box);
    DragTo(box, scanner);
    rt.Step(0.6f);
    EXPECT_EQ(price->GetText(), first);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_TRUE(light->IsActiveSelf());
    // The scan comes at 0.5 s and the flash lasts 0.3 s, so the light is still on at 0.6 s and off
    // at 1.0 s.
    rt.Step(0.4f);
    EXPECT_FALSE(light->IsActiveSelf());  // the flash hides it again
    Release(box);
}

TEST_F(RegisterTest, OpenDrawerTakesANoteAndGivesItBack) {
    GameObject* note = Goods("Note", {3, 4, 0});
    note->SetTag("Money");
    note->GetComponent<GravityObject>()->m_UseGravity = true;
    // Within reach of the drawer both ways: the note covers y 1.65 to 1.95, the closed drawer 1.8
    // to 2.2 and the open one 1.5 to 1.9. Only the drawer's state decides whether the note is
    // taken.
    const Vector3 overDrawer{3, 1.8f, 0};
    Transform* place = drawer->GetTransform()->Find("Reference");
    auto toggle = [&] {
        drawer->ActionClick({});  // the drawer works the register
        rt.Step(0.4f);
    };
    struct Case {
        const char* name;
        bool openFirst;
        bool closeWhileHeld;
        bool takenIn;
    };
    // The row that takes the note in comes last, as the checks after the loop need the drawer open
    // with the note inside.
    for (Case c : {Case{"Closed", false, false, false}, Case{"ClosedWhileTheNoteWasOverIt", true, true, false},
                   Case{"Open", true, false, true}}) {
        SCOPED_TRACE(c.name);
        if (c.openFirst) toggle();
        Press(note);
        DragTo(note, overDrawer);
        if (c.closeWhileHeld) toggle();
        // takenIn also serves as the expected state of the drawer, since only the last row still
        // has it open when the note is let go. Register and drawer must agree on it.
        EXPECT_EQ(cash->m_IsOpened, c.takenIn);
        EXPECT_EQ(drawer->m_IsOpened, c.takenIn);
        Release(note);
        rt.Step(0.5f);
        EXPECT_EQ(note->GetTransform()->GetParent() == drawer->GetTransform(), c.takenIn);
        if (!c.takenIn) {
            EXPECT_LT(note->GetTransform()->GetPosition().y, 1);  // fell past
            note->GetTransform()->SetPosition({3, 4, 0});
            rt.Frames(2);
        }
    }
    EXPECT_NEAR(drawer->GetTransform()->GetLocalPosition().y, -0.3f, 1e-3f);
    // The second row opens and closes, the third opens again: two openings and one closing. The
    // closing below comes after this count.
    EXPECT_EQ(OneShots(Custom(CustomSoundType::CashOpen)), 2);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::CashClose)), 1);
    EXPECT_LT((note->GetTransform()->GetPosition() - place->GetPosition()).magnitude(), 0.01f);
    cash->ActionClick({});  // closed: the note rides along
    rt.Step(0.4f);
    EXPECT_LT((note->GetTransform()->GetPosition() - place->GetPosition()).magnitude(), 0.01f);
    // Pressing frees the note even from the closed drawer: it loses its parent and gets its
    // gravity back, so it moves on its own again.
    Press(note);
    EXPECT_EQ(note->GetTransform()->GetParent(), nullptr);
    EXPECT_TRUE(note->GetComponent<GravityObject>()->m_UseGravity);
    DragTo(note, {3, 4, 0});
    Release(note);
    rt.Step(0.5f);
    EXPECT_NEAR(note->GetTransform()->GetLocalScale().x, 1, 1e-3f);
}

TEST_F(ReceptionTest, LaptopTypesOnlyOpenAndOccupied) {
    Character* c = AddCharacter("Typist", {-4, 0, 0});
    GameObject* top = Obj("World/Floor0/Laptop");
    top->GetTransform()->SetPosition({2, 1, 1});
    top->AddComponent<BoxCollider2D>();
    auto* typing = top->AddComponent<AudioSource>();
    typing->SetPlayOnAwake(false);
    typing->SetClip(fixture::Clip("Typing"));
    auto* lid = Obj("World/Floor0/Laptop/Lid")->AddComponent<TweenRotation>();
    lid->from = {80, 0, 0};
    lid->duration = 0.2f;
    lid->SetEnabled(false);
    auto* sparkle = Obj("World/Floor0/Laptop/Sparkle")->AddComponent<ParticleSystem>();
    // Off at the start, so that emission seen later was switched on by the laptop.
    sparkle->GetEmission().SetEnabled(false);
    auto* laptop = rt.Scene().Add<Laptop>("World/Floor0/Laptop", [&](Laptop& l) {
        l.m_CanOrder = false;
        l.m_RotateTween = lid;
        l.m_Particle = sparkle;
        l.m_SoundOpen = fixture::Clip("Open");
        l.m_SoundClose = fixture::Clip("Close");
    });
    GameObject* seat = Obj("World/Floor0/Chair");
    seat->GetTransform()->SetPosition({3, 0, 1});
    seat->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* chair = rt.Scene().Add<ChairSnapperLaptop>("World/Floor0/Chair", [&](ChairSnapperLaptop& s) {
        s.m_CanOrder = false;
        s.m_SnapTags = {"Patient"};
        s.m_StateName = "Sit";
        s.m_Laptop = laptop;
    });
    rt.Frame();
    // Typing means all three together: the character's animation is locked, the particles are
    // emitted and the sound plays.
    auto isTyping = [&] { return c->m_LockedAnimation && sparkle->GetEmission().GetEnabled() && typing->IsPlaying(); };

    // Seats the character without a drag. The chair passes the sitter on to its laptop, which is
    // checked after the next frame.
    chair->SimulateSnap(c->GetGameObject());
    rt.Frame();
    EXPECT_EQ(laptop->m_SittingCharacter.Get(), c);
    EXPECT_FALSE(isTyping());  // the lid is closed
    laptop->ActionClick({});
    rt.Step(0.3f);
    EXPECT_TRUE(isTyping());
    EXPECT_EQ(OneShots("Open"), 1);
    EXPECT_NEAR(lid->GetTransform()->GetLocalEulerAngles().x, 0, 0.5f);
    Press(c->GetGameObject());  // stands up
    Release(c->GetGameObject());
    rt.Frame();
    EXPECT_FALSE(isTyping());
    EXPECT_FALSE(laptop->m_SittingCharacter.Get());
    // The lid stayed open when the character left, so this tap closes it and plays the closing
    // sound, not the opening one.
    laptop->ActionClick({});
    EXPECT_EQ(OneShots("Close"), 1);
}

TEST_F(ReceptionTest, CartHolderSwingsUpWhileCarriedAndStaysUpForAHand) {
    GameObject* g = Obj("World/Floor0/Cart");
    g->GetTransform()->SetPosition({2, 0, 0});
    g->AddComponent<BoxCollider2D>();
    g->AddComponent<ObjectBottom>();
    auto* swing = Obj("World/Floor0/Cart/ShopBagHolder")->AddComponent<TweenRotation>();
    swing->duration = 0.2f;
    swing->SetEnabled(false);
    auto* cart = rt.Scene().Add<ShopCart>("World/Floor0/Cart");
    rt.Scene().Add<ArmsUpMount>("World/Floor0/Cart", [](ArmsUpMount& m) { m.m_DontUseGravityOnStart = true; });
    GameObject* hand = Obj("World/Floor0/Hand");
    hand->GetTransform()->SetPosition({2.3f, 0.3f, 0});
    hand->AddComponent<CharacterTriggerHand>();
    rt.Frame();
    auto angle = [&] { return swing->GetTransform()->GetLocalEulerAngles().z; };
    struct Case {
        const char* name;
        bool toHand;
        float after;
    };
    // The row put down first must bring the holder back to 0, so that the second one sees it swing
    // up again.
    for (Case c : {Case{"PutDown", false, 0}, Case{"GivenToAHand", true, 90}}) {
        SCOPED_TRACE(c.name);
        cart->ActionDown({});
        rt.Step(0.3f);
        EXPECT_NEAR(angle(), 90, 0.5f);
        // The callback does nothing: what counts is that an Up event from an object with a
        // CharacterTriggerHand is waiting when the cart is let go. That alone keeps the holder at
        // 90 degrees.
        if (c.toHand) cart->AddEvent(ActionType::Up, hand, [] {}, 1);
        cart->ActionUp({});
        rt.Step(0.3f);
        EXPECT_NEAR(angle(), c.after, 0.5f);
        // The events live on the cart and would outlast the row, making a later release look like
        // one into a hand.
        cart->RemoveAllEvents(ActionType::Up);
    }
}

}  // namespace
