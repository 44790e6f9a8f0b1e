#pragma once
// Runs a program as a user runs it, whole process, and reports its wall time,
// its peak memory and whether it succeeded.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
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
    // The child's own high-water mark, read while it runs by a thread of its
    // own (the peak that wait4 reports starts from this process's, which the
    // child's execve inherits). The end is taken as the child ends, not at
    // the next turn of a polling loop, which would add up to a sleep's length
    // to a run of a few milliseconds.
    std::atomic<bool> fini = false;
    long picKo = 0;
    std::thread releve([&] {
        const std::string statut = "/proc/" + std::to_string(pid) + "/status";
        while (!fini) {
            std::ifstream fichier(statut);
            for (std::string ligne; std::getline(fichier, ligne);)
                if (ligne.starts_with("VmHWM:"))
                    picKo = std::max(picKo, std::stol(ligne.substr(6)));
            usleep(1000);
        }
    });
    int etat = 0;
    // A zombie keeps no memory: the last reading before the end stands.
    siginfo_t info{};
    waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT);
    const auto fin = std::chrono::steady_clock::now();
    fini = true;
    releve.join();
    waitpid(pid, &etat, 0);
    execution.secondes = std::chrono::duration<double>(fin - debut).count();
    execution.picMo = double(picKo) / 1024.0;
    execution.reussie = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
    return execution;
}

} // namespace lexivane
