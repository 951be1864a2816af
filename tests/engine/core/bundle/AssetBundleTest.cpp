/*
 * Packages are built as tar bytes in memory, opened, and then asked for their assets. Opening
 * checks the archive and its manifest at once and returns either a bundle or null with an error
 * text. Loading is a second step: a request finishes on a later frame, hands over the decoded
 * assets and registers clips and textures in Assets. Faults of the archive therefore show when it
 * is opened, and faults inside an asset show on the request. Assets is shared by the whole
 * process, so the fixture empties it around each test.
 */
#include "TarWriter.h"

#include "backend/BundleMaker.h"
#include "backend/Media.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace bundle_test;
using engine::AssetBundle;
using engine::AssetBundleAssetType;
using engine::Assets;

namespace {

// The same strings supply the manifest listings and the entry bytes, so sizes and hashes agree
// until a test changes one side.
const std::string kClipA = backend::BundleMaker::ToneClip("hello_en_us");
const std::string kClipB = backend::BundleMaker::ToneClip("bye_en_us");
const std::string kPicture = backend::Media::Png(4, 2, 200, 10, 20);

// The order matters: the manifest has to be the first entry, and the edits in the table of bad
// packages reach entries by index, with 0 the manifest, 1 hello.ogg and 2 bye.ogg.
std::vector<TarEntry> GoodEntries() {
    return {{"manifest.json", Manifest({Listing("hello_en_us", "AudioClip", "hello.ogg", kClipA),
                                        Listing("bye_en_us", "AudioClip", "bye.ogg", kClipB),
                                        Listing("badge", "Texture2D", "badge.png", kPicture)})},
            {"hello.ogg", kClipA},
            {"bye.ogg", kClipB},
            {"badge.png", kPicture}};
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Runs frames until the request is done (a few at most).
void Finish(engine::testing::TestRuntime& rt, const std::shared_ptr<engine::AssetBundleRequest>& r) {
    // The limit keeps a request that never ends from hanging the run. Nothing is reported here, so
    // callers must check the request afterwards.
    for (int i = 0; i < 5 && !r->IsDone(); ++i) rt.Frame();
}

class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override { Assets::Clear(); }
    void TearDown() override { Assets::Clear(); }
    // As a member it is created before SetUp and destroyed after TearDown, so both Clear calls
    // happen while a runtime exists.
    engine::testing::TestRuntime rt;
};

TEST_F(AssetBundleTest, GoodPackageLoadsOnALaterFrameAndJoinsTheAssets) {
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(Tar(GoodEntries()), error);
    ASSERT_TRUE(bundle) << error;
    // Names come back in the order of the manifest, for all kinds of asset together.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"hello_en_us", "bye_en_us", "badge"}));

    auto clips = bundle->LoadAllAssetsAsync(AssetBundleAssetType::AudioClip);
    EXPECT_FALSE(clips->IsDone());  // never in the frame it was asked in
    // Nothing may be registered before the request is done, or other code could find half of a
    // load.
    EXPECT_EQ(Assets::Get<engine::AudioClip>("hello_en_us"), nullptr);
    rt.Frame();
    ASSERT_TRUE(clips->IsDone());
    EXPECT_EQ(clips->GetError(), "");
    ASSERT_EQ(clips->GetClips().size(), 2u);
    EXPECT_EQ(clips->GetClips()[0]->name, "hello_en_us");
    // An encoded clip need not have exactly the length asked for, hence the tolerance.
    EXPECT_NEAR(clips->GetClips()[0]->length, 0.3f, 0.02f);
    EXPECT_EQ(clips->GetClips()[0]->frequency, 22050);
    EXPECT_TRUE(clips->GetTextures().empty());
    // Assets holds the very object that the request hands out, not a second copy.
    EXPECT_EQ(Assets::Get<engine::AudioClip>("bye_en_us"), clips->GetClips()[1]);
    EXPECT_EQ(Assets::Get<engine::Texture2D>("badge"), nullptr);  // only the kind asked for

    // One bundle can serve several loads, each for a different kind.
    auto pictures = bundle->LoadAllAssetsAsync(AssetBundleAssetType::Texture2D);
    Finish(rt, pictures);
    ASSERT_EQ(pictures->GetTextures().size(), 1u);
    const auto& t = *pictures->GetTextures()[0];
    EXPECT_EQ(t.width, 4);
    EXPECT_EQ(t.height, 2);
    // A channel byte is scaled to 0..1, so 200 becomes 200/255, about 0.784. The comparison is
    // exact, and a different way of scaling could round differently and fail it.
    EXPECT_EQ(t.GetPixel(0, 0).r, 200.0f / 255.0f);
}

TEST_F(AssetBundleTest, UnloadKeepsOrDropsTheLoadedAssets) {
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(Tar(GoodEntries()), error);
    ASSERT_TRUE(bundle) << error;
    auto r = bundle->LoadAllAssetsAsync(AssetBundleAssetType::AudioClip);
    Finish(rt, r);
    // With false the loaded clips stay registered, but the bundle takes no new loads: a later
    // request is already done when it is returned, without a frame.
    bundle->Unload(false);
    EXPECT_NE(Assets::Get<engine::AudioClip>("hello_en_us"), nullptr);
    EXPECT_TRUE(bundle->LoadAllAssetsAsync(AssetBundleAssetType::AudioClip)->IsDone());  // failed at once

    // The clips of the first bundle are still registered under the same names here. After
    // Unload(true) the name finds nothing, so the earlier clip does not come back either.
    auto again = AssetBundle::LoadFromMemory(Tar(GoodEntries()), error);
    auto r2 = again->LoadAllAssetsAsync(AssetBundleAssetType::AudioClip);
    Finish(rt, r2);
    again->Unload(true);
    EXPECT_EQ(Assets::Get<engine::AudioClip>("hello_en_us"), nullptr);
}

TEST_F(AssetBundleTest, UnloadBeforeTheLoadEndsFailsTheLoad) {
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(Tar(GoodEntries()), error);
    auto r = bundle->LoadAllAssetsAsync(AssetBundleAssetType::AudioClip);
    // The unload falls between the request and the first frame that could finish it. The request
    // must still end, with an error and no clips, so that code waiting for it is not left waiting.
    bundle->Unload(false);
    Finish(rt, r);
    EXPECT_TRUE(r->IsDone());
    EXPECT_NE(r->GetError(), "");
    EXPECT_TRUE(r->GetClips().empty());
    EXPECT_EQ(Assets::Get<engine::AudioClip>("hello_en_us"), nullptr);
}

TEST_F(AssetBundleTest, LoadFromFileReadsTheSameAndNamesAMissingFile) {
    const std::string path = rt.DataPath() + "/voice.bundle";
    auto bytes = Tar(GoodEntries());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string error;
    EXPECT_TRUE(AssetBundle::LoadFromFile(path, error)) << error;
    EXPECT_FALSE(AssetBundle::LoadFromFile(rt.DataPath() + "/none.bundle", error));
    EXPECT_NE(error.find("none.bundle"), std::string::npos) << error;
}

// Every hostile or broken package is refused with its cause, and nothing of it is registered.
struct BadCase {
    // Used as the test's name, so it must be unique and contain letters, digits or underscores
    // only.
    const char* name;
    // A function instead of ready bytes, so a package is built when its case runs; one of them
    // holds an entry of more than 16 MiB.
    std::function<std::vector<std::uint8_t>()> bytes;
    // Matched against the error text, so rewording a message in the loader means changing it here
    // too.
    const char* cause;  // a piece of the error text
};

// Works on a fresh copy of the good entries. The manifest is not rebuilt after the edit, so
// changed bytes no longer match their listing unless the edit also replaces entry 0.
std::vector<std::uint8_t> Edited(const std::function<void(std::vector<TarEntry>&)>& edit) {
    auto e = GoodEntries();
    edit(e);
    return Tar(e);
}

// Some rows break more than one rule, and the expected cause then fixes which is reported: "../x"
// and "big.ogg" are unlisted too, but the bad name and the size must be named. The flipped bit in
// HashMismatch keeps the length, so the hash alone can reveal it. EntryOverTheCap is one byte
// over: 16777216 + 1 = 16777217. A control character in a name is shown as "?", so an error stays
// on one line.
const BadCase kBad[] = {
    {"NoManifest", [] { return Edited([](auto& e) { e.erase(e.begin()); }); }, "first entry must be manifest.json"},
    {"ManifestNotJson", [] { return Edited([](auto& e) { e[0].bytes = "{\"format\": 1, \"assets\": ["; }); },
     "not a JSON object"},
    {"ManifestWrongFormat", [] { return Edited([](auto& e) { e[0].bytes = "{\"format\": 2, \"assets\": []}"; }); },
     "\"format\" must be 1"},
    {"ManifestSizeIsText",
     [] {
         // Going through the parser changes one field's type and leaves the rest of the manifest
         // valid.
         return Edited([](auto& e) {
             auto m = nlohmann::json::parse(e[0].bytes);
             m["assets"][0]["size"] = "10";
             e[0].bytes = m.dump();
         });
     },
     "'hello_en_us': \"size\" must be a whole number"},
    {"MissingEntry", [] { return Edited([](auto& e) { e.erase(e.begin() + 2); }); }, "'bye.ogg': listed for"},
    {"HashMismatch", [] { return Edited([](auto& e) { e[1].bytes[40] ^= 1; }); }, "'hello.ogg': SHA-256"},
    {"SizeMismatch", [] { return Edited([](auto& e) { e[2].bytes += "x"; }); }, "'bye.ogg': "},
    {"UnlistedEntry", [] { return Edited([](auto& e) { e.push_back({"extra.ogg", kClipA}); }); },
     "'extra.ogg': not listed"},
    {"TooManyEntries",
     [] {
         // These come on top of the four good entries, 1028 in all. They are unlisted as well, but
         // the count has to be the reported cause.
         return Edited([](auto& e) {
             for (size_t i = 0; i < AssetBundle::kMaxEntries; ++i) e.push_back({"f" + std::to_string(i), "x"});
         });
     },
     "more than 1024 entries"},
    {"EntryOverTheCap",
     [] { return Edited([](auto& e) { e.push_back({"big.ogg", std::string(AssetBundle::kMaxEntryBytes + 1, 'a')}); }); },
     "'big.ogg': 16777217 bytes, more than"},
    {"ParentPath", [] { return Edited([](auto& e) { e.push_back({"../x", "x"}); }); }, "'../x': not a plain file name"},
    {"Subfolder", [] { return Edited([](auto& e) { e[1].name = "sub/hello.ogg"; }); }, "not a plain file name"},
    {"Absolute", [] { return Edited([](auto& e) { e.push_back({"/etc/x", "x"}); }); }, "not a plain file name"},
    {"ControlCharacter", [] { return Edited([](auto& e) { e.push_back({"a\nb", "x"}); }); }, "'a?b'"},
    {"Symlink", [] { return Edited([](auto& e) { e[1] = {"hello.ogg", "/etc/passwd", Kind::Symlink}; }); },
     "'hello.ogg': not a regular file"},
    {"Hardlink", [] { return Edited([](auto& e) { e[2] = {"bye.ogg", "hello.ogg", Kind::Hardlink}; }); },
     "'bye.ogg': not a regular file"},
    {"Directory", [] { return Edited([](auto& e) { e.push_back({"dir", "", Kind::Directory}); }); },
     "package entry 'dir"},
    {"DuplicateEntry", [] { return Edited([](auto& e) { e.push_back({"hello.ogg", kClipA}); }); }, "appears twice"},
    {"ManifestNamesAFileTwice",
     [] {
         // The asset names differ and both listings match the bytes, so the repeated file is what
         // is wrong with the manifest.
         return Edited([](auto& e) {
             e[0].bytes = Manifest({Listing("a", "AudioClip", "hello.ogg", kClipA),
                                    Listing("b", "AudioClip", "hello.ogg", kClipA)});
         });
     },
     "lists the file 'hello.ogg' twice"},
    {"ManifestNameEscapes",
     [] {
         // Asset names are checked apart from file names: the file listed here is a good one.
         return Edited([](auto& e) { e[0].bytes = Manifest({Listing("../a", "AudioClip", "hello.ogg", kClipA)}); });
     },
     "\"name\" must be a plain name"},
    {"Truncated",
     [] {
         // The beginning stays intact, so the bytes are still recognised as a package and the
         // missing half is reported as such.
         auto b = Tar(GoodEntries());
         b.resize(b.size() / 2);
         return b;
     },
     "cut short"},
    {"NotAnArchive", [] { return Bytes("this is no package, only text that goes on for a while............"); },
     "not a package"},
    {"Empty", [] { return std::vector<std::uint8_t>{}; }, "not a package"},
};

// Takes only the parameter interface, because the fixture already derives from the test base class
// and TestWithParam would bring in that base a second time.
class AssetBundleRefuses : public AssetBundleTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(AssetBundleRefuses, NamingTheCauseAndRegisteringNothing) {
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(GetParam().bytes(), error);
    EXPECT_EQ(bundle, nullptr);
    EXPECT_NE(error.find(GetParam().cause), std::string::npos) << error;
    // Gives a registration put off to a later frame the chance to happen before the checks that
    // there is none.
    rt.Frames(2);
    EXPECT_EQ(Assets::Get<engine::AudioClip>("hello_en_us"), nullptr);
    EXPECT_EQ(Assets::Get<engine::AudioClip>("bye_en_us"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Package, AssetBundleRefuses, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetBundleTest, AClipThatDoesNotDecodeFailsTheWholeLoadAndRegistersNothing) {
    // Starts with the four letters that open a real Ogg page, so looking at those alone would
    // accept it. Its size and hash match the listing, so the package opens and the fault appears
    // when the clip is decoded.
    const std::string notOgg = "OggS but not really a stream";
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(
        Tar({{"manifest.json", Manifest({Listing("hello_en_us", "AudioClip", "hello.ogg", kClipA),
                                         Listing("broken_en_us", "AudioClip", "broken.ogg", notOgg)})},
             {"hello.ogg", kClipA},
             {"broken.ogg", notOgg}}),
        error);
    ASSERT_TRUE(bundle) << error;
    auto r = bundle->LoadAllAssetsAsync(AssetBundleAssetType::AudioClip);
    Finish(rt, r);
    EXPECT_NE(r->GetError().find("'broken.ogg': not an OGG Vorbis clip"), std::string::npos) << r->GetError();
    // The first clip is good, yet it is neither handed out nor registered: a load succeeds as a
    // whole or not at all.
    EXPECT_TRUE(r->GetClips().empty());
    EXPECT_EQ(Assets::Get<engine::AudioClip>("hello_en_us"), nullptr);
}

// A package holding one object template under the name "advert".
std::shared_ptr<AssetBundle> ObjectPackage(const nlohmann::json& object) {
    // Serialised once, so the listing and the entry describe the same bytes.
    const std::string text = object.dump();
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(
        Tar({{"manifest.json", Manifest({Listing("advert", "GameObject", "advert.json", text)})}, {"advert.json", text}}),
        error);
    // ASSERT_TRUE returns without a value and cannot be used in a function that returns one. A
    // null bundle can therefore reach the callers, which assert on it themselves.
    EXPECT_TRUE(bundle) << error;
    return bundle;
}

TEST_F(AssetBundleTest, AnObjectLoadsByNameAsATemplateAndGoesWithItsPackage) {
    // In the nested braces the innermost pair is a field, the next level makes an object of it,
    // and the outer level makes an array with that one child.
    auto bundle = ObjectPackage({{"name", "advert"}, {"children", {{{"name", "Panel"}}}}});
    ASSERT_TRUE(bundle);
    // An unknown name still yields a request, which ends with an error. It is pending together
    // with the good one and must not disturb it.
    auto missing = bundle->LoadAssetAsync("banner", AssetBundleAssetType::GameObject);
    auto r = bundle->LoadAssetAsync("advert", AssetBundleAssetType::GameObject);
    Finish(rt, missing);
    Finish(rt, r);
    EXPECT_NE(missing->GetError().find("no GameObject 'banner'"), std::string::npos) << missing->GetError();
    ASSERT_EQ(r->GetError(), "");
    ASSERT_EQ(r->GetObjects().size(), 1u);
    engine::GameObject* advert = r->GetObjects()[0].Get();
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->GetName(), "advert");
    EXPECT_NE(advert->GetTransform()->Find("Panel"), nullptr);
    bundle->Unload(false);
    // Destruction can wait for the end of a frame, so the check below would prove little without
    // running one.
    rt.Frame();
    EXPECT_NE(r->GetObjects()[0].Get(), nullptr);  // kept for the caller to copy
}

// Objects come from outside: behaviour of the app is refused wherever it sits, and nothing is built.
TEST_F(AssetBundleTest, AnObjectBringingBehaviourIsRefused) {
    // The second and third rows put the refused part in a child, so looking at the top object
    // alone would miss it. The last row is valid JSON of the wrong kind.
    const struct {
        const char* name;
        const char* object;
        const char* cause;
    } cases[] = {
        {"script", R"({"name": "a", "components": [{"type": "TovanaSetupController"}]})",
         "the component 'TovanaSetupController'"},
        {"call",
         R"({"name": "a", "children": [{"name": "b", "components": [{"type": "Button", "fields": {"m_OnClick":
             {"m_PersistentCalls": [{"m_MethodName": "ResetScenes"}]}}}]}]})",
         "persistent calls"},
        {"template", R"({"name": "a", "children": [{"template": "Tovana/MainMenuPanelsLandscape"}]})", "a template"},
        {"not an object", "[]", "not a JSON object"},
    };
    for (const auto& c : cases) {
        auto bundle = ObjectPackage(nlohmann::json::parse(c.object));
        // The package itself opens in every case, since its listing matches its bytes; the refusal
        // comes with the load.
        ASSERT_TRUE(bundle) << c.name;
        auto r = bundle->LoadAllAssetsAsync(AssetBundleAssetType::GameObject);
        Finish(rt, r);
        EXPECT_NE(r->GetError().find(c.cause), std::string::npos) << c.name << ": " << r->GetError();
        EXPECT_TRUE(r->GetObjects().empty()) << c.name;
    }
}

// The local backend's sheet package is far larger than the maker's first buffer: it still comes out whole.
TEST_F(AssetBundleTest, TheBackendsSpriteSheetPackageOpensWithItsSheet) {
    const std::string bytes =
        backend::BundleMaker::SpriteSheets(nlohmann::json::parse(R"([{"name": "DotCards", "cell": 128, "dots": [1, 8]}])"));
    // Guards the premise: with a smaller package the test would pass without reaching the size it
    // is about.
    ASSERT_GT(bytes.size(), 64u * 1024u);
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(Bytes(bytes), error);
    ASSERT_TRUE(bundle) << error;
    auto r = bundle->LoadAllAssetsAsync(AssetBundleAssetType::Texture2D);
    Finish(rt, r);
    ASSERT_EQ(r->GetTextures().size(), 1u) << r->GetError();
    const engine::Texture2D& sheet = *r->GetTextures()[0];
    EXPECT_EQ(sheet.name, "DotCards");
    // Two cards of 128 pixels side by side are 256 wide, so their middles lie at x = 64 and x =
    // 128 + 64 = 192.
    EXPECT_EQ(sheet.width, 256);
    EXPECT_EQ(sheet.GetPixel(64, 64).a, 1.0f);   // the one dot in the middle of the first card
    EXPECT_EQ(sheet.GetPixel(192, 64).a, 0.0f);  // eight dots leave the second card's middle clear
}

}  // namespace
