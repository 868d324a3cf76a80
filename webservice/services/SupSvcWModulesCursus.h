// The modules and curricula port type: the modules and the curricula of the
// working copy, their keys, count and list, creation, deletion, lookups by
// name and code, name, code, total duration, owner, the membership of
// modules in curricula, the promotions of a curriculum, the subjects each
// element carries (compulsory or elective under a label, credits,
// contributions by course type, labels), the connected user's extraction
// marks and the sorting of key arrays. Reads answer from the module,
// curriculum and curriculum-content tables of the working copy and the
// curriculum queries; changes go to the data server through the module,
// curriculum and curriculum-content services. Published second (rank 2) in
// the WSDL service "ZvSvcWDonnees", after its key and key-array types.
#pragma once

#include "webservice/services/SupSvcWInterfaces.h"

// The operations in port order, in groups of families (a group holds at
// most 64 entries).
#define ZV_OPERATIONS_MODULES_CURSUS_SVCW                                                                        \
  ZV_OPERATIONS_SOAP(                                                                                            \
  (bool, CleModuleEstValide, (TZvSvcWCleModule, AModule)),                                                       \
  (TZvSvcWTableauClesModules, ClesModulesValidesTableauDeModules, (const TZvSvcWTableauClesModules&, ATableau)), \
  (TZvSvcWTableauClesModules, ClesModulesInvalidesTableauDeModules,                                              \
   (const TZvSvcWTableauClesModules&, ATableau)),                                                                \
  (bool, CleCursusEstValide, (TZvSvcWCleCursus, ACursus)),                                                       \
  (TZvSvcWTableauClesCursus, ClesCursusValidesTableauDeCursus, (const TZvSvcWTableauClesCursus&, ATableau)),     \
  (TZvSvcWTableauClesCursus, ClesCursusInvalidesTableauDeCursus, (const TZvSvcWTableauClesCursus&, ATableau)),   \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (uint32_t, NombreModules),                                                                                     \
  (uint32_t, NombreCursus),                                                                                      \
  (TZvSvcWTableauClesModules, TousLesModules),                                                                   \
  (TZvSvcWTableauClesCursus, TousLesCursus),                                                                     \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (TZvSvcWCleModule, CreerModule, (const Chaine&, ANom), (const Chaine&, ACode)),                                \
  (TZvSvcWCleCursus, CreerCursus, (const Chaine&, ANom), (const Chaine&, ACode)),                                \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (void, SupprimerModule, (TZvSvcWCleModule, AModule)),                                                          \
  (void, SupprimerTableauDeModules, (const TZvSvcWTableauClesModules&, ATableau)),                               \
  (void, SupprimerCursus, (TZvSvcWCleCursus, ACursus)),                                                          \
  (void, SupprimerTableauDeCursus, (const TZvSvcWTableauClesCursus&, ATableau)),                                 \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (TZvSvcWCleModule, AccederModuleParNomEtCode, (const Chaine&, ANom), (const Chaine&, ACode)),                  \
  (TZvSvcWCleCursus, AccederCursusParNomEtCode, (const Chaine&, ANom), (const Chaine&, ACode)),                  \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (Chaine, NomModule, (TZvSvcWCleModule, AModule)),                                                              \
  (void, ModifierNomModule, (TZvSvcWCleModule, AModule), (const Chaine&, ANom)),                                 \
  (TZvSvcWTableauChaines, NomsTableauDeModules, (const TZvSvcWTableauClesModules&, ATableau)),                   \
  (Chaine, NomCursus, (TZvSvcWCleCursus, ACursus)),                                                              \
  (void, ModifierNomCursus, (TZvSvcWCleCursus, ACursus), (const Chaine&, ANom)),                                 \
  (TZvSvcWTableauChaines, NomsTableauDeCursus, (const TZvSvcWTableauClesCursus&, ATableau)),                     \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (Chaine, CodeModule, (TZvSvcWCleModule, AModule)),                                                             \
  (void, ModifierCodeModule, (TZvSvcWCleModule, AModule), (const Chaine&, ACode)),                               \
  (TZvSvcWTableauChaines, CodesTableauDeModules, (const TZvSvcWTableauClesModules&, ATableau)),                  \
  (Chaine, CodeCursus, (TZvSvcWCleCursus, ACursus)),                                                             \
  (void, ModifierCodeCursus, (TZvSvcWCleCursus, ACursus), (const Chaine&, ACode)),                               \
  (TZvSvcWTableauChaines, CodesTableauDeCursus, (const TZvSvcWTableauClesCursus&, ATableau)),                    \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (Chaine, DureeModule, (TZvSvcWCleModule, AModule), (const Chaine&, ASeparateur)),                              \
  (TZvSvcWTableauChaines, DureesTableauDeModules, (const TZvSvcWTableauClesModules&, ATableau),                  \
   (const Chaine&, ASeparateur)),                                                                                \
  (Chaine, DureeCursus, (TZvSvcWCleCursus, ACursus), (const Chaine&, ASeparateur)),                              \
  (TZvSvcWTableauChaines, DureesTableauDeCursus, (const TZvSvcWTableauClesCursus&, ATableau),                    \
   (const Chaine&, ASeparateur)),                                                                                \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (Chaine, ProprietaireModule, (TZvSvcWCleModule, AModule)),                                                     \
  (void, ModifierProprietaireModule, (TZvSvcWCleModule, AModule), (const Chaine&, AProprietaire)),               \
  (TZvSvcWTableauChaines, ProprietairesTableauDeModules, (const TZvSvcWTableauClesModules&, ATableau)),          \
  (Chaine, ProprietaireCursus, (TZvSvcWCleCursus, ACursus)),                                                     \
  (void, ModifierProprietaireCursus, (TZvSvcWCleCursus, ACursus), (const Chaine&, AProprietaire)),               \
  (TZvSvcWTableauChaines, ProprietairesTableauDeCursus, (const TZvSvcWTableauClesCursus&, ATableau)),            \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (TZvSvcWTableauClesModules, ModulesDuCursus, (TZvSvcWCleCursus, ACursus)),                                     \
  (void, AjouterModuleAuCursus, (TZvSvcWCleModule, AModule), (TZvSvcWCleCursus, ACursus)),                       \
  (void, EnleverModuleAuCursus, (TZvSvcWCleModule, AModule), (TZvSvcWCleCursus, ACursus)),                       \
  (TZvSvcWTableauClesCursus, CursusDuModule, (TZvSvcWCleModule, AModule)),                                       \
  (TZvSvcWTableauClesPromotions, PromotionsDuCursus, (TZvSvcWCleCursus, ACursus)),                               \
  ZV_SEPARATEUR_SOAP)                                                                                            \
  ZV_OPERATIONS_SOAP(                                                                                            \
  (TZvSvcWTableauClesMatieres, MatieresDuModule, (TZvSvcWCleModule, AModule)),                                   \
  (TZvSvcWTableauClesMatieres, MatieresObligatoiresDuModule, (TZvSvcWCleModule, AModule)),                       \
  (bool, MatiereDuModuleEstObligatoire, (TZvSvcWCleModule, AModule), (TZvSvcWCleMatiere, AMatiere)),             \
  (void, AjouterUneMatiereObligatoireAuModule, (TZvSvcWCleModule, AModule), (TZvSvcWCleMatiere, AMatiere)),      \
  (void, AjouterTableauMatieresObligatoiresAuModule, (TZvSvcWCleModule, AModule),                                \
   (const TZvSvcWTableauClesMatieres&, AMatieres)),                                                              \
  (void, AjouterMatiereAuChoixDeLibelleAuModule, (TZvSvcWCleModule, AModule), (TZvSvcWCleMatiere, AMatiere),     \
   (const Chaine&, ALibelle)),                                                                                   \
  (void, AjouterTableauMatieresAuChoixDeLibelleAuModule, (TZvSvcWCleModule, AModule),                            \
   (const TZvSvcWTableauClesMatieres&, AMatieres), (const Chaine&, ALibelle)),                                   \
  (void, EnleverMatiereDuModule, (TZvSvcWCleModule, AModule), (TZvSvcWCleMatiere, AMatiere)),                    \
  (void, EnleverTableauMatieresDuModule, (TZvSvcWCleModule, AModule),                                            \
   (const TZvSvcWTableauClesMatieres&, AMatieres)),                                                              \
  (double, ECTSMatiereModule, (TZvSvcWCleModule, AModule), (TZvSvcWCleMatiere, AMatiere)),                       \
  (void, ModifierECTSMatiereDuModule, (TZvSvcWCleModule, AModule), (TZvSvcWCleMatiere, AMatiere),                \
   (double, AECTS)),                                                                                             \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (TZvSvcWTableauClesMatieres, MatieresDuCursus, (TZvSvcWCleCursus, ACursus)),                                   \
  (TZvSvcWTableauClesMatieres, MatieresObligatoiresDuCursus, (TZvSvcWCleCursus, ACursus)),                       \
  (bool, MatiereDuCursusEstObligatoire, (TZvSvcWCleCursus, ACursus), (TZvSvcWCleMatiere, AMatiere)),             \
  (void, AjouterUneMatiereObligatoireAuCursus, (TZvSvcWCleCursus, ACursus), (TZvSvcWCleMatiere, AMatiere)),      \
  (void, AjouterTableauMatieresObligatoiresAuCursus, (TZvSvcWCleCursus, ACursus),                                \
   (const TZvSvcWTableauClesMatieres&, AMatieres)),                                                              \
  (void, AjouterMatiereAuChoixDeLibelleAuCursus, (TZvSvcWCleCursus, ACursus), (TZvSvcWCleMatiere, AMatiere),     \
   (const Chaine&, ALibelle)),                                                                                   \
  (void, AjouterTableauMatieresAuChoixDeLibelleAuCursus, (TZvSvcWCleCursus, ACursus),                            \
   (const TZvSvcWTableauClesMatieres&, AMatieres), (const Chaine&, ALibelle)),                                   \
  (void, EnleverMatiereDuCursus, (TZvSvcWCleCursus, ACursus), (TZvSvcWCleMatiere, AMatiere)),                    \
  (void, EnleverTableauMatieresDuCursus, (TZvSvcWCleCursus, ACursus),                                            \
   (const TZvSvcWTableauClesMatieres&, AMatieres)),                                                              \
  (double, ECTSMatiereCursus, (TZvSvcWCleCursus, ACursus), (TZvSvcWCleMatiere, AMatiere)),                       \
  (void, ModifierECTSMatiereDuCursus, (TZvSvcWCleCursus, ACursus), (TZvSvcWCleMatiere, AMatiere),                \
   (double, AECTS)),                                                                                             \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (Chaine, ApportMatiereDeTypeModule, (TZvSvcWCleModule, AModule), (TZvSvcWCleMatiere, AMatiere),                \
   (const Chaine&, AType), (const Chaine&, Aseparateur)),                                                        \
  (void, ModifierApportMatiereDeTypeDuModule, (TZvSvcWCleModule, AModule), (TZvSvcWCleMatiere, AMatiere),        \
   (const Chaine&, AType), (const Chaine&, ADuree)),                                                             \
  (Chaine, ApportMatiereDeTypeCursus, (TZvSvcWCleCursus, ACursus), (TZvSvcWCleMatiere, AMatiere),                \
   (const Chaine&, AType), (const Chaine&, Aseparateur)),                                                        \
  (void, ModifierApportMatiereDeTypeDuCursus, (TZvSvcWCleCursus, ACursus), (TZvSvcWCleMatiere, AMatiere),        \
   (const Chaine&, AType), (const Chaine&, ADuree)),                                                             \
  ZV_SEPARATEUR_SOAP)                                                                                            \
  ZV_OPERATIONS_SOAP(                                                                                            \
  (TZvSvcWTableauChaines, LibellesModule, (TZvSvcWCleModule, AModule)),                                          \
  (Chaine, LibelleDeMatiereModule, (TZvSvcWCleModule, AModule), (TZvSvcWCleMatiere, AMatiere)),                  \
  (TZvSvcWTableauClesMatieres, MatieresAuxChoixDeLibelleModule, (TZvSvcWCleModule, AModule),                     \
   (const Chaine&, ALibelle)),                                                                                   \
  (void, ModifierLibelleDuModule, (TZvSvcWCleModule, AModule), (const Chaine&, AAncienLibelle),                  \
   (const Chaine&, ANouveauLibelle)),                                                                            \
  (double, ECTSLibelleModule, (TZvSvcWCleModule, AModule), (const Chaine&, ALibelle)),                           \
  (void, ModifierECTSLibelleDuModule, (TZvSvcWCleModule, AModule), (const Chaine&, ALibelle), (double, AECTS)),  \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (TZvSvcWTableauChaines, LibellesCursus, (TZvSvcWCleCursus, ACursus)),                                          \
  (Chaine, LibelleDeMatiereCursus, (TZvSvcWCleCursus, ACursus), (TZvSvcWCleMatiere, AMatiere)),                  \
  (TZvSvcWTableauClesMatieres, MatieresAuxChoixDeLibelleCursus, (TZvSvcWCleCursus, ACursus),                     \
   (const Chaine&, ALibelle)),                                                                                   \
  (void, ModifierLibelleDuCursus, (TZvSvcWCleCursus, ACursus), (const Chaine&, AAncienLibelle),                  \
   (const Chaine&, ANouveauLibelle)),                                                                            \
  (double, ECTSLibelleCursus, (TZvSvcWCleCursus, ACursus), (const Chaine&, ALibelle)),                           \
  (void, ModifierECTSLibelleDuCursus, (TZvSvcWCleCursus, ACursus), (const Chaine&, ALibelle), (double, AECTS)),  \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (bool, ModuleEstExtrait, (TZvSvcWCleModule, AModule)),                                                         \
  (bool, CursusEstExtrait, (TZvSvcWCleCursus, ACursus)),                                                         \
  (TZvSvcWTableauClesModules, RestreindreTableauDeModulesAuxModulesExtraits,                                     \
   (const TZvSvcWTableauClesModules&, ATableau)),                                                                \
  (TZvSvcWTableauClesCursus, RestreindreTableauDeCursusAuxCursusExtraits,                                        \
   (const TZvSvcWTableauClesCursus&, ATableau)),                                                                 \
  (void, ExtraireModule, (TZvSvcWCleModule, AModule), (bool, AEstExtrait)),                                      \
  (void, ExtraireTableauDeModules, (const TZvSvcWTableauClesModules&, ATableau), (bool, ASontExtraits)),         \
  (void, ExtraireCursus, (TZvSvcWCleCursus, ACursus), (bool, AEstExtrait)),                                      \
  (void, ExtraireTableauDeCursus, (const TZvSvcWTableauClesCursus&, ATableau), (bool, ASontExtraits)),           \
  ZV_SEPARATEUR_SOAP,                                                                                            \
  (TZvSvcWTableauClesModules, TrierTableauDeModulesParCle, (const TZvSvcWTableauClesModules&, ATableau)),        \
  (TZvSvcWTableauClesModules, TrierTableauDeModulesParNomEtCode, (const TZvSvcWTableauClesModules&, ATableau)),  \
  (TZvSvcWTableauClesModules, TrierTableauDeModulesParCodeEtNom, (const TZvSvcWTableauClesModules&, ATableau)),  \
  (TZvSvcWTableauClesCursus, TrierTableauDeCursusParCle, (const TZvSvcWTableauClesCursus&, ATableau)),           \
  (TZvSvcWTableauClesCursus, TrierTableauDeCursusParNomEtCode, (const TZvSvcWTableauClesCursus&, ATableau)),     \
  (TZvSvcWTableauClesCursus, TrierTableauDeCursusParCodeEtNom, (const TZvSvcWTableauClesCursus&, ATableau)))

// The list expands twice, here into the interface and below into TSvcWModulesCursus, so an
// operation added, moved or retyped in it changes both together. An entry gives the return type,
// the name, then one (type, name) pair per parameter: DureeModule takes AModule and ASeparateur
// and returns a Chaine. The first group already holds 55 entries, 45 operations and 10 separators,
// so a new family there soon meets the limit of 64, while the other two hold 29 each. A group
// followed by another ends with ZV_SEPARATEUR_SOAP, which keeps its last family apart from the
// first family of the next; the last group ends without one.
ZV_PORT_TYPE_SOAP_SEQ(IZvSvcWModulesCursus, ("ModulesCursus", "ZvSvcWDonnees", "Modules et cursus"),
                      ZV_OPERATIONS_MODULES_CURSUS_SVCW)

class TSvcWModulesCursus : public TInvokableClass, public IZvSvcWModulesCursus {
 public:
  // The same list as the interface, so the class cannot drift from the port: a signature changed
  // in the list changes here too, and the body of that method has to follow. The class declares no
  // data member of its own. A call takes its data from the working copy, which is why the tests
  // install one with DefinirCopieDeTravailSvcW before they call a plain TSvcWModulesCursus object
  // directly. Elements are named by key in each call, with no current module or curriculum kept
  // from one call to the next.
  ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_MODULES_CURSUS_SVCW)
};
