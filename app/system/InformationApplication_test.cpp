#include "app/system/InformationApplication.h"

#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "foundation/object/DictionnaireExtensions.h"

using plat::U;

namespace {

TRef<TInformationApplicationZV> CreerInformationServiceWeb() {
  return TRef<TInformationApplicationZV>(Creer<TInformationApplicationZV>(
      u"ZENTAVIO", u"SERVICEWEB", u"zvw", u"Service Web ZENTAVIO", AR_ServiceWeb));
}

Chaine T(const char16_t* ACle) { return Traduction(ACle); }

}  // namespace

TEST(InformationApplication, ValeursDuProgramme) {
  auto info = CreerInformationServiceWeb();
  EXPECT_EQ(info->GetIDNomProduit(), u"ZENTAVIO");
  EXPECT_EQ(info->GetNomProduit(), u"ZENTAVIO");
  EXPECT_EQ(info->GetNomApplication(), u"Service Web ZENTAVIO");
  EXPECT_EQ(info->GetMillesime(), u"2010");
  EXPECT_EQ(info->GetNomQrtMessage(), u"ZENTAVIO 2010");
  EXPECT_EQ(info->GetIDNomComposant(), u"SERVICEWEB");
  EXPECT_EQ(info->GetNomLogicielMajFtp(), u"zvw");
  EXPECT_EQ(info->GetLangueMaj(), u"");
  EXPECT_EQ(info->GetGenreApplicationReseau(), AR_ServiceWeb);
  const TypeVersion v = info->GetVersion();
  EXPECT_TRUE(VersionEgaleAuTableau(v, {8, 0, 6, 7}));
  EXPECT_EQ(NomApplicationVersion(v), u"ZENTAVIO");
}

TEST(InformationApplication, TextesDesExemples) {
  auto info = CreerInformationServiceWeb();
  ASSERT_EQ(T(u"SupVersionServiceWeb"), u"Service Web");
  // Level 4, product name, own network kind.
  EXPECT_EQ(info->StrVersionZV(4, true, true, AR_Defaut), T(u"SupVersionServiceWeb") + u" ZENTAVIO 2010 - 0.6.7");
  EXPECT_EQ(info->StrTitreApplicationZV(), T(u"SupVersionServiceWeb") + u" ZENTAVIO 2010 - 0.6.7");
  // Level 0 with product name and network kind: the window title.
  EXPECT_EQ(info->StrVersionZV(0, true, true, AR_Defaut), T(u"SupVersionServiceWeb") + u" ZENTAVIO");
  // Without network kind, two blanks before the edition year.
  EXPECT_EQ(info->StrVersionZV(1, false, true, AR_Defaut), u"ZENTAVIO  2010");
  EXPECT_EQ(info->NumeroVersionEnChaine(info->GetVersion(), 1, u"ignoré"), u"ZENTAVIO  2010 - 0.6.7");
}

TEST(InformationApplication, GenresEtNumeros) {
  auto info = CreerInformationServiceWeb();
  const TypeVersion v3 = CreerVersion(u"X", 3, 1, 2, 5), v9 = CreerVersion(u"X", 9, 1, 2, 5);
  EXPECT_EQ(info->StrVersionZV(v3, 4, false, false, AR_Defaut), u"  3.1.2.5");
  EXPECT_EQ(info->StrVersionZV(v9, 4, false, false, AR_Defaut), u"  9 - 1.2.5");
  EXPECT_EQ(info->StrVersionZV(v9, 1, false, false, AR_Defaut), u"  9 - 1");
  EXPECT_EQ(info->StrVersionZV(v3, 3, false, false, AR_Defaut), u"  3.1.2");
  struct {
    TypeApplicationReseau Genre;
    Chaine Attendu;
  } cas[] = {
      {AR_Monoposte, u"ZENTAVIO " + T(u"SupConstMonoposte1")},
      {AR_Controleur, T(u"SupVersionControleur") + u" ZENTAVIO"},
      {AR_Serveur, T(u"SupVersionServeur") + u" ZENTAVIO"},
      {AR_Client, T(u"SupVersionClient") + u" ZENTAVIO"},
      {AR_ServeurHttp, u"ZENTAVIO" + T(u"SupVersionNet")},
      {AR_ServiceWeb, T(u"SupVersionServiceWeb") + u" ZENTAVIO"},
  };
  for (auto& c : cas) EXPECT_EQ(info->StrVersionZV(0, true, true, c.Genre), c.Attendu) << int(c.Genre);
  EXPECT_EQ(info->StrVersionZV(2, true, false, AR_Client), T(u"SupVersionClient") + u"  2010 - 0");
}

TEST(InformationApplication, BaseSansProduit) {
  TRef<TInformationApplication> info(Creer<TInformationApplication>(u"ID", CreerVersion(u"Nom", 1, 2, 3, 4)));
  EXPECT_EQ(info->GetIDNomProduit(), u"ID");
  EXPECT_EQ(info->GetNomProduit(), u"");
  EXPECT_EQ(info->NumeroVersionEnChaine(info->GetVersion(), 2, u"v"), u"Nom v 1.2");
}

TEST(InformationApplication, ObjetEnregistreSousDeuxInterfaces) {
  EXPECT_EQ(InformationApplication(), nullptr);
  auto info = CreerInformationServiceWeb();
  EnregistrerExtension<IInformationApplication, IInformationApplicationZV>(info.get());
  EXPECT_EQ(InformationApplicationZV()->GetIDNomComposant(), u"SERVICEWEB");
  EXPECT_EQ(InformationApplication()->GetMillesime(), u"2010");
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  EXPECT_EQ(InformationApplicationZV(), nullptr);

  TRef<TInformationApplication> base(Creer<TInformationApplication>(u"ID", VersionProduitZV()));
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplicationZV::IID, TRef<IInterface>(base->AsIInterface()));
  EXPECT_THROW(InformationApplicationZV(), EInvalidCast);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationZV::IID);
}
