// The product's base-parameter blocks: the generic block with the SQL
// description a block may give of itself (none unless it says so), and the
// blocks of the product base in their least form (their class and block
// name; each block's own settings come with its unit).
#pragma once

#include <cstdint>
#include <map>

#include "data/base/ParametresBase.h"
#include "model/SupJour.h"
#include "model/structure/StructureTable.h"

// The descriptions already built, by the class name of their Xi table.
using TStructuresTable = std::map<Chaine, TStructureTable*>;

class TParametresBaseZV : public TParametresBase {
 public:
  using TParametresBase::TParametresBase;
  void Initialiser() override {}
  void TraiterCommandeModification(int32_t, const TDictionnaireParametres&) override {}
  // Fills AInfos and answers true when the block has an SQL table.
  virtual bool GetInfosStructure(const TStructuresTable& AStructuresTable, TStructureTable& AInfos) { return false; }
  virtual void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, uint32_t ANoEnregistrement) {}
  virtual uint32_t NombreEnregistrementsStructure() { return 1; }
};

// The time grid ("TPS"): places per day and working days.
class TParametresTemps : public TParametresBaseZV {
 public:
  TParametresTemps() : TParametresBaseZV(u"TPS") {}
  uint32_t PlacesParJour() const { return FPlacesParJour; }
  void SetPlacesParJour(uint32_t AValeur) { FPlacesParJour = AValeur; }
  TJoursOuvres& JoursOuvres() { return FJoursOuvres; }
  const TJoursOuvres& JoursOuvres() const { return FJoursOuvres; }
  uint32_t PlacesParSemaine() const { return static_cast<uint32_t>(FJoursOuvres.Count()) * FPlacesParJour; }

 private:
  uint32_t FPlacesParJour = 20;
  TJoursOuvres FJoursOuvres;
};

// Hour labels ("LIBH"), over the time grid.
class TParametresLibelleHeure : public TParametresBaseZV {
 public:
  explicit TParametresLibelleHeure(TParametresTemps* AParametresTemps)
      : TParametresBaseZV(u"LIBH"), FParametresTemps(AParametresTemps) {}
  TParametresTemps* FParametresTemps;
};

// Half-board ("DP"), over the time grid and its hour labels.
class TParametresDemiPension : public TParametresBaseZV {
 public:
  TParametresDemiPension(TParametresTemps* AParametresTemps, TParametresLibelleHeure* ALibelleHeure)
      : TParametresBaseZV(u"DP"), FParametresTemps(AParametresTemps), FLibelleHeure(ALibelleHeure) {}
  TParametresTemps* FParametresTemps;
  TParametresLibelleHeure* FLibelleHeure;
};

// Sites ("SIT"), over the time grid.
class TParametresSite : public TParametresBaseZV {
 public:
  explicit TParametresSite(TParametresTemps* AParametresTemps)
      : TParametresBaseZV(u"SIT"), FParametresTemps(AParametresTemps) {}
  TParametresTemps* FParametresTemps;
};

// The blocks without argument, by their block names.
template <const char16_t* ANomBloc>
class TParametresNommesZV : public TParametresBaseZV {
 public:
  TParametresNommesZV() : TParametresBaseZV(ANomBloc) {}
};
inline constexpr char16_t KNomParametresTaches[] = u"PT";
inline constexpr char16_t KNomParametresStatutProfesseur[] = u"STPR";
inline constexpr char16_t KNomParametresConfiguration[] = u"CFG";
inline constexpr char16_t KNomParametresEtablissementEntete[] = u"ETAB";
class TParametresParametresTaches : public TParametresNommesZV<KNomParametresTaches> {};
class TParametresStatutProfesseur : public TParametresNommesZV<KNomParametresStatutProfesseur> {};
class TParametresConfiguration : public TParametresNommesZV<KNomParametresConfiguration> {};
class TParametresEtablissementEntete : public TParametresNommesZV<KNomParametresEtablissementEntete> {};
