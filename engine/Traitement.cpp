#include "engine/Traitement.h"

#include "engine/Erreur.h"
#include "engine/IndexGrille.h"

#include <iterator>
#include <span>
#include <utility>

namespace lexivane {

const char* const TexteGrilleTropGrande = "La grille ne peut pas dépasser 50 lignes de 50 lettres.";

namespace {

// Code page 1252 texts of the announcements ("é" is 0xE9).
const std::string TexteDecouvert = " a \xE9t\xE9 d\xE9" "couvert...";
const std::string TexteNonDecouvert = " n'a pas pu \xEAtre d\xE9" "couvert...";
const std::string TexteEnCours = " En cours : ";
const std::string PrefixeReste = "Lettres restantes : ";

// What one scan direction leaves: its marks and its record kind. Its steps
// and scan order are those of IndexGrille::Directions at the same place.
struct Direction {
    MarqueCode marqueEndroit;
    MarqueCode marqueEnvers;
    TypeEmplacement type;
};

constexpr Direction Directions[] = {
    {MarqueLigne, MarqueLigneInverse, EmplacementLigne},
    {MarqueColonne, MarqueColonneInverse, EmplacementColonne},
    {MarqueDiagonale, MarqueDiagonaleInverse, EmplacementDescendant},
    {MarqueDiagonale, MarqueDiagonaleInverse, EmplacementMontant},
};
static_assert(std::size(Directions) == IndexGrille::Directions.size());

// Walks the start cells of one reading of a word, passing over those whose
// next letters differ from the word's.
class Curseur {
public:
    Curseur() = default;
    Curseur(std::span<const Depart> departs, const std::string& mot, bool aRebours)
        : it_(departs.data()), fin_(departs.data() + departs.size())
    {
        const int L = int(mot.size());
        for (int k = 0; k < LettresSuite && k + 2 < L; ++k) {
            const auto lettre = std::uint8_t(mot[std::size_t(aRebours ? L - 3 - k : k + 2)]);
            suite_ |= std::uint32_t(lettre) << (8 * k);
            masque_ |= std::uint32_t(0xFF) << (8 * k);
        }
        Avancer();
    }
    bool Fini() const { return it_ == fin_; }
    CaseIndexee Cellule() const { return it_->cellule; }
    void Suivant()
    {
        ++it_;
        Avancer();
    }

private:
    void Avancer()
    {
        while (it_ != fin_ && (it_->suite & masque_) != suite_)
            ++it_;
    }
    const Depart* it_ = nullptr;
    const Depart* fin_ = nullptr;
    std::uint32_t suite_ = 0;
    std::uint32_t masque_ = 0;
};

// Searches one direction. Only the start cells where the word begins, read
// forward or backwards, are tried, in the scan order of a full scan, so the
// marks and records come out as a full scan leaves them. At each, both
// readings are compared in place and give up at the first differing letter.
bool ChercherDirection(Modele& m, const IndexGrille& index, const std::string& mot, std::size_t numero,
                       bool doublons)
{
    const Direction& d = Directions[numero];
    const IndexGrille::Pas& pas = IndexGrille::Directions[numero];
    const int L = int(mot.size());
    const auto* w = reinterpret_cast<const std::uint8_t*>(mot.data());
    bool trouve = false;

    const auto essayer = [&](int r, int c) {
        bool endroit = true;
        bool envers = true;
        for (int p = 0; p < L && (endroit || envers); ++p) {
            const std::uint8_t lettre = m.Lettres[r + p * pas.ligne][c + p * pas.colonne];
            endroit = endroit && lettre == w[p];
            envers = envers && lettre == w[L - 1 - p];
        }
        const Emplacement record{d.type, c, r, c + (L - 1) * pas.colonne, r + (L - 1) * pas.ligne};
        for (const auto& [lu, marque] : {std::pair{endroit, d.marqueEndroit}, std::pair{envers, d.marqueEnvers}}) {
            if (!lu)
                continue;
            trouve = true;
            for (int p = 0; p < L; ++p)
                m.Marques[r + p * pas.ligne][c + p * pas.colonne] = marque;
            m.Emplacements.push_back(record);
        }
    };

    // The cells where the word may begin forward, and those where it may
    // begin backwards; a one-letter word reads the same both ways.
    Curseur endroit;
    Curseur envers;
    if (L == 1) {
        endroit = Curseur(index.Lettres(pas.ordre, w[0]), mot, false);
    } else {
        endroit = Curseur(index.Paires(int(numero), w[0], w[1]), mot, false);
        envers = Curseur(index.Paires(int(numero), w[L - 1], w[L - 2]), mot, true);
    }

    // Both lists are in scan order: merged, each cell once.
    while (!endroit.Fini() || !envers.Fini()) {
        CaseIndexee depart;
        if (envers.Fini() || (!endroit.Fini() && endroit.Cellule() <= envers.Cellule())) {
            depart = endroit.Cellule();
            if (!envers.Fini() && envers.Cellule() == depart)
                envers.Suivant();
            endroit.Suivant();
        } else {
            depart = envers.Cellule();
            envers.Suivant();
        }
        const int r = IndexGrille::Ligne(depart, pas.ordre);
        const int c = IndexGrille::Colonne(depart, pas.ordre);
        const int derniereLigne = r + (L - 1) * pas.ligne;
        if (c + (L - 1) * pas.colonne > m.NbColonnes || derniereLigne > m.NbLignes || derniereLigne < 1)
            continue;
        essayer(r, c);
        if (trouve && doublons)
            return true;
    }
    return trouve;
}

} // namespace

std::size_t NombreLignesGrille(const std::vector<std::string>& cases)
{
    std::size_t n = cases.size();
    while (n > 0 && cases[n - 1].empty())
        --n;
    return n;
}

void VerifierTailleGrille(const std::vector<std::string>& cases)
{
    if (NombreLignesGrille(cases) > std::size_t(TailleMaxGrille)
        || (!cases.empty() && cases[0].size() > std::size_t(TailleMaxGrille)))
        throw Erreur(TexteGrilleTropGrande);
}

void RemplirModele(Modele& modele, const std::vector<std::string>& cases)
{
    VerifierTailleGrille(cases);
    modele.NbColonnes = cases.empty() ? 0 : int(cases[0].size());
    modele.NbLignes = int(NombreLignesGrille(cases));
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
        const IndexGrille index(m);
        // One caption string for every word: a million words would otherwise
        // make a million of them.
        std::string legende;

        bool arrete = false;
        while (m.NbTraites < m.NbMots && !arrete) {
            while (m.MotsEnCours[std::size_t(m.NbTraites)].empty() && m.NbTraites < m.NbMots - 1)
                ++m.NbTraites;
            if (m.MotsEnCours[std::size_t(m.NbTraites)].empty())
                break;
            std::string mot = m.MotsEnCours[std::size_t(m.NbTraites)];

            largeur += pas;
            env.LargeurAvancement(largeur);
            legende.assign(TexteEnCours).append(mot).push_back('.');
            env.LegendeMot(legende);
            env.TraiterMessages();
            env.MotCommence(std::size_t(m.NbTraites));

            // A word holding a 0 byte could only match cells without a letter.
            const bool cherchable = mot.find('\0') == std::string::npos;
            bool trouve = false;
            for (std::size_t d = 0; d < std::size(Directions); ++d) {
                if (cherchable && ChercherDirection(m, index, mot, d, options.Doublons))
                    trouve = true;
                env.TraiterMessages();
                if (trouve && options.Doublons)
                    break;
            }

            // Five thousand boxes in a row must be stoppable.
            if (options.Avertir)
                arrete = !env.Annoncer(mot + (trouve ? TexteDecouvert : TexteNonDecouvert));
            if (!trouve)
                m.MotsNonTrouves.push_back(std::move(mot));
            ++m.NbTraites;
        }

        env.LegendeMot(TexteAucunTraitement);
        env.LargeurAvancement(0);
        // Letters of words not yet searched are not left over.
        env.LegendeReste(arrete || nbLignesTousMots > m.MotsEnCours.size() ? ResteATerminer : LigneReste(m));
    }

    env.Dessiner();
    env.CacherAvancement();
}

} // namespace lexivane
