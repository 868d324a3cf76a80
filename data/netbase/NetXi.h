// The net Xi table: the net datum that wraps one client/server table of a
// base.
//
// It writes the table's articles into the base's data and reads them back,
// each behind a four-byte check value; it creates, modifies and deletes
// articles on behalf of the table (whose persistence it is), and applies the
// article commands received from the server.
//
// Stored form of a table (all integers little-endian):
//
//   header   u32 ident counter of the table, u32 article count N
//   N times  u32 check value: 0x69547241 ("ArTi") an article follows,
//                             0x63456E41 ("AnEc") it could not be converted
//                             and nothing follows
//            the stored article (TailleNetArticle bytes for a fixed layout)
//
// The writer always writes the check value; the reader expects it only
// when `GestionCanaryArticle` is set. An article made only of 0xFF bytes is
// skipped. Every article's failure is reported and the next one is read or
// written; an unreadable check value, a failed raw read or write, a header
// failure and a count mismatch in a full write stop the datum with an
// exception. The count read is checked against the bytes that remain.
//
// `TNetXiTrans` publishes every change on the base's publisher;
// `TNetXiMonoFichier` adds the header; `TNetXiEnregistrement` is a net
// table whose stored article is the table's record in its fixed layout
// (little-endian, padding and memory-only fields as zeros, checked on
// reading), derived from the record's declaration.
//
// Thread contract: as the base's.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "data/base/BaseXi.h"
#include "data/netbase/NetDonnee.h"
#include "data/netbase/SessionDeTravail.h"
#include "data/xi/IPersistanceXi.h"
#include "foundation/serial/Streams.h"

struct IBinaryFormatter;

inline constexpr uint32_t CANARY_ARTICLE_ECRIT = 0x69547241;      // "ArTi"
inline constexpr uint32_t CANARY_ARTICLE_NON_ECRIT = 0x63456E41;  // "AnEc"

struct IGestionCleEtrangereALaPosition;

class TNetXi : public TCustomNetTable, public virtual IPersistanceXi {
  ZV_INTERFACES(TCustomNetTable, IPersistanceXi)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  TNetXi(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXi* ABaseXi);
  ~TNetXi() override;
  void BeforeDestruction() override;

  // --- IPersistanceXi: a refused operation raises its result ---
  uint32_t PersisterCreation(const void* ARecord) override;
  void PersisterModification(uint32_t ANumero, const void* ARecord) override;
  void PersisterSuppression(uint32_t ANumero) override;
  void GererArticlesInitiaux(bool AChercherSeulement) override { TCustomNetTable::GererArticlesInitiaux(AChercherSeulement); }
  Chaine GetNomDonnee() override { return NomDonnee(); }

  void CommencerEnvoiPartiel() override { FTableauArticles.clear(); }
  void TerminerEnvoiPartiel() override { FTableauArticles.clear(); }
  void LireDonnee(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void EcrireDonnee(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  // The announced count (idents of the partial sending that still have an
  // article, or every article), then the four steps.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  int32_t GetNombreArticles() override { return FXi ? static_cast<int32_t>(FXi->NombreArticles()) : 0; }
  void SauverArticleCourant() override;
  void RestaurerArticleCourant() override;
  void OuvrirTable(TRef<IErreur>& AErreur) override { FermerTable(AErreur); }
  void FermerTable(TRef<IErreur>&) override {}

  // True when every byte is 0xFF (also for an empty article).
  virtual bool EstArticleVierge(const std::vector<uint8_t>& ANetArticle) const;
  // Whether the ATaille bytes at ANetArticle are those of a blank article.
  static bool OctetsVierges(const uint8_t* ANetArticle, size_t ATaille);
  virtual void LibererObjetsDansArticle(void* AContenu) {}
  virtual void FinaliserNetArticle(std::vector<uint8_t>& ANetArticle) {}
  virtual void FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) {}
  virtual void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {}
  virtual bool AvertirDesynchronisationCompteur() { return false; }
  // A fixed layout moves TailleNetArticle raw bytes; raises
  // EExceptionLectureFichier / EExceptionEcritureFichier on failure.
  virtual void LireNetArticle_(IFormatter* AFormatter, std::vector<uint8_t>& ANetArticle);
  // The stored form of the article being read where it lies in the memory
  // of the stream, the position moved past it, for a table whose stored
  // form is its fixed bytes as they lie (read as LireNetArticle_ would read
  // them into the article buffer); nullptr, nothing read, otherwise: the
  // article is then read by LireNetArticle_. None in this class.
  virtual const uint8_t* NetArticleEnPlace_(IFormatter* AFormatter) { return nullptr; }
  virtual void EcrireNetArticle_(IFormatter* AFormatter, const std::vector<uint8_t>& ANetArticle);
  virtual void NetModifier(T_NetCommande ACommande, uint32_t ANumero) = 0;
  virtual void CreerArticle(void* AContenu, uint32_t& ANumeroCree, TRef<IErreur>& AErreur);
  virtual void ModifierArticle(uint32_t ANumero, void* AContenu, TRef<IErreur>& AErreur);
  virtual void DetruireArticle(uint32_t ANumero, TRef<IErreur>& AErreur);
  // "Article inexistant %s (%s)": the table's name and class name.
  virtual Chaine StrTexteErreurArticleInexistant();
  virtual std::vector<uint32_t> GetTableauDArticles();

  // The cursor forms: from the table's current record.
  void Creer(TRef<IErreur>& AErreur);
  void Modifier(TRef<IErreur>& AErreur);
  void Detruire(TRef<IErreur>& AErreur);
  // Article N in its stored form with its ident; ident 0 when missing.
  void SerialisationXiArticle(uint32_t ANumeroArticle, uint32_t& AIdent, std::vector<uint8_t>& ANetArticle);
  void AjouterIdentAEnvoyer(uint32_t AIdent) { FTableauArticles.insert(AIdent); }
  bool IdentAEnvoyerExiste(uint32_t AIdent) const { return FTableauArticles.count(AIdent) != 0; }
  int32_t NombreElementsAEnvoyer() const { return static_cast<int32_t>(FTableauArticles.size()); }
  bool VerifierReferencementNumero(uint32_t ANumero) const { return FXi && FXi->Existe(ANumero); }
  bool ArticleExiste(uint32_t ANumero, void* AArticle) const { return FXi && FXi->GetContenuArticle_(ANumero, AArticle); }
  // Chains ATexte under AErreur, created as "Erreur conversion
  // déserialisation %s (%s)" (name, class) / "Erreur conversion
  // sérialisation %s" (name) when nil.
  void AjouterErreurDeserialisation(TRef<IErreur>& AErreur, const Chaine& ATexte);
  void AjouterErreurSerialisation(TRef<IErreur>& AErreur, const Chaine& ATexte);
  void SetGestionCleEtrangereALaPosition(const TRef<IGestionCleEtrangereALaPosition>& AValeur);
  const TRef<IGestionCleEtrangereALaPosition>& GestionCleEtrangereALaPosition() const {
    return FGestionCleEtrangereALaPosition;
  }

  TXiClientServeur_* XiObj() const { return FXi; }
  TBaseXi* BaseXi() const { return FBaseXi; }
  int32_t NbArticles() const { return FNbArticles; }

  // Off (the default), a table being read announces its articles to its
  // indexes, which take them in at once and settle at the end of the table.
  // On, each article read is created alone, inside one transaction level of
  // the table committed at its end, without that announcement: each unique
  // article is placed as it comes. Both give the same indexes; tests compare
  // them.
  static bool LectureCreationsUnitaires;

 protected:
  // One article: its check value, then, unless it failed, its stored form.
  void EcrireArticle(IFormatter* AFormatter, uint32_t ANumero, TRef<IErreur>& AErreur);
  // AContenu: a scratch record of the table, as freshly allocated.
  void LireArticle(IFormatter* AFormatter, void* AContenu, TRef<IErreur>& AErreur);
  // The read of the article of rank ARang (from 1) failed without a text of
  // its own (a field, the raw bytes, or the stream ended inside it): raises
  // EExceptionLectureFichier "LireArticle <table> : Erreur de lecture de
  // l'article de rang <rank>", the stream's error (ACause) beneath.
  [[noreturn]] void ErreurLectureArticle(int32_t ARang, const Exception* ACause) const;
  // ATaille raw bytes of the datum being read: false on a short read (the
  // formatter's own error included).
  bool LireOctetsDonnee(IFormatter* AFormatter, void* ADestination, int ATaille);
  // The next ATaille bytes of the datum being read where the binary
  // formatter's memory stream holds them, the position moved past them;
  // nullptr, nothing read, when the formatter does not read bare bytes from
  // memory or fewer remain.
  // The fixed stored form of the article being read where it lies (see
  // OctetsEnPlace), for NetArticleEnPlace_; nullptr for a stored form that
  // is not its fixed bytes or one that is finalised.
  const uint8_t* NetArticleFixeEnPlace(IFormatter* AFormatter) {
    return FInfosArticle.TailleNetArticlePersistanteFixe && !FInfosArticle.NetArticleAvecFinalisation
               ? OctetsEnPlace(AFormatter, FInfosArticle.TailleNetArticle)
               : nullptr;
  }
  const uint8_t* OctetsEnPlace(IFormatter* AFormatter, int ATaille) {
    return FFluxEnCours && AFormatter == FFormatterEnCours && ATaille >= 0
               ? FFluxEnCours->TMemoryStream::LireEnPlace(ATaille)
               : nullptr;
  }
  // Clears the article buffer (finalising it when asked), optionally
  // filling it with zeros.
  void ViderBuffer(bool ARemplir);
  void ResultatRefuse(TRef<IErreur>& AErreur, class TResultatBaseOperationTable* AResultat);
  // The binary side of AFormatter. While a datum is read or written
  // (TFormatterEnCours), its formatter's is looked up once, not once per
  // article.
  IBinaryFormatter* Binaire(IFormatter* AFormatter) const;
  class TFormatterEnCours {
   public:
    TFormatterEnCours(TNetXi* ATable, IFormatter* AFormatter);
    ~TFormatterEnCours();
    TFormatterEnCours(const TFormatterEnCours&) = delete;
    TFormatterEnCours& operator=(const TFormatterEnCours&) = delete;

   private:
    TNetXi* FTable;
    IFormatter* FFormatterAvant;
    IBinaryFormatter* FBinaireAvant;
    class TBinaryFormatter* FBrutAvant;
    class TMemoryStream* FFluxAvant;
  };

  std::set<uint32_t> FTableauArticles;
  IFormatter* FFormatterEnCours = nullptr;
  IBinaryFormatter* FBinaireEnCours = nullptr;
  // The same formatter as a TBinaryFormatter, whose bare bytes are taken
  // where its memory stream holds them.
  class TBinaryFormatter* FBrutEnCours = nullptr;
  // Its memory stream, whose bare bytes are taken where they lie (nil when
  // it has none).
  class TMemoryStream* FFluxEnCours = nullptr;
  int32_t FNbArticles = 0;
  TXiClientServeur_* FXi;
  TBaseXi* FBaseXi;
  ISessionDeTravail* FSessionDeTravail = nullptr;  // the base's, not counted
  TRef<IGestionCleEtrangereALaPosition> FGestionCleEtrangereALaPosition;

 private:
  bool FPersistanceAttachee = false;
};

class TNetXiTrans : public TNetXi {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXi::TNetXi;
  void TraiterCommande(const T_Commande&, TRef<IErreur>&) override {}
  // An article modification command (ICommandeModificationArticleRecue):
  // applied by TraiterCommandeArticle; any other command is refused with
  // an error.
  void TraiterCommandeModification(TObject* ACommande, TRef<IErreur>& AErreur) override;
  // Applies a received article command (kind, ident, stored article): a
  // modification or deletion of an unknown ident does nothing.
  void TraiterCommandeArticle(T_NetCommande AGenre, uint32_t AIdent, const std::vector<uint8_t>& ANetArticle,
                              TRef<IErreur>& AErreur);
  void FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) override;
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override;
  // Local changes of a working copy emit no command: the server is changed
  // through service invocations and the working copy follows its commands.
  // On a base that emits commands (IEmissionCommandesNetBase, the base our
  // data server serves), the change is handed to it.
  void NetModifier(T_NetCommande ACommande, uint32_t ANumero) override;

 private:
  void Notifier(TypeOperation AOperation, void* AContenu, uint32_t ANumero);
};

// The fewest bytes a stored record of that type (a record described field
// by field) takes on a binary formatter: its numbers at their width, each
// enumeration one byte, each text its 4-byte count, other values nothing.
// 0 for a type that is not such a record.
int32_t TailleMinimaleChampParChamp(PTypeInfo ATypeNet);

class TNetXiMonoFichier : public TNetXiTrans {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiTrans::TNetXiTrans;
  // The ident counter and the count, as one 8-byte block.
  void EcrireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void LireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
};

// A net table whose stored article is the table's record in its fixed
// layout (a record declared with ZV_ENREGISTREMENT_FIXE), or its raw bytes
// for another plain record.
class TNetXiEnregistrement : public TNetXiMonoFichier {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  TNetXiEnregistrement(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXi* ABaseXi,
                       bool AGestionCanaryArticle);
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override;
  const uint8_t* NetArticleEnPlace_(IFormatter* AFormatter) override { return NetArticleFixeEnPlace(AFormatter); }
  // Conversion failures raise EExceptionDeserialisationArticle /
  // EExceptionSerialisationArticle.
  void DeserialiserArticle_(const uint8_t* ANetArticle, void* AXiArticle, TRef<IErreur>& AErreur,
                            TObject* ACommande) override;
  void SerialiserArticle_(const void* AXiArticle, uint8_t* ANetArticle, TRef<IErreur>& AErreur,
                          uint32_t ANumero) override;

 private:
  bool FGestionCanaryArticle;
};
