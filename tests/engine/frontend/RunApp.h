#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

// Runs a program with arguments and extra environment entries ("NAME=value"), its output into `logPath`. Returns
// its process id (waited for by Wait), or -1.
inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, const std::string& logPath) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string s = *e;
        bool replaced = false;
        for (const auto& x : extraEnv) replaced |= s.substr(0, s.find('=')) == x.substr(0, x.find('='));
        if (!replaced) env.push_back(s);
    }
    for (const auto& x : extraEnv) env.push_back(x);
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0].c_str(), &fa, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// The exit status of `pid`, or -1 when it did not exit normally.
inline int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `hospital` with `args`, a fresh data folder under the test output; its exit status.
inline int RunHospital(const std::string& name, std::vector<std::string> args, const std::vector<std::string>& env = {}) {
    std::string data = std::string(HOSPITAL_TEST_OUTPUT) + "/" + name + "-data";
    std::filesystem::remove_all(data);
    args.insert(args.begin(), HOSPITAL_EXE);
    args.push_back("--data");
    args.push_back(data);
    pid_t pid = Spawn(args, env, std::string(HOSPITAL_TEST_OUTPUT) + "/" + name + ".log");
    return pid < 0 ? -1 : Wait(pid);
}

inline std::string Script(const std::string& name) {
    return std::string(HOSPITAL_SOURCE_DIR) + "/tests/engine/frontend/scripts/" + name + ".script";
}
