// The letters and SMS sent, and the message vocabulary's conversions.
#include "model/tables/TableZV_LettreEnvoyee.h"

#include <gtest/gtest.h>

#include "app/translation/Traduction.h"
#include "model/tables/TableZV_SMSEnvoye.h"
#include "model/testing/BaseProduitEssai.h"

namespace {

using Numeros = std::vector<uint32_t>;

// Pins the ordinals and texts of the message enumerations. For a value outside its enumeration the
// text functions give an empty text, while the conversions to a cardinal raise ERangeError.
TEST(VocabulaireMessages, Conversions) {
  EXPECT_EQ(OptionsVisibiliteMessageEnCardinal({OVM_Etudiants}), 1u);
  EXPECT_EQ(OptionsVisibiliteMessageEnCardinal({}), 0u);
  // The code is not masked: 0xFFFFFFFF has bit 0 set, like the valid code 1, and still gives the
  // empty set.
  for (uint32_t code : {0u, 2u, 4u, 0xFFFFFFFFu}) EXPECT_TRUE(CardinalEnOptionsVisibiliteMessage(code).EstVide()) << code;
  EXPECT_EQ(CardinalEnOptionsVisibiliteMessage(1), TypeOptionsVisibiliteMessage{OVM_Etudiants});
  EXPECT_EQ(OptionsVisibiliteMessageToStr(1), u"Etudiants");
  EXPECT_EQ(OptionsVisibiliteMessageToStr(2), u"");
  EXPECT_EQ(CategorieMessageToStr(CM_Absence), u"Absence");
  EXPECT_EQ(CategorieMessageToStr(CM_MotDePasse), Traduction(u"SupCourrierModeleMotDePasse"));
  EXPECT_EQ(CategorieMessageToStr(CM_Divers), Traduction(u"SupCourrierModeleDivers"));
  // The equality above would also hold between two empty texts; this rules that out.
  EXPECT_FALSE(CategorieMessageToStr(CM_Divers).empty());
  EXPECT_EQ(CategorieMessageToStr(static_cast<TypeCategorieMessage>(3)), u"");
  EXPECT_EQ(OrigineCreationLettreTypeToStr(OCLT_Pre_EtuReleveAbs), u"Relevé d'absences");
  EXPECT_EQ(OrigineCreationLettreTypeToStr(OCLT_Pre_ParReleveAbs), u"Relevé d'absences");
  EXPECT_EQ(OrigineCreationLettreTypeToStr(OCLT_Pre_EnsMotDePasse), u"Mot de passe");
  EXPECT_EQ(OrigineCreationSMSTypeToStr(OCSMST_Utilisateur), u"Utilisateur");
  EXPECT_EQ(OrigineCreationSMSTypeToStr(OCSMST_Expl_EnsBonneRentree), u"Bonne rentrée");
  EXPECT_EQ(OrigineCreationSMSTypeToStr(static_cast<TypeOrigineCreationSMSType>(2)), u"");
  EXPECT_EQ(CategorieMessageEnCardinal(CM_Absence), 2u);
  EXPECT_EQ(OrigineCreationLettreTypeEnCardinal(OCLT_Pre_ParReleveAbs), 3u);
  EXPECT_EQ(OrigineCreationSMSTypeEnCardinal(OCSMST_Expl_EnsBonneRentree), 1u);
  // Each value is the first ordinal past its enumeration, one above the last ordinals checked just
  // before: 2, 3 and 1.
  EXPECT_THROW(CategorieMessageEnCardinal(static_cast<TypeCategorieMessage>(3)), ERangeError);
  EXPECT_THROW(OrigineCreationLettreTypeEnCardinal(static_cast<TypeOrigineCreationLettreType>(4)), ERangeError);
  EXPECT_THROW(OrigineCreationSMSTypeEnCardinal(static_cast<TypeOrigineCreationSMSType>(2)), ERangeError);
  // The products of messages: their own ordinals, a set one byte, bit n for ordinal n.
  EXPECT_EQ(static_cast<int>(TypeProduitMessage::PMV_ZV), 4);
  EXPECT_EQ(TypeInfo<TypeProduitMessage>()->MinValue, 2);
  EXPECT_EQ(TypeInfo<TypeProduitMessage>()->MaxValue, 4);
  const TypeProduitsMessage produits{PMV_QRT, ProduitMorvane(TypeProduitMessage::PMV_ZV)};
  ASSERT_EQ(sizeof produits, 1u);
  // PMV_QRT has ordinal 2 and PMV_ZV ordinal 4, so the byte is 0x04 + 0x10 = 0x14.
  EXPECT_EQ(produits.FOctets[0], 0x14);
}

// The tables are borrowed from the base held by e, which must therefore be declared before them.
struct Envois : ::testing::Test {
  TestZV::TBaseProduitEssai e;
  TXiLettreEnvoyeeZV* lettres = e.B->XiLettreEnvoyee();
  TXiSMSEnvoyeZV* sms = e.B->XiSMSEnvoye();
  TXiFichierExterne* fichiers = e.B->XiFichierExterne();
  uint32_t ident = 0;
  // Creates a letter with its document. AGenreFichier lets a test attach a file of another genre
  // than that of sent letters.
  uint32_t Lettre(TypeGenreIndividuMessage AGenre, double AEnvoi, uint32_t ADestinataire = 1,
                  uint32_t AGenreFichier = KGenreFichierLettreEnvoyee) {
    ++ident;
    TypeLettreEnvoyee l{};
    l.Ident = ident;
    l._GenreDestinataire = AGenre;
    l.NumeroDestinataire = ADestinataire;
    l.DateEnvoi = TDateTime(AEnvoi);
    // The file is created first because a letter without a valid external file is refused. Letter
    // and file share one ident, which also makes the file name unique.
    l.NumeroFichierExterne = fichiers->CreerCS({ident, AGenreFichier, plat::UIntToStr(ident) + u".pdf", 1, u""});
    l.ProduitEnvoyeur = TypeProduitMessage::PMV_ZV;
    return lettres->CreerCS(l);
  }
  // APNSMID has to differ between messages without regard to case, otherwise the creation returns
  // 0.
  uint32_t Sms(const Chaine& APNSMID, TypeGenreIndividuMessage AGenre, double AEnvoi, int32_t AStatut = 0,
               uint32_t ADestinataire = 1, TypeGenreIndividuMessage ACible = GIM_Etudiant, uint32_t ANumeroCible = 1) {
    TypeSMSEnvoye s{};
    s.Ident = ++ident;
    s.PNSMID = APNSMID;
    s._GenreDestinataire = AGenre;
    s.NumeroDestinataire = ADestinataire;
    s._GenreCible = ACible;
    s.NumeroCible = ANumeroCible;
    s.DateEnvoi = TDateTime(AEnvoi);
    s.CodeStatut = AStatut;
    s.ProduitEnvoyeur = TypeProduitMessage::PMV_ZV;
    return sms->CreerCS(s);
  }
};

// The whole part of a date counts days and the fraction is the time, so KJour + 10.0 / 24 is 10:00
// that day.
constexpr double KJour = 46000;  // a day at 00:00

TEST_F(Envois, LettresEntreDeuxDatesBornesComprises) {
  const uint32_t finDeJour = Lettre(GIM_Etudiant, KJour + 10.0 / 24);
  const uint32_t auDebut = Lettre(GIM_Etudiant, KJour - 3);
  const uint32_t tot = Lettre(GIM_Etudiant, KJour - 5);  // created later, sent earlier
  Lettre(GIM_Parent, KJour - 1);
  // The bounds are exact moments, not whole days: the letter sent exactly at KJour - 3 is kept,
  // while the one sent at 10:00 on the last day falls after the upper bound of 00:00.
  EXPECT_EQ(lettres->NumerosArticlesGenreDestinataireEntreDeuxDates(GIM_Etudiant, TDateTime(KJour - 3), TDateTime(KJour)),
            Numeros{auDebut});
  EXPECT_EQ(lettres->NumerosArticlesGenreDestinataireEntreDeuxDates(GIM_Etudiant, TDateTime(KJour - 9), TDateTime(KJour + 1)),
            (Numeros{finDeJour, auDebut, tot}));  // ascending numbers
  // The same three letters as above in reverse: sending dates 45995, 45997 and 46000.42 belong to
  // articles 3, 2 and 1.
  EXPECT_EQ(lettres->NumerosArticlesGenreDestinataire(GIM_Etudiant), (Numeros{tot, auDebut, finDeJour}));  // by date
  EXPECT_EQ(lettres->NumerosArticlesGenreDestinataireEntreDeuxDates(GIM_Enseignant, TDateTime(0), TDateTime(KJour * 2)),
            Numeros{});
}

TEST_F(Envois, LesLettresDUnDestinataireEtLeurDocument) {
  // Number 7 is used under two genres, which makes two different recipients.
  const uint32_t a = Lettre(GIM_Parent, KJour, 7), b = Lettre(GIM_Etudiant, KJour, 7), c = Lettre(GIM_Parent, KJour, 7);
  EXPECT_EQ(lettres->NumerosArticlesDestinataireNumeroEtGenre(7, GIM_Parent), (Numeros{a, c}));
  // A plain integer selects the common table's overload, which stays visible beside the typed one
  // only through the using declarations of the derived class.
  EXPECT_EQ(lettres->NumerosArticlesDestinataireNumeroEtGenre(7, 1), Numeros{b});  // the Integer form
  EXPECT_TRUE(lettres->AvecArticleNumero(a));
  // The letter is created all the same; it is AvecArticleNumero that requires the document to be a
  // file of the sent-letter genre.
  const uint32_t autreGenre = Lettre(GIM_Parent, KJour, 7, KGenreFichierLettreType);
  EXPECT_FALSE(lettres->AvecArticleNumero(autreGenre));
  EXPECT_FALSE(lettres->AvecArticleNumero(99));
  TypeLettreEnvoyee l = lettres->GetArticle(a)->FContenu;
  l.NumeroLettreType = 99;
  EXPECT_THROW(lettres->ModifierCS(a, l), EExceptionReferencementInvalide);
  // Back to 0, accepted as no letter type, so that only the missing file can raise next.
  l.NumeroLettreType = 0;
  l.NumeroFichierExterne = 0;
  EXPECT_THROW(lettres->ModifierCS(a, l), EExceptionReferencementInvalide);
}

TEST_F(Envois, UnGenreHorsLimitesEstRefuseAvantLaRecherche) {
  const auto hors = static_cast<TypeGenreIndividuMessage>(3);
  // The tables are empty, so a query that searched without converting the genre would quietly
  // return an empty list; ADD_FAILURE reports that case.
  const auto refuse = [](auto AAppel) {
    try {
      AAppel();
      ADD_FAILURE();
    } catch (const ERangeError& x) {
      EXPECT_EQ(x.Message(), u"Valeur hors limites");
    }
  };
  refuse([&] { lettres->NumerosArticlesGenreDestinataireEntreDeuxDates(hors, TDateTime(0), TDateTime(1)); });
  refuse([&] { lettres->NumerosArticlesGenreDestinataire(hors); });
  refuse([&] { lettres->NumerosArticlesDestinataireNumeroEtGenre(1, hors); });
  refuse([&] { lettres->NumerosArticlesCibleNumeroEtGenre(1, hors); });
  refuse([&] { sms->NumerosArticlesGenreDestinataireEntreDeuxDates(hors, TDateTime(0), TDateTime(1)); });
  refuse([&] { sms->NumerosArticlesCibleNumeroEtGenre(1, hors); });
  // The getters take a stored value as it is.
  TypeLettreEnvoyee l{};
  l._GenreCible = 9;
  EXPECT_EQ(static_cast<int>(TXiLettreEnvoyeeZV::GenreCible(l)), 9);
}

TEST_F(Envois, SmsParDateEtIdentifiantUnique) {
  const uint32_t tard = Sms(u"abc-1", GIM_Parent, KJour + 1), tot = Sms(u"abc-2", GIM_Parent, KJour - 1);
  EXPECT_EQ(Sms(u"ABC-1", GIM_Parent, KJour), 0u);
  EXPECT_EQ(sms->NumeroArticleDePNSMID(u"Abc-2"), tot);
  // Both messages lie exactly on a bound, so both bounds are included. Unlike the same query on
  // letters, the result follows the sending date and not the article number: 2 comes before 1.
  EXPECT_EQ(sms->NumerosArticlesGenreDestinataireEntreDeuxDates(GIM_Parent, TDateTime(KJour - 1), TDateTime(KJour + 1)),
            (Numeros{tot, tard}));  // sending-date order
  EXPECT_EQ(sms->NumerosArticlesGenreDestinataire(GIM_Parent), (Numeros{tot, tard}));
}

TEST_F(Envois, SmsNonRecusEtCible) {
  // The status codes -3, 0 and 12 show that a message counts as not received for a non-zero code
  // of either sign.
  const uint32_t negatif = Sms(u"1", GIM_Etudiant, KJour, -3, 4, GIM_Etudiant, 4);
  Sms(u"2", GIM_Parent, KJour, 0, 8, GIM_Etudiant, 4);
  const uint32_t positif = Sms(u"3", GIM_Parent, KJour, 12, 8, GIM_Etudiant, 5);
  // The second message created, whose returned number was not kept above.
  const uint32_t recu = 2;
  EXPECT_EQ(sms->NumerosArticlesNonRecus(), (Numeros{negatif, positif}));
  EXPECT_EQ(sms->NumerosArticlesCibleNumeroEtGenre(4, GIM_Etudiant), (Numeros{negatif, recu}));
  EXPECT_EQ(sms->NumerosArticlesDestinataireNumeroEtGenre(4, GIM_Etudiant), Numeros{negatif});
  TypeSMSEnvoye s = sms->GetArticle(recu)->FContenu;
  s.NumeroSMSType = 99;
  EXPECT_THROW(sms->ModifierCS(recu, s), EExceptionReferencementInvalide);
  // The refused change left the stored article as it was: recu is still listed among the messages
  // with type 0.
  EXPECT_EQ(sms->NumerosArticlesDeSMSTypeNumero(0), (Numeros{negatif, recu, positif}));
}

}  // namespace
