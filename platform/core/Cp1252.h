#pragma once
// Single-byte Windows code page 1252 text, the encoding of the model, the grid
// files and the INI files. QString exists only at the widgets' edge.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

// A character that code page 1252 cannot hold becomes "?", one byte, as the
// original platform's conversion did.
std::string VersCp1252(const QString& texte);
QString DepuisCp1252(std::string_view octets);

// The byte of one character; nothing when code page 1252 cannot hold it.
std::optional<char> OctetCp1252(char32_t c);

// For output to terminals and for the program's own UTF-8 texts.
std::string Cp1252VersUtf8(std::string_view octets);
// The same, appended to `sortie`.
void AjouterEnUtf8(std::string& sortie, std::string_view octets);
std::string Utf8VersCp1252(std::string_view utf8);

} // namespace lexivane
