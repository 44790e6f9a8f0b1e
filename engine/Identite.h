#pragma once
// The program's fixed texts that several layers write (UTF-8 here; convert to
// code page 1252 where a file or the model wants bytes).

namespace lexivane {

inline constexpr const char* NomProgramme = "Lexivane 96";
inline constexpr const char* NumeroVersion = "1.03";
inline constexpr const char* VersionLogiciel = "Lexivane 96, version 1.03.";
// The maker's rights notice: grid files ("Droits"), printed sheets, about box.
inline constexpr const char* DroitsAuteur = "© 1996 Brevanic Software.";

} // namespace lexivane
