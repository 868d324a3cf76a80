// Request paths of the HTTP server: percent-decoding and the resolution of a
// document path below the document folder (Linux paths).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The path with every %XX escape replaced by its byte; "+" and non-ASCII
// bytes stay as they are. Nothing for an escape that is not "%" followed by
// two hexadecimal digits, and for an escape that gives a NUL byte.
std::optional<std::string> DecoderPourcentHttp(std::string_view chemin);

// An absolute path with its "." segments removed and each ".." segment
// taking away the segment before it (never above the root). Empty segments
// ("//") are kept, so that the traversal check still sees them.
std::string ResoudreSegmentsHttp(std::string_view chemin);

// The document folder without its trailing separators ("/" stays "/"): a
// view into `dossier`.
std::string_view NormaliserDossierHttp(std::string_view dossier);

// Whether `document` is the folder itself or lies below it.
bool EstDansDossierHttp(std::string_view document, std::string_view dossier);

// Whether the part of a document after its folder is refused: it contains
// "..", or a separator ("/" or a backslash) followed by ".", "/" or a
// backslash begins it.
bool EstCheminRefuseHttp(std::string_view apresDossier);
// The same for the text the parts make end to end, without joining them.
bool EstCheminRefuseEnPartiesHttp(std::initializer_list<std::string_view> parties);
