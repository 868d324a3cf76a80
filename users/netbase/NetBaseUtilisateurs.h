// The net base of the user database: the four user tables read and written
// as one ".profils" file (or one block of the controller's stream). A file
// of the older layout (any signature other than 341) is read by
// LireBaseUtilisateursAncienne (users/netbase/LectureAncienneBaseUtilisateurs.h)
// when it is opened with LireBaseDepuisFichierUTI.
//
//   auto* xi = Creer<TBaseXiUtilisateurs>(0, modeCli);
//   auto* net = Creer<TNetBaseUtilisateurs>(0, xi);
//   net->InitVersion(u"ZENTAVIO", 0);          // written as ZENTAVIO 3.0.0.0
//
// A file is refused when its header names another product ("Fichier profils
// avec mauvais nom de produit") or a version above the written one ("Lecture
// de base ultérieure impossible"). The memory data of the server profiles
// (loaded, in service, activation time) travels after the base in the
// stream (SerialiserDonneesMemoire).
//
// Thread contract: main thread.
#pragma once

#include "net/netbase/NetBase.h"
#include "users/base/BaseXiUtilisateurs.h"

inline constexpr uint16_t KSignatureBaseUtilisateurs = 341;
// The current formatter class of user database files.
const TClasseNetFormatter& ClasseNetFormatterBaseUtilisateurs();

class TNetBaseUtilisateurs : public TNetBase {
 public:
  // The net base over ABaseXi (not owned), written as 3.0.0 with every bit
  // of the sub-release set until InitVersion.
  TNetBaseUtilisateurs(uint32_t ARangBase, TBaseXiUtilisateurs* ABaseXi);
  ~TNetBaseUtilisateurs() override;

  void InitVersion(const Chaine& AProduit, uint32_t ANoSousRelease);
  TBaseXiUtilisateurs* BaseXiUTI() const { return FBaseXiUTI; }
  bool AutoriseVerrouillageLectureSeule() const { return FAutoriseVerrouillageLectureSeule; }

  // The verdict is always settled: only a later version is refused.
  bool VerifierVersionLisible(int ACodeAnalyse, const TClasseNetFormatter* AClasse, TRef<IErreur>& AErreur,
                              const TypeVersion& AVersion) override;
  void VerifierEnteteFichier(const TypeEnteteNetFichier& AEntete) override;

  // The run-time state of the server profiles: the Integer 0x01020304, the
  // profile count, then per profile in article order: Ident, Charge,
  // EnService, two reserved Booleans, 47 reserved Cardinals,
  // HeureActivation. Reading checks the prefix ("décalage") and the count
  // ("décalage entre nombre d'articles"); an unknown ident is skipped.
  void SerialiserDonneesMemoire(IFormatter* AFormatter);
  void DeserialiserDonneesMemoire(IFormatter* AFormatter);

  // The supervisor, the guest and the administration group found again
  // (never created) and marked pre-existing.
  void TrouverArticlesPreExistants();

  // The managers of the built-in articles of each table (nil: none), set
  // on the tables whenever their net data are made. By default the users'
  // and the groups' managers over this base's working copy.
  struct TGestionnairesArticlesInitiaux {
    TRef<IGestionnaireArticlesInitiaux> ProfilsServeurs, Utilisateurs, GroupesUtilisateurs, AffectationsUtilisateurs;
  };
  const TGestionnairesArticlesInitiaux& GestionnairesArticlesInitiaux() const { return FGestionnaires; }
  void SetGestionnairesArticlesInitiaux(const TGestionnairesArticlesInitiaux& AGestionnaires);

  // Reads a user-database file of either layout. The current layout
  // (signature 341) is read by the net base and the file stays open in
  // AMode; the older layout is read whole from the file, which is then
  // closed again (the base is not held on it), and its built-in articles
  // are looked for or created as after any load. A failure leaves the
  // working copy empty and raises (EExceptionNet).
  void LireBaseDepuisFichierUTI(const Chaine& ANomFichier, TypeModeOuvertureFichier AMode, TRef<IErreur>& AErreur);
  // Whether the file's first two bytes are the current signature (false
  // for a file too short to tell, which the older reader then refuses).
  static bool EstFichierFormatCourant(const Chaine& ANomFichier);

 protected:
  void CreerNetDonnees() override;
  void FaireApresChargementBase(TRef<IErreur>& AErreur) override;
  void ViderBaseXi() override;

 private:
  void LireBaseAncienne(const Chaine& ANomFichier);

  TBaseXiUtilisateurs* FBaseXiUTI;
  TGestionnairesArticlesInitiaux FGestionnaires;
  bool FAutoriseVerrouillageLectureSeule = false;
};
