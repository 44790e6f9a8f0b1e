#pragma once
// Stacking and keyboard focus kept by the window layer itself. Without a
// window manager nothing keeps a top-most window above the others, brings a
// window clicked in its client area to the front, gives the keyboard to a
// window that appears, or gives it back to the window a box or another
// window came from when it goes (X focus falls to the root window and keys
// are lost).
// With a window manager these steps only repeat what it does.
namespace lexivane {

// Starts watching the application's windows (once; the first attached
// window calls it).
void SurveillerEmpilement();

// Puts the top-most windows above the others, then the modal box and the
// open popup above them, so that neither hides behind a top-most window.
void Reempiler();

} // namespace lexivane
