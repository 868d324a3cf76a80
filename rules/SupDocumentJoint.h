// The documents attached to teachers: each an external file of the base
// (genre 1) filed under the teacher's folder.
//
// Every function acts on the base given, the working copy without.
//
// Thread contract: main thread, as the working copy.
#pragma once

#include <cstdint>

#include "foundation/containers/TypesUtiles.h"
#include "platform/text/Text.h"

class TBaseXiZV;

class TDocumentJoint {
 public:
  static constexpr uint32_t KGenreFichier = 1;
  static TCardinalDynArray ListeDocumentsJointsDeProfesseur(uint32_t ANumeroProfesseur, TBaseXiZV* ABase = nullptr);
  // The path the teacher's document of that name would take is already an
  // external file of the base. A name that cannot name a file of the
  // teacher's folder raises, as the table refuses it.
  static bool IlYAUnDocumentJointDeProfesseurEtNom(uint32_t ANumeroProfesseur, const Chaine& ANomDocumentJoint,
                                                   TBaseXiZV* ABase = nullptr);
  // Of the document's external file; a missing document raises
  // EExceptionArticleInexistant.
  static Chaine StrNomDocument(uint32_t ANumero, TBaseXiZV* ABase = nullptr);
  static Chaine CheminRelatifDocument(uint32_t ANumero, bool AAvecRepertoireGenre, TBaseXiZV* ABase = nullptr);
  static int64_t TailleFichier(uint32_t ANumero, TBaseXiZV* ABase = nullptr);
  static uint32_t RangDocumentJoint(uint32_t ANumero, TBaseXiZV* ABase = nullptr);
};
