#pragma once
// The maker form's choices kept between uses, in the section [Fabrique] of
// the program's settings file: the level, the automatic size, the rows and
// columns and "Choisir parmi les mots" (never the seed or the words, which
// belong to one grid). A key missing or unreadable gives its default, a
// number out of range the nearest allowed.
#include <filesystem>

namespace lexivane {

struct ChoixFabrique {
    static constexpr int CoteMin = 2;
    static constexpr int CoteMax = 50;

    int Niveau = 3; // 1 to 3
    bool Automatique = true;
    int Lignes = 12; // CoteMin to CoteMax
    int Colonnes = 12;
    bool Choisir = false;
    bool operator==(const ChoixFabrique&) const = default;
};

class ReglagesFabrique final {
public:
    explicit ReglagesFabrique(std::filesystem::path fichier) : fichier_(std::move(fichier)) {}

    ChoixFabrique Lire() const;
    // Every key in one replacement of the file, the rest of it kept; false
    // when the file could not be written (it is then as it was).
    bool Ecrire(const ChoixFabrique& choix) const;

private:
    std::filesystem::path fichier_;
};

} // namespace lexivane
