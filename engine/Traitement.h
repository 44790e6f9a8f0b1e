#pragma once
// The word search. The main window supplies what the search shows and asks
// for through EnvironnementRecherche, so the engine needs no widget.
#include "engine/Modele.h"

#include <cstddef>
#include <string>
#include <vector>

namespace lexivane {

inline const std::string TexteEnregistrement = "Enregistrement de la grille.";
inline const std::string TexteAucunTraitement = " Aucun traitement en cours...";
inline const std::string ResteATerminer = "Lettres restantes : A terminer.";
// "La grille ne peut pas dépasser 50 lignes de 50 lettres." (UTF-8)
extern const char* const TexteGrilleTropGrande;

class EnvironnementRecherche {
public:
    virtual ~EnvironnementRecherche() = default;
    // Width of the progress bar's frame (Avancement1).
    virtual int LargeurCadreAvancement() const = 0;
    // Hide the top band and show the progress band; and back.
    virtual void MontrerAvancement() = 0;
    virtual void CacherAvancement() = 0;
    virtual void LargeurAvancement(int largeur) = 0;
    virtual void LegendeMot(const std::string& legende) = 0;   // code page 1252
    virtual void TraiterMessages() = 0;
    // Shown only when "Avertir de la découverte." is checked; returns once
    // closed: false when the user asks to stop the search there.
    virtual bool Annoncer(const std::string& texte) = 0;       // code page 1252
    virtual void LegendeReste(const std::string& legende) = 0; // code page 1252
    virtual void Dessiner() = 0;
    // The search of MotsEnCours[numero] begins: the placements it finds are
    // the records added to Emplacements until the next word begins. Empty
    // lines are skipped and begin nothing.
    virtual void MotCommence(std::size_t /*numero*/) {}
};

// Shows nothing and keeps the remaining-letters caption: a search without a
// window (command line, exports, tools, tests).
class EnvironnementMuet : public EnvironnementRecherche {
public:
    std::string Reste = ResteATerminer;

    int LargeurCadreAvancement() const override { return 222; }
    void MontrerAvancement() override {}
    void CacherAvancement() override {}
    void LargeurAvancement(int) override {}
    void LegendeMot(const std::string&) override {}
    void TraiterMessages() override {}
    bool Annoncer(const std::string&) override { return true; }
    void LegendeReste(const std::string& legende) override { Reste = legende; }
    void Dessiner() override {}
};

struct OptionsRecherche {
    bool Doublons = true;  // "Ignorer doublons."
    bool Avertir = false;  // "Avertir de la découverte."
};

// The rows of a grid text: its lines but the empty ones at its end (one Enter
// too many after the last row makes no row).
std::size_t NombreLignesGrille(const std::vector<std::string>& cases);

// Throws Erreur (TexteGrilleTropGrande) before touching anything when the grid
// has more than 50 rows or a first line longer than 50 characters.
void VerifierTailleGrille(const std::vector<std::string>& cases);

// Copies the grid text into the model: dimensions, letters, marks cleared.
// Cells past the end of a line shorter than the first hold 0, which no word
// character equals.
void RemplirModele(Modele& modele, const std::vector<std::string>& cases);

// The search of the words of modele.MotsEnCours in the grid text `cases`.
// `nbLignesTousMots` is the number of lines of the whole word list. A stop
// asked in an announcement ends the search after that word as the end of
// the list would, the remaining letters then "A terminer".
void Traitement(Modele& modele, const std::vector<std::string>& cases,
                std::size_t nbLignesTousMots, const OptionsRecherche& options,
                EnvironnementRecherche& environnement);

// The remaining-letters caption of a complete search.
std::string LigneReste(const Modele& modele);

} // namespace lexivane
