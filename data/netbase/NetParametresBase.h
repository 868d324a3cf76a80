// The net side of the base parameters.
//
// `TNetParametresBase` is the persistence of one parameter block: it writes
// the block's name and lets the concrete block write its fields, the
// groups separated by the check value 0xFFEFCDAB (bytes AB CD EF FF); it
// says whether changes are handled locally. `TNetDonneeParametresBase` is
// the datum "PARAMBASE" that owns every block's persistence by name and
// replays received parameter commands. `TInfosRollbackParametresBase` is
// the transaction companion ("INFOSTRANSPARAMBASE") that keeps a copy of
// each block as it was when first changed in the transaction and reads it
// back on rollback.
//
// Stored form of a block: its name (i32 byte count, UTF-8), then the
// concrete block's groups. A different name (letter case aside) raises
// "Nom de paramètres de base incorrect (décalage ?)", a wrong check value
// "Canary non vérifié (décalage ?)", both as EExceptionLectureFichier.
//
// Thread contract: as the base's.
#pragma once

#include <map>
#include <memory>

#include "data/base/ParametresBase.h"
#include "data/netbase/NetDonnee.h"
#include "data/xi/TXi.h"
#include "foundation/object/Possede.h"

inline constexpr uint32_t CANARY_PARAMETRES_BASE = 0xFFEFCDAB;

class TNetParametresBase : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  ZV_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
 public:
  // Stores both; the block is not touched until `AttacherAuBloc`.
  TNetParametresBase(TObjetInterfacable* ANetBase, TParametresBase* AParametresBase);
  ~TNetParametresBase() override;
  // Unhooks the block when it still answers this persistence.
  void BeforeDestruction() override;
  // Unless the base is a copy that does not own its data, the block's
  // persistence becomes this object (until it is destroyed). The dictionary
  // calls it once it has accepted the persistence, so a refused one never
  // takes the place of the block's registered persistence.
  void AttacherAuBloc();

  // The block's name, then (concrete blocks) its fields.
  virtual void Lire(IFormatter* AFormatter);
  virtual void Ecrire(IFormatter* AFormatter);
  static void EcrireCanary(IFormatter* AFormatter);
  static void LireCanary(IFormatter* AFormatter);

  // Before a change: the block is backed up in the companion
  // ("INFOSTRANSPARAMBASE") of the base's current transaction and of each
  // mother transaction up to the outermost. Nothing outside a transaction.
  void CheckInitTransaction() override;
  // Local changes emit nothing ("PARAMBASE" datum's NetModifier); the
  // parameters, handed over, are freed. On a base that emits commands
  // (IEmissionCommandesNetBase, the base our data server serves) the setter
  // becomes one parameter command, which takes the parameters over.
  void NetModifier(int32_t AIdentifiantMethode, const TTableauParametres& AParametres, bool AFlag) override;
  // True without base, or when the base's modifications are not saved (the
  // work session is then marked modified once the base is loaded); false
  // on a base that emits commands.
  bool GestionLocale() override;
  uint32_t GetRangBase() override;
  Chaine GetNomFichier() override;
  bool NetBaseEstChargee() override;

  TParametresBase* ParametresBase() const { return FParametresBase; }
  TObjetInterfacable* NetBase() const { return FNetBase; }

 private:
  TObjetInterfacable* FNetBase;
  TParametresBase* FParametresBase;
  bool FPersistanceAttachee = false;
};

// Block name -> its persistence, owned.
class TDictionnaireNetParametresBase : public TObject {
 public:
  ~TDictionnaireNetParametresBase() override;
  // Raises EListError for a name already held (the persistence is then
  // freed, the block's registration as it was); an accepted persistence is
  // attached to its block.
  void AjouterNetParametresBase(TNetParametresBase* ANetParametresBase);
  TNetParametresBase* GetParametre(const Chaine& ANom) const;
  const std::map<Chaine, TPossede<TNetParametresBase>>& Elements() const { return FElements; }

 private:
  std::map<Chaine, TPossede<TNetParametresBase>> FElements;
};

inline constexpr char16_t NOM_DONNEE_PARAMETRES_BASE[] = u"PARAMBASE";

class TNetDonneeParametresBase : public TCustomNetDonnee {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  explicit TNetDonneeParametresBase(TObjetInterfacable* ANetBase);
  ~TNetDonneeParametresBase() override;

  void AjouterNetParametresBase(TNetParametresBase* ANetParametresBase) {
    FDictionnaireNetParametresBase->AjouterNetParametresBase(ANetParametresBase);
  }
  TNetParametresBase* NetParametresBase(const Chaine& ANom) const {
    return FDictionnaireNetParametresBase->GetParametre(ANom);
  }
  const TDictionnaireNetParametresBase& Dictionnaire() const { return *FDictionnaireNetParametresBase; }

  // The blocks travel in the parameter section of the base's data: nothing
  // here.
  void LireEntete(IFormatter*, TRef<IErreur>&) override {}
  void LireDonnee(IFormatter*, TRef<IErreur>&) override {}
  void EcrireEntete(IFormatter*, TRef<IErreur>&) override {}
  void EcrireDonnee(IFormatter*, TRef<IErreur>&) override {}
  void NetModifier(int32_t, const TTableauParametres&, bool) {}
  // A parameter command replays the setter of the block it names; a block
  // the base does not hold is ignored. No error is reported.
  void TraiterCommandeModification(TObject* ACommande, TRef<IErreur>& AErreur) override;

 private:
  TPossede<TDictionnaireNetParametresBase> FDictionnaireNetParametresBase;
};

inline constexpr char16_t NOM_INFOS_TRANSACTION_PARAMETRES_BASE[] = u"INFOSTRANSPARAMBASE";

class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
 public:
  explicit TInfosRollbackParametresBase(TObjetInterfacable* ANetBase);
  ~TInfosRollbackParametresBase() override;
  // Keeps the block as it is, unless already kept in this transaction (the
  // first state seen is the one restored). A failed write keeps nothing.
  void AddBackupSiNecessaire(TNetParametresBase* ANetParametresBase);
  // Reads every kept block back (names the base no longer holds skipped).
  void Rollback() override;
  bool ABackup(const Chaine& ANom) const { return FBackups.count(ANom) != 0; }

 private:
  TObjetInterfacable* FNetBase;
  std::map<Chaine, std::string> FBackups;  // block name -> its written form
};
