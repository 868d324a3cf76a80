// The letters on the network: the layer of the tables common to the maker's
// products, the letters sent, the letter templates and the three built-in
// templates.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/runtime/JournalEvenements.h"
#include "app/system/testing/DossierDEssai.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/FluxSerialisable.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "net/services/ServiceInvocable.h"
#include "nettables/NetBaseZV.h"
#include "nettables/NetTableZV_LettreEnvoyee.h"
#include "nettables/NetTableZV_LettreType.h"
#include "nettables/ServicesProduitZV.h"

namespace {

// The four bytes as they lie in memory: on a little-endian machine U32(1) is 01 00 00 00.
std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
// The length counts UTF-8 bytes, not characters: "Léa Martin" has 10 characters but is prefixed by
// 11, the é taking two bytes.
std::string Texte(const std::string& AUtf8) { return U32(static_cast<uint32_t>(AUtf8.size())) + AUtf8; }
std::string Double(double v) { return std::string(reinterpret_cast<const char*>(&v), 8); }

// The whole table as the bytes it writes, for comparison with streams built by hand. The stream is
// declared before the formatter, so it is destroyed after it.
std::string Ecrire(TCustomNetDonnee* ADonnee) {
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  ADonnee->SerialiserTout(f.get(), nullptr);
  return flux.Octets();
}
// Reads AOctets; the messages of the errors met, in order.
std::vector<std::string> Lire(TCustomNetDonnee* ADonnee, const std::string& AOctets) {
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // Writing left the position at the end; without this the table would be read from an empty
  // remainder.
  flux.SetPosition(0);
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  std::vector<std::string> messages;
  try {
    // A reading with errors ends in EResultat, yet the articles that could be read stay in the
    // base. An empty list of messages means that nothing was raised.
    ADonnee->DeserialiserTout(f.get(), nullptr);
  } catch (const EResultat& e) {
    messages.push_back(plat::ToUtf8(e.Message()));
    if (e.Resultat()) {
      messages.push_back(plat::ToUtf8(e.Resultat()->GetMessage()));
      // The result's direct descendants carry the detail of each error; their own descendants are
      // not visited.
      for (const auto& d : e.Resultat()->Descendants()) messages.push_back(plat::ToUtf8(d->GetMessage()));
    }
  }
  return messages;
}
// Looks for a fragment, so that a test does not depend on the text a message has around it.
bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
  for (const std::string& m : AMessages)
    if (m.find(ATexte) != std::string::npos) return true;
  return false;
}

// A local proxy over an implementation.
class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  // Left empty: the service's calls reach the implementation given with SetServiceImpl, as the
  // recorded calls show, without help from this method.
  void InvoquerLocalement(int32_t, const TRef<IInterface>&, TMemoryStream*) override {}
};

// The letter-template service: records each call and creates the template
// as the product's service does.
class TServiceLettreTypeEssai : public TObjetInterfacable, public TOperationsNonDisponibles<IServiceLettreTypeZV> {
  ZV_INTERFACES(TObjetInterfacable, IServiceLettreTypeZV)
 public:
  explicit TServiceLettreTypeEssai(TBaseXiZV* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  // The arguments of one call, copied, with the stream's bytes taken out of it, because the caller
  // frees the stream once the call is over.
  struct TypeAppel {
    Chaine NomFichier;
    std::string Contenu;
    TypeOrigineCreationLettreType Origine;
    Chaine Libelle;
    TypeCategorieMessage Categorie;
    TypeGenreIndividuMessage Destinataire, Cible;
    uint32_t Options;
  };
  TRef<IResultat> Creer(const Chaine& ANomFichier, const TFluxFichierServiceZV& AStreamFichier,
                        TypeOrigineCreationLettreType AOrigineCreation, const Chaine& ALibelle,
                        TypeCategorieMessage ACategorie, TDateTime ADateCreation,
                        TypeGenreIndividuMessage AGenreDestinataire, TypeGenreIndividuMessage AGenreCible,
                        TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) override {
    std::string contenu(static_cast<size_t>(AStreamFichier->GetSize()), '\0');
    // Placed at the start so that the whole content is read, as many bytes as the size announced
    // above.
    AStreamFichier->SetPosition(0);
    AStreamFichier->ReadBuffer(contenu.data(), static_cast<int64_t>(contenu.size()));
    // Recorded before anything is created, so the call counts even if the creation below fails.
    Appels.push_back({ANomFichier, contenu, AOrigineCreation, ALibelle, ACategorie, AGenreDestinataire, AGenreCible,
                      OptionsVisibiliteMessageEnCardinal(AOptionsVisibilite)});
    // The document's record is created before the template, which needs its number.
    TypeFichierExterne f{FBase->XiFichierExterne()->GetIdentValide(), KGenreFichierLettreType, ANomFichier, 1, u""};
    TypeLettreType l{};
    l.Ident = FBase->XiLettreType()->GetIdentValide();
    l._OrigineCreation = static_cast<int32_t>(AOrigineCreation);
    l.Libelle = ALibelle;
    l._Categorie = static_cast<int32_t>(ACategorie);
    l.NumeroFichierExterne = FBase->XiFichierExterne()->CreerCS(f);
    l.DateCreation = ADateCreation;
    l._GenreDestinataire = static_cast<int32_t>(AGenreDestinataire);
    l._GenreCible = static_cast<int32_t>(AGenreCible);
    // The caller passes no products; this double marks the template as used by this product alone.
    l.ProduitsUtilisateurs = {PMV_ZV};
    l._OptionsVisibilite = static_cast<int32_t>(OptionsVisibiliteMessageEnCardinal(AOptionsVisibilite));
    l.FichierPresent = true;
    // The number the manager receives and records among the built-in articles.
    ANumeroCree = FBase->XiLettreType()->CreerCS(l);
    return {};
  }
  std::vector<TypeAppel> Appels;

 private:
  // Not owned: the fixture's base must exist whenever the service is called.
  TBaseXiZV* FBase;
};

// A base holding two external files, a teacher, a student, a guardian and one user template, with
// the net base that reads and writes its tables. No letter is there at first; a test adds its own.
// In the base records refer to each other by number, on the network by ident, which is why each of
// them is kept here in both forms.
class NetLettres : public ::testing::Test {
 protected:
  void SetUp() override {
    // A base this product wrote, at the version of writing.
    netBase->SetProduitLu(PMV_ZV);
    // The files come first, because the template made below refers to its document by number.
    fichierLettre = base->XiFichierExterne()->CreerCS({1, KGenreFichierLettreEnvoyee, u"envoi1.rtf", 10, u""});
    fichierModele = base->XiFichierExterne()->CreerCS({2, KGenreFichierLettreType, u"modele.rtf", 10, u""});
    TypeRessource r{};
    r.Ident = 30;
    r.Genre = TypeGenreRessource::Professeur;
    r.Nom = u"Durand";
    professeur = base->XiRessource()->CreerCS(r);
    TypeEleve e{};
    e.Ident = 40;
    e.Nom = u"Martin";
    eleve = base->XiEleve()->CreerCS(e);
    TypeResponsable p{};
    p.Ident = 50;
    p.Nom = u"Martin";
    responsable = base->XiResponsable()->CreerCS(p);
    modele = base->XiLettreType()->CreerCS(Modele(7, u"Convocation", fichierModele));
    // The idents the tables gave.
    iFichierLettre = base->XiFichierExterne()->NumeroEnIdent(fichierLettre);
    // Asked of the tables rather than written as 30, 40 or 50, so the expected streams follow the
    // idents really held.
    iFichierModele = base->XiFichierExterne()->NumeroEnIdent(fichierModele);
    iProfesseur = base->XiRessource()->NumeroEnIdent(professeur);
    iEleve = base->XiEleve()->NumeroEnIdent(eleve);
    iResponsable = base->XiResponsable()->NumeroEnIdent(responsable);
    iModele = base->XiLettreType()->NumeroEnIdent(modele);
  }
  // The order matters: the base drops its bare pointer to the proxies before they are freed, and
  // the net base goes before the base it was built on.
  void TearDown() override {
    TSetupBaseXi::SetListeProxies(base.get(), nullptr);
    netBase.Remplacer();
    proxies.Remplacer();
    base.Remplacer();
  }
  // A template made by the user. Its origin differs from the three built-in ones, so the manager's
  // search never takes it for one of them.
  static TypeLettreType Modele(uint32_t AIdent, const Chaine& ALibelle, uint32_t AFichier) {
    TypeLettreType l{};
    l.Ident = AIdent;
    l._OrigineCreation = OCLT_Utilisateur;
    l.Libelle = ALibelle;
    l._Categorie = CM_Divers;
    l.DelaiLettreTypeSuivante = 15;
    l.NumeroFichierExterne = AFichier;
    l.DateCreation = TDateTime{45000.5};
    l._GenreDestinataire = GIM_Etudiant;
    l._GenreCible = GIM_Etudiant;
    l.ProposeeParDefaut = true;
    // Two products on purpose: the set is written as one byte, and both bits are checked in the
    // template's stream.
    l.ProduitsUtilisateurs = {PMV_QRT, PMV_ZV};
    l._OptionsVisibilite = 1;
    l.FichierPresent = true;
    return l;
  }
  // A letter to a parent about a student.
  TypeLettreEnvoyee Lettre() const {
    // Filled by position, so the values must follow the structure's field order. Persons, document
    // and template are given as numbers, not idents.
    return {12,           GIM_Parent,         u"M. Martin", responsable, GIM_Etudiant, u"Léa Martin", u"2A, 2B",
            eleve,        CM_Absence,         TDateTime{45001.25},       fichierLettre, u"Convocation", modele,
            TypeProduitMessage::PMV_ZV};
  }
  // Installs the recording service in the base. The returned pointer stays valid until the test
  // ends, since the fixture keeps a reference; before this call the base has no such service to
  // offer.
  TServiceLettreTypeEssai* EnregistrerService() {
    auto* service = Creer<TServiceLettreTypeEssai>(base.get());
    garde = TRef<TServiceLettreTypeEssai>(service);
    proxies.Remplacer(Creer<TListeProxiesServicesInvocables>());
    TRef<IProxyServiceInvocable> proxy(Creer<TProxyLocalEssai>());
    proxy->SetServiceImpl(TRef<IInterface>(service->AsIInterface()));
    // Registered under the interface's IID, the key by which the service is looked up; the list is
    // attached to the base once it is complete.
    proxies->DefinirProxy(IServiceLettreTypeZV::IID, proxy);
    TSetupBaseXi::SetListeProxies(base.get(), proxies.get());
    return service;
  }
  // The tables are reached by their row in the net base: 72 for the letters, 71 for the templates.
  // The first test checks their classes and data names, so a shifted row shows there.
  TNetXi* Lettres() const { return netBase->NetTableDeLigne(72); }
  TNetXi* Modeles() const { return netBase->NetTableDeLigne(71); }

  // Declared before the net base, whose initialiser uses it; members are built in order of
  // declaration.
  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), 0)};
  TPossede<TListeProxiesServicesInvocables> proxies;
  TRef<TServiceLettreTypeEssai> garde;
  // The numbers in the base; the next line holds the idents of the same records, under the same
  // names with an i in front.
  uint32_t fichierLettre = 0, fichierModele = 0, professeur = 0, eleve = 0, responsable = 0, modele = 0;
  uint32_t iFichierLettre = 0, iFichierModele = 0, iProfesseur = 0, iEleve = 0, iResponsable = 0, iModele = 0;
};

TEST_F(NetLettres, TheTablesStandOnTheCommonLayerWithTheirBase) {
  auto* lettres = dynamic_cast<TNetLettreEnvoyeeZV*>(Lettres());
  auto* modeles = dynamic_cast<TNetLettreTypeZV*>(Modeles());
  ASSERT_NE(lettres, nullptr);
  ASSERT_NE(modeles, nullptr);
  // The layer is the common one: neither the row nor its class passes through TNetXiZV, so code
  // that casts to that type gets nil here.
  EXPECT_EQ(dynamic_cast<TNetXiZV*>(Lettres()), nullptr);
  EXPECT_EQ(lettres->FTableFichierExterne, base->XiFichierExterne());
  EXPECT_EQ(lettres->FTableLettreType, base->XiLettreType());
  EXPECT_EQ(modeles->FTableFichierExterne, base->XiFichierExterne());
  // The manager is set by the instanciator; without it the table would have no built-in templates
  // to look after.
  EXPECT_NE(modeles->GestionnaireArticlesInitiaux(), nullptr);
  EXPECT_EQ(Lettres()->NomDonnee(), u"LETTREENVOYEE");
  EXPECT_EQ(Modeles()->NomDonnee(), u"LETTRETYPE");
  EXPECT_FALSE(lettres->AvertirDesynchronisationCompteur());
}

TEST_F(NetLettres, ASentLetterIsWrittenInItsFourteenFieldsAndReadBack) {
  const TypeLettreEnvoyee l = Lettre();
  // The ident is read back from the table, since the stream must hold the one actually given to
  // the letter.
  const uint32_t ident = base->XiLettreEnvoyee()->NumeroEnIdent(base->XiLettreEnvoyee()->CreerCS(l));
  const std::string octets = Ecrire(Lettres());
  // Two numbers open the stream, the second being the count of articles; the first equals the
  // ident here. Then comes the check value "ArTi" and the fourteen fields in order. The numbers of
  // the letter's persons, document and template appear as idents.
  const std::string attendu = U32(ident) + U32(1) + "ArTi" + U32(ident) + U32(GIM_Parent) + Texte("M. Martin") +
                              U32(iResponsable) + U32(GIM_Etudiant) + Texte("Léa Martin") + Texte("2A, 2B") +
                              U32(iEleve) + U32(CM_Absence) + Double(45001.25) + U32(iFichierLettre) +
                              Texte("Convocation") + U32(iModele) + U32(PMV_ZV);
  EXPECT_EQ(octets, attendu);

  // Only the letters are emptied. The persons, document and template must stay, or their idents
  // could not be turned back into numbers.
  base->XiLettreEnvoyee()->Vider();
  EXPECT_TRUE(Lire(Lettres(), octets).empty());
  ASSERT_EQ(base->XiLettreEnvoyee()->NombreArticles(), 1u);
  TypeLettreEnvoyee lu{};
  ASSERT_TRUE(base->XiLettreEnvoyee()->TryGet(base->XiLettreEnvoyee()->NumerosArticles()[0], lu));
  EXPECT_EQ(lu.NumeroDestinataire, responsable);
  EXPECT_EQ(lu.NumeroCible, eleve);
  EXPECT_EQ(lu.NumeroFichierExterne, fichierLettre);
  EXPECT_EQ(lu.NumeroLettreType, modele);
  EXPECT_EQ(lu.NomClasseCible, u"2A, 2B");
  // 45001.25 is exact in binary, so the date can be compared without a tolerance.
  EXPECT_EQ(lu.DateEnvoi.Value, 45001.25);
  EXPECT_EQ(lu.ProduitEnvoyeur, TypeProduitMessage::PMV_ZV);
}

TEST_F(NetLettres, RecipientsAreTranslatedByTheirKinds) {
  struct Cas {
    int32_t Genre;
    uint32_t Ident;
    uint32_t Numero;
    // Whether reading must report a conversion error.
    bool Erreur;
  };
  // A teacher, a student, a parent; ident 0 is none; an unknown ident is an
  // error; a kind outside the three leaves the number as it was.
  const Cas cas[] = {{GIM_Enseignant, iProfesseur, professeur, false}, {GIM_Etudiant, iEleve, eleve, false},
                     {GIM_Parent, iResponsable, responsable, false},    {GIM_Parent, 0, 0, false},
                     {GIM_Etudiant, 99, 0, true},                       {5, iProfesseur, 0, false},
                     {0x100 | GIM_Etudiant, iEleve, eleve, false}};
  // Raised for each case, so each letter has an ident of its own, from 1 to 7.
  uint32_t ident = 0;
  for (const Cas& c : cas) {
    // Leaves one letter at most after reading, so the first of the table's numbers is the case at
    // hand.
    base->XiLettreEnvoyee()->Vider();
    // Recipient and target get the same kind and ident, so one expected number covers both. The
    // document is valid and a template ident of 0 is silent, which leaves the persons as the
    // source of a conversion error.
    const std::string octets = U32(100) + U32(1) + "ArTi" + U32(++ident) + U32(static_cast<uint32_t>(c.Genre)) +
                               Texte("X") + U32(c.Ident) + U32(static_cast<uint32_t>(c.Genre)) + Texte("") +
                               Texte("") + U32(c.Ident) + U32(CM_Divers) + Double(1) + U32(iFichierLettre) + Texte("") +
                               U32(0) + U32(PMV_QRT);
    const std::vector<std::string> erreurs = Lire(Lettres(), octets);
    EXPECT_EQ(Contient(erreurs, "Erreur de convertion"), c.Erreur) << c.Genre << " " << c.Ident;
    // Holds for the unknown student 99 too: the error is reported, but the letter is kept with 0
    // for that person.
    ASSERT_EQ(base->XiLettreEnvoyee()->NombreArticles(), 1u);
    TypeLettreEnvoyee lu{};
    base->XiLettreEnvoyee()->TryGet(base->XiLettreEnvoyee()->NumerosArticles()[0], lu);
    // Kind 5 gives 0 because the number starts at 0 in a new record. The kind 0x100 | GIM_Etudiant
    // is translated as a student, the low byte alone being looked at.
    EXPECT_EQ(lu.NumeroDestinataire, c.Numero) << c.Genre << " " << c.Ident;
    EXPECT_EQ(lu.NumeroCible, c.Numero) << c.Genre << " " << c.Ident;
  }
}

TEST_F(NetLettres, ALetterWithoutDocumentLoadsWithAnErrorAndWithoutTemplateSilently) {
  // Called on the spot with document 0 and template 0. The persons are valid, so the errors read
  // below do not come from them.
  const std::string avec = [&](uint32_t AFichier, uint32_t AModele) {
    return U32(100) + U32(1) + "ArTi" + U32(3) + U32(GIM_Enseignant) + Texte("") + U32(iProfesseur) +
           U32(GIM_Enseignant) + Texte("") + Texte("") + U32(iProfesseur) + U32(CM_Divers) + Double(1) + U32(AFichier) + Texte("") + U32(AModele) +
           U32(PMV_ZV);
  }(0, 0);
  const std::vector<std::string> erreurs = Lire(Lettres(), avec);
  // The document is required and its absence is reported; the template is optional, so its table
  // must not appear in any message.
  EXPECT_TRUE(Contient(erreurs, "TXiFichierExterne - IDENT = 0")) << (erreurs.empty() ? "" : erreurs[0]);
  EXPECT_FALSE(Contient(erreurs, "TXiLettreTypeZV"));
  // The error does not cost the letter: it is in the base, without a document.
  EXPECT_EQ(base->XiLettreEnvoyee()->NombreArticles(), 1u);
}

TEST_F(NetLettres, ASenderOutsideTheMessageProductsFails) {
  // The formatter refuses it both ways.
  for (uint32_t ordinal : {0u, 1u, 5u}) {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    auto produit = static_cast<TypeProduitMessage>(ordinal);
    try {
      f->PrmWrite(&produit, TypeInfo<TypeProduitMessage>());
      // Reached only if nothing was raised, which makes a silent acceptance a failure naming the
      // ordinal.
      ADD_FAILURE() << ordinal;
    } catch (const ERangeError& e) {
      EXPECT_EQ(plat::ToUtf8(e.Message()), "Erreur d'écriture dans le flux");
    }
    TMemoryStream lecture;
    // The raw ordinal is put straight into the stream, since the formatter would refuse to write
    // it.
    lecture.WriteBuffer(&ordinal, 4);
    lecture.SetPosition(0);
    TPossede<TBinaryFormatter> r(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &lecture, false));
    try {
      r->PrmRead(&produit, TypeInfo<TypeProduitMessage>());
      ADD_FAILURE() << ordinal;
    } catch (const ERangeError& e) {
      EXPECT_EQ(plat::ToUtf8(e.Message()), "Erreur de lecture du flux");
    }
  }
  // Writing such a letter fails.
  TypeLettreEnvoyee l = Lettre();
  // The table in memory takes the wrong product without complaint; the refusal comes from the
  // formatter when the letter is written.
  l.ProduitEnvoyeur = static_cast<TypeProduitMessage>(1);
  base->XiLettreEnvoyee()->CreerCS(l);
  EXPECT_ANY_THROW(Ecrire(Lettres()));
  // Reading one drops it; the next one is read.
  base->XiLettreEnvoyee()->Vider();
  // One article without the stream's heading, so that several can follow a single count. Persons,
  // document and template are 0, and the product is the last field.
  auto article = [](uint32_t AIdent, uint32_t AProduit) {
    return "ArTi" + U32(AIdent) + U32(GIM_Enseignant) + Texte("") + U32(0) + U32(GIM_Enseignant) + Texte("") +
           Texte("") + U32(0) + U32(CM_Divers) + Double(1) + U32(0) + Texte("") + U32(0) + U32(AProduit);
  };
  const std::vector<std::string> erreurs =
      Lire(Lettres(), U32(100) + U32(2) + article(1, 1) + article(2, PMV_SOLVARIN));
  EXPECT_TRUE(Contient(erreurs, "LireArticle LETTREENVOYEE : Erreur de convertion"));
  ASSERT_EQ(base->XiLettreEnvoyee()->NombreArticles(), 1u);
  TypeLettreEnvoyee lu{};
  base->XiLettreEnvoyee()->TryGet(base->XiLettreEnvoyee()->NumerosArticles()[0], lu);
  // The surviving letter is the second: a dropped article does not stop the reading of those after
  // it.
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.ProduitEnvoyeur, TypeProduitMessage::PMV_SOLVARIN);
}

TEST_F(NetLettres, ATemplateIsWrittenInItsFourteenFieldsAndReadBackExtracted) {
  // This lambda hides the fixture's member of the same name for the rest of the test. Its argument
  // is the follow-up template's ident. The byte \x14 is 0001 0100, the bits 2 and 4 of PMV_QRT and
  // PMV_ZV; the booleans take one byte each.
  auto modele = [this](uint32_t ASuivante) {
    return U32(iModele) + U32(1) + "ArTi" + U32(iModele) + U32(OCLT_Utilisateur) + Texte("Convocation") +
           U32(CM_Divers) + U32(ASuivante) + U32(15) + U32(iFichierModele) + Double(45000.5) + U32(GIM_Etudiant) + U32(GIM_Etudiant) + "\x01" +
           std::string(1, '\x14') + U32(1) + "\x01";
  };
  EXPECT_EQ(Ecrire(Modeles()), modele(0));
  // The follow-up template's ident is kept as stored.
  const std::string octets = modele(9);
  base->XiLettreEnvoyee()->Vider();
  base->XiLettreType()->Vider();
  EXPECT_TRUE(Lire(Modeles(), octets).empty());
  ASSERT_EQ(base->XiLettreType()->NombreArticles(), 1u);
  TypeLettreType lu{};
  base->XiLettreType()->TryGet(base->XiLettreType()->NumerosArticles()[0], lu);
  TypeLettreType attenduLu = Modele(7, u"Convocation", fichierModele);
  // The single difference from what was stored: a template read from the network is marked as
  // extracted.
  attenduLu.EstExtrait = true;
  // Compares the bits of the date, so even a rounding in the last place would fail.
  EXPECT_TRUE(std::memcmp(&lu.DateCreation, &attenduLu.DateCreation, 8) == 0);
  EXPECT_EQ(lu.Libelle, attenduLu.Libelle);
  EXPECT_EQ(lu.NumeroFichierExterne, fichierModele);
  EXPECT_EQ(lu.IdentLettreTypeSuivante, 9u);
  EXPECT_EQ(lu.ProduitsUtilisateurs, attenduLu.ProduitsUtilisateurs);
  EXPECT_TRUE(lu.EstExtrait);
  // A set of products holding one that sends no message drops the template.
  std::string autre = octets;
  // Counting from the end: one byte for FichierPresent, four for the options, then the set of
  // products, hence 6. \x11 is 0001 0001, bits 0 and 4.
  autre[autre.size() - 6] = '\x11';  // PMV_BRAVEL and PMV_ZV
  base->XiLettreType()->Vider();
  EXPECT_TRUE(Contient(Lire(Modeles(), autre), "Erreur de lecture du flux"));
  EXPECT_EQ(base->XiLettreType()->NombreArticles(), 0u);
}

// A net base that only answers its version and product.
class TNetBaseVersionEssai : public TNetBaseMonoFichier {
 public:
  // Gives the table under test the product's formatters and a version the test can set freely,
  // without the full list of tables.
  explicit TNetBaseVersionEssai(TBaseXi* ABase) : TNetBaseMonoFichier(0, ABase, 0, ListeNetFormatterClassZV()) {}
  ~TNetBaseVersionEssai() override { OublierNetDonnees(); }
  // Creates nothing, so the table the test builds and owns itself is the one in play.
  void CreerNetDonnees() override {}
  void ViderBaseXi() override {}
};

TEST_F(NetLettres, OnlyABaseThisProductWroteFrom802OnHasCheckValuesHere) {
  // The fixture's net base leaves first, so that the test's own is the one working on this base.
  netBase.Remplacer();
  TPossede<TNetBaseVersionEssai> essai(Creer<TNetBaseVersionEssai>(base.get()));
  TPossede<TNetLettreTypeZV> table(Creer<TNetLettreTypeZV>(essai.get(), u"LETTRETYPE", base->XiLettreType(), base.get()));
  // Built by hand, so the base must be given here as the instanciator does for a row.
  table->SetBaseXi(base.get());
  TMemoryStream flux;
  TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
  table->SerialiserTout(f.get(), nullptr);
  const std::string avec = flux.Octets();
  std::string sans = avec;
  // The two heading numbers fill bytes 0 to 7, so with one article "ArTi" lies in bytes 8 to 11.
  // Removing them gives the layout of a stream without check values.
  sans.erase(8, 4);  // the check value
  struct Cas {
    TypeProduitMorvane Produit;
    uint32_t Version, SousVersion, Release;
    bool Canary;
  };
  // 8.0.2 is the first version with check values; 8.0.1 is just below it. 7.0.99 shows that a high
  // release does not make up for a lower major version. The other products have none at any
  // version tried, nor does an unassigned one.
  const Cas cas[] = {{PMV_ZV, 8, 0, 2, true},     {PMV_ZV, 8, 0, 6, true},     {PMV_ZV, 8, 0, 1, false},
                     {PMV_ZV, 7, 0, 99, false},   {PMV_QRT, 8, 0, 2, false},   {PMV_SOLVARIN, 8, 0, 6, false},
                     {PMV_NONASSIGNE, 8, 0, 6, false}};
  for (const Cas& c : cas) {
    // Version and product are set before reading, because the table decides from them whether to
    // expect a check value.
    essai->SetVersion(CreerVersion(u"ZENTAVIO", c.Version, c.SousVersion, c.Release, 0), true);
    essai->SetProduitLu(c.Produit);
    base->XiLettreType()->Vider();
    // Each case is fed the layout its version calls for, so a wrong decision would misread the
    // four bytes at the article's start.
    EXPECT_TRUE(Lire(table.get(), c.Canary ? avec : sans).empty()) << c.Produit << " " << c.Release;
    EXPECT_EQ(table->InfosArticle().GestionCanaryArticle, c.Canary) << c.Produit << " " << c.Release;
    EXPECT_EQ(base->XiLettreType()->NombreArticles(), 1u) << c.Produit << " " << c.Release;
  }
  table.Remplacer();
}

// --- SQL descriptions ---

std::vector<std::pair<Chaine, Chaine>> Declarations(const TStructureTable& AInfos) {
  std::vector<std::pair<Chaine, Chaine>> d;
  for (int i = 0; i < AInfos.NombreChamps(); ++i) d.emplace_back(AInfos.Champ(i)->Nom(), AInfos.Champ(i)->GetDeclaration());
  return d;
}

TEST_F(NetLettres, TheLettersDescribeTheirKindsAndCategoryAsTexts) {
  TStructureTable fichiers(FSSQL_Aucun), modeles(FSSQL_Aucun), lettres(FSSQL_Aucun);
  // Tables are registered under the class names of the base's tables; foreign keys find their
  // target through these keys.
  TStructuresTable structures{{u"TXiFichierExterne", &fichiers}};
  // A minimal files table, with its ident as primary key, is enough for the foreign keys of the
  // other two.
  TStructureChamp* identFichier = fichiers.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
  fichiers.SetContraintePK({u"PK", {identFichier}});
  TRef<IStructureNetXi> sm = Supports<IStructureNetXi>(Modeles()->AsIInterface());
  TRef<IStructureNetXi> sl = Supports<IStructureNetXi>(Lettres()->AsIInterface());
  ASSERT_TRUE(sm && sl);
  ASSERT_TRUE(sm->GetInfosStructure(structures, modeles));
  // The templates must be described and registered before the letters, one of whose foreign keys
  // points to them.
  structures[u"TXiLettreTypeZV"] = &modeles;
  ASSERT_TRUE(sl->GetInfosStructure(structures, lettres));

  EXPECT_EQ(modeles.NomTable, u"ZTV_LETTRETYPE");
  // Thirteen columns for fourteen fields: the set of products has none. Booleans become VARCHAR
  // (3), which holds "oui".
  const std::vector<std::pair<Chaine, Chaine>> colonnesModeles = {
      {u"IDENT", u"INTEGER NOT NULL"},          {u"ORIGINECREATION", u"VARCHAR (255)"},
      {u"LIBELLE", u"VARCHAR (40) NOT NULL"},   {u"CATEGORIE", u"VARCHAR (255)"},
      {u"IDENTLETTRETYPESUIVANTE", u"INTEGER"}, {u"DELAILETTRETYPESUIVANTE", u"INTEGER"},
      {u"IDENTFICHIEREXTERNE", u"INTEGER NOT NULL"}, {u"DATECREATION", u"DATETIME"},
      {u"GENREDESTINATAIRE", u"VARCHAR (255) NOT NULL"}, {u"GENRECIBLE", u"VARCHAR (255)"},
      {u"PROPOSEEPARDEFAUT", u"VARCHAR (3)"},   {u"OPTIONSVISIBILITE", u"VARCHAR (255)"},
      {u"FICHIERPRESENT", u"VARCHAR (3)"}};
  EXPECT_EQ(Declarations(modeles), colonnesModeles);
  EXPECT_EQ(modeles.ContraintePK()->FNom, u"PK_ZTV_LETTRETYPE");
  ASSERT_EQ(modeles.ContraintesFK().size(), 1u);
  EXPECT_EQ(modeles.ContraintesFK()[0].FNom, u"FK_LETTRETYPEFICHIEREXTERNE");
  // Two columns declare the same index name and share one index. Uniqueness is thus on label and
  // recipient kind together, which lets the students' and the parents' "Relevé d'absences" both
  // exist.
  ASSERT_EQ(modeles.Index().size(), 1u);
  EXPECT_EQ(modeles.Index()[0].FNom, u"IX_ZTV_LETTRETYPE");
  EXPECT_EQ(modeles.Index()[0].FChamps,
            (std::vector<TStructureChamp*>{modeles.GetChamp(u"LIBELLE"), modeles.GetChamp(u"GENREDESTINATAIRE")}));

  EXPECT_EQ(lettres.NomTable, u"ZTV_LETTREENVOYEE");
  // Again thirteen columns for fourteen fields, the sending product being the one without a
  // column.
  const std::vector<std::pair<Chaine, Chaine>> colonnesLettres = {
      {u"IDENT", u"INTEGER NOT NULL"},        {u"GENREDESTINATAIRE", u"VARCHAR (50)"},
      {u"NOMDESTINATAIRE", u"VARCHAR (30)"},  {u"IDENTDESTINATAIRE", u"INTEGER"},
      {u"GENRECIBLE", u"VARCHAR (50)"},       {u"NOMCIBLE", u"VARCHAR (30)"},
      {u"NOMCLASSECIBLE", u"VARCHAR (73)"},   {u"IDENTCIBLE", u"INTEGER"},
      {u"CATEGORIE", u"VARCHAR (50)"},        {u"DATEENVOI", u"DATETIME"},
      {u"IDENTFICHIEREXTERNE", u"INTEGER NOT NULL"}, {u"LIBELLELETTRETYPE", u"VARCHAR (40)"},
      {u"IDENTLETTRETYPE", u"INTEGER NOT NULL"}};
  EXPECT_EQ(Declarations(lettres), colonnesLettres);
  EXPECT_EQ(lettres.ContraintePK()->FNom, u"PK_ZTV_LETTREENVOYEE");
  ASSERT_EQ(lettres.ContraintesFK().size(), 2u);
  EXPECT_EQ(lettres.ContraintesFK()[0].FNom, u"FK_LETTREENVOYEEFICHIEREXT");
  // Compared by address: the key must point to the very table registered above, not to one with an
  // equal description.
  EXPECT_EQ(lettres.ContraintesFK()[0].TableFK, &fichiers);
  EXPECT_EQ(lettres.ContraintesFK()[1].FNom, u"FK_LETTREENVOYEELETTRETYPE");
  EXPECT_EQ(lettres.ContraintesFK()[1].TableFK, &modeles);
  EXPECT_TRUE(lettres.Index().empty());

  const TDictionnaireStructureChamp vm(modeles), vl(lettres);
  TypeNetLettreType m{};
  m.Ident = 3;
  m._OrigineCreation = OCLT_Pre_ParReleveAbs;
  m._Categorie = CM_MotDePasse;
  m._GenreDestinataire = GIM_Parent;
  m._GenreCible = GIM_Etudiant;
  m._OptionsVisibilite = 1;
  m.FichierPresent = true;
  sm->GetValeursStructure(vm, &m);
  // Values come out as SQL literals, in quotes, with the apostrophe inside the text doubled.
  EXPECT_EQ(plat::ToUtf8(vm.GetChamp(u"ORIGINECREATION")->GetValeur()), "'Relevé d''absences'");
  EXPECT_EQ(vm.GetChamp(u"CATEGORIE")->GetValeur(), u"'Mot de passe'");
  EXPECT_EQ(vm.GetChamp(u"GENREDESTINATAIRE")->GetValeur(), u"'Parent'");
  EXPECT_EQ(vm.GetChamp(u"GENRECIBLE")->GetValeur(), u"'Etudiant'");
  EXPECT_EQ(vm.GetChamp(u"OPTIONSVISIBILITE")->GetValeur(), u"'Etudiants'");
  EXPECT_EQ(vm.GetChamp(u"FICHIERPRESENT")->GetValeur(), u"'oui'");
  TypeNetLettreEnvoyee l{};
  l.Ident = 4;
  // The bit above the low byte must not change the text, which stays that of a teacher.
  l._GenreDestinataire = 0x100 | GIM_Enseignant;
  // No kind has this value; the column then gets an empty text and not NULL.
  l._GenreCible = 9;
  l._Categorie = CM_Absence;
  l.IdentDestinataire = 30;
  sl->GetValeursStructure(vl, &l);
  EXPECT_EQ(vl.GetChamp(u"GENREDESTINATAIRE")->GetValeur(), u"'Enseignant'");
  EXPECT_EQ(vl.GetChamp(u"GENRECIBLE")->GetValeur(), u"''");
  EXPECT_EQ(vl.GetChamp(u"CATEGORIE")->GetValeur(), u"'Absence'");
  EXPECT_EQ(vl.GetChamp(u"IDENTDESTINATAIRE")->GetValeur(), u"30");
  // Left at 0 in the article, and an ident of 0 is written as NULL, whereas the recipient's 30 is
  // written as a number.
  EXPECT_EQ(vl.GetChamp(u"IDENTCIBLE")->GetValeur(), u"NULL");
}

// --- Built-in templates ---

TEST_F(NetLettres, SearchOnlyCreatesNoTemplateAndRecordsZero) {
  // Registered though no call is expected: with a service available, an empty list of calls proves
  // that the mode itself prevents creation.
  TServiceLettreTypeEssai* service = EnregistrerService();
  base->XiLettreType()->Vider();
  Modeles()->GererArticlesInitiaux(true);
  EXPECT_TRUE(service->Appels.empty());
  EXPECT_EQ(base->XiLettreType()->NombreArticles(), 0u);
  EXPECT_TRUE(base->XiLettreType()->FArticlesPreExistants.Contient(0));
  // Three templates not found, but a single 0 in the set.
  EXPECT_EQ(base->XiLettreType()->FArticlesPreExistants.Count(), 1);
}

TEST_F(NetLettres, FullModeCreatesTheThreeFromTheirDocumentsOnce) {
  TServiceLettreTypeEssai* service = EnregistrerService();
  // The adjacent literals join into one UTF-16 literal, the narrow one taking the prefix of the
  // other. The documents come from the source tree, so the test does not depend on an
  // installation.
  TGestionnaireArticlesInitiauxLettreType gestionnaire(base.get(), ZV_SOURCE_DIR u"/resources/courrier");
  gestionnaire.GererArticlesPreExistants(false);
  ASSERT_EQ(service->Appels.size(), 3u);
  // What the service must receive, in the order of the calls. Options is the mask: 0 for none, 1
  // for visible to students.
  const struct {
    const char16_t* Fichier;
    TypeOrigineCreationLettreType Origine;
    const char* Libelle;
    TypeCategorieMessage Categorie;
    TypeGenreIndividuMessage Destinataire, Cible;
    uint32_t Options;
  } attendus[] = {
      {u"ENS_MOTDEPASSE.COU", OCLT_Pre_EnsMotDePasse, "Mot de passe", CM_MotDePasse, GIM_Enseignant, GIM_Enseignant, 0},
      {u"ETU_RELEVEABS.COU", OCLT_Pre_EtuReleveAbs, "Relevé d'absences", CM_Absence, GIM_Etudiant, GIM_Etudiant, 1},
      {u"PAR_RELEVEABS.COU", OCLT_Pre_ParReleveAbs, "Relevé d'absences", CM_Absence, GIM_Parent, GIM_Etudiant, 1},
  };
  for (size_t i = 0; i < 3; ++i) {
    const auto& a = service->Appels[i];
    EXPECT_EQ(a.NomFichier, attendus[i].Fichier);
    std::ifstream f(std::filesystem::path(ZV_SOURCE_DIR "/resources/courrier") / plat::ToUtf8(a.NomFichier),
                    std::ios::binary);
    EXPECT_EQ(a.Contenu, std::string(std::istreambuf_iterator<char>(f), {}));
    // A file that could not be opened would read as empty on this side, so equality alone would
    // not prove that a document was passed.
    EXPECT_FALSE(a.Contenu.empty());
    EXPECT_EQ(a.Origine, attendus[i].Origine);
    EXPECT_EQ(plat::ToUtf8(a.Libelle), attendus[i].Libelle);
    EXPECT_EQ(a.Categorie, attendus[i].Categorie);
    EXPECT_EQ(a.Destinataire, attendus[i].Destinataire);
    EXPECT_EQ(a.Cible, attendus[i].Cible);
    EXPECT_EQ(a.Options, attendus[i].Options);
  }
  // Each is built in: neither modifiable nor deletable.
  TXiLettreTypeZV* table = base->XiLettreType();
  // The three created and the fixture's own template.
  EXPECT_EQ(table->NombreArticles(), 4u);
  EXPECT_EQ(table->FArticlesPreExistants.Count(), 3);
  // Deletable must be true for the fixture's template and false for each of the others.
  for (uint32_t n : table->NumerosArticles())
    EXPECT_EQ(table->EstSupprimable(n), n == modele) << n;
  // Never a second of one recipient kind and origin.
  gestionnaire.GererArticlesPreExistants(false);
  // On the second run the search finds all three, so the service is not called again.
  EXPECT_EQ(service->Appels.size(), 3u);
  EXPECT_EQ(table->NombreArticles(), 4u);
}

TEST_F(NetLettres, AMissingDocumentCreatesNothingAndAFoundTemplateIsKeptWhateverItsLabel) {
  TServiceLettreTypeEssai* service = EnregistrerService();
  // The students' report is there under another label.
  TypeLettreType l = Modele(8, u"Absences", fichierModele);
  // Recipient kind and origin now match the students' built-in template, while label, category and
  // document do not.
  l._OrigineCreation = OCLT_Pre_EtuReleveAbs;
  const uint32_t present = base->XiLettreType()->CreerCS(l);
  TDossierDEssai dossier;
  // The one document in the folder: the teachers' template can be created, the parents' cannot.
  dossier.Ecrire("Courrier/ENS_MOTDEPASSE.COU", "{\\rtf1 Mot de passe}");
  TGestionnaireArticlesInitiauxLettreType gestionnaire(base.get(), dossier.Chemin("Courrier"));
  gestionnaire.GererArticlesPreExistants(false);
  // One call for three rows: the students' template was found and the parents' document is
  // missing.
  ASSERT_EQ(service->Appels.size(), 1u);
  EXPECT_EQ(service->Appels[0].Contenu, "{\\rtf1 Mot de passe}");
  const EnsembleCardinal& pre = base->XiLettreType()->FArticlesPreExistants;
  EXPECT_EQ(pre.Count(), 3);  // the created one, the one found, and 0 for the parents' report
  EXPECT_TRUE(pre.Contient(present));
  EXPECT_TRUE(pre.Contient(0));
  // Without the folder nothing is made.
  base->XiLettreType()->Vider();
  TGestionnaireArticlesInitiauxLettreType sansDossier(base.get(), dossier.Chemin("Absent"));
  sansDossier.GererArticlesPreExistants(false);
  // Still the one call made earlier: a missing folder stops the work before the service is
  // reached.
  EXPECT_EQ(service->Appels.size(), 1u);
  EXPECT_EQ(base->XiLettreType()->NombreArticles(), 0u);
  // Nor without a service.
  TSetupBaseXi::SetListeProxies(base.get(), nullptr);
  gestionnaire.GererArticlesPreExistants(false);
  EXPECT_EQ(base->XiLettreType()->NombreArticles(), 0u);
}

TEST(DocumentsCourrier, TheBuiltInTemplatesDocumentsAreInTheProgramsData) {
  EXPECT_EQ(TXiLettreTypeZV::CheminCourrierApplication(), RepertoireDonneesApplication() + u"Courrier");
  for (const char* nom : {"ENS_MOTDEPASSE.COU", "ETU_RELEVEABS.COU", "PAR_RELEVEABS.COU"}) {
    std::ifstream f(std::filesystem::path(ZV_SOURCE_DIR "/resources/courrier") / nom, std::ios::binary);
    const std::string texte((std::istreambuf_iterator<char>(f)), {});
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix. A missing file gives an empty text and fails as well.
    EXPECT_EQ(texte.rfind("{\\rtf1", 0), 0u) << nom;
  }
}

}  // namespace
