// The service of the subjects that curricula and modules carry (an element
// is a curriculum or a module, as its genre says): which subject an element
// teaches, compulsory or elective, its credits, the labels that group
// elective subjects, and the hours each course typology gives a subject
// (its contributions).
//
// Rights of the connected user: modification of curricula for every
// operation but the creation of a label and the copy of an element's
// subjects; each refusal is "Droits insuffisants".
//
// A subject appears once in the curricula concerned by an element (the
// curriculum itself, or every curriculum that includes the module), and so
// does the text of a label. Adding subjects to elements under a label
// reuses the element's label of that text or creates one; a label created
// for an element whose every subject failed is deleted again. A label goes
// with the last subject that carries it, and a subject with its
// contributions, which take their personalisations with them.
//
// `Supprimer`, `SupprimerMatieresDuCursus`, `SupprimerApportDeLElementDuGenreEtMatiere`,
// `EnleverApportCursus` and `DupliquerLesMatieresDeLElementDuGenre` answer
// nothing (nil) and report a failure only by raising; the additions and
// the changes open no transaction of their own, each subject added being
// committed on its own.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "model/services/ServiceZV_MatiereCursus.h"
#include "services/ServiceZV.h"

class TServiceMatiereCursus : public TServiceZV, public IServiceMatiereCursus {
  ZV_INTERFACES(TServiceZV, IServiceMatiereCursus)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> CreerLibelleMatiereCursus(Chaine ALibelle, double AECTS, uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerPourLElementDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenre, uint32_t ANumeroElement,
                                           TypeNatureApport ANature, double AECTS, uint32_t ANumeroLibelle,
                                           uint32_t& ANumeroCree) override;
  TRef<IResultat> AjouterMatieresPourElementsDuGenre(TCardinalDynArray ANumerosMatieres, TypeGenreApport AGenre,
                                                     TCardinalDynArray ANumerosElements, TypeNatureApport ANature,
                                                     Chaine ALibelle, double AECTS,
                                                     TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AjouterMatieresAuxLibelles(TCardinalDynArray ANumerosMatieres, TypeGenreApport AGenre,
                                             TCardinalDynArray ANumerosLibelles,
                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> DupliquerLesMatieresDeLElementDuGenre(uint32_t ANoElementADupliquer, TypeGenreApport AGenre,
                                                        uint32_t ANouvelElement) override;
  TRef<IResultat> Modifier(uint32_t ANumeroMatiereCursus, TypeNatureApport ANature, double AECTS) override;
  // ANumeroCree: the contribution of that typology (the one removed for a
  // duration 0), 0 when there is none and none is made.
  TRef<IResultat> ModifierQuotite(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, int32_t ADuree,
                                  uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierQuotites(TCardinalDynArray ANumerosMatiereCursus, uint32_t ANumeroType, int32_t ADuree,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierLibelles(TCardinalDynArray ANumerosLibelles, Chaine ALibelle, TypeGenreApport AGenreApport,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierNature(TCardinalDynArray ANumerosMatiereCursus, TypeNatureApport ANature,
                                 TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierECTS(TCardinalDynArray ANumerosMatiereCursus, double AECTS,
                               TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierECTSLibelle(TCardinalDynArray ANumerosLibelles, double AECTS,
                                      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroMatiereCursus) override;
  TRef<IResultat> SupprimerTableau(TCardinalDynArray ATableauMatiereCursus, TypeOptionOperationTableau AOption) override;
  // ANombreEchecs: the subjects not deleted, then, when a label could not
  // be deleted, the subjects that still carry the given labels.
  TRef<IResultat> SupprimerMatieresDuCursus(TCardinalDynArray ATableauMatiereCursus,
                                            TCardinalDynArray ATableauNumLibelles, TypeOptionOperationTableau AOption,
                                            uint32_t& ANombreEchecs) override;
  TRef<IResultat> SupprimerApportsDeLElementDuGenre(TypeGenreApport AGenre, uint32_t ANumeroElement,
                                                    TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerApportDeLElementDuGenreEtMatiere(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                            uint32_t ANumeroMatiere) override;
  TRef<IResultat> SupprimerApportsDeLElementDuGenreEtTabMatieres(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                                 TCardinalDynArray ATableauMatieres,
                                                                 TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverApportCursus(uint32_t ANumeroApportCursus) override;
  TRef<IResultat> EnleverTableauApportsCursus(TCardinalDynArray ANumerosApportsCursus,
                                              TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiMatiereCursus* Table() const { return BaseXiZV()->XiMatiereCursus(); }
  TXiLibelleMatiereCursus* Libelles() const { return BaseXiZV()->XiLibelleMatiereCursus(); }
  // The curricula or the modules; a genre without table is refused as an
  // incorrect call.
  TXiClientServeur_* TableDuGenre(TypeGenreApport AGenre) const;
  // The element must be an article of its genre's table.
  void VerifierElement(TypeGenreApport AGenre, uint32_t ANumeroElement) const;
  // The curriculum itself, or the curricula that include the module.
  TCardinalDynArray CursusConcernes(TypeGenreApport AGenre, uint32_t ANumeroElement) const;
  // Each subject of ANumerosMatieres added to the element under the label,
  // recorded under the element in ATableau; the number of failures.
  uint32_t AjouterMatieres(TResultatOperationTableau* ATableau, const TCardinalDynArray& ANumerosMatieres,
                           TypeGenreApport AGenre, uint32_t AElement, TypeNatureApport ANature, double AECTS,
                           uint32_t ALibelle, TypeOptionOperationTableau AOption);
  // The label and the subjects that carry it, in a transaction of its own.
  TRef<IResultat> SupprimerLibelle(uint32_t ALibelle);
  // The per-item changes of a subject in an element (its nature, its
  // credits), under the right.
  TRef<IResultat> ModifierMatieresCursus(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption,
                                         const std::function<void(TypeMatiereCursus&)>& AChanger);
};
