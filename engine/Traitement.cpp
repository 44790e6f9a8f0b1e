#include "engine/Traitement.h"

#include "engine/Erreur.h"

#include <algorithm>

namespace lexivane {

const char* const TexteGrilleTropGrande = "La grille ne peut pas dépasser 50 lignes de 50 lettres.";

namespace {

// Code page 1252 texts of the announcements ("é" is 0xE9).
const std::string TexteDecouvert = " a \xE9t\xE9 d\xE9" "couvert...";
const std::string TexteNonDecouvert = " n'a pas pu \xEAtre d\xE9" "couvert...";
const std::string TexteEnCours = " En cours : ";
const std::string PrefixeReste = "Lettres restantes : ";

// One scan direction: the step from letter p to letter p + 1 of a candidate,
// the range of its start cells, its marks and its record kind.
struct Direction {
    int pasLigne;
    int pasColonne;
    MarqueCode marqueEndroit;
    MarqueCode marqueEnvers;
    TypeEmplacement type;
};

constexpr Direction Directions[] = {
    {0, 1, MarqueLigne, MarqueLigneInverse, EmplacementLigne},
    {1, 0, MarqueColonne, MarqueColonneInverse, EmplacementColonne},
    {1, 1, MarqueDiagonale, MarqueDiagonaleInverse, EmplacementDescendant},
    {-1, 1, MarqueDiagonale, MarqueDiagonaleInverse, EmplacementMontant},
};

// Searches one direction in scan order. Instead of building each candidate
// and comparing it twice, both readings are compared in place and give up at
// the first differing letter; the marks and records come out the same.
bool ChercherDirection(Modele& m, const std::string& mot, const Direction& d, bool doublons)
{
    const int L = int(mot.size());
    const auto* w = reinterpret_cast<const std::uint8_t*>(mot.data());
    const std::uint8_t premier = w[0];
    const std::uint8_t dernier = w[L - 1];
    bool trouve = false;

    const auto essayer = [&](int r, int c) {
        const std::uint8_t initiale = m.Lettres[r][c];
        if (initiale != premier && initiale != dernier)
            return;
        bool endroit = initiale == premier;
        bool envers = initiale == dernier;
        for (int p = 1; p < L && (endroit || envers); ++p) {
            const std::uint8_t lettre = m.Lettres[r + p * d.pasLigne][c + p * d.pasColonne];
            endroit = endroit && lettre == w[p];
            envers = envers && lettre == w[L - 1 - p];
        }
        const Emplacement record{d.type, c, r, c + (L - 1) * d.pasColonne, r + (L - 1) * d.pasLigne};
        for (const auto& [lu, marque] : {std::pair{endroit, d.marqueEndroit}, std::pair{envers, d.marqueEnvers}}) {
            if (!lu)
                continue;
            trouve = true;
            for (int p = 0; p < L; ++p)
                m.Marques[r + p * d.pasLigne][c + p * d.pasColonne] = marque;
            m.Emplacements.push_back(record);
        }
    };

    // Rows and columns run over start cells line after line of their own
    // kind; the diagonals over rows, then columns.
    if (d.pasLigne == 0) {
        for (int r = 1; r <= m.NbLignes; ++r)
            for (int c = 1; c <= m.NbColonnes - L + 1; ++c) {
                essayer(r, c);
                if (trouve && doublons)
                    return true;
            }
    } else if (d.pasColonne == 0) {
        for (int c = 1; c <= m.NbColonnes; ++c)
            for (int r = 1; r <= m.NbLignes - L + 1; ++r) {
                essayer(r, c);
                if (trouve && doublons)
                    return true;
            }
    } else {
        const int premiereLigne = d.pasLigne > 0 ? 1 : L;
        const int derniereLigne = d.pasLigne > 0 ? m.NbLignes - L + 1 : m.NbLignes;
        for (int r = premiereLigne; r <= derniereLigne; ++r)
            for (int c = 1; c <= m.NbColonnes - L + 1; ++c) {
                essayer(r, c);
                if (trouve && doublons)
                    return true;
            }
    }
    return trouve;
}

} // namespace

void VerifierTailleGrille(const std::vector<std::string>& cases)
{
    if (cases.size() > std::size_t(TailleMaxGrille) || (!cases.empty() && cases[0].size() > std::size_t(TailleMaxGrille)))
        throw Erreur(TexteGrilleTropGrande);
}

void RemplirModele(Modele& modele, const std::vector<std::string>& cases)
{
    VerifierTailleGrille(cases);
    modele.NbColonnes = cases.empty() ? 0 : int(cases[0].size());
    modele.NbLignes = int(cases.size());
    for (int r = 1; r <= modele.NbLignes; ++r) {
        const std::string& ligne = cases[std::size_t(r - 1)];
        for (int c = 1; c <= modele.NbColonnes; ++c) {
            // Past the end of a short line the cell holds no letter (0).
            modele.Lettres[r][c] = std::size_t(c) <= ligne.size() ? std::uint8_t(ligne[std::size_t(c - 1)]) : 0;
            modele.Marques[r][c] = MarqueAucune;
        }
    }
}

std::string LigneReste(const Modele& modele)
{
    std::string reste = PrefixeReste;
    for (int r = 1; r <= modele.NbLignes; ++r)
        for (int c = 1; c <= modele.NbColonnes; ++c)
            if (modele.Marques[r][c] == MarqueAucune && modele.Lettres[r][c] != 0)
                reste.push_back(char(modele.Lettres[r][c]));
    reste.push_back('.');
    return reste;
}

void Traitement(Modele& m, const std::vector<std::string>& cases, std::size_t nbLignesTousMots,
                const OptionsRecherche& options, EnvironnementRecherche& env)
{
    VerifierTailleGrille(cases);

    env.MontrerAvancement();
    m.Emplacements.clear();
    m.MotsNonTrouves.clear();
    m.NbMots = int(m.MotsEnCours.size());

    if (m.NbMots == 0) {
        RemplirModele(m, cases);
    } else {
        m.NbTraites = 0;
        const int pas = env.LargeurCadreAvancement() / (m.NbMots + 1);
        int largeur = 4 * pas;
        env.LargeurAvancement(largeur);
        env.LegendeMot(TexteEnregistrement);
        env.TraiterMessages();
        RemplirModele(m, cases);

        while (m.NbTraites < m.NbMots) {
            while (m.MotsEnCours[std::size_t(m.NbTraites)].empty() && m.NbTraites < m.NbMots - 1)
                ++m.NbTraites;
            if (m.MotsEnCours[std::size_t(m.NbTraites)].empty())
                break;
            const std::string mot = m.MotsEnCours[std::size_t(m.NbTraites)];

            largeur += pas;
            env.LargeurAvancement(largeur);
            env.LegendeMot(TexteEnCours + mot + ".");
            env.TraiterMessages();

            // A word holding a 0 byte could only match cells without a letter.
            const bool cherchable = mot.find('\0') == std::string::npos;
            bool trouve = false;
            for (const Direction& d : Directions) {
                if (cherchable && ChercherDirection(m, mot, d, options.Doublons))
                    trouve = true;
                env.TraiterMessages();
                if (trouve && options.Doublons)
                    break;
            }

            if (options.Avertir)
                env.Annoncer(mot + (trouve ? TexteDecouvert : TexteNonDecouvert));
            if (!trouve)
                m.MotsNonTrouves.push_back(mot);
            ++m.NbTraites;
        }

        env.LegendeMot(TexteAucunTraitement);
        env.LargeurAvancement(0);
        env.LegendeReste(nbLignesTousMots > m.MotsEnCours.size() ? ResteATerminer : LigneReste(m));
    }

    env.Dessiner();
    env.CacherAvancement();
}

} // namespace lexivane
