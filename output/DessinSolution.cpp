#include "output/DessinSolution.h"

#include "engine/Modele.h"

#include <algorithm>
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

void DessinerRegles(Canevas& c, const Modele& m, const Cases& k)
{
    c.CouleurCrayon(Noir);
    for (int t = 2; t <= m.NbColonnes; ++t)
        Ligne(c, t * k.TC, k.TC + k.MH, t * k.TC, (m.NbLignes + 1) * k.TC + k.MH);
    for (int t = 2; t <= m.NbLignes; ++t)
        Ligne(c, k.TC, t * k.TC + k.MH, (m.NbColonnes + 1) * k.TC, t * k.TC + k.MH);
}

void DessinerBord(Canevas& c, const Modele& m, const Cases& k, const ParametresDessin& p)
{
    const int gauche = k.TC;
    const int haut = k.TC + k.MH;
    const int droite = (m.NbColonnes + 1) * k.TC;
    const int bas = (m.NbLignes + 1) * k.TC + k.MH;
    c.CouleurCrayon(p.BordHautGauche);
    Ligne(c, gauche, haut, droite, haut);
    Ligne(c, gauche, haut, gauche, bas);
    c.CouleurCrayon(p.BordBasDroite);
    Ligne(c, droite, haut, droite, bas);
    Ligne(c, gauche, bas, droite, bas);
}

void DessinerLettres(Canevas& c, const Modele& m, const Metriques& me, const Cases& k,
                     const ParametresDessin& p)
{
    c.NomPolice(me.NomPolice);
    for (int y = 1; y <= m.NbLignes; ++y)
        for (int x = 1; x <= m.NbColonnes; ++x) {
            const char octet = char(m.Lettres[std::size_t(y)][std::size_t(x)]);
            if (octet == '\0')
                continue;  // past the end of a line shorter than the first
            const int marque = m.Marques[std::size_t(y)][std::size_t(x)];
            const bool trouvee = marque >= 1 && marque <= 6;
            c.CouleurPolice(CouleursMarques[trouvee ? marque : 0]);
            c.StylePolice(true, trouvee);
            if (p.LettresEnPoints)
                c.TaillePolice(trouvee ? k.TC / 3 : k.TC / 2);
            else
                c.HauteurPolice(trouvee ? k.DC : k.TC - 10);
            const std::string lettre(1, octet);
            const int w = c.LargeurTexte(lettre);
            const int h = c.HauteurTexte(lettre);
            c.EcrireTexte(k.MX(x) - w / 2 + 1, k.MY(y) - h / 2 + 1, lettre);
        }
}

void DessinerBande(Canevas& c, const Emplacement& e, const Cases& k, const ParametresDessin& p)
{
    const int x1 = e.PremiereColonne;
    const int y1 = e.PremiereLigne;
    const int x2 = e.DerniereColonne;
    const int y2 = e.DerniereLigne;
    const int D = p.PorteeDiagonale;
    switch (e.Type) {
    case EmplacementLigne:
        c.CouleurCrayon(QColor(0, 0, 255));
        c.Arc(k.L(x1) + 3, k.T(y1) + 3, k.R(x1) - 3, k.B(y1) - 3, k.MX(x1), k.T(y1), k.MX(x1), k.B(y1));
        c.Arc(k.L(x2) + 3, k.T(y2) + 3, k.R(x2) - 3, k.B(y2) - 3, k.MX(x2), k.B(y2), k.MX(x2), k.T(y2));
        Ligne(c, k.MX(x1), k.T(y1) + 3, k.MX(x2), k.T(y2) + 3);
        Ligne(c, k.MX(x1), k.B(y1) - 3, k.MX(x2), k.B(y2) - 3);
        break;
    case EmplacementColonne:
        c.CouleurCrayon(QColor(255, 0, 0));
        c.Arc(k.L(x1) + 3, k.T(y1) + 3, k.R(x1) - 3, k.B(y1) - 3, k.R(x1), k.MY(y1), k.L(x1), k.MY(y1));
        c.Arc(k.L(x2) + 3, k.T(y2) + 3, k.R(x2) - 3, k.B(y2) - 3, k.L(x2), k.MY(y2), k.R(x2), k.MY(y2));
        Ligne(c, k.L(x1) + 3, k.MY(y1) - 1, k.L(x2) + 3, k.MY(y2) + 1);
        Ligne(c, k.R(x1) - 3, k.MY(y1) + 1, k.R(x2) - 3, k.MY(y2) + 1);
        break;
    case EmplacementDescendant:
        c.CouleurCrayon(p.CouleurDiagonales);
        c.Arc(k.L(x1) - D, k.T(y1) - D, k.MX(x1) + D, k.MY(y1) + D, k.MX(x1), k.T(y1), k.L(x1), k.MY(y1));
        c.Arc(k.MX(x2) - D, k.MY(y2) - D, k.R(x2) + D, k.B(y2) + D, k.MX(x2), k.B(y2), k.R(x2), k.MY(y2));
        Ligne(c, k.MX(x1), k.T(y1), k.R(x2) + 1, k.MY(y2) + 1);
        Ligne(c, k.L(x1), k.MY(y1), k.MX(x2) + 1, k.B(y2) + 1);
        break;
    case EmplacementMontant:
        c.CouleurCrayon(p.CouleurDiagonales);
        c.Arc(k.L(x1) - D, k.MY(y1) - D, k.MX(x1) + D, k.B(y1) + D, k.L(x1), k.MY(y1), k.MX(x1), k.B(y1));
        c.Arc(k.MX(x2) - D, k.T(y2) - D, k.R(x2) + D, k.MY(y2) + D, k.R(x2), k.MY(y2), k.MX(x2), k.T(y2));
        Ligne(c, k.MX(x1) - 1, k.B(y1) + 1, k.R(x2) + 1, k.MY(y2) - 1);
        Ligne(c, k.L(x1) - 1, k.MY(y1) + 1, k.MX(x2) + 1, k.T(y2) - 1);
        break;
    default:
        break;
    }
}

bool Barre(std::size_t n, const Modele& m, const std::unordered_set<std::string>& nonTrouves,
           const std::string& mot)
{
    return m.NbTraites > 0 && n < std::size_t(m.NbTraites) && nonTrouves.count(mot) == 0;
}

void ListeEcran(Canevas& c, const Modele& m, const Metriques& me, const Cases& k)
{
    const std::unordered_set<std::string> nonTrouves(m.MotsNonTrouves.begin(), m.MotsNonTrouves.end());
    c.CouleurCrayon(Noir);
    c.CouleurPolice(Noir);
    c.HauteurPolice(k.DC + 2);
    c.StylePolice(true, false);
    c.NomPolice(me.NomPolice);
    const int hA = c.HauteurTexte("A");
    const int parColonne = MotsParColonne(me);
    int i = 0;
    int j = 0;
    for (std::size_t n = 0; n < m.MotsEnCours.size(); ++n) {
        const std::string& w = m.MotsEnCours[n];
        const int x = 6 * k.TC * j + (m.NbColonnes + 2) * k.TC;
        const int y = (c.HauteurTexte(w) + 3) * (i - 1) + k.TC - 5 + 2 * k.MH;
        c.EcrireTexte(x, y, w);
        if (Barre(n, m, nonTrouves, w))
            Ligne(c, x + c.LargeurTexte(w), y + hA / 2, x, y + hA / 2);
        if (++i == parColonne) {
            i = 0;
            ++j;
        }
    }
}

void ListePages(Canevas& c, const Modele& m, const Metriques& me, const Cases& k,
                FeuilleImprimee& feuille)
{
    const std::unordered_set<std::string> nonTrouves(m.MotsNonTrouves.begin(), m.MotsNonTrouves.end());
    c.CouleurCrayon(Noir);
    c.HauteurPolice(k.DC);
    c.CouleurPolice(Noir);
    c.StylePolice(false, false);
    c.NomPolice(me.NomPolice);
    const int parColonne = MotsParColonne(me);
    int k_ = 0;
    int j = 0;
    int y0 = (m.NbLignes + 2) * k.TC + k.MH;
    bool pageNeuve = false;
    for (std::size_t n = 0; n < m.MotsEnCours.size(); ++n) {
        const std::string& w = m.MotsEnCours[n];
        const int h = c.HauteurTexte(w);
        if ((h + 5) * k_ + y0 > feuille.HauteurPage() - 75) {
            // A column that cannot hold even its first line would shift the
            // list sideways one word at a time, off the page: start a page.
            if (k_ == 0 && !pageNeuve) {
                feuille.NouvellePage();
                pageNeuve = true;
                y0 = k.TC;
                j = 0;
            } else {
                k_ = 0;
                ++j;
            }
        }
        if (6 * k.TC * j + k.TC > feuille.LargeurPage() - 75) {
            feuille.NouvellePage();
            pageNeuve = true;
            y0 = k.TC;
            k_ = 0;
            j = 0;
        }
        const int x = 6 * k.TC * j + k.TC;
        const int y = (h + 5) * k_ + y0;
        c.EcrireTexte(x, y, w);
        if (Barre(n, m, nonTrouves, w))
            Ligne(c, x + c.LargeurTexte(w), y + h / 2, x, y + h / 2);
        if (++k_ == parColonne) {
            k_ = 0;
            ++j;
        }
    }
}

} // namespace

ParametresDessin ParametresEcran()
{
    ParametresDessin p;
    p.DemiCase = LesMetriques().DemiCase;
    return p;
}

ParametresDessin ParametresPapier()
{
    const int tc = LesMetriques().TailleCase;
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

QSize TailleSolution(std::size_t nbLignesTousMots, bool motsRechercheVide)
{
    Modele& m = LeModele();
    const Metriques& me = LesMetriques();
    if (motsRechercheVide)
        m.NbMots = std::int32_t(nbLignesTousMots);
    const int tc = me.TailleCase;
    const int largeur = (m.NbMots / MotsParColonne(me) + 1) * 6 * tc + (m.NbColonnes + 2) * tc;
    const int hauteur = (m.NbLignes + 2) * tc + me.MargeHaut;
    return QSize(largeur, hauteur);
}

void DessinerSolution(Canevas& canevas, const ParametresDessin& p,
                      const std::vector<std::string>& tousMots, bool motsRechercheVide,
                      FeuilleImprimee* feuille)
{
    Modele& m = LeModele();
    const Metriques& me = LesMetriques();
    const Cases k{me.TailleCase, p.DemiCase, me.MargeHaut};
    const bool ecran = p.Liste == DispositionListe::Ecran;

    if (ecran && motsRechercheVide)
        m.NbMots = 0;

    canevas.CouleurPinceau(p.Fond);
    if (p.PeindreFond) {
        canevas.CouleurCrayon(p.Fond);
        const QPaintDevice* support = canevas.Peintre().device();
        canevas.RemplirRectangle(0, 0, support->width(), support->height());
    }

    DessinerRegles(canevas, m, k);
    DessinerBord(canevas, m, k, p);
    DessinerLettres(canevas, m, me, k, p);

    canevas.EpaisseurCrayon(p.EpaisseurBandes);
    for (const Emplacement& e : m.Emplacements)
        DessinerBande(canevas, e, k, p);

    if (ecran) {
        const bool affichageSeul = m.NbMots == 0;
        if (affichageSeul) {
            m.MotsEnCours.insert(m.MotsEnCours.end(), tousMots.begin(), tousMots.end());
            m.MotsNonTrouves.insert(m.MotsNonTrouves.end(), tousMots.begin(), tousMots.end());
        }
        ListeEcran(canevas, m, me, k);
        if (affichageSeul) {
            m.MotsEnCours.clear();
            m.MotsNonTrouves.clear();
        }
    } else if (feuille != nullptr) {
        feuille->TextesAuDessus(canevas);
        ListePages(canevas, m, me, k, *feuille);
    }
}

} // namespace lexivane
