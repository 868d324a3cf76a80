// One stored article of a net table packed as a serialisable object: the
// payload of an article modification command.
//
// Serialised form, after the temporary flag of every serialisable object:
// u32 ident, i32 size of the stored article, then the stored article as
// the table writes it (nothing when the base no longer holds a table of
// that name). The table is found again by name in the net base each time
// it is needed, since the base may drop it while the article lives.
//
// Thread contract: as the base's.
#pragma once

#include <cstdint>
#include <vector>

#include "data/netbase/NetXi.h"

class TArticleNetXiSerialise : public TObjetSerialisable {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TArticleNetXiSerialise>)
 public:
  TArticleNetXiSerialise() = default;
  // Article N of the table (ident and stored form); with N = 0 an empty
  // article of that table, ready to be read.
  TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumero);
  // The stored article is cleared through its table when the base still
  // holds it (its managed values finalised).
  ~TArticleNetXiSerialise() override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // The size read must be the table's stored size and fit in what remains
  // (EExceptionLectureFichier otherwise).
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // The table of that name in the base, nil when gone.
  TNetXi* NetXi() const;
  uint32_t Ident() const { return FIdent; }
  void SetIdent(uint32_t AIdent) { FIdent = AIdent; }
  int32_t Taille() const { return FTaille; }
  const std::vector<uint8_t>& NetArticle() const { return FNetArticle; }
  const Chaine& NomDonnee() const { return FNomDonnee; }

 private:
  TObjetInterfacable* FNetBase = nullptr;
  Chaine FNomDonnee;
  int32_t FTaille = 0;
  std::vector<uint8_t> FNetArticle;
  uint32_t FIdent = 0;
};
