// The product's layer of the letter templates on the network: its SQL table
// "ZTV_LETTRETYPE", and the three built-in templates a base keeps.
//
// The built-in templates (`TGestionnaireArticlesInitiauxLettreType`), in
// this order, each labelled with its origin's text:
//   "Mot de passe", "ENS_MOTDEPASSE.COU", to teachers about teachers,
//     category password;
//   "Relevé d'absences", "ETU_RELEVEABS.COU", to students about students,
//     category absence, visible to the students;
//   "Relevé d'absences", "PAR_RELEVEABS.COU", to parents about students,
//     category absence, visible to the students.
// Each is looked for by its recipient kind and origin (a template found is
// it, whatever its label, document or category); in full mode one not
// found is created through the letter-template service with its document,
// read whole from the folder "Courrier" of the program's installed data
// (TXiLettreTypeZV::CheminCourrierApplication; a missing folder or file
// creates nothing, silently). Search-only mode creates nothing. The number
// of each, found, created or 0, joins the table's built-in articles, which
// may be neither modified nor deleted.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_LettreType.h"
#include "nettables/NetTableCP_LettreType.h"

class TNetBaseZV;
struct TypeLigneNetBaseZV;
class TFluxSerialisable;

class TNetLettreTypeZV : public TNetLettreType, public virtual IStructureNetXi {
  ZV_INTERFACES(TNetLettreType, IStructureNetXi)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetLettreType::TNetLettreType;
  ZV_STRUCTURE_NET_DECLAREE
  // The description its generic member declares (the interface is the
  // leaf's, not the common layer's).
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override;
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override;
};

class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiauxZV {
 public:
  // ARepertoireCourrier: the folder of the built-in templates' documents.
  explicit TGestionnaireArticlesInitiauxLettreType(TBaseXiZV* ABaseXiZV,
                                                   Chaine ARepertoireCourrier = TXiLettreTypeZV::CheminCourrierApplication());
  void GererArticlesPreExistants(bool AChercherSeulement) override;

  // The template of that recipient kind and origin, found, else (unless
  // searching only) created from its document; 0 when none. Never raises.
  uint32_t ChercherOuCreerLettreType(bool AChercherSeulement, const Chaine& ALibelle,
                                     TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                                     TypeCategorieMessage ACategorie, TypeOrigineCreationLettreType AOrigine,
                                     const TypeOptionsVisibiliteMessage& AOptionsVisibilite, const Chaine& ANomFichier);
  // The document of that name in the folder, whole, placed at its start;
  // false (AFlux nil) when the folder or the file is missing or unreadable.
  bool ChargerFichierCourrier(const Chaine& ANomFichier, TPossede<TFluxSerialisable>& AFlux);

 private:
  Chaine FRepertoireCourrier;
};

// The instanciator of the row: the table, its manager, then its base.
struct TInstanciateurLettreType {
  // AClasse: the current class or one of the older layouts'.
  template <class AClasse = TNetLettreTypeZV>
  static TNetXi* Instancier(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne, TXiClientServeur_* AXi);
};
