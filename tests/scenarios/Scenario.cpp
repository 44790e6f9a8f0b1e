/*
 * Runs a copied program on a private X server and observes it from outside, through short helper
 * processes: xdotool for windows, focus and input, import for pixels. SetUp has to obtain
 * affichage_ first, since the program and the helpers receive it as their DISPLAY. Demarrer then
 * fills programme_, and the waits for windows, focus and stable pictures poll through Attendre,
 * which gives up early once that process has ended. TearDown stops the program, reads its logs
 * while the temporary folder still exists, and stops the server last.
 */
#include "Scenario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <iostream>
#include <thread>

namespace lexivane::scenario {

namespace {

const QString Source = QStringLiteral(LEXIVANE_BINARY_DIR);

// Waits that are only pauses: the program under valgrind runs some 25
// times slower.
constexpr int FacteurValgrind = 25;

// Shared by the program, xdotool and import, so that all three address the same server. The rest
// of the test process's environment passes through unchanged.
QProcessEnvironment EnvironnementAffichage(const QString& affichage, const QString& execution)
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // The tests run on the offscreen platform; the program must use the X
    // server of its scenario.
    environnement.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environnement.insert(QStringLiteral("DISPLAY"), affichage);
    environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution);
    return environnement;
}

// The abstract socket names in use on this machine, one a line.
QString SocketsAbstraites()
{
    // When the table cannot be read the result is empty and rules out no number; DemarrerXvfb
    // still looks at the socket and lock files.
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    QString noms;
    // Abstract names are shown with a leading @ after a space. A row ending in "
    // @/tmp/.X11-unix/X250" adds "@/tmp/.X11-unix/X250" and a newline: the space is dropped, the @
    // kept. Rows without such a name add nothing.
    for (const QByteArray& ligne : table.readAll().split('\n'))
        if (const qsizetype arobase = ligne.indexOf(" @"); arobase >= 0)
            noms += QString::fromLatin1(ligne.mid(arobase + 1).trimmed()) + QLatin1Char('\n');
    return noms;
}

// Copies only the files directly inside the source; subfolders are skipped. QFile::copy does not
// overwrite, so a file already present in the target gives false, and the copies made before it
// stay.
bool CopierDossier(const QString& source, const QString& cible)
{
    if (!QDir().mkpath(cible))
        return false;
    for (const QFileInfo& fichier : QDir(source).entryInfoList(QDir::Files))
        if (!QFile::copy(fichier.filePath(), cible + QLatin1Char('/') + fichier.fileName()))
            return false;
    return true;
}

} // namespace

// Compares channel by channel, limit included, and ignores alpha. With a tolerance of 8, (8, 8,
// 247) is close to pure blue (0, 0, 255), but (9, 0, 255) is not.
bool CouleurProche(QRgb a, QRgb b, int ecart)
{
    return std::abs(qRed(a) - qRed(b)) <= ecart && std::abs(qGreen(a) - qGreen(b)) <= ecart &&
           std::abs(qBlue(a) - qBlue(b)) <= ecart;
}

int PixelsDeBande(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The || binds tighter than the ?:, so a pixel near either colour adds exactly 1.
            n += CouleurProche(p, qRgb(0, 0, 255)) || CouleurProche(p, qRgb(255, 0, 0)) ? 1 : 0;
        }
    return n;
}

// A failed ASSERT leaves SetUp at once; the test body is then skipped but TearDown still runs,
// which is why it accepts a null programme_ or xvfb_.
void Scenario::SetUp()
{
    ASSERT_TRUE(dossier_.isValid());
    // Only the variable's presence counts: a value of 0 also turns valgrind on.
    valgrind_ = qEnvironmentVariableIsSet("LEXIVANE_SCENARIO_VALGRIND");
    facteur_ = valgrind_ ? FacteurValgrind : 1;
    const QString programme = DossierProgramme();
    ASSERT_TRUE(QDir().mkpath(programme));
    // The program and its library of windows, which it finds beside itself.
    for (const QString& fichier : {QStringLiteral("/lexivane96"), QStringLiteral("/liblexivane96-affichage.so")})
        ASSERT_TRUE(QFile::copy(Source + fichier, programme + fichier));
    ASSERT_TRUE(QFile::copy(Source + QStringLiteral("/Lexivane 96.html"),
                            programme + QStringLiteral("/Lexivane 96.html")));
    ASSERT_TRUE(CopierDossier(Source + QStringLiteral("/GRILLES"), programme + QStringLiteral("/GRILLES")));
    const QString execution = dossier_.path() + QStringLiteral("/execution");
    ASSERT_TRUE(QDir().mkpath(execution));
    // XDG_RUNTIME_DIR is expected to be accessible to its owner alone, and mkpath alone does not
    // ensure that.
    QFile::setPermissions(execution, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    execution_ = execution;

    // A server that ends at once or shares a socket (its number was taken)
    // is replaced.
    for (int essai = 0; essai < 10 && affichage_.isEmpty(); ++essai)
        DemarrerXvfb();
    ASSERT_FALSE(affichage_.isEmpty()) << "pas de serveur Xvfb";
}

// Makes one attempt. It reports success only by setting affichage_, at the very end; a failed
// attempt leaves it empty, and SetUp's loop then calls again with a new draw.
void Scenario::DemarrerXvfb()
{
    // A display number of our own, far above those Xvfb picks by itself and
    // without a socket already: the lock files of other servers on this
    // machine may be gone, and Xvfb would then take a number in use.
    // A server also listens on an abstract socket, which clients try first:
    // a number whose abstract socket is taken would send our program to
    // another test's server.
    static std::mt19937 hasard(std::random_device{}());
    // Taken once, before the draws. A socket that another server opens after this moment is caught
    // by the checks made once Xvfb runs.
    const QString prises = SocketsAbstraites();
    int numero = 0;
    // Draws until a number has no socket file, no lock file and no abstract socket. The newline at
    // the end of the searched name makes the match whole: X250 in the table does not rule out
    // 2500, nor the reverse.
    do
        numero = std::uniform_int_distribution<int>(200, 5000)(hasard);
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(numero)) ||
           QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(numero)) ||
           prises.contains(QStringLiteral("@/tmp/.X11-unix/X%1\n").arg(numero)));
    const QString journal = dossier_.path() + QStringLiteral("/xvfb.txt");
    // All attempts append to one log. Remembering where this one begins keeps an "already running"
    // left by an earlier attempt from condemning the new server. The size is 0 while the file does
    // not exist.
    const qint64 debutJournal = QFileInfo(journal).size();
    xvfb_ = std::make_unique<QProcess>();
    xvfb_->setStandardErrorFile(journal, QIODevice::Append);
    // With -displayfd Xvfb writes the number once it accepts clients. It
    // must not reset when its last client leaves: each xdotool is a client,
    // and a program connecting during a reset is refused.
    xvfb_->start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(numero), QStringLiteral("-displayfd"),
                                          QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("%1x%2x24").arg(TailleEcran().width()).arg(TailleEcran().height()),
                                          QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!xvfb_->waitForStarted(10000))
        return;
    // The number may arrive in pieces, so reading goes on up to the newline. If the server ends or
    // stays silent for 10 seconds the loop stops, and the incomplete answer fails the comparison
    // below.
    QByteArray pret;
    while (!pret.contains('\n') && xvfb_->waitForReadyRead(10000))
        pret += xvfb_->readAllStandardOutput();
    // A server that lost the race for one of its sockets still starts, on
    // the other one: it is not ours alone.
    QFile sortie(journal);
    const bool socketRefusee = sortie.open(QIODevice::ReadOnly) && sortie.seek(debutJournal) &&
                               sortie.readAll().contains("already running");
    // For number 731 the server must have answered exactly 731. The wait comes after the cheaper
    // tests and is expected to time out: a server still running 300 ms later is accepted.
    if (pret.trimmed() == QByteArray::number(numero) && !socketRefusee && !xvfb_->waitForFinished(300) &&
        xvfb_->state() == QProcess::Running) {
        affichage_ = QStringLiteral(":%1").arg(numero);
        return;
    }
    // The rejected server is ended and reaped here, so that it is gone before the next attempt
    // replaces xvfb_.
    xvfb_->kill();
    xvfb_->waitForFinished(5000);
}

// Only stored here and applied by Lancer: a program already running does not see it, while later
// starts keep it until the same name is set again.
void Scenario::DefinirEnvironnement(const QString& nom, const QString& valeur)
{
    environnementProgramme_.insert(nom, valeur);
}

void Scenario::Arreter()
{
    // Makes a second call harmless, as when a test stops the program and TearDown calls again. It
    // also leaves arrete_ untouched for a program that ended by itself, which TearDown relies on
    // for its report.
    if (programme_ == nullptr || programme_->state() == QProcess::NotRunning)
        return;
    arrete_ = true;
    programme_->terminate();
    // The program gets 5 seconds to end after the polite request, 125 under valgrind, before it is
    // killed.
    if (!programme_->waitForFinished(5000 * facteur_)) {
        programme_->kill();
        programme_->waitForFinished(5000);
    }
}

void Scenario::TearDown()
{
    // Has to come first: the valgrind log is complete only once the process has ended.
    Arreter();
    if (valgrind_ && programme_ != nullptr)
        VerifierValgrind();
    if (HasFailure() && programme_ != nullptr && !arrete_)
        std::cerr << "--- programme terminé de lui-même : "
                  << (programme_->exitStatus() == QProcess::CrashExit ? "arrêt anormal, signal "
                                                                        : "code ")
                  << programme_->exitCode() << '\n';
    // The logs lie in the temporary folder, which is removed with the fixture, so a failure prints
    // them now. Only the last 4000 bytes of each are shown, and a log that cannot be opened is
    // skipped.
    if (HasFailure())
        for (const QString& nom : {QStringLiteral("erreurs.txt"), QStringLiteral("valgrind.log"),
                                   QStringLiteral("xvfb.txt")}) {
            QFile journal(dossier_.path() + QLatin1Char('/') + nom);
            if (journal.open(QIODevice::ReadOnly))
                std::cerr << "--- " << nom.toStdString() << '\n' << journal.readAll().right(4000).toStdString() << '\n';
        }
    // The program's process object goes before the server it was a client of.
    programme_.reset();
    if (xvfb_ != nullptr) {
        xvfb_->terminate();
        if (!xvfb_->waitForFinished(5000))
            xvfb_->kill();
        xvfb_->waitForFinished(5000);
    }
}

void Scenario::VerifierValgrind()
{
    QFile journal(dossier_.path() + QStringLiteral("/valgrind.log"));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly)) << "pas de journal valgrind";
    const QString texte = QString::fromUtf8(journal.readAll());
    // Only these memory faults fail a scenario; Demarrer turns off the leak and undefined-value
    // checks on valgrind's command line.
    static const QRegularExpression erreur(
        QStringLiteral("Invalid (read|write|free)|Mismatched free|Source and destination overlap"));
    const QRegularExpressionMatch trouve = erreur.match(texte);
    // The message is built only on failure, when capturedStart is valid. It starts 200 characters
    // before the first fault, or at 0 when the fault lies nearer the beginning: a match at 50
    // would otherwise give -150.
    EXPECT_FALSE(trouve.hasMatch()) << texte.mid(std::max<qsizetype>(0, trouve.capturedStart() - 200), 6000).toStdString();
}

void Scenario::ReglerGrilleAuDemarrage(const QString& nomFichier)
{
    // Opening for writing empties the file, so each call replaces all the settings. Text mode is
    // not asked for, and the line ends are therefore written out as \r\n.
    QFile fichier(DossierProgramme() + QStringLiteral("/Lexivane 96.INI"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("[Grille]\r\nFichier=" + QFile::encodeName(DossierProgramme() + QStringLiteral("/GRILLES/") + nomFichier) +
                  "\r\n");
}

// The caller owns the returned process; Demarrer hands it to programme_. The start is only
// requested here, and waiting for it is left to the caller.
QProcess* Scenario::Lancer(const QString& programme, const QStringList& arguments)
{
    auto* processus = new QProcess;
    QProcessEnvironment environnement = EnvironnementAffichage(affichage_, execution_);
    // The scenario's variables come after the display's and can replace them; Maison comes last,
    // so it wins over a HOME set through DefinirEnvironnement.
    for (const QString& nom : environnementProgramme_.keys())
        environnement.insert(nom, environnementProgramme_.value(nom));
    if (!Maison.isEmpty()) {
        environnement.insert(QStringLiteral("HOME"), Maison);
        environnement.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environnement.remove(QStringLiteral("XDG_DATA_HOME"));
    }
    processus->setProcessEnvironment(environnement);
    // Only root may change user, so Utilisateur has no effect when the tests run under another
    // account.
    const std::optional<uid_t> utilisateur = ::geteuid() == 0 ? Utilisateur : std::nullopt;
    if (utilisateur) {
        // Changes the owner of the two folders themselves, not of what they contain: the user can
        // create files there, while the copied program keeps its owner.
        for (const QString& dossier : {dossier_.path(), execution_})
            ::chown(QFile::encodeName(dossier).constData(), *utilisateur, *utilisateur);
        QFile::setPermissions(dossier_.path(), QFile::permissions(dossier_.path()) | QFile::ReadOther | QFile::ExeOther);
    }
    // Soft and hard limits are equal, so an unprivileged program cannot raise its own. The limit
    // also covers its redirected output and, under valgrind, the log.
    const rlimit limite{TailleMaxFichiers, TailleMaxFichiers};
    // Runs in the child between fork and exec, hence the captures by value and _exit, which skips
    // the parent's exit handlers. A step that fails ends the child with code 126 instead of
    // running the program with the wrong limit or user.
    processus->setChildProcessModifier([utilisateur, limite] {
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
            ::_exit(126);
        // The order matters: once the user id is dropped, the process no longer has the right to
        // change its groups. Setting the real, effective and saved ids together leaves no way back
        // to root.
        if (utilisateur
            && (::setgroups(0, nullptr) != 0 || ::setresgid(*utilisateur, *utilisateur, *utilisateur) != 0
                || ::setresuid(*utilisateur, *utilisateur, *utilisateur) != 0))
            ::_exit(126);
    });
    processus->setWorkingDirectory(dossier_.path());
    // Both output files are emptied at each start, so after several starts TearDown shows the
    // errors of the last one.
    processus->setStandardOutputFile(dossier_.path() + QStringLiteral("/sortie.txt"));
    processus->setStandardErrorFile(dossier_.path() + QStringLiteral("/erreurs.txt"));
    processus->start(programme, arguments);
    return processus;
}

// To start again within a test, call Arreter first: Lancer runs before reset drops the previous
// process, and two programs would otherwise share the display for a moment.
void Scenario::Demarrer(const QStringList& arguments)
{
    const QString programme = Executable.isEmpty() ? DossierProgramme() + QStringLiteral("/lexivane96") : Executable;
    // Here programme_ is the valgrind process, with the program as its argument, so state, signals
    // and exit code all pass through valgrind.
    if (valgrind_)
        programme_.reset(Lancer(QStringLiteral("valgrind"),
                                QStringList{QStringLiteral("--tool=memcheck"), QStringLiteral("--leak-check=no"),
                                            QStringLiteral("--undef-value-errors=no"), QStringLiteral("--num-callers=40"),
                                            QStringLiteral("--log-file=") + dossier_.path() + QStringLiteral("/valgrind.log"),
                                            programme} + arguments));
    else
        programme_.reset(Lancer(programme, arguments));
    ASSERT_TRUE(programme_->waitForStarted(10000));
    ASSERT_FALSE(AttendreFenetre(QStringLiteral("A propos de...")).isEmpty()) << "pas de boîte A propos";
}

void Scenario::DemarrerJusquAuPrincipal(const QStringList& arguments)
{
    // A failed ASSERT returns only from the method it stands in; this wrapper is what stops the
    // caller too.
    ASSERT_NO_FATAL_FAILURE(Demarrer(arguments));
    ASSERT_NO_FATAL_FAILURE(FermerAPropos());
    ASSERT_FALSE(AttendreFenetre(TitrePrincipal).isEmpty()) << "pas de fenêtre principale";
}

void Scenario::FermerAPropos()
{
    // The box must already be on screen, as Demarrer ensures. The click is relative to its corner:
    // a box at (100, 80) is clicked at (350, 400).
    const QRect boite = Geometrie(Fenetre(QStringLiteral("A propos de...")));
    // The OK picture sits in the bottom-right corner of the about box.
    Cliquer(boite.topLeft() + QPoint(250, 320));
    ASSERT_TRUE(AttendreDisparition(QStringLiteral("A propos de...")));
}

void Scenario::RepondreOuiPourQuitter()
{
    ASSERT_FALSE(AttendreFenetre(QStringLiteral("Lexivane 96")).isEmpty()) << "pas de question pour quitter";
    // Keys go to whichever window has the focus, so being visible is not enough before pressing
    // Return.
    ASSERT_TRUE(AttendreClavier(QStringLiteral("Lexivane 96")));
    Touches(QStringLiteral("Return"));
    ASSERT_FALSE(AttendreFenetre(QStringLiteral("Remerciements...")).isEmpty());
    ASSERT_TRUE(AttendreClavier(QStringLiteral("Remerciements...")));
    // The thanks window's OK button works once its timer has run.
    Attendre([&] {
        // Sent again at each poll, because a Return that comes before the button works is lost.
        Touches(QStringLiteral("Return"));
        return !EnVie();
    }, 20000);
    EXPECT_EQ(AttendreFin(), 0);
}

// The condition is tested before the clock, so it runs at least once, and once more when time is
// up or the program has ended: that end may be what makes it true, as for a window that had to
// close. Conditions must therefore bear being repeated. The default 10 seconds become 250 under
// valgrind.
bool Scenario::Attendre(const std::function<bool()>& condition, int millisecondes)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondes * facteur_);
    while (true) {
        if (condition())
            return true;
        // A program that has ended will not bring what is waited for.
        if (std::chrono::steady_clock::now() > fin || !EnVie())
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void Scenario::Pause(int millisecondes)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(millisecondes * facteur_));
}

// Failures are silent: a missing window, an error or a timeout all give an empty or partial text,
// which callers read as "not found". The timeout is not scaled, since xdotool itself never runs
// under valgrind.
QString Scenario::Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(EnvironnementAffichage(affichage_, execution_));
    xdotool.setStandardErrorFile(QProcess::nullDevice());
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(10000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

QString Scenario::Fenetre(const QString& titre)
{
    const QStringList trouvees =
        Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                 QLatin1Char('^') + QRegularExpression::escape(titre) + QLatin1Char('$')})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A title matches as a pattern: keep the windows whose title is exact.
    for (const QString& fenetre : trouvees)
        if (Xdotool({QStringLiteral("getwindowname"), fenetre}) == titre)
            return fenetre;
    return {};
}

QString Scenario::AttendreFenetre(const QString& titre)
{
    QString trouvee;
    Attendre([&] {
        trouvee = Fenetre(titre);
        // A window that closes between the two calls has width 0, and one still a single pixel
        // wide is not ready for a click; both keep the wait going.
        return !trouvee.isEmpty() && Geometrie(trouvee).width() > 1;
    });
    return trouvee;
}

bool Scenario::AttendreDisparition(const QString& titre)
{
    // Also true when the program ends, since its windows go with it.
    return Attendre([&] { return Fenetre(titre).isEmpty(); });
}

QRect Scenario::Geometrie(const QString& fenetre)
{
    if (fenetre.isEmpty())
        return {};
    int x = 0, y = 0, l = 0, h = 0;
    // The --shell form prints KEY=value lines. X=4, Y=44, WIDTH=300 and HEIGHT=200 give QRect(4,
    // 44, 300, 200); other keys are ignored, and a window that no longer exists leaves an empty
    // rectangle.
    for (const QString& ligne : Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), fenetre})
                                    .split(QLatin1Char('\n'))) {
        const QStringList cle = ligne.split(QLatin1Char('='));
        if (cle.size() != 2)
            continue;
        const int valeur = cle[1].toInt();
        if (cle[0] == QLatin1String("X"))
            x = valeur;
        else if (cle[0] == QLatin1String("Y"))
            y = valeur;
        else if (cle[0] == QLatin1String("WIDTH"))
            l = valeur;
        else if (cle[0] == QLatin1String("HEIGHT"))
            h = valeur;
    }
    return QRect(x, y, l, h);
}

QString Scenario::FenetreEn(QPoint coin)
{
    // Each candidate costs another xdotool call. The corner must match to the pixel, and the first
    // match wins.
    for (const QString& fenetre : Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                           QStringLiteral("--name"), QString()})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (Geometrie(fenetre).topLeft() == coin)
            return fenetre;
    return {};
}

QString Scenario::FenetreAuClavier()
{
    // Chained in a single call: getwindowname reads the window that getwindowfocus has just put on
    // xdotool's stack.
    return Xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")});
}

bool Scenario::AttendreClavier(const QString& titre)
{
    return Attendre([&] { return FenetreAuClavier() == titre; });
}

void Scenario::Cliquer(QPoint point, int bouton, int fois)
{
    // The point is in screen coordinates. Repeated clicks come 80 ms apart, so fois = 2 can serve
    // as a double click.
    Xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
             QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(fois),
             QStringLiteral("--delay"), QStringLiteral("80"), QString::number(bouton)});
}

void Scenario::Touches(const QString& touches)
{
    Xdotool({QStringLiteral("key"), touches});
}

void Scenario::ChoisirDansFichiers(const QString& lettre)
{
    // The menu opens over the top band, below the title bar.
    const QRect sousLeMenu(8, 44, 300, 120);
    // Taken before the key, as the reference. Any change in this area counts as the menu opening,
    // so the window must have finished painting; and without a change the letter is not sent.
    const QImage fermee = Capture().copy(sousLeMenu);
    Touches(QStringLiteral("alt+f"));
    ASSERT_TRUE(Attendre([&] { return Capture().copy(sousLeMenu) != fermee; })) << "le menu ne s'ouvre pas";
    Touches(lettre);
}

QImage Scenario::Capture()
{
    QProcess import;
    import.setProcessEnvironment(EnvironnementAffichage(affichage_, execution_));
    import.setStandardErrorFile(QProcess::nullDevice());
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    import.waitForFinished(20000);
    // One fixed pixel format lets two captures be compared directly, whatever format the PNG had.
    // A failed capture gives a null image.
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

QImage Scenario::CaptureStable()
{
    // Takes at least two captures, each compared with the one just before it. If the screen never
    // settles, the last capture is returned once the time is up.
    QImage precedente = Capture();
    QImage courante;
    Attendre([&] {
        courante = Capture();
        const bool stable = courante == precedente;
        precedente = courante;
        return stable;
    });
    return courante;
}

void Scenario::Garder(const QImage& image, const QString& nom) const
{
    // Saved outside the temporary folder, so the picture outlives the test; the same name replaces
    // the earlier picture.
    const QString dossier = Source + QStringLiteral("/captures-scenarios");
    QDir().mkpath(dossier);
    image.save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

bool Scenario::EnVie()
{
    // The zero wait lets QProcess notice an exit: no event loop runs here, so state() alone could
    // still say Running after the program has ended.
    return programme_ != nullptr && programme_->state() == QProcess::Running &&
           !programme_->waitForFinished(0);
}

int Scenario::AttendreFin()
{
    if (programme_ == nullptr)
        return -1;
    // The result is ignored on purpose: waitForFinished returns false for a process already known
    // to have ended, so the state and exit status below decide. A crash or a program still running
    // gives -1.
    Attendre([&] { return programme_->waitForFinished(50); }, 20000);
    if (programme_->state() != QProcess::NotRunning || programme_->exitStatus() != QProcess::NormalExit)
        return -1;
    return programme_->exitCode();
}

} // namespace lexivane::scenario
