#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

// Splits a text into lines as a memo does: CR, LF and CR LF each end a line,
// and a final line break adds no line. The empty text has no line.
std::vector<std::string> DecouperLignes(std::string_view texte);

// Joins lines with CR LF between them (no final line break): a memo's text.
std::string JoindreLignes(const std::vector<std::string>& lignes);

} // namespace lexivane
