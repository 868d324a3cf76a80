/*
 * Implements a parameter block and a base of three tables for tests. A setter changes its field
 * and, unless the block is managed locally, hands its method number and the value to NetModifier;
 * TraiterCommandeModification takes such a number back to the same setter.
 */
#include "data/testing/BaseTest.h"

namespace TestXi {

void TParametresTest::Initialiser() {
  FValeur = 0;
  FTexte.clear();
}

void TParametresTest::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                  const TDictionnaireParametres& AParametres) {
  switch (AIdentifiantMethode) {
    case IDX_SET_VALEUR:
      SetValeur(AParametres.GetCardinal(u"Valeur"));
      break;
    case IDX_SET_TEXTE:
      SetTexte(AParametres.GetChaine(u"Texte"));
      break;
    // An unknown method number is ignored.
    default:
      break;
  }
}

void TParametresTest::SetValeur(uint32_t AValeur) {
  // An equal value stops here, so neither the transaction check nor a command follows.
  if (AValeur == FValeur) return;
  VerifierTransaction();
  FValeur = AValeur;
  if (!GestionLocale()) NetModifier(IDX_SET_VALEUR, {MakeCardinal(AValeur)}, false);
}

void TParametresTest::SetTexte(const Chaine& AValeur) {
  if (AValeur == FTexte) return;
  VerifierTransaction();
  FTexte = AValeur;
  if (!GestionLocale()) NetModifier(IDX_SET_TEXTE, {MakeChaine(AValeur)}, false);
  NotifierParametreBase(cNotifApresModification, &FTexte, u"Texte");
}

void TBaseXiTest::InstancierParametresBase() { AjouterParametresBase(Parametres = Creer<TParametresTest>()); }

void TBaseXiTest::InstancierTables() {
  AjouterTable(Pays = Creer<TXiPays>());
  // Pays must be created first, as the constructor of TXiLieu takes it.
  AjouterTable(Lieux = Creer<TXiLieu>(Pays));
  AjouterTable(Notes = Creer<TXiNote>(InfoParGenre()));
}

void TBaseXiTest::InstancierInfoParGenre() {
  InfoParGenre()->Declarer(TypeGenreCible::Pays, Pays);
  InfoParGenre()->Declarer(TypeGenreCible::Lieu, Lieux);
}

uint32_t TBaseXiTest::CreerPays(const Chaine& ANom) { return TestXi::CreerPays(Pays, ANom); }

uint32_t TBaseXiTest::CreerLieu(const Chaine& ANom, uint32_t APays, uint32_t AVoisin) {
  return TestXi::CreerLieu(Lieux, ANom, APays, AVoisin);
}

}  // namespace TestXi
