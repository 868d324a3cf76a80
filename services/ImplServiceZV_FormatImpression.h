// The print-format service: shared models and each user's personal
// format, each held in an external file of the base (genre 4 for a model,
// named "<name>.mimp", 5 for a personal format, named as it is), stored,
// renamed, replaced and deleted by the external-file service of the same
// proxy list and read back from the base's external-file table.
//
// A format's file is stored when the format is created and deleted after
// its article. A model's `DateModification` follows every change of its
// name or content; a personal format's follows its name only. An error
// result of the external-file service is raised, so that the operation's
// transaction rolls back.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_FormatImpression.h"
#include "services/ServiceZV.h"

class TServiceFormatImpression : public TServiceZV, public IServiceFormatImpression {
  ZV_INTERFACES(TServiceZV, IServiceFormatImpression)
 public:
  using TServiceZV::TServiceZV;

  // The external-file genre of a format's genre.
  static uint32_t GenreFichier(TypeGenreFormatImpression AGenreFormat) { return AGenreFormat == GFI_Modele ? 4 : 5; }

  TRef<IResultat> Creer(const Chaine& ANomDuFormat, TypeGenreFormatImpression AGenreFormat,
                        const TFluxFichierServiceZV& AStreamFichier) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroFormatImpression, const Chaine& ANomDuFormat) override;
  TRef<IResultat> RecupererStreamFichier(uint32_t ANumeroFormatImpression,
                                         TFluxFichierServiceZV& AStreamFichier) override;
  TRef<IResultat> ModifierStreamFichier(uint32_t ANumeroFormatImpression,
                                        const TFluxFichierServiceZV& AStreamFichier) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroFormatImpression) override;
  TRef<IResultat> VerifierStreamFichier(uint32_t ANumeroFormatImpression, bool& AFichierSynchrone) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiFormatImpression* Table() const { return BaseXiZV()->XiFormatImpression(); }
};
