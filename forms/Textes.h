#pragma once
// The texts of the thanks window: the partner firm for which this edition was
// made, and the four blocks around its emblem. The firm, its address and its
// numbers are made up; the numbers are taken from the range set aside for
// fiction.

namespace lexivane {

inline constexpr const char* SorbelleNom = "Sorbelle S.A.";
inline constexpr const char* SorbelleRue = "12, allée des Sorbiers";
inline constexpr const char* SorbelleVille = "99120 Castelvigne";
inline constexpr const char* SorbellePays = "France";
inline constexpr const char* SorbelleTelephone = "Tél. : 01 99 00 41 96";
inline constexpr const char* SorbelleFax = "Fax : 01 99 00 41 97";

inline constexpr const char* SorbelleSlogan = "Sorbelle, le plaisir des lettres à deux pas de chez vous !";
inline constexpr const char* SorbelleRemerciement =
    "Cette édition de Lexivane 96 a été réalisée pour remercier la société Sorbelle de l'aide "
    "qu'elle nous a apportée tout au long de la mise au point du programme.";
inline constexpr const char* SorbellePublicite =
    "Chez Sorbelle, vous trouverez des centaines de revues de mots mêlés, de mots croisés et de "
    "jeux de lettres, et tout le matériel du bureau : papier, crayons, classeurs, disquettes. "
    "Envoi par correspondance dans toute la France.";
inline constexpr const char* SorbelleMerci =
    "Un grand merci à toute l'équipe de Sorbelle pour son enthousiasme, ses informations et le "
    "matériel qu'elle a mis à notre disposition.";

} // namespace lexivane
