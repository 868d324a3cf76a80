// The text encoders of the login unit and the HTTP Basic credentials the
// web service expects of a client.
//
// The credentials are "Basic " followed by the Base64 form of the login
// text, ":" and the password text, both as the client keeps them (upper
// case, in the single-byte code page). The result holds the password in a
// reversible form: it is compared, never traced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/crypto/Brouillage.h"

// Mode 1 (and 2): Base64, RFC 4648 alphabet, "=" padding to a multiple of
// four characters. Mode 0: one uuencoded line (a length character, 32 plus
// the byte count, then the uuencode alphabet from "`").
void EncoderTamponBase64(int32_t AMode, const uint8_t* ATampon, size_t ALongueur, std::string& AResultat);
// The text from position AFrom (0: the whole text; positions from 1) in the
// single-byte code page, encoded as above.
void EncoderTexteBase64(int32_t AMode, const Chaine& ATexte, int32_t AFrom, std::string& AResultat);

// "Basic " + Base64 of "LOGIN:PASSWORD", from the scrambled values.
std::string IdentifiantsHttpBasic(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse);
