#pragma once
// The file dialog of the grid commands. A name holding a wildcard ("*.QVK",
// as the dialog first shows) lists the files it matches instead of being
// taken for a file, as the original system's dialog did. Closing it also
// closes the name box's list of matching files, which Qt leaves open on the
// screen when the dialog is accepted while the list shows.
#include <QFileDialog>

namespace lexivane {

class TDialogueGrilles final : public QFileDialog {
    Q_OBJECT

public:
    explicit TDialogueGrilles(QWidget* parent);

    void accept() override;
    void done(int resultat) override;
};

} // namespace lexivane
