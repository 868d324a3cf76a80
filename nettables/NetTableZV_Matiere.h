// The subject table on the network (row 16 of the product net base, datum
// "MATIERE").
//
// Stored article, field by field, behind the check value from bases of
// 8.0.2 on: Ident (Cardinal), CodeMatiere, Identifiant, Libelle, NomComplet
// (strings), CouleurMatiere, CoeffCCCA, MaxHeuresJour, MaxHeuresHebdo
// (Cardinals), EstPublie, NonImprimable (Booleans), IdentProprietaire
// (Cardinal, the owner's user copy). On reading an owner of 0 or unknown
// gives 0 silently; on writing 0 gives 0 and an unknown owner is an error.
//
// The empty subject (empty label and code) stands for no subject: after
// loading it is looked up and, unless only looking, created (`CreerCS`)
// when missing; its number (0 when none) is the subject table's
// `FNumeroArticleVide`, which the courses take for a missing subject.
//
// Following the server: a deleted subject loses its per-user visibility
// before the deletion applies; a subject created while the base is loaded
// gets one (the rules layer keeps them, nettables/ReglesReseauZV.h).
//
// While the base is read with its time grid converted
// (ebEnConversionGrilleHoraire), a subject read in the current layout has
// its maximum per day and per week scaled by the places per hour
// (`TraduireMatiere`), never above the places of a day or a week; one read
// in an older layout keeps the limits it had. The older layouts are the
// older bases' units.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Matiere.h"
#include "nettables/NetXiZV.h"

class TParametresTemps;

struct TypeNetMatiere {
  uint32_t Ident;
  ChaineCompacte CodeMatiere;
  ChaineCompacte Identifiant;
  ChaineCompacte Libelle;
  ChaineCompacte NomComplet;
  TColor CouleurMatiere;
  uint32_t CoeffCCCA;
  uint32_t MaxHeuresJour;
  uint32_t MaxHeuresHebdo;
  bool EstPublie;
  bool NonImprimable;
  uint32_t IdentProprietaire;
};
// The owner as read; its writing is TNetMatiere's own.
ZV_ENREGISTREMENT(TypeNetMatiere, (Ident), (CodeMatiere), (Identifiant), (Libelle), (NomComplet), (CouleurMatiere),
                  (CoeffCCCA), (MaxHeuresJour), (MaxHeuresHebdo), (EstPublie), (NonImprimable),
                  (IdentProprietaire, ReferenceSouple(u"TXiCopieUtilisateur", "Proprietaire")))

// Its SQL table "ZTV_MATIERE": every stored field, the owner as a plain
// Cardinal with its foreign key, the unique index on label then code.
// The subject's limits translated from the grid read
// (nettables/GrilleHoraireLueZV.h) to the grid of ATemps. False, the subject
// untouched, when the grid read has no place per hour.
bool TraduireMatiere(TypeMatiere& AMatiere, const TParametresTemps& ATemps);

class TNetMatiere : public TNetXiZVType<TypeMatiere, TypeNetMatiere> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  TNetMatiere(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV);
  ZV_STRUCTURE_NET_DECLAREE
  bool GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) override;
  void DeserialiserArticle(const TypeNetMatiere& ANet, TypeMatiere& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
  void SerialiserArticle(const TypeMatiere& AX, TypeNetMatiere& ANet, TRef<IErreur>& AErreur,
                         uint32_t ANumero) override;
  void FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) override;
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override;
};

class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiauxZV {
 public:
  using TGestionnaireArticlesInitiauxZV::TGestionnaireArticlesInitiauxZV;
  void GererArticleVide(bool AChercherSeulement) override;
};
