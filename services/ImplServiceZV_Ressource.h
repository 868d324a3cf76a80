// The resource service: every operation that applies to a resource of the
// timetable whatever its genre (teachers, groups, classes, TD groups,
// options and rooms), over the working copy's resource table. The services
// of the six genres derive from it and use its shared procedures.
//
// Rights come from the connected user's functional rights, by genre and by
// kind of change (creation, modification, deletion: `DroitRequis`); a group
// needs none. A refusal raises a result inside the operation's transaction,
// which then rolls back. A deletion runs its whole cascade through the
// other services of its proxy list in one transaction: a service the list
// does not hold raises "Service non recensé {GUID}" and nothing is kept.
//
// A new teacher gets a random password; it is stored as the base's format
// holds it (the server and the product's other programs read it there), and
// is never traced, journalled nor put in a result.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "model/services/ServiceZV_Ressource.h"
#include "services/ImplServiceZV_Donnee.h"
#include "users/droits/DroitsFonctionnels.h"

// The kinds of change that need a right of the resource's genre.
enum class TypeChangementRessource : uint8_t { Creation, Modification, Suppression };

class TServiceRessource : public TServiceDonnee, public virtual IServiceRessource {
  ZV_INTERFACES(TServiceDonnee, IServiceRessource)
 public:
  using TServiceDonnee::TServiceDonnee;

  TRef<IResultat> CreerRessource(TypeGenreRessource AGenre, const Chaine& ACode, const Chaine& ANom, const Chaine& APrenom, uint32_t ANumeroPartition, bool ACreerRelationsTDs, uint32_t AEffectif, bool AEstArticleVide, int32_t AApportAnnuel, uint32_t& ANumeroCree) override;
  TRef<IResultat> Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) override;
  TRef<IResultat> CreationAutomatiqueTDOptions(bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, bool AHorsDecomptesHoraires, const Chaine& AModeleCode, const Chaine& AModeleNom, int32_t ANombreACreer, const TCardinalDynArray& ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart, TypeOptionOperationTableau AOption, TCardinalDynArray& ATableauResultat) override;
  TRef<IResultat> CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree, bool AObligatoire) override;
  TRef<IResultat> AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire, uint32_t& ANumeroCree) override;
  TRef<IResultat> AjouterLiensAvecTableauRessources(uint32_t ANumeroRessource, const TCardinalDynArray& ATableauRessources, int32_t& ANbLiensCrees, TypeOptionOperationTableau AOption, bool AObligatoire) override;
  TRef<IResultat> AjouterLibelleClasse(uint32_t ANumeroRessource, const Chaine& ALibelle, bool APourCreation, uint32_t& ANumeroCree) override;
  TRef<IResultat> AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource, uint32_t& ANumeroCree, uint32_t ANumeroMatierePerso) override;
  TRef<IResultat> AjouterMatiereAuxRessources(const TCardinalDynArray& ATableauRessources, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource, TypeOptionOperationTableau AOption, uint32_t ANumeroMatierePerso) override;
  TRef<IResultat> AjouterProtectionsAuTableau(const TCardinalDynArray& ATableauRessources, const TCardinalDynArray& ATableauGroupes, const TCardinalDynArray& ATableauUsers, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AjouterUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override;
  TRef<IResultat> AjouterUneDisponibiliteDuTableau(const TCardinalDynArray& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AjouterDisponibilite(uint32_t ANumeroRessource, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) override;
  TRef<IResultat> AjouterPartitionsAuxRessources(const TCardinalDynArray& ATableauRessources, const TCardinalDynArray& ATableauPartition, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroRessource, const Chaine& ANom) override;
  TRef<IResultat> ModifierNomTableau(const TCardinalDynArray& ATableauRessources, const Chaine& ANom, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierCode(uint32_t ANumeroRessource, const Chaine& ACode) override;
  TRef<IResultat> ModifierCodeTableau(const TCardinalDynArray& ATableauRessources, const Chaine& ACode, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierMaxHeuresJour(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour) override;
  TRef<IResultat> ModifierMHJDuTableau(const TCardinalDynArray& ATableauRessources, uint32_t AMaxHeuresJour, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierMHHDuTableau(const TCardinalDynArray& ATableauRessources, uint32_t AMaxHeuresHebdo, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo) override;
  TRef<IResultat> ModifierEffectifDuTableau(const TCardinalDynArray& ATableauRessources, uint32_t AEffectif, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierEffectifSaisi(uint32_t ANumeroRessource, uint32_t AEffectif) override;
  TRef<IResultat> MettreAJourEffectifCalcule(uint32_t ANumeroRessource) override;
  TRef<IResultat> ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) override;
  TRef<IResultat> ModifierCalendrierDuTableau(const TCardinalDynArray& ATableauRessources, uint32_t ANumeroCalendrier, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) override;
  TRef<IResultat> ModifierPublicationTableau(const TCardinalDynArray& ATableauRessources, bool AEstPublie, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection, uint32_t ANoCopieUtilisateur) override;
  TRef<IResultat> ModifierAccesLimiteTableau(const TCardinalDynArray& ATableauRessources, TypeProtectionAcces AProtection, uint32_t ANoCopieUtilisateur, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierProprio(uint32_t ANumeroRessource, uint32_t ANoCopieUtilisateur) override;
  TRef<IResultat> ModifierProprioTableau(const TCardinalDynArray& ATableauRessources, uint32_t ANoCopieUtilisateur, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierIdentifiant(uint32_t ANumeroRessource, const Chaine& AIdentifiant) override;
  TRef<IResultat> MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) override;
  TRef<IResultat> ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement) override;
  TRef<IResultat> ModifierMatierePersoDuTableau(const TCardinalDynArray& ATableauRessources, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire) override;
  TRef<IResultat> TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns() override;
  TRef<IResultat> TransformerLiensObligatoiresEnFacultatifs() override;
  TRef<IResultat> Supprimer(uint32_t ANumeroRessource) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRessources, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EffacerIdentifiantTableau(const TCardinalDynArray& ATableauRessources, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override;
  TRef<IResultat> SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AMemeObligatoire) override;
  TRef<IResultat> SupprimerLiensTableau(uint32_t ANumeroRessource1, const TCardinalDynArray& ATableauRessources, bool AMemeObligatoire, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EffacerLibelleClasse(uint32_t ANumeroRessource) override;
  TRef<IResultat> EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere) override;
  TRef<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverMatieresDesRessources(const TCardinalDynArray& ATabMatieres, const TCardinalDynArray& ATabRessources, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverProtections(uint32_t ANumeroRessource, const TCardinalDynArray& ATableauGroupes, const TCardinalDynArray& ATableauUsers, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverProtectionsAuTableau(const TCardinalDynArray& ATableauRessources, const TCardinalDynArray& ATableauGroupes, const TCardinalDynArray& ATableauUsers, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override;
  TRef<IResultat> EnleverUneDisponibiliteDuTableau(const TCardinalDynArray& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerDisponibilites(uint32_t ANumeroRessource) override;
  TRef<IResultat> SuppressionDisponibiliteTableau(const TCardinalDynArray& ATableauRessources) override;
  TRef<IResultat> ModifierIdentifiantCAS(uint32_t ANumeroRessource, const Chaine& AIdentifiantCAS) override;
  TRef<IResultat> EffacerIdentifiantCASTableau(const TCardinalDynArray& ATableauRessources, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerProtectionNumero(uint32_t ANumeroProtection) override;

  // The right that a change of a resource of that genre needs; nil for a
  // group.
  static bool TypeDroitsFonctionnels::*DroitRequis(TypeGenreRessource AGenre, TypeChangementRessource AChangement);
  // Raises TResultatBaseDroitsInsuffisants when the connected user lacks
  // the right of that genre for that change.
  static void ExigerDroit(TypeGenreRessource AGenre, TypeChangementRessource AChangement);

 protected:
  void DefinirProxies() override;

  // --- The procedures that the genre services share ---

  // The proxy declarations of IServiceRessource, for any proxy whose
  // interface extends it.
  std::vector<TDeclarationParametreService> DeclarerProxiesRessource();
  // False, with ANumeroTrouve, when a resource of that genre, name, first
  // name and code other than ANumeroRessource lies in the partition (a
  // resource without partition is in partition 0).
  bool VerifierUniciteRessource(TypeGenreRessource AGenre, const Chaine& ANom, const Chaine& APrenom,
                                const Chaine& ACode, uint32_t ANumeroPartition, uint32_t ANumeroRessource,
                                uint32_t& ANumeroTrouve);
  void RecalculerEffectifGroupe(uint32_t ANumeroGroupe);
  TRef<IResultat> MettreAJourNomsRelationsDeRessource(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption);
  TRef<IResultat> SupprimerDiplomePreferentielRessource(uint32_t ANumeroProfesseur, uint32_t ANumeroPartie);
  void RendreObligatoiresLiensPartiesClasse(uint32_t ANumeroClasse);
  void RendreObligatoiresLiensEntreMeres();
  // The long label ANumeroExistant of a long-label table (0 for none) gets
  // ALibelle, or a label of ALibelle is made for the resource; its number.
  template <class T>
  static uint32_t PoserLibelle(TXiClientServeur<T>* ATable, uint32_t ANumeroExistant, uint32_t T::*ARessource,
                               uint32_t ANumeroRessource, const Chaine& ALibelle) {
    if (ANumeroExistant) {
      ModifierArticleSansVerification(ATable, ANumeroExistant, [&](T& x) { x.NomComplet = ALibelle; });
      return ANumeroExistant;
    }
    return CreerArticle(ATable, 0, [&](T& x) {
      x.*ARessource = ANumeroRessource;
      x.NomComplet = ALibelle;
    });
  }

  static void ExigerDroit(bool TypeDroitsFonctionnels::*ADroit);
  static bool ADroit(bool TypeDroitsFonctionnels::*ADroit);
  static bool EstPartie(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD ||
           AGenre == TypeGenreRessource::Option;
  }
  static bool EstTDOuOption(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
  }

  TXiRessource* Ressources() const { return BaseXiZV()->XiRessource(); }
  TypeRessource Lire(uint32_t ANumero) const;
  // The partition of a TD group or an option (its resource-partition
  // relation), 0 otherwise.
  uint32_t PartitionDe(uint32_t ANumeroRessource) const;
  // The pupils that two resources have in common.
  bool ElevesEnCommun(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) const;

 private:
  // The single-resource operations that their array forms share.
  TRef<IResultat> ModifierChampTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                       const std::function<TRef<IResultat>(uint32_t)>& AOperation,
                                       bool ATransactionAutour = false);
  // The checks and change of a name or code: nothing when unchanged; else
  // the modification right, the uniqueness with the new value, the change,
  // then the relations' copies refreshed.
  TRef<IResultat> ModifierNomOuCode(uint32_t ANumeroRessource, const Chaine& AValeur, bool ANom);
  // VerifierModifiable, the modification right, then AChanger on the record.
  void ModifierAvecDroit(uint32_t ANumeroRessource, const std::function<void(TypeRessource&)>& AChanger);
  // The steps of the deletion, inside its transaction.
  void SupprimerDansTransaction(uint32_t ANumeroRessource);
  // What both day-and-place operations work on once their checks passed:
  // the resource, the weeks without the locked ones, and the request cut
  // into intervals (one, or one a day).
  struct TypeDemandeDisponibilite {
    TypeRessource Ressource{};
    TypeDomaine Semaines;
    uint32_t PlacesParJour = 0;
    std::vector<std::pair<uint32_t, uint32_t>> Intervalles;
  };
  // In a transaction: modifiable, the rights, then ATraiter; a resource
  // protected for the connected user is not touched and gets RMI_Protege
  // with the insufficient-rights result handed out.
  TRef<IResultat> DisponibiliteJoursEtPlaces(uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                             int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut,
                                             int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat,
                                             const std::function<void(const TypeDemandeDisponibilite&)>& ATraiter);
  // The array form of both: the resources that AEnFin picks processed
  // after all the others, each item's outcome counted.
  TRef<IResultat> DisponibiliteDuTableau(
      const TCardinalDynArray& ATableauRessources, const std::function<bool(const TypeRessource&)>& AEnFin,
      const std::function<TRef<IResultat>(uint32_t, TypeResultatModificationDisponibilite&)>& AOperation,
      int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
      TypeOptionOperationTableau AOption);
  // The numbers of the parts that are linked to the resource, either way.
  TCardinalDynArray PartiesLiees(uint32_t ANumeroRessource) const;
};
