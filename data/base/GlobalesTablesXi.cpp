/*
 * Keeps registered global pointers in step with the base of a rank, storing nil when that base is
 * gone.
 */
#include "data/base/GlobalesTablesXi.h"

void TMajGlobalesTablesXi::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  AjouterGlobalesAGerer();
}

void TMajGlobalesTablesXi::MettreAJourGlobales(uint32_t ARang, TBaseXi* ABase) {
  for (const TypeGlobaleXi& g : FListeTypeGlobaleXi) {
    if (g.Infos == -1) {
      // Ranks start at 0, so an array of 4 accepts ranks 0 to 3.
      if (ARang < g.Taille)
        static_cast<TXiClientServeur_**>(g.Pointeur)[ARang] = ABase ? ABase->TableDeClasse(TClassXiCS(*g.ClasseXi)) : nullptr;
    } else if (g.Infos == -2) {
      if (ARang < g.Taille) static_cast<TBaseXi**>(g.Pointeur)[ARang] = ABase;
    } else if (static_cast<uint32_t>(g.Infos) == ARang) {
      *static_cast<TBaseXi**>(g.Pointeur) = ABase;
    }
  }
}
