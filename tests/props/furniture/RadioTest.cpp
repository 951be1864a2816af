/*
 * Drives one radio on floor 0 through its tap cycle, through a pause by a screen and through its
 * floor going away. The constructor wires three station clips, three colours and three pairs of on
 * and off sprites, then runs a frame so that a test begins with a radio already in the running
 * scene. The tests tap, let time pass and compare the station index with what can be seen and
 * heard: sprites, notes and the audio source.
 */
#include "FurnitureFixture.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "props/furniture/Radio.h"

using namespace engine;

namespace {

class RadioTest : public FurnitureTest {
protected:
    RadioTest() {
        const std::string path = "Play/Game/Floor0/Radio";
        Obj(path)->GetTransform()->SetPosition({10, 1, 0});
        notes = Obj(path + "/Particle2")->AddComponent<ParticleSystem>();
        std::vector<Ref<SpriteRenderer>> on, off;
        for (int i = 0; i < 3; ++i) {
            on.emplace_back(Obj(path + "/On" + std::to_string(i))->AddComponent<SpriteRenderer>());
            off.emplace_back(Obj(path + "/Off" + std::to_string(i))->AddComponent<SpriteRenderer>());
        }
        source = Obj(path)->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetLoop(true);
        radio = rt.Scene().Add<Radio>(path, [&](Radio& r) {
            r.m_CanOrder = false;
            r.m_Sounds = {Clip("Station0", 60), Clip("Station1", 60), Clip("Station2", 60)};
            r.m_Colors = {Color::red(), Color::green(), Color::blue()};
            r.m_SpritesOn = on;
            r.m_SpritesOff = off;
        });
        rt.Frame();
    }
    // Folds the sprite pairs into one string so that a single comparison covers all three: L where
    // just the on sprite shows, - where just the off sprite does, ? where both or neither do. With
    // station 1 playing it gives -L-, and a half-switched pair fails because no expected string
    // holds a ?.
    std::string Lit() const {
        std::string s;
        for (size_t i = 0; i < 3; ++i) {
            bool lit = radio->m_SpritesOn[i]->IsEnabled(), dark = radio->m_SpritesOff[i]->IsEnabled();
            s += lit && !dark ? 'L' : (!lit && dark ? '-' : '?');
        }
        return s;
    }
    std::string Playing() const { return source->IsPlaying() && source->GetClip() ? source->GetClip()->name : ""; }

    ParticleSystem* notes = nullptr;
    AudioSource* source = nullptr;
    Radio* radio = nullptr;
};

TEST_F(RadioTest, TapsCycleThroughTheStationsAndBackToOff) {
    EXPECT_FALSE(notes->GetEmission().GetEnabled());  // silent notes until a station plays
    struct Step {
        int index;
        const char* clip;
        const char* lit;
        bool notes;
    };
    const Step steps[] = {{0, "Station0", "L--", true},
                          {1, "Station1", "-L-", true},
                          {2, "Station2", "--L", true},
                          {-1, "", "---", false}};
    const Color colours[] = {Color::red(), Color::green(), Color::blue()};
    int tap = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++tap);
        Tap(radio);
        rt.Frame();
        EXPECT_EQ(radio->m_Index, s.index);
        EXPECT_EQ(Playing(), s.clip);
        EXPECT_EQ(Lit(), s.lit);
        EXPECT_EQ(notes->GetEmission().GetEnabled(), s.notes);
        // The last step has index -1, which would read before the start of colours.
        if (s.index >= 0) {
            EXPECT_EQ(notes->GetMain().GetStartColor(), colours[s.index]);
        }
    }
    EXPECT_EQ(Sounded("RadioClick"), 4);
}

TEST_F(RadioTest, PlatformScreensPauseTheMusicAndItResumesInPlace) {
    Tap(radio);
    rt.Step(2);
    ui->Toggle(true);
    rt.Frame();
    EXPECT_TRUE(source->IsPaused());
    // Taken after the pause, so three more seconds must not move it. After the resume one frame
    // has run, hence the tolerance of 0.05 further down.
    float at = source->GetTime();
    EXPECT_GT(at, 1.5f);
    rt.Step(3);
    EXPECT_FLOAT_EQ(source->GetTime(), at);
    ui->Toggle(false);
    rt.Frame();
    EXPECT_FALSE(source->IsPaused());
    EXPECT_EQ(Playing(), "Station0");
    EXPECT_NEAR(source->GetTime(), at, 0.05f);
}

TEST_F(RadioTest, BackOnItsFloorTheStationStartsAgainFromTheBeginning) {
    Tap(radio);
    Tap(radio);
    rt.Step(5);
    Floor(0)->SetActive(false);
    rt.Frame();
    EXPECT_FALSE(source->IsPlaying());
    Floor(0)->SetActive(true);
    // No frame runs after the floor returns, so activation itself must restart the clip. After
    // five seconds of play, a time under 0.01 shows a restart rather than a resume.
    EXPECT_EQ(Playing(), "Station1");
    EXPECT_LT(source->GetTime(), 0.01f);
    EXPECT_TRUE(notes->GetEmission().GetEnabled());
    EXPECT_EQ(Lit(), "-L-");
}

}  // namespace
