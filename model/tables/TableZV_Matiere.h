// The subject table. Two subjects may share a label or a code, never both.
// The empty subject (the subject of a course without one) is found or
// created after loading; its number is kept here and it can be neither
// modified nor deleted while it is known.
#pragma once

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/types/Type_Couleur.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

struct TypeMatiere {
  uint32_t Ident;
  ChaineCompacte CodeMatiere;
  ChaineCompacte Identifiant;
  ChaineCompacte Libelle;
  ChaineCompacte NomComplet;
  uint32_t CoeffCCCA;
  uint32_t MaxHeuresJour;  // 0: no daily maximum
  uint32_t MaxHeuresHebdo;
  TColor CouleurMatiere;
  bool EstPublie;
  bool NonImprimable;
  uint32_t Proprietaire;  // the owner's user copy; 0: none
};
ZV_ENREGISTREMENT(TypeMatiere, (Ident, EstIdent()), (CodeMatiere), (Identifiant), (Libelle), (NomComplet), (CoeffCCCA),
                  (MaxHeuresJour), (MaxHeuresHebdo), (CouleurMatiere), (EstPublie), (NonImprimable),
                  (Proprietaire, Reference(u"TXiCopieUtilisateur")))

class TXiMatiere_Base : public TXiTableZV<TypeMatiere> {
 public:
  explicit TXiMatiere_Base(TXiCopieUtilisateur* ATableCopieUtilisateur) : FTableCopieUtilisateur(ATableCopieUtilisateur) {
    FIndexParLibelleEtCodeMatiere = CreerIndex(true, {u"Libelle", u"CodeMatiere"}, 2);
    FIndexParCodeMatiereEtLibelle = CreerIndex(false, {u"CodeMatiere", u"Libelle"}, 3);
    FIndexParNomComplet = CreerIndex(false, {u"NomComplet", u"Libelle", u"CodeMatiere"}, 4);
    FIndexParIdentifiant = CreerIndex(false, {u"Identifiant"}, 5);
    FIndexParProprietaireEtLibelleEtCode = CreerIndex(false, {u"Proprietaire", u"Libelle", u"CodeMatiere"}, 6);
    FIndexParCouleurEtNom = CreerIndex(false, {u"CouleurMatiere", u"Libelle", u"CodeMatiere"}, 7);
  }
  uint32_t NumeroArticleDeLibelleEtCodeMatiere(const Chaine& ALibelle, const Chaine& ACodeMatiere) {
    return NumeroDe(ParIndex(FIndexParLibelleEtCodeMatiere), Cle(&TypeMatiere::Libelle, ALibelle),
                    Cle(&TypeMatiere::CodeMatiere, ACodeMatiere));
  }
  // The subjects of one owner, by label then code (index 6).
  std::vector<uint32_t> NumerosArticlesDeProprietaireNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParProprietaireEtLibelleEtCode, 1), Cle(&TypeMatiere::Proprietaire, ANumero));
  }
  TXiCopieUtilisateur* FTableCopieUtilisateur;
  TIndex* FIndexParLibelleEtCodeMatiere;
  TIndex* FIndexParCodeMatiereEtLibelle;
  TIndex* FIndexParNomComplet;
  TIndex* FIndexParIdentifiant;
  TIndex* FIndexParProprietaireEtLibelleEtCode;
  TIndex* FIndexParCouleurEtNom;
};

class TXiMatiere : public TXiMatiere_Base {
 public:
  TXiMatiere(TRef<IGestionUtilisateurConnecte> AInfosUtilisateurConnecte, TXiCopieUtilisateur* ATableCopieUtilisateur)
      : TXiMatiere_Base(ATableCopieUtilisateur), FInfosUtilisateurConnecte(std::move(AInfosUtilisateurConnecte)) {}
  void Vider() override;
  // Cleared, then published, owned by the connected user's copy, grey
  // (8421504: red, green and blue 128).
  void InitialiserArticle(TypeMatiere& ARecord) override;
  bool EstModifiable(uint32_t ANumero) override { return EstSupprimable(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }

  // Held for the screens that show the connected user's subjects; no rule
  // of the table reads it.
  TRef<IGestionUtilisateurConnecte> FInfosUtilisateurConnecte;
  // The empty subject, 0 while none is known.
  uint32_t FNumeroArticleVide = 0;
};
