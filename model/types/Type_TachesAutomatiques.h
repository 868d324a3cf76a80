// The kinds of the data server's automatic exports and imports: the iCal
// export of each kind of timetable, and the text exports and imports of each
// kind of data (the imports add the links between TD groups and options).
// Each stored in one byte, its values numbered from 0 in the order given.
#pragma once

#include "model/types/TexteEnumere.h"

ZV_ENUMERE_ZV(GenreRessourceGrilleImp, ProfesseurImp, GroupeImp, ClasseImp, TDImp, OptionImp, SalleImp, EleveImp,
              ParentImp)
ZV_ENUMERE_ZV(ExportAsciiAutomatique, teaMatiere, teaEnseignant, teaGroupe, teaPromotion, teaSalle, teaEtudiant,
              teaCursus, teaCours, teaCalendrier, teaBaseStatutaire, teaMatieresPerso)
ZV_ENUMERE_ZV(ImportAsciiAutomatique, tiaMatiere, tiaEnseignant, tiaGroupe, tiaPromotion, tiaSalle, tiaEtudiant,
              tiaCursus, tiaCours, tiaCalendrier, tiaBaseStatutaire, tiaMatieresPerso, tiaLienTDOptions)
