#pragma once
// The settings file "Lexivane 96.INI" beside the program (or in the user's
// configuration folder when the program folder cannot be written): the
// options, the main window's place and the grid in use. Missing keys and unreadable files
// give the defaults; a key that cannot be written ends the writing silently.
// The maker's form keeps its own section there (forms/ReglagesFabrique.h).
#include <filesystem>
#include <optional>

namespace lexivane {

// Computed anew at each use from the program folder; the current directory
// plays no part.
std::filesystem::path FichierReglages();

// False before the first run of the program has ended: no file, or one that
// holds none of the window's keys (only the maker form's, say).
bool ReglagesExistent();

// State of a check box as the file stores it.
enum EtatCase : int { CaseNonCochee = 0, CaseCochee = 1, CaseGrisee = 2 };

struct ReglagesCreation {
    int Taille = CaseNonCochee;             // "Grandes lettres."
    int AvertirDecouverte = CaseNonCochee;  // "Avertir de la découverte."
};

struct PositionFenetre {
    int Gauche = 0;
    int Haut = 0;
    int Largeur = 635;
    int Hauteur = 460;
    bool operator==(const PositionFenetre&) const = default;
};

struct ReglagesFin {
    // Absent while the window is minimised or maximised: the keys keep the
    // last normal place.
    std::optional<PositionFenetre> Position;
    int Taille = CaseNonCochee;
    // Absent when no grid of the library is chosen: the key keeps its value.
    std::optional<std::filesystem::path> Fichier;
    int AvertirDecouverte = CaseNonCochee;
};

ReglagesCreation LireReglagesCreation();
PositionFenetre LirePositionFenetre();
// The description file of the grid in use; empty when none is stored.
std::filesystem::path LireFichierGrille();

// In the order Position, Taille, Fichier, AvertirDecouverte; stops at the
// first key that cannot be written. True when every key was written.
bool EcrireReglages(const ReglagesFin& reglages);

} // namespace lexivane
