// Streams that hold a whole text in a given encoding: a memory stream
// (`TFluxMemoireTexte`) and a read-only stream over a document carried inside
// the program (`TRessourceTexte`, the HTML and WSDL documents).
//
// A text on a stream starts with the byte-order mark of its encoding (UTF-8
// EF BB BF, UTF-16 FF FE or FE FF; the single-byte encodings have none); a
// stream without mark is read in the default encoding the caller gives.
//
// Thread contract: none; a stream is used by one thread at a time.
#pragma once

#include <string_view>

#include "foundation/serial/Streams.h"
#include "foundation/text/MethodesChaine.h"

// Rewinds the stream and reads it whole: the encoding its byte-order mark
// names (the mark skipped), else ADefaut. Answers the stream's size in bytes
// (0 gives the empty text).
int LireTexteFlux(TStream* AStream, Chaine& ATexte, TEncodage ADefaut);
// Empties the stream, then for a non-empty text writes the encoding's
// byte-order mark (when it has one) and the encoded text. Answers the bytes
// written (0 for the empty text, which leaves the stream empty).
int EcrireTexteFlux(TStream* AStream, const Chaine& ATexte, TEncodage AEncodage);

class TFluxMemoireTexte : public TMemoryStream {
 public:
  int LireContenu(Chaine& ATexte, TEncodage ADefaut) { return LireTexteFlux(this, ATexte, ADefaut); }
  int EcrireContenu(const Chaine& ATexte, TEncodage AEncodage) { return EcrireTexteFlux(this, ATexte, AEncodage); }
};

// Raised when the program carries no document of that name.
class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

// A read-only stream over a document's bytes; writing raises EStreamError
// "Impossible d'écrire dans un flux de ressources".
class TRessourceTexte : public TMemoryStream {
 public:
  explicit TRessourceTexte(std::string_view AOctets);
  // The embedded file of that name (app/translation/RessourcesIntegrees.h);
  // EResNotFound "Ressource <nom> introuvable" when there is none.
  static TRessourceTexte* DepuisRessourceIntegree(std::string_view ANom);

  int64_t Write(const void* ABuffer, int64_t ACount) override;
  void SetSize(int64_t ANewSize) override;

  int LireContenu(Chaine& ATexte, TEncodage ADefaut) { return LireTexteFlux(this, ATexte, ADefaut); }
};
