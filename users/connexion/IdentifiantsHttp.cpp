#include "users/connexion/IdentifiantsHttp.h"

#include "platform/crypto/Crypto.h"
#include "platform/text/Encodings.h"

namespace {
// Three bytes (zeros past the end) as four 6-bit values.
void EncoderUuencode(const uint8_t* ATampon, size_t ALongueur, std::string& AResultat) {
  auto caractere = [](unsigned v) { return static_cast<char>(v ? 32 + v : '`'); };
  AResultat.assign(1, static_cast<char>(32 + ALongueur));
  for (size_t i = 0; i < ALongueur; i += 3) {
    const unsigned b0 = ATampon[i];
    const unsigned b1 = i + 1 < ALongueur ? ATampon[i + 1] : 0;
    const unsigned b2 = i + 2 < ALongueur ? ATampon[i + 2] : 0;
    AResultat += caractere(b0 >> 2);
    AResultat += caractere(((b0 & 3) << 4) | (b1 >> 4));
    AResultat += caractere(((b1 & 15) << 2) | (b2 >> 6));
    AResultat += caractere(b2 & 63);
  }
}
}  // namespace

void EncoderTamponBase64(int32_t AMode, const uint8_t* ATampon, size_t ALongueur, std::string& AResultat) {
  if (AMode == 0)
    EncoderUuencode(ATampon, ALongueur, AResultat);
  else
    AResultat = plat::Base64Encode(std::string_view(reinterpret_cast<const char*>(ATampon), ALongueur));
}

void EncoderTexteBase64(int32_t AMode, const Chaine& ATexte, int32_t AFrom, std::string& AResultat) {
  const size_t debut = AFrom > 0 ? std::min<size_t>(static_cast<size_t>(AFrom) - 1, ATexte.size()) : 0;
  const std::string ansi = plat::ToAnsi(std::u16string_view(ATexte).substr(debut));
  EncoderTamponBase64(AMode, reinterpret_cast<const uint8_t*>(ansi.data()), ansi.size(), AResultat);
}

std::string IdentifiantsHttpBasic(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse) {
  std::string code;
  EncoderTexteBase64(
      1, ConvertirLoginCrypteEnChaine(ALogin) + u":" + ConvertirMotDePasseCrypteEnChaine(AMotDePasse), 0, code);
  return "Basic " + code;
}
