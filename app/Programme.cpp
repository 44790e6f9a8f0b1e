// The entry routine of the desktop program.
#include "app/Programme.h"

#include "app/Conteneur.h"
#include "engine/Identite.h"
#include "engine/Modele.h"
#include "platform/core/DossierProgramme.h"
#include "platform/dessin/Systeme.h"
#include "platform/fenetres/FormePrincipale.h"
#include "platform/services/Aide.h"
#include "platform/services/BoiteMessageQt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>
#include <filesystem>

namespace lexivane {

int Programme(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Qt has taken its own options out: a dash left is an option nobody
    // knows, which must not open a window on a grid named "-x".
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "Option inconnue : %s\nlexivane96 --help donne les options.\n", argv[i]);
            return 2;
        }
    // The look of the system the program was drawn for, whatever the desktop.
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setPalette(PaletteSysteme());
    // Qt's own dialogs (files, printer) speak the program's language.
    QTranslator traductionQt;
    if (traductionQt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traductionQt);
    LesMetriques() = Metriques{};
    QApplication::setApplicationName(QString::fromUtf8(NomProgramme));
    DefinirFichierAide(DossierProgramme() / "Lexivane 96.Hlp");
    InstallerRepondeurQt();
    const QPixmap icone(QStringLiteral(":/images/icone.png"));
    if (!icone.isNull())
        QApplication::setWindowIcon(icone);
    // The main window ends the program itself once the user has confirmed,
    // whatever other window is left on screen.
    QApplication::setQuitOnLastWindowClosed(false);

    int resultat = 0;
    {
        TConteneur Conteneur;
        // Qt has taken its own options out: what is left names a grid (a
        // double click on a grid file).
        if (argc > 1) {
            std::error_code erreur;
            Conteneur.GrilleDemandee = std::filesystem::absolute(argv[1], erreur).string();
        }
        DefinirFormePrincipale(&Conteneur);
        Conteneur.show();
        resultat = QApplication::exec();
        DefinirFormePrincipale(nullptr);
    }
    InstallerRepondeur(nullptr);
    return resultat;
}

} // namespace lexivane
