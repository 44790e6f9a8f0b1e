#pragma once
// A working folder of the fuzzing process, in memory when the system has one,
// removed at exit. Drafts of the code under test go there too (TMPDIR).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace lexivane::fuzz {

inline const std::filesystem::path& Dossier()
{
    // Never destroyed, so that the exit handler still finds it.
    static const std::filesystem::path* const dossier = [] {
        const std::filesystem::path racine = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        auto* d = new std::filesystem::path(racine / ("lexivane-fuzz-" + std::to_string(getpid())));
        std::filesystem::create_directories(*d);
        setenv("TMPDIR", d->c_str(), 1);
        std::atexit([] {
            std::error_code erreur;
            std::filesystem::remove_all(Dossier(), erreur);
        });
        return d;
    }();
    return *dossier;
}

inline void Ecrire(const std::filesystem::path& fichier, const std::string& octets)
{
    std::ofstream(fichier, std::ios::binary | std::ios::trunc) << octets;
}

} // namespace lexivane::fuzz
