#include "fabrique/Recouvrement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <unordered_set>

namespace lexivane {

namespace {

struct Pas {
    int dl;
    int dc;
};

// Axes 0 to 3 as the search scans them: row, column, descending and
// ascending diagonal. A word read backwards lies along the same axis.
constexpr Pas Axes[4] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};

// A word in a window: along the axis from its first cell, `envers` when it
// reads from the last cell back.
struct Choix {
    int mot;  // -1: the cell is left for the mystery word
    int axe;
    int debut;
    bool envers;
    double rang;
};

struct Pose {
    int mot;
    int axe;
    int debut;
    int longueur;
    bool envers;
};

using Ensemble = std::vector<std::uint64_t>;

class Recherche {
public:
    Recherche(const Reserve& reserve, std::uint32_t graine)
        : W_(reserve.Colonnes), H_(reserve.Lignes), N_(W_ * H_), k_(int(reserve.Enigme.size())),
          niveau_(reserve.Niveau), choisir_(reserve.Choisir), enigme_(reserve.Enigme), mots_(reserve.Mots),
          incompatibles_(Incompatibles(reserve.Mots)), blocs_((mots_.size() + 63) / 64), graine_(graine)
    {
        int plusLong = 0;
        for (const std::string& w : mots_)
            plusLong = std::max(plusLong, int(w.size()));
        parLongueur_.assign(std::size_t(plusLong) + 1, Ensemble(blocs_, 0));
        parLettre_.assign(std::size_t(plusLong + 1) * std::size_t(plusLong) * 256, {});
        for (std::size_t m = 0; m < mots_.size(); ++m) {
            const std::string& w = mots_[m];
            Mettre(parLongueur_[w.size()], int(m));
            for (std::size_t p = 0; p < w.size(); ++p) {
                Ensemble& e = parLettre_[Cle(int(w.size()), int(p), static_cast<unsigned char>(w[p]))];
                if (e.empty())
                    e.assign(blocs_, 0);
                Mettre(e, int(m));
            }
        }
        for (std::size_t L = 2; L < parLongueur_.size(); ++L)
            if (std::any_of(parLongueur_[L].begin(), parLongueur_[L].end(), [](std::uint64_t b) { return b != 0; }))
                longueurs_.push_back(int(L));
        palindrome_.resize(mots_.size());
        for (std::size_t m = 0; m < mots_.size(); ++m)
            palindrome_[m] = mots_[m] == Envers(mots_[m]);
    }

    Recouvrement Lancer(long etapes, const std::function<bool()>& arreter)
    {
        Recouvrement r;
        arreter_ = &arreter;
        // Restarts: each run may take a fifth more steps than the one before,
        // and begins from an order of its own. Short runs pay: a dead end deep in the grid is rarely mended by
        // backtracking, and a fresh order soon finds another way.
        long plafond = 200 + N_ / 2;
        for (int essai = 0; etapes > 0; ++essai) {
            Vider();
            hasard_.seed(graine_ * 2654435761u + std::uint32_t(essai));

            reste_ = std::min(plafond, etapes);
            const long avant = reste_;
            coupe_ = false;
            const bool trouvee = Descendre();
            r.Etapes += avant - reste_;
            if (trouvee) {
                r.Issue = IssueRecherche::Trouvee;
                r.Grille = Grille();
                return r;
            }
            etapes -= avant - reste_;
            if (arret_)
                return r;
            if (!coupe_) {
                r.Issue = IssueRecherche::Impossible;
                return r;
            }
            plafond += plafond / 5;
        }
        return r;
    }

private:
    static void Mettre(Ensemble& e, int m) { e[std::size_t(m / 64)] |= std::uint64_t(1) << (m % 64); }

    std::size_t Cle(int L, int p, unsigned char lettre) const
    {
        return (std::size_t(L) * (parLongueur_.size() - 1) + std::size_t(p)) * 256 + lettre;
    }

    void Vider()
    {
        lettres_.assign(std::size_t(N_), 0);
        trou_.assign(std::size_t(N_), false);
        axes_.assign(std::size_t(N_), {});
        employe_.assign(mots_.size(), false);
        bloque_.assign(mots_.size(), 0);
        libres_ = Ensemble(blocs_, 0);
        for (std::size_t m = 0; m < mots_.size(); ++m)
            Mettre(libres_, int(m));
        poses_.clear();
        parSens_.fill(0);
        trous_ = 0;
        indecises_ = N_;
        arret_ = false;
    }

    bool Dedans(int l, int c) const { return l >= 0 && l < H_ && c >= 0 && c < W_; }

    // Directions the level allows along an axis: forwards always on rows and
    // columns, on the diagonals from level 2; backwards at level 3.
    bool AxePermis(int axe) const { return axe < 2 || niveau_ >= 2; }

    // The ways to settle cell x, stopping once there are more than `plafond`.
    int Choix(int x, int plafond, std::vector<struct Choix>* sortie)
    {
        int n = trous_ < k_ ? 1 : 0;
        if (sortie != nullptr && n == 1)
            sortie->push_back({-1, 0, x, false, 0});
        const int lx = x / W_;
        const int cx = x % W_;
        Ensemble e(blocs_);
        Ensemble r(blocs_);
        for (int a = 0; a < 4; ++a) {
            if (!AxePermis(a))
                continue;
            const Pas pas = Axes[a];
            for (const int L : longueurs_)
                for (int o = 0; o < L; ++o) {
                    const int l0 = lx - o * pas.dl;
                    const int c0 = cx - o * pas.dc;
                    if (!Dedans(l0, c0) || !Dedans(l0 + (L - 1) * pas.dl, c0 + (L - 1) * pas.dc))
                        continue;
                    for (std::size_t b = 0; b < blocs_; ++b)
                        e[b] = libres_[b] & parLongueur_[std::size_t(L)][b];
                    bool arriere = niveau_ >= 3;
                    if (arriere)
                        r = e;
                    bool possible = true;
                    bool avant = true;
                    for (int p = 0; p < L && possible; ++p) {
                        const auto i = std::size_t((l0 + p * pas.dl) * W_ + c0 + p * pas.dc);
                        if (trou_[i] || axes_[i][std::size_t(a)]) {
                            possible = false;
                            break;
                        }
                        const unsigned char lettre = lettres_[i];
                        if (lettre == 0)
                            continue;
                        if (avant) {
                            const Ensemble& f = parLettre_[Cle(L, p, lettre)];
                            if (f.empty())
                                avant = false;
                            else
                                for (std::size_t b = 0; b < blocs_; ++b)
                                    e[b] &= f[b];
                        }
                        if (arriere) {
                            const Ensemble& f = parLettre_[Cle(L, L - 1 - p, lettre)];
                            if (f.empty())
                                arriere = false;
                            else
                                for (std::size_t b = 0; b < blocs_; ++b)
                                    r[b] &= f[b];
                        }
                        possible = avant || arriere;
                    }
                    if (!possible)
                        continue;
                    const int debut = l0 * W_ + c0;
                    for (int sens = 0; sens < 2; ++sens) {
                        if ((sens == 0 && !avant) || (sens == 1 && !arriere))
                            continue;
                        const Ensemble& s = sens == 0 ? e : r;
                        for (std::size_t b = 0; b < blocs_; ++b)
                            for (std::uint64_t reste = s[b]; reste != 0; reste &= reste - 1) {
                                const int m = int(b * 64) + std::countr_zero(reste);
                                if (sens == 1 && palindrome_[std::size_t(m)])
                                    continue;
                                ++n;
                                if (sortie != nullptr)
                                    sortie->push_back({m, a, debut, sens == 1, 0});
                                else if (n > plafond)
                                    return n;
                            }
                    }
                }
        }
        return n;
    }

    // Cells on the edge of the grid or beside a settled cell: the ones whose
    // ways shrink. A cell with free cells all around has many ways left and
    // is never the one to settle first, so the others are not counted.
    bool AuBord(int x) const
    {
        const int l = x / W_;
        const int c = x % W_;
        if (l == 0 || c == 0 || l == H_ - 1 || c == W_ - 1)
            return true;
        for (int dl = -1; dl <= 1; ++dl)
            for (int dc = -1; dc <= 1; ++dc) {
                const auto i = std::size_t((l + dl) * W_ + c + dc);
                if (lettres_[i] != 0 || trou_[i])
                    return true;
            }
        return false;
    }

    // Whether a word not placed yet still has a window: free of the mystery
    // word's cells and of words of its axis, agreeing with the letters there,
    // with at least one cell to settle.
    bool VaQuelquePart(int m) const
    {
        const std::string& w = mots_[std::size_t(m)];
        const int L = int(w.size());
        for (int a = 0; a < 4; ++a) {
            if (!AxePermis(a))
                continue;
            const Pas pas = Axes[a];
            for (int l0 = 0; l0 < H_; ++l0)
                for (int c0 = 0; c0 < W_; ++c0) {
                    if (!Dedans(l0 + (L - 1) * pas.dl, c0 + (L - 1) * pas.dc))
                        continue;
                    for (int sens = 0; sens < (niveau_ >= 3 ? 2 : 1); ++sens) {
                        bool va = true;
                        bool neuve = false;
                        for (int p = 0; p < L && va; ++p) {
                            const auto i = std::size_t((l0 + p * pas.dl) * W_ + c0 + p * pas.dc);
                            const unsigned char lettre = lettres_[i];
                            va = !trou_[i] && !axes_[i][std::size_t(a)]
                              && (lettre == 0 || lettre == static_cast<unsigned char>(w[std::size_t(sens == 0 ? p : L - 1 - p)]));
                            neuve = neuve || lettre == 0;
                        }
                        if (va && neuve)
                            return true;
                    }
                }
        }
        return false;
    }

    void Poser(const struct Choix& c, std::vector<int>& nouvelles)
    {
        nouvelles.clear();
        if (c.mot < 0) {
            trou_[std::size_t(c.debut)] = true;
            ++trous_;
            --indecises_;
            return;
        }
        const std::string& w = mots_[std::size_t(c.mot)];
        const int L = int(w.size());
        const Pas pas = Axes[c.axe];
        for (int p = 0; p < L; ++p) {
            const auto i = std::size_t(c.debut + p * (pas.dl * W_ + pas.dc));
            axes_[i][std::size_t(c.axe)] = true;
            if (lettres_[i] == 0) {
                lettres_[i] = static_cast<unsigned char>(c.envers ? w[std::size_t(L - 1 - p)] : w[std::size_t(p)]);
                nouvelles.push_back(int(i));
                --indecises_;
            }
        }
        employe_[std::size_t(c.mot)] = true;
        libres_[std::size_t(c.mot / 64)] &= ~(std::uint64_t(1) << (c.mot % 64));
        for (const int autre : incompatibles_[std::size_t(c.mot)])
            if (bloque_[std::size_t(autre)]++ == 0)
                libres_[std::size_t(autre / 64)] &= ~(std::uint64_t(1) << (autre % 64));
        poses_.push_back({c.mot, c.axe, c.debut, L, c.envers});
        ++parSens_[std::size_t(c.axe + (c.envers ? 4 : 0))];
    }

    void Retirer(const struct Choix& c, const std::vector<int>& nouvelles)
    {
        if (c.mot < 0) {
            trou_[std::size_t(c.debut)] = false;
            --trous_;
            ++indecises_;
            return;
        }
        const int L = int(mots_[std::size_t(c.mot)].size());
        const Pas pas = Axes[c.axe];
        for (int p = 0; p < L; ++p)
            axes_[std::size_t(c.debut + p * (pas.dl * W_ + pas.dc))][std::size_t(c.axe)] = false;
        for (const int i : nouvelles)
            lettres_[std::size_t(i)] = 0;
        indecises_ += int(nouvelles.size());
        employe_[std::size_t(c.mot)] = false;
        for (const int autre : incompatibles_[std::size_t(c.mot)])
            if (--bloque_[std::size_t(autre)] == 0 && !employe_[std::size_t(autre)])
                Mettre(libres_, autre);
        if (bloque_[std::size_t(c.mot)] == 0)
            Mettre(libres_, c.mot);
        poses_.pop_back();
        --parSens_[std::size_t(c.axe + (c.envers ? 4 : 0))];
    }

    // The order the ways are tried in: on a large grid rows and columns
    // before diagonals, longer reaches first, a direction not
    // used yet before one used, and the mystery word's cell last; the seed
    // shuffles the rest.
    void Ordonner(std::vector<struct Choix>& choix)
    {
        for (struct Choix& c : choix) {
            if (c.mot < 0) {
                c.rang = -1e9;
                continue;
            }
            const int sens = c.axe + (c.envers ? 4 : 0);
            // A whole list places its long words early, while they still fit.
            c.rang = double(mots_[std::size_t(c.mot)].size()) * (choisir_ ? 0.25 : 1.0) + (parSens_[std::size_t(sens)] == 0 ? 3.0 : 0.0)
                   + 4.0 * double(hasard_() % 1024) / 1024.0 + (c.axe < 2 ? lignesDAbord_ : 0.0);
        }
        std::sort(choix.begin(), choix.end(), [](const struct Choix& a, const struct Choix& b) { return a.rang > b.rang; });
    }

    bool Descendre()
    {
        if (--reste_ < 0) {
            coupe_ = true;
            return false;
        }
        if ((reste_ & 127) == 0 && *arreter_ && (*arreter_)()) {
            arret_ = true;
            coupe_ = true;
            return false;
        }
        if (indecises_ < k_ - trous_)
            return false;
        if (!choisir_) {
            const int restants = int(mots_.size() - poses_.size());
            if (restants > indecises_ - (k_ - trous_))
                return false;
        }
        if (indecises_ == 0)
            return Feuille();
        if (!choisir_)
            for (std::size_t m = 0; m < mots_.size(); ++m)
                if (!employe_[m] && !VaQuelquePart(int(m)))
                    return false;
        // The cell with the fewest ways; ties go to the first in reading
        // order, and a cell with one way left is taken at once.
        int meilleure = -1;
        int moins = 1 << 30;
        for (int x = 0; x < N_ && moins > 1; ++x) {
            if (lettres_[std::size_t(x)] != 0 || trou_[std::size_t(x)] || !AuBord(x))
                continue;
            const int n = Choix(x, moins - 1, nullptr);
            if (n < moins) {
                moins = n;
                meilleure = x;
            }
        }
        if (moins == 0)
            return false;
        std::vector<struct Choix> choix;
        Choix(meilleure, 1 << 30, &choix);
        Ordonner(choix);
        std::vector<int> nouvelles;
        for (const struct Choix& c : choix) {
            Poser(c, nouvelles);
            if (Descendre())
                return true;
            Retirer(c, nouvelles);
            if (coupe_)
                return false;
        }
        return false;
    }

    // Every cell settled: the mystery word goes into the free cells, and the
    // grid stands if no word occurs twice, the level's directions are all
    // used and, for a whole list, every word is in.
    bool Feuille()
    {
        if (trous_ != k_ || (!choisir_ && poses_.size() != mots_.size()))
            return false;
        // What the level adds shows: a diagonal from level 2, a word read
        // backwards at level 3; a grid of three words or fewer uses what it can.
        const bool diagonale = parSens_[2] + parSens_[3] + parSens_[6] + parSens_[7] > 0;
        const bool arriere = parSens_[4] + parSens_[5] + parSens_[6] + parSens_[7] > 0;
        if (poses_.size() >= 4 && ((niveau_ >= 2 && !diagonale) || (niveau_ >= 3 && !arriere)))
            return false;
        std::vector<unsigned char> grille = lettres_;
        int j = 0;
        for (int i = 0; i < N_; ++i)
            if (trou_[std::size_t(i)])
                grille[std::size_t(i)] = static_cast<unsigned char>(enigme_[std::size_t(j++)]);
        return !Doublon(grille);
    }

    bool Doublon(const std::vector<unsigned char>& grille) const
    {
        std::unordered_set<std::string> places;
        std::unordered_set<long long> siennes;  // each word's own window
        std::vector<int> longueurs;
        for (const Pose& p : poses_) {
            const std::string& w = mots_[std::size_t(p.mot)];
            places.insert(w);
            places.insert(Envers(w));
            siennes.insert((static_cast<long long>(p.axe) * N_ + p.debut) * 64 + p.longueur);
            longueurs.push_back(p.longueur);
        }
        std::sort(longueurs.begin(), longueurs.end());
        longueurs.erase(std::unique(longueurs.begin(), longueurs.end()), longueurs.end());
        std::string s;
        for (int a = 0; a < 4; ++a) {
            const Pas pas = Axes[a];
            for (int l = 0; l < H_; ++l)
                for (int c = 0; c < W_; ++c)
                    for (const int L : longueurs) {
                        if (!Dedans(l + (L - 1) * pas.dl, c + (L - 1) * pas.dc))
                            break;
                        s.clear();
                        for (int p = 0; p < L; ++p)
                            s.push_back(char(grille[std::size_t((l + p * pas.dl) * W_ + c + p * pas.dc)]));
                        if (places.count(s) != 0
                            && siennes.count((static_cast<long long>(a) * N_ + l * W_ + c) * 64 + L) == 0)
                            return true;
                    }
        }
        return false;
    }

    GrilleFabriquee Grille() const
    {
        std::vector<unsigned char> grille = lettres_;
        int j = 0;
        for (int i = 0; i < N_; ++i)
            if (trou_[std::size_t(i)])
                grille[std::size_t(i)] = static_cast<unsigned char>(enigme_[std::size_t(j++)]);
        GrilleFabriquee g;
        for (int l = 0; l < H_; ++l)
            g.Cases.emplace_back(grille.begin() + l * W_, grille.begin() + (l + 1) * W_);
        for (const Pose& p : poses_)
            g.Mots.push_back(mots_[std::size_t(p.mot)]);
        return g;
    }

    const int W_;
    const int H_;
    const int N_;
    const int k_;
    const int niveau_;
    const bool choisir_;
    const std::string enigme_;
    const std::vector<std::string>& mots_;
    const std::vector<std::vector<int>> incompatibles_;
    const std::size_t blocs_;
    const std::uint32_t graine_;
    std::vector<int> longueurs_;
    std::vector<Ensemble> parLongueur_;
    std::vector<Ensemble> parLettre_;  // by Cle(length, position, letter); empty: no word
    std::vector<bool> palindrome_;

    std::vector<unsigned char> lettres_;
    std::vector<bool> trou_;
    std::vector<std::array<bool, 4>> axes_;
    std::vector<bool> employe_;
    std::vector<int> bloque_;
    Ensemble libres_;  // words neither placed nor barred by a placed one
    std::vector<Pose> poses_;
    std::array<int, 8> parSens_{};
    int trous_ = 0;
    int indecises_ = 0;

    std::mt19937 hasard_;
    // A large grid fills best from rows and columns, the diagonals coming in
    // between; a small one may need a diagonal anywhere.
    const double lignesDAbord_ = N_ >= 400 ? 2.0 : 0.0;
    long reste_ = 0;
    bool coupe_ = false;
    bool arret_ = false;
    const std::function<bool()>* arreter_ = nullptr;
};

} // namespace

Recouvrement Recouvrir(const Reserve& reserve, std::uint32_t graine, long etapes, const std::function<bool()>& arreter)
{
    return Recherche(reserve, graine).Lancer(etapes, arreter);
}

} // namespace lexivane
