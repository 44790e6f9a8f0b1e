#pragma once
// A folder that refuses new files while its files stay writable. Root ignores
// the mode bits, so as root the action runs in a child process under an
// unprivileged user that owns the folder; as anyone else it runs here.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lexivane::test {

// True when `action` returned true with `dossier` closed to new files.
inline bool DansUnDossierFerme(const std::filesystem::path& dossier, const std::function<bool()>& action)
{
    constexpr uid_t Personne = 65534;
    const bool racine = ::geteuid() == 0;
    if (racine) {
        for (const auto& entree : std::filesystem::recursive_directory_iterator(dossier))
            EXPECT_EQ(::chown(entree.path().c_str(), Personne, Personne), 0);
        EXPECT_EQ(::chown(dossier.c_str(), Personne, Personne), 0);
    }
    ::chmod(dossier.c_str(), 0555);
    bool reussi = false;
    if (!racine) {
        try {
            reussi = action();
        } catch (...) {
        }
    } else {
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            // The child never returns into the test runner, whatever happens.
            bool fait = false;
            try {
                fait = ::setgroups(0, nullptr) == 0 && ::setresgid(Personne, Personne, Personne) == 0
                    && ::setresuid(Personne, Personne, Personne) == 0 && action();
            } catch (...) {
            }
            ::_exit(fait ? 0 : 1);
        }
        int statut = 0;
        reussi = enfant > 0 && ::waitpid(enfant, &statut, 0) == enfant && WIFEXITED(statut)
            && WEXITSTATUS(statut) == 0;
    }
    ::chmod(dossier.c_str(), 0755);
    return reussi;
}

} // namespace lexivane::test
