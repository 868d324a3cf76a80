// Version records: the four numbers that identify a program or a base.
//
// Every base file header and every host record carries a `TypeVersion`; the
// client compares them to decide whether it may work with a server or should
// update itself. Comparisons take a number N of components (most significant
// first): the fourth component counts only when N is 4, so a larger N
// compares the first three. A list of numbers stands for a version given as
// 1 to 4 numbers, major first; it compares on as many components as it holds.
//
// Thread contract: plain value type and pure functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "foundation/object/Enregistrement.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "platform/text/Text.h"

// 272 bytes, as stored in files and network records: `NomApplication` is a
// byte-form short string of capacity 255; a value built without arguments is
// all zeros.
struct TypeVersion {
  TypeChaineCourte255Ansi NomApplication;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
};
ZV_ENREGISTREMENT(TypeVersion, (NomApplication), (NoVersion), (NoSousVersion), (NoRelease), (NoSousRelease))
static_assert(sizeof(TypeVersion) == 272);
static_assert(offsetof(TypeVersion, NoVersion) == 256 && offsetof(TypeVersion, NoSousRelease) == 268);

// Sets all 272 bytes to 0.
void InitialiserVersion(TypeVersion& AVersion);
// A version of that name and those numbers.
TypeVersion CreerVersion(const Chaine& ANom, uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                         uint32_t ASousRelease);

// The name as text, and its setting (cut to 255 characters; characters the
// code page lacks become '?'): the same as NomApplication.EnChaine() and
// NomApplication.AffecterChaine().
Chaine NomApplicationVersion(const TypeVersion& AVersion);
void DefinirNomApplicationVersion(TypeVersion& AVersion, const Chaine& ANom);

// A < B on the first N components (false for N <= 0).
bool VersionInferieure(const TypeVersion& A, const TypeVersion& B, int N);
bool VersionInferieureAuTableau(const TypeVersion& A, std::initializer_list<uint32_t> ANumeros);
bool VersionInferieureAuxNumeros(const TypeVersion& A, uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                                 uint32_t ASousRelease, int N);
// A = B on the first N components (false for N <= 0).
bool VersionsEgales(const TypeVersion& A, const TypeVersion& B, int N);
bool VersionEgaleAuTableau(const TypeVersion& A, std::initializer_list<uint32_t> ANumeros);
// A <= B on the first N components (false for N <= 0).
bool VersionInferieureOuEgale(const TypeVersion& A, const TypeVersion& B, int N);
bool VersionInferieureOuEgaleAuTableau(const TypeVersion& A, std::initializer_list<uint32_t> ANumeros);

// "name label 8.0.6.7": with the name (when asked and not empty) followed by
// a blank, the label and a blank; then N components joined by ".".
Chaine VersionEnChaine(const TypeVersion& A, bool AAvecNom, int N, const Chaine& ALibelle);
