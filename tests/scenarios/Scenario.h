#pragma once
// A scenario drives the real program as a user does: its own Xvfb server
// with no window manager, a copy of the program folder (so that settings
// and grids never meet another test's), real pointer and key events from
// xdotool, screenshots of the whole screen. With LEXIVANE_SCENARIO_VALGRIND
// set, the program runs under valgrind memcheck and any invalid read, write
// or free fails the scenario.
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include <sys/resource.h>
#include <sys/types.h>

namespace lexivane::scenario {

// A grid of the bundled library, and the title of the main window.
inline const QString GrilleFournie = QStringLiteral("ANIMAUX.QVK");
inline const QString TitrePrincipal = QStringLiteral("Lexivane 96 v.1.03.");

class Scenario : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The size of the X server's screen, in its pixels.
    virtual QSize TailleEcran() const { return {1024, 768}; }

    // A variable of the program's environment, for the next start.
    void DefinirEnvironnement(const QString& nom, const QString& valeur);
    // Ends the program as the session would (not as the user quits).
    void Arreter();

    // The settings file the program starts with (before Demarrer): the grid
    // of the library it loads first, which need not exist.
    void ReglerGrilleAuDemarrage(const QString& nomFichier);
    QString DossierProgramme() const { return dossier_.path() + QStringLiteral("/programme"); }
    // Starts the program and waits for the start-up about box.
    void Demarrer(const QStringList& arguments = {});
    // Starts the program, closes the about box with a click on its OK
    // button and waits for the main window.
    void DemarrerJusquAuPrincipal(const QStringList& arguments = {});

    // The scenario's own folder, and what Demarrer starts: the copy in
    // DossierProgramme() unless a scenario installs one of its own.
    QString Dossier() const { return dossier_.path(); }
    QString Executable;
    // When the tests run as root: the program runs as this user instead
    // (the scenario's folder is opened to it).
    std::optional<uid_t> Utilisateur;
    // The program's HOME, without XDG_CONFIG_HOME and XDG_DATA_HOME: empty,
    // the tests' own environment.
    QString Maison;
    // The program's file size limit in bytes, as `ulimit -f` sets it.
    rlim_t TailleMaxFichiers = RLIM_INFINITY;
    // Closes the about box with a click on its OK picture.
    void FermerAPropos();
    // Answers Yes to the quit question once it shows, and waits for the
    // program to end through its thanks window.
    void RepondreOuiPourQuitter();

    // Waits for a condition, polling; the time is multiplied under valgrind.
    bool Attendre(const std::function<bool()>& condition, int millisecondes = 10000);
    // Lets the program handle what it was sent (a fixed pause).
    void Pause(int millisecondes = 300);

    // xdotool and the windows of the display.
    QString Xdotool(const QStringList& arguments);
    // The visible window whose title is exactly this, or "" when none.
    QString Fenetre(const QString& titre);
    QString AttendreFenetre(const QString& titre);
    bool AttendreDisparition(const QString& titre);
    QRect Geometrie(const QString& fenetre);
    // The visible window whose top-left corner is this point (a popup).
    QString FenetreEn(QPoint coin);
    QString FenetreAuClavier();
    // Waits until the keyboard goes to the window of this title, as a user
    // waits to see a box before pressing a key in it.
    bool AttendreClavier(const QString& titre);

    void Cliquer(QPoint point, int bouton = 1, int fois = 1);
    void Touches(const QString& touches);
    // Opens the main window's Fichiers menu, waits to see it open, then
    // presses the item's underlined letter, as a user would.
    void ChoisirDansFichiers(const QString& lettre);

    QImage Capture();
    // A screenshot once two in a row agree: what was asked is painted.
    QImage CaptureStable();
    // Saves a screenshot in the build tree for a person to look at.
    void Garder(const QImage& image, const QString& nom) const;

    bool EnVie();
    // Waits for the program to end; its exit code, or -1.
    int AttendreFin();

private:
    void DemarrerXvfb();
    QProcess* Lancer(const QString& programme, const QStringList& arguments);
    void VerifierValgrind();

    QTemporaryDir dossier_;
    QString affichage_;
    QString execution_;
    std::unique_ptr<QProcess> xvfb_;
    std::unique_ptr<QProcess> programme_;
    QProcessEnvironment environnementProgramme_;
    bool valgrind_ = false;
    // The program was still running when the scenario ended.
    bool arrete_ = false;
    int facteur_ = 1;
};

bool CouleurProche(QRgb a, QRgb b, int ecart = 8);
// Pixels of the blue and red bands the solution window draws round the
// words found on rows and columns.
int PixelsDeBande(const QImage& image);

} // namespace lexivane::scenario
