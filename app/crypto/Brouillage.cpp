#include "app/crypto/Brouillage.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/crypto/ParametresCryptage.h"
#include "foundation/object/Ressources.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "platform/crypto/Crypto.h"
#include "platform/locale/Collation.h"
#include "platform/text/Encodings.h"

ZV_TYPEINFO(TypeMotDePasseCrypte);

namespace {

ZV_RESSOURCE(RS_TailleImpaire, u"La mémoire tampon de cryptage doit être de taille paire");
ZV_RESSOURCE(RS_HexaIncorrect, u"Valeur héxadécimale incorrecte");

constexpr size_t KTailleGraine = 4;
constexpr char16_t KChiffres[] = u"0123456789ABCDEF";

uint16_t Pas(uint16_t& x, uint16_t& y, uint16_t& i) {
  const uint16_t t = static_cast<uint16_t>(x + y + i);
  ++i;
  x = y;
  y = static_cast<uint16_t>((t << 8) | (t >> 8));
  return y;
}

Chaine Majuscules(const Chaine& s) { return plat::ToUpper(s); }

// Removes the characters up to the space (control characters included) at
// both ends.
Chaine Rogner(const Chaine& s) {
  size_t a = 0, b = s.size();
  while (a < b && s[a] <= u' ') ++a;
  while (b > a && s[b - 1] <= u' ') --b;
  return s.substr(a, b - a);
}

Chaine CouperAuNul(Chaine s) {
  const size_t p = s.find(u'\0');
  if (p != Chaine::npos) s.resize(p);
  return s;
}

template <size_t N>
void Hexa(std::array<uint8_t, N>& AValeur, const Chaine& AHexa) {
  ConvertirHexaEnBufferEx(AHexa, AValeur.data(), N);
}

}  // namespace

TSuitePseudoAleatoire::TSuitePseudoAleatoire(const uint8_t* ABuffer, size_t ATailleBuffer) {
  const auto& c = ParametresCryptage().ConstantesSuite;
  FA1 = c[0];
  FA2 = c[1];
  FB1 = c[2];
  FB2 = c[3];
  FI1 = 0;
  FI2 = 1;
  for (size_t n = 0; n < ATailleBuffer; ++n) {
    const uint16_t b = ABuffer[n];
    FA1 = static_cast<uint16_t>(Pas(FA1, FB1, FI1) + b);
    FA2 = static_cast<uint16_t>(Pas(FA1, FB2, FI1) + b);
    FB1 = static_cast<uint16_t>(Pas(FA2, FB1, FI1) + b);
    FB2 = static_cast<uint16_t>(Pas(FA2, FB2, FI1) + b);
  }
  for (auto& s : FSeed) s = Pas(FA1, FB1, FI1);
}

uint16_t TSuitePseudoAleatoire::ValeurSuivante() {
  if (FI1 == 65534) FI1 = 0;
  const uint16_t k = Pas(FA2, FB2, FI2) % FSeed.size();
  const uint16_t r = FSeed[k];
  FSeed[k] = Pas(FA1, FB1, FI1);
  return r;
}

uint32_t GraineAleatoireCryptage() {
  uint32_t v;
  plat::RandomBytes(&v, sizeof v);
  return v;
}

void AppliquerSuitePseudoAleatoire(uint8_t* ABuffer, size_t ATailleTotale, size_t ATailleGraine,
                                   bool AImpairAutorise) {
  if (ATailleTotale < ATailleGraine) return;
  const size_t partie = ATailleTotale - ATailleGraine;
  if ((partie & 1) && !AImpairAutorise) throw ERangeError(LoadResString(RS_TailleImpaire));
  const size_t n = partie / 2;
  if (n == 0) return;
  TSuitePseudoAleatoire suite(ABuffer, ATailleGraine);
  uint8_t* p = ABuffer + ATailleGraine;
  for (size_t i = 0; i < n; ++i, p += 2) {
    const uint16_t v = suite.ValeurSuivante();
    p[0] ^= static_cast<uint8_t>(v);
    p[1] ^= static_cast<uint8_t>(v >> 8);
  }
}

void CrypterBuffer(const uint8_t* ADonnees, size_t ALongueur, uint8_t* ASortie, size_t ATailleSortie,
                   bool AImpairAutorise) {
  std::memset(ASortie, 0, ATailleSortie);
  if (ATailleSortie < KTailleGraine) return;
  const uint32_t graine = GraineAleatoireCryptage();
  for (size_t i = 0; i < KTailleGraine; ++i) ASortie[i] = static_cast<uint8_t>(graine >> (8 * i));
  const size_t n = std::min(ALongueur, ATailleSortie - KTailleGraine);
  if (n) std::memcpy(ASortie + KTailleGraine, ADonnees, n);
  AppliquerSuitePseudoAleatoire(ASortie, ATailleSortie, KTailleGraine, AImpairAutorise);
}

void DecrypterBuffer(const uint8_t* AEntree, size_t ALongueur, uint8_t* ASortie, size_t ATailleSortie,
                     bool AImpairAutorise) {
  std::memset(ASortie, 0, ATailleSortie);
  if (ALongueur <= KTailleGraine) return;
  std::vector<uint8_t> copie(AEntree, AEntree + ALongueur);
  AppliquerSuitePseudoAleatoire(copie.data(), ALongueur, KTailleGraine, AImpairAutorise);
  const size_t n = std::min(ALongueur - KTailleGraine, ATailleSortie);
  std::memcpy(ASortie, copie.data() + KTailleGraine, n);
  plat::Wipe(copie.data(), copie.size());
}

void CrypterChaine(const Chaine& ATexte, uint8_t* ASortie, size_t ATaille) {
  const std::string octets = plat::ToUtf16LE(ATexte);
  CrypterBuffer(reinterpret_cast<const uint8_t*>(octets.data()), octets.size(), ASortie, ATaille, false);
}

Chaine DecrypterChaine(const uint8_t* AEntree, size_t ATaille) {
  std::vector<uint8_t> clair(ATaille);
  DecrypterBuffer(AEntree, ATaille, clair.data(), clair.size(), false);
  const size_t utiles = ATaille > KTailleGraine ? (ATaille - KTailleGraine) & ~size_t{1} : 0;
  Chaine r = CouperAuNul(plat::FromUtf16LE(std::string_view(reinterpret_cast<const char*>(clair.data()), utiles)));
  plat::Wipe(clair.data(), clair.size());
  return r;
}

std::string DecrypterChaineAnsi(const uint8_t* AEntree, size_t ATaille) {
  std::vector<uint8_t> clair(ATaille);
  DecrypterBuffer(AEntree, ATaille, clair.data(), clair.size(), true);
  std::string r(reinterpret_cast<const char*>(clair.data()), ATaille > KTailleGraine ? ATaille - KTailleGraine : 0);
  const size_t p = r.find('\0');
  if (p != std::string::npos) r.resize(p);
  plat::Wipe(clair.data(), clair.size());
  return r;
}

int ComparerBuffersCryptes(const uint8_t* ABuffer1, const uint8_t* ABuffer2, size_t ATaille) {
  if (ABuffer1 == ABuffer2 || std::memcmp(ABuffer1, ABuffer2, ATaille) == 0) return 0;
  return plat::CompareLocale(DecrypterChaine(ABuffer1, ATaille), DecrypterChaine(ABuffer2, ATaille),
                             plat::CaseMode::Insensitive);
}

Chaine ConvertirBufferEnHexa(const uint8_t* ABuffer, size_t ALongueur) {
  Chaine r;
  r.reserve(2 * ALongueur);
  for (size_t i = 0; i < ALongueur; ++i) {
    r += KChiffres[ABuffer[i] >> 4];
    r += KChiffres[ABuffer[i] & 15];
  }
  return r;
}

bool ValeurChiffreHexa(char16_t ACaractere, uint8_t& AValeur) {
  for (uint8_t i = 0; i < 16; ++i) {
    if (KChiffres[i] == ACaractere) {
      AValeur = i;
      return true;
    }
  }
  return false;
}

bool ConvertirHexaEnBuffer(const Chaine& ATexte, uint8_t* ABuffer, size_t ATaille) {
  if (ATexte.size() != 2 * ATaille) return false;
  for (size_t i = 0; i < ATaille; ++i) {
    uint8_t h, l;
    if (!ValeurChiffreHexa(ATexte[2 * i], h) || !ValeurChiffreHexa(ATexte[2 * i + 1], l)) return false;
    ABuffer[i] = static_cast<uint8_t>((h << 4) | l);
  }
  return true;
}

void ConvertirHexaEnBufferEx(const Chaine& ATexte, uint8_t* ABuffer, size_t ATaille) {
  if (!ConvertirHexaEnBuffer(ATexte, ABuffer, ATaille)) throw EConvertError(LoadResString(RS_HexaIncorrect));
}

void ConvertirChaineEnLoginCrypte(TypeLoginCrypte& ALogin, const Chaine& ATexte) {
  CrypterChaine(Majuscules(Rogner(ATexte)), ALogin.FValeurCryptee.data(), TypeLoginCrypte::Taille);
}

Chaine ConvertirLoginCrypteEnChaine(const TypeLoginCrypte& ALogin) {
  return DecrypterChaine(ALogin.FValeurCryptee.data(), TypeLoginCrypte::Taille);
}

Chaine ConvertirLoginCrypteEnHexa(const TypeLoginCrypte& ALogin) {
  return ConvertirBufferEnHexa(ALogin.FValeurCryptee.data(), TypeLoginCrypte::Taille);
}

void ConvertirHexaEnLoginCrypte(TypeLoginCrypte& ALogin, const Chaine& AHexa) { Hexa(ALogin.FValeurCryptee, AHexa); }

int ComparerLoginCrypte(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  return ComparerBuffersCryptes(A.FValeurCryptee.data(), B.FValeurCryptee.data(), TypeLoginCrypte::Taille);
}

bool LoginsCryptesEgaux(const TypeLoginCrypte& A, const TypeLoginCrypte& B) { return ComparerLoginCrypte(A, B) == 0; }

void ConvertirAncienLoginCrypte(TypeLoginCrypte& ALogin, const uint8_t* AAncien, size_t ATaille) {
  ConvertirChaineEnLoginCrypte(ALogin, plat::FromAnsi(DecrypterChaineAnsi(AAncien, ATaille)));
}

void ConvertirChaineEnMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const Chaine& ATexte) {
  ConvertirChaineEnMotDePasseCrypteSansMajuscules(AMotDePasse, Majuscules(ATexte));
}

void ConvertirChaineEnMotDePasseCrypteSansMajuscules(TypeMotDePasseCrypte& AMotDePasse, const Chaine& ATexte) {
  CrypterChaine(ATexte, AMotDePasse.FValeurCryptee.data(), TypeMotDePasseCrypte::Taille);
}

Chaine ConvertirMotDePasseCrypteEnChaine(const TypeMotDePasseCrypte& AMotDePasse) {
  return DecrypterChaine(AMotDePasse.FValeurCryptee.data(), TypeMotDePasseCrypte::Taille);
}

Chaine ConvertirMotDePasseCrypteEnHexa(const TypeMotDePasseCrypte& AMotDePasse) {
  return ConvertirBufferEnHexa(AMotDePasse.FValeurCryptee.data(), TypeMotDePasseCrypte::Taille);
}

void ConvertirHexaEnMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const Chaine& AHexa) {
  Hexa(AMotDePasse.FValeurCryptee, AHexa);
}

int ComparerMotDePasseCrypte(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B) {
  return ComparerBuffersCryptes(A.FValeurCryptee.data(), B.FValeurCryptee.data(), TypeMotDePasseCrypte::Taille);
}

void ConvertirAncienMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const uint8_t* AAncien, size_t ATaille,
                                     bool AGarderCasse) {
  Chaine texte = plat::FromAnsi(DecrypterChaineAnsi(AAncien, ATaille));
  if (texte == ParametresCryptage().SentinelleSansMotDePasse) texte.clear();
  if (AGarderCasse)
    ConvertirChaineEnMotDePasseCrypteSansMajuscules(AMotDePasse, texte);
  else
    ConvertirChaineEnMotDePasseCrypte(AMotDePasse, texte);
}

int32_t TComparerLoginCrypte::ComparerLoginsCryptes(const void* A, const void* B) {
  return ComparerLoginCrypte(*static_cast<const TypeLoginCrypte*>(A), *static_cast<const TypeLoginCrypte*>(B));
}

int32_t TComparerMotDePasseCrypte::ComparerMotDePasseCryptes(const void* A, const void* B) {
  return ComparerMotDePasseCrypte(*static_cast<const TypeMotDePasseCrypte*>(A),
                                  *static_cast<const TypeMotDePasseCrypte*>(B));
}
