/*
 * Keeps one week set per number and applies week operations to it. Single-key operations read the
 * set, change the copy and store it through SetValeur, which drops the key when the result is
 * empty. The accumulator above them is a separate growing list.
 */
#include "foundation/containers/AssociationCardinalDomaine.h"

void TypeParcoursNumerosEtDomaines::Initialiser() {
  Items.clear();
  NbItems = 0;
}

void TypeParcoursNumerosEtDomaines::Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences) {
  if (static_cast<size_t>(NbItems) >= Items.size()) Items.resize(Items.size() + (NbItems < 30 ? 10 : 100));
  Items[NbItems++] = TypeNumeroEtDomaine{ANumero, ADomaine, ANbOccurrences};
}

// Also cuts Items itself, then returns a copy; a later Ajouter grows it again.
TypeNumerosEtDomaines TypeParcoursNumerosEtDomaines::VersTableau() {
  Items.resize(static_cast<size_t>(NbItems));
  return Items;
}

namespace {
int ComparerDomainesChronologique(const TypeDomaine& a, const TypeDomaine& b) {
  return TComparerDomaine::ComparerDomainesCompat(a, b);
}
}  // namespace

TAssociationCardinalDomaine::TAssociationCardinalDomaine()
    : TAssociation(DomaineVide, true, false, false, &ComparerCardinaux, &ComparerDomainesChronologique) {}

TypeDomaine TAssociationCardinalDomaine::Inclure(uint32_t ACle, uint32_t ASemaine) {
  TypeDomaine d = GetValeur(ACle);
  d.Inclure(ASemaine);
  SetValeur(ACle, d);
  return d;
}

TypeDomaine TAssociationCardinalDomaine::Exclure(uint32_t ACle, uint32_t ASemaine) {
  TypeDomaine d = GetValeur(ACle);
  // Weeks above 55 leave the set unchanged; the bound also keeps the shift below 64, beyond which
  // it is undefined.
  if (ASemaine <= 55) d.FBits &= ~(uint64_t{1} << ASemaine);
  SetValeur(ACle, d);
  return d;
}

TypeDomaine TAssociationCardinalDomaine::AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine) {
  const TypeDomaine d = GetValeur(ACle) + ADomaine;
  SetValeur(ACle, d);
  return d;
}

TypeDomaine TAssociationCardinalDomaine::EnleverDomaine(uint32_t ACle, const TypeDomaine& ADomaine) {
  const TypeDomaine d = GetValeur(ACle) - ADomaine;
  SetValeur(ACle, d);
  return d;
}

void TAssociationCardinalDomaine::EnleverDomainePartout(const TypeDomaine& ADomaine) {
  // One value per key and no value index: values change in place.
  const int n = NombreCles();
  for (int i = 0; i < n; ++i) {
    TypeDomaine& d = ValeurEnPlace(i);
    d = d - ADomaine;
    // Emptied keys are only marked here, because removing one would shift the positions that i and
    // n rely on. The empty set is the default value, so the mark covers the whole key.
    if (d.EstVide()) MarquerAssoc(NiemeCle(i), DomaineVide);
  }
  SupprimerAssocsMarquees();
}

TypeNumerosEtDomaines TAssociationCardinalDomaine::GetListe() {
  TypeNumerosEtDomaines r;
  ParcourirParCles(
      [&](const uint32_t& k, const TypeDomaine& d, TObject*) {
        r.push_back({k, d, 0});
        return false;
      },
      nullptr);
  return r;
}

TypeNumerosEtDomaines TAssociationCardinalDomaine::GetListe(const TypeDomaine& ADomaineFiltre) {
  TypeNumerosEtDomaines r;
  ParcourirParCles(
      [&](const uint32_t& k, const TypeDomaine& d, TObject*) {
        // A set {2, 3, 7} filtered by weeks 3 to 8 is listed as {3, 7}; the stored set does not
        // change.
        const TypeDomaine commun = d * ADomaineFiltre;
        if (!commun.EstVide()) r.push_back({k, commun, 0});
        return false;
      },
      nullptr);
  return r;
}
