// The subjects port type: the subjects of the working copy, their keys,
// count and list, creation, deletion, lookups, attributes (label, code,
// colour, long label, external identifier, daily and weekly maximum hours,
// coefficient, owner), incompatibilities, the connected user's extraction
// marks and the sorting of key arrays. Reads answer from the subject table
// of the working copy; changes go to the data server through the subject
// client functions and the incompatibility wrappers. Published first
// (rank 1) in the WSDL service "ZvSvcWDonnees", after its key and key-array
// types.
#pragma once

#include "webservice/services/SupSvcWInterfaces.h"

// The operations in port order, in groups of families (a group holds at
// most 64 entries).
#define ZV_OPERATIONS_MATIERES_SVCW                                                                             \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (bool, CleMatiereEstValide, (TZvSvcWCleMatiere, AMatiere)),                                                   \
  (TZvSvcWTableauClesMatieres, ClesMatieresValidesTableauDeMatieres, (const TZvSvcWTableauClesMatieres&, ATableau)), \
  (TZvSvcWTableauClesMatieres, ClesMatieresInvalidesTableauDeMatieres,                                          \
   (const TZvSvcWTableauClesMatieres&, ATableau)),                                                              \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (uint32_t, NombreMatieres),                                                                                   \
  (TZvSvcWTableauClesMatieres, ToutesLesMatieres),                                                              \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCleMatiere, CreerMatiere, (const Chaine&, ALibelle), (const Chaine&, ACode)),                         \
  (TZvSvcWCleMatiere, CreerMatiereAvecIdentifiant, (const Chaine&, ALibelle), (const Chaine&, ACode),           \
   (const Chaine&, AIdentifiant)),                                                                              \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (void, SupprimerMatiere, (TZvSvcWCleMatiere, AMatiere)),                                                      \
  (void, SupprimerTableauDeMatieres, (const TZvSvcWTableauClesMatieres&, ATableau)),                            \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCleMatiere, AccederMatiereParLibelleEtCode, (const Chaine&, ALibelle), (const Chaine&, ACode)),       \
  (TZvSvcWCleMatiere, AccederMatiereParIdentifiant, (const Chaine&, AIdentifiant)),                             \
  ZV_SEPARATEUR_SOAP)                                                                                           \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (Chaine, LibelleMatiere, (TZvSvcWCleMatiere, AMatiere)),                                                      \
  (void, ModifierLibelleMatiere, (TZvSvcWCleMatiere, AMatiere), (const Chaine&, ALibelle)),                     \
  (TZvSvcWTableauChaines, LibellesTableauDeMatieres, (const TZvSvcWTableauClesMatieres&, ATableau)),            \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, CodeMatiere, (TZvSvcWCleMatiere, AMatiere)),                                                         \
  (void, ModifierCodeMatiere, (TZvSvcWCleMatiere, AMatiere), (const Chaine&, ACode)),                           \
  (TZvSvcWTableauChaines, CodesTableauDeMatieres, (const TZvSvcWTableauClesMatieres&, ATableau)),               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWCouleur, CouleurMatiere, (TZvSvcWCleMatiere, AMatiere)),                                              \
  (void, ModifierCouleurMatiere, (TZvSvcWCleMatiere, AMatiere), (TZvSvcWCouleur, ACouleur)),                    \
  (TZvSvcWTableauCouleurs, CouleursTableauDeMatieres, (const TZvSvcWTableauClesMatieres&, ATableau)),           \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, LibelleLongMatiere, (TZvSvcWCleMatiere, AMatiere)),                                                  \
  (void, ModifierLibelleLongMatiere, (TZvSvcWCleMatiere, AMatiere), (const Chaine&, ALibelleLong)),             \
  (TZvSvcWTableauChaines, LibellesLongsTableauDeMatieres, (const TZvSvcWTableauClesMatieres&, ATableau)),       \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, IdentifiantMatiere, (TZvSvcWCleMatiere, AMatiere)),                                                  \
  (void, ModifierIdentifiantMatiere, (TZvSvcWCleMatiere, AMatiere), (const Chaine&, AIdentifiant)),             \
  (TZvSvcWTableauChaines, IdentifiantsTableauDeMatieres, (const TZvSvcWTableauClesMatieres&, ATableau)),        \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, MHJMatiere, (TZvSvcWCleMatiere, AMatiere), (const Chaine&, ASeparateur)),                            \
  (void, ModifierMHJMatiere, (TZvSvcWCleMatiere, AMatiere), (const Chaine&, AMHJ)),                             \
  (TZvSvcWTableauChaines, MHJTableauDeMatieres, (const TZvSvcWTableauClesMatieres&, ATableau),                  \
   (const Chaine&, ASeparateur)),                                                                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, MHHMatiere, (TZvSvcWCleMatiere, AMatiere), (const Chaine&, ASeparateur)),                            \
  (void, ModifierMHHMatiere, (TZvSvcWCleMatiere, AMatiere), (const Chaine&, AMHH)),                             \
  (TZvSvcWTableauChaines, MHHTableauDeMatieres, (const TZvSvcWTableauClesMatieres&, ATableau),                  \
   (const Chaine&, ASeparateur)),                                                                               \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, CoefficientMatiere, (TZvSvcWCleMatiere, AMatiere)),                                                  \
  (void, ModifierCoefficientMatiere, (TZvSvcWCleMatiere, AMatiere), (const Chaine&, ACoefficient)),             \
  (TZvSvcWTableauChaines, CoefficientsTableauDeMatieres, (const TZvSvcWTableauClesMatieres&, ATableau)),        \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (Chaine, ProprietaireMatiere, (TZvSvcWCleMatiere, AMatiere)),                                                 \
  (void, ModifierProprietaireMatiere, (TZvSvcWCleMatiere, AMatiere), (const Chaine&, AProprietaire)),           \
  (TZvSvcWTableauChaines, ProprietairesTableauDeMatieres, (const TZvSvcWTableauClesMatieres&, ATableau)),       \
  ZV_SEPARATEUR_SOAP)                                                                                           \
  ZV_OPERATIONS_SOAP(                                                                                           \
  (TZvSvcWTableauClesMatieres, IncompatibiliteMatiere, (TZvSvcWCleMatiere, AMatiere)),                          \
  (void, AjouterIncompatibiliteMatiere, (TZvSvcWCleMatiere, AMatiere1), (TZvSvcWCleMatiere, AMatiere2)),        \
  (void, EnleverIncompatibiliteMatiere, (TZvSvcWCleMatiere, AMatiere1), (TZvSvcWCleMatiere, AMatiere2)),        \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (bool, MatiereEstExtraite, (TZvSvcWCleMatiere, AMatiere)),                                                    \
  (TZvSvcWTableauClesMatieres, RestreindreTableauDeMatieresAuxMatieresExtraites,                                \
   (const TZvSvcWTableauClesMatieres&, ATableau)),                                                              \
  (void, ExtraireMatiere, (TZvSvcWCleMatiere, AMatiere), (bool, AEstExtraite)),                                 \
  (void, ExtraireTableauDeMatieres, (const TZvSvcWTableauClesMatieres&, ATableau), (bool, ASontExtraites)),     \
  ZV_SEPARATEUR_SOAP,                                                                                           \
  (TZvSvcWTableauClesMatieres, TrierTableauDeMatieresParCle, (const TZvSvcWTableauClesMatieres&, ATableau)),    \
  (TZvSvcWTableauClesMatieres, TrierTableauDeMatieresParLibelleEtCode, (const TZvSvcWTableauClesMatieres&, ATableau)), \
  (TZvSvcWTableauClesMatieres, TrierTableauDeMatieresParCodeEtLibelle, (const TZvSvcWTableauClesMatieres&, ATableau)), \
  (TZvSvcWTableauClesMatieres, TrierTableauDeMatieresParLibelleLong, (const TZvSvcWTableauClesMatieres&, ATableau)), \
  (TZvSvcWTableauClesMatieres, TrierTableauDeMatieresParIdentifiant, (const TZvSvcWTableauClesMatieres&, ATableau)))

// Builds the interface from the operation list. The triple gives the port's name, the WSDL service
// that publishes it and its readable label. The order of the list is the published order, and the
// names and parameter types are what clients generated from the documents call, so renaming or
// retyping an entry breaks them. A new operation belongs in the group of its family, within the
// limit of 64 entries, separators included, for each group.
ZV_PORT_TYPE_SOAP_SEQ(IZvSvcWMatieres, ("Matieres", "ZvSvcWDonnees", "Matières"), ZV_OPERATIONS_MATIERES_SVCW)

class TSvcWMatieres : public TInvokableClass, public IZvSvcWMatieres {
 public:
  // Declares the methods from the same list as the interface, so the signatures cannot drift
  // apart. Each entry still needs a definition: some are written out in the source file, while
  // those of the text, hour and owner attributes come from the ZV_ATTRIBUT macros there, which
  // form the method names from the words they are given. An entry added without a definition
  // compiles here and fails at link time. The hour readers take a separator besides the key, so
  // their definitions come from a macro other than the text one.
  ZV_OPERATIONS_SOAP_SERVIES(ZV_OPERATIONS_MATIERES_SVCW)
};
