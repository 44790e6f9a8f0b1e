/*
 * Collects the settings for a word grid, checks them, and runs the grid maker on a worker thread
 * so that the window stays responsive. A click on Fabriquer goes through Demande, which builds the
 * request or refuses it, then starts travail_. The worker touches no widget: it posts Avance and
 * Fin to the form's thread, and reads the atomic arret_ to know when to give up. A joinable
 * travail_ is what "working" means throughout, so each path that ends a run must join it.
 * resultat_ belongs to the worker until that join.
 */
#include "forms/Fabrique.h"

#include "engine/Erreur.h"
#include "engine/Lignes.h"
#include "fabrique/DemandeUsuelle.h"
#include "forms/ControlesForme.h"
#include "library/FichiersGrille.h"
#include "platform/controles/CaseACocher.h"
#include "platform/controles/Etiquette.h"
#include "platform/controles/Memo.h"
#include "platform/controles/StyleClassique.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DecodageTexte.h"
#include "platform/fenetres/CentrerSurEcran.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSpinBox>

#include <algorithm>
#include <charconv>

namespace lexivane {

namespace {

// The maker's levels, as a teacher would say them.
const QString Legendes[3] = {QStringLiteral("&1 : horizontalement et verticalement, à l'endroit"),
                             QStringLiteral("&2 : et en diagonale, à l'endroit"),
                             QStringLiteral("&3 : dans tous les sens")};

// Returns the control with its own type, so that creation, placing and styling fit in one
// expression. The style is set control by control, and a null one leaves the control with the
// style it has.
template <class T>
T* Classique(T* controle, const QRect& bornes, const QFont& police)
{
    controle->setGeometry(bornes);
    controle->setFont(police);
    if (QStyle* classique = StyleClassique())
        controle->setStyle(classique);
    return controle;
}

// The range set here also bounds later setValue calls: a stored 80 would show as 50.
QSpinBox* Cote(QWidget* parent, const QRect& bornes, const QFont& police)
{
    auto* cote = Classique(new QSpinBox(parent), bornes, police);
    cote->setRange(ChoixFabrique::CoteMin, ChoixFabrique::CoteMax);
    return cote;
}

// With 12 columns, 10 lines and 3 sizes tried, this gives "Essai de 12 colonnes sur 10 lignes (3
// tailles essayées)...".
QString TexteAvancement(const Avancement& a)
{
    return QStringLiteral("Essai de %1 colonnes sur %2 lignes (%3)...")
        .arg(a.Colonnes)
        .arg(a.Lignes)
        .arg(a.Tailles == 1 ? QStringLiteral("1re taille essayée") : QStringLiteral("%1 tailles essayées").arg(a.Tailles));
}

// The memo takes code page 1252, so Qt text is converted here. Text already in that code page goes
// straight to DefinirTexte, as Fin does with Echec.
void Dire(TMemo* message, const QString& texte)
{
    message->DefinirTexte(VersCp1252(texte));
}

} // namespace

TFFabrique::TFFabrique(const std::vector<std::string>& mots, std::optional<ReglagesFabrique> reglages,
                       QWidget* proprietaire)
    : QDialog(proprietaire), reglages_(std::move(reglages))
{
    const QFont police =
        HabillerForme(this, QStringLiteral("Fabriquer une grille"), QSize(LargeurClient, HauteurClient));
    GriserInactif(this);
    // The buddy makes the letter after "&" move the focus to the field. The accessible name is the
    // caption without its marks: "Mot &mystère :" becomes "Mot mystère". It captures locals by
    // reference, so it must not be kept beyond the constructor.
    const auto etiquette = [&](const QRect& bornes, const QString& texte, QWidget* compagnon) {
        QLabel* label = Etiquette(this, bornes, texte, police, Qt::black);
        GriserInactif(label);
        label->setBuddy(compagnon);
        compagnon->setAccessibleName(QString(texte).remove(QLatin1Char('&')).remove(QStringLiteral(" :")));
        return label;
    };

    Nom = Classique(new QLineEdit(this), QRect(128, 8, 320, 21), police);
    Nom->setMaxLength(255);
    LabelNom = etiquette(QRect(8, 12, 0, 0), QStringLiteral("&Nom de la grille :"), Nom);
    Enigme = Classique(new QLineEdit(this), QRect(128, 36, 160, 21), police);
    LabelEnigme = etiquette(QRect(8, 40, 0, 0), QStringLiteral("Mot &mystère :"), Enigme);

    Automatique = Classique(new TCaseACocher(this), QRect(8, 66, 124, 17), police);
    Automatique->setText(QStringLiteral("Taille &automatique"));
    Lignes = Cote(this, QRect(196, 64, 48, 21), police);
    LabelLignes = etiquette(QRect(148, 68, 0, 0), QStringLiteral("&Lignes :"), Lignes);
    Colonnes = Cote(this, QRect(320, 64, 48, 21), police);
    LabelColonnes = etiquette(QRect(260, 68, 0, 0), QStringLiteral("C&olonnes :"), Colonnes);
    // Captures only this, since the connection below keeps a copy that runs long after the
    // constructor has returned.
    const auto taille = [this] {
        const bool libre = !Automatique->isChecked();
        for (QWidget* controle : {static_cast<QWidget*>(Lignes), static_cast<QWidget*>(LabelLignes),
                                  static_cast<QWidget*>(Colonnes), static_cast<QWidget*>(LabelColonnes)})
            controle->setEnabled(libre);
    };
    connect(Automatique, &QCheckBox::toggled, this, taille);

    for (int i = 0; i < 3; ++i) {
        // Index i stands for level i + 1, a rule Choix and Appliquer rely on. The buttons share
        // one parent, so Qt keeps them exclusive without a group.
        Niveaux[i] = Classique(new QRadioButton(Legendes[i], this), QRect(128, 94 + 18 * i, 320, 17), police);
        Niveaux[i]->setAccessibleName(QStringLiteral("Niveau %1").arg(i + 1));
    }
    LabelNiveau = Etiquette(this, QRect(8, 96, 0, 0), QStringLiteral("Niveau :"), police, Qt::black);

    Choisir = Classique(new TCaseACocher(this), QRect(8, 154, 180, 17), police);
    Choisir->setText(QStringLiteral("&Choisir parmi les mots"));
    Graine = Classique(new QLineEdit(this), QRect(320, 152, 128, 21), police);
    // Ten digits are enough for the largest seed, 4294967295, but also let 9999999999 through;
    // Demande makes the range check.
    Graine->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), Graine));
    Graine->setPlaceholderText(QStringLiteral("au hasard"));
    LabelGraine = etiquette(QRect(260, 156, 0, 0), QStringLiteral("&Graine :"), Graine);

    auto* pMots = CadreForme(this, QRect(8, 200, 440, 124));
    Mots = new TMemo(pMots);
    Mots->setGeometry(2, 2, 440, 124);
    // As in the main window's lists, a letter typed is a capital.
    Mots->SurTouche = [](QChar& touche) {
        // 'a' (97) becomes 'A' (65). Letters outside a to z, such as é, pass through unchanged.
        if (touche.unicode() >= 'a' && touche.unicode() <= 'z')
            touche = QChar(touche.unicode() - 32);
    };
    Mots->DefinirTexte(JoindreLignes(mots));
    LabelMots = etiquette(QRect(8, 182, 0, 0), QStringLiteral("Mo&ts à cacher, un par ligne :"), Mots);

    // Four lines show; a refusal that names many words or sizes scrolls.
    auto* pMessage = new TPanneau(this, QRect(8, 332, 440, 56), StyleBiseau::Aucun);
    pMessage->Couleur(ArgentForme);
    Message = new TMemo(pMessage);
    Message->setGeometry(0, 0, 440, 56);
    Message->setReadOnly(true);
    Message->setFocusPolicy(Qt::NoFocus);
    Message->setFrameShape(QFrame::NoFrame);
    Message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Message->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Message->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The memo's ground takes the colour of the panel behind it, so the message reads as part of
    // the form and not as a field to fill in.
    QPalette surFond = Message->palette();
    surFond.setColor(QPalette::Base, ArgentForme);
    Message->setPalette(surFond);

    Charger = BoutonForme(this, QStringLiteral("C&harger une liste..."), QRect(8, 392, 120, 27), police);
    connect(Charger, &QPushButton::clicked, this, &TFFabrique::ChargerClick);
    Fabriquer = BoutonForme(this, QStringLiteral("&Fabriquer"), QRect(288, 392, 75, 27), police);
    Fabriquer->setDefault(true);
    Annuler = BoutonForme(this, QStringLiteral("Annuler"), QRect(373, 392, 75, 27), police);
    connect(Fabriquer, &QPushButton::clicked, this, &TFFabrique::FabriquerClick);
    connect(Annuler, &QPushButton::clicked, this, &TFFabrique::AnnulerClick);

    // Without settings, the defaults of ChoixFabrique apply: level 3, automatic size, 12 by 12.
    Appliquer(reglages_ ? reglages_->Lire() : ChoixFabrique{});
    // toggled is emitted only on a change, so this call covers the case where Appliquer leaves the
    // box as it was.
    taille();
    EncadrerForme(this);
}

// Destroying a std::thread that is still joinable ends the program, and the worker uses members of
// this object, so it must be joined before they go.
TFFabrique::~TFFabrique()
{
    Arreter();
}

std::string TFFabrique::NomLong() const
{
    return VersCp1252(Nom->text().trimmed());
}

// Checks run in order: name, characters, seed. The first that fails writes its message, puts the
// focus on the field at fault and returns nothing, so the caller has no more to report.
std::optional<DemandeFabrique> TFFabrique::Demande()
{
    // NomLong trims, so a name made only of spaces is refused too.
    if (NomLong().empty()) {
        Dire(Message, QStringLiteral("Donnez un nom à la grille : c'est sous ce nom que la librairie la range."));
        Nom->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    // As the command line refuses them: a character code page 1252 cannot
    // hold would be stored as "?", and hidden in the grid as one.
    const std::pair<QLineEdit*, const char*> champs[] = {{Nom, "Le nom de la grille contient"},
                                                         {Enigme, "Le mot mystère contient"}};
    for (const auto& [champ, ou] : champs) {
        const TexteDecode decode = DecoderSaisie(champ->text().toStdString(), ou);
        if (!decode.Erreur.empty()) {
            Dire(Message, QString::fromStdString(decode.Erreur));
            champ->setFocus(Qt::OtherFocusReason);
            return std::nullopt;
        }
    }
    // Stays empty when no seed is typed, which is different from a typed 0.
    std::optional<std::uint32_t> graine;
    const std::string texteGraine = Graine->text().toStdString();
    if (!texteGraine.empty()) {
        std::uint32_t valeur = 0;
        const auto [fin, ec] = std::from_chars(texteGraine.data(), texteGraine.data() + texteGraine.size(), valeur);
        // Both tests are needed: 4294967296 gives an error code for overflow, while the end
        // pointer shows whether the whole text was read. Leading zeros are accepted, so 007 is 7.
        if (ec != std::errc() || fin != texteGraine.data() + texteGraine.size()) {
            Dire(Message, QStringLiteral("La graine est un nombre entier de 0 à 4294967295."));
            Graine->setFocus(Qt::OtherFocusReason);
            return std::nullopt;
        }
        graine = valeur;
    }
    const ChoixFabrique choix = Choix();
    DemandeFabrique demande = DemandeUsuelle(graine);
    // With the automatic size, the request keeps the dimensions DemandeUsuelle gave it, whatever
    // the greyed fields show.
    if (!choix.Automatique) {
        demande.Colonnes = choix.Colonnes;
        demande.Lignes = choix.Lignes;
    }
    demande.Enigme = VersCp1252(Enigme->text());
    demande.Mots = DecouperLignes(Mots->Texte());
    demande.Niveau = choix.Niveau;
    demande.Choisir = choix.Choisir;
    return demande;
}

void TFFabrique::FabriquerClick()
{
    // Assigning a new thread to travail_ while it is joinable would end the program, so a second
    // start is ignored even if it does not come from the button.
    if (EnCours())
        return;
    std::optional<DemandeFabrique> demande = Demande();
    if (!demande)
        return;
    Dire(Message, QStringLiteral("Fabrication en cours..."));
    Activer(false);
    // Must come before the thread starts: a stop asked for in the previous run would otherwise
    // cancel this one at its first check.
    arret_ = false;
    // The maker asks often: only a new size is worth a message to the form.
    demande->Suivi = [this, dernier = Avancement{}](const Avancement& a) mutable {
        if (a.Colonnes != dernier.Colonnes || a.Lignes != dernier.Lignes || a.Tailles != dernier.Tailles) {
            dernier = a;
            QMetaObject::invokeMethod(this, [this, a] { Avance(a); }, Qt::QueuedConnection);
        }
        return !arret_.load();
    };
    travail_ = std::thread([this, demande = std::move(*demande)] {
        // The qualified name is needed because the button member Fabriquer hides the function
        // inside the class.
        resultat_ = lexivane::Fabriquer(demande);
        // Queued and not called directly: Fin joins this very thread and changes widgets, so it
        // has to run in the form's thread.
        QMetaObject::invokeMethod(this, &TFFabrique::Fin, Qt::QueuedConnection);
    });
}

void TFFabrique::AnnulerClick()
{
    // Only raises the flag and returns at once. The form stays open, and Fin reports the stop when
    // the worker has ended.
    if (EnCours())
        arret_ = true;
    else
        reject();
}

void TFFabrique::reject()
{
    // Waits for the worker, so closing can take until the maker next checks the flag. A Fin
    // already queued then finds nothing to join and returns.
    Arreter();
    QDialog::reject();
}

// QDialog sends both accept and reject through here, so one write covers the two ways of closing.
void TFFabrique::done(int resultat)
{
    if (reglages_)
        reglages_->Ecrire(Choix());
    QDialog::done(resultat);
}

void TFFabrique::ChargerClick()
{
    // Calling an empty std::function would throw, so a form given no chooser ignores the click.
    if (EnCours() || !ChoisirListe)
        return;
    if (const QString chemin = ChoisirListe(); !chemin.isEmpty())
        ChargerListe(chemin);
}

// The list is replaced only after the file has been read and found to hold a word; each earlier
// return leaves it untouched.
bool TFFabrique::ChargerListe(const QString& chemin)
{
    const std::filesystem::path fichier(QFile::encodeName(chemin).toStdString());
    std::vector<std::string> lignes;
    try {
        lignes = LireLignesFichier(fichier);
    } catch (const Erreur& erreur) {
        // Qt shows a name that is not UTF-8 with U+FFFD in it, and that name
        // leads to no file: the bytes of the real one are lost on the way.
        std::error_code absent;
        // The existence test keeps the ordinary error for a file whose real name does contain
        // U+FFFD. The error_code overload is used so that the test itself does not throw.
        if (chemin.contains(QChar::ReplacementCharacter) && !std::filesystem::exists(fichier, absent))
            Dire(Message,
                 QStringLiteral("Le nom de ce fichier n'est pas écrit en UTF-8 : le programme ne peut pas "
                                "l'ouvrir. Renommez-le, puis chargez-le de nouveau."));
        else
            Dire(Message, QString::fromStdString(erreur.what()));
        return false;
    }
    // Counts lines that hold more than spaces and tabs. For CHAT, a blank line and CHIEN the count
    // is 2, though all three lines are passed on to the list.
    const auto nombre = std::count_if(lignes.begin(), lignes.end(), [](const std::string& ligne) {
        return ligne.find_first_not_of(" \t") != std::string::npos;
    });
    const QString nom = QFileInfo(chemin).fileName();
    if (nombre == 0) {
        Dire(Message,
             QStringLiteral("Le fichier « %1 » ne contient aucun mot : la liste reste telle qu'elle était.")
                 .arg(nom));
        return false;
    }
    Mots->DefinirTexte(JoindreLignes(lignes));
    // The file name is filled in last, so a "%1" or "%2" within it is not taken for a placeholder.
    Dire(Message, nombre == 1 ? QStringLiteral("1 mot chargé de « %1 ».").arg(nom)
                              : QStringLiteral("%1 mots chargés de « %2 ».").arg(nombre).arg(nom));
    return true;
}

// Line and column values are read even when greyed, so a size chosen earlier is kept while the
// automatic size is on.
ChoixFabrique TFFabrique::Choix() const
{
    ChoixFabrique choix;
    for (int i = 0; i < 3; ++i) {
        if (Niveaux[i]->isChecked())
            choix.Niveau = i + 1;
    }
    choix.Automatique = Automatique->isChecked();
    choix.Lignes = Lignes->value();
    choix.Colonnes = Colonnes->value();
    choix.Choisir = Choisir->isChecked();
    return choix;
}

void TFFabrique::Appliquer(const ChoixFabrique& choix)
{
    // The clamp keeps the index within the array: level 0 selects the first button, level 7 the
    // third.
    Niveaux[std::clamp(choix.Niveau, 1, 3) - 1]->setChecked(true);
    Automatique->setChecked(choix.Automatique);
    Lignes->setValue(choix.Lignes);
    Colonnes->setValue(choix.Colonnes);
    Choisir->setChecked(choix.Choisir);
}

void TFFabrique::Avance(const Avancement& avancement)
{
    // A queued message can arrive after Arreter has joined the worker; it is then dropped.
    if (EnCours())
        Dire(Message, TexteAvancement(avancement));
}

void TFFabrique::Fin()
{
    // Closing the form joined the thread and dropped what it made.
    if (!travail_.joinable())
        return;
    // The join comes before resultat_ is read, and it is short since posting Fin is the worker's
    // last act. It also turns EnCours false, so a new run can start.
    travail_.join();
    Activer(true);
    if (resultat_.Grille) {
        // Stored before accept, so that Faite already has the grid when the dialog's caller
        // resumes.
        faite_ = std::move(resultat_.Grille);
        Message->DefinirTexte({});
        accept();
    } else {
        Message->DefinirTexte(resultat_.Annule ? VersCp1252(QStringLiteral("Fabrication arrêtée : aucune grille n'a été faite."))
                                               : resultat_.Echec);
    }
    // Emitted after accept or the message, so listeners find the form in its final state. A run
    // ended by Arreter does not get here.
    emit Termine();
}

// Annuler is left out on purpose of the list below, as it is the button that stops the work. The
// size fields come back only if the automatic box is unchecked.
void TFFabrique::Activer(bool actifs)
{
    for (QWidget* controle :
         std::initializer_list<QWidget*>{Nom, Enigme, Automatique, Niveaux[0], Niveaux[1], Niveaux[2], Choisir,
                                         Graine, Mots, Charger, Fabriquer})
        controle->setEnabled(actifs);
    const bool libre = actifs && !Automatique->isChecked();
    for (QWidget* controle : {static_cast<QWidget*>(Lignes), static_cast<QWidget*>(LabelLignes),
                              static_cast<QWidget*>(Colonnes), static_cast<QWidget*>(LabelColonnes)})
        controle->setEnabled(libre);
    setCursor(actifs ? Qt::ArrowCursor : Qt::BusyCursor);
}

void TFFabrique::Arreter()
{
    if (!travail_.joinable())
        return;
    // The flag goes first: joining without it would wait for the maker to finish its whole search.
    arret_ = true;
    travail_.join();
}

void TFFabrique::showEvent(QShowEvent* evenement)
{
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window; centring then would undo a move made by the user.
    if (!evenement->spontaneous())
        CentrerSurEcran(*this);
    QDialog::showEvent(evenement);
    Nom->setFocus(Qt::OtherFocusReason);
}

} // namespace lexivane
