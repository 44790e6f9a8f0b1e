#include "output/DessinSolution.h"

#include "engine/Modele.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace lexivane {

namespace {

const QColor Noir(0, 0, 0);

// Letter colours by mark code, 1 to 6.
const QColor CouleursMarques[7] = {
    QColor(0, 0, 0),     QColor(0, 0, 255), QColor(255, 0, 0),   QColor(0, 128, 0),
    QColor(0, 0, 128),   QColor(255, 0, 255), QColor(0, 255, 0),
};

int MotsParColonne(const Metriques& m)
{
    // A zero would divide by zero in the size and never end a column.
    return std::max<int>(1, m.MotsParColonne);
}

// Cell coordinates, columns and rows from 1.
struct Cases {
    int TC;
    int DC;
    int MH;
    int L(int x) const { return x * TC; }
    int R(int x) const { return (x + 1) * TC; }
    int MX(int x) const { return x * TC + DC; }
    int T(int y) const { return y * TC + MH; }
    int B(int y) const { return (y + 1) * TC + MH; }
    int MY(int y) const { return y * TC + DC + MH; }
};

void Ligne(Canevas& c, int x1, int y1, int x2, int y2)
{
    c.DeplacerVers(x1, y1);
    c.TracerVers(x2, y2);
}

void DessinerRegles(Canevas& c, const Modele& m, const Cases& g)
{
    c.CouleurCrayon(Noir);
    for (int t = 2; t <= m.NbColonnes; ++t)
        Ligne(c, t * g.TC, g.TC + g.MH, t * g.TC, (m.NbLignes + 1) * g.TC + g.MH);
    for (int t = 2; t <= m.NbLignes; ++t)
        Ligne(c, g.TC, t * g.TC + g.MH, (m.NbColonnes + 1) * g.TC, t * g.TC + g.MH);
}

void DessinerBord(Canevas& c, const Modele& m, const Cases& g, const ParametresDessin& p)
{
    const int gauche = g.TC;
    const int haut = g.TC + g.MH;
    const int droite = (m.NbColonnes + 1) * g.TC;
    const int bas = (m.NbLignes + 1) * g.TC + g.MH;
    c.CouleurCrayon(p.BordHautGauche);
    Ligne(c, gauche, haut, droite, haut);
    Ligne(c, gauche, haut, gauche, bas);
    c.CouleurCrayon(p.BordBasDroite);
    Ligne(c, droite, haut, droite, bas);
    Ligne(c, gauche, bas, droite, bas);
}

void DessinerLettres(Canevas& c, const Modele& m, const Metriques& me, const Cases& g,
                     const ParametresDessin& p)
{
    c.NomPolice(me.NomPolice);
    for (int y = 1; y <= m.NbLignes; ++y)
        for (int x = 1; x <= m.NbColonnes; ++x) {
            const char octet = char(m.Lettres[std::size_t(y)][std::size_t(x)]);
            if (octet == '\0')
                continue;  // past the end of a line shorter than the first
            // A tile draws only the letters that may reach it; each letter
            // sets its own font and colour.
            if (!p.Zone.isNull()
                && !QRect(QPoint(g.L(x) - g.TC, g.T(y) - g.TC), QPoint(g.R(x) + g.TC, g.B(y) + g.TC)).intersects(p.Zone))
                continue;
            const int marque = m.Marques[std::size_t(y)][std::size_t(x)];
            const bool trouvee = !p.Vierge && marque >= 1 && marque <= 6;
            c.CouleurPolice(CouleursMarques[trouvee ? marque : 0]);
            c.StylePolice(true, trouvee);
            if (p.LettresEnPoints)
                c.TaillePolice(trouvee ? g.TC / 3 : g.TC / 2);
            else
                c.HauteurPolice(trouvee ? g.DC : p.HauteurLettres > 0 ? p.HauteurLettres : g.TC - 10);
            const std::string lettre(1, octet);
            const int w = c.LargeurTexte(lettre);
            const int h = c.HauteurTexte(lettre);
            c.EcrireTexte(g.MX(x) - w / 2 + 1, g.MY(y) - h / 2 + 1, lettre);
        }
}

// Whether a band may touch the zone being drawn (a tile); an empty zone is
// the whole picture. Its arcs and lines stay within its end cells widened by
// the diagonal reach and the pen.
bool BandeDansZone(const Emplacement& e, const Cases& g, const ParametresDessin& p)
{
    if (p.Zone.isNull())
        return true;
    const int marge = p.PorteeDiagonale + p.EpaisseurBandes + 2;
    const QRect boite(QPoint(g.L(std::min(e.PremiereColonne, e.DerniereColonne)) - marge,
                             g.T(std::min(e.PremiereLigne, e.DerniereLigne)) - marge),
                      QPoint(g.R(std::max(e.PremiereColonne, e.DerniereColonne)) + marge,
                             g.B(std::max(e.PremiereLigne, e.DerniereLigne)) + marge));
    return boite.intersects(p.Zone);
}

void DessinerBande(Canevas& c, const Emplacement& e, const Cases& g, const ParametresDessin& p)
{
    const int x1 = e.PremiereColonne;
    const int y1 = e.PremiereLigne;
    const int x2 = e.DerniereColonne;
    const int y2 = e.DerniereLigne;
    const int D = p.PorteeDiagonale;
    switch (e.Type) {
    case EmplacementLigne:
        c.CouleurCrayon(QColor(0, 0, 255));
        c.Arc(g.L(x1) + 3, g.T(y1) + 3, g.R(x1) - 3, g.B(y1) - 3, g.MX(x1), g.T(y1), g.MX(x1), g.B(y1));
        c.Arc(g.L(x2) + 3, g.T(y2) + 3, g.R(x2) - 3, g.B(y2) - 3, g.MX(x2), g.B(y2), g.MX(x2), g.T(y2));
        Ligne(c, g.MX(x1), g.T(y1) + 3, g.MX(x2), g.T(y2) + 3);
        Ligne(c, g.MX(x1), g.B(y1) - 3, g.MX(x2), g.B(y2) - 3);
        break;
    case EmplacementColonne:
        c.CouleurCrayon(QColor(255, 0, 0));
        c.Arc(g.L(x1) + 3, g.T(y1) + 3, g.R(x1) - 3, g.B(y1) - 3, g.R(x1), g.MY(y1), g.L(x1), g.MY(y1));
        c.Arc(g.L(x2) + 3, g.T(y2) + 3, g.R(x2) - 3, g.B(y2) - 3, g.L(x2), g.MY(y2), g.R(x2), g.MY(y2));
        Ligne(c, g.L(x1) + 3, g.MY(y1) - 1, g.L(x2) + 3, g.MY(y2) + 1);
        Ligne(c, g.R(x1) - 3, g.MY(y1) + 1, g.R(x2) - 3, g.MY(y2) + 1);
        break;
    case EmplacementDescendant:
        c.CouleurCrayon(p.CouleurDiagonales);
        c.Arc(g.L(x1) - D, g.T(y1) - D, g.MX(x1) + D, g.MY(y1) + D, g.MX(x1), g.T(y1), g.L(x1), g.MY(y1));
        c.Arc(g.MX(x2) - D, g.MY(y2) - D, g.R(x2) + D, g.B(y2) + D, g.MX(x2), g.B(y2), g.R(x2), g.MY(y2));
        Ligne(c, g.MX(x1), g.T(y1), g.R(x2) + 1, g.MY(y2) + 1);
        Ligne(c, g.L(x1), g.MY(y1), g.MX(x2) + 1, g.B(y2) + 1);
        break;
    case EmplacementMontant:
        c.CouleurCrayon(p.CouleurDiagonales);
        c.Arc(g.L(x1) - D, g.MY(y1) - D, g.MX(x1) + D, g.B(y1) + D, g.L(x1), g.MY(y1), g.MX(x1), g.B(y1));
        c.Arc(g.MX(x2) - D, g.T(y2) - D, g.R(x2) + D, g.MY(y2) + D, g.R(x2), g.MY(y2), g.MX(x2), g.T(y2));
        Ligne(c, g.MX(x1) - 1, g.B(y1) + 1, g.R(x2) + 1, g.MY(y2) - 1);
        Ligne(c, g.L(x1) - 1, g.MY(y1) + 1, g.MX(x2) + 1, g.T(y2) - 1);
        break;
    default:
        break;
    }
}

bool Barre(std::size_t n, const Modele& m, const std::unordered_set<std::string>& nonTrouves,
           const std::string& mot, const ParametresDessin& p)
{
    return !p.Vierge && m.NbTraites > 0 && n < std::size_t(m.NbTraites) && nonTrouves.count(mot) == 0;
}

void PoliceListeEcran(Canevas& c, const Metriques& me, const Cases& g)
{
    c.CouleurCrayon(Noir);
    c.CouleurPolice(Noir);
    c.HauteurPolice(g.DC + 2);
    c.StylePolice(true, false);
    c.NomPolice(me.NomPolice);
}

int XColonneEcran(const Modele& m, const Cases& g, std::size_t j)
{
    return int(std::size_t(6 * g.TC) * j) + (m.NbColonnes + 2) * g.TC;
}

int YLigneEcran(const Cases& g, int hauteurTexte, int i)
{
    return (hauteurTexte + 3) * (i - 1) + g.TC - 5 + 2 * g.MH;
}

// The picture is as high as the grid: a column of the list holds the lines
// that end above its bottom edge, at most MotsParColonne, and the words that
// would fall below go on in the next column instead of being lost.
int LignesParColonneEcran(const Modele& m, const Metriques& me, int hauteurTexte)
{
    const Cases g{me.TailleCase, me.DemiCase, me.MargeHaut};
    const int hauteurImage = (m.NbLignes + 2) * g.TC + g.MH;
    int lignes = 0;
    while (lignes < MotsParColonne(me) && YLigneEcran(g, hauteurTexte, lignes) + hauteurTexte <= hauteurImage)
        ++lignes;
    return std::max(1, lignes);
}

// The height of a line of the screen list, measured on a canvas of its own
// (the list's font is sized in pixels: any resolution gives the same).
int HauteurLigneEcran(const Metriques& me)
{
    QImage mesure(1, 1, QImage::Format_RGB32);
    QPainter peintre(&mesure);
    Canevas canevas(peintre, SupportPolice::Ecran, 96, false);
    PoliceListeEcran(canevas, me, Cases{me.TailleCase, me.DemiCase, me.MargeHaut});
    return canevas.HauteurTexte("A");
}

// At least the width of the text, from the widths of its letters (kept by
// the canvas) plus a margin for kerning: measuring 100,000 words whole
// would take most of a second. The letters that start beyond `place`
// pixels, past the picture's edge, are never seen: the text is cut there
// (a word of 32 MB drawn whole comes out as a black bar).
int BorneLargeur(Canevas& c, std::string& texte, int place)
{
    const int marge = c.HauteurTexte("A");
    int largeur = marge;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (largeur > place + 2 * marge) {
            texte.resize(i);
            texte.shrink_to_fit();
            break;
        }
        largeur += c.LargeurTexte(std::string(1, texte[i]));
    }
    return largeur;
}

void ListeEcran(Canevas& c, const ListeEcranPreparee& liste, const Modele& m, const Metriques& me, const Cases& g,
                const QRect& zone)
{
    PoliceListeEcran(c, me, g);
    // Every text of one font has the same height.
    const int h = c.HauteurTexte("A");
    const std::size_t parColonne = std::size_t(liste.ParColonne);
    for (std::size_t j = 0; j < liste.DroitesColonnes.size(); ++j) {
        const int x = XColonneEcran(m, g, j);
        if (!zone.isNull() && x > zone.right())
            break;  // the columns go on to the right
        if (!zone.isNull() && liste.DroitesColonnes[j] < zone.left())
            continue;
        for (std::size_t i = 0; i < parColonne && j * parColonne + i < liste.Mots.size(); ++i) {
            const int y = YLigneEcran(g, h, int(i));
            if (!zone.isNull() && (y > zone.bottom() || y + h < zone.top()))
                continue;
            const std::size_t n = j * parColonne + i;
            const std::string& w = liste.Mots[n];
            c.EcrireTexte(x, y, w);
            if (liste.Barres[n])
                Ligne(c, x + c.LargeurTexte(w), y + h / 2, x, y + h / 2);
        }
    }
}

// The sheet's list, in columns of six cells: those of one page side by
// side as long as a whole column fits the page's width, then a new page.
// A list that fits on the first page in columns of MotsParColonne words is
// laid out so; a longer one fills each column down to the page's bottom
// margin, below the grid on the first page and from the top on the others.
void ListePages(Canevas& c, const Modele& m, const Metriques& me, const Cases& g, const ParametresDessin& p,
                FeuilleImprimee& feuille)
{
    const std::unordered_set<std::string> nonTrouves(m.MotsNonTrouves.begin(), m.MotsNonTrouves.end());
    c.CouleurCrayon(Noir);
    c.HauteurPolice(g.DC);
    c.CouleurPolice(Noir);
    c.StylePolice(false, false);
    c.NomPolice(me.NomPolice);
    const std::size_t nombre = m.MotsEnCours.size();
    if (nombre == 0)
        return;
    // Every text of one font has the same height.
    const int h = c.HauteurTexte("A");
    const int pas = h + 5;
    const int bas = feuille.HauteurPage() - 75;
    const auto lignesDepuis = [&](int y0) { return y0 > bas ? 0 : (bas - y0) / pas + 1; };
    const int colonnes = std::max(1, (feuille.LargeurPage() - g.TC) / (6 * g.TC));

    int y0 = (m.NbLignes + 2) * g.TC + g.MH;
    const bool toutTient = std::size_t(colonnes) * std::size_t(std::min(MotsParColonne(me), lignesDepuis(y0))) >= nombre;
    const auto parColonne = [&](int y) {
        return std::max(1, toutTient ? std::min(MotsParColonne(me), lignesDepuis(y)) : lignesDepuis(y));
    };
    // A grid that leaves no room for one line below it sends the list to
    // the next page.
    if (lignesDepuis(y0) == 0) {
        feuille.NouvellePage();
        y0 = g.TC;
    }
    int k = 0;
    int j = 0;
    for (std::size_t n = 0; n < nombre; ++n) {
        if (k == parColonne(y0)) {
            k = 0;
            ++j;
        }
        if (j == colonnes) {
            feuille.NouvellePage();
            y0 = g.TC;
            j = 0;
        }
        const std::string& w = m.MotsEnCours[n];
        const int x = 6 * g.TC * j + g.TC;
        const int y = pas * k + y0;
        c.EcrireTexte(x, y, w);
        if (Barre(n, m, nonTrouves, w, p))
            Ligne(c, x + c.LargeurTexte(w), y + h / 2, x, y + h / 2);
        ++k;
    }
}

} // namespace

ParametresDessin ParametresEcran(const Metriques& metriques)
{
    ParametresDessin p;
    p.DemiCase = metriques.DemiCase;
    return p;
}

ParametresDessin ParametresPapier(const Metriques& metriques)
{
    const int tc = metriques.TailleCase;
    ParametresDessin p;
    p.PeindreFond = false;
    p.Fond = QColor(255, 255, 255);
    p.BordHautGauche = QColor(192, 192, 192);
    p.BordBasDroite = QColor(0, 0, 0);
    p.DemiCase = tc / 2;
    p.LettresEnPoints = false;
    p.PorteeDiagonale = tc / 10;
    p.EpaisseurBandes = tc / 75 + 1;
    p.CouleurDiagonales = QColor(0, 128, 0);
    p.Liste = DispositionListe::Pages;
    return p;
}

namespace {

// No line in MotsRecherche, or a search of no word: the picture lists the
// whole word list and strikes nothing.
bool AffichageSeul(const Modele& m, bool motsRechercheVide)
{
    return motsRechercheVide || m.NbMots == 0;
}

} // namespace

void MarquerModeleAffiche(Modele& m, bool motsRechercheVide)
{
    if (!AffichageSeul(m, motsRechercheVide))
        return;
    m.NbMots = 0;
    m.MotsEnCours.clear();
    m.MotsNonTrouves.clear();
}

ListeEcranPreparee PreparerListeEcran(Canevas& canevas, const ParametresDessin& p, const Modele& m,
                                      const Metriques& me, const std::vector<std::string>& tousMots,
                                      bool motsRechercheVide, int largeurImage)
{
    const Cases g{me.TailleCase, me.DemiCase, me.MargeHaut};
    ListeEcranPreparee liste;
    liste.Mots = m.MotsEnCours;
    // Display-only mode lists the whole word list, every word of it counted
    // as not found.
    const bool affichageSeul = AffichageSeul(m, motsRechercheVide);
    if (affichageSeul)
        liste.Mots.insert(liste.Mots.end(), tousMots.begin(), tousMots.end());
    // The words of TousMots listed after MotsEnCours are therefore never
    // struck: the set needs them only for the words of MotsEnCours.
    std::unordered_set<std::string> nonTrouves(m.MotsNonTrouves.begin(), m.MotsNonTrouves.end());
    const std::size_t nbEnCours = m.MotsEnCours.size();
    if (affichageSeul && nbEnCours > 0)
        nonTrouves.insert(tousMots.begin(), tousMots.end());

    PoliceListeEcran(canevas, me, g);
    liste.ParColonne = LignesParColonneEcran(m, me, canevas.HauteurTexte("A"));
    const std::size_t parColonne = std::size_t(liste.ParColonne);
    liste.Barres.resize(liste.Mots.size());
    liste.DroitesColonnes.resize((liste.Mots.size() + parColonne - 1) / parColonne);
    for (std::size_t n = 0; n < liste.Mots.size(); ++n) {
        std::string& w = liste.Mots[n];
        liste.Barres[n] = !(affichageSeul && n >= nbEnCours) && Barre(n, m, nonTrouves, w, p);
        const std::size_t j = n / parColonne;
        const int x = XColonneEcran(m, g, j);
        const int droite = x + BorneLargeur(canevas, w, largeurImage - x);
        liste.DroitesColonnes[j] = n % parColonne == 0 ? droite : std::max(liste.DroitesColonnes[j], droite);
    }
    return liste;
}

QSize TailleSolution(const Modele& m, const Metriques& me, std::size_t nbLignesTousMots, bool motsRechercheVide)
{
    const std::int32_t nbMots = motsRechercheVide ? std::int32_t(nbLignesTousMots) : m.NbMots;
    const int tc = me.TailleCase;
    const int parColonne = LignesParColonneEcran(m, me, HauteurLigneEcran(me));
    const int largeur = (nbMots / parColonne + 1) * 6 * tc + (m.NbColonnes + 2) * tc;
    const int hauteur = (m.NbLignes + 2) * tc + me.MargeHaut;
    return QSize(largeur, hauteur);
}

void DessinerSolution(Canevas& canevas, const ParametresDessin& p, const Modele& m, const Metriques& me,
                      const std::vector<std::string>& tousMots, bool motsRechercheVide,
                      FeuilleImprimee* feuille)
{
    const Cases g{me.TailleCase, p.DemiCase, me.MargeHaut};
    const bool ecran = p.Liste == DispositionListe::Ecran;
    ListeEcranPreparee faite;
    if (ecran && p.ListePreparee == nullptr)
        faite = PreparerListeEcran(canevas, p, m, me, tousMots, motsRechercheVide, std::numeric_limits<int>::max() / 2);
    const QRect& zone = p.Zone;

    canevas.CouleurPinceau(p.Fond);
    if (p.PeindreFond) {
        canevas.CouleurCrayon(p.Fond);
        const QPaintDevice* support = canevas.Peintre().device();
        const QRect fond = zone.isNull() ? QRect(0, 0, support->width(), support->height()) : zone;
        canevas.RemplirRectangle(fond.left(), fond.top(), fond.right() + 1, fond.bottom() + 1);
    }

    // The grid, its letters and bands end before the first list column.
    if (zone.isNull() || zone.left() < (m.NbColonnes + 2) * g.TC) {
        DessinerRegles(canevas, m, g);
        DessinerBord(canevas, m, g, p);
        DessinerLettres(canevas, m, me, g, p);

        canevas.EpaisseurCrayon(p.EpaisseurBandes);
        if (!p.Vierge)
            for (const Emplacement& e : m.Emplacements)
                if (BandeDansZone(e, g, p))
                    DessinerBande(canevas, e, g, p);
    } else {
        canevas.EpaisseurCrayon(p.EpaisseurBandes);
    }

    if (ecran) {
        ListeEcran(canevas, p.ListePreparee != nullptr ? *p.ListePreparee : faite, m, me, g, zone);
    } else if (feuille != nullptr) {
        feuille->TextesAuDessus(canevas);
        ListePages(canevas, m, me, g, p, *feuille);
    }
}

} // namespace lexivane
