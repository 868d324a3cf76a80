// A dictionary of typed parameters by name, with typed getters.
//
// Names are compared as exact UTF-16 code units. `GetBoolean` ... raise
// `EExceptionLectureFichier` carrying the error "Nom de paramètres inconnu"
// for a missing name; `TryGet...` answer false and leave the variable as it
// was. A parameter of another class than the getter's raises the invalid
// cast error.
//
// Thread contract: none; a dictionary belongs to one owner at a time.
#pragma once

#include "foundation/containers/Association.h"
#include "foundation/serial/Parametres.h"

class TDictionnaireParametres : public TAssociationStringObject {
 public:
  // The dictionary frees its parameters unless told otherwise.
  explicit TDictionnaireParametres(bool ALibererValeurs = true) : TAssociationStringObject(ALibererValeurs, false) {}

  // The parameter, or nil.
  TCustomParametre* GetParametre(const Chaine& ANomParametre) const;

  bool GetBoolean(const Chaine& ANomParametre) const;
  int32_t GetInteger(const Chaine& ANomParametre) const;
  uint32_t GetCardinal(const Chaine& ANomParametre) const;
  Chaine GetChaine(const Chaine& ANomParametre) const;
  double GetReal(const Chaine& ANomParametre) const;
  TDateTime GetDateTime(const Chaine& ANomParametre) const;
  int64_t GetInt64(const Chaine& ANomParametre) const;
  TypeDomaine GetDomaine(const Chaine& ANomParametre) const;

  bool TryGetBoolean(const Chaine& ANomParametre, bool& AValeur) const;
  bool TryGetInteger(const Chaine& ANomParametre, int32_t& AValeur) const;
  bool TryGetCardinal(const Chaine& ANomParametre, uint32_t& AValeur) const;
  bool TryGetChaine(const Chaine& ANomParametre, Chaine& AValeur) const;
  bool TryGetReal(const Chaine& ANomParametre, double& AValeur) const;
  bool TryGetDateTime(const Chaine& ANomParametre, TDateTime& AValeur) const;
  bool TryGetInt64(const Chaine& ANomParametre, int64_t& AValeur) const;
  bool TryGetDomaine(const Chaine& ANomParametre, TypeDomaine& AValeur) const;
};
