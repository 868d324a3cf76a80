/*
 * Ties the subject table to the network: its SQL description, the reading and writing of articles,
 * and what follows a change. Each override calls the inherited method and adds its own step before
 * or after it, and that order matters. On reading, limits may be scaled to a new time grid; on
 * writing, the owner is resolved again with error reporting. A separate handler, installed by the
 * constructor, finds or creates the empty subject.
 */
#include "nettables/NetTableZV_Matiere.h"

#include <algorithm>

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/GrilleHoraireLueZV.h"
#include "nettables/ReglesReseauZV.h"

ZV_TYPEINFO(TypeNetMatiere);

constinit const TClasseAbstraite<> TNetMatiere::Classe{u"TNetMatiere", &TNetXiZV::Classe};

namespace {
// The owner's column holds its ident as a plain Cardinal (0, not null, for
// none), with its foreign key all the same.
constexpr TColonneNetZV EnCardinal(TColonneNetZV AColonne) {
  AColonne.Genre = TypeColonneNetZV::Cardinal;
  return AColonne;
}
}  // namespace

ZV_STRUCTURE_NET_ZV(TNetMatiere, u"ZTV_MATIERE", ColonneNet<&TypeNetMatiere::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetMatiere::CodeMatiere>(u"CODEMATIERE", 16),
                    ColonneNet<&TypeNetMatiere::Identifiant>(u"IDENTIFIANT", 80),
                    ColonneNet<&TypeNetMatiere::Libelle>(u"LIBELLE", 30),
                    ColonneNet<&TypeNetMatiere::NomComplet>(u"NOMCOMPLET", 65),
                    ColonneNet<&TypeNetMatiere::CouleurMatiere>(u"COULEURMATIERE").EnCouleur(),
                    ColonneNet<&TypeNetMatiere::CoeffCCCA>(u"COEFFCCCA"),
                    ColonneNet<&TypeNetMatiere::MaxHeuresJour>(u"MAXHEURESJOUR"),
                    ColonneNet<&TypeNetMatiere::MaxHeuresHebdo>(u"MAXHEURESHEBDO"),
                    ColonneNet<&TypeNetMatiere::EstPublie>(u"ESTPUBLIE"),
                    ColonneNet<&TypeNetMatiere::NonImprimable>(u"NONIMPRIMABLE"),
                    EnCardinal(ColonneNet<&TypeNetMatiere::IdentProprietaire>(u"IDENTPROPRIETAIRE")
                                   .Fk(u"FK_MATIEREPROPRIO")))

TNetMatiere::TNetMatiere(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV)
    : TNetXiZVType(ANetBase, std::move(ANomTable), AXi, ABaseXiZV) {
  // Installed at construction so that the handler is in place before any article is loaded.
  SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(::Creer<TGestionnaireArticlesInitiauxMatiere>(ABaseXiZV)));
}

bool TNetMatiere::GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) {
  // The inherited call must come first: it fills in the columns that `GetChamp` then looks up for
  // the two-column index. If it fails, no index is added.
  if (!TNetXiZVType::GetInfosStructure(AStructures, AInfos)) return false;
  // Label first, as the subject table's own unique index.
  AInfos.AjouterIndex({u"IX_ZTV_MATIERE", {AInfos.GetChamp(u"LIBELLE"), AInfos.GetChamp(u"CODEMATIERE")}, true});
  return true;
}

void TNetMatiere::DeserialiserArticle(const TypeNetMatiere& ANet, TypeMatiere& AX, TRef<IErreur>& AErreur,
                                      T_NetCommande ACommande) {
  // Fills AX first, since the scaling below works on the limits just read. The exact class test is
  // needed because the older layouts derive from TNetMatiere and inherit this method. If scaling
  // is refused, an error is added and AX keeps the limits read.
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // An older layout keeps the limits it had: only the current one is
  // translated.
  if (AvecEtat(EtatsBase(), ebEnConversionGrilleHoraire) && ClassType() == &TNetMatiere::Classe &&
      BaseXiZV()->ParametresTemps() && !TraduireMatiere(AX, *BaseXiZV()->ParametresTemps()))
    AjouterErreurDeserialisation(AErreur, u"Grille horaire lue sans place");
}

bool TraduireMatiere(TypeMatiere& AMatiere, const TParametresTemps& ATemps) {
  // The old grid's places per hour come from outside the two parameters, so the result also
  // depends on the grid having been read beforehand.
  const uint32_t placesHeure = PlacesParHeureGrilleLue(), nouvellesPlacesHeure = ATemps.PlacesParHeure();
  // A grid read without places is refused before any division.
  if (placesHeure == 0) return false;
  // Multiplying before dividing keeps precision, and the result rounds down: from 2 to 3 places
  // per hour, a limit of 5 becomes 3 * 5 / 2 = 7, where dividing first would give 6. The cap then
  // applies, so with 6 places per day the limit is 6.
  AMatiere.MaxHeuresJour = std::min(nouvellesPlacesHeure * AMatiere.MaxHeuresJour / placesHeure, ATemps.PlacesParJour());
  AMatiere.MaxHeuresHebdo =
      std::min(nouvellesPlacesHeure * AMatiere.MaxHeuresHebdo / placesHeure, ATemps.PlacesParSemaine());
  return true;
}

void TNetMatiere::SerialiserArticle(const TypeMatiere& AX, TypeNetMatiere& ANet, TRef<IErreur>& AErreur,
                                    uint32_t ANumero) {
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  // Must follow the inherited call, as it replaces the owner ident set there; this version reports
  // an owner that cannot be found.
  ANet.IdentProprietaire = NumeroEnIdentOuErreur(BaseXiZV()->XiCopieUtilisateur(), AX.Proprietaire, false, FXi,
                                                 AErreur, false, 0);
}

void TNetMatiere::FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) {
  // Done ahead of the inherited step, while the number still designates the subject whose
  // visibility is removed.
  if (ACommande == S) ReglesReseauZV().SupprimerVisibiliteMatiere(ANumero);
  TNetXiZVType::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetMatiere::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresNetModificationArticle(ACommande, ANumero);
  // The loaded-state test keeps subjects that arrive during loading from being given visibility
  // here.
  if (ACommande == C && AvecEtat(EtatsBase(), ebBaseChargee)) ReglesReseauZV().AjouterVisibiliteMatiere(ANumero);
}

void TGestionnaireArticlesInitiauxMatiere::GererArticleVide(bool AChercherSeulement) {
  // Without a base or a subject table there is nothing to look up, and the call ends quietly.
  TXiMatiere* matieres = BaseXiZV() ? BaseXiZV()->XiMatiere() : nullptr;
  if (!matieres) return;
  // A result of 0 means that no subject has both label and code empty.
  uint32_t numero = matieres->NumeroArticleDeLibelleEtCodeMatiere(Chaine(), Chaine());
  if (numero == 0 && !AChercherSeulement) {
    TypeMatiere vide{};
    // The defaults come first and the two key fields are cleared after, so whatever the defaults
    // put there, the next lookup by empty label and code finds this subject.
    matieres->InitialiserArticle(vide);
    vide.Libelle.clear();
    vide.CodeMatiere.clear();
    numero = matieres->CreerCS(vide);
  }
  // Set in look-only mode too, so a missing empty subject replaces any earlier number with 0.
  matieres->FNumeroArticleVide = numero;
}
