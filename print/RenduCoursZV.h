// The rendering of a course in printed and exported timetables: which texts
// of each kind of resource a course shows (per kind an active flag and a
// set of elements), and which of the course's further details (date of the
// session, weighting, memo, site, course type, head count) are shown.
//
// Thread contract: a plain value; its texts read the working copy given,
// from the loop's owner thread.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/tables/TableZV_Matiere.h"
#include "model/tables/TableZV_Ressource.h"
#include "platform/text/Text.h"

class TBaseXiZV;

// The texts that are not empty, joined by the separator.
Chaine JoindreTextesRendu(const std::vector<Chaine>& AParties, std::u16string_view ASeparateur);

// Texts of a subject, promotion, TD group, option, grouping or room.
enum TypeEltRendu : uint8_t { impAffCode, impAffLibelle, impAffLibLong };

// Texts of a teacher.
enum TypeEltRenduProf : uint8_t {
  impAffProfCode,
  impAffProfNom,
  impAffProfPrenom,
  impAffProfCivilite,
  impAffProfNomMajuscule,
  impAffProfPrenomComplet,
  impAffProfInitialePrenom,
};

// The kinds a course shows, each with its own elements.
enum class TypeGenreRenduZV : uint8_t { Matiere, Diplome, Salle, TD, Option, Groupe, Prof };

class TRenduCoursZV {
 public:
  // A kind is active as soon as one of its elements is switched on; an
  // element switched off leaves the kind's flag as it is.
  void MettreRenduMatiere(TypeEltRendu AElt, bool AActif) { Mettre(TypeGenreRenduZV::Matiere, AElt, AActif); }
  void MettreRenduDiplome(TypeEltRendu AElt, bool AActif) { Mettre(TypeGenreRenduZV::Diplome, AElt, AActif); }
  void MettreRenduSalle(TypeEltRendu AElt, bool AActif) { Mettre(TypeGenreRenduZV::Salle, AElt, AActif); }
  void MettreRenduTD(TypeEltRendu AElt, bool AActif) { Mettre(TypeGenreRenduZV::TD, AElt, AActif); }
  void MettreRenduOption(TypeEltRendu AElt, bool AActif) { Mettre(TypeGenreRenduZV::Option, AElt, AActif); }
  void MettreRenduGroupe(TypeEltRendu AElt, bool AActif) { Mettre(TypeGenreRenduZV::Groupe, AElt, AActif); }
  void MettreRenduProf(TypeEltRenduProf AElt, bool AActif) { Mettre(TypeGenreRenduZV::Prof, AElt, AActif); }

  void MettreGenreActif(TypeGenreRenduZV AGenre, bool AActif) { FGenres[Rang(AGenre)].Actif = AActif; }
  bool GenreActif(TypeGenreRenduZV AGenre) const { return FGenres[Rang(AGenre)].Actif; }
  bool EltActif(TypeGenreRenduZV AGenre, uint8_t AElt) const { return (FGenres[Rang(AGenre)].Elements >> AElt) & 1; }

  // The course's further details.
  bool AvecDateSeance = false;
  bool AvecPonderation = false;
  bool AvecMemo = false;
  bool AvecSite = false;
  bool AvecTypologie = false;
  bool AvecEffectif = false;

  // The kind that shows a resource of that genre; false for a genre that
  // no course shows (students, the reserved genres).
  static bool GenreDeRessource(TypeGenreRessource AGenre, TypeGenreRenduZV& AGenreRendu);

  // The subject's texts of the active elements, label, code and long label
  // in that order, joined by " - "; empty when the kind is not active.
  Chaine TexteMatiere(const TypeMatiere& AMatiere) const;
  // The resource's texts by its kind: name, code and long label (the class
  // label of a promotion, TD group or option), or for a teacher the title,
  // the name (in capitals when asked), the first name (its initials when
  // asked, else whole), and the code; empty when its kind is not active.
  Chaine TexteRessource(uint32_t ANumero, const TypeRessource& ARessource, TBaseXiZV& ABase) const;

 private:
  struct TypeGenre {
    bool Actif = false;
    uint8_t Elements = 0;
  };
  static constexpr size_t Rang(TypeGenreRenduZV AGenre) { return static_cast<size_t>(AGenre); }
  void Mettre(TypeGenreRenduZV AGenre, uint8_t AElt, bool AActif);
  TypeGenre FGenres[7];
};
