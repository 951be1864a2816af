#pragma once

#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

extern char** environ;

namespace media {

inline std::string Output(const std::string& name) { return std::string(HOSPITAL_TEST_OUTPUT) + "/" + name; }

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Steps the engine's frames until `done` holds. Decoding and pages run beside the test clock, so between frames
// the test gives them a moment; `wallSeconds` bounds how long that may take in all.
inline bool FramesUntil(engine::testing::TestRuntime& rt, const std::function<bool()>& done, double wallSeconds = 20.0,
                        int sleepMicros = 2000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        rt.Frame();
        if (sleepMicros > 0) std::this_thread::sleep_for(std::chrono::microseconds(sleepMicros));
    }
    return true;
}

// An X server of the test's own (Xvfb), started and stopped by its process id; DISPLAY points at it meanwhile.
class VirtualDisplay {
public:
    VirtualDisplay() {
        for (int n = 200 + int(getpid() % 300); n < 600 && pid_ < 0; ++n) {
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            std::string display = ":" + std::to_string(n), log = Output("xvfb-" + std::to_string(getpid()) + ".log");
            const char* argv[] = {"/usr/bin/Xvfb", display.c_str(), "-screen", "0", "2600x1500x24", "-nolisten", "tcp",
                                  nullptr};
            posix_spawn_file_actions_t fa;
            posix_spawn_file_actions_init(&fa);
            posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            posix_spawn_file_actions_adddup2(&fa, 1, 2);
            if (posix_spawn(&pid_, argv[0], &fa, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
            posix_spawn_file_actions_destroy(&fa);
            for (int i = 0; i < 200 && pid_ > 0 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
            if (pid_ > 0 && std::filesystem::exists(socket)) {
                setenv("DISPLAY", display.c_str(), 1);
                unsetenv("WAYLAND_DISPLAY");
                ready_ = true;
            }
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    bool Ready() const { return ready_; }

    // One display for the whole test program, made on first use and stopped when every test has run: GTK stays
    // connected to the display it started on, so it must outlive every test.
    static VirtualDisplay& Shared() {
        static VirtualDisplay* display = [] {
            auto* d = new VirtualDisplay();
            ::testing::AddGlobalTestEnvironment(new Stopper(d));
            return d;
        }();
        return *display;
    }

private:
    struct Stopper : ::testing::Environment {
        explicit Stopper(VirtualDisplay* d) : display(d) {}
        void TearDown() override { delete display; }
        VirtualDisplay* display;
    };
    pid_t pid_ = -1;
    bool ready_ = false;
};

}  // namespace media
