/*
 * Runs a throwaway cupsd for tests and drives it through the CUPS command-line tools and libcups.
 * One socket path, chosen during static initialization, is shared through the environment by the
 * server, the tools and the libcups calls. The constructor writes the configuration under its own
 * temporary directory, starts cupsd and polls the socket until a connection succeeds. Queues are
 * then added, jobs printed by the test, and their output files or attributes read back. The
 * destructor stops the server before the directory goes away.
 */
#include "SpouleurPrive.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cups/cups.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace lexivane::essai {

namespace {

const char* const PiloteGeneriquePdf = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

// One socket path per process, set in CUPS_SERVER before main: libcups
// keeps the server it first reads, and Qt asks for printers early.
class SocketPrive {
public:
    SocketPrive()
    {
        // mkdtemp replaces the six X in place, so it needs a writable buffer of its own;
        // afterwards modele holds the real directory name.
        std::string modele = (std::filesystem::temp_directory_path() / "lexivane-cups-XXXXXX").string();
        if (mkdtemp(modele.data()) != nullptr) {
            dossier_ = modele;
            chemin_ = modele + "/cups.sock";
        } else {
            // With no directory, the path is one nothing listens on, so printing calls fail
            // instead of falling back to the machine's server. dossier_ stays empty, which tells
            // the destructor there is nothing to remove.
            chemin_ = "/nonexistent/lexivane-cups.sock";
        }
        // The final 1 overwrites a value inherited from the shell; child processes started later
        // inherit the new one.
        setenv("CUPS_SERVER", chemin_.c_str(), 1);
        setenv("CUPS_SERVERROOT", dossier_.empty() ? "/nonexistent" : dossier_.c_str(), 1);
        // A default queue named in the environment would be looked for there.
        unsetenv("LPDEST");
        unsetenv("PRINTER");
    }
    ~SocketPrive()
    {
        if (!dossier_.empty()) {
            std::error_code ignore;
            std::filesystem::remove_all(dossier_, ignore);
        }
    }
    const std::string& Chemin() const { return chemin_; }
    std::string OptionsCommunes() const { return dossier_ + "/lpoptions"; }

private:
    std::string dossier_;
    std::string chemin_;
};

const SocketPrive& LaSocket()
{
    // Built on first call, so another static initializer that gets here before SocketAvantMain
    // still finds the environment set. Its destructor removes the directory at normal process
    // exit.
    static const SocketPrive socket;
    return socket;
}

// Exists only for its initializer, which calls LaSocket while statics are initialized; the comma
// operator drops the reference and yields true.
[[maybe_unused]] const bool SocketAvantMain = (LaSocket(), true);

// True once something accepts a connection on the path. No request is sent, and a missing or
// abandoned socket file simply gives false.
bool Repond(const std::string& chemin)
{
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // The structure starts zeroed, so copying at most size - 1 bytes leaves a terminating null.
    std::strncpy(adresse.sun_path, chemin.c_str(), sizeof(adresse.sun_path) - 1);
    const bool ok = ::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse)) == 0;
    ::close(s);
    return ok;
}

bool Ecrire(const QString& chemin, const QString& texte)
{
    QFile f(chemin);
    // Sizes are compared in UTF-8 bytes, not characters: "é" is one QChar but two bytes. A short
    // write counts as failure.
    return f.open(QIODevice::WriteOnly) && f.write(texte.toUtf8()) == texte.toUtf8().size();
}

} // namespace

SpouleurPrive::SpouleurPrive()
{
    const QString socket = QString::fromStdString(LaSocket().Chemin());
    if (!dossier_.isValid()) {
        erreur_ = QStringLiteral("pas de dossier temporaire");
        return;
    }
    const QString d = dossier_.path();
    // cupsd runs its filters as another user: they must reach the spool.
    QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                 | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                 | QFileDevice::ExeOther);
    for (const char* sous : {"spool", "tmp", "cache", "state", "log", "sorties"})
        QDir(d).mkpath(QString::fromLatin1(sous));
    // The hexadecimal digits follow Qt's flag layout, one digit each for owner, user, group and
    // other; 7 is read, write and execute.
    QFile::setPermissions(d + QStringLiteral("/tmp"), QFileDevice::Permissions(0x7777));
    QFile::setPermissions(d + QStringLiteral("/sorties"), QFileDevice::Permissions(0x7777));
    // The second file is written only if the first succeeded. arg replaces every %1 at once, so
    // the directory is given a single time.
    const bool ecrit =
        Ecrire(d + QStringLiteral("/cupsd.conf"),
               QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nDefaultAuthType None\nWebInterface No\n"
                              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                              "  </Limit>\n</Policy>\n")
                   .arg(socket))
        && Ecrire(d + QStringLiteral("/cups-files.conf"),
                  QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                                 "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                 "PageLog %1/log/page_log\nFileDevice Yes\nSandboxing Relaxed\n")
                      .arg(d));
    if (!ecrit) {
        erreur_ = QStringLiteral("configuration non écrite dans %1").arg(d);
        return;
    }
    // The path is the same for every spooler of the process, so a socket file left by an earlier
    // one is cleared before cupsd binds it. For the same reason two spoolers must not be alive
    // together.
    QFile::remove(socket);
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground and remains the direct child of QProcess, which the
    // state checks and terminate rely on.
    cupsd_.start(QStringLiteral("cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/cupsd.conf"),
                                           QStringLiteral("-s"), d + QStringLiteral("/cups-files.conf")});
    if (!cupsd_.waitForStarted(5000)) {
        erreur_ = QStringLiteral("cupsd ne démarre pas (paquet cups absent ?)");
        return;
    }
    const QDeadlineTimer limite(15000);
    while (!Repond(socket.toStdString())) {
        // A cupsd that exits early, on a bad configuration for instance, ends the wait at once;
        // its merged output becomes the error text.
        if (limite.hasExpired() || cupsd_.state() != QProcess::Running) {
            erreur_ = QStringLiteral("cupsd ne répond pas : %1").arg(QString::fromLocal8Bit(cupsd_.readAll()));
            return;
        }
        QThread::msleep(20);
    }
}

SpouleurPrive::~SpouleurPrive()
{
    QFile::remove(QString::fromStdString(LaSocket().OptionsCommunes()));
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        // cupsd gets ten seconds to end by itself before being killed. It must be gone before
        // dossier_, destroyed after this body, deletes the files it uses.
        if (!cupsd_.waitForFinished(10000))
            cupsd_.kill();
        cupsd_.waitForFinished(5000);
    }
}

bool SpouleurPrive::Commande(const QString& programme, const QStringList& arguments, QString* sortie)
{
    QProcess p;
    p.start(programme, arguments);
    // Also false when the program cannot be started, so a missing tool is reported like a timeout.
    if (!p.waitForFinished(30000))
        return false;
    if (sortie != nullptr)
        *sortie = QString::fromLocal8Bit(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool SpouleurPrive::AjouterFile(const QString& nom, bool parDefaut, const QString& papier)
{
    // AttendreSortie rebuilds this same path from the queue name; change both together.
    const QString sortie = dossier_.filePath(QStringLiteral("sorties/%1.pdf").arg(nom));
    // -E must follow -p: there it enables the queue and accepts jobs, while before it lpadmin
    // takes it as a request for encryption.
    return Commande(QStringLiteral("lpadmin"),
                    {QStringLiteral("-p"), nom, QStringLiteral("-E"), QStringLiteral("-v"),
                     QStringLiteral("file://") + sortie, QStringLiteral("-P"), QString::fromLatin1(PiloteGeneriquePdf),
                     QStringLiteral("-o"), QStringLiteral("PageSize=") + papier})
        && (!parDefaut || Commande(QStringLiteral("lpadmin"), {QStringLiteral("-d"), nom}));
}

bool SpouleurPrive::ArreterFile(const QString& nom, const QString& raison)
{
    QStringList arguments;
    if (!raison.isEmpty())
        arguments << QStringLiteral("-r") << raison;
    return Commande(QStringLiteral("cupsdisable"), arguments << nom);
}

bool SpouleurPrive::SupprimerFile(const QString& nom)
{
    return Commande(QStringLiteral("lpadmin"), {QStringLiteral("-x"), nom});
}

QString SpouleurPrive::AttendreSortie(const QString& nom)
{
    const QString sortie = dossier_.filePath(QStringLiteral("sorties/%1.pdf").arg(nom));
    const QDeadlineTimer limite(30000);
    while (!limite.hasExpired()) {
        QString enCours;
        // An empty listing counts only if lpstat succeeded, and the file must hold data too, since
        // the list is also empty before a job is submitted.
        if (Commande(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"),
                                                QStringLiteral("-o"), nom},
                     &enCours)
            && enCours.trimmed().isEmpty() && QFileInfo(sortie).size() > 0)
            return sortie;
        QThread::msleep(50);
    }
    return {};
}

int SpouleurPrive::NombreTravaux(const QString& nom)
{
    QString travaux;
    Commande(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), nom},
             &travaux);
    // Counts one job per non-empty line: "f-1 ...\nf-2 ...\n" gives 2. If lpstat fails without
    // output, the result is 0.
    return int(travaux.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

std::map<std::string, std::string> SpouleurPrive::AttributsTravail(int travail)
{
    std::map<std::string, std::string> attributs;
    ipp_t* requete = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(travail);
    ippAddString(requete, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    // cupsDoRequest frees the request, so only the response is released here.
    ipp_t* reponse = cupsDoRequest(CUPS_HTTP_DEFAULT, requete, "/");
    if (reponse == nullptr)
        return attributs;
    // The successful statuses are the lowest codes, up to this one; an unknown job gives an error
    // status and leaves the map empty.
    if (ippGetStatusCode(reponse) <= IPP_STATUS_OK_CONFLICTING)
        for (ipp_attribute_t* a = ippFirstAttribute(reponse); a != nullptr; a = ippNextAttribute(reponse))
            if (ippGetName(a) != nullptr && ippGetGroupTag(a) == IPP_TAG_JOB) {
                char valeur[1024];
                ippAttributeString(a, valeur, sizeof(valeur));
                attributs[ippGetName(a)] = valeur;
            }
    ippDelete(reponse);
    return attributs;
}

int SpouleurPrive::DernierTravail(const QString& nom)
{
    cups_job_t* travaux = nullptr;
    // The 0 asks for the jobs of all users, not just the current one. On failure the count is -1,
    // the loop does not run and the result stays 0.
    const int nombre = cupsGetJobs2(CUPS_HTTP_DEFAULT, &travaux, nom.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    int dernier = 0;
    for (int i = 0; i < nombre; ++i)
        dernier = std::max(dernier, travaux[i].id);
    cupsFreeJobs(nombre, travaux);
    return dernier;
}

bool SpouleurPrive::EcrireOptionsCommunes(const QString& lignes)
{
    return Ecrire(QString::fromStdString(LaSocket().OptionsCommunes()), lignes);
}

} // namespace lexivane::essai
