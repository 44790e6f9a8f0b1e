/*
 * Reads and writes the keys of INI text held in memory, touching the file only to load it or to
 * replace it. The text is cut into lines as byte offsets, then one search finds the key's line or
 * the place where it would go. Reading cuts the value out of that line; writing splices a new line
 * into the text. Offsets hold only for the text they were taken from, so each edit starts with a
 * fresh split and search.
 */
#include "platform/core/Profil.h"

#include "platform/core/FichierOctets.h"

#include <charconv>
#include <climits>
#include <optional>
#include <vector>

namespace lexivane {

namespace {

// Case folding of code page 1252 letters, as the original platform compared
// section and key names.
unsigned char Replier(unsigned char c)
{
    // Capitals stand 0x20 below their small letters in ASCII and from 0xC0 to 0xDE, so 0xC9
    // becomes 0xE9. 0xD7 is the multiplication sign: shifted, it would equal the division sign
    // 0xF7.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    switch (c) {
    case 0x8A: case 0x8C: case 0x8E: return c + 0x10;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

bool EgalSansCasse(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Replier(static_cast<unsigned char>(a[i])) != Replier(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool Blanc(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Rogner(std::string_view s)
{
    while (!s.empty() && Blanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Blanc(s.back()))
        s.remove_suffix(1);
    return s;
}

// Offsets into the text, so that a found line can be replaced in place. "a", CR LF, "b" gives 0,
// 1, 3 and 3, 4, 4: suite equals fin only for a last line without a break.
struct Ligne {
    std::size_t debut;  // first byte
    std::size_t fin;    // one past the last byte before the line break
    std::size_t suite;  // first byte of the next line
};

std::vector<Ligne> Lignes(const std::string& texte)
{
    std::vector<Ligne> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string::npos) {
            lignes.push_back({debut, texte.size(), texte.size()});
            break;
        }
        std::size_t suite = fin + 1;
        if (texte[fin] == '\r' && suite < texte.size() && texte[suite] == '\n')
            ++suite;
        lignes.push_back({debut, fin, suite});
        debut = suite;
    }
    return lignes;
}

// Gives the name in a header line, nothing for other lines. Text after the bracket is ignored, and
// without a closing bracket the rest of the line is taken: "[ Abc ] x" and "[Abc" both name Abc.
std::optional<std::string_view> NomSection(std::string_view ligne)
{
    ligne = Rogner(ligne);
    if (ligne.empty() || ligne.front() != '[')
        return std::nullopt;
    ligne.remove_prefix(1);
    const auto fin = ligne.find(']');
    return Rogner(ligne.substr(0, fin));
}

// Where a key stands in the file, or where it should be added.
struct Position {
    bool sectionTrouvee = false;
    std::optional<Ligne> cle;
    std::size_t insertion = 0;     // after the section's last non-blank line
    bool insertionSansFin = false; // that line has no line break
};

Position Chercher(const std::string& texte, const std::vector<Ligne>& lignes, std::string_view section,
                  std::string_view cle)
{
    Position position;
    bool dedans = false;
    for (const Ligne& l : lignes) {
        const std::string_view contenu(texte.data() + l.debut, l.fin - l.debut);
        if (const auto nom = NomSection(contenu)) {
            if (dedans)
                break;  // the first section of that name is the one used
            if (EgalSansCasse(*nom, section)) {
                dedans = position.sectionTrouvee = true;
                // An empty section takes its new key right under its header. Later non-blank lines
                // move this point down, so blank lines before the next section stay below the
                // added key.
                position.insertion = l.suite;
                position.insertionSansFin = l.suite == l.fin;
            }
            continue;
        }
        if (!dedans)
            continue;
        if (!Rogner(contenu).empty()) {
            position.insertion = l.suite;
            position.insertionSansFin = l.suite == l.fin;
        }
        // Only the first equals sign splits the line, so a value may hold others. A line without
        // one matches no key.
        const auto egal = contenu.find('=');
        if (egal != std::string_view::npos && EgalSansCasse(Rogner(contenu.substr(0, egal)), cle)) {
            position.cle = l;
            break;
        }
    }
    return position;
}

bool Guillemet(char c)
{
    return c == '"' || c == '\'';
}

// The original platform drops one pair of matching quotes around a value.
std::string_view SansGuillemets(std::string_view valeur)
{
    if (valeur.size() >= 2 && Guillemet(valeur.front()) && valeur.back() == valeur.front())
        return valeur.substr(1, valeur.size() - 2);
    return valeur;
}

// Quoted when reading would otherwise change it (blanks at its ends, or
// quotes that would be dropped), so every value reads back as written.
std::string ValeurEcrite(std::string_view valeur)
{
    // A value already in quotes gets a second pair, since reading removes just one.
    const bool protegee = !valeur.empty()
        && (Blanc(valeur.front()) || Blanc(valeur.back()) || SansGuillemets(valeur).size() != valeur.size());
    if (!protegee)
        return std::string(valeur);
    std::string entre(1, '"');
    entre += valeur;
    entre += '"';
    return entre;
}

} // namespace

std::string LireChaineTexteProfil(const std::string& texte, const std::string& section, const std::string& cle,
                                  const std::string& defaut)
{
    const auto lignes = Lignes(texte);
    const Position position = Chercher(texte, lignes, section, cle);
    if (!position.cle)
        return defaut;
    const std::string_view contenu(texte.data() + position.cle->debut, position.cle->fin - position.cle->debut);
    // Blanks are trimmed before quotes are dropped, so blanks inside the quotes survive; the
    // length limit then counts the value without its quotes.
    const std::string_view valeur = SansGuillemets(Rogner(contenu.substr(contenu.find('=') + 1)));
    return std::string(valeur.substr(0, LongueurMaxValeurProfil));
}

std::string LireChaineProfil(const std::filesystem::path& fichier, const std::string& section,
                             const std::string& cle, const std::string& defaut)
{
    const auto texte = LireOctetsFichier(fichier);
    return texte ? LireChaineTexteProfil(*texte, section, cle, defaut) : defaut;
}

// Leaves valeur alone and gives false unless the whole trimmed text is a number that fits an int.
// The sign comes before the prefix, so "-0x10" gives -16.
bool LireEntier(const std::string& texte, int& valeur)
{
    std::string_view s = Rogner(texte);
    bool negatif = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negatif = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // from_chars takes a sign of its own: "--5" and "0x-10" are no numbers.
    if (s.empty() || s.front() == '-' || s.front() == '+')
        return false;
    long long lu = 0;
    const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), lu, base);
    if (erreur != std::errc() || fin != s.data() + s.size())
        return false;
    if (negatif)
        lu = -lu;
    // Checked after the sign is applied, so -2147483648 passes while 2147483648 does not.
    // 0xFFFFFFFF is refused too, not wrapped to -1.
    if (lu < INT_MIN || lu > INT_MAX)
        return false;
    valeur = int(lu);
    return true;
}

int LireEntierProfil(const std::filesystem::path& fichier, const std::string& section,
                     const std::string& cle, int defaut)
{
    int valeur = defaut;
    // A missing key gives empty text, which is no number, so the default is returned.
    return LireEntier(LireChaineProfil(fichier, section, cle, {}), valeur) ? valeur : defaut;
}

std::string ProfilAvecCle(std::string texte, const std::string& section, const std::string& cle,
                          const std::string& valeur)
{
    const std::string ligne = cle + "=" + ValeurEcrite(std::string_view(valeur).substr(0, valeur.find_first_of("\r\n")));

    const auto lignes = Lignes(texte);
    const Position position = Chercher(texte, lignes, section, cle);
    if (position.cle) {
        // The line break is kept, but the key takes the spelling passed in.
        texte.replace(position.cle->debut, position.cle->fin - position.cle->debut, ligne);
    } else if (position.sectionTrouvee) {
        // When the section's last line ends the file without a break, one is added first, or the
        // new key would join that line.
        texte.insert(position.insertion, (position.insertionSansFin ? "\r\n" : "") + ligne + "\r\n");
    } else {
        if (!texte.empty() && texte.back() != '\n' && texte.back() != '\r')
            texte += "\r\n";
        texte += "[" + section + "]\r\n" + ligne + "\r\n";
    }
    return texte;
}

bool EcrireClesProfil(const std::filesystem::path& fichier, const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& cles)
{
    // A file that exists but cannot be read whole (no right to read it, too
    // large for a profile) is not replaced by a few keys.
    std::optional<std::string> texte = LireOctetsFichier(fichier);
    std::error_code erreur;
    // A missing file starts as empty text; when even its existence cannot be told, the write is
    // refused.
    if (!texte && (std::filesystem::exists(fichier, erreur) || erreur))
        return false;
    std::string nouveau = std::move(texte).value_or(std::string());
    // Each turn searches the text left by the one before, so a key given twice keeps its last
    // value.
    for (const auto& [cle, valeur] : cles)
        nouveau = ProfilAvecCle(std::move(nouveau), section, cle, valeur);
    return RemplacerFichier(fichier, nouveau);
}

bool EcrireChaineProfil(const std::filesystem::path& fichier, const std::string& section, const std::string& cle,
                        const std::string& valeur)
{
    return EcrireClesProfil(fichier, section, {{cle, valeur}});
}

bool EcrireEntierProfil(const std::filesystem::path& fichier, const std::string& section,
                        const std::string& cle, int valeur)
{
    return EcrireChaineProfil(fichier, section, cle, std::to_string(valeur));
}

} // namespace lexivane
