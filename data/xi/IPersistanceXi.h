// The persistence of a client/server table: what receives its client/server
// creations, modifications and deletions (the table's net table, which sends
// them to the data server). A purely local table has none. A refused
// operation raises its result.
#pragma once

#include <cstdint>

#include "foundation/object/Interface.h"

struct IPersistanceXi : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{138BD8AB-C48E-4CFB-A310-A11BED962A40}");
  // The number of the new article.
  virtual uint32_t PersisterCreation(const void* ARecord) = 0;
  virtual void PersisterModification(uint32_t ANumero, const void* ARecord) = 0;
  virtual void PersisterSuppression(uint32_t ANumero) = 0;
  // Looks up (or creates) the table's initial articles.
  virtual void GererArticlesInitiaux(bool AChercherSeulement) = 0;
  virtual Chaine GetNomDonnee() = 0;
};

// Answered by a client/server table: through it a net table attaches itself
// as the table's persistence.
struct IAccesPersistanceXi : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{A2413BD6-3364-4962-806E-9F975AB2BE78}");
  virtual TRef<IPersistanceXi> GetPersistance() = 0;
  virtual void SetPersistance(const TRef<IPersistanceXi>& APersistance) = 0;
};
