#pragma once
// Text files typed on this system are usually UTF-8, those of the original
// platform code page 1252: a grid's files and word lists are read as either
// and held as code page 1252, one byte per letter.
#include <string>
#include <string_view>

namespace lexivane {

struct TexteDecode {
    std::string Texte;   // code page 1252; "?" for a character it cannot hold
    std::string Erreur;  // empty, or a French message (UTF-8) naming the first such character and its line
};

// UTF-16 when the bytes start with its byte-order mark (either order; the
// mark is dropped); UTF-8 when they start with its mark (dropped) or are
// valid UTF-8 holding at least one multi-byte sequence; code page 1252 as
// they are otherwise. `fichier` names the file in the message.
TexteDecode DecoderTexte(std::string_view octets, const std::string& fichier);

// A value typed on the command line, read as DecoderTexte reads a file; the
// message names `option` ("--enigme") instead of a file and a line.
TexteDecode DecoderOption(std::string_view octets, const std::string& option);

// A value typed in a form (UTF-8, as Qt gives it); `ou` begins the message
// ("Le mot mystère contient").
TexteDecode DecoderSaisie(std::string_view utf8, const std::string& ou);

} // namespace lexivane
