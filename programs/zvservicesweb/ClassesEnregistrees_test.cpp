// What the program's class registry holds once its units are initialised.
//
// This executable is linked like the program (the same layers, linked the
// same way) and names none of the classes it looks for: it reaches them by
// their wire names only, as a peer's stream does. A class whose unit the
// link left out is missing here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/object/MetaInfo.h"
#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/testing/Octets.h"

namespace {

// The classes that a stream may name and the program creates.
const std::vector<std::string> KClassesInstanciables = {
    "EEXCEPTIONABANDONLECTURE",
    "EEXCEPTIONABANDONUTILISATEUR",
    "EEXCEPTIONARRETSERVEURNECESSAIRE",
    "EEXCEPTIONCONTROLEPOSTLECTURE",
    "EEXCEPTIONDESERIALISATIONARTICLE",
    "EEXCEPTIONDESERIALIZATIONNETDONNEE",
    "EEXCEPTIONECRITURECOMMANDE",
    "EEXCEPTIONECRITUREDISQUENONPRET",
    "EEXCEPTIONECRITUREFICHIER",
    "EEXCEPTIONECRITUREFICHIERPHYSIQUE",
    "EEXCEPTIONFICHIERMANQUANT",
    "EEXCEPTIONFORMATFICHIERINCONNU",
    "EEXCEPTIONLECTUREFICHIER",
    "EEXCEPTIONLECTURESTREAM",
    "EEXCEPTIONNET",
    "EEXCEPTIONSERIALISABLE",
    "EEXCEPTIONSERIALISATIONARTICLE",
    "EEXCEPTIONSERIALIZATIONNETDONNEE",
    "EEXCEPTIONVERROUILLAGEFICHIER",
    "ERESULTAT",
    "ERESULTATANNULATION",
    "TARRAYOFNUMERO",
    "TCOMMANDEMODIFICATIONARTICLE",
    "TCOMMANDEMODIFICATIONPARAMETREBASE",
    "TCOMMANDERECUPERERBASEUTILISATEURS",
    "TCOMMANDERESEAUCOMPOSEE",
    "TDICTIONNAIREFLUX",
    "TERREUR",
    "TERREURANNULATION",
    "TERREUR_",
    "TEXCEPTIONRESULTATPARCODE",
    "TFLUXSERIALISABLE",
    "TNOTIFICATIONSRESEAU",
    "TORDREDECLENCHEREXCEPTION",
    "TORDREINVOCATIONSERVICE",
    "TORDREMODIFICATIONAFFECTATIONUTILISATEUR",
    "TORDREMODIFICATIONGROUPEUTILISATEURS",
    "TORDREMODIFICATIONPROFILSERVEUR",
    "TORDREMODIFICATIONUTILISATEUR",
    "TPARAMETREBOOLEEN",
    "TPARAMETRECARDINAL",
    "TPARAMETRECLASS",
    "TPARAMETREDATETIME",
    "TPARAMETREDOMAINE",
    "TPARAMETREDUREE",
    "TPARAMETREINT64",
    "TPARAMETREINTEGER",
    "TPARAMETREINTERFACE",
    "TPARAMETREOBJECT",
    "TPARAMETREREAL",
    "TPARAMETRESINGLE",
    "TPARAMETRESTRING",
    "TPROXYAUTOSERVICEINVOCABLE",
    "TRESULTAT",
    "TRESULTATBASE",
    "TRESULTATBASEAFFECTATIONCALENDRIERPARDEFAUT",
    "TRESULTATBASEANNULATIONELEMENTAFFECTEAAUTREELEMENT",
    "TRESULTATBASEANNULATIONTRAITEMENTAVECERREUR",
    "TRESULTATBASEANNULATIONTRAITEMENTSANSERREUR",
    "TRESULTATBASEARTICLEINEXISTANT",
    "TRESULTATBASEARTICLEPARDEFAUT",
    "TRESULTATBASEARTICLEPROTEGE",
    "TRESULTATBASECOMPACTAGEIMPOSSIBLE",
    "TRESULTATBASECONTEXTEINCORRECT",
    "TRESULTATBASECREATIONIMPOSSIBLE",
    "TRESULTATBASECREATIONTABLEAUPARTIELLE",
    "TRESULTATBASECREATIONTDOUOPTIONSANSPARTITION",
    "TRESULTATBASEDROITSINSUFFISANTS",
    "TRESULTATBASEELEMENTAFFECTEAAUTREELEMENT",
    "TRESULTATBASEFRACTIONNEMENTIMPOSSIBLE",
    "TRESULTATBASEGROUPEDESALLENONVIDE",
    "TRESULTATBASEIDENTIFIANTDEJAAFFECTE",
    "TRESULTATBASEINCOMPATIBILITEAFFILIATIONLIENSPARTIE",
    "TRESULTATBASEINCOMPATIBILITEQRTLIENSPARTIE",
    "TRESULTATBASEINFOSINDEX",
    "TRESULTATBASELIBELLEMATIEREEXISTEDANSCURSUS",
    "TRESULTATBASELIENSPARTIEENTRECLASSEETTDOPTION",
    "TRESULTATBASEMATIEREEXISTEDANSCURSUS",
    "TRESULTATBASEMODIFARTICLEPARDEFAUTFAMILLES",
    "TRESULTATBASEMODIFICATIONELEMENTIMPOSSIBLE",
    "TRESULTATBASEMODIFICATIONELEMENTPARDEFAUTIMPOSSIBLE",
    "TRESULTATBASEMODIFICATIONHORSDOMAINE",
    "TRESULTATBASEMODIFICATIONIMPOSSIBLE",
    "TRESULTATBASEMODIFICATIONTABLEAUPARTIELLE",
    "TRESULTATBASENOMBRESALLESTROPFAIBLE",
    "TRESULTATBASEOPERATIONTABLE",
    "TRESULTATBASEPLUSDUNESALLESIMULTANEE",
    "TRESULTATBASEPLUSDUNESALLEUTILISEE",
    "TRESULTATBASERESSOURCEDANSGROUPE",
    "TRESULTATBASERESSOURCEERRONNEE",
    "TRESULTATBASESMSIMPOSSIBLESANSNOTELEPHONE",
    "TRESULTATBASESUPPRESSIONELEMENTIMPOSSIBLE",
    "TRESULTATBASESUPPRESSIONIMPOSSIBLE",
    "TRESULTATBASESUPPRESSIONTABLEAUPARTIELLE",
    "TRESULTATFICHIEREXTERNE",
    "TRESULTATOPERATIONTABLEAU",
    "TRESULTATPARCODE",
    "TSERIALISATEURARTICLE",
    "TSERIALISATEURNUMEROARTICLE",
    "TSERIALISATEURNUMEROETGENREARTICLE",
    "TSERIALISATEURPARAMETREINTERFACE",
    "TSERIALISATEURPARAMETREOBJECT",
    "TSERIALISATEURPARAMETRERAW",
    "TSERIALISATEURPARAMETRERECORD",
    "TSERIALISATEURPARAMETRESTRING",
    "TSERIALISATEURPARAMETRETABLEAUDYNAMIQUE",
    "TSERIALISATEURPARAMETRETABLEAUTAILLEFIXE",
    "TSERIALISATEURPARAMETREWIDESTRING",
    "TTABLEAUINDICES",
};

// Created empty, these cannot be read back: an array serialiser needs the
// serialiser of its elements, which its owner gives it; an article
// serialiser names its net table; a proxy read must describe a service this
// program declares.
const std::vector<std::string> KSansRelectureAVide = {
    "TPROXYAUTOSERVICEINVOCABLE",
    "TSERIALISATEURARTICLE",
    "TSERIALISATEURNUMEROARTICLE",
    "TSERIALISATEURNUMEROETGENREARTICLE",
    "TSERIALISATEURPARAMETRETABLEAUDYNAMIQUE",
    "TSERIALISATEURPARAMETRETABLEAUTAILLEFIXE"};

// The serialisation strategies.
const std::vector<std::string> KStrategies = {
    "TFSCOMPLET",
    "TFSDECLARATIONOBJET",
    "TFSELEMENTS",
    "TFSFICHIERCOMMANDES",
    "TFSFICHIERCOMMANDESAVANTARTICLENETXISERIALISE",
    "TFSFICHIERCOMMANDESPLUSFORMAT",
    "TFSMODEREPONSE",
    "TFSMODEREQUETE",
    "TFSTRACEINFOINVOCATION",
};

// The value types that parameters and serialisable objects name.
const std::vector<std::string> KTypes = {
    "BOOLEAN",    "CARDINAL",  "INT64",       "INTEGER",
    "REAL",       "SINGLE",    "STRING",      "TCLASS",
    "IINTERFACE", "TDATETIME", "TYPEDOMAINE", "TYPEDUREE"};

std::string Nom(const TRef<IMetaInfo> &m) {
  return plat::ToUtf8(NomMetaInfoMajuscules(m->GetNom()));
}

TypeClasseFormatSerialisation Strategie(const char16_t *ANom) {
  TRef<IMetaInfoClasse> m =
      Supports<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(ANom));
  return m ? dynamic_cast<TypeClasseFormatSerialisation>(m->GetClasse())
           : nullptr;
}

// A new object of the class registered under the name, owned by the caller
// (even one that would free itself with its last reference).
TPossede<TObject> Instancier(const std::string &ANom) {
  TRef<IInstanciateur> i = Supports<IInstanciateur>(
      TSingletonMetaInfo::GetMetaInfoParNom(plat::FromUtf8(ANom)));
  if (!i)
    return {};
  TPossede<TObject> o(i->Instancier());
  if (o)
    o->Attacher();
  return o;
}

TEST(ClassesEnregistrees, LeRegistreTientChaqueClasseSousSonNomDeFil) {
  std::vector<std::string> instanciables, strategies;
  for (const TRef<IMetaInfo> &m : TSingletonMetaInfo::Entrees()) {
    TRef<IMetaInfoClasse> c = Supports<IMetaInfoClasse>(m);
    if (c && Supports<IInstanciateur>(m))
      instanciables.push_back(Nom(m));
    if (c && dynamic_cast<TypeClasseFormatSerialisation>(c->GetClasse()))
      strategies.push_back(Nom(m));
  }
  std::sort(instanciables.begin(), instanciables.end());
  std::sort(strategies.begin(), strategies.end());
  EXPECT_EQ(instanciables, KClassesInstanciables);
  EXPECT_EQ(strategies, KStrategies);
  for (const std::string &t : KTypes)
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(plat::FromUtf8(t))) << t;
}

// One stream holding one object of every class, written and read back in
// order by name: each object read is of its class and writes the same bytes.
TEST(ClassesEnregistrees, UnFluxBinaireTenantChaqueClasseSeRelit) {
  const TypeClasseFormatSerialisation complet = Strategie(u"TFSComplet");
  ASSERT_TRUE(complet);
  auto ecrire = [&](TObject *o) {
    TPossede<TBinaryFormatter> f =
        CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true);
    f->SerialiserObjet(o, complet);
    return static_cast<TMemoryStream *>(f->GetStream())->Octets();
  };
  std::string flux;
  std::vector<std::string> octets, noms;
  for (const std::string &nom : KClassesInstanciables) {
    if (std::find(KSansRelectureAVide.begin(), KSansRelectureAVide.end(),
                  nom) != KSansRelectureAVide.end())
      continue;
    noms.push_back(nom);
    TPossede<TObject> o = Instancier(nom);
    ASSERT_TRUE(o) << nom;
    octets.push_back(ecrire(o.get()));
    // The object starts with its class's wire name.
    EXPECT_EQ(octets.back().substr(4, nom.size()), nom);
    flux += octets.back();
  }
  TMemoryStream *m = Creer<TMemoryStream>();
  m->Write(flux.data(), static_cast<int64_t>(flux.size()));
  m->SetPosition(0);
  TPossede<TBinaryFormatter> lecteur =
      CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, m, true);
  for (size_t i = 0; i < noms.size(); ++i) {
    TPossede<TObject> lu(lecteur->DeserialiserObjet(complet));
    ASSERT_TRUE(lu) << noms[i];
    EXPECT_EQ(ecrire(lu.get()), octets[i]) << noms[i];
  }
  EXPECT_EQ(m->GetPosition(), m->GetSize());
}

// A stream as a peer writes it: an Integer parameter named "n" holding 42
// (temporary flag, name, value ownership, walk index, value), then nil.
TEST(ClassesEnregistrees, UnParametreEntierSeLitDepuisSesOctets) {
  const std::string octets =
      Octets("11 00 00 00") + "TPARAMETREINTEGER" +
      Octets("00 01 00 00 00 6E 00 00 00 00 00 2A 00 00 00 03 00 00 00") +
      "NIL";
  const TypeClasseFormatSerialisation complet = Strategie(u"TFSComplet");
  Formateur<> r(true, octets);
  TPossede<TObject> lu(r.f->DeserialiserObjet(complet));
  ASSERT_TRUE(lu);
  EXPECT_EQ(r.f->DeserialiserObjet(complet), nullptr);
  EXPECT_EQ(r.flux->GetPosition(), r.flux->GetSize());
  // Written again, the same bytes: name and value were read.
  Formateur<> w(true);
  w.f->SerialiserObjet(lu.get(), complet);
  w.f->SerialiserObjet(nullptr, complet);
  EXPECT_EQ(w.Hex(), Hex(octets));
}

} // namespace
