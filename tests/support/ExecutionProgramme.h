#pragma once
// Runs the real executable and keeps what a user would see of it: the exit
// status and both output streams (or, with no reader, how it ended).
// XDG_RUNTIME_DIR is removed, since Qt would complain about it on standard
// error, which the tests compare.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lexivane::essai {

struct Execution {
    int statut = -1;  // -1 when the program did not end normally
    std::string sortie;
    std::string erreurs;
};

// `variables` are set in the program's environment over the test's own.
inline Execution ExecuterProgramme(const QStringList& arguments, int delaiMs = 60'000,
                                   const QProcessEnvironment& variables = {})
{
    QProcess processus;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    for (const QString& nom : variables.keys())
        environnement.insert(nom, variables.value(nom));
    processus.setProcessEnvironment(environnement);
    processus.start(QStringLiteral(LEXIVANE_BINARY_DIR "/lexivane96"), arguments);
    EXPECT_TRUE(processus.waitForFinished(delaiMs));
    return {processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1,
            processus.readAllStandardOutput().toStdString(), processus.readAllStandardError().toStdString()};
}

// Runs the program writing into a pipe whose reader has gone, with SIGPIPE
// ignored as some parents leave it; its wait status and its messages (kept
// in a file of `dossier`).
inline std::pair<int, std::string> ExecuterSansLecteur(const std::vector<std::string>& arguments,
                                                       const std::string& dossier)
{
    const std::string erreurs = dossier + "/erreurs-sans-lecteur.txt";
    int tube[2];
    EXPECT_EQ(::pipe(tube), 0);
    ::close(tube[0]);
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::signal(SIGPIPE, SIG_IGN);
        ::dup2(tube[1], 1);
        const int fd = ::open(erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        std::vector<char*> argv{const_cast<char*>(LEXIVANE_BINARY_DIR "/lexivane96")};
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::unsetenv("XDG_RUNTIME_DIR");
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(tube[1]);
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    std::ifstream f(erreurs, std::ios::binary);
    return {statut, std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>())};
}

}  // namespace lexivane::essai
