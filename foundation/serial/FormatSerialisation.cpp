#include "foundation/serial/FormatSerialisation.h"

#include "foundation/object/NiveauUniteFondation.h"

constinit const TClasse ClasseTCustomFormatSerialisation{u"TCustomFormatSerialisation", &ClasseTObjetInterfacable};
constinit const TFSComplet TFSComplet::Classe{u"TFSComplet", &ClasseTCustomFormatSerialisation};
constinit const TFSTraceInfoInvocation TFSTraceInfoInvocation::Classe{u"TFSTraceInfoInvocation", &TFSComplet::Classe};
constinit const TFSDeclarationObjet TFSDeclarationObjet::Classe{u"TFSDeclarationObjet", &TFSComplet::Classe};
constinit const TFSElements TFSElements::Classe{u"TFSElements", &TFSComplet::Classe};
constinit const TFSFichierCommandes TFSFichierCommandes::Classe{u"TFSFichierCommandes", &TFSComplet::Classe};
constinit const TFSFichierCommandesPlusFormat TFSFichierCommandesPlusFormat::Classe{
    u"TFSFichierCommandesPlusFormat", &TFSFichierCommandes::Classe};
constinit const TFSFichierCommandesAvantArticleNetXiSerialise TFSFichierCommandesAvantArticleNetXiSerialise::Classe{
    u"TFSFichierCommandesAvantArticleNetXiSerialise", &TFSFichierCommandes::Classe};
constinit const TFSModeRequete TFSModeRequete::Classe{u"TFSModeRequete", &TFSComplet::Classe};
constinit const TFSModeReponse TFSModeReponse::Classe{u"TFSModeReponse", &TFSComplet::Classe};

namespace {
// Calls the per-object method M of interface I when the object offers I.
template <class I, void (I::*M)(IFormatter*, TypeClasseFormatSerialisation)>
bool Appeler(IInterface* AInterface, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRef<I> i = Supports<I>(AInterface);
  if (!i) return false;
  (i.get()->*M)(AFormatter, AFormat);
  return true;
}

[[noreturn]] void ErreurAncienFormat() { throw Exception(u"L'écriture dans un ancien format n'est pas supportée"); }
}  // namespace

void TFSComplet::EcrireComplet(IInterface* AInterface, IFormatter* AFormatter) const {
  Appeler<ISerialisableComplet, &ISerialisableComplet::SerialiserTout>(AInterface, AFormatter, this);
}
void TFSComplet::LireComplet(IInterface* AInterface, IFormatter* AFormatter) const {
  Appeler<ISerialisableComplet, &ISerialisableComplet::DeserialiserTout>(AInterface, AFormatter, this);
}
void TFSComplet::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  EcrireComplet(AInterface, AFormatter);
}
void TFSComplet::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  LireComplet(AInterface, AFormatter);
}

#define ZV_STRATEGIE_PAR_INTERFACE(S, I, Ecrire, Lire)                                               \
  void S::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {                \
    if (!Appeler<I, &I::Ecrire>(AInterface, AFormatter, this)) EcrireComplet(AInterface, AFormatter); \
  }                                                                                                  \
  void S::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {              \
    if (!Appeler<I, &I::Lire>(AInterface, AFormatter, this)) LireComplet(AInterface, AFormatter);     \
  }

ZV_STRATEGIE_PAR_INTERFACE(TFSDeclarationObjet, ISerialisableDeclarationObjet, SerialiserDeclaration,
                           DeserialiserDeclaration)
ZV_STRATEGIE_PAR_INTERFACE(TFSElements, ISerialisableElements, SerialiserElements, DeserialiserElements)
ZV_STRATEGIE_PAR_INTERFACE(TFSFichierCommandes, ISerialisableFichierCommandes, SerialiserFichierCommandes,
                           DeserialiserFichierCommandes)
ZV_STRATEGIE_PAR_INTERFACE(TFSModeRequete, ISerialisableModeRequete, SerialiserRequete, DeserialiserRequete)
ZV_STRATEGIE_PAR_INTERFACE(TFSModeReponse, ISerialisableModeReponse, SerialiserReponse, DeserialiserReponse)
#undef ZV_STRATEGIE_PAR_INTERFACE

void TFSTraceInfoInvocation::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (!Appeler<ISerialisableTraceInfoInvocation, &ISerialisableTraceInfoInvocation::SerialiserTraceInfoInvocation>(
          AInterface, AFormatter, this))
    EcrireComplet(AInterface, AFormatter);
}
void TFSTraceInfoInvocation::DeserialiserInterface(IInterface*, IFormatter*) const {}

void TFSFichierCommandesPlusFormat::SerialiserInterface(IInterface*, IFormatter*) const { ErreurAncienFormat(); }
void TFSFichierCommandesPlusFormat::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  using I = ISerialisableFichierCommandesPlusFormat;
  if (!Appeler<I, &I::DeserialiserFichierCommandesPlusFormat>(AInterface, AFormatter, this))
    TFSFichierCommandes::DeserialiserInterface(AInterface, AFormatter);
}

void TFSFichierCommandesAvantArticleNetXiSerialise::SerialiserInterface(IInterface*, IFormatter*) const {
  ErreurAncienFormat();
}
void TFSFichierCommandesAvantArticleNetXiSerialise::DeserialiserInterface(IInterface* AInterface,
                                                                          IFormatter* AFormatter) const {
  using I = ISerialisableFichierCommandesAvantArticleNetXiSerialise;
  if (!Appeler<I, &I::DeserialiserFichierCommandesAvantArticleNetXiSerialise>(AInterface, AFormatter, this))
    TFSFichierCommandes::DeserialiserInterface(AInterface, AFormatter);
}

void DeclarerStrategiesSerialisation() {
  for (TClass c : {static_cast<TClass>(&TFSComplet::Classe), static_cast<TClass>(&TFSTraceInfoInvocation::Classe),
                   static_cast<TClass>(&TFSDeclarationObjet::Classe), static_cast<TClass>(&TFSElements::Classe),
                   static_cast<TClass>(&TFSFichierCommandes::Classe),
                   static_cast<TClass>(&TFSFichierCommandesPlusFormat::Classe),
                   static_cast<TClass>(&TFSFichierCommandesAvantArticleNetXiSerialise::Classe),
                   static_cast<TClass>(&TFSModeRequete::Classe), static_cast<TClass>(&TFSModeReponse::Classe)})
    TSingletonMetaInfo::GetMetaInfoClasse(c);
}

ZV_UNITE(FormatSerialisation, KNiveauUniteFondation, &DeclarerStrategiesSerialisation, nullptr);
