// The iCalendar export of timetables (RFC 5545): one calendar text per
// resource, with one event per placed session of the courses a filter
// selects within a set of weeks, rendered by a `TRenduCoursZV`.
//
// - The resources are designated by the rank of their own resource
//   relation (a resource related to itself) in the relation table's index
//   by genre, sort value and name (`FIndexParGenre1TrisNom1Genre2EtNom2`);
//   in student mode the list holds student numbers and a student's courses
//   are those of the resources he belongs to.
// - Course filter (16 bits): 2 the resource's own courses, 4 those of its
//   TD groups, 8 those of its options, 0x50 those of the promotions it
//   belongs to, 0xA0 those of the parts linked to it. A filter with none of
//   2, 4 and 8 still takes the resource's own courses (the teachers, rooms
//   and TD groups ask for nothing more).
// - Texts are UTF-8 lines ended by CR LF, folded at 75 octets (a line goes
//   on after CR LF and one blank, never inside a character); TEXT values
//   escape backslash, semicolon, comma and line breaks.
// - With the time-zone flag the calendar carries the program's zone
//   (Europe/Paris, the product's) as a VTIMEZONE and every time its TZID;
//   without it, times are local (floating). DTSTAMP is the creation date,
//   read as UTC.
//
// Thread contract: the loop's owner thread, as the working copy.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "platform/time/DateTime.h"
#include "print/RenduCoursZV.h"

class TBaseXiZV;

// The filter's bits.
inline constexpr uint16_t KFiltreIcalCoursRessource = 0x02;
inline constexpr uint16_t KFiltreIcalCoursTD = 0x04;
inline constexpr uint16_t KFiltreIcalCoursOptions = 0x08;
inline constexpr uint16_t KFiltreIcalCoursDiplomes = 0x50;
inline constexpr uint16_t KFiltreIcalCoursPartiesLiees = 0xA0;

// A TEXT value of RFC 5545: "\\", ";", "," escaped, a line break (CR LF, CR
// or LF) written "\n".
std::string EchapperTexteIcal(std::u16string_view ATexte);
// One content line folded at 75 octets, ended by CR LF.
std::string PlierLigneIcal(std::string_view ALigne);

class TExportIcalZV {
 public:
  // AVecDossier: when not empty, each text is also written there as
  // "<ident of the resource>.ics". ABase: the working copy by default.
  TExportIcalZV(const TypeDomaine& ASemaines, bool ASauterCalendriersVides, bool AModeEleve, bool AAvecFuseauHoraire,
                TDateTime ADateCreation, const Chaine& ADossier, const TRenduCoursZV& ARendu,
                TBaseXiZV* ABase = nullptr);

  // One text per element of ARessources, in its order (none for an empty
  // calendar when asked to skip them); false when an element designates no
  // resource (or no student), when a text cannot be written to the folder
  // or without a base.
  bool GenererFluxICAL(std::span<const uint32_t> ARessources, uint16_t AFiltre, std::vector<Chaine>& ATextes);

 private:
  TypeDomaine FSemaines;
  bool FSauterCalendriersVides;
  bool FModeEleve;
  bool FAvecFuseauHoraire;
  TDateTime FDateCreation;
  Chaine FDossier;
  TRenduCoursZV FRendu;
  TBaseXiZV* FBase;
};
