// A record in the style of the product's tables, declared once with
// ZV_ENREGISTREMENT_FIXE and registered in EnregistrementEssai.cpp: a wide
// short string, an array indexed by an enumeration, a week set, a nested
// record, a TDateTime, an enumeration coded on 32 bits, a reference, an
// ident and a field kept only in memory; padding after Genre, before
// Domaine and at the end.
#pragma once

#include <boost/describe/enum.hpp>

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "platform/time/DateTime.h"

enum class TypeGenreSalleEssai : uint8_t { Cours, Reunion, Examen };
BOOST_DESCRIBE_ENUM(TypeGenreSalleEssai, Cours, Reunion, Examen)

enum class TypeEtatSalleEssai : int32_t { Libre, Reservee, Fermee };
BOOST_DESCRIBE_ENUM(TypeEtatSalleEssai, Libre, Reservee, Fermee)

struct TypeCapaciteEssai {
  uint16_t Places;
  uint8_t Niveau;
  bool operator==(const TypeCapaciteEssai&) const = default;
};
ZV_ENREGISTREMENT_FIXE(TypeCapaciteEssai, 4, (Places, 0), (Niveau, 2))

struct TypeSalleEssai {
  uint32_t Ident;
  TypeChaineCourte50 Nom;
  TypeGenreSalleEssai Genre;
  TypeTableauEnum<TypeGenreSalleEssai, uint16_t> Places;
  TypeDomaine Domaine;
  TypeCapaciteEssai Capacite;
  TypeEtatSalleEssai Etat;
  TDateTime DateCreation;
  uint32_t NumeroSite;
  bool EstExtrait;
  bool operator==(const TypeSalleEssai&) const = default;
};
ZV_ENREGISTREMENT_FIXE(TypeSalleEssai, 152,
                       (Ident, 0, EstIdent() | ColonneSQL(u"IDENT")), (Nom, 4, ColonneSQL(u"NOM", 50)),
                       (Genre, 106), (Places, 108), (Domaine, 120), (Capacite, 128), (Etat, 132),
                       (DateCreation, 136), (NumeroSite, 144, Reference(u"Site", false)), (EstExtrait, 148, EnMemoire()))

// A record without fixed layout that holds the rest of what a record read
// field by field can meet: a text, a byte short string, an array of nested
// records and a dynamic array, beside plain numbers.
struct TypeLectureAPlatEssai {
  int64_t Grand;
  TypeChaineCourte8Ansi Code;
  Chaine Texte;
  float Reel;
  bool Actif;
  std::array<TypeSalleEssai, 2> Salles;
  std::vector<int32_t> Nombres;
};
ZV_ENREGISTREMENT(TypeLectureAPlatEssai, (Grand), (Code), (Texte), (Reel), (Actif), (Salles), (Nombres))
