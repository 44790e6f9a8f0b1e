#pragma once
// Small forms for the frame tests: a main window with a menu bar over an MDI
// area (the shape of the program's main window), a plain fixed-layout form,
// and an MDI child; the screen pinned to 800 by 600 at 96 pixels per inch.
#include "FormesCadrees.h"
#include "frame/PoserCadre.h"
#include "platform/dessin/Polices.h"
#include "platform/dessin/Systeme.h"
#include "platform/fenetres/Fenetre.h"
#include "platform/fenetres/FormePrincipale.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lexivane::test {

class EcranEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallerPolices();
        DefinirMetriqueSysteme(SM_CXSCREEN, 800);
        DefinirMetriqueSysteme(SM_CYSCREEN, 600);
        DefinirPixelsParPouce(96);
    }
    void TearDown() override
    {
        RetablirMetriquesSysteme();
        RetablirCouleursSysteme();
    }

    // Lets pending paints and deferred deletions run.
    static void Traiter()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

// What a window shows: frame and client background as the layer keeps them.
inline QImage Image(const QWidget* forme)
{
    return Fenetre::De(forme)->Image();
}

inline QRgb Pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

constexpr QRgb Face = 0xC0C0C0;
constexpr QRgb Clair = 0xFFFFFF;
constexpr QRgb Ombre = 0x808080;
constexpr QRgb Noir = 0x000000;

} // namespace lexivane::test

namespace lexivane::test {

// Records the messages a window procedure receives before passing them on.
// It must outlive the window it is installed on.
class Enregistreur {
public:
    void Installer(Fenetre* fenetre)
    {
        suivante_ = fenetre->DefinirProcedure([this](unsigned message, ParamW w, ParamL l) {
            messages.push_back({message, w, l});
            return suivante_(message, w, l);
        });
    }
    int Compte(unsigned message) const
    {
        int n = 0;
        for (const Message& m : messages)
            if (m.numero == message)
                ++n;
        return n;
    }
    struct Message {
        unsigned numero;
        ParamW w;
        ParamL l;
    };
    std::vector<Message> messages;

private:
    ProcedureFenetre suivante_;
};

} // namespace lexivane::test
