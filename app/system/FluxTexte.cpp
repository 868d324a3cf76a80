#include "app/system/FluxTexte.h"

#include <string>

#include "app/translation/RessourcesIntegrees.h"
#include "foundation/object/Ressources.h"
#include "platform/text/Format.h"

ZV_RESSOURCE(FluxTexte_RS_EcritureRessource, u"Impossible d'écrire dans un flux de ressources");
ZV_RESSOURCE(FluxTexte_RS_RessourceIntrouvable_S, u"Ressource %s introuvable");

namespace {

std::string_view MarqueOrdreOctets(TEncodage AEncodage) {
  switch (AEncodage) {
    case TEncodage::Utf8: return "\xEF\xBB\xBF";
    case TEncodage::Utf16LE: return "\xFF\xFE";
    case TEncodage::Utf16BE: return "\xFE\xFF";
    default: return {};
  }
}

}  // namespace

int LireTexteFlux(TStream* AStream, Chaine& ATexte, TEncodage ADefaut) {
  AStream->SetPosition(0);
  const int64_t taille = AStream->GetSize();
  ATexte.clear();
  if (taille <= 0) return 0;
  std::string octets(static_cast<size_t>(taille), '\0');
  octets.resize(static_cast<size_t>(AStream->Read(octets.data(), taille)));
  TEncodage encodage = ADefaut;
  const int marque = DetecterEncodage(octets, encodage, ADefaut);
  ATexte = DecoderTexte(std::string_view(octets).substr(static_cast<size_t>(marque)), encodage);
  return static_cast<int>(taille);
}

int EcrireTexteFlux(TStream* AStream, const Chaine& ATexte, TEncodage AEncodage) {
  AStream->SetSize(0);
  AStream->SetPosition(0);
  if (ATexte.empty()) return 0;
  std::string octets(MarqueOrdreOctets(AEncodage));
  octets += EncoderTexte(ATexte, AEncodage);
  AStream->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return static_cast<int>(octets.size());
}

TRessourceTexte::TRessourceTexte(std::string_view AOctets) {
  TMemoryStream::Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  SetPosition(0);
}

TRessourceTexte* TRessourceTexte::DepuisRessourceIntegree(std::string_view ANom) {
  // An empty embedded file is told from a missing one by the list itself.
  for (const TRessourceIntegree& r : RessourcesIntegrees())
    if (r.Nom == ANom) return Creer<TRessourceTexte>(r.Donnees);
  throw EResNotFound(plat::Format(LoadResString(FluxTexte_RS_RessourceIntrouvable_S), {plat::FromUtf8(ANom)}));
}

int64_t TRessourceTexte::Write(const void*, int64_t) {
  throw EStreamError(LoadResString(FluxTexte_RS_EcritureRessource));
}

void TRessourceTexte::SetSize(int64_t) { throw EStreamError(LoadResString(FluxTexte_RS_EcritureRessource)); }
