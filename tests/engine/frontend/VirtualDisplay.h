/*
 * Gives a test a private X server. The constructor starts Xvfb and blocks until its socket appears
 * or the wait runs out, so check Ready before use. The test's own DISPLAY stays unchanged;
 * programs reach the server through the entry from Env.
 */
#pragma once

#include "RunApp.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

// An Xvfb display of its own for one test, started and stopped by its process id.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // Starting at a number taken from the process id keeps parallel tests apart: process 1234
        // begins at 124. Numbers with a socket or lock file are skipped.
        for (int n = 90 + int(getpid() % 50); n < 200 && pid_ < 0; ++n) {
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            display_ = ":" + std::to_string(n);
            pid_ = Spawn({"/usr/bin/Xvfb", display_, "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, {},
                         std::string(HOSPITAL_TEST_OUTPUT) + "/xvfb.log");
            // Waits at most 200 times 50 ms, 10 s.
            for (int i = 0; i < 200 && pid_ > 0 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ready_ = pid_ > 0 && std::filesystem::exists(socket);
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            Wait(pid_);
        }
    }
    bool Ready() const { return ready_; }
    std::string Env() const { return "DISPLAY=" + display_; }
    const std::string& Name() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    bool ready_ = false;
};
