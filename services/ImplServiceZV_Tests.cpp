#include "services/ImplServiceZV_Tests.h"

#include "app/system/Fichiers.h"
#include "app/system/InformationApplication.h"
#include "app/system/SupDebug.h"
#include "data/verification/Verification.h"
#include "model/types/TexteEnumere.h"
#include "platform/text/Format.h"
#include "platform/time/DateTimeText.h"
#include "rules/SupOperationUtilisateur.h"
#include "rules/SupTests.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {

// The options a verification of that kind hands to the verifiable objects:
// always with trace and manual invocation, with correction only when
// repairing, stopping at the first error only when not going on.
TypeOptionsVerification OptionsDeVerification(TypeGenreVerification AGenre) {
  TypeOptionsVerification o = OptionVerification(OV_AvecTrace) | OptionVerification(OV_InvocationManuelle);
  if (AGenre == AvecReparation) o |= OptionVerification(OV_AvecCorrection);
  if (AGenre == AvecArret) o |= OptionVerification(OV_ArretSurErreur);
  return o;
}

// The settings of the verifiable objects for the time of one verification:
// each saved, then set, in order; put back in the reverse order when it
// ends, whichever way.
class TReglagesVerification {
 public:
  TReglagesVerification(IVerifiable* ANetBase, TypeOptionsVerification AOptions) : FNetBase(ANetBase) {
    TSingletonVerifiables& s = TSingletonVerifiables::Instance();
    FServiceActif = s.GetServiceActif();
    s.SetServiceActif(true);
    FMode = TSingletonVerifiables::GetModeVerification();
    FOptionsService = TSingletonVerifiables::GetOptionsVerification(FMode);
    TSingletonVerifiables::SetOptionsVerification(FMode, AOptions);
    FUneSeuleFois = s.GetInvoquerUneSeuleFois();
    s.SetInvoquerUneSeuleFois(true);
    if (!FNetBase) return;
    FOptionsNetBase = FNetBase->GetOptionsVerification(OV_Globale);
    FNetBase->SetOptionsVerification(OV_Globale, AOptions);
    FNetBaseActive = FNetBase->GetVerificationActive();
    FNetBase->SetVerificationActive(true);
  }
  ~TReglagesVerification() {
    try {
      if (FNetBase) {
        FNetBase->SetOptionsVerification(OV_Globale, FOptionsNetBase);
        FNetBase->SetVerificationActive(FNetBaseActive);
      }
      TSingletonVerifiables& s = TSingletonVerifiables::Instance();
      s.SetInvoquerUneSeuleFois(FUneSeuleFois);
      TSingletonVerifiables::SetOptionsVerification(FMode, FOptionsService);
      s.SetServiceActif(FServiceActif);
    } catch (...) {
      // A destructor never raises: what could not be put back stays.
    }
  }
  TReglagesVerification(const TReglagesVerification&) = delete;
  TReglagesVerification& operator=(const TReglagesVerification&) = delete;

 private:
  IVerifiable* FNetBase;
  bool FServiceActif = false, FUneSeuleFois = false, FNetBaseActive = false;
  TypeModeVerification FMode = OV_Globale;
  TypeOptionsVerification FOptionsService = 0, FOptionsNetBase = 0;
};

// The causes the report names by nothing but their tab: 27, 31 and 33 to
// 36, as the product's other programs write the report.
static_assert(PrenomInvalide == 27 && PartitionOptionManquante == 31 && LiensPartieInvalide == 33 &&
              ProtectionCoursSansCours == 36);
bool CauseSansNom(TypeCauseReparation ACause) {
  return ACause == PrenomInvalide || ACause == PartitionOptionManquante || ACause >= LiensPartieInvalide;
}

// A version's text as the application gives it; without application
// information, the name and the four numbers.
Chaine TexteVersion(const TypeVersion* AVersion, bool AAvecDetailReseau) {
  TRef<IInformationApplicationZV> info = InformationApplicationZV();
  if (!info) return VersionEnChaine(AVersion ? *AVersion : VersionProduitZV(), true, 4, {});
  return AVersion ? info->StrVersionZV(*AVersion, 4, AAvecDetailReseau, true, AR_Defaut)
                  : info->StrVersionZV(4, AAvecDetailReseau, true, AR_Defaut);
}

}  // namespace

void TServiceTests::DefinirProxies() {
  DeclarerProxyService<IServiceTests>({Numeros(u"VerifierBase", u"ATableauCoursRepares.Elements", BaseXiZV()->XiCours())});
}

TRef<IResultat> TServiceTests::VerifierBase(TypeGenreVerification AGenreVerification,
                                            TCardinalDynArray& ATableauCoursRepares, bool& AResult) {
  ATableauCoursRepares.clear();
  TRef<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::SetOperationPourCM_(TO_VerificationBase, BaseXiZV()->XiCours());
  if (AutorisationUtilisateurConnecte() == GA_Consult) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  AResult = false;
  {
    TReglagesVerification reglages(Supports<IVerifiable>(NetBase()).get(), OptionsDeVerification(AGenreVerification));
    if (TRef<IErreur> erreur = TSingletonVerifiables::Instance().Invoquer(); erreur && erreur->GetEstUneErreur())
      AResult = true;
  }
  if (VerifierLaBase(AGenreVerification, ATableauCoursRepares, BaseXiZV())) AResult = true;
  return nullptr;
}

TRef<IResultat> TServiceTests::EcrireInfosVerificationsBase() {
  const Chaine nomFichier = NetBase()->NomBase();
  const TypeVersion versionBase = NetBase()->GetVersionBase();
  const Chaine texte =
      TexteRapportVerification(ChangeFileExt(ExtractFileName(nomFichier), u""), TexteVersion(&versionBase, false),
                               TexteVersion(nullptr, true), plat::Now(), EtatTests(BaseXiZV()).Causes);
  EcrireTexteLog(texte, nomFichier);
  return nullptr;
}

Chaine TexteRapportVerification(const Chaine& ANomBase, const Chaine& AVersionBase, const Chaine& AApplication,
                                TDateTime AMaintenant, const TypeCausesReparation& ACauses) {
  const Chaine entete = plat::Format(u"Réparation de la base \"%s\" (v.%s) par %s effectuée le %s à %s :",
                                     {ANomBase, AVersionBase, AApplication,
                                      plat::FormatDateTime(u"dd'/'mm'/'yyyy", AMaintenant),
                                      plat::FormatDateTime(u"hh':'nn':'ss", AMaintenant)});
  Chaine texte = entete + u"\r\n" + Chaine(entete.size(), u'-') + u"\r\n";
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<TypeCauseReparation>>([&](auto D) {
    if (!ACauses.Contient(D.value)) return;
    texte += u'\t';
    if (!CauseSansNom(D.value)) texte += plat::U(D.name);
  });
  return texte + u"\r\n";
}
