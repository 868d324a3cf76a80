/*
 * Builds three linked tables and the helpers that fill them. The test base creates the tables in
 * dependency order, maps two genres to their tables and only then declares the references. Its
 * creation methods forward to the free functions, which work on any table they are given.
 */
#include "data/testing/TablesTest.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TestXi::TypePays);
ZV_TYPEINFO(TestXi::TypeLieu);
ZV_TYPEINFO(TestXi::TypeNote);
ZV_TYPEINFO(TestXi::TypeSansIdent);
ZV_TYPEINFO(TestXi::TypeGenreCible);

namespace TestXi {

TXiPays::TXiPays() { FIndexParNom = CreerIndex(false, {u"Nom"}, 2); }

TXiLieu::TXiLieu(TXiPays* APays) : FPays(APays) { CreerIndex(false, {u"NumeroPays", u"Nom"}, 2); }

TXiNote::TXiNote(TAssocParGenreValeurEtTable* AGenres) { SetInfoParGenre(AGenres); }

void TXiNote::DeclarerReferences() {
  // The table that IdentCible points into depends on Genre, so this reference is declared by hand
  // before the inherited declaration runs.
  DeclarerReferenceParIdentDuGenre<TypeGenreCible>(false, u"Genre", u"IdentCible");
  TXiClientServeur<TypeNote>::DeclarerReferences();
}

TBaseTest::TBaseTest() {
  Pays = Creer<TXiPays>();
  Lieux = Creer<TXiLieu>(Pays);
  Notes = Creer<TXiNote>(&Genres);
  Genres.Declarer(TypeGenreCible::Pays, Pays);
  // Autre is left undeclared, so it has no table here.
  Genres.Declarer(TypeGenreCible::Lieu, Lieux);
  DeclarerReferencesDesTables({Pays, Lieux, Notes});
}

TBaseTest::~TBaseTest() {
  Liberer(Notes);
  Liberer(Pays);
  Liberer(Lieux);
}

uint32_t CreerPays(TXiPays* APays, const Chaine& ANom) {
  TypePays p{APays->GetIdentValide(), ANom};
  return APays->CreerCS(p);
}

uint32_t CreerLieu(TXiLieu* ALieux, const Chaine& ANom, uint32_t APays, uint32_t AVoisin) {
  TypeLieu l{ALieux->GetIdentValide(), ANom, APays, AVoisin};
  return ALieux->CreerCS(l);
}

uint32_t TBaseTest::CreerPays(const Chaine& ANom) { return TestXi::CreerPays(Pays, ANom); }

uint32_t TBaseTest::CreerLieu(const Chaine& ANom, uint32_t APays, uint32_t AVoisin) {
  return TestXi::CreerLieu(Lieux, ANom, APays, AVoisin);
}

}  // namespace TestXi
