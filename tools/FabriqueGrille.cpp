#include "tools/FabriqueGrille.h"

#include "engine/Erreur.h"
#include "platform/core/Cp1252.h"

#include <algorithm>
#include <array>
#include <random>
#include <set>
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
};

struct Pose {
    int mot;
    Candidat ou;
};

class Fabrique {
public:
    Fabrique(const Theme& theme, std::uint32_t graine)
        : W_(theme.Colonnes), H_(theme.Lignes), enigme_(theme.Enigme), mots_(theme.Mots),
          incompatibles_(Incompatibles(theme.Mots)), bloque_(mots_.size(), 0), pose_(mots_.size(), false),
          lettres_(std::size_t(W_ * H_), 0), couverture_(lettres_.size(), 0), axes_(lettres_.size()),
          libres_(W_ * H_), hasard_(graine)
    {
        std::set<int> longueurs;
        for (const std::string& m : mots_)
            longueurs.insert(int(m.size()));
        longueurs_.assign(longueurs.begin(), longueurs.end());
    }

    std::optional<GrilleFabriquee> Lancer(long budget)
    {
        const int k = int(enigme_.size());
        for (long pas = 0; pas < budget; ++pas) {
            const int ecart = libres_ - k;
            if (ecart == 0) {
                if (TousSens() && Remplir())
                    return Resultat();
                Defaire(1 + int(hasard_.Sous(2)));
            } else if (!Ajouter(ecart)) {
                Defaire(1 + int(hasard_.Sous(2)));
            }
        }
        return std::nullopt;
    }

private:
    int Indice(int l, int c) const { return l * W_ + c; }

    void Cases(int mot, const Candidat& ou, std::vector<int>& cases) const
    {
        cases.clear();
        const Pas d = Directions[ou.direction];
        for (int p = 0; p < int(mots_[std::size_t(mot)].size()); ++p)
            cases.push_back(Indice(ou.ligne + p * d.dl, ou.colonne + p * d.dc));
    }

    // Every way the word fits: letters agree with those already there, no cell
    // is shared with a word of the same axis (a word lying along another would
    // read as one longer word), at least one cell is new, and at most `plafond`.
    void Enumerer(int mot, int plafond, std::vector<Candidat>& sortie) const
    {
        const std::string& w = mots_[std::size_t(mot)];
        const int L = int(w.size());
        for (int d = 0; d < 8; ++d) {
            const Pas pas = Directions[d];
            for (int l = 0; l < H_; ++l) {
                const int lf = l + (L - 1) * pas.dl;
                if (lf < 0 || lf >= H_)
                    continue;
                for (int c = 0; c < W_; ++c) {
                    const int cf = c + (L - 1) * pas.dc;
                    if (cf < 0 || cf >= W_)
                        continue;
                    int nouvelles = 0;
                    bool possible = true;
                    for (int p = 0; p < L && possible; ++p) {
                        const auto i = std::size_t(Indice(l + p * pas.dl, c + p * pas.dc));
                        if (axes_[i][std::size_t(d % 4)] != 0)
                            possible = false;
                        else if (lettres_[i] == 0)
                            ++nouvelles;
                        else
                            possible = lettres_[i] == static_cast<unsigned char>(w[std::size_t(p)]);
                    }
                    if (possible && nouvelles >= 1 && nouvelles <= plafond)
                        sortie.push_back({l, c, d, nouvelles});
                }
            }
        }
    }

    double Poids(int mot, const Candidat& ou) const
    {
        const int L = int(mots_[std::size_t(mot)].size());
        const double sens = 1.0 / ((1 + parDirection_[ou.direction]) * (1 + parDirection_[ou.direction]));
        return sens * (1.0 + 1.5 * (L - ou.nouvelles));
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
            const unsigned char lettre = lettres_[std::size_t(Indice(l + p * pas.dl, c + p * pas.dc))];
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
            const int l0 = i / W_;
            const int c0 = i % W_;
            for (int a = 0; a < 4; ++a) {
                const Pas pas = Directions[a];
                for (const int L : longueurs_)
                    for (int o = 0; o < L; ++o) {
                        const int l = l0 - o * pas.dl;
                        const int c = c0 - o * pas.dc;
                        if (a == axe && L == longueur && Indice(l, c) == debut)
                            continue;
                        if (Fenetre(a, l, c, L, s) && places_.count(s) != 0)
                            return true;
                    }
            }
        }
        return false;
    }

    int Occurrences(const std::string& w) const
    {
        const int L = int(w.size());
        const std::string r = Envers(w);
        std::string s;
        int n = 0;
        for (int a = 0; a < 4; ++a)
            for (int l = 0; l < H_; ++l)
                for (int c = 0; c < W_; ++c)
                    if (Fenetre(a, l, c, L, s) && (s == w || s == r))
                        ++n;
        return n;
    }

    void Poser(int mot, const Candidat& ou, std::vector<int>& nouvelles)
    {
        const std::string& w = mots_[std::size_t(mot)];
        std::vector<int> cases;
        Cases(mot, ou, cases);
        nouvelles.clear();
        for (std::size_t p = 0; p < cases.size(); ++p) {
            const auto i = std::size_t(cases[p]);
            if (couverture_[i]++ == 0) {
                lettres_[i] = static_cast<unsigned char>(w[p]);
                nouvelles.push_back(cases[p]);
                --libres_;
            }
            ++axes_[i][std::size_t(ou.direction % 4)];
        }
        poses_.push_back({mot, ou});
        pose_[std::size_t(mot)] = true;
        ++parDirection_[ou.direction];
        places_.insert(w);
        places_.insert(Envers(w));
        for (const int autre : incompatibles_[std::size_t(mot)])
            ++bloque_[std::size_t(autre)];
    }

    void Retirer(std::size_t n)
    {
        const Pose pose = poses_[n];
        poses_.erase(poses_.begin() + std::ptrdiff_t(n));
        const std::string& w = mots_[std::size_t(pose.mot)];
        std::vector<int> cases;
        Cases(pose.mot, pose.ou, cases);
        for (const int c : cases) {
            const auto i = std::size_t(c);
            if (--couverture_[i] == 0) {
                lettres_[i] = 0;
                ++libres_;
            }
            --axes_[i][std::size_t(pose.ou.direction % 4)];
        }
        pose_[std::size_t(pose.mot)] = false;
        --parDirection_[pose.ou.direction];
        places_.erase(w);
        places_.erase(Envers(w));
        for (const int autre : incompatibles_[std::size_t(pose.mot)])
            --bloque_[std::size_t(autre)];
    }

    // Places the word there if it then occurs once and makes no other word
    // occur a second time; otherwise leaves the grid as it was.
    bool Essayer(int mot, const Candidat& ou)
    {
        std::vector<int> nouvelles;
        Poser(mot, ou, nouvelles);
        const std::string& w = mots_[std::size_t(mot)];
        const int L = int(w.size());
        const int axe = ou.direction % 4;
        const Pas pas = Directions[ou.direction];
        const int debut = ou.direction < 4 ? Indice(ou.ligne, ou.colonne)
                                           : Indice(ou.ligne + (L - 1) * pas.dl, ou.colonne + (L - 1) * pas.dc);
        if (Occurrences(w) == 1 && !Doublon(nouvelles, axe, debut, L))
            return true;
        Retirer(poses_.size() - 1);
        return false;
    }

    template <class Liste>
    std::size_t Tirer(const Liste& liste, const std::vector<double>& poids)
    {
        double total = 0;
        for (const double p : poids)
            total += p;
        double x = hasard_.Reel() * total;
        for (std::size_t i = 0; i < liste.size(); ++i) {
            x -= poids[i];
            if (x < 0)
                return i;
        }
        return liste.size() - 1;
    }

    // Adds one word covering at most `ecart` new cells. Far from the goal the
    // longer words go first, a few at a time; near it every word is tried and
    // a placement that closes the gap exactly is preferred.
    bool Ajouter(int ecart)
    {
        std::vector<std::pair<double, int>> libres;
        for (std::size_t m = 0; m < mots_.size(); ++m)
            if (!pose_[m] && bloque_[m] == 0)
                libres.push_back({double(mots_[m].size()) + 4.0 * hasard_.Reel(), int(m)});
        std::sort(libres.begin(), libres.end(), std::greater<>());

        const bool finale = ecart <= 12;
        std::vector<std::pair<int, Candidat>> candidats;
        std::vector<Candidat> trouves;
        std::size_t essayes = 0;
        for (const auto& [cle, mot] : libres) {
            trouves.clear();
            Enumerer(mot, ecart, trouves);
            for (const Candidat& c : trouves)
                candidats.push_back({mot, c});
            if (!trouves.empty() && ++essayes == 6 && !finale)
                break;
        }

        std::vector<double> poids;
        for (const auto& [mot, c] : candidats)
            poids.push_back(Poids(mot, c) * (finale && c.nouvelles == ecart ? 8.0 : 1.0));
        for (int tentative = 0; tentative < 12 && !candidats.empty(); ++tentative) {
            const std::size_t i = Tirer(candidats, poids);
            if (Essayer(candidats[i].first, candidats[i].second))
                return true;
            candidats.erase(candidats.begin() + std::ptrdiff_t(i));
            poids.erase(poids.begin() + std::ptrdiff_t(i));
        }
        return false;
    }

    void Defaire(int n)
    {
        for (; n > 0 && !poses_.empty(); --n)
            Retirer(hasard_.Sous(poses_.size()));
    }

    bool TousSens() const
    {
        return std::all_of(std::begin(parDirection_), std::end(parDirection_), [](int n) { return n > 0; });
    }

    // The mystery word's letters in the free cells, in reading order, unless
    // they would spell a word somewhere.
    bool Remplir()
    {
        std::vector<int> cases;
        for (int i = 0; i < W_ * H_; ++i)
            if (lettres_[std::size_t(i)] == 0)
                cases.push_back(i);
        for (std::size_t p = 0; p < cases.size(); ++p)
            lettres_[std::size_t(cases[p])] = static_cast<unsigned char>(enigme_[p]);
        if (!Doublon(cases, -1, -1, 0))
            return true;
        for (const int i : cases)
            lettres_[std::size_t(i)] = 0;
        return false;
    }

    GrilleFabriquee Resultat() const
    {
        GrilleFabriquee g;
        for (int l = 0; l < H_; ++l)
            g.Cases.emplace_back(lettres_.begin() + Indice(l, 0), lettres_.begin() + Indice(l, 0) + W_);
        for (const Pose& p : poses_)
            g.Mots.push_back(mots_[std::size_t(p.mot)]);
        return g;
    }

    const int W_;
    const int H_;
    const std::string enigme_;
    const std::vector<std::string>& mots_;
    const std::vector<std::vector<int>> incompatibles_;
    std::vector<int> bloque_;  // placed words incompatible with each word
    std::vector<bool> pose_;
    std::vector<unsigned char> lettres_;  // 0: free
    std::vector<int> couverture_;
    std::vector<std::array<std::uint8_t, 4>> axes_;  // words per axis through each cell
    std::vector<int> longueurs_;
    std::vector<Pose> poses_;
    std::unordered_set<std::string> places_;  // the placed words, both ways
    int parDirection_[8] = {};
    int libres_;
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
