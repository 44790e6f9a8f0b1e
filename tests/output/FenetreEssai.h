#pragma once
// A solution window that every search of the test redraws, as the main
// window has it redrawn, with the model and metrics of a first start.
#include "GrilleExemple.h"

#include "output/Dessin.h"
#include "output/DessinSolution.h"
#include "platform/core/Cp1252.h"

#include <gtest/gtest.h>

namespace lexivane::essai {

template <typename Base = ::testing::Test>
class FenetreEssai : public Base {
protected:
    void SetUp() override
    {
        RemettreAZero();
        environnement.SurDessiner = [this] {
            fenetre.LReste->setText(DepuisCp1252(environnement.Reste));
            fenetre.Dessiner(LeModele(), LesMetriques(), tousMots, motsRechercheVide);
            MarquerModeleAffiche(LeModele(), motsRechercheVide);
        };
    }
    void TearDown() override { RemettreAZero(); }

    TDessin fenetre;
    EnvironnementEssai environnement;
    std::vector<std::string> tousMots;
    bool motsRechercheVide = false;
};

} // namespace lexivane::essai
