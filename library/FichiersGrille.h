#pragma once
// A grid on disk: three files sharing a base name, the description (INI,
// ".QVK"), the letters (".QVT") and the word list (".QVM").
#include "library/Grille.h"

#include <filesystem>

namespace lexivane {

inline const std::string NomLongParDefaut = "Anonyme.";
inline const std::string EnigmeParDefaut = "Un mot, mais lequel ?";

// Writes the grid to the three files of `base` (a path without extension).
// Saving over a grid keeps whatever else its description file holds, and
// replaces the files only once all three new contents are written, so a
// failure leaves the old grid whole. Each file is replaced by name in its
// folder: a link there is replaced itself, a read-only file is refused, and
// a folder that takes no new file refuses the save (a rewrite in place could
// be cut between two files). Throws Erreur: "Ne peut écrire dans %s"
// (description), "Ne peut créer le fichier %s" (letters, word list), the
// reason added when the folder takes no new file.
void EcrireGrille(const std::filesystem::path& base, const Grille& grille);

// Reads the grid of any of its three file names (or any name with the same
// base). Each file is read as UTF-8 or code page 1252 (DecoderTexte). A
// missing description file gives the default long name and mystery word.
// Throws Erreur "Ne peut ouvrir le fichier %s" when the letters or the
// word-list file cannot be read, and Erreur naming the character and its line
// when a file holds one that code page 1252 cannot.
Grille LireGrille(const std::filesystem::path& nom);

// The lines of a text file as a memo loads them (CR, LF or CR LF), read as
// LireGrille reads a grid's files, for word lists read on their own. Throws
// Erreur as LireGrille does, and when the file holds a NUL byte: no text does.
std::vector<std::string> LireLignesFichier(const std::filesystem::path& fichier);

// The long name of a description file, for the library list: never throws; a
// character that code page 1252 cannot hold shows as "?".
std::string LireNomLong(const std::filesystem::path& description, const std::string& defaut);

} // namespace lexivane
