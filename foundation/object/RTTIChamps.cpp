/*
 * Describes the fields of a record from its type information, then uses that description to show,
 * compare and order raw record contents. CreerInfosChamps flattens a record type into a list of
 * fields with absolute offsets, nested records and the cells of arrays indexed by an enumeration
 * included; TInfosChamps finds them by name and applies them to a data pointer.
 * TypeComparateurChamps picks some of those fields as a sort key, and TDebugStream carries their
 * texts as length-prefixed strings. Data pointers must address a record of the described type, as
 * nothing here checks it.
 */
#include "foundation/object/RTTIChamps.h"

#include <algorithm>
#include <cstring>

#include "foundation/object/Possede.h"
#include "foundation/object/Ressources.h"
#include "foundation/text/ChaineCompacte.h"
#include "platform/locale/Collation.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {

ZV_RESSOURCE(SStrContenuInvalide, u"<Invalide, exception dans TInfoChamp.StrContenuChamp>");
ZV_RESSOURCE(SContenuInexistant, u"<>");
ZV_RESSOURCE(SChampInexistant,
             u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ");
ZV_RESSOURCE(SChampSansComparateur, u"Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"");

// True for a one-dimensional static array whose index type is an enumeration, the one array form
// whose cells become fields of their own.
bool IndexeParEnumeration(PTypeInfo t) {
  return t && t->Kind == tkArray && t->Dimensions.size() == 1 && t->Dimensions[0] &&
         t->Dimensions[0]->Kind == tkEnumeration;
}

}  // namespace

// ---------------------------------------------------------------------------

TInfoChamp::TInfoChamp(Chaine ANomChamp, TInfoChamp* AParent, int32_t AOffset, PTypeInfo ATypeInfo, int32_t ASize)
    : FNomChamp(std::move(ANomChamp)),
      FParent(AParent),
      FOffset(AOffset),
      FSize(ATypeInfo ? ASize : -1),
      FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->Kind : tkUnknown),
      FComparateur(TInfosGlobalesComparateurs::GetInfo(ATypeInfo, FSize)),
      FStringRepr(TInfosGlobalesStringRepr::GetInfo(ATypeInfo, FSize)) {}

Chaine TInfoChamp::StrContenuChamp(const void* AData) const {
  try {
    const char* p = static_cast<const char*>(AData) + FOffset;
    // A registered text representation wins over the generic rendering from the type information;
    // a field with neither shows as a question mark.
    if (FStringRepr) return FStringRepr->ToStringRepr(p);
    if (FTypeInfo) return FTypeInfo->ValeurEnTexte(p);
    return u"?";
  } catch (...) {
    // A field that cannot be shown says so instead.
    return LoadResString(SStrContenuInvalide);
  }
}

// For example "Total @8 : tkInteger", the offset being counted from the start of the outermost
// record.
Chaine TInfoChamp::ToString() const { return FNomChamp + u" @" + plat::IntToStr(FOffset) + u" : " + NomTypeKind(FTypeKind); }

bool TInfoChamp::EstSecret() const {
  // Secrecy is inherited: a field inside a secret record, or a cell of a secret array, is secret
  // even when its own attribute is not set.
  for (const TInfoChamp* c = this; c; c = c->FParent)
    if (c->FAttributs.Secret) return true;
  return false;
}

Chaine TInfoChamp::StrContenuAffiche(const void* AData) const {
  // The value is not even read when the field is secret, so the mask has the same length whatever
  // it hides.
  return EstSecret() ? Chaine(u"***") : StrContenuChamp(AData);
}

bool TInfoChamp::Parent_Has_Repr() const {
  // Starts at the parent, so a field's own representation does not count.
  for (const TInfoChamp* p = FParent; p; p = p->FParent)
    if (p->FStringRepr) return true;
  return false;
}

// ---------------------------------------------------------------------------

void TDebugStream::AjouterChaine(const Chaine& AChaine) {
  std::string u = plat::ToUtf8(AChaine);
  // The prefix counts UTF-8 bytes, not characters, and is written low byte first whatever the
  // machine: a lone "é" gives 02 00 00 00 C3 A9.
  uint32_t n = static_cast<uint32_t>(u.size());
  uint8_t compte[4];
  for (int i = 0; i < 4; ++i) compte[i] = static_cast<uint8_t>((n >> (8 * i)) & 0xFF);
  WriteBuffer(compte, 4);
  WriteBuffer(u.data(), static_cast<int64_t>(u.size()));
}

// Reads back what AjouterChaine writes. Damaged or truncated input raises nothing: reading stops
// at the first entry that does not fit, and the strings decoded before it are returned.
std::vector<Chaine> TDebugStream::Decoder(const void* ABytes, int64_t ATaille) {
  std::vector<Chaine> r;
  const unsigned char* o = static_cast<const unsigned char*>(ABytes);
  int64_t pos = 0;
  while (ATaille - pos >= 2) {
    if (ATaille - pos < 4) break;
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= uint32_t{o[pos + i]} << (8 * i);
    int32_t compte = static_cast<int32_t>(n);
    // A prefix of 0x80000000 or more turns negative here and would pass the size test below, so it
    // has to be refused first.
    if (compte < 0) break;
    pos += 4;
    if (compte > ATaille - pos) break;
    r.push_back(plat::FromUtf8(std::string_view(reinterpret_cast<const char*>(o + pos), static_cast<size_t>(compte))));
    pos += compte;
  }
  return r;
}

// ---------------------------------------------------------------------------

TInfosChamps::TInfosChamps() : FChamps(true) {}

// Takes charge of AChamp in both outcomes: it joins the list, or it is freed when its name is
// already present. Names are compared without regard to case, so "Total" and "TOTAL" collide.
void TInfosChamps::Ajouter(TInfoChamp* AChamp) {
  Chaine cle = plat::ToLowerInvariant(AChamp->NomChamp());
  if (FChampsParNom.count(cle)) {
    Liberer(AChamp);
    // This call must not return, since the lines below would store the pointer just freed.
    ErreurDoublonsNonAutorises();
  }
  FChamps.Add(AChamp);
  FChampsParNom.emplace(std::move(cle), AChamp);
}

TInfoChamp* TInfosChamps::GetInfoChamp(const Chaine& ANomChamp) const {
  auto it = FChampsParNom.find(plat::ToLowerInvariant(ANomChamp));
  return it == FChampsParNom.end() ? nullptr : it->second;
}

// Expands "[*]" into one lookup per value of the array's index enumeration: with values Lundi and
// Mardi, "Jours[*].Debut" looks up "Jours[Lundi].Debut" and "Jours[Mardi].Debut". Only the first
// "[*]" is expanded. A name that is not found leaves a null entry in the result, whereas an
// unknown array gives an empty result.
std::vector<TInfoChamp*> TInfosChamps::GetChamps(const Chaine& ANomChamp) const {
  size_t pos = ANomChamp.find(u"[*]");
  if (pos == Chaine::npos) return {GetInfoChamp(ANomChamp)};
  std::vector<TInfoChamp*> r;
  TInfoChamp* tableau = GetInfoChamp(ANomChamp.substr(0, pos));
  if (tableau == nullptr) return r;
  for (const Chaine& v : tableau->ValeursEnum()) {
    Chaine nom = ANomChamp;
    nom.replace(pos, 3, u"[" + v + u"]");
    r.push_back(GetInfoChamp(nom));
  }
  return r;
}

std::vector<TInfoChamp*> TInfosChamps::GetListeChamps() const {
  // The vector is a copy of the pointers; the fields remain those of this object. The order is
  // that of Ajouter, a record coming before its own fields.
  std::vector<TInfoChamp*> r;
  r.reserve(static_cast<size_t>(FChamps.Count()));
  for (int i = 0; i < FChamps.Count(); ++i) r.push_back(static_cast<TInfoChamp*>(FChamps[i]));
  return r;
}

namespace {
// Whether two values of a type differ by what they hold, never by their
// storage: texts by their characters (a compact text inline or in a block
// alike), short strings by their used characters, records field by field
// (padding aside), static and dynamic arrays element by element; other
// values by their bytes.
bool ValeursDifferentes(PTypeInfo ATypeInfo, int32_t ATaille, const char* x, const char* y) {
  // Without type information, the bytes are all there is to compare.
  if (!ATypeInfo) return std::memcmp(x, y, static_cast<size_t>(ATaille)) != 0;
  switch (ATypeInfo->Kind) {
    case tkUString:
      if (ATypeInfo->TexteCompact)
        return *reinterpret_cast<const ChaineCompacte*>(x) != *reinterpret_cast<const ChaineCompacte*>(y);
      return *reinterpret_cast<const Chaine*>(x) != *reinterpret_cast<const Chaine*>(y);
    case tkLString:
      return *reinterpret_cast<const std::string*>(x) != *reinterpret_cast<const std::string*>(y);
    case tkRecord: {
      if (const int32_t capacite = ATypeInfo->CapaciteChaineCourte(); capacite > 0) {
        // The length, then that many characters (what follows is not the text's).
        const size_t unite = ATypeInfo->FormeSimple == fsChaineCourte ? 2 : 1;
        // Both start at zero because a one-byte length fills only part of the variable.
        uint16_t lx = 0, ly = 0;
        std::memcpy(&lx, x, unite);
        std::memcpy(&ly, y, unite);
        if (lx != ly) return true;
        // A stored length above the capacity is cut to it, so the comparison stays inside the
        // string's storage.
        const size_t n = std::min<size_t>(lx, static_cast<size_t>(capacite)) * unite;
        return std::memcmp(x + unite, y + unite, n) != 0;
      }
      // A record that stands for a single value, or one with no described fields, is compared as a
      // block.
      if (ATypeInfo->FormeSimple != fsAucune || ATypeInfo->Champs.empty())
        return std::memcmp(x, y, static_cast<size_t>(ATypeInfo->Taille)) != 0;
      for (const TChampTypeInfo& f : ATypeInfo->Champs) {
        const int32_t taille = f.Type ? f.Type->Taille : 0;
        if (taille > 0 && ValeursDifferentes(f.Type, taille, x + f.Offset, y + f.Offset)) return true;
      }
      return false;
    }
    case tkArray: {
      const PTypeInfo element = ATypeInfo->TypeElement;
      if (!element || ATypeInfo->NbElements <= 0 || element->Taille <= 0)
        return std::memcmp(x, y, static_cast<size_t>(ATypeInfo->Taille)) != 0;
      for (int32_t i = 0; i < ATypeInfo->NbElements; ++i) {
        const int32_t decalage = i * element->Taille;
        if (ValeursDifferentes(element, element->Taille, x + decalage, y + decalage)) return true;
      }
      return false;
    }
    case tkDynArray: {
      const TOperationsTableauDynamique* op = ATypeInfo->TableauDynamique;
      const PTypeInfo element = ATypeInfo->TypeElement;
      if (!op || !element || element->Taille <= 0)
        return std::memcmp(x, y, static_cast<size_t>(ATaille)) != 0;
      // The variable holds a handle to the elements, so lengths and elements are reached through
      // the type's operations; two separate arrays with equal elements are equal.
      const size_t n = op->Longueur(x);
      if (n != op->Longueur(y)) return true;
      const char* ex = static_cast<const char*>(op->Elements(x));
      const char* ey = static_cast<const char*>(op->Elements(y));
      for (size_t i = 0; i < n; ++i) {
        const size_t decalage = i * static_cast<size_t>(element->Taille);
        if (ValeursDifferentes(element, element->Taille, ex + decalage, ey + decalage)) return true;
      }
      return false;
    }
    default:
      return std::memcmp(x, y, static_cast<size_t>(ATaille)) != 0;
  }
}
}  // namespace

// Gives the fields whose values differ, in list order. Records are listed beside their own fields,
// so a change in "Adresse.Ville" reports both "Adresse" and "Adresse.Ville".
std::vector<TInfoChamp*> TInfosChamps::CompareContenus(const void* AContenu1, const void* AContenu2) const {
  std::vector<TInfoChamp*> r;
  const char* a = static_cast<const char*>(AContenu1);
  const char* b = static_cast<const char*>(AContenu2);
  for (TInfoChamp* c : GetListeChamps()) {
    // A size of -1 marks a field without type information, for which there is no length to
    // compare.
    if (c->Size() < 0) continue;
    if (ValeursDifferentes(c->GetTypeInfo(), c->Size(), a + c->Offset(), b + c->Offset())) r.push_back(c);
  }
  return r;
}

std::vector<Chaine> TInfosChamps::StrContenu(const void* AData, bool AAvecNomChamp) const {
  std::vector<Chaine> r;
  for (TInfoChamp* c : GetListeChamps())
    r.push_back(AAvecNomChamp ? c->NomChamp() + u":" + c->StrContenuAffiche(AData) : c->StrContenuAffiche(AData));
  return r;
}

namespace {
bool PasseFiltre(const TInfoChamp* c, TypeModeFiltreChamps f) {
  // The standard mode keeps each field. The other modes drop whatever lies inside a field that has
  // its own representation, already shown as a whole, and drop records without one, since their
  // fields are shown separately.
  if (f != mfStd) return true;
  if (c->Parent_Has_Repr()) return false;
  return c->StringRepr() != nullptr || c->TypeKind() != tkRecord;
}
}  // namespace

// This method and the next two go through the same fields with the same filter, so for equal
// filters the names, the contents and the placeholders match one for one. A change to the
// selection has to reach all three.
void TInfosChamps::AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
  for (TInfoChamp* c : GetListeChamps())
    if (PasseFiltre(c, AFiltre)) AListe.AjouterChaine(c->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* AData, TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
  for (TInfoChamp* c : GetListeChamps())
    if (PasseFiltre(c, AFiltre)) AListe.AjouterChaine(c->StrContenuAffiche(AData));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
  // Writes a placeholder for each field where there is no record to read, keeping the number of
  // entries unchanged.
  for (TInfoChamp* c : GetListeChamps())
    if (PasseFiltre(c, AFiltre)) AListe.AjouterChaine(LoadResString(SContenuInexistant));
}

// Walks depth first, adding each field before going into it. ABase is the absolute offset of X in
// the outermost record and APrefixe the path to it with its final dot, so a field at 4 in a record
// at 8 is registered at 12. A null type or one that is not a record adds nothing.
void TInfosChamps::Parcourir(PTypeInfo X, TInfoChamp* AParent, int32_t ABase, const Chaine& APrefixe) {
  if (X == nullptr || X->Kind != tkRecord) return;
  for (const TChampTypeInfo& f : X->Champs) {
    TInfoChamp* champ = Creer<TInfoChamp>(APrefixe + f.Nom, AParent, ABase + f.Offset, f.Type, f.Type ? f.Type->Taille : -1);
    champ->FAttributs = f.Attributs;
    // From here the list holds the field, and the pointer is used further only because Ajouter did
    // not raise.
    Ajouter(champ);
    PTypeInfo t = f.Type;
    // A record that is one value (a short string, a week set) is one field.
    if (t && t->Kind == tkRecord && t->FormeSimple == fsAucune)
      Parcourir(t, champ, champ->Offset(), champ->NomChamp() + u".");
    if (!IndexeParEnumeration(t)) continue;
    champ->FValeursEnum = t->Dimensions[0]->NomsValeurs;
    PTypeInfo element = t->TypeElement;
    // The distance between two cells is the element's size or, when the element type is not
    // described, the array's size shared among its elements: 12 bytes for 3 elements give 4. An
    // array without elements gives 0 and avoids the division.
    int32_t pas = element ? element->Taille : (t->NbElements > 0 ? t->Taille / t->NbElements : 0);
    for (size_t i = 0; i < champ->FValeursEnum.size(); ++i) {
      // With the array at offset 16 and a step of 4, the third cell, i = 2, is placed at 24. Its
      // parent is the array's field, so it inherits secrecy from it.
      TInfoChamp* cellule = Creer<TInfoChamp>(champ->NomChamp() + u"[" + champ->FValeursEnum[i] + u"]", champ,
                                              champ->Offset() + static_cast<int32_t>(i) * pas, element,
                                              element ? element->Taille : -1);
      Ajouter(cellule);
      // Does nothing unless the element is a record, whose fields then get names such as
      // "Jours[Lundi].Debut".
      Parcourir(element, cellule, cellule->Offset(), cellule->NomChamp() + u".");
    }
  }
}

TInfosChamps* CreerInfosChamps(PTypeInfo ATypeInfo) {
  // The handle frees the half-built description if the walk raises, for instance on a duplicate
  // name. On success the caller receives the object and must free it.
  TPossede<TInfosChamps> c = CreerPossede<TInfosChamps>();
  c->Parcourir(ATypeInfo, nullptr, 0, Chaine());
  return c.Detacher();
}

Chaine TInfosChamps::ToString() const {
  Chaine r;
  for (TInfoChamp* c : GetListeChamps()) r += c->ToString() + u"; ";
  return r;
}

// ---------------------------------------------------------------------------

TypeComparateurChamps::TypeComparateurChamps(const std::vector<Chaine>& ANomsChamps, const TInfosChamps* AInfos,
                                             TChoixComparateurChamp AChoix) {
  Initialiser(ANomsChamps, AInfos, AChoix);
}

TypeComparateurChamps::TypeComparateurChamps(const std::vector<TInfoChamp*>& AChamps)
    : FNbChamps(static_cast<int32_t>(AChamps.size())) {
  // Null entries are kept so that positions match the list given; they take no part in the
  // ordering and ToStr shows them as nil.
  for (TInfoChamp* c : AChamps)
    FComparateurs.push_back(TypeComparateur{c, c ? c->Offset() : 0, c ? c->Comparateur() : nullptr, false});
}

// Resolves each name to an offset and a comparison function, once, so that Comparer does no
// lookup. A leading "!" reverses the order of that field: "!Date" sorts Date downwards. An unknown
// field or one without a comparison function raises.
void TypeComparateurChamps::Initialiser(const std::vector<Chaine>& ANomsChamps, const TInfosChamps* AInfos,
                                        TChoixComparateurChamp AChoix) {
  FNbChamps = static_cast<int32_t>(ANomsChamps.size());
  FComparateurs.assign(ANomsChamps.size(), TypeComparateur{});
  for (size_t i = 0; i < ANomsChamps.size(); ++i) {
    Chaine nom = ANomsChamps[i];
    TypeComparateur& k = FComparateurs[i];
    if (!nom.empty() && nom[0] == u'!') {
      k.FInverse = true;
      nom.erase(0, 1);
    }
    // With no description given, each name counts as missing and the first one raises.
    k.FField = AInfos ? AInfos->GetInfoChamp(nom) : nullptr;
    if (k.FField == nullptr) {
      // Clearing the count before raising keeps Comparer, GetChamps and ToStr away from the
      // entries that are only partly filled.
      FNbChamps = 0;
      throw EExceptionErreurCreationIndex(plat::Format(LoadResString(SChampInexistant), {nom}));
    }
    k.FOffset = k.FField->Offset();
    // When the caller supplies a choice, it replaces the field's own function altogether: a null
    // answer raises below instead of falling back.
    k.FComparateur = AChoix ? AChoix(*k.FField) : k.FField->Comparateur();
    if (k.FComparateur == nullptr) {
      FNbChamps = 0;
      throw EExceptionErreurCreationIndex(plat::Format(LoadResString(SChampSansComparateur), {nom}));
    }
  }
}

int32_t TypeComparateurChamps::Comparer(const void* A, const void* B, int32_t ANbChamps) const {
  // A smaller ANbChamps compares on the leading fields alone, as for a search on part of a key.
  // With three fields, 2 uses the first two, while 0, a negative number or 5 uses all three.
  int32_t n = (ANbChamps > 0 && ANbChamps < FNbChamps) ? ANbChamps : FNbChamps;
  const char* a = static_cast<const char*>(A);
  const char* b = static_cast<const char*>(B);
  for (int32_t i = 0; i < n; ++i) {
    const TypeComparateur& k = FComparateurs[static_cast<size_t>(i)];
    if (k.FComparateur == nullptr) continue;  // a missing field orders nothing
    int32_t r = k.FComparateur(a + k.FOffset, b + k.FOffset);
    // The first field that differs decides. The reversed result is built from the sign, because
    // negating the smallest int32_t would overflow.
    if (r != 0) return k.FInverse ? (r < 0 ? 1 : -1) : r;
  }
  return 0;
}

// The pointers are those of the description the fields came from, so it must still exist when they
// are used; entries may be null after construction from a list of fields.
std::vector<TInfoChamp*> TypeComparateurChamps::GetChamps() const {
  std::vector<TInfoChamp*> r;
  for (int32_t i = 0; i < FNbChamps; ++i) r.push_back(FComparateurs[static_cast<size_t>(i)].FField);
  return r;
}

// Gives the key in the notation Initialiser reads, for example "[Nom, !Date]". It reads the names
// from the fields themselves, unlike Comparer, which works from the copied offsets and functions.
Chaine TypeComparateurChamps::ToStr() const {
  Chaine r = u"[";
  for (int32_t i = 0; i < FNbChamps; ++i) {
    const TypeComparateur& k = FComparateurs[static_cast<size_t>(i)];
    if (i) r += u", ";
    if (k.FField == nullptr)
      r += u"(nil)";
    else
      r += (k.FInverse ? u"!" : u"") + k.FField->NomChamp();
  }
  return r + u"]";
}
