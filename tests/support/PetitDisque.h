#pragma once
// A small disk of our own to fill: a tmpfs mounted in a child process with
// its own mount namespace (as root directly, as an ordinary user through a
// user namespace), so that a full disk is met for real and the mount
// vanishes with the child. The test body runs in that child; its failures
// make the child fail, and the parent test with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lexivane::test {

constexpr std::size_t TaillePage = 4096;
// The child's exit status when it could not mount its tmpfs.
constexpr int SansMontage = 77;

inline bool EcrireFichierSysteme(const char* chemin, const std::string& texte)
{
    const int fd = ::open(chemin, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ecrit = ::write(fd, texte.data(), texte.size()) == ssize_t(texte.size());
    return ::close(fd) == 0 && ecrit;
}

// In a process with one thread only (unshare refuses a user namespace to
// threaded processes): that is why it runs right after fork.
inline bool MonterTmpfs(const std::filesystem::path& point, std::size_t octets)
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        EcrireFichierSysteme("/proc/self/setgroups", "deny");
        if (!EcrireFichierSysteme("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !EcrireFichierSysteme("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const std::string options = "size=" + std::to_string(octets);
    return ::mount("tmpfs", point.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

// Fills the file system of `dossier` with the file "remplissage" until only
// `pagesLibres` pages are left.
inline void Remplir(const std::filesystem::path& dossier, std::size_t pagesLibres)
{
    const int fd = ::open((dossier / "remplissage").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    char page[TaillePage] = {};
    std::size_t pages = 0;
    while (::write(fd, page, sizeof page) == ssize_t(sizeof page))
        ++pages;
    ASSERT_EQ(::ftruncate(fd, off_t(std::max(pages, pagesLibres) - pagesLibres) * off_t(TaillePage)), 0);
    ASSERT_EQ(::close(fd), 0);
}

// The names in a folder, sorted: to check that no draft is left beside.
inline std::vector<std::string> NomsDans(const std::filesystem::path& dossier)
{
    std::vector<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
        noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// Runs `corps` in a child process where `point` (an existing empty folder)
// is a tmpfs of `octets`. False when no tmpfs could be mounted here: the
// caller then skips, saying so.
inline bool DansUnPetitDisque(const std::filesystem::path& point, std::size_t octets,
                              const std::function<void()>& corps)
{
    std::fflush(nullptr);
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        if (!MonterTmpfs(point, octets))
            ::_exit(SansMontage);
        corps();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int statut = 0;
    EXPECT_EQ(::waitpid(enfant, &statut, 0), enfant);
    if (WIFEXITED(statut) && WEXITSTATUS(statut) == SansMontage)
        return false;
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << "le processus au petit disque a échoué";
    return true;
}

} // namespace lexivane::test
