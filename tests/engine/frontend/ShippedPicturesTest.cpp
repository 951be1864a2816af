// Pictures of the shipped scenes, drawn offscreen by `hospital --shot`, against reference PNGs.
#include "Pictures.h"
#include "RunApp.h"

#include <gtest/gtest.h>

namespace {

// `name` also names the log, the data folder and the reference, so two cases must not share one.
// `frames` is text because it goes straight onto the command line.
struct ShotCase {
    const char* name;
    const char* script;  // empty: no touches
    const char* frames;
};

class ShippedPictures : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ShippedPictures, MatchReference) {
    const ShotCase& c = GetParam();
    std::string out = pictures::OutputPath(std::string(c.name) + ".png");
    // Without this, a run that exits with 0 but writes nothing would be judged by the picture of
    // an earlier run.
    std::filesystem::remove(out);
    std::vector<std::string> args{"--shot", out, "--scale", "0.5", "--frames", c.frames};
    if (*c.script) {
        args.push_back("--script");
        args.push_back(Script(c.script));
    }
    // A failed run ends the test here, before a picture is compared. The status is -1 when the
    // program could not be started or was killed by a signal.
    ASSERT_EQ(RunHospital(c.name, args), 0) << "see " << pictures::OutputPath(std::string(c.name) + ".log");
    pictures::ExpectMatchesReference(c.name, out);
}

INSTANTIATE_TEST_SUITE_P(Frontend, ShippedPictures,
                         ::testing::Values(ShotCase{"title", "title", "120"}, ShotCase{"title-after-play", "play", "90"},
                                           ShotCase{"floor3-left", "floor3-left", "160"},
                                           ShotCase{"sick-and-healed", "sick-and-healed", "1"},
                                           ShotCase{"question-hint", "question-hint", "1"},
                                           ShotCase{"colour-pens", "colour-pens", "1"},
                                           ShotCase{"shop", "shop", "1"},
                                           ShotCase{"onboarding", "onboarding", "1"}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names: "title-after-play" runs as title_after_play, while its files
                             // keep the hyphens.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

}  // namespace
