/*
 * Stores the articles of a table in a stream, reads them back, and applies article changes whether
 * they are made here or received as commands. Writing goes from the whole datum to one article,
 * then to its stored form; reading takes the reverse path and creates each article in the table.
 * The article buffer and the current formatter are shared state of the table object: guards empty
 * the first and restore the second on each exit. Errors of one article are gathered in `AErreur`
 * and the work goes on, while an exception about the stream ends the read or write. Local changes
 * run a hook, change the table, then announce the change, with a different order for a deletion.
 */
#include "data/netbase/NetXi.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>

#include "data/base/CleEtrangere.h"
#include "data/netbase/CommandesRecues.h"
#include "data/netbase/ResultatsBase.h"
#include "foundation/object/Ressources.h"
#include "foundation/object/TypeInfo.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"

namespace {
ZV_RESSOURCE(SErreurEcritureDonnees, u"Erreur écriture données de la table %s");
ZV_RESSOURCE(SNombreArticlesEcrits, u"%s : %d articles à écrire, %d annoncés");
ZV_RESSOURCE(SEcritureArticleInexistant, u"Demande écriture article inexistant");
ZV_RESSOURCE(SExceptionEgal, u"Exception = ");
ZV_RESSOURCE(SErreurChargement, u"LireDonnee %s : Erreur chargement");
ZV_RESSOURCE(SCanaryNonVerifie, u"%s - Canary article non vérifié (décalage ?)");
ZV_RESSOURCE(SArticleNonEcrit, u"%s - Article non écrit");
ZV_RESSOURCE(SErreurConvertion, u"LireArticle %s : Erreur de convertion");
ZV_RESSOURCE(SIdentNul, u"LireArticle %s : Ident = 0");
ZV_RESSOURCE(SWarningLecture, u"LireArticle %s : warning lecture");
ZV_RESSOURCE(SDesynchronisation, u"LireArticle %s : Désynchronisation compteur ident");
ZV_RESSOURCE(SErreurCreation, u"LireArticle %s : Erreur de création");
ZV_RESSOURCE(SArticleInexistantTable, u"Article inexistant %s (%s)");
ZV_RESSOURCE(SErreurConversionDeserialisation, u"Erreur conversion déserialisation %s (%s)");
ZV_RESSOURCE(SErreurConversionSerialisation, u"Erreur conversion sérialisation %s");
ZV_RESSOURCE(SImpossibleCreer, u"Impossible de créer un article (%s) - Erreur = %d");
ZV_RESSOURCE(SImpossibleModifier, u"Impossible de modifier unarticle (%s) - Erreur = %d");
ZV_RESSOURCE(SImpossibleSupprimer, u"Impossible de supprimer un article (%s) - Erreur = %d");
ZV_RESSOURCE(STailleArticleRecu, u"%s : article reçu de %d octets au lieu de %d");
ZV_RESSOURCE(SErreurEcritureEntete, u"%s : Erreur écriture entête");
ZV_RESSOURCE(SErreurLectureEntete, u"%s : Erreur lecture entête");
ZV_RESSOURCE(SErreurLectureArticle, u"LireArticle %s : Erreur de lecture de l'article de rang %d");
ZV_RESSOURCE(SCommandeNonArticle, u"%s : la commande reçue n'est pas une commande d'article");

Chaine Texte(const TChaineRessource& ARessource, std::initializer_list<plat::FormatArg> AArgs) {
  return plat::Format(LoadResString(ARessource), AArgs);
}

// Chains a new error carrying ATexte under AErreur (created with APattern).
void Chainer(TRef<IErreur>& AErreur, const Chaine& ATexte, const TChaineRessource& APattern,
             std::initializer_list<plat::FormatArg> AArgs) {
  // The new error becomes the cause and `APattern` the text that surrounds it, so the same pattern
  // can group several precise messages.
  EncapsulerErreurFmt(TRef<IResultat>(NouvelleErreurNet(ATexte)), AErreur, LoadResString(APattern), AArgs);
}

// ATexte becomes AErreur, or joins it as a child.
void AjouterErreur(TRef<IErreur>& AErreur, const Chaine& ATexte) {
  if (!AErreur)
    AErreur = NouvelleErreurNet(ATexte);
  else
    AErreur->Add(TRef<IResultat>(NouvelleErreurNet(ATexte)));
}

// The error an exception carries, its whole tree (its causes with it); an
// error of its text when it carries none.
TRef<IResultat> ResultatDe(const EResultat& AException) {
  if (AException.Resultat()) return AException.Resultat();
  return TRef<IResultat>(NouvelleErreurNet(AException.Message()));
}

// The exception's error becomes AErreur, or joins it as a child, with its
// causes.
void AjouterErreur(TRef<IErreur>& AErreur, const EResultat& AException) {
  const TRef<IResultat> resultat = ResultatDe(AException);
  if (!AErreur) {
    // A result that does not offer `IErreur` cannot become the error itself; it falls through and
    // is wrapped below under its own message.
    AErreur = Supports<IErreur>(resultat);
    if (AErreur) return;
  }
  EncapsulerErreur(resultat, AErreur, resultat->GetMessage());
}

// A scratch record of the table, given back whatever happens.
class TEnregistrementTemporaire {
 public:
  // Taken from the table in the constructor and given back in the destructor, so a return or an
  // exception between the two cannot lose the record. Copying is disabled because two owners would
  // give it back twice.
  explicit TEnregistrementTemporaire(TXi* ATable, bool AZero = true) : FTable(ATable), FContenu(ATable->AllouerBufferTmp(AZero)) {}
  ~TEnregistrementTemporaire() { FTable->LibererBufferTmp(FContenu, true); }
  TEnregistrementTemporaire(const TEnregistrementTemporaire&) = delete;
  TEnregistrementTemporaire& operator=(const TEnregistrementTemporaire&) = delete;
  void* Contenu() const { return FContenu; }

 private:
  TXi* FTable;
  void* FContenu;
};

// Reads ATaille bytes; false on a short read (the formatter's own error
// included).
bool LireOctets(IBinaryFormatter* binaire, void* ADestination, int ATaille) {
  // A formatter that is not binary arrives here as null and counts as a failed read.
  if (!binaire) return false;
  try {
    return binaire->Read(ADestination, ATaille) == ATaille;
  } catch (Exception&) {
    return false;
  }
}

bool EcrireOctets(IBinaryFormatter* binaire, const void* ASource, int ATaille) {
  if (!binaire) return false;
  try {
    return binaire->Write(ASource, ATaille) == ATaille;
  } catch (Exception&) {
    return false;
  }
}

// Lowest byte first, whatever the byte order of the machine: the bytes 2C 01 00 00 give 0x012C,
// that is 300. Each byte is widened before its shift, so the top one cannot run into a sign bit.
uint32_t LireU32(const uint8_t* AOctets) {
  return uint32_t{AOctets[0]} | uint32_t{AOctets[1]} << 8 | uint32_t{AOctets[2]} << 16 | uint32_t{AOctets[3]} << 24;
}
void EcrireU32(uint8_t* AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets[i] = static_cast<uint8_t>(AValeur >> (8 * i));
}

// A formatter without a stream answers 0: nothing is known to remain, so the callers reserve no
// room on its word.
int64_t OctetsRestants(IFormatter* AFormatter) {
  TStream* s = AFormatter->GetStream();
  return s ? s->GetSize() - s->GetPosition() : 0;
}
}  // namespace

// A lower bound on the stored bytes of a record, used to judge how many articles a stream can
// hold. It must not exceed the real size, or too little room would be reserved. A 4-byte number, a
// 1-byte number and a text give 4 + 1 + 4 = 9, the text counted as if empty. A null or unknown
// description gives 0.
int32_t TailleMinimaleChampParChamp(PTypeInfo ATypeNet) {
  if (!ATypeNet || !ATypeNet->ValeursAPlatConnues) return 0;
  int64_t taille = 0;
  for (const TValeurAPlat& v : ATypeNet->ValeursAPlat) {
    switch (v.Nature) {
      case nvNombre1:
      case nvEnumeration:  // one byte in the layouts that say so
        taille += 1;
        break;
      case nvNombre2: taille += 2; break;
      case nvNombre4:
      case nvTexte:  // its byte count
      case nvTexteCompact:
        taille += 4;
        break;
      case nvNombre8: taille += 8; break;
      // A kind not listed adds nothing, which keeps the sum a minimum.
      default: break;
    }
  }
  // The sum is kept in 64 bits and capped here, so a very long description cannot wrap to a
  // negative size.
  return static_cast<int32_t>(std::min<int64_t>(taille, INT32_MAX));
}

constinit const TClasseAbstraite<> TNetXi::Classe{u"TNetXi", &TCustomNetTable::Classe};
constinit const TClasseAbstraite<> TNetXiTrans::Classe{u"TNetXiTrans", &TNetXi::Classe};
constinit const TClasseAbstraite<> TNetXiMonoFichier::Classe{u"TNetXiMonoFichier", &TNetXiTrans::Classe};
constinit const TClasseAbstraite<> TNetXiEnregistrement::Classe{u"TNetXiEnregistrement", &TNetXiMonoFichier::Classe};

// --- The formatter of the datum being read or written ---

IBinaryFormatter* TNetXi::Binaire(IFormatter* AFormatter) const {
  // The formatter in use was already converted when the read or write began, so the dynamic cast
  // is not repeated for each article. Any other formatter is converted on the spot, with null for
  // one that is not binary.
  if (AFormatter && AFormatter == FFormatterEnCours) return FBinaireEnCours;
  return dynamic_cast<IBinaryFormatter*>(AFormatter);
}

// Keeps the earlier values before it installs the new ones, so that one use can sit inside another
// on the same table.
TNetXi::TFormatterEnCours::TFormatterEnCours(TNetXi* ATable, IFormatter* AFormatter)
    : FTable(ATable),
      FFormatterAvant(ATable->FFormatterEnCours),
      FBinaireAvant(ATable->FBinaireEnCours),
      FBrutAvant(ATable->FBrutEnCours),
      FFluxAvant(ATable->FFluxEnCours) {
  FTable->FFormatterEnCours = AFormatter;
  FTable->FBinaireEnCours = dynamic_cast<IBinaryFormatter*>(AFormatter);
  FTable->FBrutEnCours = dynamic_cast<TBinaryFormatter*>(AFormatter);
  // The memory stream is known only through a `TBinaryFormatter`; with another formatter it stays
  // null.
  FTable->FFluxEnCours = FTable->FBrutEnCours ? FTable->FBrutEnCours->FluxEnMemoire() : nullptr;
}

// Runs on exceptions too. Without it the table would keep pointers to a formatter that its caller
// may have destroyed.
TNetXi::TFormatterEnCours::~TFormatterEnCours() {
  FTable->FFormatterEnCours = FFormatterAvant;
  FTable->FBinaireEnCours = FBinaireAvant;
  FTable->FBrutEnCours = FBrutAvant;
  FTable->FFluxEnCours = FFluxAvant;
}

bool TNetXi::LireOctetsDonnee(IFormatter* AFormatter, void* ADestination, int ATaille) {
  // Straight from the stream's memory when the formatter reads bare bytes
  // there; anything else (a short read included) the formatter's way.
  if (const uint8_t* o = OctetsEnPlace(AFormatter, ATaille)) {
    CopierOctetsCourts(ADestination, o, static_cast<size_t>(ATaille));
    return true;
  }
  return LireOctets(Binaire(AFormatter), ADestination, ATaille);
}

// --- Construction ---

TNetXi::TNetXi(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXi* ABaseXi)
    : TCustomNetTable(ANetBase, std::move(ANomTable)), FXi(AXi), FBaseXi(ABaseXi) {
  // A copy that does not own its data must not replace the persistence of the table. The flag
  // remembers the choice, so destruction unhooks only what was hooked here.
  if (AXi && !AvecEtat(EtatsBase(), ebCopieNonProprietaire)) {
    AXi->SetPersistance(TRef<IPersistanceXi>(this));
    FPersistanceAttachee = true;
  }
  if (ANetBase) {
    TRef<ISessionDeTravail> session = Supports<ISessionDeTravail>(ANetBase->AsIInterface());
    FSessionDeTravail = session.get();
  }
}

TNetXi::~TNetXi() = default;

void TNetXi::BeforeDestruction() {
  // The table lets go of its persistence before this object is freed.
  if (FPersistanceAttachee) FXi->SetPersistance(nullptr);
  FPersistanceAttachee = false;
  TCustomNetTable::BeforeDestruction();
}

void TNetXi::SetGestionCleEtrangereALaPosition(const TRef<IGestionCleEtrangereALaPosition>& AValeur) {
  FGestionCleEtrangereALaPosition = AValeur;
}

// --- Writing ---

void TNetXi::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // The article count is fixed here, before the inherited method writes, because the header and
  // the data both rely on it.
  if (GetEnvoiPartiel()) {
    // An ident whose article went away is dropped, so that the header
    // announces exactly the articles written.
    if (FXi)
      std::erase_if(FTableauArticles, [this](uint32_t AIdent) { return FXi->IdentEnNumero(AIdent) == 0; });
    FNbArticles = static_cast<int32_t>(FTableauArticles.size());
  } else {
    FNbArticles = GetNombreArticles();
  }
  TCustomNetTable::SerialiserTout(AFormatter, AFormat);
}

// A stale count would make the reader stop too early or read past the last article, so a full
// write compares it with the list before any article goes out. An article's own error is wrapped
// into `AErreur` and the loop continues.
void TNetXi::EcrireDonnee(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  if (!AFormatter || !FXi) return;
  std::vector<uint32_t> numeros;
  if (GetEnvoiPartiel()) {
    for (uint32_t ident : FTableauArticles)
      if (uint32_t n = FXi->IdentEnNumero(ident)) numeros.push_back(n);
  } else {
    numeros = FXi->ListeArticlesParIdent();
    // With 5 articles listed and 6 announced, the write stops here before the first one.
    if (static_cast<int64_t>(numeros.size()) != FNbArticles)
      throw EExceptionEcritureFichier(TRef<IResultat>(NouvelleErreurNet(
          Texte(SNombreArticlesEcrits, {NomDonnee(), static_cast<int>(numeros.size()), FNbArticles}))));
  }
  // Installed for the loop, so `Binaire` finds the converted formatter at each article.
  const TFormatterEnCours enCours(this, AFormatter);
  for (uint32_t n : numeros) {
    TRef<IErreur> e;
    EcrireArticle(AFormatter, n, e);
    // The text is loaded only for an error: this runs once per article.
    if (e) EncapsulerErreurFmt(TRef<IResultat>(e), AErreur, LoadResString(SErreurEcritureDonnees), {NomDonnee()});
  }
}

// Finalisation comes before the fill: it works on what the last article left in the buffer, and
// zeros would hide that from it. Passing false releases without clearing.
void TNetXi::ViderBuffer(bool ARemplir) {
  if (FInfosArticle.NetArticleAvecFinalisation) FinaliserNetArticle(FBufferNetArticle);
  if (ARemplir) std::fill(FBufferNetArticle.begin(), FBufferNetArticle.end(), uint8_t{0});
}

// The article is converted into the buffer before anything reaches the stream. The check value
// that comes first says whether an article follows, and that is not known until the conversion has
// ended.
void TNetXi::EcrireArticle(IFormatter* AFormatter, uint32_t ANumero, TRef<IErreur>& AErreur) {
  // Empties the buffer on each way out, including the early return and the exceptions about the
  // stream.
  struct TGarde {
    TNetXi* FTable;
    ~TGarde() { FTable->ViderBuffer(false); }
  } garde{this};
  ViderBuffer(true);
  const void* contenu = FXi->GetContenu_(ANumero);
  if (!contenu) {
    AjouterErreur(AErreur, LoadResString(SEcritureArticleInexistant));
    return;
  }
  bool echec = false;
  try {
    // A conversion that fails is an error of this article alone. It is recorded, and the stream
    // stays readable because the reader finds the "not written" value in place of the article.
    SerialiserArticle_(contenu, FBufferNetArticle.data(), AErreur, ANumero);
  } catch (EExceptionSerialisationArticle& e) {
    ViderBuffer(false);
    AjouterErreur(AErreur, e);
    echec = true;
  } catch (Exception& e) {
    AjouterErreur(AErreur, LoadResString(SExceptionEgal) + e.Message());
    echec = true;
  }
  // A negative result means the stream itself refused the bytes; this is raised, since the
  // articles that follow could not be written in step either.
  if (AFormatter->Write(echec ? CANARY_ARTICLE_NON_ECRIT : CANARY_ARTICLE_ECRIT) < 0)
    throw EExceptionEcritureFichier(TRef<IResultat>());
  if (!echec) EcrireNetArticle_(AFormatter, FBufferNetArticle);
}

// Handles the fixed stored form; for a table without one it writes nothing.
void TNetXi::EcrireNetArticle_(IFormatter* AFormatter, const std::vector<uint8_t>& ANetArticle) {
  if (!FInfosArticle.TailleNetArticlePersistanteFixe) return;
  if (!EcrireOctets(Binaire(AFormatter), ANetArticle.data(), FInfosArticle.TailleNetArticle))
    throw EExceptionEcritureFichier(TRef<IResultat>());
}

// --- Reading ---

void TNetXi::LireDonnee(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  // Prepares the table, reads the announced articles one after the other, then closes what it
  // prepared. The preparation differs with the mode: a level of transaction for creations made one
  // by one, or room reserved for a reading in bulk.
  if (!AFormatter || !FXi) return;
  const TFormatterEnCours enCours(this, AFormatter);
  // Each article created alone inside one level of the table (see
  // LectureCreationsUnitaires), the level committed however the read ends.
  struct TNiveauUnitaire {
    // Null means that no level was opened here, so the destructor has nothing to commit. The rest
    // of the method tests the same field to know the mode.
    TXi* FTable = nullptr;
    ~TNiveauUnitaire() {
      if (FTable) FTable->Commit();
    }
  } niveau;
  // A table already in a transaction keeps the level of its caller, which alone decides how it
  // ends; the reading then takes the bulk path.
  if (LectureCreationsUnitaires && !FXi->EnTransaction()) {
    niveau.FTable = FXi;
    FXi->InitTransaction();
  }
  // The articles that can be in what remains (the header's count is checked
  // against it, each written article takes at least its check value and the
  // fewest bytes of its stored form) get their room in the table and its
  // indexes at once: a table of texts does not grow its article list, its
  // storage and its indexes by steps, and a header count that the stream
  // cannot hold reserves no more than the stream could.
  if (FNbArticles > 0 && !niveau.FTable) {
    // With a fixed article of 20 bytes and a check value, one article takes 24. If 240 bytes
    // remain and the header says 1000, room is reserved for 10.
    const int64_t parArticle = (FInfosArticle.TailleNetArticlePersistanteFixe ? FInfosArticle.TailleNetArticle
                                                                               : FInfosArticle.TailleMinimaleNetArticle) +
                               (FInfosArticle.GestionCanaryArticle ? 4 : 0);
    // A size of 0 says nothing about how many articles fit; the test also keeps the division below
    // from a zero divisor.
    if (parArticle > 0)
      FXi->ReserverCreations(static_cast<uint32_t>(std::min<int64_t>(FNbArticles, OctetsRestants(AFormatter) / parArticle)));
  }
  // A plain record: one scratch record for the whole datum, made as fresh
  // for each article by a copy of a fresh one, instead of one taken from and
  // given back to the pool per article.
  const TypeGestionContenuArticle& g = FXi->GestionContenu();
  std::optional<TEnregistrementTemporaire> vierge, travail;
  // Copying bytes is enough only for a record without managed fields. A managed one would end up
  // with two records sharing the same text, so it takes a scratch record of its own for each
  // article.
  if (!g.FIsManaged) {
    vierge.emplace(FXi);
    travail.emplace(FXi);
  }
  for (int32_t i = 0; i < FNbArticles; ++i) {
    TRef<IErreur> e;
    try {
      if (travail) {
        // Puts back the fresh state, so a field that the next article does not set cannot keep the
        // value of the one before.
        CopierOctetsCourts(travail->Contenu(), vierge->Contenu(), static_cast<size_t>(g.FTailleContenu));
        LireArticle(AFormatter, travail->Contenu(), e);
      } else {
        TEnregistrementTemporaire enregistrement(FXi);
        LireArticle(AFormatter, enregistrement.Contenu(), e);
      }
    } catch (const EExceptionLectureFichier& x) {
      // An exception that already carries a result has its message and goes on unchanged. An empty
      // one, as raised by `LireNetArticle_`, is replaced by an error that gives the article's
      // rank, counted from 1.
      if (x.Resultat()) throw;
      ErreurLectureArticle(i + 1, nullptr);
    } catch (const EStreamError& x) {
      // The stream ended inside the article (or failed there).
      ErreurLectureArticle(i + 1, &x);
    }
    // The text is loaded only for an error: this runs once per article.
    if (e) EncapsulerErreurFmt(TRef<IResultat>(e), AErreur, LoadResString(SErreurChargement), {NomDonnee()});
  }
  // The table read, its indexes place what waits and drop the room they
  // kept for the reading.
  if (!niveau.FTable) FXi->FinCreations();
}

// Shared by all tables, since it is static. It is read once at the start of each reading, so a
// change made during one affects the next.
bool TNetXi::LectureCreationsUnitaires = false;

// Builds the message from the table's name and the rank, with the text of the cause as a child
// when there is one.
void TNetXi::ErreurLectureArticle(int32_t ARang, const Exception* ACause) const {
  TRef<IErreur> erreur = NouvelleErreurNet(Texte(SErreurLectureArticle, {NomDonnee(), ARang}));
  if (ACause) erreur->Add(TRef<IResultat>(NouvelleErreurNet(ACause->Message())));
  throw EExceptionLectureFichier(TRef<IResultat>(erreur));
}

// Raises an exception without a result on a short read; `LireDonnee` fills in the rank, which is
// not known here.
void TNetXi::LireNetArticle_(IFormatter* AFormatter, std::vector<uint8_t>& ANetArticle) {
  if (!FInfosArticle.TailleNetArticlePersistanteFixe) return;
  if (!LireOctetsDonnee(AFormatter, ANetArticle.data(), FInfosArticle.TailleNetArticle))
    throw EExceptionLectureFichier(TRef<IResultat>());
}

// A stored article made of 0xFF bytes alone stands for an empty place. An empty range also answers
// true.
bool TNetXi::OctetsVierges(const uint8_t* ANetArticle, size_t ATaille) {
  return std::all_of(ANetArticle, ANetArticle + ATaille, [](uint8_t o) { return o == 0xFF; });
}

bool TNetXi::EstArticleVierge(const std::vector<uint8_t>& ANetArticle) const {
  return OctetsVierges(ANetArticle.data(), ANetArticle.size());
}

// Reads one article: check value, stored form, conversion into `AContenu`, then creation in the
// table. A doubt about the position in the stream is raised, while a doubt about the article's
// content goes to `AErreur` so that the next article can still be read.
void TNetXi::LireArticle(IFormatter* AFormatter, void* AContenu, TRef<IErreur>& AErreur) {
  struct TGarde {
    TNetXi* FTable;
    ~TGarde() { FTable->ViderBuffer(false); }
  } garde{this};
  void* contenu = AContenu;
  // The article's position only matters to the foreign keys kept by
  // position.
  TStream* flux = FGestionCleEtrangereALaPosition ? AFormatter->GetStream() : nullptr;
  // Taken before the check value is read, so it marks the first byte of the article and not that
  // of its fields.
  const uint32_t position = flux ? static_cast<uint32_t>(flux->GetPosition()) : 0;
  if (FInfosArticle.GestionCanaryArticle) {
    uint8_t octets[4];
    const bool lu = LireOctetsDonnee(AFormatter, octets, 4);
    const uint32_t canary = LireU32(octets);
    // The "not written" value stands alone in the stream, so returning here leaves the position at
    // the next article.
    if (lu && canary == CANARY_ARTICLE_NON_ECRIT) {
      AjouterErreur(AErreur, Texte(SArticleNonEcrit, {NomDonnee()}));
      return;
    }
    // Any other value means that the reading is out of step, and what follows cannot be trusted to
    // be an article.
    if (!lu || canary != CANARY_ARTICLE_ECRIT)
      throw EExceptionLectureFichier(TRef<IResultat>(NouvelleErreurNet(Texte(SCanaryNonVerifie, {NomDonnee()}))));
  }
  // A fixed stored form is read where it lies in the stream's memory, not
  // copied into the article buffer first.
  const uint8_t* net = NetArticleEnPlace_(AFormatter);
  // `net` points either into the stream's memory or into the article buffer; the conversion below
  // does not need to know which. A blank article is dropped on both paths without an error.
  if (net) {
    if (OctetsVierges(net, static_cast<size_t>(FInfosArticle.TailleNetArticle))) return;
  } else {
    LireNetArticle_(AFormatter, FBufferNetArticle);
    if (EstArticleVierge(FBufferNetArticle)) return;
    net = FBufferNetArticle.data();
  }
  const Chaine& nom = NomDonnee();
  try {
    // Prepares the record before the conversion, for the fields that the stored form does not
    // fill.
    FXi->InitialiserArticle_(contenu);
    // A conversion error is collected apart and then wrapped. It does not stop the creation: an
    // article with a partial error still enters the table when its ident is valid.
    TRef<IErreur> conversion;
    DeserialiserArticle_(net, contenu, conversion, nullptr);
    // The texts are loaded only for an error: this runs once per article read.
    if (conversion) EncapsulerErreurFmt(TRef<IResultat>(conversion), AErreur, LoadResString(SErreurConvertion), {nom});
    const uint32_t ident = FXi->GetIdent_(contenu);
    // No article will take this record over, so the objects that the conversion put in it have to
    // be freed here.
    if (ident == 0) {
      Chainer(AErreur, Texte(SIdentNul, {nom}), SErreurConvertion, {nom});
      LibererObjetsDansArticle(contenu);
      return;
    }
    // Keeps the counter at or above the highest ident present. With a counter of 10, an article of
    // ident 12 raises it to 12, and the next local creation takes 13. Left at 10, new articles
    // would soon ask for an ident already in use.
    if (ident > FXi->CompteurIdent()) {
      FXi->SetCompteurIdent(ident);
      if (AvertirDesynchronisationCompteur()) Chainer(AErreur, Texte(SDesynchronisation, {nom}), SWarningLecture, {nom});
    }
    // The record read is not used again: its texts move into the article.
    if (const uint32_t numero = FXi->CreerArticleEnPrenant_Untyped(contenu)) {
      // The keys kept by position need the article's number, which exists only now, together with
      // the position noted at the start.
      if (FGestionCleEtrangereALaPosition) FGestionCleEtrangereALaPosition->NotifierCreationArticle(FXi, numero, position);
      TRef<IErreur> apres;
      // Receives the article as the table holds it, not the scratch record, whose texts have moved
      // away.
      FaireApresChargementArticle(net, numero, apres, FXi->GetArticle_(numero));
      if (apres) EncapsulerErreurFmt(TRef<IResultat>(apres), AErreur, LoadResString(SErreurConvertion), {nom});
    } else {
      Chainer(AErreur, Texte(SErreurCreation, {nom}), SErreurConvertion, {nom});
      // The table refused the record, so its objects still belong to this method.
      LibererObjetsDansArticle(contenu);
    }
  } catch (EExceptionLectureFichier&) {
    // Must come before the general handler, which would turn a broken stream into an error of one
    // article and let the loop read on from a wrong place.
    throw;
  } catch (EExceptionDeserialisationArticle& e) {
    EncapsulerErreurFmt(ResultatDe(e), AErreur, LoadResString(SErreurConvertion), {nom});
  } catch (Exception& e) {
    AjouterErreur(AErreur, e.Message());
  }
}

// --- Local changes ---

void TNetXi::ResultatRefuse(TRef<IErreur>& AErreur, TResultatBaseOperationTable* AResultat) {
  // Completes the refusal with the tables concerned, then hands it over as the error.
  AResultat->FNetTable = this;
  AResultat->FTableXi = FXi;
  // The index in cause is named only when the table's last result is the refusal that matches the
  // operation. Another result could leave an index that has nothing to do with this failure.
  if (auto* index = dynamic_cast<TResultatBaseInfosIndex*>(AResultat)) {
    const int32_t doublon = dynamic_cast<TResultatBaseCreationImpossible*>(AResultat) ? RESULTAT_CREATION_REFUSEE
                                                                                     : RESULTAT_MODIFICATION_REFUSEE;
    if (FXi->Resultat() == doublon && FXi->IndexErreur()) index->FIdentifiantIndexErreur = FXi->IndexErreur()->Identifiant();
  }
  AErreur = TRef<IErreur>(AResultat);
}

// The ident is the counter plus one, but the counter moves only once the table has accepted the
// article. With a counter of 41 the article gets 42; if it is refused, this method leaves the
// counter at 41 and 42 stays free.
void TNetXi::CreerArticle(void* AContenu, uint32_t& ANumeroCree, TRef<IErreur>& AErreur) {
  const uint32_t ident = FXi->CompteurIdent() + 1;
  FXi->SetIdent_(AContenu, ident);
  // The article has no number yet, hence the 0. The hook gets the record itself, before the table
  // sees it, so what it changes there is stored.
  FaireAvantNetModificationArticle(C, 0, AContenu);
  ANumeroCree = FXi->CreerArticle_Untyped(AContenu);
  if (ANumeroCree == 0) {
    ResultatRefuse(AErreur, ::Creer<TResultatBaseCreationImpossible>());
    return;
  }
  FXi->SetCompteurIdent(ident);
  // Announced after the creation, because the command refers to the article by a number that did
  // not exist before.
  NetModifier(C, ANumeroCree);
  if (FSessionDeTravail) FSessionDeTravail->DeclencherSessionModifiee();
  FaireApresNetModificationArticle(C, ANumeroCree);
  // Gives the caller the article as it stands after the hooks, which may have changed it in the
  // table.
  FXi->GetContenuArticle_(ANumeroCree, AContenu);
}

// Same course as a creation, with an article that keeps its number and ident. A refusal returns
// before the change is announced or the session marked.
void TNetXi::ModifierArticle(uint32_t ANumero, void* AContenu, TRef<IErreur>& AErreur) {
  FaireAvantNetModificationArticle(M, ANumero, AContenu);
  if (!FXi->ModifierArticle_Untyped(ANumero, AContenu)) {
    ResultatRefuse(AErreur, ::Creer<TResultatBaseModificationImpossible>());
    return;
  }
  NetModifier(M, ANumero);
  if (FSessionDeTravail) FSessionDeTravail->DeclencherSessionModifiee();
  FaireApresNetModificationArticle(M, ANumero);
  FXi->GetContenuArticle_(ANumero, AContenu);
}

// A failing hook does not prevent the deletion: its exception waits until the article is gone and
// the later steps are done, then it is raised again.
void TNetXi::DetruireArticle(uint32_t ANumero, TRef<IErreur>& AErreur) {
  std::exception_ptr exception;
  try {
    FaireAvantNetModificationArticle(S, ANumero, nullptr);
  } catch (...) {
    // Kept and raised again once the article is destroyed.
    exception = std::current_exception();
  }
  // Announced before the deletion, unlike the two other operations: afterwards the number would no
  // longer lead to an article.
  NetModifier(S, ANumero);
  if (FXi->DetruireArticle(ANumero)) {
    if (FSessionDeTravail) FSessionDeTravail->DeclencherSessionModifiee();
    FaireApresNetModificationArticle(S, ANumero);
  } else {
    ResultatRefuse(AErreur, ::Creer<TResultatBaseSuppressionImpossible>());
  }
  if (exception) std::rethrow_exception(exception);
}

// Works on a copy because the caller's record is constant, while `CreerArticle` writes the ident
// into its record and refreshes it at the end. A refusal becomes an exception here, since the
// result has room for a number only.
uint32_t TNetXi::PersisterCreation(const void* ARecord) {
  TEnregistrementTemporaire copie(FXi, false);
  FXi->GestionContenu().FProcCopie(ARecord, copie.Contenu());
  uint32_t numero = 0;
  TRef<IErreur> e;
  CreerArticle(copie.Contenu(), numero, e);
  if (e) e->DeclencherException();
  return numero;
}

// The copy serves the same purpose as in a creation: the hooks and the final refresh write into
// it, not into the caller's record.
void TNetXi::PersisterModification(uint32_t ANumero, const void* ARecord) {
  TEnregistrementTemporaire copie(FXi, false);
  FXi->GestionContenu().FProcCopie(ARecord, copie.Contenu());
  TRef<IErreur> e;
  ModifierArticle(ANumero, copie.Contenu(), e);
  if (e) e->DeclencherException();
}

void TNetXi::PersisterSuppression(uint32_t ANumero) {
  TRef<IErreur> e;
  DetruireArticle(ANumero, e);
  if (e) e->DeclencherException();
}

void TNetXi::Creer(TRef<IErreur>& AErreur) {
  TEnregistrementTemporaire copie(FXi, false);
  // The window is copied before `RollbackCourant`, so the values entered are kept whatever that
  // call does to the window.
  FXi->GestionContenu().FProcCopie(FXi->PointeurFenetre(), copie.Contenu());
  FXi->RollbackCourant();
  uint32_t numero = 0;
  CreerArticle(copie.Contenu(), numero, AErreur);
  // Makes the created article the current one. After a refusal the number is still 0.
  FXi->AccederParNumero(numero);
}

void TNetXi::Modifier(TRef<IErreur>& AErreur) {
  TEnregistrementTemporaire copie(FXi, false);
  // As in `Creer`, the entered values leave the window before the rollback and come back through
  // the modification.
  FXi->GestionContenu().FProcCopie(FXi->PointeurFenetre(), copie.Contenu());
  FXi->RollbackCourant();
  ModifierArticle(FXi->NumeroArticleCourant(), copie.Contenu(), AErreur);
}

void TNetXi::Detruire(TRef<IErreur>& AErreur) { DetruireArticle(FXi->NumeroArticleCourant(), AErreur); }

void TNetXi::SauverArticleCourant() {
  if (FXi) FXi->SauverCourant();
}

void TNetXi::RestaurerArticleCourant() {
  if (FXi) FXi->RestaurerCourant();
}

Chaine TNetXi::StrTexteErreurArticleInexistant() {
  return Texte(SArticleInexistantTable, {NomDonnee(), FXi ? FXi->NomClasse() : Chaine()});
}

std::vector<uint32_t> TNetXi::GetTableauDArticles() { return FXi ? FXi->NumerosArticles() : std::vector<uint32_t>{}; }

// An ident of 0 tells the caller that there is no such article, or no table; the output bytes are
// then left as they were.
void TNetXi::SerialisationXiArticle(uint32_t ANumeroArticle, uint32_t& AIdent, std::vector<uint8_t>& ANetArticle) {
  AIdent = 0;
  const void* contenu = FXi ? FXi->GetContenu_(ANumeroArticle) : nullptr;
  if (!contenu) return;
  AIdent = FXi->GetIdent_(contenu);
  // The floor of 0 matters because a negative size converted to `size_t` would ask for a huge
  // buffer. The bytes start at zero, so those the conversion does not write have a known value.
  ANetArticle.assign(static_cast<size_t>(std::max(TailleNetArticle(), 0)), 0);
  TRef<IErreur> e;
  SerialiserArticle_(contenu, ANetArticle.data(), e, ANumeroArticle);
}

void TNetXi::AjouterErreurDeserialisation(TRef<IErreur>& AErreur, const Chaine& ATexte) {
  Chainer(AErreur, ATexte, SErreurConversionDeserialisation, {NomDonnee(), FXi ? FXi->NomClasse() : Chaine()});
}

void TNetXi::AjouterErreurSerialisation(TRef<IErreur>& AErreur, const Chaine& ATexte) {
  Chainer(AErreur, ATexte, SErreurConversionSerialisation, {NomDonnee()});
}

// --- Publishing and received commands ---

void TNetXiTrans::Notifier(TypeOperation AOperation, void* AContenu, uint32_t ANumero) {
  if (!FBaseXi) return;
  // A handler may move the table to another article, so the current one is saved before the
  // publication and put back on both ways out. Without a `FBaseXi` there is no publisher and
  // nothing is saved.
  SauverArticleCourant();
  try {
    FBaseXi->Publisher()->NotifierXiCS(FXi, AOperation, AContenu, ANumero);
  } catch (...) {
    // The current article is put back whatever the handler raised; the error goes on.
    RestaurerArticleCourant();
    throw;
  }
  RestaurerArticleCourant();
}

void TNetXiTrans::FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) {
  // Indexed by the command, so the entries must stay in the order of the values of `C`, `M` and
  // `S`.
  static constexpr TypeOperation OPERATIONS[] = {cNotifAvantCreation, cNotifAvantModification, cNotifAvantSuppression};
  Notifier(OPERATIONS[ACommande], AContenu, ANumero);
  // The subscribers are told before the inherited hook runs; after a change the order is reversed,
  // with the inherited hook first.
  TNetXi::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetXiTrans::NetModifier(T_NetCommande ACommande, uint32_t ANumero) {
  // A base that is null or does not emit commands gives a null cast, and the change then stays
  // local.
  if (auto* emission = dynamic_cast<IEmissionCommandesNetBase*>(NetBase()))
    emission->EmettreModificationArticle(this, ACommande, ANumero);
}

void TNetXiTrans::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  static constexpr TypeOperation OPERATIONS[] = {cNotifApresCreation, cNotifApresModification, cNotifApresSuppression};
  TNetXi::FaireApresNetModificationArticle(ACommande, ANumero);
  // No record is passed after a change: the subscribers get the number alone.
  Notifier(OPERATIONS[ACommande], nullptr, ANumero);
}

// Starts from a null error, so what the caller finds afterwards belongs to this command. An object
// of another kind is reported, not ignored.
void TNetXiTrans::TraiterCommandeModification(TObject* ACommande, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TRef<ICommandeModificationArticleRecue> c = CommandeRecue<ICommandeModificationArticleRecue>(ACommande);
  if (!c) {
    AjouterErreur(AErreur, Texte(SCommandeNonArticle, {NomDonnee()}));
    return;
  }
  try {
    TraiterCommandeArticle(c->GetCommande(), c->GetIdent(), c->GetBuffer(), AErreur);
  } catch (Exception& e) {
    AjouterErreur(AErreur, e.Message());
  }
}

// Applies a change decided elsewhere, so it does not call `NetModifier`: that would send the
// command out again. While the base is loading, the hooks around the change give way to the one
// that follows a loaded article.
void TNetXiTrans::TraiterCommandeArticle(T_NetCommande AGenre, uint32_t AIdent, const std::vector<uint8_t>& ANetArticle,
                                         TRef<IErreur>& AErreur) {
  try {
    uint32_t numero = 0;
    if (AGenre != C) {
      numero = FXi->IdentEnNumero(AIdent);
      // The article is not here, so there is nothing to modify or delete; this is not reported as
      // an error.
      if (numero == 0) return;
    }
    const bool chargement = AvecEtat(EtatsBase(), ebEnChargement);
    if (!chargement) try {
        FaireAvantTraitementCommande(AGenre, numero);
      } catch (...) {
        // The hook before a received command is advisory: the command still applies.
      }
    TEnregistrementTemporaire enregistrement(FXi);
    void* contenu = enregistrement.Contenu();
    // A modification starts from the present content, so the fields that the stored form does not
    // carry keep their values. A deletion needs the content for its hook.
    if (AGenre != C) FXi->GetContenuArticle_(numero, contenu);
    if (AGenre != S) {
      // The conversion reads a fixed number of bytes from the buffer, so a command of another
      // length is refused before it is copied there.
      if (ANetArticle.size() != FBufferNetArticle.size()) {
        AjouterErreur(AErreur, Texte(STailleArticleRecu, {NomDonnee(), static_cast<int>(ANetArticle.size()),
                                                          static_cast<int>(FBufferNetArticle.size())}));
        return;
      }
      FBufferNetArticle = ANetArticle;
      DeserialiserArticle_(FBufferNetArticle.data(), contenu, AErreur, nullptr);
    }
    if (!chargement) try {
        FaireAvantNetModificationArticle(AGenre, numero, contenu);
      } catch (...) {
        // The hook before a received change is advisory: the change still applies.
      }
    // Follows the idents given by the sender. With a counter of 10, a received article 15 moves it
    // to 15, so that a later local creation does not take an ident already used.
    auto leverCompteur = [&] {
      const uint32_t ident = FXi->GetIdent_(contenu);
      if (ident > FXi->CompteurIdent()) FXi->SetCompteurIdent(ident);
    };
    TRef<IErreur> apres;
    switch (AGenre) {
      case C:
        numero = FXi->CreerArticle_Untyped(contenu);
        if (numero) {
          // Raised only after the table has accepted the article, so a refused one does not move
          // the counter.
          leverCompteur();
          if (chargement)
            FaireApresChargementArticle(FBufferNetArticle.data(), numero, apres, FXi->GetArticle_(numero));
          else
            FaireApresNetModificationArticle(C, numero);
        } else {
          // The refused record keeps its objects, and they are freed before the record goes back
          // to the table.
          LibererObjetsDansArticle(contenu);
          AjouterErreur(AErreur, Texte(SImpossibleCreer, {NomDonnee(), -FXi->Resultat()}));
        }
        break;
      case M:
        leverCompteur();
        if (FXi->ModifierArticle_Untyped(numero, contenu)) {
          if (chargement)
            FaireApresChargementArticle(FBufferNetArticle.data(), numero, apres, FXi->GetArticle_(numero));
          else
            FaireApresNetModificationArticle(M, numero);
        } else {
          AjouterErreur(AErreur, Texte(SImpossibleModifier, {NomDonnee(), -FXi->Resultat()}));
        }
        break;
      case S:
        if (chargement) LibererObjetsDansArticle(contenu);
        // On success the hook that follows gets 0, because the number no longer leads to an
        // article.
        if (!FXi->DetruireArticle(numero))
          AjouterErreur(AErreur, Texte(SImpossibleSupprimer, {NomDonnee(), -FXi->Resultat()}));
        else if (!chargement)
          FaireApresNetModificationArticle(S, 0);
        break;
    }
    // An error from the loading hook joins the conversion's error when there is one, so neither
    // replaces the other.
    if (apres) AErreur ? AErreur->Add(TRef<IResultat>(apres)) : void(AErreur = apres);
    // The closing hook is reserved for a command that left no error, outside loading.
    if (!chargement && !AErreur) FaireApresTraitementCommande(AGenre, numero);
  } catch (EResultat& e) {
    // This handler stands before the general one, which would keep the message and lose the tree
    // of causes.
    AjouterErreur(AErreur, e);  // a conversion error keeps its cause
  } catch (Exception& e) {
    AjouterErreur(AErreur, e.Message());
  }
}

// --- Header ---

void TNetXiMonoFichier::EcrireEntete(IFormatter* AFormatter, TRef<IErreur>&) {
  // Eight bytes: the ident counter, then the number of articles, each with its lowest byte first.
  // A counter of 300 and 2 articles give 2C 01 00 00 02 00 00 00. The reader takes them in the
  // same order.
  uint8_t entete[8];
  EcrireU32(entete, FXi ? FXi->CompteurIdent() : 0u);
  EcrireU32(entete + 4, static_cast<uint32_t>(FNbArticles));
  if (!EcrireOctets(Binaire(AFormatter), entete, 8))
    throw EExceptionEcritureFichier(TRef<IResultat>(NouvelleErreurNet(Texte(SErreurEcritureEntete, {NomDonnee()}))));
}

void TNetXiMonoFichier::LireEntete(IFormatter* AFormatter, TRef<IErreur>&) {
  uint8_t entete[8];
  // Builds the exception without raising it, so that both refusals below give the same error.
  auto echec = [this] {
    return EExceptionLectureStream(TRef<IResultat>(NouvelleErreurNet(Texte(SErreurLectureEntete, {NomDonnee()}))));
  };
  if (!LireOctets(Binaire(AFormatter), entete, 8)) throw echec();
  const uint32_t compteur = LireU32(entete);
  const uint32_t nombre = LireU32(entete + 4);
  // Every announced article takes at least its check value (an article not
  // written is that alone), or its fixed layout: a count that cannot fit in
  // what remains is refused before anything is read.
  const int64_t minimum = FInfosArticle.GestionCanaryArticle ? 4
                          : FInfosArticle.TailleNetArticlePersistanteFixe ? FInfosArticle.TailleNetArticle
                                                                          : 0;
  // `FNbArticles` is signed, which sets the upper limit. With check values, 10 articles need at
  // least 40 bytes, so 39 remaining bytes refuse the header. The product is made in 64 bits, where
  // a large count cannot wrap to a small one. A minimum of 0 leaves the limit as the only test.
  if (nombre > INT32_MAX || (minimum > 0 && static_cast<int64_t>(nombre) * minimum > OctetsRestants(AFormatter)))
    throw echec();
  // Set after the tests, so a refused header leaves the counter and the count as they were.
  if (FXi) FXi->SetCompteurIdent(compteur);
  FNbArticles = static_cast<int32_t>(nombre);
}

// --- Stored form from the record's declaration ---

TNetXiEnregistrement::TNetXiEnregistrement(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                                           TBaseXi* ABaseXi, bool AGestionCanaryArticle)
    : TNetXiMonoFichier(ANetBase, std::move(ANomTable), AXi, ABaseXi), FGestionCanaryArticle(AGestionCanaryArticle) {}

// The stored article has the size of the record in memory and needs no finalisation. The choice of
// a check value comes from the constructor.
void TNetXiEnregistrement::InitialiserInfosArticle(TypeInfosArticle& AInfos) {
  const TypeGestionContenuArticle& g = FXi->GestionContenu();
  AInfos.TailleNetArticle = g.FTailleContenu;
  AInfos.TailleNetArticlePersistanteFixe = true;
  AInfos.NetArticleAvecFinalisation = false;
  AInfos.GestionCanaryArticle = FGestionCanaryArticle;
}

// Three cases: a declared fixed layout, a plain record copied byte for byte, and a managed record
// without a layout, which is refused. Errors leave as an exception and not through the unnamed
// parameter, so `EcrireArticle` marks the article as not written.
void TNetXiEnregistrement::SerialiserArticle_(const void* AXiArticle, uint8_t* ANetArticle, TRef<IErreur>&, uint32_t) {
  const TypeGestionContenuArticle& g = FXi->GestionContenu();
  const size_t taille = static_cast<size_t>(TailleNetArticle());
  if (g.FTypeInfo && g.FTypeInfo->DispositionFixe) {
    // The layout written in place, the bytes the formatter below would
    // give, without a stream and a formatter per article.
    if (static_cast<size_t>(g.FTypeInfo->Taille) <= taille) {
      g.FTypeInfo->EcrireDisposition(AXiArticle, ANetArticle);
      return;
    }
    TMemoryStream flux;
    auto* f = ::Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
    try {
      f->PrmWriteFixe(AXiArticle, g.FTypeInfo);
    } catch (Exception& e) {
      // The formatter is freed before the error is built, here and after a successful write, since
      // it is held by a plain pointer.
      Liberer(f);
      TRef<IErreur> erreur;
      AjouterErreurSerialisation(erreur, e.Message());
      throw EExceptionSerialisationArticle(TRef<IResultat>(erreur));
    }
    Liberer(f);
    // The smaller of the two sizes is copied: a longer layout cannot overrun the article buffer,
    // and a shorter one is not read past its end.
    std::memcpy(ANetArticle, flux.Memory(), std::min(taille, flux.Octets().size()));
  } else if (!g.FIsManaged) {
    std::memcpy(ANetArticle, AXiArticle, taille);
  } else {
    // The bytes of a managed record hold references to memory, which mean nothing once stored; the
    // class name in the error says which table is concerned.
    TRef<IErreur> erreur;
    AjouterErreurSerialisation(erreur, FXi->NomClasse());
    throw EExceptionSerialisationArticle(TRef<IResultat>(erreur));
  }
}

// Mirrors the writing case by case, so a record must meet the same branch on both sides. Its
// exception is caught by `LireArticle`, which records the error and does not create the article.
void TNetXiEnregistrement::DeserialiserArticle_(const uint8_t* ANetArticle, void* AXiArticle, TRef<IErreur>&,
                                                TObject*) {
  const TypeGestionContenuArticle& g = FXi->GestionContenu();
  const size_t taille = static_cast<size_t>(TailleNetArticle());
  if (g.FTypeInfo && g.FTypeInfo->DispositionFixe) {
    // The layout read in place, as the formatter below does, without a
    // stream and a formatter per article. Anything else (a layout longer
    // than the stored article, a value out of its type's bounds, which
    // leaves the record untouched) goes the formatter's way for its error.
    if (static_cast<size_t>(g.FTypeInfo->Taille) <= taille && g.FTypeInfo->LireDisposition(ANetArticle, AXiArticle))
      return;
    TMemoryStream flux;
    flux.Write(ANetArticle, static_cast<int64_t>(taille));
    // Back to the first byte after the copy, otherwise the formatter would find the end of the
    // stream at once.
    flux.SetPosition(0);
    auto* f = ::Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false);
    try {
      f->PrmReadFixe(AXiArticle, g.FTypeInfo);
    } catch (Exception& e) {
      Liberer(f);
      TRef<IErreur> erreur;
      AjouterErreurDeserialisation(erreur, e.Message());
      throw EExceptionDeserialisationArticle(TRef<IResultat>(erreur));
    }
    Liberer(f);
  } else if (!g.FIsManaged) {
    // Valid because the stored size was taken from the record's own size, and a record without
    // managed fields has nothing to release before it is overwritten.
    std::memcpy(AXiArticle, ANetArticle, taille);
  } else {
    TRef<IErreur> erreur;
    AjouterErreurDeserialisation(erreur, FXi->NomClasse());
    throw EExceptionDeserialisationArticle(TRef<IResultat>(erreur));
  }
}
