// Reads a byte string as a run of TypeLectureAPlatEssai records, field by
// field, with the plain binary formatter, the way the record fuzz target
// does, and answers what the reading did: for each record, the answer or
// the error text, the stream's position and the record as written back.
// AEnMemoire: from the formatter's own memory stream (a record's values
// taken where they lie); otherwise through a stream that is not a plain
// memory stream (each field read on its own). Both must answer the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/testing/EnregistrementEssai.h"

inline std::string TraceLectureAPlat(const uint8_t* data, size_t size, bool AExceptions, bool AEnMemoire) {
  struct TFluxDerive : TMemoryStream {};
  TMemoryStream* flux = AEnMemoire ? Creer<TMemoryStream>() : Creer<TFluxDerive>();
  flux->Write(data, static_cast<int64_t>(size));
  flux->SetPosition(0);
  auto* f = Creer<TBinaryFormatter>(TEncoding::Utf8, AExceptions, flux, true);
  auto* ecrivain = Creer<TBinaryFormatter>(TEncoding::Utf8, false);
  PTypeInfo t = TypeInfo<TypeLectureAPlatEssai>();
  TypeLectureAPlatEssai r{};
  r.Code = u"AV";
  r.Texte = u"avant";
  std::string trace;
  for (int i = 0; i < 16 && flux->Restant() > 0; ++i) {
    int reponse = 0;
    std::string erreur;
    try {
      reponse = f->PrmRead(&r, t);
    } catch (const Exception& e) {
      erreur = plat::ToUtf8(e.Message());
    }
    auto* sortie = static_cast<TMemoryStream*>(ecrivain->GetStream());
    sortie->Clear();
    ecrivain->PrmWrite(&r, t);
    trace += std::to_string(reponse) + " " + erreur + " @" + std::to_string(flux->GetPosition()) + " " +
             sortie->Octets() + "\n";
    if (reponse < 0 || !erreur.empty()) break;
  }
  Liberer(ecrivain);
  Liberer(f);
  return trace;
}
