// The keyboard through the main window: Tab and Shift+Tab round the top
// band and the solution window, Ctrl+Tab and Ctrl+F6 between the two, and
// the keyboard left where it was by a grid chosen with the arrow keys.
#include "Banc.h"

#include "library/FichiersGrille.h"
#include "platform/core/Profil.h"

#include <QApplication>
#include <QScrollArea>

namespace lexivane::test {

namespace {

// Sends keys to whichever control has the focus and checks where the focus goes next. The fixture
// writes three grids and an INI file naming the second as last used, so the main window opens with
// a solution window already there. Controls are compared by name, so a failure shows a readable
// path instead of addresses.
class Clavier : public BancConteneur {
protected:
    void SetUp() override
    {
        BancConteneur::SetUp();
        std::filesystem::create_directory(Grilles());
        EcrireGrille(Grilles() / "a", Grille{{"UNE", "AUTRE"}, {"UNE"}, "Alpha", "A"});
        EcrireGrille(Grilles() / "b", Grille{{"CHAT", "ABCD"}, {"CHAT"}, "Bravo", "B"});
        EcrireGrille(Grilles() / "c", Grille{{"CHIEN", "ABCDE"}, {"CHIEN"}, "Charlie", "C"});
        // A normal start: the grid used last comes back.
        EcrireChaineProfil(Dossier() / "Lexivane 96.INI", "Grille", "Fichier", (Grilles() / "b.QVK").string());
    }

    std::filesystem::path Grilles() const { return Dossier() / "GRILLES"; }

    static QWidget* Focus() { return QApplication::focusWidget(); }

    // A fatal assertion leaves this helper but not its caller, so the tests wrap each call in
    // ASSERT_NO_FATAL_FAILURE.
    static void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = {})
    {
        QWidget* cible = Focus();
        ASSERT_NE(cible, nullptr);
        QTest::keyClick(cible, touche, modificateurs);
    }

    static std::string Nom(const TConteneur& c, const QWidget* w)
    {
        const std::pair<const QWidget*, const char*> noms[] = {
            {c.Liste, "Liste"}, {c.Tout, "Tout"}, {c.Avertir, "Avertir"}, {c.Gros, "Gros"},
            {c.Grilles, "Grilles"}, {c.Doublons, "Doublons"}, {c.Cases, "Cases"}, {c.EffGrille, "EffGrille"},
            {c.Enigme, "Enigme"}, {c.TousMots, "TousMots"}, {c.SelectionMots, "SelectionMots"},
            {c.EffListe, "EffListe"}, {c.MotsRecherche, "MotsRecherche"}, {c.EffRech, "EffRech"}};
        for (const auto& [controle, nom] : noms)
            if (controle == w)
                return nom;
        // The drawing is checked apart from the table because it may not exist; its focus sits on
        // the scroll area.
        if (!c.Dessin.isNull() && w == c.Dessin->Defilement())
            return "Dessin";
        return w == nullptr ? "rien" : std::string("autre ") + w->metaObject()->className();
    }
};

} // namespace

TEST_F(Clavier, TabFaitLeTourDuBandeauEtDeLaSolution)
{
    TConteneur& c = Ouvrir();
    ASSERT_FALSE(c.Dessin.isNull());
    // The solution window opened with the grid; the keyboard is on the
    // band's first control, not in it.
    EXPECT_EQ(Nom(c, Focus()), "Liste");
    // The list begins with the control after Liste, where the keyboard starts, and ends on Liste:
    // fifteen presses make a full round.
    const std::vector<std::string> tour = {"Tout", "Avertir", "Gros", "Grilles", "Doublons", "Cases",
                                           "EffGrille", "Enigme", "TousMots", "SelectionMots", "EffListe",
                                           "MotsRecherche", "EffRech", "Dessin", "Liste"};
    std::vector<std::string> vus;
    for (std::size_t i = 0; i < tour.size(); ++i) {
        ASSERT_NO_FATAL_FAILURE(Touche(Qt::Key_Tab));
        vus.push_back(Nom(c, Focus()));
    }
    EXPECT_EQ(vus, tour);

    // The reverse round skips the final Liste, where the keyboard already is, runs from Dessin
    // back to Tout, and then returns to Liste.
    std::vector<std::string> retour(tour.rbegin() + 1, tour.rend());
    retour.push_back("Liste");
    vus.clear();
    for (std::size_t i = 0; i < retour.size(); ++i) {
        // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier.
        ASSERT_NO_FATAL_FAILURE(Touche(Qt::Key_Backtab, Qt::ShiftModifier));
        vus.push_back(Nom(c, Focus()));
    }
    EXPECT_EQ(vus, retour);
}

TEST_F(Clavier, CtrlTabEtCtrlF6VontDuBandeauALaSolutionEtRetour)
{
    TConteneur& c = Ouvrir();
    ASSERT_FALSE(c.Dessin.isNull());
    for (const Qt::Key touche : {Qt::Key_Tab, Qt::Key_F6}) {
        SCOPED_TRACE(touche == Qt::Key_Tab ? "Ctrl+Tab" : "Ctrl+F6");
        // Starting in the middle of the band shows that the way back restores the control left,
        // not the first one.
        c.Cases->setFocus();
        ASSERT_NO_FATAL_FAILURE(Touche(touche, Qt::ControlModifier));
        EXPECT_EQ(Nom(c, Focus()), "Dessin");
        ASSERT_NO_FATAL_FAILURE(Touche(touche, Qt::ControlModifier));
        EXPECT_EQ(Nom(c, Focus()), "Cases");
    }
}

TEST_F(Clavier, BasDansLaListeDesGrillesYGardeLeClavier)
{
    TConteneur& c = Ouvrir();
    c.Grilles->setFocus();
    // The first Down lands on the first grid although the second is the one loaded at the start.
    // Each press loads its grid at once, with no Enter.
    const std::vector<std::string> grilles[] = {{"UNE", "AUTRE"}, {"CHAT", "ABCD"}, {"CHIEN", "ABCDE"}};
    for (const auto& grille : grilles) {
        ASSERT_NO_FATAL_FAILURE(Touche(Qt::Key_Down));
        EXPECT_EQ(c.Cases->Lignes(), grille);
        EXPECT_EQ(Nom(c, Focus()), "Grilles");
    }
}

} // namespace lexivane::test
