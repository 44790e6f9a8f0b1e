// The controls of the main window, placed in pixels as the form lays them
// out: the top band does not reflow.
#include "app/Conteneur.h"

#include "platform/controles/Etiquette.h"
#include "platform/dessin/PoliceEcran.h"
#include "platform/dessin/Systeme.h"

#include <QLineEdit>

#include <utility>
#include <QMenuBar>

namespace lexivane {

namespace {

// A name absent from the resources gives a null pixmap and no error; FondPaint tests for that
// case.
QPixmap Image(const char* nom)
{
    return QPixmap(QStringLiteral(":/images/%1").arg(QLatin1String(nom)));
}

// "Small Fonts" labels are white, the Arial ones black; all transparent over
// the tiled band.
QLabel* EtiquetteBandeau(QWidget* parent, const QRect& bornes, const QString& texte, bool petite)
{
    return Etiquette(parent, bornes, texte, petite ? PoliceEcran("Small Fonts", 9) : PoliceEcran("Arial", 11),
                     petite ? Qt::white : Qt::black);
}

// The parent owns the button; the caller only keeps the pointer. A button given an empty text
// shows its glyph alone, and NommerControles then takes its accessible name from the hint, so the
// hint must be filled in.
TBoutonGlyphe* Bouton(QWidget* parent, const QRect& bornes, const QString& texte, const QString& bulle,
                      const char* glyphe, int espacement)
{
    auto* bouton = new TBoutonGlyphe(parent);
    bouton->setGeometry(bornes);
    bouton->setText(texte);
    bouton->setToolTip(bulle);
    bouton->setFont(PoliceEcran("MS Sans Serif", 11));
    bouton->Glyphe(Image(glyphe));
    bouton->Espacement(espacement);
    return bouton;
}

// The box carries no text of its own: its caption is a separate label, tied to it in
// NommerControles.
TCaseACocher* Case(QWidget* parent, const QRect& bornes, const QString& bulle)
{
    auto* boite = new TCaseACocher(parent);
    boite->setGeometry(bornes);
    boite->setToolTip(bulle);
    return boite;
}

// No geometry is given, because the memo takes its panel's size through RemplirAvec: resizing the
// panel is how the double-click handlers enlarge an editor. The scroll bars are fixed on or off
// here; only CasesDblClick changes them later, for the grid.
TMemoLignes* Memo(TPanneau* panneau, const QFont& police, const QString& bulle, bool barreVerticale)
{
    auto* memo = new TMemoLignes(panneau);
    memo->setFont(police);
    memo->setToolTip(bulle);
    memo->setVerticalScrollBarPolicy(barreVerticale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panneau->RemplirAvec(memo);
    return memo;
}

// An image control, which grows by whole pixels on a scaled screen.
TImage* Icone(QWidget* parent, const QRect& bornes)
{
    auto* image = new TImage(parent, bornes, QStringLiteral(":/images/icone.png"), true, true);
    image->setToolTip(QStringLiteral("A Propos de..."));
    return image;
}

// Shared by a check box and its label, or by the progress bar and its frame, so that the same hint
// appears over either one.
const QString BulleAvertir = QStringLiteral("Avertir lors de la découverte de chaque mot.");
const QString BulleGros = QStringLiteral("Grilles de grande taille.");
const QString BulleDoublons = QStringLiteral("Ne marquer que la première occurrence de chaque mot.");
const QString BulleAvancement = QStringLiteral("Avancement de la recherche.");

} // namespace

// Has to run first: the other building methods take the central widget made here as parent, and
// NommerControles and PlacerZoneMDI use its labels and panels. Siblings stack in the order they
// are made, the latest on top, so the order of creation below also decides what covers what.
void TConteneur::ConstruireBandeau()
{
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, CouleurSysteme(COLOR_APPWORKSPACE));
    client->setPalette(palette);
    setCentralWidget(client);
    // The client's events pass through the window's eventFilter before the client gets them.
    client->installEventFilter(this);

    Bevel1 = new TBiseau(client, FormeBiseau::LigneHaut);
    // Serves as the store of the tile that FondPaint repeats. Its place, from 102 down, falls
    // under the MDI area, which starts at 99 and is made after it, so the label itself stays
    // covered.
    Text = new QLabel(client);
    Text->setGeometry(1, 102, 32, 32);
    Text->setPixmap(Image("texture.png"));

    // Made before the panels that grow, so that they open over the solution and not behind it.
    ClientMDI = new QMdiArea(client);
    ClientMDI->setBackground(CouleurSysteme(COLOR_APPWORKSPACE));
    ClientMDI->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ClientMDI->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ClientMDI->setFrameShape(QFrame::NoFrame);

    // The width is 0 until PlacerZoneMDI stretches the band to the client's width.
    Panel1 = new TPanneau(client, QRect(0, 2, 0, 97), StyleBiseau::Aucun);
    Panel1->LegendeAGauche(true);
    // Made before the labels and buttons of Panel1, which therefore lie over the tiles it paints.
    fond = new TBoiteDessin(Panel1);
    Panel1->RemplirAvec(fond);
    fond->SurPeinture = [this](QPainter& canevas) { FondPaint(canevas); };

    AProp = Icone(Panel1, QRect(39, 4, 32, 32));
    Bevel8 = new TBiseau(Panel1, FormeBiseau::LigneGauche, StyleBiseau::Releve);
    Bevel8->setGeometry(425, 54, 5, 27);
    Label3 = EtiquetteBandeau(Panel1, QRect(21, 54, 71, 25), QStringLiteral("Avertir de la découverte."), false);
    // Two lines in its 25 pixels, as the caption fits nowhere on one.
    Label3->setWordWrap(true);
    Label3->setToolTip(BulleAvertir);
    Label4 = EtiquetteBandeau(Panel1, QRect(21, 37, 78, 14), QStringLiteral("Grandes lettres."), false);
    Label4->setToolTip(BulleGros);
    Label6 = EtiquetteBandeau(Panel1, QRect(113, 56, 58, 11), QStringLiteral("Grille chargée."), true);
    Label9 = EtiquetteBandeau(Panel1, QRect(319, 58, 33, 11), QStringLiteral("Enigme."), true);
    Label7 = EtiquetteBandeau(Panel1, QRect(113, 4, 65, 11), QStringLiteral("Liste des grilles."), true);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Bevel2 = new TBiseau(Panel1, FormeBiseau::LigneBas);
    Bevel2->setGeometry(0, 93, 641, 5);
    Label1 = EtiquetteBandeau(Panel1, QRect(362, 4, 102, 11), QStringLiteral("Liste des mots à trouver."), true);
    Label2 = EtiquetteBandeau(Panel1, QRect(490, 4, 70, 11), QStringLiteral("Mots à chercher."), true);
    Label5 = EtiquetteBandeau(Panel1, QRect(21, 80, 84, 14), QStringLiteral("Ignorer doublons."), false);
    Label5->setToolTip(BulleDoublons);

    // The two buttons sit under the lists they use: Tout spans 360 to 489 like PListe, and Liste
    // ends at 617 like PMots.
    Liste = Bouton(Panel1, QRect(489, 63, 128, 25), QStringLiteral("&Rechercher liste."),
                   QStringLiteral("Chercher un ou plusieurs mots dans la grille."), "main-gauche.png", 1);
    Tout = Bouton(Panel1, QRect(360, 63, 129, 25), QStringLiteral("&Tout rechercher."),
                  QStringLiteral("Résoudre la grille."), "reessayer.png", 1);
    Avertir = Case(Panel1, QRect(5, 53, 13, 16), BulleAvertir);
    Gros = Case(Panel1, QRect(5, 37, 13, 16), BulleGros);

    Grilles = new QComboBox(Panel1);
    Grilles->setGeometry(113, 15, 238, 21);
    // Creates the line edit that the two disconnections below need; before this call lineEdit() is
    // null.
    Grilles->setEditable(true);
    Grilles->setInsertPolicy(QComboBox::NoInsert);
    // The text is the long name being edited: no completion from the items,
    // and neither Return nor leaving the box loads a grid whose name happens
    // to match (Qt would choose that item): only a choice in the list does.
    Grilles->setCompleter(nullptr);
    // The null slot stands for every slot of Grilles tied to that signal.
    QObject::disconnect(Grilles->lineEdit(), &QLineEdit::returnPressed, Grilles, nullptr);
    QObject::disconnect(Grilles->lineEdit(), &QLineEdit::editingFinished, Grilles, nullptr);
    Grilles->setMaxVisibleItems(10);
    Grilles->setFont(PoliceEcran("MS Sans Serif", 11));
    // This is edit text and not an item, so no grid is selected. ListeFichiers puts it back after
    // refilling the list.
    Grilles->setEditText(QStringLiteral("Aucune grille chargée."));
    Grilles->setToolTip(QStringLiteral("Ouvrir une grille."));

    Doublons = Case(Panel1, QRect(5, 79, 13, 16), BulleDoublons);
    // Until the user unticks it, only the first occurrence of each word is marked.
    Doublons->setChecked(true);

    connect(Liste, &QAbstractButton::clicked, this, [this] { Executer([this] { ListeClick(Liste); }); });
    connect(Tout, &QAbstractButton::clicked, this, [this] { Executer([this] { ToutClick(Tout); }); });
    // stateChanged also fires when code changes the box, so setting Gros from elsewhere would
    // start a search as a click does.
    connect(Gros, &QCheckBox::stateChanged, this, [this] { Executer([this] { GrosClick(Gros); }); });
    // activated fires only for a choice made by the user, so the setCurrentIndex calls in
    // ListeFichiers and GrillesClick do not load a grid again.
    connect(Grilles, &QComboBox::activated, this, [this] { Executer([this] { GrillesClick(Grilles); }); });
}

// The four editors' panels are children of the client and not of Panel1, which would cut them at
// its 97 pixels when they grow. PGrille comes after PEnigme and before the word lists, so the
// enlarged grid covers the enigma but leaves PListe and PMots in view.
void TConteneur::ConstruirePanneaux()
{
    QWidget* client = centralWidget();

    PEnigme = new TPanneau(client, QRect(113, 71, 240, 17), StyleBiseau::Enfonce);
    Enigme = Memo(PEnigme, PoliceEcran("MS Sans Serif", 11), QStringLiteral("Enigme."), true);
    // The only memo that wraps its lines.
    Enigme->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // No SurTouche is set here: the enigma keeps its lower-case letters, while the three other
    // memos turn them into capitals.
    Enigme->SurDoubleClic = [this] { EnigmeDblClick(Enigme); };

    PGrille = new TPanneau(client, QRect(113, 38, 240, 17), StyleBiseau::Releve);
    // Fixedsys gives each letter the same width, so the columns of the grid line up. The vertical
    // bar stays off while the panel is only 17 pixels high.
    Cases = Memo(PGrille, PoliceEcran("Fixedsys", 12), QStringLiteral("Editer la grille en cours."), false);
    Cases->SurDoubleClic = [this] { CasesDblClick(Cases); };
    Cases->SurTouche = [this](QChar& touche) { CasesKeyPress(Cases, touche); };
    // Taller than its panel and starting above it, so the panel's edges cut the button.
    EffGrille = Bouton(PGrille, QRect(219, -2, 23, 22), {}, QStringLiteral("Effacer la grille."), "main-crayon.png", 2);

    // The memo's scroll bar is always shown at the right. The buttons end at 92 + 22 = 114, which
    // leaves it the last 15 of the 129 pixels.
    PListe = new TPanneau(client, QRect(360, 18, 129, 46), StyleBiseau::Releve);
    TousMots = Memo(PListe, PoliceEcran("Small Fonts", 9), QStringLiteral("Liste des mots à découvrir."), true);
    TousMots->SurDoubleClic = [this] { TousMotsDblClick(TousMots); };
    TousMots->SurTouche = [this](QChar& touche) { TousMotsKeyPress(TousMots, touche); };
    SelectionMots = Bouton(PListe, QRect(92, 1, 22, 22), {},
                           QStringLiteral("Ajouter la sélection à la liste des mots à rechercher."),
                           "main-gauche.png", 4);
    EffListe = Bouton(PListe, QRect(92, 23, 22, 22), {}, QStringLiteral("Effacer la liste des mots à découvrir."),
                      "main-crayon.png", 4);

    PMots = new TPanneau(client, QRect(490, 18, 127, 46), StyleBiseau::Releve);
    MotsRecherche = Memo(PMots, PoliceEcran("Small Fonts", 9), QStringLiteral("Liste des mots à rechercher."), true);
    MotsRecherche->SurDoubleClic = [this] { MotsRechercheDblClick(MotsRecherche); };
    MotsRecherche->SurTouche = [this](QChar& touche) { MotsRechercheKeyPress(MotsRecherche, touche); };
    // One button over the full height, where PListe stacks two of 22 pixels. It ends at 112,
    // leaving 15 pixels for the scroll bar.
    EffRech = Bouton(PMots, QRect(90, 1, 22, 44), {}, QStringLiteral("Effacer la liste des mots à rechercher."),
                     "main-crayon.png", 4);

    // The buttons lie over the memos that fill their panels.
    for (QWidget* bouton : {static_cast<QWidget*>(EffGrille), static_cast<QWidget*>(SelectionMots),
                            static_cast<QWidget*>(EffListe), static_cast<QWidget*>(EffRech)})
        bouton->raise();

    // These four call their handlers directly, without Executer: they only change the text of a
    // memo and start no search.
    connect(EffGrille, &QAbstractButton::clicked, this, [this] { EffGrilleClick(EffGrille); });
    connect(SelectionMots, &QAbstractButton::clicked, this, [this] { SelectionMotsClick(SelectionMots); });
    connect(EffListe, &QAbstractButton::clicked, this, [this] { EffListeClick(EffListe); });
    connect(EffRech, &QAbstractButton::clicked, this, [this] { EffRechClick(EffRech); });
}

// The progress band is made after the other panels and reaches down to 100, below their small
// sizes, so showing it hides the controls under its 750 pixels without touching them one by one.
void TConteneur::ConstruireAvancement()
{
    PAvance = new TPanneau(centralWidget(), QRect(0, 2, 750, 98), StyleBiseau::Aucun);
    Avancement1 = new TBiseau(PAvance, FormeBiseau::Boite);
    Avancement1->setGeometry(244, 38, 222, 21);
    Avancement1->setToolTip(BulleAvancement);
    // A widget that lets the mouse through shows no hint; with the attribute off, the hint also
    // appears over the part of the frame not yet filled.
    Avancement1->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    Image4 = Icone(PAvance, QRect(12, 31, 32, 32));
    Bevel14 = new TBiseau(PAvance, FormeBiseau::LigneBas);
    Bevel14->setGeometry(0, 97, 650, 2);
    // Lies one pixel inside the frame, 19 high against 21, and starts with no width. As the frame
    // is 222 wide, a bar of 220 fills it.
    Avancement = new TPanneau(PAvance, QRect(245, 39, 0, 19), StyleBiseau::Releve);
    Avancement->Couleur(VersQColor(clGray));
    Avancement->LegendeAGauche(true);
    Avancement->setToolTip(BulleAvancement);
    Mot = new TPanneau(PAvance, QRect(59, 38, 182, 21), StyleBiseau::Enfonce);
    Mot->LegendeAGauche(true);
    Mot->Legende(QStringLiteral(" Impression en cours..."));
    // Built hidden; it is shown only while a long task runs, as the image import does.
    PAvance->hide();
}

void TConteneur::ConstruireMenu()
{
    QMenuBar* barre = menuBar();
    barre->setFont(PoliceEcran("MS Sans Serif", 11));
    // Builds one menu entry and returns its action for the member that keeps it. An empty key
    // sequence gives the entry no shortcut.
    const auto entree = [this](QMenu* menu, const QString& texte, const QKeySequence& raccourci,
                               void (TConteneur::*gestionnaire)(QObject*)) {
        QAction* action = menu->addAction(texte);
        action->setShortcut(raccourci);
        // Held by the window too: its shortcuts work while the window is
        // down to its title bar, when the menu bar is hidden.
        addAction(action);
        // The handler is a member pointer, called with the action as its sender. Both lambdas
        // capture by value, because entree's parameters are gone by the time the entry is chosen.
        connect(action, &QAction::triggered, this,
                [this, action, gestionnaire] { Executer([this, action, gestionnaire] { (this->*gestionnaire)(action); }); });
        return action;
    };

    QMenu* fichiers = barre->addMenu(QStringLiteral("&Fichiers"));
    fichiers->setFont(barre->font());
    M_NouvelleGrille = entree(fichiers, QStringLiteral("&Nouvelle grille"), QKeySequence(Qt::CTRL | Qt::Key_N),
                              &TConteneur::M_NouvelleGrilleClick);
    M_ChargerGrille = entree(fichiers, QStringLiteral("&Charger une grille"), QKeySequence(Qt::CTRL | Qt::Key_O),
                             &TConteneur::M_ChargerGrilleClick);
    M_SauverGrille = entree(fichiers, QStringLiteral("&Sauver la grille"), QKeySequence(Qt::CTRL | Qt::Key_S),
                            &TConteneur::M_SauverGrilleClick);
    M_ImporterImage = entree(fichiers, QStringLiteral("Importer une image de &grille..."), QKeySequence(),
                             &TConteneur::M_ImporterImageClick);
    M_FabriquerGrille = entree(fichiers, QStringLiteral("&Fabriquer une grille..."), QKeySequence(),
                               &TConteneur::M_FabriquerGrilleClick);
    fichiers->addSeparator();
    MConfigurer = entree(fichiers, QStringLiteral("&Configurer l'imprimante"), QKeySequence(Qt::CTRL | Qt::Key_I),
                         &TConteneur::MConfigurerClick);
    M_ImprimerGrille = entree(fichiers, QStringLiteral("&Imprimer la grille"), QKeySequence(Qt::CTRL | Qt::Key_P),
                              &TConteneur::M_ImprimerGrilleClick);
    fichiers->addSeparator();
    M_Quitter = entree(fichiers, QStringLiteral("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                       &TConteneur::M_QuitterClick);

    QMenu* aide = barre->addMenu(QStringLiteral("&Aide"));
    aide->setFont(barre->font());
    M_Aide = entree(aide, QStringLiteral("&Aide"), QKeySequence(Qt::Key_F1), &TConteneur::M_AideClick);
}

// Needs the labels of ConstruireBandeau and the memos and buttons of ConstruirePanneaux, so it
// must run after both.
void TConteneur::NommerControles()
{
    // A screen reader names each control after the label beside it, or
    // after its hint where it has no label.
    const std::pair<QLabel*, QWidget*> etiquettes[] = {
        {Label4, Gros},     {Label3, Avertir}, {Label5, Doublons},  {Label7, Grilles},
        {Label6, Cases},    {Label9, Enigme},  {Label1, TousMots}, {Label2, MotsRecherche}};
    for (const auto& [etiquette, controle] : etiquettes) {
        etiquette->setBuddy(controle);
        controle->setAccessibleName(etiquette->text());
    }
    // Only the buttons without text are listed; Liste and Tout are already named by their
    // captions.
    for (QWidget* bouton : {static_cast<QWidget*>(EffGrille), static_cast<QWidget*>(SelectionMots),
                            static_cast<QWidget*>(EffListe), static_cast<QWidget*>(EffRech)})
        bouton->setAccessibleName(bouton->toolTip());
}

// Stacks three strips over the client's width: the bevel from 0 to 2, the band from 2 to 99 and
// the solution's area below. The editors' panels are left out, as they keep their pixel positions
// whatever the window's size.
void TConteneur::PlacerZoneMDI()
{
    const QWidget* client = centralWidget();
    Bevel1->setGeometry(0, 0, client->width(), 2);
    Panel1->setGeometry(0, 2, client->width(), 97);
    // A client 500 high leaves 401 pixels; one lower than 99 would give a negative height, hence
    // the floor at 0.
    ClientMDI->setGeometry(0, 99, client->width(), std::max(0, client->height() - 99));
}

} // namespace lexivane
