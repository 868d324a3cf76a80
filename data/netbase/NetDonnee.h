// Net data and net tables: the named parts of a net base.
//
// A net base is made of named net data: one holds the base parameters,
// every other one is a table of articles. A datum knows its name, its base,
// the program version that created it and whether it is being sent
// partially, and frames its reading and writing in four steps (before,
// header, body, after). Every step runs even when an earlier one failed;
// their errors are gathered under one error naming the datum, raised at the
// end as `EExceptionDeserializationNetDonnee` / `EExceptionSerializationNetDonnee`.
//
// A net table adds the description of the stored form of an article
// (`TypeInfosArticle`), a buffer holding one stored article, the hooks
// around received commands and the managers of the initial articles that a
// table looks up or creates once it was read.
//
// Failures of the net layer are reported through an error out parameter
// (nil is success); `EncapsulerErreur` chains a step's error under a parent
// error carrying a fixed text, created on first need.
//
// Thread contract: a datum belongs to the thread of its base.
#pragma once

#include <cstdint>
#include <vector>

#include "app/system/Version.h"
#include "foundation/containers/Association.h"
#include "foundation/object/MulticastEvent.h"
#include "foundation/object/Resultat.h"
#include "platform/text/Format.h"

// --- Error chaining ---

// Nothing when ASource is nil; otherwise AErreur (created with AMessage when
// nil) receives ASource as its child.
void EncapsulerErreur(const TRef<IResultat>& ASource, TRef<IErreur>& AErreur, const Chaine& AMessage);
// The same, the message formatted only when the parent is created.
void EncapsulerErreurFmt(const TRef<IResultat>& ASource, TRef<IErreur>& AErreur, std::u16string_view APattern,
                         std::initializer_list<plat::FormatArg> AArgs);
// A new error carrying a text, as an error interface.
TRef<IErreur> NouvelleErreurNet(const Chaine& AMessage);

// --- The base seen by its data ---

enum TypeEtatBase : uint8_t {
  ebEnChargement,
  enEnEcriture,
  ebEnCreation,
  ebEnConversion,
  ebIgnorerParametresUtilisateurs,
  ebEnConversionGrilleHoraire,
  ebEnFusion,
  ebEnEnvoiPartiel,
  ebCopieNonProprietaire,
  ebCopiePourEnregistrerSous,
  ebEnChargementDepuisStream,
  ebIdentifiantBaseNul,
  ebEcritureDansFichierBase,
  ebBaseChargee,
  ebEnEnregistrerSous,
};
// A set of TypeEtatBase: bit N for state N.
using TypeEtatsBase = uint16_t;
constexpr TypeEtatsBase EtatBase(TypeEtatBase AEtat) { return static_cast<TypeEtatsBase>(1u << AEtat); }
constexpr bool AvecEtat(TypeEtatsBase AEtats, TypeEtatBase AEtat) { return (AEtats & EtatBase(AEtat)) != 0; }

struct IInfosNetBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{21D37BB4-E6E1-4725-A068-48BD8F5B9CF1}");
  virtual TypeVersion GetVersionFichier() = 0;
  virtual TypeVersion GetVersionBase() = 0;
  virtual TypeVersion GetVersionEcriture() = 0;
  virtual TypeEtatsBase GetEtatsBase() = 0;
  virtual uint32_t GetRangBase() = 0;
};

class TCustomNetDonnee;

// The net base's registry of its data by name (the net base implements
// it). Names are those of the data (`NomDonnee`); nil when absent.
struct INetDonneesDeBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{5B0E3C1A-7D2F-4E8B-9A61-3C4D2E1F0A7B}");
  virtual TCustomNetDonnee* NetDonneeDeNom(const Chaine& ANom) = 0;
  // The full name of the base's control file (empty before it has one).
  virtual Chaine GetNomBase() = 0;
};
// The datum of that name in the net base; nil without base, when the base
// keeps no registry or holds no such datum.
TCustomNetDonnee* NetDonneeDeNom(TObjetInterfacable* ANetBase, const Chaine& ANom);

struct IEnvoiPartiel : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{79809FF8-A5A9-47E5-A885-26BF29C359D1}");
  virtual void CommencerEnvoiPartiel() = 0;
  virtual void TerminerEnvoiPartiel() = 0;
  virtual bool GetEnvoiPartiel() = 0;
  virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

// --- Net datum ---

class TCustomNetDonnee : public TObjetSerialisable, public virtual IEnvoiPartiel {
  ZV_INTERFACES(TObjetSerialisable, IEnvoiPartiel)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  // ANetBase: the owning net base (its IInfosNetBase, when it answers it,
  // is kept without a count: the base outlives its data).
  TCustomNetDonnee(TObjetInterfacable* ANetBase, Chaine ANomDonnee);
  ~TCustomNetDonnee() override;

  void CommencerEnvoiPartiel() override {}
  void TerminerEnvoiPartiel() override {}
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  // Nothing when unchanged; otherwise the matching hook runs.
  void SetEnvoiPartiel(bool AValeur) override;

  virtual void LireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) = 0;
  virtual void LireDonnee(IFormatter* AFormatter, TRef<IErreur>& AErreur) = 0;
  virtual void FaireAvantLectureDonnee(TRef<IErreur>& AErreur) {}
  virtual void FaireApresLectureDonnee(TRef<IErreur>& AErreur) {}
  virtual void EcrireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) = 0;
  virtual void EcrireDonnee(IFormatter* AFormatter, TRef<IErreur>& AErreur) = 0;
  virtual void FaireAvantEcritureDonnee(TRef<IErreur>& AErreur) {}
  virtual void FaireApresEcritureDonnee(TRef<IErreur>& AErreur) {}
  // Applies a received modification command (the command object of the
  // modification commands); nothing here.
  virtual void TraiterCommandeModification(TObject* ACommande, TRef<IErreur>& AErreur) {}

  // The four writing steps, errors gathered under "Erreur de sérialisation
  // NetDonnee %s".
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // The four reading steps, errors gathered under "Erreur de
  // désérialisation NetDonnee %s".
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  const Chaine& NomDonnee() const { return FNomDonnee; }
  TObjetInterfacable* NetBase() const { return FNetBase; }
  IInfosNetBase* InfosNetBase() const { return FInfosNetBase; }
  bool VerifierBase(const TObjetInterfacable* ANetBase) const { return ANetBase == FNetBase; }
  const TypeVersion& VersionCreation() const { return FVersionCreation; }
  void SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease, uint32_t ASousRelease);
  void SetNetClient(TObject* ANetClient) { FNetClient = ANetClient; }
  int32_t IndiceRangement() const { return FIndiceRangement; }
  void SetIndiceRangement(int32_t AValeur) { FIndiceRangement = AValeur; }
  // The base's states (none without base information) and rank (0).
  TypeEtatsBase EtatsBase() const;
  uint32_t RangBase() const;

  // Fired once by the destructor, with the datum.
  TMulticastEvent<void(TCustomNetDonnee*)> OnDelete;

 private:
  bool FEnvoiPartiel = false;
  Chaine FNomDonnee;
  int32_t FIndiceRangement = 0;
  TObject* FNetClient = nullptr;
  TObjetInterfacable* FNetBase;
  IInfosNetBase* FInfosNetBase = nullptr;  // not counted
  TypeVersion FVersionCreation{};
};

// --- Net table ---

struct TypeInfosArticle {
  int32_t TailleNetArticle = 0;
  // A stored article written field by field: the fewest bytes it can take
  // (its check value apart), 0 when not known. It sizes the room a table
  // being read makes at once; it never decides what is read.
  int32_t TailleMinimaleNetArticle = 0;
  bool TailleNetArticlePersistanteFixe = true;
  bool NetArticleAvecFinalisation = false;
  bool GestionCanaryArticle = false;
};

enum T_NetCommande : uint8_t { C = 0, M = 1, S = 2 };

// The side of a net base that turns the changes made on its own tables into
// modification commands: the base our data server serves answers it, so
// that each change joins the current net transaction and reaches the
// clients once committed. A working copy does not emit: its tables' changes
// produce no command (the server is changed through its services).
class TCustomParametre;
struct IEmissionCommandesNetBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{6C1E0B7A-93D4-4F2E-A815-2B7D4C9E3F60}");
  // Article ANumero of the table, created, modified or about to be deleted.
  virtual void EmettreModificationArticle(TCustomNetDonnee* ATable, T_NetCommande ACommande, uint32_t ANumero) = 0;
  // Whether the base emits commands now (its changes are then not local).
  virtual bool EmetCommandes() const = 0;
  // The setter AIdentifiantMethode of the parameter block ANomBloc, with its
  // values, through the datum ADonnee ("PARAMBASE"). The parameters are
  // taken over (freed when nothing is emitted).
  virtual void EmettreModificationParametres(TCustomNetDonnee* ADonnee, const Chaine& ANomBloc,
                                             int32_t AIdentifiantMethode,
                                             const std::vector<TCustomParametre*>& AParametres) = 0;
};

// The fixed-size form of a received article command.
struct T_Commande {
  T_NetCommande PourQuoi = C;
  uint32_t NumeroNetXi = 0;
  int32_t IdentArticle = 0;
  uint8_t ZoneDonnees[2048] = {};
};

// What a table keeps across a reload of its base.
class TInfoCustomNetTable : public TObject {};

struct IGestionnaireArticlesInitiaux : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{33E56BCF-ECEB-4121-A218-BF88F4489639}");
  virtual void GererArticleVide(bool AChercherSeulement) = 0;
  virtual void GererArticlesPreExistants(bool AChercherSeulement) = 0;
  virtual void GererArticlesExemples(int32_t ANombreArticlesInitiaux) = 0;
};

// The managers of the product tables create (or only look up) the empty,
// built-in and example articles; this one does nothing.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public virtual IGestionnaireArticlesInitiaux {
  ZV_INTERFACES(TObjetInterfacable, IGestionnaireArticlesInitiaux)
 public:
  explicit TGestionnaireArticlesInitiaux(bool ADetacher = true) : TObjetInterfacable(ADetacher) {}
  void GererArticleVide(bool AChercherSeulement) override {}
  void GererArticlesPreExistants(bool AChercherSeulement) override {}
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override {}
};

class TCustomNetTable : public TCustomNetDonnee {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  TCustomNetTable(TObjetInterfacable* ANetBase, Chaine ANomTable);
  // Fills the article description (InitialiserInfosArticle) and sizes the
  // article buffer.
  void AfterConstruction() override;

  virtual void InitialiserInfosArticle(TypeInfosArticle& AInfos) = 0;
  virtual void FaireAvantTraitementCommande(T_NetCommande ACommande, uint32_t ANumero) {}
  virtual void FaireApresTraitementCommande(T_NetCommande ACommande, uint32_t ANumero) {}
  virtual void SauverInfoTable(TInfoCustomNetTable* AInfo) {}
  virtual void RestaurerInfoTable(TInfoCustomNetTable* AInfo) {}
  virtual TInfoCustomNetTable* CreerInfoTable() { return nullptr; }
  virtual int32_t GetNombreArticles() = 0;
  virtual void NotifierEntreeEtatBase(TypeEtatBase AEtatBase) {}
  virtual void NotifierSortieEtatBase(TypeEtatBase AEtatBase) {}
  // Unless a deletion, the first TailleNetArticle bytes of the command's
  // data become the article buffer.
  virtual void TraiterCommande(const T_Commande& ACommande, TRef<IErreur>& AErreur);
  // Stored article -> record of the Xi table, and back.
  virtual void DeserialiserArticle_(const uint8_t* ANetArticle, void* AXiArticle, TRef<IErreur>& AErreur,
                                    TObject* ACommande) = 0;
  virtual void SerialiserArticle_(const void* AXiArticle, uint8_t* ANetArticle, TRef<IErreur>& AErreur,
                                  uint32_t ANumero) = 0;
  virtual void ConfigurationSurCreationBase() {}
  virtual void SauverArticleCourant() {}
  virtual void RestaurerArticleCourant() {}
  virtual void OuvrirTable(TRef<IErreur>& AErreur) = 0;
  virtual void FermerTable(TRef<IErreur>& AErreur) = 0;
  virtual void FaireApresChargementArticle(const uint8_t* ANetBuffer, uint32_t ANumero, TRef<IErreur>& AErreur,
                                           void* AArticle) {}

  // Inherited step; without error, the initial articles (only looked up
  // for a base read from the server's stream or a copy of non-zero rank).
  void FaireApresLectureDonnee(TRef<IErreur>& AErreur) override;

  // Never lets an exception out: a manager's failure is traced (trace
  // "Reseau": "GererArticlesInitiaux <table> : <message>") and swallowed.
  void GererArticlesInitiaux(bool AChercherSeulement);
  void SauverInfos(TAssociationStringObject& AInfos);
  void RestaurerInfos(TAssociationStringObject& AInfos);

  const TypeInfosArticle& InfosArticle() const { return FInfosArticle; }
  int32_t TailleNetArticle() const { return FInfosArticle.TailleNetArticle; }
  std::vector<uint8_t>& BufferNetArticle() { return FBufferNetArticle; }
  const TRef<IGestionnaireArticlesInitiaux>& GestionnaireArticlesInitiaux() const {
    return FGestionnaireArticlesInitiaux;
  }
  void SetGestionnaireArticlesInitiaux(const TRef<IGestionnaireArticlesInitiaux>& AValeur) {
    FGestionnaireArticlesInitiaux = AValeur;
  }

 protected:
  TypeInfosArticle FInfosArticle;
  TRef<IErreur> FErreur;
  std::vector<uint8_t> FBufferNetArticle;

 private:
  TRef<IGestionnaireArticlesInitiaux> FGestionnaireArticlesInitiaux;
};
