#pragma once
// The application's main form, and minimising or restoring the application
// (which, here, is its main form's window).
#include <QWidget>

namespace lexivane {

QWidget* FormePrincipale();
void DefinirFormePrincipale(QWidget* forme);

void MinimiserApplication();
void RestaurerApplication();

} // namespace lexivane
