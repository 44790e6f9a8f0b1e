#pragma once
// A memo read and written as lines, split and joined by the rules the grid
// files share with it.
#include "platform/controles/Memo.h"

#include <string>
#include <vector>

namespace lexivane {

class TMemoLignes : public TMemo {
public:
    using TMemo::TMemo;

    std::vector<std::string> Lignes() const;
    void RemplacerLignes(const std::vector<std::string>& lignes);
    void AjouterLignes(const std::vector<std::string>& lignes);
};

// The text of a memo holding these lines. A final empty line needs its own
// line break, or the memo would read one line fewer.
std::string TexteDesLignes(const std::vector<std::string>& lignes);

} // namespace lexivane
