// The subjects port type, and the promotions (with their relations), the
// groupings, the modules and curricula, the courses, the attendance (over
// the demonstration's school) and the teachers port types after it, on the
// program's road, in one event loop: our data server in-process over a
// small generated school, the web service loading it, its HTTP server on a
// loopback ephemeral port, and SOAP 1.2 requests posted to it with the
// connected user's credentials (one of the data server's two demonstration
// users, or one a test adds). Each change is then looked for on both sides:
// the web service's article and the data server's article of the same
// ident, field by field. Then all the courses of the generated university
// in one answer, which leaves through the connection's one buffer as the
// client takes it.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/system/testing/DossierDEssai.h"
#include "app/translation/Traduction.h"
#include "foundation/object/Possede.h"
#include "generation/GenerateurBase.h"
#include "model/base/BaseXiZV.h"
#include "model/base/MajGlobalesTablesXiZV.h"
#include "net/netbase/ListeNetBases.h"
#include "nettables/NetBaseClientServeurZV.h"
#include "nettables/SupNetBaseServiceWeb.h"
#include "peers/BaseDemonstration.h"
#include "peers/ServeurDemonstration.h"
#include "platform/text/Encodings.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/Numbers.h"
#include "model/tables/TableZV_AbsenceEleve.h"
#include "model/tables/TableZV_Appel.h"
#include "model/services/WrappersServicesZV.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_RelationFamille.h"
#include "model/tables/TableZV_RelationRessourceMatiere.h"
#include "rules/SupChaineComposee.h"
#include "rules/SupCoursRessources.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupPartition.h"
#include "rules/SupRessource.h"
#include "startup/ApplicationServiceWeb.h"
#include "startup/CopieDeTravailServiceWeb.h"
#include "startup/UtilisateurConnecteClient.h"
#include "tests/e2e/testing/ServiceWebEssai.h"
#include "users/base/BaseXiUtilisateurs.h"
#include "users/connexion/GestionUtilisateurConnecte.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "webservice/module/EcrSvcWPrincipal.h"
#include "webservice/services/SupSvcWImplementations.h"
#include "webservice/services/SupSvcWRegroupements.h"
#include "webservice/testing/EnveloppesSvcW.h"
#include "tests/e2e/testing/DonneesParHttp.h"

namespace {

// Reads first, then refusals. The expected counts and keys come from the generated school, whose
// subjects M0001 and M0002 are incompatible in one direction. Nothing here succeeds in changing a
// record: the one modifying call, a removal, is expected to fail.
TEST_F(MatieresParHttp, ReadsAnswerFromTheWorkingCopy) {
  const TypeReponse nombre = Appeler("NombreMatieres");
  ASSERT_TRUE(nombre.Succes) << nombre.Faute;
  EXPECT_EQ(nombre.Valeur(), "4");
  const TypeReponse toutes = Appeler("ToutesLesMatieres");
  ASSERT_EQ(toutes.Valeurs.size(), 4u) << toutes.Brute;
  // Keys are compared as numbers because they arrive as text, and text order would put "10" before
  // "9". The strict comparison also rules out a key listed twice. The count asserted just above is
  // what makes walking the list meaningful.
  for (size_t i = 1; i < toutes.Valeurs.size(); ++i)
    EXPECT_LT(std::stoul(toutes.Valeurs[i - 1]), std::stoul(toutes.Valeurs[i]));
  // A subject is found by its label and code together. The lookup a few lines below pairs this
  // label with M0002, the code of another existing subject, and must fail although each half
  // exists on its own.
  const uint32_t k = Matiere("Mathématiques", "M0001");
  EXPECT_EQ(Appeler("LibelleMatiere", Cle(k)).Valeur(), "Mathématiques");
  EXPECT_EQ(Appeler("CodeMatiere", Cle(k)).Valeur(), "M0001");
  // An article without owner reads as no name.
  const TypeReponse proprietaire = Appeler("ProprietaireMatiere", Cle(k));
  // An empty value alone could also come from a failed call, so the success flag is tested before
  // the text.
  EXPECT_TRUE(proprietaire.Succes) << proprietaire.Faute;
  EXPECT_EQ(proprietaire.Valeur(), "");
  EXPECT_EQ(Appeler("AccederMatiereParLibelleEtCode", Element("ALibelle", "Mathématiques") + Element("ACode", "M0002"))
                .Faute,
            Texte(u"SupSvcWMatieresIntrouvable_SS", {Chaine(u"Mathématiques"), Chaine(u"M0002")}));
  const uint32_t k2 = Matiere("Français", "M0002");
  // Incompatibility is stored one way. The list of M0001 holds M0002 while the list of M0002 is
  // empty, so the removal below, which passes the pair as (k2, k), finds no such record and is
  // refused. Swapping those two arguments would turn the refusal into a real deletion.
  EXPECT_EQ(Appeler("IncompatibiliteMatiere", Cle(k)).Valeurs, std::vector<std::string>{std::to_string(k2)});
  EXPECT_TRUE(Appeler("IncompatibiliteMatiere", Cle(k2)).Valeurs.empty());
  EXPECT_EQ(Appeler("EnleverIncompatibiliteMatiere",
                    Element("AMatiere1", std::to_string(k2)) + Element("AMatiere2", std::to_string(k)))
                .Faute,
            TexteServeur(u"SupSvcWMatieresEchecSuppressionImcompatibilite_DD", {k2, k}));
  // Three bad keys: one fault in input order.
  const uint32_t vide = B()->XiMatiere()->FNumeroArticleVide;
  // Here vide is the number of the table's reserved empty article, so it exists yet is not a valid
  // key. Compose receives the wordings for one, two and three bad keys along with the keys
  // themselves. The expected order is 999, vide, 998 as sent, which would fail if the service
  // sorted the keys before reporting them.
  EXPECT_EQ(Appeler("LibellesTableauDeMatieres", Tableau({999, vide, 998})).Faute,
            Compose({u"SupSvcWMatieresUneMatiereInvalide", u"SupSvcWMatieresDeuxMatieresInvalides",
                     u"SupSvcWMatieresTroisMatieresInvalides"},
                    {999, vide, 998}));
}

// Walks one subject through its label, its daily and half-daily maxima and its coefficient. Each
// accepted change is followed by MemesChamps(k), which compares the record on both sides. The
// refused ones are recognised by the exact text of their fault, so a changed wording or limit
// shows up here.
TEST_F(MatieresParHttp, ValuesAreCheckedAndReachBothSides) {
  const uint32_t k = Matiere("Histoire", "M0003");
  ASSERT_NE(k, 0u);
  // 31 characters is the shortest label over the limit of 30, and the limit itself is the argument
  // of the message. The next call sends a short label with a leading blank, so the two checks
  // cannot be confused with each other.
  EXPECT_EQ(Appeler("ModifierLibelleMatiere", Cle(k) + Element("ALibelle", std::string(31, 'a'))).Faute,
            Texte(u"SupSvcWMatieresLibelleTropLong_D", {30}));
  EXPECT_EQ(Appeler("ModifierLibelleMatiere", Cle(k) + Element("ALibelle", " Maths")).Faute,
            Texte(u"SupSvcWMatieresLibelleAvecEspaces"));
  const TypeReponse libelle = Appeler("ModifierLibelleMatiere", Cle(k) + Element("ALibelle", "Histoire moderne"));
  EXPECT_TRUE(libelle.Succes) << libelle.Faute;
  // The copy is read directly as well as through MemesChamps, because two sides that both kept the
  // old label would also be equal to each other.
  EXPECT_EQ(B()->XiMatiere()->GetArticle(k)->FContenu.Libelle.EnChaine(), u"Histoire moderne");
  MemesChamps(k);

  const TypeReponse mhj = Appeler("ModifierMHJMatiere", Cle(k) + Element("AMHJ", "2h30"));
  EXPECT_TRUE(mhj.Succes) << mhj.Faute;
  // The maximum is stored as a number of places, not as the text sent, so it can be written back
  // with another separator: "2h30" is read as "2:30". An empty separator means the translated hour
  // letter, which is why the next expectation is built from Traduction and not from a literal.
  EXPECT_EQ(Appeler("MHJMatiere", Cle(k) + Element("ASeparateur", ":")).Valeur(), "2:30");
  EXPECT_EQ(Appeler("MHJMatiere", Cle(k) + "<ASeparateur></ASeparateur>").Valeur(),
            "2" + plat::ToUtf8(Traduction(u"SupConstH")) + "30");
  MemesChamps(k);
  // Places last half an hour, so 2h30 is five of them while 1h15 would be two and a half and is
  // refused. The 11h below is a whole 22 places and fails for another reason, the length of the
  // day.
  EXPECT_EQ(Appeler("ModifierMHJMatiere", Cle(k) + Element("AMHJ", "1h15")).Faute,
            Texte(u"SupSvcWMatieresMHNonCompatiblepasHoraire"));
  EXPECT_EQ(Appeler("ModifierMHJMatiere", Cle(k) + Element("AMHJ", "11h")).Faute,
            Texte(u"SupSvcWMatieresSeuilJourDepasse"));
  // The half-day-type maximum is refused at 51h with the same text as the daily one at 11h, so the
  // message alone does not tell which limit was passed. The operation name in the request is what
  // separates the two cases.
  EXPECT_EQ(Appeler("ModifierMHHMatiere", Cle(k) + Element("AMHH", "51h")).Faute,
            Texte(u"SupSvcWMatieresSeuilJourDepasse"));
  // An empty text is accepted as the way to take a maximum off. The stored value becomes 0, which
  // therefore means that no limit is set.
  EXPECT_TRUE(Appeler("ModifierMHJMatiere", Cle(k) + "<AMHJ></AMHJ>").Succes);
  EXPECT_EQ(B()->XiMatiere()->GetArticle(k)->FContenu.MaxHeuresJour, 0u);
  MemesChamps(k);

  // 101 is the first whole number over the allowed range of 0 to 100, and "abc" tests the format
  // check instead. Each has its own text, the second one built from a shared import message
  // followed by the expected pattern.
  EXPECT_EQ(Appeler("ModifierCoefficientMatiere", Cle(k) + Element("ACoefficient", "101")).Faute,
            Texte(u"EcrMatiereCoeffCompris0Et100"));
  EXPECT_EQ(Appeler("ModifierCoefficientMatiere", Cle(k) + Element("ACoefficient", "abc")).Faute,
            plat::ToUtf8(Traduction(u"SupImportErreurChampMalForme")) + " : XX,XX");
  // The number is written with the system's own format settings, so the test sends "2.5" or "2,5"
  // depending on the decimal separator in force. A literal would be refused as malformed on a
  // machine with the other separator.
  const std::string deuxEtDemi = plat::ToUtf8(plat::FloatToStr(2.5, plat::SystemFormatSettings()));
  EXPECT_TRUE(Appeler("ModifierCoefficientMatiere", Cle(k) + Element("ACoefficient", deuxEtDemi)).Succes);
  EXPECT_EQ(Appeler("CoefficientMatiere", Cle(k)).Valeur(), deuxEtDemi);
  MemesChamps(k);
}

// The owner, logged in as the profile's administrator (true) or as the user
// who does not administer it (false).
class ProprietaireParHttp : public MatieresParHttp, public ::testing::WithParamInterface<bool> {
 protected:
  // Decides who logs in for this run. The body of the test reads the same GetParam(), so the
  // credentials and the expected outcome cannot drift apart.
  TypeIdentifiantsServeurDemo Identifiants() const override {
    const TypeUtilisateursServeurDemo demo;
    return GetParam() ? demo.Administrateur : demo.Utilisateur;
  }
};

// One body serves both users. The lambda returns the fault text, so an empty string means success.
// For the ordinary user the branch ends with an early return, after checking that the owner is
// still empty on both sides; the administrator goes on to set, repeat and mistype a name.
TEST_P(ProprietaireParHttp, OnlyTheProfilesAdministratorChangesAnOwner) {
  const uint32_t k = Matiere("Histoire", "M0003");
  ASSERT_NE(k, 0u);
  const auto modifier = [&](const std::string& ANom) {
    return Appeler("ModifierProprietaireMatiere", Cle(k) + Element("AProprietaire", ANom)).Faute;
  };
  if (!GetParam()) {
    // The right is checked before the name is looked up: the current owner
    // (none), a user copy's name and an unknown name give the same text.
    for (const char* nom : {"", "Martin 0001", "Inconnu"})
      EXPECT_EQ(modifier(nom), TexteServeur(u"SupSvcWMatieresEchecModificationProprietaireNonAdmin")) << nom;
    EXPECT_EQ(Appeler("ProprietaireMatiere", Cle(k)).Valeur(), "");
    MemesChamps(k);
    return;
  }
  EXPECT_EQ(modifier("Martin 0001"), "");
  EXPECT_EQ(Appeler("ProprietaireMatiere", Cle(k)).Valeur(), "Martin 0001");
  MemesChamps(k);
  EXPECT_EQ(modifier("Martin 0001"), "");
  // An unknown name is refused after a valid one was set, and the owner is then read again. That
  // shows the failed lookup does not clear the existing owner on the way.
  EXPECT_EQ(modifier("Inconnu"), Texte(u"SupSvcWMatieresProprietaireNonTrouve_S", {Chaine(u"Inconnu")}));
  EXPECT_EQ(Appeler("ProprietaireMatiere", Cle(k)).Valeur(), "Martin 0001");
  MemesChamps(k);
}

// Bool() gives the values false and true, and the lambda turns each into the last part of the
// test's name. These names must be unique and made of letters, digits or underscores, otherwise
// googletest rejects the suite.
INSTANTIATE_TEST_SUITE_P(AdministrateurOuNon, ProprietaireParHttp, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& AInfo) {
                           return std::string(AInfo.param ? "Administrateur" : "NonAdministrateur");
                         });

// Creation, refused duplicate, refused deletion, real deletion, then marks. The subject created
// first is the one deleted, so the school's own subjects are left as they were apart from the
// extraction mark.
TEST_F(MatieresParHttp, CreationsAndDeletionsReachBothSides) {
  const TypeReponse cree = Appeler("CreerMatiere", Element("ALibelle", "Astronomie") + Element("ACode", "AST"));
  ASSERT_TRUE(cree.Succes) << cree.Faute;
  const uint32_t ast = static_cast<uint32_t>(std::stoul(cree.Valeur()));
  EXPECT_EQ(B()->XiMatiere()->GetArticle(ast)->FContenu.Libelle.EnChaine(), u"Astronomie");
  MemesChamps(ast);
  // The same label and code a second time are refused: the pair identifies a subject, and a
  // duplicate would make the lookup by label and code ambiguous.
  EXPECT_EQ(Appeler("CreerMatiere", Element("ALibelle", "Astronomie") + Element("ACode", "AST")).Faute,
            TexteServeur(u"SupSvcWMatieresCreationImpossible_SS", {Chaine(u"Astronomie"), Chaine(u"AST")}));

  // A subject that is still in use cannot be deleted. The fault lists it, and it is then looked
  // for on both sides, because a refusal reported after one side had already dropped the record
  // would be worse than no refusal.
  const uint32_t utilisee = MatiereUtilisee();
  ASSERT_NE(utilisee, 0u);
  EXPECT_EQ(Appeler("SupprimerMatiere", Cle(utilisee)).Faute,
            Compose({u"SupSvcWMatieresUneMatiereNonSupprimable", u"SupSvcWMatieresDeuxMatieresNonSupprimables",
                     u"SupSvcWMatieresTroisMatieresNonSupprimables"},
                    {utilisee}));
  EXPECT_TRUE(B()->XiMatiere()->GetArticle(utilisee));
  EXPECT_NE(SurLeServeur(utilisee), 0u);

  // The ident is taken while the subject still exists. Numbers are local to one base, whereas the
  // ident names the same record in both, so after the deletion it is the one value that can be
  // looked up on each side. A result of 0 means that no record has it.
  const uint32_t ident = B()->XiMatiere()->NumeroEnIdent(ast);
  const TypeReponse supprime = Appeler("SupprimerMatiere", Cle(ast));
  EXPECT_TRUE(supprime.Succes) << supprime.Faute;
  EXPECT_EQ(B()->XiMatiere()->IdentEnNumero(ident), 0u);
  EXPECT_EQ(S()->XiMatiere()->IdentEnNumero(ident), 0u);

  // Extraction marks are the connected user's: nothing goes to the data
  // server.
  const uint32_t avant = Invocations();
  // The list mixes a valid key with 999999. The fault names the bad key alone, and the next line
  // shows that the valid one was marked all the same: this operation does not cancel itself on an
  // invalid key, unlike the deletions of promotions or partitions.
  EXPECT_EQ(Appeler("ExtraireTableauDeMatieres", Tableau({utilisee, 999999}) + Element("ASontExtraites", "true")).Faute,
            Compose({u"SupSvcWMatieresUneMatiereInvalide", u"SupSvcWMatieresDeuxMatieresInvalides",
                     u"SupSvcWMatieresTroisMatieresInvalides"},
                    {999999}));
  EXPECT_EQ(Appeler("MatiereEstExtraite", Cle(utilisee)).Valeur(), "true");
  EXPECT_EQ(Invocations(), avant);
}


// Covers which resources count as promotions, then a change of head count, and two requests that
// must stop inside the web service. Invocations() is read before each refusal and compared
// afterwards, which is how the absence of a call is proved.
TEST_F(DonneesParHttp, PromotionsAreClassesAndTheirChangesReachBothSides) {
  const uint32_t p = Cle("AccederPromotionParNomEtCode", "Classe 0001", "C0001", KPromotions);
  ASSERT_NE(p, 0u);
  TXiRessource* copie = B()->XiRessource();
  // The first resource of the class genre is the reserved one, so it has the right genre but is no
  // promotion. It is paired below with a real TD group, which exists but has the wrong genre. A
  // check on genre alone or on existence alone would let one of them through.
  const uint32_t reservee = PremiereRessourceDuGenre(TypeGenreRessource::Classe, B());
  uint32_t td = 0;
  // There is no break, so the last TD group met is kept. Any real one would do, as long as it is
  // not a reserved article.
  for (uint32_t n : copie->NumerosArticles())
    if (copie->GetArticle(n)->FContenu.Genre == TypeGenreRessource::TD && !copie->EstUnNumeroArticleVide(n)) td = n;
  ASSERT_NE(reservee, 0u);
  ASSERT_NE(td, 0u);
  for (const uint32_t cle : {reservee, td})
    EXPECT_EQ(Appeler("ClePromotionEstValide", Arg("APromotion", cle), KPromotions).Valeur(), "false") << cle;
  EXPECT_EQ(Appeler("NombrePromotions", {}, KPromotions).Valeur(), "2");
  EXPECT_EQ(Appeler("ToutesLesPromotions", {}, KPromotions).Valeurs.size(), 2u);

  // A head count over 999 is refused without a call; 25 reaches both sides.
  const uint32_t avant = Invocations();
  EXPECT_EQ(Appeler("ModifierEffectifSaisiPromotion", Arg("APromotion", p) + Element("AEffectif", "1000"), KPromotions)
                .Faute,
            Texte(u"SupSvcWDiplomesEffectifTropGrand"));
  EXPECT_EQ(Invocations(), avant);
  const TypeReponse effectif =
      Appeler("ModifierEffectifSaisiPromotion", Arg("APromotion", p) + Element("AEffectif", "25"), KPromotions);
  EXPECT_TRUE(effectif.Succes) << effectif.Faute;
  EXPECT_EQ(copie->GetArticle(p)->FContenu.EffectifSaisi, 25u);
  // AuServeur translates the copy's article number into the data server's number for the same
  // record, and gives 0 when it has none. Using p directly on S() could read another resource,
  // since the two bases number their articles separately.
  const uint32_t s = AuServeur(copie, S()->XiRessource(), p);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(S()->XiRessource()->GetArticle(s)->FContenu.EffectifSaisi, 25u);

  // The base does not manage links by students: refused without a call.
  const uint32_t avantLiens = Invocations();
  // The request asks for the opposite of the current setting. Asking for the value already held
  // might pass as a change that changes nothing, and the refusal would then not be tested.
  const bool liens = copie->GetArticle(p)->FContenu.LiensSelonEleves;
  EXPECT_EQ(Appeler("RendreGestionDesLiensAutomatiquePromotion",
                    Arg("APromotion", p) + Element("AAutomatique", liens ? "false" : "true"), KPromotions)
                .Faute,
            TexteServeur(u"SupSvcWDiplomesEchecModificationLiens_D", {p}));
  EXPECT_EQ(Invocations(), avantLiens);

  // An invalid key in a deletion: nothing is deleted.
  EXPECT_EQ(Appeler("SupprimerTableauDePromotions",
                    "<ATableau><TZvSvcWClePromotion>" + std::to_string(p) +
                        "</TZvSvcWClePromotion><TZvSvcWClePromotion>999999</TZvSvcWClePromotion></ATableau>",
                    KPromotions)
                .Faute,
            Compose({u"SupSvcWDiplomesUnDiplomeInvalide", u"SupSvcWDiplomesDeuxDiplomesInvalides",
                     u"SupSvcWDiplomesTroisDiplomesInvalides"},
                    {999999}));
  // The comparison reuses the count taken before the previous refusal, so this one line covers
  // both requests: neither of them reached the data server.
  EXPECT_EQ(Invocations(), avantLiens);
  EXPECT_EQ(Appeler("ClePromotionEstValide", Arg("APromotion", p), KPromotions).Valeur(), "true");
}

// A grouping created with its identifier and found by it, its head count
// and its weeks in a course on both sides; refused values and weeks make no
// call; a title created through the title routine is on both sides.
TEST_F(DonneesParHttp, GroupingsCreatedAndPutInACourseReachBothSides) {
  constexpr const char* KRegroupements = "IZvSvcWRegroupements";
  const TypeReponse cree = Appeler("CreerRegroupementAvecIdentifiant",
                                   Element("ANom", "Groupe 0999") + Element("ACode", "G0999") +
                                       Element("AIdentifiant", "EXT-1"),
                                   KRegroupements);
  // The returned key is parsed with stoul just below, which throws on a fault's empty value. The
  // fatal assertion stops the test first, with the fault as its message.
  ASSERT_TRUE(cree.Succes) << cree.Faute;
  const uint32_t g = static_cast<uint32_t>(std::stoul(cree.Valeur()));
  EXPECT_EQ(Appeler("AccederRegroupementParIdentifiant", Element("AIdentifiant", "EXT-1"), KRegroupements).Valeur(),
            std::to_string(g));
  TXiRessource* copie = B()->XiRessource();
  const uint32_t s = AuServeur(copie, S()->XiRessource(), g);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(S()->XiRessource()->GetArticle(s)->FContenu.Identifiant.EnChaine(), u"EXT-1");
  EXPECT_EQ(S()->XiRessource()->GetArticle(s)->FContenu.Genre, TypeGenreRessource::Groupe);
  EXPECT_EQ(Appeler("NombreRegroupements", {}, KRegroupements).Valeur(), "1");

  const uint32_t avant = Invocations();
  // A code that differs by its case alone counts as unchanged: the call succeeds, and the
  // comparison of Invocations() below shows that nothing was sent. Names of modules and partitions
  // follow another rule and do send a change of case.
  EXPECT_EQ(Appeler("ModifierCodeRegroupement", Arg("ARegroupement", g) + Element("ACode", "g0999"), KRegroupements)
                .Succes,
            true);
  EXPECT_EQ(Appeler("ModifierEffectifSaisiRegroupement", Arg("ARegroupement", g) + Element("AEffectif", "1000"),
                    KRegroupements)
                .Faute,
            Texte(u"SupSvcWRegroupementsEffectifTropGrand"));
  EXPECT_EQ(Invocations(), avant);
  // 999 is the highest head count accepted, the refused 1000 being the next value. Testing both
  // sides of the limit catches a comparison written with the wrong operator.
  const TypeReponse effectif = Appeler(
      "ModifierEffectifSaisiRegroupement", Arg("ARegroupement", g) + Element("AEffectif", "999"), KRegroupements);
  EXPECT_TRUE(effectif.Succes) << effectif.Faute;
  EXPECT_EQ(copie->GetArticle(g)->FContenu.EffectifSaisi, 999u);
  EXPECT_EQ(S()->XiRessource()->GetArticle(s)->FContenu.EffectifSaisi, 999u);

  // A course whose weeks hold weeks 3 and 4.
  TXiCours* cours = B()->XiCours();
  // Looks for the first suitable course in creation order. Ranks start at 1 and NumeroDuRang turns
  // a rank into an article number. The loop condition on k stops it at the first match, and k
  // staying 0 means the school has no such course, which the assertion after the loop reports.
  uint32_t k = 0;
  for (uint32_t rang = 1; rang <= cours->NombreArticles() && !k; ++rang) {
    const uint32_t n = cours->FIndexCreation->NumeroDuRang(rang);
    const TypeCours& c = cours->GetArticle(n)->FContenu;
    if (c.ParenteCours == CoursSimple && c.DomaineCours.Contient(3) && c.DomaineCours.Contient(4)) k = n;
  }
  ASSERT_NE(k, 0u);
  const std::string dans = Arg("ARegroupement", g) + Arg("ACours", k);
  const auto semaines = [](std::initializer_list<uint32_t> ASemaines) {
    std::string r = "<ADomaine>";
    for (const uint32_t w : ASemaines) r += "<TZvSvcWSemaine>" + std::to_string(w) + "</TZvSvcWSemaine>";
    return r + "</ADomaine>";
  };
  const uint32_t avantSemaines = Invocations();
  // The year has 52 weeks, so 53 is the first one outside it. The fault carries the limit, not the
  // week sent.
  EXPECT_EQ(Appeler("ModifierDomaineRegroupementDansLeCours", dans + semaines({53}), KRegroupements).Faute,
            Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
  EXPECT_EQ(Invocations(), avantSemaines);
  // A grouping that is not in the course has an empty set of weeks there, not a fault. This also
  // establishes the starting state, so the weeks read later can come from nothing but the change.
  EXPECT_TRUE(Appeler("DomaineRegroupementDansLeCours", dans, KRegroupements).Valeurs.empty());
  const TypeReponse misDans =
      Appeler("ModifierDomaineRegroupementDansLeCours", dans + semaines({3, 4}), KRegroupements);
  ASSERT_TRUE(misDans.Succes) << misDans.Faute;
  EXPECT_EQ(Appeler("DomaineRegroupementDansLeCours", dans, KRegroupements).Valeurs,
            (std::vector<std::string>{"3", "4"}));
  EXPECT_EQ(Appeler("CoursRegroupement", Arg("ARegroupement", g), KRegroupements).Valeurs,
            std::vector<std::string>{std::to_string(k)});
  const uint32_t ks = AuServeur(cours, S()->XiCours(), k);
  ASSERT_NE(ks, 0u);
  // Both arguments are numbers of the data server's base, s and ks. The relation has its own
  // article number on that side, which is why it is searched for by resource and course and not
  // translated from the copy.
  const uint32_t relation = PremiereRelationCoursDeRessourceEtCours(s, ks, S());
  ASSERT_NE(relation, 0u);
  TypeDomaine attendu;
  attendu.Inclure(3);
  attendu.Inclure(4);
  // The whole set is compared, so an extra week would fail as well as a missing one.
  EXPECT_EQ(S()->XiRelationCours()->GetArticle(relation)->FContenu.DomaineRelation, attendu);

  // The title routine: the title on both sides.
  ASSERT_TRUE(CreerCivilite(u"Dr"));
  // The title is created through the routine directly, without a request. Afterwards it is the
  // current title of the copy, and it must also be findable by name on the data server. A number
  // that names nothing gives an empty text in the last line, with no error.
  EXPECT_EQ(NomCiviliteCourante(), u"Dr");
  EXPECT_NE(S()->XiCivilite()->NumeroArticleDeNom(TypeChaineCourte5(u"Dr")), 0u);
  EXPECT_EQ(NomCiviliteDeNumero(999999), u"");
}

// A promotion's personal subject, grouping and curriculum, each on both
// sides; a change that changes nothing makes no call.
TEST_F(DonneesParHttp, PromotionRelationsReachBothSides) {
  const uint32_t p = Cle("AccederPromotionParNomEtCode", "Classe 0001", "C0001", KPromotions);
  const uint32_t a = Matiere("Mathématiques", "M0001"), b = Matiere("Français", "M0002");
  ASSERT_TRUE(p && a && b);
  const std::string promotion = Arg("APromotion", p);
  // Calls that must succeed go through this helper. It returns the answer, so it has to use
  // EXPECT: the fatal ASSERT macros need a function returning void. On failure the test goes on,
  // with the operation's name in the message.
  const auto reussit = [&](const std::string& AOperation, const std::string& AArguments) {
    const TypeReponse r = Appeler(AOperation, AArguments, KPromotions);
    EXPECT_TRUE(r.Succes) << AOperation << " " << r.Faute;
    return r;
  };
  // Replaces subject a by APerso for this promotion. Passing a itself means that the subject is no
  // longer replaced, so the same helper both sets and removes the personal subject.
  const auto personnaliser = [&](uint32_t APerso) {
    return reussit("ModifierPersonnalisationMatierePromotion",
                   promotion + Arg("AMatiere", a) + Arg("AMatierePerso", APerso));
  };
  const std::string matiere = promotion + Arg("AMatiere", a);
  personnaliser(b);
  EXPECT_EQ(reussit("PersonnalisationMatierePromotion", matiere).Valeur(), std::to_string(b));
  EXPECT_EQ(reussit("TableauDeMatierePersonnaliseePromotion", promotion).Valeurs,
            std::vector<std::string>{std::to_string(a)});
  const uint32_t s = AuServeur(B()->XiRessource(), S()->XiRessource(), p);
  const uint32_t as = AuServeur(B()->XiMatiere(), S()->XiMatiere(), a);
  const uint32_t bs = AuServeur(B()->XiMatiere(), S()->XiMatiere(), b);
  ASSERT_TRUE(s && as && bs);
  // Scans the data server's relations with the data server's own numbers. It gives 0 both when
  // there is no relation between the promotion and the subject and when the relation names no
  // personal subject, so the later check for 0 accepts either way of removing it.
  const auto persoServeur = [&] {
    TBaseXiZV* serveurBase = S();
    uint32_t perso = 0;
    for (uint32_t n : serveurBase->XiRelationRessourceMatiere()->NumerosArticles()) {
      const auto& r = serveurBase->XiRelationRessourceMatiere()->GetArticle(n)->FContenu;
      if (r.NumeroRessource == s && r.NumeroMatiere == as) perso = r.NumeroMatierePerso;
    }
    return perso;
  };
  EXPECT_EQ(persoServeur(), bs);
  personnaliser(a);
  EXPECT_EQ(reussit("PersonnalisationMatierePromotion", matiere).Valeur(), std::to_string(a));
  EXPECT_EQ(reussit("TableauDeMatierePersonnaliseePromotion", promotion).Valeurs, std::vector<std::string>{});
  EXPECT_EQ(persoServeur(), 0u);
  const uint32_t avantPerso = Invocations();
  // Subject a already stands for itself at this point. Repeating the request is therefore a change
  // that changes nothing, and the invocation count must stay where it was.
  personnaliser(a);
  EXPECT_EQ(Invocations(), avantPerso);

  // A grouping of the school, the promotion added once and removed.
  const uint32_t g = CreerGroupe(u"G0099", u"Groupe 0099", 0, B());
  ASSERT_NE(g, 0u);
  const std::string groupe = promotion + Arg("ARegroupement", g);
  // Two counts are taken around the first addition. The first comparison proves that the addition
  // did travel, without which the unchanged count after the second addition would prove nothing.
  const uint32_t avantAjout = Invocations();
  reussit("AjouterPromotionAuRegroupement", groupe);
  const uint32_t apresAjout = Invocations();
  EXPECT_GT(apresAjout, avantAjout);
  reussit("AjouterPromotionAuRegroupement", groupe);
  EXPECT_EQ(Invocations(), apresAjout);
  EXPECT_EQ(reussit("PromotionsRegroupement", Arg("ARegroupement", g)).Valeurs,
            std::vector<std::string>{std::to_string(p)});
  EXPECT_EQ(reussit("RegroupementsPromotion", promotion).Valeurs, std::vector<std::string>{std::to_string(g)});
  const uint32_t gs = AuServeur(B()->XiRessource(), S()->XiRessource(), g);
  ASSERT_NE(gs, 0u);
  // The grouping comes first and its member second. The same pair is tested again after the
  // removal, where it must be gone.
  EXPECT_TRUE(AccederRelationRessources(gs, s, S()));
  reussit("EnleverPromotionDuRegroupement", groupe);
  EXPECT_EQ(reussit("PromotionsRegroupement", Arg("ARegroupement", g)).Valeurs, std::vector<std::string>{});
  EXPECT_FALSE(AccederRelationRessources(gs, s, S()));

  // A curriculum for the first period of the promotion's calendar.
  const uint32_t c = Cle("AccederCursusParNomEtCode", "Cursus 0002", "C0002", KModulesCursus);
  ASSERT_NE(c, 0u);
  reussit("AffecterCursusPourLaPeriodeALaPromotion", promotion + Arg("ACursus", c) + Arg("APeriode", 0));
  const std::vector<std::string> cursus = reussit("TableauCursusDePromotion", promotion).Valeurs;
  // The promotion may already have curricula from the generated school, so the list is searched
  // for the new key and not compared as a whole. The data server's list is treated the same way.
  EXPECT_NE(std::find(cursus.begin(), cursus.end(), std::to_string(c)), cursus.end());
  const uint32_t cs = AuServeur(B()->XiCursus(), S()->XiCursus(), c);
  const std::vector<uint32_t> auServeur = S()->XiRessourceCursus()->NumerosCursusDeRessourceNumero(s);
  EXPECT_NE(std::find(auServeur.begin(), auServeur.end(), cs), auServeur.end());
  // A key that names no promotion gives a successful empty answer here. Other operations of this
  // port type report such a key as a fault, so a client cannot tell from this one that the key was
  // wrong.
  EXPECT_EQ(reussit("TableauCursusDePromotion", Arg("APromotion", 999999)).Valeurs, std::vector<std::string>{});

  // The promotion's courses between two dates, in either order.
  const auto entre = [&](const char* ADate1, const char* ADate2) {
    return reussit("CoursPromotionEntre2Dates",
                   promotion + Element("ADate1", ADate1) + Element("ADate2", ADate2)).Valeurs;
  };
  EXPECT_EQ(entre("2026-09-14", "2026-10-30"), entre("2026-10-30", "2026-09-14"));
  const std::vector<std::string> tous = reussit("CoursPromotion", promotion).Valeurs;
  // Checks that the courses between the dates are a subset of the promotion's courses. It does not
  // show that any are found: an empty period would pass this loop too.
  for (const std::string& k : entre("2026-09-14", "2026-10-30"))
    EXPECT_NE(std::find(tous.begin(), tous.end(), k), tous.end()) << k;

  // The promotion put in a course of weeks 3 and 4 it is not in, on those
  // weeks; a week
  // out of the year is refused before any call.
  TXiCours* cours = B()->XiCours();
  uint32_t k = 0;
  // Same search as for the groupings, with one more condition: the course must not be among the
  // promotion's own. Without it the expected empty set of weeks below could already hold some, and
  // the change might be no change at all.
  for (uint32_t rang = 1; rang <= cours->NombreArticles() && !k; ++rang) {
    const uint32_t n = cours->FIndexCreation->NumeroDuRang(rang);
    const TypeCours& c = cours->GetArticle(n)->FContenu;
    if (c.ParenteCours == CoursSimple && c.DomaineCours.Contient(3) && c.DomaineCours.Contient(4) &&
        std::find(tous.begin(), tous.end(), std::to_string(n)) == tous.end())
      k = n;
  }
  ASSERT_NE(k, 0u);
  const std::string dansLeCours = promotion + Arg("ACours", k);
  const auto semaines = [](std::initializer_list<uint32_t> ASemaines) {
    std::string r = "<ADomaine>";
    for (const uint32_t w : ASemaines) r += Element("TZvSvcWSemaine", std::to_string(w));
    return r + "</ADomaine>";
  };
  EXPECT_EQ(reussit("DomainePromotionDansLeCours", dansLeCours).Valeurs, std::vector<std::string>{});
  const uint32_t avantSemaines = Invocations();
  // The refusal is provoked with a course and a promotion that are both valid, so the week is the
  // sole reason for it. The count around it shows that the check is made inside the web service.
  EXPECT_EQ(Appeler("ModifierDomainePromotionDansLeCours", dansLeCours + semaines({53}), KPromotions).Faute,
            Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
  EXPECT_EQ(Invocations(), avantSemaines);
  reussit("ModifierDomainePromotionDansLeCours", dansLeCours + semaines({3, 4}));
  EXPECT_EQ(reussit("DomainePromotionDansLeCours", dansLeCours).Valeurs, (std::vector<std::string>{"3", "4"}));
  const std::vector<std::string> promotions = reussit("PromotionsCours", Arg("ACours", k)).Valeurs;
  EXPECT_NE(std::find(promotions.begin(), promotions.end(), std::to_string(p)), promotions.end());
  const uint32_t ks = AuServeur(B()->XiCours(), S()->XiCours(), k);
  ASSERT_NE(ks, 0u);
  // Exactly one relation is expected between the course and the promotion. Two would mean that the
  // weeks had been added beside an existing relation and not written into one.
  const TCardinalDynArray relations = S()->XiRelationCours()->NumerosArticlesDeCoursEtRessource(ks, s);
  ASSERT_EQ(relations.size(), 1u);
  const TypeDomaine auServeurSemaines = S()->XiRelationCours()->GetArticle(relations[0])->FContenu.DomaineRelation;
  // Weeks 2 and 5 are tested as well as 3 and 4, because a range stored one week too wide on
  // either end would still contain the two expected weeks.
  EXPECT_TRUE(auServeurSemaines.Contient(3) && auServeurSemaines.Contient(4) && !auServeurSemaines.Contient(2) &&
              !auServeurSemaines.Contient(5));
}

TEST_F(DonneesParHttp, ModulesAndTheirMembershipReachBothSides) {
  const uint32_t m = Cle("AccederModuleParNomEtCode", "Module 0001", "MD0001", KModulesCursus);
  const uint32_t c1 = Cle("AccederCursusParNomEtCode", "Cursus 0001", "C0001", KModulesCursus);
  const uint32_t c2 = Cle("AccederCursusParNomEtCode", "Cursus 0002", "C0002", KModulesCursus);
  ASSERT_TRUE(m && c1 && c2);
  TXiRelationCursusModule* relations = B()->XiRelationCursusModule();
  // These two assertions fix the starting point: module m belongs to the first curriculum and not
  // to the second. The requests that must call nothing, adding to the first and removing from the
  // second, are no-ops solely because of it.
  ASSERT_NE(relations->NumeroArticleDeCursusEtModule(c1, m), 0u);
  ASSERT_EQ(relations->NumeroArticleDeCursusEtModule(c2, m), 0u);
  const auto appeler = [&](const std::string& AOperation, const std::string& AParametres) {
    const TypeReponse r = Appeler(AOperation, AParametres, KModulesCursus);
    EXPECT_TRUE(r.Succes) << AOperation << " " << r.Faute;
    return r;
  };

  // No call: already in, not in, a change of the code's case only.
  const uint32_t avant = Invocations();
  appeler("AjouterModuleAuCursus", Arg("AModule", m) + Arg("ACursus", c1));
  appeler("EnleverModuleAuCursus", Arg("AModule", m) + Arg("ACursus", c2));
  appeler("ModifierCodeModule", Arg("AModule", m) + Element("ACode", "md0001"));
  EXPECT_EQ(Invocations(), avant);
  // The code keeps its old capitals: the change to "md0001" succeeds but is dropped, not applied
  // locally. Applying it to the copy without a call would leave the two sides different.
  EXPECT_EQ(B()->XiModule()->GetArticle(m)->FContenu.Code.EnChaine(), u"MD0001");

  // A change of the name's case is sent and reaches both sides.
  appeler("ModifierNomModule", Arg("AModule", m) + Element("ANom", "module 0001"));
  EXPECT_GT(Invocations(), avant);
  const uint32_t ms = AuServeur(B()->XiModule(), S()->XiModule(), m);
  ASSERT_NE(ms, 0u);
  EXPECT_EQ(B()->XiModule()->GetArticle(m)->FContenu.Libelle.EnChaine(), u"module 0001");
  EXPECT_EQ(S()->XiModule()->GetArticle(ms)->FContenu.Libelle.EnChaine(), u"module 0001");
  // A code of 21 characters is one over the limit of 20. This call goes through Appeler directly,
  // since the local helper expects success and would record a failure.
  EXPECT_EQ(Appeler("ModifierCodeModule", Arg("AModule", m) + Element("ACode", std::string(21, 'c')), KModulesCursus)
                .Faute,
            Texte(u"SupSvcWModulesCursusCodeModuleTropLong_D", {20}));

  // The module added to the second curriculum: the relation on both sides.
  appeler("AjouterModuleAuCursus", Arg("AModule", m) + Arg("ACursus", c2));
  EXPECT_NE(relations->NumeroArticleDeCursusEtModule(c2, m), 0u);
  const uint32_t c2s = AuServeur(B()->XiCursus(), S()->XiCursus(), c2);
  // The data server's relation is looked up with translated numbers, c2s for the curriculum and ms
  // for the module. The local object named relations belongs to the copy and cannot answer for the
  // other side.
  EXPECT_NE(S()->XiRelationCursusModule()->NumeroArticleDeCursusEtModule(c2s, ms), 0u);
  EXPECT_EQ(appeler("CursusDuModule", Arg("AModule", m)).Valeurs,
            (std::vector<std::string>{std::to_string(c1), std::to_string(c2)}));

  // A module given twice is deleted once.
  const uint32_t m3 = Cle("AccederModuleParNomEtCode", "Module 0003", "MD0003", KModulesCursus);
  const uint32_t ident = B()->XiModule()->NumeroEnIdent(m3);
  const uint32_t avantSuppression = Invocations();
  // The array holds the same key twice. The exact count below, one more than before, shows that
  // the repetition is removed before sending; a second deletion of the same module would have been
  // refused or counted.
  appeler("SupprimerTableauDeModules", "<ATableau><TZvSvcWCleModule>" + std::to_string(m3) +
                                           "</TZvSvcWCleModule><TZvSvcWCleModule>" + std::to_string(m3) +
                                           "</TZvSvcWCleModule></ATableau>");
  EXPECT_EQ(Invocations(), avantSuppression + 1);
  EXPECT_EQ(B()->XiModule()->IdentEnNumero(ident), 0u);
  EXPECT_EQ(S()->XiModule()->IdentEnNumero(ident), 0u);
}

// Logged in as the profile's administrator, who may change what curricula
// and modules teach.
class ContenuModulesParHttp : public DonneesParHttp {
 protected:
  TypeIdentifiantsServeurDemo Identifiants() const override { return TypeUtilisateursServeurDemo{}.Administrateur; }
};

// The subjects given to a module travel with the module's genre: they
// reach the data server as the module's, with their credits, labels and
// contributions.
TEST_F(ContenuModulesParHttp, TheSubjectsOfAModuleTheirCreditsLabelsAndContributionsReachBothSides) {
  // Collects the real subjects, leaving out the reserved empty one. At least three are needed: one
  // to be mandatory and two to share a label as alternatives.
  std::vector<uint32_t> matieres;
  for (const uint32_t n : B()->XiMatiere()->NumerosArticles())
    if (n != B()->XiMatiere()->FNumeroArticleVide) matieres.push_back(n);
  ASSERT_GE(matieres.size(), 3u);
  const uint32_t a = matieres[0], b = matieres[1], c = matieres[2];
  // Cle passes a name and a code and returns the key in the answer, so it serves for a creation as
  // well as for a lookup. A result of 0 means that the creation failed.
  const uint32_t m = Cle("CreerModule", "Module C", "MC", KModulesCursus);
  ASSERT_NE(m, 0u);
  const std::string module = Arg("AModule", m);
  const std::string matiere = Arg("AMatiere", a);
  const auto reussit = [&](const std::string& AOperation, const std::string& AParametres) {
    const TypeReponse r = Appeler(AOperation, AParametres, KModulesCursus);
    EXPECT_TRUE(r.Succes) << AOperation << ": " << r.Faute;
    return r;
  };
  const auto faute = [&](const std::string& AOperation, const std::string& AParametres) {
    return Appeler(AOperation, AParametres, KModulesCursus).Faute;
  };
  const std::string bc = "<AMatieres><TZvSvcWCleMatiere>" + std::to_string(b) +
                         "</TZvSvcWCleMatiere><TZvSvcWCleMatiere>" + std::to_string(c) +
                         "</TZvSvcWCleMatiere></AMatieres>";

  // Subject a is added as mandatory, then b and c together as alternatives under the label
  // "Langues". The reads that follow show that the three are kept apart: a is in the mandatory
  // list, b and c under the label, and the label is listed once though two subjects carry it.
  reussit("AjouterUneMatiereObligatoireAuModule", module + matiere);
  reussit("AjouterTableauMatieresAuChoixDeLibelleAuModule", module + bc + Element("ALibelle", "Langues"));
  EXPECT_EQ(reussit("MatieresObligatoiresDuModule", module).Valeurs, std::vector<std::string>{std::to_string(a)});
  EXPECT_EQ(reussit("MatieresAuxChoixDeLibelleModule", module + Element("ALibelle", "Langues")).Valeurs,
            (std::vector<std::string>{std::to_string(b), std::to_string(c)}));
  EXPECT_EQ(reussit("LibellesModule", module).Valeurs, std::vector<std::string>{"Langues"});
  // The data server holds the same subjects of the module.
  const uint32_t ms = AuServeur(B()->XiModule(), S()->XiModule(), m);
  ASSERT_NE(ms, 0u);
  // Three rows are expected on the data server, one per subject, under the module genre. Rows
  // stored under another genre would not be counted here, even with the right subjects.
  EXPECT_EQ(S()->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(ms, TypeGenreApport::ApportModule).size(), 3u);

  reussit("ModifierECTSMatiereDuModule", module + matiere + Element("AECTS", "1.1"));
  // Credits accept one decimal: 1.1 is stored and read back as written. The 4.55 of the next
  // request has two and is refused as a format error, without being rounded.
  EXPECT_EQ(reussit("ECTSMatiereModule", module + matiere).Valeur(), "1.1");
  EXPECT_EQ(faute("ModifierECTSMatiereDuModule", module + matiere + Element("AECTS", "4.55")),
            Texte(u"SupSvcWModulesCursusFormatECTSIncorrect"));

  const std::string cm = Element("AType", "CM");
  reussit("ModifierApportMatiereDeTypeDuModule", module + matiere + cm + Element("ADuree", "1:30"));
  // The element is spelled "Aseparateur" for this operation and "ASeparateur" for DureeModule just
  // below. The separator also shows that the duration is stored as a value: 1:30 is read with a
  // colon here and as 1h30 there.
  EXPECT_EQ(reussit("ApportMatiereDeTypeModule", module + matiere + cm + Element("Aseparateur", ":")).Valeur(), "1:30");
  // The module's total duration equals the single contribution given, since the other two subjects
  // have none. With a second contribution this expected value would have to change.
  EXPECT_EQ(reussit("DureeModule", module + Element("ASeparateur", "h")).Valeur(), "1h30");
  // Minutes stop at 59, so "2h75" is malformed and is not carried over into 3h15.
  EXPECT_EQ(faute("ModifierApportMatiereDeTypeDuModule", module + matiere + cm + Element("ADuree", "2h75")),
            Texte(u"SupSvcWModulesCursusDureeChampMalForme"));

  // Renaming the label keeps its subjects. From here the credits are addressed by "Arts", and the
  // list of labels holds the new name alone, so the old one is not left behind.
  reussit("ModifierLibelleDuModule", module + Element("AAncienLibelle", "Langues") + Element("ANouveauLibelle", "Arts"));
  EXPECT_EQ(reussit("LibellesModule", module).Valeurs, std::vector<std::string>{"Arts"});
  reussit("ModifierECTSLibelleDuModule", module + Element("ALibelle", "Arts") + Element("AECTS", "2.5"));
  EXPECT_EQ(reussit("ECTSLibelleModule", module + Element("ALibelle", "Arts")).Valeur(), "2.5");

  // Taking b and c away leaves the mandatory subject untouched. The data server's count drops from
  // 3 to 1, which shows that both rows were deleted and not merely detached from their label.
  reussit("EnleverTableauMatieresDuModule", module + bc);
  EXPECT_EQ(reussit("MatieresDuModule", module).Valeurs, std::vector<std::string>{std::to_string(a)});
  EXPECT_EQ(S()->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(ms, TypeGenreApport::ApportModule).size(), 1u);
}

// A course moved by its time from Monday 0h00, on both sides: unplaced,
// then at place 25 (Tuesday 10:30) and at place 41 (Wednesday 8:30); a time
// on no place of the grid is refused before any call.
TEST_F(DonneesParHttp, PlaceDUnCoursDesDeuxCotes) {
  const std::string port = "IZvSvcWCours";
  // The first simple course of no part nor class with parts: a class is
  // related to its TD groups, whose courses would keep its course from a
  // place.
  TXiCours* cours = B()->XiCours();
  const auto sansPartie = [&](uint32_t ACours) {
    // A relation with a TD group or an option rules the course out, and so does a class that is
    // itself divided into parts. The remaining courses can be moved without the timetable of a
    // part getting in the way, which the fixed places expected below depend on.
    for (uint32_t r : B()->XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) {
      const TypeRelationCours& x = B()->XiRelationCours()->GetArticle(r)->FContenu;
      if (x.Genre == TypeGenreRessource::TD || x.Genre == TypeGenreRessource::Option ||
          (x.Genre == TypeGenreRessource::Classe && NombrePartiesDeRessource(x.NumeroRessource, B()) > 0))
        return false;
    }
    return true;
  };
  uint32_t k = 0;
  for (uint32_t rang = 1; rang <= cours->NombreArticles() && !k; ++rang) {
    const uint32_t n = cours->FIndexCreation->NumeroDuRang(rang);
    if (cours->GetArticle(n)->FContenu.ParenteCours == CoursSimple && sansPartie(n)) k = n;
  }
  ASSERT_NE(k, 0u);
  const std::string cle = Element("ACours", std::to_string(k));
  // The number that stands for "not placed" is asked of the base's time settings, since it depends
  // on the grid.
  const uint32_t nonPlace = B()->ParametresTemps()->NONPLACE();
  // Sends a time, then checks the stored place on both sides and reads the time back. The lambda
  // returns void so that ASSERT can be used in it; such an assertion leaves the lambda alone, not
  // the test. The tolerance is there because times are fractions of a day and are not exact in
  // binary.
  const auto placer = [&](const std::string& AValeur, uint32_t APlace) {
    const TypeReponse r = Appeler("ModifierPlaceCours", cle + Element("APlace", AValeur), port);
    ASSERT_TRUE(r.Succes) << AValeur << " " << r.Faute;
    const uint32_t s = AuServeur(B()->XiCours(), S()->XiCours(), k);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(B()->XiCours()->GetArticle(k)->FContenu.Place, APlace) << AValeur;
    EXPECT_EQ(S()->XiCours()->GetArticle(s)->FContenu.Place, APlace) << AValeur;
    const TypeReponse lue = Appeler("PlaceCours", cle, port);
    ASSERT_TRUE(lue.Succes) << lue.Faute;
    EXPECT_NEAR(std::stod(lue.Valeur()), APlace == nonPlace ? 0.0 : std::stod(AValeur), 1e-9);
  };
  // Times are in days from Monday midnight, and 0 stands for an unplaced course. A day has 20
  // half-hour places from 8:00. So 1.4375 is Tuesday 10:30, 20 + 5 = 25, and 2.3541666 is
  // Wednesday 8:30, 40 + 1 = 41.
  placer("0", nonPlace);
  placer("1.4375", 25);
  placer("2.3541666666666665", 41);
  const uint32_t invocations = Invocations();
  // 5.4166 is Saturday 10:00 and 2.7708 is Wednesday 18:30. One falls on a day without places and
  // the other after the last place of its day, so both the day and the hour are tested.
  for (const std::string samediOuSoir : {"5.416666666666667", "2.7708333333333335"})
    EXPECT_EQ(Appeler("ModifierPlaceCours", cle + Element("APlace", samediOuSoir), port).Faute,
              Texte(u"SupSvcWCoursMauvaisePlace"));
  EXPECT_EQ(Invocations(), invocations);
  // The placement mode is sent even when it is the course's already (our
  // data server refuses a change that changes nothing); a variable place
  // makes the course splittable on both sides, and back.
  const auto mode = [&](const std::string& AMode) {
    return Appeler("ModifierPlacementSeancesCours", cle + Element("APlacementSeances", AMode), port);
  };
  // The course is already in the fixed mode, so the data server refuses the request, and the rise
  // of Invocations() shows that it was asked. This is the opposite of most setters, which stop in
  // the web service when nothing changes.
  EXPECT_EQ(mode("mcPlaceFixe").Faute, TexteServeur(u"SupSvcWCoursEchecModificationPlacementSeances_D", {k}));
  EXPECT_GT(Invocations(), invocations);
  const uint32_t s = AuServeur(B()->XiCours(), S()->XiCours(), k);
  // The order of the two modes matters: the course starts as fixed, so going to variable first
  // makes both steps real changes. Starting with the fixed mode would repeat the refusal above.
  // The run also leaves the course as it was found.
  for (const auto& [m, fractionnement] :
       {std::pair{"mcPlaceVariable", SansSuperposition}, {"mcPlaceFixe", NonFractionnable}}) {
    const TypeReponse r = mode(m);
    ASSERT_TRUE(r.Succes) << m << " " << r.Faute;
    EXPECT_EQ(Appeler("PlacementSeancesCours", cle, port).Valeur(), m);
    EXPECT_EQ(B()->XiCours()->GetArticle(k)->FContenu.Fractionnement, fractionnement) << m;
    EXPECT_EQ(S()->XiCours()->GetArticle(s)->FContenu.Fractionnement, fractionnement) << m;
  }
}

// --- The teachers on the same road ---

class EnseignantsParHttp : public DonneesParHttp {
 protected:
  static constexpr const char* KEnseignants = "IZvSvcWEnseignants";
  // Two levels of shorthand: this one fixes the port type, the next one also puts the teacher's
  // key in front of the other parameters.
  TypeReponse Enseignants(const std::string& AOperation, const std::string& AParametres = {}) {
    return Appeler(AOperation, AParametres, KEnseignants);
  }
  TypeReponse Enseignant(const std::string& AOperation, uint32_t AEnseignant, const std::string& AParametres = {}) {
    return Enseignants(AOperation, Arg("AEnseignant", AEnseignant) + AParametres);
  }
  // Reads the record of the web service's copy and dereferences it at once, so the key must name
  // an existing article. Its counterpart for the data server returns a pointer instead, because
  // there a missing record is a possible outcome that the tests check for.
  static const TypeRessource& DansLaCopie(uint32_t AEnseignant) {
    return B()->XiRessource()->GetArticle(AEnseignant)->FContenu;
  }
  // The key is that of the copy and is translated at each use. The article is looked up again
  // every time, so an assertion placed after a change sees the record as it is now.
  const TypeRessource* AuServeurDe(uint32_t AEnseignant) const {
    const auto* a = S()->XiRessource()->GetArticle(AuServeur(B()->XiRessource(), S()->XiRessource(), AEnseignant));
    return a ? &a->FContenu : nullptr;
  }
  // The school's first teacher (by key).
  uint32_t Premier() {
    // The list is checked before its first element is parsed. With no teacher the method records a
    // failure and gives 0, which the tests reject with a fatal assertion.
    const TypeReponse tous = Enseignants("TousLesEnseignants");
    EXPECT_FALSE(tous.Valeurs.empty()) << tous.Faute;
    return tous.Valeurs.empty() ? 0 : static_cast<uint32_t>(std::stoul(tous.Valeurs.front()));
  }
};

// Follows one teacher from creation to deletion. The refusals come in one block between two
// readings of Invocations(), then each attribute is changed and read on the data server. The
// teacher is a new one, so the school's three remain as they were.
TEST_F(EnseignantsParHttp, KeysCreationAndPersonalDataReachBothSides) {
  // Two different lookups: the first gives the reserved teacher article, which is no valid key,
  // and the second gives a room, valid in its own port type but not in this one.
  const uint32_t vide = PremiereRessourceDuGenre(TypeGenreRessource::Professeur, B());
  const uint32_t salle = NumeroPremiereRessourceDuGenre(TypeGenreRessource::Salle, B());
  const uint32_t t = Premier();
  ASSERT_NE(vide, 0u);
  ASSERT_NE(salle, 0u);
  std::string invalides = "<ATableau>";
  for (const uint32_t cle : {vide, salle, 0u, t})
    invalides += "<TZvSvcWCleEnseignant>" + std::to_string(cle) + "</TZvSvcWCleEnseignant>";
  invalides += "</ATableau>";
  // Four keys are sent and three come back, in the order sent: the reserved teacher, the room and
  // 0. The real teacher t is placed last, so its absence shows that the list is filtered and not
  // simply echoed.
  EXPECT_EQ(Enseignants("ClesEnseignantsInvalidesTableauDEnseignants", invalides).Valeurs,
            (std::vector<std::string>{std::to_string(vide), std::to_string(salle), "0"}));
  EXPECT_EQ(Enseignants("NombreEnseignants").Valeur(), "3");

  const TypeReponse cree =
      Enseignants("CreerEnseignantAvecIdentifiant", Element("ANom", "Durand") + Element("APrenom", "Anne") +
                                                        Element("ACode", "P0999") + Element("AIdentifiant", "EXT-9"));
  ASSERT_TRUE(cree.Succes) << cree.Faute;
  const uint32_t k = static_cast<uint32_t>(std::stoul(cree.Valeur()));
  ASSERT_NE(AuServeurDe(k), nullptr);
  EXPECT_EQ(AuServeurDe(k)->Genre, TypeGenreRessource::Professeur);
  EXPECT_EQ(AuServeurDe(k)->Prenom.EnChaine(), u"Anne");
  EXPECT_EQ(AuServeurDe(k)->Identifiant.EnChaine(), u"EXT-9");
  // The request gives no yearly contribution, so this compares the default value chosen at
  // creation. It has to be the same on both sides even though nobody sent it explicitly.
  EXPECT_EQ(AuServeurDe(k)->QuotiteService, DansLaCopie(k).QuotiteService);
  EXPECT_EQ(Enseignants("AccederEnseignantParNomPrenomEtCode",
                        Element("ANom", "Durand") + Element("APrenom", "Anne") + Element("ACode", "P0999"))
                .Valeur(),
            std::to_string(k));
  EXPECT_EQ(Enseignants("NombreEnseignants").Valeur(), "4");

  // Values refused before any call; a change of case alone calls nothing.
  const uint32_t avant = Invocations();
  // This change of case succeeds without being sent, which is why it can stand inside the block of
  // refusals. The block ends with one comparison of the invocation count for all of them.
  EXPECT_TRUE(Enseignant("ModifierCodeEnseignant", k, Element("ACode", "p0999")).Succes);
  EXPECT_EQ(Enseignant("ModifierCodeEnseignant", k, Element("ACode", std::string(17, 'P'))).Faute,
            Texte(u"SupSvcWEnseignantsACodeTropLong_D", {16}));
  // An empty family name is refused, whereas the empty first name sent further down is accepted
  // and stored. The two fields look alike but follow different rules.
  EXPECT_EQ(Enseignant("ModifierNomEnseignant", k, "<ANom></ANom>").Faute, Texte(u"SupSvcWEnseignantsNomVide"));
  EXPECT_EQ(Enseignant("ModifierMotDePasseEnseignant", k, Element("AMotDePasse", std::string(31, 'x'))).Faute,
            Texte(u"SupSvcWEnseignantsAMDPTropLong_D", {30}));
  // The user who does not administer the profile: nothing sent, and the
  // password in no answer.
  const TypeReponse mdp = Enseignant("ModifierMotDePasseEnseignant", k, Element("AMotDePasse", "Zq9 secret"));
  // The refusal comes before anything is sent, as the unchanged count two lines below shows, even
  // though its expected text is built with TexteServeur. The raw answer is searched for a fragment
  // of the password, so a copy of it anywhere in the envelope would be found.
  EXPECT_EQ(mdp.Faute, TexteServeur(u"SupSvcWEnseignantsEchecModificationMdPNonAdmin", {k}));
  EXPECT_EQ(mdp.Brute.find("Zq9"), std::string::npos);
  EXPECT_EQ(Invocations(), avant);

  EXPECT_TRUE(Enseignant("ModifierPrenomEnseignant", k, "<APrenom></APrenom>").Succes);
  EXPECT_EQ(DansLaCopie(k).Prenom.EnChaine(), u"");
  EXPECT_EQ(AuServeurDe(k)->Prenom.EnChaine(), u"");
  // A town the places lack is created first, on both sides; "" is none.
  const TypeReponse ville = Enseignant("ModifierVilleEnseignant", k, Element("AVille", "Quimperlé"));
  ASSERT_TRUE(ville.Succes) << ville.Faute;
  EXPECT_EQ(Enseignant("VilleEnseignant", k).Valeur(), "Quimperlé");
  // The address holds the number of a town, not its name. That number belongs to the data server's
  // base, so the name has to be looked up in the data server's own table of places. The assertion
  // against 0 comes first because 0 means no town.
  ASSERT_NE(AuServeurDe(k)->Adresse.Ville, 0u);
  EXPECT_EQ(S()->XiLieu()->GetArticle(AuServeurDe(k)->Adresse.Ville)->FContenu.Libelle.EnChaine(), u"Quimperlé");
  EXPECT_TRUE(Enseignant("ModifierVilleEnseignant", k, "<AVille></AVille>").Succes);
  EXPECT_EQ(DansLaCopie(k).Adresse.Ville, 0u);
  EXPECT_EQ(AuServeurDe(k)->Adresse.Ville, 0u);
  EXPECT_TRUE(Enseignant("ModifierCiviliteEnseignant", k, Element("ACivilite", "Dr")).Succes);
  // The title is also held by number, and like the town it did not have to exist before: the
  // request gives its name, and the record found on the data server bears it.
  EXPECT_EQ(Enseignant("CiviliteEnseignant", k).Valeur(), "Dr");
  ASSERT_NE(AuServeurDe(k)->NumeroCivilite, 0u);
  EXPECT_EQ(S()->XiCivilite()->GetArticle(AuServeurDe(k)->NumeroCivilite)->FContenu.Nom.EnChaine(), u"Dr");
  // A birth date that was never given reads as 1899-12-30, day zero of the date count used by
  // EncodeDate. A client has to treat this value as "no date" and not as a birthday.
  EXPECT_EQ(Enseignant("DateDeNaissanceEnseignant", k).Valeur(), "1899-12-30");
  EXPECT_TRUE(Enseignant("ModifierDateDeNaissanceEnseignant", k, Element("ADateDeNaissance", "1980-05-17")).Succes);
  EXPECT_EQ(Enseignant("DateDeNaissanceEnseignant", k).Valeur(), "1980-05-17");
  EXPECT_EQ(AuServeurDe(k)->InfoNaissance.Date, plat::EncodeDate(1980, 5, 17));
  // The leading blank is part of the value sent and is found again on the data server. Telephone
  // numbers are stored as given, unlike subject labels, which are refused when they begin with a
  // blank.
  EXPECT_TRUE(Enseignant("ModifierTelephoneFixeEnseignant", k, Element("ATelephoneFixe", " 02 98 00 00 01")).Succes);
  EXPECT_EQ(AuServeurDe(k)->Telephone.Fixe.EnChaine(), u" 02 98 00 00 01");
  EXPECT_TRUE(Enseignant("ModifierAdresse1Enseignant", k, Element("AAdresse1", "1 rue de la Paix")).Succes);
  EXPECT_EQ(AuServeurDe(k)->Adresse.Adresse1.EnChaine(), u"1 rue de la Paix");
  EXPECT_EQ(Enseignant("Adresse1Enseignant", k).Valeur(), "1 rue de la Paix");

  // Taken before the deletion, since the number k can no longer be turned into an ident once the
  // article is gone.
  const uint32_t ident = B()->XiRessource()->NumeroEnIdent(k);
  const TypeReponse supprime = Enseignant("SupprimerEnseignant", k);
  EXPECT_TRUE(supprime.Succes) << supprime.Faute;
  EXPECT_EQ(B()->XiRessource()->IdentEnNumero(ident), 0u);
  EXPECT_EQ(S()->XiRessource()->IdentEnNumero(ident), 0u);
}

// Logged in as the profile's administrator: the new password reaches the
// data server's record, and no answer nor journal line holds it.
class EnseignantsParHttpAdministrateur : public EnseignantsParHttp {
 protected:
  TypeIdentifiantsServeurDemo Identifiants() const override { return TypeUtilisateursServeurDemo{}.Administrateur; }
};

// The same request as the one refused to the ordinary user, now accepted. The fragment "Zq9" is
// searched for in the answer, in the journal and in what the reading operations return. The stored
// value is compared on the data server itself, the one place where the password is expected.
TEST_F(EnseignantsParHttpAdministrateur, APasswordReachesTheServerAndIsShownNowhere) {
  const uint32_t t = Premier();
  ASSERT_NE(t, 0u);
  const std::string secret = "Zq9 secret mdp";
  const TypeReponse r = Enseignant("ModifierMotDePasseEnseignant", t, Element("AMotDePasse", secret));
  ASSERT_TRUE(r.Succes) << r.Faute;
  EXPECT_EQ(r.Brute.find("Zq9"), std::string::npos);
  ASSERT_NE(AuServeurDe(t), nullptr);
  EXPECT_EQ(AuServeurDe(t)->MotDePasse.EnChaine(), plat::FromUtf8(secret));
  EXPECT_EQ(Journal().find("Zq9"), std::string::npos);
  // Nothing read answers it.
  for (const char* lecture : {"NomEnseignant", "PrenomEnseignant", "CodeEnseignant", "IdentifiantEnseignant",
                              "EMailEnseignant", "NomJeuneFilleEnseignant", "Adresse1Enseignant"})
    EXPECT_EQ(Enseignant(lecture, t).Brute.find("Zq9"), std::string::npos) << lecture;
  // The same password again calls nothing.
  const uint32_t avant = Invocations();
  // Repeating the current password succeeds without a call, so the web service compares it with
  // its own copy first. The caller gets the same answer as for a real change.
  EXPECT_TRUE(Enseignant("ModifierMotDePasseEnseignant", t, Element("AMotDePasse", secret)).Succes);
  EXPECT_EQ(Invocations(), avant);
}

// The user RESTREINT (password "restreint") of the demonstration profile,
// added to the data server's users, whose group AGroupe has every right
// but ADroits (functional right numbers).
template <class U>
void AjouterUtilisateurRestreint(U& AUtilisateurs, const Chaine& AGroupe, const std::vector<uint8_t>& ADroits) {
  // Creates a group first and then a user in it, because the user's record needs the group's
  // number. This works on the data server's user base directly, without any request, so it has to
  // run before the web service connects with these credentials.
  TBaseXiUtilisateurs& u = *AUtilisateurs.BaseXi();
  TypeGroupeUtilisateurs g;
  u.FXiGroupeUtilisateurs->InitialiserArticle(g);
  g.Ident = u.FXiGroupeUtilisateurs->GetIdentValide();
  g.Nom = AGroupe;
  g.Autorisations = GA_Modif;
  // One bit per functional right, 32 bytes for 256 of them, all set to begin with. Starting from a
  // full set means that a refusal seen in a test can only come from a right removed in the loop
  // below.
  g.Droits = std::vector<uint8_t>(32, 0xFF);
  // The right's number divided by 8 gives the byte, and the remainder gives the bit. For rights 9
  // and 11 that is byte 1, bits 1 and 3, so 0xFF becomes 0xF5. The cast is needed because ~ works
  // on a wider integer than the byte.
  for (const uint8_t droit : ADroits) g.Droits[droit / 8] &= static_cast<uint8_t>(~(1u << (droit % 8)));
  const uint32_t groupe = u.FXiGroupeUtilisateurs->CreerCS(g);
  AjouterUtilisateurServeur(AUtilisateurs, u"RESTREINT", u"restreint", groupe,
                            u.FXiProfilServeur->IdentEnNumero(KIdentProfilDemonstration));
}

// The user RESTREINT of the demonstration profile, whose group has every
// right but those given (by their rank): the data server refuses what
// needs them, the web service reports it, neither side changes.
template <class Base>
class ParHttpSansDroits : public Base {
 protected:
  // These must match the name and password that AjouterUtilisateurRestreint writes into the user
  // base. If they differ, the connection itself fails and the tests never reach the refusal they
  // are about.
  TypeIdentifiantsServeurDemo Identifiants() const override { return {u"RESTREINT", u"restreint"}; }
  // Left to each derived fixture, so that the same user can lack a different right in each group
  // of tests. The numbers are functional right numbers, as the loop that clears the bits expects.
  virtual std::vector<uint8_t> DroitsRetires() const = 0;
  void AvantChargement() override {
    // Runs before the web service loads, so that the user exists when it connects. The explicit
    // this-> is required: serveur comes from a base class that depends on the template parameter,
    // and the compiler would not look it up there otherwise.
    AjouterUtilisateurRestreint(this->serveur->Utilisateurs(), u"Droits restreints", DroitsRetires());
  }
};

// CreationDeProf (9) and ModificationDeProf (11) taken away.
class EnseignantsParHttpSansDroits : public ParHttpSansDroits<EnseignantsParHttp> {
 protected:
  std::vector<uint8_t> DroitsRetires() const override { return {9, 11}; }
};

// A modification and a creation are both tried without the right to do so. The modification must
// leave the old number on both sides, and the creation must leave both counts of resources
// unchanged. A web service that updated its copy before hearing the refusal would fail here.
TEST_F(EnseignantsParHttpSansDroits, TheDataServerRefusesAndNeitherSideChanges) {
  const uint32_t t = Premier();
  ASSERT_NE(t, 0u);
  ASSERT_NE(AuServeurDe(t), nullptr);
  // Copied before the request, because the same field is what the comparison after the refusal
  // reads.
  const Chaine fixe = AuServeurDe(t)->Telephone.Fixe.EnChaine();
  // Reading still works, which shows that the refusals below come from the missing rights and not
  // from a failed connection or an invalid key.
  EXPECT_TRUE(Enseignant("Adresse1Enseignant", t).Succes);
  EXPECT_EQ(Enseignant("ModifierTelephoneFixeEnseignant", t, Element("ATelephoneFixe", "02 98 99 99 99")).Faute,
            TexteServeur(u"SupSvcWEnseignantsEchecModificationTelephoneFixe_D", {t}));
  EXPECT_EQ(DansLaCopie(t).Telephone.Fixe.EnChaine(), fixe);
  EXPECT_EQ(AuServeurDe(t)->Telephone.Fixe.EnChaine(), fixe);
  const uint32_t copie = B()->XiRessource()->NombreArticles(), auServeur = S()->XiRessource()->NombreArticles();
  EXPECT_EQ(Enseignants("CreerEnseignant",
                        Element("ANom", "Durand") + Element("APrenom", "Anne") + Element("ACode", "P0999"))
                .Faute,
            TexteServeur(u"SupSvcWEnseignantsCreationImpossible_SSS",
                         {Chaine(u"Durand"), Chaine(u"Anne"), Chaine(u"P0999")}));
  EXPECT_EQ(B()->XiRessource()->NombreArticles(), copie);
  EXPECT_EQ(S()->XiRessource()->NombreArticles(), auServeur);
}

// --- The students' attributes on the same road, in the demonstration's school ---

class EtudiantsAttributsParHttp : public DonneesParHttp {
 protected:
  static constexpr const char* KEtudiants = "IZvSvcWEtudiants";
  // Selects the demonstration's school in place of the small one, which does not manage students
  // one by one and would refuse the operations of this port type.
  bool EcoleDeDemonstration() const override { return true; }
  TypeReponse Etudiant(const std::string& AOperation, uint32_t AEtudiant, const std::string& AParametres = {}) {
    return Appeler(AOperation, Arg("AEtudiant", AEtudiant) + AParametres, KEtudiants);
  }
  static const TypeEleve& DansLaCopie(uint32_t AEtudiant) { return B()->XiEleve()->GetArticle(AEtudiant)->FContenu; }
  const TypeEleve* AuServeurDe(uint32_t AEtudiant) const {
    const auto* a = S()->XiEleve()->GetArticle(AuServeur(B()->XiEleve(), S()->XiEleve(), AEtudiant));
    return a ? &a->FContenu : nullptr;
  }
  // The school's first two students (by key).
  std::pair<uint32_t, uint32_t> Premiers() {
    const TypeReponse tous = Appeler("TousLesEtudiants", {}, KEtudiants);
    // The expectation records the failure, and the test on the next line keeps the method from
    // reading elements that do not exist. The pair {0, 0} is then caught by the callers' assertion
    // on the first key.
    EXPECT_GE(tous.Valeurs.size(), 2u) << tous.Faute;
    if (tous.Valeurs.size() < 2) return {0, 0};
    return {static_cast<uint32_t>(std::stoul(tous.Valeurs[0])), static_cast<uint32_t>(std::stoul(tous.Valeurs[1]))};
  }
};

// Two students are used because a national number must be unique among them. The second student
// receives a number first, the first one is refused the same number, and both are finally emptied
// to show that the absence of a number is not a duplicate.
TEST_F(EtudiantsAttributsParHttp, SexAndNationalNumberAreCheckedAndReachBothSides) {
  const auto [e1, e2] = Premiers();
  ASSERT_NE(e1, 0u);
  ASSERT_NE(AuServeurDe(e1), nullptr);
  // "f" is female, and sent even when the student already is.
  for (int fois = 0; fois < 2; ++fois) {
    const uint32_t avant = Invocations();
    const TypeReponse r = Etudiant("ModifierSexeEtudiant", e1, Element("ASexe", "f"));
    // The second pass sends a value the student already has, and the invocation count must rise
    // again. Unlike the national number below, the sex is not compared with the copy before being
    // sent.
    ASSERT_TRUE(r.Succes) << r.Faute;
    EXPECT_GT(Invocations(), avant) << fois;
  }
  EXPECT_EQ(Etudiant("SexeEtudiant", e1).Valeur(), plat::ToUtf8(Traduction(u"SupAffEleveF")));
  // True stands for female in the stored record. A student created without this setting has false,
  // which another test reads back as male.
  EXPECT_TRUE(DansLaCopie(e1).InfoNaissance.Sexe);
  EXPECT_TRUE(AuServeurDe(e1)->InfoNaissance.Sexe);
  EXPECT_EQ(Etudiant("ModifierSexeEtudiant", e1, Element("ASexe", "X")).Faute, Texte(u"SupSvcWEtudiantsSexeMalforme"));

  ASSERT_TRUE(Etudiant("ModifierNumeroNationalEtudiant", e2, Element("ANumeroNational", "1111111111111")).Succes);
  EXPECT_EQ(AuServeurDe(e2)->NumeroNational.EnChaine(), u"1111111111111");
  EXPECT_EQ(Etudiant("ModifierNumeroNationalEtudiant", e1, Element("ANumeroNational", "1111111111111")).Faute,
            Texte(u"SupSvcWEtudiantsNumeroNationalExisteDeja"));
  // A free number is accepted after the refusal of a taken one. Sending it a second time then
  // succeeds without a call: the uniqueness check does not mistake the student's own number for a
  // duplicate.
  ASSERT_TRUE(Etudiant("ModifierNumeroNationalEtudiant", e1, Element("ANumeroNational", "2222222222222")).Succes);
  const uint32_t avant = Invocations();
  EXPECT_TRUE(Etudiant("ModifierNumeroNationalEtudiant", e1, Element("ANumeroNational", "2222222222222")).Succes);
  EXPECT_EQ(Invocations(), avant);
  // Two students may both be without number.
  for (const uint32_t e : {e1, e2})
    EXPECT_TRUE(Etudiant("ModifierNumeroNationalEtudiant", e, "<ANumeroNational></ANumeroNational>").Succes) << e;
  EXPECT_EQ(AuServeurDe(e1)->NumeroNational.EnChaine(), u"");
  EXPECT_EQ(AuServeurDe(e2)->NumeroNational.EnChaine(), u"");
  // One invalid key: the fault and no result.
  const std::string tableau = "<ATableau><TZvSvcWCleEtudiant>" + std::to_string(e1) +
                              "</TZvSvcWCleEtudiant><TZvSvcWCleEtudiant>999999</TZvSvcWCleEtudiant></ATableau>";
  // One bad key among the dates requested makes the whole call fail, with no partial list. The key
  // itself is searched for in the fault, so the test does not depend on the exact wording.
  const TypeReponse dates = Appeler("DatesDeNaissancesTableauDEtudiants", tableau, KEtudiants);
  EXPECT_FALSE(dates.Succes);
  EXPECT_NE(dates.Faute.find("999999"), std::string::npos) << dates.Faute;
}

// Towns, nationalities and titles are tables of their own, and the student's record holds numbers
// into them. Giving a name that is not there yet means creating two things in order, first the
// entry and then the reference, and both must arrive on the data server.
TEST_F(EtudiantsAttributsParHttp, TownsNationalitiesAndTitlesAreCreatedFirstOnBothSides) {
  const uint32_t e1 = Premiers().first;
  ASSERT_NE(e1, 0u);
  ASSERT_NE(AuServeurDe(e1), nullptr);
  const TypeReponse ville = Etudiant("ModifierVilleEtudiant", e1, Element("AVille", "Quimper"));
  ASSERT_TRUE(ville.Succes) << ville.Faute;
  EXPECT_EQ(Etudiant("VilleEtudiant", e1).Valeur(), "Quimper");
  ASSERT_NE(AuServeurDe(e1)->Adresse.Ville, 0u);
  const TypeLieu& lieu = S()->XiLieu()->GetArticle(AuServeurDe(e1)->Adresse.Ville)->FContenu;
  EXPECT_EQ(lieu.Libelle.EnChaine(), u"Quimper");
  // An empty name removes the reference, which becomes 0 on both sides. This is a change of the
  // student, not a deletion of the town.
  EXPECT_TRUE(Etudiant("ModifierVilleEtudiant", e1, "<AVille></AVille>").Succes);
  EXPECT_EQ(DansLaCopie(e1).Adresse.Ville, 0u);
  EXPECT_EQ(AuServeurDe(e1)->Adresse.Ville, 0u);

  const TypeReponse nationalite = Etudiant("ModifierNationaliteEtudiant", e1, Element("ANationalite", "Bretonne"));
  ASSERT_TRUE(nationalite.Succes) << nationalite.Faute;
  EXPECT_EQ(Etudiant("NationaliteEtudiant", e1).Valeur(), "Bretonne");
  ASSERT_NE(AuServeurDe(e1)->InfoNaissance.Nationalite, 0u);
  const TypePays& pays = S()->XiPays()->GetArticle(AuServeurDe(e1)->InfoNaissance.Nationalite)->FContenu;
  EXPECT_EQ(pays.Nationalite.EnChaine(), u"Bretonne");
  // A country created from its nationality alone receives a single blank as its code, not an empty
  // text.
  EXPECT_EQ(pays.Code.EnChaine(), u" ");

  // "Madame" has six characters and the limit is five, so it is refused, while "Mlle" fits. The
  // postcode further down has the same limit: "350000" is one character too long.
  EXPECT_EQ(Etudiant("ModifierCiviliteEtudiant", e1, Element("ACivilite", "Madame")).Faute,
            Texte(u"SupSvcWEtudiantsCiviliteTropLongue_D", {5}));
  ASSERT_TRUE(Etudiant("ModifierCiviliteEtudiant", e1, Element("ACivilite", "Mlle")).Succes);
  EXPECT_EQ(Etudiant("CiviliteEtudiant", e1).Valeur(), "Mlle");
  EXPECT_EQ(Etudiant("ModifierCodePostalEtudiant", e1, Element("ACodePostal", "350000")).Faute,
            Texte(u"SupSvcWEtudiantsCodePostalTropLong_D", {5}));
  ASSERT_TRUE(Etudiant("ModifierCodePostalEtudiant", e1, Element("ACodePostal", "3500 ")).Succes);
  // The trailing blank of "3500 " is kept. The postcode is checked for its length alone and is
  // neither trimmed nor required to be made of five digits.
  EXPECT_EQ(AuServeurDe(e1)->Adresse.CodePostal.EnChaine(), u"3500 ");
  // The demonstration user does not administer the profile.
  EXPECT_EQ(Etudiant("ModifierProprietaireEtudiant", e1, Element("AProprietaire", "personne")).Faute,
            TexteServeur(u"SupSvcWEtudiantsEchecModificationProprietaireNonAdmin"));
}

// A user added by the test, whose group has every right but the change of
// students: reads answer, the data server refuses the changes, the web
// service reports it, neither side changes.
class EtudiantsAttributsSansDroitParHttp : public EtudiantsAttributsParHttp {
 protected:
  TypeIdentifiantsServeurDemo Identifiants() const override { return {u"RESTREINT", u"restreint"}; }
  // ModificationDeEleve (20) taken away.
  void AvantChargement() override {
    // Right 20 is bit 4 of byte 2, so that byte becomes 0xEF and the other 255 rights stay. The
    // group name is free; the user's name and password are those returned just above.
    AjouterUtilisateurRestreint(serveur->Utilisateurs(), u"Sans les élèves", {20});
  }
};

// The reads come first to show that the user is connected and may look at students. Two different
// fields are then refused, each with its own text, and each is read again on the data server.
TEST_F(EtudiantsAttributsSansDroitParHttp, ReadsAnswerAndRefusedChangesLeaveBothSides) {
  const uint32_t e1 = Premiers().first;
  ASSERT_NE(e1, 0u);
  ASSERT_NE(AuServeurDe(e1), nullptr);
  EXPECT_EQ(Etudiant("EMailEtudiant", e1).Valeur(), "eleve000001@exemple.fr");
  const std::string tableau = "<ATableau><TZvSvcWCleEtudiant>" + std::to_string(e1) + "</TZvSvcWCleEtudiant></ATableau>";
  EXPECT_EQ(Appeler("NomsTableauDEtudiants", tableau, KEtudiants).Valeurs,
            std::vector<std::string>{plat::ToUtf8(DansLaCopie(e1).Nom.EnChaine())});
  const Chaine fixe = AuServeurDe(e1)->Telephone.Fixe.EnChaine();
  EXPECT_EQ(Etudiant("ModifierTelephoneFixeEtudiant", e1, Element("ATelephoneFixe", "02 99 99 99 99")).Faute,
            TexteServeur(u"SupSvcWEtudiantsEchecModificationTelephoneFixe_D", {e1}));
  EXPECT_EQ(DansLaCopie(e1).Telephone.Fixe.EnChaine(), fixe);
  EXPECT_EQ(AuServeurDe(e1)->Telephone.Fixe.EnChaine(), fixe);
  EXPECT_EQ(Etudiant("ModifierEMailEtudiant", e1, Element("AEMail", "autre@exemple.fr")).Faute,
            TexteServeur(u"SupSvcWEtudiantsEchecModificationEmailPrenom_D", {e1}));
  EXPECT_EQ(AuServeurDe(e1)->Email.EnChaine(), u"eleve000001@exemple.fr");
}

// The small base's rooms: "Salle 0001", a group of two rooms that holds
// "Salle 0002".
class SallesParHttp : public DonneesParHttp {
 protected:
  static constexpr const char* KSalles = "IZvSvcWSalles";
  TypeReponse Salles(const std::string& AOperation, const std::string& AParametres = {}) {
    return Appeler(AOperation, AParametres, KSalles);
  }
  TypeReponse Salle(const std::string& AOperation, uint32_t ASalle, const std::string& AParametres = {}) {
    return Salles(AOperation, Arg("ASalle", ASalle) + AParametres);
  }
  static const TypeRessource& DansLaCopie(uint32_t ASalle) { return B()->XiRessource()->GetArticle(ASalle)->FContenu; }
  const TypeRessource* AuServeurDe(uint32_t ASalle) const {
    const auto* a = S()->XiRessource()->GetArticle(AuServeur(B()->XiRessource(), S()->XiRessource(), ASalle));
    return a ? &a->FContenu : nullptr;
  }
  // The name and the code are needed together. The result is an article number of the web
  // service's copy, to be translated before it is used on the data server.
  uint32_t SalleDeNom(const std::string& ANom, const std::string& ACode) {
    return Cle("AccederSalleParNomEtCode", ANom, ACode, KSalles);
  }
};

TEST_F(SallesParHttp, GroupsAttributesCreationAndDeletionReachBothSides) {
  const uint32_t g = SalleDeNom("Salle 0001", "S0001"), a = SalleDeNom("Salle 0002", "S0002");
  ASSERT_NE(g, 0u);
  ASSERT_NE(a, 0u);
  // The list holds both the group and the room inside it, while the count on the next line is 1.
  // After the creation of a simple room the count becomes 2, so the two operations do not cover
  // the same rooms and neither can be deduced from the other.
  EXPECT_EQ(Salles("ToutesLesSalles").Valeurs, (std::vector<std::string>{std::to_string(g), std::to_string(a)}));
  EXPECT_EQ(Salles("NombreSalles").Valeur(), "1");
  EXPECT_EQ(Salle("SalleEstUnGroupeDeSalles", g).Valeur(), "true");
  EXPECT_EQ(Salle("SalleEstDansUnGroupeDeSalles", a).Valeur(), "true");
  // A room that belongs to a group is not a "simple" room, even though it is not a group itself.
  // The three questions asked here are therefore not each other's opposites.
  EXPECT_EQ(Salle("SalleEstUneSalleSimple", a).Valeur(), "false");

  // A change of case alone, and the owner's change by the user who does not
  // administer the profile (even to the current owner), call nothing.
  const uint32_t avant = Invocations();
  EXPECT_TRUE(Salle("ModifierCodeSalle", g, Element("ACode", "s0001")).Succes);
  // The current owner is read and sent back unchanged, and still the request is refused. The right
  // is checked before the comparison, so a change that would change nothing is no way around it.
  const std::string proprietaire = Salle("ProprietaireSalle", a).Valeur();
  EXPECT_EQ(Salle("ModifierProprietaireSalle", a, Element("AProprietaire", proprietaire)).Faute,
            TexteServeur(u"SupSvcWSallesEchecModificationProprietaireNonAdmin"));
  EXPECT_EQ(Invocations(), avant);

  const TypeReponse capacite = Salle("ModifierCapaciteSalle", a, Element("ACapacite", "40"));
  ASSERT_TRUE(capacite.Succes) << capacite.Faute;
  EXPECT_EQ(Salle("CapaciteSalle", a).Valeur(), "40");
  ASSERT_NE(AuServeurDe(a), nullptr);
  // The capacity of a room is stored in the same field as the typed head count of a class or a
  // grouping, because they are all records of the one resource table.
  EXPECT_EQ(AuServeurDe(a)->EffectifSaisi, 40u);
  const TypeReponse libelle = Salle("ModifierLibelleLongSalle", a, Element("ALibelleLong", "Salle des cartes"));
  ASSERT_TRUE(libelle.Succes) << libelle.Faute;
  EXPECT_EQ(Salle("LibelleLongSalle", a).Valeur(), "Salle des cartes");

  const TypeReponse cree = Salles("CreerSalleAvecIdentifiant", Element("ANom", "Salle 0999") +
                                                                   Element("ACode", "S0999") +
                                                                   Element("AIdentifiant", "EXT-S9"));
  ASSERT_TRUE(cree.Succes) << cree.Faute;
  const uint32_t k = static_cast<uint32_t>(std::stoul(cree.Valeur()));
  ASSERT_NE(AuServeurDe(k), nullptr);
  EXPECT_EQ(AuServeurDe(k)->Genre, TypeGenreRessource::Salle);
  EXPECT_EQ(AuServeurDe(k)->Identifiant.EnChaine(), u"EXT-S9");
  // No capacity is sent at creation, so this compares the default value on both sides.
  EXPECT_EQ(AuServeurDe(k)->EffectifSaisi, DansLaCopie(k).EffectifSaisi);
  EXPECT_EQ(Salles("AccederSalleParIdentifiant", Element("AIdentifiant", "EXT-S9")).Valeur(), std::to_string(k));
  EXPECT_EQ(Salles("NombreSalles").Valeur(), "2");
  const uint32_t ident = B()->XiRessource()->NumeroEnIdent(k);
  const TypeReponse supprime = Salle("SupprimerSalle", k);
  EXPECT_TRUE(supprime.Succes) << supprime.Faute;
  EXPECT_EQ(B()->XiRessource()->IdentEnNumero(ident), 0u);
  EXPECT_EQ(S()->XiRessource()->IdentEnNumero(ident), 0u);
}

// ModificationDeSalle (23) taken away: the data server refuses a room's
// change, neither side changes.
class SallesParHttpSansDroits : public ParHttpSansDroits<SallesParHttp> {
 protected:
  // Right 23 is bit 7 of byte 2, which turns that byte into 0x7F.
  std::vector<uint8_t> DroitsRetires() const override { return {23}; }
};

TEST_F(SallesParHttpSansDroits, TheDataServerRefusesAChangeAndNeitherSideChanges) {
  const uint32_t a = SalleDeNom("Salle 0002", "S0002");
  ASSERT_NE(a, 0u);
  // The room's name is changed, not its code, and the new name is free, so the missing right is
  // what causes the refusal. The old name is then read on both sides.
  EXPECT_EQ(Salle("ModifierNomSalle", a, Element("ANom", "Salle 0998")).Faute,
            TexteServeur(u"SupSvcWSallesEchecModificationNom_D", {a}));
  EXPECT_EQ(DansLaCopie(a).Nom.EnChaine(), u"Salle 0002");
  ASSERT_NE(AuServeurDe(a), nullptr);
  EXPECT_EQ(AuServeurDe(a)->Nom.EnChaine(), u"Salle 0002");
}

}  // namespace

// A course created with its resources, given a type by name and deleted,
// on both sides; a mobile course sends its weeks as potential weeks.
TEST_F(DonneesParHttp, CoursesCreatedTypedAndDeletedReachBothSides) {
  constexpr const char* KCours = "IZvSvcWCours";
  const uint32_t matiere = Matiere("Mathématiques", "M0001");
  TXiRessource* ressources = B()->XiRessource();
  // Keeps the first real teacher and the first real room. The reserved articles are skipped, as
  // they have a genre but are no valid keys.
  uint32_t prof = 0, salle = 0;
  for (uint32_t n : ressources->NumerosArticles()) {
    if (ressources->EstUnNumeroArticleVide(n)) continue;
    const TypeGenreRessource g = ressources->GetArticle(n)->FContenu.Genre;
    if (g == TypeGenreRessource::Professeur && !prof) prof = n;
    if (g == TypeGenreRessource::Salle && !salle) salle = n;
  }
  ASSERT_TRUE(matiere && prof && salle);
  // Writes an array element with its typed items. The item type differs from one parameter to the
  // next, so it is passed as an argument and not fixed as in the other helpers.
  const auto liste = [](const char* ANom, const char* AType, std::initializer_list<uint32_t> ACles) {
    std::string r = std::string("<") + ANom + ">";
    for (const uint32_t k : ACles)
      r += std::string("<") + AType + ">" + std::to_string(k) + "</" + AType + ">";
    return r + "</" + ANom + ">";
  };
  // The teacher's key is given twice on purpose. The groups, promotions and TD groups are sent as
  // empty elements, so each array parameter is present in the request even when the course has no
  // such resource.
  const std::string ressourcesDuCours = liste("ATableauEnseignant", "TZvSvcWCleEnseignant", {prof, prof}) +
                                        "<ATableauGroupe/><ATableauPromotion/><ATableauTDOption/>" +
                                        liste("ATableauSalle", "TZvSvcWCleSalle", {salle});
  // The duration is a fraction of a day: 0.0416666 is 1/24, one hour, which is stored as two
  // half-hour places. Both creations start with this same text and differ in the weeks that
  // follow.
  const std::string debut = Arg("AMatiere", matiere) + Element("ADuree", "0.041666666666666664") + ressourcesDuCours;
  const TypeReponse fixe =
      Appeler("CreerCoursFixe", debut + liste("ADomaineCours", "TZvSvcWSemaine", {3, 4, 5}), KCours);
  ASSERT_TRUE(fixe.Succes) << fixe.Faute;
  const uint32_t c = static_cast<uint32_t>(std::stoul(fixe.Valeur()));
  const uint32_t cs = AuServeur(B()->XiCours(), S()->XiCours(), c);
  ASSERT_NE(cs, 0u);
  // The same three checks run on the copy's record and on the data server's. The number of weeks
  // is derived from the set given: weeks 3, 4 and 5 make 3.
  for (const TypeCours* cours : {&B()->XiCours()->GetArticle(c)->FContenu, &S()->XiCours()->GetArticle(cs)->FContenu}) {
    EXPECT_EQ(cours->Duree, 2u);
    EXPECT_EQ(cours->DomaineCours, (TypeDomaine{3, 4, 5}));
    EXPECT_EQ(cours->NombreSemaines, 3u);
  }
  // The teacher given twice is one relation of the course.
  const TCardinalDynArray relations = B()->XiRelationCours()->NumerosArticlesDeCoursNumero(c);
  // Two relations: one for the teacher, despite the repeated key, and one for the room. Three
  // would mean that the repetition had been stored.
  EXPECT_EQ(relations.size(), 2u);

  const TypeReponse mobile = Appeler(
      "CreerCoursFixeMobile",
      debut + liste("ADomainePotentiel", "TZvSvcWSemaine", {3, 4, 5}) + Element("ANombreSemaine", "2"), KCours);
  ASSERT_TRUE(mobile.Succes) << mobile.Faute;
  const TypeCours& m = B()->XiCours()->GetArticle(static_cast<uint32_t>(std::stoul(mobile.Valeur())))->FContenu;
  // For this kind of course the weeks sent are those it may take, and the count of 2 says how many
  // it will have. Its actual weeks stay empty, since none has been chosen yet, and the number of
  // weeks comes from the request and not from the set of 3.
  EXPECT_EQ(m.DomainePotentiel, (TypeDomaine{3, 4, 5}));
  EXPECT_TRUE(m.DomaineCours.EstVide());
  EXPECT_EQ(m.NombreSemaines, 2u);

  // A type given by name with blanks around it is created trimmed.
  const TypeReponse type = Appeler("ModifierTypeCours", Arg("ACours", c) + Element("AType", " Amphi "), KCours);
  EXPECT_TRUE(type.Succes) << type.Faute;
  // The text sent has a blank on each side and is read back without them. The new type is then
  // looked up by its trimmed name in both bases, so the trimming happens before the type is
  // created.
  EXPECT_EQ(Appeler("TypeCours", Arg("ACours", c), KCours).Valeur(), "Amphi");
  EXPECT_NE(B()->XiTypologieCours()->NumeroArticleDeNom(u"Amphi"), 0u);
  EXPECT_NE(S()->XiTypologieCours()->NumeroArticleDeNom(u"Amphi"), 0u);

  // The same course twice is deleted once, on both sides.
  const TypeReponse suppression =
      Appeler("SupprimerTableauDeCours", liste("ATableau", "TZvSvcWCleCours", {c, c}), KCours);
  EXPECT_TRUE(suppression.Succes) << suppression.Faute;
  // The numbers c and cs were obtained before the deletion, and each is used on its own side. A
  // null article shows that the record is gone.
  EXPECT_EQ(B()->XiCours()->GetArticle(c), nullptr);
  EXPECT_EQ(S()->XiCours()->GetArticle(cs), nullptr);
}

// A weighting found or created from a fraction, on both sides; a deletion
// reports the weighting the service keeps (the default one).
TEST_F(DonneesParHttp, WeightingsFoundOrCreatedAndTheOnesKeptReported) {
  constexpr const char* KCours = "IZvSvcWCours";
  const std::string tiers = Element("ANumerateur", "1") + Element("ADenominateur", "3");
  const TypeReponse creee = Appeler("AccederOuCreerPonderation", tiers, KCours);
  ASSERT_TRUE(creee.Succes) << creee.Faute;
  // The flag is a second output of the operation and is not among the values the helper extracts,
  // so it is searched for in the raw answer. The tag is matched without its opening part, whose
  // prefix or attributes are of no interest here.
  EXPECT_NE(creee.Brute.find(">true</APonderationCreee>"), std::string::npos) << creee.Brute;
  const uint32_t p = static_cast<uint32_t>(std::stoul(creee.Valeur()));
  // Weightings are stored as whole numbers with 36000 for one: a third is 36000 / 3 = 12000. The
  // fraction is therefore exact here, without any rounding.
  EXPECT_EQ(B()->XiPonderation()->GetArticle(p)->FContenu.Valeur, 12000u);
  const uint32_t ps = AuServeur(B()->XiPonderation(), S()->XiPonderation(), p);
  ASSERT_NE(ps, 0u);
  EXPECT_EQ(S()->XiPonderation()->GetArticle(ps)->FContenu.Valeur, 12000u);
  const TypeReponse trouvee = Appeler("AccederOuCreerPonderation", tiers, KCours);
  EXPECT_EQ(trouvee.Valeur(), std::to_string(p));
  EXPECT_NE(trouvee.Brute.find(">false</APonderationCreee>"), std::string::npos) << trouvee.Brute;

  // The default weighting is always kept by the service. It gives the deletion a key that is valid
  // and yet cannot be deleted.
  const uint32_t defaut = B()->XiPonderation()->FNumeroArticleDefaut;
  ASSERT_NE(defaut, 0u);
  EXPECT_EQ(Appeler("SupprimerTableauDePonderations",
                    "<ATableau><TZvSvcWClePonderation>" + std::to_string(p) + "</TZvSvcWClePonderation>" +
                        "<TZvSvcWClePonderation>" + std::to_string(defaut) + "</TZvSvcWClePonderation></ATableau>",
                    KCours)
                .Faute,
            Compose({u"SupSvcWCoursUnePonderationNonSupprimable", u"SupSvcWCoursDeuxPonderationsNonSupprimables",
                     u"SupSvcWCoursTroisPonderationsNonSupprimables"},
                    {defaut}));
  // The new weighting is deleted although the same request reports a fault for the other one. This
  // deletion does what it can and lists what it kept, unlike those that do nothing when a key is
  // invalid.
  EXPECT_EQ(B()->XiPonderation()->GetArticle(p), nullptr);
  EXPECT_EQ(S()->XiPonderation()->GetArticle(ps), nullptr);
}

// --- All the university's courses in one answer ---

class UniversiteParHttp : public MatieresParHttp {
 protected:
  void SetUp() override {
    // The skip leaves this method before the base class has set anything up. The body of the test
    // is then not run, but googletest still calls TearDown.
    if (TestPairs::KSousSanitizers) GTEST_SKIP() << "the university is loaded without sanitizers";
    MatieresParHttp::SetUp();
  }
  void TearDown() override {
    // Repeats the condition of SetUp for that reason: after a skip there is no server or loop to
    // take down, and the base class must not try.
    if (!TestPairs::KSousSanitizers) MatieresParHttp::TearDown();
  }
  Chaine EcrireBase(const std::filesystem::path& ADossier) const override {
    // Replaces the small school by the generated university, whose 60 000 courses make an answer
    // too big for the connection's buffer.
    return TestPairs::EcrireBaseGeneree(ProfilUniversite(), ADossier, "Universite.ztv");
  }

  // A connection to the web service with a small receive buffer, so that
  // the answer waits on the server's side, and TousLesCours posted on it.
  int DemanderTousLesCours() const {
    // A raw socket is used because the test has to control how fast the answer is read; the
    // ordinary helper takes the whole answer. The caller owns the descriptor and closes it.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reception = 4096;
    // Set before connect, since the receive window is agreed when the connection opens. A small
    // buffer soon fills, and the rest of the answer then has to wait on the server's side, which
    // is the situation to be observed.
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &reception, sizeof reception);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(http->PortEcoute());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const std::string corps = TestSvcW::Enveloppe12("<zv:TousLesCours/>");
    const std::string requete = "POST /soap HTTP/1.1\r\nHost: localhost\r\nAuthorization: " +
                                FicheNetClient->AutorisationHttp() +
                                "\r\nSOAPAction: \"urn:IZvSvcWCours#TousLesCours\"\r\n"
                                "Content-Type: application/soap+xml; charset=utf-8\r\nContent-Length: " +
                                std::to_string(corps.size()) + "\r\n\r\n" + corps;
    // The request is small enough to go out in one piece, and the comparison checks that it did.
    // MSG_NOSIGNAL turns a closed connection into an error code, where the default would be a
    // signal that ends the test program.
    EXPECT_EQ(send(fd, requete.data(), requete.size(), MSG_NOSIGNAL), static_cast<ssize_t>(requete.size()));
    // Made non-blocking once the request is gone. The server runs in the same event loop as the
    // test, so a recv that waited for data would stop the very code that has to send it.
    fcntl(fd, F_SETFL, O_NONBLOCK);
    return fd;
  }
  // The most answer bytes one connection holds now.
  size_t OctetsRetenus() const {
    size_t n = 0;
    http->ServeurHttp().PourChaqueClient([&](TMvHttpConnection& c) {
      n = std::max(n, c.OctetsSortie());
      return false;
    });
    return n;
  }
};

// A client that takes 1 KiB at each turn of the loop reads the 60 000 keys,
// ascending, in one answer ended by the close; the connection never holds
// more than its buffer, and another client's NombreCours is answered
// meanwhile.
TEST_F(UniversiteParHttp, AllCoursesLeaveThroughTheConnectionBufferWhileAnotherClientIsAnswered) {
  // The size of the response buffer is read from the server's settings and not written as a
  // number, so the bounds checked at the end follow any change of that setting.
  const size_t tampon = http->ServeurHttp().Reglages().FTailleTamponReponse;
  const int fd = DemanderTousLesCours();
  std::string recu;
  bool ferme = false, autreServi = false;
  size_t retenusMax = 0;
  // The function given to the pump runs again and again: it reads at most 1 KiB, notes how much
  // the connections hold, and ends when the server closes. The long limit of 600 seconds allows
  // for several megabytes taken in such small pieces.
  ASSERT_TRUE(PomperJusqua([&] {
    char morceau[1024];
    const ssize_t n = recv(fd, morceau, sizeof morceau, 0);
    // A negative result means that nothing has arrived yet, and the loop simply goes on. Zero is
    // the close by the server, which is the end of the answer.
    if (n > 0) recu.append(morceau, static_cast<size_t>(n));
    ferme = n == 0;
    retenusMax = std::max(retenusMax, OctetsRetenus());
    // The other client is served once, when more than 512 KiB have been read, so the big answer is
    // well under way and not yet finished. The check of autreServi after the loop also proves that
    // the answer did pass this size.
    if (!autreServi && recu.size() > 512 * 1024) {
      const TypeReponse r = Appeler("NombreCours", {}, "IZvSvcWCours");
      EXPECT_EQ(r.Valeurs, std::vector<std::string>{"60000"}) << r.Faute;
      autreServi = true;
    }
    return ferme;
  }, std::chrono::seconds(600)));
  close(fd);
  EXPECT_TRUE(autreServi);
  // Together the two bounds show real streaming: the connection never held more than its buffer,
  // and it did hold a good part of one, so the upper bound was not met merely because the client
  // kept up.
  EXPECT_LE(retenusMax, tampon);
  EXPECT_GT(retenusMax, tampon / 4);  // the connection did hold a part of it
  const size_t debut = recu.find("\r\n\r\n");
  ASSERT_NE(debut, std::string::npos);
  const std::string enTete = recu.substr(0, debut);
  EXPECT_TRUE(enTete.starts_with("HTTP/1.1 200 OK\r\n")) << enTete;
  // No length is announced, since the total is not known when the first part leaves. The end is
  // marked by the close, which is why the loop above waits for it before anything is parsed.
  EXPECT_EQ(enTete.find("Content-Length"), std::string::npos) << enTete;
  pugi::xml_document d;
  // The 4 bytes skipped are the blank line that ends the header. The body must be well-formed XML
  // as a whole, so a piece lost or repeated between two sends would usually show here before the
  // keys are counted.
  ASSERT_TRUE(d.load_buffer(recu.data() + debut + 4, recu.size() - debut - 4)) << recu.size();
  std::vector<uint32_t> cles;
  for (const pugi::xml_node item : d.select_node("//return").node().children())
    cles.push_back(static_cast<uint32_t>(std::stoul(item.child_value())));
  EXPECT_EQ(cles.size(), 60000u);
  // is_sorted accepts equal neighbours, so the search for adjacent duplicates completes it: 60 000
  // keys, strictly ascending, means each course came once.
  EXPECT_TRUE(std::is_sorted(cles.begin(), cles.end()));
  EXPECT_EQ(std::adjacent_find(cles.begin(), cles.end()), cles.end());
}

// A client that stops reading is closed at the send time-out, its buffer
// released; the others are still answered.
TEST_F(UniversiteParHttp, AReaderThatStopsIsClosedAtTheSendTimeOut) {
  // Set before the connection is made, and short enough to keep the test quick. The client below
  // then reads a fixed amount and stops, leaving the server with data it cannot send.
  http->ServeurHttp().Reglages().FDelaiEnvoi = std::chrono::milliseconds(300);
  const int fd = DemanderTousLesCours();
  size_t recus = 0;
  ASSERT_TRUE(PomperJusqua([&] {
    char morceau[1024];
    // The size asked for never goes beyond what is left of 4096 bytes, so the count lands exactly
    // on the value the next line waits for. Reading a little first proves that the answer had
    // started before the client went quiet.
    const ssize_t n = recv(fd, morceau, std::min(sizeof morceau, 4096 - recus), 0);
    if (n > 0) recus += static_cast<size_t>(n);
    return recus == 4096;
  }));
  // It reads no more: closed at the time-out set, well before the default
  // one (30 s).
  ASSERT_TRUE(PomperJusqua([&] { return http->ServeurHttp().NombreClients() == 0; }, std::chrono::seconds(20)));
  // With the client removed, no byte is left waiting on the server. The call that follows shows
  // that the service goes on working for the others.
  EXPECT_EQ(http->ServeurHttp().OctetsSortieEnAttente(), 0u);
  const TypeReponse r = Appeler("NombreCours", {}, "IZvSvcWCours");
  EXPECT_EQ(r.Valeurs, std::vector<std::string>{"60000"}) << r.Faute;
  // The socket stays open until here on purpose. Closing it earlier would let the server see a
  // departure, and the time-out would no longer be what removed the client.
  close(fd);
}

// --- Attendance, on the demonstration's school ---

class AbsencesParHttp : public DonneesParHttp {
 protected:
  static constexpr const char* KAbsences = "IZvSvcWAbsences";
  bool EcoleDeDemonstration() const override { return true; }

  // The two date-times are written in the order given, without sorting them, so that the tests can
  // send a period backwards.
  static std::string DatesHeures(const std::string& ADebut, const std::string& AFin) {
    return Element("ADateDebut", ADebut) + Element("ADateFin", AFin);
  }
  // The keys are texts here, so a list of values received from one operation can be passed on to
  // the next without being converted.
  static std::string Cles(const char* ANom, const char* AType, const std::vector<std::string>& ACles) {
    std::string r = std::string("<") + ANom + ">";
    for (const std::string& k : ACles) r += std::string("<") + AType + ">" + k + "</" + AType + ">";
    return r + "</" + ANom + ">";
  }
  // Returns the answer even when the call failed, so the caller's own comparison will also report.
  // The operation's name is in the message, since many calls of a test go through this line.
  TypeReponse Reussit(const std::string& AOperation, const std::string& AParametres = {}) {
    TypeReponse r = Appeler(AOperation, AParametres, KAbsences);
    EXPECT_TRUE(r.Succes) << AOperation << " " << r.Faute;
    return r;
  }
};

// Every absence of the year is listed, of every student, with the dates in
// either order, and each ident read back is an absence.
TEST_F(AbsencesParHttp, TheYearsAbsencesAreListedWithTheDatesInEitherOrder) {
  const std::string debut = "2026-08-31T08:00:00", fin = "2027-08-27T17:30:00";
  const std::vector<std::string> toutes = Reussit("AbsencesEntre2Dates", DatesHeures(debut, fin)).Valeurs;
  // Two checks of the same number: the literal ties the test to the demonstration's data, and the
  // table's count shows that the period from the first to the last week covers the whole of it.
  EXPECT_EQ(toutes.size(), 5000u);
  EXPECT_EQ(toutes.size(), B()->XiAbsenceEleve()->NombreArticles());
  EXPECT_EQ(Reussit("AbsencesEntre2Dates", DatesHeures(fin, debut)).Valeurs, toutes);
  // Student 0 is accepted here and means every student, whereas 0 is an invalid key in the other
  // operations. The result must be the very same list as the one without a student.
  const std::string tousLesEtudiants = Element("AEtudiant", "0");
  EXPECT_EQ(Reussit("AbsencesEtudiantEntre2Dates", tousLesEtudiants + DatesHeures(debut, fin)).Valeurs, toutes);
  EXPECT_EQ(Reussit("AbsencesEtudiantEntre2Dates", tousLesEtudiants + DatesHeures(fin, debut)).Valeurs, toutes);
  const std::vector<std::string> etudiants =
      Reussit("EtudiantTableauDAbsencesEtudiants", Cles("ATableau", "TZvSvcWCleAbsenceEtudiant", toutes)).Valeurs;
  // Fatal, because the loop below indexes both lists with the same position.
  ASSERT_EQ(etudiants.size(), toutes.size());
  for (size_t i = 0; i < toutes.size(); ++i) {
    // The keys of absences are idents and not article numbers, so they are converted before the
    // article is read. Using the text as a number directly could read another absence.
    const uint32_t n = B()->XiAbsenceEleve()->IdentEnNumero(static_cast<uint32_t>(std::stoul(toutes[i])));
    ASSERT_NE(n, 0u) << toutes[i];
    EXPECT_EQ(std::to_string(B()->XiAbsenceEleve()->GetArticle(n)->FContenu.NumeroEleve), etudiants[i]) << i;
  }
  EXPECT_EQ(Reussit("EtudiantAbsenceEtudiant", Element("AAbsence", toutes.front())).Valeur(), etudiants.front());
}

// An absence added from 8:00 to 9:30 on Monday of week 2 is the places 0 to
// 3 of that week on both sides; it ends at 10:00, the end of its last
// place; removed over the same period it leaves both sides; the two
// date-times reversed add the same absence. A time out of the grid or a
// week out of the year is refused before any call.
TEST_F(AbsencesParHttp, AnAbsenceAddedAndRemovedReachesBothSides) {
  TXiAbsenceEleve* absences = B()->XiAbsenceEleve();
  uint32_t e = 0;
  for (uint32_t rang = 1; rang <= B()->XiEleve()->NombreArticles() && !e; ++rang) {
    const uint32_t n = B()->XiEleve()->FIndexCreation->NumeroDuRang(rang);
    bool libre = true;
    for (const uint32_t a : absences->NumerosArticlesDEleveNumero(n)) {
      const TypeAbsenceEleve& x = absences->GetArticle(a)->FContenu;
      // An absence leaves week 2 free when it ends before that week or begins after it. The
      // student is kept if that holds for each of their absences. Without this search an existing
      // absence could merge with the new one or appear in the list of results.
      libre = libre && (x.SemaineFin < 2 || x.SemaineDebut > 2);
    }
    if (libre) e = n;
  }
  ASSERT_NE(e, 0u);
  const uint32_t es = AuServeur(B()->XiEleve(), S()->XiEleve(), e);
  ASSERT_NE(es, 0u);
  const std::string etudiant = Arg("AEtudiant", e);
  const std::string debut = "2026-09-07T08:00:00", fin = "2026-09-07T09:30:00";
  const auto surLesDeuxCotes = [&](bool APresente) {
    // The absence is found by its student, its last week and its last place. The period 8:00 to
    // 9:30 covers places 0, 1, 2 and 3, the last being the one that begins at 9:30, so the end is
    // week 2, place 3.
    const uint32_t a = absences->NumeroArticleDEleveSemaineEtPlaceFin(e, 2, 3);
    const uint32_t as = S()->XiAbsenceEleve()->NumeroArticleDEleveSemaineEtPlaceFin(es, 2, 3);
    EXPECT_EQ(a != 0, APresente);
    EXPECT_EQ(as != 0, APresente);
    // When either side has none, there is nothing to compare and an empty text is returned. After
    // an addition the caller treats that as fatal; after a removal it is the expected result and
    // is ignored.
    if (!a || !as) return std::string();
    for (const TypeAbsenceEleve* x : {&absences->GetArticle(a)->FContenu, &S()->XiAbsenceEleve()->GetArticle(as)->FContenu}) {
      EXPECT_EQ(x->SemaineDebut, 2u);
      EXPECT_EQ(x->PlaceDebut, 0u);
      EXPECT_EQ(x->SemaineFin, 2u);
      EXPECT_EQ(x->PlaceFin, 3u);
      EXPECT_FALSE(x->Reglee);
    }
    // The ident is returned, not the article number, because that is what the operations on
    // absences take as their key.
    return std::to_string(absences->NumeroEnIdent(a));
  };
  // The first round sends the period forwards and removes it backwards, the second does the
  // reverse. Both the addition and the removal are therefore seen with their dates in each order.
  for (const auto& [d, f] : {std::pair{debut, fin}, std::pair{fin, debut}}) {
    Reussit("AjouterAbsenceEtudiant", etudiant + DatesHeures(d, f) + Element("AJustifie", "false"));
    const std::string cle = surLesDeuxCotes(true);
    ASSERT_FALSE(cle.empty());
    EXPECT_EQ(Reussit("AbsencesEtudiantEntre2Dates", etudiant + DatesHeures(debut, fin)).Valeurs,
              std::vector<std::string>{cle});
    EXPECT_EQ(Reussit("DateHeureDebutAbsenceEtudiant", Element("AAbsence", cle)).Valeur(), "2026-09-07T08:00:00.000");
    // The end read is 10:00 although 9:30 was sent. A date-time names the place it begins in, and
    // an absence lasts until the end of its last place.
    EXPECT_EQ(Reussit("DateHeureFinAbsenceEtudiant", Element("AAbsence", cle)).Valeur(), "2026-09-07T10:00:00.000");
    EXPECT_EQ(Reussit("EtudiantAbsenceEtudiant", Element("AAbsence", cle)).Valeur(), std::to_string(e));
    Reussit("EnleverAbsenceEtudiant", etudiant + DatesHeures(f, d));
    surLesDeuxCotes(false);
  }
  const uint32_t invocations = Invocations();
  const std::string place = Texte(u"SupSvcWCoursMauvaisePlace"), semaine = Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52});
  // In order: an hour before the grid opens at 8:00, a Saturday, midnight, then an end and a start
  // in the week of 30 August 2027. Week 1 begins on 31 August 2026, so that Monday opens a week
  // 53. The period's other bound is valid each time, except on the Saturday.
  const struct {
    std::string Debut, Fin, Attendu;
  } refus[] = {{"2026-09-07T07:00:00", fin, place},
               {"2026-09-12T08:00:00", "2026-09-12T09:00:00", place},
               {"2026-09-07T00:00:00", fin, place},
               {debut, "2027-08-30T08:00:00", semaine},
               {"2027-08-30T08:00:00", fin, semaine}};
  for (const auto& [d, f, attendu] : refus) {
    EXPECT_EQ(Appeler("AjouterAbsenceEtudiant", etudiant + DatesHeures(d, f) + Element("AJustifie", "false"), KAbsences)
                  .Faute,
              attendu)
        << d << " " << f;
    // The same periods are refused for a removal with the same texts, so both operations share the
    // rule. The invocation count after the loop covers the ten calls together.
    EXPECT_EQ(Appeler("EnleverAbsenceEtudiant", etudiant + DatesHeures(d, f), KAbsences).Faute, attendu) << d;
  }
  EXPECT_EQ(Invocations(), invocations);
}

// Roll calls: the week checked before the keys; setting a state the course
// already has calls nothing; a roll call created on a week without one is
// on both sides, and deleted from both. The compulsory attendance set to
// its value calls nothing.
TEST_F(AbsencesParHttp, RollCallsAndCompulsoryAttendanceChangeOnlyWhenTheStateChanges) {
  TXiAppel* appels = B()->XiAppel();
  ASSERT_GT(appels->NombreArticles(), 0u);
  // Taken as a copy, because the test goes on to add and delete roll calls in the same table. Its
  // course and week are what the later requests are built from.
  const TypeAppel premier = appels->GetArticle(appels->FIndexCreation->NumeroDuRang(1))->FContenu;
  const uint32_t c = premier.NumeroCours;
  // The first week of this course without a roll call, 0 if there is none. The creation further
  // down needs such a week, and so does the request that sets "not done" where nothing exists.
  uint32_t libre = 0;
  for (uint32_t w = 1; w <= 52 && !libre; ++w)
    if (!appels->NumeroArticleDeCoursEtSemaine(c, w)) libre = w;
  ASSERT_NE(libre, 0u);
  const uint32_t cs = AuServeur(B()->XiCours(), S()->XiCours(), c);
  ASSERT_NE(cs, 0u);
  const std::string cours = Arg("ACours", c);
  const uint32_t avant = Invocations();
  // The request is wrong twice, with an unknown course and with week 53. The fault is about the
  // week, which shows the order of the two checks.
  EXPECT_EQ(Appeler("AppelsTerminesTableauDeCours",
                    Cles("ATableau", "TZvSvcWCleCours", {std::to_string(c), "999999"}) + Element("ASemaine", "53"),
                    KAbsences)
                .Faute,
            Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
  EXPECT_EQ(Reussit("AppelTermineCours", cours + Arg("ASemaine", premier.Semaine)).Valeur(), "true");
  // Three requests that ask for the state already in force: done where a roll call exists, not
  // done where none does, and the compulsory flag at its own value. They succeed, and one
  // comparison of the count covers them along with the refusal above.
  Reussit("ModifierAppelTermineCours", cours + Arg("ASemaine", premier.Semaine) + Element("AAppelTermine", "true"));
  Reussit("ModifierAppelTermineCours", cours + Arg("ASemaine", libre) + Element("AAppelTermine", "false"));
  const bool oblig = B()->XiCours()->GetArticle(c)->FContenu.AppelOblig;
  EXPECT_EQ(Reussit("PresenceObligatoireCours", cours).Valeur(), oblig ? "true" : "false");
  Reussit("ModifierPresenceObligatoireCours", cours + Element("APresenceObligatoire", oblig ? "true" : "false"));
  EXPECT_EQ(Invocations(), avant);

  Reussit("ModifierAppelTermineCours", cours + Arg("ASemaine", libre) + Element("AAppelTermine", "true"));
  // A finished roll call is the presence of a record for the course and the week, not a flag in
  // one. Setting it to true creates the record, and setting it to false further down deletes it.
  EXPECT_NE(appels->NumeroArticleDeCoursEtSemaine(c, libre), 0u);
  EXPECT_NE(S()->XiAppel()->NumeroArticleDeCoursEtSemaine(cs, libre), 0u);
  EXPECT_EQ(Reussit("AppelsTerminesTableauDeCours",
                    Cles("ATableau", "TZvSvcWCleCours", {std::to_string(c)}) + Arg("ASemaine", libre))
                .Valeurs,
            std::vector<std::string>{"true"});
  Reussit("ModifierAppelTermineCours", cours + Arg("ASemaine", libre) + Element("AAppelTermine", "false"));
  EXPECT_EQ(appels->NumeroArticleDeCoursEtSemaine(c, libre), 0u);
  EXPECT_EQ(S()->XiAppel()->NumeroArticleDeCoursEtSemaine(cs, libre), 0u);

  // Now the opposite value is sent, so this is a real change. The expectations use !oblig and hold
  // whichever value the course had at the start.
  Reussit("ModifierPresenceObligatoireCours", cours + Element("APresenceObligatoire", oblig ? "false" : "true"));
  EXPECT_EQ(B()->XiCours()->GetArticle(c)->FContenu.AppelOblig, !oblig);
  EXPECT_EQ(S()->XiCours()->GetArticle(cs)->FContenu.AppelOblig, !oblig);
}

// --- The TD groups and options: promotion A with its unnamed partition
// (options O1, O2), "Sport" S (TD T3) and "Langues" L (T1, T2), created in
// that order over the port types; promotion B with "Langues" L2 ---

class TDOptionsParHttp : public DonneesParHttp {
 protected:
  static constexpr const char* KTDOptions = "IZvSvcWTDOptions";
  // The keys are 0 until Creer() has run. It is called by each test and not from SetUp, so a
  // derived fixture can do without it.
  uint32_t a = 0, bp = 0, s = 0, l = 0, l2 = 0, t1 = 0, t2 = 0, t3 = 0, o1 = 0, o2 = 0;

  TypeReponse Td(const std::string& AOperation, const std::string& AArguments = {}) {
    return Appeler(AOperation, AArguments, KTDOptions);
  }
  uint32_t Nouveau(const std::string& AOperation, const std::string& AArguments) {
    // Creates something and gives its key, or 0 after recording the failure. Checking the success
    // first keeps stoul away from the empty value of a fault.
    const TypeReponse r = Td(AOperation, AArguments);
    EXPECT_TRUE(r.Succes) << AOperation << " " << r.Faute;
    return r.Succes ? static_cast<uint32_t>(std::stoul(r.Valeur())) : 0;
  }
  static std::string Cles(const char* AType, std::initializer_list<uint32_t> ACles) {
    std::string r = "<ATableau>";
    for (const uint32_t k : ACles) r += Element(AType, std::to_string(k));
    return r + "</ATableau>";
  }
  // Turns expected keys into the texts found in an answer, in the order given, so that the order
  // of the result is part of the comparison.
  static std::vector<std::string> Textes(std::initializer_list<uint32_t> ACles) {
    std::vector<std::string> r;
    for (const uint32_t k : ACles) r.push_back(std::to_string(k));
    return r;
  }
  // The fixture of the tests, built over HTTP.
  void Creer() {
    // The order of the creations is part of the fixture: some tests expect lists in key order and
    // others in order of name. "Sport" is created before "Langues" so that the two orders differ.
    a = Cle("CreerPromotion", "Classe A", "A", KPromotions);
    bp = Cle("CreerPromotion", "Classe B", "B", KPromotions);
    ASSERT_TRUE(a && bp);
    const auto partition = [&](uint32_t APromotion, const char* ANom) {
      return Nouveau("CreerPartitionDeLaPromotion", Arg("APromotion", APromotion) + Element("ANom", ANom));
    };
    const auto option = [&](const char* ANom, const char* ACode) {
      return Nouveau("CreerOptionDeLaPromotion", Arg("APromotion", a) + Element("ANom", ANom) + Element("ACode", ACode));
    };
    const auto td = [&](uint32_t APartition, const char* ANom, const char* ACode) {
      return Nouveau("CreerTD", Arg("APartition", APartition) + Element("ANom", ANom) + Element("ACode", ACode));
    };
    // The options are created without naming a partition. They go into the promotion's unnamed
    // one, which appears as a result and is looked up later by the tests.
    o1 = option("Option 1", "O1");
    o2 = option("Option 2", "O2");
    s = partition(a, "Sport");
    t3 = td(s, "TD 0003", "T3");
    l = partition(a, "Langues");
    t1 = td(l, "TD 0001", "T1");
    t2 = td(l, "TD 0002", "T2");
    l2 = partition(bp, "Langues");
    // A fatal assertion here leaves Creer() alone. That is why each test follows its call with a
    // check of HasFatalFailure(), without which it would go on with keys equal to 0.
    ASSERT_TRUE(o1 && o2 && s && t3 && l && t1 && t2 && l2);
  }
  // The partition of that number on the data server (0: none).
  uint32_t PartitionAuServeur(uint32_t APartition) const {
    return AuServeur(B()->XiPartition(), S()->XiPartition(), APartition);
  }
  // Returns a reference and so requires a resource that exists on the data server. Tests that look
  // for the absence of a record use the counts or the relations instead.
  const TypeRessource& RessourceAuServeur(uint32_t ARessource) const {
    return S()->XiRessource()->GetArticle(AuServeur(B()->XiRessource(), S()->XiRessource(), ARessource))->FContenu;
  }
};

TEST_F(TDOptionsParHttp, PartitionsAreCreatedNamedSortedAndOnlyTheNamedOnesAreKeys) {
  Creer();
  ASSERT_FALSE(HasFatalFailure());
  // The unnamed partition that holds the options does exist as a record, but the port type does
  // not accept it as a key. Lists and counts leave it out too, as the next lines check.
  const uint32_t u = NumeroPartitionSansNomDeLaClasse(a, B());
  ASSERT_NE(u, 0u);
  EXPECT_EQ(Td("ClePartitionEstValide", Arg("APartition", u)).Valeur(), "false");
  // Every partition listed has a name (the unnamed ones are no keys), and
  // the count is the list's.
  const std::vector<std::string> toutes = Td("ToutesLesPartitions").Valeurs;
  EXPECT_EQ(Td("NombrePartitions").Valeur(), std::to_string(toutes.size()));
  for (const std::string& p : toutes) EXPECT_FALSE(B()->XiPartition()->GetArticle(std::stoul(p))->FContenu.Nom.empty());
  for (const uint32_t p : {s, l, l2})
    EXPECT_NE(std::find(toutes.begin(), toutes.end(), std::to_string(p)), toutes.end()) << p;
  EXPECT_EQ(Td("PartitionsPromotion", Arg("APromotion", a)).Valeurs, Textes({s, l}));
  EXPECT_EQ(Td("TDPartition", Arg("APartition", l)).Valeurs, Textes({t1, t2}));
  // "Sport" exists in the first promotion but not in the second, so the search takes both parts of
  // the pair into account. The fault names the promotion's key and the name looked for.
  EXPECT_EQ(Td("AccederPartitionParPromotionEtNom", Arg("APromotion", bp) + Element("ANom", "Sport")).Faute,
            Texte(u"SupSvcWTDOptionsPartitionIntrouvable_DS", {bp, Chaine(u"Sport")}));
  // A TD group's key is sent where a promotion is expected. Both are resources of the same table,
  // so the number exists, and it is the genre that makes it invalid.
  EXPECT_EQ(Td("CreerPartitionDeLaPromotion", Arg("APromotion", t1) + Element("ANom", "Art")).Faute,
            Compose({u"SupSvcWDiplomesUnDiplomeInvalide", u"SupSvcWDiplomesDeuxDiplomesInvalides",
                     u"SupSvcWDiplomesTroisDiplomesInvalides"},
                    {t1}));
  EXPECT_EQ(Td("CreerPartitionDeLaPromotion", Arg("APromotion", a) + Element("ANom", " Art")).Faute,
            Texte(u"SupSvcWTDOptionsNomPartitionAvecEspaces"));
  EXPECT_EQ(Td("CreerPartitionDeLaPromotion", Arg("APromotion", a) + Element("ANom", std::string(31, 'p'))).Faute,
            Texte(u"SupSvcWTDOptionsNomPartitionTropLong_D", {30}));
  // The same name calls nothing; another case calls, and both sides follow.
  uint32_t avant = Invocations();
  EXPECT_TRUE(Td("ModifierNomPartition", Arg("APartition", s) + Element("ANom", "Sport")).Succes);
  EXPECT_EQ(Invocations(), avant);
  // A partition's name is compared with its case, so "sport" is a change and is sent. The codes of
  // groups and rooms are compared without it and would have been left alone.
  EXPECT_TRUE(Td("ModifierNomPartition", Arg("APartition", s) + Element("ANom", "sport")).Succes);
  EXPECT_GT(Invocations(), avant);
  EXPECT_EQ(B()->XiPartition()->GetArticle(s)->FContenu.Nom.EnChaine(), u"sport");
  EXPECT_EQ(S()->XiPartition()->GetArticle(PartitionAuServeur(s))->FContenu.Nom.EnChaine(), u"sport");
  // An invalid key in a deletion deletes nothing.
  avant = Invocations();
  EXPECT_EQ(Td("SupprimerTableauDePartitions", Cles("TZvSvcWClePartition", {s, 999999})).Faute,
            Compose({u"SupSvcWTDOptionsUnePartitionInvalide", u"SupSvcWTDOptionsDeuxPartitionsInvalides",
                     u"SupSvcWTDOptionsTroisPartitionsInvalides"},
                    {999999}));
  EXPECT_EQ(Invocations(), avant);
  EXPECT_NE(PartitionAuServeur(s), 0u);
  // Sorted by promotion and then by name: "Langues" and "sport" of the first promotion, then
  // "Langues" of the second. The next call sorts by key, where Sport comes first because it was
  // created first, and the repeated key is kept twice.
  EXPECT_EQ(Td("TrierTableauDePartitionsParPromotion", Cles("TZvSvcWClePartition", {l2, s, l})).Valeurs,
            Textes({l, s, l2}));
  EXPECT_EQ(Td("TrierTableauDePartitionsParCle", Cles("TZvSvcWClePartition", {l, s, l})).Valeurs, Textes({s, l, l}));
}

TEST_F(TDOptionsParHttp, TDGroupsAndOptionsAreCheckedBeforeAnyCallAndTheirChangesReachBothSides) {
  Creer();
  ASSERT_FALSE(HasFatalFailure());
  const uint32_t reserve = PremiereRessourceDuGenre(TypeGenreRessource::TD, B());
  // A reserved TD article, a promotion and 0: the first has the right genre but is no real group,
  // the second is real but of another genre, and the last names nothing.
  for (const uint32_t cle : {reserve, a, 0u})
    EXPECT_EQ(Td("CleTDOptionEstValide", Arg("ATDOption", cle)).Valeur(), "false") << cle;
  // The option is dropped and the TD group given twice stays twice. The operation filters the list
  // and does not remove repetitions.
  EXPECT_EQ(Td("RestreindreTableauDeTDOptionsAuxTD", Cles("TZvSvcWCleTDOption", {o1, t1, t1})).Valeurs,
            Textes({t1, t1}));
  EXPECT_EQ(Td("AccederTDParPartitionNomEtCode",
               Arg("APartition", l) + Element("ANom", "TD 0001") + Element("ACode", "T1"))
                .Valeur(),
            std::to_string(t1));
  const std::string cle = Arg("ATDOption", t1);
  const uint32_t avant = Invocations();
  struct Cas {
    std::string Operation, Arguments, Faute;
  };
  // Each row is tried on the same TD group. Most expect a refusal just over a limit, such as 17
  // characters for 16 or 74 for 73. The last row is different: its empty text means success, as a
  // code changed by its case alone is accepted without being sent.
  const Cas refus[] = {
      {"ModifierCodeTDOption", Element("ACode", std::string(17, 'C')), Texte(u"SupSvcWTDOptionsACodeTropLong_D", {16})},
      {"ModifierLibelleLongTDOption", Element("ALibelleLong", std::string(74, 'l')),
       Texte(u"SupSvcWTDOptionsLibelleLongTropLong_D", {73})},
      {"ModifierEffectifSaisiTDOption", Element("AEffectif", "1000"), Texte(u"SupSvcWTDOptionsEffectifTropGrand")},
      {"ModifierMHJTDOption", Element("AMHJ", "1h15"), Texte(u"SupSvcWMatieresMHNonCompatiblepasHoraire")},
      {"ModifierMHJTDOption", Element("AMHJ", "11h"), Texte(u"SupSvcWMatieresSeuilJourDepasse")},
      // The demonstration user does not administer the profile.
      {"ModifierProprietaireTDOption", Element("AProprietaire", ""),
       TexteServeur(u"SupSvcWTDOptionsEchecModificationProprietaireNonAdmin")},
      {"ModifierCodeTDOption", Element("ACode", "t1"), ""},
  };
  for (const Cas& c : refus) EXPECT_EQ(Td(c.Operation, cle + c.Arguments).Faute, c.Faute) << c.Operation;
  EXPECT_EQ(Invocations(), avant);
  EXPECT_EQ(Td("CodeTDOption", cle).Valeur(), "T1");

  EXPECT_TRUE(Td("ModifierMHJTDOption", cle + Element("AMHJ", "3h00")).Succes);
  EXPECT_EQ(Td("MHJTDOption", cle + Element("ASeparateur", ":")).Valeur(), "3:00");
  // An empty separator gives the hour letter, as for subjects. The value behind "3h00" is a number
  // of half-hour places, so the comparison with the data server on the next line is made on that
  // number.
  EXPECT_EQ(Td("MHJTDOption", cle + "<ASeparateur></ASeparateur>").Valeur(), "3h00");
  EXPECT_EQ(RessourceAuServeur(t1).MaxHeuresJour, B()->XiRessource()->GetArticle(t1)->FContenu.MaxHeuresJour);
  EXPECT_TRUE(Td("ModifierMHJTDOption", cle + "<AMHJ></AMHJ>").Succes);
  EXPECT_EQ(RessourceAuServeur(t1).MaxHeuresJour, 0u);

  // A personal subject: M to M2 is read back and listed, M to M removes it,
  // again calls nothing.
  const uint32_t m = Matiere("Mathématiques", "M0001"), m2 = Matiere("Français", "M0002");
  ASSERT_TRUE(m && m2);
  // Replaces subject m by APerso for this TD group. Giving m itself removes the replacement, and
  // repeating that is a request that changes nothing.
  const auto personnaliser = [&](uint32_t APerso) {
    return Td("ModifierPersonnalisationMatiereTDOption", cle + Arg("AMatiere", m) + Arg("AMatierePerso", APerso));
  };
  EXPECT_TRUE(personnaliser(m2).Succes);
  EXPECT_EQ(Td("PersonnalisationMatiereTDOption", cle + Arg("AMatiere", m)).Valeur(), std::to_string(m2));
  EXPECT_EQ(Td("TableauDeMatierePersonnaliseeTDOption", cle).Valeurs, Textes({m}));
  EXPECT_TRUE(personnaliser(m).Succes);
  EXPECT_EQ(Td("PersonnalisationMatiereTDOption", cle + Arg("AMatiere", m)).Valeur(), std::to_string(m));
  const uint32_t apres = Invocations();
  EXPECT_TRUE(personnaliser(m).Succes);
  EXPECT_EQ(Invocations(), apres);

  // TD groups come in the order of their partitions' names, "Langues" before "Sport", and the
  // option comes last with its unnamed partition. Sorting on the name alone as text would have put
  // the empty name first.
  EXPECT_EQ(Td("TrierTableauDeTDOptionsParPromotionEtPartition", Cles("TZvSvcWCleTDOption", {o1, t3, t1})).Valeurs,
            Textes({t1, t3, o1}));
}

// A user whose group has every right but the creation of TD groups, added
// to the data server's users before the web service loads.
class TDOptionsSansDroitParHttp : public TDOptionsParHttp {
 protected:
  TypeIdentifiantsServeurDemo Identifiants() const override { return {u"SANSTD", u"sanstd"}; }
  void AvantChargement() override {
    TBaseXiUtilisateurs& base = *serveur->Utilisateurs().BaseXi();
    TypeGroupeUtilisateurs g;
    base.FXiGroupeUtilisateurs->InitialiserArticle(g);
    g.Ident = base.FXiGroupeUtilisateurs->GetIdentValide();
    g.Nom = u"Sans TD";
    g.Autorisations = GA_Modif;
    // Starts from the complete set and looks the right up by the member it belongs to, not by a
    // number. The bit arithmetic is that of the other restricted user: byte c.Droit / 8, bit
    // c.Droit % 8. The result is then written into the group's bytes.
    TypeDroits droits = DroitsEnsembleComplet();
    for (const TypeChampDroit& c : KChampsDroits)
      if (c.Champ == &TypeDroitsFonctionnels::CreationDeTD)
        droits.Octets[c.Droit / 8] &= static_cast<uint8_t>(~(1u << (c.Droit % 8)));
    DroitsVersOctets(droits, g.Droits);
    const uint32_t groupe = base.FXiGroupeUtilisateurs->CreerCS(g);
    // The group exists by now and its number is passed on. The user joins the demonstration's
    // profile, the one the web service serves.
    AjouterUtilisateurServeur(serveur->Utilisateurs(), u"SANSTD", u"sanstd", groupe,
                              serveur->UtilisateursDemonstration().Profil);
  }
};

TEST_F(TDOptionsSansDroitParHttp, ARefusedCreationChangesNeitherSide) {
  const uint32_t promotion = Cle("AccederPromotionParNomEtCode", "Classe 0001", "C0001", KPromotions);
  ASSERT_NE(promotion, 0u);
  // Creating the partition succeeds with the same user, since the right taken away concerns TD
  // groups. This gives the refused creation a valid partition, so nothing else in the request can
  // be the cause.
  const uint32_t p = Nouveau("CreerPartitionDeLaPromotion", Arg("APromotion", promotion) + Element("ANom", "Sport"));
  ASSERT_NE(p, 0u);
  const uint32_t copie = B()->XiRessource()->NombreArticles(), auServeur = S()->XiRessource()->NombreArticles();
  EXPECT_EQ(Td("CreerTD", Arg("APartition", p) + Element("ANom", "TD 0009") + Element("ACode", "T9")).Faute,
            TexteServeur(u"SupSvcWTDOptionsCreationTDImpossible_DSS", {p, Chaine(u"TD 0009"), Chaine(u"T9")}));
  EXPECT_EQ(B()->XiRessource()->NombreArticles(), copie);
  EXPECT_EQ(S()->XiRessource()->NombreArticles(), auServeur);
}

// --- The TD groups' and options' relations, over the same fixture with
// T1-T3 made mandatory (a link with an option never is), a grouping G and a
// simple course K of the school on weeks 3 and 4 ---

TEST_F(TDOptionsParHttp, RelationsReadBothWaysAndTheirChangesReachBothSides) {
  Creer();
  ASSERT_FALSE(HasFatalFailure());
  // T1 was linked to T3 when it was created; the link becomes mandatory.
  ServiceRessourceAjouterLien(t1, t3, true, B());
  bool obligatoire = false;
  ASSERT_TRUE(ExisteLienEntreParties(t1, t3, obligatoire, B()) && obligatoire);
  const uint32_t g = CreerGroupe(u"G0098", u"Groupe 0098", 0, B());
  ASSERT_NE(g, 0u);
  const std::string groupe = Arg("ARegroupement", g);

  // Promotion, partition (TD groups alone), groupings.
  EXPECT_EQ(Td("PartitionTD", Arg("ATD", o1)).Faute,
            Compose({u"SupSvcWTDOptionsUnTDInvalide", u"SupSvcWTDOptionsDeuxTDInvalides",
                     u"SupSvcWTDOptionsTroisTDInvalides"},
                    {o1}));
  EXPECT_EQ(Td("PartitionTD", Arg("ATD", t3)).Valeur(), std::to_string(s));
  EXPECT_EQ(Td("PromotionTDOption", Arg("ATDOption", o2)).Valeur(), std::to_string(a));
  // The answer is expected in key order, and the keys are sorted as numbers because they are texts
  // here. The list mixes TD groups and options, which share the same numbering.
  std::vector<std::string> parties = Textes({t1, t2, t3, o1, o2});
  std::sort(parties.begin(), parties.end(), [](const std::string& x, const std::string& y) {
    return std::stoul(x) < std::stoul(y);
  });
  EXPECT_EQ(Td("TDOptionsPromotion", Arg("APromotion", a)).Valeurs, parties);
  uint32_t avant = Invocations();
  EXPECT_TRUE(Td("AjouterTDOptionAuRegroupement", Arg("ATDOption", t1) + groupe).Succes);
  EXPECT_GT(Invocations(), avant);
  avant = Invocations();
  EXPECT_TRUE(Td("AjouterTDOptionAuRegroupement", Arg("ATDOption", t1) + groupe).Succes);
  EXPECT_EQ(Invocations(), avant);
  EXPECT_EQ(Td("TDOptionsRegroupement", groupe).Valeurs, Textes({t1}));
  EXPECT_EQ(Td("RegroupementsTDOption", Arg("ATDOption", t1)).Valeurs, Textes({g}));
  // The relation is directed, with the grouping first and the TD group second, and both numbers
  // have to be translated for the data server.
  EXPECT_TRUE(AccederRelationRessources(AuServeur(B()->XiRessource(), S()->XiRessource(), g),
                                        AuServeur(B()->XiRessource(), S()->XiRessource(), t1), S()));

  // Weeks in a course: checked before any call, then on both sides.
  TXiCours* cours = B()->XiCours();
  uint32_t k = 0;
  for (uint32_t n : cours->NumerosArticles()) {
    const TypeCours& c = cours->GetArticle(n)->FContenu;
    if (!k && c.ParenteCours == CoursSimple && c.DomaineCours.Contient(3) && c.DomaineCours.Contient(4)) k = n;
  }
  ASSERT_NE(k, 0u);
  const std::string dansLeCours = Arg("ATDOption", t2) + Arg("ACours", k);
  const auto semaines = [](std::initializer_list<uint32_t> ASemaines) {
    std::string r = "<ADomaine>";
    for (const uint32_t w : ASemaines) r += Element("TZvSvcWSemaine", std::to_string(w));
    return r + "</ADomaine>";
  };
  avant = Invocations();
  EXPECT_EQ(Td("ModifierDomaineTDOptionDansLeCours", dansLeCours + semaines({53})).Faute,
            Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
  EXPECT_EQ(Invocations(), avant);
  EXPECT_TRUE(Td("ModifierDomaineTDOptionDansLeCours", dansLeCours + semaines({3, 4})).Succes);
  EXPECT_EQ(Td("DomaineTDOptionDansLeCours", dansLeCours).Valeurs, (std::vector<std::string>{"3", "4"}));
  const std::vector<std::string> dansK = Td("TDOptionsCours", Arg("ACours", k)).Valeurs;
  EXPECT_NE(std::find(dansK.begin(), dansK.end(), std::to_string(t2)), dansK.end());
  // T2 was created by this test, so this course is the only one it can be in and the whole list
  // can be compared. The list of the course's own groups is searched instead, because the course
  // may have others.
  EXPECT_EQ(Td("CoursTDOption", Arg("ATDOption", t2)).Valeurs, Textes({k}));
  const TCardinalDynArray relations = S()->XiRelationCours()->NumerosArticlesDeCoursEtRessource(
      AuServeur(B()->XiCours(), S()->XiCours(), k), AuServeur(B()->XiRessource(), S()->XiRessource(), t2));
  ASSERT_EQ(relations.size(), 1u);
  const TypeDomaine auServeur = S()->XiRelationCours()->GetArticle(relations[0])->FContenu.DomaineRelation;
  EXPECT_TRUE(auServeur.Contient(3) && auServeur.Contient(4) && !auServeur.Contient(5));

  // Links: an existing one adds nothing, a mandatory one is never taken
  // off, an optional one comes and goes on both sides.
  const auto paire = [](uint32_t AR1, uint32_t AR2) { return Arg("ATDOption1", AR1) + Arg("ATDOption2", AR2); };
  avant = Invocations();
  // The value returned tells whether something changed. Adding a link that exists gives false, and
  // so does removing a mandatory one. The second request names the pair the other way round, since
  // a link has no direction.
  EXPECT_EQ(Td("AjouterLien", paire(t1, t3)).Valeur(), "false");
  EXPECT_EQ(Td("EnleverLien", paire(t3, t1)).Valeur(), "false");
  EXPECT_EQ(Invocations(), avant);
  EXPECT_EQ(Td("TDOptionsSontLies", paire(t3, t1)).Valeur(), "true");
  EXPECT_EQ(Td("AjouterLien", paire(t2, o2)).Valeur(), "true");
  // Asks the data server's base about a pair given in the copy's numbers, whichever kind of link
  // it is. It is used after the addition and again after the removal.
  const auto lieAuServeur = [&](uint32_t AR1, uint32_t AR2) {
    return ExisteLienEntreParties(AuServeur(B()->XiRessource(), S()->XiRessource(), AR1),
                                  AuServeur(B()->XiRessource(), S()->XiRessource(), AR2), S());
  };
  EXPECT_TRUE(lieAuServeur(t2, o2));
  EXPECT_EQ(Td("TDOptionsLiesATDOption", Arg("ATDOption", o2)).Valeurs, Textes({t2}));
  EXPECT_EQ(Td("EnleverLien", paire(t2, o2)).Valeur(), "true");
  EXPECT_EQ(Td("TDOptionsSontLies", paire(t2, o2)).Valeur(), "false");
  EXPECT_FALSE(lieAuServeur(t2, o2));

  // Timetables: one text per key in key order, none for none, an invalid
  // key refused.
  const auto ical = [&](std::initializer_list<uint32_t> ACles) {
    // Builds the long list of parameters of this operation: the keys, the weeks, seven flags set
    // to false and seven text formats set to 1. Only the keys vary between the calls, so a
    // difference in the results can come from nothing else.
    std::string r = Cles("TZvSvcWCleTDOption", ACles) + semaines({3, 4});
    for (const char* drapeau : {"AAvecFuseauHoraire", "AAvecDateSeances", "AAvecType", "AAvecPonderation",
                                "AAvecMemo", "AAvecEffectif", "AAvecSites"})
      r += Element(drapeau, "false");
    for (const char* masque : {"AFormatTexteMatiere", "AFormatTexteEnseignants", "AFormatTexteRegroupements",
                               "AFormatTextePromotions", "AFormatTexteAutresTD", "AFormatTexteAutresOptions",
                               "AFormatTexteSalles"})
      r += Element(masque, "1");
    return Td("IcalEmploiDuTempsTableauDeTDOptions",
              r + Element("AAvecCoursDeLaPromotion", "true") + Element("AAvecCoursDesTDOptionsLies", "false"));
  };
  EXPECT_TRUE(ical({}).Valeurs.empty());
  const TypeReponse textes = ical({t2, t3, t2});
  // Three keys give three texts although one is repeated. The first and the last are the same
  // group's and must be identical, which also shows that the answer follows the order of the
  // request.
  ASSERT_EQ(textes.Valeurs.size(), 3u) << textes.Faute;
  EXPECT_EQ(textes.Valeurs[0], textes.Valeurs[2]);
  // Looking for the text backwards from position 0 can only find it at the very start, so a result
  // of 0 means "begins with".
  EXPECT_EQ(textes.Valeurs[0].rfind("BEGIN:VCALENDAR", 0), 0u);
  EXPECT_EQ(ical({t2, 999999}).Faute,
            Compose({u"SupSvcWTDOptionsUnTDOptionInvalide", u"SupSvcWTDOptionsDeuxTDOptionsInvalides",
                     u"SupSvcWTDOptionsTroisTDOptionsInvalides"},
                    {999999}));
}

// A teacher's daily maximum, yearly contribution, a subject taught and his
// weeks in a course on both sides; values and weeks refused, and no weeks
// for a teacher not in the course, make no call.
TEST_F(DonneesParHttp, TeachersHoursSubjectsAndWeeksReachBothSides) {
  constexpr const char* KEnseignants = "IZvSvcWEnseignants";
  const TypeReponse tous = Appeler("TousLesEnseignants", {}, KEnseignants);
  ASSERT_FALSE(tous.Valeurs.empty()) << tous.Faute;
  const uint32_t t = static_cast<uint32_t>(std::stoul(tous.Valeurs[0]));
  TXiRessource* copie = B()->XiRessource();
  const uint32_t s = AuServeur(copie, S()->XiRessource(), t);
  ASSERT_NE(s, 0u);
  const std::string cle = Arg("AEnseignant", t);
  const std::string tableau =
      "<ATableau><TZvSvcWCleEnseignant>" + std::to_string(t) + "</TZvSvcWCleEnseignant></ATableau>";

  const uint32_t avant = Invocations();
  // 1h15 is well written but is not a whole number of half hours. The 12h75 below is badly
  // written, as minutes stop at 59. The two requests have different faults and neither is sent.
  EXPECT_EQ(Appeler("ModifierMHJEnseignant", cle + Element("AMHJ", "1h15"), KEnseignants).Faute,
            Texte(u"SupSvcWMatieresMHNonCompatiblepasHoraire"));
  EXPECT_EQ(Appeler("ModifierApportAnnuelEnseignant", cle + Element("AApportAnnuel", "12h75"), KEnseignants).Faute,
            Texte(u"SupSvcWMatieresMHChampMalForme"));
  EXPECT_EQ(Invocations(), avant);
  const TypeReponse mhj = Appeler("ModifierMHJEnseignant", cle + Element("AMHJ", "3h00"), KEnseignants);
  ASSERT_TRUE(mhj.Succes) << mhj.Faute;
  // 3h00 is six half-hour places.
  EXPECT_EQ(copie->GetArticle(t)->FContenu.MaxHeuresJour, 6u);
  EXPECT_EQ(S()->XiRessource()->GetArticle(s)->FContenu.MaxHeuresJour, 6u);
  EXPECT_EQ(Appeler("MHJTableauDEnseignants", tableau + Element("ASeparateur", ":"), KEnseignants).Valeurs,
            std::vector<std::string>{"3:00"});
  const TypeReponse apport =
      Appeler("ModifierApportAnnuelEnseignant", cle + Element("AApportAnnuel", "12h20"), KEnseignants);
  ASSERT_TRUE(apport.Succes) << apport.Faute;
  // The yearly contribution is kept in hundredths of an hour: 12h20 is 12.333 hours, stored as
  // 1233. Reading it must turn this back into 20 minutes, although 33 hundredths are only 19.8 of
  // them, so the conversion has to round.
  EXPECT_EQ(copie->GetArticle(t)->FContenu.QuotiteService, 1233);
  EXPECT_EQ(S()->XiRessource()->GetArticle(s)->FContenu.QuotiteService, 1233);
  EXPECT_EQ(Appeler("ApportAnnuelEnseignant", cle + Element("ASeparateur", ""), KEnseignants).Valeur(), "12h20");

  // A subject the teacher does not teach: added, then removed, on both sides.
  const auto enseignees = [&] { return Appeler("MatieresEnseignant", cle, KEnseignants).Valeurs; };
  uint32_t m = 0;
  // Looks for a real subject that the teacher does not yet teach, so that the addition is a change
  // and the removal brings back the original state. Nothing is modified while searching.
  for (const uint32_t n : B()->XiMatiere()->NumerosArticles()) {
    const std::vector<std::string> v = enseignees();
    if (n != B()->XiMatiere()->FNumeroArticleVide && std::find(v.begin(), v.end(), std::to_string(n)) == v.end()) {
      m = n;
      break;
    }
  }
  ASSERT_NE(m, 0u);
  const uint32_t ms = AuServeur(B()->XiMatiere(), S()->XiMatiere(), m);
  const auto auServeur = [&] {
    // The data server's list is asked for with the teacher genre as well as the resource, and is
    // searched for the translated subject number.
    const std::vector<uint32_t> v =
        S()->XiRelationRessourceMatiere()->NumerosMatieresDeGenreEtRessource(TypeGenreRessource::Professeur, s);
    return std::find(v.begin(), v.end(), ms) != v.end();
  };
  const std::string matiere = cle + Arg("AMatiere", m);
  const TypeReponse ajout = Appeler("AjouterMatiereEnseignant", matiere, KEnseignants);
  ASSERT_TRUE(ajout.Succes) << ajout.Faute;
  std::vector<std::string> v = enseignees();
  EXPECT_NE(std::find(v.begin(), v.end(), std::to_string(m)), v.end());
  EXPECT_TRUE(auServeur());
  const TypeReponse retrait = Appeler("EnleverMatiereEnseignant", matiere, KEnseignants);
  ASSERT_TRUE(retrait.Succes) << retrait.Faute;
  v = enseignees();
  EXPECT_EQ(std::find(v.begin(), v.end(), std::to_string(m)), v.end());
  EXPECT_FALSE(auServeur());

  // A course without the teacher whose weeks hold weeks 3 and 4.
  TXiCours* cours = B()->XiCours();
  uint32_t k = 0;
  for (uint32_t rang = 1; rang <= cours->NombreArticles() && !k; ++rang) {
    const uint32_t n = cours->FIndexCreation->NumeroDuRang(rang);
    const TypeCours& c = cours->GetArticle(n)->FContenu;
    // The course must not include the teacher yet. This is what makes the request with no weeks,
    // below, one that changes nothing and so one that is not sent.
    if (c.ParenteCours == CoursSimple && c.DomaineCours.Contient(3) && c.DomaineCours.Contient(4) &&
        PremiereRelationCoursDeRessourceEtCours(t, n, B()) == 0)
      k = n;
  }
  ASSERT_NE(k, 0u);
  const std::string dans = cle + Arg("ACours", k);
  const auto semaines = [](std::initializer_list<uint32_t> ASemaines) {
    std::string r = "<ADomaine>";
    for (const uint32_t w : ASemaines) r += "<TZvSvcWSemaine>" + std::to_string(w) + "</TZvSvcWSemaine>";
    return r + "</ADomaine>";
  };
  EXPECT_TRUE(Appeler("DomaineEnseignantDansLeCours", dans, KEnseignants).Valeurs.empty());
  const uint32_t avantSemaines = Invocations();
  // Giving an empty set of weeks to a teacher who is not in the course succeeds and creates no
  // relation. It shares its invocation count with the refusal of week 53 on the next line.
  EXPECT_TRUE(Appeler("ModifierDomaineEnseignantDansLeCours", dans + semaines({}), KEnseignants).Succes);
  EXPECT_EQ(Appeler("ModifierDomaineEnseignantDansLeCours", dans + semaines({53}), KEnseignants).Faute,
            Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
  EXPECT_EQ(Invocations(), avantSemaines);
  const TypeReponse misDans = Appeler("ModifierDomaineEnseignantDansLeCours", dans + semaines({3, 4}), KEnseignants);
  ASSERT_TRUE(misDans.Succes) << misDans.Faute;
  EXPECT_EQ(Appeler("DomaineEnseignantDansLeCours", dans, KEnseignants).Valeurs, (std::vector<std::string>{"3", "4"}));
  const uint32_t ks = AuServeur(cours, S()->XiCours(), k);
  const uint32_t relation = PremiereRelationCoursDeRessourceEtCours(s, ks, S());
  ASSERT_NE(relation, 0u);
  TypeDomaine attendu;
  attendu.Inclure(3);
  attendu.Inclure(4);
  EXPECT_EQ(S()->XiRelationCours()->GetArticle(relation)->FContenu.DomaineRelation, attendu);

  // Extraction marks stay in the working copy: nothing goes to the data
  // server, and the valid key is marked although another is refused.
  const uint32_t avantMarques = Invocations();
  EXPECT_EQ(Appeler("ExtraireTableauDEnseignants",
                    "<ATableau><TZvSvcWCleEnseignant>" + std::to_string(t) +
                        "</TZvSvcWCleEnseignant><TZvSvcWCleEnseignant>999999</TZvSvcWCleEnseignant></ATableau>" +
                        Element("ASontExtraits", "true"),
                    KEnseignants)
                .Faute,
            Compose({u"SupSvcWEnseignantsUnEnseignantInvalide", u"SupSvcWEnseignantsDeuxEnseignantsInvalides",
                     u"SupSvcWEnseignantsTroisEnseignantsInvalides"},
                    {999999}));
  // The mark is held by the teacher's relation with itself (the small
  // school's teachers have none, the demonstration school's have one).
  const bool relationPropre = AccederRelationRessources(t, t, B());
  // The expected value is computed from the data and not fixed, as the mark has nowhere to be
  // stored when the teacher has no relation with itself. In that case the request still succeeds
  // for that key but reads back as false.
  EXPECT_EQ(Appeler("EnseignantEstExtrait", cle, KEnseignants).Valeur(), relationPropre ? "true" : "false");
  EXPECT_EQ(Invocations(), avantMarques);
}

namespace {

// The students: the small school does not manage students one by one, the
// demonstration school does (1 000 students, the first born on 1 January
// 2005).
class EtudiantsParHttp : public DonneesParHttp {
 protected:
  static constexpr const char* KEtudiants = "IZvSvcWEtudiants";
  bool EcoleDeDemonstration() const override { return true; }
  TypeReponse Etudiants(const std::string& AOperation, const std::string& AParametres = {}) {
    return Appeler(AOperation, AParametres, KEtudiants);
  }
  static std::string Invalides(std::initializer_list<uint32_t> ACles) {
    // The wording depends on how many keys are invalid: one, two or more. The tests pass the
    // expected keys alone and let Compose choose.
    return Compose({u"SupSvcWEtudiantsUnEtudiantInvalide", u"SupSvcWEtudiantsDeuxEtudiantsInvalides",
                    u"SupSvcWEtudiantsTroisEtudiantsInvalides"},
                   ACles);
  }
  static std::string Tableau(std::initializer_list<uint32_t> ACles) {
    std::string r = "<ATableau>";
    for (const uint32_t k : ACles) r += "<TZvSvcWCleEtudiant>" + std::to_string(k) + "</TZvSvcWCleEtudiant>";
    return r + "</ATableau>";
  }
  // These three values identify a student. The same element names are used to create a student and
  // to find one, so one helper serves for both.
  static std::string NomPrenomDate(const std::string& ANom, const std::string& APrenom, const std::string& ADate) {
    return Element("ANom", ANom) + Element("APrenom", APrenom) + Element("ADateDeNaissance", ADate);
  }
  const TypeEleve* AuServeurDe(uint32_t AEtudiant) const {
    const auto* a = S()->XiEleve()->GetArticle(AuServeur(B()->XiEleve(), S()->XiEleve(), AEtudiant));
    return a ? &a->FContenu : nullptr;
  }
};

class EtudiantsSansGestionParHttp : public EtudiantsParHttp {
 protected:
  // Goes back to the small school, where students are not managed one by one, and inherits the
  // helpers unchanged.
  bool EcoleDeDemonstration() const override { return false; }
};

TEST_F(EtudiantsSansGestionParHttp, EveryCallIsRefused) {
  // The count is refused with a fault and is not given as 0, so a client can tell a school without
  // this management from one without students.
  EXPECT_EQ(Etudiants("NombreEtudiants").Faute, Texte(u"SupSvcWEtudiantsGestionDesactivee"));
  EXPECT_EQ(Etudiants("TousLesEtudiants").Faute, Texte(u"SupSvcWEtudiantsGestionDesactivee"));
}

TEST_F(EtudiantsParHttp, TheDemonstrationStudentsAreCountedListedAndFound) {
  EXPECT_EQ(Etudiants("NombreEtudiants").Valeur(), "1000");
  const std::vector<std::string> tous = Etudiants("TousLesEtudiants").Valeurs;
  ASSERT_EQ(tous.size(), 1000u);
  // The keys are texts, so the comparison converts them: as texts, "1000" would come before "999".
  EXPECT_TRUE(std::is_sorted(tous.begin(), tous.end(),
                             [](const std::string& a, const std::string& b) { return std::stoul(a) < std::stoul(b); }));
  const uint32_t k1 = static_cast<uint32_t>(std::stoul(tous.front()));
  const TypeEleve& e1 = B()->XiEleve()->GetArticle(k1)->FContenu;
  const std::string prenom = plat::ToUtf8(e1.Prenom.EnChaine());
  EXPECT_EQ(e1.Nom.EnChaine(), u"Martin");
  EXPECT_EQ(Etudiants("AccederEtudiantParNomPrenomEtDateDeNaissance", NomPrenomDate("Martin", prenom, "2005-01-01"))
                .Valeur(),
            tous.front());
  // The same student is asked for with the day after the birth date. The search must fail on the
  // date alone, and the fault writes that date out in full in French, with its weekday: 2 January
  // 2005 was a Sunday.
  EXPECT_EQ(Etudiants("AccederEtudiantParNomPrenomEtDateDeNaissance", NomPrenomDate("Martin", prenom, "2005-01-02"))
                .Faute,
            Texte(u"SupSvcWEtudiantsIntrouvable_SSS",
                  {Chaine(u"Martin"), e1.Prenom.EnChaine(), Chaine(u"dimanche 2 janvier 2005")}));
}

// Goes through the life of one student, created and then deleted, and ends with the marks. The
// invocation count read in the middle serves until the end of the test, so each later step has to
// add the exact number of calls expected.
TEST_F(EtudiantsParHttp, CreationDeletionAndMarksReachTheirSides) {
  // An empty first name is accepted, while an empty family name is refused further down. The sex
  // is not given, and the record is created with the value that reads as male.
  const TypeReponse cree = Etudiants("CreerEtudiant", NomPrenomDate("Roux", "", "2008-03-14"));
  ASSERT_TRUE(cree.Succes) << cree.Faute;
  const uint32_t k = static_cast<uint32_t>(std::stoul(cree.Valeur()));
  ASSERT_NE(AuServeurDe(k), nullptr);
  EXPECT_EQ(AuServeurDe(k)->Nom.EnChaine(), u"Roux");
  EXPECT_EQ(AuServeurDe(k)->InfoNaissance.Date, plat::EncodeDate(2008, 3, 14));
  EXPECT_FALSE(AuServeurDe(k)->InfoNaissance.Sexe);
  EXPECT_EQ(B()->XiEleve()->GetArticle(k)->FContenu.Nom.EnChaine(), u"Roux");
  EXPECT_EQ(Etudiants("SexeEtudiant", Element("AEtudiant", std::to_string(k))).Valeur(),
            plat::ToUtf8(Traduction(u"SupAffEleveM")));
  EXPECT_EQ(Etudiants("NombreEtudiants").Valeur(), "1001");
  const uint32_t avant = Invocations();
  EXPECT_EQ(Etudiants("CreerEtudiant", NomPrenomDate("", "", "2008-03-14")).Faute, Texte(u"SupSvcWEtudiantsNomVide"));
  EXPECT_EQ(Etudiants("CreerEtudiant", NomPrenomDate("Roux", std::string(26, 'e'), "2008-03-14")).Faute,
            Texte(u"SupSvcWEtudiantsPrenomTropLong_D", {25}));
  // An invalid key among them: nothing deleted, nothing sent.
  EXPECT_EQ(Etudiants("SupprimerTableauDEtudiants", Tableau({k, 999999})).Faute,
            Invalides({999999}));
  EXPECT_EQ(Invocations(), avant);
  // A repeated key is sent once.
  const uint32_t ident = B()->XiEleve()->NumeroEnIdent(k);
  const TypeReponse supprime = Etudiants("SupprimerTableauDEtudiants", Tableau({k, k}));
  EXPECT_TRUE(supprime.Succes) << supprime.Faute;
  // One call in all since the count was read: the refusals before it sent nothing, and the
  // repeated key was reduced to one.
  EXPECT_EQ(Invocations(), avant + 1);
  EXPECT_EQ(B()->XiEleve()->IdentEnNumero(ident), 0u);
  EXPECT_EQ(S()->XiEleve()->IdentEnNumero(ident), 0u);

  // The marks: in the working copy only, the valid keys marked before the
  // invalid one is raised.
  const uint32_t e1 = static_cast<uint32_t>(std::stoul(Etudiants("TousLesEtudiants").Valeur()));
  EXPECT_EQ(Etudiants("ExtraireTableauDEtudiants", Tableau({e1, 999999}) + Element("ASontExtraits", "true")).Faute,
            Invalides({999999}));
  // The mark is set in the copy and not on the data server, which is the expected difference
  // between the two sides here. The count at the end of the test is still the one after the
  // deletion.
  EXPECT_TRUE(B()->XiEleve()->GetArticle(e1)->FContenu.EstExtrait);
  EXPECT_FALSE(AuServeurDe(e1)->EstExtrait);
  EXPECT_EQ(Etudiants("EtudiantEstExtrait", Element("AEtudiant", std::to_string(e1))).Valeur(), "true");
  EXPECT_EQ(Invocations(), avant + 1);
}

}  // namespace

// The rooms over the demonstration school, whose rooms "Salle 0001", "0003"
// and "0005" are groups of two holding the room after them.
class SallesRelationsParHttp : public DonneesParHttp {
 protected:
  static constexpr const char* KSalles = "IZvSvcWSalles";
  bool EcoleDeDemonstration() const override { return true; }
  TypeReponse Salles(const std::string& AOperation, const std::string& AParametres = {}) {
    return Appeler(AOperation, AParametres, KSalles);
  }
  // The school's room "Salle 00NN" (code "S00NN").
  uint32_t Salle(int ANumero) {
    // Four digits padded with zeros, so 7 gives "0007" and the room is looked up as "Salle 0007"
    // with the code "S0007".
    char nom[16];
    std::snprintf(nom, sizeof nom, "%04d", ANumero);
    return Cle("AccederSalleParNomEtCode", std::string("Salle ") + nom, std::string("S") + nom, KSalles);
  }
  uint32_t AuServeurDe(uint32_t ASalle) const { return AuServeur(B()->XiRessource(), S()->XiRessource(), ASalle); }
  // Two keys with their element names, for the operations that relate a room to a group. The names
  // are passed in because the two rooms play different parts in the request.
  static std::string Deux(const std::string& ANom1, uint32_t ACle1, const std::string& ANom2, uint32_t ACle2) {
    return Arg(ANom1, ACle1) + Arg(ANom2, ACle2);
  }
};

TEST_F(SallesRelationsParHttp, ARoomPutIntoAGroupReachesBothSidesAndTheUnchangedCallNothing) {
  // Rooms 1 to 6 are in the groups of the demonstration; 9, 10 and 11 are free. Putting 10 into 9
  // is therefore a real change, and 11 can stand for a room that belongs to no group.
  const uint32_t s9 = Salle(9), s10 = Salle(10), s11 = Salle(11);
  ASSERT_NE(s9 * s10 * s11, 0u);
  // The number of rooms is raised to 3 first, which makes room 9 a group that can take others. The
  // addition below depends on this step.
  const TypeReponse nombre = Salles("ModifierNombreSallesMaxSalle", Arg("ASalle", s9) + Element("ANombreMaxSalles", "3"));
  ASSERT_TRUE(nombre.Succes) << nombre.Faute;
  EXPECT_EQ(B()->XiRessource()->GetArticle(s9)->FContenu.NombreSalles, 3u);
  EXPECT_EQ(S()->XiRessource()->GetArticle(AuServeurDe(s9))->FContenu.NombreSalles, 3u);
  const std::string dans = Deux("ASalle", s10, "AGroupeDeSalles", s9);
  const TypeReponse ajout = Salles("AjouterSalleAuGroupeDeSalles", dans);
  ASSERT_TRUE(ajout.Succes) << ajout.Faute;
  EXPECT_EQ(Salles("GroupeDeSallesSalle", Arg("ASalle", s10)).Valeur(), std::to_string(s9));
  EXPECT_EQ(Salles("SallesGroupeDeSalles", Arg("AGroupeDeSalles", s9)).Valeurs,
            std::vector<std::string>{std::to_string(s10)});
  EXPECT_TRUE(AccederRelationRessources(AuServeurDe(s9), AuServeurDe(s10), S()));
  // Already in it, or not in it: no call.
  const uint32_t avant = Invocations();
  // Adding a room that is already in the group and removing one that never was both succeed
  // without a call. Room 11 is used for the second so that room 10 stays in place for the end of
  // the test.
  EXPECT_TRUE(Salles("AjouterSalleAuGroupeDeSalles", dans).Succes);
  EXPECT_TRUE(Salles("EnleverSalleDuGroupeDeSalles", Deux("ASalle", s11, "AGroupeDeSalles", s9)).Succes);
  EXPECT_EQ(Invocations(), avant);
  const std::string tableau = "<ATableau><TZvSvcWCleSalle>999999</TZvSvcWCleSalle><TZvSvcWCleSalle>" +
                              std::to_string(s11) + "</TZvSvcWCleSalle></ATableau>";
  // The array holds an unknown key and a room without a group. Only the unknown key is reported,
  // so the validity of the keys is settled before their groups are looked for. The next request
  // sends the room alone and receives the other fault.
  EXPECT_EQ(Salles("GroupesDeSallesTableauDeSalles", tableau).Faute,
            Compose({u"SupSvcWSallesUneSalleInvalide", u"SupSvcWSallesDeuxSallesInvalides",
                     u"SupSvcWSallesTroisSallesInvalides"},
                    {999999}));
  EXPECT_EQ(Salles("GroupesDeSallesTableauDeSalles",
                   "<ATableau><TZvSvcWCleSalle>" + std::to_string(s11) + "</TZvSvcWCleSalle></ATableau>")
                .Faute,
            Compose({u"SupSvcWSallesUneSalleSansGroupe", u"SupSvcWSallesDeuxSallesSansGroupe",
                     u"SupSvcWSallesTroisSallesSansGroupe"},
                    {s11}));
  // Taken out again, on both sides.
  const TypeReponse retrait = Salles("EnleverSalleDuGroupeDeSalles", dans);
  ASSERT_TRUE(retrait.Succes) << retrait.Faute;
  EXPECT_TRUE(Salles("SallesGroupeDeSalles", Arg("AGroupeDeSalles", s9)).Valeurs.empty());
  EXPECT_FALSE(AccederRelationRessources(AuServeurDe(s9), AuServeurDe(s10), S()));
}

TEST_F(SallesRelationsParHttp, AnUnchangedCodeCallsNothingAndACapacityReachesBothSides) {
  const uint32_t g1 = Salle(1), s7 = Salle(7);
  ASSERT_NE(g1 * s7, 0u);
  // The code compared ignoring case: nothing to send.
  const uint32_t avant = Invocations();
  // The code differs by its case alone, so the request succeeds and changes nothing. The code read
  // afterwards is still in capitals.
  EXPECT_TRUE(Salles("ModifierCodeSalle", Arg("ASalle", g1) + Element("ACode", "s0001")).Succes);
  EXPECT_EQ(Invocations(), avant);
  EXPECT_EQ(Salles("CodeSalle", Arg("ASalle", g1)).Valeur(), "S0001");
  const TypeReponse capacite = Salles("ModifierCapaciteSalle", Arg("ASalle", s7) + Element("ACapacite", "40"));
  ASSERT_TRUE(capacite.Succes) << capacite.Faute;
  EXPECT_EQ(Salles("CapaciteSalle", Arg("ASalle", s7)).Valeur(), "40");
  EXPECT_EQ(B()->XiRessource()->GetArticle(s7)->FContenu.EffectifSaisi, 40u);
  EXPECT_EQ(S()->XiRessource()->GetArticle(AuServeurDe(s7))->FContenu.EffectifSaisi, 40u);
}

// A group of rooms can be in one course several times, each occurrence having its own weeks and
// being addressed by its rank. The test adds three of them in order, with two refused ranks on the
// way, and counts them on both sides at each step.
TEST_F(SallesRelationsParHttp, OccurrencesOfAGroupAreAddedByRankOnBothSides) {
  const uint32_t g = Salle(1);
  ASSERT_NE(g, 0u);
  // A course the group is not in, of three weeks at least: each occurrence
  // takes one of them.
  uint32_t k = 0;
  std::vector<uint32_t> semaines;
  // Goes through the courses until one is found without the group and with at least three weeks.
  // The weeks are kept in ascending order of the loop, and semaines is cleared for each candidate
  // so that it holds those of the chosen course alone.
  for (const std::string& c : Appeler("TousLesCours", {}, "IZvSvcWCours").Valeurs) {
    const uint32_t n = static_cast<uint32_t>(std::stoul(c));
    if (NombreRelationsCoursDeCoursEtRessource(g, n, B()) != 0) continue;
    semaines.clear();
    for (const uint32_t s : B()->XiCours()->GetArticle(n)->FContenu.DomaineCours.SemainesPresentes()) semaines.push_back(s);
    if (semaines.size() >= 3) {
      k = n;
      break;
    }
  }
  ASSERT_NE(k, 0u);
  const uint32_t gs = AuServeurDe(g), ks = AuServeur(B()->XiCours(), S()->XiCours(), k);
  // Counts the occurrences on both sides at once. Comparing the pair shows in one line that the
  // two bases agree and that the number is the expected one.
  const auto occurrences = [&] {
    return std::pair{NombreRelationsCoursDeCoursEtRessource(g, k, B()), NombreRelationsCoursDeCoursEtRessource(gs, ks, S())};
  };
  const auto domaine = [&](uint32_t ARang, std::initializer_list<uint32_t> ASemaines) {
    std::string d = "<ADomaine>";
    for (const uint32_t s : ASemaines) d += "<TZvSvcWSemaine>" + std::to_string(s) + "</TZvSvcWSemaine>";
    return Arg("ASalle", g) + Element("ARang", std::to_string(ARang)) + Arg("ACours", k) + d + "</ADomaine>";
  };
  const uint32_t avant = Invocations();
  // Rank 2 is asked for while there is no occurrence yet. The fault says that the rank must be 1,
  // a different text from the one for a gap in an existing series.
  EXPECT_EQ(Salles("ModifierDomaineSalleDansLeCours", domaine(2, {semaines[0]})).Faute,
            Texte(u"SupSvcWSallesRangDoitEtreUn_DD", {g, k}));
  EXPECT_EQ(Salles("ModifierDomaineSalleDansLeCours", domaine(1, {53})).Faute,
            Texte(u"SupSvcWCoursSemaineHorsLimites_D", {52}));
  EXPECT_EQ(Invocations(), avant);
  // Ranks 1 and 2 add the first two occurrences, each on both sides.
  for (const uint32_t rang : {1u, 2u}) {
    // Rank n takes the week at position n - 1, so the occurrences never share a week. Each step
    // must add exactly one occurrence on each side.
    const TypeReponse r = Salles("ModifierDomaineSalleDansLeCours", domaine(rang, {semaines[rang - 1]}));
    ASSERT_TRUE(r.Succes) << rang << ": " << r.Faute;
    EXPECT_EQ(occurrences(), (std::pair{rang, rang}));
  }
  EXPECT_EQ(Salles("NombreOccurencesSalleDansLeCours", Arg("ASalle", g) + Arg("ACours", k)).Valeur(), "2");
  // With two occurrences, rank 5 names the rank that would add one.
  EXPECT_EQ(Salles("ModifierDomaineSalleDansLeCours", domaine(5, {semaines[2]})).Faute,
            Texte(u"SupSvcWSallesRangIncorrect_DDD", {g, k, 3}));
  EXPECT_EQ(occurrences(), (std::pair{2u, 2u}));
  // Rank 3 adds the third.
  const TypeReponse troisieme = Salles("ModifierDomaineSalleDansLeCours", domaine(3, {semaines[2]}));
  ASSERT_TRUE(troisieme.Succes) << troisieme.Faute;
  EXPECT_EQ(occurrences(), (std::pair{3u, 3u}));
  EXPECT_EQ(Salles("DomaineSalleDansLeCours", Arg("ASalle", g) + Element("ARang", "3") + Arg("ACours", k)).Valeurs,
            std::vector<std::string>{std::to_string(semaines[2])});
  // The same weeks on both sides, occurrence by occurrence.
  for (const uint32_t rang : {1u, 2u, 3u}) {
    // AccederRelationCoursDeCoursEtRessource moves the table's cursor to the occurrence, and
    // ArticleCourant is read right after it. The copy's weeks are saved in a variable before the
    // data server's cursor is moved, then the two sets are compared.
    ASSERT_TRUE(AccederRelationCoursDeCoursEtRessource(k, g, rang, B()));
    const TypeDomaine copie = B()->XiRelationCours()->ArticleCourant.DomaineRelation;
    ASSERT_TRUE(AccederRelationCoursDeCoursEtRessource(ks, gs, rang, S()));
    EXPECT_EQ(S()->XiRelationCours()->ArticleCourant.DomaineRelation, copie) << rang;
    EXPECT_FALSE(copie.EstVide()) << rang;
  }
  // The group comes once among the rooms of the course.
  const std::vector<std::string> salles = Salles("SallesCours", Arg("ACours", k)).Valeurs;
  EXPECT_EQ(std::count(salles.begin(), salles.end(), std::to_string(g)), 1);
}

// --- The families and their rubrics, on the demonstration's school: ten
// families "Famille 001" to "Famille 010" of the kinds subjects, teachers,
// students, rooms, promotions, modules, curricula, then subjects, teachers,
// students, five rubrics each ("Valeur 001" to "Valeur 005") ---

class FamillesParHttp : public DonneesParHttp {
 protected:
  static constexpr const char* KFamilles = "IZvSvcWFamilles";
  bool EcoleDeDemonstration() const override { return true; }
  TypeReponse Familles(const std::string& AOperation, const std::string& AParametres = {}) {
    return Appeler(AOperation, AParametres, KFamilles);
  }
  static uint32_t Nombre(const TypeReponse& AReponse) {
    // Reads an answer that is a single number, either a count or a key. The failure is recorded
    // here, and 0 is returned so that the caller can go on or stop on it.
    EXPECT_TRUE(AReponse.Succes) << AReponse.Faute;
    return AReponse.Succes ? static_cast<uint32_t>(std::stoul(AReponse.Valeur())) : 0;
  }
  static std::string TableauDe(const char* AType, std::initializer_list<uint32_t> ACles) {
    std::string r = "<ATableau>";
    for (const uint32_t k : ACles) r += std::string("<") + AType + ">" + std::to_string(k) + "</" + AType + ">";
    return r + "</ATableau>";
  }
  // A rubric and the element it is given to. The element's name changes with its kind, a room or a
  // subject for instance, so it is an argument.
  static std::string Rubrique(uint32_t ARubrique, const std::string& AElement, uint32_t ACle) {
    return Arg("ARubrique", ARubrique) + Arg(AElement, ACle);
  }
  // The school's room "Salle 00NN" (code "S00NN").
  uint32_t Salle(int ANumero) {
    char nom[16];
    std::snprintf(nom, sizeof nom, "%04d", ANumero);
    return Cle("AccederSalleParNomEtCode", std::string("Salle ") + nom, std::string("S") + nom, "IZvSvcWSalles");
  }
  // The relation of the room in the rubric, on the web service's side and
  // on the data server's (0: none).
  std::pair<uint32_t, uint32_t> RelationsDeSalle(uint32_t ARubrique, uint32_t ASalle) const {
    // A rubric and a room are translated for the data server, and the family is read from each
    // side's own rubric record. The rubric must still exist on both sides, since its record is
    // dereferenced; the test therefore calls this before deleting it.
    const uint32_t rubrique = AuServeur(B()->XiSousFamille(), S()->XiSousFamille(), ARubrique);
    const uint32_t salle = AuServeur(B()->XiRessource(), S()->XiRessource(), ASalle);
    return {B()->XiRelationFamille()->NumeroArticleDElementFamilleGenreEtSousFamille(
                ASalle, B()->XiSousFamille()->GetArticle(ARubrique)->FContenu.NumeroFamille, GF_Salles, ARubrique),
            S()->XiRelationFamille()->NumeroArticleDElementFamilleGenreEtSousFamille(
                salle, S()->XiSousFamille()->GetArticle(rubrique)->FContenu.NumeroFamille, GF_Salles, rubrique)};
  }
};

TEST_F(FamillesParHttp, TheDemonstrationFamiliesAreCountedListedAndFoundByKind) {
  const std::pair<const char*, uint32_t> nombres[] = {{"Matiere", 2}, {"Enseignant", 2}, {"Promotion", 1},
                                                      {"Etudiant", 2}, {"Salle", 1},      {"Cursus", 1},
                                                      {"Module", 1}};
  // The ten families go round the seven kinds, so the first three kinds come twice and the others
  // once: 2 + 2 + 1 + 2 + 1 + 1 + 1 = 10. The name of the operation is made from the kind.
  for (const auto& [genre, n] : nombres)
    EXPECT_EQ(Nombre(Familles(std::string("NombreFamillesDuGenre") + genre)), n) << genre;
  const std::vector<std::string> matieres = Familles("ToutesLesFamillesDuGenreMatiere").Valeurs;
  ASSERT_EQ(matieres.size(), 2u);
  const uint32_t f1 = static_cast<uint32_t>(std::stoul(matieres[0])), f8 = static_cast<uint32_t>(std::stoul(matieres[1]));
  EXPECT_EQ(Familles("LibellesTableauDeFamilles", TableauDe("TZvSvcWCleFamille", {f1, f8})).Valeurs,
            (std::vector<std::string>{"Famille 001", "Famille 008"}));
  EXPECT_EQ(Nombre(Familles("AccederFamilleDeMatiereParLibelle", Element("ALibelle", "Famille 008"))), f8);
  // "Famille 001" exists, but as a family of subjects. Searched for among those of rooms it is not
  // found, and the fault gives the label with the translated name of the kind.
  EXPECT_EQ(Familles("AccederFamilleDeSalleParLibelle", Element("ALibelle", "Famille 001")).Faute,
            Texte(u"SupSvcWFamillesIntrouvable_SS", {Chaine(u"Famille 001"), Traduction(u"SupConstSalle")}));

  const std::vector<std::string> rubriques = Familles("ToutesLesRubriquesDeLaFamille", Arg("AFamille", f1)).Valeurs;
  ASSERT_EQ(rubriques.size(), 5u);
  EXPECT_EQ(Nombre(Familles("NombreRubriquesDeLaFamille", Arg("AFamille", f1))), 5u);
  std::string tableau = "<ATableau>";
  for (const std::string& r : rubriques) tableau += "<TZvSvcWCleRubrique>" + r + "</TZvSvcWCleRubrique>";
  EXPECT_EQ(Familles("LibellesTableauDeRubriques", tableau + "</ATableau>").Valeurs,
            (std::vector<std::string>{"Valeur 001", "Valeur 002", "Valeur 003", "Valeur 004", "Valeur 005"}));
  // The first subject holds F1's first rubric alone.
  const uint32_t maths = Matiere("Mathématiques", "M0001");
  EXPECT_EQ(Familles("RubriqueDeLaMatiereDeFamille", Arg("AFamille", f1) + Arg("AMatiere", maths)).Valeurs,
            std::vector<std::string>{rubriques[0]});
  // A key without family gives 0 and [], without error.
  EXPECT_EQ(Nombre(Familles("NombreRubriquesDeLaFamille", Arg("AFamille", 999999))), 0u);
  const TypeReponse aucune = Familles("ToutesLesRubriquesDeLaFamille", Arg("AFamille", 999999));
  EXPECT_TRUE(aucune.Succes) << aucune.Faute;
  EXPECT_TRUE(aucune.Valeurs.empty());
}

TEST_F(FamillesParHttp, FamiliesRubricsAndTheirRelationsReachBothSides) {
  const uint32_t s7 = Salle(7);
  ASSERT_NE(s7, 0u);
  // The label contains an accented letter, which has to survive the request, the copy and the
  // journey to the data server, where it is compared as a wide string.
  const uint32_t f = Nombre(Familles("CreerFamilleDuGenreSalle", Element("ALibelle", "Bâtiment")));
  ASSERT_NE(f, 0u);
  EXPECT_EQ(Nombre(Familles("NombreFamillesDuGenreSalle")), 2u);
  const uint32_t fs = AuServeur(B()->XiFamille(), S()->XiFamille(), f);
  ASSERT_NE(fs, 0u);
  EXPECT_EQ(S()->XiFamille()->GetArticle(fs)->FContenu.Nom.EnChaine(), u"Bâtiment");
  const TypeGenresFamilles genres = S()->XiFamille()->GetArticle(fs)->FContenu.Genres;
  // The kind is taken from the operation's name and stored as a set. Rooms must be in it, and two
  // other kinds are tested to be out.
  EXPECT_TRUE(genres.Contient(GF_Salles) && !genres.Contient(GF_Matieres) && !genres.Contient(GF_Eleves));
  const uint32_t r = Nombre(Familles("CreerRubriqueDeFamille", Arg("AFamille", f) + Element("ALibelle", "Nord")));
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Nombre(Familles("AccederRubriqueDeLaFamilleParLibelle", Arg("AFamille", f) + Element("ALibelle", "Nord"))),
            r);

  // Given to a room, then taken away, on both sides; the relation cursor
  // back where it was.
  const TypeReponse ajout = Familles("AjouterUneRubriqueALaSalle", Rubrique(r, "ASalle", s7));
  ASSERT_TRUE(ajout.Succes) << ajout.Faute;
  EXPECT_EQ(Familles("RubriqueDeLaSalleDeFamille", Arg("AFamille", f) + Arg("ASalle", s7)).Valeurs,
            std::vector<std::string>{std::to_string(r)});
  const auto [copie, serveur] = RelationsDeSalle(r, s7);
  EXPECT_NE(copie, 0u);
  EXPECT_NE(serveur, 0u);
  // The relation table has a current article that other code may be using. It is placed on article
  // 1, and after the removal it must be there again, so the operation has to restore the cursor it
  // moved.
  B()->XiRelationFamille()->AccederParNumero(1);
  const TypeReponse retrait = Familles("EnleverUneRubriqueALaSalle", Rubrique(r, "ASalle", s7));
  ASSERT_TRUE(retrait.Succes) << retrait.Faute;
  EXPECT_EQ(B()->XiRelationFamille()->NumeroArticleCourant(), 1u);
  EXPECT_EQ(RelationsDeSalle(r, s7), (std::pair{0u, 0u}));
  EXPECT_TRUE(Familles("RubriqueDeLaSalleDeFamille", Arg("AFamille", f) + Arg("ASalle", s7)).Valeurs.empty());
  // Removing a rubric that the room no longer has succeeds as well, with nothing left to remove.
  EXPECT_TRUE(Familles("EnleverUneRubriqueALaSalle", Rubrique(r, "ASalle", s7)).Succes);

  // A room's rubric given to a subject: the data server refuses it.
  const uint32_t maths = Matiere("Mathématiques", "M0001");
  // The rubric belongs to a family of rooms, so a subject cannot receive it. The rubric and the
  // subject are both valid keys, which makes the kind the sole reason for the refusal.
  EXPECT_EQ(Familles("AjouterUneRubriqueALaMatiere", Rubrique(r, "AMatiere", maths)).Faute,
            TexteServeur(u"SupSvcWFamillesEchecAjoutImcompatibilite_DD", {r, maths}));
  // A number naming no room is refused before any call.
  const uint32_t avant = Invocations();
  EXPECT_EQ(Familles("AjouterUneRubriqueALaSalle", Rubrique(r, "ASalle", 999999)).Faute,
            Compose({u"SupSvcWSallesUneSalleInvalide", u"SupSvcWSallesDeuxSallesInvalides",
                     u"SupSvcWSallesTroisSallesInvalides"},
                    {999999}));
  EXPECT_EQ(Invocations(), avant);

  // Renamed on both sides; the same label calls nothing.
  ASSERT_TRUE(Familles("ModifierLibelleRubrique", Arg("ARubrique", r) + Element("ALibelle", "Sud")).Succes);
  const uint32_t rs = AuServeur(B()->XiSousFamille(), S()->XiSousFamille(), r);
  EXPECT_EQ(S()->XiSousFamille()->GetArticle(rs)->FContenu.Nom.EnChaine(), u"Sud");
  EXPECT_EQ(Familles("LibelleRubrique", Arg("ARubrique", r)).Valeur(), "Sud");
  const uint32_t avantNom = Invocations();
  // The label sent is the one the family already has, so the request succeeds and the count does
  // not move.
  EXPECT_TRUE(Familles("ModifierLibelleFamille", Arg("AFamille", f) + Element("ALibelle", "Bâtiment")).Succes);
  EXPECT_EQ(Invocations(), avantNom);

  // A key given twice is deleted once and reported nowhere.
  const uint32_t identRubrique = B()->XiSousFamille()->NumeroEnIdent(r);
  // Both idents are read before their deletion, and the rubric goes before its family. A second
  // attempt on the repeated key would find nothing and report a fault, so success shows that the
  // repetition was removed first.
  const TypeReponse supprime = Familles("SupprimerTableauDeRubriques", TableauDe("TZvSvcWCleRubrique", {r, r}));
  EXPECT_TRUE(supprime.Succes) << supprime.Faute;
  EXPECT_EQ(B()->XiSousFamille()->IdentEnNumero(identRubrique), 0u);
  EXPECT_EQ(S()->XiSousFamille()->IdentEnNumero(identRubrique), 0u);
  const uint32_t identFamille = B()->XiFamille()->NumeroEnIdent(f);
  EXPECT_TRUE(Familles("SupprimerFamille", Arg("AFamille", f)).Succes);
  EXPECT_EQ(B()->XiFamille()->IdentEnNumero(identFamille), 0u);
  EXPECT_EQ(S()->XiFamille()->IdentEnNumero(identFamille), 0u);
  EXPECT_EQ(Nombre(Familles("NombreFamillesDuGenreSalle")), 1u);
}

// ModificationDeEleve (20) and ModificationDeSalle (23) taken away: the
// family port type checks no right of its own, and the data server's family
// services none either.
class FamillesParHttpSansDroits : public ParHttpSansDroits<FamillesParHttp> {
 protected:
  // Rights 20 and 23 are bits 4 and 7 of byte 2, so that byte becomes 0x6F. They are the rights
  // whose absence stops changes of students and rooms in the tests of those port types.
  std::vector<uint8_t> DroitsRetires() const override { return {20, 23}; }
};

TEST_F(FamillesParHttpSansDroits, RubricsAreGivenReadAndFamiliesCreatedAsByAnyUser) {
  const uint32_t s7 = Salle(7);
  ASSERT_NE(s7, 0u);
  // The fourth family of the demonstration is the one for rooms, and the third, used further down,
  // is one for students. The same labels searched for under another kind would not be found.
  const uint32_t f = Nombre(Familles("AccederFamilleDeSalleParLibelle", Element("ALibelle", "Famille 004")));
  ASSERT_NE(f, 0u);
  const std::vector<std::string> rubriques = Familles("ToutesLesRubriquesDeLaFamille", Arg("AFamille", f)).Valeurs;
  ASSERT_FALSE(rubriques.empty());
  // The last rubric is taken, and the relation is then looked for on the data server, which is
  // where a missing right would have stopped the addition.
  const uint32_t r = static_cast<uint32_t>(std::stoul(rubriques.back()));
  const TypeReponse ajout = Familles("AjouterUneRubriqueALaSalle", Rubrique(r, "ASalle", s7));
  ASSERT_TRUE(ajout.Succes) << ajout.Faute;
  EXPECT_NE(RelationsDeSalle(r, s7).second, 0u);

  const uint32_t fe = Nombre(Familles("AccederFamilleDEtudiantParLibelle", Element("ALibelle", "Famille 003")));
  ASSERT_NE(fe, 0u);
  // The first student of the copy, by article number. The rubrics read for this student must not
  // be empty, so the test also depends on the demonstration having given some to its students.
  const uint32_t etudiant = B()->XiEleve()->NumerosArticles().front();
  const TypeReponse lues = Familles("RubriqueDeLEtudiantDeFamille", Arg("AFamille", fe) + Arg("AEtudiant", etudiant));
  EXPECT_TRUE(lues.Succes) << lues.Faute;
  EXPECT_FALSE(lues.Valeurs.empty());

  // Creating a family for students succeeds although the user may not change students. The key is
  // translated to show that the family exists on the data server too.
  const uint32_t cree = Nombre(Familles("CreerFamilleDuGenreEtudiant", Element("ALibelle", "Régime")));
  ASSERT_NE(cree, 0u);
  EXPECT_NE(AuServeur(B()->XiFamille(), S()->XiFamille(), cree), 0u);
}
