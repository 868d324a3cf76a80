#include "webservice/services/SupSvcWEtudiants.h"

bool AccederEleveParNumero(TZvSvcWCleEtudiant AEtudiant) { return AccederEtudiantParNumero(AEtudiant); }
