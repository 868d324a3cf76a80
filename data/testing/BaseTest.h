// A small base of Xi tables for the data engine's tests: the countries,
// places and notes of TablesTest.h in a `TBaseXi`, with one parameter block
// "TST" holding a Cardinal and a text.
#pragma once

#include "data/base/BaseXi.h"
#include "data/testing/TablesTest.h"

namespace TestXi {

// A block following the setter pattern of parameter blocks: method 1 sets
// the Cardinal, method 2 the text (and announces it as "Texte").
class TParametresTest : public TParametresBase {
 public:
  enum : int32_t { IDX_SET_VALEUR = 1, IDX_SET_TEXTE = 2 };
  TParametresTest() : TParametresBase(u"TST") {}
  void Initialiser() override;
  void TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;
  void SetValeur(uint32_t AValeur);
  void SetTexte(const Chaine& AValeur);
  uint32_t FValeur = 0;
  Chaine FTexte;
};

class TBaseXiTest : public TBaseXi {
 public:
  explicit TBaseXiTest(uint32_t ARang = 0) : TBaseXi(ARang) {}
  TXiPays* Pays = nullptr;
  TXiLieu* Lieux = nullptr;
  TXiNote* Notes = nullptr;
  TParametresTest* Parametres = nullptr;
  uint32_t CreerPays(const Chaine& ANom);
  uint32_t CreerLieu(const Chaine& ANom, uint32_t APays, uint32_t AVoisin = 0);

 protected:
  void InstancierParametresBase() override;
  void InstancierTables() override;
  void InstancierInfoParGenre() override;
};

}  // namespace TestXi
