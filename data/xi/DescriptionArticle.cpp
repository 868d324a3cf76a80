/*
 * Forwards the data engine's requests to the field catalogue and the key comparators, adding a few
 * type checks. The lookup and text functions accept a null catalogue and answer with an empty list
 * or nullptr.
 */
#include "data/xi/DescriptionArticle.h"

TInfosChamps* CreerInfosChampsArticle(PTypeInfo ATypeInfo) { return CreerInfosChamps(ATypeInfo); }

std::vector<TInfoChamp*> ChampsDesignes(const TInfosChamps* AInfos, const Chaine& ANomChamp) {
  // A null catalogue gives no elements at all, not a nullptr element.
  if (!AInfos) return {};
  return AInfos->GetChamps(ANomChamp);
}

TInfoChamp* ChampCardinal(const TInfosChamps* AInfos, const Chaine& ANomChamp) {
  TInfoChamp* c = AInfos ? AInfos->GetInfoChamp(ANomChamp) : nullptr;
  // The type description itself must match: a field that is merely four bytes wide does not
  // qualify.
  if (c && c->GetTypeInfo() == TypeInfo<uint32_t>()) return c;
  return nullptr;
}

bool EstChampEnumerationOctet(const TInfoChamp* AChamp) {
  // The size test excludes enumerations stored on more than one byte.
  return AChamp && AChamp->TypeKind() == tkEnumeration && AChamp->Size() == 1;
}

TypeComparateurChamps CreerComparateur(const std::vector<Chaine>& ANomsChamps, const TInfosChamps* AInfos,
                                       TChoixComparateurChamp AChoix) {
  return TypeComparateurChamps(ANomsChamps, AInfos, AChoix);
}

TypeComparateurChamps CreerComparateur(const std::vector<TInfoChamp*>& AChamps) {
  return TypeComparateurChamps(AChamps);
}

std::vector<Chaine> NomsChampsArticle(const TInfosChamps* AInfos) {
  std::vector<Chaine> r;
  if (AInfos)
    for (TInfoChamp* c : AInfos->GetListeChamps()) r.push_back(c->NomChamp());
  return r;
}

std::vector<Chaine> TextesChampsArticle(const TInfosChamps* AInfos, const void* AContenu) {
  return AInfos ? AInfos->StrContenu(AContenu, true) : std::vector<Chaine>{};
}
