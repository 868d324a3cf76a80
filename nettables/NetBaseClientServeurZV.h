// The product net base as a client of the data server uses it (the base the
// web service's own base derives from): the product's decisions on the
// data engine's steps.
//
// - Versions: beyond the engine's refusal of a later base, the oldest
//   multi-file bases (below 5.0.0.0) are refused naming the versions this
//   program writes, reads and reads from ("SupNetBasesVersionNonRelue");
//   the layouts of the product's files settle the verdict; a base that must
//   be converted (read below the version of writing) needs the connected
//   user to be administrator of the current server profile, connected in
//   modification ("Après une mise à jour, seul un administrateur en
//   modification peut convertir une base.").
// - Missing files of a base read from its files: a confirmation; any answer
//   but Yes abandons the reading silently. Without a screen the built-in
//   message-box procedure answers Yes and the reading goes on.
// - Reading and writing: the engine's; under the debug option
//   "netbase.affichageTrace" the error is also shown ("Erreur Base de
//   données"); it is always passed on.
// - Opening: the time block initialised (while the base is read onto
//   another grid, ebEnConversionGrilleHoraire, it then takes the target grid
//   given to the base, `SetGrilleCibleConversion`, or else the grid it held
//   before the opening), then the configuration, tasks,
//   letter head and half-board blocks, the sites and hour labels, the
//   half-board's half-day place computed, the teacher statuses; the stored
//   state of the consistency tests reset (rules).
// - End of a load: the rules' families followed in apprenticeship mode
//   (after a read from files or a creation; after a load from the server's
//   stream too, which the engine does not end with that step); for a base
//   read at the version of writing, the external-file service's
//   `ApresChargementBase` when the base's proxies hold it.
// - Closing: the engine's, then the rules' working objects released.
// - Save-as: the name proposed with ".ztv" in the given folder (or the main
//   base's), through the toolkit's save dialog; an existing file is
//   replaced only once confirmed. After the base has taken its new name,
//   its attached-documents folder (the base's folder followed by its file
//   name without extension) is copied into a new folder of the new name; a
//   folder already there is moved aside (kept, and logged) only once the
//   copy has succeeded, never deleted.
//
// Thread contract: main thread.
#pragma once

#include "nettables/NetBaseZV.h"

class TNetBaseClientServeurZV : public TNetBaseZV {
 public:
  using TNetBaseZV::TNetBaseZV;

  void OuvrirBase() override;
  void FermerBase() override;
  bool VerifierVersionLisible(int ACodeAnalyse, const TClasseNetFormatter* AClasse, TRef<IErreur>& AErreur,
                              const TypeVersion& AVersion) override;
  void LireBase(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void EcrireBase(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  // Only under the debug option "netbase.affichageTrace" and for a result.
  static void AfficherBoiteTrace(const TRef<IResultat>& AResultat);
  // The attached-documents folder of a base of that name.
  static Chaine DossierDocumentsJoints(const Chaine& ANomBase);

 protected:
  void FaireApresChargementBase(TRef<IErreur>& AErreur) override;
  void SignalerFichiersManquants(const std::vector<TNetFichier*>& AFichiers) override;
  bool TerminerChargement(const TypeVersion& AVersionLue) override;
  bool DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACause, const TypeVersion& AVersionLue,
                                             Chaine& ATitre, Chaine& AMessage) override;
  bool DemanderNomEnregistrerSous(const Chaine& AInitialDir, Chaine& ANomFichier,
                                  bool& ASuppressionFichiersResiduels) override;
  void FaireApresEnregistrerSous(const Chaine& AAncienNom) override;
};

// The parameter blocks of a base being opened or created, in their order
// (the time block apart).
void InitialiserParametresSiteEtLibellesHeure(TBaseXiZV* ABaseXi);
void InitialiserParametresBaseZV(TBaseXiZV* ABaseXi, bool AEnConversionGrilleHoraire);
