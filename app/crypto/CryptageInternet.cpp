#include "app/crypto/CryptageInternet.h"

#include <array>
#include <fstream>

#include "app/crypto/Brouillage.h"
#include "app/crypto/ParametresCryptage.h"
#include "platform/crypto/Crypto.h"
#include "platform/text/Encodings.h"
#include "platform/text/Numbers.h"

namespace {

constexpr size_t KBloc = 16;
constexpr size_t KEntete = 42;  // digest + length
constexpr int KToursService = 100;
constexpr char16_t KAlphabet[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Capital letters, digits and small letters that cannot be taken for one
// another (no 0/O, 1/I/l).
constexpr char16_t KAlphabetNonAmbigu[] = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789abcdefghijkmnpqrstuvwxyz";

Chaine Tirage(const char16_t* AAlphabet, size_t ATaille, int ANombre) {
  Chaine r;
  for (int i = 0; i < ANombre; ++i) r += AAlphabet[plat::RandomBelow(static_cast<uint32_t>(ATaille))];
  return r;
}

Chaine Hexa(std::string_view AOctets) {
  return ConvertirBufferEnHexa(reinterpret_cast<const uint8_t*>(AOctets.data()), AOctets.size());
}

// Bytes of a hexadecimal text; false for an odd length or a bad digit.
bool Octets(std::u16string_view AHexa, std::string& AOctets) {
  AOctets.clear();
  if (AHexa.size() % 2) return false;
  AOctets.resize(AHexa.size() / 2);
  return ConvertirHexaEnBuffer(Chaine(AHexa), reinterpret_cast<uint8_t*>(AOctets.data()), AOctets.size());
}

Chaine Md5Hexa(std::string_view AOctets, bool AMinuscules) {
  const plat::Md5Digest d = plat::Md5::Of(AOctets);
  Chaine h = ConvertirBufferEnHexa(d.data(), d.size());
  if (AMinuscules)
    for (auto& c : h)
      if (c >= u'A' && c <= u'F') c = static_cast<char16_t>(c + 32);
  return h;
}

Chaine MajusculesAscii(Chaine s) {
  for (auto& c : s)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  return s;
}

// An AES cipher keyed with the MD5 digest of the key's bytes.
class TChiffre {
 public:
  explicit TChiffre(std::string_view AOctetsCle) : FAes(Cle(AOctetsCle).data()) {}
  void Chiffrer(const uint8_t* AEntree, uint8_t* ASortie) { FAes.EncryptBlock(AEntree, ASortie); }
  void Dechiffrer(const uint8_t* AEntree, uint8_t* ASortie) { FAes.DecryptBlock(AEntree, ASortie); }

  // Every 16-byte block of AOctets (a multiple of 16 long).
  std::string Blocs(std::string AOctets, bool AChiffrer) {
    auto* p = reinterpret_cast<uint8_t*>(AOctets.data());
    for (size_t i = 0; i + KBloc <= AOctets.size(); i += KBloc) {
      if (AChiffrer)
        Chiffrer(p + i, p + i);
      else
        Dechiffrer(p + i, p + i);
    }
    return AOctets;
  }

 private:
  struct TCleEffacee {
    plat::Md5Digest D;
    ~TCleEffacee() { plat::Wipe(D.data(), D.size()); }
    const uint8_t* data() const { return D.data(); }
  };
  static TCleEffacee Cle(std::string_view AOctetsCle) { return TCleEffacee{plat::Md5::Of(AOctetsCle)}; }
  plat::Aes128Ecb FAes;
};

// The text padded with "0" characters to a multiple of 16 characters.
Chaine CompleterParZeros(Chaine ATexte) {
  if (ATexte.size() % KBloc) ATexte.append(KBloc - ATexte.size() % KBloc, u'0');
  return ATexte;
}

std::string CompleterOctetsNuls(std::string AOctets) {
  if (AOctets.size() % KBloc) AOctets.append(KBloc - AOctets.size() % KBloc, '\0');
  return AOctets;
}

Chaine Enveloppe(const Chaine& ADigest, size_t ALongueur, const Chaine& ACorps) {
  Chaine longueur = plat::UIntToStr(ALongueur);
  if (longueur.size() < 10) longueur.insert(0, 10 - longueur.size(), u'0');
  return ADigest + longueur + ACorps;
}

// Reads digest and length; false for a short envelope, a body of the wrong
// size (when AParBlocs) or a length that is 0 or not a number.
bool LireEnveloppe(const Chaine& AFlux, bool AParBlocs, Chaine& ADigest, size_t& ALongueur, Chaine& ACorps) {
  if (AFlux.size() <= KEntete) return false;
  if (AParBlocs && (AFlux.size() - KEntete) % 32) return false;
  int32_t l = 0;
  const Chaine champ = AFlux.substr(32, 10);
  for (char16_t c : champ)
    if (c < u'0' || c > u'9') return false;
  if (!plat::TryStrToInt(champ, l) || l <= 0) return false;
  ADigest = AFlux.substr(0, 32);
  ALongueur = static_cast<size_t>(l);
  ACorps = AFlux.substr(KEntete);
  return true;
}

Chaine Garder(Chaine ATexte, size_t ALongueur) {
  if (ATexte.size() > ALongueur) ATexte.resize(ALongueur);
  return ATexte;
}

Chaine CleTour(const Chaine& APrecedente, int ATour, const Chaine& ABase) {
  const char16_t c = ParametresCryptage().CaractereTour(ATour);
  return TCryptageInternet::HashageMd5AnsiStringAvecTranstypage(APrecedente + c + ABase);
}

}  // namespace

Chaine TCryptageInternet::GenererAleas(int ANombre) { return Tirage(KAlphabet, 62, ANombre); }

Chaine TCryptageInternet::GenererAleasUnicode(int ANombre) {
  Chaine r;
  for (int i = 0; i < ANombre; ++i) r += static_cast<char16_t>(plat::RandomBelow(255));
  return r;
}

Chaine TCryptageInternet::AjouterTexteAleatoire(const Chaine& ADonnees) {
  Chaine r;
  for (char16_t c : ADonnees) {
    r += c;
    r += GenererAleas(1);
  }
  return r;
}

Chaine TCryptageInternet::EnleverTexteAleatoire(const Chaine& ADonnees) {
  Chaine r;
  for (size_t i = 1; i < ADonnees.size(); i += 2) r += ADonnees[i];
  return r;
}

Chaine TCryptageInternet::CompleterAvecTexteAleatoire(const Chaine& ATexte) {
  const int reste = static_cast<int>(ATexte.size() % KBloc);
  constexpr size_t n = std::size(KAlphabetNonAmbigu) - 1;
  if (reste == 0) return ATexte;
  if (reste >= 9) return ATexte + Tirage(KAlphabetNonAmbigu, n, 16 - reste);
  return ATexte + Tirage(KAlphabetNonAmbigu, n, 8) + Tirage(KAlphabetNonAmbigu, n, 8 - reste);
}

Chaine TCryptageInternet::CodageStringToHexadecimal(const Chaine& ATexte) { return Hexa(plat::ToAnsi(ATexte)); }

Chaine TCryptageInternet::CodageHexadecimalToString(const Chaine& AHexa) {
  std::string o;
  return Octets(AHexa, o) ? plat::FromAnsi(o) : Chaine();
}

Chaine TCryptageInternet::CodageHexadecimalToStringUnicode(const Chaine& AHexa) {
  std::string o;
  return Octets(AHexa, o) ? plat::FromUtf8(o) : Chaine();
}

bool TCryptageInternet::EstEnHexadecimal(const Chaine& ATexte) {
  if (ATexte.size() % 2) return false;
  uint8_t v;
  for (char16_t c : ATexte)
    if (!ValeurChiffreHexa(c, v)) return false;
  return true;
}

Chaine TCryptageInternet::HashageMd5Buffer(const void* ABuffer, size_t ATaille) {
  return Md5Hexa(std::string_view(static_cast<const char*>(ABuffer), ATaille), false);
}
Chaine TCryptageInternet::HashageMd5AnsiString(const std::string& AOctets) { return Md5Hexa(AOctets, false); }
Chaine TCryptageInternet::HashageMd5LowerCaseAnsiString(const std::string& AOctets) { return Md5Hexa(AOctets, true); }
Chaine TCryptageInternet::HashageMd5AnsiStringAvecTranstypage(const Chaine& ATexte) {
  return Md5Hexa(plat::ToAnsi(ATexte), false);
}
Chaine TCryptageInternet::HashageMd5AnsiStringAvecTranstypageLowerCase(const Chaine& ATexte) {
  return Md5Hexa(plat::ToAnsi(ATexte), true);
}
Chaine TCryptageInternet::HashageMD5Unicode(const Chaine& ATexte) { return Md5Hexa(plat::ToUtf8(ATexte), false); }
Chaine TCryptageInternet::HashageMD5UnicodeLowerCase(const Chaine& ATexte) {
  return Md5Hexa(plat::ToUtf8(ATexte), true);
}

Chaine TCryptageInternet::HashageMd5Stream(std::istream& AFlux) {
  AFlux.clear();
  const std::streampos depart = AFlux.tellg();
  AFlux.seekg(0, std::ios::beg);
  plat::Md5 md5;
  std::array<char, 65536> tampon;
  while (AFlux) {
    AFlux.read(tampon.data(), tampon.size());
    if (AFlux.gcount() > 0) md5.Update(tampon.data(), static_cast<size_t>(AFlux.gcount()));
  }
  if (AFlux.bad() || !AFlux.eof()) {
    AFlux.clear();
    AFlux.seekg(depart);
    return Chaine();
  }
  AFlux.clear();
  AFlux.seekg(0, std::ios::end);
  const plat::Md5Digest d = md5.Final();
  return ConvertirBufferEnHexa(d.data(), d.size());
}

Chaine TCryptageInternet::HashageMd5File(const Chaine& ANomFichier) {
  std::ifstream f(plat::ToUtf8(ANomFichier), std::ios::binary);
  if (!f) return Chaine();
  return HashageMd5Stream(f);
}

Chaine TCryptageInternet::ChiffrerTexteParBlocs(const Chaine& ATexte, const Chaine& ACle) {
  TChiffre chiffre(plat::ToAnsi(ACle));
  return Hexa(chiffre.Blocs(plat::ToAnsi(CompleterParZeros(ATexte)), true));
}

Chaine TCryptageInternet::DechiffrerTexteParBlocs(const Chaine& AHexa, const Chaine& ACle) {
  if (AHexa.size() % 32) return Chaine();
  std::string o;
  if (!Octets(MajusculesAscii(AHexa), o)) return Chaine();
  TChiffre chiffre(plat::ToUtf8(ACle));
  return plat::FromAnsi(chiffre.Blocs(std::move(o), false));
}

Chaine TCryptageInternet::FluxCrypteString(const Chaine& ATexte, const Chaine& ACle) {
  return Enveloppe(HashageMd5AnsiStringAvecTranstypage(ATexte + ACle), ATexte.size(),
                   ChiffrerTexteParBlocs(ATexte, ACle));
}

Chaine TCryptageInternet::FluxDecrypteString(const Chaine& AFlux, const Chaine& ACle) {
  Chaine digest, corps;
  size_t l;
  const Chaine flux = MajusculesAscii(AFlux);
  if (!LireEnveloppe(flux, true, digest, l, corps)) return Chaine();
  const Chaine r = Garder(DechiffrerTexteParBlocs(corps, ACle), l);
  return HashageMd5AnsiStringAvecTranstypage(r + ACle) == digest ? r : Chaine();
}

Chaine TCryptageInternet::FluxCrypteStringUtf8(const Chaine& ATexte, const Chaine& ACle) {
  TChiffre chiffre(plat::ToUtf8(ACle));
  return Enveloppe(HashageMD5Unicode(ATexte + ACle), ATexte.size(),
                   Hexa(chiffre.Blocs(CompleterOctetsNuls(plat::ToUtf8(ATexte)), true)));
}

Chaine TCryptageInternet::FluxDecrypteStringUtf8(const Chaine& AFlux, const Chaine& ACle) {
  Chaine digest, corps;
  size_t l;
  const Chaine flux = MajusculesAscii(AFlux);
  std::string o;
  if (!LireEnveloppe(flux, true, digest, l, corps) || !Octets(corps, o)) return Chaine();
  TChiffre chiffre(plat::ToUtf8(ACle));
  const Chaine r = Garder(plat::FromUtf8(chiffre.Blocs(std::move(o), false)), l);
  return HashageMD5Unicode(r + ACle) == digest ? r : Chaine();
}

Chaine TCryptageInternet::FluxStringToHexadecimal(const Chaine& ATexte, const Chaine& ACle) {
  return Enveloppe(HashageMd5AnsiStringAvecTranstypage(ATexte + ACle), ATexte.size(),
                   CodageStringToHexadecimal(CompleterParZeros(ATexte)));
}

Chaine TCryptageInternet::FluxHexadecimalToString(const Chaine& AFlux, const Chaine& ACle) {
  Chaine digest, corps;
  size_t l;
  if (!LireEnveloppe(AFlux, true, digest, l, corps)) return Chaine();
  const Chaine r = Garder(CodageHexadecimalToString(corps), l);
  if (r.empty()) return Chaine();
  return HashageMd5AnsiStringAvecTranstypage(r + ACle) == MajusculesAscii(digest) ? r : Chaine();
}

Chaine TCryptageInternet::FluxServeurVersClientLeger(const Chaine& ATexte, const Chaine& ACle) {
  Chaine corps = ATexte;
  for (size_t i = 0; i < corps.size(); ++i) corps[i] = static_cast<char16_t>(corps[i] + (i % 2 ? 2 : 1));
  return Enveloppe(HashageMD5Unicode(ATexte + ACle), ATexte.size(), corps);
}

Chaine TCryptageInternet::FluxClientLegerVersServeur(const Chaine& AFlux, const Chaine& ACle) {
  Chaine digest, corps;
  size_t l;
  if (!LireEnveloppe(AFlux, false, digest, l, corps)) return Chaine();
  for (size_t i = 0; i < corps.size(); ++i) corps[i] = static_cast<char16_t>(corps[i] - (i % 2 ? 2 : 1));
  const Chaine r = Garder(corps, l);
  return HashageMD5Unicode(r + ACle) == MajusculesAscii(digest) ? r : Chaine();
}

Chaine TCryptageInternet::FluxCrypteStringWebService(const Chaine& ATexte, const Chaine& ACle) {
  TChiffre chiffre(plat::ToUtf8(ACle));
  return Enveloppe(HashageMd5AnsiStringAvecTranstypageLowerCase(ATexte), ATexte.size(),
                   plat::FromUtf8(plat::Base64Encode(chiffre.Blocs(plat::ToAnsi(CompleterParZeros(ATexte)), true))));
}

Chaine TCryptageInternet::FluxDecrypteStringWebService(const Chaine& AFlux, const Chaine& ACle) {
  Chaine digest, corps;
  size_t l;
  std::string o;
  if (!LireEnveloppe(AFlux, false, digest, l, corps) || !plat::Base64Decode(plat::ToUtf8(corps), o)) return Chaine();
  if (o.empty() || o.size() % KBloc || (o.size() > l ? o.size() - l : l - o.size()) >= KBloc) return Chaine();
  TChiffre chiffre(plat::ToUtf8(ACle));
  const Chaine r = Garder(plat::FromAnsi(chiffre.Blocs(std::move(o), false)), l);
  return HashageMd5AnsiStringAvecTranstypageLowerCase(r) == digest ? r : Chaine();
}

void TCryptageInternet::FluxByteCryptage(const TOctets& AEntree, TOctets& ASortie, const Chaine& ACle) {
  const size_t n = AEntree.size();
  Chaine longueur = plat::UIntToStr(n);
  if (longueur.size() < 8) longueur.insert(0, 8 - longueur.size(), u'0');
  std::string entete = plat::ToUtf8(GenererAleas(8) + longueur);
  entete.resize(KBloc);
  ASortie.assign(n % KBloc == 0 ? n + KBloc : (n / KBloc + 2) * KBloc, 0);
  std::copy(AEntree.begin(), AEntree.end(), ASortie.begin() + KBloc);
  std::copy(entete.begin(), entete.end(), ASortie.begin());
  TChiffre chiffre(plat::ToUtf8(ACle));
  for (size_t i = 0; i < ASortie.size(); i += KBloc) chiffre.Chiffrer(&ASortie[i], &ASortie[i]);
}

bool TCryptageInternet::FluxByteDeCryptage(const TOctets& AEntree, TOctets& ASortie, const Chaine& ACle) {
  ASortie.clear();
  if (AEntree.size() < KBloc) return false;
  TChiffre chiffre(plat::ToUtf8(ACle));
  uint8_t entete[KBloc];
  chiffre.Dechiffrer(AEntree.data(), entete);
  const Chaine texte = plat::FromUtf8(std::string_view(reinterpret_cast<const char*>(entete), KBloc));
  int64_t l = 0;
  if (texte.size() < 8 || !plat::TryStrToInt64(texte.substr(texte.size() - 8), l) || l < 0) l = 0;
  const size_t blocs = (static_cast<size_t>(l) + KBloc - 1) / KBloc;
  // The length comes from the data: it must fit in what follows the header.
  if (blocs > (AEntree.size() - KBloc) / KBloc) return false;
  ASortie.resize(blocs * KBloc);
  for (size_t i = 0; i < blocs; ++i) chiffre.Dechiffrer(&AEntree[(i + 1) * KBloc], &ASortie[i * KBloc]);
  ASortie.resize(static_cast<size_t>(l));
  return true;
}

Chaine TCryptageInternet::CryptageStringService(const Chaine& ATexte, bool ACrypter) {
  const Chaine& base = ParametresCryptage().CleBaseService;
  std::array<Chaine, KToursService + 1> cles;
  cles[0] = base;
  for (int r = 1; r <= KToursService; ++r) cles[r] = CleTour(cles[r - 1], r, base);
  if (ACrypter) {
    Chaine s = FluxCrypteString(ATexte, base) + u"000000";
    for (int r = 1; r <= KToursService; ++r)
      s = DechiffrerTexteParBlocs(ChiffrerTexteParBlocs(s, cles[r - 1]), cles[r]);
    return CodageStringToHexadecimal(s);
  }
  Chaine s = CodageHexadecimalToString(ATexte);
  for (int r = KToursService; r >= 1 && !s.empty(); --r)
    s = DechiffrerTexteParBlocs(ChiffrerTexteParBlocs(s, cles[r]), cles[r - 1]);
  if (s.size() < 6) return Chaine();
  s.resize(s.size() - 6);
  return FluxDecrypteString(s, base);
}

bool TCryptageInternet::Autotest() {
  Chaine echantillon;
  for (char16_t c = 123; c <= 255; ++c) echantillon += c;
  const Chaine& cle = ParametresCryptage().CleAutotest;
  return FluxDecrypteStringUtf8(FluxCrypteStringUtf8(echantillon, cle), cle) == echantillon;
}
