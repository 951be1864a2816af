/*
 * Writes a small manifest to disk, loads it and checks that one material's floats, colours and
 * texture offsets arrive under their names.
 */
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A material's property tables are read whole (they used to be iterated through a destroyed temporary).
TEST(ManifestMaterial, PropertyTablesAreRead) {
    engine::testing::TestRuntime rt;
    const std::string path = rt.DataPath() + "/materials.json";
    ASSERT_TRUE(Files::WriteFileAtomic(path, R"({"materials": [{"name": "Water", "floats": {"_Alpha": 0.5},
        "colours": {"_ColorUnder": [0.1, 0.2, 0.3]}, "textureOffsets": {"_MainTex": [0.25, -0.5]}}]})"));
    ASSERT_TRUE(Assets::LoadManifest(path));
    auto m = Assets::Get<Material>("Water");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->floats.at("_Alpha"), 0.5f);
    EXPECT_EQ(m->colours.at("_ColorUnder").g, 0.2f);
    // The manifest gives three numbers for this colour, so the alpha is filled in as fully opaque.
    EXPECT_EQ(m->colours.at("_ColorUnder").a, 1.0f);
    EXPECT_EQ(m->textureOffsets.at("_MainTex").y, -0.5f);
}

}  // namespace
