// The results of the operations on external files.
//
// A `TResultatFichierExterne` carries one report code; every code but
// `CRFEX_OK` is an error, whose message is the code's text. It crosses the
// connection (registered by name and admitted from peers): serialised as
// a `TResultat`, then the code as a Cardinal (read back, the code is that
// Cardinal's low byte). A result exception (`EResultat`) whose result offers
// `IResultatFichierExterne` is a file-result exception.
//
// Thread contract: a result belongs to one thread at a time.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "foundation/object/Resultat.h"

enum TypeCompteRenduActionFichierExterne : uint8_t {
  CRFEX_OK,
  CRFEX_ErreurIndetermine,
  CRFEX_FichierInexistant,
  CRFEX_FichierVerrouille,
  CRFEX_FichierDesynchroniseBase,
  CRFEX_ErreurCopieFlux,
  CRFEX_ArticleInexistant,
  CRFEX_ErreurCreationRepertoire,
  CRFEX_ErreurRenommageFichierPhysique,
  CRFEX_ErreurSuppressionFichierPhysique,
};
BOOST_DESCRIBE_ENUM(TypeCompteRenduActionFichierExterne, CRFEX_OK, CRFEX_ErreurIndetermine, CRFEX_FichierInexistant,
                    CRFEX_FichierVerrouille, CRFEX_FichierDesynchroniseBase, CRFEX_ErreurCopieFlux,
                    CRFEX_ArticleInexistant, CRFEX_ErreurCreationRepertoire, CRFEX_ErreurRenommageFichierPhysique,
                    CRFEX_ErreurSuppressionFichierPhysique)

struct IResultatFichierExterne : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{707DD6AE-5280-4A3D-B3D1-197CB0909B91}");
  virtual TypeCompteRenduActionFichierExterne GetCompteRendu() = 0;
};

class TResultatFichierExterne : public TResultat, public virtual IResultatFichierExterne {
  ZV_INTERFACES(TResultat, IResultatFichierExterne)
  ZV_CLASSE_SERIALISABLE(TClasseDe<TResultatFichierExterne>)
 public:
  // CRFEX_OK.
  explicit TResultatFichierExterne(TBooleen ADetacher = true) : TResultat(ADetacher) {}
  explicit TResultatFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu) : FCompteRendu(ACompteRendu) {}

  TypeCompteRenduActionFichierExterne GetCompteRendu() override { return FCompteRendu; }
  // The code's text; empty for a code outside the list.
  Chaine GetMessage() override;
  bool GetEstUneErreur() override { return FCompteRendu != CRFEX_OK; }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // Raises a new result of that code as EResultat.
  [[noreturn]] static void RaiseException(TypeCompteRenduActionFichierExterne ACompteRendu);

 private:
  TypeCompteRenduActionFichierExterne FCompteRendu = CRFEX_OK;
};

// The report of a file-result exception; nil for any other exception.
TRef<IResultatFichierExterne> CompteRenduExceptionFichierExterne(const EResultat& AException);
