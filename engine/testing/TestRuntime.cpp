/*
 * Sets up and tears down an engine runtime for one test, and drives its frames by hand. The
 * constructor first resets what outlives a single runtime (log entries, cached assets, random
 * state) and then creates the runtime; the destructor undoes this in reverse. Step and Frames run
 * frames with a settle on both sides, and the log queries read the shared Debug entries.
 */
#include "engine/testing/TestRuntime.h"

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/TimeLockstep.h"

#include <cstdlib>
#include <filesystem>

namespace engine::testing {

namespace {
// The environment variable wins over the compiled-in path; with neither, paths are relative to the
// working directory.
std::string SourceDir() {
    if (const char* env = std::getenv("HOSPITAL_SOURCE_DIR")) return env;
#ifdef HOSPITAL_TESTING_SOURCE_DIR
    return HOSPITAL_TESTING_SOURCE_DIR;
#else
    return ".";
#endif
}

std::string MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "hospital-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return (std::filesystem::temp_directory_path() / "hospital-test").string();
    return buf.data();
}
}  // namespace

// Touches no disk: a caller may change other fields and still get a temporary folder from the
// constructor.
engine::RuntimeSettings TestRuntime::Defaults() {
    engine::RuntimeSettings s;
    s.assetRoot = SourceDir() + "/assets";
    s.persistentDataPath.clear();  // filled by the constructor
    return s;
}

TestRuntime::TestRuntime(engine::RuntimeSettings settings) {
    // Only a folder made here is marked as owned; one given by the caller survives the destructor.
    if (settings.persistentDataPath.empty()) {
        settings.persistentDataPath = MakeTempDir();
        ownsDataPath_ = true;
    }
    dataPath_ = settings.persistentDataPath;
    // Cleared before the runtime exists, so whatever its start-up logs can still be queried.
    engine::Debug::SetStderrMuted(true);
    engine::Debug::ClearEntries();
    engine::Assets::Clear();
    engine::Random::InitState(0);
    runtime_ = std::make_unique<engine::Runtime>(std::move(settings));
}

TestRuntime::~TestRuntime() {
    if (lockstep_) engine::TimeLockstep::Stop();
    // The runtime goes before its data folder, which it may use until it ends.
    runtime_.reset();
    engine::Assets::Clear();
    if (ownsDataPath_) {
        std::error_code ec;
        std::filesystem::remove_all(dataPath_, ec);
    }
}

std::string TestRuntime::AssetRoot() const { return runtime_->Settings().assetRoot; }

void TestRuntime::Lockstep(std::vector<std::string> heldOrigins, double limitSeconds) {
    engine::TimeLockstep::Start(std::move(heldOrigins), limitSeconds);
    lockstep_ = true;
}

void TestRuntime::Step(float seconds) {
    // Step(0.05) at 0.02 runs frames of 0.02, 0.02 and 0.01; the 1e-6 limit keeps rounding residue
    // from adding another.
    double remaining = seconds;
    while (remaining > 1e-6) {
        float d = float(std::min<double>(frameTime_, remaining));
        engine::TimeLockstep::Settle();
        runtime_->Frame(d);
        engine::TimeLockstep::Settle();
        remaining -= d;
    }
}

void TestRuntime::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::TimeLockstep::Settle();
        runtime_->Frame(frameTime_);
        engine::TimeLockstep::Settle();
    }
}

bool TestRuntime::HasLog(std::string_view text) const {
    for (auto& e : engine::Debug::Entries())
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

bool TestRuntime::HasLog(std::string_view text, engine::LogSeverity severity) const {
    for (auto& e : engine::Debug::Entries())
        if (e.severity == severity && e.text.find(text) != std::string::npos) return true;
    return false;
}

// Counts entries, not occurrences: one entry holding the text twice adds 1.
int TestRuntime::CountLogs(std::string_view text) const {
    int n = 0;
    for (auto& e : engine::Debug::Entries())
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

std::string TestRuntime::LogText() const {
    std::string out;
    for (auto& e : engine::Debug::Entries()) out += e.text + "\n";
    return out;
}

}  // namespace engine::testing
