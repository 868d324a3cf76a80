// The text ciphers and digests exchanged with web clients and services.
//
// Conventions:
// - ANSI bytes: the text in the single-byte code page (platform/text), one
//   byte per character; a "byte string" below is such a std::string.
// - Hexadecimal: two upper-case digits per byte; readers accept only
//   "0123456789ABCDEF" and an even length.
// - Digest: the 32 hexadecimal digits of an MD5 digest.
// - An AES cipher (128-bit, ECB, one block at a time) is always keyed with
//   the MD5 digest of the key text's bytes, and wiped after use.
//
// The envelope written by the Flux... writers is: digest (32 characters),
// length of the clear text (10 decimal digits, zero-padded), body. Every
// reader answers the empty text on any failure: wrong length, zero length,
// bad hexadecimal or Base64, digest mismatch.
//
// `CryptageStringService` protects the login and password carried on the
// Windows-service command line; its base key, round-key character and the
// self-test key are settings (ParametresCryptage.h).
//
// Thread contract: no state; safe from any thread.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "platform/text/Text.h"

using TOctets = std::vector<uint8_t>;

class TCryptageInternet {
 public:
  TCryptageInternet() = delete;

  // Random texts and coding.
  static Chaine GenererAleas(int ANombre);
  static Chaine GenererAleasUnicode(int ANombre);
  static Chaine AjouterTexteAleatoire(const Chaine& ADonnees);
  static Chaine EnleverTexteAleatoire(const Chaine& ADonnees);
  static Chaine CompleterAvecTexteAleatoire(const Chaine& ATexte);
  static Chaine CodageStringToHexadecimal(const Chaine& ATexte);
  static Chaine CodageHexadecimalToString(const Chaine& AHexa);
  static Chaine CodageHexadecimalToStringUnicode(const Chaine& AHexa);
  static bool EstEnHexadecimal(const Chaine& ATexte);

  // Digests: 32 hexadecimal digits, upper case unless said otherwise.
  static Chaine HashageMd5Buffer(const void* ABuffer, size_t ATaille);
  static Chaine HashageMd5AnsiString(const std::string& AOctets);
  static Chaine HashageMd5LowerCaseAnsiString(const std::string& AOctets);
  static Chaine HashageMd5AnsiStringAvecTranstypage(const Chaine& ATexte);
  static Chaine HashageMd5AnsiStringAvecTranstypageLowerCase(const Chaine& ATexte);
  static Chaine HashageMD5Unicode(const Chaine& ATexte);
  static Chaine HashageMD5UnicodeLowerCase(const Chaine& ATexte);
  // The whole stream from its start; the stream is left at its end. On a
  // read error the position is put back and the result is empty.
  static Chaine HashageMd5Stream(std::istream& AFlux);
  // Empty when the file cannot be read.
  static Chaine HashageMd5File(const Chaine& ANomFichier);

  // Envelopes.
  static Chaine FluxCrypteString(const Chaine& ATexte, const Chaine& ACle);
  static Chaine FluxDecrypteString(const Chaine& AFlux, const Chaine& ACle);
  static Chaine FluxCrypteStringUtf8(const Chaine& ATexte, const Chaine& ACle);
  static Chaine FluxDecrypteStringUtf8(const Chaine& AFlux, const Chaine& ACle);
  static Chaine FluxStringToHexadecimal(const Chaine& ATexte, const Chaine& ACle);
  static Chaine FluxHexadecimalToString(const Chaine& AFlux, const Chaine& ACle);
  static Chaine FluxServeurVersClientLeger(const Chaine& ATexte, const Chaine& ACle);
  static Chaine FluxClientLegerVersServeur(const Chaine& AFlux, const Chaine& ACle);
  static Chaine FluxCrypteStringWebService(const Chaine& ATexte, const Chaine& ACle);
  static Chaine FluxDecrypteStringWebService(const Chaine& AFlux, const Chaine& ACle);

  // Byte arrays: a 16-byte enciphered header (8 random characters and the
  // length), then the enciphered data blocks.
  static void FluxByteCryptage(const TOctets& AEntree, TOctets& ASortie, const Chaine& ACle);
  // False (and an empty output) when the input is too short for the length
  // its header announces.
  static bool FluxByteDeCryptage(const TOctets& AEntree, TOctets& ASortie, const Chaine& ACle);

  // The service-login cipher: hexadecimal text out when enciphering; the
  // clear text back (empty when it was not made with the same base key) when
  // deciphering.
  static Chaine CryptageStringService(const Chaine& ATexte, bool ACrypter);

  // Enciphers and deciphers a fixed sample; true when it came back.
  static bool Autotest();

 private:
  static Chaine ChiffrerTexteParBlocs(const Chaine& ATexte, const Chaine& ACle);
  static Chaine DechiffrerTexteParBlocs(const Chaine& AHexa, const Chaine& ACle);
};
