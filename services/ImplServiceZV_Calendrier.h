// The calendar service over the working copy's calendar table.
//
// Every operation needs the connected user's right to edit calendars
// (`AutoriserEditionCalendrier`); the array deletion asks it once, before
// its loop. The table holds one default calendar: a second one is not
// created, `Modifier` never changes which one it is, and only an
// administrator of the current server profile moves the mark
// (`ModifierCalendrierParDefaut`, which hands out, without raising, the
// result that asks for the new one when it is given the default calendar).
// A calendar that a resource or a resource's curriculum uses is not
// deleted.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_Calendrier.h"
#include "services/ServiceZV.h"

class TServiceCalendrier : public TServiceZV, public IServiceCalendrier {
  ZV_INTERFACES(TServiceZV, IServiceCalendrier)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut,
                        uint32_t& ANumeroCree) override;
  TRef<IResultat> Modifier(uint32_t ANumeroCalendrier, TypeCalendrier& ACalendrier) override;
  TRef<IResultat> ModifierLibelle(uint32_t ANumeroCalendrier, const Chaine& ALibelle) override;
  TRef<IResultat> ModifierCalendrierParDefaut(uint32_t ANumeroCalendrier) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroCalendrier) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCalendriers,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiCalendrier* Table() const { return BaseXiZV()->XiCalendrier(); }
  TRef<IResultat> SupprimerSansDroit(uint32_t ANumeroCalendrier);
};
