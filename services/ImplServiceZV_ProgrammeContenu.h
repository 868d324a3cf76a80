// The contents of the teaching programmes: chapters with a name, a
// description, a number of lessons and an order number; the contents of a
// programme carry the orders 1, 2, 3 ... when they are only changed here.
// A new content goes last with one lesson. A move may exchange the order
// numbers of two contents (with inversion) or only set one (two contents
// may then share an order). A deletion detaches the content's documents
// (the attached-document service of the same proxy list), then closes the
// gap in its programme's orders through the client function of the rules,
// on the service's own base.
//
// Creating several contents names them from one text and a counter
// ("Chapitre (1)", "Chapitre (2)" ...); a name already used in the programme
// is passed over for the next counter value. A programme that does not
// exist is refused before any attempt; any other failure ends the
// operation, the numbers created before it handed back all the same.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>

#include "model/services/ServiceZV_ProgrammeContenu.h"
#include "services/ServiceZV.h"

class TServiceProgrammeContenu : public TServiceZV, public IServiceProgrammeContenu {
  ZV_INTERFACES(TServiceZV, IServiceProgrammeContenu)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(uint32_t ANumeroProgramme, const Chaine& ANom, uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerXNouveaux(uint32_t ANumeroProgramme, uint32_t ANombre, const Chaine& ATexte,
                                 TCardinalDynArray& ANumerosCrees) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroProgrammeContenu, const Chaine& ANomProgrammeContenu) override;
  TRef<IResultat> ModifierDescription(uint32_t ANumeroProgrammeContenu,
                                      const Chaine& ADescriptionProgrammeContenu) override;
  TRef<IResultat> ModifierNoOrdre(uint32_t ANumeroProgrammeContenu, int32_t ANoOrdreProgrammeContenu,
                                  bool AAvecInversion) override;
  TRef<IResultat> ModifierNbSeance(uint32_t ANumeroProgrammeContenu, int32_t ANbSeanceProgrammeContenu) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauProgrammeContenus,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiProgrammeContenu* Table() const { return BaseXiZV()->XiProgrammeContenu(); }
};
