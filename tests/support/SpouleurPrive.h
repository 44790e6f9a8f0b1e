#pragma once
// A print spooler of the test's own: a cupsd with its configuration, spool,
// logs and job output in a temporary directory, reached through its own
// socket. The process's CUPS_SERVER points at that socket from before main,
// so that no test, and no program a test starts, reaches the machine's
// printers, even before a spooler runs (nothing then answers: no printer).
// CUPS_SERVERROOT points beside it too: the machine's own lpoptions are not
// read, and a test may write options there for every queue.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace lexivane::essai {

class SpouleurPrive {
public:
    // Starts cupsd and waits until it answers; Erreur() says why not.
    SpouleurPrive();
    ~SpouleurPrive();
    SpouleurPrive(const SpouleurPrive&) = delete;
    SpouleurPrive& operator=(const SpouleurPrive&) = delete;

    bool Pret() const { return erreur_.isEmpty(); }
    const QString& Erreur() const { return erreur_; }

    // A queue that writes each job as a PDF file (a file: device with the
    // generic PDF driver, A4 paper unless told), enabled and accepting jobs.
    bool AjouterFile(const QString& nom, bool parDefaut, const QString& papier = QStringLiteral("A4"));
    // Stops the queue, with the reason an administrator gives, if any.
    bool ArreterFile(const QString& nom, const QString& raison = {});
    bool SupprimerFile(const QString& nom);
    // The PDF the queue's last job became, once no job is left pending
    // (empty after 30 s).
    QString AttendreSortie(const QString& nom);
    // The jobs the spooler has taken for the queue, pending or done.
    int NombreTravaux(const QString& nom);
    // The attributes of the spooler's job of that number, as text (empty
    // when there is no such job).
    std::map<std::string, std::string> AttributsTravail(int travail);
    // The number of the last job the spooler took for the queue; 0 if none.
    int DernierTravail(const QString& nom);

    // The options file every program of this process and its children reads
    // for every user ("Dest file/instance option=valeur ..." lines); removed
    // with the spooler.
    static bool EcrireOptionsCommunes(const QString& lignes);

private:
    bool Commande(const QString& programme, const QStringList& arguments, QString* sortie = nullptr);

    QTemporaryDir dossier_;
    QProcess cupsd_;
    QString erreur_;
};

} // namespace lexivane::essai
