#pragma once
// The window messages the frame component lives on, with their numbers and
// parameter codes as the original system defined them, so that a window
// procedure reads like one written for that system.
#include <cstdint>

namespace lexivane {

using ParamW = std::uintptr_t;
using ParamL = std::intptr_t;
using ResultatMessage = std::intptr_t;

constexpr unsigned WM_DESTROY = 0x0002;
constexpr unsigned WM_SIZE = 0x0005;
constexpr unsigned WM_SETTEXT = 0x000C;
constexpr unsigned WM_ERASEBKGND = 0x0014;
constexpr unsigned WM_SYSCOLORCHANGE = 0x0015;
constexpr unsigned WM_SETTINGCHANGE = 0x001A;
constexpr unsigned WM_SETCURSOR = 0x0020;
constexpr unsigned WM_NCHITTEST = 0x0084;
constexpr unsigned WM_NCPAINT = 0x0085;
constexpr unsigned WM_NCACTIVATE = 0x0086;
constexpr unsigned WM_NCMOUSEMOVE = 0x00A0;
constexpr unsigned WM_NCLBUTTONDOWN = 0x00A1;
constexpr unsigned WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr unsigned WM_NCRBUTTONDOWN = 0x00A4;
constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_EXITSIZEMOVE = 0x0232;

// Hit-test codes.
constexpr int HTERROR = -2;
constexpr int HTTRANSPARENT = -1;
constexpr int HTNOWHERE = 0;
constexpr int HTCLIENT = 1;
constexpr int HTCAPTION = 2;
constexpr int HTSYSMENU = 3;
constexpr int HTSIZE = 4;
constexpr int HTMENU = 5;
constexpr int HTHSCROLL = 6;
constexpr int HTVSCROLL = 7;
constexpr int HTMINBUTTON = 8;
constexpr int HTMAXBUTTON = 9;
constexpr int HTLEFT = 10;
constexpr int HTRIGHT = 11;
constexpr int HTTOP = 12;
constexpr int HTTOPLEFT = 13;
constexpr int HTTOPRIGHT = 14;
constexpr int HTBOTTOM = 15;
constexpr int HTBOTTOMLEFT = 16;
constexpr int HTBOTTOMRIGHT = 17;
constexpr int HTBORDER = 18;
constexpr int HTCLOSE = 20;

// System commands; the low four bits of SC_SIZE may name the edge (WMSZ_*).
constexpr ParamW SC_SIZE = 0xF000;
constexpr ParamW SC_MOVE = 0xF010;
constexpr ParamW SC_MINIMIZE = 0xF020;
constexpr ParamW SC_MAXIMIZE = 0xF030;
constexpr ParamW SC_CLOSE = 0xF060;
constexpr ParamW SC_RESTORE = 0xF120;
constexpr ParamW WMSZ_LEFT = 1;
constexpr ParamW WMSZ_RIGHT = 2;
constexpr ParamW WMSZ_TOP = 3;
constexpr ParamW WMSZ_TOPLEFT = 4;
constexpr ParamW WMSZ_TOPRIGHT = 5;
constexpr ParamW WMSZ_BOTTOM = 6;
constexpr ParamW WMSZ_BOTTOMLEFT = 7;
constexpr ParamW WMSZ_BOTTOMRIGHT = 8;

// wParam of WM_SIZE.
constexpr ParamW SIZE_RESTORED = 0;
constexpr ParamW SIZE_MINIMIZED = 1;
constexpr ParamW SIZE_MAXIMIZED = 2;

// wParam of WM_SETTINGCHANGE.
constexpr ParamW SPI_SETNONCLIENTMETRICS = 42;

// Window styles the frame looks at.
constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
constexpr std::uint32_t WS_SYSMENU = 0x00080000;
constexpr std::uint32_t WS_HSCROLL = 0x00100000;
constexpr std::uint32_t WS_VSCROLL = 0x00200000;
constexpr std::uint32_t WS_CAPTION = 0x00C00000;

// Z-order of SetWindowPos.
constexpr int HWND_TOPMOST = -1;
constexpr int HWND_NOTOPMOST = -2;
constexpr unsigned SWP_NOSIZE = 0x0001;
constexpr unsigned SWP_NOMOVE = 0x0002;
constexpr unsigned SWP_NOREDRAW = 0x0008;
constexpr unsigned SWP_NOACTIVATE = 0x0010;

// A point or a size packed as the original packed it: x (or width) in the
// low 16 bits, y (or height) in the high 16 bits.
constexpr ParamL FaireParamL(int bas, int haut)
{
    return ParamL(std::uint32_t(std::uint16_t(bas)) | (std::uint32_t(std::uint16_t(haut)) << 16));
}
constexpr int MotBas(ParamL valeur)
{
    return int(std::uint16_t(std::uint32_t(valeur) & 0xFFFF));
}
constexpr int MotHaut(ParamL valeur)
{
    return int(std::uint16_t((std::uint32_t(valeur) >> 16) & 0xFFFF));
}
// The same halves read as signed coordinates: a point left of or above the
// primary screen has negative coordinates.
constexpr int XSigne(ParamL valeur)
{
    return int(std::int16_t(std::uint16_t(std::uint32_t(valeur) & 0xFFFF)));
}
constexpr int YSigne(ParamL valeur)
{
    return int(std::int16_t(std::uint16_t((std::uint32_t(valeur) >> 16) & 0xFFFF)));
}

} // namespace lexivane
