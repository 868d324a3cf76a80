// The family service over the working copy's family, sub-family and family
// relation tables.
//
// A family is offered for some genres of elements; an element of a genre
// gets a sub-family of such a family through a relation, which is refused
// (`TResultatBaseContexteIncorrect`) for a genre the family is not offered
// for. Removing a genre from a family is refused while relations of that
// genre remain (`TResultatBaseModificationElementImpossible`), and removing
// the subjects from a family the table protects is refused
// (`TResultatBaseModifArticleParDefautFamilles`). Deleting a family deletes
// its relations, then its sub-families (through the sub-family service),
// then the family, in one transaction. No functional right is tested.
//
// Assigning sub-families to elements (`AffecterSousFamillesElements`): the
// green sub-families are given to every element, the grey ones are left as
// each element has them, every other sub-family of the genre's families is
// taken away. An element keeps its relation to a sub-family that is both
// green and grey as it stands (same article): it is not created twice.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Famille.h"
#include "services/ServiceZV.h"

class TServiceFamille : public TServiceZV, public IServiceFamille {
  ZV_INTERFACES(TServiceZV, IServiceFamille)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(TypeGenresFamilles AGenres, const Chaine& ANom, uint32_t& ANumeroCree) override;
  TRef<IResultat> AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                             uint32_t ANumeroArticle, uint32_t& ANumeroCree) override;
  TRef<IResultat> AffecterSousFamillesElements(TypeGenreFamilles AGenreElements, const TCardinalDynArray& ANumerosArticles,
                                               const TCardinalDynArray& ATableauSousFamillesCocheVerte,
                                               const TCardinalDynArray& ATableauSousFamillesCocheGrise,
                                               TypeOptionOperationTableau AOption) override;
  TRef<IResultat> DupliquerPourLElementDuGenre(uint32_t ANoElementADupliquer, TypeGenreFamilles AGenreFamille,
                                               uint32_t ANoNouvelElement) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroFamille, const Chaine& ANom) override;
  TRef<IResultat> AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override;
  TRef<IResultat> ModifierGenres(uint32_t ANumeroFamille, TypeGenresFamilles AGenresAjoutes,
                                 TypeGenresFamilles AGenresSoustraits, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroFamille) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauFamilles, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTableauRelationsFamille(const TCardinalDynArray& ATableauRelationsFamilles,
                                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                             uint32_t ANumeroArticle) override;
  TRef<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle,
                                                     TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiFamille* Table() const { return BaseXiZV()->XiFamille(); }
  TXiRelationFamille* Relations() const { return BaseXiZV()->XiRelationFamille(); }
  // The family of the sub-family (both read: a missing one raises), which
  // must be offered for AGenre.
  TypeSousFamille SousFamilleDuGenre(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenre) const;
  // The family, which must be offered for AGenre.
  void VerifierGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) const;
  void DetruireRelations(const TCardinalDynArray& ARelations);
};
