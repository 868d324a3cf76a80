// Small text operations shared by the whole system.
//
// `TMethodesChaine` groups searching, trimming, padding, filtering and cutting
// of texts. Texts are UTF-16 (`Chaine`); positions are 1-based and counted in
// UTF-16 units, 0 meaning "not found"; "blank" is the space character, except
// for the three trimming operations whose blanks are space and tab.
//
// Beside it: byte encodings of text with the replacement of characters an
// encoding cannot hold, file-name-safe text, line-break styles and word wrap,
// case-insensitive comparison for index callbacks, and the module trace hook
// that every unit calls when it starts and ends.
//
// Thread contract: free functions, safe for concurrent use.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/Encodings.h"
#include "platform/text/Text.h"

namespace TMethodesChaine {

// Position of the last occurrence of AChar, 0 when none.
int PositionDernierCaractere(char16_t AChar, std::u16string_view AChaine);
// Position of the last of the non-overlapping matches found from the start
// (each search begins right after the previous match); 0 when none or when
// ASousChaine is empty.
int PositionDerniereChaine(std::u16string_view ASousChaine, std::u16string_view AChaine);
int PositionDernierBlanc(std::u16string_view AChaine);
// The two characters are equal without regard to case.
bool CaracteresIdentiques(char16_t AChar1, char16_t AChar2);

// ADestination := ASource followed by blanks up to ATailleMax characters; a
// longer ASource is copied whole.
void CopierEtBourrerDeBlancs(std::u16string_view ASource, Chaine& ADestination, int ATailleMax);
// The array of N characters receives ASource padded with blanks and cut to N
// characters; nothing happens for N = 0.
void CopierEtBourrerDeBlancs(std::u16string_view ASource, char16_t* ADestination, size_t N);

// Every occurrence of ADe replaced by APar, left to right; nothing for an
// empty ADe.
void RemplacerTout(Chaine& AChaine, std::u16string_view ADe, std::u16string_view APar);
// Removes every occurrence of every character of AIndesires.
void EnleverCaracteres(Chaine& AChaine, std::u16string_view AIndesires);
// Replaces every occurrence of each character of AIndesires by
// ANouvelleChaine, one listed character after the other.
void RemplacerCaracteres(Chaine& AChaine, std::u16string_view AIndesires, std::u16string_view ANouvelleChaine);
// Keeps only the digits 0 to 9.
void EnleverCaracteresNonNumerique(Chaine& AChaine);
// AChaine cut at the first occurrence of APos (dropped with all that follows),
// then AAjout appended; without occurrence AChaine followed by AAjout.
Chaine RemplacerEnPosition(std::u16string_view AChaine, std::u16string_view APos, std::u16string_view AAjout);
// The first ATailleMax UTF-16 units of AChaine (the whole text when it is
// not longer), one unit fewer when the cut would fall between the two
// halves of a surrogate pair: the text kept never ends in half a
// character. Every text cut to the capacity of a field goes through it.
Chaine CouperA(std::u16string_view AChaine, size_t ATailleMax);

// Remove the leading (trailing, both) spaces and tabs; answer how many.
int CompterEtEnleverLesBlancsAuDebut(Chaine& AChaine);
int CompterEtEnleverLesBlancsALaFin(Chaine& AChaine);
int CompterEtEnleverLesBlancsAuDebutEtALaFin(Chaine& AChaine);

// Every character replaced by AMasque; the length does not change.
void Masquer(Chaine& AChaine, char16_t AMasque);

// The text before the first ADelim; AListe keeps what follows the delimiter.
// Without delimiter the whole list is answered and AListe emptied.
Chaine ExtraireChaineDelim(Chaine& AListe, char16_t ADelim);
Chaine ExtraireChaineDelim(Chaine& AListe, std::u16string_view ADelim);

bool EstUnChiffre(char16_t ACar);
// ACar occurs in AFiltre (exact comparison).
bool FiltrerCaractere(char16_t ACar, std::u16string_view AFiltre);
// Appends CR LF when AChaine is not empty, then ANouvelleLigne.
void AjouterNouvelleLigne(Chaine& AChaine, std::u16string_view ANouvelleLigne);

}  // namespace TMethodesChaine

// Lower case of one UTF-16 unit and of a text, by the Unicode simple case
// mapping (the same whatever the user's locale), unit by unit so that the
// length never changes.
char16_t MinusculeCaractere(char16_t c);
Chaine ChaineEnMinuscules(std::u16string_view s);

// ---- Encodings and file names ----

// The byte encodings of text that the system converts through. `Ascii` holds
// the characters 0 to 127 and writes "?" for any other.
enum class TEncodage { Ascii, Ansi, Utf8, Utf16LE, Utf16BE };

std::string EncoderTexte(std::u16string_view texte, TEncodage encodage);
Chaine DecoderTexte(std::string_view octets, TEncodage encodage);

// Recognises the byte-order mark at the start of ABuffer (UTF-8, UTF-16 LE or
// BE) and answers its length; without a mark AEncodage := ADefaut and 0.
int DetecterEncodage(std::string_view ABuffer, TEncodage& AEncodage, TEncodage ADefaut);
// The text encoded and decoded back: what the encoding cannot hold comes
// back as its replacement character ("?" for Ascii and Ansi).
Chaine ConvertirParEncodage(std::u16string_view texte, TEncodage encodage);
// Some character is above 127.
bool ContientCaracteresNonAscii(std::u16string_view texte);
// Through Ascii, blanks made "_", then every character of ?*,"~/\<>:| removed.
Chaine ChaineEnNomDeFichier(std::u16string_view texte);

// ---- Line breaks and wrapping ----

// Style 0: CR LF, 1: LF, 2: CR.
Chaine SeparateurDeLigne(int style);
// Every line break (CR LF, lone CR, lone LF) becomes the style's separator.
Chaine NormaliserFinsDeLigne(std::u16string_view texte, int style);
// Word wrap at width `largeur` (at least 1): existing separators stay, long
// lines are cut after their last blank within the width (the blank stays at
// the end of the piece), a word longer than the width is cut inside.
Chaine DecouperTexte(std::u16string_view texte, std::u16string_view separateur, int largeur);
Chaine DecouperTexteEnLignes(std::u16string_view texte, int largeur, int style);

// ---- Comparison for index callbacks ----

// ordre := the case-insensitive comparison of s1 and s2 (negative, 0,
// positive); answers true when they differ, so that a chain of key
// comparisons stops at the first differing key.
bool ComparerTextes(std::u16string_view s1, std::u16string_view s2, int& ordre);

// ---- Values of enumerations and sets ----

struct TTypeInfo;

// The text of an enumeration value (its first byte) or of a set of an
// enumeration ("[" the names of the members present, ", " between them,
// "]"; members are the bits from 0 up over as many bytes as the element
// values need); empty without type, "Unknown type" for any other kind.
Chaine ValeurEnumOuEnsembleEnChaine(const void* AValeur, const TTypeInfo* ATypeInfo);
// False only for an enumeration value, or a member of a set of an
// enumeration, without a name.
bool ValeurEnumOuEnsembleValide(const void* AValeur, const TTypeInfo* ATypeInfo);

// ---- Module trace hook ----

// Does nothing. Every unit calls it with "Initialisation du module " (or
// "Finalisation du module ") followed by its name and "." when it starts (or
// ends): it marks where module start and end traces could be produced.
void TracerFinalisationModule(std::u16string_view texte);
// Does nothing: the start-up of the translation hooks hands each of its
// replacement routines to it, so that they stay linked in.
void ReferencerRoutine(const void* routine);
