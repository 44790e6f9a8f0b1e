// The entry routine of the desktop program.
#include "app/Programme.h"

#include "app/Conteneur.h"
#include "engine/Identite.h"
#include "engine/Modele.h"
#include "platform/core/DossierProgramme.h"
#include "platform/gui/Aide.h"
#include "platform/gui/BoiteMessageQt.h"
#include "platform/gui/FormePrincipale.h"
#include "platform/gui/Polices.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QPixmap>
#include <QTranslator>

namespace lexivane {

namespace {

// The system colours of the time, for Qt's own dialogs as for our controls.
QPalette PaletteClassique()
{
    QPalette palette(QColor(0, 0, 0), QColor(192, 192, 192), QColor(255, 255, 255), QColor(128, 128, 128),
                     QColor(160, 160, 160), QColor(0, 0, 0), QColor(255, 255, 255), QColor(255, 255, 255),
                     QColor(192, 192, 192));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, QColor(0, 0, 0));
    return palette;
}

} // namespace

int Programme(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The look of the system the program was drawn for, whatever the desktop.
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setPalette(PaletteClassique());
    // Qt's own dialogs (files, printer) speak the program's language.
    QTranslator traductionQt;
    if (traductionQt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traductionQt);
    LesMetriques() = Metriques{};
    QApplication::setApplicationName(QString::fromUtf8(NomProgramme));
    DefinirFichierAide(DossierProgramme() / "Lexivane 96.Hlp");
    InstallerPolices();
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
        DefinirFormePrincipale(&Conteneur);
        Conteneur.show();
        resultat = QApplication::exec();
        DefinirFormePrincipale(nullptr);
    }
    InstallerRepondeur(nullptr);
    return resultat;
}

} // namespace lexivane
