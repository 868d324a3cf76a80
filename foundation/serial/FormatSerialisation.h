// Serialisation strategies: what a formatter writes and reads of an object.
//
// When a formatter writes an object it writes the object's class name, then
// hands the content to a strategy, a class reference derived from
// `TCustomFormatSerialisation` that is never instantiated. Each strategy
// looks for one per-object interface (the whole object, its elements alone,
// its declaration, the request or reply part of a network order, the trace
// of an invocation, the form of a base file's command section) and, when the
// object does not offer it, falls back to the complete form. The strategy is
// handed on to the object, which passes it again for its own sub-objects, so
// one choice governs a whole tree; the fallback hands on the strategy it was
// given, not the complete one.
//
// Two strategies read older command formats and refuse to write: "L'écriture
// dans un ancien format n'est pas supportée". `TFSTraceInfoInvocation` reads
// nothing at all.
//
// Thread contract: strategies are constant class references, usable from
// any thread; the objects they write belong to the calling thread.
#pragma once

#include "foundation/serial/Formatter.h"

// Per-object interfaces; each method writes or reads the object's content
// with AFormatter, AFormat being the strategy in use.
#define ZV_INTERFACE_SERIALISATION(Nom, Guid)  \
  struct Nom : virtual IInterface {            \
    static constexpr TGUID IID = TGUID::Parse(Guid);

ZV_INTERFACE_SERIALISATION(ISerialisableComplet, "{F6766612-2D48-4121-A057-46E58AF0585A}")
  virtual void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
ZV_INTERFACE_SERIALISATION(ISerialisableTraceInfoInvocation, "{D4A6F564-CD4E-408B-98B6-96CCB6025934}")
  virtual void SerialiserTraceInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
ZV_INTERFACE_SERIALISATION(ISerialisableDeclarationObjet, "{70BE343D-8445-4E96-8D70-F5A4BD382C9D}")
  virtual void SerialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserDeclaration(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
ZV_INTERFACE_SERIALISATION(ISerialisableElements, "{AAFF827C-3801-422D-9B48-C8EE525F3E50}")
  virtual void SerialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
ZV_INTERFACE_SERIALISATION(ISerialisableFichierCommandes, "{E6ADD6D5-013E-48E1-A802-9EACCB18B426}")
  virtual void SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
ZV_INTERFACE_SERIALISATION(ISerialisableFichierCommandesPlusFormat, "{0AC4070A-43C5-4752-BCAE-F31F25003DDD}")
  virtual void DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
ZV_INTERFACE_SERIALISATION(ISerialisableFichierCommandesAvantArticleNetXiSerialise,
                           "{7200DF01-7484-4F81-9318-53C7E8302601}")
  virtual void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                                      TypeClasseFormatSerialisation AFormat) = 0;
};
ZV_INTERFACE_SERIALISATION(ISerialisableModeRequete, "{3F828176-B7DA-4D94-90E9-EB1D10C367B5}")
  virtual void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
ZV_INTERFACE_SERIALISATION(ISerialisableModeReponse, "{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}")
  virtual void SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
};
#undef ZV_INTERFACE_SERIALISATION

extern const TClasse ClasseTCustomFormatSerialisation;

// The complete form: `ISerialisableComplet`, else nothing.
class TFSComplet : public TCustomFormatSerialisation {
 public:
  static const TFSComplet Classe;
  using TCustomFormatSerialisation::TCustomFormatSerialisation;
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;

 protected:
  // The complete form, handing on this strategy.
  void EcrireComplet(IInterface* AInterface, IFormatter* AFormatter) const;
  void LireComplet(IInterface* AInterface, IFormatter* AFormatter) const;
};

#define ZV_STRATEGIE(Nom, Base)                                                              \
  class Nom : public Base {                                                                  \
   public:                                                                                   \
    static const Nom Classe;                                                                 \
    using Base::Base;                                                                        \
    void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override; \
    void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override; \
  };

ZV_STRATEGIE(TFSTraceInfoInvocation, TFSComplet)
ZV_STRATEGIE(TFSDeclarationObjet, TFSComplet)
ZV_STRATEGIE(TFSElements, TFSComplet)
ZV_STRATEGIE(TFSFichierCommandes, TFSComplet)
ZV_STRATEGIE(TFSFichierCommandesPlusFormat, TFSFichierCommandes)
ZV_STRATEGIE(TFSFichierCommandesAvantArticleNetXiSerialise, TFSFichierCommandes)
ZV_STRATEGIE(TFSModeRequete, TFSComplet)
ZV_STRATEGIE(TFSModeReponse, TFSComplet)
#undef ZV_STRATEGIE

// Registers every strategy in the class registry (done at start-up, so that
// a strategy named on a stream is found).
void DeclarerStrategiesSerialisation();
