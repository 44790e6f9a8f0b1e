#include "fabrique/Placement.h"

#include <algorithm>
#include <array>
#include <bit>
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

// Cells as bits, row after row, so that one word is matched against the
// whole grid at once.
using Bits = std::vector<std::uint64_t>;

// v[x] := v[x] and o[x + decalage], bit by bit; bits from outside o are 0.
void EtDecale(Bits& v, const Bits& o, int decalage)
{
    const int n = int(v.size());
    const int q = decalage >= 0 ? decalage / 64 : -((-decalage + 63) / 64);
    const int r = decalage - q * 64;  // 0 to 63
    const auto mot = [&](int i) { return i >= 0 && i < n ? o[std::size_t(i)] : std::uint64_t(0); };
    for (int i = 0; i < n; ++i) {
        std::uint64_t decale = mot(i + q) >> r;
        if (r != 0)
            decale |= mot(i + q + 1) << (64 - r);
        v[std::size_t(i)] &= decale;
    }
}

// Everything a placement changes, so that a trial can be taken back whole.
struct Etat {
    std::vector<unsigned char> lettres;             // 0: free
    std::vector<int> couverture;                    // words through each cell
    std::vector<std::array<std::uint8_t, 4>> axes;  // the same, per axis
    std::vector<int> bloque;                        // placed words incompatible with each word
    std::vector<bool> pose;
    std::vector<Pose> poses;
    std::unordered_set<std::string> places;  // the placed words, both ways
    std::vector<int> ouvrants;  // by (length, letter): placed words, either way, opening on it
    std::array<int, 8> parDirection{};
    int libres = 0;
};

class Fabrique {
public:
    Fabrique(const Reserve& reserve, std::uint32_t graine)
        : W_(reserve.Colonnes), H_(reserve.Lignes), sens_(reserve.Niveau <= 1 ? 2 : reserve.Niveau == 2 ? 4 : 8),
          choisir_(reserve.Choisir), enigme_(reserve.Enigme), mots_(reserve.Mots),
          incompatibles_(Incompatibles(reserve.Mots)), hasard_(graine)
    {
        const auto cellules = std::size_t(W_ * H_);
        e_.lettres.assign(cellules, 0);
        e_.couverture.assign(cellules, 0);
        e_.axes.assign(cellules, {});
        e_.bloque.assign(mots_.size(), 0);
        e_.pose.assign(mots_.size(), false);
        e_.libres = W_ * H_;
        nulPart_.assign(mots_.size(), -1);
        std::set<int> longueurs;
        for (std::size_t m = 0; m < mots_.size(); ++m) {
            const std::string& w = mots_[m];
            longueurs.insert(int(w.size()));
            if (parLongueur_.size() <= w.size())
                parLongueur_.resize(w.size() + 1);
            parLongueur_[w.size()].push_back(int(m));
        }
        longueurs_.assign(longueurs.begin(), longueurs.end());
        // Buckets of words by (length, position, letter), all in one array:
        // counted, then filled in word order.
        rangLongueur_.assign(parLongueur_.size(), 0);
        for (std::size_t r = 0; r < longueurs_.size(); ++r)
            rangLongueur_[std::size_t(longueurs_[r])] = int(r);
        e_.ouvrants.assign(longueurs_.size() * 256, 0);
        debutsSeaux_.assign(longueurs_.size() * std::size_t(longueurs_.empty() ? 0 : longueurs_.back()) * 256 + 1, 0);
        for (const std::string& w : mots_)
            for (std::size_t q = 0; q < w.size(); ++q)
                ++debutsSeaux_[std::size_t(Cle(int(w.size()), int(q), static_cast<unsigned char>(w[q]))) + 1];
        for (std::size_t i = 1; i < debutsSeaux_.size(); ++i)
            debutsSeaux_[i] += debutsSeaux_[i - 1];
        seaux_.resize(std::size_t(debutsSeaux_.back()));
        std::vector<int> places(debutsSeaux_.begin(), debutsSeaux_.end() - 1);
        for (std::size_t m = 0; m < mots_.size(); ++m)
            for (std::size_t q = 0; q < mots_[m].size(); ++q)
                seaux_[std::size_t(places[std::size_t(Cle(int(mots_[m].size()), int(q),
                                                           static_cast<unsigned char>(mots_[m][q])))]++)] = int(m);
    }

    // Fills the grid greedily, then reworks it: the words around a free cell
    // are taken out and the grid filled again, keeping the change unless it
    // leaves more cells free (now and then it is kept anyway, to get out of a
    // dead end).
    std::optional<GrilleFabriquee> Lancer(long budget, std::chrono::steady_clock::time_point limite)
    {
        const int k = int(enigme_.size());
        long pas = 0;
        while (pas < budget && Ajouter(e_.libres - k))
            ++pas;
        while (pas < budget) {
            if (pas % 64 == 0 && std::chrono::steady_clock::now() >= limite)
                return std::nullopt;
            if (e_.libres == k && (choisir_ || e_.poses.size() == mots_.size()) && TousSens() && Remplir())
                return Resultat();
            const Etat avant = e_;
            ++epoque_;
            Ouvrir();
            while (++pas < budget && Ajouter(e_.libres - k)) {
            }
            if (Manque(e_) > Manque(avant)) {
                e_ = avant;
                ++epoque_;
            }
        }
        return std::nullopt;
    }

private:
    int Indice(int l, int c) const { return l * W_ + c; }

    // How far a state is from a grid: its free cells and, when every word
    // must go, the letters of the words not placed yet.
    int Manque(const Etat& e) const
    {
        int manque = e.libres;
        if (!choisir_)
            for (std::size_t m = 0; m < mots_.size(); ++m)
                if (!e.pose[m])
                    manque += int(mots_[m].size());
        return manque;
    }

    void Cases(const Pose& pose, std::vector<int>& cases) const
    {
        cases.clear();
        const Pas d = Directions[pose.ou.direction];
        for (int p = 0; p < int(mots_[std::size_t(pose.mot)].size()); ++p)
            cases.push_back(Indice(pose.ou.ligne + p * d.dl, pose.ou.colonne + p * d.dc));
    }

    bool AxeLibre(int l, int c, int d, int L) const
    {
        const Pas pas = Directions[d];
        for (int p = 0; p < L; ++p)
            if (e_.axes[std::size_t(Indice(l + p * pas.dl, c + p * pas.dc))][std::size_t(d % 4)] != 0)
                return false;
        return true;
    }

    // Letters and edges among the eight neighbours of each free cell, for
    // the grid as it stands: Examiner reads them.
    void CompterVoisines()
    {
        voisines_.resize(std::size_t(W_ * H_));
        for (int i = 0; i < W_ * H_; ++i)
            if (e_.lettres[std::size_t(i)] == 0)
                voisines_[std::size_t(i)] = Voisines(i / W_, i % W_);
    }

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
                voisines += voisines_[std::size_t(Indice(lp, cp))];
            for (const int sens : {-1, 1}) {
                const int lv = lp + sens * cote.dl;
                const int cv = cp + sens * cote.dc;
                if (lv >= 0 && lv < H_ && cv >= 0 && cv < W_ && e_.axes[std::size_t(Indice(lv, cv))][std::size_t(d % 4)] != 0)
                    ++paralleles;
            }
        }
        sortie.push_back({l, c, d, nouvelles, voisines, paralleles});
    }

    // Per letter and axis, the cells where a word could put that letter: free
    // or holding it, and crossed by no word of the axis. Made on demand from
    // the grid as it stands when Preparer was last called.
    void Preparer() const
    {
        const std::size_t n = std::size_t(W_ * H_ + 63) / 64;
        libresBits_.assign(n, 0);
        parLettreBits_.clear();
        for (auto& axe : axeLibreBits_)
            axe.assign(n, 0);
        for (auto& parAxe : accordBits_)
            parAxe.clear();
        for (int i = 0; i < W_ * H_; ++i) {
            const std::uint64_t bit = std::uint64_t(1) << (i % 64);
            const unsigned char lettre = e_.lettres[std::size_t(i)];
            Bits& cible = lettre == 0 ? libresBits_ : parLettreBits_[lettre];
            if (cible.empty())
                cible.assign(n, 0);
            cible[std::size_t(i / 64)] |= bit;
            for (std::size_t a = 0; a < 4; ++a)
                if (e_.axes[std::size_t(i)][a] == 0)
                    axeLibreBits_[a][std::size_t(i / 64)] |= bit;
        }
    }

    const Bits& Accord(unsigned char lettre, int axe) const
    {
        auto [it, neuf] = accordBits_[std::size_t(axe)].try_emplace(lettre);
        if (neuf) {
            it->second = libresBits_;
            const auto meme = parLettreBits_.find(lettre);
            for (std::size_t i = 0; i < it->second.size(); ++i)
                it->second[i] = (it->second[i] | (meme == parLettreBits_.end() ? 0 : meme->second[i]))
                              & axeLibreBits_[std::size_t(axe)][i];
        }
        return it->second;
    }

    // The free cells a window may open on, by direction and by what follows
    // them: 0 a free cell, else its letter. A word's second letter then
    // picks the few starts worth looking at.
    using Ouvertures = std::array<std::array<std::vector<int>, 256>, 8>;

    void ListerOuvertures(Ouvertures& ouvertures) const
    {
        for (auto& parSuite : ouvertures)
            for (auto& debuts : parSuite)
                debuts.clear();
        for (int x = 0; x < W_ * H_; ++x) {
            if (e_.lettres[std::size_t(x)] != 0)
                continue;
            for (int d = 0; d < sens_; ++d) {
                const int l = x / W_ + Directions[d].dl;
                const int c = x % W_ + Directions[d].dc;
                if (l >= 0 && l < H_ && c >= 0 && c < W_)
                    ouvertures[std::size_t(d)][e_.lettres[std::size_t(Indice(l, c))]].push_back(x);
            }
        }
    }

    // Whether the word (two letters or more) fits in a window that opens on
    // a free cell: the windows ParCasesLibres looks at.
    bool VaQuelquePart(int mot, int plafond, const Ouvertures& ouvertures) const
    {
        const auto seconde = static_cast<unsigned char>(mots_[std::size_t(mot)][1]);
        std::vector<Candidat> trouves;
        for (int d = 0; d < sens_; ++d)
            for (const unsigned char suite : {static_cast<unsigned char>(0), seconde})
                for (const int x : ouvertures[std::size_t(d)][suite]) {
                    Examiner(mot, x / W_, x % W_, d, plafond, trouves);
                    if (!trouves.empty())
                        return true;
                }
        return false;
    }

    // Every way the word fits anywhere in the grid. The starts whose letters
    // all agree are found first, bits at a time; Examiner then looks at each
    // (a shift may wrap past the end of a row, which it rejects).
    void Enumerer(int mot, int plafond, std::vector<Candidat>& sortie) const
    {
        const std::string& w = mots_[std::size_t(mot)];
        Bits debuts;
        for (int d = 0; d < sens_; ++d) {
            const int pas = Directions[d].dl * W_ + Directions[d].dc;
            debuts.assign(libresBits_.size(), ~std::uint64_t(0));
            for (std::size_t p = 0; p < w.size(); ++p)
                EtDecale(debuts, Accord(static_cast<unsigned char>(w[p]), d % 4), int(p) * pas);
            for (std::size_t i = 0; i < debuts.size(); ++i)
                for (std::uint64_t reste = debuts[i]; reste != 0; reste &= reste - 1) {
                    const int x = int(i) * 64 + std::countr_zero(reste);
                    if (x < W_ * H_)
                        Examiner(mot, x / W_, x % W_, d, plafond, sortie);
                }
        }
    }

    int Cle(int longueur, int position, unsigned char lettre) const
    {
        return (rangLongueur_[std::size_t(longueur)] * longueurs_.back() + position) * 256 + lettre;
    }

    // The words of that length with that letter at that position.
    std::pair<const int*, const int*> Seau(int longueur, int position, unsigned char lettre) const
    {
        const auto i = std::size_t(Cle(longueur, position, lettre));
        return {seaux_.data() + debutsSeaux_[i], seaux_.data() + debutsSeaux_[i + 1]};
    }

    // Every way any free word fits, when few cells are free: only the windows
    // through a free cell are looked at, each once (from its first free cell),
    // and in each only the words whose letter agrees with its first letter.
    // With `seulement` (word indices, ascending) only those words are looked
    // at, in the order their buckets hold them.
    void ParCasesLibres(int plafond, const std::vector<int>* seulement,
                        std::vector<std::pair<int, Candidat>>& sortie) const
    {
        std::vector<Candidat> trouves;
        std::vector<char> libre(mots_.size());
        for (std::size_t m = 0; m < mots_.size(); ++m)
            libre[m] = !e_.pose[m] && e_.bloque[m] == 0;
        const int plusLong = longueurs_.back();
        // Only the lengths some word looked at has; the words looked at
        // grouped by length, each group in the order given.
        std::vector<int> longueurs = longueurs_;
        std::vector<std::vector<int>> seulsParLongueur;
        if (seulement != nullptr) {
            longueurs.clear();
            seulsParLongueur.resize(std::size_t(plusLong) + 1);
            for (const int mot : *seulement) {
                const std::size_t L = mots_[std::size_t(mot)].size();
                if (seulsParLongueur[L].empty())
                    longueurs.push_back(int(L));
                seulsParLongueur[L].push_back(mot);
            }
            std::sort(longueurs.begin(), longueurs.end());
        }
        const auto vide = [&](int l, int c) {
            return l >= 0 && l < H_ && c >= 0 && c < W_ && e_.lettres[std::size_t(Indice(l, c))] == 0;
        };
        for (int f = 0; f < W_ * H_; ++f) {
            if (e_.lettres[std::size_t(f)] != 0)
                continue;
            const int lf0 = f / W_;
            const int cf0 = f % W_;
            for (int d = 0; d < sens_; ++d) {
                const Pas pas = Directions[d];
                // Free cells just before f along d, and from f on.
                int avant = 0;
                while (avant < plusLong && vide(lf0 - (avant + 1) * pas.dl, cf0 - (avant + 1) * pas.dc))
                    ++avant;
                int apres = 1;
                while (apres < plusLong && vide(lf0 + apres * pas.dl, cf0 + apres * pas.dc))
                    ++apres;
                for (const int L : longueurs)
                    // A window is looked at from each free cell of the free run
                    // it opens with: f at p needs the p cells before it free.
                    for (int p = 0; p < L && p <= avant; ++p) {
                        const int l = lf0 - p * pas.dl;
                        const int c = cf0 - p * pas.dc;
                        const int lf = l + (L - 1) * pas.dl;
                        const int cf = c + (L - 1) * pas.dc;
                        if (l < 0 || l >= H_ || c < 0 || c >= W_ || lf < 0 || lf >= H_ || cf < 0 || cf >= W_)
                            continue;
                        const int q = std::min(L, p + apres);  // the window's first letter
                        // No word can go where more than `plafond` cells are
                        // free, nor along a word of the same axis (looked at
                        // once a word could go there).
                        if (q > plafond)
                            continue;
                        int axeLibre = -1;
                        const unsigned char premiere =
                            q < L ? e_.lettres[std::size_t(Indice(l + q * pas.dl, c + q * pas.dc))] : 0;
                        const auto [debut, fin] =
                            seulement != nullptr ? std::pair{seulsParLongueur[std::size_t(L)].data(),
                                                             seulsParLongueur[std::size_t(L)].data()
                                                                 + seulsParLongueur[std::size_t(L)].size()}
                            : q < L             ? Seau(L, q, premiere)
                                                : std::pair{parLongueur_[std::size_t(L)].data(),
                                                            parLongueur_[std::size_t(L)].data()
                                                                + parLongueur_[std::size_t(L)].size()};
                        for (const int* m = debut; m != fin; ++m) {
                            const int mot = *m;
                            const std::string& w = mots_[std::size_t(mot)];
                            if (!libre[std::size_t(mot)]
                                || (seulement != nullptr
                                    && q < L && static_cast<unsigned char>(w[std::size_t(q)]) != premiere))
                                continue;
                            if (axeLibre < 0)
                                axeLibre = AxeLibre(l, c, d, L) ? 1 : 0;
                            if (axeLibre == 0)
                                break;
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
        const double moyenne = double(e_.poses.size()) / sens_;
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

    // Whether the window along axis a from (l, c) holds w.
    bool Epelle(int a, int l, int c, const std::string& w) const
    {
        const Pas pas = Directions[a];
        const int L = int(w.size());
        const int lf = l + (L - 1) * pas.dl;
        const int cf = c + (L - 1) * pas.dc;
        if (lf < 0 || lf >= H_ || cf < 0 || cf >= W_)
            return false;
        for (int p = 0; p < L; ++p)
            if (e_.lettres[std::size_t(Indice(l + p * pas.dl, c + p * pas.dc))] != static_cast<unsigned char>(w[std::size_t(p)]))
                return false;
        return true;
    }

    // True when some window through one of `cases`, other than the window
    // (axe, debut) of length L, spells a placed word either way.
    // Only the windows that lie within the run of letters through each cell,
    // and open on a letter some placed word (either way) of that length opens
    // on, are read.
    bool Doublon(const std::vector<int>& cases, int axe, int debut, int longueur) const
    {
        const int plusLong = longueurs_.back();
        const auto pleine = [&](int l, int c) {
            return l >= 0 && l < H_ && c >= 0 && c < W_ && e_.lettres[std::size_t(Indice(l, c))] != 0;
        };
        std::string s;
        for (const int i : cases) {
            const int li = i / W_;
            const int ci = i % W_;
            for (int a = 0; a < 4; ++a) {
                const Pas pas = Directions[a];
                int avant = 0;
                while (avant < plusLong - 1 && pleine(li - (avant + 1) * pas.dl, ci - (avant + 1) * pas.dc))
                    ++avant;
                int apres = 0;
                while (apres < plusLong - 1 && pleine(li + (apres + 1) * pas.dl, ci + (apres + 1) * pas.dc))
                    ++apres;
                for (const int L : longueurs_)
                    for (int o = std::max(0, L - 1 - apres); o < L && o <= avant; ++o) {
                        const int l = li - o * pas.dl;
                        const int c = ci - o * pas.dc;
                        if ((a == axe && L == longueur && Indice(l, c) == debut)
                            || e_.ouvrants[std::size_t(OuvrantCle(L, e_.lettres[std::size_t(Indice(l, c))]))] == 0)
                            continue;
                        if (Fenetre(a, l, c, L, s) && e_.places.count(s) != 0)
                            return true;
                    }
            }
        }
        return false;
    }

    int OuvrantCle(std::size_t longueur, unsigned char lettre) const
    {
        return rangLongueur_[longueur] * 256 + lettre;
    }

    void CompterOuvrant(const std::string& w, int sens)
    {
        e_.ouvrants[std::size_t(OuvrantCle(w.size(), static_cast<unsigned char>(w.front())))] += sens;
        e_.ouvrants[std::size_t(OuvrantCle(w.size(), static_cast<unsigned char>(w.back())))] += sens;
    }

    int Occurrences(const std::string& w) const
    {
        const auto premiere = static_cast<unsigned char>(w.front());
        const auto derniere = static_cast<unsigned char>(w.back());
        const std::string r = Envers(w);
        int n = 0;
        for (int l = 0; l < H_; ++l)
            for (int c = 0; c < W_; ++c) {
                const unsigned char lettre = e_.lettres[std::size_t(Indice(l, c))];
                if (lettre != premiere && lettre != derniere)
                    continue;
                for (int a = 0; a < 4; ++a)
                    if ((lettre == premiere && Epelle(a, l, c, w)) || (lettre == derniere && Epelle(a, l, c, r)))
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
        CompterOuvrant(w, 1);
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
        CompterOuvrant(w, -1);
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
        CompterVoisines();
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
            Preparer();
            for (const auto& [r, mot] : libres) {
                trouves.clear();
                Enumerer(mot, ecart, trouves);
                for (const Candidat& c : trouves)
                    candidats.push_back({mot, c});
                if (!trouves.empty() && ++essayes == 6 && !finale)
                    break;
            }
        } else {
            if (finale) {
                ParCasesLibres(ecart, nullptr, candidats);
            } else {
                // Only the six best-ranked words that fit somewhere are kept:
                // the words are tried in rank order until six fit, then the
                // places of those six are listed.
                ListerOuvertures(ouvertures_);
                std::vector<std::pair<double, int>> ordre;
                for (std::size_t m = 0; m < mots_.size(); ++m)
                    if (!e_.pose[m] && e_.bloque[m] == 0)
                        ordre.push_back({rang[m], int(m)});
                std::sort(ordre.begin(), ordre.end(), std::greater<>());
                std::vector<int> retenus;
                for (std::size_t i = 0; i < ordre.size() && retenus.size() < 6; ++i) {
                    const int mot = ordre[i].second;
                    if (nulPart_[std::size_t(mot)] == epoque_)
                        continue;
                    if (VaQuelquePart(mot, ecart, ouvertures_))
                        retenus.push_back(mot);
                    else
                        nulPart_[std::size_t(mot)] = epoque_;
                }
                std::sort(retenus.begin(), retenus.end());
                ParCasesLibres(ecart, &retenus, candidats);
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

    // Every direction of the level, once there are words enough for it: a
    // small grid of few words uses what it can.
    bool TousSens() const
    {
        const int utilises = int(std::count_if(e_.parDirection.begin(), e_.parDirection.begin() + sens_,
                                               [](int n) { return n > 0; }));
        return utilises >= std::min(sens_, int(e_.poses.size()));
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
    const int sens_;  // the level's directions are the first sens_ of Directions
    const bool choisir_;
    const std::string enigme_;
    const std::vector<std::string>& mots_;
    const std::vector<std::vector<int>> incompatibles_;
    std::vector<int> longueurs_;
    std::vector<std::vector<int>> parLongueur_;                // words of each length
    std::vector<int> rangLongueur_;                            // index of each length in longueurs_
    std::vector<int> debutsSeaux_;                             // by Cle(length, position, letter)
    std::vector<int> seaux_;
    Etat e_;
    Hasard hasard_;
    std::vector<int> voisines_;
    Ouvertures ouvertures_;
    // Words found to fit nowhere, by epoch. Between two removals words are
    // only added: cells fill and the gap shrinks by at least as many cells
    // as any window loses, so a word that fits nowhere stays so until the
    // next epoch (a trial placed and taken back leaves the grid as it was).
    std::vector<long> nulPart_;
    long epoque_ = 0;
    mutable Bits libresBits_;
    mutable std::unordered_map<unsigned char, Bits> parLettreBits_;
    mutable std::array<Bits, 4> axeLibreBits_;
    mutable std::array<std::unordered_map<unsigned char, Bits>, 4> accordBits_;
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

std::optional<GrilleFabriquee> PlacerMots(const Reserve& reserve, std::uint32_t graine, long budget,
                                          std::chrono::steady_clock::time_point limite)
{
    return Fabrique(reserve, graine).Lancer(budget, limite);
}

} // namespace lexivane
