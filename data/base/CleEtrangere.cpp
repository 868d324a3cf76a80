/*
 * Records which article number each stored position became, and turns positions read later back
 * into those numbers. NotifierCreationArticle fills the translator and DeserialiserPosition
 * queries it, so an article must be reported before a reference to it can be resolved. An
 * unresolved position ends as the caller's default or as an error.
 */
#include "data/base/CleEtrangere.h"

#include "data/netbase/NetDonnee.h"
#include "foundation/object/Ressources.h"

namespace {
ZV_RESSOURCE(SArticleInexistantTable, u"Article inexistant %s");
ZV_RESSOURCE(SPosition, u"%s - Position = %d");
ZV_RESSOURCE(SErreurConversionDeserialisation, u"Erreur conversion déserialisation %s");
}  // namespace

void TTranslateurCle::Ajouter(const Chaine& ANomDonnee, uint32_t ASource, uint32_t ADestination) {
  FCles[ANomDonnee][ASource] = ADestination;
}

// ADestination is written only on success; the in-place overloads, which pass the key as both
// source and destination, rely on this to leave an unknown key unchanged.
bool TTranslateurCle::Translater(const Chaine& ANomDonnee, uint32_t ASource, uint32_t& ADestination) const {
  auto d = FCles.find(ANomDonnee);
  if (d == FCles.end()) return false;
  auto c = d->second.find(ASource);
  if (c == d->second.end()) return false;
  ADestination = c->second;
  return true;
}

TGestionnaireCleEtrangereALaPosition::TGestionnaireCleEtrangereALaPosition(bool ADetacher)
    : TObjetInterfacable(ADetacher), FTranslateurCle(Creer<TTranslateurCle>()) {}

TGestionnaireCleEtrangereALaPosition::~TGestionnaireCleEtrangereALaPosition() = default;

void TGestionnaireCleEtrangereALaPosition::NotifierCreationArticle(const TXi* ATable, uint32_t ANumero,
                                                                   uint32_t APosition) {
  // The position is the source key and the number the result. Keys are kept per table name, so
  // equal positions in two tables do not collide.
  FTranslateurCle->Ajouter(ATable, APosition, ANumero);
}

uint32_t TGestionnaireCleEtrangereALaPosition::DeserialiserPosition(const TXi* ATableReferencee, uint32_t APosition,
                                                                    uint32_t ANumeroDefaut, bool ADefautAccepte,
                                                                    TRef<IErreur>& AErreur, const TXi* ATableLecture,
                                                                    bool AZeroEstErreur) {
  // Position 0 means no reference and gives 0, unless AZeroEstErreur is set; it then goes on, like
  // an unknown position, to the default or the error.
  if (APosition != 0) {
    uint32_t numero = 0;
    if (FTranslateurCle->Translater(ATableReferencee, APosition, numero)) return numero;
  } else if (!AZeroEstErreur) {
    return 0;
  }
  // An accepted default is returned without touching AErreur.
  if (ADefautAccepte) return ANumeroDefaut;
  const Chaine inexistant =
      plat::Format(LoadResString(SArticleInexistantTable), {ATableReferencee ? ATableReferencee->NomClasse() : Chaine()});
  EncapsulerErreurFmt(TRef<IResultat>(NouvelleErreurNet(plat::Format(LoadResString(SPosition), {inexistant, APosition}))),
                      AErreur, LoadResString(SErreurConversionDeserialisation),
                      {ATableLecture ? ATableLecture->NomClasse() : Chaine()});
  return 0;
}
