/*
 * Tests the check that compares the translation keys used in C++ sources with the texts of the
 * translation tables. A sample source held in a string is scanned into uses with their place and
 * argument count; these meet a table loaded from text, and the result is a list of fault messages.
 * The last two tests take the same path with the program's own sources, scanned once for both, and
 * its embedded tables.
 */
#include "app/translation/testing/ControleClesTraduction.h"

#include <gtest/gtest.h>

#include "app/translation/RessourcesIntegrees.h"

namespace {

// A source that uses keys in every way the check knows, and in ways that
// are not uses.
constexpr std::string_view KSourceEssai = R"source(// Traduction(u"DansUnCommentaire") is not a use.
/* Neither is LeverErreurSvcW(u"DansUnBloc"). */
#include "Traduction(u\"DansUnInclude\")"
constexpr char16_t KCleTitre[] = u"EssaiTitre";
Chaine Traduction(std::u16string_view ACle);
void Afficher() {
  Montrer(plat::Format(Traduction(u"EssaiFormat"), {a, f(b, c)}), Traduction(KCleTitre));
  Montrer(Traduction(u"EssaiSimple") + u"\r\n" + u"Traduction(u\"DansUnLitteral\")");
  LeverErreurSvcW(u"EssaiErreur_D", {3});
  LeverErreurServeurSvcW(u"EssaiServeur", {"formatted with the arguments given"});
  const TypeValidateurTexteSvcW v{u"EssaiVide", nullptr, u"EssaiTropLong_D", 40};
  Objet->Traduction(u"EssaiMembre");
  Montrer(plat::Format(Traduction(u"EssaiIlisible"), arguments));
}
)source";

// One entry for each key the sample source uses, with as many placeholders as the call gives
// arguments where these can be read; the %% of EssaiSimple takes none. A use added to the sample
// needs an entry here.
constexpr std::string_view KTextesEssai =
    "<chaine cle=\"EssaiTitre\">Titre</chaine>\n"
    "<chaine cle=\"EssaiFormat\">Le %s de %d</chaine>\n"
    "<chaine cle=\"EssaiSimple\">Simple à 100 %%</chaine>\n"
    "<chaine cle=\"EssaiErreur_D\">Erreur %d</chaine>\n"
    "<chaine cle=\"EssaiServeur\">Serveur %s</chaine>\n"
    "<chaine cle=\"EssaiVide\">Vide</chaine>\n"
    "<chaine cle=\"EssaiTropLong_D\">Au plus %d caractères</chaine>\n"
    "<chaine cle=\"EssaiIlisible\">Ilisible %s</chaine>\n";

std::vector<TypeUsageCle> UsagesEssai() { return UsagesDesCles({{"essai.cpp", std::string(KSourceEssai)}}); }

std::vector<std::string> Defauts(const std::vector<TypeUsageCle>& AUsages, std::string_view ATextes) {
  TTableTraductions table;
  ChargerChainesDepuisTexte(ATextes, table);
  return DefautsDesCles(AUsages, table);
}

// The translation tables the program carries (resources/translations/).
std::string TextesLivres() {
  std::string r;
  for (const TRessourceIntegree& e : RessourcesIntegrees())
    if (e.Nom.starts_with("translations/") && e.Nom.ends_with(".xml")) r.append(e.Donnees);
  return r;
}

// The texts without the entry of that key.
std::string SansEntree(std::string ATextes, std::string_view ACle) {
  // The key is matched with its case, although the table ignores case. An unknown key gives the
  // texts back unchanged.
  const size_t debut = ATextes.find("<chaine cle=\"" + std::string(ACle) + "\">");
  if (debut == std::string::npos) return ATextes;
  const size_t fin = ATextes.find("</chaine>", debut) + std::string_view("</chaine>").size();
  return ATextes.erase(debut, fin - debut);
}

// The uses of keys in the program's own sources (scanned once).
const std::vector<TypeUsageCle>& UsagesDuProgramme() {
  static const std::vector<TypeUsageCle> u = UsagesDesCles(SourcesDuProgramme(ZV_SOURCE_DIR));
  return u;
}

}  // namespace

TEST(ControleClesTraduction, FindsTheKeysOfTheCallsTheConstantsAndTheTablesWithTheirArguments) {
  EXPECT_EQ(UsagesEssai(), (std::vector<TypeUsageCle>{
                               {u"EssaiFormat", 2, "essai.cpp:7"},
                               {u"EssaiTitre", 0, "essai.cpp:7"},
                               {u"EssaiSimple", 0, "essai.cpp:8"},
                               {u"EssaiErreur_D", 1, "essai.cpp:9"},
                               {u"EssaiServeur", 1, "essai.cpp:10"},
                               {u"EssaiVide", 0, "essai.cpp:11"},
                               {u"EssaiTropLong_D", 1, "essai.cpp:11"},
                               {u"EssaiIlisible", std::nullopt, "essai.cpp:13"},
                           }));
}

TEST(ControleClesTraduction, CountsTheArgumentsOfAFormat) {
  // A numbered placeholder counts by its index: %1:s needs 2 arguments. After %0:s a plain %s
  // takes index 1, which gives 2 again. A * takes an argument of its own: %-*s uses 2 and %.8X
  // uses 1, so 3. A percent sign that opens no placeholder gives no count rather than 0.
  const struct {
    std::u16string_view Texte;
    std::optional<int> Nombre;
  } cas[] = {
      {u"Aucun argument", 0},          {u"100 %% sûr", 0}, {u"%s et %d", 2}, {u"%1:s puis %0:s", 2},
      {u"%0:s, %0:s et %s", 2},        {u"%-*s|%.8X", 3},  {u"%.*f", 2},     {u"Pourcentage seul % ici", std::nullopt},
      {u"Fin coupée %", std::nullopt},
  };
  for (const auto& c : cas) EXPECT_EQ(NbArgumentsFormat(c.Texte), c.Nombre) << plat::ToUtf8(Chaine(c.Texte));
}

TEST(ControleClesTraduction, AFixtureWithEveryTextHasNoFaultButItsUnreadableCall) {
  EXPECT_EQ(Defauts(UsagesEssai(), KTextesEssai),
            std::vector<std::string>{"essai.cpp:13: EssaiIlisible: the call's format arguments cannot be read"});
}

TEST(ControleClesTraduction, AMissingTextAndAnArgumentMismatchAreFaults) {
  std::string textes = SansEntree(std::string(KTextesEssai), "EssaiTitre");
  const size_t p = textes.find("Le %s de %d");
  // The 11 characters of the format become a text with one placeholder, while the call still gives
  // two arguments.
  textes.replace(p, 11, "Le %s");
  std::vector<TypeUsageCle> usages = UsagesEssai();
  // The last use is the unreadable call, which would add a fault of its own.
  usages.pop_back();
  EXPECT_EQ(Defauts(usages, textes), (std::vector<std::string>{
                                         "essai.cpp:7: EssaiFormat: its text takes 1 arguments, the call gives 2",
                                         "essai.cpp:7: EssaiTitre has no text",
                                     }));
}

// The program's own sources against the tables it carries.
TEST(ControleClesTraduction, EveryKeyOfTheProgramHasATextWithTheCallsArguments) {
  const std::vector<TypeUsageCle>& usages = UsagesDuProgramme();
  // The scan sees the program: the two-argument message of the login
  // answer is among its uses.
  const bool vu = std::any_of(usages.begin(), usages.end(), [](const TypeUsageCle& u) {
    return u.Cle == u"EcrLicencesGroupeInconnu1" && u.NbArguments == 2 &&
           u.Lieu.starts_with("startup/FicheNetClient.cpp:");
  });
  // An empty scan would give no faults, and the comparison below would then pass without checking
  // anything.
  EXPECT_TRUE(vu);
  EXPECT_EQ(Defauts(usages, TextesLivres()), std::vector<std::string>{});
}

TEST(ControleClesTraduction, TheProgramsScanFailsWhenOneTextIsRemovedFromACopyOfTheTables) {
  const std::vector<TypeUsageCle>& usages = UsagesDuProgramme();
  const std::string textes = SansEntree(TextesLivres(), "EcrClientNouveauPlanningNonTrouve");
  // Stops here if the key was not in the tables, since nothing would have been removed.
  ASSERT_NE(textes, TextesLivres());
  const std::vector<std::string> defauts = Defauts(usages, textes);
  ASSERT_FALSE(defauts.empty());
  for (const std::string& d : defauts) EXPECT_TRUE(d.ends_with(": EcrClientNouveauPlanningNonTrouve has no text")) << d;
}
