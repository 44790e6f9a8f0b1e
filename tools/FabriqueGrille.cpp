#include "tools/FabriqueGrille.h"

#include "engine/Erreur.h"
#include "platform/core/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace lexivane {

namespace {

struct Pas {
    int dl;
    int dc;
};

// Directions 0 to 3 are the four axes read the way the search scans them
// (row, column, descending and ascending diagonal); d + 4 reads d backwards.
constexpr Pas Directions[8] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};

std::string Envers(const std::string& s)
{
    return {s.rbegin(), s.rend()};
}

// Our own draws from the raw generator: the standard distributions differ
// between libraries, and a theme must give the same grid everywhere.
class Hasard {
public:
    explicit Hasard(std::uint32_t graine) : generateur_(graine) {}
    std::size_t Sous(std::size_t n) { return generateur_() % n; }
    double Reel() { return generateur_() / 4294967296.0; }

private:
    std::mt19937 generateur_;
};

struct Candidat {
    int ligne;
    int colonne;
    int direction;
    int nouvelles;  // cells it covers that were empty
    int voisines;   // letters and edges around those cells
    int paralleles; // cells lying beside a word of the same axis
};

struct Pose {
    int mot;
    Candidat ou;
};

// Everything a placement changes, so that a trial can be taken back whole.
struct Etat {
    std::vector<unsigned char> lettres;             // 0: free
    std::vector<int> couverture;                    // words through each cell
    std::vector<std::array<std::uint8_t, 4>> axes;  // the same, per axis
    std::vector<int> bloque;                        // placed words incompatible with each word
    std::vector<bool> pose;
    std::vector<Pose> poses;
    std::unordered_set<std::string> places;  // the placed words, both ways
    std::array<int, 8> parDirection{};
    int libres = 0;
};

class Fabrique {
public:
    Fabrique(const Theme& theme, std::uint32_t graine)
        : W_(theme.Colonnes), H_(theme.Lignes), enigme_(theme.Enigme), mots_(theme.Mots),
          incompatibles_(Incompatibles(theme.Mots)), hasard_(graine)
    {
        const auto cellules = std::size_t(W_ * H_);
        e_.lettres.assign(cellules, 0);
        e_.couverture.assign(cellules, 0);
        e_.axes.assign(cellules, {});
        e_.bloque.assign(mots_.size(), 0);
        e_.pose.assign(mots_.size(), false);
        e_.libres = W_ * H_;
        std::set<int> longueurs;
        for (std::size_t m = 0; m < mots_.size(); ++m) {
            const std::string& w = mots_[m];
            longueurs.insert(int(w.size()));
            if (parLongueur_.size() <= w.size())
                parLongueur_.resize(w.size() + 1);
            parLongueur_[w.size()].push_back(int(m));
            for (std::size_t q = 0; q < w.size(); ++q)
                parLettre_[Cle(int(w.size()), int(q), static_cast<unsigned char>(w[q]))].push_back(int(m));
        }
        longueurs_.assign(longueurs.begin(), longueurs.end());
    }

    // Fills the grid greedily, then reworks it: the words around a free cell
    // are taken out and the grid filled again, keeping the change unless it
    // leaves more cells free (now and then it is kept anyway, to get out of a
    // dead end).
    std::optional<GrilleFabriquee> Lancer(long budget)
    {
        const int k = int(enigme_.size());
        long pas = 0;
        while (pas < budget && Ajouter(e_.libres - k))
            ++pas;
        while (pas < budget) {
            if (e_.libres == k && TousSens() && Remplir())
                return Resultat();
            const Etat avant = e_;
            Ouvrir();
            while (++pas < budget && Ajouter(e_.libres - k)) {
            }
            if (e_.libres > avant.libres)
                e_ = avant;
        }
        return std::nullopt;
    }

private:
    int Indice(int l, int c) const { return l * W_ + c; }

    void Cases(const Pose& pose, std::vector<int>& cases) const
    {
        cases.clear();
        const Pas d = Directions[pose.ou.direction];
        for (int p = 0; p < int(mots_[std::size_t(pose.mot)].size()); ++p)
            cases.push_back(Indice(pose.ou.ligne + p * d.dl, pose.ou.colonne + p * d.dc));
    }

    // Letters and edges among the eight neighbours of a cell.
    int Voisines(int l, int c) const
    {
        int n = 0;
        for (int dl = -1; dl <= 1; ++dl)
            for (int dc = -1; dc <= 1; ++dc) {
                const int lv = l + dl;
                const int cv = c + dc;
                if ((dl != 0 || dc != 0)
                    && (lv < 0 || lv >= H_ || cv < 0 || cv >= W_ || e_.lettres[std::size_t(Indice(lv, cv))] != 0))
                    ++n;
            }
        return n;
    }

    // The word fits from (l, c) in direction d if its letters agree with those
    // already there, no cell is shared with a word of the same axis (a word
    // lying along another would read as one longer word), and it covers from
    // one to `plafond` new cells.
    void Examiner(int mot, int l, int c, int d, int plafond, std::vector<Candidat>& sortie) const
    {
        const std::string& w = mots_[std::size_t(mot)];
        const int L = int(w.size());
        const Pas pas = Directions[d];
        const int lf = l + (L - 1) * pas.dl;
        const int cf = c + (L - 1) * pas.dc;
        if (l < 0 || l >= H_ || c < 0 || c >= W_ || lf < 0 || lf >= H_ || cf < 0 || cf >= W_)
            return;
        int nouvelles = 0;
        for (int p = 0; p < L; ++p) {
            const auto i = std::size_t(Indice(l + p * pas.dl, c + p * pas.dc));
            if (e_.axes[i][std::size_t(d % 4)] != 0)
                return;
            if (e_.lettres[i] == 0) {
                if (++nouvelles > plafond)
                    return;
            } else if (e_.lettres[i] != static_cast<unsigned char>(w[std::size_t(p)])) {
                return;
            }
        }
        if (nouvelles == 0)
            return;
        int voisines = 0;
        int paralleles = 0;
        // Lines next to a row are rows above and below it; next to a column
        // or a diagonal, the lines to its left and right.
        const Pas cote = d % 4 == 0 ? Pas{1, 0} : Pas{0, 1};
        for (int p = 0; p < L; ++p) {
            const int lp = l + p * pas.dl;
            const int cp = c + p * pas.dc;
            if (e_.lettres[std::size_t(Indice(lp, cp))] == 0)
                voisines += Voisines(lp, cp);
            for (const int sens : {-1, 1}) {
                const int lv = lp + sens * cote.dl;
                const int cv = cp + sens * cote.dc;
                if (lv >= 0 && lv < H_ && cv >= 0 && cv < W_ && e_.axes[std::size_t(Indice(lv, cv))][std::size_t(d % 4)] != 0)
                    ++paralleles;
            }
        }
        sortie.push_back({l, c, d, nouvelles, voisines, paralleles});
    }

    // Every way the word fits anywhere in the grid.
    void Enumerer(int mot, int plafond, std::vector<Candidat>& sortie) const
    {
        for (int d = 0; d < 8; ++d)
            for (int l = 0; l < H_; ++l)
                for (int c = 0; c < W_; ++c)
                    Examiner(mot, l, c, d, plafond, sortie);
    }

    static int Cle(int longueur, int position, unsigned char lettre)
    {
        return (longueur * 64 + position) * 256 + lettre;
    }

    // Every way any free word fits, when few cells are free: only the windows
    // through a free cell are looked at, each once (from its first free cell),
    // and in each only the words whose letter agrees with its first letter.
    void ParCasesLibres(int plafond, std::vector<std::pair<int, Candidat>>& sortie) const
    {
        std::vector<Candidat> trouves;
        const std::vector<int> aucun;
        for (int f = 0; f < W_ * H_; ++f) {
            if (e_.lettres[std::size_t(f)] != 0)
                continue;
            for (int d = 0; d < 8; ++d) {
                const Pas pas = Directions[d];
                for (const int L : longueurs_)
                    for (int p = 0; p < L; ++p) {
                        const int l = f / W_ - p * pas.dl;
                        const int c = f % W_ - p * pas.dc;
                        const int lf = l + (L - 1) * pas.dl;
                        const int cf = c + (L - 1) * pas.dc;
                        if (l < 0 || l >= H_ || c < 0 || c >= W_ || lf < 0 || lf >= H_ || cf < 0 || cf >= W_)
                            continue;
                        int q = 0;
                        while (q < L && e_.lettres[std::size_t(Indice(l + q * pas.dl, c + q * pas.dc))] == 0)
                            ++q;
                        if (q < p)
                            continue;  // an earlier free cell looks at this window
                        const std::vector<int>* mots = &parLongueur_[std::size_t(L)];
                        if (q < L) {
                            const auto seau = parLettre_.find(
                                Cle(L, q, e_.lettres[std::size_t(Indice(l + q * pas.dl, c + q * pas.dc))]));
                            mots = seau == parLettre_.end() ? &aucun : &seau->second;
                        }
                        for (const int mot : *mots) {
                            if (e_.pose[std::size_t(mot)] || e_.bloque[std::size_t(mot)] != 0)
                                continue;
                            trouves.clear();
                            Examiner(mot, l, c, d, plafond, trouves);
                            for (const Candidat& ca : trouves)
                                sortie.push_back({mot, ca});
                        }
                    }
            }
        }
    }

    // Rare directions first, then crossings, then cells hemmed in by letters:
    // filling the grid from its edges inwards leaves few isolated holes that
    // no word could reach. Words packed side by side along the same axis make
    // a dull puzzle and are held back.
    double Poids(int mot, const Candidat& ou) const
    {
        const int L = int(mots_[std::size_t(mot)].size());
        const double moyenne = double(e_.poses.size()) / 8;
        const double rarete = (1.0 + moyenne) / (1.0 + e_.parDirection[std::size_t(ou.direction)]);
        const double sens = rarete * rarete * rarete;
        const double enclos = 1.0 + double(ou.voisines) / ou.nouvelles;
        const double serre = 1.0 + ou.paralleles;
        return sens * (1.0 + 1.5 * (L - ou.nouvelles)) * enclos * enclos / (serre * serre * serre);
    }

    // The letters of a window along axis a, from (l, c), when all are there.
    bool Fenetre(int a, int l, int c, int L, std::string& s) const
    {
        const Pas pas = Directions[a];
        const int lf = l + (L - 1) * pas.dl;
        const int cf = c + (L - 1) * pas.dc;
        if (l < 0 || l >= H_ || c < 0 || c >= W_ || lf < 0 || lf >= H_ || cf < 0 || cf >= W_)
            return false;
        s.clear();
        for (int p = 0; p < L; ++p) {
            const unsigned char lettre = e_.lettres[std::size_t(Indice(l + p * pas.dl, c + p * pas.dc))];
            if (lettre == 0)
                return false;
            s.push_back(char(lettre));
        }
        return true;
    }

    // True when some window through one of `cases`, other than the window
    // (axe, debut) of length L, spells a placed word either way.
    bool Doublon(const std::vector<int>& cases, int axe, int debut, int longueur) const
    {
        std::string s;
        for (const int i : cases) {
            for (int a = 0; a < 4; ++a) {
                const Pas pas = Directions[a];
                for (const int L : longueurs_)
                    for (int o = 0; o < L; ++o) {
                        const int l = i / W_ - o * pas.dl;
                        const int c = i % W_ - o * pas.dc;
                        if (a == axe && L == longueur && Indice(l, c) == debut)
                            continue;
                        if (Fenetre(a, l, c, L, s) && e_.places.count(s) != 0)
                            return true;
                    }
            }
        }
        return false;
    }

    int Occurrences(const std::string& w) const
    {
        const int L = int(w.size());
        const auto premiere = static_cast<unsigned char>(w.front());
        const auto derniere = static_cast<unsigned char>(w.back());
        const std::string r = Envers(w);
        std::string s;
        int n = 0;
        for (int l = 0; l < H_; ++l)
            for (int c = 0; c < W_; ++c) {
                const unsigned char lettre = e_.lettres[std::size_t(Indice(l, c))];
                if (lettre != premiere && lettre != derniere)
                    continue;
                for (int a = 0; a < 4; ++a)
                    if (Fenetre(a, l, c, L, s) && (s == w || s == r))
                        ++n;
            }
        return n;
    }

    void Poser(int mot, const Candidat& ou, std::vector<int>& nouvelles)
    {
        const Pose pose{mot, ou};
        const std::string& w = mots_[std::size_t(mot)];
        std::vector<int> cases;
        Cases(pose, cases);
        nouvelles.clear();
        for (std::size_t p = 0; p < cases.size(); ++p) {
            const auto i = std::size_t(cases[p]);
            if (e_.couverture[i]++ == 0) {
                e_.lettres[i] = static_cast<unsigned char>(w[p]);
                nouvelles.push_back(cases[p]);
                --e_.libres;
            }
            ++e_.axes[i][std::size_t(ou.direction % 4)];
        }
        e_.poses.push_back(pose);
        e_.pose[std::size_t(mot)] = true;
        ++e_.parDirection[std::size_t(ou.direction)];
        e_.places.insert(w);
        e_.places.insert(Envers(w));
        for (const int autre : incompatibles_[std::size_t(mot)])
            ++e_.bloque[std::size_t(autre)];
    }

    void Retirer(std::size_t n)
    {
        const Pose pose = e_.poses[n];
        e_.poses.erase(e_.poses.begin() + std::ptrdiff_t(n));
        const std::string& w = mots_[std::size_t(pose.mot)];
        std::vector<int> cases;
        Cases(pose, cases);
        for (const int c : cases) {
            const auto i = std::size_t(c);
            if (--e_.couverture[i] == 0) {
                e_.lettres[i] = 0;
                ++e_.libres;
            }
            --e_.axes[i][std::size_t(pose.ou.direction % 4)];
        }
        e_.pose[std::size_t(pose.mot)] = false;
        --e_.parDirection[std::size_t(pose.ou.direction)];
        e_.places.erase(w);
        e_.places.erase(Envers(w));
        for (const int autre : incompatibles_[std::size_t(pose.mot)])
            --e_.bloque[std::size_t(autre)];
    }

    // Places the word there if it then occurs once and makes no other word
    // occur a second time; otherwise leaves the grid as it was.
    bool Essayer(int mot, const Candidat& ou)
    {
        std::vector<int> nouvelles;
        Poser(mot, ou, nouvelles);
        const std::string& w = mots_[std::size_t(mot)];
        const int L = int(w.size());
        const Pas pas = Directions[ou.direction];
        const int debut = ou.direction < 4 ? Indice(ou.ligne, ou.colonne)
                                           : Indice(ou.ligne + (L - 1) * pas.dl, ou.colonne + (L - 1) * pas.dc);
        if (Occurrences(w) == 1 && !Doublon(nouvelles, ou.direction % 4, debut, L))
            return true;
        Retirer(e_.poses.size() - 1);
        return false;
    }

    std::size_t Tirer(const std::vector<double>& poids)
    {
        double total = 0;
        for (const double p : poids)
            total += p;
        double x = hasard_.Reel() * total;
        for (std::size_t i = 0; i < poids.size(); ++i) {
            x -= poids[i];
            if (x < 0)
                return i;
        }
        return poids.size() - 1;
    }

    // Adds one word covering at most `ecart` new cells. Far from the goal the
    // longer words go first, a few at a time; near it every word is tried and
    // a placement that closes the gap exactly is preferred.
    bool Ajouter(int ecart)
    {
        if (ecart <= 0)
            return false;
        const bool finale = ecart <= 12;
        std::vector<double> rang(mots_.size());
        for (double& r : rang)
            r = 4.0 * hasard_.Reel();
        for (std::size_t m = 0; m < mots_.size(); ++m)
            rang[m] += double(mots_[m].size());

        std::vector<std::pair<int, Candidat>> candidats;
        if (e_.libres * 8 >= W_ * H_) {
            std::vector<std::pair<double, int>> libres;
            for (std::size_t m = 0; m < mots_.size(); ++m)
                if (!e_.pose[m] && e_.bloque[m] == 0)
                    libres.push_back({rang[m], int(m)});
            std::sort(libres.begin(), libres.end(), std::greater<>());
            std::vector<Candidat> trouves;
            std::size_t essayes = 0;
            for (const auto& [r, mot] : libres) {
                trouves.clear();
                Enumerer(mot, ecart, trouves);
                for (const Candidat& c : trouves)
                    candidats.push_back({mot, c});
                if (!trouves.empty() && ++essayes == 6 && !finale)
                    break;
            }
        } else {
            ParCasesLibres(ecart, candidats);
            if (!finale) {
                std::vector<bool> vu(mots_.size(), false);
                std::vector<double> rangs;
                for (const auto& [mot, c] : candidats)
                    if (!vu[std::size_t(mot)]) {
                        vu[std::size_t(mot)] = true;
                        rangs.push_back(rang[std::size_t(mot)]);
                    }
                if (rangs.size() > 6) {
                    std::nth_element(rangs.begin(), rangs.begin() + 5, rangs.end(), std::greater<>());
                    const double seuil = rangs[5];
                    std::erase_if(candidats, [&](const auto& ca) { return rang[std::size_t(ca.first)] < seuil; });
                }
            }
        }

        std::vector<double> poids;
        for (const auto& [mot, c] : candidats)
            poids.push_back(Poids(mot, c) * (finale && c.nouvelles == ecart ? 8.0 : 1.0));
        for (int tentative = 0; tentative < 12 && !candidats.empty(); ++tentative) {
            const std::size_t i = Tirer(poids);
            if (Essayer(candidats[i].first, candidats[i].second))
                return true;
            candidats.erase(candidats.begin() + std::ptrdiff_t(i));
            poids.erase(poids.begin() + std::ptrdiff_t(i));
        }
        return false;
    }

    // Takes out the words that pass next to a free cell (or within two cells
    // of it, now and then), making room around it; with no free cell, a word
    // at random.
    void Ouvrir()
    {
        std::vector<int> libres;
        for (int i = 0; i < W_ * H_; ++i)
            if (e_.lettres[std::size_t(i)] == 0)
                libres.push_back(i);
        if (libres.empty()) {
            if (!e_.poses.empty())
                Retirer(hasard_.Sous(e_.poses.size()));
            return;
        }
        const int f = libres[hasard_.Sous(libres.size())];
        const int rayon = hasard_.Reel() < 0.25 ? 2 : 1;
        std::vector<int> cases;
        for (std::size_t p = e_.poses.size(); p-- > 0;) {
            Cases(e_.poses[p], cases);
            if (std::any_of(cases.begin(), cases.end(), [&](int i) {
                    return std::abs(i / W_ - f / W_) <= rayon && std::abs(i % W_ - f % W_) <= rayon;
                }))
                Retirer(p);
        }
    }

    bool TousSens() const
    {
        return std::all_of(e_.parDirection.begin(), e_.parDirection.end(), [](int n) { return n > 0; });
    }

    // The mystery word's letters in the free cells, in reading order, unless
    // they would spell a word somewhere.
    bool Remplir()
    {
        std::vector<int> cases;
        for (int i = 0; i < W_ * H_; ++i)
            if (e_.lettres[std::size_t(i)] == 0)
                cases.push_back(i);
        for (std::size_t p = 0; p < cases.size(); ++p)
            e_.lettres[std::size_t(cases[p])] = static_cast<unsigned char>(enigme_[p]);
        if (!Doublon(cases, -1, -1, 0))
            return true;
        for (const int i : cases)
            e_.lettres[std::size_t(i)] = 0;
        return false;
    }

    GrilleFabriquee Resultat() const
    {
        GrilleFabriquee g;
        for (int l = 0; l < H_; ++l)
            g.Cases.emplace_back(e_.lettres.begin() + Indice(l, 0), e_.lettres.begin() + Indice(l, 0) + W_);
        for (const Pose& p : e_.poses)
            g.Mots.push_back(mots_[std::size_t(p.mot)]);
        return g;
    }

    const int W_;
    const int H_;
    const std::string enigme_;
    const std::vector<std::string>& mots_;
    const std::vector<std::vector<int>> incompatibles_;
    std::vector<int> longueurs_;
    std::vector<std::vector<int>> parLongueur_;                // words of each length
    std::unordered_map<int, std::vector<int>> parLettre_;      // by Cle(length, position, letter)
    Etat e_;
    Hasard hasard_;
};

} // namespace

std::vector<std::vector<int>> Incompatibles(const std::vector<std::string>& mots)
{
    std::vector<std::vector<int>> incompatibles(mots.size());
    for (std::size_t i = 0; i < mots.size(); ++i)
        for (std::size_t j = 0; j < mots.size(); ++j)
            if (i != j && mots[i].size() <= mots[j].size()
                && (mots[j].find(mots[i]) != std::string::npos || mots[j].find(Envers(mots[i])) != std::string::npos)) {
                incompatibles[i].push_back(int(j));
                incompatibles[j].push_back(int(i));
            }
    return incompatibles;
}

void VerifierReserve(const Theme& theme)
{
    std::set<std::string> vus;
    for (const std::string& m : theme.Mots) {
        const std::string texte = Cp1252VersUtf8(m);
        if (m.size() < 3)
            throw Erreur(theme.Fichier + " : mot trop court : " + texte);
        if (m == Envers(m))
            throw Erreur(theme.Fichier + " : mot qui se lit dans les deux sens : " + texte);
        if (!vus.insert(m).second)
            throw Erreur(theme.Fichier + " : mot en double : " + texte);
    }
}

std::optional<GrilleFabriquee> FabriquerGrille(const Theme& theme, std::uint32_t graine, long budget)
{
    return Fabrique(theme, graine).Lancer(budget);
}

} // namespace lexivane
