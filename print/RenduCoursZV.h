// The rendering of a course in printed and exported timetables: which texts
// of each kind of resource a course shows. Only the elements are declared
// here so far; the rendering object that holds them per kind comes with the
// iCal export.
#pragma once

#include <cstdint>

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
