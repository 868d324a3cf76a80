/*
 * Checks the configuration block against a persistence that records what the block asks of it,
 * then the splitting of file names. Each block test builds its own Bloc, acts through setters,
 * received methods or the SQL description, and compares both the fields and the recorded calls.
 * That second comparison is what tells a change that is merely stored from one that is also sent
 * or notified.
 */
#include "model/parametres/ParametresZV_Configuration.h"

#include <gtest/gtest.h>

#include "app/runtime/JournalEvenements.h"
#include "data/testing/PersistanceEspion.h"

namespace {

// A CFG block after Initialiser, with a recorder as its persistence.
struct Bloc : TestXi::TBlocEspionne<TParametresConfiguration> {
  // The space before ".bas" is deliberate: the default HTML folder is expected as "Lycee Nord",
  // with neither the extension nor that trailing space.
  Bloc() : TBlocEspionne(u"C:\\Bases\\Lycee Nord .bas") {}
  TParametresConfiguration* FConfig = FBloc;
};

TEST(ParametresConfiguration, ValeursParDefaut) {
  Bloc b;
  const TParametresConfiguration& c = *b.FConfig;
  EXPECT_EQ(c.Nom(), u"CFG");
  EXPECT_EQ(c.JoursConservationJournaux(), 5u);
  EXPECT_EQ(c.IndicatifSMSDefaut(), u"33");
  EXPECT_TRUE(c.GestionParEleves());
  EXPECT_TRUE(c.GestionEffectif());
  EXPECT_TRUE(c.OldEffectifDesCoursCalcule);
  for (bool faux : {c.LienSelonAutresClasses(), c.ModulesEtCursusActives(), c.SuiviModificationPageHTML(),
                    c.CFAActive(), c.ConserverTrace(), c.BaseConsultable})
    EXPECT_FALSE(faux);
  EXPECT_EQ(c.NomEtablissementDIZ(), u"");
  const auto aujourdhui = static_cast<uint32_t>(plat::Date().Value);
  EXPECT_EQ(c.DatesFormateurs().DateDebutFormation, aujourdhui);
  EXPECT_EQ(c.DatesFormateurs().DateDernierEnregistrement, aujourdhui);
  EXPECT_EQ(c.FichierRacineHTML(), RepertoireApplication() + u"Dossier_HTML\\Lycee Nord\\index.htm");
  // Defaults are written straight to the fields, so a freshly initialised block must have sent no
  // method.
  EXPECT_TRUE(b.FEspion->FMethodes.empty());
}

TEST(ParametresConfiguration, ExceptionsAuPatron) {
  Bloc b;
  TParametresConfiguration& c = *b.FConfig;
  std::vector<Chaine> notifications;
  struct Ecouteur {
    std::vector<Chaine>* FRecus;
    // Keeps the last element of the notified path, which is the key compared with "ACTCFA" below.
    void Recevoir(TPublisher*, TypeResteChemin AReste, void*) { FRecus->push_back(Chaine(AReste.back())); }
  } ecouteur{&notifications};
  TPublisherParametresBase publisher;
  c.SetPublisher(&publisher);
  publisher.GestionAbonnementParametreBase(true, &c, cNotifGenerique, u"",
                                           TypeCallbackNotification::De<&Ecouteur::Recevoir>(&ecouteur));
  // "+33" over "33": compared first, stored without its "+", still sent.
  c.SetIndicatifSMSDefaut(u"+33");
  EXPECT_EQ(c.IndicatifSMSDefaut(), u"33");
  // CFAActive set to its value still sends and notifies.
  c.SetCFAActive(false);
  // Opens the block's change but sends no method, so it counts in FNbVerifications and not in
  // FMethodes.
  c.SetDatesFormateurs({1, 2});
  EXPECT_EQ(c.DatesFormateurs().DateDernierEnregistrement, 2u);
  c.SetNomEtablissementDIZ(u"Lycée");
  EXPECT_EQ(b.FEspion->FMethodes, (std::vector<int32_t>{10, 3, 4}));
  // One for each of the three methods sent, plus one for the trainers' dates.
  EXPECT_EQ(b.FEspion->FNbVerifications, 4);
  EXPECT_EQ(notifications, (std::vector<Chaine>{u"ACTCFA"}));
  ASSERT_EQ(b.FEspion->FParametres.size(), 3u);
  EXPECT_EQ(static_cast<TParametreString*>(b.FEspion->FParametres[0].get())->GetValeur(), u"33");
  // The publisher is a local declared after the block and so destroyed before it; detaching here
  // keeps the block from holding a dangling pointer.
  c.SetPublisher(nullptr);
}

TEST(ParametresConfiguration, ChangementsRecus) {
  Bloc b;
  TParametresConfiguration& c = *b.FConfig;
  // A received method goes through the ordinary setter, which would send it out again if the block
  // were not handled locally.
  b.FEspion->FLocale = true;
  auto* d = Creer<TDictionnaireParametres>();
  d->SetValeur(u"", TParametresBase::MakeCardinal(9));
  c.TraiterCommandeModification(9, *d);
  EXPECT_EQ(c.JoursConservationJournaux(), 9u);
  Liberer(d);
  d = Creer<TDictionnaireParametres>();
  d->SetValeur(u"", TParametresBase::MakeBoolean(true));
  // Values on both sides of the range 0 to 10 match no entry of the list and reach
  // TraiterAutreCommande, which does nothing here.
  for (int32_t m : {11, 12, -1}) c.TraiterCommandeModification(m, *d);
  EXPECT_FALSE(c.CFAActive());
  c.TraiterCommandeModification(3, *d);
  EXPECT_TRUE(c.CFAActive());
  Liberer(d);
  EXPECT_TRUE(b.FEspion->FMethodes.empty());
}

TEST(ParametresConfiguration, TableSQL) {
  Bloc b;
  // Two different days, so that swapping the start and last-record columns would show.
  b.FConfig->SetDatesFormateurs({45000, 45001});
  TStructureTable s(FSSQL_Aucun);
  ASSERT_TRUE(b.FConfig->GetInfosStructure({}, s));
  EXPECT_EQ(s.NomTable, u"ZTV_PARAMETRESBASES_CONFIG");
  // The columns must exist first: the dictionary is built from the structure that
  // GetInfosStructure has just filled, and a value whose column is not found is dropped.
  b.FConfig->GetValeursStructure(TDictionnaireStructureChamp(s), 0);
  std::vector<Chaine> colonnes;
  // The HTML path depends on the application's directory, so its value is left out and its
  // declaration is checked instead.
  for (int32_t i = 0; i < s.NombreChamps(); ++i)
    if (s.Champ(i)->Nom() != u"NOMFICHIERCOMPLETHTML") colonnes.push_back(s.Champ(i)->Nom() + u"=" + s.Champ(i)->GetValeur());
  // The order is that of the settings list, with computed columns in their place among the others.
  EXPECT_EQ(colonnes, (std::vector<Chaine>{u"LIENSELONAUTRESCLASSES='non'", u"MODULESETCURSUSACTIVES='non'",
                                           u"SUIVIMODIFICATIONPAGEHTML='non'", u"ACTIVATIONCFA='non'",
                                           u"NOMETABLISSEMENTSPR=''", u"CONSERVERTRACE='non'",
                                           u"JOURSCONSERVATIONJOURNAUX=5", u"OLDEFFECTIFDESCOURSCALCULE='oui'",
                                           u"DATESFORMATEURSDEBUT=45000", u"DATESFORMATEURSDERNIERENR=45001",
                                           u"GESTIONPARELEVES='oui'", u"GESTIONEFFECTIFSAISI='oui'",
                                           u"INDICATIFSMSDEFAUT='33'", u"BASECONSULTABLE='non'"}));
  EXPECT_EQ(s.GetChamp(u"NOMFICHIERCOMPLETHTML")->GetDeclaration(), u"VARCHAR (255)");
}

TEST(NomFichierComplet, PartiesDuNom) {
  struct Cas {
    const char16_t *Nom, *Extension, *Repertoire, *Disque;
  };
  // The last case has its only dot in the directory, "/x.d", which must not be taken for an
  // extension.
  for (const Cas& c : {Cas{u"C:\\a\\b.htm", u".htm", u"C:\\a", u"C:/a/b.htm"}, Cas{u"b.htm", u".htm", u"", u"b.htm"},
                       Cas{u"/x.d/fichier", u"", u"/x.d", u"/x.d/fichier"}}) {
    const TNomFichierComplet n(c.Nom);
    EXPECT_EQ(n.Extension(), c.Extension);
    EXPECT_EQ(n.Repertoire(), c.Repertoire);
    EXPECT_EQ(n.CheminDisque(), c.Disque);
  }
  EXPECT_EQ(TNomFichierCompletHTML::FichierCompletParDefaut(u"/bases/essai.bas"),
            RepertoireApplication() + u"Dossier_HTML\\essai\\index.htm");
}

}  // namespace
