// The students of the working copy as a subject of the port types: the key
// of a student is the article number of its record in the student table,
// which keeps no reserved article (every existing article is a valid key).
// The attendance port type checks its student keys here; the students'
// own port type adds its operations to this unit.
#pragma once

#include <cstdint>

#include "model/tables/TableZV_Eleve.h"
#include "webservice/services/SujetsSvcW.h"

ZV_DECLARER_SUJET_SVCW(Etudiant, Etudiants, TXiEleve, TReserveAucuneSvcW, u"SupSvcWEtudiantsUnEtudiantInvalide",
                       u"SupSvcWEtudiantsDeuxEtudiantsInvalides", u"SupSvcWEtudiantsTroisEtudiantsInvalides",
                       u"SupSvcWEtudiantsUnEtudiantNonSupprimable", u"SupSvcWEtudiantsDeuxEtudiantsNonSupprimables",
                       u"SupSvcWEtudiantsTroisEtudiantsNonSupprimables")

// The one test of a student key: the student becomes the current article of
// the student table, on which the reads and wrappers that follow in the same
// operation rely; true when such an article exists. VerifierCleEtudiant
// raises the one-key message of InitialiserMessageEtudiantsInvalides when it
// fails.
bool AccederEleveParNumero(TZvSvcWCleEtudiant AEtudiant);
