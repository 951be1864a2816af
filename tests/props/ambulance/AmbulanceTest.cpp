/*
 * Plays the ambulance through its rules: when it may leave, the timed trip and return, and what
 * its doors, stretchers, seats, lights and dirt accept meanwhile. One fixture wires a whole car by
 * hand, with parts that point at each other, on top of a shelf of characters; tests then set
 * fields or call methods directly and step the runtime's clock, so results depend on the times
 * stepped. Timed checks look just before and just after a moment is due. A second, smaller fixture
 * covers the background cars, which drive and hide on timers of their own.
 */
#include "../../world/characters/ShelfFixture.h"

#include "engine/core/SceneError.h"
#include "engine/core/Time.h"
#include "props/ambulance/Ambulance.h"
#include "props/ambulance/AmbulanceLight.h"
#include "props/ambulance/BackgroundCars.h"
#include "props/ambulance/BreathMaskCar.h"
#include "props/ambulance/CarBedAnimationSnapper.h"
#include "props/ambulance/CarFrontDoor.h"
#include "props/ambulance/CarSlidingDoor.h"
#include "props/ambulance/Dirt.h"
#include "props/ambulance/DirtPositions.h"
#include "props/ambulance/Driver.h"
#include "props/ambulance/SnapperBackSeat.h"
#include "props/ambulance/SnapperStretchers.h"
#include "props/ambulance/StrechersSnapper.h"
#include "props/ambulance/Stretchers.h"
#include "props/ambulance/StretchersAnimationSnapper.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenScale.h"

#include <set>

using namespace engine;

namespace {

// The car under "World/Floor0/Garage/Car" wired as the garage wires it: both doors, the driver seat, the
// stretchers' slot behind the side door, the breath mask inside the car, the lights, the horn and three dirt
// slots over four places. The shelf holds two characters; a third character ("Driver") stands by.
class AmbulanceTest : public ShelfTest {
protected:
    // The order follows the references: the seat needs the front door, the stretchers need the
    // side door, and the ambulance needs them all. Links that point the other way, such as the
    // door's m_DriverSeat and each part's m_Car, are filled in once their target exists.
    void SetUp() override {
        AddShelf(2);
        const std::string car = "World/Floor0/Garage/Car";
        GameObject* carGo = Obj(car);
        carGo->GetTransform()->SetLocalPosition({-13.95f, 1.1f, 13});
        carGo->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        // The horn and the siren get clips because later tests ask whether they are playing.
        for (const std::string& p : {car + "/Main/Car_Front/Car_DrivingWheel", car + "/Light"}) {
            auto* a = Obj(p)->AddComponent<AudioSource>();
            a->SetPlayOnAwake(false);
            a->SetClip(fixture::Clip(p, 3));
        }
        move = carGo->AddComponent<TweenLocalPosition>();
        // The tween starts switched off, so finding it enabled later shows that a drive has begun.
        move->SetEnabled(false);
        shrink = carGo->AddComponent<TweenScale>();
        shrink->from = {1, 1, 1};
        shrink->to = {0.8f, 0.8f, 0.8f};
        shrink->duration = 1.9f;
        shrink->SetEnabled(false);

        lamp = Obj(car + "/Light/Lamp");
        light = rt.Scene().Add<AmbulanceLight>(car + "/Light", [&](AmbulanceLight& l) {
            l.m_CanOrder = false;
            l.m_LightsObject = {Ref<GameObject>(lamp)};
        });
        Obj(car + "/FrontDoor")->AddComponent<BoxCollider2D>();
        front = rt.Scene().Add<CarFrontDoor>(car + "/FrontDoor", [&](CarFrontDoor& d) {
            d.m_CanOrder = false;
            d.m_Collider = Obj(car + "/FrontDoor")->GetComponent<BoxCollider2D>();
        });
        seat = rt.Scene().Add<Driver>(car + "/DriverSeat", [&](Driver& s) {
            s.m_CanOrder = false;
            s.m_Door = front;
        });
        front->m_DriverSeat = seat;
        side = rt.Scene().Add<CarSlidingDoor>(car + "/SideDoor", [&](CarSlidingDoor& d) { d.m_CanOrder = false; });
        GameObject* maskGo = Obj(car + "/Mask");
        maskGo->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        maskGo->AddComponent<ObjectBottom>();
        mask = maskGo->AddComponent<BreathMaskCar>();
        mask->m_DontUseGravityOnStart = true;
        side->m_BreathMask = mask;
        stretchers = rt.Scene().Add<CarBedAnimationSnapper>(car + "/Stretchers", [&](CarBedAnimationSnapper& s) {
            s.m_CanOrder = false;
            s.m_Door = side;
            s.m_StateName2 = "Lie";
            s.m_SnapParent = Obj(car + "/Stretchers")->GetTransform();
            // The last two numbers are the size a patient's collider takes while lying here: 2.4
            // wide and 0.5 high.
            s.m_ColliderSettings = Rect{0, 0.2f, 2.4f, 0.5f};
        });
        side->m_StretchersInner = stretchers;

        // The template stays inactive and serves only as a source for copies. The picture is on
        // the root and the Dirt trigger on a child, and the fade is later read from the root's
        // sprite.
        GameObject* spot = rt.Scene().Inactive("Templates/Dirt");
        spot->AddComponent<SpriteRenderer>();
        GameObject* spotTrigger = Obj("Templates/Dirt/Spot");
        spotTrigger->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        spotTrigger->AddComponent<Dirt>();
        std::vector<Ref<Transform>> places;
        // Places lie at x = 0, 3, 6 and 9, far enough apart that a cleaner 0.5 wide laid on one
        // does not reach the centre of the next.
        for (int i = 0; i < 4; ++i) {
            GameObject* p = Obj(car + "/Dirt/Place" + std::to_string(i));
            p->GetTransform()->SetLocalPosition({float(i) * 3, 0, 0});
            places.emplace_back(p->GetTransform());
        }
        dirt = rt.Scene().Add<DirtPositions>(car + "/Dirt", [&](DirtPositions& d) {
            d.m_Positions = places;
            d.m_DirtReference = spot;
        });

        ambulance = rt.Scene().Add<Ambulance>(car, [&](Ambulance& a) {
            a.m_Dirt = dirt;
            a.m_frontDoor = front;
            a.m_backDoor = side;
            a.m_stretchers = stretchers;
            a.m_driver = seat;
            a.m_ambLight = light;
            a.m_TweenP = move;
            a.m_TweenS = shrink;
        });
        front->m_Car = ambulance;
        side->m_Car = ambulance;
        stretchers->m_Car = ambulance;
        driver = AddCharacter("Driver", {30, 0, 0});
        // Lets the new components start before a test uses them; the dirt test, for one, reads
        // filled slots without running another frame first.
        rt.Frame();
    }

    // Everything the departure rule asks for, in place: doors shut, a driver seated, the stretchers empty.
    void ReadyToLeave() {
        // The shelf already holds its two characters, so once these steps are done the car sets
        // off by itself within the next frames. A test that wants it to stay must break one of the
        // conditions.
        front->m_Open = false;
        side->m_isOpen = false;
        seat->SimulateSnap(driver->GetGameObject());
        rt.Frame();
    }

    AudioSource* Horn() { return Obj("World/Floor0/Garage/Car/Main/Car_Front/Car_DrivingWheel")->GetComponent<AudioSource>(); }

    TweenLocalPosition* move = nullptr;
    TweenScale* shrink = nullptr;
    GameObject* lamp = nullptr;
    AmbulanceLight* light = nullptr;
    CarFrontDoor* front = nullptr;
    Driver* seat = nullptr;
    CarSlidingDoor* side = nullptr;
    BreathMaskCar* mask = nullptr;
    CarBedAnimationSnapper* stretchers = nullptr;
    DirtPositions* dirt = nullptr;
    Ambulance* ambulance = nullptr;
    Character* driver = nullptr;
};

TEST_F(AmbulanceTest, LeavesOnlyWithShelfCharactersBothDoorsShutADriverAndEmptyStretchers) {
    struct Case {
        const char* name;
        bool shelf, frontOpen, sideOpen, driver, patient, leaves;
    };
    // The first row is the control with every condition met. Each later row breaks exactly one, so
    // a failure names the condition that was not respected.
    const Case cases[] = {
        {"all in place", true, false, false, true, false, true},
        {"empty shelf", false, false, false, true, false, false},
        {"driver's door open", true, true, false, true, false, false},
        {"side door open", true, false, true, true, false, false},
        {"no driver", true, false, false, false, false, false},
        {"patient on the stretchers", true, false, false, true, true, false},
    };
    ReadyToLeave();
    Snapper* patient = AddCharacter("Lying", {20, 0, 0})->GetComponent<Snapper>();
    // A copy, because the rows empty and refill the shelf's own list.
    const auto row = shelf->m_CharactersInGUI;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ambulance->m_InHospital = false;  // holds the rule while the case is set up
        // Drops the departure queued by ReadyToLeave or an earlier row, so that IsInvoking below
        // speaks for this row alone.
        ambulance->CancelInvoke("DriveOut");
        shelf->m_CharactersInGUI = c.shelf ? row : std::vector<Ref<Character>>{};
        front->m_Open = c.frontOpen;
        side->m_isOpen = c.sideOpen;
        // The holding state is written straight into the fields, without a snap, so no door check
        // or collider change takes part in the case.
        seat->m_HoldingObject = c.driver;
        stretchers->m_HoldingObject = c.patient;
        stretchers->m_SnapObject = c.patient ? patient : nullptr;
        // Leaving locks these three, so they must be freed again or a row after a departure would
        // start with them locked and fail its checks.
        front->m_CanInteract = side->m_CanInteract = stretchers->m_CanUse = true;
        ambulance->m_InHospital = true;
        rt.Frames(3);
        EXPECT_EQ(!ambulance->m_InHospital, c.leaves);
        // Three frames are enough to decide on leaving but not to drive: DriveOut is still waiting
        // on its delay, which the trip test steps over with 1.05 s.
        EXPECT_EQ(ambulance->IsInvoking("DriveOut"), c.leaves);
        // Once it leaves, the doors are locked and the slot closed.
        EXPECT_EQ(front->m_CanInteract, !c.leaves);
        EXPECT_EQ(side->m_CanInteract, !c.leaves);
        EXPECT_EQ(stretchers->m_CanUse, !c.leaves);
    }
}

// Times count from SetToLeft. The steps add up to 1.05 s (patient aboard), 14.9 s (just before
// DriveIn), 15.1 s (just after it), 18.4 s (still away) and 18.6 s (back), which brackets the 15 s
// wait and the 3.5 s drive home.
TEST_F(AmbulanceTest, TripFromSetToLeftBringsAShelfCharacterBackEighteenAndAHalfSecondsLater) {
    ReadyToLeave();
    rt.Frame();
    ASSERT_FALSE(ambulance->m_InHospital);
    rt.Step(1.05f);
    // Driving out: the tween from the garage, engine pitch up, lights and siren on.
    EXPECT_TRUE(move->IsEnabled());
    // The car moves from x = -13.95, its place in the garage, to -5; y and z stay as they were.
    EXPECT_EQ(move->to, (Vector3{-5, 1.1f, 13}));
    EXPECT_FLOAT_EQ(ambulance->m_Audio->GetPitch(), 1.2f);
    EXPECT_TRUE(lamp->IsActiveSelf());
    // Taps on the doors do nothing until the car is back.
    side->m_isOpen = false;
    side->ActionDown(ScreenOf(side->GetGameObject()));
    front->ActionDown(ScreenOf(front->GetGameObject()));
    EXPECT_FALSE(side->m_isOpen);
    EXPECT_FALSE(front->m_Open);

    // Called directly, so the clock for the return starts here. It puts the car at x = -28, on the
    // other side of the garage from where it drove out, and switches the lights off.
    ambulance->SetToLeft();
    EXPECT_EQ(ambulance->GetTransform()->GetLocalPosition(), (Vector3{-28, 1.1f, 13}));
    EXPECT_FALSE(lamp->IsActiveSelf());
    rt.Step(1.05f);
    Character* patient = stretchers->Patient();
    ASSERT_NE(patient, nullptr);
    // One of the two shelf characters has become the patient, so one is left.
    EXPECT_EQ(shelf->LiveCharacters().size(), 1u);
    // Behind the closed side door the patient cannot be touched.
    for (Collider2D* c : patient->GetGameObject()->GetComponentsInChildren<Collider2D>(true)) EXPECT_FALSE(c->IsEnabled());

    rt.Step(15 - 1.05f - 0.1f);
    EXPECT_FALSE(ambulance->IsInvoking("BackAtHospital"));
    rt.Step(0.2f);  // DriveIn at 15 s
    EXPECT_TRUE(ambulance->IsInvoking("BackAtHospital"));
    // The slot stays closed during the drive in; it opens with the doors once the car is back.
    EXPECT_FALSE(stretchers->m_CanUse);
    // The drive in ends where SetUp parked the car.
    EXPECT_EQ(move->to, (Vector3{-13.95f, 1.1f, 13}));
    EXPECT_EQ(dirt->m_Dirt1.size(), 3u);
    rt.Step(3.5f - 0.2f);
    EXPECT_FALSE(ambulance->m_InHospital);
    rt.Step(0.2f);  // 18.5 s
    EXPECT_TRUE(ambulance->m_InHospital);
    EXPECT_TRUE(front->m_CanInteract);
    EXPECT_TRUE(side->m_CanInteract);
    EXPECT_TRUE(stretchers->m_CanUse);
    EXPECT_TRUE(Horn()->IsPlaying());
    // Opening the side door makes the patient draggable again.
    side->ActionDown(ScreenOf(side->GetGameObject()));
    EXPECT_TRUE(side->m_isOpen);
    EXPECT_TRUE(patient->GetComponent<BoxCollider2D>()->IsEnabled());
}

TEST_F(AmbulanceTest, SideDoorFailsWhileTheMaskIsOutAndTakesOneTapPerHalfSecond) {
    rt.Frame();
    // Moving the mask out from under the car is what makes it count as taken out; the door checks
    // this when it is tapped.
    mask->GetTransform()->SetParent(Obj("World/Floor0")->GetTransform());
    side->ActionDown(ScreenOf(side->GetGameObject()));
    EXPECT_FALSE(side->m_isOpen);
    // The refusal must not start the half-second lock either: the next tap comes with no time
    // passed and has to open the door.
    EXPECT_TRUE(side->m_CanInteract);  // a refused tap changes nothing

    mask->GetTransform()->SetParent(ambulance->GetTransform());
    side->ActionDown(ScreenOf(side->GetGameObject()));
    EXPECT_TRUE(side->m_isOpen);
    side->ActionDown(ScreenOf(side->GetGameObject()));
    EXPECT_TRUE(side->m_isOpen);  // within 0.5 s
    // Just over the 0.5 s lock, so this tap counts and shuts the door.
    rt.Step(0.55f);
    side->ActionDown(ScreenOf(side->GetGameObject()));
    EXPECT_FALSE(side->m_isOpen);
}

TEST_F(AmbulanceTest, PatientLaidByTheChildSticksOnlyThroughTheOpenDoorAndLeavesOnFloorZero) {
    Character* c = AddCharacter("Walker", {20, 0, 0});
    Snapper* s = c->GetComponent<Snapper>();
    auto* box = c->GetComponent<BoxCollider2D>();
    const Vector2 size = box->GetSize();
    // With false this is an ordinary snap, not an initial one, so the shut door makes the slot
    // refuse it.
    stretchers->SnapDelegate(s, false);
    EXPECT_FALSE(stretchers->IsHolding());
    side->m_isOpen = true;
    stretchers->SimulateSnap(c->GetGameObject());
    ASSERT_TRUE(stretchers->IsHolding());
    // Width and height come from the slot's m_ColliderSettings. The size stored above must return
    // on release, or the character would keep a lying body's collider.
    EXPECT_EQ(box->GetSize(), (Vector2{2.4f, 0.5f}));
    // The size and the floor are checked after both calls, ReleaseSnap first and OnReleased
    // second.
    stretchers->ReleaseSnap(s);
    stretchers->OnReleased(s);
    EXPECT_EQ(box->GetSize(), size);
    EXPECT_EQ(c->m_Floor(), 0);
}

// The back seat and the wheeled stretchers' place take what is brought only through the open side door; the back
// seat's initial snap goes ahead whatever the door.
TEST_F(AmbulanceTest, CompartmentPlacesTakeOnlyThroughTheOpenSideDoor) {
    struct Row { const char* name; bool open; bool init; bool taken; };
    // With the door shut the two outcomes differ only by init: a rider brought later is refused,
    // while the initial snap is taken.
    const Row rows[] = {
        {"SeatDoorShut", false, false, false},
        {"SeatDoorOpen", true, false, true},
        {"SeatInitialSnapDoorShut", false, true, true},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a seat and a rider of its own, so a hold from one row cannot decide the
        // next. The path reads n before the rider's name advances it, which gives both the same
        // number.
        const std::string path = "World/Floor0/Garage/Car/BackSeat" + std::to_string(n);
        auto* seatBack = rt.Scene().Add<SnapperBackSeat>(path, [&](SnapperBackSeat& b) {
            b.m_CanOrder = false;
            b.m_Door = side;
            b.m_StateName = "Sit";
        });
        Character* c = AddCharacter("Rider" + std::to_string(n++), {24, 0, 0});
        side->m_isOpen = row.open;
        seatBack->SnapDelegate(c->GetComponent<Snapper>(), row.init);
        EXPECT_EQ(seatBack->IsHolding(), row.taken);
    }

    // The stretchers' place: an overlap while the door is shut registers nothing, so letting go there snaps nothing.
    const std::string car = "World/Floor0/Garage/Car";
    Obj(car + "/Place")->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* place = rt.Scene().Add<SnapperStretchers>(car + "/Place", [&](SnapperStretchers& h) {
        h.m_CanOrder = false;
        // The same name as the object created below; keep the two equal.
        h.m_SnapName = "Wheeled";
        h.m_Door = side;
    });
    GameObject* wheeled = Obj("World/Floor0/Wheeled");
    auto* box = wheeled->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    wheeled->AddComponent<ObjectBottom>();
    auto* rolling = wheeled->AddComponent<Stretchers>();
    rolling->m_DontUseGravityOnStart = true;
    auto* snapper = wheeled->AddComponent<StrechersSnapper>();
    rt.Frame();
    wheeled->GetTransform()->SetPosition(place->GetTransform()->GetPosition());
    // Shut comes first because the open round ends with the stretchers held, and a shut round
    // after it would find the place already taken.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "PlaceDoorOpen" : "PlaceDoorShut");
        side->m_isOpen = open;
        // Marks the stretchers as being dragged, then reports the overlap by hand and lets go, so
        // the door state at the overlap decides the result.
        snapper->m_Pressed = true;
        place->OnOverlapEnter(box);
        Release(wheeled);
        EXPECT_EQ(place->IsHolding(), open);
    }
}

// A tethered patient laid on the wheeled stretchers holds them within the patient's radius of the machine;
// taking the patient off frees them.
TEST_F(AmbulanceTest, TetheredPatientKeepsTheWheeledStretchersNearTheMachine) {
    GameObject* wheeled = Obj("World/Floor0/Wheeled");
    wheeled->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    wheeled->AddComponent<ObjectBottom>();
    auto* rolling = wheeled->AddComponent<Stretchers>();
    rolling->m_DontUseGravityOnStart = true;
    wheeled->AddComponent<StrechersSnapper>();
    // The slot sits on the stretchers' own object: the gravity object it ties is theirs.
    auto* bed = rt.Scene().Add<StretchersAnimationSnapper>("World/Floor0/Wheeled", [&](StretchersAnimationSnapper& b) {
        b.m_CanOrder = false;
        b.m_StateName2 = "Lie";
        b.m_SnapParent = Obj("World/Floor0/Wheeled/Bed")->GetTransform();
        b.m_ColliderSettings = Rect{0, 0.2f, 1.4f, 0.4f};
    });
    Character* c = AddCharacter("Tethered", {26, 0, 0});
    GameObject* machine = Obj("World/Floor0/Machine");
    // The tether belongs to the character and must be complete before the snap, which passes
    // centre, radius and limit on to the stretchers.
    c->m_CenterObj = machine->GetTransform();
    c->m_Radius = 1.5f;
    c->m_LimitRadius = true;
    rt.Frame();
    bed->SimulateSnap(c->GetGameObject());
    ASSERT_TRUE(bed->IsHolding());
    EXPECT_TRUE(rolling->m_LimitRadius);
    EXPECT_FLOAT_EQ(rolling->m_Radius, 1.5f);
    EXPECT_EQ(rolling->m_CenterObj.Get(), machine->GetTransform());
    EXPECT_EQ(c->GetComponent<BoxCollider2D>()->GetSize(), (Vector2{1.4f, 0.4f}));
    Snapper* s = c->GetComponent<Snapper>();
    // Freeing is judged by the limit flag alone; the centre and radius left on the stretchers are
    // not checked.
    bed->ReleaseSnap(s);
    bed->OnReleased(s);
    EXPECT_FALSE(rolling->m_LimitRadius);
}

TEST_F(AmbulanceTest, LightTapTogglesLightsAndSirenAndEachDriveSwitchesThemOn) {
    AudioSource* siren = light->GetComponent<AudioSource>();
    // The lights are on from the start, so a single tap switches them off, along with the siren,
    // and plays one LightOff sound.
    light->ActionDown(ScreenOf(light->GetGameObject()));
    EXPECT_FALSE(light->m_IsActive);
    EXPECT_FALSE(lamp->IsActiveSelf());
    EXPECT_FALSE(siren->IsPlaying());
    EXPECT_EQ(OneShots(Custom(CustomSoundType::LightOff)), 1);
    // A drive switches the lights on even though the tap before it had turned them off.
    ambulance->DriveIn();
    EXPECT_TRUE(lamp->IsActiveSelf());
    EXPECT_TRUE(siren->IsPlaying());
    ambulance->SetToLeft();
    EXPECT_FALSE(lamp->IsActiveSelf());
}

TEST_F(AmbulanceTest, DirtFillsDistinctPlacesAndFadesOnlyUnderACleanerForThreeSecondsInAll) {
    std::set<Transform*> used;
    for (const Ref<GameObject>& g : dirt->m_Dirt1) {
        ASSERT_NE(g.Get(), nullptr);
        // Each spot hangs under the place it was given, so three different parents mean that no
        // place was used twice.
        used.insert(g->GetTransform()->GetParent());
    }
    EXPECT_EQ(used.size(), 3u);
    // Enabled again (the floor switched off and on), the shuffled order still names each place once.
    dirt->GetGameObject()->SetActive(false);
    // Enabling shuffles again; if the order were added to the old one instead of replacing it,
    // there would be eight entries here.
    dirt->GetGameObject()->SetActive(true);
    EXPECT_EQ(dirt->m_Indexes.size(), 4u);

    GameObject* first = dirt->m_Dirt1[0].Get();
    GameObject* cleaner = Obj("World/Floor0/Sponge");
    auto* box = cleaner->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({0.5f, 0.5f});
    cleaner->SetTag("Untagged");
    cleaner->GetTransform()->SetPosition(first->GetTransform()->GetPosition());
    rt.Step(1.5f);
    SpriteRenderer* picture = first->GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(picture->GetColor().a, 1);  // any other tag leaves it

    cleaner->SetTag("Clean");
    rt.Step(1.5f);
    // Half of the 3 s under the cleaner leaves half the alpha. The tolerance of 0.03 equals 0.09 s
    // of fading, room for the frames at either end.
    EXPECT_NEAR(picture->GetColor().a, 0.5f, 0.03f);
    // With the cleaner away the fade pauses and keeps its progress; it neither goes on nor starts
    // over.
    cleaner->GetTransform()->SetPosition({100, 100, 0});
    rt.Step(1);
    EXPECT_NEAR(picture->GetColor().a, 0.5f, 0.03f);
    cleaner->GetTransform()->SetPosition(first->GetTransform()->GetPosition());
    // 1.5 s and 1.6 s make 3.1 s in all, just past the limit, so the spot is gone and its slot
    // reads null.
    rt.Step(1.6f);
    EXPECT_EQ(dirt->m_Dirt1[0].Get(), nullptr);
    EXPECT_EQ(OneShots(Custom(CustomSoundType::Bling)), 1);

    // The next arrival refills only the empty slot; the spots still there stay where they were.
    GameObject* second = dirt->m_Dirt1[1].Get();
    dirt->RecreateDirt();
    EXPECT_NE(dirt->m_Dirt1[0].Get(), nullptr);
    EXPECT_EQ(dirt->m_Dirt1[1].Get(), second);
}

TEST_F(AmbulanceTest, FewerDirtPlacesThanSlotsIsASceneError) {
    dirt->m_Positions.resize(2);
    // The order is cut to match the two remaining places, so that no index points past the end of
    // the list.
    dirt->m_Indexes = {0, 1};
    // RecreateDirt fills only empty slots; with the old spots still in place it would need no new
    // place and have no reason to throw.
    for (Ref<GameObject>& g : dirt->m_Dirt1) g = nullptr;
    EXPECT_THROW(dirt->RecreateDirt(), SceneError);
}

// Three background cars under "World/Floor0/Traffic" driving to its "Destination" in 1 s each.
class TrafficTest : public CharacterTest {
protected:
    void SetUp() override {
        Obj("World/Floor0/Traffic/Destination")->GetTransform()->SetPosition({10, 0, 0});
        for (int i = 1; i <= 3; ++i) {
            GameObject* car = Obj("World/Floor0/Traffic/BGCar" + std::to_string(i));
            car->GetTransform()->SetPosition({-10, float(i), 0});
            auto* t = car->AddComponent<TweenPosition>();
            t->duration = 1;
            t->SetEnabled(false);
        }
        // Nothing here hands over the cars or the destination, so they, with their tweens, must be
        // in the scene before this component starts.
        traffic = rt.Scene().Add<BackgroundCars>("World/Floor0/Traffic");
        rt.Frame();
    }
    int Visible() {
        int n = 0;
        // A car counts while its object is active, which includes the time between arriving and
        // being hidden.
        for (const Ref<TweenPosition>& t : traffic->m_Cars) n += t->GetGameObject()->IsActiveSelf() ? 1 : 0;
        return n;
    }
    BackgroundCars* traffic = nullptr;
};

TEST_F(TrafficTest, FirstCarStartsOnAWholeSecondFromTwoToSixAndOneDrivesAtATime) {
    ASSERT_EQ(Visible(), 0);
    int started = 0;
    // Steps in whole seconds and stops at the first visible car. If none appears within seven,
    // started stays 0 and fails the lower bound.
    for (int s = 1; s <= 7 && !started; ++s) {
        rt.Step(1);
        started = Visible() ? s : 0;
    }
    EXPECT_GE(started, 2);
    EXPECT_LE(started, 6);
    // Watches a further 60 s in half-second steps, long enough for many drives of 1 s each.
    for (int i = 0; i < 120; ++i) {
        rt.Step(0.5f);
        ASSERT_LE(Visible(), 2);  // a car just arrived and the next one may overlap its 2 s
    }
}

TEST_F(TrafficTest, CarPickedAgainBeforeItsHideKeepsDriving) {
    // One car left to pick: it drives, arrives (its hide due 2 s later) and is sent again 1 s after arriving.
    traffic->CancelInvoke("RandomCarDrive");
    // With a single car in the list the random pick has just one outcome.
    traffic->m_Cars.resize(1);
    GameObject* car = traffic->m_Cars[0]->GetGameObject();
    traffic->RandomCarDrive();
    EXPECT_TRUE(car->IsActiveSelf());
    rt.Step(1.05f);
    // Stops a pick queued by the first drive, so the second drive begins exactly when the test
    // calls it.
    traffic->CancelInvoke("RandomCarDrive");
    rt.Step(1);
    traffic->RandomCarDrive();
    rt.Step(0.5f);  // past the old hide
    EXPECT_TRUE(car->IsActiveSelf());
    EXPECT_TRUE(traffic->m_Cars[0]->IsEnabled());
    // The second drive began at 2.05 s, so it arrives at about 3.05 s and hides at about 5.05 s;
    // this step ends at 5.25 s.
    rt.Step(0.6f + 2.1f);  // arrived again, hidden 2 s later
    EXPECT_FALSE(car->IsActiveSelf());
}

}  // namespace
