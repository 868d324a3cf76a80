#include "generation/GenerateurBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/system/testing/DossierDEssai.h"
#include "data/netbase/NetXi.h"
#include "data/verification/Verification.h"
#include "data/xi/IndexXi.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"
#include "nettables/SupNetBaseServiceWeb.h"

namespace {

// Under the sanitizers the university's 1.2 million articles take minutes to
// generate, write and read twice: its load is tried in the build without
// them (the tests' Release pass).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool KSousSanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool KSousSanitizers = true;
#else
constexpr bool KSousSanitizers = false;
#endif
#else
constexpr bool KSousSanitizers = false;
#endif

// A product base and its net base, the net base freed first.
struct TBaseProduit {
  TPossede<TBaseXiZV> Base = CreerPossede<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  TPossede<TNetBaseZV> Net;
  explicit TBaseProduit(bool AServiceWeb = false) {
    if (AServiceWeb)
      Net.Remplacer(Creer<TSupNetBaseServiceWeb>(0, Base.get(), 0));
    else
      Net.Remplacer(Creer<TNetBaseZV>(0, Base.get(), 0));
  }
  ~TBaseProduit() { Net.Remplacer(); }
};

// Every message of an error tree.
std::vector<Chaine> Messages(const TRef<IErreur>& AErreur) {
  std::vector<Chaine> r;
  if (!AErreur) return r;
  r.push_back(AErreur->GetMessage());
  for (const auto& d : AErreur->Descendants()) r.push_back(d->GetMessage());
  return r;
}

// The messages of a load that say an article was lost or misread.
::testing::AssertionResult ChargementPropre(const TRef<IErreur>& AErreur) {
  for (const Chaine& m : Messages(AErreur))
    for (const char16_t* motif : {u"Erreur de convertion", u"Ident = 0", u"Erreur de création",
                                  u"Désynchronisation compteur ident"})
      if (m.find(motif) != Chaine::npos) return ::testing::AssertionFailure() << plat::ToUtf8(m);
  return ::testing::AssertionSuccess();
}

std::string Octets(TCustomNetDonnee* ADonnee) {
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  ADonnee->SerialiserTout(f.get(), nullptr);
  return flux.Octets();
}

std::string LireFichier(const std::filesystem::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The base stream as the data server sends it once inflated: the base's
// name, then the base.
std::string Flux(TNetBaseZV* ABase) {
  auto* flux = Creer<TMemoryStream>();
  TPossede<TBinaryFormatterWithSize> f(CreerPossede<TBinaryFormatterWithSize>(TEncoding::Utf8, true, flux, true));
  f->Write(ABase->NomBase());
  TRef<IErreur> e;
  ABase->EcrireBase(f.get(), e);
  EXPECT_FALSE(e) << plat::ToUtf8(e ? e->GetMessage() : Chaine());
  return flux->Octets();
}

// Loads the stream as the web service does: into its net base, the managers
// of the initial articles only looking.
TRef<IErreur> LireFlux(TNetBaseZV* ABase, const std::string& AOctets) {
  TMemoryStream flux(reinterpret_cast<const uint8_t*>(AOctets.data()), static_cast<int64_t>(AOctets.size()));
  TPossede<TBinaryFormatterWithSize> f(Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, true, &flux, false));
  Chaine nom;
  f->Read(nom);
  EXPECT_TRUE(ABase->SetNomBase(nom));
  TRef<IErreur> e;
  ABase->LireBaseDepuisStream(f.get(), e);
  return e;
}

// The tables, each article against every reference it declares.
class TVerificationReferences : public TVerificationArticle {
 public:
  void VerifierArticle(TOptionsVerificationArticle*, TRef<IErreur>& AErreur) override {
    for (TReferencement* r : FXiObj->ReferencementsInvalides(FXiObj->PointeurFenetre()))
      AErreur = GenerationErreurStandard(u"Référence invalide " + r->ToString());
  }
};
class TVerificateurReferences : public TVerificateurBase {
 public:
  TVerificateurReferences(TNetBaseZV* ANet) : TVerificateurBase(ANet->BaseXiZV()), FNet(ANet) {}

 protected:
  void DeclarerVerificateursTables() override {
    for (const TypeLigneNetBaseZV& l : LignesNetBaseZV())
      if (TNetXi* t = FNet->NetTableDeLigne(l.Numero)) {
        auto* v = Creer<TVerificateurTable>(FBaseXi, t->XiObj());
        v->AjouterVerificationArticle(Creer<TVerificationReferences>());
        DeclarerVerificateurTable(v);
      }
  }
  TNetBaseZV* FNet;
};

// The counts of the profile's table, by table, with what a base of the
// profile holds besides (the empty resources, the empty subject).
std::map<Chaine, uint32_t> ComptesAttendus(const TypeProfilBase& P) {
  return {{u"FichierExterne", P.Lettres + P.DocumentsJoints + 2},
          {u"QuotitesProfesseur", P.Professeurs},
          {u"Ressource", P.Professeurs + P.Classes + P.Groupes + P.TD + P.Options + P.Salles + 6},
          {u"Matiere", P.Matieres + 1},
          {u"Cours", P.Cours},
          {u"RelationCours", P.RelationsCours},
          {u"RelationParenteCours", P.ParentesCours},
          {u"Eleve", P.Eleves},
          {u"RelationRessourceEleve", P.RelationsRessourceEleve},
          {u"Responsable", P.Responsables},
          {u"RelationEleveResponsable", P.RelationsEleveResponsable},
          {u"AbsenceEleve", P.Absences},
          {u"Appel", P.Appels},
          {u"DisponibiliteRessource", P.DisponibilitesRessource},
          {u"DisponibiliteCours", P.DisponibilitesCours},
          {u"Famille", P.Familles},
          {u"SousFamille", P.SousFamilles},
          {u"RelationFamille", P.RelationsFamille},
          {u"DemandeReservation", P.Demandes},
          {u"DemandeReservationDestinataire", P.DemandesDestinataires},
          {u"DemandeReservationRessource", P.DemandesSalles},
          {u"DemandeReservationSousFamille", P.DemandesSousFamilles},
          {u"Cursus", P.Cursus},
          {u"Module", P.Modules},
          {u"MatiereCursus", P.MatieresCursus},
          {u"ApportCursus", P.ApportsCursus},
          {u"RessourceCursus", P.RessourcesCursus},
          {u"PersonnalisationCursus", P.PersonnalisationsCursus},
          {u"RelationCoursCursus", P.RelationsCoursCursus},
          {u"RelationCursusModule", P.RelationsCursusModule},
          {u"Programme", P.Programmes},
          {u"ProgrammeContenu", P.ContenusProgramme},
          {u"DocumentJoint", P.DocumentsJoints},
          {u"CopieUtilisateur", P.CopiesUtilisateur},
          {u"CopieGroupeUtilisateur", P.CopiesGroupe},
          {u"ProtectionCours", P.ProtectionsCours},
          {u"ProtectionRessource", P.ProtectionsRessource},
          {u"ProtectionModeleCours", P.ProtectionsModele},
          {u"Site", P.Sites},
          {u"TrajetSite", P.TrajetsSite},
          {u"ModeleCours", P.ModelesCours},
          {u"LettreEnvoyee", P.Lettres},
          {u"SMSEnvoye", P.SMS},
          {u"Lieu", P.Lieux},
          {u"Pays", P.Pays},
          {u"LibelleClasse", P.LibellesClasse},
          {u"LibelleSalle", P.LibellesSalle},
          {u"PublicationSurInternet", 1555},
          // Every class with its unnamed partition and "Langues", every TD
          // group and option in one and in relation with its class; every
          // resource with a name in relation with itself.
          {u"Partition", 2 * P.Classes},
          {u"RelationRessourcePartition", P.TD + P.Options},
          {u"RelationRessources", P.Professeurs + P.Classes + P.Groupes + 2 * (P.TD + P.Options) + P.Salles}};
}

// Every built-in article the managers look for when only looking was found.
void VerifierArticlesIntegres(TBaseXiZV* B) {
  EXPECT_NE(B->XiCivilite()->FNumeroArticleVide, 0u);
  EXPECT_NE(B->XiPonderation()->FNumeroArticleDefaut, 0u);
  EXPECT_EQ(B->XiPonderation()->FNumeroArticleDefaut, B->XiPonderation()->NumeroArticleDeValeur(36000));
  EXPECT_NE(B->XiTypologieCours()->FNumeroTypologieAucun, 0u);
  for (int g = 0; g < 6; ++g) EXPECT_NE(B->XiRessource()->FNumeroArticleVide[g], 0u) << g;
  EXPECT_NE(B->XiSite()->FNumeroSitePrincipal, 0u);
  EXPECT_NE(B->XiStatutProfesseur()->NumeroDefaut(), 0u);
  EXPECT_EQ(B->XiStatutProfesseur()->NumeroDefaut(), B->XiStatutProfesseur()->NumeroArticleDeNom(TypeChaineCourte30(u"PEG")));
  EXPECT_NE(B->XiCalendrier()->NumeroDuCalendrierParDefaut(), 0u);
  EXPECT_NE(B->XiMatiere()->FNumeroArticleVide, 0u);
  EXPECT_NE(B->XiGenreEtablissement()->FNumeroArticleVide, 0u);
  EXPECT_NE(B->XiEtablissement()->FNumeroEtablissementPrincipal, 0u);
  EXPECT_EQ(B->XiLettreType()->FArticlesPreExistants.Count(), 3);
  EXPECT_FALSE(B->XiLettreType()->FArticlesPreExistants.Contient(0));
  EXPECT_EQ(B->XiFamille()->NumeroArticleDeNom(u"CCCA"), 0u);
  // In every section, the "Genre" sections have distinct positions.
  TXiPublicationSurInternet* t = B->XiPublicationSurInternet();
  std::map<uint32_t, std::set<Chaine>> positions;
  uint32_t genres = 0;
  for (uint32_t n : t->NumerosArticles()) {
    TypePublicationSurInternet p{};
    t->TryGet(n, p);
    if (p.Nom != u"Position" || !p.IdentPere) continue;
    TypePublicationSurInternet genre{};
    t->TryGet(t->IdentEnNumero(p.IdentPere), genre);
    if (genre.Nom != u"Genre") continue;
    ++genres;
    EXPECT_TRUE(positions[genre.IdentPere].insert(p.Valeur).second) << plat::ToUtf8(p.Valeur);
  }
  EXPECT_GT(genres, 0u);
}

// Generates a profile, written to a file and to a stream, and read back
// through both roads.
class ProfilGenere : public ::testing::TestWithParam<const char16_t*> {
 protected:
  TDossierDEssai dossier;
};

TEST_P(ProfilGenere, SeChargeParFichierEtParFluxSansRienPerdreNiRienCreer) {
  const TypeProfilBase profil = *ProfilDeNom(GetParam());
  if (KSousSanitizers && profil.Nom == u"universite") GTEST_SKIP() << "the university is loaded without sanitizers";
  TBaseProduit source;
  GenererBaseProduit(source.Net.get(), profil, 1);
  const std::filesystem::path chemin = std::filesystem::path(plat::ToUtf8(dossier.Chemin("bases"))) / "Base.ztv";
  std::filesystem::create_directories(chemin.parent_path());
  EcrireBaseProduit(source.Net.get(), plat::FromUtf8(chemin.string()));
  const std::vector<TypeCompteTable> comptes = ComptesTables(source.Net.get());

  // The counts printed are the profile's, within about a tenth.
  const std::map<Chaine, uint32_t> attendus = ComptesAttendus(profil);
  for (const TypeCompteTable& c : comptes) {
    const auto it = attendus.find(c.Table);
    if (it == attendus.end()) {
      // Every other table holds its built-in articles and a few of its own.
      EXPECT_LE(c.Articles, 1000u) << plat::ToUtf8(c.Table);
      continue;
    }
    EXPECT_LE(c.Articles, it->second + it->second / 10) << plat::ToUtf8(c.Table);
    EXPECT_GE(c.Articles + it->second / 10, it->second) << plat::ToUtf8(c.Table);
  }

  // The stream, read by the web service's net base.
  const std::string flux = Flux(source.Net.get());
  TBaseProduit parFlux(true);
  parFlux.Net->SetVersion(parFlux.Net->GetVersionEcriture(), false);
  const TRef<IErreur> eFlux = LireFlux(parFlux.Net.get(), flux);
  EXPECT_TRUE(ChargementPropre(eFlux));
  EXPECT_TRUE(parFlux.Net->EstChargee());
  VerifierArticlesIntegres(parFlux.Base.get());

  // The file, read by a data server's net base.
  TBaseProduit parFichier;
  TRef<IErreur> eFichier;
  parFichier.Net->LireBaseDepuisFichiers(plat::FromUtf8(chemin.string()), GOF_LectureSeule, eFichier);
  parFichier.Net->FermerFichiers();
  EXPECT_TRUE(ChargementPropre(eFichier));

  for (const TypeLigneNetBaseZV& l : LignesNetBaseZV()) {
    TNetXi* a = source.Net->NetTableDeLigne(l.Numero);
    if (!a) continue;
    const std::string attendu = Octets(a);
    for (TBaseProduit* lue : {&parFlux, &parFichier}) {
      TNetXi* b = lue->Net->NetTableDeLigne(l.Numero);
      ASSERT_NE(b, nullptr) << l.Numero;
      EXPECT_EQ(b->XiObj()->NombreArticles(), a->XiObj()->NombreArticles()) << plat::ToUtf8(Chaine(l.Nom));
      EXPECT_TRUE(Octets(b) == attendu) << plat::ToUtf8(Chaine(l.Nom));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Profils, ProfilGenere, ::testing::Values(u"ecole", u"universite"),
                         [](const auto& AInfo) { return plat::ToUtf8(Chaine(AInfo.param)); });

// The comparison indexes of a table, in the order of its hooks.
std::vector<TIndexComparaison_*> IndexComparaison(const TXi* ATable) {
  std::vector<TIndexComparaison_*> r;
  for (THookXi* h : ATable->Hooks())
    if (auto* i = dynamic_cast<TIndexComparaison_*>(h)) r.push_back(i);
  return r;
}

// The first table of the base with a unique index of its own besides the
// ident's and two articles: its last article is given the content of its
// first one, its ident kept, behind the back of its indexes, so that the
// base's stream carries a key that the table would refuse the second time.
struct TCleEnDouble {
  Chaine Table;
  uint32_t IdentGarde = 0, IdentRefuse = 0;
};
TCleEnDouble DoublerUneCleUnique(TNetBaseZV* ANet) {
  for (const TypeLigneNetBaseZV& l : LignesNetBaseZV()) {
    TNetXi* t = ANet->NetTableDeLigne(l.Numero);
    if (!t || !t->XiObj() || t->XiObj()->NombreArticles() < 2) continue;
    TXiClientServeur_* xi = t->XiObj();
    const std::vector<TIndexComparaison_*> index = IndexComparaison(xi);
    if (std::none_of(index.begin(), index.end(), [&](TIndexComparaison_* i) {
          return i != xi->IndexParIdent_() && i->UniformementUnique();
        }))
      continue;
    const std::vector<uint32_t> numeros = xi->NumerosArticles();
    void* dernier = const_cast<void*>(xi->GetContenu_(numeros.back()));
    const uint32_t ident = xi->GetIdent_(dernier);
    xi->GestionContenu().FProcCopie(xi->GetContenu_(numeros.front()), dernier);
    xi->SetIdent_(dernier, ident);
    return {t->NomDonnee(), xi->GetIdent_(xi->GetContenu_(numeros.front())), ident};
  }
  return {};
}

// Records each article's creation, after every index of its table: the
// table's line and the article's ident, in the order the hooks ran.
class TJournalCreations : public THookXi {
 public:
  TJournalCreations(TXiClientServeur_* ATable, int32_t ALigne, std::vector<std::pair<int32_t, uint32_t>>* AJournal)
      : FTable(ATable), FLigne(ALigne), FJournal(AJournal) {}
  void ApresCreation(uint32_t ANumero) override {
    FJournal->emplace_back(FLigne, FTable->GetIdent_(FTable->GetContenu_(ANumero)));
  }

 private:
  TXiClientServeur_* FTable;
  int32_t FLigne;
  std::vector<std::pair<int32_t, uint32_t>>* FJournal;
};

// A generated school's stream read with its tables' indexes taking each
// table's articles in at once, and again with every article created alone
// (each unique one placed as it comes): the creation hooks run for the same
// articles in the same order, each table holds the same articles, each
// comparison index the same numbers in the same order at the same ranks,
// no unique article waits in the first read's indexes at its end (in both,
// the non-unique ones are placed at the first query), and the key carried twice
// keeps the first article with one error line for the second, in both reads.
TEST(ChargementIndexes, LaPriseEnBlocDonneLesIndexDesCreationsUneAUne) {
  TBaseProduit source;
  GenererBaseProduit(source.Net.get(), *ProfilDeNom(u"ecole"), 1);
  const TCleEnDouble doublon = DoublerUneCleUnique(source.Net.get());
  ASSERT_FALSE(doublon.Table.empty());
  const std::string flux = Flux(source.Net.get());

  TBaseProduit enBloc(true), uneAUne(true);
  std::vector<std::pair<int32_t, uint32_t>> creationsEnBloc, creationsUneAUne;
  for (TBaseProduit* b : {&enBloc, &uneAUne}) {
    b->Net->SetVersion(b->Net->GetVersionEcriture(), false);
    for (const TypeLigneNetBaseZV& l : LignesNetBaseZV())
      if (TNetXi* t = b->Net->NetTableDeLigne(l.Numero); t && t->XiObj())
        t->XiObj()->AjouterHook(Creer<TJournalCreations>(t->XiObj(), static_cast<int32_t>(l.Numero),
                                                         b == &enBloc ? &creationsEnBloc : &creationsUneAUne));
  }
  const TRef<IErreur> eBloc = LireFlux(enBloc.Net.get(), flux);
  TNetXi::LectureCreationsUnitaires = true;
  const TRef<IErreur> eUneAUne = LireFlux(uneAUne.Net.get(), flux);
  TNetXi::LectureCreationsUnitaires = false;

  // The creation hooks ran for the same articles in the same order.
  EXPECT_GT(creationsEnBloc.size(), 1000u);
  EXPECT_EQ(creationsEnBloc, creationsUneAUne);
  const std::vector<Chaine> messages = Messages(eBloc);
  EXPECT_EQ(messages, Messages(eUneAUne));
  EXPECT_EQ(std::count(messages.begin(), messages.end(), u"LireArticle " + doublon.Table + u" : Erreur de création"),
            1);

  size_t tables = 0;
  for (const TypeLigneNetBaseZV& l : LignesNetBaseZV()) {
    TNetXi* a = enBloc.Net->NetTableDeLigne(l.Numero);
    TNetXi* b = uneAUne.Net->NetTableDeLigne(l.Numero);
    ASSERT_EQ(!a, !b);
    if (!a || !a->XiObj()) continue;
    SCOPED_TRACE(plat::ToUtf8(a->NomDonnee()));
    ++tables;
    TXiClientServeur_* xa = a->XiObj();
    TXiClientServeur_* xb = b->XiObj();
    if (a->NomDonnee() == doublon.Table) {
      EXPECT_NE(xa->IdentEnNumero(doublon.IdentGarde), 0u);
      EXPECT_EQ(xa->IdentEnNumero(doublon.IdentRefuse), 0u);
    }
    EXPECT_EQ(xa->NumerosArticles(), xb->NumerosArticles());
    const std::vector<TIndexComparaison_*> ia = IndexComparaison(xa), ib = IndexComparaison(xb);
    ASSERT_EQ(ia.size(), ib.size());
    for (size_t k = 0; k < ia.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_TRUE(ia[k]->UniquesPlaces());
      const std::vector<uint32_t> ordre = ia[k]->NumerosArticles();
      EXPECT_EQ(ordre, ib[k]->NumerosArticles());
      for (size_t r = 0; r < ordre.size(); ++r) {
        ASSERT_EQ(ia[k]->RangDuNumero(ordre[r]), r + 1);
        ASSERT_EQ(ib[k]->RangDuNumero(ordre[r]), r + 1);
      }
    }
  }
  EXPECT_GT(tables, 40u);
}

TEST(GenerateurBase, UnProfilEtUneGraineDonnentLeMemeFichier) {
  TDossierDEssai dossier;
  // The same path each time: the blocks keep the base's name in their paths.
  const std::filesystem::path chemin = std::filesystem::path(plat::ToUtf8(dossier.Chemin())) / "Ecole.ztv";
  auto ecrire = [&](uint64_t AGraine) {
    std::filesystem::remove(chemin);
    TBaseProduit b;
    GenererBaseProduit(b.Net.get(), ProfilEcole(), AGraine);
    EcrireBaseProduit(b.Net.get(), plat::FromUtf8(chemin.string()));
    return LireFichier(chemin);
  };
  const std::string a = ecrire(7), b = ecrire(7), c = ecrire(8);
  EXPECT_GT(a.size(), 100000u);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  EXPECT_TRUE(a == b) << a.size() << " and " << b.size() << " bytes, first difference at " << i;
  EXPECT_FALSE(a == c);
}

// No reference of the base points nowhere.
void AucuneReferencePerdue(TBaseProduit& ABase) {
  TPossede<TVerificateurReferences> verificateur(Creer<TVerificateurReferences>(ABase.Net.get()));
  TOptionsVerification options(OV_Globale, OptionVerification(OV_AvecMessage));
  TRef<IErreur> e;
  verificateur->Verifier(&options, e);
  EXPECT_FALSE(e) << plat::ToUtf8(e ? e->Fils()[0]->GetMessage().substr(0, 400) : Chaine());
}

TEST(GenerateurBase, LaBaseRespecteSesInvariants) {
  TBaseProduit b;
  GenererBaseProduit(b.Net.get(), ProfilEcole(), 3);
  TBaseXiZV* B = b.Base.get();

  AucuneReferencePerdue(b);

  // The grid: 20 places a day, Monday to Friday.
  TParametresTemps* temps = B->ParametresTemps();
  EXPECT_EQ(temps->PlacesParJour(), 20u);
  EXPECT_EQ(temps->HeuresParJour(), 10u);
  EXPECT_EQ(temps->JoursOuvres().Count(), 5);
  EXPECT_EQ(temps->PlacesParSemaine(), 100u);
  EXPECT_FALSE(B->LibelleHeure()->GetStrLibelleHeures(H_Debut, 19).empty());

  // Every course placed within the week, or not placed; within its day;
  // every week set within 1 to 52.
  const TypeDomaine annee = TypeDomaine::Intervalle(1, 52);
  uint32_t places = 0;
  for (uint32_t n : B->XiCours()->NumerosArticles()) {
    const TypeCours& c = B->XiCours()->GetArticle(n)->FContenu;
    ASSERT_TRUE(c.Place < temps->PlacesParSemaine() || c.Place == temps->NONPLACE()) << n;
    if (c.Place != temps->NONPLACE()) {
      ++places;
      EXPECT_LE(c.Place % 20 + c.Duree, 20u) << n;
    }
    EXPECT_GE(c.Duree, 1u);
    EXPECT_FALSE(c.DomaineCours.EstVide());
    EXPECT_EQ(c.DomaineCours - annee, TypeDomaine{}) << n;
    EXPECT_EQ(c.DomainePotentiel - annee, TypeDomaine{}) << n;
  }
  EXPECT_GT(places, 0u);
  for (uint32_t n : B->XiRelationCours()->NumerosArticles())
    EXPECT_EQ(B->XiRelationCours()->GetArticle(n)->FContenu.DomaineRelation - annee, TypeDomaine{});
  for (uint32_t n : B->XiAppel()->NumerosArticles()) {
    const uint32_t s = B->XiAppel()->GetArticle(n)->FContenu.Semaine;
    EXPECT_TRUE(s >= 1 && s <= 52) << s;
  }
  for (uint32_t n : B->XiAbsenceEleve()->NumerosArticles()) {
    const TypeAbsenceEleve& a = B->XiAbsenceEleve()->GetArticle(n)->FContenu;
    EXPECT_TRUE(a.SemaineDebut >= 1 && a.SemaineFin <= 52 && a.PlaceDebut <= a.PlaceFin && a.PlaceFin < 100);
  }
  // Parents and children of courses agree.
  for (uint32_t n : B->XiRelationParenteCours()->NumerosArticles()) {
    const TypeRelationParenteCours& r = B->XiRelationParenteCours()->GetArticle(n)->FContenu;
    EXPECT_EQ(B->XiCours()->GetArticle(r.NumeroCoursPere)->FContenu.ParenteCours, CoursPere);
    EXPECT_EQ(B->XiCours()->GetArticle(r.NumeroCoursFils)->FContenu.ParenteCours, CoursFils);
  }

  // Each class has its unnamed partition, holding option i of class i
  // modulo the 40 classes, and "Langues", holding TD group i likewise.
  std::vector<uint32_t> classes, tds, options;
  for (uint32_t n : B->XiRessource()->NumerosArticles()) {
    const TypeRessource& r = B->XiRessource()->GetArticle(n)->FContenu;
    if (r.Nom.empty()) continue;
    if (r.Genre == TypeGenreRessource::Classe) classes.push_back(n);
    if (r.Genre == TypeGenreRessource::TD) tds.push_back(n);
    if (r.Genre == TypeGenreRessource::Option) options.push_back(n);
  }
  ASSERT_EQ(classes.size(), 40u);
  std::map<std::pair<uint32_t, Chaine>, uint32_t> partitions;
  for (uint32_t n : B->XiPartition()->NumerosArticles()) {
    const TypePartition& p = B->XiPartition()->GetArticle(n)->FContenu;
    EXPECT_TRUE(partitions.emplace(std::pair{p.NumeroClasse, Chaine(p.Nom)}, n).second);
    EXPECT_EQ(p.CouleurParties, p.Nom.empty() ? 0x00FFFFu : 0x808000u);
  }
  EXPECT_EQ(partitions.size(), 80u);
  std::map<uint32_t, std::vector<uint32_t>> partitionsDe;
  for (uint32_t n : B->XiRelationRessourcePartition()->NumerosArticles()) {
    const TypeRelationRessourcePartition& r = B->XiRelationRessourcePartition()->GetArticle(n)->FContenu;
    partitionsDe[r.NumeroRessource].push_back(r.NumeroPartition);
  }
  EXPECT_EQ(partitionsDe.size(), tds.size() + options.size());
  for (size_t i = 0; i < tds.size(); ++i)
    EXPECT_EQ(partitionsDe[tds[i]], std::vector<uint32_t>{partitions.at({classes[i % 40], u"Langues"})}) << i;
  for (size_t i = 0; i < options.size(); ++i)
    EXPECT_EQ(partitionsDe[options[i]], std::vector<uint32_t>{partitions.at({classes[i % 40], Chaine()})}) << i;
  // Every resource with a name in relation with itself, once, extracted
  // unless a TD group or an option; every part in relation with the class of
  // its partition.
  std::map<uint32_t, uint32_t> propres;
  std::map<uint32_t, std::vector<uint32_t>> classesDe;
  for (uint32_t n : B->XiRelationRessources()->NumerosArticles()) {
    const TypeRelationRessources& r = B->XiRelationRessources()->GetArticle(n)->FContenu;
    if (r.GenreRessource1 == TypeGenreRessource::Classe && r.NumeroRessource1 != r.NumeroRessource2)
      classesDe[r.NumeroRessource2].push_back(r.NumeroRessource1);
    if (r.NumeroRessource1 != r.NumeroRessource2) continue;
    ++propres[r.NumeroRessource1];
    EXPECT_EQ(r.EstExtrait, r.GenreRessource1 != TypeGenreRessource::TD && r.GenreRessource1 != TypeGenreRessource::Option);
  }
  for (uint32_t n : B->XiRessource()->NumerosArticles())
    EXPECT_EQ(propres[n], B->XiRessource()->GetArticle(n)->FContenu.Nom.empty() ? 0u : 1u) << n;
  for (size_t i = 0; i < tds.size(); ++i) EXPECT_EQ(classesDe[tds[i]], std::vector<uint32_t>{classes[i % 40]}) << i;
  for (size_t i = 0; i < options.size(); ++i)
    EXPECT_EQ(classesDe[options[i]], std::vector<uint32_t>{classes[i % 40]}) << i;

  // Idents ascending in each table, each counter at least its highest ident.
  for (const TypeLigneNetBaseZV& l : LignesNetBaseZV()) {
    TNetXi* t = b.Net->NetTableDeLigne(l.Numero);
    if (!t) continue;
    TXiClientServeur_* x = t->XiObj();
    uint32_t precedent = 0;
    for (uint32_t n : x->NumerosArticles()) {
      const uint32_t ident = x->NumeroEnIdent(n);
      EXPECT_GT(ident, precedent) << plat::ToUtf8(Chaine(l.Nom));
      precedent = ident;
    }
    EXPECT_GE(x->CompteurIdent(), precedent) << plat::ToUtf8(Chaine(l.Nom));
  }
}

// The school's 60 rooms: the first of each of the three first pairs a group
// of two rooms that holds the second, the other 57 single rooms.
TEST(GenerateurBase, LesPairesDeSallesSontDesGroupesDeDeux) {
  TBaseProduit b;
  GenererBaseProduit(b.Net.get(), ProfilEcole(), 3);
  TBaseXiZV* B = b.Base.get();
  std::map<Chaine, uint32_t> salles, nombres;
  for (uint32_t n : B->XiRessource()->NumerosArticles()) {
    const TypeRessource& r = B->XiRessource()->GetArticle(n)->FContenu;
    if (r.Genre != TypeGenreRessource::Salle || r.Nom.empty()) continue;
    salles[r.Nom.EnChaine()] = n;
    ++nombres[r.NombreSalles == 1 ? u"simples" : u"groupes de " + Chaine(1, char16_t(u'0' + r.NombreSalles))];
  }
  EXPECT_EQ(salles.size(), 60u);
  EXPECT_EQ(nombres, (std::map<Chaine, uint32_t>{{u"groupes de 2", 3}, {u"simples", 57}}));
  std::map<uint32_t, uint32_t> salleDe;
  for (uint32_t n : B->XiRelationRessources()->NumerosArticles()) {
    const TypeRelationRessources& r = B->XiRelationRessources()->GetArticle(n)->FContenu;
    if (r.GenreRessource1 == TypeGenreRessource::Salle && r.NumeroRessource1 != r.NumeroRessource2) {
      EXPECT_TRUE(salleDe.emplace(r.NumeroRessource1, r.NumeroRessource2).second);
    }
  }
  EXPECT_EQ(salleDe, (std::map<uint32_t, uint32_t>{{salles[u"Salle 0001"], salles[u"Salle 0002"]},
                                                   {salles[u"Salle 0003"], salles[u"Salle 0004"]},
                                                   {salles[u"Salle 0005"], salles[u"Salle 0006"]}}));
  for (const char16_t* g : {u"Salle 0001", u"Salle 0003", u"Salle 0005"})
    EXPECT_EQ(B->XiRessource()->GetArticle(salles[g])->FContenu.NombreSalles, 2u);
}

TEST(GenerateurBase, LeProfilDuMoteur) {
  EXPECT_EQ(ProfilDeNom(u"moteur")->Cours, 1000u);
  TBaseProduit b;
  const TypeProfilBase p = ProfilMoteur(600, 6, 20);
  GenererBaseProduit(b.Net.get(), p, 5);
  TBaseXiZV* B = b.Base.get();
  AucuneReferencePerdue(b);

  TParametresTemps* temps = B->ParametresTemps();
  EXPECT_EQ(temps->JoursOuvres().Count(), 6);
  EXPECT_EQ(temps->PlacesParSemaine(), 120u);
  EXPECT_TRUE(B->DemiPension()->Activation());
  EXPECT_LT(B->DemiPension()->Debut(), B->DemiPension()->Fin());

  uint32_t mobiles = 0, imposes = 0, peres = 0;
  for (uint32_t n : B->XiCours()->NumerosArticles()) {
    const TypeCours& c = B->XiCours()->GetArticle(n)->FContenu;
    ASSERT_TRUE(c.Place < 120 || c.Place == temps->NONPLACE()) << n;
    if (c.Place != temps->NONPLACE()) {
      EXPECT_LE(c.Place % 20 + c.Duree, 20u) << n;
    }
    mobiles += c.CoursMobile;
    imposes += c.Etat == Impose;
    peres += c.ParenteCours == CoursPere;
  }
  EXPECT_EQ(B->XiCours()->NombreArticles(), 600u);
  EXPECT_EQ(peres, 60u);
  EXPECT_TRUE(mobiles > 30 && mobiles < 90) << mobiles;
  EXPECT_TRUE(imposes > 10 && imposes < 50) << imposes;
  // 15 classes, each with its unnamed partition and 2 or 3 partitions of two
  // TD groups.
  std::map<uint32_t, uint32_t> partitions, sansNom;
  for (uint32_t n : B->XiPartition()->NumerosArticles()) {
    const TypePartition& p = B->XiPartition()->GetArticle(n)->FContenu;
    ++(p.Nom.empty() ? sansNom : partitions)[p.NumeroClasse];
  }
  EXPECT_EQ(partitions.size(), 15u);
  EXPECT_EQ(sansNom.size(), 15u);
  for (const auto& [classe, nombre] : partitions) EXPECT_TRUE(nombre == 2 || nombre == 3) << classe;
  for (const auto& [classe, nombre] : sansNom) EXPECT_EQ(nombre, 1u) << classe;
  EXPECT_EQ(B->XiRelationRessourcePartition()->NombreArticles(), 2 * (B->XiPartition()->NombreArticles() - 15));
  // 24 rooms: the first of each of the three first pairs a group of two,
  // the last 4 groups of 2 to 4 rooms.
  uint32_t groupes = 0;
  for (uint32_t n : B->XiRessource()->NumerosArticles()) {
    const TypeRessource& r = B->XiRessource()->GetArticle(n)->FContenu;
    if (r.Genre == TypeGenreRessource::Salle && r.NombreSalles >= 2) {
      ++groupes;
      EXPECT_LE(r.NombreSalles, 4u);
    }
  }
  EXPECT_EQ(groupes, 7u);
  EXPECT_EQ(B->XiSite()->NombreArticles(), 3u);
  EXPECT_GT(B->XiTrajetSite()->NombreArticles(), 0u);
  EXPECT_GT(B->XiDisponibiliteRessource()->NombreArticles(), 0u);
}

}  // namespace
