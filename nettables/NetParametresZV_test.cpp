/*
 * Checks how the eight parameter blocks of a base are written to and read from a binary stream, in
 * the current layout and in those of older versions. Base owns the blocks and their network forms,
 * and turns a block into bytes and back. Flux and Libelle build by hand the streams of older
 * versions, which the forms read but do not write. The first tests pass the version as an
 * argument, while the fixtures over TNetBaseBlocs let the form ask its net base for the version,
 * the states and the old grid. A test usually writes a block, changes it, then reads the bytes
 * back, so that a value left in memory cannot pass for one that was read.
 */
#include "nettables/NetParametresZV.h"

#include <gtest/gtest.h>


#include "data/netbase/ControleBase.h"
#include "data/netbase/SessionDeTravail.h"
#include "foundation/testing/Octets.h"
#include "model/base/BaseXiZV.h"

namespace {

TypeVersion Version(uint32_t A, uint32_t B, uint32_t C, uint32_t D = 0) { return CreerVersion(u"ZENTAVIO", A, B, C, D); }
// Default version for reads, and the one TNetBaseBlocs starts with. Tests of older layouts pass a
// lower version or set the net base's.
const TypeVersion KCourante = Version(8, 0, 6, 7);

Chaine MessageDe(const EExceptionLectureFichier& e) { return e.Resultat()->GetMessage(); }

// A product base whose eight blocks have their network forms (without a net
// base: the current layouts unless a version is given).
struct Base {
  // The blocks initialised in the base's order (the time first), the
  // letter head left without logo.
  explicit Base(bool AInitialiser = true) {
    // With AInitialiser false the condition fails at once and no block is initialised. Tests use
    // such a base as the target of a read, so that what they compare comes from the stream.
    for (int32_t i = 0; AInitialiser && i < base->NombreParametresBase(); ++i)
      if (base->ParametresBaseDuRang(i) != base->ParametresEtablissementEntete()) base->ParametresBaseDuRang(i)->Initialiser();
    // The forms are built over the blocks of base, which exists already because member
    // initialisers run before this body. The null net base means that a form has no version of its
    // own to ask for, hence the version given to LireSelonVersion.
    net = CreerNetParametresBaseZV(nullptr, *base);
  }
  ~Base() {
    // The forms refer to the blocks of base, so they go first. Left to the member's own
    // destruction, they would outlive base, which is freed on the next line.
    net.clear();
    Liberer(base);
  }
  // The network form of the block named ANom.
  TNetParametresBaseZV* Net(const Chaine& ANom) const {
    // Returns a borrowed pointer, still owned by net. Ecrire and Lire dereference it unchecked, so
    // ANom must be exactly the name of one of the blocks; an unknown name gives null.
    for (const auto& n : net)
      if (n->ParametresBase()->Nom() == ANom) return n.get();
    return nullptr;
  }
  std::string Ecrire(const Chaine& ANom) const {
    Formateur<> w(true);
    Net(ANom)->Ecrire(w.f);
    return w.flux->Octets();
  }
  std::string EcrireTout() const {
    // Blocks follow one another with nothing between them, in the order of net. LireTout walks net
    // in the same order and relies on it.
    Formateur<> w(true);
    for (const auto& n : net) n->Ecrire(w.f);
    return w.flux->Octets();
  }
  // Reads AOctets with the block ANom; answers the bytes left.
  int64_t Lire(const Chaine& ANom, const std::string& AOctets, const TypeVersion& AVersion = KCourante) const {
    Formateur<> r(true, AOctets);
    // A result of 0 means the form consumed exactly the bytes given. A positive result means it
    // stopped early, the sign of a layout read with the wrong version.
    Net(ANom)->LireSelonVersion(r.f, AVersion);
    return r.flux->Restant();
  }
  void LireTout(const std::string& AOctets) const {
    Formateur<> r(true, AOctets);
    for (const auto& n : net) n->LireSelonVersion(r.f, KCourante);
    // Not reached when a block throws, so the tests that expect an exception get no second failure
    // from here.
    EXPECT_EQ(r.flux->Restant(), 0);
  }
  TBaseXiZV* base = Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>());
  std::vector<TPossede<TNetParametresBaseZV>> net;
};

// A net base as the blocks see it: its version and states, whether it saves
// its changes, the changes its work session is told of, and the grid a
// converted base was written with.
class TNetBaseBlocs : public TObjetInterfacable,
                      public virtual IInfosNetBase,
                      public virtual IControleBase,
                      public virtual ISessionDeTravail,
                      public virtual IGrilleHoraireConvertieZV {
  ZV_INTERFACES(TObjetInterfacable, IInfosNetBase, IControleBase, ISessionDeTravail, IGrilleHoraireConvertieZV)
 public:
  TNetBaseBlocs() : TObjetInterfacable(false) {}
  // File version and base version share one field, so a test sets Version once to make the whole
  // base look old. The writing version stays the current one whatever Version holds.
  TypeVersion GetVersionFichier() override { return Version; }
  TypeVersion GetVersionBase() override { return Version; }
  TypeVersion GetVersionEcriture() override { return KCourante; }
  TypeEtatsBase GetEtatsBase() override { return Etats; }
  uint32_t GetRangBase() override { return 0; }
  bool GetFichierControleOuvert() override { return true; }
  bool GetMiseAJourActive() override { return false; }
  void SetMiseAJourActive(bool) override {}
  bool GetSauverModifications() override { return false; }
  void SetSauverModifications(bool) override {}
  void ReInitialiserSession() override { Modifications = 0; }
  // Counts the notifications instead of keeping a flag, so a test can tell one change from
  // several, and none from one after ReInitialiserSession.
  void DeclencherSessionModifiee() override { ++Modifications; }
  bool GetSessionModifiee() override { return Modifications != 0; }
  // Places and hours of the day the labels were stored with. The ConversionGrille tests set both;
  // their quotient is the old number of places an hour, for example 150 / 75 = 2.
  uint32_t GetAnciennesPlacesParJour() override { return AnciennesPlaces; }
  uint32_t GetAnciennesHeuresParJour() override { return AnciennesHeures; }

  TypeVersion Version = KCourante;
  TypeEtatsBase Etats = 0;
  int Modifications = 0;
  uint32_t AnciennesPlaces = 0;
  uint32_t AnciennesHeures = 0;
};

// Bytes of values written by the binary formatter, in turn.
struct Flux {
  // The static type of the value decides the bytes written. That is why callers spell out
  // int8_t{0}, uint32_t{12} or Chaine(u"PT"): a plain literal of another width would shift
  // everything after it.
  template <class T>
  Flux& operator<<(const T& AValeur) {
    w.f->Write(AValeur);
    return *this;
  }
  // Adds the bytes as they are, with no length in front, unlike a Chaine.
  Flux& Brut(const std::string& AOctets) {
    w.f->Write(AOctets.data(), static_cast<int>(AOctets.size()));
    return *this;
  }
  Flux& Canary() { return *this << CANARY_PARAMETRES_BASE; }
  std::string Octets() const { return w.flux->Octets(); }
  Formateur<> w{true};
};

// An hour label as stored from 7.0.99 on: 16 bytes.
std::string Libelle(const std::u16string& ATexte, bool AEcran, bool AImpression) {
  std::string o(16, '\0');
  // Byte 0 holds the length in characters and byte 1 stays 0. The text follows as UTF-16, low byte
  // first, up to byte 13, so ATexte must not exceed six characters: a seventh would land on the
  // two flags in bytes 14 and 15.
  o[0] = static_cast<char>(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    o[2 + 2 * i] = static_cast<char>(ATexte[i] & 0xFF);
    o[3 + 2 * i] = static_cast<char>(ATexte[i] >> 8);
  }
  o[14] = AEcran;
  o[15] = AImpression;
  return o;
}

TEST(NetParametresZV, LesHuitBlocsDansLOrdreDeLaDonnee) {
  Base b;
  std::vector<Chaine> noms;
  for (const auto& n : b.net) noms.push_back(n->ParametresBase()->Nom());
  EXPECT_EQ(noms, (std::vector<Chaine>{u"DP", u"LIBH", u"PT", u"STPR", u"SIT", u"CFG", u"TPS", u"ETAB"}));
  EXPECT_EQ(b.net.size(), KNombreNetParametresBaseZV);
  // The form must work on the base's own block, not on a copy, or what it reads would not reach
  // the base.
  EXPECT_EQ(static_cast<TNetParametresTemps*>(b.Net(u"TPS"))->Bloc(), b.base->ParametresTemps());
  EXPECT_EQ(b.net[0]->FBaseXiZV, nullptr);  // no net base
}

TEST(NetParametresZV, UnAutreNomEstRefuse) {
  // Each block's bytes read by the next block's form.
  Base b;
  for (size_t i = 0; i < b.net.size(); ++i) {
    const Chaine nom = b.net[i]->ParametresBase()->Nom();
    // The modulo closes the circle: the bytes of the last block, ETAB, are read by the first, DP.
    const Chaine suivant = b.net[(i + 1) % b.net.size()]->ParametresBase()->Nom();
    SCOPED_TRACE(plat::ToUtf8(nom + u" lu par " + suivant));
    try {
      b.Lire(suivant, b.Ecrire(nom));
      ADD_FAILURE() << "lu";
    } catch (EExceptionLectureFichier& e) {
      EXPECT_EQ(MessageDe(e), u"Nom de paramètres de base incorrect (décalage ?)");
    }
  }
  // Letter case aside, the name is the block's.
  std::string octets = b.Ecrire(u"STPR");
  // Four length bytes come before the text, so index 5 is the second letter and the stored name
  // becomes "StPR".
  octets[5] = 't';
  EXPECT_EQ(b.Lire(u"STPR", octets), 0);
}

TEST(NetParametresZV, UneAutreValeurDeControleEstRefusee) {
  Base b;
  const std::string canary = Octets("AB CD EF FF");
  const std::string octets = b.Ecrire(u"PT");
  // Each of the three check values in turn.
  size_t position = 0;
  for (int i = 0; i < 3; ++i) {
    position = octets.find(canary, position);
    ASSERT_NE(position, std::string::npos);
    std::string abime = octets;
    // Changes the first byte of the check value from AB to AC and leaves the length of the stream
    // alone, so the refusal comes from the value and not from a shift.
    abime[position] = '\xAC';
    try {
      b.Lire(u"PT", abime);
      ADD_FAILURE() << "lu";
    } catch (EExceptionLectureFichier& e) {
      EXPECT_EQ(MessageDe(e), u"Canary non vérifié (décalage ?)");
    }
    // Steps past the value just tested so that the next search finds the following one. After
    // three rounds, the last search proves there is no fourth.
    position += canary.size();
  }
  EXPECT_EQ(octets.find(canary, position), std::string::npos);
}

TEST(NetParametresZV, LaBaseEstToujoursEcriteConsultable) {
  Base b;
  b.base->ParametresConfiguration()->BaseConsultable = false;
  const std::string octets = b.Ecrire(u"CFG");
  // The last byte is BaseConsultable, written as 1 although the block holds false. Reading it back
  // therefore turns the block's value to true.
  EXPECT_EQ(octets.back(), '\x01');
  EXPECT_EQ(b.Lire(u"CFG", octets), 0);
  EXPECT_TRUE(b.base->ParametresConfiguration()->BaseConsultable);
}

TEST(NetParametresZV, UneBase7_0_6NaNiBaseConsultableNiSauvegardeAutoNiExportSQL) {
  Base b;
  TParametresConfiguration* cfg = b.base->ParametresConfiguration();
  cfg->SetIndicatifSMSDefaut(u"41");
  std::string octets = b.Ecrire(u"CFG");
  octets.pop_back();  // BaseConsultable
  // Both values are changed after writing. The dialling code must come back as 41 from the bytes,
  // while BaseConsultable must keep this false since the 7.0.6 stream no longer carries it.
  cfg->BaseConsultable = false;
  cfg->SetIndicatifSMSDefaut(u"33");
  EXPECT_EQ(b.Lire(u"CFG", octets, Version(7, 0, 6)), 0);
  EXPECT_FALSE(cfg->BaseConsultable);
  EXPECT_EQ(cfg->IndicatifSMSDefaut(), u"41");
  // Before 7.0.2, no dialling code either.
  octets.resize(octets.size() - 6);
  EXPECT_EQ(b.Lire(u"CFG", octets, Version(7, 0, 1)), 0);

  // The tasks of 7.0.6: one ASCII export and one import without format,
  // neither iCal exports, automatic backup nor SQL export.
  TParametresParametresTaches* pt = b.base->ParametresTaches();
  // Copies taken before the read, to show that the tasks missing from a 7.0.6 stream keep the
  // values they had.
  const TypeSauvegardeAutomatique automatique = pt->SauvegardeAutomatique();
  const TParametresExportAutoSQL sql = pt->ExportAutoSQL();
  Flux f;
  f << Chaine(u"PT") << Chaine(u"C:\\Notes") << true << int8_t{FE_HeureFixe} << 0.75 << int32_t{6} << int8_t{0};
  // The spaces around the directory are part of the stored text; the read is expected to trim
  // them, giving C:\Sauv.
  f.Canary() << true << uint32_t{12} << Chaine(u"  C:\\Sauv  ") << 46000.5;
  f.Canary() << true << 0.25 << uint32_t{9} << Chaine(u" C:\\Arch") << 46001.0 << true;
  f.Canary() << Chaine(u"C:\\Exp") << Chaine(u"cours") << Chaine(u".csv") << true << int8_t{FE_Enregistrement} << 0.5
             << int32_t{3};
  f << Chaine(u"C:\\Imp") << true << int8_t{FE_IntervalleRegulier} << 0.5 << int32_t{4};
  EXPECT_EQ(b.Lire(u"PT", f.Octets(), Version(7, 0, 6)), 0);
  EXPECT_EQ(pt->ExportationAutoSolvarin().Repertoire, u"C:\\Notes");
  EXPECT_EQ(pt->ExportationAutoSolvarin().GestionGroupe, GGES_Suppression);
  EXPECT_EQ(pt->SauvegardeServeur().RepertoireSauvegarde, u"C:\\Sauv");
  EXPECT_EQ(pt->ArchivageServeur().RepertoireArchivage, u"C:\\Arch");
  EXPECT_TRUE(pt->ArchivageServeur().AvecFichierExterne);
  // The single export of the old layout lands in slot 7 and the single import in slot 1. Slot 6 is
  // checked below to show that the neighbouring export stays empty.
  const TParametresExportAutoASCII e = pt->GetParametresExportASCII(7);
  EXPECT_EQ(e.NomFormat, u"ExportAuto.XML");  // kept
  EXPECT_EQ(e.Repertoire, u"C:\\Exp");
  EXPECT_EQ(e.NomFichier, u"cours");
  EXPECT_EQ(e.Frequence, FE_Enregistrement);
  EXPECT_EQ(pt->GetParametresImportASCII(1).Repertoire, u"C:\\Imp");
  EXPECT_EQ(pt->GetParametresImportASCII(1).Intervalle, 4);
  EXPECT_EQ(pt->GetParametresExportASCII(6).Repertoire, u"");
  EXPECT_EQ(pt->SauvegardeAutomatique(), automatique);
  EXPECT_EQ(pt->ExportAutoSQL(), sql);
}

TEST(NetParametresZV, LesTachesDAvant6_0_5EtDAvant7_0_0) {
  Base b;
  TParametresParametresTaches* pt = b.base->ParametresTaches();
  Flux f;
  // 6.0.4: no group handling; archiving without external files.
  f << Chaine(u"PT") << Chaine(u"R") << false << int8_t{FE_Fermeture} << 0.75 << int32_t{12};
  f.Canary() << false << uint32_t{0} << Chaine(u"S") << 46000.0;
  f.Canary() << false << 0.25 << uint32_t{15} << Chaine(u"A") << 46001.0;
  // The check value ends the stream here: no ASCII export or import follows it in 6.0.4, and the
  // read must not look for one.
  f.Canary();
  EXPECT_EQ(b.Lire(u"PT", f.Octets(), Version(6, 0, 4)), 0);
  EXPECT_EQ(pt->ExportationAutoSolvarin().GestionGroupe, GGES_ConservationDansListeGroupe);
  EXPECT_FALSE(pt->ArchivageServeur().AvecFichierExterne);
  // A server backup frequency stored as 0 reads 1.
  EXPECT_EQ(pt->SauvegardeServeur().FrequenceSauvegarde, 1u);
}

TEST(NetParametresZV, UneFrequenceDeSauvegardeNulleSeLitUn) {
  Base b;
  TParametresParametresTaches* pt = b.base->ParametresTaches();
  TypeParametresSauvegarde s = pt->SauvegardeServeur();
  s.FrequenceSauvegarde = 0;
  pt->SetSauvegardeServeur(s);
  const std::string octets = b.Ecrire(u"PT");
  // Puts 6 in memory after the 0 was written, so the 1 found below can be neither the stored value
  // nor a leftover.
  s.FrequenceSauvegarde = 6;
  pt->SetSauvegardeServeur(s);
  EXPECT_EQ(b.Lire(u"PT", octets), 0);
  EXPECT_EQ(pt->SauvegardeServeur().FrequenceSauvegarde, 1u);
}

// --- Letter head ---

struct Entete : ::testing::Test {
  // The block's bytes up to its logo (name), and after it.
  std::string Nom() const { return Octets("04 00 00 00") + "ETAB"; }
  std::string ApresLogo() const {
    const std::string tout = b.Ecrire(u"ETAB");
    // Drops the name and the four bytes of the logo size. This holds only while the block has no
    // logo, since otherwise the bitmap would still head the result.
    return tout.substr(Nom().size() + 4);
  }
  static std::string Cardinal(uint32_t v) {
    std::string o(4, '\0');
    // Low byte first, as the stream stores integers: 6 gives 06 00 00 00.
    for (int i = 0; i < 4; ++i) o[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return o;
  }
  Base b;
  // Declared after b because its initialiser reads b.base; members are built in the order of
  // declaration.
  TParametresEtablissementEntete* etab = b.base->ParametresEtablissementEntete();
};

TEST_F(Entete, SansLogoUneTailleNulleSeule) {
  etab->SetTailleVerticale(0x2A);
  const std::string octets = b.Ecrire(u"ETAB");
  ASSERT_TRUE(etab->BitmapLogo().Empty());
  // The name, the size 0, then AfficherLeLogo and TailleVerticale.
  EXPECT_EQ(octets.substr(0, 17), Nom() + Octets("00 00 00 00 00 2A 00 00 00"));
}

TEST_F(Entete, UnLogoFaitLAllerRetour) {
  plat::Bitmap logo(3, 2, 0x112233);
  // One pixel of another colour, so that a shifted or flipped image would not compare equal.
  logo.SetPixel(1, 1, 0x445566);
  etab->SetBitmapLogo(logo);
  etab->SetTexte(3, u"Ligne 3");
  etab->SetPolice(2, u"Verdana");
  const std::string octets = b.Ecrire(u"ETAB");
  EXPECT_EQ(octets.substr(Nom().size(), 4), Cardinal(static_cast<uint32_t>(logo.ToBmp().size())));
  Base autre(false);
  EXPECT_EQ(autre.Lire(u"ETAB", octets), 0);
  EXPECT_EQ(autre.base->ParametresEtablissementEntete()->BitmapLogo(), logo);
  EXPECT_EQ(autre.base->ParametresEtablissementEntete()->GetTexte(3), u"Ligne 3");
  EXPECT_EQ(autre.base->ParametresEtablissementEntete()->GetPolice(2), u"Verdana");
  EXPECT_EQ(autre.Ecrire(u"ETAB"), octets);
}

TEST_F(Entete, UneTailleAuDelaDeCeQuiResteOuDuPlafondEstRefusee) {
  const std::string suite = ApresLogo();
  const size_t plafond = TParametresEtablissementEntete::TailleMaximaleLogo;
  struct Cas {
    const char* nom;
    uint32_t taille;
    size_t plafond;
  };
  // The first size exceeds the bytes left by just one, the second is close to the 32-bit limit,
  // and the third, 16, exceeds a ceiling lowered to 15. The ceiling is static, shared by all
  // blocks, so it is set for each case and put back after the loop.
  for (const Cas& c : {Cas{"au-delà de ce qui reste", static_cast<uint32_t>(suite.size() + 1), plafond},
                       Cas{"4 Go annoncés", 0xFFFFFFF0u, plafond}, Cas{"au-delà du plafond", 16, 15}}) {
    SCOPED_TRACE(c.nom);
    TParametresEtablissementEntete::TailleMaximaleLogo = c.plafond;
    etab->SetTailleVerticale(7);
    EXPECT_THROW(b.Lire(u"ETAB", Nom() + Cardinal(c.taille) + suite), EExceptionLectureFichier);
    EXPECT_TRUE(etab->BitmapLogo().Empty());
    // The stream holds another height, so finding 7 shows that the size was refused before
    // anything after the logo was assigned.
    EXPECT_EQ(etab->TailleVerticale(), 7u);
  }
  TParametresEtablissementEntete::TailleMaximaleLogo = plafond;
}

TEST_F(Entete, UnLogoIlliblePasseEtLaLectureContinue) {
  etab->SetTailleVerticale(0x33);
  const std::string suite = ApresLogo();
  etab->SetTailleVerticale(7);
  // Six bytes that are not a bitmap, with a correct size. The size tells the form how much to
  // skip, so the fields after it stay aligned and the height goes from 7 to 0x33.
  EXPECT_EQ(b.Lire(u"ETAB", Nom() + Cardinal(6) + "PASBMP" + suite), 0);
  EXPECT_TRUE(etab->BitmapLogo().Empty());
  EXPECT_EQ(etab->TailleVerticale(), 0x33u);
}

// --- Hour labels ---

TEST(NetParametresZV, CentCinquantePlacesGardent145LibellesEtLeBlocSuivantSeLit) {
  Base b;
  // The day size must be set before the read: the labels carry no count of their own, and the form
  // takes it from the time block.
  b.base->ParametresTemps()->SetPlacesParJour(150);
  Flux f;
  f << Chaine(u"LIBH");
  for (uint32_t p = 0; p < 150; ++p) {
    const std::u16string n = plat::U(std::to_string(p % 100));
    f.Brut(Libelle(u" " + n + u"d", true, false)).Brut(Libelle(n + u"f", false, true));
  }
  f << Chaine(u"STPR");
  // Eight integers right after the labels. If the read had stopped after 145 places, the name STPR
  // would not be found where the next form expects it.
  for (int32_t i = 1; i <= 8; ++i) f << i;
  Formateur<> r(true, f.Octets());
  b.Net(u"LIBH")->LireSelonVersion(r.f, KCourante);
  b.Net(u"STPR")->LireSelonVersion(r.f, KCourante);
  EXPECT_EQ(r.flux->Restant(), 0);
  TParametresLibelleHeure* libh = b.base->LibelleHeure();
  EXPECT_EQ(libh->GetStrLibelleHeures(H_Debut, 0), u"0d");  // trimmed
  EXPECT_EQ(libh->GetStrLibelleHeures(H_Debut, 144), u"44d");
  EXPECT_EQ(libh->GetStrLibelleHeures(H_Fin, 144), u"44f");
  EXPECT_EQ(libh->GetStrLibelleHeures(H_Debut, 145), u"");
  EXPECT_EQ(b.base->ParametresStatutProfesseur()->MaxHSA(), 8);
  EXPECT_EQ(b.base->ParametresStatutProfesseur()->AncienApportParDefautProfesseur, 1);
  // Written back, the day keeps its 150 places (those beyond 144 empty).
  const std::string octets = b.Ecrire(u"LIBH");
  // Eight bytes of name, then 32 a place, for the start and end labels of 16 bytes each: 4808
  // bytes in all. Places 145 to 149 fill the last 160.
  EXPECT_EQ(octets.size(), 8 + 150 * 32u);
  EXPECT_EQ(octets.substr(8 + 145 * 32), std::string(5 * 32, '\0'));
}

TEST(NetParametresZV, LesLibellesDAvant7_0_99OntNeufOctetsEtNomDepuis7_0_0_0) {
  Base b;
  b.base->ParametresTemps()->SetPlacesParJour(2);
  auto ancien = [](const std::string& ATexte, bool AEcran) {
    std::string o(9, '\0');
    // Byte 0 is the length, the one-byte characters start at 1 and byte 7 is the screen flag. Byte
    // 8 stays 0 in these labels, yet the last end must read as visible in print below.
    o[0] = static_cast<char>(ATexte.size());
    o.replace(1, ATexte.size(), ATexte);
    o[7] = AEcran;
    return o;
  };
  const std::string labels = ancien("08h00", true) + ancien("08h30", false) + ancien(" 8h30", false) + ancien("9h", true);
  // 6.0.9: no name.
  EXPECT_EQ(b.Lire(u"LIBH", labels, Version(6, 0, 9)), 0);
  EXPECT_EQ(b.base->LibelleHeure()->GetStrLibelleHeures(H_Debut, 1), u"8h30");
  EXPECT_EQ(b.base->LibelleHeure()->GetStrLibelleHeures(H_Fin, 1), u"9h");
  // 7.0.0.0: the name, still 9-byte labels.
  EXPECT_EQ(b.Lire(u"LIBH", Octets("04 00 00 00") + "LIBH" + labels, Version(7, 0, 0, 0)), 0);
  // Coherence: place 0's start and the last end are visible.
  EXPECT_TRUE(b.base->LibelleHeure()->GetVisibleEcran(H_Debut, 0));
  EXPECT_TRUE(b.base->LibelleHeure()->GetVisibleImpression(H_Fin, 1));
}

// --- Sites, statuses, half-board, time ---

TEST(NetParametresZV, LesSitesDUneBase6SontUnEnregistrementBrutDe36Octets) {
  Base b;
  // Nine slots; the Booleans and the enumeration in their low bytes (the
  // others filler).
  const std::string brut = Octets(
      "02 CC CC CC 01 CC CC CC 04 00 00 00 00 CC CC CC 0A 00 00 00 01 00 00 00 13 00 00 00 05 00 00 00 02 01 00 00");
  EXPECT_EQ(b.Lire(u"SIT", brut, Version(6, 0, 98)), 0);
  TParametresSite* s = b.base->ParametresSite();
  EXPECT_EQ(s->GenreActivation(), SurPauses);
  EXPECT_TRUE(s->Pause1Activation());
  EXPECT_EQ(s->Pause1Position(), 4u);
  EXPECT_FALSE(s->Pause2Activation());
  EXPECT_EQ(s->Pause2Position(), 10u);
  EXPECT_TRUE(s->Pause3Activation());
  EXPECT_EQ(s->Pause3Position(), 19u);
  EXPECT_EQ(s->MaxChangementsProf(), 5u);
  EXPECT_EQ(s->MaxChangementsEleves(), 0x102u);
  // Written back in the current layout, and read so from 7.0.0.
  const std::string octets = b.Ecrire(u"SIT");
  // Seven bytes of name, six fields of four bytes and three Booleans of one byte, 34 in all.
  EXPECT_EQ(octets.size(), 7 + 4 * 6 + 3u);
  Base autre;
  EXPECT_EQ(autre.Lire(u"SIT", octets, Version(7, 0, 0)), 0);
  EXPECT_EQ(autre.Ecrire(u"SIT"), octets);
}

TEST(NetParametresZV, UnEnumereHorsLimitesGardeSaValeurEtLaLectureContinue) {
  Base b;
  TParametresSite* s = b.base->ParametresSite();
  s->SetGenreActivation(ToutMoment);
  s->SetMaxChangementsEleves(9);
  std::string octets = b.Ecrire(u"SIT");
  // First byte after the name, which takes 4 + 3 bytes. The value 3 is outside the enumeration, so
  // the block keeps ToutMoment, and the 9 read further on shows that the field was still consumed.
  octets[7] = 3;  // GenreActivation
  s->SetMaxChangementsEleves(1);
  EXPECT_EQ(b.Lire(u"SIT", octets), 0);
  EXPECT_EQ(s->GenreActivation(), ToutMoment);
  EXPECT_EQ(s->MaxChangementsEleves(), 9u);
}

TEST(NetParametresZV, LesStatutsDesAnciensFichiersOntUnBooleenAvantLesEntiers) {
  Base b;
  TParametresStatutProfesseur* st = b.base->ParametresStatutProfesseur();
  Flux f;
  f << Chaine(u"STPR") << false;
  for (int32_t i = 11; i <= 18; ++i) f << i;
  Formateur<> r(true, f.Octets());
  // Calls the old reader directly, since LireSelonVersion is not what selects it here. The Boolean
  // comes before the integers, and 11 to 18 tell which field each one reached.
  static_cast<TNetParametresStatutProfesseur*>(b.Net(u"STPR"))->LireAvant8_0_0(r.f);
  EXPECT_EQ(r.flux->Restant(), 0);
  EXPECT_FALSE(st->AncienApportEnAnnuel);
  EXPECT_EQ(st->AncienApportParDefautProfesseur, 11);
  EXPECT_EQ(st->NbMoisParDefaut(), 12);
  EXPECT_EQ(st->T3MinParDefaut(), 13);
  EXPECT_EQ(st->MaxHSA(), 18);
}

TEST(NetParametresZV, LaDemiPensionDAvant8_0_2EtDAvant7_0_0) {
  Base b;
  TParametresDemiPension* dp = b.base->DemiPension();
  Flux f;
  // Classes and rooms in the genres of resources (bits 2 and 5).
  f << Chaine(u"DP") << true << uint32_t{8} << uint32_t{12} << uint32_t{2} << uint32_t{0x24} << true << uint32_t{1}
    << uint32_t{2} << uint32_t{10};
  EXPECT_EQ(b.Lire(u"DP", f.Octets(), Version(6, 0, 9)), 0);
  // 0x24 has bits 2 and 5 set, for classes and rooms. The read adds groups and pupils, which the
  // old stream does not name.
  EXPECT_EQ(dp->GenresRessources(), (TypeGenresRessourcesEx{ClasseEx, SalleEx, GroupeEx, EleveEx}));
  EXPECT_EQ(dp->EspacementMinimumProfesseur(), 1u);
  EXPECT_EQ(dp->EspacementMinimumClasse(), 2u);
  EXPECT_FALSE(dp->GetPauseActive(1));
  // From 8.0.2 the Cardinal is the set itself; the pauses follow.
  dp->SetPauseActive(3, true);
  dp->SetPausePlace(3, 7);
  dp->SetGenresRessources(TypeGenresRessourcesEx{ProfesseurEx, PartieEx});
  const std::string octets = b.Ecrire(u"DP");
  Base autre;
  EXPECT_EQ(autre.Lire(u"DP", octets, Version(8, 0, 2)), 0);
  EXPECT_EQ(autre.base->DemiPension()->GenresRessources(), (TypeGenresRessourcesEx{ProfesseurEx, PartieEx}));
  EXPECT_TRUE(autre.base->DemiPension()->GetPauseActive(3));
  EXPECT_EQ(autre.base->DemiPension()->GetPausePlace(3), 7);
}

TEST(NetParametresZV, LeTempsDAvant8_0_0NAPasLaTailleDuJour) {
  Base b;
  TParametresTemps* tps = b.base->ParametresTemps();
  tps->SetPlacesParJour(24);
  tps->SetDomaineVerrouillage(TypeDomaine{2, 5});
  tps->JoursOuvres().SetValeur(0x3E);
  std::string octets = b.Ecrire(u"TPS");
  Base autre;
  autre.base->ParametresTemps()->SetPlacesParJour(30);
  // Cuts the last eight bytes, where the day size is stored. The older version must leave the 30
  // places alone, while the full stream read below brings 24.
  EXPECT_EQ(autre.Lire(u"TPS", octets.substr(0, octets.size() - 8), Version(7, 0, 99)), 0);
  EXPECT_EQ(autre.base->ParametresTemps()->PlacesParJour(), 30u);
  EXPECT_EQ(autre.base->ParametresTemps()->DomaineVerrouillage().FBits, (TypeDomaine{2, 5}).FBits);
  EXPECT_EQ(autre.base->ParametresTemps()->JoursOuvres().Valeur(), 0x3E);
  EXPECT_EQ(autre.Lire(u"TPS", octets), 0);
  EXPECT_EQ(autre.base->ParametresTemps()->PlacesParJour(), 24u);
}

// --- Over a net base ---

struct SurNetBase : ::testing::Test {
  ~SurNetBase() override {
    // Runs before b is destroyed. The forms made by Net belong to the test bodies and are already
    // gone, so none is left using netBase when it is freed.
    b.net.clear();
    Liberer(netBase);
  }
  template <class C, class B>
  TPossede<C> Net(B* ABloc) {
    TPossede<C> n = CreerPossede<C>(netBase, ABloc);
    // Ties the form to its block, so that a change made to the block by hand is reported to
    // netBase.
    n->AttacherAuBloc();
    return n;
  }
  TNetBaseBlocs* netBase = Creer<TNetBaseBlocs>();
  Base b;
};

TEST_F(SurNetBase, LaVersionEstCelleDeLaBaseLue) {
  auto sit = Net<TNetParametresSite>(b.base->ParametresSite());
  netBase->Version = Version(6, 0, 98);
  // The raw 36 bytes of the old layout: eight slots at 0, then 7 in the ninth. No version is
  // passed, so reading them right proves that the form asked netBase.
  Formateur<> r(true, std::string(32, '\0') + Octets("07 00 00 00"));
  sit->Lire(r.f);
  EXPECT_EQ(r.flux->Restant(), 0);
  EXPECT_EQ(b.base->ParametresSite()->MaxChangementsEleves(), 7u);
}

TEST_F(SurNetBase, UnBlocLuNEnvoieRienEtNeModifiePasLaSession) {
  netBase->Etats = EtatBase(ebBaseChargee);
  auto sit = Net<TNetParametresSite>(b.base->ParametresSite());
  b.base->ParametresSite()->SetMaxChangementsProf(8);
  EXPECT_EQ(netBase->Modifications, 1);  // a change made by hand is the session's
  const std::string octets = b.Ecrire(u"SIT");
  b.base->ParametresSite()->SetMaxChangementsProf(2);
  // Clears the changes made by hand above, so the count checked after the read comes from the read
  // alone.
  netBase->ReInitialiserSession();
  Formateur<> r(true, octets);
  sit->Lire(r.f);
  EXPECT_EQ(b.base->ParametresSite()->MaxChangementsProf(), 8u);
  EXPECT_EQ(netBase->Modifications, 0);
}

struct ConversionGrille : SurNetBase {
  ConversionGrille() {
    netBase->Etats = EtatBase(ebEnConversionGrilleHoraire);
    // The new grid has 20 places for 10 hours, two an hour. The labels are initialised again
    // afterwards because they depend on this day size.
    b.base->ParametresTemps()->SetPlacesParJour(20);
    b.base->ParametresTemps()->SetHeuresParJour(10);
    b.base->LibelleHeure()->Initialiser();
  }
  // The labels of a day of APlaces places from 8h, AParHeure an hour.
  std::string Labels(uint32_t APlaces, uint32_t AParHeure) {
    Flux f;
    f << Chaine(u"LIBH");
    // Minutes in a place, so AParHeure should divide 60. With 2 an hour, place 1 runs from 8h30 to
    // 9h00 and its start is not shown on screen. Hours are not wrapped: 150 places go on to 83h.
    const uint32_t pas = 60 / AParHeure;
    auto texte = [&](uint32_t AMinutes) { return H(static_cast<int32_t>(AMinutes / 60 + 8), static_cast<int32_t>(AMinutes % 60)); };
    for (uint32_t p = 0; p < APlaces; ++p)
      f.Brut(Libelle(texte(p * pas), p % AParHeure == 0, true)).Brut(Libelle(texte((p + 1) * pas), false, true));
    return f.Octets();
  }
  static Chaine H(int32_t AHeures, int32_t AMinutes) { return FormaterLibelleHeure(AHeures, AMinutes, u'0', false); }
  Chaine Debut(uint32_t APlace) { return b.base->LibelleHeure()->GetStrLibelleHeures(H_Debut, APlace); }
  Chaine Fin(uint32_t APlace) { return b.base->LibelleHeure()->GetStrLibelleHeures(H_Fin, APlace); }
  void Lire(const std::string& AOctets) {
    auto libh = Net<TNetParametresLibelleHeure>(b.base->LibelleHeure());
    // The five extra bytes must remain after the read. That shows the form consumed as many labels
    // as the old grid had, not the 20 places of the new one.
    Formateur<> r(true, AOctets + "suite");
    libh->Lire(r.f);
    EXPECT_EQ(r.flux->Restant(), 5);
  }
};

TEST_F(ConversionGrille, DUneHeureParPlaceADeuxLesHeuresPleinesSontReportees) {
  netBase->AnciennesPlaces = 10;
  netBase->AnciennesHeures = 10;
  // One old place becomes two: the start of old place p goes to 2p and its end to 2p + 1. Old
  // place 9, from 17h to 18h, thus gives the start of 18 and the end of 19.
  Lire(Labels(10, 1));
  EXPECT_EQ(Debut(0), H(8, 0));
  EXPECT_EQ(Fin(1), H(9, 0));
  EXPECT_EQ(Debut(2), H(9, 0));
  EXPECT_EQ(Fin(3), H(10, 0));
  EXPECT_EQ(Debut(18), H(17, 0));
  EXPECT_EQ(Fin(19), H(18, 0));
}

TEST_F(ConversionGrille, AutantDePlacesParHeureEtUneJourneePlusCourteSePoursuit) {
  netBase->AnciennesPlaces = 12;
  netBase->AnciennesHeures = 6;
  // Both grids have two places an hour, so the 12 old places keep their positions. The 8 new ones
  // add four hours after 14h, which ends the day at 18h.
  Lire(Labels(12, 2));
  EXPECT_EQ(Debut(0), H(8, 0));
  EXPECT_EQ(Fin(11), H(14, 0));
  // From place 12 on, the day follows on from 14h, every 30 minutes.
  EXPECT_EQ(Debut(12), H(14, 0));
  EXPECT_EQ(Debut(13), H(14, 30));
  EXPECT_EQ(Fin(19), H(18, 0));
}

TEST_F(ConversionGrille, UnAncienneGrilleDe150PlacesGarde145LibellesEtLaSuiteSeLit) {
  netBase->AnciennesPlaces = 150;
  netBase->AnciennesHeures = 75;
  // The 150 places are consumed from the stream, but the new day uses just the first 20, from 8h
  // to 18h.
  Lire(Labels(150, 2));
  EXPECT_EQ(Debut(0), H(8, 0));
  EXPECT_EQ(Fin(19), H(18, 0));
}

// --- The whole set ---

TEST(NetParametresZV, LesBlocsQueLeProgrammeAEcritsFontLAllerRetourOctetPourOctet) {
  for (bool avecLogo : {false, true}) {
    SCOPED_TRACE(avecLogo ? "avec le logo par défaut" : "sans logo");
    Base b;
    if (avecLogo) b.base->ParametresEtablissementEntete()->Initialiser();
    b.base->LibelleHeure()->SetHoraire(H_Fin, 3, u"10h05");
    b.base->ParametresTaches()->SetSauvegardeAutomatiqueRepertoire(u"D:\\Sauvegardes");
    b.base->ParametresConfiguration()->SetIndicatifSMSDefaut(u"590");
    const std::string octets = b.EcrireTout();
    Base autre(false);
    // LIBH is read before TPS, so the day size in the stream comes too late for the labels. It has
    // to be right beforehand or the labels would be cut at the wrong place.
    autre.base->ParametresTemps()->SetPlacesParJour(b.base->ParametresTemps()->PlacesParJour());
    autre.LireTout(octets);
    // Comparing the bytes covers the fields that no test names, as long as they are written.
    EXPECT_EQ(autre.EcrireTout(), octets);
  }
}

TEST(NetParametresZV, UneCoupureNImporteOuLeveUneErreurDeLecture) {
  Base b;
  b.base->ParametresEtablissementEntete()->Initialiser();
  const std::string octets = b.EcrireTout();
  // Every cut of the stream fails cleanly (never a crash or a silent end).
  Base autre;
  // Cuts at each of the first 200 bytes, then one in 37 to keep the run short. The full length is
  // left out, as it would read without error. The same target serves for all cuts, each read
  // starting again from the first block.
  for (size_t n = 0; n < octets.size(); n += (n < 200 ? 1 : 37)) {
    EXPECT_THROW(autre.LireTout(octets.substr(0, n)), Exception) << n;
  }
}

}  // namespace
