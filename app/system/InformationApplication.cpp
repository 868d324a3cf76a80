#include "app/system/InformationApplication.h"

#include "app/translation/Traduction.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "platform/text/Numbers.h"

TypeVersion VersionProduitZV() { return CreerVersion(u"ZENTAVIO", 8, 0, 6, 7); }

TInformationApplication::TInformationApplication(const Chaine& AIDNomProduit, const TypeVersion& AVersion)
    : TObjetInterfacable(true), FVersion(AVersion), FIDNomProduit(AIDNomProduit) {}

Chaine TInformationApplication::NumeroVersionEnChaine(const TypeVersion& AVersion, uint32_t ANiveau,
                                                      const Chaine& ALibelleForce) {
  return VersionEnChaine(AVersion, true, static_cast<int>(ANiveau), ALibelleForce);
}

TInformationApplicationZV::TInformationApplicationZV(const Chaine& ANomProduit, const Chaine& AIDNomComposant,
                                                     const Chaine& ANomLogicielMajFtp, const Chaine& ANomApplication,
                                                     TypeApplicationReseau ATypeApplicationReseau)
    : TInformationApplication(u"ZENTAVIO", VersionProduitZV()), FGenreApplicationReseau(ATypeApplicationReseau) {
  FNomProduit = ANomProduit;
  FNomApplication = ANomApplication;
  FMillesime = u"2010";
  FNomQrtMessage = FNomProduit + u" " + FMillesime;
  FIDNomComposant = AIDNomComposant;
  FNomLogicielMajFtp = ANomLogicielMajFtp;
}

Chaine TInformationApplicationZV::NumeroVersionEnChaine(const TypeVersion& AVersion, uint32_t, const Chaine&) {
  return StrVersionZV(AVersion, 4, false, true, AR_Defaut);
}

Chaine TInformationApplicationZV::StrVersionZV(const TypeVersion& AVersion, uint32_t ANiveau, bool AAvecDetailReseau,
                                               bool AAvecNomApplication, TypeApplicationReseau AApplicationReseau) {
  Chaine r = AAvecNomApplication ? FNomProduit : Chaine();
  if (AAvecDetailReseau) {
    switch (AApplicationReseau == AR_Defaut ? FGenreApplicationReseau : AApplicationReseau) {
      case AR_Monoposte: r = r + u" " + Traduction(u"SupConstMonoposte1"); break;
      case AR_Controleur: r = Traduction(u"SupVersionControleur") + u" " + r; break;
      case AR_Serveur: r = Traduction(u"SupVersionServeur") + u" " + r; break;
      case AR_Client: r = Traduction(u"SupVersionClient") + u" " + r; break;
      case AR_ServeurHttp: r += Traduction(u"SupVersionNet"); break;
      case AR_ServiceWeb: r = Traduction(u"SupVersionServiceWeb") + u" " + r; break;
      default: break;
    }
  } else {
    r += u' ';
  }
  uint32_t niveau = ANiveau;
  if (niveau > 0) {
    if (AVersion.NoVersion >= 4 && AVersion.NoVersion <= 8) {
      r += u" " + plat::UIntToStr(2002 + AVersion.NoVersion);
    } else {
      r += u" " + plat::UIntToStr(AVersion.NoVersion);
      if (niveau == 1) niveau = 2;
    }
  }
  if (niveau > 1) r += (AVersion.NoVersion < 4 ? u"." : u" - ") + plat::UIntToStr(AVersion.NoSousVersion);
  if (niveau > 2) r += u"." + plat::UIntToStr(AVersion.NoRelease);
  if (niveau > 3) r += u"." + plat::UIntToStr(AVersion.NoSousRelease);
  return r;
}

Chaine TInformationApplicationZV::StrVersionZV(uint32_t ANiveau, bool AAvecDetailReseau, bool AAvecNomApplication,
                                               TypeApplicationReseau AApplicationReseau) {
  return StrVersionZV(FVersion, ANiveau, AAvecDetailReseau, AAvecNomApplication, AApplicationReseau);
}

Chaine TInformationApplicationZV::StrTitreApplicationZV() { return StrVersionZV(FVersion, 4, true, true, AR_Defaut); }

TRef<IInformationApplication> InformationApplication() { return GetExtension<IInformationApplication>(); }
TRef<IInformationApplicationZV> InformationApplicationZV() { return GetExtension<IInformationApplicationZV>(); }
