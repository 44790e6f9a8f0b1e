// Installed for all users: the install rules put the program in a prefix
// its user cannot write to (as root installs it, run as another user when
// the tests run as root), with a home folder of its own. The settings and a
// saved grid go to the user's own folders and are there at the next start,
// and the program finds its library and help from bin/.
#include "Scenario.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace lexivane::scenario {

namespace {

constexpr uid_t Personne = 65534;

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class InstallationPartagee : public Scenario {
protected:
    void SetUp() override
    {
        Scenario::SetUp();
        prefixe_ = Dossier() + QStringLiteral("/usr");
        for (const char* composant : {"programme", "grilles"}) {
            QProcess cmake;
            cmake.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(LEXIVANE_BINARY_DIR),
                                                  QStringLiteral("--prefix"), prefixe_, QStringLiteral("--component"),
                                                  QString::fromLatin1(composant)});
            ASSERT_TRUE(cmake.waitForFinished(60000));
            ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
        }
        Executable = prefixe_ + QStringLiteral("/bin/lexivane96");
        Maison = Dossier() + QStringLiteral("/maison");
        ASSERT_TRUE(QDir().mkpath(Maison));
        if (::geteuid() == 0) {
            // Root writes anywhere: the program runs as an ordinary user.
            Utilisateur = Personne;
            ASSERT_EQ(::chown(QFile::encodeName(Maison).constData(), Personne, Personne), 0);
        } else {
            Fermer(true);
        }
    }

    void TearDown() override
    {
        Scenario::TearDown();
        if (::geteuid() != 0)
            Fermer(false);
    }

    // The prefix closed to (or opened again for) its user.
    void Fermer(bool fermer) const
    {
        QDirIterator dossiers(prefixe_, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QStringList liste{prefixe_};
        while (dossiers.hasNext())
            liste << dossiers.next();
        for (const QString& d : liste) {
            const QFileDevice::Permissions p = QFile::permissions(d);
            QFile::setPermissions(d, fermer ? p & ~(QFile::WriteOwner | QFile::WriteUser)
                                            : p | QFile::WriteOwner | QFile::WriteUser);
        }
    }

    QString Reglages() const { return Maison + QStringLiteral("/.config/lexivane96/Lexivane 96.INI"); }
    QString Personnelles() const { return Maison + QStringLiteral("/.local/share/lexivane96/GRILLES"); }
    QString Fournies() const { return prefixe_ + QStringLiteral("/share/lexivane96/GRILLES"); }

    QString prefixe_;
};

} // namespace

TEST_F(InstallationPartagee, ReglagesEtGrilleEnregistreeRestentAuDemarrageSuivant)
{
    // First start: no settings yet, so the first grid of the bundled library
    // is shown, found from bin/.
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    const QString principale = Fenetre(TitrePrincipal);
    Xdotool({QStringLiteral("windowmove"), principale, QStringLiteral("120"), QStringLiteral("90")});
    ASSERT_TRUE(Attendre([&] { return Geometrie(principale).topLeft() == QPoint(120, 90); }));

    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    Touches(QStringLiteral("ctrl+s"));
    ASSERT_FALSE(AttendreFenetre(QStringLiteral("Ouvrir")).isEmpty()) << "pas de dialogue d'enregistrement";
    ASSERT_TRUE(AttendreClavier(QStringLiteral("Ouvrir")));
    Pause(500);
    Garder(Capture(), QStringLiteral("installation-partagee-enregistrer"));
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("MIENNE")});
    Touches(QStringLiteral("Return"));
    ASSERT_TRUE(AttendreDisparition(QStringLiteral("Ouvrir")));
    ASSERT_TRUE(Attendre([&] { return QFile::exists(Personnelles() + QStringLiteral("/MIENNE.QVK")); }))
        << "la grille n'est pas dans la librairie de l'utilisateur";
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    Touches(QStringLiteral("ctrl+q"));
    ASSERT_NO_FATAL_FAILURE(RepondreOuiPourQuitter());

    EXPECT_TRUE(Contenu(Reglages()).contains("[FeuillePrincPosition]\r\nGauche=120\r\nHaut=90\r\n"))
        << Contenu(Reglages()).toStdString();
    const QByteArray premiere = Contenu(Personnelles() + QStringLiteral("/MIENNE.QVT"));
    EXPECT_FALSE(premiere.isEmpty());
    bool fournie = false;
    for (const QString& nom : QDir(Fournies()).entryList({QStringLiteral("*.QVT")}))
        fournie = fournie || premiere == Contenu(Fournies() + QLatin1Char('/') + nom);
    EXPECT_TRUE(fournie) << "la grille enregistrée n'est pas celle de la librairie montrée au démarrage";
    EXPECT_FALSE(QFile::exists(prefixe_ + QStringLiteral("/share/lexivane96/Lexivane 96.INI")));

    // Second start, on the saved grid as a double click gives it: the window
    // comes back where it was, and the grid is the user's library's own (no
    // question whether to copy it there).
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal({Personnelles() + QStringLiteral("/MIENNE.QVK")}));
    EXPECT_EQ(Geometrie(Fenetre(TitrePrincipal)).topLeft(), QPoint(120, 90));
    Pause(1000);
    EXPECT_TRUE(Fenetre(QStringLiteral("Lexivane 96")).isEmpty()) << "une question ou un message au démarrage";
    Garder(Capture(), QStringLiteral("installation-partagee-redemarrage"));
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    Touches(QStringLiteral("ctrl+q"));
    ASSERT_NO_FATAL_FAILURE(RepondreOuiPourQuitter());
    EXPECT_TRUE(Contenu(Reglages()).contains("Gauche=120\r\nHaut=90\r\n"));
}

} // namespace lexivane::scenario
