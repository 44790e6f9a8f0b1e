#pragma once
// A memo read and written as lines, split and joined by the rules the grid
// files share with it.
#include "platform/controles/Memo.h"

#include <optional>
#include <string>
#include <vector>

namespace lexivane {

class TMemoLignes final : public TMemo {
    Q_OBJECT

public:
    explicit TMemoLignes(QWidget* parent);

    // Read from the text once after each change: a search reads the same
    // lists of many thousand lines several times.
    const std::vector<std::string>& Lignes() const;
    void RemplacerLignes(const std::vector<std::string>& lignes);
    void AjouterLignes(const std::vector<std::string>& lignes);

private:
    mutable std::optional<std::vector<std::string>> lignes_;
};

// The text of a memo holding these lines. A final empty line needs its own
// line break, or the memo would read one line fewer.
std::string TexteDesLignes(const std::vector<std::string>& lignes);

} // namespace lexivane
