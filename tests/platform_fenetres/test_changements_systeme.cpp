// Every window gets the system's message when a colour or a non-client
// metric of the system table changes.
#include "platform/dessin/Systeme.h"
#include "platform/fenetres/Fenetre.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace lexivane {

TEST(ChangementsSysteme, LesFenetresApprennentLesChangements)
{
    // The list and the previous procedure are declared before the form, so they are destroyed
    // after it. The window can still call its procedure while it is being destroyed.
    std::vector<std::pair<unsigned, ParamW>> recus;
    ProcedureFenetre suivante;
    QWidget forme;
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    suivante = fenetre->DefinirProcedure([&](unsigned m, ParamW w, ParamL l) {
        // Only the two messages under test are noted, but every message is passed on, so the
        // window still reacts normally.
        if (m == WM_SETTINGCHANGE || m == WM_SYSCOLORCHANGE)
            recus.emplace_back(m, w);
        return suivante(m, w, l);
    });
    DefinirCouleurSysteme(COLOR_BTNFACE, QColor(1, 2, 3));
    DefinirMetriqueSysteme(SM_CYCAPTION, 22);
    DefinirMetriqueSysteme(SM_CXSCREEN, 640);
    RetablirCouleursSysteme();
    RetablirMetriquesSysteme();
    const std::vector<std::pair<unsigned, ParamW>> attendus = {
        {WM_SYSCOLORCHANGE, 0},
        {WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS},
        {WM_SYSCOLORCHANGE, 0},
        {WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS},
    };
    EXPECT_EQ(recus, attendus);
    // After the reset the top margin is back to 23: a border of 4 and a caption of 19.
    EXPECT_EQ(forme.contentsMargins(), QMargins(4, 23, 4, 4));
}

} // namespace lexivane
