/*
 * Writes a property tree as nested tag-length-value blocks on a stream and parses such blocks
 * back. TEcrivain and TLecteur mirror each other: `Arbre` handles a block's header and count,
 * `Entree` handles one entry, and a sub-tree tag sends `Entree` back into `Arbre`. The two sides
 * share the header constant and the kind ordinals but not the layout code, so a change of layout
 * has to be made in both. The static entry points make a saver for one call and go through the
 * same virtual methods.
 */
#include "foundation/props/TSauvegardeurTLV.h"

#include <cfloat>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/object/Possede.h"
#include "foundation/object/Ressources.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

// The values given to plat::Format where a message is thrown must match its %d and %s in number,
// order and kind.
ZV_RESSOURCE(SauvegardeurTLV_RS_NomVide, u"EcrireTLV : écriture d'une propriété de nom vide");
ZV_RESSOURCE(SauvegardeurTLV_RS_TagInconnu_D, u"Tag de type %d inconnu dans EcrireTLV");
ZV_RESSOURCE(SauvegardeurTLV_RS_Header_SS, u"Header \"%s\" non respecté, trouvé $%s");
ZV_RESSOURCE(SauvegardeurTLV_RS_NombreNegatif_D, u"Corruption : header indique %d propriétés");
ZV_RESSOURCE(SauvegardeurTLV_RS_NomDePropriete, u"Corruption : nom de propriété vide");
ZV_RESSOURCE(SauvegardeurTLV_RS_TailleNegative, u"Corruption : taille de propriété vide");
ZV_RESSOURCE(SauvegardeurTLV_RS_TropProfond, u"Corruption : sous-propriétés imbriquées trop profondément");

namespace {

using TValeur = TProprietes::TypeValeurProp;

constexpr std::string_view KEntete = "TLVtlv";
constexpr uint8_t KTagSousArbre = TProprietes::tvProprietes;

// Ten raw bytes are copied out of and into a long double, so a platform with another format must
// stop at compile time rather than store bytes that mean something else.
static_assert(LDBL_MANT_DIG == 64, "the Extended kind is the x87 80-bit format");
constexpr size_t KTailleExtended = 10;

// The value size of each fixed-size kind; 0 for the others.
constexpr int32_t TailleFixe(uint8_t ATag) {
  switch (ATag) {
    case TProprietes::tvInteger:
    case TProprietes::tvCardinal: return 4;
    case TProprietes::tvInt64:
    case TProprietes::tvTDateTime: return 8;
    case TProprietes::tvExtended: return static_cast<int32_t>(KTailleExtended);
    case TProprietes::tvBoolean: return 1;
    case TProprietes::tvSet: return 32;
    // Strings, blobs, sub-trees and unknown tags get 0, which turns off the reader's size
    // comparison for them.
    default: return 0;
  }
}

[[noreturn]] void Erreur(const TChaineRessource& AMessage) { throw EExceptionSauvegardeurTLV(LoadResString(AMessage)); }

// ---- Writing ----

class TEcrivain {
 public:
  explicit TEcrivain(TStream* AFlux) : FFlux(AFlux) {}

  // The count goes out before the entries, so the tree must not change while it is written. An
  // empty tree still takes ten bytes: the header and a zero count.
  void Arbre(TProprietes* AProps) {
    Octets(KEntete.data(), KEntete.size());
    const int32_t n = AProps->NbProprietes();
    Entier(n);
    for (int32_t i = 0; i < n; ++i) {
      Chaine nom;
      TValeur v;
      AProps->GetPropNumero(i, nom, v);
      Entree(nom, v);
    }
  }

 private:
  void Entree(const Chaine& ANom, const TValeur& AValeur) {
    const std::string nom = plat::ToUtf8(ANom);
    // Checked before any byte of this entry goes out, because the reader refuses a name length
    // below 1. The block's header, count and earlier entries are already on the stream by then.
    if (nom.empty()) Erreur(SauvegardeurTLV_RS_NomVide);
    const uint8_t tag = AValeur.TypeProp;
    if (tag >= TProprietes::NbTypesProp)
      throw EExceptionSauvegardeurTLV(plat::Format(LoadResString(SauvegardeurTLV_RS_TagInconnu_D), {int{tag}}));
    // The length is in UTF-8 bytes, not characters: a name "é" is stored with length 2.
    Entier(static_cast<int32_t>(nom.size()));
    Octets(nom.data(), nom.size());
    Octets(&tag, 1);
    switch (AValeur.TypeProp) {
      // The bit pattern is stored unchanged: -7 is 0xFFFFFFF9 and goes out as F9 FF FF FF.
      case TProprietes::tvInteger: Champ(Le(static_cast<uint64_t>(static_cast<uint32_t>(AValeur.VInteger)), 4)); break;
      case TProprietes::tvCardinal: Champ(Le(AValeur.VCardinal, 4)); break;
      case TProprietes::tvInt64: Champ(Le(static_cast<uint64_t>(AValeur.VInt64), 8)); break;
      case TProprietes::tvExtended: {
        char x[sizeof(long double)];
        // A long double takes more room in memory than the ten bytes that carry its value. The
        // rest is padding with no defined content and stays out of the file.
        std::memcpy(x, &AValeur.VExtended, sizeof x);
        Champ(std::string(x, KTailleExtended));
        break;
      }
      case TProprietes::tvString: Champ(AValeur.VString); break;
      case TProprietes::tvBoolean: Champ(std::string(1, AValeur.VBoolean ? '\1' : '\0')); break;
      case TProprietes::tvProprietes: Arbre(AValeur.VProprietes); break;
      case TProprietes::tvSet:
        Champ(std::string(reinterpret_cast<const char*>(AValeur.VSet.data()), AValeur.VSet.size()));
        break;
      case TProprietes::tvBlob:
        // An empty blob gives a size field of 0 and no bytes, and VBuffer is not touched, so it
        // may be null.
        Champ(AValeur.VTaille > 0
                  ? std::string(reinterpret_cast<const char*>(AValeur.VBuffer), static_cast<size_t>(AValeur.VTaille))
                  : std::string());
        break;
      case TProprietes::tvTDateTime: {
        uint64_t bits;
        // Copies the bits of the double without converting the number; the reader does the same
        // the other way round.
        std::memcpy(&bits, &AValeur.VTDateTime, sizeof bits);
        Champ(Le(bits, 8));
        break;
      }
    }
  }

  // Low byte first whatever the machine's own order: byte i is the value shifted right by 8 * i,
  // so 0x0102 on 4 bytes gives 02 01 00 00.
  static std::string Le(uint64_t AValeur, size_t ATaille) {
    std::string s(ATaille, '\0');
    for (size_t i = 0; i < ATaille; ++i) s[i] = static_cast<char>(AValeur >> (8 * i));
    return s;
  }
  void Entier(int32_t AValeur) {
    std::string s = Le(static_cast<uint32_t>(AValeur), 4);
    Octets(s.data(), s.size());
  }
  // The size field, then the value bytes.
  void Champ(const std::string& AValeur) {
    Entier(static_cast<int32_t>(AValeur.size()));
    Octets(AValeur.data(), AValeur.size());
  }
  void Octets(const void* ADonnees, size_t ATaille) {
    FFlux->WriteBuffer(ADonnees, static_cast<int64_t>(ATaille));
  }

  TStream* FFlux;
};

// ---- Reading ----

class TLecteur {
 public:
  explicit TLecteur(TStream* AFlux) : FFlux(AFlux) {}

  // AProps is emptied before the header is compared, so a wrong header leaves an empty tree.
  // AProfondeur is the level of this tree, 0 for the outermost one. Bytes after the last entry
  // stay unread, which lets several blocks follow one another on a stream.
  int32_t Arbre(TProprietes* AProps, int AProfondeur) {
    AProps->Vider();
    std::string entete = Octets(KEntete.size());
    if (entete != KEntete) {
      // The bytes found may not be text, so the message shows them in hexadecimal: "ABCDEF"
      // appears as 414243444546.
      Chaine hexa;
      for (unsigned char c : entete) hexa += plat::IntToHex(uint32_t{c}, 2);
      throw EExceptionSauvegardeurTLV(
          plat::Format(LoadResString(SauvegardeurTLV_RS_Header_SS), {plat::FromUtf8(KEntete), hexa}));
    }
    // The count sizes no allocation. One larger than the entries present ends in the stream's read
    // error, when the next field comes up short.
    const int32_t n = Entier();
    if (n < 0)
      throw EExceptionSauvegardeurTLV(plat::Format(LoadResString(SauvegardeurTLV_RS_NombreNegatif_D), {n}));
    int32_t ignorees = 0;
    for (int32_t i = 0; i < n; ++i) ignorees += Entree(AProps, AProfondeur);
    return ignorees;
  }

 private:
  // Reads one entry into AProps; answers the entries skipped.
  int32_t Entree(TProprietes* AProps, int AProfondeur) {
    const int32_t longueur = Entier();
    if (longueur < 1) Erreur(SauvegardeurTLV_RS_NomDePropriete);
    const Chaine nom = plat::FromUtf8(Octets(static_cast<size_t>(longueur)));
    const uint8_t tag = static_cast<uint8_t>(Octets(1)[0]);
    // The level of an entry that is stored, and of the nested block it may
    // hold.
    const int32_t niveau = TSauvegardeur::NiveauDuNom(AProfondeur, nom) + (tag == KTagSousArbre ? 1 : 0);
    const bool tropProfond = niveau > TSauvegardeur::KProfondeurMax;

    // Tested before any size is read: a sub-tree's tag is followed directly by the nested header,
    // whose first four bytes would otherwise be taken for a size.
    if (tag == KTagSousArbre) {
      // Refused before the recursion, so the depth of the reader's own calls is bounded along with
      // that of the tree.
      if (tropProfond) Erreur(SauvegardeurTLV_RS_TropProfond);
      TPossede<TProprietes> sous = CreerPossede<TProprietes>();
      // The sub-tree is attached to AProps only once its block is fully read. A failure inside it
      // leaves the parent with its earlier entries and without this one.
      const int32_t ignorees = Arbre(sous.get(), niveau);
      AProps->SetValeur(nom, Creer<TProprietes::TValeurProp>(TValeur::ImplicitDepuisProprietes(sous.Detacher())),
                        false);
      return ignorees;
    }

    const int32_t taille = Entier();
    if (taille < 0) Erreur(SauvegardeurTLV_RS_TailleNegative);
    const int32_t fixe = TailleFixe(tag);
    // The value is stepped over by its stored size, so that the next entry starts on the right
    // byte: an Integer stored with size 8 passes 8 bytes, not 4. The answer is 0 because only
    // unknown tags are counted.
    if (fixe != 0 && taille != fixe) {
      Passer(taille);
      return 0;
    }
    // The limit binds entries that would be stored. An unknown tag goes on to the default case and
    // is skipped however many dots its name has.
    if (tropProfond && tag < TProprietes::NbTypesProp) Erreur(SauvegardeurTLV_RS_TropProfond);
    // For a fixed-size kind the stored size is now known to equal its size in `TailleFixe`, so the
    // literal lengths below consume exactly the value.
    switch (tag) {
      case TProprietes::tvInteger:
        Stocker(AProps, nom, TValeur::ImplicitDepuisInteger(static_cast<int32_t>(Le(Octets(4)))));
        return 0;
      case TProprietes::tvCardinal:
        Stocker(AProps, nom, TValeur::ImplicitDepuisCardinal(static_cast<uint32_t>(Le(Octets(4)))));
        return 0;
      case TProprietes::tvInt64:
        Stocker(AProps, nom, TValeur::ImplicitDepuisInt64(static_cast<int64_t>(Le(Octets(8)))));
        return 0;
      case TProprietes::tvExtended: {
        long double x = 0;
        // The temporary string lives until the end of the statement, so its bytes stay valid
        // during the copy.
        std::memcpy(&x, Octets(KTailleExtended).data(), KTailleExtended);
        Stocker(AProps, nom, TValeur::ImplicitDepuisExtended(x));
        return 0;
      }
      case TProprietes::tvString:
        Stocker(AProps, nom, TValeur::ImplicitDepuisChaine(plat::FromUtf8(Octets(static_cast<size_t>(taille)))));
        return 0;
      case TProprietes::tvBoolean:
        Stocker(AProps, nom, TValeur::ImplicitDepuisBoolean(Octets(1)[0] != 0));
        return 0;
      case TProprietes::tvSet: {
        std::string octets = Octets(32);
        AProps->SetValeur(nom, TProprietes::TValeurProp::CreateSet(octets.data(), 32), false);
        return 0;
      }
      case TProprietes::tvBlob: {
        std::string octets = Octets(static_cast<size_t>(taille));
        AProps->SetValeur(nom, TProprietes::TValeurProp::CreateBlob(octets.data(), taille), false);
        return 0;
      }
      case TProprietes::tvTDateTime: {
        uint64_t bits = Le(Octets(8));
        double d;
        std::memcpy(&d, &bits, sizeof d);
        Stocker(AProps, nom, TValeur::ImplicitDepuisDateTime(TDateTime(d)));
        return 0;
      }
      // The one place where a skipped entry is counted; each enclosing `Arbre` adds the 1 to its
      // own sum on the way out.
      default:
        Passer(taille);
        return 1;
    }
  }

  static void Stocker(TProprietes* AProps, const Chaine& ANom, const TValeur& AValeur) {
    AProps->SetValeur(ANom, Creer<TProprietes::TValeurProp>(AValeur), false);
  }

  // Goes from the last byte to the first, so the first ends lowest: 02 01 00 00 gives 0x0102.
  // Eight bytes are the most that fit.
  static uint64_t Le(const std::string& AOctets) {
    uint64_t v = 0;
    for (size_t i = AOctets.size(); i-- > 0;) v = (v << 8) | static_cast<unsigned char>(AOctets[i]);
    return v;
  }
  // FF FF FF FF comes out as -1, which is what lets the callers recognise a bad count, length or
  // size by its sign.
  int32_t Entier() { return static_cast<int32_t>(static_cast<uint32_t>(Le(Octets(4)))); }

  // Exactly ATaille bytes; a size beyond what the stream still holds is
  // refused before anything is allocated.
  std::string Octets(size_t ATaille) {
    // Lengths and sizes from the file had their sign checked by the caller, so a negative one does
    // not arrive here as a huge size_t.
    if (static_cast<int64_t>(ATaille) > FFlux->Restant()) ErreurLectureFlux();
    std::string s(ATaille, '\0');
    FFlux->ReadBuffer(s.data(), static_cast<int64_t>(ATaille));
    return s;
  }
  // Checks the bound as `Octets` does, so a value cut short is an error even when it is only being
  // skipped.
  void Passer(int32_t ATaille) {
    if (ATaille > FFlux->Restant()) ErreurLectureFlux();
    FFlux->Seek(ATaille, TSeekOrigin::soCurrent);
  }

  TStream* FFlux;
};

// A saver made on the stream for one call and freed after it.
template <class F>
int32_t PourUnAppel(TStream* AStream, F AAppel) {
  // The destructor frees the saver when AAppel throws as well as when it returns.
  struct TGarde {
    TSauvegardeurTLV* S;
    ~TGarde() { Liberer(S); }
  } garde{Creer<TSauvegardeurTLV>(AStream)};
  return AAppel(garde.S);
}

}  // namespace

int32_t TSauvegardeurTLV::Lire(TProprietes* AProps) {
  TLecteur lecteur(FSTream);
  return lecteur.Arbre(AProps, 0);
}

void TSauvegardeurTLV::Ecrire(TProprietes* AProps) {
  if (!AProps) return;
  TEcrivain(FSTream).Arbre(AProps);
}

void TSauvegardeurTLV::Rewind() {
  FSTream->SetPosition(0);
}

void TSauvegardeurTLV::EcrireTLV(TProprietes* AProps, TStream* AStream) {
  PourUnAppel(AStream, [&](TSauvegardeurTLV* s) {
    s->Ecrire(AProps);
    // PourUnAppel answers an int32_t for every call; here nothing uses it.
    return 0;
  });
}

int32_t TSauvegardeurTLV::LireTLV(TProprietes* AProps, TStream* AStream) {
  return PourUnAppel(AStream, [&](TSauvegardeurTLV* s) { return s->Lire(AProps); });
}

int32_t TSauvegardeurTLV::MettreAJourTLV(TProprietes* APropsRef, TStream* AStream,
                                         TProprietes* APropsInconnues) {
  // The base class's method comes back to `Lire` of this saver, so the stream ends just past the
  // block read.
  return PourUnAppel(AStream, [&](TSauvegardeurTLV* s) { return s->MettreAJour(APropsRef, APropsInconnues); });
}
