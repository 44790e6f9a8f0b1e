/*
 * Translates cursor identifiers to Qt shapes and hit-test codes to cursor identifiers; both
 * switches fall back to the arrow, which therefore also stands for crDefault and unknown values.
 */
#include "platform/fenetres/Curseurs.h"

#include "platform/fenetres/Messages.h"

namespace lexivane {

Qt::CursorShape FormeCurseur(TCursor curseur)
{
    switch (curseur) {
    case crCross:
        return Qt::CrossCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    case crSizeNESW:
        // Qt's BDiag runs through the top right and bottom left corners, FDiag through the other
        // two.
        return Qt::SizeBDiagCursor;
    case crSizeNS:
        return Qt::SizeVerCursor;
    case crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case crSizeWE:
        return Qt::SizeHorCursor;
    case crHourGlass:
        return Qt::WaitCursor;
    default:
        return Qt::ArrowCursor;
    }
}

TCursor CurseurPourCode(int codeTest)
{
    switch (codeTest) {
    case HTLEFT:
    case HTRIGHT:
        return crSizeWE;
    case HTTOP:
    case HTBOTTOM:
        return crSizeNS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return crSizeNWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return crSizeNESW;
    default:
        return crArrow;
    }
}

} // namespace lexivane
