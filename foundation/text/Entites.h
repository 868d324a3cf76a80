// SGML and XML character entities.
//
// An entity encoder maps character codes to entity texts ("&lt;", with the
// "&" and the ";"). `TEntitesSgml` knows the four entities common to SGML
// dialects (&quot; &amp; &lt; &gt;), `TEntitesXml` adds &apos;; an encoder of
// a richer dialect derives from them and adds its names with `Ajouter`.
// Numeric entities are "&#" decimal code ";", codes up to 65535.
//
// The conversions raise EConvertError with the texts
// "Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d",
// "L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d" and
// "L'entité '%s' est inconnue"; they give no partial result.
//
// Thread contract: an encoder is immutable once built; its operations are
// safe for concurrent use.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "foundation/text/MethodesChaine.h"
#include "platform/text/Text.h"

class TEntitesSgml {
 public:
  TEntitesSgml();
  virtual ~TEntitesSgml() = default;

  // The entity of the character when the map has one, else "&#<code>;".
  Chaine EntiteDuCaractere(char16_t ACaractere) const;
  // Every named entity becomes the numeric entity of its code; numeric
  // entities are checked and kept as written.
  Chaine RemplacerNomsEntitesParCodes(std::u16string_view AChaine) const;
  // Every numeric entity whose code has a name becomes that name.
  Chaine RemplacerCodesEntitesParNoms(std::u16string_view AChaine) const;

  // The code of an entity text ("&lt;"), or -1.
  int32_t CodeDeLEntite(std::u16string_view AEntite) const;

 protected:
  void Ajouter(uint32_t ACode, std::u16string_view AEntite);

 private:
  std::map<uint32_t, Chaine> FParCode;
  std::map<Chaine, uint32_t, std::less<>> FParEntite;
};

class TEntitesXml : public TEntitesSgml {
 public:
  TEntitesXml();
};

// Every entity turned into its character. With AGarderAscii the entities of
// codes below 128 stay, as names where AEntites has them (so the markup
// characters stay escaped) and as numbers otherwise.
Chaine DecoderEntites(std::u16string_view AChaine, const TEntitesSgml& AEntites, bool AGarderAscii);

// "&" -> "&amp;" first, then "<" -> "&lt;", ">" -> "&gt;"; with
// AvecGuillemets also '"' -> "&quot;". The apostrophe is never escaped.
Chaine ProtegerCaracteresXml(std::u16string_view texte, bool AvecGuillemets);

// Every character the encoding cannot hold becomes its entity.
Chaine RemplacerCaracteresNonEncodablesParEntites(std::u16string_view texte, TEncodage encodage,
                                                  const TEntitesSgml& AEntites);
