#pragma once
// Runs the real executable and keeps what a user would see of it: the exit
// status and both output streams. XDG_RUNTIME_DIR is removed, since Qt would
// complain about it on standard error, which the tests compare.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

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

}  // namespace lexivane::essai
