// The subject service over the working copy's subject table.
//
// Rights of the connected user: creation of subjects to create one,
// modification of subjects for every single change, deletion of subjects to
// delete one; each refusal is "Droits insuffisants" before anything changes.
//
// A new subject is made incompatible with itself (one subject pair), except
// the two special subjects (the translated "Réservation de salles" and
// "Matière à preciser"), in the same transaction: a failure of the pair
// undoes the subject.
//
// The single changes check that the subject may be changed, read it, and
// write it; the code, the label and the long label are not written when the
// text is the one stored. An identifier is refused when the first subject
// of that identifier in the table's identifier lookup carries it exactly,
// the subject itself included; an empty identifier is always accepted. The
// import of fields writes the identifier without that rule.
//
// A deletion runs in one transaction: the programmes forget the subject
// (their failures are ignored), its incompatibilities are removed, a
// subject still taught in a curriculum or a module is then refused (and
// all of it rolls back), its families and its resources forget it, and it
// is deleted. A subject that a course or a booking request uses, or that
// the table keeps, is refused first. The cascades go to the services of
// the same proxy list.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "model/services/ServiceZV_Matiere.h"
#include "services/ServiceZV.h"

class TServiceMatiere : public TServiceZV, public IServiceMatiere {
  ZV_INTERFACES(TServiceZV, IServiceMatiere)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ACode, const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierChampsImportation(uint32_t ANumeroMatiere, const Chaine& ACode, const Chaine& ALibelle,
                                            const Chaine& ALibelleLong, uint32_t AMaxHeuresJour,
                                            uint32_t AMaxHeuresHebdo, const Chaine& AIdentifiant) override;
  TRef<IResultat> ModifierCode(uint32_t ANumeroMatiere, const Chaine& ACode) override;
  TRef<IResultat> ModifierLibelle(uint32_t ANumeroMatiere, const Chaine& ALibelle) override;
  TRef<IResultat> ModifierNomComplet(uint32_t ANumeroMatiere, const Chaine& ANomComplet) override;
  TRef<IResultat> ModifierIdentifiant(uint32_t ANumeroMatiere, const Chaine& AIdentifiant) override;
  TRef<IResultat> ModifierCoeff(uint32_t ANumeroMatiere, uint32_t ACoeff) override;
  TRef<IResultat> ModifierMHJDuTableau(const TCardinalDynArray& ATableauMatieres, uint32_t AMaxHeuresJour,
                                       TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierMHHDuTableau(const TCardinalDynArray& ATableauMatieres, uint32_t AMaxHeuresHebdo,
                                       TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierMaxHeuresJour(uint32_t ANumeroMatiere, uint32_t AMaxHeuresJour) override;
  TRef<IResultat> ModifierMaxHeuresHebdo(uint32_t ANumeroMatiere, uint32_t AMaxHeuresHebdo) override;
  TRef<IResultat> ModifierCouleur(uint32_t ANumeroMatiere, TColor ACouleur) override;
  TRef<IResultat> ModifierCouleurTableau(const TCardinalDynArray& ATableauMatieres, TColor ACouleur,
                                         TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPublication(uint32_t ANumeroMatiere, bool AEstPublie) override;
  TRef<IResultat> ModifierPublicationTableau(const TCardinalDynArray& ATableauMatieres, bool AEstPublie,
                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierNonImprimable(uint32_t ANumeroMatiere, bool ANonImprimable) override;
  TRef<IResultat> ModifierProprio(uint32_t ANumeroMatiere, uint32_t ANoCopieUtilisateur) override;
  TRef<IResultat> ModifierProprioTableau(const TCardinalDynArray& ATableauMatieres, uint32_t ANoCopieUtilisateur,
                                         TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EffacerIdentifiantTableau(const TCardinalDynArray& ATableauMatieres,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroMatiere) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauMatieres,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiMatiere* Table() const { return BaseXiZV()->XiMatiere(); }
  // The single change: right, modifiable, read; AChanger edits the record
  // and answers whether it is to be written.
  TRef<IResultat> Changer(uint32_t ANumeroMatiere, const std::function<bool(TypeMatiere&)>& AChanger);
  // A text field, not written when equal to the stored text.
  TRef<IResultat> ChangerTexte(uint32_t ANumeroMatiere, ChaineCompacte TypeMatiere::*AChamp, const Chaine& ATexte);
  // The modification array of the single change AOperation.
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ATableauMatieres, TypeOptionOperationTableau AOption,
                                  const std::function<TRef<IResultat>(uint32_t)>& AOperation);
};
