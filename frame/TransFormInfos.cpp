// The window-geometry file: one section per form caption, and a section
// "Application" for the main form.
#include "frame/TransForm.h"

#include "platform/core/Cp1252.h"
#include "platform/core/DossierProgramme.h"
#include "platform/core/DossiersPersonnels.h"
#include "platform/core/Profil.h"
#include "platform/fenetres/FormePrincipale.h"

#include <QDateTime>
#include <QLocale>

#include <cctype>
#include <charconv>

namespace lexivane {

// Saves a window's position, size and state in an INI file and restores them from it. FichierInfos
// gives the path to both directions, and the window's caption, converted to code page 1252, names
// the section, so a window saved under one caption is not found under another. Reading sets the
// bounds first and the state afterwards. Writing is started by the form's destroy message when
// enregistrerInfosW_ is set, and the main form also records the program's name, path and time of
// last use.
const char* const TTransForm::IdentificationBrevanic =
    "Cadre Brevanic 1.0 \x97 composant de fen\xEAtre.";

namespace {

// Decimal only, as the original read these keys; -1 otherwise.
int LireDecimal(const std::filesystem::path& fichier, const std::string& section,
                const std::string& cle)
{
    std::string texte = LireChaineProfil(fichier, section, cle, "");
    const auto debut = texte.find_first_not_of(" \t");
    const auto fin = texte.find_last_not_of(" \t");
    if (debut == std::string::npos)
        return -1;
    texte = texte.substr(debut, fin - debut + 1);
    int valeur = 0;
    const char* premier = texte.data();
    // std::from_chars accepts a minus sign but no plus sign, so the plus is skipped by hand.
    if (*premier == '+')
        ++premier;
    const auto [fini, erreur] = std::from_chars(premier, texte.data() + texte.size(), valeur);
    // The whole text must be a number that fits an int: "120" gives 120, while "12a", "0x10", a
    // lone "+" and an overflowing value give -1, the same answer as a missing key.
    if (erreur != std::errc() || fini != texte.data() + texte.size() || premier == fini)
        return -1;
    return valeur;
}

} // namespace

std::filesystem::path TTransForm::FichierInfos()
{
    // Named like the executable, beside the program's settings; the
    // extension starts at the last full stop of the name.
    const std::string nom = CheminExecutable().filename().string();
    // Only the last extension is replaced: "a.b.exe" gives "a.b.INI", and a name without a full
    // stop is kept whole.
    const auto point = nom.find_last_of('.');
    return DossierReglages() / ((point != std::string::npos ? nom.substr(0, point) : nom) + ".INI");
}

void TTransForm::LireInfosFenetre()
{
    if (fenetre_ == nullptr)
        return;
    const auto fichier = FichierInfos();
    const std::string section = VersCp1252(fenetre_->Texte());
    QRect limites = fenetre_->Limites();
    bool centrer = false;

    const int x = LireDecimal(fichier, section, "PosX");
    // Zero, a negative value and a missing key all ask for centring. One such coordinate is enough
    // to centre the window on both axes, even if the other was read.
    if (x <= 0)
        centrer = true;
    else
        limites.moveLeft(x);
    const int y = LireDecimal(fichier, section, "PosY");
    if (y <= 0)
        centrer = true;
    else
        limites.moveTop(y);
    if (autoriserRedim_) {
        if (const int largeur = LireDecimal(fichier, section, "DimL"); largeur > 0)
            limites.setWidth(largeur);
        if (const int hauteur = LireDecimal(fichier, section, "DimH"); hauteur > 0)
            limites.setHeight(hauteur);
    }
    // Centred on the screen, as the form framework placed such a form when
    // it showed it, after its size was known.
    if (centrer) {
        // Done after the size is read, because the offset depends on it: a window 800 wide on a
        // screen 1920 wide gets left 560. An MDI child is centred in its parent widget instead.
        const QRect ecran = fenetre_->EnfantMDI() && fenetre_->Widget()->parentWidget() != nullptr
                                ? fenetre_->Widget()->parentWidget()->rect()
                                : QRect(0, 0, MetriqueSysteme(SM_CXSCREEN), MetriqueSysteme(SM_CYSCREEN));
        limites.moveTo(ecran.left() + (ecran.width() - limites.width()) / 2,
                       ecran.top() + (ecran.height() - limites.height()) / 2);
    }
    fenetre_->DefinirLimites(limites);

    // 1 and 2 must stay in step with the EtatFenetre values that EcrireInfosFenetre writes as
    // integers. Other values, including -1 for a missing key, leave the state alone.
    const int etat = LireDecimal(fichier, section, "Etat");
    if (etat == 1)
        fenetre_->DefinirEtat(EtatFenetre::Minimise);
    else if (etat == 2)
        fenetre_->DefinirEtat(EtatFenetre::Maximise);
}

void TTransForm::EcrireInfosFenetre()
{
    if (fenetre_ == nullptr)
        return;
    const auto fichier = FichierInfos();
    const std::string titre = VersCp1252(fenetre_->Texte());
    if (feuille_ != nullptr && feuille_ == FormePrincipale()) {
        const QLocale locale = QLocale::system();
        const QDateTime maintenant = QDateTime::currentDateTime();
        const QString quand = locale.toString(maintenant.date(), QLocale::ShortFormat) +
                              QLatin1Char(' ') + maintenant.time().toString(QStringLiteral("HH:mm:ss"));
        EcrireChaineProfil(fichier, "Application", "Nom", titre + ".");
        EcrireChaineProfil(fichier, "Application", "Executable",
                           VersCp1252(QString::fromStdString(CheminExecutable().string())) + ".");
        EcrireChaineProfil(fichier, "Application", "Derni\xE8re Utilisation",
                           VersCp1252(quand) + ".");
        EcrireChaineProfil(fichier, "Application", "Brevanic Software", IdentificationBrevanic);
    }
    const QRect limites = fenetre_->Limites();
    EcrireEntierProfil(fichier, titre, "PosX", limites.left());
    EcrireEntierProfil(fichier, titre, "PosY", limites.top());
    // The size is written under the same condition as it is read, so a form that may not be
    // resized keeps its own.
    if (autoriserRedim_) {
        EcrireEntierProfil(fichier, titre, "DimL", limites.width());
        EcrireEntierProfil(fichier, titre, "DimH", limites.height());
    }
    EcrireEntierProfil(fichier, titre, "Etat", int(fenetre_->Etat()));
}

} // namespace lexivane
