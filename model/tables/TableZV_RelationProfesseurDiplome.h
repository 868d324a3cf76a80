// The teacher-diploma relations: the diplomas a teacher teaches in, as
// pairs of resources (teacher, diploma), each pair once.
#pragma once

#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Ressource.h"

struct TypeRelationProfesseurDiplome {
  uint32_t Ident;
  // Both numbers point into the same resource table, so only the column tells a teacher from a
  // diploma; swapping them still gives well-formed references.
  uint32_t NumeroProfesseur;
  uint32_t NumeroDiplome;
};
ZV_ENREGISTREMENT(TypeRelationProfesseurDiplome, (Ident, EstIdent()),
                  (NumeroProfesseur, Reference(u"TXiRessource", false)),
                  (NumeroDiplome, Reference(u"TXiRessource", false)))

class TXiRelationProfesseurDiplome_Base : public TXiTableZV<TypeRelationProfesseurDiplome> {
 public:
  using R = TypeRelationProfesseurDiplome;

  explicit TXiRelationProfesseurDiplome_Base(TXiRessource* ATableRessource) : FTableRessource(ATableRessource) {
    // Uniqueness covers the whole pair, while the leading teacher column also serves searches on
    // the teacher alone.
    FIndexParProfesseurDiplome = CreerIndex(true, {u"NumeroProfesseur", u"NumeroDiplome"}, 2);
    // The diploma comes second in index 2, so a search by diploma needs an index of its own. It is
    // not unique, since several teachers may share a diploma.
    FIndexParDiplome = CreerIndex(false, {u"NumeroDiplome"}, 3);
  }
  // Gives the relation's own article number, not a resource; 0 when the pair is not recorded.
  uint32_t NumeroArticleDeProfesseurDiplome(uint32_t ANumeroProfesseur, uint32_t ANumeroDiplome) {
    return NumeroDe(ParIndex(FIndexParProfesseurDiplome), Cle(&R::NumeroProfesseur, ANumeroProfesseur),
                    Cle(&R::NumeroDiplome, ANumeroDiplome));
  }
  // A teacher's relations, by diploma (index 2).
  std::vector<uint32_t> NumerosArticlesDeProfesseurNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParProfesseurDiplome, 1), Cle(&R::NumeroProfesseur, ANumero));
  }
  // A diploma's relations (index 3).
  std::vector<uint32_t> NumerosArticlesDeDiplomeNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParDiplome, 1), Cle(&R::NumeroDiplome, ANumero));
  }
  // A teacher's diplomas, ascending.
  std::vector<uint32_t> NumerosDiplomesDeProfesseurNumero(uint32_t ANumero) {
    // Reads the diploma column instead of returning relation numbers: pairs (5,20), (5,31) and
    // (8,20) give 20 and 31 for teacher 5. No repeats can occur, because each pair is unique.
    return ValeursDe(&R::NumeroDiplome, ParIndex(FIndexParProfesseurDiplome, 1), Cle(&R::NumeroProfesseur, ANumero));
  }
  // A diploma's teachers, in the order of index 3.
  std::vector<uint32_t> NumerosProfesseursDeDiplomeNumero(uint32_t ANumero) {
    // The reverse reading: with those same pairs, diploma 20 gives teachers 5 and 8.
    return ValeursDe(&R::NumeroProfesseur, ParIndex(FIndexParDiplome, 1), Cle(&R::NumeroDiplome, ANumero));
  }
  TXiRessource* FTableRessource;
  TIndex* FIndexParProfesseurDiplome;
  TIndex* FIndexParDiplome;
};

class TXiRelationProfesseurDiplome : public TXiRelationProfesseurDiplome_Base {
 public:
  using TXiRelationProfesseurDiplome_Base::TXiRelationProfesseurDiplome_Base;
};
