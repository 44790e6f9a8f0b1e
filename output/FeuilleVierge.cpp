/*
 * Lays out the puzzle sheet to hand out: title, name fields, instructions, unmarked grid, word
 * list and foot, in that order down the page. Mise keeps a running height, y_, which each block
 * before the list moves past what it drew, and it draws through the PagesFeuille it is given, so
 * one layout serves any kind of page. The grid itself comes from DessinerSolution. PagesImages
 * draws the pages as pictures, which ImageFeuilleVierge joins into one. The functions near the end
 * derive the wording of the instructions and the number of mystery-word boxes from the model's
 * marks.
 */
#include "output/FeuilleVierge.h"

#include "engine/Identite.h"
#include "engine/Modele.h"
#include "output/DessinSolution.h"
#include "platform/core/Cp1252.h"

#include <QPageLayout>
#include <QPageSize>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lexivane {

namespace {

const QColor Noir(0, 0, 0);
const QColor GrisClair(150, 150, 150);
const std::string Police = "Arial";
constexpr int TailleListe = 12;  // points

// Rounds to the nearest pixel: 10 mm at 150 dots per inch is 59.06, so 59.
int Mm(double mm, int resolution)
{
    return int(std::lround(mm * resolution / 25.4));
}

void Ligne(Canevas& c, int x1, int y1, int x2, int y2)
{
    c.DeplacerVers(x1, y1);
    c.TracerVers(x2, y2);
}

void Cadre(Canevas& c, int x, int y, int cote)
{
    Ligne(c, x, y, x + cote, y);
    Ligne(c, x + cote, y, x + cote, y + cote);
    Ligne(c, x + cote, y + cote, x, y + cote);
    Ligne(c, x, y + cote, x, y);
}

// Sets name, size, style and colour together, so that a block does not depend on the font the one
// before it left. A caller that wants another colour sets it after this call, as Pied does.
void Fonte(Canevas& c, int points, bool gras)
{
    c.NomPolice(Police);
    c.TaillePolice(points);
    c.StylePolice(gras, false);
    c.CouleurPolice(Noir);
}

// The words of `texte` in lines no wider than `largeur`.
std::vector<std::string> Couper(Canevas& c, const std::string& texte, int largeur)
{
    // Widths are measured in the canvas's current font, so the caller sets it first. An empty text
    // gives no line.
    std::vector<std::string> lignes;
    std::string ligne;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find(' ', debut);
        if (fin == std::string::npos)
            fin = texte.size();
        const std::string mot = texte.substr(debut, fin - debut);
        const std::string essai = ligne.empty() ? mot : ligne + ' ' + mot;
        // A word wider than `largeur` stays whole on a line of its own: while `ligne` is empty
        // there is nothing to push out, and the word is taken as it is.
        if (!ligne.empty() && c.LargeurTexte(essai) > largeur) {
            lignes.push_back(ligne);
            ligne = mot;
        } else {
            ligne = essai;
        }
        debut = fin + 1;
    }
    if (!ligne.empty())
        lignes.push_back(ligne);
    return lignes;
}

// Zero takes the plural form, as does every count but 1.
std::string Pluriel(std::size_t n, const char* singulier, const char* pluriel)
{
    return n == 1 ? std::string("1 ") + singulier : std::to_string(n) + ' ' + pluriel;
}

// The sheet laid out on its pages, top to bottom.
class Mise {
public:
    // Members are initialised in the order they are declared, so res_ is ready when Mm uses it for
    // pied_. The four arguments are kept by reference and must outlive the object.
    Mise(PagesFeuille& pages, const Modele& modele, const Metriques& metriques, const TexteVierge& texte)
        : pages_(pages), modele_(modele), metriques_(metriques), texte_(texte), res_(pages.Resolution()),
          largeur_(pages.LargeurPage()), hauteur_(pages.HauteurPage()), pied_(Mm(8, res_))
    {
    }

    // Each block starts at the y_ left by the one before, and Liste relies on the column measures
    // made during Grille. The first page must already be open. The last Pied closes the final
    // page; earlier pages get theirs from PageSuivante.
    void Dessiner()
    {
        Titre();
        Identite();
        Instructions();
        Grille();
        Liste();
        Pied();
    }

private:
    // Asked for again at each use, because a new page may replace the canvas, as PagesImages does:
    // a reference kept across NouvellePage would dangle.
    Canevas& C() { return pages_.LeCanevas(); }

    void Titre()
    {
        const std::string titre = texte_.NomLong.empty() ? Utf8VersCp1252("Mots mêlés") : texte_.NomLong;
        int points = 22;
        Fonte(C(), points, true);
        // Shrinks the title point by point, down to 12. One still too wide then starts at the left
        // edge, since the maximum below rules out a negative offset.
        while (points > 12 && C().LargeurTexte(titre) > largeur_)
            Fonte(C(), --points, true);
        C().EcrireTexte(std::max(0, (largeur_ - C().LargeurTexte(titre)) / 2), y_, titre);
        y_ += C().HauteurTexte(titre) + Mm(4, res_);
    }

    // "Nom : ____  Classe : ____  Date : ____" across the page.
    void Identite()
    {
        Fonte(C(), 11, false);
        const int h = C().HauteurTexte("N");
        // The rule to write on lies a fifth of the text height above its bottom: 20 pixels below
        // y_ for a height of 25.
        const int base = y_ + h - h / 5;
        C().CouleurCrayon(Noir);
        C().EpaisseurCrayon(std::max(1, res_ / 200));
        // Starts and ends are fractions of the page width: on 1000 pixels the second field runs
        // from about 540 to 760, its rule starting after the label.
        const struct {
            const char* libelle;
            double debut;
            double fin;
        } champs[] = {{"Nom :", 0.0, 0.50}, {"Classe :", 0.54, 0.76}, {"Date :", 0.80, 1.0}};
        for (const auto& champ : champs) {
            const int x = int(largeur_ * champ.debut);
            C().EcrireTexte(x, y_, champ.libelle);
            Ligne(C(), x + C().LargeurTexte(champ.libelle) + Mm(1.5, res_), base, int(largeur_ * champ.fin), base);
        }
        y_ += h + Mm(6, res_);
    }

    void Instructions()
    {
        const int niveau = NiveauDesMots(modele_);
        // The same count decides the mystery-word sentence in Consigne and the boxes below, so the
        // two appear or stay away together.
        const int lettres = LettresEnigme(modele_, texte_.Enigme, texte_.Mots.size());
        Fonte(C(), 12, false);
        const int h = C().HauteurTexte("A");
        for (const std::string& ligne : Couper(C(), Consigne(niveau, texte_.Mots.size(), lettres), largeur_)) {
            C().EcrireTexte(0, y_, ligne);
            y_ += h;
        }
        y_ += Mm(3, res_);
        if (lettres == 0)
            return;
        Fonte(C(), 12, true);
        const std::string annonce = Utf8VersCp1252("Mot mystère en " + Pluriel(std::size_t(lettres), "lettre", "lettres") + " :");
        C().EcrireTexte(0, y_, annonce);
        const int cote = Mm(7, res_);
        const int pas = cote + Mm(1.5, res_);
        int x = C().LargeurTexte(annonce) + Mm(3, res_);
        const int debut = x;
        // Centres the boxes on the announcement's line; boxes taller than the text rise a little
        // into the gap left above it.
        int y = y_ + (h - cote) / 2;
        C().EpaisseurCrayon(std::max(1, res_ / 150));
        // Grey boxes: written in, not read as letters by a scanner.
        C().CouleurCrayon(GrisClair);
        for (int i = 0; i < lettres; ++i) {
            // Further rows start under the first box, not at the page's edge, leaving the
            // announcement clear.
            if (x + cote > largeur_) {
                x = debut;
                y += pas;
            }
            Cadre(C(), x, y, cote);
            x += pas;
        }
        C().CouleurCrayon(Noir);
        // Whichever ends lower, the text or the last row of boxes, sets where the grid may start.
        y_ = std::max(y_ + h, y + cote) + Mm(6, res_);
    }

    // The list's columns: as many as the page's width holds, each as wide as
    // the longest word.
    void PreparerListe()
    {
        // Measured before the grid is drawn, because the list's height weighs on the cell size.
        // The font must be the one Liste draws with.
        Fonte(C(), TailleListe, false);
        ligneListe_ = C().HauteurTexte("A") + Mm(1.2, res_);
        int plusLarge = 1;
        for (const std::string& mot : texte_.Mots)
            plusLarge = std::max(plusLarge, C().LargeurTexte(mot));
        // Columns parted by more than a cell, so that a reader of pictures
        // tells them apart from the spaces of a line.
        colonneListe_ = plusLarge + EcartColonnes();
        // The last column needs no gap after it, hence the gap added to the width: with 1122
        // pixels, a longest word of 310 and a gap of 71, 1193 / 381 gives 3 columns, where 1122 /
        // 381 would give 2.
        nbColonnesListe_ = std::max(1, (largeur_ + EcartColonnes()) / colonneListe_);
        const std::size_t n = texte_.Mots.size();
        // Rounded up: 40 words in 3 columns make 14 lines, and an empty list makes 0.
        lignesListe_ = int((n + std::size_t(nbColonnesListe_) - 1) / std::size_t(nbColonnesListe_));
    }

    int EcartColonnes() const { return Mm(12, res_); }

    void Grille()
    {
        PreparerListe();
        const int colonnes = std::max<int>(1, modele_.NbColonnes);
        const int lignes = std::max<int>(1, modele_.NbLignes);
        const int place = hauteur_ - pied_ - y_;
        const int plancher = Mm(8, res_);
        // Cells of 10 mm at most: the list then stays near a third of a cell
        // high, as on most printed grids, which readers of pictures expect.
        int cote = std::min(largeur_ / colonnes, Mm(10, res_));
        // Leave the list its room below the grid, down to 8 mm cells; past
        // that the list goes on over the page.
        const int pourListe = EcartSousGrille() + lignesListe_ * ligneListe_;
        // With 20 rows of 56 pixels, 300 for the list and 1400 free, 1420 is too much and cells
        // drop to 1100 / 20 = 55. The outer minimum keeps the floor from enlarging cells that a
        // wide grid has already made smaller.
        if (lignes * cote + pourListe > place)
            cote = std::min(cote, std::max(plancher, (place - pourListe) / lignes));
        // The grid itself always fits its page.
        cote = std::max(1, std::min(cote, place / lignes));

        Metriques me = metriques_;
        me.TailleCase = cote;
        me.DemiCase = cote / 2;
        // The drawing puts the grid's first cell at (TC, TC + MH).
        const int gauche = (largeur_ - colonnes * cote) / 2;
        // Row 1 then starts at TC + MH = y_, just below the instructions.
        me.MargeHaut = y_ - cote;
        ParametresDessin p = ParametresPapier(me);
        // Marks are ignored: all letters get the remaining-letter style and no band is drawn, so
        // the model may hold a solved grid.
        p.Vierge = true;
        p.BordHautGauche = Noir;
        // Letters with room around them, easier to pick out than the answer key's.
        p.HauteurLettres = std::max(1, cote * 62 / 100);
        p.Liste = DispositionListe::Pages;
        Canevas& c = C();
        // The shift cancels the one-cell left offset of the drawing and centres the grid. It must
        // be undone before the list, which is placed from the page's left edge.
        c.Peintre().save();
        c.Peintre().translate(gauche - cote, 0);
        // This width serves the grid's rules and border; DessinerSolution sets the band width
        // after them.
        c.EpaisseurCrayon(std::max(1, res_ / 120));
        // With the Pages layout and no sheet passed, no word list is drawn here; Liste draws its
        // own from texte_.Mots.
        DessinerSolution(c, p, modele_, me, {}, false, nullptr);
        c.Peintre().restore();
        y_ += lignes * cote + EcartSousGrille();
    }

    int EcartSousGrille() const { return Mm(7, res_); }

    void Liste()
    {
        const std::vector<std::string>& mots = texte_.Mots;
        if (mots.empty())
            return;
        // A list that starts with a line or two at the foot of the page and
        // goes on overleaf starts overleaf.
        const int lignesIci = (hauteur_ - pied_ - y_) / ligneListe_;
        // A list of one or two lines asks for just that many; a longer one wants at least three
        // here.
        if (lignesIci < std::min(3, lignesListe_))
            PageSuivante();
        std::size_t n = 0;
        while (n < mots.size()) {
            // At least one line per page, so that the loop advances even where the space is too
            // short.
            const std::size_t tiennent = std::size_t(std::max(1, (hauteur_ - pied_ - y_) / ligneListe_));
            // Fixed for the whole page: the column lengths below are shares of this count, while n
            // moves on.
            const std::size_t reste = mots.size() - n;
            // Full columns on a page the list goes on from; on the page that
            // ends it, columns of even lengths, two words at least each, so
            // that the list reads down its columns.
            std::size_t colonnes = std::size_t(nbColonnesListe_);
            // Five words with four columns allowed give two columns, of 3 and 2 words.
            if (reste <= tiennent * colonnes)
                colonnes = std::clamp<std::size_t>(reste / 2, 1, colonnes);
            // Set again for each page, since Pied leaves its small grey font behind.
            Fonte(C(), TailleListe, false);
            for (std::size_t j = 0; j < colonnes && n < mots.size(); ++j) {
                // The first columns take the remainder: 11 words in 4 columns make 3, 3, 3 and 2.
                // When the list goes on overleaf, the share is at least `tiennent`, so every
                // column is full.
                const std::size_t longueur =
                    std::min(tiennent, reste / colonnes + (j < reste % colonnes ? 1 : 0));
                for (std::size_t i = 0; i < longueur && n < mots.size(); ++i, ++n)
                    C().EcrireTexte(int(j) * colonneListe_, y_ + int(i) * ligneListe_, mots[n]);
            }
            if (n < mots.size())
                PageSuivante();
        }
    }

    void PageSuivante()
    {
        // The foot goes on the page being left, so it must come before the new page opens.
        Pied();
        pages_.NouvellePage();
        y_ = 0;
    }

    void Pied()
    {
        Fonte(C(), 8, false);
        // Light grey: a foot, not part of the puzzle, which a reader of
        // pictures of the sheet leaves out with the boxes.
        C().CouleurPolice(GrisClair);
        const std::string pied = Utf8VersCp1252(std::string(NomProgramme) + " \xE2\x80\x94 " + DroitsAuteur);
        C().EcrireTexte((largeur_ - C().LargeurTexte(pied)) / 2, hauteur_ - C().HauteurTexte(pied), pied);
    }

    PagesFeuille& pages_;
    const Modele& modele_;
    const Metriques& metriques_;
    const TexteVierge& texte_;
    const int res_;
    const int largeur_;
    const int hauteur_;
    const int pied_;
    // Top of the next block, in pixels from the top of the page's usable area.
    int y_ = 0;
    int ligneListe_ = 1;
    int colonneListe_ = 1;
    int nbColonnesListe_ = 1;
    int lignesListe_ = 0;
};

// Pages drawn as pictures, white, at a fixed resolution.
class PagesImages final : public PagesFeuille {
public:
    PagesImages(QSize page, int marge, int resolution) : page_(page), marge_(marge), resolution_(resolution)
    {
        NouvellePage();
    }

    Canevas& LeCanevas() override { return *canevas_; }
    void NouvellePage() override
    {
        // The canvas goes before the painter it draws with, and the painter before the vector
        // grows: growing may move the images, and a painter must not be active on one that moves.
        canevas_.reset();
        peintre_.reset();
        images_.emplace_back(page_, QImage::Format_RGB32);
        images_.back().fill(Qt::white);
        peintre_ = std::make_unique<QPainter>(&images_.back());
        // Puts the origin at the margin's corner, matching the width and height reported below,
        // which leave out both margins.
        peintre_->translate(marge_, marge_);
        canevas_ = std::make_unique<Canevas>(*peintre_, SupportPolice::Papier, resolution_, true);
    }
    int LargeurPage() const override { return page_.width() - 2 * marge_; }
    int HauteurPage() const override { return page_.height() - 2 * marge_; }
    int Resolution() const override { return resolution_; }

    // Ends the drawing: the canvas is gone afterwards, so LeCanevas must not be called again
    // without a new page.
    QImage Assembler()
    {
        canevas_.reset();
        peintre_.reset();
        const int ecart = resolution_ / 10;
        // Grey shows between pages but not after the last: two pages of 1754 pixels with gaps of
        // 15 make 3523. The constructor opens a page, so there is at least one.
        QImage tout(page_.width(), int(images_.size()) * (page_.height() + ecart) - ecart, QImage::Format_RGB32);
        tout.fill(QColor(128, 128, 128));
        QPainter p(&tout);
        for (std::size_t i = 0; i < images_.size(); ++i)
            p.drawImage(0, int(i) * (page_.height() + ecart), images_[i]);
        return tout;
    }

private:
    QSize page_;
    int marge_;
    int resolution_;
    // Declared before the painter and the canvas so that it is destroyed after them, in reverse
    // order.
    std::vector<QImage> images_;
    std::unique_ptr<QPainter> peintre_;
    std::unique_ptr<Canevas> canevas_;
};

} // namespace

// The highest mark group present decides, wherever it stands: any mark from 4 to 6 gives 3 at
// once, otherwise a mark 3 gives 2, and a grid with neither gives 1.
int NiveauDesMots(const Modele& m)
{
    int niveau = 1;
    for (int y = 1; y <= m.NbLignes; ++y)
        for (int x = 1; x <= m.NbColonnes; ++x) {
            const int marque = m.Marques[std::size_t(y)][std::size_t(x)];
            if (marque >= 4 && marque <= 6)
                return 3;
            if (marque == 3)
                niveau = 2;
        }
    return niveau;
}

// A given text decides by itself, without its spaces and line breaks: "LE CHAT" counts 6.
// Otherwise the unmarked letters of the grid are counted.
int LettresEnigme(const Modele& m, const std::string& enigme, std::size_t nbMots)
{
    if (!enigme.empty())
        return int(std::count_if(enigme.begin(), enigme.end(), [](char c) { return c != ' ' && c != '\r' && c != '\n'; }));
    // Unmarked letters form the mystery word only once every word has been handled and found;
    // before that, some belong to words still to place, so no box is offered.
    if (m.MotsNonTrouves.size() != 0 || std::size_t(m.NbTraites) != nbMots || nbMots == 0)
        return 0;
    int libres = 0;
    for (int y = 1; y <= m.NbLignes; ++y)
        for (int x = 1; x <= m.NbColonnes; ++x)
            libres += m.Lettres[std::size_t(y)][std::size_t(x)] != 0 && m.Marques[std::size_t(y)][std::size_t(x)] == 0;
    return libres;
}

std::string Consigne(int niveau, std::size_t nbMots, int lettresEnigme)
{
    std::string texte = nbMots == 1 ? "Retrouvez dans la grille le mot de la liste. Il est caché "
                                    : "Retrouvez dans la grille les " + std::to_string(nbMots)
                                          + " mots de la liste. Ils sont cachés ";
    switch (niveau) {
    case 1: texte += "horizontalement et verticalement, de gauche à droite ou de haut en bas."; break;
    case 2: texte += "horizontalement, verticalement et en diagonale, toujours de gauche à droite ou de haut en bas."; break;
    default: texte += "dans tous les sens : horizontalement, verticalement et en diagonale, à l'endroit comme à l'envers."; break;
    }
    // Built in UTF-8 like the literals above, and converted once, when complete.
    if (lettresEnigme > 0)
        texte += " Barrez chaque mot trouvé : les lettres qui restent, lues de gauche à droite et de haut en bas, "
                 "forment le mot mystère.";
    return Utf8VersCp1252(texte);
}

// `pages` must have its first page open, as drawing starts without asking for one.
void DessinerFeuilleVierge(PagesFeuille& pages, const Modele& modele, const Metriques& metriques,
                           const TexteVierge& texte)
{
    Mise(pages, modele, metriques, texte).Dessiner();
}

QImage ImageFeuilleVierge(const Modele& modele, const Metriques& metriques, const TexteVierge& texte)
{
    // At this resolution the 10 mm margins take 59 pixels on each side of the A4 page.
    constexpr int resolution = 150;
    const QSize page = QPageSize(QPageSize::A4).sizePixels(resolution);
    PagesImages pages(page, Mm(10, resolution), resolution);
    DessinerFeuilleVierge(pages, modele, metriques, texte);
    return pages.Assembler();
}

} // namespace lexivane
