// Reads an arbitrary document as a property tree (and merges it into a small
// reference tree), then writes the tree back; reads the same bytes as a set
// text. Every failure must be an exception of the system, never a crash or
// a leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/props/TEncodageSetOf.h"
#include "foundation/props/TSauvegardeurXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texte(reinterpret_cast<const char*>(data), size);
  TypeSetOfByte s{};
  TEncodageSetOf::DecoderChaineEnSetOf(plat::FromUtf8(texte), s);

  pugi::xml_document doc;
  if (!doc.load_buffer(texte.data(), texte.size(), pugi::parse_default | pugi::parse_comments)) return 0;
  TProprietes* lu = Creer<TProprietes>();
  TProprietes* ref = Creer<TProprietes>();
  TProprietes* inconnues = Creer<TProprietes>();
  ref->Ajouter(u"a", TProprietes::TypeValeurProp::ImplicitDepuisInteger(0));
  ref->Ajouter(u"p.q", TProprietes::TypeValeurProp::ImplicitDepuisInteger(0));
  try {
    TSauvegardeurXML::LireXML(lu, doc.document_element());
    pugi::xml_document sortie;
    TSauvegardeurXML::EcrireXML(lu, sortie.append_child("Options"));
    TSauvegardeurXML::MettreAJourXML(ref, doc.document_element(), inconnues);
  } catch (const Exception&) {
  }
  Liberer(lu);
  Liberer(ref);
  Liberer(inconnues);
  return 0;
}
