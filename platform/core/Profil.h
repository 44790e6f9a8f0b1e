#pragma once
// The INI profile functions, with the behaviour of the original platform:
// sections and keys matched without regard to case, the first match wins,
// values read up to 1023 characters and without one pair of matching quotes
// around them, and writing one key touches only its own line (or adds it),
// keeping every other byte of the file. Sections, keys and values are code
// page 1252 bytes; a value that reading would change (blanks at its ends,
// quotes around it) is written between quotes, so it reads back as written.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace lexivane {

constexpr std::size_t LongueurMaxValeurProfil = 1023;

std::string LireChaineProfil(const std::filesystem::path& fichier, const std::string& section,
                             const std::string& cle, const std::string& defaut);
// The same, from the text of a profile file.
std::string LireChaineTexteProfil(const std::string& texte, const std::string& section, const std::string& cle,
                                  const std::string& defaut);

// Decimal, or hexadecimal with the prefix "0x"; anything else gives the default.
int LireEntierProfil(const std::filesystem::path& fichier, const std::string& section,
                     const std::string& cle, int defaut);

// The text of a profile file once that key is written, as EcrireChaineProfil
// writes it.
std::string ProfilAvecCle(std::string texte, const std::string& section, const std::string& cle,
                          const std::string& valeur);

// True when the key is written. A value is one line: a line break would start
// a new key, so only the text before the first CR or LF is stored.
bool EcrireChaineProfil(const std::filesystem::path& fichier, const std::string& section,
                        const std::string& cle, const std::string& valeur);
bool EcrireEntierProfil(const std::filesystem::path& fichier, const std::string& section,
                        const std::string& cle, int valeur);
// Several keys of one section, each written as EcrireChaineProfil writes it,
// in one replacement of the file: all of them are written, or none.
bool EcrireClesProfil(const std::filesystem::path& fichier, const std::string& section,
                      const std::vector<std::pair<std::string, std::string>>& cles);

// Parses an integer as the profile readers do; false when it is not one.
bool LireEntier(const std::string& texte, int& valeur);

} // namespace lexivane
