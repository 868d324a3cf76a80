// The application information: which program is running.
//
// One process-wide object, created by the application at start-up and
// registered in the extension registry under `IInformationApplication` and
// `IInformationApplicationZV`, answers the program's name, version,
// identifiers and version texts to every part of the system (window titles,
// messages, per-user folders, news-feed and update requests, the version
// check against a server, the registry root).
//
// Thread contract: the object is immutable once created; its version texts
// read the translations, which are safe from any thread.
#pragma once

#include <cstdint>

#include "app/system/Version.h"
#include "foundation/object/TObjetInterfacable.h"

// The kind of program on the network, one byte.
enum TypeApplicationReseau : uint8_t {
  AR_Defaut,
  AR_Monoposte,
  AR_Controleur,
  AR_Serveur,
  AR_Client,
  AR_ServeurHttp,
  AR_ServiceWeb,
};

struct IInformationApplication : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
  virtual TypeVersion GetVersion() = 0;
  virtual Chaine GetNomProduit() = 0;
  virtual Chaine GetNomApplication() = 0;
  // The product's name as written in messages.
  virtual Chaine GetNomQrtMessage() = 0;
  virtual Chaine NumeroVersionEnChaine(const TypeVersion& AVersion, uint32_t ANiveau, const Chaine& ALibelleForce) = 0;
  virtual Chaine GetIDNomProduit() = 0;
  virtual Chaine GetIDNomComposant() = 0;
  virtual Chaine GetNomLogicielMajFtp() = 0;
  // The year of the edition.
  virtual Chaine GetMillesime() = 0;
  virtual Chaine GetLangueMaj() = 0;
};

struct IInformationApplicationZV : virtual IInformationApplication {
  static constexpr TGUID IID = TGUID::Parse("{F6BACC38-8FD3-4EDD-83A2-952E0B6939AA}");
  using Parent = IInformationApplication;
  virtual TypeApplicationReseau GetGenreApplicationReseau() = 0;
  // The version text: optionally the product name and the network kind, then
  // the numbers down to the level (the major one as its edition year for 4
  // to 8). `AR_Defaut` stands for the application's own kind.
  virtual Chaine StrVersionZV(const TypeVersion& AVersion, uint32_t ANiveau, bool AAvecDetailReseau,
                              bool AAvecNomApplication, TypeApplicationReseau AApplicationReseau) = 0;
  // The same for the application's own version.
  virtual Chaine StrVersionZV(uint32_t ANiveau, bool AAvecDetailReseau, bool AAvecNomApplication,
                              TypeApplicationReseau AApplicationReseau) = 0;
  // The application's own version at level 4, with product name and network kind.
  virtual Chaine StrTitreApplicationZV() = 0;
};

// The version of this program: "ZENTAVIO" 8.0.6.7.
TypeVersion VersionProduitZV();

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication {
  ZV_INTERFACES(TObjetInterfacable, IInformationApplication)
 public:
  // Freed with its last reference; the product identifier and the version
  // set, the other texts empty.
  TInformationApplication(const Chaine& AIDNomProduit, const TypeVersion& AVersion);

  TypeVersion GetVersion() override { return FVersion; }
  Chaine GetNomProduit() override { return FNomProduit; }
  Chaine GetNomApplication() override { return FNomApplication; }
  Chaine GetNomQrtMessage() override { return FNomQrtMessage; }
  // The version's text with the name, `ANiveau` components and the label.
  Chaine NumeroVersionEnChaine(const TypeVersion& AVersion, uint32_t ANiveau, const Chaine& ALibelleForce) override;
  Chaine GetIDNomProduit() override { return FIDNomProduit; }
  Chaine GetIDNomComposant() override { return FIDNomComposant; }
  Chaine GetNomLogicielMajFtp() override { return FNomLogicielMajFtp; }
  Chaine GetMillesime() override { return FMillesime; }
  Chaine GetLangueMaj() override { return FLangueMaj; }

 protected:
  TypeVersion FVersion;
  Chaine FNomProduit;
  Chaine FNomApplication;
  Chaine FNomQrtMessage;
  Chaine FMillesime;
  Chaine FIDNomProduit;
  Chaine FIDNomComposant;
  Chaine FNomLogicielMajFtp;
  Chaine FLangueMaj;
};

class TInformationApplicationZV : public TInformationApplication, public IInformationApplicationZV {
  ZV_INTERFACES(TInformationApplication, IInformationApplicationZV)
 public:
  // Product identifier "ZENTAVIO", the version of this program, edition year
  // "2010", the name for messages made of the product name and the year.
  TInformationApplicationZV(const Chaine& ANomProduit, const Chaine& AIDNomComposant, const Chaine& ANomLogicielMajFtp,
                            const Chaine& ANomApplication, TypeApplicationReseau ATypeApplicationReseau);

  // `StrVersionZV` at level 4, with the product name, without network kind;
  // the level and label given are ignored.
  Chaine NumeroVersionEnChaine(const TypeVersion& AVersion, uint32_t ANiveau, const Chaine& ALibelleForce) override;
  TypeApplicationReseau GetGenreApplicationReseau() override { return FGenreApplicationReseau; }
  Chaine StrVersionZV(const TypeVersion& AVersion, uint32_t ANiveau, bool AAvecDetailReseau, bool AAvecNomApplication,
                      TypeApplicationReseau AApplicationReseau) override;
  Chaine StrVersionZV(uint32_t ANiveau, bool AAvecDetailReseau, bool AAvecNomApplication,
                      TypeApplicationReseau AApplicationReseau) override;
  Chaine StrTitreApplicationZV() override;

 private:
  TypeApplicationReseau FGenreApplicationReseau;
};

// The registered application information; nil when none is registered;
// raises the invalid-cast error when the registered object lacks the
// interface.
TRef<IInformationApplication> InformationApplication();
TRef<IInformationApplicationZV> InformationApplicationZV();
