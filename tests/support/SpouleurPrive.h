#pragma once
// A print spooler of the test's own: a cupsd with its configuration, spool,
// logs and job output in a temporary directory, reached through its own
// socket. The process's CUPS_SERVER points at that socket from before main,
// so that no test, and no program a test starts, reaches the machine's
// printers, even before a spooler runs (nothing then answers: no printer).
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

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
    // generic PDF driver, A4 paper), enabled and accepting jobs.
    bool AjouterFile(const QString& nom, bool parDefaut);
    bool ArreterFile(const QString& nom);
    bool SupprimerFile(const QString& nom);
    // The PDF the queue's last job became, once no job is left pending
    // (empty after 30 s).
    QString AttendreSortie(const QString& nom);
    // The jobs the spooler has taken for the queue, pending or done.
    int NombreTravaux(const QString& nom);

private:
    bool Commande(const QString& programme, const QStringList& arguments, QString* sortie = nullptr);

    QTemporaryDir dossier_;
    QProcess cupsd_;
    QString erreur_;
};

} // namespace lexivane::essai
