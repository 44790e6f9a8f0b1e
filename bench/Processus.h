#pragma once
// Runs a program as a user runs it, whole process, and reports its wall time,
// its peak memory and whether it succeeded.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace lexivane {

struct Execution {
    double secondes = 0;
    double picMo = 0;
    bool reussie = false;
};

// Standard output goes to `sortie`, standard error nowhere.
inline Execution Lancer(const std::vector<std::string>& arguments, const std::string& sortie = "/dev/null")
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    Execution execution;
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0)
        return execution;
    int etat = 0;
    rusage usage{};
    wait4(pid, &etat, 0, &usage);
    execution.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    execution.picMo = double(usage.ru_maxrss) / 1024.0;
    execution.reussie = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
    return execution;
}

} // namespace lexivane
