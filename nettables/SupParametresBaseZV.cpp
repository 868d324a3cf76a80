#include "nettables/SupParametresBaseZV.h"

#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"

namespace {

constexpr uint8_t KFinSection[] = {0x04, 0x00, 0x00, 0x00, 0x03, 0x46, 0x49, 0x4E};

// The blocks of the body, by name, in their order before the check values.
constexpr std::u16string_view KBlocsAvantEtatTests[] = {u"TPS", u"DP", u"LIBH", u"SIT", u"STPR", u"CFG", u"PT"};
constexpr std::u16string_view KBlocEntete = u"ETAB";

TNetParametresBase* Bloc(TNetBaseZV* ANetBase, std::u16string_view ANom) {
  TNetParametresBase* p = ANetBase->NetDonneeParametresBase()->NetParametresBase(Chaine(ANom));
  if (!p)
    throw EExceptionEcritureFichier(TRef<IResultat>(
        NouvelleErreurNet(plat::Format(u"Bloc de paramètres %s absent de la base", {Chaine(ANom)}))));
  return p;
}

void EcrireBrut(IBinaryFormatter* AFormatter, const void* AOctets, int ATaille) {
  if (AFormatter->Write(AOctets, ATaille) != ATaille) throw EExceptionEcritureFichier(TRef<IResultat>());
}

int64_t Position(IFormatter* AFormatter) {
  TStream* s = AFormatter->GetStream();
  return s ? s->GetPosition() : 0;
}

[[noreturn]] void Tronquee(IFormatter* AFormatter, const TRef<IResultat>& ACause) {
  TRef<IErreur> e = NouvelleErreurNet(
      plat::Format(u"Section des paramètres de base tronquée (position %d)", {Position(AFormatter)}));
  if (ACause) e->Add(ACause);
  throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, TRef<IResultat>(e));
}

// Exactly ATaille bytes, or the reading abandoned.
void LireBrut(IBinaryFormatter* AFormatter, void* AOctets, int ATaille) {
  int lus = -1;
  try {
    lus = AFormatter->Read(AOctets, ATaille);
  } catch (const Exception&) {
    lus = -1;  // told as a cut below
  }
  if (lus != ATaille) Tronquee(AFormatter, nullptr);
}

uint32_t LireCardinal(IBinaryFormatter* AFormatter) {
  uint8_t o[4];
  LireBrut(AFormatter, o, 4);
  return uint32_t{o[0]} | uint32_t{o[1]} << 8 | uint32_t{o[2]} << 16 | uint32_t{o[3]} << 24;
}

uint16_t Mot(const uint8_t* AOctets, int AOffset) {
  return static_cast<uint16_t>(AOctets[AOffset] | (AOctets[AOffset + 1] << 8));
}

}  // namespace

void EcrireParametresBaseZV(IBinaryFormatter* AFormatter, TNetBaseZV* ANetBase, const TypeEtatTests& AEtatTests) {
  const TypeVersion v = ANetBase->GetVersionEcriture();
  uint8_t entete[KTailleEnteteParametresBaseZV] = {};
  const uint32_t numeros[] = {v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease};
  for (int i = 0; i < 4; ++i) {
    entete[2 * i] = static_cast<uint8_t>(numeros[i]);
    entete[2 * i + 1] = static_cast<uint8_t>(numeros[i] >> 8);
  }
  EcrireBrut(AFormatter, entete, KTailleEnteteParametresBaseZV);
  for (std::u16string_view nom : KBlocsAvantEtatTests) Bloc(ANetBase, nom)->Ecrire(AFormatter);
  TNetParametresBase::EcrireCanary(AFormatter);
  const TypeEtatTests etat = ReglesReseauZV().EcrireEtatTests(AEtatTests);
  EcrireBrut(AFormatter, etat.data(), KTailleEtatTests);
  TNetParametresBase::EcrireCanary(AFormatter);
  Bloc(ANetBase, KBlocEntete)->Ecrire(AFormatter);
  EcrireBrut(AFormatter, KFinSection, sizeof(KFinSection));
}

TypeEtatTests LireParametresBaseZV(IBinaryFormatter* AFormatter, TNetBaseZV* ANetBase) {
  ANetBase->DesactiverEtatBase(ebEnConversion);
  uint8_t entete[KTailleEnteteParametresBaseZV];
  int lus = -1;
  try {
    lus = AFormatter->Read(entete, KTailleEnteteParametresBaseZV);
  } catch (const Exception&) {
    lus = -1;  // a short header: abandoned silently below
  }
  if (lus != KTailleEnteteParametresBaseZV)
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ResterSilencieux, TRef<IResultat>());
  TypeVersion lue = ANetBase->GetVersionFichier();
  lue.NoVersion = Mot(entete, 0);
  lue.NoSousVersion = Mot(entete, 2);
  lue.NoRelease = Mot(entete, 4);
  lue.NoSousRelease = Mot(entete, lue.NoVersion >= 7 ? 6 : 22);
  if (lue.NoVersion < 7)
    throw EExceptionAbandonLecture(
        TypeCauseAbandonLecture::VersionTropAncienne,
        TRef<IResultat>(NouvelleErreurNet(u"Section des paramètres d'une base antérieure à la version 7 non lue par ce programme")));
  // A base read below 8.0.6 is converted to the current version.
  if (VersionInferieureAuxNumeros(lue, 8, 0, 6, 0, 3)) ANetBase->ActiverEtatBase(ebEnConversion);
  TypeEtatTests etat{};
  try {
    TBaseXiZV* base = ANetBase->BaseXiZV();
    if (VersionInferieureAuxNumeros(lue, 8, 0, 0, 0, 3)) {
      const uint32_t placesParJour = LireCardinal(AFormatter);
      const uint32_t heuresParJour = LireCardinal(AFormatter);
      if (base) {
        base->ParametresTemps()->SetPlacesParJour(placesParJour);
        base->ParametresTemps()->SetHeuresParJour(heuresParJour);
      }
    }
    for (std::u16string_view nom : KBlocsAvantEtatTests) {
      Bloc(ANetBase, nom)->Lire(AFormatter);
      if (nom == u"DP" && base) base->DemiPension()->InitialiserAvecCorrection(true);
    }
    TNetParametresBase::LireCanary(AFormatter);
    LireBrut(AFormatter, etat.data(), KTailleEtatTests);
    ReglesReseauZV().LireEtatTests(etat);
    TNetParametresBase::LireCanary(AFormatter);
    Bloc(ANetBase, KBlocEntete)->Lire(AFormatter);
    uint8_t fin[sizeof(KFinSection)];
    LireBrut(AFormatter, fin, sizeof(fin));
  } catch (const EExceptionAbandonLecture&) {
    throw;
  } catch (const EResultat& e) {
    Tronquee(AFormatter, e.Resultat() ? e.Resultat() : TRef<IResultat>(NouvelleErreurNet(e.Message())));
  } catch (const Exception& e) {
    Tronquee(AFormatter, TRef<IResultat>(NouvelleErreurNet(e.Message())));
  }
  ReglesReseauZV().RafraichirVisibilites();
  return etat;
}

TSupNetControleBaseAvecParametres::TSupNetControleBaseAvecParametres(TNetBaseZV* ANetBase)
    : TNetControleBase(ANetBase, u".ztv"), FNetBaseZV(ANetBase) {}

void TSupNetControleBaseAvecParametres::EcrireParametres(IBinaryFormatter* AFormatter) {
  EcrireParametresBaseZV(AFormatter, FNetBaseZV, FEtatTestsLu);
}

void TSupNetControleBaseAvecParametres::LireParametres(IBinaryFormatter* AFormatter) {
  FEtatTestsLu = LireParametresBaseZV(AFormatter, FNetBaseZV);
}
