/*
 * Checks how a file name is split into the base shared by a grid's files and the folder with its
 * final slash, one table row per name. The work is on text alone, so the names need not exist on
 * disk.
 */
#include "library/CheminGrille.h"
#include "support/NomDeCas.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

struct CasNom {
    const char* nom;
    const char* base;
    const char* dossier;
};

class NomDeFichier : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomDeFichier, BaseEtDossier)
{
    EXPECT_EQ(BaseGrille(GetParam().nom), GetParam().base);
    EXPECT_EQ(DossierFichier(GetParam().nom), GetParam().dossier);
}

// Only the last dot after the last slash cuts: "les.animaux.QVK" keeps "les.animaux", and
// "/grilles.v2/animaux" stays whole. What follows the dot need not be a known extension, so
// "a.b:animaux" leaves "a".
INSTANTIATE_TEST_SUITE_P(Regle, NomDeFichier, ::testing::Values(
    CasNom{"/grilles/animaux.QVK", "/grilles/animaux", "/grilles/"},
    CasNom{"/grilles/animaux.QVT", "/grilles/animaux", "/grilles/"},
    CasNom{"/grilles/animaux.qvm", "/grilles/animaux", "/grilles/"},
    CasNom{"/grilles/animaux.QVP", "/grilles/animaux", "/grilles/"},
    CasNom{"/grilles/les.animaux.QVK", "/grilles/les.animaux", "/grilles/"},
    CasNom{"/grilles.v2/animaux", "/grilles.v2/animaux", "/grilles.v2/"},
    CasNom{"/grilles/animaux.", "/grilles/animaux", "/grilles/"},
    CasNom{"/grilles/.QVK", "/grilles/", "/grilles/"},
    // No drive letters: ":" belongs to the name.
    CasNom{"/grilles/C:animaux.QVT", "/grilles/C:animaux", "/grilles/"},
    CasNom{"/grilles/10:30.v2:quiz.QVK", "/grilles/10:30.v2:quiz", "/grilles/"},
    CasNom{"a.b:animaux", "a", ""},
    CasNom{"animaux", "animaux", ""},
    CasNom{"", "", ""}),
    [](const auto& info) { return test::NomDeCas(info.param.nom); });

} // namespace
} // namespace lexivane
