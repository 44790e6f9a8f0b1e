#include "lecture/AccordListeGrille.h"

#include "lecture/ClassifieurLettres.h"
#include "platform/core/Cp1252.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace lexivane {

namespace {

// Two cells may differ in a word this long, one in a shorter one: a word
// of seven letters or more fits a random grid with two letters changed
// almost never.
constexpr size_t LongueurDeuxEcarts = 7;
// A word this short fits some place of a grid with one letter changed by
// chance: it puts a letter for another only where the cell's next best is
// that letter.
constexpr size_t LongueurCourte = 4;
// The list's shortest words: two letters fit any grid somewhere.
constexpr size_t LongueurMinimale = 3;
// The engine's confidences (0 to 100) under which its reading is no
// witness, and under which its accent does not replace another: a word it
// read badly often has a wrong accent.
constexpr float ConfianceLettreMinimale = 90;
constexpr float ConfianceMotMinimale = 75;
constexpr float ConfianceMotAccent = 85;
// Enough for the engine's letter where the models had it next best.
constexpr float ConfianceLettreAccordee = 50;
// A cell's confidence under which its next best may take its place; under
// which its models are lost and any letter of the list may; and under which
// an accent the models did not see may be added.
constexpr float ConfianceDouteuse = 0.5f;
constexpr float ConfianceEgaree = 0.1f;
constexpr float ConfianceAccentPerdu = 0.8f;
// A mended cell is as sure as a cell read well.
constexpr float ConfianceRecue = 0.8f;
// A word this long that the grid holds as read, at one place, fits there by
// chance almost never: the engine read it apart from the cells, so its
// cells are as sure as the mended ones. A shorter word fits some place of a
// big grid by chance and vouches for nothing.
constexpr size_t LongueurAssurante = 5;

struct Placement {
    std::vector<int> cases;  // the word's cells, first letter first
    std::vector<int> ecarts; // the positions in the word where the grid differs
};

// Every place where `mot` reads in the grid, either way, with at most
// `plafond` letters differing.
std::vector<Placement> Placements(const GrilleLue& grille, const std::string& mot, int plafond)
{
    std::vector<Placement> trouves;
    const int n = int(mot.size());
    if (n == 0)
        return trouves;
    for (int l = 0; l < grille.lignes; ++l)
        for (int c = 0; c < grille.colonnes; ++c)
            for (int dl = -1; dl <= 1; ++dl)
                for (int dc = -1; dc <= 1; ++dc) {
                    if (dl == 0 && dc == 0)
                        continue;
                    const int lf = l + dl * (n - 1), cf = c + dc * (n - 1);
                    if (lf < 0 || lf >= grille.lignes || cf < 0 || cf >= grille.colonnes)
                        continue;
                    Placement p;
                    for (int k = 0; k < n && int(p.ecarts.size()) <= plafond; ++k) {
                        const int ll = l + dl * k, cc = c + dc * k;
                        p.cases.push_back(ll * grille.colonnes + cc);
                        if (grille.rangees[size_t(ll)][size_t(cc)] != mot[size_t(k)])
                            p.ecarts.push_back(k);
                    }
                    if (int(p.ecarts.size()) <= plafond)
                        trouves.push_back(std::move(p));
                }
    return trouves;
}

// Groups of letters the engine reads for others in a list: the ligature
// as two letters, two narrow letters as one.
constexpr std::pair<std::string_view, std::string_view> Meprises[] = {{"OE", "\x8C"},
                                                                      {"CE", "\x8C"},
                                                                      {"C\x8C", "\x8C"},
                                                                      {"U", "LI"}};

// The word with `longueur` letters from `debut` replaced by `juste`, which
// take the engine's least confidence in them, and no next best.
MotLu Remplacer(const MotLu& lu, size_t debut, size_t longueur, std::string_view juste)
{
    MotLu variante;
    variante.confiance = lu.confiance;
    variante.texte = lu.texte.substr(0, debut) + std::string(juste) + lu.texte.substr(debut + longueur);
    const auto premiere = lu.lettres.begin() + std::ptrdiff_t(debut), fin = premiere + std::ptrdiff_t(longueur);
    variante.lettres.assign(lu.lettres.begin(), premiere);
    variante.lettres.insert(variante.lettres.end(), juste.size(), *std::min_element(premiere, fin));
    variante.lettres.insert(variante.lettres.end(), fin, lu.lettres.end());
    variante.secondes =
        lu.secondes.substr(0, debut) + std::string(juste.size(), '\0') + lu.secondes.substr(debut + longueur);
    return variante;
}

// The word as read, then with each of those groups put right, one at a
// time, and without a letter whose next best is the letter before it (one
// glyph read as two, a Q's tail as an A) where a word is left.
std::vector<MotLu> Variantes(const MotLu& lu)
{
    std::vector<MotLu> variantes{lu};
    for (const auto& [lue, juste] : Meprises)
        for (size_t p = lu.texte.find(lue); p != std::string::npos; p = lu.texte.find(lue, p + 1))
            variantes.push_back(Remplacer(lu, p, lue.size(), juste));
    for (size_t k = 1; k < lu.texte.size() && lu.texte.size() > LongueurMinimale; ++k)
        if (lu.secondes[k] == lu.texte[k - 1]) {
            MotLu sans = lu;
            sans.texte.erase(k, 1);
            sans.lettres.erase(sans.lettres.begin() + std::ptrdiff_t(k));
            sans.secondes.erase(k, 1);
            variantes.push_back(std::move(sans));
        }
    return variantes;
}

// The letter without its accent, and whether it had one.
std::pair<QChar, bool> Base(char lettre)
{
    const QString decomposee = DepuisCp1252(std::string_view(&lettre, 1)).normalized(QString::NormalizationForm_D);
    if (decomposee.isEmpty())
        return {QChar(), false};
    return {decomposee.front(), decomposee.size() > 1};
}

// Whether the list's letter `lue` is a better witness of the cell than the
// models' reading. `lettre` and `mot` are the engine's confidences, 0 to
// 100; a short word fits some place by chance, so it needs more.
bool ListePlusSure(const CaseLue& lecture, char lue, float lettre, float mot, bool court)
{
    const auto [baseLue, accentLu] = Base(lue);
    const auto [baseCase, accentCase] = Base(lecture.lettre);
    // The models' next best, a letter and not an accent: the cell was torn
    // between the two, and two readings made apart agree on it, however
    // unsure the engine was of the rest of the word.
    if (baseLue != baseCase && lue == lecture.suivante)
        return lettre >= ConfianceLettreAccordee && lecture.confiance < ConfianceDouteuse;
    if (lettre < ConfianceLettreMinimale || mot < ConfianceMotMinimale)
        return false;
    // Torn between two letters, neither of them the list's.
    const bool perdue = lecture.confiance < ConfianceEgaree;
    if (baseLue != baseCase)
        return !court && perdue;
    // The same letter but for its accent. The models see an accent apart,
    // on a few pixels, and a smudge or a join hides it; the engine seldom
    // reads an accent that is not printed, and often drops one: the list
    // drops an accent only where the models were torn between it and none.
    if (accentLu && !accentCase)
        return lecture.confiance < ConfianceAccentPerdu;
    if (!accentLu)
        return lue == lecture.suivante && perdue;
    // Two accents: each side confuses them. The engine's accent is taken
    // for the models' next best in a word it is sure of (a misread accent
    // makes a word it does not know), or where the models could tell none.
    if (lue == lecture.suivante)
        return lecture.confiance < ConfianceDouteuse && mot >= ConfianceMotAccent;
    return perdue;
}

// The letter the list puts in the cell of its `k`th letter, or '\0' where
// the models' reading stands: its own where it is the better witness, or
// the engine's next best where the models had it next best too.
char Temoin(const CaseLue& lecture, const MotLu& mot, size_t k, bool court)
{
    if (ListePlusSure(lecture, mot.texte[k], mot.lettres[k], mot.confiance, court))
        return mot.texte[k];
    if (mot.secondes[k] != '\0' && mot.secondes[k] == lecture.suivante && lecture.confiance < ConfianceDouteuse)
        return mot.secondes[k];
    return '\0';
}

// Whether the list's letter is the cell's without the accent the models
// read: the engine drops accents on small print.
bool AccentOublie(const CaseLue& lecture, char lue)
{
    const auto [baseLue, accentLu] = Base(lue);
    const auto [baseCase, accentCase] = Base(lecture.lettre);
    return baseLue == baseCase && accentCase && !accentLu;
}

// Whether the word reads along a row, column or diagonal of the grid, either way.
bool DansLaGrille(const std::vector<std::string>& rangees, const std::string& mot)
{
    const int lignes = int(rangees.size());
    if (mot.empty() || lignes == 0)
        return false;
    const int colonnes = int(rangees[0].size());
    const int longueur = int(mot.size());
    for (int l = 0; l < lignes; ++l)
        for (int c = 0; c < colonnes; ++c) {
            if (rangees[l][c] != mot[0])
                continue;
            for (int dl = -1; dl <= 1; ++dl)
                for (int dc = -1; dc <= 1; ++dc) {
                    if (dl == 0 && dc == 0)
                        continue;
                    const int lf = l + dl * (longueur - 1), cf = c + dc * (longueur - 1);
                    if (lf < 0 || lf >= lignes || cf < 0 || cf >= colonnes)
                        continue;
                    int k = 1;
                    while (k < longueur && rangees[l + dl * k][c + dc * k] == mot[k])
                        ++k;
                    if (k == longueur)
                        return true;
                }
        }
    return false;
}

// The word as the grid holds it with one letter misread, dropped or added
// by the engine: kept when a single word of the grid answers, so that a
// short word cannot match by chance.
std::optional<std::string> CommeLaGrille(const std::vector<std::string>& rangees, const std::string& mot)
{
    std::optional<std::string> trouve;
    bool ambigu = false;
    const auto essayer = [&](const std::string& essai) {
        if (essai != mot && DansLaGrille(rangees, essai)) {
            ambigu = ambigu || (trouve && *trouve != essai);
            trouve = essai;
        }
    };
    for (size_t i = 0; i <= mot.size(); ++i) {
        for (const char c : LettresLisibles) {
            if (i < mot.size()) {
                std::string change = mot;
                change[i] = c;
                essayer(change);
            }
            if (mot.size() >= 3)
                essayer(mot.substr(0, i) + c + mot.substr(i));
        }
        if (i < mot.size() && mot.size() >= 4)
            essayer(mot.substr(0, i) + mot.substr(i + 1));
    }
    if (ambigu)
        return std::nullopt;
    return trouve;
}

void Confirmer(const Placement& p, std::vector<bool>& sures)
{
    for (const int k : p.cases)
        sures[size_t(k)] = true;
}

// The places that are not the same cells as an earlier one: a word that
// reads the same both ways is at one place.
std::vector<Placement> Distinctes(const std::vector<Placement>& places)
{
    std::vector<Placement> distinctes;
    for (const Placement& p : places)
        if (std::none_of(distinctes.begin(), distinctes.end(), [&](const Placement& d) {
                return std::is_permutation(d.cases.begin(), d.cases.end(), p.cases.begin(), p.cases.end());
            }))
            distinctes.push_back(p);
    return distinctes;
}

// Raises the cells of a long word the grid holds as read at a single place
// (counting every way the engine may have read it): each letter was read
// twice, apart, alike.
void Assurer(const std::vector<MotLu>& variantes, GrilleLue& grille)
{
    std::vector<Placement> places;
    for (const MotLu& variante : variantes)
        for (Placement& p : Placements(grille, variante.texte, 0))
            places.push_back(std::move(p));
    places = Distinctes(places);
    if (places.size() != 1 || places.front().cases.size() < LongueurAssurante)
        return;
    for (const int cellule : places.front().cases) {
        CaseLue& lecture = grille.cases[size_t(cellule)];
        lecture.confiance = std::max(lecture.confiance, ConfianceRecue);
    }
}

// The word along a place as the grid reads it.
std::string CommeLue(const Placement& place, const GrilleLue& grille)
{
    std::string mot;
    for (const int cellule : place.cases)
        mot += grille.cases[size_t(cellule)].lettre;
    return mot;
}

struct Candidat {
    MotLu mot;
    Placement place;
};

// The places where one of `variantes` reads in the grid with the fewest
// letters differing, `plafond` at most.
std::vector<Candidat> Candidats(const std::vector<MotLu>& variantes, const GrilleLue& grille, int plafond)
{
    std::vector<Candidat> candidats;
    size_t moins = size_t(plafond) + 1;
    for (const MotLu& variante : variantes)
        for (Placement& p : Placements(grille, variante.texte, plafond)) {
            // A word read both ways over the same cells is one place.
            const bool vu = std::any_of(candidats.begin(), candidats.end(), [&](const Candidat& c) {
                return c.mot.texte == variante.texte
                    && std::is_permutation(c.place.cases.begin(), c.place.cases.end(), p.cases.begin(),
                                           p.cases.end());
            });
            if (vu)
                continue;
            moins = std::min(moins, p.ecarts.size());
            candidats.push_back({variante, std::move(p)});
        }
    std::erase_if(candidats, [&](const Candidat& c) { return c.place.ecarts.size() != moins; });
    return candidats;
}

bool Partout(const Candidat& c, auto&& accepte)
{
    return std::all_of(c.place.ecarts.begin(), c.place.ecarts.end(),
                       [&](int k) { return accepte(size_t(c.place.cases[size_t(k)]), size_t(k)); });
}

// The place whose cells the list mends, if any: where the list is the
// better witness of every differing cell, and no other place is half as
// likely (a short word fits several).
const Candidat* Croire(const std::vector<Candidat>& candidats, const GrilleLue& grille,
                       const std::vector<bool>& sures, bool court)
{
    // How likely the models misread a place's differing cells as the list
    // says: each cell by its doubt, none where the list's letter is
    // neither the next best (nor is the engine's), nor the same but for
    // its accent, nor any letter of a cell the models could not read at all.
    const auto vraisemblance = [&](const Candidat& c) {
        double v = 1;
        for (const int k : c.place.ecarts) {
            const size_t cellule = size_t(c.place.cases[size_t(k)]);
            const CaseLue& lecture = grille.cases[cellule];
            const char lue = c.mot.texte[size_t(k)];
            if (sures[cellule]
                || (lue != lecture.suivante && c.mot.secondes[size_t(k)] != lecture.suivante
                    && Base(lue).first != Base(lecture.lettre).first && lecture.confiance >= ConfianceEgaree))
                return 0.0;
            v *= 1 - lecture.confiance;
        }
        return v;
    };
    const Candidat* croire = nullptr;
    for (const Candidat& c : candidats)
        if (Partout(c,
                    [&](size_t cellule, size_t k) {
                        return !sures[cellule] && Temoin(grille.cases[cellule], c.mot, k, court) != '\0';
                    })
            && (!croire || vraisemblance(c) > vraisemblance(*croire)))
            croire = &c;
    const bool seul = croire && std::all_of(candidats.begin(), candidats.end(), [&](const Candidat& c) {
                          return &c == croire || 2 * vraisemblance(c) <= vraisemblance(*croire);
                      });
    return seul ? croire : nullptr;
}

std::string Reparer(const Candidat& croire, GrilleLue& grille, std::vector<bool>& sures, bool court)
{
    for (const int k : croire.place.ecarts) {
        const int cellule = croire.place.cases[size_t(k)];
        CaseLue& lecture = grille.cases[size_t(cellule)];
        const char temoin = Temoin(lecture, croire.mot, size_t(k), court);
        lecture.suivante = lecture.lettre;
        lecture.lettre = temoin;
        lecture.confiance = std::max(lecture.confiance, ConfianceRecue);
        grille.rangees[size_t(cellule / grille.colonnes)][size_t(cellule % grille.colonnes)] = lecture.lettre;
    }
    Confirmer(croire.place, sures);
    return CommeLue(croire.place, grille);
}

// A word the grid does not hold as read: the cells it mends, or the word
// as the grid reads it, or nothing.
std::optional<std::string> Accorder(const MotLu& lu, GrilleLue& grille, std::vector<bool>& sures)
{
    const int plafond = lu.texte.size() >= LongueurDeuxEcarts ? 2 : 1;
    const bool court = lu.texte.size() <= LongueurCourte;
    const std::vector<Candidat> candidats = Candidats(Variantes(lu), grille, plafond);
    if (const Candidat* croire = Croire(candidats, grille, sures, court))
        return Reparer(*croire, grille, sures, court);
    // The one place where the engine only read letters it half saw as what
    // the grid holds (its next best), or dropped accents that the models
    // saw: the word as the grid holds it.
    const Candidat* meprise = nullptr;
    int meprises = 0;
    for (const Candidat& c : candidats)
        if (Partout(c, [&](size_t cellule, size_t k) {
                const CaseLue& lecture = grille.cases[cellule];
                return lecture.lettre == c.mot.secondes[k] || AccentOublie(lecture, c.mot.texte[k]);
            })) {
            ++meprises;
            meprise = &c;
        }
    if (meprises == 1)
        return CommeLue(meprise->place, grille);
    for (const MotLu& variante : Variantes(lu))
        if (const std::optional<std::string> garde = CommeLaGrille(grille.rangees, variante.texte))
            return garde;
    return std::nullopt;
}

} // namespace

int MotsTenusParLaGrille(const std::vector<MotLu>& lus, const GrilleLue& grille)
{
    return int(std::count_if(lus.begin(), lus.end(), [&](const MotLu& lu) {
        return lu.texte.size() >= LongueurMinimale
            && !Placements(grille, lu.texte, lu.texte.size() > LongueurCourte ? 1 : 0).empty();
    }));
}

std::vector<std::string> AccorderListeEtGrille(const std::vector<MotLu>& entree, GrilleLue& grille)
{
    // A word whose letters came without their confidences has the word's,
    // and no next best.
    std::vector<MotLu> lus = entree;
    for (MotLu& lu : lus) {
        if (lu.lettres.size() != lu.texte.size())
            lu.lettres.assign(lu.texte.size(), lu.confiance);
        if (lu.secondes.size() != lu.texte.size())
            lu.secondes.assign(lu.texte.size(), '\0');
    }
    std::vector<std::optional<std::string>> gardes(lus.size());
    std::vector<bool> sures(grille.cases.size(), false);
    // The words the grid holds as read first: their cells are confirmed,
    // and no other word may change them.
    for (size_t m = 0; m < lus.size(); ++m)
        for (const MotLu& variante : Variantes(lus[m])) {
            const std::vector<Placement> places = Placements(grille, variante.texte, 0);
            for (const Placement& p : places)
                Confirmer(p, sures);
            if (!places.empty()) {
                gardes[m] = variante.texte;
                break;
            }
        }
    for (size_t m = 0; m < lus.size(); ++m)
        if (gardes[m])
            Assurer(Variantes(lus[m]), grille);
    // Then the others, the longest first: the surer witnesses.
    std::vector<size_t> ordre;
    for (size_t m = 0; m < lus.size(); ++m)
        if (!gardes[m])
            ordre.push_back(m);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](size_t a, size_t b) { return lus[a].texte.size() > lus[b].texte.size(); });
    for (const size_t m : ordre)
        gardes[m] = Accorder(lus[m], grille, sures);
    std::vector<std::string> mots;
    for (const std::optional<std::string>& garde : gardes)
        if (garde)
            mots.push_back(*garde);
    return mots;
}

} // namespace lexivane
