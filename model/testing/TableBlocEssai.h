// For tests of parameter blocks: the SQL table a block describes, as its
// name, one "COLUMN=value" text per column for one row and one "COLUMN
// declaration" text per column.
#pragma once

#include <vector>

#include "model/parametres/ParametresBaseZV.h"

namespace TestZV {

struct TypeTableBloc {
  bool Decrite = false;
  Chaine NomTable;
  std::vector<Chaine> Colonnes;
  std::vector<Chaine> Declarations;
};

inline TypeTableBloc TableBloc(TParametresBaseZV& ABloc, uint32_t ANoEnregistrement = 0) {
  TStructureTable s(FSSQL_Aucun);
  TypeTableBloc t;
  t.Decrite = ABloc.GetInfosStructure({}, s);
  t.NomTable = s.NomTable;
  ABloc.GetValeursStructure(TDictionnaireStructureChamp(s), ANoEnregistrement);
  for (int32_t i = 0; i < s.NombreChamps(); ++i) {
    t.Colonnes.push_back(s.Champ(i)->Nom() + u"=" + s.Champ(i)->GetValeur());
    t.Declarations.push_back(s.Champ(i)->Nom() + u" " + s.Champ(i)->GetDeclaration());
  }
  return t;
}

}  // namespace TestZV
