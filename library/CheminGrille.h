#pragma once
// How the three files of a grid are named: a base path and an extension each.
// The only separator is "/": there are no drive letters, so ":" is a
// character of a name like any other.
#include <string>

namespace lexivane {

inline const std::string ExtensionDescription = ".QVK";
inline const std::string ExtensionLettres = ".QVT";
inline const std::string ExtensionMots = ".QVM";

// The name without its extension: the part from the last "." that stands after
// the last "/" is dropped. A name without such a "." is its own base, so
// every file of a grid gives the same base.
std::string BaseGrille(const std::string& nom);

// The folder part of a name: up to and including its last "/" (empty
// when there is none).
std::string DossierFichier(const std::string& nom);

} // namespace lexivane
