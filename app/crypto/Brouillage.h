// The scrambler of logins and passwords, and the hexadecimal coding of
// buffers.
//
// A scrambled buffer starts with a 4-byte random seed kept in clear; the
// bytes after it are XORed, 16 bits at a time (little-endian words), with a
// pseudo-random sequence seeded from those 4 bytes. Scrambling and
// unscrambling are the same operation. The same data therefore scrambles
// differently each time, and two scrambled records are compared by
// unscrambling them.
//
// `TypeLoginCrypte` (68 bytes: seed, then up to 32 UTF-16 characters) and
// `TypeMotDePasseCrypte` (28 bytes: seed, then up to 12 characters) are the
// records the user tables, the connection settings and the connected user
// hold. Older records (36-byte login, 13- or 16-byte password, ANSI text) are
// converted on reading.
//
// The sequence's starting constants and the old layout's no-password text are
// settings (ParametresCryptage.h).
//
// Thread contract: no shared state; every scrambling builds its own sequence.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/object/Enregistrement.h"
#include "foundation/object/RTTIComparateurs.h"
#include "platform/exception/Exception.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

// The pseudo-random sequence of the scrambler (16-bit arithmetic).
class TSuitePseudoAleatoire {
 public:
  TSuitePseudoAleatoire(const uint8_t* ABuffer, size_t ATailleBuffer);
  uint16_t ValeurSuivante();

 private:
  uint16_t FA1, FB1, FI1;
  uint16_t FA2, FB2, FI2;
  std::array<uint16_t, 146> FSeed;
};

// A fresh 32-bit seed from the system's secure random source.
uint32_t GraineAleatoireCryptage();
// Scrambles or unscrambles in place the bytes after the seed. An odd number
// of bytes after the seed raises ERangeError unless AImpairAutorise (the
// last byte is then left as it is).
void AppliquerSuitePseudoAleatoire(uint8_t* ABuffer, size_t ATailleTotale, size_t ATailleGraine,
                                   bool AImpairAutorise);
// Output zero-filled, a new seed in bytes 0-3, then the first
// min(length, size - 4) data bytes, scrambled.
void CrypterBuffer(const uint8_t* ADonnees, size_t ALongueur, uint8_t* ASortie, size_t ATailleSortie,
                   bool AImpairAutorise);
// Output zero-filled, then the first min(length - 4, size) unscrambled bytes
// after the seed. The input is left untouched.
void DecrypterBuffer(const uint8_t* AEntree, size_t ALongueur, uint8_t* ASortie, size_t ATailleSortie,
                     bool AImpairAutorise);
void CrypterChaine(const Chaine& ATexte, uint8_t* ASortie, size_t ATaille);
Chaine DecrypterChaine(const uint8_t* AEntree, size_t ATaille);
std::string DecrypterChaineAnsi(const uint8_t* AEntree, size_t ATaille);
// 0 for the same or byte-identical buffers; otherwise the case-insensitive
// order of the unscrambled texts (-1, 0, 1).
int ComparerBuffersCryptes(const uint8_t* ABuffer1, const uint8_t* ABuffer2, size_t ATaille);

// Two upper-case digits per byte, high digit first.
Chaine ConvertirBufferEnHexa(const uint8_t* ABuffer, size_t ALongueur);
// The value of one of "0123456789ABCDEF"; false for any other character.
bool ValeurChiffreHexa(char16_t ACaractere, uint8_t& AValeur);
// False unless the text has exactly 2 x size characters that all decode.
bool ConvertirHexaEnBuffer(const Chaine& ATexte, uint8_t* ABuffer, size_t ATaille);
// The same, raising EConvertError "Valeur héxadécimale incorrecte".
void ConvertirHexaEnBufferEx(const Chaine& ATexte, uint8_t* ABuffer, size_t ATaille);

struct TypeLoginCrypte {
  static constexpr size_t Taille = 68;
  std::array<uint8_t, Taille> FValeurCryptee{};
};
ZV_ENREGISTREMENT(TypeLoginCrypte, (FValeurCryptee))
static_assert(sizeof(TypeLoginCrypte) == 68);

struct TypeMotDePasseCrypte {
  static constexpr size_t Taille = 28;
  std::array<uint8_t, Taille> FValeurCryptee{};
};
ZV_ENREGISTREMENT(TypeMotDePasseCrypte, (FValeurCryptee))
static_assert(sizeof(TypeMotDePasseCrypte) == 28);

// Login: trimmed, upper-cased, scrambled (at most 32 characters).
void ConvertirChaineEnLoginCrypte(TypeLoginCrypte& ALogin, const Chaine& ATexte);
Chaine ConvertirLoginCrypteEnChaine(const TypeLoginCrypte& ALogin);
Chaine ConvertirLoginCrypteEnHexa(const TypeLoginCrypte& ALogin);
void ConvertirHexaEnLoginCrypte(TypeLoginCrypte& ALogin, const Chaine& AHexa);
int ComparerLoginCrypte(const TypeLoginCrypte& A, const TypeLoginCrypte& B);
bool LoginsCryptesEgaux(const TypeLoginCrypte& A, const TypeLoginCrypte& B);
// From the old 36-byte ANSI layout (any size accepted).
void ConvertirAncienLoginCrypte(TypeLoginCrypte& ALogin, const uint8_t* AAncien, size_t ATaille);

// Password: upper-cased (not trimmed), scrambled (at most 12 characters).
void ConvertirChaineEnMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const Chaine& ATexte);
void ConvertirChaineEnMotDePasseCrypteSansMajuscules(TypeMotDePasseCrypte& AMotDePasse, const Chaine& ATexte);
Chaine ConvertirMotDePasseCrypteEnChaine(const TypeMotDePasseCrypte& AMotDePasse);
Chaine ConvertirMotDePasseCrypteEnHexa(const TypeMotDePasseCrypte& AMotDePasse);
void ConvertirHexaEnMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const Chaine& AHexa);
int ComparerMotDePasseCrypte(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B);
// From the old 13- or 16-byte ANSI layouts; the old no-password text becomes
// the empty password.
void ConvertirAncienMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const uint8_t* AAncien, size_t ATaille,
                                     bool AGarderCasse);

// The comparers the run-time type information of the two records names.
class TComparerLoginCrypte : public TComparerDecl {
 public:
  static int32_t ComparerLoginsCryptes(const void* A, const void* B);
  TComparateur_ GetComparateur() const override { return &ComparerLoginsCryptes; }
};
class TComparerMotDePasseCrypte : public TComparerDecl {
 public:
  static int32_t ComparerMotDePasseCryptes(const void* A, const void* B);
  TComparateur_ GetComparateur() const override { return &ComparerMotDePasseCryptes; }
};

inline void DeclarerAttributs(const TypeLoginCrypte*, TListeAttributs& a) {
  a.Ajouter<DefaultComparer>(ClasseDe<TComparerLoginCrypte>());
}
inline void DeclarerAttributs(const TypeMotDePasseCrypte*, TListeAttributs& a) {
  a.Ajouter<DefaultComparer>(ClasseDe<TComparerMotDePasseCrypte>());
}
