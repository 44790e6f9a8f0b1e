#include "platform/dessin/Polices.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <array>
#include <map>
#include <tuple>

namespace lexivane {

namespace {

// fontconfig does not search this folder, so the faces are loaded by hand.
const QString DossierPolicesWine = QStringLiteral("/usr/share/wine/fonts/");

struct Correspondance {
    const char* Windows;
    const char* Ecran;
    const char* Papier;
    // On a scaled screen: an outline face of the bitmap face's kind.
    const char* Agrandi;
    // The face has no free copy; a bold face of the same kind stands in.
    bool Gras;
    // The screen face comes from this file of fonts-wine; nullptr when the
    // screen face is an outline face.
    const char* Fichier;
    // Where the bitmap face could not be loaded.
    const char* Secours;
};

// One file type per family: the .ttf files, whose bitmap strikes have the
// right proportional advances here and are named by their cell heights (the
// .fon files of the same faces render at fixed pitch). Two files of one
// family would give fontconfig two faces to choose from.
constexpr std::array<Correspondance, 6> Table = {{
    {"Arial", "Liberation Sans", "Liberation Sans", "Liberation Sans", false, nullptr, "Liberation Sans"},
    {"MS Sans Serif", "MS Sans Serif", "Liberation Sans", "Liberation Sans", false, "ms_sans_serif.ttf",
     "Liberation Sans"},
    {"Small Fonts", "Small Fonts", "Liberation Sans", "Liberation Sans Narrow", false, "small_fonts.ttf",
     "Liberation Sans"},
    {"Fixedsys", "Fixedsys", "Liberation Mono", "Liberation Mono", false, "fixedsys.ttf", "Liberation Mono"},
    {"System", "System", "Liberation Sans", "Liberation Sans", true, "system.ttf", "Liberation Sans"},
    {"Chicago", "System", "Liberation Sans", "Liberation Sans", true, "system.ttf", "Liberation Sans"},
}};

// The text whose width the outline face of a scaled screen matches.
const QString TexteMesure = QStringLiteral("Liste des mots à trouver. 0123456789");

const QString FamilleParDefaut = QStringLiteral("Liberation Sans");

std::map<QString, bool>& FichiersCharges()
{
    static std::map<QString, bool> charges;
    return charges;
}

bool FaceChargee(const Correspondance& c)
{
    if (c.Fichier == nullptr)
        return true;
    const auto trouve = FichiersCharges().find(QString::fromLatin1(c.Fichier));
    return trouve != FichiersCharges().end() && trouve->second;
}

const Correspondance* Chercher(const std::string& nomWindows)
{
    const QString nom = QString::fromLatin1(nomWindows.c_str()).trimmed();
    for (const auto& c : Table)
        if (nom.compare(QLatin1String(c.Windows), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// One pixel per pixel, whatever the screen: where fonts are measured as the
// original screen showed them.
QFontMetrics MesureUnPourUn(const QFont& police)
{
    static const QImage appareil(1, 1, QImage::Format_RGB32);
    return QFontMetrics(police, &appareil);
}

// The largest em size of the outline face `modele` whose text is no wider
// than the bitmap face `bitmap` writes it (the forms hold their texts in
// boxes sized for the bitmap faces) and whose cell is no higher than the
// bitmap's by more than a pixel.
int EmCommeBitmap(const QFont& modele, const QFont& bitmap)
{
    using Cle = std::tuple<QString, bool, int, QString, bool, bool>;
    static std::map<Cle, int> cache;
    const Cle cle{bitmap.family(), bitmap.bold(), bitmap.pixelSize(), modele.family(), modele.bold(), modele.italic()};
    if (const auto trouve = cache.find(cle); trouve != cache.end())
        return trouve->second;
    const QFontMetrics mesureBitmap = MesureUnPourUn(bitmap);
    const int largeur = mesureBitmap.horizontalAdvance(TexteMesure);
    const int cellule = mesureBitmap.height();
    QFont essai = modele;
    int meilleur = 1;
    for (int em = 1; em <= cellule + 1; ++em) {
        essai.setPixelSize(em);
        const QFontMetrics mesure = MesureUnPourUn(essai);
        if (mesure.height() > cellule + 1 || mesure.horizontalAdvance(TexteMesure) > largeur)
            break;
        meilleur = em;
    }
    cache.emplace(cle, meilleur);
    return meilleur;
}

// The em size, in pixels, whose cell height (ascent plus descent) comes
// closest to `cellule`, as the Windows font mapper chose for a positive height.
int EmPourCellule(const QFont& modele, int cellule)
{
    using Cle = std::tuple<QString, bool, bool, int, int>;
    static std::map<Cle, int> cache;
    const Cle cle{modele.family(), modele.bold(), modele.italic(),
                  int(modele.styleStrategy()) * 16 + int(modele.hintingPreference()), cellule};
    if (const auto trouve = cache.find(cle); trouve != cache.end())
        return trouve->second;

    QFont essai = modele;
    int meilleur = 1;
    int ecartMeilleur = -1;
    for (int em = 1; em <= cellule; ++em) {
        essai.setPixelSize(em);
        const int ecart = std::abs(QFontMetrics(essai).height() - cellule);
        if (ecartMeilleur < 0 || ecart < ecartMeilleur) {
            meilleur = em;
            ecartMeilleur = ecart;
        }
    }
    cache.emplace(cle, meilleur);
    return meilleur;
}

} // namespace

SupportPolice SupportEcran()
{
    return qGuiApp != nullptr && qGuiApp->devicePixelRatio() != 1.0 ? SupportPolice::EcranAgrandi
                                                                     : SupportPolice::Ecran;
}

SupportPolice SupportEcranPour(const QPaintDevice* appareil)
{
    return appareil != nullptr && appareil->devicePixelRatio() != 1.0 ? SupportPolice::EcranAgrandi
                                                                       : SupportPolice::Ecran;
}

void InstallerPolices()
{
    // Application fonts live as long as the application object.
    static const QCoreApplication* installeesPour = nullptr;
    if (installeesPour == QCoreApplication::instance())
        return;
    installeesPour = QCoreApplication::instance();
    FichiersCharges().clear();

    for (const auto& c : Table) {
        if (c.Fichier == nullptr)
            continue;
        const QString fichier = QString::fromLatin1(c.Fichier);
        if (FichiersCharges().count(fichier) != 0)
            continue;
        FichiersCharges()[fichier] =
            QFontDatabase::addApplicationFont(DossierPolicesWine + fichier) >= 0;
    }
    // Widgets that name a Windows face directly get the same faces as the
    // canvas; without the pin fontconfig would answer DejaVu Sans.
    const SupportPolice support = SupportEcran();
    for (const auto& c : Table) {
        const QString windows = QString::fromLatin1(c.Windows);
        const QString ecran = FamillePolice(c.Windows, support);
        if (windows != ecran)
            QFont::insertSubstitutions(windows, QStringList{ecran});
    }
}

QString FamillePolice(const std::string& nomWindows, SupportPolice support)
{
    const Correspondance* c = Chercher(nomWindows);
    if (c == nullptr)
        return FamilleParDefaut;
    if (support == SupportPolice::Papier)
        return QString::fromLatin1(c->Papier);
    if (support == SupportPolice::EcranAgrandi && c->Fichier != nullptr)
        return QString::fromLatin1(c->Agrandi);
    return QString::fromLatin1(FaceChargee(*c) ? c->Ecran : c->Secours);
}

QFont CreerPolice(const std::string& nomWindows, int hauteur, bool gras, bool italique,
                  SupportPolice support, bool lisser)
{
    const Correspondance* c = Chercher(nomWindows);
    QFont police(FamillePolice(nomWindows, support));
    police.setBold(gras || (c != nullptr && c->Gras));
    police.setItalic(italique);
    police.setStyleStrategy(lisser ? QFont::PreferAntialias : QFont::NoAntialias);
    police.setKerning(false);
    // Full hinting gives whole-pixel advances, evenly spaced as the original
    // screen's; paper keeps the outlines' own proportions.
    police.setHintingPreference(support != SupportPolice::Papier ? QFont::PreferFullHinting
                                                                 : QFont::PreferNoHinting);

    int em = hauteur < 0 ? -hauteur : hauteur;
    if (em == 0)
        em = 12;  // A Windows height of 0 asks for the face's default size.
    else if (hauteur > 0)
        em = EmPourCellule(police, hauteur);
    police.setPixelSize(em);
    // In place of a bitmap face, an outline face as wide and as high as the
    // bitmap face writes the same height.
    if (support == SupportPolice::EcranAgrandi && c != nullptr && c->Fichier != nullptr && FaceChargee(*c))
        police.setPixelSize(EmCommeBitmap(police, CreerPolice(nomWindows, hauteur, gras, italique,
                                                               SupportPolice::Ecran, lisser)));
    return police;
}

} // namespace lexivane
