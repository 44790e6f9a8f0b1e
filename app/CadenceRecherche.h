#pragma once
// How often a search on the interface thread lets the window live: pending
// events every few milliseconds, and the progress band at display rate,
// rather than at every word, whose search takes a microsecond.
#include <QElapsedTimer>

#include <string>

namespace lexivane {

class CadenceRecherche {
public:
    // What the search last asked the band to show, not yet on screen.
    struct Bande {
        std::string legende;
        int largeur = 0;
        bool legendeAJour = true;
        bool largeurAJour = true;
    };

    // A search begins: the first pause for pending events is due at once.
    void Commencer()
    {
        horloge_.start();
        prochainesMessages_ = 0;
        prochaineBande_ = 0;
    }

    // True when the pause for pending events is due; the next is then one
    // period away.
    bool MessagesDus() { return Du(prochainesMessages_, PeriodeMessagesNs); }
    // True when the band may be painted again.
    bool BandeDue() { return Du(prochaineBande_, PeriodeBandeNs); }

    Bande bande;

private:
    static constexpr qint64 PeriodeMessagesNs = 4'000'000;
    static constexpr qint64 PeriodeBandeNs = 16'000'000;  // about 60 times a second

    bool Du(qint64& prochaine, qint64 periode)
    {
        const qint64 maintenant = horloge_.nsecsElapsed();
        if (maintenant < prochaine)
            return false;
        prochaine = maintenant + periode;
        return true;
    }

    QElapsedTimer horloge_;
    qint64 prochainesMessages_ = 0;
    qint64 prochaineBande_ = 0;
};

} // namespace lexivane
