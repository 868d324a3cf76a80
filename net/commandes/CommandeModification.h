// Modification commands: the network notifications by which the data
// server tells its clients that one net datum of the base changed, and the
// records of those changes in the command sections of a base's data file.
//
// A command names its datum (a string); on reading, the datum is found by
// that name in the formatter's serialisation context (for a base, its
// datum of that name comes first). `TCommandeModificationArticle` ("MA")
// carries the kind of change (i32) and one stored article;
// `TCommandeModificationParametreBase` ("MP") carries a call on a block of
// base parameters: the block's name, the setter's identifier, the count of
// parameters and each parameter's name and value (element form).
//
// What each mode writes after what comes before it:
//   request (network)      the order's request part, the datum's name, own part
//   current command file   the datum's name, own part
//   older file (read only) a string and a Boolean (ignored), the name, own part
//   oldest file (read only) a Boolean (ignored), the name, own part
// The article is packed (its own formatter's bytes, as a stream: i32 count
// then the bytes) in the request and the current file, and read only when
// first needed; the older formats hold it inline.
//
// Received commands are applied by their datum (`TraiterCommandeModification`).
//
// Thread contract: a command belongs to the thread that reads or sends it.
#pragma once

#include <cstdint>
#include <vector>

#include "app/runtime/DictionnaireParametres.h"
#include "data/netbase/ArticleNetXiSerialise.h"
#include "data/netbase/CommandesRecues.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/FormatSerialisation.h"
#include "net/orders/OrdreReseau.h"

// Lets the client component recognise a modification command.
struct ICommandeModification : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{95EC139C-9C47-4EE7-B5EA-D108B419A72D}");
};

// The short names of the commands in a base's data file.
inline constexpr char16_t ALIAS_COMMANDE_ARTICLE[] = u"MA";
inline constexpr TGUID GUID_ALIAS_COMMANDE_ARTICLE = TGUID::Parse("{51FE3DCF-49BA-482C-843B-55AB0950D83A}");
inline constexpr char16_t ALIAS_COMMANDE_PARAMETRE_BASE[] = u"MP";
inline constexpr TGUID GUID_ALIAS_COMMANDE_PARAMETRE_BASE = TGUID::Parse("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}");

// The two ways between a command class's meta-information and that of its
// short name: the class's meta-information answers `IAvecAliasCommande`, the
// alias's answers `IAliasCommande`. The base data file's formatter names
// commands by their alias; other formatters name them by their class.
struct IAvecAliasCommande : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{F820CAB7-61CB-4359-88EE-9530DA93E395}");
  virtual TRef<IMetaInfo> GetMetaInfoAlias() = 0;
};
struct IAliasCommande : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}");
  virtual TRef<IMetaInfo> GetMetaInfoClasse() = 0;
};
// Links the class's meta-information and the alias's (named ANomAlias under
// AGuidAlias) both ways, once; the class is also admitted in base files.
void DeclarerAliasCommande(const TClasseObjetSerialisable* AClasse, const TGUID& AGuidAlias, const Chaine& ANomAlias);

class TCommandeModification : public TNotificationReseau,
                              public virtual ICommandeModification,
                              public virtual ISerialisableFichierCommandes,
                              public virtual ISerialisableFichierCommandesPlusFormat,
                              public virtual ISerialisableFichierCommandesAvantArticleNetXiSerialise {
  ZV_INTERFACES(TNotificationReseau, ICommandeModification, ISerialisableFichierCommandes,
                ISerialisableFichierCommandesPlusFormat, ISerialisableFichierCommandesAvantArticleNetXiSerialise)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<TClasseOrdreReseau>)
 public:
  explicit TCommandeModification(TCustomNetDonnee* ANetDonnee = nullptr);

  // Hands the command to its datum; the datum's error is the result.
  void TraiterOrdre(TRef<IResultat>& AResultat) override;
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                              TypeClasseFormatSerialisation AFormat) override;
  // The short name of the class in a base's data file, and its GUID.
  virtual const char16_t* NomAlias() const = 0;
  virtual TGUID GuidAlias() const = 0;

  TCustomNetDonnee* NetDonnee() const { return FNetDonnee; }

 protected:
  // The command's own part; AEnLigne: the article of the older formats.
  virtual void SerialiserPartie(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserPartie(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat, bool AEnLigne) = 0;
  TCustomNetDonnee* FNetDonnee;  // not owned

 private:
  void EcrireNomDonnee(IFormatter* AFormatter);
  // The datum of the name read, from the formatter's context (EListError
  // for an unknown name or without context).
  void LireNomDonnee(IFormatter* AFormatter);
};

class TCommandeModificationArticle : public TCommandeModification, public virtual ICommandeModificationArticleRecue {
  ZV_INTERFACES(TCommandeModification, ICommandeModificationArticleRecue)
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCommandeModificationArticle, TClasseOrdreReseau>)
 public:
  // Article N of the table, taken at once (nil table: a command to read).
  explicit TCommandeModificationArticle(TNetXi* ANetDonnee = nullptr, uint32_t ANumeroArticle = 0,
                                        T_NetCommande ACommande = C);
  ~TCommandeModificationArticle() override;

  // The low byte of the kind; setting keeps its low seven bits.
  T_NetCommande GetCommande() override { return static_cast<T_NetCommande>(FCommande & 0xFF); }
  void SetCommande(int32_t AValeur) { FCommande = AValeur & 0x7F; }
  // The article is built from the kept bytes on first need.
  uint32_t GetIdent() override { return Article()->Ident(); }
  void SetIdent(uint32_t AIdent);
  std::vector<uint8_t> GetBuffer() override { return Article()->NetArticle(); }
  const char16_t* NomAlias() const override { return ALIAS_COMMANDE_ARTICLE; }
  TGUID GuidAlias() const override { return GUID_ALIAS_COMMANDE_ARTICLE; }
  // Whether the received bytes are still waiting to be read.
  bool ArticleEnAttente() const { return static_cast<bool>(FFormateurNetXiSerialise); }

 protected:
  void SerialiserPartie(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserPartie(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat, bool AEnLigne) override;

 private:
  TArticleNetXiSerialise* Article();
  TNetXi* NetXi() const;
  void LibererFormateur();
  int32_t FCommande = C;
  TPossede<TBinaryFormatter> FFormateurNetXiSerialise;  // owns its stream
  TypeClasseFormatSerialisation FFormatNetXiSerialise = nullptr;
  TPossede<TArticleNetXiSerialise> FArticleNetXiSerialise;
};

class TCommandeModificationParametreBase : public TCommandeModification,
                                           public virtual ICommandeModificationParametreBaseRecue {
  ZV_INTERFACES(TCommandeModification, ICommandeModificationParametreBaseRecue)
  ZV_CLASSE_SERIALISABLE(TClasseDe<TCommandeModificationParametreBase, TClasseOrdreReseau>)
 public:
  // Each parameter (taken over) is stored under its own name.
  explicit TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee = nullptr, int32_t AIdentifiantMethode = 0,
                                              const std::vector<TCustomParametre*>& AParametres = {},
                                              Chaine ANomParametresBase = {});
  ~TCommandeModificationParametreBase() override;

  Chaine GetNomParametresBase() override { return FNomParametresBase; }
  int32_t GetIdentifiantMethode() override { return FIdentifiantMethode; }
  const TDictionnaireParametres& GetParametres() override { return *FParametres; }
  const char16_t* NomAlias() const override { return ALIAS_COMMANDE_PARAMETRE_BASE; }
  TGUID GuidAlias() const override { return GUID_ALIAS_COMMANDE_PARAMETRE_BASE; }

 protected:
  void SerialiserPartie(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserPartie(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat, bool AEnLigne) override;

 private:
  Chaine FNomParametresBase;
  int32_t FIdentifiantMethode = 0;
  TPossede<TDictionnaireParametres> FParametres;
};

// Declares both commands to the class registry and as classes a peer may
// send (done by the unit's initialisation).
void DeclarerCommandesModification();
